/*
 * Checks the master list of SR types, from loading and sharing to editing, moving and deleting,
 * together with the text that names its data source. GetSRType gives out objects shared through a
 * cache, while TakeSRTypes hands over a collection of its own, after which the module reads
 * afresh. Edits to a type reach the SRTypes table on SaveChanges, whereas the functions that work
 * on a caller's SRTypeRows store the new positions at once. The data source is a property: once
 * set it is held in memory, SaveSRDataSource writes it and ReleaseSRTypes drops it.
 */
#include "ModelFixtureB.h"

#include "frame/u14Properties.h"
#include "model/c38SRType.h"
#include "model/g38SRTypes.h"

#include <algorithm>

using g38SRTypesTest = ModelFixtureB;

TEST_F(g38SRTypesTest, EmptyMasterListFillsNothingAndHandsOutAnEmptyList)
{
    RecordingListB list;
    // The old entry has to go even though there is nothing to put in its place, so the fill must
    // clear the list first.
    list.AddItem(QStringLiteral("stale"));
    g38SRTypes::FillSRTypeList(list);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_TRUE(g38SRTypes::TakeSRTypes().IsEmpty());
}

TEST_F(g38SRTypesTest, TypesAreCachedInMasterListOrderAndSharedByKey)
{
    // The rows go in as keys 7, 3, 9 with positions 2, 1, 3, so the order of insertion cannot pass
    // for the right one. The texts and the keys in data must stay parallel: the second entry is
    // Engine with key 7.
    AddSRType(7, 2, QStringLiteral("Engine"), QStringLiteral("time"), 1200);
    AddSRType(3, 1, QStringLiteral("Crew"), QStringLiteral("time"), 800);
    AddSRType(9, 3, QStringLiteral("Retardant"), QStringLiteral("item"), 4500);
    RecordingListB list;
    g38SRTypes::FillSRTypeList(list);
    EXPECT_EQ(list.texts, (QStringList{QStringLiteral("Crew"), QStringLiteral("Engine"),
                                       QStringLiteral("Retardant")}));
    EXPECT_EQ(list.data, (std::vector<qint32>{3, 7, 9}));

    auto engine = g38SRTypes::GetSRType(7);
    // Both lookups return the same object, so an edit through one holder is seen by the other. An
    // unknown key throws, as the last check shows.
    EXPECT_EQ(engine, g38SRTypes::GetSRType(7));
    EXPECT_EQ(engine->Index(), 2);
    EXPECT_EQ(engine->UnitType(), QStringLiteral("time"));
    EXPECT_EQ(engine->UnitName(), QStringLiteral("days"));
    EXPECT_EQ(engine->UnitCost(), 1200.0f);
    EXPECT_FALSE(engine->IsDirty());
    EXPECT_THROW(g38SRTypes::GetSRType(8), ModelError);
}

TEST_F(g38SRTypesTest, TakenListsNeverShareObjectsWithEachOtherOrTheCache)
{
    AddSRType(3, 1, QStringLiteral("Crew"), QStringLiteral("time"), 800);
    // Loading the cache first gives the two takes something they could share by mistake. The
    // earlier objects remain held to the end, so a different pointer means a separate object and
    // not a reused address.
    auto cached = g38SRTypes::GetSRType(3);
    SRTypeCollection first = g38SRTypes::TakeSRTypes();
    SRTypeCollection second = g38SRTypes::TakeSRTypes();
    ASSERT_EQ(first.Count(), 1);
    EXPECT_NE(first.At(1), second.At(1));
    EXPECT_NE(first.At(1), cached);
    EXPECT_NE(g38SRTypes::GetSRType(3), first.At(1)); // the module reads afresh
    EXPECT_NE(g38SRTypes::GetSRType(3), cached);
}

