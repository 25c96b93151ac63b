// A window that shows the platform's worksheet controls together: a grid with merged headers,
// category rows and flood bars that follow the mouse, a stacked bar chart, a drawing surface
// with a decision tree and the rich-text editor with its button bar and ruler. With
// "--screenshot <file>" it saves a picture of itself and ends.

#include "platform/chart/BarChart.h"
#include "platform/draw/DrawSurface.h"
#include "platform/grid/FlexGrid.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using grid::Alignment;
using grid::FlexGrid;

constexpr long LightGreen = 0xC0FFC0;
// Colours are written with blue in the high byte and red in the low one, so 0xFF0000 is blue here.
// The light green reads the same in either order.
constexpr long PureBlue = 0xFF0000;

struct Objective
{
    const char* name;
    int priority; // -1: a category row
};

const Objective objectives[] = {
    {"Resource Objectives", -1},         {"Protect riparian habitat", 8},
    {"Keep smoke out of the valley", 5}, {"Community Objectives", -1},
    {"Protect the water supply", 10},    {"Keep the highway open", 3}};

// The bar of a row follows the pointer in tenths, as the worksheets' flood-bar input does.
void SetPriorityFromMouse(FlexGrid& grid, float x)
{
    // Works on the grid's current cell, so the caller must make sure that this is the bar cell of
    // an objective row. With a cell 1440 wide and the pointer 500 past its left edge, the fraction
    // is 0.347; times 10 plus 0.5 gives 3.97, which is cut to 3, and the bar is drawn at 30
    // percent.
    const double left = grid.CellLeft();
    const double width = grid.CellWidth();
    float fraction = float((x - left) / width);
    // A pointer left or right of the cell counts as its nearest edge, which keeps the priority
    // within 0 to 10.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const int value = int(std::floor(fraction * 10 + 0.5));
    grid.SetTextMatrix(grid.Row(), 1, QString::number(value));
    grid.SetCellFloodPercent(grid.Row(), 2, value * 10);
}

// Shares out 100 percent over the objective rows by priority. The starting priorities 8, 5, 10 and
// 3 add up to 26, so they show 31, 19, 38 and 12. Rows are rounded separately, so other values may
// not add up to exactly 100; three equal priorities show 33 apiece. When the priorities are all 0
// the rows show 0, which avoids a division by zero.
void ShowPercents(FlexGrid& grid)
{
    double sum = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.RowData(r).toBool())
            sum += grid.ValueMatrix(r, 1);
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.RowData(r).toBool())
            grid.SetTextMatrix(
                r, 3,
                QString::number(sum > 0 ? std::lround(100 * grid.ValueMatrix(r, 1) / sum) : 0));
}

FlexGrid* MakeGrid()
{
    auto* grid = new FlexGrid;
    grid->setObjectName("Grid1");
    grid->SetCols(4);
    grid->SetRows(1);
    // Widths are in twips, 15 to a pixel, as in the minimum size that main gives this grid.
    const int widths[] = {2460, 480, 1440, 600};
    // Columns 1 and 2 carry the same heading on purpose: merging joins neighbouring cells with
    // equal text, so the number and its bar appear under one title. Changing one of the two texts
    // would split it.
    const char* headers[] = {"Objective", "Priority (0 low, 10 high)", "Priority (0 low, 10 high)",
                             "%"};
    for (int c = 0; c < 4; ++c) {
        grid->SetColWidth(c, widths[c]);
        grid->SetTextMatrix(0, c, headers[c]);
        grid->SetFixedAlignment(c, Alignment::CenterCenter);
    }
    grid->SetColAlignment(0, Alignment::LeftCenter);
    grid->SetColAlignment(1, Alignment::RightCenter);
    grid->SetColAlignment(3, Alignment::RightCenter);
    grid->SetMergeCells(grid::MergeMode::Free);
    grid->SetMergeRow(0, true);
    grid->SetFloodColor(PureBlue);
    for (const Objective& objective : objectives) {
        // The row count before growing is the index of the row about to be added.
        const int row = grid->Rows();
        grid->SetRows(row + 1);
        if (objective.priority < 0) {
            grid->SetTextMatrix(row, 0, objective.name);
            grid->SetCellBackColor(row, 0, row, 3, LightGreen);
            // The row data tells the two kinds of row apart. A false here keeps the category out
            // of the percentages and out of dragging.
            grid->SetRowData(row, false);
        } else {
            grid->SetTextMatrix(row, 0, QStringLiteral("    ") + objective.name);
            grid->SetTextMatrix(row, 1, QString::number(objective.priority));
            // The flood is a percentage and priorities run from 0 to 10, so 8 fills 80 percent of
            // the cell.
            grid->SetCellFloodPercent(row, 2, 10 * objective.priority);
            grid->SetRowData(row, true);
        }
    }
    // Runs after the loop because a row's share depends on the sum over the finished grid.
    ShowPercents(*grid);

    // Holds the row being dragged, with 0 for none, which works because row 0 is the heading. The
    // three handlers share it through the pointer, since it must outlive this function.
    auto dragRow = std::make_shared<int>(0);
    QObject::connect(grid, &FlexGrid::MouseDown, [grid, dragRow](int, int, float x, float) {
        *dragRow = 0;
        // A drag begins just in the bar column of an objective row. The press sets the value at
        // once, so a plain click works without moving. Clearing the row first means that a press
        // elsewhere starts nothing.
        if (grid->Col() == 2 && grid->Row() > 0 && grid->RowData(grid->Row()).toBool()) {
            SetPriorityFromMouse(*grid, x);
            ShowPercents(*grid);
            *dragRow = grid->Row();
        }
    });
    QObject::connect(grid, &FlexGrid::MouseMove, [grid, dragRow](int button, int, float x, float) {
        // The new value is written to the grid's current row, so the move is ignored unless that
        // is still the row where the drag began. Without this check a drag could change another
        // objective.
        if (button == 1 && *dragRow != 0 && grid->Row() == *dragRow && grid->Col() == 2) {
            SetPriorityFromMouse(*grid, x);
            ShowPercents(*grid);
        }
    });
    QObject::connect(grid, &FlexGrid::MouseUp, [dragRow](int, int, float, float) { *dragRow = 0; });
    return grid;
}

