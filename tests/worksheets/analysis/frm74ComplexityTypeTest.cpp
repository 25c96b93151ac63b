/*
 * Checks the worksheet w74, which lists the ticked complexity elements by category, counts
 * elements and categories per rating, and keeps a team type and a rationale. Three of the four
 * tests open a data file and build the form directly; where the tables must differ from a new
 * file, SQL changes them before the form is built. The last one goes through the main window,
 * because it checks what leaving the worksheet stores. Results are read from the controls by
 * object name and, for the two texts, from the Properties table, so a write is proved in the file
 * and not just in the box.
 */
#include "ComparisonFixture.h"
#include "SmallAnalysisSteps.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a3Tovalaforms.h"
#include "platform/grid/FlexGrid.h"
#include "worksheets/analysis/frm74ComplexityType.h"
#include "worksheets/common/TextBox.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>

namespace {

using grid::FlexGrid;
using tovala::frm74ComplexityType;

class IncidentTypeWorksheet : public ComparisonFixture
{
protected:
    void ShowForm()
    {
        form = Show<frm74ComplexityType>();
        // Qt gives the keyboard focus only to widgets of the active window, and the storing of the
        // texts hangs on a box losing that focus.
        QApplication::setActiveWindow(form);
    }
    // Gives null unless a child has both this object name and the type T, so the names used here
    // are part of what the form must keep.
    template <typename T> T* Control(const QString& name) const
    {
        return form->findChild<T*>(name);
    }
    QString Text(const QString& name) const { return Control<QLabel>(name)->text(); }
    FlexGrid* Grid() const { return Control<FlexGrid>(QStringLiteral("grdFactors")); }
    TextBox* Team() const { return Control<TextBox>(QStringLiteral("txtTeam")); }
    MultiLineTextBox* Rationale() const
    {
        return Control<MultiLineTextBox>(QStringLiteral("txtRationale"));
    }
    // An invalid result stands for a property that has no value stored, which lets a test tell
    // "not written yet" from a stored text.
    QVariant Stored(const char* key)
    {
        return Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = ?1"),
                     {QString::fromLatin1(key)});
    }
    // Each pair is a CategoryKey and a FactorNumber, and a Rating of 2 is what the form shows as
    // ticked. Call it before ShowForm. A pair that matches no row changes nothing and raises no
    // failure here.
    void TickElements(const std::vector<std::pair<int, int>>& elements)
    {
        for (const auto& [category, number] : elements)
            Exec(QStringLiteral("UPDATE ComplexityFactors SET Rating = 2 WHERE CategoryKey = ?1 "
                                "AND FactorNumber = ?2"),
                 {category, number});
    }

    // Set by ShowForm and null until then. The test that works through the main window leaves it
    // null and finds its controls through SmallAnalysisSteps.
    frm74ComplexityType* form = nullptr;
};

TEST_F(IncidentTypeWorksheet, WithNothingTickedTheGridHasItsHeaderOnlyAndNothingIsWritten)
{
    OpenFile();
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w74"));
    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("Category"));
    EXPECT_EQ(Grid()->TextMatrix(0, 1), QStringLiteral("Selected Elements"));
    EXPECT_EQ(Grid()->ColWidth(0), 2160);
    // Index 0 counts the elements left low and index 2 those ticked. The two add up to 38 here (38
    // + 0) and in the next test (32 + 6), while the label between them stays hidden.
    EXPECT_EQ(Text(QStringLiteral("lblFactors(0)")), QStringLiteral("38"));
    EXPECT_EQ(Text(QStringLiteral("lblFactors(2)")), QStringLiteral("0"));
    EXPECT_FALSE(Control<QLabel>(QStringLiteral("lblFactors(1)"))->isVisibleTo(form));
    EXPECT_EQ(Text(QStringLiteral("lblCategories(0)")), QStringLiteral("8"));
    EXPECT_EQ(Text(QStringLiteral("lblCategories(2)")), QStringLiteral("0"));
    EXPECT_EQ(Text(QStringLiteral("lblCategoryComplexity(3)")), QStringLiteral("Low    0/6"));
    EXPECT_EQ(Team()->Text(), QString());
    EXPECT_EQ(Rationale()->Text(), QString());
    // Saving two empty boxes that had no stored value must not create rows for them.
    form->Update();
    EXPECT_FALSE(Stored("OverheadTeam").isValid());
    EXPECT_FALSE(Stored("OverheadTeamRationale").isValid());
}

