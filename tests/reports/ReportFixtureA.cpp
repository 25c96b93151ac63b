#include "ReportFixtureA.h"

#include "frame/ui/a1Tovala.h"
#include "model/c0Item.h"
#include "model/g0Items.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g2Situation.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/print/LayoutEngine.h"
#include "platform/rtf/Rtf.h"
#include "reports/ReportSections.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

void ReportFixtureA::SetUp()
{
    PlanningFixture::SetUp();
    OpenFile();
    reports::ClearProducers();
    reports::RegisterReportProducers();
    ReportUtilities::ForgetReportFont();
    printer.StartDocument();
    u8Print::PrintSet_Init();
    printer.Clear();
}

void ReportFixtureA::TearDown()
{
    reports::ClearProducers();
    PlanningFixture::TearDown();
}

void ReportFixtureA::SetSituationItem(qint32 key, const QString& body)
{
    const auto item = g2Situation::GetSituationItem(key);
    item->SetBody(body);
    item->SaveChanges();
}

qint32 ReportFixtureA::AddTopic(qint32 group, const QString& heading, const QString& body)
{
    const qint32 key = g0Items::NewItem(QString(), group);
    const auto item = g0Items::GetItem(key);
    item->SetHeading(heading);
    item->SetBody(body);
    item->SaveChanges();
    return key;
}

void ReportFixtureA::MakeAlternatives(const QStringList& headings, int level)
{
    g53Outcomes::SetAnalysisLevel(level);
    while (g51Alternatives::GetAlternatives()->Count() > 0)
        g51Alternatives::DeleteAlternative(g51Alternatives::GetAlternatives()->At(1)->ItemKey());
    for (int n = 0; n < headings.size(); ++n) {
        const auto alternative = g51Alternatives::NewAlternative(QString(QChar('A' + n)));
        alternative->SetHeading(headings[n]);
        alternative->SaveChanges();
        for (int i = 1; i <= 3; ++i) {
            const auto outcome = alternative->Outcome(i);
            outcome->SetFireSize(QString::number(100 * (10 * (n + 1) + i)));
            outcome->SaveChanges();
        }
    }
    Reload();
}

void ReportFixtureA::Reload()
{
    a1Tovala::ClearCollections();
}

QStringList ReportFixtureA::Texts(const QString& role) const
{
    QStringList texts;
    for (const auto& call : printer.CallsOf(role))
        texts << call.text;
    return texts;
}

QStringList ReportFixtureA::LinesFrom(const QString& containing) const
{
    const QStringList lines = printer.Lines();
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(containing))
            return lines.mid(i);
    return {};
}

namespace {

// The calls of table n, from its BeginTable to its EndTable.
std::vector<print::RecordedCall> TableCalls(const print::RecordingPrinter& printer, int n)
{
    std::vector<print::RecordedCall> calls;
    int seen = -1;
    bool inside = false;
    for (const auto& call : printer.Calls()) {
        if (call.role == QLatin1String("BeginTable") && ++seen == n)
            inside = true;
        else if (inside && call.role == QLatin1String("EndTable"))
            break;
        else if (inside)
            calls.push_back(call);
    }
    return calls;
}

} // namespace

std::map<std::pair<long, long>, QString> ReportFixtureA::TableCells(int n) const
{
    std::map<std::pair<long, long>, QString> cells;
    for (const auto& call : TableCalls(printer, n))
        if (call.role == QLatin1String("SetTableCell") &&
            (call.setting == print::TableCell::CellText ||
             call.setting == print::TableCell::CellRichText))
            cells[{call.range.row, call.range.column}] = call.value.text;
    return cells;
}

QStringList ReportFixtureA::TableSettings(int n, print::TableCell setting) const
{
    QStringList settings;
    for (const auto& call : TableCalls(printer, n))
        if (call.role == QLatin1String("SetTableCell") && call.setting == setting)
            settings << QStringLiteral("%1,%2,%3,%4=%5")
                            .arg(call.range.row)
                            .arg(call.range.column)
                            .arg(call.range.lastRow)
                            .arg(call.range.lastColumn)
                            .arg(call.value.isText ? call.value.text
                                                   : QString::number(call.value.number));
    return settings;
}

QString ReportFixtureA::PageText(long page) const
{
    const auto& pages = printer.Engine()->Pages();
    if (page < 1 || page > long(pages.size()))
        return {};
    QStringList parts;
    for (const print::PageItem& item : pages[size_t(page - 1)].items)
        if (item.kind == print::PageItem::Kind::Text && !item.header)
            parts << item.Text();
    return parts.join(QLatin1Char('\n'));
}

QString RichBody(const QString& text)
{
    return QString::fromLatin1(rtf::PlainTextToRtf(text));
}
