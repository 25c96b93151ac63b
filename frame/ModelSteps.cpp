/*
 * Keeps one table of callbacks through which the frame reaches the data model without knowing its
 * types. Register, IsRegistered and Run all go through slot() to the same entry, so a later
 * registration replaces an earlier one. Registration has to come first: Run throws MissingStep for
 * an empty entry, while ReleaseEverything does nothing, FireName gives an empty string and
 * FMZCount gives 0.
 */
#include "frame/ModelSteps.h"

#include <array>

namespace ModelSteps {

namespace {

struct Registry
{
    std::array<std::function<void()>, ReleaseCount> releases;
    std::array<std::function<void()>, CommitCount> commits;
    std::function<QString()> fireName;
    std::function<int()> fmzCount;
    std::function<void()> releaseEverything;
};

// Built on the first call, so a static initialiser in another source file can register without
// depending on the order in which files are initialised.
Registry& registry()
{
    static Registry r;
    return r;
}

std::function<void()>& slot(Release step)
{
    // The enumerator's value is the index, so the enum must run without gaps from 0 and agree with
    // ReleaseCount; at() throws std::out_of_range for a value beyond it.
    return registry().releases.at(static_cast<std::size_t>(step));
}

std::function<void()>& slot(Commit step)
{
    return registry().commits.at(static_cast<std::size_t>(step));
}

} // namespace

const std::vector<Release>& EveryRelease()
{
    static const std::vector<Release> steps = [] {
        std::vector<Release> all;
        // Counts through the values 0 to 8, so a new step is included as soon as ReleaseCount
        // grows with the enum.
        for (int step = 0; step < ReleaseCount; ++step)
            all.push_back(static_cast<Release>(step));
        return all;
    }();
    return steps;
}

QString Name(Release step)
{
    switch (step) {
    case Release::ReleaseItemCache:
        return QStringLiteral("g0Items.ReleaseItemCache");
    case Release::ReleaseFMZs:
        return QStringLiteral("g33FMZs.ReleaseFMZs");
    case Release::ResetResourceNames:
        return QStringLiteral("g34NVCResources.ResetResourceNames");
    case Release::ReleaseThreatenedItems:
        return QStringLiteral("g36ThreatenedItems.ReleaseThreatenedItems");
    case Release::ReleaseSRTypes:
        return QStringLiteral("g38SRTypes.ReleaseSRTypes");
    case Release::ReleaseSafetyIssues:
        return QStringLiteral("g42SafetyIssues.ReleaseSafetyIssues");
    case Release::ReleaseObjectives:
        return QStringLiteral("g41Objectives.ReleaseObjectives");
    case Release::ReleaseAlternatives:
        return QStringLiteral("g51Alternatives.ReleaseAlternatives");
    case Release::ResetSRUseKey:
        return QStringLiteral("g68SRUses.ResetSRUseKey");
    }
    return {};
}

QString Name(Commit step)
{
    switch (step) {
    case Commit::SaveRMAs:
        return QStringLiteral("g13RMAs.SaveRMAs");
    case Commit::SaveSituationItems:
        return QStringLiteral("g2Situation.SaveSituationItems");
    case Commit::SaveAlternatives:
        return QStringLiteral("g51Alternatives.SaveAlternatives");
    case Commit::SaveSummaryItems:
        return QStringLiteral("g8Summary.SaveSummaryItems");
    }
    return {};
}

// what() gives the full sentence for the user, while Procedure() keeps the bare name, such as
// "g33FMZs.ReleaseFMZs".
MissingStep::MissingStep(const QString& procedure)
    : std::runtime_error(
          (procedure + QStringLiteral(" is missing from this program.")).toStdString()),
      m_procedure(procedure)
{
}

void Register(Release step, std::function<void()> procedure)
{
    // An empty function, or one made from a null pointer, leaves the entry unregistered.
    slot(step) = std::move(procedure);
}

void Register(Commit step, std::function<void()> procedure)
{
    slot(step) = std::move(procedure);
}

bool IsRegistered(Release step)
{
    return static_cast<bool>(slot(step));
}

bool IsRegistered(Commit step)
{
    return static_cast<bool>(slot(step));
}

void Run(Release step)
{
    if (!IsRegistered(step))
        throw MissingStep(Name(step));
    slot(step)();
}

void Run(Commit step)
{
    if (!IsRegistered(step))
        throw MissingStep(Name(step));
    slot(step)();
}

void RegisterReleaseEverything(std::function<void()> release)
{
    registry().releaseEverything = std::move(release);
}

void ReleaseEverything()
{
    if (registry().releaseEverything)
        registry().releaseEverything();
}

void RegisterFireName(std::function<QString()> fireName)
{
    registry().fireName = std::move(fireName);
}

QString FireName()
{
    return registry().fireName ? registry().fireName() : QString();
}

void RegisterFMZCount(std::function<int()> count)
{
    registry().fmzCount = std::move(count);
}

int FMZCount()
{
    return registry().fmzCount ? registry().fmzCount() : 0;
}

void Clear()
{
    // Assigning a fresh Registry also resets the readings and the general release, and covers a
    // field added later.
    registry() = Registry{};
}

} // namespace ModelSteps
