/*
 * Checks the link between the frame and the model: the model registers its release and commit
 * steps, and the frame runs them by number or when a file closes. The tests register the steps
 * themselves, change cached objects, and look at the caches and the file afterwards. Each test
 * clears the registrations at both ends because they are shared beyond a single test.
 */
#include "ModelFixture.h"

#include "frame/ModelSteps.h"
#include "frame/u11Datafile.h"
#include "platform/dao/Database.h"
#include "model/ModelReleases.h"
#include "model/g2Situation.h"
#include "model/g51Alternatives.h"

namespace {

class ModelReleasesTest : public ModelFixture
{
};

TEST_F(ModelReleasesTest, TheFrameGetsEveryReleaseAndCommitStep)
{
    // Starting from no registrations proves that the steps found below come from this call to
    // RegisterSteps.
    ModelSteps::Clear();
    model::RegisterSteps();
    // The loop bound is the frame's own count, so a step added to the enumeration without a
    // registration fails here and prints its number.
    for (int step = 0; step < ModelSteps::ReleaseCount; ++step)
        EXPECT_TRUE(ModelSteps::IsRegistered(static_cast<ModelSteps::Release>(step))) << step;
    for (int step = 0; step < ModelSteps::CommitCount; ++step)
        EXPECT_TRUE(ModelSteps::IsRegistered(static_cast<ModelSteps::Commit>(step))) << step;

    // The registered steps are the model's own: a release drops the alternatives.
    AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    // The old list is held so that its address stays taken while the new one is created.
    const auto before = g51Alternatives::GetAlternatives();
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    EXPECT_NE(g51Alternatives::GetAlternatives().get(), before.get());
    g2Situation::GetSituationItem(11)->SetBody(QStringLiteral("Elk Creek"));
    ModelSteps::Run(ModelSteps::Commit::SaveSituationItems);
    EXPECT_EQ(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 11")).toString(),
              QStringLiteral("Elk Creek"));
    // The fire name is the body of item 11, read here after the commit step stored it.
    EXPECT_EQ(ModelSteps::FireName(), QStringLiteral("Elk Creek"));
    ModelSteps::Clear();
}

} // namespace

// What a closed file put into the caches is gone with it: the file opened next reads its own
// rows, also where nothing but the open came between.
TEST_F(ModelReleasesTest, ClosingTheFileDropsEveryCache)
{
    ModelSteps::Clear();
    model::RegisterSteps();
    AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    ASSERT_EQ(g51Alternatives::GetAlternatives()->Count(), 1);
    g2Situation::GetSituationItem(11)->SetBody(QStringLiteral("Unsaved name"));

    u11Datafile::CloseDatafile();
    u11Datafile::AttachDatafile(dao::Database::Open(m_path, dao::OpenMode::Exclusive));
    EXPECT_EQ(g51Alternatives::GetAlternatives()->Count(), 1);
    // Closing does not save: the pending name is lost, and item 11 reads as empty again. The
    // alternative is still counted because its row is in the file.
    EXPECT_EQ(g2Situation::GetSituationItem(11)->Body(), QString());
    // The SQL delete leaves the cached list at 1. The count drops to 0 only because the second
    // close discards that list.
    Exec(QStringLiteral("DELETE FROM Items WHERE ItemKey = 300"));
    u11Datafile::CloseDatafile();
    u11Datafile::AttachDatafile(dao::Database::Open(m_path, dao::OpenMode::Exclusive));
    EXPECT_EQ(g51Alternatives::GetAlternatives()->Count(), 0);
    ModelSteps::Clear();
}
