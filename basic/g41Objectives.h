#pragma once

#include "model/g41Objectives.h"

// The objective lists of TovalaBasic. Its objectives are one flat list, the nodes directly
// under the objectives root; nodes further down stay in the tree (a file made elsewhere may
// hold them) but no worksheet of the edition shows or rates them.
namespace basic::g41Objectives {

using ::g41Objectives::ObjectiveList;

// ActiveObjectives: the whole cached tree under node 1, node 1 first.
ObjectiveList ActiveObjectives();
// ActiveCategories: the flat objectives (CategoryCollection).
ObjectiveList ActiveCategories();
// The flat objectives: GetCategoryCollection.
ObjectiveList CategoryCollection();
// A new list at every call of the nodes whose parent is the objectives root, in tree order,
// holding the very nodes of the cached tree.
ObjectiveList GetCategoryCollection();

} // namespace basic::g41Objectives
