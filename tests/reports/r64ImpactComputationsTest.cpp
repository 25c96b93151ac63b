/*
 * Checks the table printed by PrintImpactComputations, and that the stored UseNVCGains value reads
 * alike there, in the r63 section and on the worksheet form. The fixture clears the per-acre
 * figures and adds one alternative; the tests store figures, outcomes and burn areas, call Reload,
 * print into the recording printer and look cells up by row and column, both counted from 1. Rows
 * 1 and 2 hold titles, each zone takes six rows from row 3 on, and the totals stand last. Key 0
 * means the shared worst case where an alternative is asked for, and the whole unit where a zone
 * is.
 */
#include "ReportFixtureB.h"

#include "frame/u14Properties.h"
#include "platform/grid/FlexGrid.h"
#include "reports/r63Impacts.h"
#include "reports/r64ImpactComputations.h"
#include "worksheets/setup/frm14NVCTable.h"

#include <QLabel>

using print::TableCell;

namespace {

class r64ImpactComputationsTest : public ReportFixtureB
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the statement and the alternative below go through
        // its helpers.
        ReportFixtureB::SetUp();
        // With every level at 0, a printed figure holds only what the test itself stores, so the
        // expected sums can be worked out by hand.
        Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = 0, Fil2 = 0, Fil3 = 0, Fil4 = 0, "
                            "Fil5 = 0, Fil6 = 0"));
        m_a = AddAlternative(QStringLiteral("A"), QStringLiteral("Direct attack"));
    }

    // Gathers the texts of one printed row from column first to column last, both included, so
    // that a failed comparison shows the whole row.
    QStringList Row(long row, long first, long last) const
    {
        QStringList cells;
        for (long c = first; c <= last; ++c)
            cells << CellText(row, c);
        return cells;
    }

    // Key of alternative A. It is set anew for each test, since the framework builds a fresh
    // fixture object every time.
    qint32 m_a = 0;
};

} // namespace

TEST_F(r64ImpactComputationsTest, WithoutZonesTheUnitTableGivesSixLevelRowsAndTheTotals)
{
    SetAnalysisLevel(1);
    SetNVCRow(0, 1, {-100, -200, 0, 0, 0, -40});
    // A second resource at the same level: the table prints the sum over the resources, here -40 +
    // -2 = -42 in the row of level 6.
    SetNVCRow(0, 2, {0, 0, 0, 0, 0, -2});
    OutcomeValues values;
    values.success = 70;
    values.fireSize = QStringLiteral("1000");
    SetOutcome(m_a, 1, values);
    // The amounts are relative shares, not percents: 1 and 3 of 4 give 25 % and 75 %. The 50 is a
    // weight among zones too, and as the unit stands alone it counts as the whole.
    SetBurnArea(m_a, 1, 0, 50, {1, 3, 0, 0, 0, 0});
    values.fireSize = QStringLiteral("20000");
    SetOutcome(0, 1, values);
    SetBurnArea(0, 1, 0, 50, {0, 0, 0, 0, 0, 0}); // no level amounts: 16 % at every level
    Reload();
    r64ImpactComputations::PrintImpactComputations(printer, options);

    const auto tables = printer.CallsOf(QStringLiteral("AddTable"));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].text, QStringLiteral("1440|^480|^780|^540|>900|>1260|^540|>900|>1260|^540|"
                                             ">900|>1260;"));
    EXPECT_EQ(tables[0].header.value(0), QStringLiteral("Alternative A. Direct attack"));
    EXPECT_EQ(tables[0].header.size(), 12);
    // Two title rows, six level rows and the totals make 9.
    EXPECT_EQ(SettingOf(TableCell::RowCount, -1, 0), 9);
    EXPECT_EQ(Row(2, 1, 12), (QStringList{"FMZ", "FIL", "$/acre", "%", "Acres", "Impact", "", "",
                                          "", "%", "Acres", "Impact"}));
    EXPECT_EQ(CellText(1, 4), QStringLiteral("Target Outcome"));
    EXPECT_EQ(CellText(1, 7), QString()); // no fallback at level 1
    EXPECT_EQ(CellText(1, 10), QStringLiteral("Worst Case Outcome"));
    EXPECT_EQ(SettingOf(TableCell::CategoryRow, 3, 0), 1);
    EXPECT_EQ(CellText(3, 1), QString());

    // 25 % of 1000 acres is 250, and 250 x -100 gives -25000.
    EXPECT_EQ(Row(3, 2, 6), (QStringList{"1", "-100", "25", "250", "-25000"}));
    EXPECT_EQ(Row(4, 2, 6), (QStringList{"2", "-200", "75", "750", "-150000"}));
    EXPECT_EQ(Row(8, 2, 6), (QStringList{"6", "-42", "0", "0", "0"}));
    // the shared worst case: 16 at every level, so the percents add up to 96
    for (long row = 3; row <= 8; ++row)
        EXPECT_EQ(CellText(row, 10), QStringLiteral("16")) << row;
    // The acres follow from the whole percent that is printed: 16 % of 20000 is 3200, where an
    // exact sixth would give 3333.
    EXPECT_EQ(Row(3, 11, 12), (QStringList{"3200", "-320000"}));
    // The totals add the rows: 250 + 750 acres, and -25000 - 150000 = -175000. Level 6 has a
    // figure per acre but no acres, so it adds nothing.
    EXPECT_EQ(Row(9, 1, 6), (QStringList{"Total", "", "", "", "1000", "-$175,000"}));
    EXPECT_EQ(SettingOf(TableCell::ColumnSpan, 9, 7), 3); // the empty fallback totals are one cell
    EXPECT_EQ(SettingOf(TableCell::RowSpacing, 9, 0), 60);
}

