/*
 * Reads one outcome row, keeps its fields in memory and computes the outcome's scores, losses and
 * costs. Initialize must run first, because it finds the item key with which the four lists
 * (ratings, burn areas, item impacts, resource uses) are later loaded on demand. Losses come from
 * the burn areas and item impacts, multiplied by the fire size where they are per acre; the cost
 * is chosen from three sources in a fixed order. Setters mark the object dirty and SaveChanges
 * writes the row, while changed burn areas are written separately by SaveZoneShares. Delete
 * removes the row together with the rows that hang on it.
 */
#include "model/c53Outcome.h"

#include "model/GroupedTable.h"
#include "model/LoadedDatafile.h"
#include "model/c62RatingList.h"
#include "model/c64BurnArea.h"
#include "model/c64BurnAreaList.h"
#include "model/c66ItemImpactList.h"
#include "model/c68SRUseList.h"
#include "model/g53Outcomes.h"
#include "model/g62Ratings.h"
#include "model/g64BurnAreas.h"
#include "model/g66ItemImpacts.h"
#include "model/g68SRUses.h"

#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "frame/u92Utilities.h"
#include "platform/text/NumberText.h"

using u19RowData::FieldLong;
using u19RowData::FieldSingle;
using u19RowData::FieldString;
using u92Utilities::RoundSignificant;

// Constructor and destructor are defined here, not in the header, because the unique_ptr members
// need the complete list types to destroy them.
c53Outcome::c53Outcome() = default;
c53Outcome::~c53Outcome() = default;

QString c53Outcome::OutcomeName() const
{
    return g53Outcomes::OutcomeName(m_outcomeIndex);
}

void c53Outcome::SetDescription(const QString& value)
{
    m_description = value;
    m_dirty = true;
}

QString c53Outcome::FireSize() const
{
    return numtext::SingleText(m_fireSize);
}

void c53Outcome::SetFireSize(const QString& value)
{
    m_fireSize = numtext::ToSingle(value);
    m_dirty = true;
}

namespace {

QString DaysText(qint32 days)
{
    // A time of 0 shows as blank, and blank text reads back as 0, so "no time" and "0 days" are
    // the same value.
    return days == 0 ? QString() : QString::number(days);
}

qint32 DaysOf(const QString& text)
{
    return numtext::TypedWhole(text);
}

} // namespace

QString c53Outcome::ContainTime() const
{
    return DaysText(m_containTime);
}

void c53Outcome::SetContainTime(const QString& value)
{
    m_containTime = DaysOf(value);
    m_dirty = true;
}

QString c53Outcome::ControlTime() const
{
    return DaysText(m_controlTime);
}

void c53Outcome::SetControlTime(const QString& value)
{
    m_controlTime = DaysOf(value);
    m_dirty = true;
}

void c53Outcome::SetSuccess(qint32 value)
{
    // Kept as given, without the limit to 0 to MaxSuccess that Initialize applies to a stored
    // value, so the caller has to keep the range.
    m_success = value;
    m_dirty = true;
}

std::shared_ptr<c64BurnArea> c53Outcome::BurnArea(qint32 fmzKey)
{
    LoadBurnAreaList();
    return m_burnAreaList->BurnArea(fmzKey);
}

const KeyedList<c64BurnArea>& c53Outcome::BurnAreaCollection()
{
    LoadBurnAreaList();
    return m_burnAreaList->BurnAreaCollection();
}

void c53Outcome::SaveZoneShares()
{
    const auto& areas = BurnAreaCollection();
    // Looks at the areas' own dirty flags, not at m_dirty: changed shares do not make the outcome
    // dirty, and SaveChanges does not write them. With no changed area, no transaction is opened.
    if (std::none_of(areas.begin(), areas.end(), [](const auto& area) { return area->IsDirty(); }))
        return;
    dao::Transaction change(model::LoadedDatafile());
    for (const auto& area : areas)
        area->SaveChanges();
    change.Commit();
}

