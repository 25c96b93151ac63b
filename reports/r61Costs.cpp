/*
 * Prints the suppression costs of each alternative in up to two tables: the costs by zone, when
 * there is more than one zone, and the resources with the estimated cost and its basis.
 * PrintCostSection first counts the resource rows needed, because that number sizes the second
 * table and fixes where its cost lines stand. Both tables give target, fallback and worst case a
 * group of columns each, and the helpers receive the group's first column as q. The analysis level
 * decides whether the fallback is filled and which worst case is used.
 */
#include "reports/r61Costs.h"

#include "frame/u91Trace.h"
#include "model/c33FMZ.h"
#include "model/c38SRType.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c68SRUse.h"
#include "model/c68SRUseList.h"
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

namespace r61Costs {

namespace {

// Rows 0 to last never parted by a page break.
void KeepTogether(print::ReportPrinter& printer, long last)
{
    printer.SetTableCell(TableCell::KeepWithNext, CellRange(0, 1, last, 1), true);
}

// --- The cost of each outcome by zone

void PrintFMZCostHeadings(print::ReportPrinter& printer, const QString& caption, long q)
{
    SetPlaceCaptions(printer, caption, q,
                     {QStringLiteral("%"), QStringLiteral("$/acre"), QStringLiteral("Cost")});
}

// Zone i goes to row i + 2, under the table's heading row 0 and the heading rows 1 and 2. With q =
// 5, zone 1 fills row 3, columns 5 to 7.
void PrintFMZCosts(print::ReportPrinter& printer, c53Outcome& outcome, long q)
{
    const qint32 zones = g33FMZs::FMZCount();
    for (qint32 i = 1; i <= zones; ++i) {
        SetCell(printer, i + 2, q, numtext::SingleText(outcome.FMZPercent(i)));
        SetCell(printer, i + 2, q + 1, numtext::SingleText(outcome.FMZCostPerAcre(i)));
        SetCell(printer, i + 2, q + 2, numtext::Format(outcome.FMZCost(i), QStringLiteral("0")));
    }
}

void PrintFMZCostTable(print::ReportPrinter& printer, c51Alternative& alternative)
{
    const qint32 z = g33FMZs::FMZCount();
    printer.BeginTable();
    // The name column and each of the three groups take a quarter of the width. A table 10800
    // twips wide gives b = 2700 and a cost column of 1260, as 540 + 900 + 1260 is 2700 again. The
    // table must be wider than 5760 twips for the cost column to have a positive width.
    const long b = ReportUtilities::RoundTwips(ReportUtilities::GetTableWidth(printer) / 4.0);
    const QString group = QStringLiteral("|^540|^900|>") + QString::number(b - 1440);
    const QString format = QString::number(b) + group + group + group + QLatin1Char(';');
    printer.SetFontSize(8);
    printer.SetBold(false);
    printer.SetTableBorder(7);
    printer.AddTable(format, HeaderRow(Heading(alternative), 10), {});
    SetHeaderCell(printer);
    // Row 0 is not counted: three zones give a count of 5, and the zones stand in rows 3 to 5.
    printer.SetTableCell(TableCell::RowCount, CellRange(), long(z + 2));
    KeepTogether(printer, z + 2);

    SetCell(printer, 2, 1, QStringLiteral("FMZ"));
    printer.SetTableCell(TableCell::CellAlignment, CellRange(1, 1, 2, 10), 7);
    const auto& zones = g33FMZs::GetFMZs();
    for (qint32 i = 1; i <= z; ++i)
        SetCell(printer, i + 2, 1, zones.At(i)->ItemName());

    const qint32 level = g53Outcomes::GetAnalysisLevel();
    PrintFMZCostHeadings(printer, OutcomePlaces::TargetCaption, 2);
    PrintFMZCosts(printer, *alternative.Outcome(1), 2);
    // At level 1 columns 5 to 7 get neither captions nor values, while the worst case keeps its
    // place in columns 8 to 10.
    if (level > 1) {
        PrintFMZCostHeadings(printer, OutcomePlaces::FallbackCaption, 5);
        PrintFMZCosts(printer, *alternative.Outcome(2), 5);
    }
    PrintFMZCostHeadings(printer, OutcomePlaces::WorstCaseCaption, 8);
    PrintFMZCosts(printer, *OutcomePlaces::WorstCase(alternative, level), 8);
    printer.EndTable();
}

// --- The resources of each outcome

void PrintResourceHeading(print::ReportPrinter& printer, const QString& caption, long q)
{
    SetCell(printer, 1, q, caption);
    printer.SetTableCell(TableCell::ColumnSpan, CellRange(1, q), 4);
    printer.SetTableCell(TableCell::Bold, CellRange(1, q), true);
    printer.SetTableCell(TableCell::CellAlignment, CellRange(1, q), 6);
}

// The last two rows of the table: the estimated cost and its basis, each across the place.
void PrintEstimatedCost(print::ReportPrinter& printer, c53Outcome& outcome, long q, long rows)
{
    // Both rows are counted from the table's end and not from the outcome's own list, so the cost
    // lines of the three places stand level even when their resource lists differ in length.
    for (const long row : {rows - 1, rows}) {
        printer.SetTableCell(TableCell::ColumnSpan, CellRange(row, q), 4);
        printer.SetTableCell(TableCell::FontSize, CellRange(row, q), 9);
        printer.SetTableCell(TableCell::CellAlignment, CellRange(row, q), 6);
    }
    SetCell(printer, rows - 1, q,
            QStringLiteral("Estimated suppression cost:  ") +
                numtext::Format(outcome.EstimatedCost(), QStringLiteral("$#,0")));
    printer.SetTableCell(TableCell::RowSpacing, CellRange(rows - 1), 60);
    SetCell(printer, rows, q, CostBasisText(outcome));
}

// Resource j goes to row j + 1, since row 1 holds the place caption. An outcome with fewer
// resources than the longest list leaves blank rows above its cost lines, and one with none prints
// the cost lines alone.
void PrintResourceRows(print::ReportPrinter& printer, c53Outcome& outcome, long q, long rows)
{
    const auto list = outcome.SRUseList();
    const auto& uses = list->SRUseCollection();
    for (qint32 j = 1; j <= list->SRUseCount(); ++j) {
        const auto& use = uses.At(j);
        SetCell(printer, j + 1, q, QString::number(use->Quantity()));
        SetCell(printer, j + 1, q + 1, use->SRType()->ShortName());
        SetCell(printer, j + 1, q + 2, QString::number(use->TimePeriods()));
        SetCell(printer, j + 1, q + 3, use->SRType()->UnitName());
    }
    PrintEstimatedCost(printer, outcome, q, rows);
}

void PrintResourceTable(print::ReportPrinter& printer, c51Alternative& alternative, long n,
                        bool zoneTablePrinted)
{
    printer.BeginTable();
    const long a = ReportUtilities::RoundTwips(ReportUtilities::GetTableWidth(printer) / 3.0);
    // Each place takes a third of the width, and its unit column gets what the other three leave:
    // 600 + 1440 + 540 is 2580, so a width of 10800 gives 3600 for the place and 1020 for the
    // unit.
    const QString group = QStringLiteral(">600|1440|>540|") + QString::number(a - 2580);
    const QString format =
        group + QLatin1Char('|') + group + QLatin1Char('|') + group + QLatin1Char(';');
    printer.SetFontSize(8);
    printer.SetBold(false);
    printer.SetTableBorder(0);
    // Under the zone table the alternative is named already.
    const QString heading = zoneTablePrinted ? QString() : Heading(alternative);
    printer.AddTable(format, HeaderRow(heading, 12), {});
    SetHeaderCell(printer);
    // One caption row, n resource rows and two cost rows. With n = 4 the count is 7: resources in
    // rows 2 to 5, the cost in row 6 and its basis in row 7.
    const long rows = n + 3;
    printer.SetTableCell(TableCell::RowCount, CellRange(), rows);
    KeepTogether(printer, n + 2);

    const qint32 level = g53Outcomes::GetAnalysisLevel();
    PrintResourceHeading(printer, OutcomePlaces::TargetCaption, 1);
    PrintResourceRows(printer, *alternative.Outcome(1), 1, rows);
    if (level > 1) {
        PrintResourceHeading(printer, OutcomePlaces::FallbackCaption, 5);
        PrintResourceRows(printer, *alternative.Outcome(2), 5, rows);
    }
    PrintResourceHeading(printer, OutcomePlaces::WorstCaseCaption, 9);
    // Only level 3 lists resources for the worst case. Below it the place shows just the cost and
    // basis of the shared worst case, and its resource rows stay blank.
    if (level == 3)
        PrintResourceRows(printer, *alternative.Outcome(3), 9, rows);
    else
        PrintEstimatedCost(printer, *g53Outcomes::GetWorstCaseOutcome(), 9, rows);
    printer.EndTable();
}

} // namespace

void PrintCosts(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("r41Costs.PrintCosts"));
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Estimated Suppression Costs"));
    ReportPaging::ShowSections(
        printer, [&](c51Alternative& alternative) { PrintCostSection(printer, alternative); });
    u8Print::PrintSet_Restore(printer);
}

