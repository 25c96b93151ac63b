#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The rows of one table of the loaded file, read in one query and grouped by a key field (the
// rows of each outcome), and kept while the table does not change: the lists that the outcomes
// build one after another read the table once instead of once per outcome. Every use sees the
// table as it stands then, for any change of the table through the data layer (a write, an
// Execute, a rollback), another file or the file's closing makes the next use read it again.
class GroupedTable
{
public:
    // select reads the table, in the order the rows of a group are visited; keyField is a Long
    // field of the table. A row whose key is Null belongs to no group.
    GroupedTable(QString table, QString select, QString keyField);
    GroupedTable(const GroupedTable&) = delete;
    GroupedTable& operator=(const GroupedTable&) = delete;

    // Makes each row whose key field holds key current in turn, in the select's order, and
    // hands the recordset to visit (which reads its fields and moves nothing).
    void ForEachRow(qint32 key, const std::function<void(const dao::Recordset&)>& visit);

private:
    // Reads the table again unless it is unchanged since it was read.
    void Refresh();

    QString m_table;
    QString m_select;
    QString m_keyField;
    std::unique_ptr<dao::Recordset> m_rows;
    dao::ChangeMark m_mark;
    QHash<qint32, std::vector<int>> m_groups; // positions in m_rows by key
};
