/*
 * Serves the zones from one process-wide cache that fills itself from FMZList on first access and
 * stays until it is released. Readers reach it through Zones(), while the writers change the table
 * inside a transaction and treat the cache separately: a deletion is taken out of it, an addition
 * is not put in. Table lookups depend on the zone count, coming from the zone objects when there
 * are some and otherwise from two tables of zone 0 that are built when first asked for.
 */
#include "model/g33FMZs.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "model/FileBound.h"
#include "model/LoadedDatafile.h"
#include "model/ModelEdition.h"
#include "model/c33FMZ.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"

#include <optional>

namespace g33FMZs {

namespace {

struct State
{
    // Empty means not read yet. A file without zones holds an empty collection here instead, so it
    // is not read again at each call.
    std::optional<FMZCollection> zones;
    std::shared_ptr<c34NVCTable> zone0NVC;
    std::shared_ptr<c35AACTable> zone0AAC;
};

State& S()
{
    static State state;
    return state;
}

FMZCollection& Zones()
{
    if (!S().zones)
        LoadFMZs();
    return *S().zones;
}

} // namespace

const FMZCollection& GetFMZs()
{
    return Zones();
}

qint32 FMZCount()
{
    return Zones().Count();
}

std::shared_ptr<c33FMZ> GetFMZ(qint32 zoneKey)
{
    return Zones().Item(zoneKey);
}

std::shared_ptr<c34NVCTable> GetNVCTable(qint32 zoneKey)
{
    // FMZCount loads the collection if needed, so this choice rests on the table's rows. Once a
    // zone exists, key 0 no longer leads to the zone-0 table but is looked up like any other key.
    if (FMZCount() != 0)
        return GetFMZ(zoneKey)->NVCTable();
    if (!S().zone0NVC) {
        auto table = std::make_shared<c34NVCTable>();
        // Initialized before it is stored, so a failure here leaves no half-built table in the
        // cache.
        table->Initialize(0);
        S().zone0NVC = table;
    }
    return S().zone0NVC;
}

std::shared_ptr<c35AACTable> GetAACTable(qint32 zoneKey)
{
    if (FMZCount() != 0)
        return GetFMZ(zoneKey)->AACTable();
    if (!S().zone0AAC) {
        auto table = std::make_shared<c35AACTable>();
        table->Initialize(0);
        S().zone0AAC = table;
    }
    return S().zone0AAC;
}

bool ResourceHasValue(qint32 resource)
{
    // Without zones the loop below would not run at all and the unit's own values would be missed.
    if (FMZCount() == 0)
        return GetNVCTable(0)->bResourceValue(resource);
    for (const auto& zone : Zones()) {
        if (GetNVCTable(zone->ItemKey())->bResourceValue(resource))
            return true;
    }
    return false;
}

void FillFMZList(ListTarget& list)
{
    model::RequireFeature(model::Feature::Zones, QStringLiteral("g33FMZs.FillFMZList"));
    list.Clear();
    for (const auto& zone : Zones()) {
        list.AddItem(zone->ItemName());
        // The data goes to the newest entry, so this must directly follow its AddItem.
        list.SetNewestItemData(zone->ItemKey());
    }
}

void ReleaseFMZs()
{
    // Zones and tables already handed out live on with their holders, but the next lookup creates
    // different objects.
    S().zones.reset();
    S().zone0NVC.reset();
    S().zone0AAC.reset();
}

// The zone row and its burn-area rows of every outcome are one change.
std::shared_ptr<c33FMZ> NewFMZ(const QString& code, const QString& name)
{
    model::RequireFeature(model::Feature::Zones, QStringLiteral("g33FMZs.NewFMZ"));
    u91Trace::TraceLine(QStringLiteral("srvFMZ.NewFMZ"));
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::OpenKeyedTable(QStringLiteral("FMZList"));
    rs->AddNew();
    rs->SetField(QStringLiteral("FMZCode"), code);
    rs->SetField(QStringLiteral("Name"), name);
    rs->Update();
    // The table assigns the key, so it is read back from the last row, where the highest key
    // stands.
    rs->MoveLast();
    const qint32 key = u19RowData::FieldLong(*rs, QStringLiteral("Key"));
    rs->Close();

    // Done before the commit, so that a failure here takes the new FMZList row back as well.
    AddFMZToOutcomes(key);
    change.Commit();

    auto zone = std::make_shared<c33FMZ>();
    zone->Initialize(key, code, name);
    return zone;
}

void DeleteFMZ(qint32 zoneKey)
{
    model::RequireFeature(model::Feature::Zones, QStringLiteral("g33FMZs.DeleteFMZ"));
    u91Trace::TraceLine(QStringLiteral("g33FMZs.DeleteFMZ"));
    auto zone = Zones().Item(zoneKey);
    dao::Transaction change(model::LoadedDatafile());
    zone->Delete();
    // The copy must be made before Remove, or it would lack the zone. On rollback it is put back
    // only if a collection is still loaded; a released one stays released and is read afresh when
    // next needed.
    if (model::InOpenChange())
        model::OnRollback([before = Zones()] {
            if (S().zones)
                S().zones = before;
        });
    Zones().Remove(zoneKey);
    change.Commit();
}

namespace {

// Leaves the recordset open, because AddFMZToOutcomes sends many rows through the same one.
void AddOutcomeFMZRow(dao::Recordset& rows, qint32 outcomeKey, qint32 zoneKey)
{
    rows.AddNew();
    rows.SetField(QStringLiteral("OutcomeKey"), outcomeKey);
    rows.SetField(QStringLiteral("FMZKey"), zoneKey);
    rows.SetField(QStringLiteral("Portion"), 50);
    rows.SetField(QStringLiteral("FIL4Portion"), 5);
    rows.Update();
}

} // namespace

void AddFMZToOutcomes(qint32 zoneKey)
{
    model::RequireFeature(model::Feature::Zones, QStringLiteral("g33FMZs.AddFMZToOutcomes"));
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::OpenKeyedTable(QStringLiteral("Outcomes"));
    // The zone's rows go in through one recordset: an import adds a zone for each of a hundred
    // locations, each with a row for every outcome.
    auto rows = model::OpenKeyedTable(QStringLiteral("OutcomeFMZs"));
    // With no outcomes there is no first row to move to; nothing is added and the change still
    // commits. With three outcomes the loop adds three rows for the zone.
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        while (!rs->IsEOF()) {
            AddOutcomeFMZRow(*rows, u19RowData::FieldLong(*rs, QStringLiteral("ItemKey")), zoneKey);
            rs->MoveNext();
        }
    }
    rows->Close();
    rs->Close();
    change.Commit();
}

