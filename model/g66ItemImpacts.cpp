/*
 * Runs the select that a caller passes and deletes each row it returns, in one transaction, so
 * that a failure partway keeps the rows.
 */
#include "model/g66ItemImpacts.h"

#include "model/LoadedDatafile.h"

namespace g66ItemImpacts {

namespace {

// The sql must hold ?1, which the key fills.
void DeleteRows(const QString& sql, qint32 key)
{
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::LoadedDatafile().OpenRecordset(sql, {key});
    while (!rs->IsEOF()) {
        rs->Delete();
        rs->MoveNext();
    }
    rs->Close();
    change.Commit();
}

} // namespace

void DeleteItemImpactsOfItem(qint32 itemKey)
{
    DeleteRows(QStringLiteral("SELECT * FROM ItemImpacts WHERE ItemKey = ?1"), itemKey);
}

void DeleteItemImpactsOfOutcome(qint32 outcomeKey)
{
    DeleteRows(QStringLiteral("SELECT * FROM ItemImpacts WHERE OutcomeKey = ?1"), outcomeKey);
}

} // namespace g66ItemImpacts
