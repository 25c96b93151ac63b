/*
 * Checks the alternatives, which are rows of the Items table under parent 26, each with its own
 * outcomes. The tests add, list, select, delete and save them through the cached collection and
 * compare the result with the stored rows. Two rules recur: a clean object writes nothing, and a
 * row that went missing is added again by a save unless the alternative was deleted through the
 * model. A release drops the cache together with its unsaved changes.
 */
#include "ModelFixture.h"

#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g0Items.h"
#include "model/g51Alternatives.h"

namespace {

class AlternativesTest : public ModelFixture
{
protected:
    // Reads the row itself and not the cached object. A NULL comes back as an empty text, so the
    // test for NULL below asks the value directly.
    QString Stored(qint32 key, const QString& field)
    {
        return Value(QStringLiteral("SELECT ") + field +
                         QStringLiteral(" FROM Items WHERE ItemKey = ?1"),
                     {key})
            .toString();
    }
};

TEST_F(AlternativesTest, TheLabelIsTheLetterAPointAndTheName)
{
    // The arguments are key, letter, name, place in the collection and the key of the first
    // outcome.
    AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    EXPECT_EQ(g51Alternatives::GetAlternative(300)->Label(), QStringLiteral("A. Direct attack"));
    auto b = g51Alternatives::NewAlternative(QStringLiteral("B"));
    // Without a heading the label still ends in the point and the blank.
    EXPECT_EQ(b->Label(), QStringLiteral("B. "));
}

TEST_F(AlternativesTest, ANewAlternativeIsCleanUntilChanged)
{
    auto a = g51Alternatives::NewAlternative(QStringLiteral("A"));
    EXPECT_EQ(a->Heading(), QString());
    EXPECT_EQ(a->Body(), g0Items::EmptyRtf());
    EXPECT_FALSE(a->IsDirty());
    // The row is edited behind a clean object, so the save that follows must leave the new name in
    // place.
    Exec(QStringLiteral("UPDATE Items SET ItemName = 'edited' WHERE ItemKey = ?1"), {a->ItemKey()});
    a->SaveChanges();
    EXPECT_EQ(Stored(a->ItemKey(), QStringLiteral("ItemName")), QStringLiteral("edited"));
    // The heading reads as an empty string in memory but is stored as NULL until one is set.
    EXPECT_TRUE(
        Value(QStringLiteral("SELECT Heading FROM Items WHERE ItemKey = ?1"), {a->ItemKey()})
            .isNull());
    a->SetHeading(QStringLiteral("Direct attack"));
    // Now the object is dirty, and its save writes all its fields. The name goes back from
    // "edited" to the "A" held in memory.
    g51Alternatives::SaveAlternatives();
    EXPECT_EQ(Stored(a->ItemKey(), QStringLiteral("Heading")), QStringLiteral("Direct attack"));
    EXPECT_EQ(Stored(a->ItemKey(), QStringLiteral("ItemName")), QStringLiteral("A"));
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ParentKey FROM Items WHERE ItemKey = ?1"), {a->ItemKey()})
            .toInt(),
        26);
}

TEST_F(AlternativesTest, ANewAlternativeAfterADeletionSharesTheLastIndex)
{
    auto a = g51Alternatives::NewAlternative(QStringLiteral("A"));
    auto b = g51Alternatives::NewAlternative(QStringLiteral("B"));
    auto c = g51Alternatives::NewAlternative(QStringLiteral("C"));
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {a->ItemKey()})
            .toInt(),
        1);
    g51Alternatives::DeleteAlternative(b->ItemKey());
    // A, B and C have the indexes 1, 2 and 3. Once B is gone two are left, so D gets 2 + 1 = 3,
    // the index C already has.
    auto d = g51Alternatives::NewAlternative(QStringLiteral("D"));
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {d->ItemKey()})
            .toInt(),
        3);
    g51Alternatives::ReleaseAlternatives();
    const auto reloaded = g51Alternatives::GetAlternatives();
    ASSERT_EQ(reloaded->Count(), 3);
    // Only the first place is checked, because C and D share an index and their order is not
    // settled by it.
    EXPECT_EQ(reloaded->At(1)->ItemName(), QStringLiteral("A"));
    EXPECT_FALSE(reloaded->Contains(b->ItemKey()));
}

TEST_F(AlternativesTest, TheListShowsAlternativesInCollectionOrderWithNewOnesLast)
{
    // B is added before A, so a list in order of insertion would fail here.
    AddAlternative(310, QStringLiteral("B"), QStringLiteral("Confine"), 2, 20);
    AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    RecordingList list;
    g51Alternatives::FillAlternativeList(list);
    EXPECT_EQ(list.texts,
              (QStringList{QStringLiteral("A. Direct attack"), QStringLiteral("B. Confine")}));
    EXPECT_EQ(list.data, (std::vector<qint32>{300, 310}));
    auto c = g51Alternatives::NewAlternative(QStringLiteral("C"));
    // The fill empties the list first: filling the same list again gives three entries and not
    // five.
    g51Alternatives::FillAlternativeList(list);
    EXPECT_EQ(list.texts.size(), 3);
    EXPECT_EQ(list.data.back(), c->ItemKey());
    EXPECT_EQ(list.selected, -1);
}