// The outcome rows of the rating worksheets: equal alternative labels merge down the first
// column, the shared worst case's two "Worst Case" cells merge across, bars show the ratings.
FlexGrid* MakeRatingGrid()
{
    auto* grid = new FlexGrid;
    grid->setObjectName("grdRatings");
    grid->SetCols(5);
    grid->SetRows(1);
    const int widths[] = {2100, 1200, 720, 360, 2400};
    // One string serves both rating columns, so their headings are equal and merge.
    const QString rating = QStringLiteral("Rating (0 worst, 10 best)");
    const QString headers[] = {"Alternative", "Outcome", "Acres", rating, rating};
    for (int c = 0; c < 5; ++c) {
        grid->SetColWidth(c, widths[c]);
        grid->SetTextMatrix(0, c, headers[c]);
        grid->SetFixedAlignment(c, Alignment::CenterCenter);
    }
    grid->SetColAlignment(2, Alignment::RightCenter);
    grid->SetColAlignment(3, Alignment::RightCenter);
    grid->SetMergeCells(grid::MergeMode::Free);
    grid->SetMergeRow(0, true);
    grid->SetMergeCol(0, true);
    grid->SetFloodColor(PureBlue);
    struct Row
    {
        const char* alternative;
        const char* outcome;
        const char* acres;
        const char* rating;
    } rows[] = {{"A. Direct attack", "1. Target", "1200", "8"},
                {"A. Direct attack", "2. Fallback", "4000", "6.5"},
                {"B. Parallel attack", "1. Target", "2500", "7"},
                {"B. Parallel attack", "2. Fallback", "6000", "4"},
                {"Worst Case", "Worst Case", " 9000", "2"}};
    for (const Row& row : rows) {
        const int r = grid->Rows();
        // The tabs divide the text over columns 0 to 3. Column 4 gets no text, just the bar set
        // below.
        grid->AddItem(QStringLiteral("%1\t%2\t%3\t%4")
                          .arg(row.alternative, row.outcome, row.acres, row.rating));
        // Ratings may have a decimal, so the product is rounded to a whole percentage: 6.5 fills
        // 65 percent.
        grid->SetCellFloodPercent(r, 4, int(std::lround(10 * grid->ValueMatrix(r, 3))));
    }
    const int worst = grid->Rows() - 1;
    // Row merging is switched on for the heading and this last row alone. Its first two cells hold
    // the same text and join, while the acres and the rating differ and stay apart.
    grid->SetMergeRow(worst, true);
    grid->SetCellAlignment(worst, 0, Alignment::CenterCenter);
    return grid;
}

// Alternatives are the rows and objective groups the columns. With stacking on, an alternative's
// two values form one bar: 3.1 and 4.2 reach 7.3 for the first, the score that the decision tree
// shows for it.
chart::BarChart* MakeChart()
{
    auto* chart = new chart::BarChart;
    chart->setObjectName("chtCriteria");
    chart->SetColumnCount(0);
    chart->SetChartType(chart::ChartType::Bar2d);
    chart->SetColumnCount(2);
    chart->SetRowCount(3);
    chart->SetColumnLabel(1, "Resource Objectives");
    chart->SetColumnLabel(2, "Community Objectives");
    const char* labels[] = {"A. Direct attack", "B. Parallel attack", "C. Confine"};
    const char* values[3][2] = {{"3.1", "4.2"}, {"2.6", "3.5"}, {"1.8", "2.4"}};
    for (int r = 1; r <= 3; ++r) {
        chart->SetRowLabel(r, labels[r - 1]);
        // The chart counts rows and columns from 1 and the arrays from 0, hence the subtractions.
        for (int c = 1; c <= 2; ++c)
            chart->SetData(r, c, values[r - 1][c - 1]);
    }
    chart->SetStacking(true);
    chart->SetShowLegend(true);
    return chart;
}

