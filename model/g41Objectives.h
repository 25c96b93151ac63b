#pragma once

#include "model/KeyedList.h"
#include "model/c41Objective.h"

#include <memory>

namespace dao {
class Recordset;
}

// The objectives tree (root 1, categories, objectives) cached in pre-order, with totals,
// weights, the active criteria, and the adding of nodes to either tree.
namespace g41Objectives {

using ObjectiveList = KeyedList<c41Objective>;

// The cached tree, loaded first when not loaded.
std::shared_ptr<ObjectiveList> AllObjectives();
// A new list at every call: the members with a priority, a category only when its children's
// priorities do not add up to 0 (an edition's variant gives its own, model::EditionVariant).
ObjectiveList ActiveObjectives();
// The same members, in a list shared with the next callers while the tree and its priorities
// stay as they are (and kept for the holder when they change).
std::shared_ptr<const ObjectiveList> SharedActiveObjectives();
// A new list of the categories among ActiveObjectives (or the variant's groups).
ObjectiveList ActiveCategories();
// The cached node of the key; a key not in the tree is a ModelError.
std::shared_ptr<c41Objective> GetObjective(qint32 key);
// The sum of the priorities of every objective, active or not.
qint32 TotalObjectivePriority();
qint32 ObjectiveCount();
void ReleaseObjectives();
// Adds the row as the parent's last child and appends the node at the end of the cached list.
std::shared_ptr<c41Objective> NewObjective(const QString& name, qint32 parentKey);
// Deletes the node (with its ratings and links, as one change) and removes it from the list.
void DeleteObjective(qint32 key);
// Loads the tree. A key met twice (a damaged chain or a cycle) stops the load with a ModelError.
void GetObjectives();
void LoadObjectiveSubtree(qint32 key);
ObjectiveList BuildActiveObjectives();
ObjectiveList BuildActiveCategories();
// Adds the row of a node of either tree (priority 10 under root 2, else 0), links it as the
// parent's last child (as one change) and returns its key.
qint32 NewObjectiveKey(const QString& name, qint32 parentKey);
void Child_Append(qint32 key, qint32 parentKey);

// Internal to both trees' loaders: appends the node of key and its subtree, read through the
// cursor (index "PrimaryKey"), to the list in pre-order. A key already in the list is a
// ModelError; a chain key that names no row (a damaged file) is passed over, except the root.
void ReadSubtree(dao::Recordset& cursor, ObjectiveList& list, qint32 key, qint32 rootKey);

} // namespace g41Objectives
