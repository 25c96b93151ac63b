/*
 * Prints the parts that the plan's square charts have in common and converts stored scale values
 * to page positions. SelectionLines turns four table rows into two lines; DrawSelection draws
 * them, and PrintRegionNames takes such lines to keep the names clear of them. A name that finds
 * no room is handed back, to be printed by PrintNamesOverLines after the lines. The functions work
 * by changing the printer's current font, pen and brush, so the order of the calls matters.
 */
#include "plan/PlanCharts.h"

#include "plan/Marvikdata.h"
#include "plan/Reports.h"
#include "platform/dao/Recordset.h"
#include "platform/print/ReportPrinter.h"

#include <cmath>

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

// The font size remains at 11 points afterwards.
void PrintChartLabels(print::ReportPrinter& printer, const std::vector<ChartLabel>& titles,
                      const std::vector<ChartLabel>& values)
{
    printer.SetFontSize(12);
    PrintLabels(printer, titles);
    printer.SetFontSize(11);
    PrintLabels(printer, values);
}

namespace {

// The field within the frame, where the names may stand.
const QRectF Field(QPointF(FrameLeft + 15, FrameTop + 15),
                   QPointF(FrameRight - 15, FrameBottom - 15));

// Sets the names' pen, brush, font and alignment, has `place` print each name, and leaves the
// pen solid and the brush transparent.
template <typename Place>
void PrintNames(print::ReportPrinter& printer, const std::vector<RegionName>& names, Place place)
{
    printer.SetPenColor(Black);
    printer.SetPenStyle(5);
    printer.SetBrushPattern(0);
    printer.SetBrushColor(White);
    printer.SetFontSize(14);
    printer.SetTextAlignment(7);
    // The font is set before this loop because PrintRegionNames measures each name inside place,
    // and the height depends on the font size.
    for (const RegionName& name : names)
        place(name);
    printer.SetPenStyle(0);
    printer.SetBrushPattern(1);
}

} // namespace

std::vector<RegionName> PrintRegionNames(print::ReportPrinter& printer,
                                         const std::vector<RegionName>& names,
                                         const std::vector<ChartCaptions::ChartLine>& lines)
{
    std::vector<RegionName> crossed;
    PrintNames(printer, names, [&](const RegionName& name) {
        // The patch is as wide as the box and as tall as the name's line.
        printer.MeasureParagraph(name.text);
        const double height = printer.OutputExtent().y2 - printer.OutputExtent().y1;
        // The width is the designed one and only the height is measured, so a longer text that
        // wraps gives a taller box to place.
        const QRectF designed(name.left, name.top, name.width, height);
        // Place may move the box, so its left and top are used instead of the designed ones.
        // Without a result nothing is printed here and the name goes to the caller.
        if (const auto box = ChartCaptions::Place(designed, lines, name.region, Field))
            printer.TextBox(name.text, std::lround(box->left()), std::lround(box->top()),
                            name.width, 0, /*fill*/ true);
        else
            crossed.push_back(name);
    });
    return crossed;
}

void PrintNamesOverLines(print::ReportPrinter& printer, const std::vector<RegionName>& names)
{
    // Returns before the printer's settings are touched when every name has found its place.
    if (names.empty())
        return;
    PrintNames(printer, names, [&](const RegionName& name) {
        printer.TextBox(name.text, name.left, name.top, name.width, 0, /*fill*/ true);
    });
}

void DrawFrame(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    Reports::DrawBox(printer, options, FrameLeft, FrameTop, FrameRight, FrameBottom);
}

// Page y grows downwards, so higher values stand higher: 0 gives 9100, 1 gives 6600 and 2 gives
// 4100.
long SideY(qint32 value)
{
    return 9100 - 2500 * long(value);
}

// Higher values stand further left: 0 gives 8500, 1 gives 6000 and 2 gives 3500.
long SideX(qint32 value)
{
    return 8500 - 2500 * long(value);
}

std::vector<ChartCaptions::ChartLine> SelectionLines(dao::Recordset& table)
{
    const qint32 left = Marvikdata::ScalePosition(table, 1);
    const qint32 right = Marvikdata::ScalePosition(table, 3);
    const qint32 top = Marvikdata::ScalePosition(table, 2);
    const qint32 bottom = Marvikdata::ScalePosition(table, 4);
    // The ends lie 15 twips inside the frame, such as 3015 against FrameLeft 3000 and 9600 against
    // FrameBottom 9615. With 2 in row 1 and 0 in row 3 the first line runs from (3015, 4100) to
    // (9000, 9100).
    return {{3015, double(SideY(left)), 9000, double(SideY(right)), SelectionPenWidth},
            {double(SideX(top)), 3615, double(SideX(bottom)), 9600, SelectionPenWidth}};
}

void DrawSelection(print::ReportPrinter& printer, const reports::ReportOptions& options,
                   dao::Recordset& table)
{
    // The pen keeps this width after the call, so code that draws thinner lines next has to set
    // its own.
    printer.SetPenWidth(SelectionPenWidth);
    for (const ChartCaptions::ChartLine& line : SelectionLines(table))
        Reports::DrawLine(printer, options, long(line.x1), long(line.y1), long(line.x2),
                          long(line.y2));
}

} // namespace marvik::PlanCharts
