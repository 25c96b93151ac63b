/*
 * Checks the decision summary: the description joined from an alternative and its target outcome,
 * the choice of an alternative, the detection of the user's own words, and the placing of new
 * topics under group 28. ChooseAlternative records the key in Properties and puts the description
 * into topic 291; SelectedDescriptionEdited later tells whether that topic still holds what a
 * choice put there. Texts are RTF, so checks compare either whole documents or their plain text.
 * The tests that make writes fail skip themselves in a build without that support.
 */
#include "ModelFixture.h"

#include "frame/u11Datafile.h"

#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g0Items.h"
#include "model/g51Alternatives.h"
#include "model/g8Summary.h"
#include "platform/dao/FaultInjection.h"
#include "platform/rtf/Rtf.h"
#include "tests/support/WriteFaults.h"

namespace {

// Two alternatives (300 A with target outcome 10, 310 B with target 20) with descriptions of
// their own, and the empty topics 291 and 292 under group 28.
class DecisionSummaryTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        // The base class has to go first, since the calls below add and update rows in what it
        // prepares.
        ModelFixture::SetUp();
        AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
        AddAlternative(310, QStringLiteral("B"), QStringLiteral("Confine"), 2, 20);
        Describe(300, 10, "Crews on both flanks", "Held at 300 acres");
        Describe(310, 20, "Hold the ridges", "Held at the roads");
        for (qint32 key : {291, 292})
            AddItem(key, 28, QStringLiteral("Topic %1").arg(key), key - 290);
        // An empty topic holds an RTF document without text, not an empty string. The test on
        // edited text tries the empty string separately.
        Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ItemKey IN (291, 292)"),
             {QString::fromLatin1(rtf::EmptyRtf())});
    }
    // The two halves of a description live in different tables: the alternative's text is the Body
    // of its item, the target's is the Description of its outcome.
    void Describe(qint32 alternative, qint32 target, const char* body, const char* description)
    {
        Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ItemKey = ?2"),
             {Rtf(body), alternative});
        SetOutcome(target, QStringLiteral("Description"), Rtf(description));
    }
    static QString Rtf(const char* text)
    {
        return QString::fromLatin1(rtf::PlainTextToRtf(QString::fromLatin1(text)));
    }
    // Takes the formatting away, so that a check depends on the words and not on the RTF around
    // them.
    static QString Plain(const QString& body) { return rtf::PlainText(body.toLatin1()); }
    // Reads the row itself, so a test sees what was saved and not what a topic object holds in
    // memory.
    QString StoredBody(qint32 key)
    {
        return Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = ?1"), {key}).toString();
    }
    std::shared_ptr<c51Alternative> Alt(qint32 key) { return g51Alternatives::GetAlternative(key); }
};

TEST_F(DecisionSummaryTest, TheDescriptionIsOneDocumentOfTheAlternativeAndItsTarget)
{
    const QString description = g8Summary::AlternativeDescription(*Alt(300));
    EXPECT_EQ(description, Rtf("Crews on both flanks\r\nHeld at 300 acres"));
    // A single header means that the texts were merged into one document, not set one after the
    // other as two.
    EXPECT_EQ(description.count(QStringLiteral("{\\rtf1")), 1);
    EXPECT_TRUE(description.endsWith(QStringLiteral("\\par }")));
    // An empty description adds no empty line.
    Exec(QStringLiteral("UPDATE Outcomes SET Description = ?1 WHERE ItemKey = 10"),
         {QString::fromLatin1(rtf::EmptyRtf())});
    // The row was changed by SQL behind the loaded alternatives. Releasing them makes Alt read it
    // again instead of using the old text.
    g51Alternatives::ReleaseAlternatives();
    EXPECT_EQ(g8Summary::AlternativeDescription(*Alt(300)), Rtf("Crews on both flanks"));
    Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ItemKey = 300"),
         {QString::fromLatin1(rtf::EmptyRtf())});
    g51Alternatives::ReleaseAlternatives();
    // With both halves empty the result is still a whole RTF document, not an empty string.
    EXPECT_EQ(g8Summary::AlternativeDescription(*Alt(300)), QString::fromLatin1(rtf::EmptyRtf()));
}

TEST_F(DecisionSummaryTest, ChoosingRecordsTheKeyAndReplacesOnlyTopic291)
{
    g8Summary::GetSummaryItem(292)->SetBody(Rtf("Least cost"));
    g8Summary::ChooseAlternative(*Alt(310));
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = "
                                   "'SelectedAlternativeKey'"))
                  .toString(),
              QStringLiteral("310"));
    EXPECT_EQ(Plain(StoredBody(291)), QStringLiteral("Hold the ridges\r\nHeld at the roads"));
    // Pending edits of the other topic are saved with it.
    EXPECT_EQ(Plain(StoredBody(292)), QStringLiteral("Least cost"));
}

