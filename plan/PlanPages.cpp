/*
 * Prints the question table and the signature lines of the plan's report pages and supplies small
 * text helpers for them. The answers come through the Marvikdata readers, so a damaged answer
 * prints as an unanswered question.
 */
#include "plan/PlanPages.h"

#include "frame/u19RowData.h"
#include "plan/Marvikdata.h"
#include "platform/dao/Recordset.h"
#include "platform/print/ReportPrinter.h"

#include <QStringList>

namespace marvik::PlanPages {

QString Underscores(int n)
{
    return QString(n, QLatin1Char('_'));
}

// A Null field becomes an empty string.
QString TextField(const dao::Recordset& rs, const QString& field)
{
    const QVariant value = rs.Field(field);
    return value.isNull() ? QString() : value.toString();
}

void PrintDecisionTable(print::ReportPrinter& printer, dao::Recordset& questions, int count)
{
    printer.SetCurrentY(2000);
    printer.SetTableBorder(7);
    printer.SetFontSize(10);
    printer.SetBold(false);
    printer.SetSpacingBefore(25);
    printer.SetSpacingAfter(25);
    printer.TableString(
        QStringLiteral("^7000|^1200|^1200;"),
        {{QStringLiteral("Decision Element"), QStringLiteral("Yes"), QStringLiteral("No")}});
    // The heading row above is smaller and tighter; the question rows use these larger settings,
    // which stay in force after the call.
    printer.SetFontSize(12);
    printer.SetSpacingBefore(100);
    printer.SetSpacingAfter(100);
    const QString mark = QStringLiteral("x");
    for (qint32 key = 1; key <= count; ++key) {
        const qint32 answer = Marvikdata::Answer(questions, key);
        // Answer leaves the recordset on the row, or with no match when it is missing.
        const QString question = u19RowData::FieldString(questions, QStringLiteral("Question"));
        // Answer 1 puts the mark under Yes and 2 under No; 0 leaves both cells empty for filling
        // in by hand.
        printer.TableString(
            QStringLiteral("7000|^1200|^1200;"),
            {{question, answer == 1 ? mark : QString(), answer == 2 ? mark : QString()}});
    }
}

void PrintSignatureLines(print::ReportPrinter& printer, const QString& format,
                         const QStringList& lines, const QStringList& captions)
{
    // PrintDecisionTable leaves the border at 7, so it is set again here. The captions are the
    // second row and stand beneath the lines.
    printer.SetTableBorder(0);
    printer.TableString(format, {lines, captions});
}

} // namespace marvik::PlanPages
