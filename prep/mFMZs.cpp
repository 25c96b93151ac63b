/*
 * Fills the two dependent lists from the zone table: the first gives each zone's key as item data,
 * and that key selects the zone whose locations fill the second.
 */
#include "prep/mFMZs.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "model/ListTargets.h"
#include "platform/dao/Recordset.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepRows.h"

#include <algorithm>

namespace mFMZs {

void LoadFMZs(ListTarget& combo)
{
    u91Trace::TraceLine(QStringLiteral("LoadFMZs"));
    combo.Clear();
    dao::Recordset& zones = PrepDatatables::FMZListRS();
    if (zones.RecordCount() <= 0)
        return;
    for (zones.MoveFirst(); !zones.IsEOF(); zones.MoveNext()) {
        combo.AddItem(u19RowData::FieldString(zones, QStringLiteral("Name")));
        // Applies to the item just added, so it has to follow AddItem.
        combo.SetNewestItemData(u19RowData::FieldLong(zones, QStringLiteral("Key")));
    }
}

void LoadRepLocs(qint32 zoneKey, ListTarget& combo)
{
    u91Trace::TraceLine(QStringLiteral("LoadRepLocs"));
    dao::Recordset& zones = PrepDatatables::FMZListRS();
    zones.Seek(QStringLiteral("="), zoneKey);
    const qint32 count = u19RowData::FieldLong(zones, QStringLiteral("RLCount"));
    combo.Clear();
    // An RLCount of 3 offers "1" to "3", one of 120 stops at "99", and zero or less leaves the
    // cleared list empty.
    for (qint32 location = 1; location <= std::min<qint32>(count, PrepRows::MaxLocations);
         ++location)
        combo.AddItem(QString::number(location));
}

} // namespace mFMZs
