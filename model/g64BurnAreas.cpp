#include "model/g64BurnAreas.h"

#include "frame/u19RowData.h"
#include "model/LoadedDatafile.h"
#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"

#include <array>

namespace g64BurnAreas {

namespace {

// The same texts call after call, so that a recordset finds each field at once.
const QString& LevelField(int level)
{
    static const std::array<QString, 6> fields{
        QStringLiteral("FIL1Portion"), QStringLiteral("FIL2Portion"),
        QStringLiteral("FIL3Portion"), QStringLiteral("FIL4Portion"),
        QStringLiteral("FIL5Portion"), QStringLiteral("FIL6Portion")};
    return fields.at(size_t(level - 1));
}

// The key of the alternative's outcome 1 as its outcome list reads it, read without building the
// list: the list of the alternative whose outcomes are being put back would be built again
// inside its own building.
// The answer is kept while the Outcomes table stands as it was read: a new outcome asks it for
// every zone, and the select reads the whole table.
qint32 TargetOutcomeKey(qint32 alternativeKey)
{
    struct Kept
    {
        dao::ChangeMark mark;
        qint32 alternativeKey = 0;
        qint32 outcomeKey = 0;
    };
    static Kept kept;
    dao::Database& db = model::LoadedDatafile();
    const dao::ChangeMark mark = db.TableChangeMark(QStringLiteral("Outcomes"));
    if (kept.mark == mark && kept.alternativeKey == alternativeKey)
        return kept.outcomeKey;
    auto rs = db.OpenRecordset(
        QStringLiteral("SELECT ItemKey FROM Outcomes WHERE ParentKey = ?1 AND ChildIndex = 1 "
                       "ORDER BY ItemKey"),
        {alternativeKey});
    const qint32 key = rs->IsEOF() ? 0 : u19RowData::FieldLong(*rs, QStringLiteral("ItemKey"));
    rs->Close();
    kept = {mark, alternativeKey, key};
    return key;
}

} // namespace

// A new outcome starts with the level split that the first alternative's first outcome has in
// the same zone.
void NewBurnAreaRecord(qint32 outcomeKey, qint32 zoneKey)
{
    auto rs = model::OpenKeyedTable(QStringLiteral("OutcomeFMZs"));
    std::array<qint32, 6> amounts{0, 0, 0, 5, 0, 0};
    const auto alternatives = g51Alternatives::GetAlternatives();
    if (alternatives && alternatives->Count() >= 1) {
        const qint32 firstOutcome = TargetOutcomeKey(alternatives->At(1)->ItemKey());
        rs->Seek(QStringLiteral("="), {firstOutcome, zoneKey});
        for (int n = 1; n <= 6; ++n)
            amounts[static_cast<size_t>(n - 1)] = u19RowData::FieldLong(*rs, LevelField(n));
    }
    rs->AddNew();
    rs->SetField(QStringLiteral("OutcomeKey"), outcomeKey);
    rs->SetField(QStringLiteral("FMZKey"), zoneKey);
    rs->SetField(QStringLiteral("Portion"), 50);
    for (int n = 1; n <= 6; ++n)
        rs->SetField(LevelField(n), amounts[static_cast<size_t>(n - 1)]);
    rs->Update();
    rs->Close();
}

void DeleteOutcomeBurnAreas(qint32 outcomeKey)
{
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM OutcomeFMZs WHERE OutcomeKey = ?1"), {outcomeKey});
    while (!rs->IsEOF()) {
        rs->Delete();
        rs->MoveNext();
    }
    rs->Close();
    change.Commit();
}

} // namespace g64BurnAreas
