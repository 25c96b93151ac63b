/*
 * Builds one wide table for each alternative and fills it cell by cell. PrintComputationSection
 * opens the table, AddComputationTable fixes its columns and row count, PrintFMZColumns writes the
 * zone, level and value per acre on the left, and PrintOutcomeComputation fills a group of three
 * columns for each outcome. The parts share no data but the table itself: they meet through a
 * common row numbering, with levels from row 3 on and totals in the last row. The row count
 * therefore has to be set before the other steps run.
 */
#include "reports/r64ImpactComputations.h"

#include "frame/u91Trace.h"
#include "model/c33FMZ.h"
#include "model/c34NVCTable.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g33FMZs.h"
#include "model/g53Outcomes.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/AlternativeTables.h"
#include "reports/OutcomePlaces.h"
#include "reports/ReportPaging.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

using print::CellRange;
using print::TableCell;
using namespace AlternativeTables;

namespace r64ImpactComputations {

namespace {

constexpr int Levels = 6;

// The totals stand in the last row, so the table's row count is also their row number. This holds
// only after AddComputationTable has set the count.
long TotalsRow(const print::ReportPrinter& printer)
{
    return printer.TableCellValue(TableCell::RowCount, CellRange()).toLong();
}

void AddComputationTable(print::ReportPrinter& printer, c51Alternative& alternative, long n)
{
    // A quarter of the table width goes to the zone columns and a quarter to each outcome. The
    // fixed widths are taken off the quarter: for a width of 10800, a is 2700, the zone name gets
    // 1440 and an outcome's last column 1260. The width must keep a above 1440.
    const long a = ReportUtilities::RoundTwips(ReportUtilities::GetTableWidth(printer) / 4.0);
    const QString group = QStringLiteral("|^540|>900|>") + QString::number(a - 1440);
    const QString format = QString::number(a - 1260) + QStringLiteral("|^480|^780") + group +
                           group + group + QLatin1Char(';');
    printer.SetFontSize(8);
    printer.SetBold(false);
    printer.SetTableBorder(0);
    printer.AddTable(format, HeaderRow(Heading(alternative), 12), {});
    SetHeaderCell(printer);
    // Two caption rows, n level rows and the totals row. Three zones give n = 18, so the levels
    // fill rows 3 to 20 and the totals stand in row 21.
    printer.SetTableCell(TableCell::RowCount, CellRange(), n + 3);
    printer.SetTableCell(TableCell::KeepWithNext, CellRange(0, 1, n + 3, 1), true);
}

// The levels of one zone's block (the unit's without zones) from the row: the level and the
// zone's net value change per acre at it.
void PrintLevels(print::ReportPrinter& printer, long first, const c34NVCTable& table)
{
    for (qint32 i = 1; i <= Levels; ++i) {
        SetCell(printer, first + i - 1, 2, QString::number(i));
        SetCell(printer, first + i - 1, 3, numtext::Format(table.FilTotal(i), QStringLiteral("0")));
    }
}

void PrintFMZColumns(print::ReportPrinter& printer, bool fallbackPrinted)
{
    printer.SetTableCell(TableCell::ColumnSpan, CellRange(1, 1), 3);
    // The fallback's caption cell is joined here, because without a fallback no heading is printed
    // for columns 7 to 9.
    printer.SetTableCell(TableCell::ColumnSpan, CellRange(1, 7), 3);
    SetCell(printer, 2, 1, QStringLiteral("FMZ"));
    SetCell(printer, 2, 2, QStringLiteral("FIL"));
    SetCell(printer, 2, 3, QStringLiteral("$/acre"));
    printer.SetTableCell(TableCell::CellAlignment, CellRange(1, 1, 2, 12), 7);
    // Marks the last column of the zone group and of the first two outcomes, where the next group
    // begins.
    for (long column : {3, 6, 9})
        printer.SetTableCell(TableCell::ColumnGroupMark, CellRange(2, column), 1);

    const qint32 zones = g33FMZs::FMZCount();
    if (zones > 0) {
        const auto& fmzs = g33FMZs::GetFMZs();
        for (qint32 z = 1; z <= zones; ++z) {
            // The first row of the zone's six: 3 for zone 1, 9 for zone 2. It has to agree with
            // the row formula in PrintOutcomeComputation.
            const long f = 6 * z - 3;
            const auto& zone = fmzs.At(z);
            printer.SetTableCell(TableCell::CategoryRow, CellRange(f), 1);
            SetCell(printer, f, 1, zone->ItemName());
            // The name is written once, in a cell that spans the zone's six level rows.
            printer.SetTableCell(TableCell::RowSpan, CellRange(f, 1), Levels);
            PrintLevels(printer, f, *zone->NVCTable());
        }
    } else {
        // Without zones a single block of six levels is filled from the table with key 0, and no
        // name is written.
        printer.SetTableCell(TableCell::CategoryRow, CellRange(3), 1);
        PrintLevels(printer, 3, *g33FMZs::GetNVCTable(0));
    }

    const long t = TotalsRow(printer);
    printer.SetTableCell(TableCell::ColumnSpan, CellRange(t, 1), 3);
    SetCell(printer, t, 1, QStringLiteral("Total"));
    printer.SetTableCell(TableCell::FontSize, CellRange(t, 1), 9);
    printer.SetTableCell(TableCell::CellAlignment, CellRange(t, 1), 6);
    printer.SetTableCell(TableCell::RowSpacing, CellRange(t), 60);
    printer.SetTableCell(TableCell::CategoryRow, CellRange(t), 1);
    // Without a fallback its empty totals are one cell.
    if (!fallbackPrinted)
        printer.SetTableCell(TableCell::ColumnSpan, CellRange(t, 7), 3);
}

void PrintOutcomeHeading(print::ReportPrinter& printer, const QString& title, long c)
{
    SetPlaceCaptions(printer, title, c,
                     {QStringLiteral("%"), QStringLiteral("Acres"), QStringLiteral("Impact")});
}

// The outcome's rows, zone by zone and level by level (the unit's six levels without zones),
// and its totals: the fire size and the net value change, a loss negative.
void PrintOutcomeComputation(print::ReportPrinter& printer, c53Outcome& outcome, long c)
{
    // At least one pass, so that a unit without zones still gets its six levels. The outcome is
    // then asked for zone 1, whereas the value table above is fetched with key 0.
    const qint32 zones = std::max<qint32>(1, g33FMZs::FMZCount());
    for (qint32 z = 1; z <= zones; ++z) {
        for (qint32 i = 1; i <= Levels; ++i) {
            // Zone 1 level 1 falls on row 3, and zone 2 level 1 on row 9, the first row of that
            // zone's block.
            const long row = 6 * (z - 1) + i + 2;
            SetCell(printer, row, c, QString::number(outcome.FMZFILPercent(z, i)));
            SetCell(printer, row, c + 1,
                    numtext::Format(outcome.FMZFILAcres(z, i), QStringLiteral("0")));
            SetCell(printer, row, c + 2,
                    numtext::Format(outcome.FMZFILNVC(z, i), QStringLiteral("0")));
        }
    }
    const long t = TotalsRow(printer);
    SetCell(printer, t, c + 1, outcome.FireSize());
    // NVCLoss counts a loss as positive, so it is negated here; the impacts in the rows above are
    // printed with the sign they come with.
    SetCell(printer, t, c + 2, numtext::Format(-outcome.NVCLoss(), QStringLiteral("$#,0")));
}

} // namespace

void PrintImpactComputations(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("r64ImpactComputations.PrintImpactComputations"));
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    const bool gains = c34NVCTable::GainsCount();
    ReportUtilities::PrintSectionTitle(
        printer, gains ? QStringLiteral("Computation of NVC Impacts by FMZ and FIL")
                       : QStringLiteral("Computation of NVC Losses by FMZ and FIL"));
    ReportPaging::ShowSections(printer, [&](c51Alternative& alternative) {
        PrintComputationSection(printer, alternative);
    });
    u8Print::PrintSet_Restore(printer);
}

