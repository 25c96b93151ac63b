#include "frame/u19RowData.h"

#include "platform/dao/DaoError.h"
#include "platform/text/NumberText.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace u19RowData {

namespace {

[[noreturn]] void TypeMismatch()
{
    throw dao::DaoError(dao::err::TypeMismatch, QStringLiteral("Type mismatch"));
}

[[noreturn]] void Overflow()
{
    throw dao::DaoError(dao::err::Overflow, QStringLiteral("Overflow"));
}

bool IsInteger(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The number a field holds, as the standard numeric conversions read it: numbers as they are,
// True as -1, and text that reads as a number; anything else is a type mismatch.
double NumberOf(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (IsInteger(type) || type == QMetaType::Double || type == QMetaType::Float)
        return value.toDouble();
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        // The shared reading of numbers from text: thousands separators are taken ("1,500"),
        // words such as "inf" or "nan" are not.
        const std::optional<double> number = numtext::ParseNumber(value.toString());
        if (!number)
            TypeMismatch();
        return *number;
    }
    TypeMismatch();
}

} // namespace

QString FieldString(const dao::Recordset& rs, const QString& field)
{
    if (rs.NoMatch())
        return QString();
    const QVariant value = rs.Field(field);
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // The standard text of a number: "1E-05", "1.234568E+07", and "0" for either zero.
    case QMetaType::Float:
        return numtext::SingleText(value.toFloat());
    case QMetaType::Double:
        return numtext::DoubleText(value.toDouble());
    default:
        return value.toString();
    }
}

qint32 FieldLong(const dao::Recordset& rs, const QString& field)
{
    if (rs.NoMatch())
        return 0;
    // A whole number or a Null as the recordset holds it, read without a QVariant.
    using Held = dao::Recordset::HeldValue;
    const Held held = rs.Held(field);
    if (held.kind == Held::Kind::Int)
        return held.i;
    if (held.kind == Held::Kind::Null)
        return 0;
    const QVariant value = rs.Field(field);
    // The form the data layer gives every whole-number field, read without a conversion.
    if (value.typeId() == QMetaType::Int)
        return value.value<int>();
    if (value.isNull())
        return 0;
    if (IsInteger(value.typeId())) {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (!ok || number < std::numeric_limits<qint32>::min() ||
            number > std::numeric_limits<qint32>::max())
            Overflow();
        return static_cast<qint32>(number);
    }
    // Rounded to the nearest, halves to even (the default rounding mode).
    const double rounded = std::nearbyint(NumberOf(value));
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<qint32>::min() ||
        rounded > std::numeric_limits<qint32>::max())
        Overflow();
    return static_cast<qint32>(rounded);
}

float FieldSingle(const dao::Recordset& rs, const QString& field)
{
    if (rs.NoMatch())
        return 0.0f;
    using Held = dao::Recordset::HeldValue;
    const Held held = rs.Held(field);
    if (held.kind == Held::Kind::Float)
        return held.f;
    if (held.kind == Held::Kind::Null)
        return 0.0f;
    if (held.kind == Held::Kind::Int)
        return static_cast<float>(double(held.i));
    if (held.kind == Held::Kind::Double) {
        if (std::isfinite(held.d) && std::fabs(held.d) > std::numeric_limits<float>::max())
            Overflow();
        return static_cast<float>(held.d);
    }
    const QVariant value = rs.Field(field);
    if (value.typeId() == QMetaType::Float)
        return value.value<float>();
    if (value.isNull())
        return 0.0f;
    const double number =
        value.typeId() == QMetaType::Double ? value.value<double>() : NumberOf(value);
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
        Overflow();
    return static_cast<float>(number);
}

qint32 FieldLongIn(const dao::Recordset& rs, const QString& field, qint32 low, qint32 high)
{
    return std::clamp(FieldLong(rs, field), low, high);
}

float FieldSingleIn(const dao::Recordset& rs, const QString& field, float low, float high)
{
    return std::clamp(FieldSingle(rs, field), low, high);
}

} // namespace u19RowData
