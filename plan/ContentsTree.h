#pragma once

#include <QString>

#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

// The documentation checklist as the plan table MarvikContents stores it: a tree of rows linked
// by first-child (ChildKey) and next-sibling (SiblingKey) keys under the root row 1, which is
// never shown. The checklist editor changes it and the report's checklist page prints it; both
// read it through the contents map built here. Every operation takes the table's open
// recordset (index "PrimaryKey"); keys are 32-bit throughout.
//
// The tree may come from an older or damaged file: a link to a missing row ends its chain, and
// a link back to a row already reached (a cycle, or a row in two chains) is not followed again,
// so the map and the walks always end. A change of more than one row is one transaction: it is
// written whole or not at all.
namespace marvik::ContentsTree {

constexpr qint32 RootKey = 1;

// One shown entry of the outline, in pre-order: every entry is followed by its whole subtree,
// children in chain order. A link to a missing row gives an entry with ParentKey 0, an empty
// name and no marks.
struct ContentsMapEntry
{
    qint32 Key = 0;
    qint32 ParentKey = 0;
    QString Name;
    bool Needed = false;
    bool Completed = false;
    // The number of levels below the root: 1 for a top-level section.
    int depth = 0;

    bool IsSection() const { return ParentKey == RootKey; }
};

// Entry 0 is the root; entry i of the rest belongs to grid row i.
using ContentsMap = std::vector<ContentsMapEntry>;

// Traces "BuildContentsMap" and reads the outline from the root.
ContentsMap BuildContentsMap(dao::Recordset& contents);

// The index of a key in the map (from entry 1), -1 when it is not shown.
int FindEntry(const ContentsMap& map, qint32 key);

// Adds an entry with only ParentKey set as the last child of the parent and returns its key
// (the highest key of the table); the row and the parent's or last sibling's link are written
// together. A chain that loops or links to a missing row is a dao::DaoError and adds nothing.
qint32 KB_NewSubsection(dao::Database& db, dao::Recordset& contents, qint32 parentKey);
// Links the row as the last child of the parent (inside the caller's transaction).
void Child_Append(dao::Recordset& contents, qint32 key, qint32 parentKey);

// The answers of KB_DeleteSubsection.
constexpr int Deleted = 1;
constexpr int Kept = 2;

// Asks "Do you really want to delete " and the entry's name (Yes, No; No the default) and on
// Yes unlinks the entry from its parent's chain and deletes it with every entry below it, in
// one transaction. Top-level sections and the root are never deleted. When the entry's link is
// not found in the chain, the user is told, the error is logged, and nothing is changed: Kept.
int KB_DeleteSubsection(dao::Database& db, dao::Recordset& contents, qint32 key);
// Takes the row out of its parent's chain: the parent's ChildKey, or the previous sibling's
// SiblingKey, becomes the row's SiblingKey. False, with the message shown and logged and
// nothing changed, when the chain does not reach the row.
bool RemoveChildLink(dao::Recordset& contents, qint32 key, qint32 parentKey);

// Writes Needed (or Completed) of a row: -1 ticked, 0 clear.
void SetNeeded(dao::Recordset& contents, qint32 key, bool needed);
void SetCompleted(dao::Recordset& contents, qint32 key, bool completed);
// Writes the name of a row.
void SetName(dao::Recordset& contents, qint32 key, const QString& name);

} // namespace marvik::ContentsTree
