#include "prep/PrepSRMaster.h"

#include "tests/prep/PrepFixture.h"

namespace {

class PrepSRMasterTest : public PrepFixture
{
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        LoadNewFile();
    }
    QString Stored(qint32 key)
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(Value(QStringLiteral("SELECT Sequence FROM SRMasterList WHERE Key = ?1"), {key})
                     .toString(),
                 Value(QStringLiteral("SELECT LongName FROM SRMasterList WHERE Key = ?1"), {key})
                     .toString(),
                 Value(QStringLiteral("SELECT ShortName FROM SRMasterList WHERE Key = ?1"), {key})
                     .toString(),
                 Value(QStringLiteral("SELECT Units FROM SRMasterList WHERE Key = ?1"), {key})
                     .toString(),
                 Value(QStringLiteral("SELECT Cost FROM SRMasterList WHERE Key = ?1"), {key})
                     .toString());
    }
};

} // namespace

TEST_F(PrepSRMasterTest, AnAddedResourceWaitsForItsPositionAndTheCommitWritesWhatChanged)
{
    const qint32 engine =
        PrepSRMaster::AddResource(QStringLiteral("Engine"), QStringLiteral("Eng"),
                                  QStringLiteral("time"), QStringLiteral("Day"), 1200);
    const qint32 crew =
        PrepSRMaster::AddResource(QStringLiteral("Crew"), QStringLiteral("Crew"),
                                  QStringLiteral("item"), QStringLiteral("Each"), 50.5f);
    EXPECT_GT(crew, engine);
    EXPECT_EQ(Stored(engine), QStringLiteral(" Engine Eng Day 1200"));
    EXPECT_EQ(Value(QStringLiteral("SELECT UnitType FROM SRMasterList WHERE Key = ?1"), {crew})
                  .toString(),
              QStringLiteral("item"));

    PrepSRMaster::WriteRows(
        {{engine, 2, QStringLiteral("Engine"), QStringLiteral("Eng"), QStringLiteral("Day"), 1200},
         {crew, 1, QStringLiteral("crew"), QStringLiteral("Crew"), QStringLiteral("Each"), 50.5f}});
    EXPECT_EQ(Stored(engine), QStringLiteral("2 Engine Eng Day 1200"));
    // Letter case counts as a change.
    EXPECT_EQ(Stored(crew), QStringLiteral("1 crew Crew Each 50.5"));
}

TEST_F(PrepSRMasterTest, DeletingAResourceTheFileLacksChangesNothingAndSaysSo)
{
    const qint32 key = PrepSRMaster::AddResource(QStringLiteral("Engine"), QStringLiteral("Eng"),
                                                 QStringLiteral("time"), QStringLiteral("Day"), 1);
    EXPECT_FALSE(PrepSRMaster::DeleteResource(key + 1));
    EXPECT_EQ(Count(QStringLiteral("SRMasterList")), 1);
    EXPECT_EQ(TraceLines(QStringLiteral("tblSRMasterList.NoMatch")).size(), 1);
    EXPECT_TRUE(PrepSRMaster::DeleteResource(key));
    EXPECT_EQ(Count(QStringLiteral("SRMasterList")), 0);
}
