#pragma once

#include "model/FileBound.h"
#include "model/KeyedList.h"

#include <QString>
#include <memory>

class c62RatingList;
class c64BurnArea;
class c64BurnAreaList;
class c66ItemImpactList;
class c68SRUseList;

// One Outcomes row: outcome 1 to 3 of an alternative, or the shared worst case (parent 0,
// outcome 1). It owns its rating, burn-area, item-impact and resource-use lists, each read the
// first time a member needs it and kept for the object's life; the computed members are
// recomputed on every call.
class c53Outcome
{
public:
    c53Outcome();
    ~c53Outcome();
    c53Outcome(const c53Outcome&) = delete;
    c53Outcome& operator=(const c53Outcome&) = delete;

    qint32 ItemKey() const { return m_itemKey; }
    qint32 OutcomeIndex() const { return m_outcomeIndex; }
    QString OutcomeName() const;

    QString Description() const { return m_description; }
    void SetDescription(const QString& value);
    // The acres as decimal text (at most 7 significant digits, no separators, "0" for zero).
    QString FireSize() const;
    // Takes digits with "," as thousands separator.
    void SetFireSize(const QString& value);
    // Days as decimal text, "" for 0.
    QString ContainTime() const;
    // The leading decimal number of the text (0 when none), halves to even.
    void SetContainTime(const QString& value);
    QString ControlTime() const;
    void SetControlTime(const QString& value);
    // The percent of success, 0 to 100; a stored value outside reads as the nearest of them.
    static constexpr qint32 MaxSuccess = 100;
    qint32 Success() const { return m_success; }
    void SetSuccess(qint32 value);
    // The chance of the other branch of this outcome's node: 100 - Success.
    qint32 FailurePercent() const { return 100 - m_success; }

    std::shared_ptr<c64BurnArea> BurnArea(qint32 fmzKey);
    const KeyedList<c64BurnArea>& BurnAreaCollection();

    // Scores of the rating list, rounded to 2 significant digits.
    float TotalScore();
    float CategoryScore(qint32 categoryKey);
    float WeightedObjScore(qint32 objectiveKey);
    float RawObjScore(qint32 objectiveKey);
    float SafetyScore();
    float WeightedSafetyScore(qint32 issueKey);
    float RawSafetyScore(qint32 issueKey);

    // NVCLoss + ItemImpact, not rounded.
    float EstimatedLoss();
    // Minus (net value change per acre x fire size): positive for a loss; not rounded.
    float NVCLoss();
    // Minus (the resource's net value change per acre x fire size, to 3 significant digits).
    float NVCResourceLoss(qint32 resource);
    // The zone's whole percent of the burned area, by position in zone order.
    float FMZPercent(qint32 position);
    float ItemImpact();
    float SingleItemImpact(qint32 itemKey);
    // The cost by fire size, rounded to 3 significant digits.
    float CostBySize();
    // The burned area zone by zone at the fire size as its text reads, by zone position (see
    // c64BurnAreaList): the zone's cost per acre and cost, and per fire intensity level 1..6
    // the percent of the burned area, its acres and their net value change (a loss negative).
    float FMZCostPerAcre(qint32 position);
    double FMZCost(qint32 position);
    qint32 FMZFILPercent(qint32 position, qint32 level);
    double FMZFILAcres(qint32 position, qint32 level);
    double FMZFILNVC(qint32 position, qint32 level);
    std::shared_ptr<c68SRUseList> SRUseList();
    // The resource cost, rounded to 3 significant digits.
    float SRUseCost();
    // AdjustedCost when not 0 (as entered), else SRUseCost when not 0, else CostBySize.
    float EstimatedCost();
    // EstimatedLoss + EstimatedCost, not rounded.
    float EstimatedCostLoss();
    // The summary's total: the estimated loss and the estimated cost each to 3 significant
    // digits, their sum to 3 significant digits again.
    float RoundedCostLoss();
    float AdjustedCost() const { return m_adjustedCost; }
    void SetAdjustedCost(float value);
    // 8 adjusted cost, 2 resource cost, 1 cost by size: the source EstimatedCost takes.
    qint32 CostSource();
    QString CostRationale() const { return m_costRationale; }
    void SetCostRationale(const QString& value);

    // Reads the row of the parent and outcome number; false when there is none (the object
    // then holds key 0 and empty values).
    bool Initialize(qint32 parentKey, qint32 childIndex);
    // Writes the row when dirty; a missing row is added with its parent and number.
    void SaveChanges();
    // Writes the changed burned areas of the outcome's zones (their shares) together, or none.
    void SaveZoneShares();
    // Deletes the row, then its burn areas, item losses, resource uses and ratings, as one
    // change of the file.
    void Delete();

    bool IsDirty() const { return m_dirty; }
    bool IsDeleted() const { return m_deleted; }

private:
    void LoadRatingList();
    void LoadBurnAreaList();
    void LoadItemImpactList();
    void LoadSRUseList();
    // The fire size as the number its text (FireSize) reads.
    double FireSizeNumber() const;

    qint32 m_itemKey = 0;
    qint32 m_parentKey = 0;
    qint32 m_outcomeIndex = 0;
    QString m_description;
    float m_fireSize = 0;
    qint32 m_containTime = 0;
    qint32 m_controlTime = 0;
    qint32 m_success = 0;
    std::unique_ptr<c62RatingList> m_ratingList;
    std::unique_ptr<c64BurnAreaList> m_burnAreaList;
    std::unique_ptr<c66ItemImpactList> m_itemImpactList;
    std::shared_ptr<c68SRUseList> m_srUseList;
    float m_adjustedCost = 0;
    QString m_costRationale;
    model::FileBound<bool> m_dirty = false;
    model::FileBound<bool> m_deleted = false;

    friend class c52OutcomeList;
};
