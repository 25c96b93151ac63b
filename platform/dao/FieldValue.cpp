/*
 * Converts values between the form callers use and the form SQLite columns keep, by field type.
 * The two directions treat misfits differently: ToStorage checks a value on its way in and throws
 * a DaoError when it does not fit, while the FromStorage family accepts whatever a column holds
 * and pulls it to a value of the field's type. FromStorage sends integers and reals to
 * FromStoredInteger and FromStoredReal and handles text itself; these share the Nearest functions
 * and the date serial conversion. ColumnDeclaration and FieldFromDeclaration turn field types into
 * column declarations and back, so the two must change together. The functions keep no changing
 * state between calls.
 */
#include "platform/dao/FieldValue.h"
#include "platform/dao/DaoError.h"

#include <QLocale>
#include <algorithm>
#include <QRegularExpression>
#include <cfloat>
#include <cmath>

namespace dao::fieldValue {

namespace {

// Being noreturn, this and Mismatch let the callers end a branch with the call and need no value
// after it.
[[noreturn]] void Overflow(const FieldDef& field)
{
    throw DaoError(err::Overflow,
                   "Overflow: the value does not fit the field '" + field.name + "'.");
}

[[noreturn]] void Mismatch(const FieldDef& field, const QVariant& value)
{
    throw DaoError(err::TypeMismatch, "Data type conversion error: '" + value.toString() +
                                          "' cannot be stored in the field '" + field.name + "'.");
}

// Bool is left out on purpose: true has to become -1, which AsNumber does, and not the 1 an
// integer conversion would give.
bool IsIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The number a value of a number type holds: read at once from the int, qint64, float or
// double callers mostly give, which the general conversion would take the long way.
qint64 WholeOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        return v.value<int>();
    case QMetaType::LongLong:
        return v.value<qint64>();
    default:
        return v.toLongLong();
    }
}

// The counterpart of WholeOf for real results. A 64-bit integer beyond 2^53 may lose its last
// digits here, which is why AsWhole takes integers through WholeOf instead.
double RealOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
        return v.value<double>();
    case QMetaType::Float:
        return double(v.value<float>());
    case QMetaType::Int:
        return double(v.value<int>());
    case QMetaType::LongLong:
        return double(v.value<qint64>());
    default:
        return v.toDouble();
    }
}

// A value as a real number, the way Jet converts one into a numeric field.
double AsNumber(const FieldDef& field, const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (IsIntegral(value) || value.typeId() == QMetaType::Double ||
        value.typeId() == QMetaType::Float)
        return RealOf(value);
    // Text counts as a number only when all of it, apart from surrounding spaces, parses as one.
    // The C locale keeps the decimal point a full stop whatever the user's settings, and empty
    // text fails to parse, so it ends in Mismatch rather than 0.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString t = value.toString().trimmed();
        bool ok = false;
        const double d = QLocale::c().toDouble(t, &ok);
        if (!ok)
            Mismatch(field, value);
        return d;
    }
    Mismatch(field, value);
}

// The value as a whole number within low and high, both included, or an Overflow error. Integers
// are compared exactly as integers; Booleans, reals and text go through AsNumber and are rounded
// first.
qint64 AsWhole(const FieldDef& field, const QVariant& value, qint64 low, qint64 high)
{
    // Unsigned 64-bit values are compared before any signed conversion: 2^64 - 1 would turn into
    // -1 and pass the range check of an Integer field. No lower check is needed, as the callers'
    // lower bounds are zero or less.
    if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong) {
        if (value.toULongLong() > quint64(high))
            Overflow(field);
        return qint64(value.toULongLong());
    }
    if (IsIntegral(value)) {
        const qint64 n = WholeOf(value);
        if (n < low || n > high)
            Overflow(field);
        return n;
    }
    const double d = AsNumber(field, value);
    // This has to come before the range check, since NaN compares false with both bounds and would
    // slip through to the integer cast.
    if (!std::isfinite(d))
        Overflow(field);
    const double r = std::nearbyint(d); // halves to even, as Jet rounds into whole numbers
    // The rounded number is what must fit, not the one given: for a Byte, 254.5 rounds to 254 and
    // is stored, while 255.5 rounds to 256 and overflows.
    if (r < double(low) || r > double(high))
        Overflow(field);
    return qint64(r);
}

} // namespace

