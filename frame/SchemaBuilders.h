#pragma once

#include "platform/dao/Schema.h"

#include <QString>
#include <QStringList>

// Short builders for the table definitions of the current and the older layout, so each table
// reads as the list of its fields.
namespace SchemaBuilders {

inline dao::FieldDef Field(const char* name, dao::FieldType type, int size = 0)
{
    dao::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    return f;
}
inline dao::FieldDef Long(const char* name)
{
    return Field(name, dao::FieldType::Long);
}
inline dao::FieldDef Counter(const char* name)
{
    return Field(name, dao::FieldType::Counter);
}
inline dao::FieldDef Memo(const char* name)
{
    return Field(name, dao::FieldType::Memo);
}
inline dao::FieldDef Text(const char* name, int size)
{
    return Field(name, dao::FieldType::Text, size);
}
inline dao::FieldDef Currency(const char* name)
{
    return Field(name, dao::FieldType::Currency);
}
inline dao::FieldDef Single(const char* name)
{
    return Field(name, dao::FieldType::Single);
}

// The primary index, which every table has under the name "PrimaryKey".
inline dao::IndexDef Primary(const QStringList& fields)
{
    dao::IndexDef index;
    index.name = QStringLiteral("PrimaryKey");
    index.fields = fields;
    index.primary = true;
    index.unique = true;
    return index;
}

// A further index of a table, neither primary nor unique.
inline dao::IndexDef Index(const char* name, const QStringList& fields)
{
    dao::IndexDef index;
    index.name = QString::fromLatin1(name);
    index.fields = fields;
    return index;
}

} // namespace SchemaBuilders
