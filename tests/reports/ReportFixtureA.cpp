#include "ReportFixtureA.h"

#include "frame/ui/a1Tovala.h"
#include "model/c0Item.h"
#include "model/g0Items.h"
#include "model/g2Situation.h"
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
