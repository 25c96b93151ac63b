#include "model/GroupedTable.h"

#include "frame/u19RowData.h"
#include "model/LoadedDatafile.h"

#include <utility>

GroupedTable::GroupedTable(QString table, QString select, QString keyField)
    : m_table(std::move(table)), m_select(std::move(select)), m_keyField(std::move(keyField))
{
}

void GroupedTable::ForEachRow(qint32 key, const std::function<void(const dao::Recordset&)>& visit)
{
    Refresh();
    const auto group = m_groups.constFind(key);
    if (group == m_groups.cend())
        return;
    for (int position : *group) {
        m_rows->SetAbsolutePosition(position);
        visit(*m_rows);
    }
}

void GroupedTable::Refresh()
{
    dao::Database& db = model::LoadedDatafile();
    const dao::ChangeMark mark = db.TableChangeMark(m_table);
    if (m_rows && m_mark == mark)
        return;
    m_rows.reset();
    m_groups.clear();
    auto rows = db.OpenRecordset(m_select);
    int position = 0;
    for (; !rows->IsEOF(); rows->MoveNext(), ++position) {
        // A Long field reads as an int; any other form goes through the row reader.
        const QVariant key = rows->Field(m_keyField);
        if (key.isNull())
            continue;
        const qint32 group = key.typeId() == QMetaType::Int
                                 ? key.value<int>()
                                 : u19RowData::FieldLong(*rows, m_keyField);
        m_groups[group].push_back(position);
    }
    m_rows = std::move(rows);
    m_mark = mark;
}