QVariant ToStorage(const FieldDef& field, const QVariant& value)
{
    // Null is accepted for every field type here; whether the field may be empty is not checked.
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (field.type) {
    case FieldType::Boolean: {
        // The four words are recognised in any case and with spaces around them. Other text falls
        // through to AsNumber, so "5" is stored as -1 and "0" as 0, while "maybe" is a type
        // mismatch.
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            if (t.compare("true", Qt::CaseInsensitive) == 0 ||
                t.compare("yes", Qt::CaseInsensitive) == 0)
                return QVariant(qint64(-1));
            if (t.compare("false", Qt::CaseInsensitive) == 0 ||
                t.compare("no", Qt::CaseInsensitive) == 0)
                return QVariant(qint64(0));
        }
        return QVariant(qint64(AsNumber(field, value) != 0.0 ? -1 : 0));
    }
    case FieldType::Byte:
        return QVariant(AsWhole(field, value, 0, 255));
    case FieldType::Integer:
        return QVariant(AsWhole(field, value, -32768, 32767));
    // A Counter has the range of a Long; nothing here checks that its value is unique.
    case FieldType::Long:
    case FieldType::Counter:
        return QVariant(AsWhole(field, value, INT32_MIN, INT32_MAX));
    case FieldType::Currency: {
        const double d = AsNumber(field, value);
        // Rounds to four places by way of whole ten-thousandths: 1.23456 becomes 12345.6, then
        // 12346, and is stored as 1.2346. The range is checked on the scaled number.
        const double scaled = std::nearbyint(d * 10000.0);
        if (!std::isfinite(d) || std::fabs(scaled) > 9.2233720368547758e18)
            Overflow(field);
        return QVariant(scaled / 10000.0);
    }
    case FieldType::Single: {
        const double d = AsNumber(field, value);
        if (std::isfinite(d) && std::fabs(d) > double(FLT_MAX))
            Overflow(field);
        // The trip through float drops the digits a Single cannot hold, so the column keeps
        // exactly what a reader will get: 0.1 is stored as 0.10000000149011612.
        return QVariant(double(float(d)));
    }
    case FieldType::Double:
        return QVariant(AsNumber(field, value));
    // Dates are stored as text whatever form they come in. A number is taken as a date serial and
    // converted by the reading code, so 1.5 is stored as "1899-12-31 12:00:00". A type not listed
    // leaves dt invalid, as unreadable text does, and both end in Mismatch.
    case FieldType::Date: {
        QDateTime dt;
        if (value.typeId() == QMetaType::QDateTime)
            dt = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0));
        else if (value.typeId() == QMetaType::QString)
            dt = DateFromText(value.toString());
        else if (IsIntegral(value) || value.typeId() == QMetaType::Double ||
                 value.typeId() == QMetaType::Float)
            dt = FromStorage(FieldType::Date, QVariant(value.toDouble())).toDateTime();
        if (!dt.isValid())
            Mismatch(field, value);
        return QVariant(DateToText(dt));
    }
    case FieldType::Text: {
        const QString t = value.toString();
        const int size = TextSize(field);
        // Both sizes count UTF-16 units, so a character outside the basic plane uses up two. A
        // text written by a caller is refused when too long, never cut; cutting happens only on
        // reading, in FittedText.
        if (t.size() > size)
            throw DaoError(err::FieldTooSmall,
                           "The field '" + field.name +
                               "' is too small to accept the amount of data you attempted to add.");
        return QVariant(t);
    }
    case FieldType::Memo:
        return QVariant(value.toString());
    }
    return value;
}

