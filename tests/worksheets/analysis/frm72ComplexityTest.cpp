/*
 * Drives frm72Complexity, where ticking elements rates eight categories as Low, Med or High. A
 * click on a category fills the grid with its elements, and a tick, an added or a deleted element
 * is stored at once and rates the category anew. The tests compare the label, the grid and the
 * database after each step. Grid rows count from 0 and FactorNumber from 1, so row 0 is element 1;
 * an element's Rating is 2 when ticked and 0 when not, and a category's is 0, 1 or 2 for Low, Med
 * and High.
 */
#include "ComparisonFixture.h"
#include "SmallAnalysisSteps.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a3Tovalaforms.h"
#include "platform/draw/ColorRef.h"
#include "platform/grid/FlexGrid.h"
#include "worksheets/analysis/frm72Complexity.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

using grid::FlexGrid;
using tovala::frm72Complexity;

// The template's 38 elements, none ticked, all categories rated Low.
class ComplexityWorksheet : public ComparisonFixture
{
protected:
    // Opens the file and shows the form in one go. A test that must change the data first calls
    // OpenFile and Show itself.
    void ShowForm()
    {
        OpenFile();
        form = Show<frm72Complexity>();
    }
    // Finds a control by object name. Members of a control array carry their index in the name, as
    // in lblCategory(3), and the index is the category's key from 1 to 8.
    template <typename T> T* Control(const QString& name) const
    {
        return form->findChild<T*>(name);
    }
    FlexGrid* Grid() const { return Control<FlexGrid>(QStringLiteral("grdFactors")); }
    QString Rating(int category) const
    {
        return Control<QLabel>(QStringLiteral("lblCategoryComplexity(%1)").arg(category))->text();
    }
    QLabel* Category(int category) const
    {
        return Control<QLabel>(QStringLiteral("lblCategory(%1)").arg(category));
    }
    QPushButton* Button(const char* name) const
    {
        return Control<QPushButton>(QString::fromLatin1(name));
    }
    void ClickCategory(int category) { QTest::mouseClick(Category(category), Qt::LeftButton); }
    // Clicks the box in column 0, which reverses its state: a second call on the same row takes
    // the tick away again.
    void Tick(int row) { SmallAnalysisSteps::ClickCell(Grid(), row, 0); }
    int StoredRating(int category)
    {
        return Value(QStringLiteral("SELECT Rating FROM ComplexityCategories WHERE Key = ?1"),
                     {category})
            .toInt();
    }
    // A column name cannot be a bound parameter, so the field is put into the text with arg while
    // both keys are bound. The result is an invalid QVariant when the element does not exist.
    QVariant StoredElement(int category, int number, const char* field)
    {
        return Value(QStringLiteral("SELECT %1 FROM ComplexityFactors WHERE CategoryKey = ?1 AND "
                                    "FactorNumber = ?2")
                         .arg(QLatin1String(field)),
                     {category, number});
    }
    long BackColor(const QWidget* widget) const
    {
        return draw::RefFromColor(widget->palette().color(QPalette::Window));
    }

    frm72Complexity* form = nullptr;
};

TEST_F(ComplexityWorksheet, OpeningShowsEveryCategorysRatingAndTheFirstCategorysElements)
{
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w72"));
    // The number of elements in each category, 38 together. The label shows them after the slash,
    // behind the number that are ticked.
    const int standard[] = {4, 5, 6, 5, 5, 6, 3, 4};
    for (int category = 1; category <= 8; ++category)
        EXPECT_EQ(Rating(category), QStringLiteral("Low    0/%1").arg(standard[category - 1]));
    EXPECT_EQ(Category(1)->text(), QStringLiteral(" Fire Behavior"));
    EXPECT_EQ(Category(8)->text(), QStringLiteral(" Existing Overhead"));
    // With red in the lowest byte, 0x00FFFF is full yellow and marks the chosen category; the
    // others are a paler yellow, 0xE0FFFF.
    EXPECT_EQ(BackColor(Category(1)), 0x00FFFF);
    EXPECT_EQ(BackColor(Category(2)), 0xE0FFFF);
    EXPECT_EQ(Control<QLabel>(QStringLiteral("lblFactorsCategory"))->text(),
              QStringLiteral(" Fire Behavior"));
    ASSERT_EQ(Grid()->Rows(), 4);
    EXPECT_EQ(Grid()->FixedRows(), 0);
    EXPECT_EQ(Grid()->ColDataType(0), grid::DataType::Boolean);
    EXPECT_EQ(Grid()->ColWidth(0), 300);
    EXPECT_EQ(Grid()->TextMatrix(1, 1), StoredElement(1, 2, "Name").toString());
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(Grid()->CellChecked(row, 0));
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_EQ(TraceLines(QStringLiteral("frm72Complexity.Setup")).size(), 1);
    EXPECT_EQ(TraceLines(QStringLiteral("ShowCategoryRatings")).size(), 1);
    // Opening displays the ratings as stored. Rating the categories again at this point would be a
    // change the user did not ask for.
    EXPECT_EQ(TraceLines(QStringLiteral("RateCategory")).size(), 0);
}