TEST_F(r64ImpactComputationsTest, ThreeZonesGiveEighteenRowsWithEachZoneNameSpanningItsSix)
{
    // Level 2 brings in the fallback, which is outcome 2 in the calls below.
    SetAnalysisLevel(2);
    const qint32 north = AddZone(QStringLiteral("North Slope"));
    const qint32 river = AddZone(QStringLiteral("River Valley"));
    const qint32 east = AddZone(QStringLiteral("East Ridge"));
    SetNVCRow(north, 1, {-10, -20, -30, -40, -50, -60});
    SetNVCRow(east, 4, {0, 0, 0, 0, 0, -500});
    OutcomeValues values;
    values.success = 60;
    values.fireSize = QStringLiteral("300");
    SetOutcome(m_a, 1, values);
    SetOutcome(m_a, 2, values);
    SetBurnArea(m_a, 2, north, 1, {1, 3, 0, 0, 0, 0}); // 33 %: 8 % and 24 % of the whole
    SetBurnArea(m_a, 2, river, 1, {0, 0, 0, 1, 0, 0});
    SetBurnArea(m_a, 2, east, 1, {0, 0, 0, 0, 0, 1});
    Reload();
    r64ImpactComputations::PrintImpactComputations(printer, options);

    // Two title rows, 3 x 6 level rows and the totals make 21, so the zones start at rows 3, 9 and
    // 15.
    EXPECT_EQ(SettingOf(TableCell::RowCount, -1, 0), 21);
    const std::pair<long, const char*> zones[] = {
        {3, "North Slope"}, {9, "River Valley"}, {15, "East Ridge"}};
    for (const auto& [row, name] : zones) {
        EXPECT_EQ(CellText(row, 1), QLatin1String(name));
        EXPECT_EQ(SettingOf(TableCell::RowSpan, row, 1), 6) << name;
        EXPECT_EQ(SettingOf(TableCell::CategoryRow, row, 0), 1) << name;
        EXPECT_EQ(CellText(row, 2), QStringLiteral("1"));
        EXPECT_EQ(CellText(row + 5, 2), QStringLiteral("6"));
    }
    EXPECT_EQ(CellText(3, 3), QStringLiteral("-10"));
    // Row 20 is the sixth level of the third zone, 15 + 5, and shows that the figures of a zone
    // stay with its own rows.
    EXPECT_EQ(CellText(20, 3), QStringLiteral("-500"));
    // the fallback's columns: its own figures and totals
    EXPECT_EQ(CellText(1, 7), QStringLiteral("Fallback Outcome"));
    // north at level 1: 33 x 25 = 825 -> 8 %; 825 x 300 / 10000 -> 24 acres; -10 x 825 x 300
    // / 10000 = -247.5, from the unrounded shares
    EXPECT_EQ(Row(3, 7, 9), (QStringList{"8", "24", "-248"}));
    // 33 x 75 = 2475, shown as 24 %; 2475 x 300 / 10000 = 74.25 acres, shown as 74; and -20 x
    // 74.25 = -1485. Working from the printed 74 would give -1480.
    EXPECT_EQ(Row(4, 7, 9), (QStringList{"24", "74", "-1485"}));
    EXPECT_EQ(Row(20, 7, 9), (QStringList{"33", "99", "-49500"}));
    EXPECT_EQ(CellText(21, 1), QStringLiteral("Total"));
    // The total is the fire size itself. The rows of three zones at 33 % would add up to 297 only.
    EXPECT_EQ(CellText(21, 8), QStringLiteral("300"));
    EXPECT_EQ(SettingOf(TableCell::ColumnSpan, 21, 7),
              -1); // a printed fallback's totals stay apart
    // These are the columns just before each group of three outcome columns, which start at 4, 7
    // and 10.
    for (long column : {3, 6, 9})
        EXPECT_EQ(SettingOf(TableCell::ColumnGroupMark, 2, column), 1);
}

