/*
 * Gives each report test an open analysis file, registered section producers and a printer that
 * records calls instead of printing. A case changes the data with the setters, which hand over to
 * ReportAnalysis, runs producers on the printer, and then reads the recording back through the
 * query methods as plain strings and maps. The producer registry lies outside the fixture, so
 * SetUp and TearDown both empty it.
 */
#include "ReportFixtureA.h"

#include "ReportAnalysis.h"

#include "frame/ui/a1Tovala.h"
#include "frame/u11Datafile.h"
#include "platform/print/LayoutEngine.h"
#include "platform/rtf/Rtf.h"
#include "reports/ReportSections.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

// The base class comes first because OpenFile builds on it, and the document is started before the
// print settings are initialised.
void ReportFixtureA::SetUp()
{
    AnalysisFixtureA::SetUp();
    OpenFile();
    // Starts from an empty registry, so nothing registered by an earlier case remains beside the
    // report's own producers.
    reports::ClearProducers();
    reports::RegisterReportProducers();
    ReportUtilities::ForgetReportFont();
    printer.StartDocument();
    u8Print::PrintSet_Init();
    // Drops the calls recorded during the set-up, so that the recording starts with what the case
    // itself prints.
    printer.Clear();
}

// The producers go first: those of RegisterNotingProducers hold a pointer to this fixture and must
// not outlive it.
void ReportFixtureA::TearDown()
{
    reports::ClearProducers();
    AnalysisFixtureA::TearDown();
}

void ReportFixtureA::SetSituationItem(qint32 key, const QString& body)
{
    ReportAnalysis::SetItem(key, body);
}

qint32 ReportFixtureA::AddTopic(qint32 group, const QString& heading, const QString& body)
{
    return ReportAnalysis::AddTopic(group, heading, body);
}

void ReportFixtureA::MakeAlternatives(const QStringList& headings, int level)
{
    // SetUp has already opened a file, which is closed before OpenAnalysis opens one.
    u11Datafile::CloseDatafile();
    OpenAnalysis(headings, level);
}

void ReportFixtureA::RegisterNotingProducers()
{
    // The section is captured by value below because the loop variable is gone by the time a
    // producer runs.
    reports::ClearProducers();
    for (const auto& section : reports::ReportSections())
        reports::RegisterProducer(
            section.producer,
            [this, section](print::ReportPrinter& p, const reports::ReportOptions& o) {
                // Both vectors grow together, so produced[i] and seen[i] describe the same run.
                produced.push_back(section.number);
                seen.push_back(o);
                // Save and restore enclose the header and the title, so their print settings do
                // not carry over to the next section.
                u8Print::PrintSet_Save(p);
                ReportUtilities::PrintPageHeader(p, o);
                ReportUtilities::PrintSectionTitle(p, section.caption);
                u8Print::PrintSet_Restore(p);
            });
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
    // The matching line itself is the first of the result; without a match the list is empty.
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
    // Starts at -1 so that the first BeginTable counts as table 0. The BeginTable and EndTable
    // calls themselves are not collected, and a table that was never begun gives an empty list.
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

// A cell is keyed by the first row and column of its range, and a later text for the same cell
// replaces the earlier one.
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

// Unlike TableCells this keeps repeated settings, in call order. A value of 5 for the cell in row
// 1, column 2 reads "1,2,1,2=5".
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
    // Pages count from 1; a page that was not laid out gives an empty string.
    if (page < 1 || page > long(pages.size()))
        return {};
    QStringList parts;
    for (const print::PageItem& item : pages[size_t(page - 1)].items)
        if (item.kind == print::PageItem::Kind::Text && !item.header)
            parts << item.Text();
    return parts.join(QLatin1Char('\n'));
}

// Uses the same conversion as ReportAnalysis::Narrative, so both produce bodies of the same form.
QString RichBody(const QString& text)
{
    return QString::fromLatin1(rtf::PlainTextToRtf(text));
}
