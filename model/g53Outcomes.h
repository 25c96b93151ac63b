#pragma once

#include "model/c53Outcome.h"

#include <QString>
#include <memory>

class c51Alternative;
class GridTarget;
class ItemDataList;
class ListTarget;

// Outcome names, the level of analysis, the shared worst-case outcome, the outcome lists and
// grids of the worksheets, and the Outcomes rows of a new alternative.
namespace g53Outcomes {

// The shared worst case (parent 0, outcome 1), created on first call and kept until released.
std::shared_ptr<c53Outcome> GetWorstCaseOutcome();
// The Properties value "AnalysisLevel" (default "1"): 1, 2 or 3. A value that is no level
// reads as 1. An edition with a fixed level (model::EditionVariant) gives that, whatever the
// file holds.
qint32 GetAnalysisLevel();
void SetAnalysisLevel(qint32 level);
void ReleaseWorstCaseOutcome();

// Every analysed outcome (item data alternative key x 10 + i), then the shared worst case
// (item data 1) below level 3; in program mode.
void FillOutcomeList(ListTarget& list);
// The alternative's Label cut to 25 characters, a blank, OutcomeName (i), " (", the fire size
// and " acres)".
QString OutcomeListLabel(c51Alternative& alternative, qint32 i);
// The outcome of the selected entry of a list filled by FillOutcomeList.
std::shared_ptr<c53Outcome> GetListedOutcome(const ItemDataList& list);
// One row per analysed outcome from row 1, row data the outcome's ItemKey (the shared worst
// case's own key on its row below level 3); in program mode.
void FillOutcomeGrid(GridTarget& grid);
// Clears the list and adds the names of outcomes 1 up to the level.
void FillOutcomeNameList(ListTarget& list);
QString OutcomeName(qint32 i);
QString OutcomeShortName(qint32 i);

// The three Outcomes rows of a new alternative and their burn-area rows.
void AddOutcomes(qint32 alternativeKey);
// Adds one Outcomes row with the highest key + 1 and returns the key.
qint32 NewOutcomeRecord(qint32 parentKey, qint32 i);
// The zone-0 burn-area row of a new outcome and one per zone; a row that is already there (left
// by a lost outcome row of the same key) is kept.
void AddOutcomeBurnAreas(qint32 outcomeKey);

} // namespace g53Outcomes