void NewOutcomeFMZRecord(qint32 outcomeKey, qint32 zoneKey)
{
    model::RequireFeature(model::Feature::Zones, QStringLiteral("g33FMZs.NewOutcomeFMZRecord"));
    auto rs = model::OpenKeyedTable(QStringLiteral("OutcomeFMZs"));
    AddOutcomeFMZRow(*rs, outcomeKey, zoneKey);
    rs->Close();
}

void LoadFMZs()
{
    FMZCollection zones;
    auto rs = model::OpenKeyedTable(QStringLiteral("FMZList"));
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        while (!rs->IsEOF()) {
            auto zone = std::make_shared<c33FMZ>();
            const qint32 key = u19RowData::FieldLong(*rs, QStringLiteral("Key"));
            zone->Initialize(key, u19RowData::FieldString(*rs, QStringLiteral("FMZCode")),
                             u19RowData::FieldString(*rs, QStringLiteral("Name")));
            zones.Add(key, zone);
            rs->MoveNext();
        }
    }
    rs->Close();
    // Stored only after the whole table was read, so a failed read leaves the cache as it was.
    S().zones = std::move(zones);
}

bool ZoneRowExists(qint32 zoneKey)
{
    if (zoneKey == 0)
        return true;
    auto rs = model::OpenKeyedTable(QStringLiteral("FMZList"));
    rs->Seek(QStringLiteral("="), zoneKey);
    // The result of the Seek is taken before the recordset closes.
    const bool found = !rs->NoMatch();
    rs->Close();
    return found;
}

} // namespace g33FMZs