void PrintComputationSection(print::ReportPrinter& printer, c51Alternative& alternative)
{
    // A second save inside the section's own, so that the small font and the borders set for this
    // table do not reach the next alternative.
    u8Print::PrintSet_Save(printer);
    printer.PrintParagraph(QString());
    printer.BeginTable();
    const qint32 zones = g33FMZs::FMZCount();
    const long n = zones > 0 ? 6L * zones : 6L;
    const qint32 level = g53Outcomes::GetAnalysisLevel();
    // Must come before the calls below, which address cells by column and find the totals through
    // the row count.
    AddComputationTable(printer, alternative, n);
    PrintFMZColumns(printer, level > 1);
    PrintOutcomeHeading(printer, OutcomePlaces::TargetCaption, 4);
    PrintOutcomeComputation(printer, *alternative.Outcome(1), 4);
    // At level 1 columns 7 to 9 stay in the table but empty, so the worst case starts at column 10
    // at every level.
    if (level > 1) {
        PrintOutcomeHeading(printer, OutcomePlaces::FallbackCaption, 7);
        PrintOutcomeComputation(printer, *alternative.Outcome(2), 7);
    }
    PrintOutcomeHeading(printer, OutcomePlaces::WorstCaseCaption, 10);
    PrintOutcomeComputation(printer, *OutcomePlaces::WorstCase(alternative, level), 10);
    printer.EndTable();
    u8Print::PrintSet_Restore(printer);
}

} // namespace r64ImpactComputations
