/*
 * Tests the pieces shared between setup worksheets: the rule for where a size class starts, the
 * edit limits of two grids, the dialog for adding a resource, and the fitting of a grid to its
 * cells. The functions are called directly on bare grids, without a worksheet or database. The
 * fixture points the program folder at a temporary directory, which lets the dialog test read back
 * the trace log written there.
 */
#include "frame/ProgramFolder.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/setupshared/CostPerAcreGrid.h"
#include "worksheets/setupshared/SRMasterAddForm.h"
#include "worksheets/setupshared/GridFit.h"
#include "worksheets/setupshared/SRMasterListGrid.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class SetupShared : public ::testing::Test
{
protected:
    void SetUp() override { ProgramFolder::SetPath(folder.path()); }
    void TearDown() override { ProgramFolder::SetPath(QString()); }
    // The text up to the first space of a log line is dropped, leaving the event itself for
    // comparison. If the log cannot be opened the list is empty, so check for content before
    // relying on its last entry.
    QStringList Trace() const
    {
        QStringList lines;
        QFile log(folder.filePath(QStringLiteral("Tovala.LOG")));
        if (log.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&log);
            while (!in.atEnd())
                lines << in.readLine().section(QLatin1Char(' '), 1).trimmed();
        }
        return lines;
    }
    QTemporaryDir folder;
};

// A dialog of another program: its own name, no option selected at first, OK counted.
class OtherAddForm : public SRMasterAddForm
{
public:
    OtherAddForm() : SRMasterAddForm(QStringLiteral("frm3SRMasterAdd"), false, nullptr) {}
    // Counts the click and does not close the dialog, which is why the test still finds it visible
    // after OK.
    void cmdOK_Click() override { ++oks; }
    int oks = 0;
};

