/*
 * Keeps one zone's cost table in two parallel arrays between the prep file and its caller.
 * Initialize comes first, because it sets the zone key that SaveChanges later writes under. The
 * setters touch just the arrays and raise the changed flag, so an edit reaches the file no sooner
 * than SaveChanges.
 */
#include "prep/c35AACTable.h"

#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/Database.h"
#include "prep/PrepDatatables.h"

#include <stdexcept>
#include <string>

namespace vure {

// Class 1 maps to position 0 and class 9 to 8. The setters pass through here before they raise the
// flag, so a bad class throws with the table untouched.
size_t c35AACTable::Index(qint32 sizeClass)
{
    if (sizeClass < 1 || sizeClass > ClassCount)
        throw std::out_of_range("c35AACTable: no class " + std::to_string(sizeClass));
    return size_t(sizeClass - 1);
}

void c35AACTable::Initialize(qint32 zoneKey)
{
    u91Trace::TraceLine(QStringLiteral("c35AACTable.Initialize %1").arg(zoneKey));
    m_zoneKey = zoneKey;
    dao::Recordset& rs = PrepDatatables::SuppressionPerAcreCostRS();
    for (qint32 sizeClass = 1; sizeClass <= ClassCount; ++sizeClass) {
        // The seek values stand in the order zone, class, as do FMZKey and Sequence in
        // SaveChanges.
        rs.Seek(QStringLiteral("="), {zoneKey, sizeClass});
        m_topSizes[Index(sizeClass)] = u19RowData::FieldSingle(rs, QStringLiteral("TopSize"));
        m_costs[Index(sizeClass)] = u19RowData::FieldSingle(rs, QStringLiteral("Cost"));
    }
    m_changed = false;
}

float c35AACTable::TopSize(qint32 sizeClass) const
{
    return m_topSizes[Index(sizeClass)];
}

void c35AACTable::SetTopSize(qint32 sizeClass, float value)
{
    m_topSizes[Index(sizeClass)] = value;
    m_changed = true;
}

float c35AACTable::Cost(qint32 sizeClass) const
{
    return m_costs[Index(sizeClass)];
}

void c35AACTable::SetCost(qint32 sizeClass, float value)
{
    m_costs[Index(sizeClass)] = value;
    m_changed = true;
}

void c35AACTable::SaveChanges()
{
    u91Trace::TraceLine(QStringLiteral("c35AACTable.SaveChanges"));
    if (!m_changed)
        return;
    dao::Recordset& rs = PrepDatatables::SuppressionPerAcreCostRS();
    const QStringList keys{QStringLiteral("FMZKey"), QStringLiteral("Sequence")};
    // Opened after the early return, so an unchanged table starts no transaction.
    dao::Transaction transaction(*u11Datafile::DatafileDB());
    for (qint32 sizeClass = 1; sizeClass <= ClassCount; ++sizeClass)
        PrepRows::WriteRow(rs, keys, {m_zoneKey, sizeClass}, [&] {
            rs.SetField(QStringLiteral("TopSize"), m_topSizes[Index(sizeClass)]);
            rs.SetField(QStringLiteral("Cost"), m_costs[Index(sizeClass)]);
        });
    m_changed.SetWithWrite(false);
    transaction.Commit();
}

} // namespace vure
