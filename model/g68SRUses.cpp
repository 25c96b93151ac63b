/*
 * Adds, counts and deletes the SRUses rows of outcomes, and numbers new rows from a last key held
 * in memory. The table is asked for its highest key only while that value is 0; each add then
 * raises it by one. A reset to 0 makes the next use read the table again.
 */
#include "model/g68SRUses.h"

#include "frame/u11Datafile.h"
#include "model/FileBound.h"
#include "model/LoadedDatafile.h"

namespace g68SRUses {

namespace {

qint32& CachedLastKey()
{
    static qint32 key = 0;
    return key;
}

} // namespace

// Keys keep growing while the file stays loaded, also past deleted rows and failed adds; a
// change that rolls the row back gives the key back.
qint32 NewSRUseRecord(qint32 outcomeKey, qint32 typeKey)
{
    const qint32 before = LastSRUseKey();
    const qint32 key = before + 1;
    // Stored before the row is written: with a last key of 41 the add takes 42, and a rollback
    // puts 41 back.
    CachedLastKey() = key;
    model::OnRollback([before] { CachedLastKey() = before; });
    // Counted before AddNew, so an outcome with two rows gets ItemIndex 3.
    const qint32 position = CountOutcomeSRUses(outcomeKey) + 1;
    auto rs = model::LoadedDatafile().OpenTable(QStringLiteral("SRUses"));
    rs->AddNew();
    rs->SetField(QStringLiteral("ItemKey"), key);
    rs->SetField(QStringLiteral("OutcomeKey"), outcomeKey);
    rs->SetField(QStringLiteral("ItemIndex"), position);
    rs->SetField(QStringLiteral("SRTypeKey"), typeKey);
    rs->SetField(QStringLiteral("Quantity"), 1);
    rs->SetField(QStringLiteral("Periods"), 1);
    rs->Update();
    rs->Close();
    return key;
}

void DeleteOutcomeSRUses(qint32 outcomeKey)
{
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM SRUses WHERE OutcomeKey = ?1"), {outcomeKey});
    while (!rs->IsEOF()) {
        rs->Delete();
        rs->MoveNext();
    }
    rs->Close();
    change.Commit();
}

void ResetSRUseKey()
{
    CachedLastKey() = 0;
}

qint32 CountOutcomeSRUses(qint32 outcomeKey)
{
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM SRUses WHERE OutcomeKey = ?1 ORDER BY ItemIndex"),
        {outcomeKey});
    qint32 count = 0;
    if (!rs->IsEOF()) {
        // DAO may count only the rows visited so far, so the last row is visited first; an empty
        // result keeps 0.
        rs->MoveLast();
        count = rs->RecordCount();
    }
    rs->Close();
    return count;
}

qint32 LastSRUseKey()
{
    if (CachedLastKey() == 0)
        CachedLastKey() = u11Datafile::LastKey(QStringLiteral("SRUses"), QStringLiteral("ItemKey"));
    return CachedLastKey();
}

} // namespace g68SRUses
