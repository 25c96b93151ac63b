#pragma once

#include "model/FileBound.h"
#include "model/KeyedList.h"

#include <QString>

// One node of the Objectives table: root 1 of the objectives tree, a category, an objective,
// root 2 of the safety-issue tree or a safety issue. The kind follows from the key and the
// parent key; the chain links are not held (the cached list's order is the tree). Shared by the
// cached tree and every list built from it.
class c41Objective
{
public:
    qint32 ItemKey() const { return m_key; }
    QString ItemName() const { return m_name; }
    void SetItemName(const QString& value);
    QString Description() const { return m_description; }
    void SetDescription(const QString& value);
    qint32 ParentKey() const { return m_parentKey; }

    bool bRoot() const { return m_key == 1; }
    bool bCategory() const { return m_parentKey == 1; }
    bool bSafetyRoot() const { return m_key == 2; }
    bool bSafetyIssue() const { return m_parentKey == 2; }
    bool bObjective() const
    {
        return !bRoot() && !bCategory() && !bSafetyRoot() && !bSafetyIssue();
    }

    // Priorities go from 0 to 10; a stored one outside reads as the nearest of them.
    static constexpr qint32 MaxPriority = 10;
    qint32 Priority() const { return m_priority; }
    // Not clamped here: the worksheet caps at 10.
    void SetPriority(qint32 value);
    // Priority over the total of its kind (1 / count when the total is 0; 1 for a root).
    float Weight() const;
    // The sum of the priorities of GetChildren.
    qint32 ChildrenPriorities() const;

    // Sets the five fields; reads nothing and stays clean.
    void Initialize(qint32 key, const QString& name, const QString& description, qint32 priority,
                    qint32 parentKey);
    // Writes Name, Explanation and Priority when dirty; a missing row is added and linked as the
    // parent's last child.
    void SaveChanges();
    // Unlinks the node, deletes its row and its ratings, as one change of the file.
    void Delete();
    // The members of the objectives tree whose parent is this node, in tree order; empty for a
    // node of the safety-issue tree.
    KeyedList<c41Objective> GetChildren() const;

    bool IsDirty() const { return m_dirty; }
    bool IsDeleted() const { return m_deleted; }

    // A number that changes whenever the priority of any node is set (or initialized).
    static quint64 PriorityRevision();

private:
    float CalcWeight() const;
    qint32 CalcChildrenPriorities() const;
    void RemoveChildLink();
    void DeleteObjectiveRecord();

    qint32 m_key = 0;
    QString m_name;
    QString m_description;
    qint32 m_parentKey = 0;
    qint32 m_priority = 0;
    model::FileBound<bool> m_dirty = false;
    model::FileBound<bool> m_deleted = false;
};

// The sum of the priorities of the members of one kind in a tree (objectives, or safety
// issues) and their number. The weights ask for both at every computation; they are counted
// again only when the tree's members or any priority changed since.
class PriorityTotals
{
public:
    using Kind = bool (c41Objective::*)() const;
    explicit PriorityTotals(Kind kind) : m_kind(kind) {}

    qint32 Total(const KeyedList<c41Objective>& tree)
    {
        Update(tree);
        return m_total;
    }
    qint32 Count(const KeyedList<c41Objective>& tree)
    {
        Update(tree);
        return m_count;
    }

private:
    void Update(const KeyedList<c41Objective>& tree);

    Kind m_kind;
    quint64 m_list = 0;
    quint64 m_priorities = 0;
    qint32 m_total = 0;
    qint32 m_count = 0;
};
