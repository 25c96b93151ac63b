#include "model/g42SafetyIssues.h"

#include "model/FileBound.h"
#include "model/LoadedDatafile.h"
#include "model/g0Items.h"
#include "model/g41Objectives.h"

#include "frame/u91Trace.h"

namespace g42SafetyIssues {

namespace {

// The cached safety-issue tree in pre-order; empty until loaded.
std::shared_ptr<SafetyIssueList> safetyIssues;

// The list as it stands, back again should the open change roll back.
void KeepForRollback(const std::shared_ptr<SafetyIssueList>& list)
{
    if (!model::InOpenChange())
        return;
    model::OnRollback([list, before = *list] { *list = before; });
}

} // namespace

void LoadSafetySubtree(qint32 key)
{
    if (!safetyIssues)
        safetyIssues = std::make_shared<SafetyIssueList>();
    auto rs = model::OpenKeyedTable(QStringLiteral("Objectives"));
    g41Objectives::ReadSubtree(*rs, *safetyIssues, key, 2);
    rs->Close();
}

void GetSafetyIssues()
{
    u91Trace::TraceLine(QStringLiteral("SafetyIssues.GetSafetyIssues"));
    safetyIssues = std::make_shared<SafetyIssueList>();
    try {
        LoadSafetySubtree(2);
    } catch (...) {
        safetyIssues.reset();
        throw;
    }
}

std::shared_ptr<SafetyIssueList> AllSafetyIssues()
{
    if (!safetyIssues)
        GetSafetyIssues();
    return safetyIssues;
}

namespace {

// The cached tree for a look that ends before anything can load or release it again: the
// weights read it thousands of times per computation, without sharing it each time.
const SafetyIssueList& Tree()
{
    if (!safetyIssues)
        GetSafetyIssues();
    return *safetyIssues;
}

} // namespace

SafetyIssueList SafetyRootList()
{
    SafetyIssueList list;
    const auto all = AllSafetyIssues();
    if (all->Count() > 0)
        list.Add(all->KeyAt(1), all->At(1));
    return list;
}

std::shared_ptr<c41Objective> GetSafetyIssue(qint32 key)
{
    return Tree().Item(key);
}

namespace {
PriorityTotals safetyTotals(&c41Objective::bSafetyIssue);
} // namespace

qint32 TotalSafetyPriority()
{
    return safetyTotals.Total(Tree());
}

qint32 SafetyIssueCount()
{
    return safetyTotals.Count(Tree());
}

void ReleaseSafetyIssues()
{
    safetyIssues.reset();
}

std::shared_ptr<c41Objective> NewSafetyIssue(const QString& name, qint32 parentKey)
{
    const bool loaded = safetyIssues != nullptr;
    const qint32 key = g41Objectives::NewObjectiveKey(name, parentKey);
    if (!loaded)
        return GetSafetyIssue(key);
    auto node = std::make_shared<c41Objective>();
    node->Initialize(key, name, g0Items::EmptyRtf(), parentKey == 2 ? 10 : 0, parentKey);
    KeepForRollback(safetyIssues);
    safetyIssues->Add(key, node);
    return node;
}

void DeleteSafetyIssue(qint32 key)
{
    const auto all = AllSafetyIssues();
    const auto node = all->Item(key);
    dao::Transaction change(model::LoadedDatafile());
    node->Delete();
    KeepForRollback(all);
    all->Remove(key);
    change.Commit();
}

} // namespace g42SafetyIssues
