#include "reports/ReportSections.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "platform/dao/ErrorText.h"
#include "platform/print/ReportPrinter.h"
#include "reports/RegisterAnalysisSections.h"
#include "reports/RegisterSituationSections.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

#include <QCoreApplication>
#include <QHash>

namespace reports {

namespace {

const std::vector<ReportSection>& StandardSections()
{
    static const std::vector<ReportSection> sections = {
        {1, QStringLiteral("Situation"), true, QStringLiteral("r2Situation.PrintSituation")},
        {2, QStringLiteral("Decision, Rationale"), true, QStringLiteral("r81Summary.PrintSummary")},
        {3, QStringLiteral("Signature Page"), true,
         QStringLiteral("r82SignaturePage.PrintSignaturePage")},
        {4, QStringLiteral("Resource Objectives"), true,
         QStringLiteral("r3RMObjectives.PrintRMObjectives")},
        {5, QStringLiteral("Suppression Objectives"), true,
         QStringLiteral("r4Objectives.PrintObjectives")},
        {6, QStringLiteral("Safety Issues"), true,
         QStringLiteral("r41SafetyIssues.PrintSafetyIssues")},
        {7, QStringLiteral("Alternatives"), true,
         QStringLiteral("r5Alternatives.PrintAlternatives")},
        {8, QStringLiteral("Estimated Suppression Cost"), true,
         QStringLiteral("r61Costs.PrintCosts")},
        {9, QStringLiteral("AAC Table"), true, QStringLiteral("r62AACTables.PrintAACTables")},
        {10, QStringLiteral("Estimated Loss"), true, QStringLiteral("r63Impacts.PrintImpacts")},
        {11, QStringLiteral("Computation of NVC"), false,
         QStringLiteral("r64ImpactComputations.PrintImpactComputations")},
        {12, QStringLiteral("NVC Tables"), true, QStringLiteral("r65NVCTables.PrintNVCTables")},
        {13, QStringLiteral("Safety Assessment"), true,
         QStringLiteral("r74SafetyAssessment.PrintSafetyAssessment")},
        {14, QStringLiteral("Decision Tree"), true,
         QStringLiteral("r73DecisionTree.PrintDecisionTree")},
        {15, QStringLiteral("Comparison Matrix"), false, QStringLiteral("r72Matrix.PrintMatrix")},
        {16, QStringLiteral("Comparison Graphs"), false, QStringLiteral("r71aGraph.PrintGraph")},
        {17, QStringLiteral("Complexity Analysis"), false,
         QStringLiteral("r9Complexity.PrintComplexity")},
    };
    return sections;
}

// The basic edition's report: the same producers under its own numbers, all ticked.
const std::vector<ReportSection>& BasicSections()
{
    static const std::vector<ReportSection> sections = {
        {1, QStringLiteral("Situation"), true, QStringLiteral("r2Situation.PrintSituation")},
        {2, QStringLiteral("Decision, Rationale"), true, QStringLiteral("r81Summary.PrintSummary")},
        {3, QStringLiteral("Signature Page"), true,
         QStringLiteral("r82SignaturePage.PrintSignaturePage")},
        {4, QStringLiteral("Suppression Objectives"), true,
         QStringLiteral("r4Objectives.PrintObjectives")},
        {5, QStringLiteral("Safety Issues"), true,
         QStringLiteral("r41SafetyIssues.PrintSafetyIssues")},
        {6, QStringLiteral("Alternatives"), true,
         QStringLiteral("r5Alternatives.PrintAlternatives")},
        {7, QStringLiteral("Estimated Suppression Cost"), true,
         QStringLiteral("r61Costs.PrintCosts")},
        {8, QStringLiteral("Values Threatened"), true, QStringLiteral("r63Impacts.PrintImpacts")},
        {9, QStringLiteral("Safety Assessment"), true,
         QStringLiteral("r74SafetyAssessment.PrintSafetyAssessment")},
        {10, QStringLiteral("Decision Tree"), true,
         QStringLiteral("r73DecisionTree.PrintDecisionTree")},
    };
    return sections;
}

QHash<QString, SectionProducer>& Producers()
{
    static QHash<QString, SectionProducer> producers;
    return producers;
}

// Clears the new-page handler when the run ends, however it ends: the handler refers to the
// run's options.
class NewPageHandlerScope
{
public:
    NewPageHandlerScope(print::ReportPrinter& printer, const ReportOptions& options)
        : m_printer(printer)
    {
        m_printer.SetNewPageHandler([&printer, &options] { NewPageHandler(printer, options); });
    }
    ~NewPageHandlerScope() { m_printer.SetNewPageHandler({}); }
    NewPageHandlerScope(const NewPageHandlerScope&) = delete;
    NewPageHandlerScope& operator=(const NewPageHandlerScope&) = delete;

private:
    print::ReportPrinter& m_printer;
};

} // namespace

const std::vector<ReportSection>& ReportSections(Edition edition)
{
    return edition == Edition::Basic ? BasicSections() : StandardSections();
}

const std::vector<ReportSection>& ReportSections()
{
    return ReportSections(u11Datafile::ProgramEdition());
}

void RegisterProducer(const QString& name, SectionProducer producer)
{
    Producers().insert(name, std::move(producer));
}

SectionProducer FindProducer(const QString& name)
{
    return Producers().value(name);
}

void ClearProducers()
{
    Producers().clear();
}

void RegisterReportProducers()
{
    RegisterSituationSections();
    RegisterAnalysisSections();
}

SectionSelection SelectSections(const std::vector<bool>& ticks)
{
    u91Trace::TraceLine(QStringLiteral("SelectSections"));
    SectionSelection selection;
    selection.flags.assign(ticks.size() + 1, false);
    for (size_t i = 0; i < ticks.size(); ++i) {
        if (ticks[i]) {
            selection.flags[i + 1] = true;
            ++selection.count;
        }
    }
    return selection;
}

ReportError::ReportError(int section, const QString& caption, const QString& message)
    : std::runtime_error(message.toStdString()), m_section(section), m_caption(caption),
      m_message(message)
{
}

QString ReportError::Text() const
{
    return QStringLiteral("The report could not be produced: section %1, \"%2\": %3")
        .arg(m_section)
        .arg(m_caption, m_message);
}

void NewPageHandler(print::ReportPrinter& printer, const ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("vsPrinter1_NewPage"));
    if (printer.TopMargin() > 4300) {
        printer.SetTopMargin(1440);
        printer.SetCurrentY(1440);
        printer.SetHeaderBorder(2);
    }
    ReportUtilities::PrintPageHeader(printer, options);
}

