/*
 * Keeps one node of the objectives tree: its texts and priority, its weight among the nodes it is
 * compared with, and its removal from the stored tree. In memory a node knows its parent by key,
 * and children are found by scanning all objectives. In the table, siblings form a chain from the
 * parent's ChildKey through each SiblingKey, which a delete has to mend. A revision counter shared
 * by all nodes tells PriorityTotals when its cached sums are out of date.
 */
#include "model/c41Objective.h"

#include "model/LoadedDatafile.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g62Ratings.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"

#include <QSet>

using u19RowData::FieldLong;

void c41Objective::SetItemName(const QString& value)
{
    m_name = value;
    m_dirty = true;
}

void c41Objective::SetDescription(const QString& value)
{
    m_description = value;
    m_dirty = true;
}

namespace {
// Raised by SetPriority and Initialize of any objective, so one comparison shows whether a
// priority may have changed anywhere.
quint64 priorityRevision = 1;
} // namespace

quint64 c41Objective::PriorityRevision()
{
    return priorityRevision;
}

void c41Objective::SetPriority(qint32 value)
{
    m_priority = value;
    m_dirty = true;
    ++priorityRevision;
}

float c41Objective::Weight() const
{
    return CalcWeight();
}

qint32 c41Objective::ChildrenPriorities() const
{
    return CalcChildrenPriorities();
}

void c41Objective::Initialize(qint32 key, const QString& name, const QString& description,
                              qint32 priority, qint32 parentKey)
{
    m_key = key;
    m_name = name;
    m_description = description;
    m_priority = priority;
    m_parentKey = parentKey;
    ++priorityRevision;
}

void c41Objective::SaveChanges()
{
    // A deleted objective must stop here, because a missing row is added again below.
    if (!m_dirty || m_deleted)
        return;
    // A row added again is linked in the same change.
    dao::Transaction change(model::LoadedDatafile());
    auto rs = model::OpenKeyedTable(QStringLiteral("Objectives"));
    rs->Seek(QStringLiteral("="), m_key);
    const bool missing = rs->NoMatch();
    if (missing) {
        // The row went missing (a damaged file): add it again, linked as the last child.
        rs->AddNew();
        rs->SetField(QStringLiteral("Key"), m_key);
        rs->SetField(QStringLiteral("ParentKey"), m_parentKey);
    } else {
        rs->Edit();
    }
    rs->SetField(QStringLiteral("Name"), m_name);
    rs->SetField(QStringLiteral("Explanation"), m_description);
    rs->SetField(QStringLiteral("Priority"), m_priority);
    rs->Update();
    rs->Close();
    // Linked only once the row is written and the table closed. A parent key of 0 means there is
    // no parent to link to.
    if (missing && m_parentKey > 0)
        g41Objectives::Child_Append(m_key, m_parentKey);
    m_dirty.SetWithWrite(false);
    change.Commit();
}

void c41Objective::Delete()
{
    dao::Transaction change(model::LoadedDatafile());
    // Children first (the worksheets delete only leaves), so that no row is left unreachable
    // with ratings nobody can see.
    const KeyedList<c41Objective> children = GetChildren();
    // The children are held in a separate list, so the walk does not depend on the tree that the
    // deletes change.
    for (const auto& child : children) {
        if (child.get() != this)
            g41Objectives::DeleteObjective(child->ItemKey());
    }
    // Must come before the record goes: the chain is mended with the SiblingKey read from this
    // objective's own row.
    RemoveChildLink();
    DeleteObjectiveRecord();
    g62Ratings::DeleteScoresOfCriterion(m_key);
    m_deleted.SetWithWrite(true);
    change.Commit();
}

KeyedList<c41Objective> c41Objective::GetChildren() const
{
    KeyedList<c41Objective> children;
    if (bSafetyRoot() || bSafetyIssue())
        return children;
    for (const auto& node : *g41Objectives::AllObjectives()) {
        // A row that names itself as its parent is not its own child. CalcChildrenPriorities uses
        // the same tests, so a change here belongs there too.
        if (node->ParentKey() == m_key && node->ItemKey() != m_key)
            children.Add(node->ItemKey(), node);
    }
    return children;
}

