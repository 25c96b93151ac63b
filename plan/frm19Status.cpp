/*
 * Shows what may follow an assessment: a box on the left forks into two panels, one for each
 * possible outcome. The constructor builds the widgets with neutral titles, and Setup then fills
 * them from a table of four results and sets the menu check and the help number. The page offers
 * both outcomes side by side and does not read the answers to choose between them. The fork is
 * painted from fixed points that must agree with the widgets' places.
 */
#include "plan/frm19Status.h"

#include "frame/u91Trace.h"
#include "frame/ui/Shell.h"
#include "frame/ui/WorksheetDispatch.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStringList>

using widgets::RectFromTwips;

namespace marvik {

namespace {

// The two integers have no initial value, so a Result may be read only after result() has returned
// true.
struct Result
{
    int menuItem;
    const char* title1;
    QStringList description1;
    const char* title2;
    QStringList description2;
    int helpContext;
};

// Used by results 1 and 3 only, at the end of the suppression outcome. It starts with its own
// break marks because the pieces are joined without a separator.
const char* const kGoToTovala = "|CR||BEFORE:90|To start a Tovala, select Go to Tovala from the "
                                "File menu.";

// Fills r and returns true for 1 to 4; for other numbers it leaves r untouched and returns false.
// The menu item is the worksheet's number within its section, and the help number is 3000 + 100 *
// section + 10 * worksheet: result 1 is worksheet 6 of section 1, giving 3160, and result 4 is
// worksheet 5 of section 5, giving 3550.
bool result(int n, Result& r)
{
    switch (n) {
    case 1:
        r = {6,
             "Result: Manage for Benefits",
             {"If the results of the assessment suggest that you may manage the fire for "
              "benefits, ",
              "you can advance to Stage II: Short-term or jump to the Report section to print the "
              "Stage I report."},
             "Result: Suppression-oriented Response",
             {"If the results of the assessment suggest that you should suppress the fire, ",
              "you may go to the Report Section to print the Stage I report.", kGoToTovala},
             3160};
        return true;
    case 2:
        r = {5,
             "Result: Stage III Needed",
             {"If the results of the assessment suggest that a Stage III plan is needed, ",
              "you can advance to Stage III: Long-term or jump to the Report section to print the "
              "Stage II report."},
             "Result: Continue with current plan",
             {"If the results of the assessment suggest that you should continue with the "
              "current plan, ",
              "you may go to the Report Section to print the Stage II report."},
             3250};
        return true;
    case 3:
        r = {3,
             "Result: Manage for Benefits",
             {"If the results of the assessment suggest that you may continue managing the fire "
              "for benefits, ",
              "you can advance to Stage III Need Assessment or jump to the Report section to "
              "print the Revalidation report."},
             "Result: Suppression-oriented Response",
             {"If the results of the assessment suggest that you should suppress the fire, ",
              "you may go to the Report Section to print the Revalidation report.", kGoToTovala},
             3530};
        return true;
    case 4:
        r = {5,
             "Result: Stage III Needed",
             {"If the results of the assessment suggest that a Stage III plan is needed, ",
              "you can go to Stage III: Long-term or jump to the Report section to print the "
              "Stage III Need Assessment report."},
             "Result: Continue with current plan",
             {"If the results of the assessment suggest that you should continue with the "
              "current plan, ",
              "you may go to the Report Section to print the Stage III Need Assessment report."},
             3550};
        return true;
    default:
        return false;
    }
}

// The fork in twips: from the right of the assessment's title to the middle of each panel's
// left edge.
const QPoint kForkStart(2220, 2827);
// Derived from the rectangles in the constructor: the panels start at 4620, and their middles lie
// at 240 + 2415 / 2 = 1447 and 3060 + 2415 / 2 = 4267, rounded down. The start is 720 + 1500 =
// 2220 across and 2700 + 255 / 2 = 2827 down. Moving a widget means working these out again.
const QPoint kForkEnds[2] = {QPoint(4620, 1447), QPoint(4620, 4267)};

} // namespace

frm19Status::frm19Status(QWidget* parent) : Worksheet(QStringLiteral("w19"), parent)
{
    u91Trace::TraceFormLoad(QStringLiteral("frm19Status"));
    resize(widgets::SizeFromTwips(9480, 5985));

    m_lblTitle[0] = new QLabel(QStringLiteral("Assessment"), this);
    m_lblTitle[0]->setObjectName(QStringLiteral("lblTitle(0)"));
    m_lblTitle[0]->setAlignment(Qt::AlignCenter);
    m_lblTitle[0]->setGeometry(RectFromTwips(720, 2700, 1500, 255));

    // These titles stay on screen until Setup is called with a known result.
    const char* const designTitles[] = {"Option A", "Option B"};
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("pnlDescription(%1)").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setLineWidth(2);
        panel->setGeometry(RectFromTwips(4620, i == 0 ? 240 : 3060, 4155, 2415));
        // Index 0 is the Assessment label, so panel i holds title and description i + 1. The
        // labels are children of the panel: their places count from its corner, and they are
        // deleted with it.
        m_lblTitle[i + 1] = new QLabel(QString::fromLatin1(designTitles[i]), panel);
        m_lblTitle[i + 1]->setObjectName(QStringLiteral("lblTitle(%1)").arg(i + 1));
        m_lblTitle[i + 1]->setGeometry(RectFromTwips(120, 120, 3900, 255));
        m_flbDescription[i + 1] = new widgets::FLabel(panel);
        m_flbDescription[i + 1]->setObjectName(QStringLiteral("flbDescription(%1)").arg(i + 1));
        m_flbDescription[i + 1]->setGeometry(RectFromTwips(120, 480, 3900, 1815));
    }
}