float c53Outcome::TotalScore()
{
    LoadRatingList();
    // Rounding happens for each outcome, so c52OutcomeList weighs scores that are already rounded:
    // 0.4567 enters its sum as 0.46.
    return RoundSignificant(m_ratingList->TotalScore(), 2);
}

float c53Outcome::CategoryScore(qint32 categoryKey)
{
    LoadRatingList();
    return RoundSignificant(m_ratingList->CategoryScore(categoryKey), 2);
}

float c53Outcome::WeightedObjScore(qint32 objectiveKey)
{
    LoadRatingList();
    return RoundSignificant(m_ratingList->WeightedObjScore(objectiveKey), 2);
}

float c53Outcome::RawObjScore(qint32 objectiveKey)
{
    LoadRatingList();
    return RoundSignificant(m_ratingList->RawObjScore(objectiveKey), 2);
}

float c53Outcome::SafetyScore()
{
    LoadRatingList();
    return RoundSignificant(m_ratingList->SafetyScore(), 2);
}

float c53Outcome::WeightedSafetyScore(qint32 issueKey)
{
    LoadRatingList();
    return RoundSignificant(m_ratingList->WeightedSafetyScore(issueKey), 2);
}

float c53Outcome::RawSafetyScore(qint32 issueKey)
{
    LoadRatingList();
    return RoundSignificant(m_ratingList->RawSafetyScore(issueKey), 2);
}

float c53Outcome::EstimatedLoss()
{
    return NVCLoss() + ItemImpact();
}

float c53Outcome::NVCLoss()
{
    LoadBurnAreaList();
    // A net value change is negative for a loss, hence the minus sign: -50 per acre over 200 acres
    // gives a loss of 10,000.
    return -(m_burnAreaList->TotalNVCPerAcre() * m_fireSize);
}

float c53Outcome::NVCResourceLoss(qint32 resource)
{
    LoadBurnAreaList();
    // Rounded per resource, so the resources need not add up exactly to NVCLoss, which is
    // unrounded. A change of -12.34 per acre over 100 acres is -1,234, rounded to -1,230 and
    // returned as 1,230.
    return -RoundSignificant(m_burnAreaList->ResourceNVCPerAcre(resource) * m_fireSize, 3);
}

float c53Outcome::FMZPercent(qint32 position)
{
    LoadBurnAreaList();
    return static_cast<float>(m_burnAreaList->FMZPercent(position));
}

float c53Outcome::ItemImpact()
{
    LoadItemImpactList();
    return m_itemImpactList->ItemImpact();
}

float c53Outcome::SingleItemImpact(qint32 itemKey)
{
    LoadItemImpactList();
    return m_itemImpactList->SingleItemImpact(itemKey);
}

float c53Outcome::CostBySize()
{
    LoadBurnAreaList();
    return RoundSignificant(m_burnAreaList->CostBySize(m_fireSize), 3);
}

double c53Outcome::FireSizeNumber() const
{
    // Goes through the text so that the zone figures use the decimal number on display. Widening
    // the float directly would bring in its binary error: 0.1 would become about 0.1000000015.
    return numtext::ToDouble(FireSize());
}

float c53Outcome::FMZCostPerAcre(qint32 position)
{
    LoadBurnAreaList();
    return m_burnAreaList->FMZCostPerAcre(position, static_cast<float>(FireSizeNumber()));
}

double c53Outcome::FMZCost(qint32 position)
{
    LoadBurnAreaList();
    return m_burnAreaList->FMZCost(position, FireSizeNumber());
}

qint32 c53Outcome::FMZFILPercent(qint32 position, qint32 level)
{
    LoadBurnAreaList();
    return m_burnAreaList->FMZFILPercent(position, level);
}

double c53Outcome::FMZFILAcres(qint32 position, qint32 level)
{
    LoadBurnAreaList();
    return m_burnAreaList->FMZFILAcres(position, level, FireSizeNumber());
}

double c53Outcome::FMZFILNVC(qint32 position, qint32 level)
{
    LoadBurnAreaList();
    return m_burnAreaList->FMZFILNVC(position, level, FireSizeNumber());
}

