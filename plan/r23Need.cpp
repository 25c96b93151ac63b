/*
 * Draws a chart whose hatched corner is bounded by a fixed curve, lays the stored selection over
 * it and prints the decision. PR_Need runs the steps in an order that matters: regions, frame,
 * labels and selection, then the region names that DrawNeedRegions handed back because the
 * selection lines leave them no room. One curve table serves both the drawing and the inside test
 * that helps place the names. Pen and font are printer state carried from step to step.
 */
#include "plan/r23Need.h"

#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "plan/PlanCharts.h"
#include "plan/Reports.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

#include <QPolygonF>

#include <array>

namespace marvik::r23Need {

namespace {

using PlanCharts::ChartLabel;
using Align = ChartLabel::Align;

// An offset from the frame's corner, with y growing downwards. With the frame at (3000, 3600), the
// curve's middle point (3100, 3100) falls on the page at (6100, 6700).
struct ChartPoint
{
    long x;
    long y;
};

// The curve that bounds the "Stage III" corner, from the left side to the top side; it is
// symmetric about the diagonal.
constexpr std::array<ChartPoint, 13> Curve = {{{0, 4560},
                                               {570, 4465},
                                               {1140, 4320},
                                               {1710, 4085},
                                               {2195, 3820},
                                               {2660, 3505},
                                               {3100, 3100},
                                               {3505, 2660},
                                               {3820, 2195},
                                               {4085, 1710},
                                               {4320, 1140},
                                               {4465, 570},
                                               {4560, 0}}};

// Where the hatch line k (1 to 23), 190·k twips from the frame's side, meets the curve.
constexpr std::array<long, 24> HatchEnd = {0,    4530, 4500, 4460, 4420, 4370, 4320, 4240,
                                           4160, 4075, 3990, 3880, 3770, 3635, 3500, 3325,
                                           3150, 2950, 2750, 2485, 2220, 1860, 1480, 940};

constexpr long HatchStep = 190;

// Whether a page point lies in the "Stage III" corner: between the frame's corner and the curve,
// which bulges away from the corner, so the corner and the curve's points bound it.
bool InStageIII(const QPointF& p)
{
    // Built on the first call and kept for later ones. The last point is not joined to the first
    // by hand, as containsPoint treats the polygon as closed.
    static const QPolygonF corner = [] {
        QPolygonF points;
        points << QPointF(PlanCharts::FrameLeft, PlanCharts::FrameTop);
        for (const ChartPoint& point : Curve)
            points << QPointF(point.x + PlanCharts::FrameLeft, point.y + PlanCharts::FrameTop);
        return points;
    }();
    return corner.containsPoint(p, Qt::OddEvenFill);
}

} // namespace

void PR_Need(print::ReportPrinter& printer, const reports::ReportOptions& options,
             const QString& subtitle)
{
    u91Trace::TraceLine(QStringLiteral("PR_Need"));
    u8Print::PrintSet_Save(printer);
    Reports::PrintPageHeader(printer, options, subtitle,
                             QStringLiteral("Stage III Need Assessment Chart"));
    // Kept until the selection is drawn; names printed at once would lie under its lines.
    const auto crossed = DrawNeedRegions(printer, options);
    PlanCharts::DrawFrame(printer, options);
    DrawNeedLabels(printer);
    DrawNeedSelection(printer, options);
    PlanCharts::PrintNamesOverLines(printer, crossed);
    PrintNeedResult(printer);
    u8Print::PrintSet_Restore(printer);
}

void DrawChartLine(print::ReportPrinter& printer, const reports::ReportOptions& options, long x1,
                   long y1, long x2, long y2)
{
    Reports::DrawLine(printer, options, x1 + PlanCharts::FrameLeft, y1 + PlanCharts::FrameTop,
                      x2 + PlanCharts::FrameLeft, y2 + PlanCharts::FrameTop);
}

std::vector<PlanCharts::RegionName> DrawNeedRegions(print::ReportPrinter& printer,
                                                    const reports::ReportOptions& options)
{
    printer.SetPenColor(PlanCharts::HatchColour(options, PlanCharts::Green));
    // Thirteen points give twelve segments, hence the start at 1. The two straight sides of the
    // corner are not drawn here.
    for (size_t i = 1; i < Curve.size(); ++i)
        DrawChartLine(printer, options, Curve[i - 1].x, Curve[i - 1].y, Curve[i].x, Curve[i].y);
    // The grid of hatch lines from the frame's sides to the curve: the even ones first.
    for (long first : {2L, 1L}) {
        // The first pass takes k = 2, 4 to 22, the second 1, 3 to 23. The curve's symmetry lets
        // one table of ends serve the vertical lines here and the horizontal ones below.
        for (long k = first; k <= 23; k += 2)
            DrawChartLine(printer, options, HatchStep * k, 0, HatchStep * k, HatchEnd[size_t(k)]);
        for (long k = first; k <= 23; k += 2)
            DrawChartLine(printer, options, 0, HatchStep * k, HatchEnd[size_t(k)], HatchStep * k);
    }
    return PlanCharts::PrintRegionNames(
        printer,
        {{QStringLiteral("Stage III"), 4200, 4100, 1100, InStageIII},
         {QStringLiteral("Stage II"), 6500, 8500, 1000,
          [](const QPointF& p) { return !InStageIII(p); }}},
        PlanCharts::SelectionLines(Marvikdata::Recordset(Marvikdata::PlanTable::Need)));
}

void DrawNeedLabels(print::ReportPrinter& printer)
{
    const QString crlf = QStringLiteral("\r\n");
    // These are page positions, without the frame offset: the upper marks at 3300 stand just above
    // the frame's top at 3600. The first list holds the scales' titles, the second the marks along
    // them, with High, Active and Early at the ends towards the hatched corner.
    PlanCharts::PrintChartLabels(
        printer,
        {{QStringLiteral("Relative Risk"), Align::Centered, 4500, 2500, 3000},
         {QStringLiteral("Documented") + crlf + QStringLiteral("or Potential") + crlf +
              QStringLiteral("Fire Behavior"),
          Align::Left, 1000, 5000, 1500},
         {QStringLiteral("Time of") + crlf + QStringLiteral("Season"), Align::Centered, 9900, 5100,
          1000},
         {QStringLiteral("Complexity"), Align::Centered, 4500, 10500, 3000}},
        {{QStringLiteral("High"), Align::Centered, 3000, 3300, 1000},
         {QStringLiteral("Moderate"), Align::Centered, 5500, 3300, 1000},
         {QStringLiteral("Low"), Align::Centered, 8000, 3300, 1000},
         {QStringLiteral("Active"), Align::Right, 1950, 4000, 1000},
         {QString(), Align::Right, 1950, 6400, 1000},
         {QStringLiteral("Inactive"), Align::Right, 1950, 9000, 1000},
         {QStringLiteral("Early"), Align::Left, 9050, 4000, 1000},
         {QStringLiteral("Middle"), Align::Left, 9050, 6400, 1000},
         {QStringLiteral("Late"), Align::Left, 9050, 9000, 1000},
         {QStringLiteral("High"), Align::Centered, 3000, 9650, 1000},
         {QStringLiteral("Moderate"), Align::Centered, 5500, 9650, 1000},
         {QStringLiteral("Low"), Align::Centered, 8000, 9650, 1000}});
}

void DrawNeedSelection(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    // Reads the same table that DrawNeedRegions took its selection lines from, so the names make
    // room for the lines drawn here.
    PlanCharts::DrawSelection(printer, options, Marvikdata::Recordset(Marvikdata::PlanTable::Need));
    printer.SetPenWidth(0);
}

void PrintNeedResult(print::ReportPrinter& printer)
{
    printer.SetFontSize(13);
    printer.SetBold(true);
    QString text;
    switch (Marvikdata::StoredNeedDecision()) {
    case Marvikdata::NeedDecision::Needed:
        text = QStringLiteral("Need:     Develop and initiate Stage III Implementation Actions");
        break;
    case Marvikdata::NeedDecision::NotNeeded:
        text = QStringLiteral("Need:     Maintain Stage II Implementation Actions");
        break;
    case Marvikdata::NeedDecision::Undecided:
        // Without a stored decision no line is printed, and PR_Need still goes on to restore the
        // font set above.
        return;
    }
    Reports::PrintLabelCentered(printer, 2000, 12000, 8000, text);
}

} // namespace marvik::r23Need
