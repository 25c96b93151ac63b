/*
 * Prints one row for each complexity element and the sum beneath them. Keys 1 to
 * ComplexityElementCount are read through one shared recordset, each weight is multiplied by its
 * value, and the products build a running total that PlanRules turns into the rating text. The
 * printer's settings are saved before the page header and restored last.
 */
#include "plan/r22Complexity.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "plan/PlanRules.h"
#include "plan/Reports.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

#include <limits>

namespace marvik::r22Complexity {

void PR_MarvikComplexity(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PR_MarvikComplexity"));
    u8Print::PrintSet_Save(printer);
    Reports::PrintPageHeader(printer, options, QStringLiteral("Marvik - Stage II"),
                             QStringLiteral("Complexity Rating"));
    // The four widths add up to 9600, as do the five of the total row below, and both rows end in
    // a 1200 column, so the grand total stands under the products.
    const QString format = QStringLiteral("6000|^1200|^1200|^1200;");
    printer.SetFontSize(9);
    printer.SetBold(true);
    printer.SetTableBorder(1);
    printer.TableString(format, {{QStringLiteral("Complexity Element"), QStringLiteral("Weight"),
                                  QStringLiteral("Value"), QStringLiteral("W x V")}});
    printer.SetFontSize(11);
    printer.SetBold(false);
    printer.SetTableBorder(0);

    dao::Recordset& elements = Marvikdata::Recordset(Marvikdata::PlanTable::Complexity);
    qint32 total = 0;
    for (qint32 key = 1; key <= PlanRules::ComplexityElementCount; ++key) {
        const qint32 value = Marvikdata::ComplexityValue(elements, key);
        const qint32 weight = Marvikdata::ReadNumber(elements, key, QStringLiteral("Weight"),
                                                     std::numeric_limits<qint16>::max());
        // ReadNumber leaves the recordset on the row, or with no match when it is missing.
        const QString dimension = u19RowData::FieldString(elements, QStringLiteral("Dimension"));
        // A weight of 3 and a value of 4 print 12 and add 12 to the total; the rating is taken
        // only from the finished sum.
        const qint32 product = weight * value;
        total += product;
        printer.TableString(format, {{dimension, QString::number(weight), QString::number(value),
                                      QString::number(product)}});
    }
    printer.PrintParagraph(QString());
    printer.SetBold(true);
    printer.TableString(QStringLiteral("1200|3000|3000|>1200|^1200;"),
                        {{QString(), QStringLiteral("Final Complexity Rating:"),
                          PlanRules::GetComplexityString(total), QStringLiteral("Total:"),
                          QString::number(total)}});
    u8Print::PrintSet_Restore(printer);
}

} // namespace marvik::r22Complexity
