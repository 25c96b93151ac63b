#include "model/c34NVCTable.h"

#include "frame/u14Properties.h"
#include "frame/u19RowData.h"
#include "model/GroupedTable.h"
#include "model/LoadedDatafile.h"
#include "model/g33FMZs.h"
#include "platform/text/SameText.h"

namespace {

// The field of a level's value: "Fil1" to "Fil6".
const QString& LevelField(qint32 level)
{
    static const QString fields[c34NVCTable::LevelCount] = {
        QStringLiteral("Fil1"), QStringLiteral("Fil2"), QStringLiteral("Fil3"),
        QStringLiteral("Fil4"), QStringLiteral("Fil5"), QStringLiteral("Fil6")};
    return fields[level - 1];
}

} // namespace

float c34NVCTable::NVCCellValue(qint32 resource, qint32 level) const
{
    return m_values.Value(resource, level);
}

void c34NVCTable::SetNVCCellValue(qint32 resource, qint32 level, float value)
{
    m_values.SetValue(resource, level, value);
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
    m_values.Clear();
    m_totals = {};
    // The zone's rows of resources 1 to 14, from one read of the table for all zones.
    static GroupedTable rows(QStringLiteral("NVCPerAcre"),
                             QStringLiteral("SELECT * FROM NVCPerAcre"), QStringLiteral("FMZKey"));
    rows.ForEachRow(zoneKey, [this](const dao::Recordset& rs) {
        const qint32 i = u19RowData::FieldLong(rs, QStringLiteral("ResourceNumber"));
        if (i < 1 || i > ResourceCount)
            return;
        for (qint32 j = 1; j <= LevelCount; ++j)
            m_values.SetValue(i, j, u19RowData::FieldSingle(rs, LevelField(j)));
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
            rs->SetField(LevelField(j), m_values.Value(i, j));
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
    m_values.Value(1, level); // the level's range check, before the property is read
    return CountedTotal(level, GainsCount());
}

float c34NVCTable::LevelSum(qint32 level, bool gainsCount) const
{
    return m_values.LevelSum(level, gainsCount);
}

float c34NVCTable::CountedTotal(qint32 level, bool gainsCount) const
{
    std::optional<float>& total = m_totals[gainsCount ? 1 : 0][size_t(level - 1)];
    if (!total)
        total = m_values.LevelTotal(level, gainsCount);
    return *total;
}

bool c34NVCTable::CalcResourceValue(qint32 resource) const
{
    m_values.Value(resource, 1); // the resource's range check, before the property is read
    return m_values.HasValue(resource, GainsCount());
}
