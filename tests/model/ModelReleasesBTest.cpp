/*
 * Checks that the five release steps listed here make their modules forget what they cached and
 * read the data file again. The fixture registers the model's steps with the frame, and RunSteps
 * then runs them through ModelSteps as a file load would. Both tests load objects, change data
 * behind or inside them, run the steps and compare what a new fetch returns.
 */
#include "ModelFixtureB.h"

#include "frame/ModelSteps.h"
#include "model/ModelReleases.h"
#include "model/c34NVCTable.h"
#include "model/c38SRType.h"
#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"
#include "model/g36ThreatenedItems.h"
#include "model/g38SRTypes.h"
#include "model/g68SRUses.h"

namespace {

using ModelSteps::Release;

// The release steps of the zone, net value change, threatened-item, resource-type and
// resource-use modules, run as the frame runs them.
const Release kSteps[] = {Release::ReleaseFMZs, Release::ResetResourceNames,
                          Release::ReleaseThreatenedItems, Release::ReleaseSRTypes,
                          Release::ResetSRUseKey};

class ModelReleasesBTest : public ModelFixtureB
{
protected:
    void SetUp() override
    {
        ModelFixtureB::SetUp();
        model::RegisterSteps();
    }
    void TearDown() override
    {
        // The registrations are shared state of ModelSteps, so they are removed here to keep them
        // from reaching the next test.
        ModelSteps::Clear();
        ModelFixtureB::TearDown();
    }
    static void RunSteps()
    {
        for (Release step : kSteps)
            ModelSteps::Run(step);
    }
};

} // namespace

// Fills each of the five caches, changes the underlying rows with SQL, runs the steps and expects
// the new values. Without the first reads nothing would be cached, and the later checks would pass
// even if a step did nothing.
TEST_F(ModelReleasesBTest, EveryReleaseStepMakesItsModuleReadTheFileAgain)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 1000);
    AddSRUse(6, 11, 1, 1, 1, 1);
    auto nvc = g33FMZs::GetNVCTable(0);
    // Keeping this pointer also keeps the old object alive, so its address cannot be reused and
    // the comparison after the release really tells two objects apart.
    auto type = g38SRTypes::GetSRType(1);
    g34NVCResources::GetResourceName(1);
    g36ThreatenedItems::GetThreatenedItems();
    EXPECT_EQ(g68SRUses::LastSRUseKey(), 6);

    AddZone(2, QStringLiteral("Two"));
    AddItem(301, 23, QStringLiteral("Cabin"));
    Exec(
        QStringLiteral("UPDATE NVCResources SET ResourceName = 'Timber' WHERE ResourceNumber = 1"));
    Exec(QStringLiteral("UPDATE SRTypes SET LongName = 'Type 1 engine'"));
    AddSRUse(9, 11, 2, 1, 1, 1);

    QStringList names;
    for (Release step : kSteps)
        names << ModelSteps::Name(step);
    EXPECT_EQ(names, (QStringList{QStringLiteral("g33FMZs.ReleaseFMZs"),
                                  QStringLiteral("g34NVCResources.ResetResourceNames"),
                                  QStringLiteral("g36ThreatenedItems.ReleaseThreatenedItems"),
                                  QStringLiteral("g38SRTypes.ReleaseSRTypes"),
                                  QStringLiteral("g68SRUses.ResetSRUseKey")}));
    RunSteps();
    // Zone 2 is the one counted; the zone 0 rows written by the setup do not add to the count.
    EXPECT_EQ(g33FMZs::FMZCount(), 1);
    EXPECT_EQ(g34NVCResources::GetResourceName(1), QStringLiteral("Timber"));
    EXPECT_EQ(g36ThreatenedItems::GetThreatenedItems().Count(), 1);
    EXPECT_EQ(g38SRTypes::GetSRType(1)->LongName(), QStringLiteral("Type 1 engine"));
    EXPECT_NE(g38SRTypes::GetSRType(1), type);
    // The highest key was cached as 6. Key 9 was inserted with plain SQL, so it shows up only
    // because the reset forces another read.
    EXPECT_EQ(g68SRUses::LastSRUseKey(), 9);
}

// A release discards the cache but does not save or alter objects a caller still holds. They keep
// -12.5 and 1100 and can still write them to the file afterwards.
TEST_F(ModelReleasesBTest, ObjectsHeldAcrossAReleaseSaveWhatTheyHoldAndTheNextLoadReadsIt)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 1000);
    auto nvc = g33FMZs::GetNVCTable(0);
    auto type = g38SRTypes::GetSRType(1);
    nvc->SetNVCCellValue(2, 3, -12.5f);
    type->SetUnitCost(1100);
    RunSteps();

    // before the save the new objects read the file as it was
    EXPECT_EQ(g33FMZs::GetNVCTable(0)->NVCCellValue(2, 3), 0.0f);
    EXPECT_EQ(g38SRTypes::GetSRType(1)->UnitCost(), 1000.0f);

    nvc->SaveChanges();
    type->SaveChanges();
    // The checks above loaded new objects with 0 and 1000, and the saves went through the old
    // ones. A second release is needed before a fetch can see the saved values.
    RunSteps();
    EXPECT_EQ(g33FMZs::GetNVCTable(0)->NVCCellValue(2, 3), -12.5f);
    EXPECT_EQ(g38SRTypes::GetSRType(1)->UnitCost(), 1100.0f);
}
