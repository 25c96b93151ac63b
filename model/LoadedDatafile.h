#pragma once

#include "frame/u11Datafile.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QVariantList>
#include <memory>

namespace model {

// The loaded data file's database, nullptr when none is loaded.
inline dao::Database* LoadedDatafileIfAny()
{
    return u11Datafile::DatafileDB();
}

// The loaded data file's database; with none loaded a DaoError, as any other database failure.
inline dao::Database& LoadedDatafile()
{
    dao::Database* db = LoadedDatafileIfAny();
    if (!db)
        throw dao::DaoError(dao::err::ObjectClosed,
                            QStringLiteral("Object invalid or no longer set: no data file"));
    return *db;
}

// A table-type recordset on the loaded file, its current index "PrimaryKey".
inline std::unique_ptr<dao::Recordset> OpenKeyedTable(const QString& table)
{
    auto rs = LoadedDatafile().OpenTable(table);
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

// Whether the table holds the row with the keys of its "PrimaryKey" index. A save that finds
// its own row missing asks this of the rows it depends on before it adds the row again.
inline bool KeyedRowExists(const QString& table, const QVariantList& keys)
{
    auto rs = OpenKeyedTable(table);
    rs->Seek(QStringLiteral("="), keys);
    const bool found = !rs->NoMatch();
    rs->Close();
    return found;
}

} // namespace model