TEST_F(SetupShared, TheNextClassStartsJustAboveTheTopOfTheClassBefore)
{
    struct Case
    {
        float top;
        const char* from;
    };
    // Zero, negative sizes and sizes from 9999999 up give no next start. The close pairs pin the
    // edges: 0.94 gives 1 but 0.95 gives 0.96, and 9999998 still gives 9999999.
    const Case cases[] = {
        {0.0f, ""},        {-5.0f, ""},      {9999999.0f, ""},
        {12000000.0f, ""}, {0.9f, "1"},      {0.87f, "1"},
        {0.94f, "1"},      {0.95f, "0.96"},  {0.25f, "0.26"},
        {0.5f, "0.51"},    {0.8f, "0.81"},   {9.0f, "10"},
        {5.0f, "5.1"},     {4.5f, "4.6"},    {9.9f, "10.00"},
        {10.0f, "11"},     {99.0f, "100"},   {99.5f, "100"},
        {150.5f, "151"},   {999.9f, "1000"}, {9999998.0f, "9999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        const QString from = setupshared::NextLowerBound(c.top);
        // Shown with two decimals, as the From column does.
        const QString expected = QString::fromLatin1(c.from);
        // An empty result means there is no next class, so it is compared as text and not turned
        // into a number.
        if (expected.isEmpty())
            EXPECT_EQ(from, QString());
        else
            EXPECT_EQ(numtext::Format(numtext::LeadingNumber(from), QStringLiteral("#,0.00")),
                      numtext::Format(numtext::LeadingNumber(expected), QStringLiteral("#,0.00")))
                << from.toStdString();
    }
}

TEST_F(SetupShared, TheGridsEditorsTakeTheirColumnsLengths)
{
    grid::FlexGrid master;
    const int lengths[] = {4, 50, 20, 10, 5};
    for (int col = 0; col < 5; ++col) {
        // Clearing the limit first means a length left by the previous column cannot pass for this
        // one's.
        master.SetEditMaxLength(0);
        setupshared::grdMasterList_BeforeEdit(master, col);
        EXPECT_EQ(master.EditMaxLength(), lengths[col]) << col;
    }
    // Another column sets nothing.
    setupshared::grdMasterList_BeforeEdit(master, 5);
    // The 5 is what column 4 set last in the loop.
    EXPECT_EQ(master.EditMaxLength(), 5);

    grid::FlexGrid costs;
    setupshared::SetupCostGrid(costs);
    EXPECT_EQ(costs.Rows(), 11);
    EXPECT_EQ(costs.Cols(), 3);
    EXPECT_EQ(costs.FixedRows(), 2);
    struct Case
    {
        int col;
        bool cancel;
        int length;
    };
    for (const Case& c : {Case{0, true, 0}, Case{1, false, 9}, Case{2, false, 7}}) {
        // The handler is given no column, so it has to take it from the grid's selection.
        costs.Select(2, c.col);
        // For column 0 the edit is cancelled and this 0 must survive, so a refused edit sets no
        // length.
        costs.SetEditMaxLength(0);
        bool cancel = false;
        setupshared::grdCosts_BeforeEdit(costs, cancel);
        EXPECT_EQ(cancel, c.cancel) << c.col;
        EXPECT_EQ(costs.EditMaxLength(), c.length) << c.col;
    }
}

TEST_F(SetupShared, TheAddDialogsFieldsServeEitherProgram)
{
    auto* dialog = new OtherAddForm;
    dialog->show();
    EXPECT_FALSE(dialog->optTime()->isChecked());
    EXPECT_FALSE(dialog->optItem()->isChecked());
    // With neither option chosen the unit type falls back to item.
    EXPECT_EQ(dialog->UnitType(), QStringLiteral("item"));
    EXPECT_FALSE(dialog->cmdOK()->isEnabled());
    QTest::keyClicks(dialog->txtResourceName(), QStringLiteral("Engine"));
    QTest::keyClicks(dialog->txtShortName(), QStringLiteral("E"));
    QTest::keyClicks(dialog->txtUnits(), QStringLiteral("day"));
    // The characters arrive one at a time and the filter drops the dollar sign, the comma and the
    // x, leaving 1200.
    QTest::keyClicks(dialog->txtCost(), QStringLiteral("$1,2x00"));
    EXPECT_EQ(dialog->txtCost()->text(), QStringLiteral("1200"));
    EXPECT_TRUE(dialog->cmdOK()->isEnabled());
    dialog->optTime()->click();
    EXPECT_EQ(dialog->UnitType(), QStringLiteral("time"));
    dialog->cmdOK()->click();
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_TRUE(dialog->isVisible());
    // These codes sit at the edges of the filter: 48 and 57 are the digits 0 and 9, while 31 and
    // 127 lie just outside the printable characters. In the next list 47 and 58 are the direct
    // neighbours of the digits.
    for (int code : {31, 8, 48, 57, 127, 200})
        EXPECT_FALSE(SRMasterAddForm::IsRefusedByDigitFilter(code)) << code;
    for (int code : {32, 47, 58, 65, 126})
        EXPECT_TRUE(SRMasterAddForm::IsRefusedByDigitFilter(code)) << code;
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // Work that closing has left to the event loop gets its chance to run before the log is read.
    QApplication::processEvents();
    const QStringList trace = Trace();
    EXPECT_TRUE(trace.contains(QStringLiteral("Load frm3SRMasterAdd")));
    EXPECT_TRUE(trace.contains(QStringLiteral("optTime_Click")));
    EXPECT_TRUE(trace.contains(QStringLiteral("cmdCancel_Click")));
    EXPECT_EQ(trace.last(), QStringLiteral("Unloaded frm3SRMasterAdd"));
}

} // namespace

TEST(GridFitTest, AFittedGridShowsItsCellsToTheFrameWithNoStripBesideThem)
{
    grid::FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(11);
    // The widths 1300, 1315 and 1330 add up to 3945 twips, 263 pixels at 15 twips a pixel, though
    // none of them is a whole number of pixels alone. The sums below are therefore converted once,
    // at the end.
    for (int c = 0; c < 3; ++c)
        grid.SetColWidth(c, 1300 + 15 * c);
    // Shown before fitting, because Qt holds back the resize events of a hidden widget and the
    // viewport's size is read below.
    grid.show();
    setupshared::FitGridToCells(grid);
    int width = 0;
    for (int c = 0; c < 3; ++c)
        width += grid.ColWidth(c);
    int height = 0;
    for (int r = 0; r < grid.Rows(); ++r)
        height += grid.RowHeight(r);
    EXPECT_EQ(grid.viewport()->width(), widgets::TwipsToPixels(width));
    EXPECT_EQ(grid.viewport()->height(), widgets::TwipsToPixels(height));
}
