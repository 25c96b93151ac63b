#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// The analysis of the largest realistic size, written into a data file, and the measurements
// that the benchmarks share: the model's cold load by phase and a plain SQLite read of the
// same rows. Nothing here asserts anything about time.
namespace maxanalysis {

constexpr int Alternatives = 26;
constexpr int Categories = 8;
constexpr int Objectives = 60;
constexpr int SafetyIssues = 12;
constexpr int Zones = 30;
constexpr int ResourceTypes = 40;
constexpr int UsesPerOutcome = 20;
constexpr int ThreatenedItems = 100;

// One line naming the sizes above; with times above 1, of the copy that has times as many
// alternatives, objectives, safety issues, zones and threatened items.
QString Describe(int times = 1);

// Writes the analysis into a new data file of the current format at path; with times above 1,
// the copy that has times as many alternatives, objectives, safety issues, zones and threatened
// items (the categories, resource types and uses per outcome stay).
void Build(const QString& path, int times = 1);

// Every expected value of every alternative, summed so that nothing is optimised away; *values
// is the number of values read.
double ComputeEverything(int* values);

// The times in nanoseconds of one cold load of the model, by what it reads, in the order the
// computations first need it, and of the first computation of every expected value after it.
struct LoadPhases
{
    qint64 open = 0;         // opening the file
    qint64 alternatives = 0; // the alternatives and their outcome rows
    qint64 ratings = 0;      // the rating lists (and the criteria trees)
    qint64 burnAreas = 0;    // the burn-area lists (and the zones with their tables)
    qint64 itemImpacts = 0;  // the item-impact lists (and the threatened items)
    qint64 resourceUses = 0; // the resource-use lists (and the resource types)
    qint64 computation = 0;  // every expected value, every list loaded
    double checksum = 0;     // of the computation
    int values = 0;
    qint64 Total() const
    {
        return open + alternatives + ratings + burnAreas + itemImpacts + resourceUses + computation;
    }
};

// Drops every cache of the model, opens the file as File Open leaves it, loads by phase and
// computes everything once; the file stays open (CloseModel closes it).
LoadPhases ColdLoad(const QString& path);
// ComputeEverything again, every list loaded.
double WarmComputation(int* values);
// Drops the caches and closes the file.
void CloseModel();

// Every column of every row of the tables the model reads, with SQLite alone on a connection
// set up as the data layer's own; the time in nanoseconds. With the check, the connection first
// checks the file as the data layer's open does before it takes a file: SQLite's quick check
// of every page and a read of the schema.
qint64 PlainRead(const QString& path, double* checksum, bool withOpenCheck = false);

// The smallest, the median and the largest of a set of times.
struct Spread
{
    qint64 min = 0;
    qint64 median = 0;
    qint64 max = 0;
};
Spread SpreadOf(std::vector<qint64> times);
// "12.34 ms (11.90 .. 13.02)": the median with the smallest and the largest.
QString Milliseconds(const Spread& spread);
// "1.23 (1.01 .. 1.50)": the median of the ratios with the smallest and the largest.
QString Ratios(std::vector<double> ratios);
// The same of the ratios of two sets of times run by run, times[i] / base[i]: each compares two
// readings taken moments apart, so that a machine busy with other work changes both alike.
QString Ratios(const std::vector<qint64>& times, const std::vector<qint64>& base);

// The peak resident memory of the process so far and its resident memory now, in MiB.
double PeakMemoryMiB();
double ResidentMemoryMiB();

} // namespace maxanalysis
