#pragma once

#include "PlanningFixture.h"

#include "frame/ui/Worksheet.h"
#include "platform/grid/FlexGrid.h"

#include <QEvent>
#include <QString>
#include <QStringList>
#include <memory>

class c53Outcome;

// The data file of PlanningFixture with every worksheet of the Situation to Analysis sections
// registered, and a small analysis built by code: alternatives "A. <heading>" ... with their
// outcomes' fire sizes, safety issues and the level of analysis. A case shows one form of its
// own (ShowForm) or works through the main window (StartWindow).
class AnalysisFixtureA : public PlanningFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the file and adds an alternative per heading (letters A, B ...), outcome i of each
    // with the fire size 100 x (10 x alternative number + i) acres; then drops every cache.
    void OpenAnalysis(const QStringList& headings, int level = 1);
    // Adds safety issues of the names under the safety root (priority 10 each).
    void AddSafetyIssues(const QStringList& names);
    // The outcome key of alternative n (1, 2 ...) and outcome i, read from the file.
    qint32 OutcomeKey(int alternative, int i);
    qint32 WorstCaseKey();

    // Makes, shows and sets up a form of the type.
    template <typename Form> Form* ShowForm()
    {
        auto* made = new Form();
        form.reset(made);
        made->resize(900, 560);
        made->show();
        made->Setup();
        return made;
    }

    std::unique_ptr<Worksheet> form;
};

// Gives the flood bar of a rating grid a width of its own (it takes the grid's free room
// otherwise), so that the cases of the pointer's geometry fall on whole pixels.
void FixBarWidth(grid::FlexGrid* grid, int col, int twips);
// A mouse event on a grid's cell, so many twips right of the cell's left edge.
void GridMouse(grid::FlexGrid* grid, QEvent::Type type, int row, int col, int twipsIn,
               Qt::MouseButton button, Qt::MouseButtons buttons);
// A left press, a drag with the left button held and a left release.
void PressCell(grid::FlexGrid* grid, int row, int col, int twipsIn,
               Qt::MouseButton button = Qt::LeftButton);
void DragCell(grid::FlexGrid* grid, int row, int col, int twipsIn);
void ReleaseCell(grid::FlexGrid* grid, int row, int col, int twipsIn);