namespace {

// A Jet date serial: days since 30 December 1899, the fraction the time of day. Before that day
// the whole part counts back and the fraction still counts forward.
QDateTime DateOfSerial(double serial)
{
    // Truncating toward zero gives the day and the absolute remainder the time: -1.25 is one day
    // back, 29 December 1899, at 06:00, not 18:00 of the day before.
    const double days = std::trunc(serial);
    const qint64 secs = std::llround(std::fabs(serial - days) * 86400.0);
    // Rounding to seconds can give a full 86400, as for 1.999999; the division carries that into
    // the next day and the remainder below makes the time 00:00:00.
    const QDate date = QDate(1899, 12, 30).addDays(qint64(days) + secs / 86400);
    return QDateTime(date, QTime(0, 0).addSecs(int(secs % 86400)));
}

} // namespace

namespace {

// The range of a whole-number type.
std::pair<qint64, qint64> WholeRange(FieldType type)
{
    // Long and Counter share the default range. Boolean would land there too, but the readers
    // handle it before they ask for a range.
    switch (type) {
    case FieldType::Byte:
        return {0, 255};
    case FieldType::Integer:
        return {-32768, 32767};
    default:
        return {INT32_MIN, INT32_MAX};
    }
}

// The largest Currency amount: 2^63 - 1 ten-thousandths.
constexpr double kCurrencyMax = 922337203685477.5807;

} // namespace

// Clamping before the cast is what makes the narrowing to 32 bits keep the value.
qint32 NearestWhole(FieldType type, qint64 stored)
{
    const auto [low, high] = WholeRange(type);
    return qint32(std::clamp(stored, low, high));
}

qint32 NearestWhole(FieldType type, double stored)
{
    // NaN has no nearest value and std::clamp would hand it back unchanged, so it reads as 0, here
    // and in the other Nearest functions.
    if (std::isnan(stored))
        return 0;
    const auto [low, high] = WholeRange(type);
    // Clamping is done while the number is still a double, because casting one outside the qint32
    // range is undefined. 2.5 gives 2 and 3.5 gives 4.
    return qint32(std::clamp(std::nearbyint(stored), double(low), double(high)));
}

float NearestSingle(double stored)
{
    if (std::isnan(stored))
        return 0.0f;
    // The clamp comes before the narrowing, so that a double beyond the float range, or an
    // infinity, becomes the largest Single of its sign.
    return float(std::clamp(stored, -double(FLT_MAX), double(FLT_MAX)));
}

double NearestCurrency(double stored)
{
    if (std::isnan(stored))
        return 0.0;
    // For a huge value the multiplication may overflow to infinity; the clamp comes last and so
    // still gives the largest amount.
    return std::clamp(std::nearbyint(stored * 10000.0) / 10000.0, -kCurrencyMax, kCurrencyMax);
}

double NearestDouble(double stored)
{
    if (std::isnan(stored))
        return 0.0;
    return std::clamp(stored, -DBL_MAX, DBL_MAX);
}

QVariant FromStoredInteger(FieldType type, qint64 stored)
{
    switch (type) {
    case FieldType::Boolean:
        return QVariant(int(double(stored) != 0.0 ? -1 : 0));
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Counter:
        return QVariant(NearestWhole(type, stored));
    case FieldType::Currency:
        return QVariant(NearestCurrency(double(stored)));
    case FieldType::Single:
        return QVariant(NearestSingle(double(stored)));
    case FieldType::Double:
        return QVariant(double(stored));
    // A whole number in a date column is a serial without a time, so 2 reads as midnight on 1
    // January 1900.
    case FieldType::Date:
        return QVariant(DateOfSerial(double(stored)));
    // A number found in a text column reads as its digits, 42 as "42"; the field's size is not
    // known here and is applied by the FieldDef form of FromStorage.
    case FieldType::Text:
    case FieldType::Memo:
        return QVariant(QString::number(stored));
    }
    return QVariant(stored);
}

QVariant FromStoredReal(FieldType type, double stored)
{
    switch (type) {
    case FieldType::Boolean:
        return QVariant(int(stored != 0.0 ? -1 : 0));
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Counter:
        return QVariant(NearestWhole(type, stored));
    case FieldType::Currency:
        return QVariant(NearestCurrency(stored));
    case FieldType::Single:
        return QVariant(NearestSingle(stored));
    case FieldType::Double:
        return QVariant(NearestDouble(stored));
    case FieldType::Date:
        return QVariant(DateOfSerial(stored));
    case FieldType::Text:
    case FieldType::Memo:
        return QVariant(QVariant(stored).toString());
    }
    return QVariant(stored);
}

