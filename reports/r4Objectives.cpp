/*
 * Prints the criteria table used for both objectives and safety issues. PrintCriteria walks the
 * members in list order, measures each one before printing it, starts a new page with a repeated
 * header row when it would not fit, and then prints the row and its description. The CriteriaTable
 * passed in decides which members are headings and how much room is asked for. The font size and
 * spacing set by PrintTableHeader stay in force for the rows that follow.
 */
#include "reports/r4Objectives.h"

#include "frame/u91Trace.h"
#include "model/c41Objective.h"
#include "model/g41Objectives.h"
#include "platform/text/NumberText.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

namespace r4Objectives {

namespace {

// Both formats use the same widths, 7800, 2100 and 800 twips, so the captions stand over their
// columns; change them together.
const QString kRowFormat = QStringLiteral("7800|>2100|^800;");
const QString kHeaderFormat = QStringLiteral("7800|>2100!|^800;");

// Where the member's row and description would end, measured from the current position
// without printing: the row's line, then the description under it. A rich-text description
// is measured as rich text, so that its codes never count as text.
long MeasuredBottom(print::ReportPrinter& printer, const QString& description)
{
    const QString row = QStringLiteral("1         ");
    if (!description.startsWith(QLatin1String("{\\rtf"))) {
        printer.MeasureParagraph(row + description);
        return printer.OutputExtent().y2;
    }
    printer.MeasureParagraph(row);
    // Both measurements start at the same position, since nothing is printed between them, so the
    // row's height has to be added. A row from 5000 to 5240 and a description ending at 6000 give
    // 6240.
    const long rowHeight = printer.OutputExtent().y2 - printer.OutputExtent().y1;
    printer.MeasureParagraph(description);
    return printer.OutputExtent().y2 + rowHeight;
}

} // namespace

void PrintTableHeader(print::ReportPrinter& printer, const print::TableRow& header,
                      const QString& format)
{
    printer.SetFontSize(8);
    printer.SetBold(true);
    printer.SetTableBorder(0);
    printer.SetSpacingAfter(60);
    printer.TableString(format.isEmpty() ? kHeaderFormat : format, {header});
    printer.SetSpacingAfter(0);
    printer.SetFontSize(10);
}

void PrintCriteria(print::ReportPrinter& printer, const reports::ReportOptions& options,
                   const CriteriaTable& table, const KeyedList<c41Objective>& members)
{
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, table.title);
    printer.SetCurrentY(1620);
    printer.SetRightMargin(2160);
    PrintTableHeader(printer, table.header, table.headerFormat);
    for (const auto& member : members) {
        // The objectives root heads the tree and is no row of the table, wherever it stands
        // in the list (a root without priority is not in it at all).
        if (table.objectives && member->bRoot())
            continue;
        const bool heading = table.objectives ? member->bCategory() : member->bSafetyRoot();
        const long allowance = table.objectives && member->bCategory() ? 1000 : 720;
        const long bottom = MeasuredBottom(printer, member->Description());
        // A break needs both conditions. With a page height of 15840, a plain member at 12500
        // whose text ends at 15200 moves to the next page, as 15200 + 720 is 15920. The same
        // member at 11000 stays, so a long description higher up starts where it is and does not
        // leave most of a page empty.
        if (printer.CurrentY() > 12000 && bottom + allowance > printer.PageHeight()) {
            printer.NewPage();
            printer.SetCurrentY(1620);
            PrintTableHeader(printer, table.header, table.headerFormat);
        }
        if (heading) {
            printer.SetSpacingBefore(120);
            printer.SetTableBorder(2);
            printer.SetBold(true);
            // A heading has only its name; the priority and weight cells are left out.
            printer.TableString(kRowFormat, {{member->ItemName()}});
        } else {
            printer.SetSpacingBefore(60);
            printer.SetTableBorder(0);
            printer.SetBold(false);
            printer.TableString(
                kRowFormat,
                {{QStringLiteral("   ") + member->ItemName(), QString::number(member->Priority()),
                  numtext::Format(member->Weight(), QStringLiteral("0.00"))}});
        }
        if (!member->Description().isEmpty()) {
            printer.SetBold(false);
            printer.SetLeftIndent(1440);
            printer.SetCurrentX(printer.LeftMargin() + 1440);
            printer.PrintParagraph(member->Description());
            // The indent belongs to the description alone and is cleared before the next row is
            // printed.
            printer.SetLeftIndent(0);
        }
    }
    printer.SetSpacingBefore(0);
    u8Print::PrintSet_Restore(printer);
}

void PrintObjectives(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PrintObjectives"));
    PrintCriteria(printer, options,
                  {QStringLiteral("Objectives"),
                   {QStringLiteral("Objective"), QStringLiteral("Priority (high=10)"),
                    QStringLiteral("Weight")},
                   true, QString()},
                  g41Objectives::ActiveObjectives());
}

} // namespace r4Objectives
