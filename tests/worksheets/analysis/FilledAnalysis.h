#pragma once

#include "PlanningFixture.h"

#include <QSize>
#include <string>

// A file as a team leaves it after a long day: eight alternatives with long headings at the
// third level of analysis, long names of safety issues, zones, threatened items and areas,
// ratings with decimals, costs in the billions, fire sizes of six digits, and complexity
// elements ticked in every category.
class FilledAnalysisFixture : public PlanningFixture
{
protected:
    // Writes the analysis into Fire.tvl (opened and closed again, every cache dropped).
    void FillAnalysis();
};

namespace filledanalysis {

// The sizes a team works at: the smallest main window the program supports, and a large one.
QSize SmallestWindow();
inline const QSize LargeWindow(1600, 1200);

inline std::string SizeName(const ::testing::TestParamInfo<QSize>& info)
{
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

} // namespace filledanalysis
