/*
 * Prints one table per alternative that sets the rating texts of its outcomes side by side for
 * each safety issue. PrintAlternativeTable opens the table, has it created with its row count,
 * then has the captions and the issue rows filled in by cell position, and closes it. Row numbers
 * are therefore a shared agreement: 0 is the title, 1 the outcome captions, and from 2 on each
 * issue takes two rows. The analysis level decides whether the middle column is used.
 */
#include "reports/r74SafetyAssessment.h"

#include "frame/u91Trace.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c62Rating.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/print/ReportPrinter.h"
#include "reports/OutcomePlaces.h"
#include "reports/ReportPaging.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

namespace r74SafetyAssessment {

using print::CellRange;
using print::TableCell;

namespace {

void AddAssessmentTable(print::ReportPrinter& printer, c51Alternative& alternative, int members)
{
    printer.SetFontSize(9);
    printer.SetBold(false);
    printer.SetTableBorder(0);
    printer.AddTable(ReportUtilities::EqualColumnsFormat(printer, 3),
                     {QStringLiteral("Alternative ") + alternative.Label(), QString(), QString()},
                     {});
    // The title fills the first cell only, so that cell is spread over the three columns.
    printer.SetTableCell(TableCell::ColumnSpan, {0, 1}, 3);
    printer.SetTableCell(TableCell::CellAlignment, {0, 1}, 1);
    printer.SetTableCell(TableCell::FontSize, {0, 1}, 11);
    printer.SetTableCell(TableCell::Bold, {0, 1}, true);
    printer.SetTableCell(TableCell::RuleAbove, {0}, 7);
    printer.SetTableCell(TableCell::RuleBelow, {0}, 7);
    // Rows 0 to 2 x members - 1 are written. With 4 members these are the title, the captions and
    // rows 2 to 7 for the three members after the first.
    printer.SetTableCell(TableCell::RowCount, CellRange::WholeTable(), 2 * members);
    // Title and captions are each tied to the next row, so a page break does not leave them behind
    // without an issue.
    printer.SetTableCell(TableCell::KeepWithNext, {0}, true);
    printer.SetTableCell(TableCell::KeepWithNext, {1}, true);
}

void SetOutcomeHeadings(print::ReportPrinter& printer, int level)
{
    printer.SetTableCell(TableCell::CellAlignment, CellRange(1, 1, 1, 3), 1);
    printer.SetTableCell(TableCell::CellText, {1, 1}, OutcomePlaces::TargetCaption);
    // At level 1 the middle caption stays empty, as do the rating cells under it in SetIssueRows.
    if (level > 1)
        printer.SetTableCell(TableCell::CellText, {1, 2}, OutcomePlaces::FallbackCaption);
    printer.SetTableCell(TableCell::CellText, {1, 3}, OutcomePlaces::WorstCaseCaption);
}

void SetRatingCell(print::ReportPrinter& printer, const c53Outcome& outcome, qint32 issueKey,
                   long row, long column)
{
    printer.SetTableCell(TableCell::CellText, {row, column}, RatingRationale(outcome, issueKey));
}

void SetIssueRows(print::ReportPrinter& printer, c51Alternative& alternative, int level,
                  const g42SafetyIssues::SafetyIssueList& issues)
{
    // Fetched once, since the worst case depends on the alternative and the level but not on the
    // issue.
    const auto worstCase = OutcomePlaces::WorstCase(alternative, level);
    // The first position of the list gets no rows. The member at position 2 uses rows 2 and 3, the
    // one at position 4 rows 6 and 7.
    for (int i = 2; i <= issues.Count(); ++i) {
        const auto& issue = issues.At(i);
        const long r = 2 * i - 2;
        printer.SetTableCell(TableCell::ColumnSpan, {r, 1}, 3);
        // Keeps the issue's name on the same page as the ratings in row r + 1.
        printer.SetTableCell(TableCell::KeepWithNext, {r}, true);
        printer.SetTableCell(TableCell::CategoryRow, {r}, 1);
        printer.SetTableCell(TableCell::CellAlignment, {r, 1}, 1);
        printer.SetTableCell(TableCell::CellText, {r, 1},
                             QStringLiteral("Issue: ") + issue->ItemName());
        SetRatingCell(printer, *alternative.Outcome(1), issue->ItemKey(), r + 1, 1);
        if (level > 1)
            SetRatingCell(printer, *alternative.Outcome(2), issue->ItemKey(), r + 1, 2);
        SetRatingCell(printer, *worstCase, issue->ItemKey(), r + 1, 3);
    }
}

} // namespace

QString RatingRationale(const c53Outcome& outcome, qint32 issueKey)
{
    // A new rating object is set up from the two keys on each call, so nothing carries over from
    // one cell to the next.
    c62Rating rating;
    rating.Initialize(outcome.ItemKey(), issueKey, true, false);
    return rating.Description();
}

void PrintSafetyAssessment(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PrintSafetyAssessment"));
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Safety Assessment"));
    ReportPaging::ShowSections(
        printer, [&](c51Alternative& alternative) { PrintAlternativeTable(printer, alternative); });
    u8Print::PrintSet_Restore(printer);
}

void PrintAlternativeTable(print::ReportPrinter& printer, c51Alternative& alternative)
{
    const auto issues = g42SafetyIssues::AllSafetyIssues();
    const int level = g53Outcomes::GetAnalysisLevel();
    // A pair of its own inside the caller's, so the font and border set for this table do not
    // reach the next alternative's.
    u8Print::PrintSet_Save(printer);
    printer.PrintParagraph(QString());
    printer.BeginTable();
    // Has to come first between BeginTable and EndTable, as the next two calls write into cells of
    // the table it adds.
    AddAssessmentTable(printer, alternative, issues->Count());
    SetOutcomeHeadings(printer, level);
    SetIssueRows(printer, alternative, level, *issues);
    printer.EndTable();
    u8Print::PrintSet_Restore(printer);
}

} // namespace r74SafetyAssessment
