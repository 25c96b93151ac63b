#pragma once

#include <QString>
#include <functional>
#include <vector>

// The data model's release and commit steps under the names of the frame's worksheet table and
// ClearCollections. The frame's windows sit above the model, so the program hands its
// registration functions in:
//   model::RegisterReleases(&a3Tovalaforms::RegisterRelease, &a3Tovalaforms::RegisterCommit);
//   a1Tovala::RegisterFireName(&model::FireName);
//   a3Tovalaforms::RegisterFMZCount(&g33FMZs::FMZCount);
namespace model {

struct NamedStep
{
    QString name; // "g51Alternatives.ReleaseAlternatives" ...
    std::function<void()> procedure;
};

// Every release step the model offers.
std::vector<NamedStep> ReleaseSteps();
// Every commit procedure the model offers.
std::vector<NamedStep> CommitSteps();

using Registration = std::function<void(const QString& name, std::function<void()> procedure)>;
// Hands each release step to registerRelease and each commit procedure to registerCommit.
void RegisterReleases(const Registration& registerRelease, const Registration& registerCommit);

// The fire's name for the title bar: the body of situation item 11.
QString FireName();

} // namespace model
