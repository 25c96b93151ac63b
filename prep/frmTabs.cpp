/*
 * Moves the user between worksheets in two phases driven by the tab control. The Switch handler
 * can still refuse: it checks for zones, commits the worksheet being left and only then unloads
 * it. The Click handler shows the worksheet of the tab now current, so it relies on Switch having
 * cleared the old one first.
 */
#include "prep/frmTabs.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "prep/VureWorksheets.h"
#include "prep/a3PrepForms.h"
#include "platform/ui/Services.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

namespace vure {

namespace {

// The strip is 30 twips taller than the window, and resizeEvent shifts it up by those 30, so the
// remaining 375 fill the window exactly.
constexpr int kWindowHeight = 375; // twips
constexpr int kStripHeight = 405;

} // namespace

frmTabs::frmTabs(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTabs"));
    setAutoFillBackground(true);
    u91Trace::TraceFormLoad(QStringLiteral("frmTabs"));

    m_vsTab1 = new widgets::IndexTab(this);
    m_vsTab1->setObjectName(QStringLiteral("vsTab1"));
    m_vsTab1->setFont(QFont(QStringLiteral("Arial")));
    m_vsTab1->SetCaption(Worksheets().WorksheetCaptions(1, 0));
    m_vsTab1->SetTabVisible(0, false);

    // A client area of 6000 twips puts the window's top at 5625; one of 375 or less, or no parent,
    // puts it at 0.
    const int clientHeight = parent ? widgets::PixelsToTwips(parent->height()) : 0;
    const int top = clientHeight > kWindowHeight ? clientHeight - kWindowHeight : 0;
    setGeometry(0, widgets::TwipsToPixels(top), parent ? parent->width() : 0,
                widgets::TwipsToPixels(kWindowHeight));

    connect(m_vsTab1, &widgets::IndexTab::Switch, this, &frmTabs::vsTab1_Switch);
    connect(m_vsTab1, &widgets::IndexTab::Click, this, &frmTabs::vsTab1_Click);
}

frmTabs::~frmTabs()
{
    u91Trace::TraceFormUnload(QStringLiteral("frmTabs"));
}

void frmTabs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    u91Trace::TraceLine(QStringLiteral("frmTabs.Form_Resize"));
    m_vsTab1->setGeometry(0, -widgets::TwipsToPixels(30), width(),
                          widgets::TwipsToPixels(kStripHeight));
}

void frmTabs::vsTab1_Switch(int, int newTab, bool& cancel)
{
    u91Trace::TraceStart(QStringLiteral("switch to section %1").arg(newTab));
    // The zone tables are edited per zone: without a zone there is nothing to show.
    if ((newTab == 5 || newTab == 6) && !u11Datafile::HasFMZList()) {
        if (newTab == 5) {
            ui::MsgBox(QStringLiteral("Must have at least one FMZ to edit impacts."));
            u91Trace::TraceLine(QStringLiteral("Unable to switch to NVC without FMZ"));
        } else {
            ui::MsgBox(
                QStringLiteral("Must have at least one FMZ to edit suppression cost per acre."));
            u91Trace::TraceLine(QStringLiteral("Unable to switch to SCA without FMZ"));
        }
        cancel = true;
        return;
    }
    // The commit must precede the unload: when it fails, the return leaves the old worksheet
    // loaded and the tab unchanged.
    if (!a3PrepForms::UpdateCurrentWorksheet()) {
        cancel = true;
        return;
    }
    a3PrepForms::UnloadCurrentWorksheet();
}

void frmTabs::vsTab1_Click()
{
    // Click carries no tab number, so the control is asked for it.
    a3PrepForms::DisplayWorksheet(m_vsTab1->CurrTab());
    u91Trace::TraceFinished(QStringLiteral("switching sections"));
}

} // namespace vure