TEST_F(IncidentTypeWorksheet, TickedElementsAreListedByCategoryWithTheStoredRatingsCounted)
{
    OpenFile();
    // The pairs are out of order on purpose of the check below: the grid has to sort them by
    // category and, as its row 2 shows for element 4 of category 1, by number within it.
    TickElements({{3, 2}, {1, 4}, {1, 1}, {3, 5}, {7, 1}, {7, 2}});
    // The stored ratings, which the complexity analysis keeps: 1 Med, 3 Med, 7 High.
    Exec(QStringLiteral("UPDATE ComplexityCategories SET Rating = 1 WHERE Key IN (1, 3)"));
    Exec(QStringLiteral("UPDATE ComplexityCategories SET Rating = 2 WHERE Key = 7"));
    ShowForm();
    // The header and one row for each of the six ticked elements.
    ASSERT_EQ(Grid()->Rows(), 7);
    const QStringList categories = SmallAnalysisSteps::Column(Grid(), 0);
    EXPECT_EQ(
        categories,
        (QStringList{QStringLiteral("Fire Behavior"), QStringLiteral("Fire Behavior"),
                     QStringLiteral("Resources Threatened"), QStringLiteral("Resources Threatened"),
                     QStringLiteral("Change in Strategy"), QStringLiteral("Change in Strategy")}));
    EXPECT_EQ(Grid()->TextMatrix(2, 1),
              Value(QStringLiteral("SELECT Name FROM ComplexityFactors WHERE CategoryKey = 1 AND "
                                   "FactorNumber = 4"))
                  .toString());
    // Rows 1 and 2 both belong to the first category, so their cells in column 0 are merged into
    // one that runs from row 1 to row 2.
    EXPECT_EQ(Grid()->MergedRange(1, 0), (grid::CellRange{1, 0, 2, 0}));
    // The long elements show whole, on as many lines as they need.
    for (int row = 1; row < Grid()->Rows(); ++row)
        EXPECT_FALSE(Grid()->IsTextCut(row, 1)) << Grid()->TextMatrix(row, 1).toStdString();
    // Two of the category's four elements are ticked. The word comes from the stored category
    // rating, the fraction from the elements.
    EXPECT_EQ(Text(QStringLiteral("lblCategoryComplexity(1)")), QStringLiteral("Med    2/4"));
    EXPECT_EQ(Text(QStringLiteral("lblCategoryComplexity(7)")), QStringLiteral("High   2/3"));
    // Of eight categories two are stored as Med and one as High, which leaves 8 - 2 - 1 = 5 Low.
    EXPECT_EQ(Text(QStringLiteral("lblCategories(0)")), QStringLiteral("5"));
    EXPECT_EQ(Text(QStringLiteral("lblCategories(1)")), QStringLiteral("2"));
    EXPECT_EQ(Text(QStringLiteral("lblCategories(2)")), QStringLiteral("1"));
    EXPECT_EQ(Text(QStringLiteral("lblFactors(0)")), QStringLiteral("32"));
    EXPECT_EQ(Text(QStringLiteral("lblFactors(2)")), QStringLiteral("6"));
}

TEST_F(IncidentTypeWorksheet, EachTextIsStoredWhenItsBoxLosesTheFocusAndTheTypeStopsAtSix)
{
    OpenFile();
    ShowForm();
    Team()->setFocus();
    EXPECT_TRUE(Team()->hasFocus());
    QTest::keyClicks(Team(), QStringLiteral("Type 3 team"));
    EXPECT_EQ(Team()->Text(), QStringLiteral("Type 3"));
    // The focus is still in the box, so nothing may have been written yet.
    EXPECT_FALSE(Stored("OverheadTeam").isValid());
    Rationale()->setFocus();
    EXPECT_EQ(Stored("OverheadTeam").toString(), QStringLiteral("Type 3"));
    QTest::keyClicks(Rationale(), QStringLiteral("Two divisions and a night shift"));
    Team()->setFocus();
    EXPECT_EQ(Stored("OverheadTeamRationale").toString(),
              QStringLiteral("Two divisions and a night shift"));
    EXPECT_EQ(TraceLines(QStringLiteral("txtRationale_LostFocus")).size(), 1);
    // Entering the type selects it whole.
    EXPECT_EQ(Team()->selectedText(), QStringLiteral("Type 3"));
}

TEST_F(IncidentTypeWorksheet, ATypeTypedJustBeforeLeavingIsStoredByTheFrame)
{
    OpenFile();
    Exec(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES ('OverheadTeam', '2')"));
    // The window is started on a closed file, so the "2" it shows further down was read back from
    // the file.
    u11Datafile::CloseDatafile();
    StartWindow();
    ShowWorksheet(8, 4);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w74"));
    EXPECT_TRUE(window->mnuWorksheet(4)->isChecked());
    EXPECT_TRUE(window->mnuTop(4)->isEnabled());
    auto* team = SmallAnalysisSteps::Control<TextBox>(QStringLiteral("txtTeam"));
    EXPECT_EQ(team->Text(), QStringLiteral("2"));
    SmallAnalysisSteps::ReplaceText(team, QStringLiteral("1"));
    // The test makes no focus change and calls no save of its own: changing the worksheet has to
    // be enough to store the text.
    ShowWorksheet(8, 2);
    EXPECT_EQ(Stored("OverheadTeam").toString(), QStringLiteral("1"));
}

} // namespace
