/*
 * Sets up the tab-strip window for this program: how it switches, which menu items the basic
 * edition lacks, and its place at the bottom of the client area.
 */
#include "frame/ui/frm02Tabs.h"

#include "frame/u11Datafile.h"
#include "frame/ui/frm0_Tovala.h"
#include "platform/widgets/Twips.h"

#include <QAction>

namespace tovala {

namespace {

constexpr int kWindowHeight = 675; // twips

SectionTabs::Behaviour behaviour()
{
    SectionTabs::Behaviour b;
    b.commitOnEverySectionSwitch = true;
    b.disableWhileDisplaying = true;
    return b;
}

} // namespace

frm02Tabs::frm02Tabs(QWidget* parent)
    : SectionTabs(QStringLiteral("frm02Tabs"), behaviour(), parent)
{
    if (u11Datafile::ProgramEdition() == Edition::Basic) {
        if (frm0_Tovala* main = frm0_Tovala::Instance()) {
            // The numbers are menu positions, so they must follow the order of the captions in
            // frm0_Tovala::buildMenus.
            main->mnuSection(1)->setVisible(false);
            main->mnuSection(8)->setVisible(false);
            main->mnuWorksheet(6)->setVisible(false);
        }
    }
    // Without a parent the top comes out as 0; a parent 8000 twips high gives 7325.
    const int clientHeight = parent ? widgets::PixelsToTwips(parent->height()) : kWindowHeight;
    setGeometry(0, widgets::TwipsToPixels(clientHeight - kWindowHeight),
                parent ? parent->width() : 0, widgets::TwipsToPixels(kWindowHeight));
}

} // namespace tovala
