#pragma once

#include "platform/dao/Recordset.h"
#include "platform/dao/SourceDatabase.h"

#include <QString>

#include <memory>

// The two moves of every procedure that works through a whole table: open it in the order of
// its primary key, and visit its rows first to last.
namespace TableWalk {

// A table-type recordset on the table with the index "PrimaryKey" set.
inline std::unique_ptr<dao::Recordset> OpenIndexed(dao::SourceDatabase& db, const QString& table)
{
    std::unique_ptr<dao::Recordset> rs = db.OpenTable(table);
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

// Calls visit for every row of the recordset, first to last. visit may delete the current row:
// the walk goes on with the row after it.
template <typename Visit> void ForEachRow(dao::Recordset& rs, Visit visit)
{
    if (rs.RecordCount() <= 0)
        return;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        visit();
        rs.MoveNext();
    }
}

} // namespace TableWalk
