/*
 * Drives a spelling session over short texts and checks the current word, its place and
 * suggestions, and the text after each choice. A session opens on the first misspelt word, and a
 * choice such as Ignore() or Change() moves it to the next until Finished() is true. Corrections
 * reach the text through the target, so the recording target can count them and keep the spans it
 * was asked to show. The checker outlives a session: what is ignored everywhere or added through
 * one session is known to the next.
 */
#include "platform/spell/FakeDictionary.h"
#include "platform/spell/SpellSession.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace spell;

namespace {

// A text that records every replacement, as an editor raises Change for each.
class RecordingTarget : public StringTarget
{
public:
    using StringTarget::StringTarget;
    void SpellReplace(int position, int length, const QString& text) override
    {
        // The base class makes the edit in its text; without this call the count would rise while
        // SpellText() stayed as it was.
        StringTarget::SpellReplace(position, length, text);
        ++replacements;
    }
    // An entry is a start and a length, not a start and an end: "teh" at the head of a text is
    // recorded as 0 and 3.
    void SpellShow(int position, int length) override { shown.append({position, length}); }

    int replacements = 0;
    QList<std::pair<int, int>> shown;
};

class SpellSessionTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so words ignored or added in one test do not
    // leak into another. Only "teh" and "fier" have suggestions; "lien", "tehm" and "Zorp" are
    // flagged merely because the list lacks them.
    SpellChecker checker{std::make_shared<FakeDictionary>(
        QStringList{"the", "fire", "crossed", "line", "at", "noon", "and", "a", "crew", "held",
                    "it"},
        QHash<QString, QStringList>{{"teh", {"the", "tea"}}, {"fier", {"fire", "flier"}}})};
};

} // namespace

TEST_F(SpellSessionTest, WalksTheMisspeltWordsInOrder)
{
    RecordingTarget target("teh fier crossed the lien at 12noon, and teh crew's 2nd line");
    SpellSession session(checker, target);
    QStringList words;
    while (!session.Finished()) {
        words << session.Word();
        // Ignore() is what moves the session on; without it the loop would not end.
        session.Ignore();
    }
    // Digits make "12noon" and "2nd" no words to check; "crew's" is one word.
    EXPECT_EQ(words, (QStringList{"teh", "fier", "lien", "teh", "crew's"}));
    EXPECT_EQ(target.replacements, 0);
    ASSERT_FALSE(target.shown.isEmpty());
    EXPECT_EQ(target.shown.first(), std::make_pair(0, 3));
}

TEST_F(SpellSessionTest, ShowsTheWordInItsLineWithSuggestions)
{
    RecordingTarget target("the fire\ncrossed teh line\nat noon");
    SpellSession session(checker, target);
    EXPECT_EQ(session.Word(), "teh");
    // "the fire" and its line break take 0 to 8 and "crossed " takes 9 to 16, so "teh" starts at
    // 17 in the text and at 17 - 9 = 8 in its line.
    EXPECT_EQ(session.Position(), 17);
    EXPECT_EQ(session.Context(), "crossed teh line");
    EXPECT_EQ(session.ContextOffset(), 8);
    EXPECT_EQ(session.Suggestions(), (QStringList{"the", "tea"}));
}

TEST_F(SpellSessionTest, ChangeReplacesOnlyThisOccurrence)
{
    RecordingTarget target("teh fire and teh line");
    SpellSession session(checker, target);
    session.Change("the");
    EXPECT_EQ(target.SpellText(), "the fire and teh line");
    EXPECT_EQ(target.replacements, 1);
    ASSERT_FALSE(session.Finished());
    EXPECT_EQ(session.Word(), "teh");
    EXPECT_EQ(session.Position(), 13);
    session.Change("a");
    EXPECT_EQ(target.SpellText(), "the fire and a line");
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(session.Corrections(), 2);
}

TEST_F(SpellSessionTest, ChangeAllReplacesEveryOccurrenceOfTheWholeWord)
{
    RecordingTarget target("teh fier, teh line\nand tehm: teh crew held teh line");
    SpellSession session(checker, target);
    session.Ignore(); // the first "teh"
    ASSERT_EQ(session.Word(), "fier");
    session.Change("fire");
    ASSERT_EQ(session.Word(), "teh");
    // ChangeAll() works from the current word onward: the first "teh", already ignored, stays, and
    // the three after it change. Whole words are compared, so "tehm" is left for its own turn.
    session.ChangeAll("the");
    EXPECT_EQ(target.SpellText(), "teh fire, the line\nand tehm: the crew held the line");
    EXPECT_EQ(target.replacements, 4); // one for each correction
    ASSERT_FALSE(session.Finished());
    EXPECT_EQ(session.Word(), "tehm");
    session.Ignore();
    EXPECT_TRUE(session.Finished());
}

