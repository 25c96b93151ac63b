/*
 * Gives the report tests a plan file with a recording printer ready to print, and turns the
 * recorded calls back into plain lists that a test can compare. The setup must run before a
 * section is printed, as it starts the document and sets up the print settings.
 */
#include "PlanReportFixture.h"

#include "frame/u14Properties.h"
#include "model/c0Item.h"
#include "model/g2Situation.h"
#include "reports/u8Print.h"

void PlanReportFixture::SetUp()
{
    PlanFixture::SetUp();
    OpenFile();
    printer.StartDocument();
    u8Print::PrintSet_Init();
    // Comes last so that the calls made by the start of the document and the print setup are not
    // in the record a test reads.
    printer.Clear();
}

void PlanReportFixture::SetItem(qint32 key, const QString& body)
{
    const auto item = g2Situation::GetSituationItem(key);
    item->SetBody(body);
    item->SaveChanges();
}

void PlanReportFixture::SetProperty(const QString& key, const QString& value)
{
    u14Properties::Property_Set(key, value);
}

QStringList PlanReportFixture::LinesStarting(const QString& start) const
{
    QStringList lines;
    for (const QString& line : printer.Lines())
        if (line.startsWith(start))
            lines << line;
    return lines;
}

QList<QStringList> PlanReportFixture::TableRows() const
{
    QList<QStringList> rows;
    for (const auto& call : printer.CallsOf(QStringLiteral("TableString")))
        for (const auto& row : call.rows)
            rows << row;
    return rows;
}

QStringList PlanReportFixture::DrawnLines() const
{
    QStringList lines;
    // The four numbers 720, 1440, 2880, 1440 give "720,1440-2880,1440".
    for (const auto& call : printer.CallsOf(QStringLiteral("DrawLine")))
        lines << QStringLiteral("%1,%2-%3,%4")
                     .arg(call.numbers.value(0))
                     .arg(call.numbers.value(1))
                     .arg(call.numbers.value(2))
                     .arg(call.numbers.value(3));
    return lines;
}
