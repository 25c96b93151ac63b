/*
 * Prints the title page from top to bottom: a heading, two fact rows, then one table row for each
 * entry of the contents map from index 1 on. The map is built afresh from the Contents table at
 * each run, so the marks follow the data as it stands. Each row is its own small table, so font
 * and border settings are switched between rows. An outer save and restore of the print settings
 * encloses the whole page.
 */
#include "plan/r0DocChecklist.h"

#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "model/c0Item.h"
#include "model/g2Situation.h"
#include "plan/ContentsTree.h"
#include "plan/Marvikdata.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

namespace marvik::r0DocChecklist {

void PR_DocChecklist(print::ReportPrinter& printer, const reports::ReportOptions&)
{
    u91Trace::TraceLine(QStringLiteral("PR_DocChecklist"));
    u8Print::PrintSet_Save(printer);
    printer.SetHeaderBorder(0);

    // This second save nests in the first, so the restore after the title undoes only its size,
    // weight and alignment, while the cleared header border stays in force until the end.
    u8Print::PrintSet_Save(printer);
    printer.SetFontSize(14);
    printer.SetBold(true);
    printer.SetTextAlignment(1);
    printer.PrintParagraph(QStringLiteral("Marvikplan"));
    u8Print::PrintSet_Restore(printer);
    printer.PrintParagraph(QString());
    printer.PrintParagraph(QString());

    printer.SetFontSize(12);
    printer.SetTableBorder(0);
    // The empty first cell of 1000 twips serves as an indent for the label and its value.
    const QString facts = QStringLiteral("1000|3000|6000;");
    printer.TableString(facts, {{QString(), QStringLiteral("Fire Name:"),
                                 g2Situation::GetSituationItem(11)->Body()}});
    printer.TableString(facts, {{QString(), QStringLiteral("Incident Number:"),
                                 u14Properties::Property_Get(QStringLiteral("IncidentNumber"))}});
    printer.PrintParagraph(QString());
    printer.PrintParagraph(QString());

    printer.SetFontSize(11);
    printer.SetBold(true);
    const QString sectionFormat = QStringLiteral("6600|^1440|^1440;");
    printer.TableString(sectionFormat, {{QStringLiteral("Documentation Product"),
                                         QStringLiteral("Needed"), QStringLiteral("Completed")}});

    const ContentsTree::ContentsMap map =
        ContentsTree::BuildContentsMap(Marvikdata::Recordset(Marvikdata::PlanTable::Contents));
    const QString mark = QStringLiteral("x");
    // Entry 0 of the map is not printed, so a map of one entry or none leaves just the column
    // headings.
    for (size_t i = 1; i < map.size(); ++i) {
        const ContentsTree::ContentsMapEntry& entry = map[i];
        const QString needed = entry.Needed ? mark : QString();
        const QString completed = entry.Completed ? mark : QString();
        if (entry.IsSection()) {
            printer.PrintParagraph(QString());
            printer.SetTableBorder(2);
            // Bold is set again for each section because the product rows before it switch it off.
            printer.SetBold(true);
            printer.TableString(sectionFormat, {{entry.Name, needed, completed}});
        } else {
            // Products at every depth print at one indent, the empty first cell.
            printer.SetTableBorder(0);
            printer.SetBold(false);
            // The indent and name columns add up to 200 + 6400 = 6600, the width of the first
            // column in section rows, so the Needed and Completed columns line up in both kinds of
            // row.
            printer.TableString(QStringLiteral("200|6400|^1440|^1440;"),
                                {{QString(), entry.Name, needed, completed}});
        }
    }
    printer.SetTableBorder(0);
    u8Print::PrintSet_Restore(printer);
}

} // namespace marvik::r0DocChecklist
