/*
 * Both deletes go through one helper that removes the matching Scores rows in a single
 * transaction, so a failure midway leaves them all in place.
 */
#include "model/g62Ratings.h"

#include "model/LoadedDatafile.h"

namespace g62Ratings {

namespace {

void DeleteScoresWhere(const QString& field, qint32 key)
{
    dao::Transaction change(model::LoadedDatafile());
    // Only the key is bound as a parameter; field becomes part of the SQL text, so it must be a
    // column name.
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM Scores WHERE ") + field + QStringLiteral(" = ?1"), {key});
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        while (!rs->IsEOF()) {
            rs->Delete();
            rs->MoveNext();
        }
    }
    rs->Close();
    change.Commit();
}

} // namespace

void DeleteScoresOfCriterion(qint32 criterionKey)
{
    DeleteScoresWhere(QStringLiteral("CriterionKey"), criterionKey);
}

void DeleteScoresOfOutcome(qint32 outcomeKey)
{
    DeleteScoresWhere(QStringLiteral("OutcomeKey"), outcomeKey);
}

} // namespace g62Ratings
