/*
 * Tests the worksheet that holds a value per acre for 14 resources at six levels, through its
 * grid, its mode options and its zone list. The grid's row is the resource number and its column
 * the level, with the names in column 0 and the totals in panels of their own. Typed text goes
 * through the cell editor to the current table and the totals at once, but reaches NVCPerAcre at a
 * save, a change of zone or a change of worksheet. The mode option decides whether positive values
 * count, and is stored as a property straight away.
 */
#include "SetupFixture.h"

#include "frame/UIMode.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c33FMZ.h"
#include "model/c34NVCTable.h"
#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"
#include "platform/text/NumberText.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/setup/frm14NVCTable.h"
#include "worksheets/setupshared/GridFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Values that do not count towards the total are expected in Grey, the others in Black. Both have
// equal red, green and blue parts, so the byte order of the colour does not matter.
constexpr long Grey = 0x808080;
constexpr long Black = 0x000000;

// The template's unit-wide table at level 1: Timber -25, Range/Forage 8, Wildlife 10,
// Wilderness 5, Air Quality -2, Fuels Reduction 40, the others 0.
class NVCWorksheet : public SetupFixture
{
protected:
    void TearDown() override
    {
        form.reset();
        SetupFixture::TearDown();
    }
    void ShowForm()
    {
        form = std::make_unique<tovala::frm14NVCTable>();
        form->Setup();
        form->show();
    }
    grid::FlexGrid* Grid() const
    {
        return form->findChild<grid::FlexGrid*>(QStringLiteral("grdNVC"));
    }
    QString Caption(const QString& name) const { return form->findChild<QLabel*>(name)->text(); }
    // The panels carry their index in the object name: level 1 is pnlAcreImpact(1).
    QString Total(int level) const
    {
        return Caption(QStringLiteral("pnlAcreImpact(%1)").arg(level));
    }
    QRadioButton* Option(const char* name) const
    {
        return form->findChild<QRadioButton*>(QString::fromLatin1(name));
    }
    // A label is visible only while its form is shown too, so this tells something about the
    // reminder only after ShowForm.
    bool ReminderShown() const
    {
        return form->findChild<QLabel*>(QStringLiteral("lblMinus"))->isVisible();
    }
    // Level 1 of the unit-wide table: the first three resources -100, 0 and 250, the rest 0.
    void SetLevelOne()
    {
        // The column is cleared first and the two values are set after it; the other way round the
        // clearing would wipe them out.
        Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = 0 WHERE FMZKey = 0"));
        Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = -100 WHERE FMZKey = 0 AND "
                            "ResourceNumber = 1"));
        Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = 250 WHERE FMZKey = 0 AND "
                            "ResourceNumber = 3"));
    }
    // Opens the cell editor by a click and types, without ending the edit.
    void TypeOpen(int row, int col, const QString& text)
    {
        ClickCell(Grid(), row, col);
        // A failed ASSERT leaves this helper but not the test that called it. It keeps the lines
        // below from using an editor that is not open.
        ASSERT_TRUE(Grid()->IsEditing());
        // With the old text selected, the first key replaces it.
        Grid()->Editor()->selectAll();
        QTest::keyClicks(Grid()->Editor(), text);
    }
    void EndEdit() { QTest::keyClick(Grid()->Editor(), Qt::Key_Return); }
    // The level picks one of the columns Fil1 to Fil6. A column name cannot be a bound parameter,
    // so it goes into the text of the query, while zone and resource are bound.
    float Stored(qint32 zone, int resource, int level)
    {
        return Value(QStringLiteral("SELECT Fil%1 FROM NVCPerAcre WHERE FMZKey = ?1 AND "
                                    "ResourceNumber = ?2")
                         .arg(level),
                     {zone, resource})
            .toFloat();
    }
    qint32 AddZone(const QString& name) { return g33FMZs::NewFMZ(QString(), name)->ItemKey(); }

    std::unique_ptr<tovala::frm14NVCTable> form;
};

