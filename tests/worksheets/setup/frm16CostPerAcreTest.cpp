/*
 * Drives the suppression cost worksheet through its grid, zone list and database table, checking
 * what a user would see and what gets stored. Tests open a file, adjust the table where needed and
 * then show the form, because the later checks read cells that were filled from the stored rows.
 * Typing goes through the cell editor into the form's current table, and the database changes when
 * the form saves, the zone is switched or the worksheet is left. Nine size classes sit below two
 * heading rows, so class n is in grid row n + 1 and has Sequence n.
 */
#include "SetupFixture.h"

#include "frame/UIMode.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c33FMZ.h"
#include "model/c35AACTable.h"
#include "model/g33FMZs.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/setup/frm16CostPerAcre.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The template's unit-wide table: top sizes 10, 100, 300, 1000, 5000, 10000, 50000, 100000 and
// 500000 acres.
class CostWorksheet : public SetupFixture
{
protected:
    void TearDown() override
    {
        // The form is destroyed before the base fixture tears down, so its destructor runs while
        // what the fixture set up is still in place.
        form.reset();
        SetupFixture::TearDown();
    }
    void ShowForm()
    {
        form = std::make_unique<tovala::frm16CostPerAcre>();
        form->Setup();
        form->show();
    }
    grid::FlexGrid* Grid() const
    {
        return form->findChild<grid::FlexGrid*>(QStringLiteral("grdCosts"));
    }
    // Sets the unit-wide top sizes of classes 1 to 9 (0 for those not given).
    void SetTopSizes(const std::vector<float>& sizes)
    {
        // These are updates, so the unit-wide rows must already exist: call this after OpenFile,
        // and before ShowForm if the grid is to show the sizes. With seven sizes given, classes 8
        // and 9 are set to 0.
        for (int c = 1; c <= 9; ++c)
            Exec(QStringLiteral("UPDATE SuppressionPerAcreCost SET TopSize = ?1 WHERE FMZKey = 0 "
                                "AND Sequence = ?2"),
                 {c <= int(sizes.size()) ? sizes[size_t(c - 1)] : 0.0f, c});
    }
    // Rows 2 to 10 hold the nine classes; rows 0 and 1 are headings.
    QStringList From() const { return ShownColumn(Grid(), 0, 2, 10); }

    std::unique_ptr<tovala::frm16CostPerAcre> form;
};

TEST_F(CostWorksheet, WithoutZonesTheUnitTableIsShownUnderItsMergedHeadings)
{
    OpenFile();
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w16"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Edit suppression costs per acre"));
    EXPECT_FALSE(form->findChild<QLabel*>(QStringLiteral("lblFMZ"))->isVisible());
    EXPECT_FALSE(form->findChild<ItemComboBox*>(QStringLiteral("cboFMZ"))->isVisible());
    EXPECT_EQ(Grid()->Rows(), 11);
    EXPECT_EQ(Grid()->FixedRows(), 2);
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("Fire size, in acres"));
    EXPECT_EQ(Grid()->MergedRange(0, 0), (grid::CellRange{0, 0, 0, 1}));
    EXPECT_EQ(Grid()->MergedRange(0, 2), (grid::CellRange{0, 2, 1, 2}));
    EXPECT_EQ(Grid()->TextMatrix(1, 2), QStringLiteral("Suppression cost\rper acre"));
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("From"));
    EXPECT_EQ(Grid()->TextMatrix(1, 1), QStringLiteral("To"));
    EXPECT_GE(Grid()->ColWidth(2), 1440);
    // With whole top sizes from 10 up, the next class starts one acre higher: 10 gives 11.00 and
    // 100 gives 101.00. The first class has none before it and starts at 0.00.
    EXPECT_EQ(From(), (QStringList{"0.00", "11.00", "101.00", "301.00", "1,001.00", "5,001.00",
                                   "10,001.00", "50,001.00", "100,001.00"}));
    EXPECT_EQ(ShownColumn(Grid(), 1, 2, 3), (QStringList{"10.00", "100.00"}));
    EXPECT_EQ(ShownColumn(Grid(), 2, 2, 3), (QStringList{"$1,500", "$900"}));
    EXPECT_FALSE(form->CurrentTable()->IsDirty());
    // A depth of 0 shows that loading leaves no program mode switched on behind it.
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
    EXPECT_EQ(TraceLines(QStringLiteral("CostPerAcre")),
              (QStringList{"Load frmCostPerAcre", "frmCostPerAcre.Setup"}));
}

