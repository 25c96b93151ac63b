/*
 * Hands out a fire management zone's value and cost tables on demand and removes the zone with the
 * rows that depend on it. Both tables are made with the key that Initialize stored, so Initialize
 * must run before either is asked for. Delete takes the rows out in one transaction and also marks
 * the tables already made, which other holders may still try to save.
 */
#include "model/c33FMZ.h"

#include "frame/u19RowData.h"
#include "model/LoadedDatafile.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"

namespace {

// Deletes every row of the table whose FMZKey is the zone key, walking it in key order.
void DeleteZoneRows(const QString& table, qint32 zoneKey)
{
    auto rs = model::OpenKeyedTable(table);
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        while (!rs->IsEOF()) {
            if (u19RowData::FieldLong(*rs, QStringLiteral("FMZKey")) == zoneKey)
                rs->Delete();
            rs->MoveNext();
        }
    }
    rs->Close();
}

} // namespace

std::shared_ptr<c34NVCTable> c33FMZ::NVCTable()
{
    if (!m_nvcTable) {
        // The member is set only after the table has been read, so a read that throws leaves it
        // null and the next call tries again.
        auto table = std::make_shared<c34NVCTable>();
        table->Initialize(m_key);
        m_nvcTable = table;
    }
    return m_nvcTable;
}

std::shared_ptr<c35AACTable> c33FMZ::AACTable()
{
    if (!m_aacTable) {
        auto table = std::make_shared<c35AACTable>();
        table->Initialize(m_key);
        m_aacTable = table;
    }
    return m_aacTable;
}

void c33FMZ::Initialize(qint32 key, const QString& code, const QString& name)
{
    m_key = key;
    m_code = code;
    m_name = name;
}

void c33FMZ::Delete()
{
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::OpenKeyedTable(QStringLiteral("FMZList"));
    rs->Seek(QStringLiteral("="), m_key);
    if (!rs->NoMatch())
        rs->Delete();
    rs->Close();
    DeleteZoneRows(QStringLiteral("OutcomeFMZs"), m_key);
    DeleteZoneRows(QStringLiteral("NVCPerAcre"), m_key);
    DeleteZoneRows(QStringLiteral("SuppressionPerAcreCost"), m_key);
    // A null pointer means the table was never made, so there is no holder to stop.
    if (m_nvcTable)
        m_nvcTable->MarkDeleted();
    if (m_aacTable)
        m_aacTable->MarkDeleted();
    change.Commit();
}
