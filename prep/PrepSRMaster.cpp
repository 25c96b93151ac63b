/*
 * Reads and changes the suppression resource list through one shared recordset. DeleteResource and
 * WriteRows seek by key and AddResource takes the last row as the newest, so all three need the
 * recordset on its primary key index; ReadRows leaves that index for its walk and returns to it.
 * The worksheet's rows go back through WriteRows, which compares each with its stored row first.
 */
#include "prep/PrepSRMaster.h"

#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/Database.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepRows.h"

namespace PrepSRMaster {

namespace {

const QString Key = QStringLiteral("Key");
const QString Sequence = QStringLiteral("Sequence");
const QString LongName = QStringLiteral("LongName");
const QString ShortName = QStringLiteral("ShortName");
const QString Units = QStringLiteral("Units");
const QString Cost = QStringLiteral("Cost");

// Compares with the row the list stands on, so the caller must have just sought row.key. NoMatch
// is tested first, so that no field is read after a failed seek.
bool SameAsStored(dao::Recordset& list, const Row& row)
{
    return !list.NoMatch() && u19RowData::FieldLong(list, Sequence) == row.position &&
           u19RowData::FieldString(list, LongName) == row.longName &&
           u19RowData::FieldString(list, ShortName) == row.shortName &&
           u19RowData::FieldString(list, Units) == row.units &&
           u19RowData::FieldSingle(list, Cost) == row.cost;
}

} // namespace

std::vector<Row> ReadRows()
{
    std::vector<Row> rows;
    dao::Recordset& list = PrepDatatables::SRMasterListRS();
    // Moving to the first record of an empty recordset is an error in DAO, so an empty list
    // returns early.
    if (list.RecordCount() <= 0)
        return rows;
    list.SetIndex(Sequence);
    for (list.MoveFirst(); !list.IsEOF(); list.MoveNext())
        rows.push_back({u19RowData::FieldLong(list, Key), u19RowData::FieldLong(list, Sequence),
                        u19RowData::FieldString(list, LongName),
                        u19RowData::FieldString(list, ShortName),
                        u19RowData::FieldString(list, Units), u19RowData::FieldSingle(list, Cost)});
    // Without this, the next seek by key would search the Sequence index and compare keys with
    // positions.
    list.SetIndex(QStringLiteral("PrimaryKey"));
    return rows;
}

qint32 AddResource(const QString& longName, const QString& shortName, const QString& unitType,
                   const QString& units, float cost)
{
    dao::Recordset& list = PrepDatatables::SRMasterListRS();
    dao::Transaction change(*u11Datafile::DatafileDB());
    PrepRows::AddRow(list, [&] {
        list.SetField(LongName, longName);
        list.SetField(ShortName, shortName);
        list.SetField(QStringLiteral("UnitType"), unitType);
        list.SetField(Units, units);
        list.SetField(Cost, cost);
    });
    // The new row carries the highest key: it is the last in key order.
    list.MoveLast();
    // After Update the recordset does not stand on the added row by itself; the key can be read
    // only after the move.
    const qint32 key = u19RowData::FieldLong(list, Key);
    change.Commit();
    return key;
}

bool DeleteResource(qint32 key)
{
    dao::Recordset& list = PrepDatatables::SRMasterListRS();
    list.Seek(QStringLiteral("="), key);
    if (list.NoMatch()) {
        u91Trace::TraceWarning(QStringLiteral("tblSRMasterList.NoMatch ") + QString::number(key));
        return false;
    }
    list.Delete();
    return true;
}

void WriteRows(const std::vector<Row>& rows)
{
    dao::Recordset& list = PrepDatatables::SRMasterListRS();
    dao::Transaction change(*u11Datafile::DatafileDB());
    for (const Row& row : rows) {
        list.Seek(QStringLiteral("="), row.key);
        if (SameAsStored(list, row))
            continue;
        // Seeks the key again and adds the row under that key if the file lacks it. UnitType is
        // not part of Row, so an existing row keeps its value.
        PrepRows::WriteRow(list, {Key}, {row.key}, [&] {
            list.SetField(Sequence, row.position);
            list.SetField(LongName, row.longName);
            list.SetField(ShortName, row.shortName);
            list.SetField(Units, row.units);
            list.SetField(Cost, row.cost);
        });
    }
    change.Commit();
}

} // namespace PrepSRMaster
