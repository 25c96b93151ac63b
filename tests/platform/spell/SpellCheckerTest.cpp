/*
 * Checks which words SpellChecker accepts and what it writes to the custom dictionary. A word
 * passes if the language dictionary, the custom file, an added word or the ignore list covers it.
 * Most tests use a small fake dictionary, so that a made-up word can only pass through the
 * checker's own lists, and compare the file byte for byte in a temporary directory.
 */
#include "platform/spell/FakeDictionary.h"
#include "platform/spell/HunspellDictionary.h"
#include "platform/spell/SpellChecker.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace spell;

namespace {

// Returns a marker for a file that can't be opened, so that a missing file isn't mistaken for an
// empty one.
QString ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

// Writes without text translation, so the line breaks under test reach the disk unchanged. The
// file is closed on return, before a checker reads it.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::shared_ptr<const Dictionary> Fake()
{
    return std::make_shared<FakeDictionary>(QStringList{"the", "fire", "line"});
}

} // namespace

TEST(SpellChecker, EnglishDictionaryAcceptsWordsAndSuggestsCorrections)
{
    SpellChecker checker;
    EXPECT_TRUE(checker.Check("suppression"));
    EXPECT_TRUE(checker.Check("Forest"));
    EXPECT_TRUE(checker.Check("don't"));
    EXPECT_FALSE(checker.Check("recieve"));
    EXPECT_TRUE(checker.Suggestions("recieve").contains("receive"));
}

TEST(SpellChecker, WordOfTheCustomDictionaryIsAcceptedWithTheEnglishDictionary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Custom.dct");
    // Mixes both kinds of line break and ends with a blank line; a "\r" left on the first word
    // would make its lookup fail.
    WriteFile(path, "Tovalysis\r\nfirebreakline\n\n");
    SpellChecker checker;
    // Shows that the word isn't in the English dictionary, so the later acceptance must come from
    // the file.
    EXPECT_FALSE(checker.Check("Tovalysis"));
    checker.SetCustomDictionary(path);
    EXPECT_TRUE(checker.Check("Tovalysis"));
    EXPECT_TRUE(checker.Check("firebreakline"));
    EXPECT_FALSE(checker.Check("Tovalisys"));
}

TEST(SpellChecker, AddedWordIsAppendedToTheCustomDictionaryAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Custom.dct");
    SpellChecker checker(Fake());
    checker.SetCustomDictionary(path); // missing: made by the first word
    EXPECT_FALSE(checker.Check("Zorp"));
    EXPECT_TRUE(checker.AddWord("Zorp"));
    EXPECT_TRUE(checker.Check("Zorp"));
    // Read while the checker is still alive: the word must be on disk when AddWord returns, not
    // when the checker is destroyed.
    EXPECT_EQ(ReadFile(path), "Zorp\n");
    EXPECT_TRUE(checker.AddWord("gleep"));
    EXPECT_EQ(ReadFile(path), "Zorp\ngleep\n");

    // A second checker shares no memory with the first, so it can know these words only from the
    // file.
    SpellChecker later(Fake());
    later.SetCustomDictionary(path);
    EXPECT_TRUE(later.Check("Zorp"));
    EXPECT_TRUE(later.Check("gleep"));
}

TEST(SpellChecker, AddedWordStartsANewLineAfterAFileWithoutFinalLineBreak)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Custom.dct");
    WriteFile(path, "alpha\r\nbeta");
    SpellChecker checker(Fake());
    checker.SetCustomDictionary(path);
    EXPECT_TRUE(checker.AddWord("gamma"));
    // Without the added break the last line would read "betagamma". The existing "\r\n" is kept,
    // while new breaks are "\n".
    EXPECT_EQ(ReadFile(path), "alpha\r\nbeta\ngamma\n");
}

TEST(SpellChecker, AddingToAnUnwritableCustomDictionaryFailsButAcceptsTheWord)
{
    QTemporaryDir dir;
    SpellChecker checker(Fake());
    checker.SetCustomDictionary(dir.filePath("no such folder/Custom.dct"));
    // False reports the failed write only; the word is still held in memory.
    EXPECT_FALSE(checker.AddWord("Zorp"));
    EXPECT_TRUE(checker.Check("Zorp"));
}

TEST(SpellChecker, WithoutCustomDictionaryAnAddedWordLastsForTheChecker)
{
    SpellChecker checker(Fake());
    EXPECT_TRUE(checker.AddWord("Zorp"));
    EXPECT_TRUE(checker.Check("Zorp"));
    // Added words belong to one checker, so a new one rejects the word.
    EXPECT_FALSE(SpellChecker(Fake()).Check("Zorp"));
}

TEST(SpellChecker, CustomWordsFollowTheCapitalsOfTheirEntry)
{
    struct Case
    {
        const char* entry;
        const char* word;
        bool accepted;
    };
    // A lower-case entry also matches capitalised and in full capitals. Capitals in an entry are
    // required, though "ZORP" still passes for "Zorp".
    const Case cases[] = {
        {"gleep", "gleep", true}, {"gleep", "Gleep", true},      {"gleep", "GLEEP", true},
        {"Zorp", "Zorp", true},   {"Zorp", "ZORP", true},        {"Zorp", "zorp", false},
        {"NVC", "nvc", false},    {"McGleep", "Mcgleep", false},
    };
    for (const Case& c : cases) {
        // A new checker for each row keeps earlier entries from affecting the result.
        SpellChecker checker(Fake());
        checker.AddWord(c.entry);
        EXPECT_EQ(checker.Check(c.word), c.accepted) << c.entry << " / " << c.word;
    }
}

TEST(SpellChecker, IgnoredWordIsAcceptedButNotWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Custom.dct");
    SpellChecker checker(Fake());
    checker.SetCustomDictionary(path);
    checker.IgnoreAll("Zorp");
    EXPECT_TRUE(checker.Check("Zorp"));
    // Ignoring must not even create an empty file.
    EXPECT_FALSE(QFile::exists(path));
    checker.ClearIgnoreAll();
    EXPECT_FALSE(checker.Check("Zorp"));
}

TEST(SpellChecker, MissingLanguageDictionaryIsReported)
{
    QTemporaryDir dir;
    // The error comes from the constructor, before any word is looked up.
    EXPECT_THROW(HunspellDictionary(dir.filePath("xx.aff"), dir.filePath("xx.dic")),
                 std::runtime_error);
}
