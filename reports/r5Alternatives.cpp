/*
 * Prints each alternative as one table of six columns, two for each outcome place. Row 0 holds the
 * label, row 1 the alternative's text, row 2 the place captions, row 3 the outcome descriptions
 * and rows 4 to 7 the facts. PrintAlternativeSection opens the table, has its frame added first
 * and then fills the places from the left, with the analysis level deciding which are filled and
 * where the worst case comes from.
 */
#include "reports/r5Alternatives.h"

#include "frame/u91Trace.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/OutcomePlaces.h"
#include "reports/ReportPaging.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

namespace r5Alternatives {

using print::CellRange;
using print::TableCell;

namespace {

bool IsRich(const QString& text)
{
    return text.startsWith(QLatin1String("{\\rtf"));
}

// A stored body or description in a cell spanning the columns.
void SetBodyCell(print::ReportPrinter& printer, long row, long column, long span,
                 const QString& stored)
{
    // The cell kind and the text follow the same test, so rich-text codes are never shown as plain
    // text and plain text is never read as codes.
    printer.SetTableCell(IsRich(stored) ? TableCell::CellRichText : TableCell::CellText,
                         {row, column}, CellBody(stored));
    printer.SetTableCell(TableCell::ColumnSpan, {row, column}, span);
}

QString Percent(qint32 percent)
{
    return numtext::Format(percent, QStringLiteral("0")) + QStringLiteral("%");
}

void Fact(print::ReportPrinter& printer, long row, long column, const QString& label,
          const QString& value)
{
    printer.SetTableCell(TableCell::CellText, {row, column}, label);
    printer.SetTableCell(TableCell::CellText, {row, column + 1}, value);
}

// Six equal columns; the facts' values (columns 2, 4 and 6) stand at the left of theirs, the
// percents as the sizes and days.
QString AlternativeColumns(const print::ReportPrinter& printer)
{
    // The closing semicolon is taken off before the split, so that it does not stick to the sixth
    // column, and is put back after the join.
    QStringList columns =
        ReportUtilities::EqualColumnsFormat(printer, 6).chopped(1).split(QLatin1Char('|'));
    // The list counts from 0, so indexes 1, 3 and 5 are the value columns 2, 4 and 6.
    for (qsizetype c = 1; c < columns.size(); c += 2)
        columns[c].prepend(QLatin1Char('<'));
    return columns.join(QLatin1Char('|')) + QLatin1Char(';');
}

// Must run after BeginTable and before any other cell is set, because the later helpers address
// the rows and columns laid out here.
void AddAlternativeTable(print::ReportPrinter& printer, c51Alternative& alternative)
{
    printer.SetFontSize(9);
    printer.SetBold(false);
    printer.SetTableBorder(0);
    printer.AddTable(AlternativeColumns(printer),
                     {QStringLiteral("Alternative ") + alternative.Label(), QString(), QString(),
                      QString(), QString(), QString()},
                     {});
    printer.SetTableCell(TableCell::ColumnSpan, {0, 1}, 6);
    printer.SetTableCell(TableCell::CellAlignment, {0, 1}, 1);
    printer.SetTableCell(TableCell::FontSize, {0, 1}, 11);
    printer.SetTableCell(TableCell::Bold, {0, 1}, true);
    printer.SetTableCell(TableCell::RuleAbove, {0}, 7);
    printer.SetTableCell(TableCell::RuleBelow, {0}, 7);
    // The table is added with its heading row alone; this makes the seven rows below it, numbered
    // 1 to 7. A further fact would need a higher count here and in the keep-together range.
    printer.SetTableCell(TableCell::RowCount, CellRange::WholeTable(), 7);
    printer.SetTableCell(TableCell::TextRow, CellRange(1, 0, 3, 0), true);
    printer.SetTableCell(TableCell::KeepWithNext, CellRange(0, 0, 7, 0), true);
}

// The column is the left one of the place's pair, 1, 3 or 5, and both cells span the pair.
void PrintOutcomeDescription(print::ReportPrinter& printer, const QString& caption,
                             const QString& description, long column)
{
    printer.SetTableCell(TableCell::CellText, {2, column}, caption);
    printer.SetTableCell(TableCell::ColumnSpan, {2, column}, 2);
    printer.SetTableCell(TableCell::Bold, {2, column}, true);
    SetBodyCell(printer, 3, column, 2, description);
}

// Labels go into the given column and values into the one to its right: for outcome 2 at column 3,
// the probability stands in columns 3 and 4 of row 4.
void PrintOutcomeFacts(print::ReportPrinter& printer, c51Alternative& alternative, qint32 i,
                       long column)
{
    const auto outcome = alternative.Outcome(i);
    Fact(printer, 4, column, QStringLiteral("Probability:"),
         Percent(alternative.OutcomePercent(i)));
    Fact(printer, 5, column, QStringLiteral("Final Fire Size:"),
         outcome->FireSize() + QStringLiteral(" acres"));
    Fact(printer, 6, column, QStringLiteral("Time to Contain:"),
         outcome->ContainTime() + QStringLiteral(" days"));
    Fact(printer, 7, column, QStringLiteral("Time to Control:"),
         outcome->ControlTime() + QStringLiteral(" days"));
}

// Used below level 3, where the fire size comes from the worst case shared by the alternatives,
// but the probability is still this alternative's percent for outcome 3. Rows 6 and 7 of the place
// stay empty.
void PrintWorstCaseFacts(print::ReportPrinter& printer, c51Alternative& alternative, long column)
{
    Fact(printer, 4, column, QStringLiteral("Probability:"),
         Percent(alternative.OutcomePercent(3)));
    Fact(printer, 5, column, QStringLiteral("Final Fire Size:"),
         g53Outcomes::GetWorstCaseOutcome()->FireSize() + QStringLiteral(" acres"));
}

} // namespace

// An empty stored text still gives one line end, so the cell is never without text. A plain text
// of "Hold the ridge" followed by blanks comes back as "Hold the ridge" and one line end.
QString CellBody(const QString& stored)
{
    if (IsRich(stored))
        return stored;
    QString text = stored;
    return u8Print::TrimTrailingBlanks(text) + QStringLiteral("\r\n");
}

void PrintAlternatives(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("r3Alternatives.PrintAlternatives"));
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Alternatives"));
    u91Trace::TraceLine(QStringLiteral("r3Alternatives.ShowSections"));
    ReportPaging::StartSectionText(printer);
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        PrintAlternativeSection(printer, *alternative);
    u8Print::PrintSet_Restore(printer);
}

