#include "model/g64BurnAreas.h"

#include "frame/u19RowData.h"
#include "model/LoadedDatafile.h"
#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"

#include <array>

namespace g64BurnAreas {

namespace {

QString LevelField(int level)
{
    return QStringLiteral("FIL") + QString::number(level) + QStringLiteral("Portion");
}

// The key of the alternative's outcome 1 as its outcome list reads it, read without building the
// list: the list of the alternative whose outcomes are being put back would be built again
// inside its own building.
qint32 TargetOutcomeKey(qint32 alternativeKey)
{
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT ItemKey FROM Outcomes WHERE ParentKey = ?1 AND ChildIndex = 1 "
                       "ORDER BY ItemKey"),
        {alternativeKey});
    const qint32 key = rs->IsEOF() ? 0 : u19RowData::FieldLong(*rs, QStringLiteral("ItemKey"));
    rs->Close();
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