TEST_F(g38SRTypesTest, SettingAValueEvenUnchangedMarksTheTypeAndSaveWritesItsEditableFields)
{
    AddSRType(3, 1, QStringLiteral("Crew"), QStringLiteral("time"), 800);
    // The collection is a temporary that ends with this statement; the pointer from At keeps the
    // type alive after it.
    auto type = g38SRTypes::TakeSRTypes().At(1);
    // The name is set to itself: the setter marks the type as changed without comparing old and
    // new.
    type->SetLongName(type->LongName());
    EXPECT_TRUE(type->IsDirty());
    type->SetIndex(4);
    type->SetShortName(QStringLiteral("Cr"));
    type->SetUnitName(QStringLiteral("shifts"));
    // 812.5 has an exact binary form, so the comparison in the SQL below cannot fail through
    // rounding.
    type->SetUnitCost(812.5f);
    type->SaveChanges();
    EXPECT_FALSE(type->IsDirty());
    EXPECT_EQ(Count(QStringLiteral("SRTypes"),
                    QStringLiteral("ItemKey = 3 AND ChildIndex = 4 AND LongName = 'Crew' AND "
                                   "ShortName = 'Cr' AND UnitName = 'shifts' AND UnitCost = 812.5 "
                                   "AND UnitType = 'time'")),
              1);
}

TEST_F(g38SRTypesTest, TypeOfAnotherUnitTypeIsLoadedAndSavedLikeAnyOther)
{
    // This unit type differs from the time and item used in the other tests. It has to pass
    // through loading and saving unchanged, neither rejected nor replaced.
    AddSRType(5, 1, QStringLiteral("Helicopter"), QStringLiteral("hour"), 2000);
    auto type = g38SRTypes::GetSRType(5);
    EXPECT_EQ(type->UnitType(), QStringLiteral("hour"));
    type->SetUnitCost(2100);
    type->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("SRTypes"),
                    QStringLiteral("ItemKey = 5 AND UnitType = 'hour' AND UnitCost = 2100")),
              1);
}

TEST_F(g38SRTypesTest, DeletedTypeIsGoneFromTheFileAndIsNotBroughtBackByASave)
{
    AddSRType(3, 1, QStringLiteral("Crew"), QStringLiteral("time"), 800);
    AddSRType(4, 2, QStringLiteral("Dozer"), QStringLiteral("time"), 900);
    // The type is taken before its row is deleted, so a changed object is left without a row.
    // Saving it must not insert one, or the count would go back to 2.
    auto held = g38SRTypes::TakeSRTypes().At(1);
    g38SRTypes::DeleteSRType(3);
    EXPECT_EQ(Count(QStringLiteral("SRTypes")), 1);
    held->SetLongName(QStringLiteral("Crew again"));
    held->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("SRTypes")), 1);
    g38SRTypes::DeleteSRType(3); // nothing left to delete: no other row goes
    EXPECT_EQ(Count(QStringLiteral("SRTypes")), 1);
}

TEST_F(g38SRTypesTest, DataSourceIsReadUntilSetAndWrittenOnlyBySave)
{
    // A missing property reads as empty text, and that answer is not kept: the property stored
    // next shows up in the following read.
    EXPECT_EQ(g38SRTypes::GetSRDataSource(), QString());
    SetProperty(QStringLiteral("SRDataSource"), QStringLiteral("Unit list 2026"));
    EXPECT_EQ(g38SRTypes::GetSRDataSource(), QStringLiteral("Unit list 2026")); // read again

    g38SRTypes::SetSRDataSource(QStringLiteral("Edited"));
    EXPECT_EQ(g38SRTypes::GetSRDataSource(), QStringLiteral("Edited"));
    // Property_Get shows the stored text and GetSRDataSource the pending one, so the two differ
    // until the save.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("SRDataSource")),
              QStringLiteral("Unit list 2026"));
    g38SRTypes::SaveSRDataSource();
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("SRDataSource")),
              QStringLiteral("Edited"));

    // after a release (every file load) the file's own text is read, and an unsaved edit is lost
    g38SRTypes::SetSRDataSource(QStringLiteral("Not saved"));
    SetProperty(QStringLiteral("SRDataSource"), QStringLiteral("Next file"));
    g38SRTypes::ReleaseSRTypes();
    EXPECT_EQ(g38SRTypes::GetSRDataSource(), QStringLiteral("Next file"));
    // No edit is pending after the release, so this save must neither bring back the dropped text
    // nor blank the stored one.
    g38SRTypes::SaveSRDataSource();
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("SRDataSource")),
              QStringLiteral("Next file"));
}

