/*
 * Reads a tree stored as rows linked by first child, next sibling and parent into one cached
 * pre-order list. All walks over the links share a single cursor, which nested operations reuse.
 * New nodes are written, linked at the end of their parent's chain of children and then added to
 * the list if it is loaded. The active objectives are filtered from the tree and kept until its
 * revision or that of the priorities changes, unless an edition variant supplies them.
 */
#include "model/g41Objectives.h"

#include "model/FileBound.h"
#include "model/LoadedDatafile.h"
#include "model/ModelEdition.h"
#include "model/g0Items.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"

#include <QSet>

using u19RowData::FieldLong;
using u19RowData::FieldString;

namespace g41Objectives {

namespace {

// The cached objectives tree in pre-order; empty until loaded.
std::shared_ptr<ObjectiveList> objectives;
// The one cursor on Objectives, open only while the tree loads or a node is added.
std::unique_ptr<dao::Recordset> cursor;

// Opens the module cursor for the length of one operation.
class CursorScope
{
public:
    // Only the scope that finds no cursor opens one and later closes it. NewObjectiveKey opens it,
    // for example; the scope inside Child_Append then reuses it and leaves it open for the caller.
    CursorScope()
    {
        if (!cursor) {
            cursor = model::OpenKeyedTable(QStringLiteral("Objectives"));
            m_owner = true;
        }
    }
    ~CursorScope()
    {
        if (m_owner)
            cursor.reset();
    }
    // A copy of an owning scope would close the cursor while the other scope still relies on it.
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;

private:
    bool m_owner = false;
};

// The list as it stands, back again should the open change roll back.
void KeepForRollback(const std::shared_ptr<ObjectiveList>& list)
{
    if (!model::InOpenChange())
        return;
    // Holds the list itself as well as a copy of its contents, so the restored members reach
    // everyone sharing that list, even if the module has let go of it.
    model::OnRollback([list, before = *list] { *list = before; });
}

[[noreturn]] void NoCurrentRecord()
{
    throw dao::DaoError(dao::err::NoCurrentRecord, QStringLiteral("No current record."));
}

} // namespace

void ReadSubtree(dao::Recordset& rs, ObjectiveList& list, qint32 key, qint32 rootKey)
{
    rs.Seek(QStringLiteral("="), key);
    // A child key without a row adds no node; the root is exempt from this shortcut.
    if (rs.NoMatch() && key != rootKey)
        return;
    // Tested before the node is added and its children are followed, because a cycle would
    // otherwise recurse without end. If 1 has child 2 and 2 names 1 as its child, the second
    // arrival at 1 throws.
    if (list.Contains(key))
        throw ModelError(ModelError::DuplicateKey,
                         QStringLiteral("The Objectives table is damaged: the node ") +
                             QString::number(key) +
                             QStringLiteral(" is reached twice (a repeated key or a cycle)"));
    auto node = std::make_shared<c41Objective>();
    node->Initialize(
        key, FieldString(rs, QStringLiteral("Name")),
        FieldString(rs, QStringLiteral("Explanation")),
        u19RowData::FieldLongIn(rs, QStringLiteral("Priority"), 0, c41Objective::MaxPriority),
        FieldLong(rs, QStringLiteral("ParentKey")));
    // Read while the cursor still stands on this node; the loop below moves it away.
    const qint32 firstChild = FieldLong(rs, QStringLiteral("ChildKey"));
    // Added ahead of its children, which makes the order pre-order: if 1 has children 2 and 3, and
    // 2 has child 5, the list runs 1, 2, 5, 3.
    list.Add(key, node);
    qint32 child = firstChild;
    while (child > 0) {
        // The next sibling first: the recursion moves the one cursor.
        rs.Seek(QStringLiteral("="), child);
        const qint32 next = FieldLong(rs, QStringLiteral("SiblingKey"));
        ReadSubtree(rs, list, child, rootKey);
        child = next;
    }
}

void LoadObjectiveSubtree(qint32 key)
{
    if (!objectives)
        objectives = std::make_shared<ObjectiveList>();
    CursorScope scope;
    // The root stays 1 whatever key is asked for, so another key without a row simply adds
    // nothing.
    ReadSubtree(*cursor, *objectives, key, 1);
}

void GetObjectives()
{
    u91Trace::TraceLine(QStringLiteral("Objectives.GetObjectives"));
    // Starts a new list instead of emptying the old one, so a list handed out earlier keeps its
    // contents but no longer follows the cache.
    objectives = std::make_shared<ObjectiveList>();
    try {
        LoadObjectiveSubtree(1);
    } catch (...) {
        // A half-read tree is never left cached.
        objectives.reset();
        throw;
    }
}

std::shared_ptr<ObjectiveList> AllObjectives()
{
    if (!objectives)
        GetObjectives();
    return objectives;
}

namespace {

// The cached tree for a look that ends before anything can load or release it again: the
// weights read it thousands of times per computation, without sharing it each time.
const ObjectiveList& Tree()
{
    if (!objectives)
        GetObjectives();
    return *objectives;
}

} // namespace

ObjectiveList BuildActiveObjectives()
{
    ObjectiveList active;
    // Holding the pointer keeps the tree alive through the loop, even if the module's own
    // reference is dropped.
    const auto all = AllObjectives();
    for (const auto& node : *all) {
        // Priority 0 excludes any node. A category also needs a nonzero ChildrenPriorities: with
        // priority 10 and ChildrenPriorities 0 it is left out, while a node that is no category
        // stays in with 10.
        if (node->Priority() != 0 && (!node->bCategory() || node->ChildrenPriorities() != 0))
            active.Add(node->ItemKey(), node);
    }
    return active;
}

ObjectiveList BuildActiveCategories()
{
    ObjectiveList categories;
    for (const auto& node : ActiveObjectives()) {
        if (node->bCategory())
            categories.Add(node->ItemKey(), node);
    }
    return categories;
}

std::shared_ptr<const ObjectiveList> SharedActiveObjectives()
{
    // A variant's list is fetched at each call and never stored in the statics below, so it cannot
    // be mistaken for the tree's own.
    if (const model::EditionVariant* variant = model::Variant())
        return std::make_shared<const ObjectiveList>(variant->ActiveObjectives());
    // Every rating list of every outcome asks for the same members: the list is built again
    // only when the tree's members or a priority changed since.
    static std::shared_ptr<const ObjectiveList> active;
    static quint64 builtFor[2] = {0, 0};
    const auto all = AllObjectives();
    // Both revisions are compared because a changed priority can alter the result while the tree's
    // members stay the same.
    if (!active || builtFor[0] != all->Revision() ||
        builtFor[1] != c41Objective::PriorityRevision()) {
        // A new list replaces the old one, so callers still holding the former list do not see it
        // change under them.
        active = std::make_shared<const ObjectiveList>(BuildActiveObjectives());
        builtFor[0] = all->Revision();
        builtFor[1] = c41Objective::PriorityRevision();
    }
    return active;
}

ObjectiveList ActiveObjectives()
{
    if (const model::EditionVariant* variant = model::Variant())
        return variant->ActiveObjectives();
    // Returns a copy; callers who only read can avoid it with SharedActiveObjectives.
    return *SharedActiveObjectives();
}

ObjectiveList ActiveCategories()
{
    if (const model::EditionVariant* variant = model::Variant())
        return variant->ActiveCategories();
    return BuildActiveCategories();
}

std::shared_ptr<c41Objective> GetObjective(qint32 key)
{
    return Tree().Item(key);
}

namespace {
PriorityTotals objectiveTotals(&c41Objective::bObjective);
} // namespace

qint32 TotalObjectivePriority()
{
    return objectiveTotals.Total(Tree());
}

qint32 ObjectiveCount()
{
    return objectiveTotals.Count(Tree());
}

void ReleaseObjectives()
{
    // Callers holding the list keep it; the next access here reads the table again.
    objectives.reset();
}

std::shared_ptr<c41Objective> NewObjective(const QString& name, qint32 parentKey)
{
    // Noted before the row is written, since it decides whether the node must be added by hand or
    // comes in with the load.
    const bool loaded = objectives != nullptr;
    const qint32 key = NewObjectiveKey(name, parentKey);
    // A tree loaded only now already holds the new node in its place.
    if (!loaded)
        return GetObjective(key);
    auto node = std::make_shared<c41Objective>();
    // These values must match the row written by NewObjectiveKey: priority 10 directly under node
    // 2, otherwise 0.
    node->Initialize(key, name, g0Items::EmptyRtf(), parentKey == 2 ? 10 : 0, parentKey);
    KeepForRollback(objectives);
    objectives->Add(key, node);
    return node;
}

void DeleteObjective(qint32 key)
{
    const auto all = AllObjectives();
    const auto node = all->Item(key);
    dao::Transaction change(model::LoadedDatafile());
    node->Delete();
    // Tested again because the node's own Delete may already have changed the list.
    if (all->Contains(key)) {
        KeepForRollback(all);
        all->Remove(key);
    }
    change.Commit();
}

// The row and its links are one change.
qint32 NewObjectiveKey(const QString& name, qint32 parentKey)
{
    u91Trace::TraceLine(QStringLiteral("NewObjectiveKey"));
    // Declared before the cursor scope, so that on a failure a cursor opened here is closed before
    // the transaction ends.
    dao::Transaction change(model::LoadedDatafile());
    CursorScope scope;
    cursor->AddNew();
    cursor->SetField(QStringLiteral("ParentKey"), parentKey);
    cursor->SetField(QStringLiteral("Name"), name);
    cursor->SetField(QStringLiteral("Priority"), parentKey == 2 ? 10 : 0);
    cursor->SetField(QStringLiteral("Explanation"), g0Items::EmptyRtf());
    cursor->Update();
    cursor->MoveLast();
    // Read before Child_Append, which moves this same cursor to other rows.
    const qint32 key = FieldLong(*cursor, QStringLiteral("Key"));
    Child_Append(key, parentKey);
    change.Commit();
    return key;
}

// Changes two rows, the one that will point to the new node and the new node itself, without a
// transaction of its own. The caller's open change is what keeps both or neither.
void Child_Append(qint32 key, qint32 parentKey)
{
    CursorScope scope;
    dao::Recordset& rs = *cursor;
    rs.Seek(QStringLiteral("="), parentKey);
    if (rs.NoMatch())
        NoCurrentRecord();
    const qint32 firstChild = FieldLong(rs, QStringLiteral("ChildKey"));
    // A parent without children takes the new key as its first child; otherwise the end of the
    // sibling chain must be found.
    if (firstChild < 1) {
        rs.Edit();
        rs.SetField(QStringLiteral("ChildKey"), key);
        rs.Update();
    } else {
        rs.Seek(QStringLiteral("="), firstChild);
        if (rs.NoMatch())
            NoCurrentRecord();
        // Begins with the first child, so a link back to it is noticed too; a cycle would keep the
        // loop from ending.
        QSet<qint32> visited{firstChild};
        qint32 sibling = FieldLong(rs, QStringLiteral("SiblingKey"));
        // Stops with the cursor on the last sibling, which the Edit below then changes. With
        // children 4 and 7 and new key 9, the walk goes from 4 to 7, finds 0 there and sets the
        // SiblingKey of 7 to 9.
        while (sibling > 0) {
            if (visited.contains(sibling))
                throw ModelError(ModelError::DuplicateKey,
                                 QStringLiteral("The Objectives table is damaged: the children "
                                                "of ") +
                                     QString::number(parentKey) + QStringLiteral(" form a cycle"));
            visited.insert(sibling);
            rs.Seek(QStringLiteral("="), sibling);
            if (rs.NoMatch())
                NoCurrentRecord();
            sibling = FieldLong(rs, QStringLiteral("SiblingKey"));
        }
        rs.Edit();
        rs.SetField(QStringLiteral("SiblingKey"), key);
        rs.Update();
    }
    // The new node becomes the end of the chain. Its row was added without a SiblingKey, and walks
    // over the children stop at 0.
    rs.Seek(QStringLiteral("="), key);
    if (rs.NoMatch())
        NoCurrentRecord();
    rs.Edit();
    rs.SetField(QStringLiteral("SiblingKey"), 0);
    rs.Update();
}

} // namespace g41Objectives