TEST_F(DecisionSummaryTest, OnlyTextTheUserWroteOrChangedCountsAsEdited)
{
    // This one object is used to the end, across the choice too, so the module has to go on using
    // it and not swap it for another when the description is written.
    auto topic = g8Summary::GetSummaryItem(291);
    // Empty: nothing to lose, with or without a choice.
    EXPECT_FALSE(g8Summary::SelectedDescriptionEdited());
    topic->SetBody(QString());
    EXPECT_FALSE(g8Summary::SelectedDescriptionEdited());
    // Text written before any choice.
    topic->SetBody(Rtf("Our own words"));
    EXPECT_TRUE(g8Summary::SelectedDescriptionEdited());
    // What the choice put there, in this program's form and in the older one.
    g8Summary::ChooseAlternative(*Alt(300));
    EXPECT_FALSE(g8Summary::SelectedDescriptionEdited());
    // The older form is two complete RTF documents with a line break between them. It differs from
    // the merged document as a string, yet it must count as unedited.
    topic->SetBody(Alt(300)->Body() + QStringLiteral("\r\n") + Alt(300)->Outcome(1)->Description());
    EXPECT_FALSE(g8Summary::SelectedDescriptionEdited());
    // Changed after the choice.
    topic->SetBody(Rtf("Crews on both flanks\r\nHeld at 300 acres, and more"));
    EXPECT_TRUE(g8Summary::SelectedDescriptionEdited());
}

TEST_F(DecisionSummaryTest, AChoiceThatFailsPartWayLeavesTheFileAndTheTopicAsTheyWere)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "this build counts no writes";
    // The first choice gives topic 291 a known text, which a failed change to alternative 310 has
    // to leave in place.
    g8Summary::ChooseAlternative(*Alt(300));
    const QString before = g8Summary::GetSummaryItem(291)->Body();
    // The choice is repeated with the failure at one write after another, and the second function
    // checks the topic after a failure. More than one write must be counted, because a single
    // write has no half-way state. The stored text is that of alternative 310 at the end, so the
    // series finishes with a run that succeeds.
    const int writes = writefaults::FailAtEachWrite(
        *u11Datafile::DatafileDB(), [this] { g8Summary::ChooseAlternative(*Alt(310)); },
        [&] { EXPECT_EQ(g8Summary::GetSummaryItem(291)->Body(), before); });
    EXPECT_GT(writes, 1);
    EXPECT_EQ(Plain(StoredBody(291)), QStringLiteral("Hold the ridges\r\nHeld at the roads"));
}

} // namespace

using SummaryTopicsTest = ModelFixture;

TEST_F(SummaryTopicsTest, ANewTopicComesAfterEveryTopicAlsoAfterDeletions)
{
    AddItem(291, 28, QString(), 1);
    AddItem(292, 28, QString(), 2);
    AddItem(293, 28, QString(), 3);
    AddItem(294, 28, QString(), 4);
    g0Items::DeleteItem(292);
    g0Items::DeleteItem(293);
    // Two topics are left, at positions 1 and 4: the new one takes 5, not 3.
    const qint32 key = g8Summary::NewSummaryItem();
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {key}).toInt(), 5);
    g0Items::KeyArray keys;
    g0Items::GetChildKeys(28, keys);
    EXPECT_EQ(keys, (g0Items::KeyArray{291, 294, key}));
    // A new topic starts with the empty RTF document, so its body is valid RTF from the start.
    EXPECT_EQ(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = ?1"), {key}).toString(),
              g0Items::EmptyRtf());
}

TEST_F(SummaryTopicsTest, TheFirstTopicOfAnEmptyGroupTakesPositionOne)
{
    // Group 28 has no topics here, so there is no highest position to add 1 to and the numbering
    // has to start at 1.
    const qint32 key = g8Summary::NewSummaryItem();
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {key}).toInt(), 1);
}

TEST_F(SummaryTopicsTest, ATopicThatCannotBePlacedIsNotAdded)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "a build without write faults";
    AddItem(291, 28, QString(), 7);
    const qint32 before = Count(QStringLiteral("Items"));
    {
        // The row is added; placing it fails.
        dao::faults::ScopedFault fault(1);
        // The fault ends with this block, so the last call of the test runs without it. A topic
        // left over from the failed attempt would show in the row count and would also keep key
        // 292 from being used again.
        EXPECT_ANY_THROW(g8Summary::NewSummaryItem());
    }
    EXPECT_EQ(Count(QStringLiteral("Items")), before);
    // The key handed out and given back is handed out again.
    EXPECT_EQ(g8Summary::NewSummaryItem(), 292);
}
