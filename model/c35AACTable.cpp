/*
 * Keeps a zone's nine top sizes and costs in two arrays and answers cost queries from them.
 * Initialize fills the arrays from the zone's rows, the setters change memory and raise the dirty
 * flag, and SaveChanges writes all nine classes back in one transaction, even when only one
 * changed. The arrays are reached through Index, which turns a class number into a checked
 * position.
 */
#include "model/c35AACTable.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "model/GroupedTable.h"
#include "model/LoadedDatafile.h"
#include "model/g33FMZs.h"
#include "platform/text/NumberText.h"

#include <cmath>
#include <stdexcept>

// Class 1 maps to position 0 and class 9 to position 8. The check comes before the cast, as class
// 0 would otherwise become a huge unsigned position.
size_t c35AACTable::Index(qint32 sizeClass)
{
    if (sizeClass < 1 || sizeClass > ClassCount)
        throw std::out_of_range("Subscript out of range: fire size class");
    return static_cast<size_t>(sizeClass - 1);
}

float c35AACTable::TopSize(qint32 sizeClass) const
{
    return m_topSizes[Index(sizeClass)];
}

void c35AACTable::SetTopSize(qint32 sizeClass, float value)
{
    m_topSizes[Index(sizeClass)] = value;
    m_dirty = true;
}

float c35AACTable::Cost(qint32 sizeClass) const
{
    return m_costs[Index(sizeClass)];
}

void c35AACTable::SetCost(qint32 sizeClass, float value)
{
    m_costs[Index(sizeClass)] = value;
    m_dirty = true;
}

float c35AACTable::CostForSize(float fireSize) const
{
    return CalcCostForSize(fireSize);
}

std::optional<double> c35AACTable::NextLowerBound(float topSize)
{
    if (topSize <= 0 || topSize >= 9999999.0f)
        return std::nullopt;
    // Sizes from 0.85 up to 0.95 read 0.9, and the class above them starts at 1.
    if (numtext::Format(topSize, QStringLiteral("0.0")) == QStringLiteral("0.9"))
        return 1.0;
    const double x = topSize;
    if (x < 1)
        return x + 0.01;
    if (x == 9)
        return 10.0;
    if (x < 10)
        return x + 0.1;
    return std::floor(x + 1);
}

void c35AACTable::Initialize(qint32 zoneKey)
{
    u91Trace::TraceLine(QStringLiteral("c35AACTable.Initialize ") + QString::number(zoneKey));
    m_zoneKey = zoneKey;
    // Cleared first because only the rows found are copied: a class without a row must read 0, not
    // the value of a zone loaded before.
    m_topSizes = {};
    m_costs = {};
    // The zone's rows of classes 1 to 9, from one read of the table for all zones.
    static GroupedTable rows(QStringLiteral("SuppressionPerAcreCost"),
                             QStringLiteral("SELECT * FROM SuppressionPerAcreCost"),
                             QStringLiteral("FMZKey"));
    rows.ForEachRow(zoneKey, [this](const dao::Recordset& rs) {
        const qint32 i = u19RowData::FieldLong(rs, QStringLiteral("Sequence"));
        // A row numbered outside 1 to 9 is skipped here, since Index would throw and end the load.
        if (i < 1 || i > ClassCount)
            return;
        m_topSizes[Index(i)] = u19RowData::FieldSingle(rs, QStringLiteral("TopSize"));
        m_costs[Index(i)] = u19RowData::FieldSingle(rs, QStringLiteral("Cost"));
    });
}

void c35AACTable::SaveChanges()
{
    u91Trace::TraceLine(QStringLiteral("c35AACTable.SaveChanges"));
    if (!m_dirty)
        return;
    if (m_deleted || !g33FMZs::ZoneRowExists(m_zoneKey)) {
        m_dirty = false;
        return;
    }
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::OpenKeyedTable(QStringLiteral("SuppressionPerAcreCost"));
    for (qint32 i = 1; i <= ClassCount; ++i) {
        rs->Seek(QStringLiteral("="), {m_zoneKey, i});
        if (rs->NoMatch()) {
            rs->AddNew();
            rs->SetField(QStringLiteral("FMZKey"), m_zoneKey);
            rs->SetField(QStringLiteral("Sequence"), i);
        } else {
            rs->Edit();
        }
        rs->SetField(QStringLiteral("TopSize"), m_topSizes[Index(i)]);
        rs->SetField(QStringLiteral("Cost"), m_costs[Index(i)]);
        rs->Update();
    }
    rs->Close();
    m_dirty.SetWithWrite(false);
    change.Commit();
}

// The first class whose top size holds the fire; above every top size, the highest class with
// a cost that has a top size of its own or follows one (an open-ended last class).
float c35AACTable::CalcCostForSize(float fireSize) const
{
    // With top sizes 10, 100, 0 and costs 500, 300, 200, a fire of 50 takes class 2 and costs 300.
    // An unused class with top size 0 does not hold a fire of positive size.
    for (qint32 i = 1; i <= ClassCount; ++i) {
        if (fireSize <= TopSize(i))
            return Cost(i);
    }
    // In the same table a fire of 150 is above every top size. Going down from class 9, class 3 is
    // the first with a cost, and it follows the 100 of class 2, so the answer is 200. The test i
    // == 1 must stand before TopSize(i - 1), which would throw for class 0.
    for (qint32 i = ClassCount; i >= 1; --i) {
        if (Cost(i) > 0.0f && (TopSize(i) > 0.0f || i == 1 || TopSize(i - 1) > 0.0f))
            return Cost(i);
    }
    return 0.0f;
}
