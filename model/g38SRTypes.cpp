/*
 * Maintains an ordered master list whose order is stored as a position in each row. Lookups by key
 * use a cache, while the worksheet's moves, deletions and additions work on a vector owned by the
 * caller and leave the cache alone. Each of these works out the new positions of the types it
 * affects and writes them in one transaction. A separate note text is held in memory with a
 * changed mark and written on request.
 */
#include "model/g38SRTypes.h"

#include "frame/u14Properties.h"
#include "frame/u19RowData.h"
#include "model/FileBound.h"
#include "model/LoadedDatafile.h"
#include "model/ListPositions.h"
#include "model/c38SRType.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <optional>

namespace g38SRTypes {

namespace {

struct State
{
    std::optional<SRTypeCollection> types;
    QString dataSource;
    bool dataSourceChanged = false;
};

State& S()
{
    static State state;
    return state;
}

SRTypeCollection& Types()
{
    if (!S().types)
        LoadSRTypes();
    return *S().types;
}

} // namespace

std::shared_ptr<c38SRType> GetSRType(qint32 itemKey)
{
    return Types().Item(itemKey);
}

SRTypeCollection TakeSRTypes()
{
    // Reads again even when a cache exists, so the caller gets objects nobody else holds.
    LoadSRTypes();
    SRTypeCollection list = std::move(*S().types);
    // A moved-from optional still counts as filled. Without the reset, Types() would return the
    // emptied list instead of loading.
    S().types.reset();
    return list;
}

// A text set to empty is what the user left; reading the stored text over it would undo the
// edit and let the save write the old text back.
QString GetSRDataSource()
{
    if (S().dataSource.isEmpty() && !S().dataSourceChanged)
        S().dataSource = u14Properties::Property_Get(QStringLiteral("SRDataSource"));
    return S().dataSource;
}

void SetSRDataSource(const QString& text)
{
    S().dataSource = text;
    S().dataSourceChanged = true;
}

void FillSRTypeList(ListTarget& list)
{
    list.Clear();
    for (const auto& type : Types()) {
        list.AddItem(type->LongName());
        list.SetNewestItemData(type->ItemKey());
    }
}

void DeleteSRType(qint32 itemKey)
{
    auto rs = model::OpenKeyedTable(QStringLiteral("SRTypes"));
    rs->Seek(QStringLiteral("="), itemKey);
    // A key without a row is passed over silently; there would be no current row to delete.
    if (!rs->NoMatch())
        rs->Delete();
    rs->Close();
}

namespace {

// Gives each type its new position and writes it (with its other changes) inside the open
// change.
void StorePositions(const ListPositions::Moves<c38SRType>& moves)
{
    ListPositions::Store(
        moves, [](const c38SRType& type) { return type.Index(); },
        [](c38SRType& type, qint32 position) { type.SetIndex(position); },
        [](c38SRType& type) { type.SaveChanges(); });
}

// The types of the rows from first (1-based) to the end, each at the place shift further on.
ListPositions::Moves<c38SRType> Renumbered(const SRTypeRows& rows, size_t first, int shift)
{
    // Counts from 1, so type i sits at rows[i - 1] and goes to i + shift. Five rows with first 3
    // and shift 1 give positions 4, 5 and 6; a first beyond the end gives no moves.
    ListPositions::Moves<c38SRType> moves;
    for (size_t i = first; i <= rows.size(); ++i)
        moves.push_back({rows[i - 1], qint32(i) + shift});
    return moves;
}

} // namespace

bool IsSRTypeInUse(qint32 itemKey)
{
    // Asks the data file and not the cache; one row found is enough, so nothing is counted.
    std::unique_ptr<dao::Recordset> uses = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM SRUses WHERE SRTypeKey = ?1"), {itemKey});
    const bool inUse = !uses->IsEOF();
    uses->Close();
    return inUse;
}

// The type at from is indexed directly, so from must lie within 1 and the number of rows.
void MoveSRType(const SRTypeRows& rows, qint32 from, qint32 to)
{
    ListPositions::Moves<c38SRType> moves;
    // ListPositions::Move knows only the two numbers, so places without a row are dropped here.
    // Moving 2 to 4 gives the second type position 4, and the third and fourth types positions 2
    // and 3.
    for (const auto& [place, position] : ListPositions::Move(from, to))
        if (place >= 1 && size_t(place) <= rows.size())
            moves.push_back({rows[size_t(place - 1)], position});
    dao::Transaction change(model::LoadedDatafile());
    // The moved type's own edits go with its new position.
    rows[size_t(from - 1)]->SaveChanges();
    StorePositions(moves);
    change.Commit();
}

void DeleteListedSRType(SRTypeRows& rows, qint32 position)
{
    // A position of 0 or beyond the end throws here, before anything is changed. The shared
    // pointer is held because the row is erased from the vector later.
    const std::shared_ptr<c38SRType> type = rows.at(size_t(position - 1));
    // Starts just behind the deleted type. A copy is used because rows must stay whole until the
    // commit.
    SRTypeRows after(rows.begin() + position, rows.end());
    dao::Transaction change(model::LoadedDatafile());
    DeleteSRType(type->ItemKey());
    // Deleting position 2 of five leaves three types in the copy; counted from 1 with shift 1,
    // they get positions 2, 3 and 4.
    StorePositions(Renumbered(after, 1, position - 1));
    change.Commit();
    rows.erase(rows.begin() + (position - 1));
}

std::shared_ptr<c38SRType> AddSRType(SRTypeRows& rows, qint32 position, const QString& longName,
                                     const QString& shortName, const QString& unitType,
                                     const QString& unitName, float unitCost)
{
    // Clamped before the row is written, since the stored ChildIndex, the renumbering and the
    // insertion all use this value. With four rows, 9 becomes 5.
    position = ListPositions::Clamp(position, qint32(rows.size()) + 1);
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::OpenKeyedTable(QStringLiteral("SRTypes"));
    rs->AddNew();
    rs->SetField(QStringLiteral("ChildIndex"), position);
    rs->SetField(QStringLiteral("LongName"), longName);
    rs->SetField(QStringLiteral("ShortName"), shortName);
    rs->SetField(QStringLiteral("UnitType"), unitType);
    rs->SetField(QStringLiteral("UnitName"), unitName);
    rs->SetField(QStringLiteral("UnitCost"), unitCost);
    rs->Update();
    // The new row carries the highest key: it is the last in key order.
    rs->MoveLast();
    const qint32 key = u19RowData::FieldLong(*rs, QStringLiteral("ItemKey"));
    rs->Close();
    // With four rows and position 2, the types at 2 to 4 move to 3 to 5. At position 5 nothing
    // needs to move.
    StorePositions(Renumbered(rows, size_t(position), 1));
    change.Commit();
    // Built and inserted only after the commit, so a failed write leaves the caller's rows
    // unchanged.
    auto type = std::make_shared<c38SRType>();
    type->Initialize(key, position, longName, shortName, unitType, unitName, unitCost);
    rows.insert(rows.begin() + (position - 1), type);
    return type;
}

void SaveSRDataSource()
{
    if (!S().dataSourceChanged)
        return;
    u14Properties::Property_Set(QStringLiteral("SRDataSource"), S().dataSource);
    S().dataSourceChanged = false;
    // A commit that rolls back keeps the text to be written again.
    model::OnRollback([text = S().dataSource] {
        // If the text was set to something else since, that later change has its own mark.
        if (S().dataSource == text)
            S().dataSourceChanged = true;
    });
}

void ReleaseSRTypes()
{
    S().types.reset();
    // An empty text without a mark makes GetSRDataSource read the property again, so the next
    // file's note is picked up.
    S().dataSource.clear();
    S().dataSourceChanged = false;
}

void LoadSRTypes()
{
    // The list runs in position order, although its entries are added and looked up by ItemKey.
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM SRTypes ORDER BY ChildIndex"));
    SRTypeCollection types;
    while (!rs->IsEOF()) {
        const qint32 key = u19RowData::FieldLong(*rs, QStringLiteral("ItemKey"));
        auto type = std::make_shared<c38SRType>();
        type->Initialize(key, u19RowData::FieldLong(*rs, QStringLiteral("ChildIndex")),
                         u19RowData::FieldString(*rs, QStringLiteral("LongName")),
                         u19RowData::FieldString(*rs, QStringLiteral("ShortName")),
                         u19RowData::FieldString(*rs, QStringLiteral("UnitType")),
                         u19RowData::FieldString(*rs, QStringLiteral("UnitName")),
                         u19RowData::FieldSingle(*rs, QStringLiteral("UnitCost")));
        types.Add(key, type);
        rs->MoveNext();
    }
    rs->Close();
    S().types = std::move(types);
}

} // namespace g38SRTypes
