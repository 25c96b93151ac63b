#pragma once

#include <QtGlobal>

// The SRUses rows of outcomes: new rows with the next free key and the next position, counting
// and deleting an outcome's rows, and the cached highest key.
namespace g68SRUses {

// Adds a row of the outcome for the type (quantity 1, 1 period) and returns its key.
qint32 NewSRUseRecord(qint32 outcomeKey, qint32 typeKey);
// Deletes every SRUses row of the outcome; the key cache stays.
void DeleteOutcomeSRUses(qint32 outcomeKey);
// Forgets the cached last key (every data-file load).
void ResetSRUseKey();
qint32 CountOutcomeSRUses(qint32 outcomeKey);
// The cached last key, read from the table (highest ItemKey, 0 when empty) while it is 0.
qint32 LastSRUseKey();

} // namespace g68SRUses
