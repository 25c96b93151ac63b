#pragma once

#include "model/FileBound.h"
#include "model/KeyedList.h"

#include <QtGlobal>
#include <memory>
#include <vector>

class c68SRUse;

using SRUseKeyedList = KeyedList<c68SRUse>;
// The uses of a list in the order the worksheet shows them: position 1 first.
using SRUseRows = std::vector<std::shared_ptr<c68SRUse>>;

// The suppression resources one outcome uses, in list order (loaded by ItemIndex, new uses at
// the end), with their summed cost. Adding, copying and deleting change the data file at once.
class c68SRUseList
{
public:
    c68SRUseList() = default;
    c68SRUseList(const c68SRUseList&) = delete;
    c68SRUseList& operator=(const c68SRUseList&) = delete;

    // The sum of the uses' costs in list order, single precision, not rounded.
    float SRUseCost() const;
    const SRUseKeyedList& SRUseCollection() const { return m_uses; }
    qint32 SRUseCount() const { return m_uses.Get().Count(); }
    qint32 OutcomeKey() const { return m_outcomeKey; }

    // Loads the outcome's uses in ItemIndex order.
    void Initialize(qint32 outcomeKey);
    // Adds a use of the type (quantity 1, 1 time period, the next position) and returns it. A
    // key with no type is a ModelError, before anything is written.
    std::shared_ptr<c68SRUse> NewSRUse(qint32 typeKey);
    // Deletes every own use, then appends copies of the other list's uses (positions 1, 2 ...),
    // as one change of the file. Replacing a list with itself changes nothing.
    void ReplaceList(const c68SRUseList& other);
    // Appends copies of the other list's uses as they were when the call began (new keys, the
    // next positions, the same types, quantities and periods), as one change of the file; the
    // other list is not changed.
    void AppendList(const c68SRUseList& other);
    // Deletes the use's row and removes it from the list; positions of the others stay.
    void DeleteSRUse(qint32 itemKey);
    // Moves the use at position from of the rows (uses of this list) to position to
    // (ListPositions::Move): it takes to and the uses it passes close up, each written with its
    // other changes, all together or none; after a failure every position in memory is as it
    // was. The rows keep their order: the worksheet sorts its grid by the new positions.
    void MoveSRUse(const SRUseRows& rows, qint32 from, qint32 to);
    // Deletes the use at the position of the rows and gives the uses after it their new
    // places, all together or none; the use leaves the rows only when the change was written.
    void DeleteListedSRUse(SRUseRows& rows, qint32 position);
    // The outcome was deleted: the list empties and refuses new uses, so nothing is written
    // for a key that a later outcome may get again.
    void MarkDeleted();
    bool IsDeleted() const { return m_deleted; }

private:
    float CalcSRUseCost() const;

    qint32 m_outcomeKey = 0;
    // Appends copies as part of the open change.
    void AppendCopies(const c68SRUseList& other);

    model::FileBound<SRUseKeyedList> m_uses;
    model::FileBound<bool> m_deleted = false;
};