void ProduceSelectedSections(print::ReportPrinter& printer, const SectionSelection& selection,
                             ReportOptions options)
{
    u91Trace::TraceLine(QStringLiteral("ProduceSelectedSections"));
    options.sectionsToPrintCount = selection.count;
    NewPageHandlerScope handler(printer, options);
    printer.StartDocument();
    u8Print::PrintSet_Init();
    if (printer.PageHeight() <= 14400)
        printer.SetBottomMargin(360);
    // A new page between two produced sections; a section whose producer is not in the build
    // is passed over without a page of its own.
    bool produced = false;
    const int last = static_cast<int>(ReportSections().size());
    for (int n = 1; n <= last; ++n) {
        if (!selection.IsSelected(n))
            continue;
        if (!FindProducer(ReportSections()[static_cast<size_t>(n - 1)].producer)) {
            ProduceSection(printer, n, options);
            continue;
        }
        if (produced)
            printer.NewPage();
        ProduceSection(printer, n, options);
        produced = true;
        // Repaints only: a click that reached the worksheet or the preview now would start a
        // second run into the printer while this one is under way.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    printer.EndDocument();
}

void ProduceSection(print::ReportPrinter& printer, int n, const ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("ProduceSection ") + QString::number(n));
    const auto& sections = ReportSections();
    if (n < 1 || n > static_cast<int>(sections.size()))
        return;
    const ReportSection& section = sections[static_cast<size_t>(n - 1)];
    const SectionProducer producer = FindProducer(section.producer);
    if (!producer) {
        u91Trace::TraceLine(QStringLiteral("ProduceSection ") + QString::number(n) +
                            QStringLiteral(": no producer ") + section.producer);
        return;
    }
    try {
        producer(printer, options);
    } catch (const ReportError&) {
        throw;
    } catch (const std::exception& error) {
        throw ReportError(n, section.caption, dao::ErrorText(error));
    }
}

} // namespace reports