TEST_F(CostWorksheet, EachClassStartsJustAboveTheTopOfTheClassBefore)
{
    OpenFile();
    // Class 7 gets 9999999, a top size after which no class starts, so class 8 has no From even
    // though class 7 has a top.
    SetTopSizes({0.25f, 9.9f, 99.9f, 299.9f, 999.9f, 4999.9f, 9999999.0f});
    ShowForm();
    EXPECT_EQ(From(), (QStringList{"0.00", "0.26", "10.00", "100.00", "300.00", "1,000.00",
                                   "5,000.00", "", ""}));
    // A class without a top size shows an empty To, and the next class no From.
    EXPECT_EQ(Grid()->TextMatrix(9, 1), QString());

    struct Case
    {
        const char* to;
        const char* from;
    };
    // The expected starts do not follow one step per range: 5 gives 5.10 but 9 gives 10.00, and
    // 0.8 gives 0.81 but 0.87 gives 1.00. Text that is no number acts like 0 and leaves the next
    // From empty.
    const Case cases[] = {
        {"0.9", "1.00"},     {"0.87", "1.00"}, {"9", "10.00"},   {"5", "5.10"},
        {"0.5", "0.51"},     {"0.8", "0.81"},  {"99", "100.00"}, {"99.5", "100.00"},
        {"150.5", "151.00"}, {"4.5", "4.60"},  {"0", ""},        {"1,500", "1,501.00"},
        {"abc", ""},         {"9999999", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Row 4 is class 3, so the start that must change is that of class 4 in row 5.
        TypeIntoCell(Grid(), 4, 1, QString::fromLatin1(c.to));
        EXPECT_EQ(Grid()->DisplayText(5, 0), QString::fromLatin1(c.from));
        // Only the next class follows.
        EXPECT_EQ(Grid()->DisplayText(4, 0), QStringLiteral("10.00"));
        // Row 4 rests on class 2's top of 9.9 and row 6 on class 4's top of 299.9, and the typing
        // touches neither.
        EXPECT_EQ(Grid()->DisplayText(6, 0), QStringLiteral("300.00"));
    }
    // A cleared To stores 0 and shows empty.
    TypeIntoCell(Grid(), 4, 1, QString());
    EXPECT_EQ(form->CurrentTable()->TopSize(3), 0.0f);
    EXPECT_EQ(Grid()->TextMatrix(4, 1), QString());
    // The last class has no next one.
    TypeIntoCell(Grid(), 10, 1, QStringLiteral("12"));
    // An edit in the last row must not add a row or reach for a row 11 to update.
    EXPECT_EQ(Grid()->Rows(), 11);
    EXPECT_EQ(TraceLines(QStringLiteral("grdCosts_AfterEdit")).last(),
              QStringLiteral("grdCosts_AfterEdit 10, 1"));
}

TEST_F(CostWorksheet, TypedValuesAreTheNumbersTypedWithinTheEditorsLimits)
{
    OpenFile();
    ShowForm();
    struct Case
    {
        int col;
        const char* typed;
        float topSize;
        float cost;
    };
    // The cases build on one another. Both values are checked after each entry, so the column not
    // typed into must keep what an earlier case left there; the first cost, 1500, is the
    // template's.
    const Case cases[] = {
        {1, "1234567890", 123456789.0f, 1500.0f},  // nine characters
        {2, "87654321", 123456789.0f, 8765432.0f}, // seven
        {2, "12.75x", 123456789.0f, 12.75f},
        {1, "1,500", 1500.0f, 12.75f},   // a thousands separator
        {2, "$1,250", 1500.0f, 1250.0f}, // a dollar sign too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeIntoCell(Grid(), 2, c.col, QString::fromLatin1(c.typed));
        EXPECT_EQ(form->CurrentTable()->TopSize(1), c.topSize);
        EXPECT_EQ(form->CurrentTable()->Cost(1), c.cost);
    }
    // The From column does not open.
    ClickCell(Grid(), 3, 0);
    EXPECT_FALSE(Grid()->IsEditing());
    EXPECT_EQ(Grid()->DisplayText(2, 2), QStringLiteral("$1,250"));
    // Nothing is written until the worksheet saves.
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = 0 AND "
                                   "Sequence = 1"))
                  .toFloat(),
              1500.0f);
    // The same query runs on both sides of this call: 1500 before it shows that the edits were
    // held in the form's table, 1250 after it that the save wrote them.
    form->SaveChanges();
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = 0 AND "
                                   "Sequence = 1"))
                  .toFloat(),
              1250.0f);
}

