#include "plan/PlanCharts.h"

#include "plan/Marvikdata.h"
#include "plan/Reports.h"
#include "platform/dao/Recordset.h"
#include "platform/print/ReportPrinter.h"

namespace marvik::PlanCharts {

namespace {

void PrintLabels(print::ReportPrinter& printer, const std::vector<ChartLabel>& labels)
{
    for (const ChartLabel& label : labels) {
        switch (label.align) {
        case ChartLabel::Align::Centered:
            Reports::PrintLabelCentered(printer, label.left, label.top, label.width, label.text);
            break;
        case ChartLabel::Align::Left:
            Reports::PrintLabelLeft(printer, label.left, label.top, label.width, label.text);
            break;
        case ChartLabel::Align::Right:
            Reports::PrintLabelRight(printer, label.left, label.top, label.width, label.text);
            break;
        }
    }
}

} // namespace

long HatchColour(const reports::ReportOptions& options, long colour)
{
    return options.graphColors == reports::GraphColors::BWPatterns ? Black : colour;
}

void PrintChartLabels(print::ReportPrinter& printer, const std::vector<ChartLabel>& titles,
                      const std::vector<ChartLabel>& values)
{
    printer.SetFontSize(12);
    PrintLabels(printer, titles);
    printer.SetFontSize(11);
    PrintLabels(printer, values);
}

void PrintRegionNames(print::ReportPrinter& printer, const std::vector<RegionName>& names)
{
    printer.SetPenColor(Black);
    printer.SetPenStyle(5);
    printer.SetBrushPattern(0);
    printer.SetBrushColor(White);
    printer.SetFontSize(14);
    printer.SetTextAlignment(7);
    for (const RegionName& name : names)
        printer.TextBox(name.text, name.left, name.top, name.width, 0, /*fill*/ true);
    printer.SetPenStyle(0);
    printer.SetBrushPattern(1);
}

void DrawFrame(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    Reports::DrawBox(printer, options, FrameLeft, FrameTop, FrameRight, FrameBottom);
}

long SideY(qint32 value)
{
    return 9100 - 2500 * long(value);
}

long SideX(qint32 value)
{
    return 8500 - 2500 * long(value);
}

void DrawSelection(print::ReportPrinter& printer, const reports::ReportOptions& options,
                   dao::Recordset& table)
{
    printer.SetPenWidth(30);
    const qint32 left = Marvikdata::ScalePosition(table, 1);
    const qint32 right = Marvikdata::ScalePosition(table, 3);
    Reports::DrawLine(printer, options, 3015, SideY(left), 9000, SideY(right));
    const qint32 top = Marvikdata::ScalePosition(table, 2);
    const qint32 bottom = Marvikdata::ScalePosition(table, 4);
    Reports::DrawLine(printer, options, SideX(top), 3615, SideX(bottom), 9600);
}

} // namespace marvik::PlanCharts