TEST_F(g38SRTypesTest, DataSourceClearedByTheUserStaysClearedAndIsSaved)
{
    SetProperty(QStringLiteral("SRDataSource"), QStringLiteral("Unit list 2026"));
    EXPECT_EQ(g38SRTypes::GetSRDataSource(), QStringLiteral("Unit list 2026"));
    // Cleared text counts as an edit and must be told apart from text never set. Otherwise the
    // next read would fall back to the stored Unit list 2026.
    g38SRTypes::SetSRDataSource(QString());
    EXPECT_EQ(g38SRTypes::GetSRDataSource(), QString());
    g38SRTypes::SaveSRDataSource();
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("SRDataSource")), QString());
    EXPECT_EQ(g38SRTypes::GetSRDataSource(), QString());
}

// The master list as its worksheet changes it: five types at positions 1 to 5.
TEST_F(g38SRTypesTest, AMoveADeletionAndAnAdditionLeaveTheStoredPositionsThoseOfTheRows)
{
    // Keys 11 to 15 get positions 1 to 5, so a key mistaken for a position would show.
    for (int n = 1; n <= 5; ++n)
        AddSRType(10 + n, n, QStringLiteral("T%1").arg(n), QStringLiteral("time"), 100);
    // Looks up the name at each position from 1 to the number of rows. A gap or a doubled position
    // leaves some position without its name, so comparing the joined text checks the numbering as
    // well as the order.
    auto stored = [this] {
        QStringList order;
        for (int n = 1; n <= Count(QStringLiteral("SRTypes")); ++n)
            order << Value(QStringLiteral("SELECT LongName FROM SRTypes WHERE ChildIndex = ?1"),
                           {n})
                         .toString();
        return order.join(QLatin1Char(' '));
    };
    SRTypeCollection taken = g38SRTypes::TakeSRTypes();
    SRTypeRows rows(taken.begin(), taken.end());
    // T4 goes from position 4 to 2, which pushes T2 and T3 to 3 and 4; T1 and T5 keep their
    // places.
    g38SRTypes::MoveSRType(rows, 4, 2);
    EXPECT_EQ(stored(), QStringLiteral("T1 T4 T2 T3 T5"));
    // Sorting by Index makes rows[n - 1] the type at position n again, which the later check of
    // rows[3] relies on.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Index() < b->Index(); });

    // Position 2 holds T4 after the move. Removing it brings T2, T3 and T5 to 2, 3 and 4, in the
    // table and in the rows alike.
    g38SRTypes::DeleteListedSRType(rows, 2);
    EXPECT_EQ(stored(), QStringLiteral("T1 T2 T3 T5"));
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3]->Index(), 4);

    // Beyond the end appends; before the start puts the type first and the others after it.
    const auto last = g38SRTypes::AddSRType(rows, 999, QStringLiteral("Last"), QStringLiteral("L"),
                                            QStringLiteral("item"), QStringLiteral("Load"), 12.5f);
    // Four types are left, so 999 is cut to 5. The 0 below becomes 1 and moves the other five to 2
    // through 6.
    EXPECT_EQ(last->Index(), 5);
    const auto first = g38SRTypes::AddSRType(rows, 0, QStringLiteral("First"), QStringLiteral("F"),
                                             QStringLiteral("time"), QStringLiteral("Day"), 900);
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(stored(), QStringLiteral("First T1 T2 T3 T5 Last"));
    EXPECT_EQ(rows.front(), first);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT UnitType FROM SRTypes WHERE LongName = 'Last'")).toString(),
        QStringLiteral("item"));
}

TEST_F(g38SRTypesTest, ATypeIsInUseWhileAResourceUseNamesIt)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 100);
    AddSRType(2, 2, QStringLiteral("Crew"), QStringLiteral("time"), 100);
    // The use refers to type 1. Type 2 is in the list as well but has no use, so being listed does
    // not count as being in use.
    AddSRUse(7, 11, 1, 1, 1, 1);
    EXPECT_TRUE(g38SRTypes::IsSRTypeInUse(1));
    EXPECT_FALSE(g38SRTypes::IsSRTypeInUse(2));
}
