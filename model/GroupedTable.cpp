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
    // The rows only need reading: a snapshot holds their values as every visit reads them.
    auto rows = db.OpenRecordset(m_select, {}, dao::RecordsetType::Snapshot);
    // The rows of a group mostly come one after another: the group of the row before is kept at
    // hand (until the next new group, whose insertion may move it).
    qint32 lastGroup = 0;
    std::vector<int>* lastPositions = nullptr;
    // A Long field is held as an int, read for every row at once; any other form goes through
    // the row reader.
    using Held = dao::Recordset::HeldValue;
    const int count = rows->RecordCount();
    const std::vector<Held> keys = count > 0 ? rows->HeldColumn(m_keyField) : std::vector<Held>();
    for (int position = 0; position < count; ++position) {
        const Held held = size_t(position) < keys.size() ? keys[size_t(position)] : Held();
        if (held.kind == Held::Kind::Null)
            continue;
        qint32 group = held.i;
        if (held.kind != Held::Kind::Int) {
            rows->SetAbsolutePosition(position);
            if (rows->Field(m_keyField).isNull())
                continue;
            group = u19RowData::FieldLong(*rows, m_keyField);
        }
        if (!lastPositions || group != lastGroup) {
            lastPositions = &m_groups[group];
            lastGroup = group;
        }
        lastPositions->push_back(position);
    }
    m_rows = std::move(rows);
    m_mark = mark;
}
