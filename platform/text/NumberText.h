#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>
#include <stdexcept>

// The number and text rules shared by every worksheet and report: reading numbers from typed
// text, turning real numbers into whole numbers, the text form of a single-precision number,
// and the display patterns for numbers, dates and times. Separators are fixed: "." before the
// decimals, "," between thousands, "/" in dates and ":" in times.
namespace numtext {

// A conversion the program cannot make: text that is no number, or a value outside the range
// of the result. It reaches the caller as the run-time error it is.
class ConversionError : public std::runtime_error
{
public:
    enum class Kind { TypeMismatch, Overflow };
    ConversionError(Kind kind, const QString& what);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// --- Reading numbers from text

// The leading number of a text (the reading of typed numbers): blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits and one decimal point. Reading
// stops at the first character that cannot continue the number, so a thousands separator, a
// dollar sign or a letter ends it. No number at the start gives 0: "" -> 0, "12abc" -> 12,
// "1,500" -> 1, "$5" -> 0, "-.5" -> -0.5.
double LeadingNumber(const QString& text);

// The text as a number by the standard conversion: the whole text must be a number; blanks
// around it, a sign, thousands separators in the whole part ("1,500" -> 1500), a decimal point
// and an exponent ("1.5E3") are accepted. Empty for anything else, the empty text included.
std::optional<double> ParseNumber(const QString& text);

// --- Reading typed numbers: every number box and grid cell of the four programs reads the text
// typed or pasted into it through these, so that one text stands for one number everywhere.
// The worksheet applies its own limits (clamps, positions) to the number read.

// The typed text as a number. Where the whole text is a number it is that number (blanks
// around it, a sign, thousands separators in the whole part, a decimal point, an exponent:
// "1,500" is 1500, " -2,000.5 " is -2000.5, "1.5E3" is 1500). Otherwise its leading number,
// with thousands separators in the whole part read as such too: "1,500 acres" is 1500, "12abc"
// is 12, "2.5.1" is 2.5; text without a leading number is 0 ("", "abc", "-", "$5", ",5").
// Blanks inside the leading number are passed over, as LeadingNumber passes over them.
double TypedNumber(const QString& text);
// TypedNumber as a single-precision number; beyond that range, the largest of its sign.
float TypedSingle(const QString& text);
// A typed sum of money: TypedNumber, a dollar sign before the digits taken as part of the
// amount ("$1,500" is 1500, "-$25" and "$-25" are -25); beyond the range of a currency column
// (922,337,203,685,477 dollars), the largest of its sign. In double precision, so that a loss
// of many digits keeps its dollars; an amount held as a single is made one by its holder.
double TypedCurrency(const QString& text);
// TypedNumber rounded to the nearest whole number, halves to even ("12.5" is 12, "3.5" is 4);
// beyond the 32-bit range, the largest of its sign.
qint32 TypedWhole(const QString& text);

// ParseNumber or ConversionError (type mismatch).
double ToDouble(const QString& text);

// The text as a single-precision number by the standard conversion; ConversionError for text
// that is no number (type mismatch) or beyond the single-precision range (overflow).
float ToSingle(const QString& text);

// A double as a single-precision number; ConversionError (overflow) beyond its range.
float ToSingle(double value);

// The text as a 32-bit whole number by the standard conversion: ParseNumber, then rounded with
// halves to even; ConversionError for text that is no number or out of range.
qint32 ToLong(const QString& text);

// --- Whole numbers from real numbers; each raises ConversionError (overflow) when the result
// does not fit, and for a value that is not a number.

// Rounded to the nearest 32-bit whole number, halves to the even one (2.5 -> 2, 3.5 -> 4).
qint32 RoundToLong(double value);

// Rounded to the nearest 32-bit whole number, halves to the even one, as RoundToLong; a value
// beyond the 32-bit range gives the nearest end of it (an infinity too), and NaN gives 0. For
// the figures a worksheet or a report shows, which must show something whatever a file holds.
qint32 NearestLong(double value);

// Rounded to the nearest 16-bit whole number, halves to the even one.
qint16 RoundToInteger(double value);

// Rounded to the nearest 32-bit whole number, halves upwards (2.5 -> 3, -2.5 -> -2).
qint32 RoundHalfUpToLong(double value);

// The whole part, truncated toward zero (-2.7 -> -2).
qint32 TruncateToLong(double value);

// The largest whole number not above the value (-2.7 -> -3).
qint32 FloorToLong(double value);

// --- Text forms of numbers

// A single-precision number as text, in its shortest form with at most 7 significant digits:
// 0.1f -> "0.1", 1234567.0f -> "1234567", 12345678.0f -> "1.234568E+07", 0.00001f -> "1E-05",
// zero -> "0". No thousands separators and no leading blank.
QString SingleText(float value);

// The same for a double, with at most 15 significant digits.
QString DoubleText(double value);

// A number shown through a display pattern. Patterns are made of "0" (a digit always shown),
// "#" (a digit shown only when significant), "," in the whole part (thousands separators),
// "." (the decimal point) and literal characters around them such as "$"; "Fixed" (any case)
// stands for "0.00" and the empty pattern gives the plain text form. The value is first taken
// to its decimal form (7 significant digits for a single, 15 for a double), then rounded to the
// pattern's decimals with halves away from zero (2.5 -> "3", 0.125 -> "0.13"). "#" shows
// nothing for a whole part of 0 ("#" and "#,#" of 0 give "", "#.00" of 0.5 gives ".50"). A
// negative amount has its minus sign before everything else ("$#,0" of -3000 gives "-$3,000");
// an amount that rounds to zero shows no sign.
QString Format(double value, const QString& pattern);
QString Format(float value, const QString& pattern);
QString Format(int value, const QString& pattern);
QString Format(qint64 value, const QString& pattern);

// A date and time shown through a pattern of "yyyy" (four-digit year), "yy" (two-digit year),
// "mm" (two-digit month, or minutes when it follows an hour or precedes seconds), "dd", "hh"
// (00 to 23), "nn" (minutes), "ss" and literal characters: "mm/dd/yyyy", "mm/dd/yy", "hhnn",
// "hhmm", "hh:mm:ss", "yy". The single letters "m", "d", "h", "n" and "s" give the number
// without a leading zero.
QString FormatDate(const QDateTime& when, const QString& pattern);
QString FormatDate(const QDate& date, const QString& pattern);
QString FormatTime(const QTime& time, const QString& pattern);

} // namespace numtext
