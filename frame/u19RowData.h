#pragma once

#include "platform/dao/Recordset.h"

#include <QString>

// Typed readers of one field of a record positioned by a keyed seek (or a move): the neutral
// value "" or 0 when the seek found nothing or the field is Null. Other values are converted
// as the standard conversions do (to an integer halves go to even); text that is no number is
// a type-mismatch error (dao::DaoError), and an integer out of range an overflow.
namespace u19RowData {

QString FieldString(const dao::Recordset& rs, const QString& field);
qint32 FieldLong(const dao::Recordset& rs, const QString& field);
float FieldSingle(const dao::Recordset& rs, const QString& field);

// FieldLong and FieldSingle of a field whose valid values lie between low and high (a percent,
// a priority, a rating): a stored value outside them, which only a file another program wrote
// can hold, reads as the nearest valid one.
qint32 FieldLongIn(const dao::Recordset& rs, const QString& field, qint32 low, qint32 high);
float FieldSingleIn(const dao::Recordset& rs, const QString& field, float low, float high);

inline QString FieldString(const dao::Recordset* rs, const QString& field)
{
    return FieldString(*rs, field);
}
inline qint32 FieldLong(const dao::Recordset* rs, const QString& field)
{
    return FieldLong(*rs, field);
}
inline float FieldSingle(const dao::Recordset* rs, const QString& field)
{
    return FieldSingle(*rs, field);
}

} // namespace u19RowData
