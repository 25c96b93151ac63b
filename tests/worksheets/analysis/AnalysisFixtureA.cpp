/*
 * Builds a small analysis through the model's own objects and plays the pointer on grid cells. A
 * case first fills the data file with OpenAnalysis, then may add issues or look up outcome keys by
 * position. Both builders end by dropping the cached collections, so later reads start afresh. The
 * mouse helpers share one routine, which turns a cell and an offset in twips into a pixel and
 * sends the event to the grid's viewport.
 */
#include "AnalysisFixtureA.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/dao/Database.h"
#include "worksheets/analysis/RegisterAnalysisWorksheets.h"

#include <QApplication>
#include <QMouseEvent>

void AnalysisFixtureA::SetUp()
{
    PlanningFixture::SetUp();
    tovala::RegisterAnalysisWorksheets();
}

void AnalysisFixtureA::TearDown()
{
    // The form goes first, while the file and the program state it may use are still up.
    form.reset();
    PlanningFixture::TearDown();
}

void AnalysisFixtureA::OpenAnalysis(const QStringList& headings, int level)
{
    OpenFile();
    dao::Transaction build(*u11Datafile::DatafileDB()); // one commit, not one disk sync a row
    // Level 1 is every file's default; the basic edition cannot set a level at all.
    if (level != 1)
        g53Outcomes::SetAnalysisLevel(level);
    // The template's own alternative goes: the cases name every alternative they have.
    while (g51Alternatives::GetAlternatives()->Count() > 0)
        g51Alternatives::DeleteAlternative(g51Alternatives::GetAlternatives()->At(1)->ItemKey());
    for (int n = 0; n < headings.size(); ++n) {
        const auto alternative = g51Alternatives::NewAlternative(QString(QChar('A' + n)));
        alternative->SetHeading(headings[n]);
        alternative->SaveChanges();
        for (int i = 1; i <= 3; ++i) {
            const auto outcome = alternative->Outcome(i);
            // For B (n = 1) outcome 3 gets 100 x (20 + 3) = 2300, so the size alone tells which
            // outcome a case is looking at.
            outcome->SetFireSize(QString::number(100 * (10 * (n + 1) + i)));
            outcome->SaveChanges();
        }
    }
    build.Commit();
    a1Tovala::ClearCollections();
}

void AnalysisFixtureA::AddSafetyIssues(const QStringList& names)
{
    for (const QString& name : names)
        g42SafetyIssues::NewSafetyIssue(name, 2);
    a1Tovala::ClearCollections();
}

qint32 AnalysisFixtureA::OutcomeKey(int alternative, int i)
{
    // Both positions count from 1.
    return g51Alternatives::GetAlternatives()->At(alternative)->Outcome(i)->ItemKey();
}

qint32 AnalysisFixtureA::WorstCaseKey()
{
    return g53Outcomes::GetWorstCaseOutcome()->ItemKey();
}

void FixBarWidth(grid::FlexGrid* grid, int col, int twips)
{
    grid->SetStretchCol(-1);
    grid->SetColWidth(col, twips);
}

void GridMouse(grid::FlexGrid* grid, QEvent::Type type, int row, int col, int twipsIn,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Scrolling can move the cell, so it comes before the position is measured.
    grid->ShowCell(row, col);
    // There are 15 twips to a pixel: a column at 1500 with 300 twips in gives x = 120. The 3
    // pixels keep the point off the row's top edge.
    const QPoint pos((grid->ColPos(col) + twipsIn) / 15, grid->RowPos(row) / 15 + 3);
    QMouseEvent event(type, QPointF(pos), QPointF(grid->viewport()->mapToGlobal(pos)), button,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &event);
}

void PressCell(grid::FlexGrid* grid, int row, int col, int twipsIn, Qt::MouseButton button)
{
    GridMouse(grid, QEvent::MouseButtonPress, row, col, twipsIn, button, button);
}

void DragCell(grid::FlexGrid* grid, int row, int col, int twipsIn)
{
    // A move has no button of its own; the left one appears only among those held.
    GridMouse(grid, QEvent::MouseMove, row, col, twipsIn, Qt::NoButton, Qt::LeftButton);
}

void ReleaseCell(grid::FlexGrid* grid, int row, int col, int twipsIn)
{
    GridMouse(grid, QEvent::MouseButtonRelease, row, col, twipsIn, Qt::LeftButton, Qt::NoButton);
}
