#pragma once

#include "frame/u11Datafile.h"
#include "platform/dao/DaoError.h"

#include <memory>

namespace model {

// The loaded data file's database; with none loaded a DaoError, as any other database failure.
inline dao::Database& LoadedDatafile()
{
    if (!u11Datafile::DatafileDB)
        throw dao::DaoError(dao::err::ObjectClosed,
                            QStringLiteral("Object invalid or no longer set: no data file"));
    return *u11Datafile::DatafileDB;
}

// A table-type recordset on the loaded file, its current index "PrimaryKey".
inline std::unique_ptr<dao::Recordset> OpenKeyedTable(const QString& table)
{
    auto rs = LoadedDatafile().OpenTable(table);
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

} // namespace model