// Draws a fixed picture in twips. A trunk runs to the fork at 3060, 900, from where two lines lead
// to the outcome branches at heights 300 and 1500. The figures are plain text, and nothing
// computes the expected values from the 70 and 30 percent.
draw::DrawSurface* MakeDecisionTree()
{
    auto* pane = new draw::DrawSurface;
    pane->setObjectName("picDecisionTree");
    // The minimum size is given in pixels, so the twips are divided by 15, which makes 641 by 160.
    pane->setMinimumSize(9615 / 15, 2400 / 15);
    pane->DrawText("A. Direct attack", 120, 700);
    pane->DrawLine(60, 900, 3060, 900);
    pane->DrawText("Expected Objectives Score:  7.3", 120, 900);
    pane->DrawText("Expected Safety Score:  6.0", 120, 1100);
    pane->DrawText("Expected Cost:  $1,200,000", 120, 1300);
    pane->DrawText("Expected Loss:  $50,000", 120, 1500);
    pane->DrawText("70%", 2960, 450);
    pane->DrawText("30%", 2960, 1150);
    pane->DrawLine(3060, 900, 3560, 300);
    pane->DrawLine(3060, 900, 3560, 1500);
    pane->DrawText("Target Outcome", 3620, 100);
    pane->DrawLine(3560, 300, 6210, 300);
    const char* details[] = {"Size:  1200 acres. Control: 3 days", "Objectives Score:  8.0",
                             "Safety Score:  7.0", "Estimated Cost:  $900,000",
                             "Estimated Loss:  $20,000"};
    // Lines are 180 twips apart, so the fifth starts at 1020 and stays clear of the worst case
    // title at 1300.
    for (int i = 0; i < 5; ++i)
        pane->DrawText(details[i], 3620, 300 + 180 * i);
    pane->DrawText("Worst Case Outcome", 3620, 1300);
    pane->DrawLine(3560, 1500, 6210, 1500);
    const char* worst[] = {"Size:  9000 acres. Control: 14 days", "Objectives Score:  4.0",
                           "Safety Score:  3.0", "Estimated Cost:  $1,900,000",
                           "Estimated Loss:  $120,000"};
    // The last line starts at 2220, within the minimum height of 2400.
    for (int i = 0; i < 5; ++i)
        pane->DrawText(worst[i], 3620, 1500 + 180 * i);
    return pane;
}

QWidget* Framed(const QString& title, QWidget* content)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    // Adding the content to the layout makes the box its parent. The box itself has no parent
    // until the caller places it in a layout.
    layout->addWidget(content);
    return box;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString screenshot;
    const QStringList arguments = app.arguments();
    const int at = int(arguments.indexOf("--screenshot"));
    // If no path follows the option, the name stays empty and the window opens as usual.
    if (at >= 0 && at + 1 < arguments.size())
        screenshot = arguments[at + 1];

    // Declared after the application object, so it is destroyed before it, as Qt requires of
    // widgets.
    QMainWindow window;
    window.setWindowTitle("Tovala controls");
    window.menuBar()->addMenu("&File");
    window.menuBar()->addMenu("&Edit");
    window.menuBar()->addMenu("&Help");

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    FlexGrid* grid = MakeGrid();
    grid->setMinimumSize(5200 / 15, 200);
    auto* grids = new QWidget;
    auto* gridsLayout = new QVBoxLayout(grids);
    gridsLayout->setContentsMargins(0, 0, 0, 0);
    gridsLayout->addWidget(grid, 1);
    gridsLayout->addWidget(MakeRatingGrid(), 1);
    top->addWidget(Framed("Prioritize Objectives and Ratings", grids), 1);
    top->addWidget(Framed("Objectives Score  (0=worst, 10=best)", MakeChart()), 1);
    layout->addLayout(top, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Framed("Decision Tree", MakeDecisionTree()), 1);

    auto* editorPanel = new QWidget;
    auto* editorLayout = new QVBoxLayout(editorPanel);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new richedit::ButtonBar;
    auto* ruler = new richedit::Ruler;
    auto* editor = new richedit::RichEdit;
    editor->setObjectName("txtBody");
    editor->SetButtonBar(bar);
    editor->SetRuler(ruler);
    editor->SetText("The fire is burning in mixed conifer on the north slope.\r\n"
                    "Crews are holding the line along the county road.");
    editorLayout->addWidget(bar);
    editorLayout->addWidget(ruler);
    editorLayout->addWidget(editor, 1);
    bottom->addWidget(Framed("Situation", editorPanel), 1);
    layout->addLayout(bottom, 1);

    window.setCentralWidget(central);
    window.statusBar()->showMessage("Drag a blue bar to set a priority.");
    window.resize(1240, 820);
    window.show();
    // Row 1 is a category, so this selects the bar of the first objective.
    grid->Select(2, 2);

    if (!screenshot.isEmpty()) {
        // The event loop has not started yet, so pending layout and paint events are run here
        // before the picture is taken.
        app.processEvents();
        // Qt picks the image format from the file's suffix. A failed save ends the program with
        // code 1, so a calling script can notice it.
        const bool saved = window.grab().save(screenshot);
        return saved ? 0 : 1;
    }
    return app.exec();
}