// A long element shows whole on as many lines as the grid's width leaves it, a typed one as
// soon as its edit ends, and on fewer lines in a wider window.
TEST_F(ComplexityWorksheet, ALongElementShowsWholeOnAsManyLinesAsItNeeds)
{
    ShowForm();
    // Row heights depend on the width the grid really gets, so the window has to be on screen
    // before they are measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // Row 1 serves as the measure for a single line; row 0 holds a longer name that must wrap.
    const int oneLine = Grid()->RowHeight(1);
    for (int row = 0; row < Grid()->Rows(); ++row)
        EXPECT_FALSE(Grid()->IsTextCut(row, 1)) << Grid()->TextMatrix(row, 1).toStdString();
    EXPECT_GT(Grid()->RowHeight(0), oneLine) << Grid()->TextMatrix(0, 1).toStdString();

    SmallAnalysisSteps::ClickButton(Button("cmdAppend"));
    const int added = Grid()->Rows() - 1;
    SmallAnalysisSteps::ClickCell(Grid(), added, 1);
    ASSERT_TRUE(Grid()->IsEditing());
    QTest::keyClicks(Grid()->Editor(),
                     QStringLiteral("Evacuations of the communities along the river under way, "
                                    "with the county road closed to all but emergency traffic"));
    // Return ends the edit, and only then is the row fitted to its new text.
    QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
    EXPECT_GT(Grid()->RowHeight(added), oneLine);
    EXPECT_FALSE(Grid()->IsTextCut(added, 1));

    const int tall = Grid()->RowHeight(0);
    form->resize(form->width() * 2, form->height());
    // Lets the pending resize and layout events arrive; without this the heights could still be
    // those of the narrow window.
    QApplication::processEvents();

    EXPECT_LT(Grid()->RowHeight(0), tall);
    EXPECT_FALSE(Grid()->IsTextCut(0, 1));
}

TEST_F(ComplexityWorksheet, TicksAreStoredAtOnceAndRateTheCategoryHalfIsMedMoreIsHigh)
{
    ShowForm();
    // The first tick leaves Low, and more than half are needed for High: 1 of 4 and 2 of 4 are
    // Med, 3 of 4 is High. The spaces after the word make each label seven characters wide before
    // the count.
    Tick(0);
    EXPECT_EQ(StoredElement(1, 1, "Rating").toInt(), 2);
    EXPECT_EQ(Rating(1), QStringLiteral("Med    1/4"));
    Tick(1);
    EXPECT_EQ(Rating(1), QStringLiteral("Med    2/4"));
    EXPECT_EQ(StoredRating(1), 1);
    Tick(2);
    EXPECT_EQ(Rating(1), QStringLiteral("High   3/4"));
    EXPECT_EQ(StoredRating(1), 2);
    for (int row : {0, 1, 2})
        Tick(row);
    EXPECT_EQ(StoredElement(1, 1, "Rating").toInt(), 0);
    EXPECT_EQ(Rating(1), QStringLiteral("Low    0/4"));
    EXPECT_EQ(StoredRating(1), 0);
    // Row 2, column 0 was edited twice, once to set the tick and once to remove it, so each click
    // ran the handler a single time.
    EXPECT_EQ(TraceLines(QStringLiteral("grdFactors_AfterEdit 2, 0")).size(), 2);
}

