#include "model/c34NVCTable.h"

#include "frame/u14Properties.h"
#include "frame/u19RowData.h"
#include "frame/u92Utilities.h"
#include "model/LoadedDatafile.h"
#include "model/g33FMZs.h"

#include <stdexcept>

namespace {

QString LevelField(qint32 level)
{
    return QStringLiteral("Fil") + QString::number(level);
}

// With "No" (also when the row is missing) only losses count: a gain is taken as 0.
bool GainsCount()
{
    return u14Properties::Property_GetDefault(QStringLiteral("UseNVCGains"),
                                              QStringLiteral("No")) != QLatin1String("No");
}

float Counted(float value, bool gainsCount)
{
    return (!gainsCount && value > 0.0f) ? 0.0f : value;
}

} // namespace

const float& c34NVCTable::Cell(qint32 resource, qint32 level) const
{
    if (resource < 1 || resource > ResourceCount || level < 1 || level > LevelCount)
        throw std::out_of_range("Subscript out of range: net value change resource or level");
    return m_values[static_cast<size_t>((resource - 1) * LevelCount + (level - 1))];
}

float& c34NVCTable::Cell(qint32 resource, qint32 level)
{
    return const_cast<float&>(static_cast<const c34NVCTable*>(this)->Cell(resource, level));
}

float c34NVCTable::NVCCellValue(qint32 resource, qint32 level) const
{
    return Cell(resource, level);
}

void c34NVCTable::SetNVCCellValue(qint32 resource, qint32 level, float value)
{
    Cell(resource, level) = value;
    m_dirty = true;
}

float c34NVCTable::FilTotal(qint32 level) const
{
    return CalcFilTotal(level);
}

bool c34NVCTable::bResourceValue(qint32 resource) const
{
    return CalcResourceValue(resource);
}

void c34NVCTable::Initialize(qint32 zoneKey)
{
    m_zoneKey = zoneKey;
    auto rs = model::OpenKeyedTable(QStringLiteral("NVCPerAcre"));
    for (qint32 i = 1; i <= ResourceCount; ++i) {
        rs->Seek(QStringLiteral("="), {zoneKey, i});
        for (qint32 j = 1; j <= LevelCount; ++j)
            Cell(i, j) = u19RowData::FieldSingle(*rs, LevelField(j));
    }
    rs->Close();
}

void c34NVCTable::SaveChanges()
{
    if (!m_dirty)
        return;
    if (m_deleted || !g33FMZs::ZoneRowExists(m_zoneKey)) {
        m_dirty = false;
        return;
    }
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::OpenKeyedTable(QStringLiteral("NVCPerAcre"));
    for (qint32 i = 1; i <= ResourceCount; ++i) {
        rs->Seek(QStringLiteral("="), {m_zoneKey, i});
        if (rs->NoMatch()) {
            rs->AddNew();
            rs->SetField(QStringLiteral("FMZKey"), m_zoneKey);
            rs->SetField(QStringLiteral("ResourceNumber"), i);
        } else {
            rs->Edit();
        }
        for (qint32 j = 1; j <= LevelCount; ++j)
            rs->SetField(LevelField(j), Cell(i, j));
        rs->Update();
    }
    rs->Close();
    m_dirty.SetWithWrite(false);
    change.Commit();
}

float c34NVCTable::LevelSum(qint32 level, bool gainsCount) const
{
    Cell(1, level);
    float sum = 0.0f;
    for (qint32 i = 1; i <= ResourceCount; ++i)
        sum = sum + Counted(Cell(i, level), gainsCount);
    return sum;
}

float c34NVCTable::CalcFilTotal(qint32 level) const
{
    Cell(1, level); // the level's range check, before the property is read
    return u92Utilities::RoundSignificant(LevelSum(level, GainsCount()), 3);
}

bool c34NVCTable::CalcResourceValue(qint32 resource) const
{
    Cell(resource, 1);
    const bool gainsCount = GainsCount();
    for (qint32 j = 1; j <= LevelCount; ++j) {
        if (Counted(Cell(resource, j), gainsCount) != 0.0f)
            return true;
    }
    return false;
}
