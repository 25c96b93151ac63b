/*
 * Reads numbers from text, rounds real numbers to whole ones, and writes numbers, dates and times
 * through display patterns. Reading first reduces the text to a bare ASCII number, strictly in
 * ParseNumber or leniently in LeadingDecimalText, and FromDecimalText then makes the double.
 * Rounding to whole numbers tests the range before the cast. Formatting splits a value into a
 * Decimal, whose digits ApplyPattern rounds and lays out. The functions share no state, and failed
 * conversions travel as ConversionError.
 */
#include "NumberText.h"

#include <QLocale>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace numtext {

ConversionError::ConversionError(Kind kind, const QString& what)
    : std::runtime_error(what.toStdString()), m_kind(kind)
{
}

namespace {

[[noreturn]] void ThrowOverflow()
{
    throw ConversionError(ConversionError::Kind::Overflow, QStringLiteral("Overflow"));
}

[[noreturn]] void ThrowMismatch()
{
    throw ConversionError(ConversionError::Kind::TypeMismatch, QStringLiteral("Type mismatch"));
}

bool IsBlank(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
// ASCII digits only, so the readers can narrow an accepted character to char without loss.
bool IsDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

// Decimal text (digits, at most one point, optional leading minus) to a double.
double FromDecimalText(const std::string& s)
{
    double v = 0;
    // from_chars ignores the C locale but accepts no leading plus, so the callers drop it. The end
    // pointer is not examined: s must hold nothing but the number.
    const auto result = std::from_chars(s.data(), s.data() + s.size(), v);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large is an overflow.
        const auto e = s.find_first_of("eE");
        // The sign of the exponent tells the two range errors apart: "1e-400" gives 0, "1e400"
        // throws.
        const bool negativeExponent = e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-';
        if (negativeExponent)
            return 0.0;
        ThrowOverflow();
    }
    if (result.ec != std::errc())
        ThrowMismatch();
    return v + 0.0; // no negative zero
}

qint32 CheckedLong(double r)
{
    // The test comes before the cast because casting an out-of-range double to an integer is
    // undefined. Callers pass a value already made whole.
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        ThrowOverflow();
    return qint32(r);
}

// The distance from the floor decides, and an exact half goes to the even neighbour: 2.5 has floor
// 2, which is even, and gives 2; -2.5 has floor -3, which is odd, and gives -2. Callers deal with
// infinities and NaN beforehand.
double RoundHalfEven(double v)
{
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff > 0.5)
        return f + 1;
    if (diff < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1;
}

// A number as significant decimal digits d0 d1 d2 ... and the power of ten of d0.
struct Decimal
{
    // 1234.5 is held as digits "12345" with exponent 3. The digits may carry trailing zeros, and
    // rounding may leave them empty, which reads as zero.
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

// Scientific notation makes printf round to the wanted significant digits: 0.125 at 15 digits
// prints as 1.25000000000000e-01, giving "125000000000000" and exponent -1. The value must be
// finite, since the text of an infinity or NaN has no exponent to read.
Decimal ToDecimal(double v, int precision)
{
    Decimal d;
    d.negative = std::signbit(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    const std::string s(buf);
    const auto e = s.find('e');
    // Copying digits only drops the decimal separator, whichever character the C locale uses for
    // it.
    for (size_t i = 0; i < e; ++i)
        if (IsDigit(char16_t(s[i])))
            d.digits += s[i];
    d.exponent = std::stoi(s.substr(e + 1));
    return d;
}

Decimal ToDecimal(qint64 v)
{
    Decimal d;
    d.negative = v < 0;
    // The minus is cut from the text instead of negating v, because the lowest qint64 has no
    // positive counterpart.
    std::string s = std::to_string(v);
    if (d.negative)
        s.erase(0, 1);
    d.digits = s;
    d.exponent = int(s.size()) - 1;
    return d;
}

struct NumberPattern
{
    QString prefix;
    QString suffix;
    int minWhole = 0; // "0" places before the point
    bool group = false;
    bool point = false;
    int minDecimals = 0; // up to the last "0" after the point
    int maxDecimals = 0; // all places after the point
};

// Splits a pattern into literal prefix, number body and literal suffix. "$#,0.0#" gives prefix
// "$", minWhole 1, grouping, minDecimals 1 and maxDecimals 2.
NumberPattern ParsePattern(const QString& pattern)
{
    NumberPattern p;
    auto isBody = [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') ||
               c == QLatin1Char(',');
    };
    qsizetype first = 0;
    // A comma cannot open the body, so one standing before the first "0", "#" or "." stays in the
    // prefix.
    while (first < pattern.size() &&
           !(isBody(pattern[first]) && pattern[first] != QLatin1Char(',')))
        ++first;
    qsizetype last = first;
    // The body ends at the first other character; placeholders after that belong to the suffix as
    // plain text.
    for (qsizetype i = first; i < pattern.size() && isBody(pattern[i]); ++i)
        last = i + 1;
    p.prefix = pattern.left(first);
    p.suffix = pattern.mid(last);
    int afterPoint = 0;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('.')) {
            if (p.point)
                continue;
            p.point = true;
        } else if (!p.point) {
            if (c == QLatin1Char('0'))
                ++p.minWhole;
            else if (c == QLatin1Char(','))
                p.group = true;
        } else if (c != QLatin1Char(',')) {
            ++afterPoint;
            // The position of the last "0" counts, not the number of zeros: ".#0" requires two
            // decimals.
            if (c == QLatin1Char('0'))
                p.minDecimals = afterPoint;
        }
    }
    p.maxDecimals = afterPoint;
    return p;
}

// Works on decimal digits rather than on the double. It takes d by value because rounding changes
// the digits and the exponent in place.
QString ApplyPattern(Decimal d, const QString& patternText)
{
    const NumberPattern p = ParsePattern(patternText);
    const int k = p.maxDecimals;
    // Round half away from zero at the pattern's last decimal place.
    const int keep = d.exponent + k + 1;
    // keep counts the digits down to the last shown place. When negative, even the leading digit
    // lies too low to round up: 0.004 at one decimal has exponent -3, so keep is -1 and the result
    // is zero.
    if (keep < 0) {
        d.digits.clear();
    } else if (keep < int(d.digits.size())) {
        // The first dropped digit alone decides. With keep 0 it is the leading digit: 0.06 at one
        // decimal drops the 6, rounds up and becomes 0.1.
        const bool up = d.digits[size_t(keep)] >= '5';
        d.digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            // The carry runs left through nines. 9.99 at one decimal keeps "99", turns it into
            // "00", then gains a leading 1 and a higher exponent: "100" with exponent 1, which is
            // 10.0.
            while (i >= 0 && d.digits[size_t(i)] == '9')
                d.digits[size_t(i--)] = '0';
            if (i >= 0) {
                ++d.digits[size_t(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    // Place 0 is the units, 1 the tens, -1 the tenths. Places outside the stored digits read as
    // zero, which covers short and emptied digit strings.
    auto digitAt = [&d](int place) {
        const int i = d.exponent - place;
        return i >= 0 && i < int(d.digits.size()) ? d.digits[size_t(i)] : '0';
    };
    std::string whole;
    for (int place = d.exponent; place >= 0; --place)
        whole += digitAt(place);
    // A whole part of zero becomes empty here, so only the "0" places of the pattern can bring a
    // zero back.
    const auto nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? std::string() : whole.substr(nonZero);
    std::string decimals;
    for (int place = -1; place >= -k; --place)
        decimals += digitAt(place);
    // Decided after rounding and before padding, so -0.001 through "0.00" shows "0.00" without a
    // minus.
    const bool zero = whole.empty() && decimals.find_first_not_of('0') == std::string::npos;

    if (int(whole.size()) < p.minWhole)
        whole.insert(0, size_t(p.minWhole) - whole.size(), '0');
    // Grouping follows the zero padding, so 5 through "0,000" gives "0,005". Working from the
    // right keeps the remaining positions valid, and stopping above 0 prevents a leading comma.
    if (p.group)
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(size_t(i), 1, ',');
    // Only optional places lose their zeros: 1.5 through "0.0#" has decimals "50" and shows "1.5".
    while (int(decimals.size()) > p.minDecimals && decimals.back() == '0')
        decimals.pop_back();

    QString out;
    if (d.negative && !zero)
        out += QLatin1Char('-');
    out += p.prefix;
    out += QString::fromStdString(whole);
    // The point depends on the pattern alone, so 3 through "0.##" shows "3." with nothing after
    // it.
    if (p.point) {
        out += QLatin1Char('.');
        out += QString::fromStdString(decimals);
    }
    out += p.suffix;
    return out;
}

QString PatternOf(const QString& pattern)
{
    if (pattern.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0.00");
    return pattern;
}

QString Shortest(double value, int precision)
{
    // Answered first so that a negative zero shows no sign.
    if (value == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QString::number(value);
    // to_chars, unlike printf, ignores the C locale that the desktop sets, so the decimal point
    // stays a point whatever the user's regional settings.
    char buf[64];
    const auto result =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    // The upper case is for the exponent letter: "1.234568e+07" becomes "1.234568E+07". The buffer
    // holds any result at the 7 or 15 digits asked for, so the error code is not consulted.
    return QString::fromLatin1(buf, int(result.ptr - buf)).toUpper();
}

QString Pad(int v, int width)
{
    return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
}

} // namespace

namespace {

// The decimal text of the leading number (blanks passed over, an optional sign, digits and one
// point), empty when it has no digit. With separators, a comma after a digit and before the
// point continues the number as a thousands separator.
std::string LeadingDecimalText(const QString& text, bool separators)
{
    std::string s;
    bool digits = false;
    bool point = false;
    bool started = false;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (IsBlank(c))
            continue;
        // A sign counts only before anything else but blanks; later it ends the number, so "5-3"
        // reads as 5. The plus is not copied because from_chars would refuse it.
        if (!started && (c == '+' || c == '-')) {
            started = true;
            if (c == '-')
                s += '-';
            continue;
        }
        started = true;
        if (IsDigit(c)) {
            s += char(c);
            digits = true;
        } else if (c == '.' && !point) {
            s += '.';
            // An accepted separator adds nothing to s and reading goes on: "1,500 acres" yields
            // "1500", but "1" when separators is false.
            point = true;
        } else if (!(separators && c == ',' && digits && !point)) {
            break;
        }
    }
    // A lone sign or point counts as no number, so FromDecimalText is not handed text it would
    // reject.
    return digits ? s : std::string();
}

} // namespace

// Unlike LeadingNumberWithSeparators, this lets the overflow error of a number with too many
// digits reach the caller.
double LeadingNumber(const QString& text)
{
    const std::string s = LeadingDecimalText(text, false);
    return s.empty() ? 0.0 : FromDecimalText(s);
}

namespace {

// The leading number with thousands separators in its whole part read as such; digits beyond
// the range of a double give the largest number of their sign.
double LeadingNumberWithSeparators(const QString& text)
{
    const std::string s = LeadingDecimalText(text, true);
    if (s.empty())
        return 0.0;
    try {
        return FromDecimalText(s);
    } catch (const ConversionError&) {
        // The minus is the first character of s when there is one, so it picks the end of the
        // range.
        return s.front() == '-' ? -DBL_MAX : DBL_MAX;
    }
}

double Clamped(double value, double largest)
{
    return std::clamp(value, -largest, largest);
}

} // namespace

double TypedNumber(const QString& text)
{
    // The strict reading goes first because only it knows exponents: "1.5E3" is 1500, while "1.5E3
    // acres" falls to the leading number, 1.5.
    if (const std::optional<double> whole = ParseNumber(text))
        return *whole;
    return LeadingNumberWithSeparators(text);
}

float TypedSingle(const QString& text)
{
    // Clamped while still a double, since casting a value beyond the float range is undefined.
    return float(Clamped(TypedNumber(text), double(FLT_MAX)));
}

double TypedCurrency(const QString& text)
{
    // The dollar sign may stand before or after the sign, but before every digit.
    QString amount = text;
    // Only blanks and signs may precede the dollar sign, and only one is removed: "$$5" becomes
    // "$5", which reads as 0.
    for (qsizetype i = 0; i < amount.size(); ++i) {
        const QChar c = amount[i];
        if (c == QLatin1Char('$')) {
            amount.remove(i, 1);
            break;
        }
        if (!IsBlank(c.unicode()) && c != QLatin1Char('+') && c != QLatin1Char('-'))
            break;
    }
    return Clamped(TypedNumber(amount), 922337203685477.0);
}

qint32 TypedWhole(const QString& text)
{
    // The limit is the same on both sides, so -3000000000 gives -2147483647, and RoundToLong
    // cannot overflow.
    return RoundToLong(Clamped(TypedNumber(text), 2147483647.0));
}

// The index i moves once through the trimmed text while s collects the number without its plus and
// commas. The text is a number only if i reaches the end, so a blank inside, as in "1 500", makes
// it none.
std::optional<double> ParseNumber(const QString& text)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && IsBlank(text[i].unicode()))
        ++i;
    while (end > i && IsBlank(text[end - 1].unicode()))
        --end;
    std::string s;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            s += '-';
        ++i;
    }
    bool digits = false;
    for (; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (IsDigit(c)) {
            s += char(c);
            digits = true;
        } else if (c == ',' && digits) {
            continue; // thousands separators in the whole part
        } else {
            break;
        }
    }
    if (i < end && text[i] == QLatin1Char('.')) {
        s += '.';
        for (++i; i < end && IsDigit(text[i].unicode()); ++i) {
            s += char(text[i].unicode());
            digits = true;
        }
    }
    // One flag covers both sides of the point, so "5." and ".5" pass and "." does not.
    if (!digits)
        return std::nullopt;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        std::string e = "e";
        qsizetype j = i + 1;
        if (j < end && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            e += char(text[j++].unicode());
        bool expDigits = false;
        for (; j < end && IsDigit(text[j].unicode()); ++j) {
            e += char(text[j].unicode());
            expDigits = true;
        }
        // An exponent letter without digits rejects the whole text; "2E" is not read as 2.
        if (!expDigits)
            return std::nullopt;
        s += e;
        i = j;
    }
    if (i != end)
        return std::nullopt;
    try {
        return FromDecimalText(s);
    } catch (const ConversionError&) {
        // A number beyond the range of a double, such as "1E400", also gives the empty result
        // instead of an exception.
        return std::nullopt;
    }
}

double ToDouble(const QString& text)
{
    const auto v = ParseNumber(text);
    if (!v)
        ThrowMismatch();
    return *v;
}

float ToSingle(const QString& text)
{
    return ToSingle(ToDouble(text));
}

float ToSingle(double value)
{
    // The range test must precede the narrowing cast, which is undefined outside it.
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        ThrowOverflow();
    return float(value);
}

qint32 ToLong(const QString& text)
{
    return RoundToLong(ToDouble(text));
}

qint32 RoundToLong(double value)
{
    if (!std::isfinite(value))
        ThrowOverflow();
    // The range is tested after rounding: 2147483647.4 fits, while 2147483647.5 rounds to
    // 2147483648 and throws.
    return CheckedLong(RoundHalfEven(value));
}

qint32 NearestLong(double value)
{
    // NaN is caught first because it fails both comparisons below and would reach the cast.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (value <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(RoundHalfEven(value));
}

qint16 RoundToInteger(double value)
{
    if (!std::isfinite(value))
        ThrowOverflow();
    const double r = RoundHalfEven(value);
    // Tested on the rounded value: 32767.4 fits, 32767.5 becomes 32768 and overflows, and -32768.5
    // rounds to the even -32768 and fits.
    if (r < -32768.0 || r > 32767.0)
        ThrowOverflow();
    return qint16(r);
}

qint32 RoundHalfUpToLong(double value)
{
    if (!std::isfinite(value))
        ThrowOverflow();
    const double f = std::floor(value);
    // Measuring from the floor sends halves upwards for negative values too: -2.5 has floor -3 and
    // a distance of 0.5, giving -2.
    return CheckedLong(value - f >= 0.5 ? f + 1 : f);
}

qint32 TruncateToLong(double value)
{
    // CheckedLong also rejects infinities and NaN, which trunc passes through. Since the fraction
    // goes first, 2147483647.9 still fits.
    return CheckedLong(std::trunc(value));
}

qint32 FloorToLong(double value)
{
    return CheckedLong(std::floor(value));
}

QString SingleText(float value)
{
    // Seven digits hide the error that widening exposes: 0.1f becomes about 0.1000000015 as a
    // double and still shows "0.1".
    return Shortest(double(value), 7);
}

QString DoubleText(double value)
{
    return Shortest(value, 15);
}

QString Format(double value, const QString& pattern)
{
    const QString p = PatternOf(pattern);
    if (p.isEmpty())
        return DoubleText(value);
    if (!std::isfinite(value))
        return QString::number(value);
    // Rounding to 15 digits first restores the decimal that was meant: 1.005 is stored slightly
    // below that value, becomes 1.00500000000000, and shows "1.01" through "0.00".
    return ApplyPattern(ToDecimal(value, 15), p);
}

QString Format(float value, const QString& pattern)
{
    const QString p = PatternOf(pattern);
    if (p.isEmpty())
        return SingleText(value);
    if (!std::isfinite(value))
        return QString::number(value);
    return ApplyPattern(ToDecimal(double(value), 7), p);
}

QString Format(int value, const QString& pattern)
{
    return Format(qint64(value), pattern);
}

QString Format(qint64 value, const QString& pattern)
{
    const QString p = PatternOf(pattern);
    if (p.isEmpty())
        return QString::number(value);
    // The digits come straight from the integer, not through a double, so large values keep all of
    // them.
    return ApplyPattern(ToDecimal(value), p);
}

// Works in three passes: the pattern is cut into tokens, each "m" run is settled as month or
// minute from its neighbours, and the tokens are then written out. The second pass needs the full
// list because it looks both ways.
QString FormatDate(const QDateTime& when, const QString& pattern)
{
    enum Kind { Literal, Year, Month, Day, Hour, Minute, Second, MonthOrMinute };
    struct Token
    {
        Kind kind;
        int length;
        QString text;
    };
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        qsizetype j = i;
        // Letters match in either case, so "Mm" is one run of two.
        while (j < pattern.size() && pattern[j].toLower() == c)
            ++j;
        const int run = int(j - i);
        Kind kind = Literal;
        switch (c.unicode()) {
        case 'y':
            kind = Year;
            break;
        case 'm':
            kind = MonthOrMinute;
            break;
        case 'd':
            kind = Day;
            break;
        case 'h':
            kind = Hour;
            break;
        case 'n':
            kind = Minute;
            break;
        case 's':
            kind = Second;
            break;
        default:
            break;
        }
        if (kind == Literal) {
            // A backslash makes the next character literal, so "\d" shows "d"; at the very end of
            // the pattern it shows itself.
            if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
                tokens.push_back({Literal, 1, QString(pattern[i + 1])});
                i += 2;
            } else {
                tokens.push_back({Literal, 1, QString(pattern[i])});
                ++i;
            }
            continue;
        }
        tokens.push_back({kind, run, QString()});
        i = j;
    }
    // "m" means minutes right after an hour or right before seconds.
    for (size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].kind != MonthOrMinute)
            continue;
        // Literals are skipped in both directions, so the colon in "hh:mm" does not hide the hour.
        // Earlier runs are already settled: in "hh:mm mm" the second run follows a minute and
        // becomes the month.
        Kind before = Literal;
        for (size_t b = t; b-- > 0;)
            if (tokens[b].kind != Literal) {
                before = tokens[b].kind;
                break;
            }
        Kind after = Literal;
        for (size_t a = t + 1; a < tokens.size(); ++a)
            if (tokens[a].kind != Literal) {
                after = tokens[a].kind;
                break;
            }
        tokens[t].kind =
            (tokens[t].length <= 2 && (before == Hour || after == Second)) ? Minute : Month;
    }
    const QDate d = when.date();
    const QTime tm = when.time();
    // The C locale keeps month and day names in English whatever the user's settings.
    const QLocale c = QLocale::c();
    QString out;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Literal:
            out += t.text;
            break;
        case Year:
            if (t.length >= 3)
                out += Pad(d.year(), 4);
            else if (t.length == 2)
                out += Pad(d.year() % 100, 2);
            else
                out += QString::number(d.dayOfYear());
            break;
        case Month:
            if (t.length >= 4)
                out += c.monthName(d.month(), QLocale::LongFormat);
            else if (t.length == 3)
                out += c.monthName(d.month(), QLocale::ShortFormat);
            else
                out += Pad(d.month(), t.length);
            break;
        case Day:
            if (t.length >= 4)
                out += c.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (t.length == 3)
                out += c.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else
                out += Pad(d.day(), t.length);
            break;
        case Hour:
            // Longer runs pad no further than two digits: "hhh" shows 9 as "09".
            out += Pad(tm.hour(), std::min(t.length, 2));
            break;
        case Minute:
            out += Pad(tm.minute(), std::min(t.length, 2));
            break;
        case Second:
            out += Pad(tm.second(), std::min(t.length, 2));
            break;
        case MonthOrMinute:
            break;
        }
    }
    return out;
}

QString FormatDate(const QDate& date, const QString& pattern)
{
    return FormatDate(QDateTime(date, QTime(0, 0)), pattern);
}

QString FormatTime(const QTime& time, const QString& pattern)
{
    // Date letters in the pattern would show this fixed day.
    return FormatDate(QDateTime(QDate(1899, 12, 30), time), pattern);
}

} // namespace numtext
