#pragma once

#include <QtGlobal>

// Deletes the ItemImpacts rows of an item or of an outcome.
namespace g66ItemImpacts {

// Every ItemImpacts row of the item, in every outcome.
void DeleteItemImpactsOfItem(qint32 itemKey);
// Every ItemImpacts row of the outcome (the outcome's delete).
void DeleteItemImpactsOfOutcome(qint32 outcomeKey);

} // namespace g66ItemImpacts
