/*
 * Builds the tab strip on the shared SectionTabs base, giving it a behaviour with both switches
 * off, a grey background and a place along the bottom edge of its parent.
 */
#include "plan/frmTabs.h"

#include "frame/u91Trace.h"
#include "platform/draw/ColorRef.h"
#include "platform/widgets/Twips.h"

namespace marvik {

namespace {

constexpr int kWindowHeight = 675; // twips

SectionTabs::Behaviour behaviour()
{
    SectionTabs::Behaviour b;
    b.commitOnEverySectionSwitch = false;
    b.disableWhileDisplaying = false;
    b.resizeTrace = QStringLiteral("frmTabs.Form_Resize");
    return b;
}

} // namespace

frmTabs::frmTabs(QWidget* parent) : SectionTabs(QStringLiteral("frmTabs"), behaviour(), parent)
{
    u91Trace::TraceFormLoad(QStringLiteral("frmTabs"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, draw::ColorFromRef(0x808080));
    setPalette(palette);
    const int clientHeight = parent ? widgets::PixelsToTwips(parent->height()) : 0;
    // A client height of 9000 twips gives a top of 9000 - 675 = 8325. A parent no higher than the
    // strip, or no parent, gives 0, so the top is never negative.
    const int top = clientHeight > kWindowHeight ? clientHeight - kWindowHeight : 0;
    setGeometry(0, widgets::TwipsToPixels(top), parent ? parent->width() : 0,
                widgets::TwipsToPixels(kWindowHeight));
    u91Trace::TraceLine(QStringLiteral("  Top = %1").arg(top));
}

} // namespace marvik
