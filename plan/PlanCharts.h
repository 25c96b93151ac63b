#pragma once

#include "plan/ChartCaptions.h"
#include "reports/ReportOptions.h"

#include <QString>

#include <vector>

namespace dao {
class Recordset;
}
namespace print {
class ReportPrinter;
}

// What the plan report's two charts share: the relative risk chart and the Stage III need
// chart are both a square field from (3000, 3600) to (9015, 9615) with four three-point scales
// around it, region names on white patches, labels placed by one of the label procedures, and
// two thick lines joining the positions stored for the opposite scales (rows 1 and 3 on the
// left and right sides, rows 2 and 4 on the top and bottom).
namespace marvik::PlanCharts {

// Colours as the printer takes them (&H00BBGGRR).
constexpr long Black = 0x000000;
constexpr long Red = 0x0000FF;
constexpr long Green = 0x00FF00;
constexpr long White = 0xFFFFFF;

constexpr long FrameLeft = 3000;
constexpr long FrameTop = 3600;
constexpr long FrameRight = 9015;
constexpr long FrameBottom = 9615;

// The colour of a chart's hatching: black when "B/W patterns" is chosen, else its own.
long HatchColour(const reports::ReportOptions& options, long colour);

// One label of a chart, placed through the label procedure its alignment names.
struct ChartLabel
{
    enum class Align { Centered, Left, Right };
    QString text;
    Align align;
    long left;
    long top;
    int width;
};

// The scale titles at 12 points, then the value labels at 11 points.
void PrintChartLabels(print::ReportPrinter& printer, const std::vector<ChartLabel>& titles,
                      const std::vector<ChartLabel>& values);

// One region name: a text box on a white patch that breaks the hatching, in the region it
// names.
struct RegionName
{
    QString text;
    long left;
    long top;
    int width;
    ChartCaptions::Region region;
};

// The region names at 14 points, centred, each on a white patch drawn without an outline, where
// the selection lines leave it clear (ChartCaptions); the pen is black and solid and the brush
// transparent afterwards. Returns the names whose region the lines leave no room, for
// PrintNamesOverLines once the lines are drawn.
std::vector<RegionName> PrintRegionNames(print::ReportPrinter& printer,
                                         const std::vector<RegionName>& names,
                                         const std::vector<ChartCaptions::ChartLine>& lines);
// The names in their designed places, their patches over the lines drawn.
void PrintNamesOverLines(print::ReportPrinter& printer, const std::vector<RegionName>& names);

// The frame of the field.
void DrawFrame(print::ReportPrinter& printer, const reports::ReportOptions& options);

// The page position of a value on the left and right sides (y) and on the top and bottom
// sides (x).
long SideY(qint32 value);
long SideX(qint32 value);

constexpr long SelectionPenWidth = 30;

// The two selection lines, SelectionPenWidth twips wide: from the left side at row 1's position to
// the right side at row 3's, and from the top at row 2's position to the bottom at row 4's (a
// missing row, or a value outside 0 to 2, at position 0).
std::vector<ChartCaptions::ChartLine> SelectionLines(dao::Recordset& table);
void DrawSelection(print::ReportPrinter& printer, const reports::ReportOptions& options,
                   dao::Recordset& table);

} // namespace marvik::PlanCharts