TEST_F(NVCWorksheet, WithoutZonesTheUnitTableIsShownInLossOnlyModeWhichIsAdded)
{
    OpenFile();
    // The property has no value yet; opening the form is what writes the No checked further down.
    ASSERT_EQ(Property(QStringLiteral("UseNVCGains")), QString());
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Net Value Change"));
    EXPECT_FALSE(form->findChild<QLabel*>(QStringLiteral("lblFMZ"))->isVisible());
    EXPECT_FALSE(form->findChild<ItemComboBox*>(QStringLiteral("cboFMZ"))->isVisible());
    EXPECT_EQ(form->ZoneKey(), 0);
    EXPECT_EQ(Property(QStringLiteral("UseNVCGains")), QStringLiteral("No"));
    EXPECT_TRUE(Option("optLoss")->isChecked());
    EXPECT_EQ(Caption(QStringLiteral("pnlLabel")), QStringLiteral("Loss per acre"));

    // A header row plus 14 resources, and a names column plus six levels.
    EXPECT_EQ(Grid()->Rows(), 15);
    EXPECT_EQ(Grid()->Cols(), 7);
    EXPECT_EQ(Grid()->FixedCols(), 0);
    // The names column is as wide as the longest name needs, at least 2640.
    EXPECT_GT(Grid()->ColWidth(0), 2640);
    EXPECT_EQ(Grid()->ColWidth(0), setupshared::ColumnWidthForTexts(*Grid(), 0, 2640));
    EXPECT_EQ(Grid()->ColWidth(3), 1020);
    EXPECT_EQ(ShownColumn(Grid(), 0, 0, 0), QStringList{QString()});
    QStringList headers;
    for (int c = 1; c <= 6; ++c)
        headers << Grid()->TextMatrix(0, c);
    EXPECT_EQ(headers, (QStringList{"FIL 1", "FIL 2", "FIL 3", "FIL 4", "FIL 5", "FIL 6"}));
    EXPECT_EQ(Grid()->TextMatrix(1, 0), g34NVCResources::GetResourceName(1));
    EXPECT_EQ(ShownColumn(Grid(), 1, 1, 4), (QStringList{"-25.00", "8.00", "0.00", "10.00"}));
    // In loss-only mode -25 counts and is black; the gain of 8 and the plain 0 do not count and
    // are grey.
    EXPECT_EQ(Grid()->CellForeColor(1, 1), Black);
    EXPECT_EQ(Grid()->CellForeColor(2, 1), Grey);
    EXPECT_EQ(Grid()->CellForeColor(3, 1), Grey);
    // The losses alone are added: -25 and -2 make -27, while the gains 8, 10, 5 and 40 stay out.
    EXPECT_EQ(Total(1), QStringLiteral("-$27"));
    EXPECT_FALSE(form->CurrentTable()->IsDirty());
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
    ExpectCaptionsFit(form.get());
}

TEST_F(NVCWorksheet, TheOptionDecidesWhatTheTotalsCountAndIsWrittenAtOnce)
{
    OpenFile();
    SetLevelOne();
    ShowForm();
    // SetLevelOne gives -100, 0 and 250: the losses alone make -100, and with gains counted the
    // total becomes 150.
    EXPECT_EQ(Total(1), QStringLiteral("-$100"));
    Option("optNVC")->click();
    EXPECT_EQ(Property(QStringLiteral("UseNVCGains")), QStringLiteral("Yes"));
    EXPECT_EQ(Caption(QStringLiteral("pnlLabel")), QStringLiteral("Gain or loss per acre"));
    EXPECT_EQ(Total(1), QStringLiteral("$150"));
    // Once gains count, a 0 is black as well, not just the 250 in row 3.
    for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(Grid()->CellForeColor(r, 1), Black) << r;
    Option("optLoss")->click();
    EXPECT_EQ(Property(QStringLiteral("UseNVCGains")), QStringLiteral("No"));
    EXPECT_EQ(Total(1), QStringLiteral("-$100"));
    EXPECT_EQ(Grid()->CellForeColor(1, 1), Black);
    EXPECT_EQ(Grid()->CellForeColor(2, 1), Grey);
    EXPECT_EQ(Grid()->CellForeColor(3, 1), Grey);
    // A file whose gains count opens in that mode.
    form.reset();
    ShowForm();
    EXPECT_TRUE(Option("optLoss")->isChecked());
    Option("optNVC")->click();
    form.reset();
    ShowForm();
    EXPECT_TRUE(Option("optNVC")->isChecked());
    EXPECT_EQ(Total(1), QStringLiteral("$150"));
    // Once for every time it becomes selected: twice by a click, once by the filling.
    EXPECT_EQ(TraceLines(QStringLiteral("optNVC_Click")).size(), 3);
}

