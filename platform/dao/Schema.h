#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace dao {

// Field types of a Jet table. Counter is a Long auto-increment key that also accepts keys
// given explicitly; Boolean is stored as -1 and 0.
enum class FieldType {
    Boolean,
    Byte,
    Integer,
    Long,
    Counter,
    Currency,
    Single,
    Double,
    Date,
    Text,
    Memo
};

struct FieldDef
{
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // Text only: the most characters it holds (Jet's default 50 when 0)
    bool required = false;
    QVariant defaultValue{}; // null: none
};

struct IndexDef
{
    QString name;       // "PrimaryKey" for the primary index
    QStringList fields; // key fields in order
    bool primary = false;
    bool unique = false; // implied by primary
};

} // namespace dao
