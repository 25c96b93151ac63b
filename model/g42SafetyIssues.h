#pragma once

#include "model/KeyedList.h"
#include "model/c41Objective.h"

#include <memory>

// The safety-issue tree (root 2 and its issues) cached in pre-order.
namespace g42SafetyIssues {

using SafetyIssueList = KeyedList<c41Objective>;

std::shared_ptr<SafetyIssueList> AllSafetyIssues();
// A new list holding only the safety root.
SafetyIssueList SafetyRootList();
// The cached node of the key; a key not in the tree is a ModelError.
std::shared_ptr<c41Objective> GetSafetyIssue(qint32 key);
qint32 TotalSafetyPriority();
qint32 SafetyIssueCount();
void ReleaseSafetyIssues();
std::shared_ptr<c41Objective> NewSafetyIssue(const QString& name, qint32 parentKey);
void DeleteSafetyIssue(qint32 key);
// Loads the tree. A key met twice stops the load with a ModelError.
void GetSafetyIssues();
void LoadSafetySubtree(qint32 key);

} // namespace g42SafetyIssues