TEST_F(r64ImpactComputationsTest, TheTitleSpeaksOfImpactsOnlyWhenGainsAreYes)
{
    r64ImpactComputations::PrintImpactComputations(printer, options);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0),
              QStringLiteral("Computation of NVC Losses by FMZ and FIL"));
    u14Properties::Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("Yes"));
    // The title is read as the first recorded paragraph, so without clearing the second check
    // would find the title of the first run.
    printer.Clear();
    r64ImpactComputations::PrintImpactComputations(printer, options);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0),
              QStringLiteral("Computation of NVC Impacts by FMZ and FIL"));
}

// A converted or hand-edited file may hold any text, Null or no row at all: the worksheet, the
// model's figures and both report sections read it alike, gains counting exactly for "Yes".
TEST_F(r64ImpactComputationsTest, EveryStoredGainsValueReadsAlikeOnTheWorksheetAndInTheReport)
{
    SetAnalysisLevel(1);
    SetNVCRow(0, 1, {-100, 0, 0, 0, 0, 0});
    // A gain next to a loss at the same level: counted, the two give 150 an acre; left out, -100
    // remains.
    SetNVCRow(0, 3, {250, 0, 0, 0, 0, 0});
    OutcomeValues values;
    values.fireSize = QStringLiteral("100");
    SetOutcome(m_a, 1, values);
    SetBurnArea(m_a, 1, 0, 50, {1, 0, 0, 0, 0, 0});
    SetOutcome(0, 1, values);
    SetBurnArea(0, 1, 0, 50, {1, 0, 0, 0, 0, 0});
    Reload();

    // Inside this test the name hides the fixture's Row method, so the cells below are read one by
    // one with CellText.
    enum class Row { Text, Null, Missing };
    struct Case
    {
        Row row;
        // Stored only for Text; for the other two kinds it merely names the case in the trace.
        const char* value;
        bool gains;
    };
    const Case cases[] = {{Row::Text, "Yes", true},
                          {Row::Text, "yes", false},
                          {Row::Text, "YES", false},
                          {Row::Text, "No", false},
                          {Row::Text, "", false},
                          {Row::Null, "Null", false},
                          {Row::Missing, "missing row", false},
                          {Row::Text, "Maybe", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each reader meets the stored value afresh: a missing row is added by the first.
        auto store = [&c, this] {
            // The old row goes first in every case, so that nothing stored by the case before, or
            // added by a reader, is left to be read.
            Exec(QStringLiteral("DELETE FROM Properties WHERE Property = 'UseNVCGains'"));
            // The value is bound as a parameter because an empty QVariant then stores a database
            // Null, which is a different case from the empty text.
            if (c.row != Row::Missing)
                Exec(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES "
                                    "('UseNVCGains', ?1)"),
                     {c.row == Row::Null ? QVariant() : QVariant(QString::fromLatin1(c.value))});
        };

        store();
        // A form built inside the loop reads the property during its own Setup, so no state passes
        // from one case to the next.
        tovala::frm14NVCTable form;
        form.Setup();
        const auto* grid = form.findChild<grid::FlexGrid*>(QStringLiteral("grdNVC"));
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("pnlLabel"))->text(),
                  c.gains ? QStringLiteral("Gain or loss per acre")
                          : QStringLiteral("Loss per acre"));
        // Grid row 3 holds the gain of 250, which changes colour when it does not count. The loss
        // in row 1 keeps its colour either way.
        EXPECT_EQ(grid->CellForeColor(3, 1), c.gains ? 0x000000 : 0x808080);
        EXPECT_EQ(grid->CellForeColor(1, 1), 0x000000);
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("pnlAcreImpact(1)"))->text(),
                  c.gains ? QStringLiteral("$150") : QStringLiteral("-$100"));

        store();
        printer.Clear();
        r64ImpactComputations::PrintImpactComputations(printer, options);
        EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0),
                  c.gains ? QStringLiteral("Computation of NVC Impacts by FMZ and FIL")
                          : QStringLiteral("Computation of NVC Losses by FMZ and FIL"));
        EXPECT_EQ(CellText(3, 3), c.gains ? QStringLiteral("150") : QStringLiteral("-100"));
        // All 100 acres burn at level 1, so the total is 100 x 150 or 100 x -100. Row 9 is the
        // totals row of a table without zones.
        EXPECT_EQ(CellText(9, 6), c.gains ? QStringLiteral("$15,000") : QStringLiteral("-$10,000"));

        store();
        printer.Clear();
        r63Impacts::PrintImpacts(printer, options);
        EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0),
                  c.gains ? QStringLiteral("Impact on Resource Values")
                          : QStringLiteral("Resource Value Losses"));
        const auto totals = TablesOf(QStringLiteral(">2880!|>1800!|>1800!|>1800!|>1800;"));
        // A failure here ends the whole test, not just this case, as the next check indexes the
        // first table.
        ASSERT_EQ(totals.size(), 1u);
        // This section counts losses as positive, so the sign is the reverse of the one above: an
        // impact of 15000 is a loss of -$15,000.
        EXPECT_EQ(totals[0].value(0).value(1),
                  c.gains ? QStringLiteral("-$15,000") : QStringLiteral("$10,000"));
    }
}