TEST_F(ComplexityWorksheet, AnAddedElementComesTickedAndOnlyItCanBeDeletedAgain)
{
    ShowForm();
    // Goes through all categories to show that none of the template's own elements can be deleted.
    for (int category = 1; category <= 8; ++category) {
        ClickCategory(category);
        EXPECT_FALSE(Button("cmdDelete")->isEnabled()) << category;
    }
    ClickCategory(7);
    EXPECT_EQ(BackColor(Category(7)), 0x00FFFF);
    EXPECT_EQ(BackColor(Category(8)), 0xE0FFFF);
    EXPECT_EQ(Control<QLabel>(QStringLiteral("lblFactorsCategory"))->text(),
              QStringLiteral(" Change in Strategy"));
    ASSERT_EQ(Grid()->Rows(), 3);
    SmallAnalysisSteps::ClickButton(Button("cmdAppend"));
    ASSERT_EQ(Grid()->Rows(), 4);
    EXPECT_TRUE(Grid()->CellChecked(3, 0));
    EXPECT_EQ(Grid()->TextMatrix(3, 1), QString());
    // The new element counts on both sides at once. Category 7 had 3 elements, so it goes from 0/3
    // to 1/4, and deleting brings back 0/3.
    EXPECT_EQ(Rating(7), QStringLiteral("Med    1/4"));
    EXPECT_EQ(StoredRating(7), 1);
    // The number follows the highest in use: after 3 elements the new one is number 4, shown in
    // row 3.
    EXPECT_EQ(StoredElement(7, 4, "Rating").toInt(), 2);
    EXPECT_TRUE(Button("cmdDelete")->isEnabled());
    SmallAnalysisSteps::ClickButton(Button("cmdDelete"));
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Rating(7), QStringLiteral("Low    0/3"));
    EXPECT_EQ(StoredRating(7), 0);
    EXPECT_FALSE(StoredElement(7, 4, "Rating").isValid());
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
}

TEST_F(ComplexityWorksheet, ANameTypedBeforeChoosingAnotherCategoryStaysWithItsOwn)
{
    ShowForm();
    ClickCategory(7);
    SmallAnalysisSteps::ClickButton(Button("cmdAppend"));
    SmallAnalysisSteps::ClickCell(Grid(), 3, 1);
    ASSERT_TRUE(Grid()->IsEditing());
    EXPECT_EQ(Grid()->EditMaxLength(), 255);
    QTest::keyClicks(Grid()->Editor(), QStringLiteral("Evacuations under way"));
    // The edit is still open here. It has to end and be stored under category 7 before the grid is
    // filled with the elements of category 2.
    ClickCategory(2);
    EXPECT_EQ(StoredElement(7, 4, "Name").toString(), QStringLiteral("Evacuations under way"));
    // Category 2 has an element 4 too, shown in the same grid row, so a name stored too late would
    // land there.
    EXPECT_FALSE(StoredElement(2, 4, "Name").toString().contains(QStringLiteral("Evacuations")));
    ClickCategory(7);
    EXPECT_EQ(Grid()->TextMatrix(3, 1), QStringLiteral("Evacuations under way"));
}

TEST_F(ComplexityWorksheet, AFileWithoutElementsShowsEmptyCategoriesThatTakeNewOnes)
{
    OpenFile();
    // Both tables are emptied before the form is shown, so it has to manage without the rows it
    // normally reads.
    Exec(QStringLiteral("DELETE FROM ComplexityFactors"));
    Exec(QStringLiteral("DELETE FROM ComplexityCategories"));
    form = Show<frm72Complexity>();
    for (int category = 1; category <= 8; ++category)
        EXPECT_EQ(Rating(category), QStringLiteral("Low    0/0"));
    EXPECT_EQ(Grid()->Rows(), 0);
    SmallAnalysisSteps::ClickButton(Button("cmdAppend"));
    // 1 of 1 is more than half, hence High, while 0 of 0 counts as Low. The stored rating also
    // shows that the missing category row was created.
    EXPECT_EQ(Rating(1), QStringLiteral("High   1/1"));
    EXPECT_EQ(StoredRating(1), 2);
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(ComplexityWorksheet, TheFrameStoresANameStillBeingTypedWhenTheUserMovesOn)
{
    StartWindow();
    ShowWorksheet(8, 2);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w72"));
    EXPECT_TRUE(window->mnuWorksheet(2)->isChecked());
    EXPECT_TRUE(window->mnuTop(4)->isEnabled());
    // The window created this form, so the fixture's pointer is null and the grid is looked up
    // through SmallAnalysisSteps.
    auto* grid = SmallAnalysisSteps::Control<FlexGrid>(QStringLiteral("grdFactors"));
    SmallAnalysisSteps::ClickCell(grid, 0, 1);
    ASSERT_TRUE(grid->IsEditing());
    // Moves the cursor behind the existing name, so that typing extends it and does not replace
    // it.
    QTest::keyClick(grid->Editor(), Qt::Key_End);
    QTest::keyClicks(grid->Editor(), QStringLiteral(" (now)"));
    // No Return is sent: leaving the worksheet must itself end the edit and store the name.
    ShowWorksheet(8, 3);
    EXPECT_TRUE(StoredElement(1, 1, "Name").toString().endsWith(QStringLiteral(" (now)")));
}

} // namespace
