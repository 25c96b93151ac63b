#pragma once

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

// What the frame calls in the data model when the user moves between worksheets and files:
// the release steps that drop the model's caches, the commits that write a group's cached
// objects, and two readings for the frame (the fire name, the number of zones). The model sits
// above the frame, so it registers its procedures here under these enumerators; the worksheet
// tables name the enumerators. A step that nobody registered is an error when it is run,
// never a silent skip: the caller shows it to the user.
namespace ModelSteps {

enum class Release {
    ReleaseItemCache,       // g0Items.ReleaseItemCache
    ReleaseFMZs,            // g33FMZs.ReleaseFMZs
    ResetResourceNames,     // g34NVCResources.ResetResourceNames
    ReleaseThreatenedItems, // g36ThreatenedItems.ReleaseThreatenedItems
    ReleaseSRTypes,         // g38SRTypes.ReleaseSRTypes
    ReleaseSafetyIssues,    // g42SafetyIssues.ReleaseSafetyIssues
    ReleaseObjectives,      // g41Objectives.ReleaseObjectives
    ReleaseAlternatives,    // g51Alternatives.ReleaseAlternatives
    ResetSRUseKey,          // g68SRUses.ResetSRUseKey
};
inline constexpr int ReleaseCount = 9;

enum class Commit {
    SaveRMAs,           // g13RMAs.SaveRMAs
    SaveSituationItems, // g2Situation.SaveSituationItems
    SaveAlternatives,   // g51Alternatives.SaveAlternatives
    SaveSummaryItems,   // g8Summary.SaveSummaryItems
};
inline constexpr int CommitCount = 4;

// Every release step, in the order above: what a load of a file drops.
const std::vector<Release>& EveryRelease();

// The procedure's name as the traces and messages give it ("g33FMZs.ReleaseFMZs").
QString Name(Release step);
QString Name(Commit step);

// A step run before anything registered it, or a form procedure that a worksheet table names
// and the form does not offer.
class MissingStep : public std::runtime_error
{
public:
    explicit MissingStep(const QString& procedure);
    QString Procedure() const { return m_procedure; }

private:
    QString m_procedure;
};

using Procedure = void (*)();

// One procedure of the model under its enumerator, for the model's tables of steps.
template <typename Step> struct Entry
{
    Step step;
    Procedure procedure;
};

// True when the entries name every enumerator of their kind exactly once; the model's tables
// are checked with it at build time. Whether each names a procedure is not asked here: a
// function's address compared with null is no constant expression under the undefined-behaviour
// sanitizer. A null procedure registers nothing, and running its step throws MissingStep.
template <typename Step, int Count, std::size_t N>
constexpr bool NamesEveryStepOnce(const Entry<Step> (&entries)[N])
{
    for (int value = 0; value < Count; ++value) {
        int found = 0;
        for (const Entry<Step>& entry : entries)
            if (static_cast<int>(entry.step) == value)
                ++found;
        if (found != 1)
            return false;
    }
    return N == static_cast<std::size_t>(Count);
}

void Register(Release step, std::function<void()> procedure);
void Register(Commit step, std::function<void()> procedure);
bool IsRegistered(Release step);
bool IsRegistered(Commit step);
// Runs the registered procedure; throws MissingStep when there is none.
void Run(Release step);
void Run(Commit step);

// The release of every cache of the data model (model::ReleaseEverything), which the close of
// the data file runs so that nothing read from a closed file outlives it; nothing until
// registered.
void RegisterReleaseEverything(std::function<void()> release);
void ReleaseEverything();

// The fire's name (the body of situation item 11) for the title bars; "" until registered.
void RegisterFireName(std::function<QString()> fireName);
QString FireName();
// The number of fire management zones of the loaded file; 0 until registered.
void RegisterFMZCount(std::function<int()> count);
int FMZCount();

// Forgets every registration (tests).
void Clear();

} // namespace ModelSteps