TEST_F(NVCWorksheet, EveryChangeOfATypedValueReachesTheTableAndTheTotals)
{
    struct Case
    {
        const char* typed;
        float stored;
        const char* shown;
        long colour;
    };
    // The text is read as a number from its start: the blanks around the minus sign are skipped,
    // so the last case gives -3, and text without a leading number gives 0.
    const Case cases[] = {
        {"-12.5", -12.5f, "-12.50", Black},
        {"12abc", 12.0f, "12.00", Grey}, // the leading number
        {"abc", 0.0f, "0.00", Grey},
        {" - 3", -3.0f, "-3.00", Black},
    };
    OpenFile();
    SetLevelOne();
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeOpen(2, 1, QString::fromLatin1(c.typed));
        // Checked with the editor still open, so the value has to arrive on typing and not at the
        // end of the edit.
        EXPECT_EQ(form->CurrentTable()->NVCCellValue(2, 1), c.stored);
        // Row 1 brings -100 and the 250 in row 3 is left out. A typed -3 makes -103, while 12 is
        // cut to 0 by min and leaves -100.
        EXPECT_EQ(Total(1),
                  numtext::Format(-100.0f + std::min(c.stored, 0.0f), QStringLiteral("$#,0")));
        EndEdit();
        EXPECT_EQ(Grid()->DisplayText(2, 1), QString::fromLatin1(c.shown));
        EXPECT_EQ(Grid()->CellForeColor(2, 1), c.colour);
    }
    // Nothing is written before the worksheet saves.
    EXPECT_EQ(Stored(0, 2, 1), 0.0f);
    // The cases share one cell, so the value of the last one, -3, is what gets saved.
    form->SaveChanges();
    EXPECT_EQ(Stored(0, 2, 1), -3.0f);
    EXPECT_EQ(TraceLines(QStringLiteral("grdNVC_AfterEdit")).first(),
              QStringLiteral("grdNVC_AfterEdit 2, 1"));
}

TEST_F(NVCWorksheet, TheMinusReminderFollowsTheDigitsAndSignsTyped)
{
    OpenFile();
    SetLevelOne();
    ShowForm();
    EXPECT_FALSE(ReminderShown());
    // A digit into a cell holding 0 shows it, and it stays after the edit.
    TypeOpen(2, 1, QStringLiteral("5"));
    EXPECT_TRUE(ReminderShown());
    EndEdit();
    EXPECT_TRUE(ReminderShown());
    // A minus sign hides it; no digit shows it again until an edit ends in loss-only mode.
    TypeOpen(4, 1, QStringLiteral("-"));
    EXPECT_FALSE(ReminderShown());
    // The 7 completes the value to -7. Ending this edit in loss-only mode arms the reminder again
    // for the next cell.
    QTest::keyClicks(Grid()->Editor(), QStringLiteral("7"));
    EndEdit();
    TypeOpen(5, 1, QStringLiteral("7"));
    EXPECT_TRUE(ReminderShown());
    EndEdit();

    // Typing into a cell that holds a value other than 0 never shows it.
    form.reset();
    // The new form starts with the reminder hidden, and its row 1 holds -100, so the 9 replaces a
    // value other than 0.
    ShowForm();
    TypeOpen(1, 1, QStringLiteral("9"));
    EXPECT_FALSE(ReminderShown());
    EndEdit();
    // In gains mode the end of an edit does not re-arm it.
    Option("optNVC")->click();
    TypeOpen(6, 1, QStringLiteral("-4"));
    EndEdit();
    // Row 7 holds 0, so after the same edit in loss-only mode this 4 would have brought the
    // reminder up.
    TypeOpen(7, 1, QStringLiteral("4"));
    EXPECT_FALSE(ReminderShown());
}

