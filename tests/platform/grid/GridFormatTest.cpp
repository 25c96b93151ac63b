/*
 * Checks two grid helpers against tables of samples: FormatCellText, which shows a cell's text
 * through its column's pattern, and LeadingNumber, which reads the number a cell starts with. The
 * format samples run as separate parameterized tests, the number samples in one loop. Text that is
 * not wholly a number, such as "12 acres", must come back from the formatter unchanged, while the
 * reader still takes 7.5 from "  7.5 acres".
 */
#include "platform/grid/GridFormat.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FormatCase
{
    const char* text;
    const char* pattern;
    const char* shown;
};

class GridFormatTest : public ::testing::TestWithParam<FormatCase>
{
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << '"' << c.text << "\" in " << c.pattern;
}

TEST_P(GridFormatTest, ACellShowsItsNumberInTheColumnPattern)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(grid::FormatCellText(c.text, c.pattern), QString(c.shown))
        << c.text << " in " << c.pattern;
}

// The patterns themselves are the number rules' business; these are the grid's uses of them.
INSTANTIATE_TEST_SUITE_P(
    Patterns, GridFormatTest,
    ::testing::Values(FormatCase{"1234567", "#,0", "1,234,567"}, FormatCase{"0", "#", ""},
                      FormatCase{"1803.75", "$#,0", "$1,804"},
                      FormatCase{"-250000", "$#,0", "-$250,000"}, FormatCase{"7.25", "0.0", "7.3"},
                      FormatCase{"1500", "#,#.00", "1,500.00"},
                      FormatCase{"0.333", "fixed", "0.33"}, FormatCase{"", "$#,0", ""},
                      FormatCase{"abc", "#,0", "abc"}, FormatCase{"12 acres", "#,0", "12 acres"},
                      FormatCase{"5", "", "5"}));

TEST(GridNumbers, ACellsValueIsItsLeadingNumber)
{
    struct
    {
        const char* text;
        double value;
    } cases[] = {{"12", 12},   {"  7.5 acres", 7.5}, {"-3", -3},  {"1,500", 1}, {"$100", 0},
                 {"", 0},      {"abc", 0},           {".5", 0.5}, {"-1", -1},   {"True", -1},
                 {"False", 0}, {"4.2.1", 4.2}};
    // Reading stops at the first character that cannot continue the number: "1,500" gives 1 and
    // "4.2.1" gives 4.2. Text with no number in front gives 0, except "True", which counts as -1.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(grid::LeadingNumber(c.text), c.value) << c.text;
}

} // namespace
