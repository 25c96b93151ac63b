/*
 * Pins down how text becomes numbers and how numbers and dates become text, mostly through tables
 * of inputs and expected results. Reading comes in several strengths: LeadingNumber() takes what
 * it can from the start, ParseNumber() wants the whole text to be a number, the To... conversions
 * throw a ConversionError, and the Typed... readers give 0 or the nearest end of the range instead
 * of failing. Rounding to whole numbers sends halves to even unless the function names another
 * rule, whereas Format() rounds halves away from zero. A change to one of these rules should
 * therefore fail in its own table.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace numtext;

namespace {

struct LeadingCase
{
    const char* text;
    double expected;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTypedText)
{
    // White space is skipped even between digits, so "1 500" reads 1500 and "\t 9\n1" reads 91. A
    // comma, a second point or an exponent letter ends the number: "1,500" reads 1 and "12e3"
    // reads 12.
    const LeadingCase cases[] = {
        {"", 0},         {"12abc", 12},    {"  42", 42}, {"1,500", 1}, {"$5", 0},
        {"5$", 5},       {"-7.25", -7.25}, {"+3", 3},    {".5", 0.5},  {"-.5", -0.5},
        {"1.2.3", 1.2},  {"abc", 0},       {"-", 0},     {"--5", 0},   {"1 500", 1500},
        {"\t 9\n1", 91}, {"3.", 3},        {"12e3", 12}, {"0050", 50}, {"-0", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
    // The table can't show this, because -0.0 compares equal to 0.0; only the sign bit tells them
    // apart.
    EXPECT_FALSE(std::signbit(LeadingNumber("-0")));
}

TEST(ParseNumber, AcceptsThousandsSeparatorsWhereATextIsConvertedWhole)
{
    EXPECT_EQ(ParseNumber("1,500"), 1500.0);
    EXPECT_EQ(ParseNumber(" 1,234,567.5 "), 1234567.5);
    EXPECT_EQ(ParseNumber("-2.5"), -2.5);
    EXPECT_EQ(ParseNumber("1.5E3"), 1500.0);
    EXPECT_EQ(ParseNumber("0"), 0.0);
    EXPECT_EQ(ParseNumber(".25"), 0.25);
    // Blanks around a number are accepted above, but "1 2" is refused, unlike in LeadingNumber().
    // A separator needs a digit before it, and an exponent letter needs digits after it.
    for (const char* bad : {"", " ", "abc", "12abc", ",5", "1.5E", "$5", "1 2", "-", "."})
        EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
}

TEST(ParseNumber, ConversionsOfTextRaiseTypeMismatchAndOverflow)
{
    EXPECT_FLOAT_EQ(ToSingle(QStringLiteral("1,500")), 1500.0f);
    // Both are halves and go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(ToLong(QStringLiteral("2.5")), 2);
    EXPECT_EQ(ToLong(QStringLiteral("3.5")), 4);
    // EXPECT_THROW would check only the type of the exception; catching it here lets the kind be
    // compared as well.
    try {
        ToSingle(QStringLiteral("abc"));
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.kind(), ConversionError::Kind::TypeMismatch);
    }
    try {
        // 1E39 is a well-formed number that a double holds, but the largest float is about 3.4E38,
        // so the error is an overflow and not a mismatch.
        ToSingle(QStringLiteral("1E39"));
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.kind(), ConversionError::Kind::Overflow);
    }
    EXPECT_THROW(ToLong(QStringLiteral("3000000000")), ConversionError);
    // A null text is an error here, whereas TypedNumber() reads an empty one as 0.
    EXPECT_THROW(ToDouble(QString()), ConversionError);
}

// The one reading of a typed number, as every box and cell of the four programs stores it:
// the number, as a single, as money and as a whole number.
struct TypedCase
{
    const char* text;
    double number;
    float single;
    double currency;
    qint32 whole;
};

TEST(TypedNumber, OneTextReadsOneNumberWhateverItIsTypedInto)
{
    constexpr float Largest = std::numeric_limits<float>::max();
    // Separators are dropped without checking the size of the groups, so "1,5" reads 15, but one
    // after the decimal point ends the number, so "2.5,1" reads 2.5. Whole numbers round halves to
    // even: -2000.5 gives -2000 and 3.5 gives 4. The lower end for whole numbers is -2147483647,
    // one above the smallest qint32.
    const TypedCase cases[] = {
        // thousands separators are read as such, also before other text
        {"1,500", 1500, 1500, 1500, 1500},
        {" -2,000.5 ", -2000.5, -2000.5f, -2000.5, -2000},
        {"1,234,567", 1234567, 1234567, 1234567, 1234567},
        {"1,500 acres", 1500, 1500, 1500, 1500},
        {"1,5", 15, 15, 15, 15},
        {"2.5,1", 2.5, 2.5f, 2.5, 2},
        // the leading number of other text; none reads 0
        {"12abc", 12, 12, 12, 12},
        {"7x", 7, 7, 7, 7},
        {"3.5", 3.5, 3.5f, 3.5, 4},
        {"-.5", -0.5, -0.5f, -0.5, 0},
        {"1 500", 1500, 1500, 1500, 1500},
        {"1.5E3", 1500, 1500, 1500, 1500},
        {"", 0, 0, 0, 0},
        {"abc", 0, 0, 0, 0},
        {"-", 0, 0, 0, 0},
        {",5", 0, 0, 0, 0},
        // a dollar sign opens a sum of money only
        {"$1,500", 0, 0, 1500, 0},
        {"-$25", 0, 0, -25, 0},
        {"$-25", 0, 0, -25, 0},
        {"25$", 25, 25, 25, 25},
        // beyond the ranges, the largest of each sign
        {"1E39", 1e39, Largest, 922337203685477.0, 2147483647},
        {"-3000000000", -3e9, -3e9f, -3e9, -2147483647},
        {"1234567890123", 1234567890123.0, 1234567890123.0f, 1234567890123.0, 2147483647},
    };
    for (const TypedCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_DOUBLE_EQ(TypedNumber(text), c.number) << c.text;
        EXPECT_EQ(TypedSingle(text), c.single) << c.text;
        EXPECT_DOUBLE_EQ(TypedCurrency(text), c.currency) << c.text;
        EXPECT_EQ(TypedWhole(text), c.whole) << c.text;
    }
    // 400 nines exceed even a double, whose largest value is about 1.8E308, so the limit must hold
    // when the conversion itself overflows.
    const QString huge = QString(400, QLatin1Char('9'));
    EXPECT_EQ(TypedSingle(huge), Largest);
    EXPECT_EQ(TypedSingle(QLatin1Char('-') + huge), -Largest);
}

struct RoundCase
{
    double value;
    qint32 halfEven;
    qint32 halfUp;
    qint32 truncated;
    qint32 floored;
};

TEST(WholeNumbers, RoundHalvesToEvenUnlessAnotherRuleIsNamed)
{
    // Half up means towards positive infinity, so -2.5 gives -2 and -3.5 gives -3. Truncating and
    // flooring part only below zero: -2.7 gives -2 and -3. The last row is the largest double
    // below 0.5; adding 0.5 to it yields exactly 1.0, so rounding by adding and flooring would
    // wrongly give 1.
    const RoundCase cases[] = {
        {2.5, 2, 3, 2, 2},
        {3.5, 4, 4, 3, 3},
        {-2.5, -2, -2, -2, -3},
        {-3.5, -4, -3, -3, -4},
        {0.5, 0, 1, 0, 0},
        {1.4999, 1, 1, 1, 1},
        {2.7, 3, 3, 2, 2},
        {-2.7, -3, -3, -2, -3},
        {0, 0, 0, 0, 0},
        {50.5, 50, 51, 50, 50},
        {0.49999999999999994, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToLong(c.value), c.halfEven) << c.value;
        EXPECT_EQ(RoundHalfUpToLong(c.value), c.halfUp) << c.value;
        EXPECT_EQ(TruncateToLong(c.value), c.truncated) << c.value;
        EXPECT_EQ(FloorToLong(c.value), c.floored) << c.value;
    }
    EXPECT_EQ(RoundToInteger(32767.4), 32767);
    // The range applies to the rounded value: -2147483648.4 lies below the smallest qint32 but
    // rounds to it, so it is accepted.
    EXPECT_EQ(RoundToLong(-2147483648.4), std::numeric_limits<qint32>::min());
}

TEST(WholeNumbers, OutOfRangeIsAnOverflowError)
{
    // The tie goes to the even neighbour 2147483648, one past the largest qint32. In the same way
    // 32767.5 becomes 32768 and leaves the 16-bit range.
    EXPECT_THROW(RoundToLong(2147483647.5), ConversionError);
    EXPECT_THROW(RoundToLong(-2147483649.0), ConversionError);
    // Comparisons with NaN are false, so a test for "too small or too large" alone would let it
    // through.
    EXPECT_THROW(RoundToLong(std::nan("")), ConversionError);
    EXPECT_THROW(RoundToLong(std::numeric_limits<double>::infinity()), ConversionError);
    EXPECT_THROW(RoundToInteger(32767.5), ConversionError);
    EXPECT_THROW(RoundToInteger(-32769.0), ConversionError);
    EXPECT_THROW(TruncateToLong(3e9), ConversionError);
    EXPECT_THROW(ToSingle(1e39), ConversionError);
    EXPECT_NO_THROW(ToSingle(3e38));
}

TEST(WholeNumbers, AFigureBeyondTheRangeIsShownAsTheNearestEndOfIt)
{
    const qint32 max = std::numeric_limits<qint32>::max();
    const qint32 min = std::numeric_limits<qint32>::min();
    EXPECT_EQ(NearestLong(2.5), 2);
    EXPECT_EQ(NearestLong(-3.5), -4);
    // A tie just inside the range still goes to even; the one below would round to 2147483648 and
    // is held at the largest value.
    EXPECT_EQ(NearestLong(2147483646.5), 2147483646);
    EXPECT_EQ(NearestLong(2147483647.5), max);
    EXPECT_EQ(NearestLong(-2147483649.0), min);
    EXPECT_EQ(NearestLong(3.4e38), max);
    EXPECT_EQ(NearestLong(std::numeric_limits<double>::infinity()), max);
    EXPECT_EQ(NearestLong(-std::numeric_limits<double>::infinity()), min);
    // NaN has no nearest end, so it is shown as 0.
    EXPECT_EQ(NearestLong(std::nan("")), 0);
}

struct SingleCase
{
    float value;
    const char* text;
};

TEST(SingleText, ShowsAtMostSevenSignificantDigitsInShortestForm)
{
    // Seven digits before the point are the limit for plain notation: 1234567 stays as it is,
    // while 10000000 has eight and becomes 1E+07. 12345678 is also rounded to seven digits, giving
    // 1.234568E+07. Small values switch between 0.0001 and 0.00001, and negative zero loses its
    // sign.
    const SingleCase cases[] = {
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {10000000.0f, "1E+07"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-0.5f, "-0.5"},
        {7.5f, "7.5"},
        {10.0f, "10"},
        {1500.0f, "1500"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.0f / 3.0f, "0.3333333"},
        {123.456f, "123.456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SingleText(c.value), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(DoubleText(0.1), "0.1");
    EXPECT_EQ(DoubleText(1.0 / 3.0), "0.333333333333333");
}

struct FormatCase
{
    double value;
    const char* pattern;
    const char* text;
};

TEST(Format, DisplayPatternsOfWorksheetsAndReports)
{
    // Rounding follows the decimal form, not the stored binary: 1.005 is held slightly below that
    // value and still gives 1.01. "0" forces a digit and "#" drops a zero, so 0 under "#,#.00" is
    // ".00". A carry may add a digit or a group: 0.95 becomes "1.0" and 999.5 becomes "1,000". The
    // minus sign precedes the dollar sign and vanishes when the result rounds to zero.
    const FormatCase cases[] = {
        {1234.5, "0", "1235"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.4, "0", "0"},
        {-0.4, "0", "0"},
        {7, "0.0", "7.0"},
        {7.25, "0.0", "7.3"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {0.333, "0.00", "0.33"},
        {0, "#", ""},
        {0.4, "#", ""},
        {5, "#", "5"},
        {1234567, "#", "1234567"},
        {0, "#,#", ""},
        {1234.6, "#,#", "1,235"},
        {0, "#,0", "0"},
        {1234567, "#,0", "1,234,567"},
        {999.5, "#,0", "1,000"},
        {-1500, "#,0", "-1,500"},
        {1000, "#,0.00", "1,000.00"},
        {0.5, "#,0.00", "0.50"},
        {0, "#,#.00", ".00"},
        {1234.5, "#,#.00", "1,234.50"},
        {0.5, "#.00", ".50"},
        {12.345, "#.00", "12.35"},
        {0.9, "#.0", ".9"},
        {0.95, "#.0", "1.0"},
        {0, "$0", "$0"},
        {12.5, "$0", "$13"},
        {0, "$#,0", "$0"},
        {-3000, "$#,0", "-$3,000"},
        {1234567.8, "$#,0", "$1,234,568"},
        {0, "$#,#", "$"},
        {2500, "$#,#", "$2,500"},
        {0.5, "fixed", "0.50"},
        {12, "Fixed", "12.00"},
        {1.5, "0.0 acres", "1.5 acres"},
        {999999.5, "#,0", "1,000,000"},
        {0.004, "0.00", "0.00"},
        {-0.004, "0.00", "0.00"},
        {123456789012.0, "#,0", "123,456,789,012"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.value << " " << c.pattern;
}

TEST(Format, SinglesAreRoundedFromTheirSevenDigitForm)
{
    // 0.125f is exact, 2.675f is stored as 2.67499995...: shown from "2.675000" it rounds up.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(2.675, "0.00"), "2.68");
    EXPECT_EQ(Format(1234.5f, "$#,0"), "$1,235");
    EXPECT_EQ(Format(0.1f + 0.2f, "0.0000000"), "0.3000000");
    EXPECT_EQ(Format(1500.0f, "#,#.00"), "1,500.00");
}

TEST(Format, WholeNumbersKeepEveryDigit)
{
    EXPECT_EQ(Format(0, "#"), "");
    EXPECT_EQ(Format(60, "0"), "60");
    EXPECT_EQ(Format(-1200, "$#,0"), "-$1,200");
    EXPECT_EQ(Format(2147483647, "#,0"), "2,147,483,647");
    // This value needs 63 bits and a double keeps 53, so a detour through double would change the
    // last digits.
    EXPECT_EQ(Format(qint64(-9223372036854775807LL), "#,0"), "-9,223,372,036,854,775,807");
    // An empty pattern gives the plain shortest form.
    EXPECT_EQ(Format(42, ""), "42");
    EXPECT_EQ(Format(0.5f, ""), "0.5");
}

TEST(FormatDate, DateAndTimePatterns)
{
    const QDateTime when(QDate(2004, 7, 4), QTime(14, 35, 9));
    const struct
    {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"mm/dd/yyyy", "07/04/2004"},
        {"mm/dd/yy", "07/04/04"},
        {"hhnn", "1435"},
        {"hhmm", "1435"},
        {"hh:mm:ss", "14:35:09"},
        {"yy", "04"},
        {"m/d/yyyy", "7/4/2004"},
        {"hh:nn", "14:35"},
        {"mm:ss", "35:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDate(when, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.pattern;
    EXPECT_EQ(FormatDate(QDate(2010, 1, 2), "mm/dd/yy"), "01/02/10");
    EXPECT_EQ(FormatTime(QTime(9, 5, 0), "hhnn"), "0905");
    EXPECT_EQ(FormatTime(QTime(0, 0, 0), "hh:mm:ss"), "00:00:00");
}

} // namespace