std::shared_ptr<c68SRUseList> c53Outcome::SRUseList()
{
    LoadSRUseList();
    return m_srUseList;
}

float c53Outcome::SRUseCost()
{
    LoadSRUseList();
    return RoundSignificant(m_srUseList->SRUseCost(), 3);
}

float c53Outcome::EstimatedCost()
{
    // Zero means "not given" here, so an adjusted cost of 0 cannot stand for a free fire; it
    // passes the choice on to the resource cost, and a resource cost of 0 passes it on to the fire
    // size. The adjusted cost is returned unrounded, the other two to 3 digits.
    if (m_adjustedCost != 0)
        return m_adjustedCost;
    const float resourceCost = SRUseCost();
    if (resourceCost != 0)
        return resourceCost;
    return CostBySize();
}

float c53Outcome::EstimatedCostLoss()
{
    return EstimatedLoss() + EstimatedCost();
}

float c53Outcome::RoundedCostLoss()
{
    // The parts are rounded first so that the total agrees with the figures beside it: a loss and
    // a cost of 1,234 each count as 1,230 and give 2,460, where the unrounded sum would give
    // 2,470.
    return RoundSignificant(
        RoundSignificant(EstimatedLoss(), 3) + RoundSignificant(EstimatedCost(), 3), 3);
}

void c53Outcome::SetAdjustedCost(float value)
{
    m_adjustedCost = value;
    m_dirty = true;
}

qint32 c53Outcome::CostSource()
{
    // These tests have to stay in the same order as those in EstimatedCost, or the source named
    // would not be the one used.
    if (m_adjustedCost != 0)
        return 8;
    if (SRUseCost() != 0)
        return 2;
    return 1;
}

void c53Outcome::SetCostRationale(const QString& value)
{
    m_costRationale = value;
    m_dirty = true;
}

bool c53Outcome::Initialize(qint32 parentKey, qint32 childIndex)
{
    m_parentKey = parentKey;
    m_outcomeIndex = childIndex;
    // The alternative's rows from one read of the table for all alternatives; of several rows
    // with the outcome number, the one with the lowest key.
    static GroupedTable rows(QStringLiteral("Outcomes"),
                             QStringLiteral("SELECT * FROM Outcomes ORDER BY ItemKey"),
                             QStringLiteral("ParentKey"));
    // The callback cannot stop the loop, so this flag makes it pass over later matches. As rows
    // come by ascending key, rows 7 and 12 with the same outcome number yield row 7.
    bool found = false;
    rows.ForEachRow(parentKey, [&](const dao::Recordset& rs) {
        if (found || rs.IsNull(QStringLiteral("ChildIndex")) ||
            FieldLong(rs, QStringLiteral("ChildIndex")) != childIndex)
            return;
        found = true;
        m_itemKey = FieldLong(rs, QStringLiteral("ItemKey"));
        m_description = FieldString(rs, QStringLiteral("Description"));
        m_fireSize = FieldSingle(rs, QStringLiteral("FireSize"));
        m_containTime = FieldLong(rs, QStringLiteral("ContainTime"));
        m_controlTime = FieldLong(rs, QStringLiteral("ControlTime"));
        m_success = numtext::RoundToLong(
            u19RowData::FieldSingleIn(rs, QStringLiteral("Success"), 0, MaxSuccess));
        m_adjustedCost = FieldSingle(rs, QStringLiteral("AdjustedCost"));
        m_costRationale = FieldString(rs, QStringLiteral("CostRationale"));
    });
    if (!found) {
        // A file that lost the shared worst case: its object keeps the fixed key 1 that lists,
        // grids and ratings use for it, so a save puts the row back under that key.
        if (parentKey == 0 && childIndex == 1 &&
            !model::KeyedRowExists(QStringLiteral("Outcomes"), {1}))
            m_itemKey = 1;
        // Parent and outcome number stay set, so SaveChanges can add the row. For an alternative,
        // c52OutcomeList takes false as the sign to create the row and calls Initialize again.
        return false;
    }
    return true;
}

