#include "model/c68SRUseList.h"

#include "model/GroupedTable.h"
#include "model/ListPositions.h"
#include "model/LoadedDatafile.h"
#include "model/c38SRType.h"
#include "model/c68SRUse.h"
#include "model/g38SRTypes.h"
#include "model/g68SRUses.h"
#include "frame/u19RowData.h"

#include <vector>

namespace {

// What a copy takes from a use: its type, quantity and periods.
struct UseCopy
{
    qint32 typeKey;
    qint32 quantity;
    qint32 periods;
};

// The other list's uses as they stand before anything is added or deleted, so copying a list
// into itself neither loops nor loses uses.
std::vector<UseCopy> Snapshot(const c68SRUseList& list)
{
    std::vector<UseCopy> copies;
    for (const auto& use : list.SRUseCollection())
        copies.push_back({use->SRType()->ItemKey(), use->Quantity(), use->TimePeriods()});
    return copies;
}

} // namespace

float c68SRUseList::SRUseCost() const
{
    return CalcSRUseCost();
}

void c68SRUseList::Initialize(qint32 outcomeKey)
{
    m_outcomeKey = outcomeKey;
    // The outcome's uses in ItemIndex order, from one read of the table for all outcomes (the
    // table has no index on the outcome: a query per outcome would read all of it each time).
    static GroupedTable rows(QStringLiteral("SRUses"),
                             QStringLiteral("SELECT * FROM SRUses ORDER BY OutcomeKey, ItemIndex"),
                             QStringLiteral("OutcomeKey"));
    SRUseKeyedList uses;
    rows.ForEachRow(outcomeKey, [&](const dao::Recordset& rs) {
        const qint32 key = u19RowData::FieldLong(rs, QStringLiteral("ItemKey"));
        auto use = std::make_shared<c68SRUse>();
        use->Initialize(key, outcomeKey, u19RowData::FieldLong(rs, QStringLiteral("ItemIndex")),
                        u19RowData::FieldLong(rs, QStringLiteral("SRTypeKey")),
                        u19RowData::FieldLong(rs, QStringLiteral("Quantity")),
                        u19RowData::FieldLong(rs, QStringLiteral("Periods")));
        uses.Add(key, use);
    });
    m_uses = std::move(uses);
}

// The type is looked up before the row is written: a row of a type that does not exist would
// make every later load of the outcome's list fail.
std::shared_ptr<c68SRUse> c68SRUseList::NewSRUse(qint32 typeKey)
{
    if (m_deleted)
        throw ModelError(ModelError::InvalidKey,
                         QStringLiteral("The outcome %1 was deleted.").arg(m_outcomeKey));
    g38SRTypes::GetSRType(typeKey);
    const qint32 key = g68SRUses::NewSRUseRecord(m_outcomeKey, typeKey);
    auto rs = model::OpenKeyedTable(QStringLiteral("SRUses"));
    rs->Seek(QStringLiteral("="), key);
    const qint32 index = u19RowData::FieldLong(*rs, QStringLiteral("ItemIndex"));
    rs->Close();
    auto use = std::make_shared<c68SRUse>();
    use->Initialize(key, m_outcomeKey, index, typeKey, 1, 1);
    m_uses.KeepForRollback();
    m_uses.Mutable().Add(key, use);
    return use;
}

// A list replaced by itself (or by another list of the same outcome) stays as it is.
void c68SRUseList::ReplaceList(const c68SRUseList& other)
{
    if (&other == this || other.OutcomeKey() == m_outcomeKey)
        return;
    dao::Transaction change(model::LoadedDatafile());
    std::vector<qint32> keys;
    for (const auto& use : m_uses.Get())
        keys.push_back(use->ItemKey());
    for (qint32 key : keys)
        DeleteSRUse(key);
    AppendCopies(other);
    change.Commit();
}

void c68SRUseList::AppendList(const c68SRUseList& other)
{
    if (other.SRUseCount() == 0)
        return;
    dao::Transaction change(model::LoadedDatafile());
    AppendCopies(other);
    change.Commit();
}

void c68SRUseList::AppendCopies(const c68SRUseList& other)
{
    const std::vector<UseCopy> copies = Snapshot(other);
    for (const UseCopy& copy : copies) {
        auto use = NewSRUse(copy.typeKey);
        use->SetQuantity(copy.quantity);
        use->SetTimePeriods(copy.periods);
        use->SaveChanges();
    }
}

void c68SRUseList::DeleteSRUse(qint32 itemKey)
{
    auto use = m_uses.Get().Item(itemKey); // a key not listed fails before anything is deleted
    auto rs = model::OpenKeyedTable(QStringLiteral("SRUses"));
    rs->Seek(QStringLiteral("="), itemKey);
    if (!rs->NoMatch())
        rs->Delete();
    rs->Close();
    use->MarkDeleted();
    m_uses.KeepForRollback();
    m_uses.Mutable().Remove(itemKey);
}

namespace {

using Moves = ListPositions::Moves<c68SRUse>;

// Gives each use its new position and writes it inside the open change.
void StorePositions(const Moves& moves)
{
    ListPositions::Store(
        moves, [](const c68SRUse& use) { return use.ItemIndex(); },
        [](c68SRUse& use, qint32 position) { use.SetItemIndex(position); },
        [](c68SRUse& use) { use.SaveChanges(); });
}

} // namespace

void c68SRUseList::MoveSRUse(const SRUseRows& rows, qint32 from, qint32 to)
{
    Moves moves;
    for (const auto& [place, position] : ListPositions::Move(from, to))
        if (place >= 1 && size_t(place) <= rows.size())
            moves.push_back({rows[size_t(place - 1)], position});
    dao::Transaction change(model::LoadedDatafile());
    StorePositions(moves);
    change.Commit();
}

void c68SRUseList::DeleteListedSRUse(SRUseRows& rows, qint32 position)
{
    const std::shared_ptr<c68SRUse> doomed = rows.at(size_t(position - 1));
    Moves moves;
    for (size_t i = size_t(position); i < rows.size(); ++i)
        moves.push_back({rows[i], qint32(i)});
    dao::Transaction change(model::LoadedDatafile());
    DeleteSRUse(doomed->ItemKey());
    StorePositions(moves);
    change.Commit();
    rows.erase(rows.begin() + (position - 1));
}

void c68SRUseList::MarkDeleted()
{
    for (const auto& use : m_uses.Get())
        use->MarkDeleted();
    m_uses.SetWithWrite(SRUseKeyedList());
    m_deleted.SetWithWrite(true);
}

float c68SRUseList::CalcSRUseCost() const
{
    float sum = 0.0f;
    for (const auto& use : m_uses.Get())
        sum = sum + use->UseCost();
    return sum;
}