float c41Objective::CalcWeight() const
{
    if (bRoot() || bSafetyRoot())
        return 1;
    qint32 total = 0;
    qint32 count = 0;
    if (bSafetyIssue()) {
        total = g42SafetyIssues::TotalSafetyPriority();
        count = g42SafetyIssues::SafetyIssueCount();
    } else {
        total = g41Objectives::TotalObjectivePriority();
        count = g41Objectives::ObjectiveCount();
    }
    // With a total of 0 the weight is shared evenly: each of 4 safety issues gets 0.25.
    if (total == 0) {
        // Only a category of a tree without any objective gets here with no count.
        if (count == 0)
            return 0;
        return static_cast<float>(1.0 / count);
    }
    // Priority 30 out of a total of 120 gives 0.25. The cast to double keeps the two integers from
    // dividing to 0.
    return static_cast<float>(static_cast<double>(m_priority) / total);
}

// The priorities of GetChildren's members, added up without building the list.
qint32 c41Objective::CalcChildrenPriorities() const
{
    qint32 sum = 0;
    if (bSafetyRoot() || bSafetyIssue())
        return sum;
    for (const auto& node : *g41Objectives::AllObjectives()) {
        if (node->ParentKey() == m_key && node->ItemKey() != m_key)
            sum += node->Priority();
    }
    return sum;
}

// Takes the node out of its parent's chain of children. With parent 5 and chain 7, 8, 9, removing
// 8 reads next = 9, stops with prev = 7 and sets the SiblingKey of 7 to 9; removing 7 sets the
// ChildKey of 5 to 8.
void c41Objective::RemoveChildLink()
{
    auto rs = model::OpenKeyedTable(QStringLiteral("Objectives"));
    rs->Seek(QStringLiteral("="), m_key);
    const qint32 next = FieldLong(*rs, QStringLiteral("SiblingKey"));
    rs->Seek(QStringLiteral("="), m_parentKey);
    qint32 k = FieldLong(*rs, QStringLiteral("ChildKey"));
    if (k == m_key) {
        rs->Edit();
        rs->SetField(QStringLiteral("ChildKey"), next);
        rs->Update();
        rs->Close();
        return;
    }
    qint32 prev = 0;
    QSet<qint32> visited;
    while (k != m_key && k > 0) {
        // A chain that comes back on itself does not hold the node.
        if (visited.contains(k)) {
            k = 0;
            break;
        }
        visited.insert(k);
        rs->Seek(QStringLiteral("="), k);
        prev = k;
        k = FieldLong(*rs, QStringLiteral("SiblingKey"));
    }
    // The chain ended or looped without meeting the node. The links stay as they are, and Delete
    // still goes on to remove the row.
    if (k < 1) {
        u91Trace::TraceError(QStringLiteral("ChildLink between ") + QString::number(m_parentKey) +
                             QStringLiteral(" and ") + QString::number(m_key) +
                             QStringLiteral(" not found"));
        rs->Close();
        return;
    }
    rs->Seek(QStringLiteral("="), prev);
    rs->Edit();
    rs->SetField(QStringLiteral("SiblingKey"), next);
    rs->Update();
    rs->Close();
}

void c41Objective::DeleteObjectiveRecord()
{
    auto rs = model::OpenKeyedTable(QStringLiteral("Objectives"));
    rs->Seek(QStringLiteral("="), m_key);
    if (!rs->NoMatch())
        rs->Delete();
    rs->Close();
}

// Sums and counts the nodes that pass the member test m_kind, but only when the list or a priority
// has changed since the last count. Matching nodes with priorities 20, 30 and 50 give total 100
// and count 3.
void PriorityTotals::Update(const KeyedList<c41Objective>& tree)
{
    if (m_list == tree.Revision() && m_priorities == c41Objective::PriorityRevision())
        return;
    qint32 total = 0;
    qint32 count = 0;
    for (const auto& node : tree) {
        if ((node.get()->*m_kind)()) {
            total += node->Priority();
            ++count;
        }
    }
    // Stored after the loop together with the two revisions, so that an unfinished count is not
    // taken for a current one.
    m_total = total;
    m_count = count;
    m_list = tree.Revision();
    m_priorities = c41Objective::PriorityRevision();
}