void PrintAlternativeSection(print::ReportPrinter& printer, c51Alternative& alternative)
{
    u91Trace::TraceLine(QStringLiteral("r3Alternatives.PrintAlternativeSection"));
    u8Print::PrintSet_Save(printer);
    printer.PrintParagraph(QString());
    printer.BeginTable();
    AddAlternativeTable(printer, alternative);
    SetBodyCell(printer, 1, 1, 6, alternative.Body());

    const int level = g53Outcomes::GetAnalysisLevel();
    PrintOutcomeDescription(printer, OutcomePlaces::TargetCaption,
                            alternative.Outcome(1)->Description(), 1);
    PrintOutcomeFacts(printer, alternative, 1, 1);
    // Level 1 fills the target and the shared worst case and leaves columns 3 and 4 empty; level 2
    // adds the fallback; level 3 also replaces the shared worst case with the alternative's own
    // third outcome.
    if (level > 1) {
        PrintOutcomeDescription(printer, OutcomePlaces::FallbackCaption,
                                alternative.Outcome(2)->Description(), 3);
        PrintOutcomeFacts(printer, alternative, 2, 3);
    }
    if (level == 3) {
        PrintOutcomeDescription(printer, OutcomePlaces::WorstCaseCaption,
                                alternative.Outcome(3)->Description(), 5);
        PrintOutcomeFacts(printer, alternative, 3, 5);
    } else {
        PrintOutcomeDescription(printer, OutcomePlaces::WorstCaseCaption,
                                g53Outcomes::GetWorstCaseOutcome()->Description(), 5);
        PrintWorstCaseFacts(printer, alternative, 5);
    }
    printer.EndTable();
    u8Print::PrintSet_Restore(printer);
}

} // namespace r5Alternatives
