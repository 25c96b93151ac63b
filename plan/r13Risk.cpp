/*
 * Draws the relative risk chart in layers on a square field running from 3000 to 9000 across and
 * 3600 to 9600 down, in twips. Hatching and region names come first, then the frame, the scale
 * labels and the lines for the chosen positions. The Risk table is read twice, once to keep the
 * region names clear of those lines and once to draw them and compute the rating. Names that found
 * no free place are carried from the first step to the last.
 */
#include "plan/r13Risk.h"

#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "plan/PlanCharts.h"
#include "plan/PlanRules.h"
#include "plan/Reports.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

namespace marvik::r13Risk {

using PlanCharts::ChartLabel;
using Align = ChartLabel::Align;

void PR_Risk(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PR_Risk "));
    u8Print::PrintSet_Save(printer);
    Reports::PrintPageHeader(printer, options, QStringLiteral("Marvik - Stage I"),
                             QStringLiteral("Wildland Fire Relative Risk Rating"));
    // The result must be kept until the selection is drawn: printing these names earlier would let
    // the lines run across them.
    const auto crossed = DrawRiskRegions(printer, options);
    PlanCharts::DrawFrame(printer, options);
    DrawRiskLabels(printer);
    DrawRiskSelection(printer, options);
    PlanCharts::PrintNamesOverLines(printer, crossed);
    printer.SetPenWidth(0);
    u8Print::PrintSet_Restore(printer);
}

std::vector<PlanCharts::RegionName> DrawRiskRegions(print::ReportPrinter& printer,
                                                    const reports::ReportOptions& options)
{
    auto line = [&](long x1, long y1, long x2, long y2) {
        Reports::DrawLine(printer, options, x1, y1, x2, y2);
    };
    // The "High" corner at the top left: its long side, then horizontal and vertical hatching.
    printer.SetPenColor(PlanCharts::HatchColour(options, PlanCharts::Red));
    line(3000, 7800, 7200, 3600);
    // Each line ends on the long side, where x + y = 10800: for i = 1 it runs at y = 3810 from
    // 3000 to 6990, and for i = 19 at y = 7590 from 3000 to 3210. A twentieth would have no
    // length, as 20 * 210 = 4200 is the whole side.
    for (long i = 1; i <= 19; ++i)
        line(3000, 3600 + 210 * i, 7200 - 210 * i, 3600 + 210 * i);
    for (long i = 1; i <= 19; ++i)
        line(3000 + 210 * i, 3600, 3000 + 210 * i, 7800 - 210 * i);
    // The "Low" corner at the bottom right: its long side, then hatching parallel and
    // perpendicular to it.
    printer.SetPenColor(PlanCharts::HatchColour(options, PlanCharts::Green));
    line(4800, 9600, 9000, 5400);
    // These run parallel to the long side, each 210 twips further along both edges: i = 1 joins
    // (5010, 9600) and (9000, 5610), whose coordinates both add up to 14610.
    for (long i = 1; i <= 19; ++i)
        line(4800 + 210 * i, 9600, 9000, 5400 + 210 * i);
    // These start on the long side and meet it at a right angle: i = 1 goes from (4905, 9495) to
    // (5010, 9600). The last, i = 20, goes from the middle of the long side, (6900, 7500), to the
    // corner (9000, 9600).
    for (long i = 1; i <= 20; ++i)
        line(4800 + 105 * i, 9600 - 105 * i, 4800 + 210 * i, 9600);
    // The twentieth of these would repeat the last line above, which ends in the corner.
    for (long i = 1; i <= 19; ++i)
        line(9000 - 105 * i, 5400 + 105 * i, 9000, 5400 + 210 * i);
    // The regions by the long sides of the corners, x + y = 10800 and x + y = 14400.
    const auto sum = [](const QPointF& p) { return p.x() + p.y(); };
    // The three tests leave no gap and no overlap: a point on a long side belongs to the corner,
    // and everything strictly between is Moderate, such as the centre (6000, 6600) with a sum of
    // 12600.
    return PlanCharts::PrintRegionNames(
        printer,
        {{QStringLiteral("High"), 4200, 4100, 800,
          [sum](const QPointF& p) { return sum(p) <= 10800; }},
         {QStringLiteral("Moderate"), 5300, 6300, 1400,
          [sum](const QPointF& p) { return sum(p) > 10800 && sum(p) < 14400; }},
         {QStringLiteral("Low"), 7200, 8700, 800,
          [sum](const QPointF& p) { return sum(p) >= 14400; }}},
        PlanCharts::SelectionLines(Marvikdata::Recordset(Marvikdata::PlanTable::Risk)));
}

void DrawRiskLabels(print::ReportPrinter& printer)
{
    const QString crlf = QStringLiteral("\r\n");
    // The first list holds the scale titles, the second the marks along the scales. Marks beside
    // the field stay 50 twips clear of it: right-aligned ones end at 1950 + 1000 = 2950,
    // left-aligned ones begin at 9050. Moving the field means moving these numbers too.
    PlanCharts::PrintChartLabels(
        printer,
        {{QStringLiteral("Time of Season"), Align::Centered, 4500, 2500, 3000},
         {QStringLiteral("Fire") + crlf + QStringLiteral("Danger") + crlf +
              QStringLiteral("Indicator"),
          Align::Left, 1080, 5000, 1000},
         {QStringLiteral("Fire Size"), Align::Centered, 9900, 5400, 1000},
         {QStringLiteral("Potential Complexity"), Align::Centered, 4500, 10500, 3000}},
        {{QStringLiteral("Early"), Align::Centered, 3000, 3300, 1000},
         {QStringLiteral("Mid"), Align::Centered, 5500, 3300, 1000},
         {QStringLiteral("Late"), Align::Centered, 8000, 3300, 1000},
         {QStringLiteral("Extreme"), Align::Right, 1950, 4000, 1000},
         {QStringLiteral("High"), Align::Right, 1950, 6400, 1000},
         {QStringLiteral("Low"), Align::Right, 1950, 9000, 1000},
         {QStringLiteral("Large"), Align::Left, 9050, 4000, 1000},
         {QStringLiteral("Moderate"), Align::Left, 9050, 6400, 1000},
         {QStringLiteral("Small"), Align::Left, 9050, 9000, 1000},
         {QStringLiteral("High"), Align::Centered, 3000, 9650, 1000},
         {QStringLiteral("Moderate"), Align::Centered, 5500, 9650, 1000},
         {QStringLiteral("Low"), Align::Centered, 8000, 9650, 1000}});
}

void DrawRiskSelection(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    dao::Recordset& risk = Marvikdata::Recordset(Marvikdata::PlanTable::Risk);
    PlanCharts::DrawSelection(printer, options, risk);
    // The larger bold type set here is not undone in this function; the restore at the end of
    // PR_Risk does that.
    printer.SetFontSize(13);
    printer.SetBold(true);
    // The four scale positions are passed in the order 1 to 4, from the same record the lines are
    // drawn from, so chart and rating agree.
    const QString rating = PlanRules::ComputeRisk(
        qint16(Marvikdata::ScalePosition(risk, 1)), qint16(Marvikdata::ScalePosition(risk, 2)),
        qint16(Marvikdata::ScalePosition(risk, 3)), qint16(Marvikdata::ScalePosition(risk, 4)));
    // The label area starts at 3000 and is 6000 wide, so the rating is centred under the field.
    Reports::PrintLabelCentered(printer, 3000, 12000, 6000,
                                QStringLiteral("Relative Risk Rating:          ") + rating);
}

} // namespace marvik::r13Risk
