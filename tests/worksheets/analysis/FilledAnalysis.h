#pragma once

#include <QSize>
#include <QString>
#include <gtest/gtest.h>

// A file as a team leaves it after a long day: eight alternatives with long headings at the
// third level of analysis, long names of safety issues, zones, threatened items and areas,
// ratings with decimals, costs near a billion, fire sizes of six digits, complexity elements
// ticked in every category and the decision taken.
namespace filledanalysis {

// Writes the analysis into the data file (opened and closed again, every cache dropped); in
// the basic edition at its one level of analysis.
void Fill(const QString& dataFile);

// The sizes a team works at: the smallest main window the program supports, and a large one.
QSize SmallestWindow();
inline const QSize LargeWindow(1600, 1200);

} // namespace filledanalysis
