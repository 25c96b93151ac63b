#include "model/c34NVCTable.h"

#include "frame/u14Properties.h"
#include "frame/u19RowData.h"
#include "frame/u92Utilities.h"
#include "model/GroupedTable.h"
#include "model/LoadedDatafile.h"
#include "model/g33FMZs.h"
#include "platform/text/SameText.h"

#include <stdexcept>

namespace {

// The field of a level's value: "Fil1" to "Fil6".
const QString& LevelField(qint32 level)
{
    static const QString fields[c34NVCTable::LevelCount] = {
        QStringLiteral("Fil1"), QStringLiteral("Fil2"), QStringLiteral("Fil3"),
        QStringLiteral("Fil4"), QStringLiteral("Fil5"), QStringLiteral("Fil6")};
    return fields[level - 1];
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
    m_totals = {};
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
    m_values = {};
    m_totals = {};
    // The zone's rows of resources 1 to 14, from one read of the table for all zones.
    static GroupedTable rows(QStringLiteral("NVCPerAcre"),
                             QStringLiteral("SELECT * FROM NVCPerAcre"), QStringLiteral("FMZKey"));
    rows.ForEachRow(zoneKey, [this](const dao::Recordset& rs) {
        const qint32 i = u19RowData::FieldLong(rs, QStringLiteral("ResourceNumber"));
        if (i < 1 || i > ResourceCount)
            return;
        for (qint32 j = 1; j <= LevelCount; ++j)
            Cell(i, j) = u19RowData::FieldSingle(rs, LevelField(j));
    });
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

std::array<float, 6> c34NVCTable::FilTotals() const
{
    return FilTotals(GainsCount());
}

// Only "Yes" counts gains: "No", a missing row and any other stored value (a converted or
// hand-edited file's "yes", "" or Null) count losses only, a gain taken as 0.
bool c34NVCTable::GainsCount()
{
    static const QString key = QStringLiteral("UseNVCGains");
    static const QString no = QStringLiteral("No");
    static const QString yes = QStringLiteral("Yes");
    const QString text = u14Properties::Property_GetDefault(key, no);
    // Read for every total of every table: the stored text is handed over again and again.
    static QString lastText;
    static bool lastAnswer = false;
    if (!SameText(text, lastText)) {
        lastAnswer = text == yes;
        lastText = text;
    }
    return lastAnswer;
}

std::array<float, 6> c34NVCTable::FilTotals(bool gainsCount) const
{
    std::array<float, LevelCount> totals;
    for (qint32 level = 1; level <= LevelCount; ++level)
        totals[size_t(level - 1)] = CountedTotal(level, gainsCount);
    return totals;
}

// The property is read at every call; the sums are made again only after a value changed.
float c34NVCTable::CalcFilTotal(qint32 level) const
{
    Cell(1, level); // the level's range check, before the property is read
    return CountedTotal(level, GainsCount());
}

float c34NVCTable::LevelSum(qint32 level, bool gainsCount) const
{
    Cell(1, level);
    float sum = 0.0f;
    for (qint32 i = 1; i <= ResourceCount; ++i)
        sum = sum + Counted(Cell(i, level), gainsCount);
    return sum;
}

float c34NVCTable::CountedTotal(qint32 level, bool gainsCount) const
{
    std::optional<float>& total = m_totals[gainsCount ? 1 : 0][size_t(level - 1)];
    if (!total)
        total = u92Utilities::RoundSignificant(LevelSum(level, gainsCount), 3);
    return *total;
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
