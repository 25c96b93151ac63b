#include "ModelFixture.h"

#include "model/ModelReleases.h"
#include "model/g2Situation.h"
#include "model/g51Alternatives.h"

#include <map>

namespace {

class ModelReleasesTest : public ModelFixture
{
};

TEST_F(ModelReleasesTest, TheFrameGetsEveryReleaseAndCommitStepByItsName)
{
    std::map<QString, std::function<void()>> releases;
    std::map<QString, std::function<void()>> commits;
    model::RegisterReleases(
        [&](const QString& name, std::function<void()> step) { releases[name] = step; },
        [&](const QString& name, std::function<void()> step) { commits[name] = step; });
    for (const char* name :
         {"g0Items.ReleaseItemCache", "g42SafetyIssues.ReleaseSafetyIssues",
          "g41Objectives.ReleaseObjectives", "g51Alternatives.ReleaseAlternatives",
          "g33FMZs.ReleaseFMZs", "g34NVCResources.ResetResourceNames",
          "g36ThreatenedItems.ReleaseThreatenedItems", "g38SRTypes.ReleaseSRTypes",
          "g68SRUses.ResetSRUseKey"})
        EXPECT_EQ(releases.count(QString::fromLatin1(name)), 1u) << name;
    for (const char* name : {"g13RMAs.SaveRMAs", "g2Situation.SaveSituationItems",
                             "g51Alternatives.SaveAlternatives", "g8Summary.SaveSummaryItems"})
        EXPECT_EQ(commits.count(QString::fromLatin1(name)), 1u) << name;

    // The registered steps are the model's own: a release drops the alternatives.
    AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    const auto before = g51Alternatives::GetAlternatives();
    releases[QStringLiteral("g51Alternatives.ReleaseAlternatives")]();
    EXPECT_NE(g51Alternatives::GetAlternatives().get(), before.get());
    g2Situation::GetSituationItem(11)->SetBody(QStringLiteral("Elk Creek"));
    commits[QStringLiteral("g2Situation.SaveSituationItems")]();
    EXPECT_EQ(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 11")).toString(),
              QStringLiteral("Elk Creek"));
    EXPECT_EQ(model::FireName(), QStringLiteral("Elk Creek"));
}

} // namespace
