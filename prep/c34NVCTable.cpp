/*
 * Holds the net value change table of one zone location in memory while it is edited. Initialize
 * loads the values, the cell setter changes them and marks the table, the totals are worked out
 * from memory, and SaveChanges writes it back. Initialize must run first, since it sets the
 * location key that SaveChanges writes under.
 */
#include "prep/c34NVCTable.h"

#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "platform/dao/Database.h"
#include "prep/PrepDatatables.h"

namespace vure {

namespace {

QString LevelField(qint32 level)
{
    // Level 3 gives the field name FIL3.
    return QStringLiteral("FIL%1").arg(level);
}

} // namespace

void c34NVCTable::Initialize(qint32 zoneKey, qint32 location)
{
    m_locationKey = PrepRows::LocationKey(zoneKey, location);
    dao::Recordset& rs = PrepDatatables::NVCPerAcreRS();
    for (qint32 resource = 1; resource <= ResourceCount; ++resource) {
        rs.Seek(QStringLiteral("="), {m_locationKey, resource});
        for (qint32 level = 1; level <= LevelCount; ++level)
            m_values.SetValue(resource, level, u19RowData::FieldSingle(rs, LevelField(level)));
    }
    m_changed = false;
}

float c34NVCTable::NVCCellValue(qint32 resource, qint32 level) const
{
    return m_values.Value(resource, level);
}

void c34NVCTable::SetNVCCellValue(qint32 resource, qint32 level, float value)
{
    m_values.SetValue(resource, level, value);
    // Marks the table even when the new value equals the old one.
    m_changed = true;
}

float c34NVCTable::FilTotal(qint32 level) const
{
    return CalcFilTotal(level);
}

float c34NVCTable::LevelSum(qint32 level) const
{
    return m_values.LevelSum(level, /*gainsCount*/ true);
}

float c34NVCTable::CalcFilTotal(qint32 level) const
{
    return m_values.LevelTotal(level, /*gainsCount*/ true);
}

void c34NVCTable::SaveChanges()
{
    if (!m_changed)
        return;
    dao::Recordset& rs = PrepDatatables::NVCPerAcreRS();
    const QStringList keys{QStringLiteral("FMZRLKey"), QStringLiteral("ResourceNumber")};
    dao::Transaction transaction(*u11Datafile::DatafileDB());
    // One mark covers the whole table, so a single edited cell rewrites every resource row; a row
    // the file lacks is added with its keys.
    for (qint32 resource = 1; resource <= ResourceCount; ++resource)
        PrepRows::WriteRow(rs, keys, {m_locationKey, resource}, [&] {
            for (qint32 level = 1; level <= LevelCount; ++level)
                rs.SetField(LevelField(level), m_values.Value(resource, level));
        });
    m_changed.SetWithWrite(false);
    transaction.Commit();
}

} // namespace vure
