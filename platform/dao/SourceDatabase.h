#pragma once

#include "platform/dao/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

namespace dao {

class Recordset;

// A database that an import reads: one of our own files (Database) or an outside Jet file
// (JetDatabase). Both hand out the same recordsets, so an import reads either line by line
// alike: set an index, seek, move, read fields, or select rows by SQL.
class SourceDatabase
{
public:
    virtual ~SourceDatabase() = default;

    virtual QStringList TableNames() const = 0;
    virtual bool TableExists(const QString& table) const = 0;
    virtual std::vector<FieldDef> Fields(const QString& table) const = 0;
    virtual std::vector<IndexDef> Indexes(const QString& table) const = 0;
    // A table-type recordset (SetIndex, Seek, Move..., Field).
    virtual std::unique_ptr<Recordset> OpenTable(const QString& table) = 0;
    // A recordset from a SELECT, values from outside bound as parameters.
    virtual std::unique_ptr<Recordset> OpenRecordset(const QString& sql,
                                                     const QVariantList& params = {}) = 0;
    virtual void Close() = 0;
};

} // namespace dao
