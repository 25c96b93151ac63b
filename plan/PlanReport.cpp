/*
 * Runs the plan report from one table whose rows pair a section number with the function that
 * prints it. A run puts the selection's count into its own copy of the options, walks the table in
 * order and hands each selected number to ProduceSection, which looks the row up and calls its
 * producer. Header, margin and open document live in the shared printer, so the sections must run
 * between StartDocument and EndDocument.
 */
#include "plan/PlanReport.h"

#include "frame/u91Trace.h"
#include "plan/r0DocChecklist.h"
#include "plan/r11Situation.h"
#include "plan/r12Assess.h"
#include "plan/r13Risk.h"
#include "plan/r21Shortterm.h"
#include "plan/r22Complexity.h"
#include "plan/r23Need.h"
#include "plan/r31Longterm.h"
#include "plan/r41Revalidation.h"
#include "plan/r42SignaturePage.h"
#include "platform/dao/ErrorText.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

#include <QCoreApplication>

namespace marvik::PlanReport {

namespace {

// The subtitle is captured by value because the returned function stays in the static table after
// this call's argument is gone.
reports::SectionProducer NeedChart(const QString& subtitle)
{
    return [subtitle](print::ReportPrinter& printer, const reports::ReportOptions& options) {
        r23Need::PR_Need(printer, options, subtitle);
    };
}

} // namespace

const std::vector<PlanReportSection>& Sections()
{
    // Built on the first call and then kept. A row's number must equal its position plus one,
    // because ProduceSection takes section n from index n - 1; inserting a row means renumbering
    // those after it.
    static const std::vector<PlanReportSection> sections = {
        {1, QStringLiteral("Documentation Checklist"), true, r0DocChecklist::PR_DocChecklist},
        {2, QStringLiteral("Fire Situation"), true, r11Situation::PR_Situation},
        {3, QStringLiteral("Decision Criteria Checklist"), true, r12Assess::PR_Assess},
        {4, QStringLiteral("Relative Risk Rating Chart"), true, r13Risk::PR_Risk},
        {5, QStringLiteral("Short-term Implementation Actions"), true, r21Shortterm::PR_ShortTerm},
        {6, QStringLiteral("Complexity Analysis"), true, r22Complexity::PR_MarvikComplexity},
        {7, QStringLiteral("Stage III Need Assessment Chart"), true,
         NeedChart(QStringLiteral("Marvik - Stage II"))},
        {8, QStringLiteral("Long-term Implementation Actions"), true, r31Longterm::PR_LongTerm},
        {9, QStringLiteral("Revalidation"), false, r41Revalidation::PR_Revalidation},
        {10, QStringLiteral("Stage III Need Assessment Chart"), false,
         NeedChart(QStringLiteral("Periodic Fire Assessment"))},
        {11, QStringLiteral("Signature Page"), false, r42SignaturePage::PR_SignaturePage},
    };
    return sections;
}

void ProduceSelectedSections(print::ReportPrinter& printer,
                             const reports::SectionSelection& selection,
                             reports::ReportOptions options)
{
    u91Trace::TraceLine(QStringLiteral("ProduceSelectedSections"));
    options.sectionsToPrintCount = selection.count;
    u8Print::PrintSet_Init();
    // The header of the last run stays with the control; a run that produces nothing shows an
    // empty page.
    printer.SetPageHeader({QString(), QString(), QString()});
    printer.StartDocument();
    if (printer.PageHeight() <= 14400)
        printer.SetBottomMargin(360);
    // Decides where pages break: with sections 2, 5 and 9 selected, a new page follows 2 and 5,
    // and after 9 the test 3 < 3 fails. This needs selection.count to equal the number of sections
    // that IsSelected accepts.
    int produced = 0;
    for (const PlanReportSection& section : Sections()) {
        if (!selection.IsSelected(section.number))
            continue;
        PlanReport::ProduceSection(printer, section.number, options);
        ++produced;
        if (produced < selection.count)
            printer.NewPage();
        // Repaints only: a click now would start a second run into the printer.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    printer.EndDocument();
}

void ProduceSection(print::ReportPrinter& printer, int n, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("ProduceSection ") + QString::number(n));
    const auto& sections = Sections();
    // A number outside the table prints nothing and raises no error.
    if (n < 1 || n > int(sections.size()))
        return;
    const PlanReportSection& section = sections[size_t(n - 1)];
    // The checklist is the title page: no header text and no page number.
    if (n == 1)
        printer.SetPageHeader({QString(), QString(), QString()});
    try {
        section.producer(printer, options);
    } catch (const std::exception& error) {
        // The new error carries the section's number and caption, so the caller can tell which
        // section stopped the run.
        throw reports::ReportError(n, section.caption, dao::ErrorText(error));
    }
}

} // namespace marvik::PlanReport