TEST_F(SpellSessionTest, ChangeAllFromTheFirstOccurrenceReplacesThemAll)
{
    RecordingTarget target("teh fire, teh line, teh crew");
    SpellSession session(checker, target);
    session.ChangeAll("the");
    EXPECT_EQ(target.SpellText(), "the fire, the line, the crew");
    EXPECT_TRUE(session.Finished());
}

TEST_F(SpellSessionTest, ReplacementOfChangeAllIsNotFlaggedAgain)
{
    RecordingTarget target("teh fire, teh line, fier");
    SpellSession session(checker, target);
    // "thee" is not in the word list, so a session that checked its own replacements would stop at
    // the second one instead of at "fier".
    session.ChangeAll("thee");
    EXPECT_EQ(target.SpellText(), "thee fire, thee line, fier");
    EXPECT_EQ(session.Word(), "fier");
}

TEST_F(SpellSessionTest, CancelLeavesTheTextAsItIs)
{
    RecordingTarget target("teh fier crossed teh line");
    SpellSession session(checker, target);
    session.Cancel();
    // Cancelling finishes a session too, so a loop on Finished() ends either way; Cancelled()
    // tells the two endings apart.
    EXPECT_TRUE(session.Finished());
    EXPECT_TRUE(session.Cancelled());
    EXPECT_EQ(target.SpellText(), "teh fier crossed teh line");
    EXPECT_EQ(target.replacements, 0);
}

TEST_F(SpellSessionTest, CancelKeepsTheCorrectionsAlreadyMade)
{
    RecordingTarget target("teh fier crossed teh line");
    SpellSession session(checker, target);
    session.Change("the");
    session.Cancel();
    EXPECT_EQ(target.SpellText(), "the fier crossed teh line");
}

TEST_F(SpellSessionTest, IgnoreAllSkipsLaterOccurrencesAndLaterChecks)
{
    RecordingTarget target("teh fier, teh line, fier");
    SpellSession session(checker, target);
    session.IgnoreAll();
    ASSERT_EQ(session.Word(), "fier");
    session.Ignore();
    ASSERT_EQ(session.Word(), "fier"); // a plain Ignore is for one occurrence
    session.Ignore();
    EXPECT_TRUE(session.Finished());

    RecordingTarget again("teh");
    // A new session on the same checker finds nothing, which shows that the ignored word is kept
    // in the checker and not in the session.
    EXPECT_TRUE(SpellSession(checker, again).Finished());
}

TEST_F(SpellSessionTest, AddWritesTheWordAndSkipsItsLaterOccurrences)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Custom.dct");
    // The path has to be set before Add(), which writes the word there.
    checker.SetCustomDictionary(path);
    RecordingTarget target("Zorp held the line, Zorp and fier");
    SpellSession session(checker, target);
    ASSERT_EQ(session.Word(), "Zorp");
    EXPECT_TRUE(session.Add());
    EXPECT_EQ(session.Word(), "fier");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Zorp\n");
}

TEST_F(SpellSessionTest, TextWithoutMisspeltWordsIsFinishedAtOnce)
{
    for (const char* text : {"", "the fire crossed the line", "  12 34, ... 5th"}) {
        RecordingTarget target(text);
        SpellSession session(checker, target);
        EXPECT_TRUE(session.Finished()) << text;
        EXPECT_FALSE(session.Cancelled());
        EXPECT_EQ(session.Word(), "");
    }
}

TEST(SpellSessionWords, LettersWithInnerApostrophesMakeAWord)
{
    // The outer quotation marks fall away while the inner curly apostrophe stays. "4x4" is dropped
    // for its digits, and the hyphen and the paragraph separator U+2029 both end a word.
    const QString text = QString::fromUtf8("'quoted' crew\u2019s 4x4 rock-slide \u2029caf\u00e9");
    QStringList words;
    for (const SpellSession::Span& span : SpellSession::Words(text))
        words << text.mid(span.position, span.length);
    EXPECT_EQ(words, (QStringList{"quoted", QString::fromUtf8("crew\u2019s"), "rock", "slide",
                                  QString::fromUtf8("caf\u00e9")}));
}