QVariant FromStorage(FieldType type, const QVariant& stored)
{
    // Integers and reals as SQLite gives them are never null.
    const int storedType = stored.typeId();
    if (storedType == QMetaType::LongLong)
        return FromStoredInteger(type, stored.value<qlonglong>());
    if (storedType == QMetaType::Double)
        return FromStoredReal(type, stored.value<double>());
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    // Text, or bytes.
    switch (type) {
    // Content that does not parse as a number converts to 0.0, so "abc" in a Long column reads as
    // 0 and in a Boolean column as false; reading does not throw for it, unlike ToStorage.
    case FieldType::Boolean:
        return QVariant(int(stored.toDouble() != 0.0 ? -1 : 0));
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Counter:
        return QVariant(NearestWhole(type, stored.toDouble()));
    case FieldType::Currency:
        return QVariant(NearestCurrency(stored.toDouble()));
    case FieldType::Single:
        return QVariant(NearestSingle(stored.toDouble()));
    case FieldType::Double:
        return QVariant(NearestDouble(stored.toDouble()));
    case FieldType::Date:
        // Text that DateFromText cannot read gives a QVariant holding an invalid QDateTime, so
        // callers should test the date itself.
        if (stored.typeId() == QMetaType::QString)
            return QVariant(DateFromText(stored.toString()));
        return QVariant(DateOfSerial(stored.toDouble()));
    case FieldType::Text:
    case FieldType::Memo:
        return QVariant(stored.toString());
    }
    return stored;
}

QVariant FromStorage(const FieldDef& field, const QVariant& stored)
{
    QVariant value = FromStorage(field.type, stored);
    // Only Text has a size to keep to; Memo passes at any length.
    if (field.type == FieldType::Text && !value.isNull() &&
        value.toString().size() > TextSize(field))
        value = FittedText(field, value.toString());
    return value;
}

QString FittedText(const FieldDef& field, QString text)
{
    if (field.type != FieldType::Text || text.size() <= TextSize(field))
        return text;
    // Never half of a character that takes two.
    qsizetype keep = TextSize(field);
    // The index is valid because TextSize is at least 1 and the text is longer than that. With
    // size 3 and a surrogate pair in the third and fourth units, two units are kept.
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    text.truncate(keep);
    return text;
}

QString TypeName(FieldType type)
{
    switch (type) {
    case FieldType::Boolean:
        return "Boolean";
    case FieldType::Byte:
        return "Byte";
    case FieldType::Integer:
        return "Integer";
    case FieldType::Long:
        return "Long";
    case FieldType::Counter:
        return "Counter";
    case FieldType::Currency:
        return "Currency";
    case FieldType::Single:
        return "Single";
    case FieldType::Double:
        return "Double";
    case FieldType::Date:
        return "Date";
    case FieldType::Text:
        return "Text";
    case FieldType::Memo:
        return "Memo";
    }
    return "Memo";
}

// Looks up the names TypeName gives, in any case. When none matches it returns false and leaves
// *type as it was. A new field type has to be added to the list here as well as to TypeName.
bool TypeFromName(const QString& name, FieldType* type)
{
    static const FieldType all[] = {FieldType::Boolean, FieldType::Byte,    FieldType::Integer,
                                    FieldType::Long,    FieldType::Counter, FieldType::Currency,
                                    FieldType::Single,  FieldType::Double,  FieldType::Date,
                                    FieldType::Text,    FieldType::Memo};
    for (FieldType t : all) {
        if (TypeName(t).compare(name, Qt::CaseInsensitive) == 0) {
            *type = t;
            return true;
        }
    }
    return false;
}

