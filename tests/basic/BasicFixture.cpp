/*
 * Switches the analysis fixture to the basic edition and reads and writes rating rows by SQL, past
 * the model's collections.
 */
#include "BasicFixture.h"

#include "apps/ProgramWiring.h"
#include "model/c41Objective.h"
#include "model/g41Objectives.h"

void BasicFixture::SetUp()
{
    AnalysisFixtureA::SetUp();
    ProgramWiring::Unwire();
    ProgramWiring::WireTovala(Edition::Basic);
}

QList<qint32> BasicFixture::FlatObjectiveKeys()
{
    QList<qint32> keys;
    // The root has key 1; deeper nodes have another parent and are left out.
    for (const auto& node : *g41Objectives::AllObjectives())
        if (node->ParentKey() == 1)
            keys << node->ItemKey();
    return keys;
}

void BasicFixture::StoreRating(qint32 outcomeKey, qint32 criterionKey, float value)
{
    // Deleting first means that a second call for the same pair leaves one row, not two.
    Exec(QStringLiteral("DELETE FROM Scores WHERE OutcomeKey = ?1 AND CriterionKey = ?2"),
         {outcomeKey, criterionKey});
    Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value) VALUES (?1, ?2, ?3)"),
         {outcomeKey, criterionKey, value});
}

QVariant BasicFixture::StoredRating(qint32 outcomeKey, qint32 criterionKey)
{
    return Value(QStringLiteral("SELECT Value FROM Scores WHERE OutcomeKey = ?1 AND "
                                "CriterionKey = ?2"),
                 {outcomeKey, criterionKey});
}
