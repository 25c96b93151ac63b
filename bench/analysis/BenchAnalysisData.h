#pragma once

#include <QString>

#include <memory>
#include <vector>

class c53Outcome;

// The analysis of the largest realistic size that the worksheet benchmarks show, written into
// the loaded data file (a file made from the template): the sizes of the model benchmark's
// analysis, its structure made through the data model, its bulk rows (ratings, losses,
// resource uses, net value change) by statements. Every cache of the model is dropped after.
namespace BenchAnalysis {

constexpr int Alternatives = 26;
constexpr int Categories = 8;
constexpr int Objectives = 60;
constexpr int SafetyIssues = 12;
constexpr int Zones = 30;
constexpr int ResourceTypes = 40;
constexpr int UsesPerOutcome = 20;
constexpr int ThreatenedItems = 100;

void Build();
// The program folder set to the folder, the model's steps registered, a data file made there
// from the template and opened; false when it cannot be opened.
bool OpenNewFile(const QString& folder);
// Every outcome of the analysis at level 3, the shared worst case last.
std::vector<std::shared_ptr<c53Outcome>> AllOutcomes();

} // namespace BenchAnalysis
