/*
 * Supplies the layout and the texts of the start screen and hands its New and Open commands on to
 * a1Prep. The base class StartScreen takes the layout when it is constructed and the three texts
 * through SetTexts, then reaches this class again through the two overrides.
 */
#include "prep/frm0Start.h"

#include "frame/u91Trace.h"
#include "frame/ui/u21Display.h"
#include "prep/a1Prep.h"

namespace vure {

namespace {

StartScreen::Layout designLayout()
{
    StartScreen::Layout l;
    l.formName = QStringLiteral("frm0Start");
    l.noticeName = QStringLiteral("lblNotice");
    l.title = QStringLiteral("Tovala Vure");
    // The labels are wider than designed, so that the texts fit in the fonts at hand.
    l.titleLabel = QRect(240, 120, 4755, 420);
    // The two text labels and the notice share the left edge 360 and the width 4515, so they line
    // up. The overview ends at 600 + 2760 = 3360, just above the start label at 3420; a longer
    // text needs both numbers changed.
    l.overviewLabel = QRect(360, 600, 4515, 2760);
    l.startLabel = QRect(360, 3420, 4515, 1215);
    l.noticeLabel = QRect(360, 5400, 4515, 1215);
    l.firstButton = QRect(120, 300, 1875, 435);
    l.buttonStep = 1800;
    l.borderLines = false;
    l.tracePrefix = QStringLiteral("frm0Start.");
    return l;
}

} // namespace

frm0Start::frm0Start(QWidget* parent) : StartScreen(designLayout(), parent)
{
    move(0, 0);
    // The marks |CR| and |BEFORE:n| are part of the strings and go to SetTexts as they stand.
    SetTexts(QStringLiteral("|BEFORE:90|This program is used to collect and store data ") +
                 QStringLiteral("for later use during a Tovalysis (Tovala).") +
                 QStringLiteral("|CR|Information that can be collected and stored includes:") +
                 QStringLiteral("|BEFORE:15||CR|   Management Objectives,") +
                 QStringLiteral("|CR|   Suppression Resource Costs,") +
                 QStringLiteral("|CR|   Net Value Change (NVC Table), and") +
                 QStringLiteral("|CR|   Suppression Cost per Acre.") +
                 QStringLiteral("|BEFORE:90||CR|NVC and Suppression Cost per Acre data ") +
                 QStringLiteral("can be copied from an UXMA file, or entered by hand."),
             QStringLiteral("To create a new data file,|CR|click the New button.") +
                 QStringLiteral("|BEFORE:180||CR|To review or update an existing data file,") +
                 QStringLiteral("|BEFORE:0||CR|click the Open button."),
             u21Display::CopyrightNotice());
}

frm0Start::~frm0Start()
{
    u91Trace::TraceFormUnload(QStringLiteral("frm0Start"));
}

void frm0Start::NewFile()
{
    a1Prep::NewFile();
}

void frm0Start::OpenFile()
{
    a1Prep::OpenFile();
}

} // namespace vure