// The page is placed and made the current worksheet before n is looked up. With an unknown n those
// steps still take effect, while the texts, the menu check and the help number stay as they were.
void frm19Status::Setup(int n)
{
    u91Trace::TraceLine(QStringLiteral("frm19Status.Setup"));
    WorksheetDispatch::PositionWorksheet(this);
    // Without a shell only the two menu steps are skipped; the page is still filled.
    Shell* shell = Shell::Instance();
    if (shell)
        shell->DisableEditMenu();
    WorksheetDispatch::CurrentWorksheet = QStringLiteral("w19");
    Result r;
    if (!result(n, r))
        return;
    if (shell)
        shell->WorksheetMenu_Check(r.menuItem);
    m_lblTitle[1]->setText(QString::fromLatin1(r.title1));
    // The pieces are joined with nothing between them, so each must bring its own space, as "for
    // benefits, " does before "you can advance".
    m_flbDescription[1]->SetCaption(r.description1.join(QString()));
    m_lblTitle[2]->setText(QString::fromLatin1(r.title2));
    m_flbDescription[2]->SetCaption(r.description2.join(QString()));
    SetHelpContextID(r.helpContext);
}

void frm19Status::Form_Unload()
{
    u91Trace::TraceFormUnload(QStringLiteral("frm19Status"));
}

// Line1 from the assessment to each result, with Line2's small arrow heads at the panels.
void frm19Status::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that whatever it draws cannot cover the fork.
    Worksheet::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const QPointF start = widgets::PointFromTwips(kForkStart.x(), kForkStart.y());
    for (const QPoint& endTwips : kForkEnds) {
        const QPointF end = widgets::PointFromTwips(endTwips.x(), endTwips.y());
        painter.drawLine(start, end);
        // Runs from the tip back to the start, so shortening it keeps the tip in place. For the
        // upper panel its angle is about 210 degrees, and the two strokes of the arrow head lie at
        // about 235 and 185.
        const QLineF back(end, start);
        for (double turn : {25.0, -25.0}) {
            // Each stroke starts from a fresh copy, so the second turn is measured from the line
            // itself and not from the first stroke.
            QLineF head = back;
            head.setLength(widgets::TwipsToPixels(120));
            head.setAngle(back.angle() + turn);
            painter.drawLine(head);
        }
    }
}

} // namespace marvik
