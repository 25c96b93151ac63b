/*
 * Puts together the pages that compare the alternatives. PrintGraph prints the page header and
 * section title once, GraphLoop divides the alternatives into pages, and PrintGraphPage draws
 * three graphs on each. The scales are kept by the graph modules and not passed along, so each
 * graph's scale has to be calculated before its axes and bars are drawn.
 */
#include "reports/r71aGraph.h"

#include "frame/u91Trace.h"
#include "model/g51Alternatives.h"
#include "platform/print/ReportPrinter.h"
#include "reports/ReportPaging.h"
#include "reports/ReportUtilities.h"
#include "reports/r71bSafetyGraph.h"
#include "reports/r71cCriteriaGraph.h"
#include "reports/r71dCostGraph.h"
#include "reports/u8Print.h"

namespace r71aGraph {

namespace {

// The graph's title at the top of its band, in the alignment in force.
void PrintGraphTitle(print::ReportPrinter& printer, const QString& title, long top)
{
    // Set anew for each title, so it does not depend on what the section title or the graph above
    // left in force.
    printer.SetFontSize(10);
    printer.SetBold(false);
    printer.TextBox(title, 1000, top, 5000, 0);
}

} // namespace

void PrintGraph(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("r51Graph.PrintGraph"));
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Comparison of Alternatives"));
    GraphLoop(printer, options);
    u8Print::PrintSet_Restore(printer);
}

void GraphLoop(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("r51Graph.GraphLoop"));
    // Seven alternatives give the pages 1 to 3, 4 to 6 and 7 to 7.
    ReportPaging::ForEachPageOf(
        g51Alternatives::GetAlternatives()->Count(), 3,
        [&](int first, int last) { PrintGraphPage(printer, options, first, last); },
        [&] { printer.NewPage(); });
}

void PrintGraphPage(print::ReportPrinter& printer, const reports::ReportOptions& options, int first,
                    int last)
{
    PrintGraphTitle(printer, QStringLiteral("Safety Score (0=worst, 10=best)"), 1560);
    // The scale is calculated without first and last, so repeating it on each page does not tie it
    // to that page's alternatives.
    r71bSafetyGraph::CalcSafetyScale();
    r71bSafetyGraph::DrawSafetyAxes(printer, options);
    r71bSafetyGraph::DrawSafetyBars(printer, options, first, last);

    // The three titles stand 4580 apart, at 1560, 6140 and 10720; each graph's own fixed positions
    // have to match its title.
    PrintGraphTitle(printer, QStringLiteral("Objectives Score (0=worst, 10=best)"), 6140);
    r71cCriteriaGraph::CalcObjectivesScale();
    r71cCriteriaGraph::DrawObjectivesAxes(printer, options);
    r71cCriteriaGraph::DrawObjectivesLegend(printer, options);
    r71cCriteriaGraph::DrawObjectivesBars(printer, options, first, last);

    PrintGraphTitle(printer, QStringLiteral("Financial impact (in $000)"), 10720);
    r71dCostGraph::CalcCostScale();
    r71dCostGraph::DrawCostAxes(printer, options);
    r71dCostGraph::DrawCostLegend(printer, options);
    r71dCostGraph::DrawCostBars(printer, options, first, last);
}

} // namespace r71aGraph