// Each declaration names the Jet type first and ends in a word that gives SQLite's affinity.
QString ColumnDeclaration(const FieldDef& field)
{
    // SQLite looks for INT, TEXT, REAL or DOUB inside the declaration to choose the affinity, so
    // these words matter as much as the leading one. A Text field without a size is declared with
    // the default, and reads back with size 50.
    switch (field.type) {
    case FieldType::Boolean:
        return "BOOLEAN INTEGER";
    case FieldType::Byte:
        return "BYTE INTEGER";
    case FieldType::Integer:
        return "SHORT INTEGER";
    case FieldType::Long:
        return "LONG INTEGER";
    case FieldType::Counter:
        return "COUNTER INTEGER";
    case FieldType::Currency:
        return "CURRENCY REAL";
    case FieldType::Single:
        return "SINGLE REAL";
    case FieldType::Double:
        return "DOUBLE";
    case FieldType::Date:
        return "DATETIME TEXT";
    case FieldType::Text:
        return QString("TEXT(%1) COLLATE NOCASE")
            .arg(field.size > 0 ? field.size : DefaultTextSize);
    case FieldType::Memo:
        return "MEMO TEXT COLLATE NOCASE";
    }
    return "TEXT";
}

// The leading words are tested before the general searches: "COUNTER INTEGER" also contains INT
// and "CURRENCY REAL" also contains REAL, and they would otherwise read as Long and Double. "LONG
// INTEGER" has no test of its own and is caught by the INT search.
FieldDef FieldFromDeclaration(const QString& name, const QString& declType)
{
    FieldDef f;
    f.name = name;
    const QString d = declType.trimmed().toUpper();
    // The size must be given for a Text field: "TEXT(300)" becomes Text with size 255, while a
    // plain "TEXT" matches nothing and ends as Memo, as does any unknown declaration.
    static const QRegularExpression textSize("^TEXT\\s*\\((\\d+)\\)");
    const auto m = textSize.match(d);
    if (d.startsWith("BOOLEAN") || d.startsWith("BIT") || d.startsWith("YESNO"))
        f.type = FieldType::Boolean;
    else if (d.startsWith("BYTE"))
        f.type = FieldType::Byte;
    else if (d.startsWith("SHORT") || d.startsWith("SMALLINT"))
        f.type = FieldType::Integer;
    else if (d.startsWith("COUNTER") || d.startsWith("AUTOINCREMENT"))
        f.type = FieldType::Counter;
    else if (d.startsWith("CURRENCY") || d.startsWith("MONEY"))
        f.type = FieldType::Currency;
    else if (d.startsWith("SINGLE"))
        f.type = FieldType::Single;
    else if (d.startsWith("DATETIME") || d.startsWith("DATE"))
        f.type = FieldType::Date;
    else if (m.hasMatch()) {
        f.type = FieldType::Text;
        // A Jet text field holds at most 255 characters, whatever a file declares.
        f.size = std::min(m.captured(1).toInt(), MaxTextSize);
    } else if (d.contains("INT"))
        f.type = FieldType::Long;
    else if (d.contains("REAL") || d.contains("FLOA") || d.contains("DOUB"))
        f.type = FieldType::Double;
    else
        f.type = FieldType::Memo;
    return f;
}

// Fixed widths with leading zeros make the text of four-digit years sort in time order.
// Milliseconds and the time zone are not kept.
QString DateToText(const QDateTime& date)
{
    const QDate d = date.date();
    const QTime t = date.time();
    return QString("%1-%2-%3 %4:%5:%6")
        .arg(d.year(), 4, 10, QChar('0'))
        .arg(d.month(), 2, 10, QChar('0'))
        .arg(d.day(), 2, 10, QChar('0'))
        .arg(t.hour(), 2, 10, QChar('0'))
        .arg(t.minute(), 2, 10, QChar('0'))
        .arg(t.second(), 2, 10, QChar('0'));
}

// Tries the form DateToText writes first, then ISO forms such as "2024-03-05T10:20:30". A date
// alone reads as midnight. Text that fits none gives an invalid QDateTime, which ToStorage turns
// into a type mismatch.
QDateTime DateFromText(const QString& text)
{
    const QString t = text.trimmed();
    QDateTime dt = QDateTime::fromString(t, "yyyy-MM-dd HH:mm:ss");
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, "yyyy-MM-dd");
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

} // namespace dao::fieldValue