TEST_F(AlternativesTest, DeletingAnAlternativeRemovesItsRowsAndLeavesTheSharedWorstCase)
{
    AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    // The score belongs to outcome 10, so the delete has to go from the alternative through its
    // outcomes to their scores.
    AddScore(10, 4, 5);
    g51Alternatives::SetSelectedAlternative(*g51Alternatives::GetAlternative(300));
    g51Alternatives::DeleteAlternative(300);
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey = 300")), 0);
    EXPECT_EQ(Count(QStringLiteral("Outcomes"), QStringLiteral("ParentKey = 300")), 0);
    EXPECT_EQ(Count(QStringLiteral("Scores")), 0);
    // Outcome 1 is the worst case shared by the alternatives. It is not stored under 300 and must
    // outlive it.
    EXPECT_EQ(Count(QStringLiteral("Outcomes"), QStringLiteral("ItemKey = 1")), 1);
    EXPECT_FALSE(g51Alternatives::GetAlternatives()->Contains(300));
    // The selected key stays as it was, but names no alternative any more.
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = "
                                   "'SelectedAlternativeKey'"))
                  .toString(),
              QStringLiteral("300"));
    // A stored key without an alternative gives null here, while GetAlternative throws for an
    // unknown key.
    EXPECT_EQ(g51Alternatives::GetSelectedAlternative(), nullptr);
}

TEST_F(AlternativesTest, ADeletedAlternativeIsNeverWrittenBackByALaterSave)
{
    AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    // Both objects are held across the delete and changed afterwards, which makes them dirty. A
    // dirty object with no row normally inserts one, as the next test expects, so a deleted one
    // has to be kept from doing so.
    auto a = g51Alternatives::GetAlternative(300);
    auto target = a->Outcome(1);
    g51Alternatives::DeleteAlternative(300);
    a->SetHeading(QStringLiteral("after the delete"));
    a->SaveChanges();
    target->SetSuccess(50);
    target->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey = 300")), 0);
    EXPECT_EQ(Count(QStringLiteral("Outcomes"), QStringLiteral("ItemKey = 10")), 0);
}

TEST_F(AlternativesTest, SavingAnAlternativeWhoseRowWentMissingAddsItUnderTheAlternatives)
{
    AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    auto a = g51Alternatives::GetAlternative(300);
    // The row goes away behind the object and not through DeleteAlternative, so the save treats it
    // as lost and puts it back.
    Exec(QStringLiteral("DELETE FROM Items WHERE ItemKey = 300"));
    a->SetHeading(QStringLiteral("Direct attack at night"));
    a->SaveChanges();
    EXPECT_EQ(Stored(300, QStringLiteral("Heading")), QStringLiteral("Direct attack at night"));
    EXPECT_EQ(Value(QStringLiteral("SELECT ParentKey FROM Items WHERE ItemKey = 300")).toInt(), 26);
}

TEST_F(AlternativesTest, TheSelectedAlternativeLivesInTheProperties)
{
    AddAlternative(305, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    EXPECT_EQ(g51Alternatives::GetSelectedAlternative(), nullptr);
    EXPECT_EQ(g51Alternatives::GetSelectedAlternativeKey(), 0);
    struct Case
    {
        const char* stored;
        qint32 key;
    };
    // A leading blank and trailing letters are passed over, so " 305" and "305x" both give 305.
    // 999 is a proper number but names no alternative, so it gives 0, like text that holds no
    // number.
    const Case cases[] = {{"0", 0},      {"-305", 0},   {"abc", 0}, {"", 0},
                          {" 305", 305}, {"305x", 305}, {"999", 0}, {"304.5", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetProperty(QStringLiteral("SelectedAlternativeKey"), QString::fromLatin1(c.stored));
        EXPECT_EQ(g51Alternatives::GetSelectedAlternativeKey(), c.key);
    }
    g51Alternatives::SetSelectedAlternative(*g51Alternatives::GetAlternative(305));
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = "
                                   "'SelectedAlternativeKey'"))
                  .toString(),
              QStringLiteral("305"));
    // Selection returns the cached object itself, not a second copy whose edits could drift apart.
    EXPECT_EQ(g51Alternatives::GetSelectedAlternative().get(),
              g51Alternatives::GetAlternative(305).get());
}

TEST_F(AlternativesTest, AfterAReleaseTheAlternativesAreReadAgainAndUnsavedChangesAreGone)
{
    AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    auto before = g51Alternatives::GetAlternatives();
    before->At(1)->SetHeading(QStringLiteral("unsaved"));
    g51Alternatives::ReleaseAlternatives();
    // The edited object is no longer in the collection, so this save must not write its heading.
    g51Alternatives::SaveAlternatives();
    auto after = g51Alternatives::GetAlternatives();
    // The old list is still held, so a different address really means a new list.
    EXPECT_NE(after.get(), before.get());
    EXPECT_EQ(after->At(1)->Heading(), QStringLiteral("Direct attack"));
    // A holder of the old list still has it.
    EXPECT_EQ(before->Count(), 1);
}

TEST_F(AlternativesTest, AskingForAnAlternativeThatIsNotLoadedIsAnError)
{
    EXPECT_THROW(g51Alternatives::GetAlternative(12345), ModelError);
}

} // namespace
