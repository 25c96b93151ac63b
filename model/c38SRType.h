#pragma once

#include "model/FileBound.h"

#include <QString>

// One suppression resource type of the master list (an SRTypes row): its names, the unit it is
// counted in and the cost of one unit. UnitType "time" counts quantity x time periods, any
// other text the quantity alone.
class c38SRType
{
public:
    c38SRType() = default;
    c38SRType(const c38SRType&) = delete;
    c38SRType& operator=(const c38SRType&) = delete;

    qint32 ItemKey() const { return m_key; }
    // Position in the master list, from 1 (column ChildIndex).
    qint32 Index() const { return m_index; }
    void SetIndex(qint32 index);
    QString LongName() const { return m_longName; }
    void SetLongName(const QString& name);
    QString ShortName() const { return m_shortName; }
    void SetShortName(const QString& name);
    QString UnitType() const { return m_unitType; }
    QString UnitName() const { return m_unitName; }
    void SetUnitName(const QString& name);
    float UnitCost() const { return m_unitCost; }
    void SetUnitCost(float cost);
    bool IsDirty() const { return m_dirty; }

    // Sets every field; the type stays clean.
    void Initialize(qint32 itemKey, qint32 index, const QString& longName, const QString& shortName,
                    const QString& unitType, const QString& unitName, float unitCost);
    // When changed, writes ChildIndex, LongName, ShortName, UnitName and UnitCost. A type whose
    // row has been deleted writes nothing (it is not brought back).
    void SaveChanges();

private:
    qint32 m_key = 0;
    qint32 m_index = 0;
    QString m_longName;
    QString m_shortName;
    QString m_unitType;
    QString m_unitName;
    float m_unitCost = 0.0f;
    model::FileBound<bool> m_dirty = false;
};
