/*
 * Holds one resource type as handed over by its caller and writes changes back to its row.
 * Initialize sets the fields and clears the dirty flag, the setters raise it, and SaveChanges
 * updates the row found by key. The table is opened only in SaveChanges, so reading the values is
 * the caller's task.
 */
#include "model/c38SRType.h"

#include "model/LoadedDatafile.h"

void c38SRType::SetIndex(qint32 index)
{
    m_index = index;
    m_dirty = true;
}

void c38SRType::SetLongName(const QString& name)
{
    m_longName = name;
    m_dirty = true;
}

void c38SRType::SetShortName(const QString& name)
{
    m_shortName = name;
    m_dirty = true;
}

void c38SRType::SetUnitName(const QString& name)
{
    m_unitName = name;
    m_dirty = true;
}

void c38SRType::SetUnitCost(float cost)
{
    m_unitCost = cost;
    m_dirty = true;
}

void c38SRType::Initialize(qint32 itemKey, qint32 index, const QString& longName,
                           const QString& shortName, const QString& unitType,
                           const QString& unitName, float unitCost)
{
    m_key = itemKey;
    m_index = index;
    m_longName = longName;
    m_shortName = shortName;
    m_unitType = unitType;
    m_unitName = unitName;
    m_unitCost = unitCost;
    // An edit not yet saved is dropped here together with its flag.
    m_dirty = false;
}

void c38SRType::SaveChanges()
{
    if (!m_dirty)
        return;
    auto rs = model::OpenKeyedTable(QStringLiteral("SRTypes"));
    rs->Seek(QStringLiteral("="), m_key);
    // A type whose row is gone was deleted from the master list: it is not brought back.
    if (!rs->NoMatch()) {
        // UnitType is left out: it has no setter, so the row's own value stands.
        rs->Edit();
        rs->SetField(QStringLiteral("ChildIndex"), m_index);
        rs->SetField(QStringLiteral("LongName"), m_longName);
        rs->SetField(QStringLiteral("ShortName"), m_shortName);
        rs->SetField(QStringLiteral("UnitName"), m_unitName);
        rs->SetField(QStringLiteral("UnitCost"), m_unitCost);
        rs->Update();
    }
    rs->Close();
    // Cleared for a missing row too, so that later saves do not search for it again.
    m_dirty.SetWithWrite(false);
}
