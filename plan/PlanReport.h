#pragma once

#include "reports/ReportOptions.h"
#include "reports/ReportSections.h"

#include <QString>

#include <vector>

namespace print {
class ReportPrinter;
}

// The sections of the plan report and its production run. The one table below drives the
// report worksheet's check boxes, their initial ticks and the dispatch of the run.
namespace marvik::PlanReport {

struct PlanReportSection
{
    int number = 0;      // the check box index and the production order, from 1
    QString caption;     // the check box caption
    bool ticked = false; // the state when the worksheet opens
    reports::SectionProducer producer;
};

// The eleven sections in production order.
const std::vector<PlanReportSection>& Sections();

// One production run into the printer in the mode it is set to: resets the print settings,
// starts the document, gives a page of 14400 twips or less a bottom margin of 360, produces the
// selected sections in order with a new page between two of them (none after the last), and
// ends the document. The page headers count options' sections as the selection's count. A
// section that fails stops the run with a reports::ReportError, the document left open for the
// caller, which ends it without output (frmPreview::RunStep).
void ProduceSelectedSections(print::ReportPrinter& printer,
                             const reports::SectionSelection& selection,
                             reports::ReportOptions options);
// Traces "ProduceSection n" and produces section n; the checklist page is given no header.
void ProduceSection(print::ReportPrinter& printer, int n, const reports::ReportOptions& options);

} // namespace marvik::PlanReport