void c53Outcome::SaveChanges()
{
    if (!m_dirty || m_deleted)
        return;
    auto rs = model::OpenKeyedTable(QStringLiteral("Outcomes"));
    bool found = false;
    // Key 0 means that Initialize found no row, so there is nothing to seek. A key that is set but
    // no longer in the table is kept for the new row; only key 0 is replaced, by the last key plus
    // 1.
    if (m_itemKey != 0) {
        rs->Seek(QStringLiteral("="), m_itemKey);
        found = !rs->NoMatch();
    }
    if (found) {
        rs->Edit();
    } else {
        // The row went missing (a damaged file): add it again with what the object knows.
        if (m_itemKey == 0)
            m_itemKey =
                u11Datafile::LastKey(QStringLiteral("Outcomes"), QStringLiteral("ItemKey")) + 1;
        rs->AddNew();
        rs->SetField(QStringLiteral("ItemKey"), m_itemKey);
        rs->SetField(QStringLiteral("ItemName"), g53Outcomes::OutcomeName(m_outcomeIndex));
        rs->SetField(QStringLiteral("ParentKey"), m_parentKey);
        rs->SetField(QStringLiteral("ChildIndex"), m_outcomeIndex);
        rs->SetField(QStringLiteral("CostSource"), 1);
    }
    rs->SetField(QStringLiteral("Description"), m_description);
    rs->SetField(QStringLiteral("FireSize"), m_fireSize);
    rs->SetField(QStringLiteral("ContainTime"), m_containTime);
    rs->SetField(QStringLiteral("ControlTime"), m_controlTime);
    rs->SetField(QStringLiteral("Success"), m_success);
    rs->SetField(QStringLiteral("AdjustedCost"), static_cast<double>(m_adjustedCost));
    rs->SetField(QStringLiteral("CostRationale"), m_costRationale);
    rs->Update();
    rs->Close();
    m_dirty.SetWithWrite(false);
}

void c53Outcome::Delete()
{
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::OpenKeyedTable(QStringLiteral("Outcomes"));
    rs->Seek(QStringLiteral("="), m_itemKey);
    // A row that is already gone is no error; the rows that refer to its key are still deleted
    // below.
    if (!rs->NoMatch())
        rs->Delete();
    rs->Close();
    g64BurnAreas::DeleteOutcomeBurnAreas(m_itemKey);
    g66ItemImpacts::DeleteItemImpactsOfOutcome(m_itemKey);
    g68SRUses::DeleteOutcomeSRUses(m_itemKey);
    g62Ratings::DeleteScoresOfOutcome(m_itemKey);
    m_deleted.SetWithWrite(true);
    // Callers of SRUseList may share this list and hold it longer than the outcome, so it has to
    // learn of the deletion. A list that was never loaded has no holders to tell.
    if (m_srUseList)
        m_srUseList->MarkDeleted();
    change.Commit();
}

void c53Outcome::LoadRatingList()
{
    // The loaders read a list once for the current m_itemKey and keep it, so a call before
    // Initialize would fix the list to key 0. The member is set only after the list has been read;
    // if reading throws, the next call tries again.
    if (m_ratingList)
        return;
    auto list = std::make_unique<c62RatingList>();
    list->Initialize(m_itemKey);
    m_ratingList = std::move(list);
}

void c53Outcome::LoadBurnAreaList()
{
    if (m_burnAreaList)
        return;
    auto list = std::make_unique<c64BurnAreaList>();
    list->Initialize(m_itemKey);
    m_burnAreaList = std::move(list);
}

void c53Outcome::LoadItemImpactList()
{
    if (m_itemImpactList)
        return;
    auto list = std::make_unique<c66ItemImpactList>();
    list->Initialize(m_itemKey);
    m_itemImpactList = std::move(list);
}

void c53Outcome::LoadSRUseList()
{
    if (m_srUseList)
        return;
    // Shared, unlike the other three lists, because SRUseList hands it out.
    auto list = std::make_shared<c68SRUseList>();
    list->Initialize(m_itemKey);
    m_srUseList = std::move(list);
}