TEST_F(CostWorksheet, SwitchingZonesWritesTheZoneLeftFirst)
{
    OpenFile();
    const qint32 north = g33FMZs::NewFMZ(QString(), QStringLiteral("North"))->ItemKey();
    g33FMZs::NewFMZ(QString(), QStringLiteral("South"));
    g33FMZs::ReleaseFMZs();
    ShowForm();
    auto* zones = form->findChild<ItemComboBox*>(QStringLiteral("cboFMZ"));
    ASSERT_TRUE(zones->isVisible());
    EXPECT_EQ(form->ZoneKey(), north);
    // A new zone: From 0 in class 1, empty To cells, a cost of 0, no later From.
    EXPECT_EQ(From(), (QStringList{"0.00", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(ShownColumn(Grid(), 1, 2, 3), (QStringList{"", ""}));
    EXPECT_EQ(ShownColumn(Grid(), 2, 2, 3), (QStringList{"$0", "$0"}));
    TypeIntoCell(Grid(), 2, 1, QStringLiteral("40"));
    TypeIntoCell(Grid(), 2, 2, QStringLiteral("800"));
    // Moving to the second zone has to save North before South's values replace it in the grid.
    zones->SetListIndex(1);
    // Nine rows are expected though just class 1 was edited, so the save writes the zone's whole
    // table.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM SuppressionPerAcreCost WHERE FMZKey = ?1"),
                    {north}),
              9);
    EXPECT_EQ(Value(QStringLiteral("SELECT TopSize || '|' || Cost FROM SuppressionPerAcreCost "
                                   "WHERE FMZKey = ?1 AND Sequence = 1"),
                    {north})
                  .toString(),
              QStringLiteral("40.0|800.0"));
    // South's first To is still empty, so North's 40 was not carried over.
    EXPECT_EQ(ShownColumn(Grid(), 1, 2, 2), QStringList{QString()});
    EXPECT_EQ(TraceLines(QStringLiteral("cboFMZ_Click")).size(), 2);
    // Two clicks but one save: the click logged while the form loads has no earlier zone to write.
    EXPECT_EQ(TraceLines(QStringLiteral("frm16CostPerAcre.SaveChanges")).size(), 1);
}

TEST_F(CostWorksheet, ACostTypedJustBeforeLeavingIsStored)
{
    StartWindow();
    ShowWorksheet(1, 6);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w16"));
    auto* shown = FindInWindow<tovala::frm16CostPerAcre>(QStringLiteral("frm16CostPerAcre"));
    ASSERT_NE(shown, nullptr);
    auto* grid = shown->findChild<grid::FlexGrid*>(QStringLiteral("grdCosts"));
    ClickCell(grid, 5, 2);
    ASSERT_TRUE(grid->IsEditing());
    grid->Editor()->selectAll();
    // No Enter or Tab follows, so the text is still in the open editor when the next call leaves
    // the worksheet. Leaving must therefore commit the edit first and save second. Row 5 is class
    // 4, hence Sequence 4 in the query.
    QTest::keyClicks(grid->Editor(), QStringLiteral("444"));
    ShowWorksheet(1, 5);
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = 0 AND "
                                   "Sequence = 4"))
                  .toFloat(),
              444.0f);
}

} // namespace