void PrintCostSection(print::ReportPrinter& printer, c51Alternative& alternative)
{
    u8Print::PrintSet_Save(printer);
    printer.PrintParagraph(QString());
    const long n = GetSRUseRowCount(alternative);
    // With one zone or none the first table is left out, and the resource table then carries the
    // alternative's heading itself.
    const bool zoneTable = g33FMZs::FMZCount() > 1;
    if (zoneTable)
        PrintFMZCostTable(printer, alternative);
    PrintResourceTable(printer, alternative, n, zoneTable);
    u8Print::PrintSet_Restore(printer);
}

// Takes the longest list among the three outcomes and the shared worst case, whatever the analysis
// level. The result therefore covers every list that can be printed, but may exceed those actually
// shown, which leaves blank rows. With 2, 5, 0 and 3 uses it is 5.
long GetSRUseRowCount(c51Alternative& alternative)
{
    u91Trace::TraceLine(QStringLiteral("r41Costs.GetSRUseRowCount"));
    long n = 0;
    for (qint32 i = 1; i <= 3; ++i)
        n = ReportUtilities::MaxLong(n, alternative.Outcome(i)->SRUseList()->SRUseCount());
    return ReportUtilities::MaxLong(n,
                                    g53Outcomes::GetWorstCaseOutcome()->SRUseList()->SRUseCount());
}

// Source 8 shows the outcome's own rationale as stored, so an empty rationale leaves only the
// caption line. Any source other than 8 and 2 falls to the historic average, including values this
// switch does not name.
QString CostBasisText(c53Outcome& outcome)
{
    QString basis;
    switch (outcome.CostSource()) {
    case 8:
        basis = outcome.CostRationale();
        break;
    case 2:
        basis = QStringLiteral("Estimated suppression resources needed");
        break;
    default:
        basis = QStringLiteral("Historic average cost per acre");
        break;
    }
    return QStringLiteral("Basis for cost estimate:\r\n") + basis;
}

} // namespace r61Costs
