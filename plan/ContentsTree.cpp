/*
 * Reads and relinks the checklist rows through one recordset whose current row the helpers move,
 * so a field has to be read before the next call that seeks. BuildContentsMap flattens the tree
 * for display; KB_NewSubsection adds a row and lets Child_Append link it; KB_DeleteSubsection
 * gathers the subtree, unlinks its top through RemoveChildLink and then deletes the rows. Damaged
 * links merely shorten the reading walks, whereas an append that meets one throws.
 */
#include "plan/ContentsTree.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Services.h"

#include <algorithm>
#include <set>
#include <utility>

namespace marvik::ContentsTree {

namespace {

const QString Key = QStringLiteral("Key");
const QString ParentKeyField = QStringLiteral("ParentKey");
const QString ChildKeyField = QStringLiteral("ChildKey");
const QString SiblingKeyField = QStringLiteral("SiblingKey");

// Positions the recordset on the row; false when there is none.
bool SeekRow(dao::Recordset& contents, qint32 key)
{
    contents.Seek(QStringLiteral("="), key);
    return !contents.NoMatch();
}

qint32 LinkOf(dao::Recordset& contents, const QString& field)
{
    return u19RowData::FieldLong(contents, field);
}

// Sets one field of a row that must exist.
void SetField(dao::Recordset& contents, qint32 key, const QString& field, const QVariant& value)
{
    if (!SeekRow(contents, key))
        throw dao::DaoError(dao::err::General,
                            QStringLiteral("The checklist entry %1 is missing.").arg(key));
    contents.Edit();
    contents.SetField(field, value);
    try {
        contents.Update();
    } catch (...) {
        // Drops the pending edit, so that the shared recordset is not left in edit mode for the
        // next caller.
        contents.CancelUpdate();
        throw;
    }
}

// The promise that nothing was changed holds because the exception leaves KB_NewSubsection before
// Commit, which drops the row already added.
[[noreturn]] void BrokenChain(qint32 parentKey)
{
    throw dao::DaoError(dao::err::General,
                        QStringLiteral("The checklist's links below entry %1 are damaged (a link "
                                       "loops or names a missing entry); nothing was changed.")
                            .arg(parentKey));
}

// The chain of entries that starts at first, in order; it ends at a link to a missing row, at
// a link back into the chain, or at a row already reached.
std::vector<qint32> Chain(dao::Recordset& contents, qint32 first, const std::set<qint32>& reached)
{
    std::vector<qint32> chain;
    std::set<qint32> inChain;
    for (qint32 c = first; c > 0 && !reached.count(c) && inChain.insert(c).second;) {
        // Stored before the seek, so the key of a missing row still ends up last in the chain;
        // SubtreeKeys drops it by its own seek.
        chain.push_back(c);
        if (!SeekRow(contents, c))
            break;
        c = LinkOf(contents, SiblingKeyField);
    }
    return chain;
}

// The keys of the entry and of every entry below it, the entry first.
std::vector<qint32> SubtreeKeys(dao::Recordset& contents, qint32 key)
{
    std::vector<qint32> keys;
    // With the root counted as reached, a damaged link back to it cannot bring the root into the
    // list of rows to delete.
    std::set<qint32> reached{RootKey};
    std::vector<qint32> pending{key};
    while (!pending.empty()) {
        const qint32 k = pending.back();
        pending.pop_back();
        // A key linked from two chains can be pending twice, since it counts as reached only once
        // it is taken; the second copy is skipped here.
        if (!reached.insert(k).second || !SeekRow(contents, k))
            continue;
        keys.push_back(k);
        const std::vector<qint32> children =
            Chain(contents, LinkOf(contents, ChildKeyField), reached);
        // Pushed in reverse because the stack gives back the last key first: children 5, 6, 7 go
        // in as 7, 6, 5, and 5 is taken next.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return keys;
}

// The entry of a key, read from its row; false when the row is missing (the entry then has
// ParentKey 0, no name and no marks). The recordset stays on the row.
bool ReadEntry(dao::Recordset& contents, qint32 key, int depth, ContentsMapEntry& entry)
{
    entry = ContentsMapEntry();
    entry.Key = key;
    entry.depth = depth;
    if (!SeekRow(contents, key))
        return false;
    entry.ParentKey = LinkOf(contents, ParentKeyField);
    entry.Name = u19RowData::FieldString(contents, QStringLiteral("Name"));
    entry.Needed = u19RowData::FieldLong(contents, QStringLiteral("Needed")) != 0;
    entry.Completed = u19RowData::FieldLong(contents, QStringLiteral("Completed")) != 0;
    return true;
}

} // namespace

ContentsMap BuildContentsMap(dao::Recordset& contents)
{
    u91Trace::TraceLine(QStringLiteral("BuildContentsMap"));
    // The root's place exists from the start, so shown entries begin at index 1 even if the root
    // row is missing.
    ContentsMap map(1);
    std::set<qint32> shown{RootKey};
    // One cursor per level below the root: the next key of that level's chain.
    struct Cursor
    {
        qint32 next;
        int depth;
    };
    std::vector<Cursor> chains;
    if (ReadEntry(contents, RootKey, 0, map.front()))
        chains.push_back({LinkOf(contents, ChildKeyField), 1});
    while (!chains.empty()) {
        // A copy, because the push_back below can move the vector's elements and would leave a
        // reference dangling.
        const Cursor cursor = chains.back();
        if (cursor.next <= 0) {
            chains.pop_back();
            continue;
        }
        if (!shown.insert(cursor.next).second) {
            u91Trace::TraceWarning(QStringLiteral("BuildContentsMap: entry %1 is linked more "
                                                  "than once; the link is not followed")
                                       .arg(cursor.next));
            chains.pop_back();
            continue;
        }
        ContentsMapEntry entry;
        const bool exists = ReadEntry(contents, cursor.next, cursor.depth, entry);
        map.push_back(entry);
        // A link to a missing row ends its chain.
        chains.back().next = exists ? LinkOf(contents, SiblingKeyField) : 0;
        // The cursor already points to the sibling when the child level opens, so the child's
        // subtree comes first: 2 with child 3 and sibling 4 gives 2, 3, 4 at depths 1, 2, 1.
        const qint32 child = exists ? LinkOf(contents, ChildKeyField) : 0;
        if (child > 0)
            chains.push_back({child, cursor.depth + 1});
    }
    return map;
}

int FindEntry(const ContentsMap& map, qint32 key)
{
    // Starts past the root, so RootKey gives -1.
    for (size_t i = 1; i < map.size(); ++i)
        if (map[i].Key == key)
            return int(i);
    return -1;
}

void Child_Append(dao::Recordset& contents, qint32 key, qint32 parentKey)
{
    u91Trace::TraceLine(QStringLiteral("Child_Append"));
    if (!SeekRow(contents, parentKey))
        BrokenChain(parentKey);
    qint32 child = LinkOf(contents, ChildKeyField);
    if (child <= 0) {
        SetField(contents, parentKey, ChildKeyField, key);
    } else {
        std::set<qint32> seen;
        for (;;) {
            // Stops at a loop, at a chain that already holds the new row, and at a link to a
            // missing row. The whole chain is walked before the first link is written.
            if (!seen.insert(child).second || child == key || !SeekRow(contents, child))
                BrokenChain(parentKey);
            const qint32 next = LinkOf(contents, SiblingKeyField);
            if (next <= 0)
                break;
            child = next;
        }
        SetField(contents, child, SiblingKeyField, key);
    }
    // Ends the chain at the new row; a leftover link would let it run on.
    SetField(contents, key, SiblingKeyField, 0);
}

qint32 KB_NewSubsection(dao::Database& db, dao::Recordset& contents, qint32 parentKey)
{
    u91Trace::TraceLine(QStringLiteral("KB_NewSubsection"));
    // The row and its link share this transaction, so an exception in between cannot leave an
    // entry that no chain reaches.
    dao::Transaction change(db);
    contents.AddNew();
    contents.SetField(ParentKeyField, parentKey);
    try {
        contents.Update();
    } catch (...) {
        contents.CancelUpdate();
        throw;
    }
    // The new row carries the highest key.
    contents.MoveLast();
    // Finding the row by MoveLast needs the recordset in primary key order, and the key must be
    // read before Child_Append moves to other rows.
    const qint32 key = contents.Field(Key).toInt();
    Child_Append(contents, key, parentKey);
    change.Commit();
    return key;
}

bool RemoveChildLink(dao::Recordset& contents, qint32 key, qint32 parentKey)
{
    u91Trace::TraceLine(QStringLiteral("RemoveChildLink %1 from %2").arg(key).arg(parentKey));
    // Read first because the walk below leaves the row; if the row itself is missing, 0 ends the
    // chain at its place.
    qint32 sibling = 0;
    if (SeekRow(contents, key))
        sibling = LinkOf(contents, SiblingKeyField);
    bool found = false;
    if (SeekRow(contents, parentKey)) {
        qint32 previous = LinkOf(contents, ChildKeyField);
        if (previous == key) {
            SetField(contents, parentKey, ChildKeyField, sibling);
            return true;
        }
        std::set<qint32> seen;
        while (previous > 0 && seen.insert(previous).second && SeekRow(contents, previous)) {
            const qint32 next = LinkOf(contents, SiblingKeyField);
            if (next == key) {
                // Taking 6 out of the chain 5, 6, 7 gives 5 the sibling 7.
                SetField(contents, previous, SiblingKeyField, sibling);
                found = true;
                break;
            }
            previous = next;
        }
    }
    if (!found) {
        ui::MsgBox(QStringLiteral("An unrecoverable error occurred while deleting the section: "
                                  "its link in the checklist was not found, so nothing was "
                                  "deleted."),
                   ui::Buttons::OK, {}, ui::Icon::Critical);
        u91Trace::TraceError(
            QStringLiteral("ChildLink between %1 and %2 not found").arg(parentKey).arg(key));
    }
    return found;
}

int KB_DeleteSubsection(dao::Database& db, dao::Recordset& contents, qint32 key)
{
    u91Trace::TraceLine(QStringLiteral("KB_DeleteSubsection"));
    if (key <= RootKey || !SeekRow(contents, key))
        return Kept;
    const qint32 parentKey = LinkOf(contents, ParentKeyField);
    // The sections come with the data file and stay.
    if (parentKey == RootKey)
        return Kept;
    const QString name = u19RowData::FieldString(contents, QStringLiteral("Name"));
    // Gathered before anything is unlinked or deleted, since the walk needs the links. The list
    // includes the entry itself: 4 keys read as "and the 3 entries below it".
    const std::vector<qint32> keys = SubtreeKeys(contents, key);
    QString what = name;
    if (keys.size() == 2)
        what += QStringLiteral(" and the entry below it");
    else if (keys.size() > 2)
        what += QStringLiteral(" and the %1 entries below it").arg(keys.size() - 1);
    ui::Message question;
    question.text = QStringLiteral("Do you really want to delete ") + what;
    question.title = QStringLiteral("Delete");
    question.buttons = ui::Buttons::YesNo;
    question.icon = ui::Icon::Critical;
    question.defaultButton = 2;
    if (ui::services().MsgBox(question) != ui::Answer::Yes)
        return Kept;
    // Opened after the answer, so no transaction waits on the question; a failed unlink returns
    // without Commit.
    dao::Transaction change(db);
    if (!RemoveChildLink(contents, key, parentKey))
        return Kept;
    for (const qint32 k : keys) {
        if (SeekRow(contents, k))
            contents.Delete();
    }
    change.Commit();
    return Deleted;
}

void SetNeeded(dao::Recordset& contents, qint32 key, bool needed)
{
    // ReadEntry takes any value but 0 as ticked. A missing row makes SetField throw, here and in
    // the two functions below.
    SetField(contents, key, QStringLiteral("Needed"), needed ? -1 : 0);
}

void SetCompleted(dao::Recordset& contents, qint32 key, bool completed)
{
    SetField(contents, key, QStringLiteral("Completed"), completed ? -1 : 0);
}

void SetName(dao::Recordset& contents, qint32 key, const QString& name)
{
    SetField(contents, key, QStringLiteral("Name"), name);
}

} // namespace marvik::ContentsTree
