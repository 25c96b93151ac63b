#pragma once

#include "frame/Edition.h"
#include "reports/ReportOptions.h"

#include <QString>

#include <stdexcept>
#include <vector>

namespace print {
class ReportPrinter;
}

// The sections of the report, their producers and the production run. The one table below
// drives the worksheet's check boxes, the selection and the dispatch of both editions; a
// producer is found by its name ("r2Situation.PrintSituation") among those registered, so a
// section whose producer is not part of the build is listed and skipped.
namespace reports {

struct ReportSection
{
    int number = 0;      // the check box index and the production order, from 1
    QString caption;     // the check box caption
    bool ticked = false; // the state when the worksheet opens
    QString producer;    // "r2Situation.PrintSituation"
};

// The sections of an edition's report in number order: 17 for Tovala, 10 for the basic
// edition (any other edition gives the full report's).
const std::vector<ReportSection>& ReportSections(Edition edition);
// The sections of the running program's edition.
const std::vector<ReportSection>& ReportSections();

// Makes a producer known by its name; a second registration under a name replaces the first.
void RegisterProducer(const QString& name, SectionProducer producer);
// The producer registered under the name; empty when none is.
SectionProducer FindProducer(const QString& name);
// Forgets every producer (tests).
void ClearProducers();
// Registers every producer of the build: the sections of RegisterSituationSections and of
// RegisterAnalysisSections.
void RegisterReportProducers();

// The sections ticked at the last selection: flags[n] for section n (index 0 unused) and
// their number.
struct SectionSelection
{
    std::vector<bool> flags;
    int count = 0;

    bool IsSelected(int n) const
    {
        return n >= 1 && n < static_cast<int>(flags.size()) && flags[static_cast<size_t>(n)];
    }
};
// The selection of the ticks: ticks[n - 1] for section n.
SectionSelection SelectSections(const std::vector<bool>& ticks);

// A production run that stopped: the section that failed and the error's text.
class ReportError : public std::runtime_error
{
public:
    ReportError(int section, const QString& caption, const QString& message);
    int Section() const { return m_section; }
    QString Caption() const { return m_caption; }
    QString Message() const { return m_message; }
    // "The report could not be produced: section 8, "Estimated Suppression Cost": <message>".
    QString Text() const;

private:
    int m_section;
    QString m_caption;
    QString m_message;
};

// The new-page event of the report's pages: a top margin above 4300 (the title page's) goes
// back to 1440 with current y 1440 and the ruled header; then every new page gets the page
// header.
void NewPageHandler(print::ReportPrinter& printer, const ReportOptions& options);

// One production run into the printer in the mode it is set to: starts the document, resets
// the print settings, gives a page of 14400 twips or less a bottom margin of 360, produces the
// selected sections in number order with a new page between two of them, and ends the
// document. The page header counts options' sections as the selection's count. While the run
// lasts, the printer's new-page event is NewPageHandler. A section that fails stops the run
// with a ReportError; the document is then left open for the caller to end.
void ProduceSelectedSections(print::ReportPrinter& printer, const SectionSelection& selection,
                             ReportOptions options);
// Traces "ProduceSection n" and runs the producer of section n; a number outside the table,
// or a section whose producer is not registered, produces nothing.
void ProduceSection(print::ReportPrinter& printer, int n, const ReportOptions& options);

} // namespace reports
