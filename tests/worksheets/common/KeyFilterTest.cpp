/*
 * Checks the filters that decide which typed characters a text box accepts. The whole-number
 * filter is run over a table of cases, each giving the text, caret or selection before one key
 * press and the text expected after it. Two single tests cover what the filter lets through,
 * editing keys and pastes, and the filter that takes digits plus a given set of characters.
 */
#include "worksheets/common/KeyFilter.h"

#include "platform/ui/ScopedFakeServices.h"
#include "worksheets/common/TextBox.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct KeyCase
{
    const char* before;
    int selectFrom; // -1: the caret at the end, no selection
    int selectLength;
    char key;
    const char* after;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside KeyCase. A failing
// case then prints as its text, key and result.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << '"' << c.before << "\" + '" << c.key << "' -> \"" << c.after << '"';
}

class WholeNumberKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(WholeNumberKeys, TakeOnlyWhatCanStillMakeAWholeNumber)
{
    const KeyCase& c = GetParam();
    TextBox box;
    KeyFilter::WholeNumber(&box);
    box.SetText(QString::fromLatin1(c.before));
    if (c.selectFrom < 0)
        box.end(false);
    else
        box.setSelection(c.selectFrom, c.selectLength);
    QTest::keyClick(&box, c.key);
    EXPECT_EQ(box.Text().toStdString(), c.after);
}

// The result depends on the selection as well as the text: a minus is refused after "5" and before
// "-5", but with all of "100" selected it replaces the number and leaves "-".
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberKeys,
    ::testing::Values(KeyCase{"50", -1, 0, '.', "50"}, KeyCase{"50", -1, 0, '5', "505"},
                      KeyCase{"12", -1, 0, 'a', "12"}, KeyCase{"12", -1, 0, ',', "12"},
                      KeyCase{"", -1, 0, '-', "-"}, KeyCase{"-", -1, 0, '5', "-5"},
                      KeyCase{"5", -1, 0, '-', "5"}, KeyCase{"-5", 0, 0, '-', "-5"},
                      KeyCase{"100", 0, 3, '-', "-"}, KeyCase{"100", 0, 3, '7', "7"},
                      KeyCase{"0", 0, 1, ' ', "0"}));

TEST(NumberKeys, EditingKeysAndAPasteAreLeftToTheBox)
{
    ui::ScopedFakeServices fake;
    TextBox box;
    KeyFilter::WholeNumber(&box);
    box.SetText(QStringLiteral("75"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("7"));
    // What is pasted reaches the box whole; its change handler reads it.
    box.selectAll();
    fake.PresetClipboard(QStringLiteral("50.5"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("50.5"));
}

TEST(NumberKeys, ACharacterFilterTakesTheDigitsAndItsOwnCharacters)
{
    TextBox box;
    KeyFilter::Characters(&box, QStringLiteral(","));
    // The x, the point and the minus are dropped, so eight keys leave the five characters "1,800".
    QTest::keyClicks(&box, QStringLiteral("1,8x0.0-"));
    EXPECT_EQ(box.Text(), QStringLiteral("1,800"));
}

} // namespace
