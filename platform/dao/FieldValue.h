#pragma once

#include "platform/dao/Schema.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace dao::fieldValue {

// The size a Text field holds when its definition gives none, and the most any holds.
constexpr int DefaultTextSize = 50;
constexpr int MaxTextSize = 255;

// The most characters a Text field holds: its size, or the default when it gives none.
inline int TextSize(const FieldDef& field)
{
    return field.size > 0 ? field.size : DefaultTextSize;
}

// The checked, stored form of a value written to a field: qint64, double, QString or null.
// Out-of-range numbers throw err::Overflow, text that is too long err::FieldTooSmall, a value
// that is no number where one is wanted err::TypeMismatch.
QVariant ToStorage(const FieldDef& field, const QVariant& value);
// The value a caller reads from a stored one: int for the whole-number types (Boolean -1/0),
// float for Single, double for Double and Currency (four places), QDateTime for Date, QString
// for Text and Memo, an invalid QVariant for null.
QVariant FromStorage(FieldType type, const QVariant& stored);
// The same for a field: a Text value longer than the field, which only a file another program
// wrote holds, reads as its first characters that fit the field.
QVariant FromStorage(const FieldDef& field, const QVariant& stored);
// A text read from a field, cut to the field's size when it is a Text field.
QString FittedText(const FieldDef& field, QString text);
// FromStorage of an integer and of a real as SQLite keeps them.
QVariant FromStoredInteger(FieldType type, qint64 stored);
QVariant FromStoredReal(FieldType type, double stored);

// A stored number as its field's type holds it. A file written by another program may hold any
// number in any column; one beyond the type's range reads as the nearest value the type holds
// (a Long of 10^11 as 2147483647, a Single of 1e308 as the largest Single, an infinity as the
// largest finite value), so that no reader meets a value the field cannot have. Reals become
// whole numbers with halves to even.
qint32 NearestWhole(FieldType type, qint64 stored);
qint32 NearestWhole(FieldType type, double stored);
float NearestSingle(double stored);
double NearestCurrency(double stored);
double NearestDouble(double stored);

// The SQLite column type that holds a field; it keeps the Jet type readable (and gives the
// column the right affinity and, for text, case-insensitive comparison).
QString ColumnDeclaration(const FieldDef& field);
// The field type of a column declared by ColumnDeclaration (best guess for other columns).
FieldDef FieldFromDeclaration(const QString& name, const QString& declType);

QString TypeName(FieldType type);
bool TypeFromName(const QString& name, FieldType* type);

QString DateToText(const QDateTime& date);
QDateTime DateFromText(const QString& text);

// Whether the type keeps text (and so compares without regard to case).
inline bool IsText(FieldType t)
{
    return t == FieldType::Text || t == FieldType::Memo;
}

} // namespace dao::fieldValue