TEST_F(NVCWorksheet, SwitchingZonesWritesTheZoneLeftAndItsNamesAndColoursByTheNewZone)
{
    OpenFile();
    const qint32 north = AddZone(QStringLiteral("North"));
    const qint32 south = AddZone(QStringLiteral("South"));
    g33FMZs::ReleaseFMZs();
    ShowForm();
    auto* zones = form->findChild<ItemComboBox*>(QStringLiteral("cboFMZ"));
    EXPECT_TRUE(zones->isVisible());
    ASSERT_EQ(zones->ListCount(), 2);
    EXPECT_EQ(zones->ListIndex(), 0);
    EXPECT_EQ(form->ZoneKey(), north);
    // A new zone starts at 0 and does not take over the unit-wide values -25 and 8.
    EXPECT_EQ(ShownColumn(Grid(), 1, 1, 2), (QStringList{"0.00", "0.00"}));

    TypeOpen(2, 1, QStringLiteral("-5"));
    EndEdit();
    EXPECT_EQ(Grid()->CellForeColor(2, 1), Black);
    TypeOpen(1, 0, QStringLiteral("Timber, commercial"));
    EndEdit();
    // The change of selection has to save North before the same grid shows South.
    zones->SetListIndex(1);
    EXPECT_EQ(form->ZoneKey(), south);
    EXPECT_EQ(Stored(north, 2, 1), -5.0f);
    // One value was changed, yet the zone has a row for each of the 14 resources.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NVCPerAcre WHERE FMZKey = ?1"), {north}),
              14);
    // Names are kept by resource number and not by zone, so the one typed under North also shows
    // under South.
    EXPECT_EQ(Value(QStringLiteral("SELECT ResourceName FROM NVCResources WHERE ResourceNumber = "
                                   "1"))
                  .toString(),
              QStringLiteral("Timber, commercial"));
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("Timber, commercial"));
    EXPECT_EQ(Grid()->DisplayText(2, 1), QStringLiteral("0.00"));
    EXPECT_EQ(Grid()->CellForeColor(2, 1), Grey);
    EXPECT_EQ(TraceLines(QStringLiteral("cboFMZ_Click")),
              (QStringList{"cboFMZ_Click North", "cboFMZ_Click South"}));
    // A name takes no more characters than its column stores.
    TypeOpen(3, 0, QString(60, QLatin1Char('w')));
    // Sixty letters are typed and fifty stay, counted while the edit is still open.
    EXPECT_EQ(Grid()->EditText().size(), 50);
}

TEST_F(NVCWorksheet, AValueTypedJustBeforeLeavingIsStored)
{
    StartWindow();
    ShowWorksheet(1, 4);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
    auto* shown = FindInWindow<tovala::frm14NVCTable>(QStringLiteral("frm14NVCTable"));
    ASSERT_NE(shown, nullptr);
    auto* grid = shown->findChild<grid::FlexGrid*>(QStringLiteral("grdNVC"));
    // Row 3, column 6 is resource 3 at level 6, stored in Fil6 under zone key 0.
    ClickCell(grid, 3, 6);
    ASSERT_TRUE(grid->IsEditing());
    grid->Editor()->selectAll();
    QTest::keyClicks(grid->Editor(), QStringLiteral("-321"));
    // The edit is not ended with Return, so leaving the worksheet must commit the open editor as
    // well as save.
    ShowWorksheet(1, 5);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w15"));
    EXPECT_EQ(Stored(0, 3, 6), -321.0f);
}

} // namespace
