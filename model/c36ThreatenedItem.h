#pragma once

#include "model/FileBound.h"

#include <QString>

// One threatened item: an Items row under the group key 23.
class c36ThreatenedItem
{
public:
    // The Items group whose children are the threatened items.
    static constexpr qint32 GroupKey = 23;

    c36ThreatenedItem() = default;
    c36ThreatenedItem(const c36ThreatenedItem&) = delete;
    c36ThreatenedItem& operator=(const c36ThreatenedItem&) = delete;

    qint32 ItemKey() const { return m_key; }
    QString ItemName() const { return m_name; }
    void SetItemName(const QString& name);
    bool IsDirty() const { return m_dirty; }
    bool IsDeleted() const { return m_deleted; }

    // Stores both; reads nothing.
    void Initialize(qint32 key, const QString& name);
    // When dirty, writes ItemName to the item's Items row. An item that was deleted, or whose
    // row is gone, writes nothing.
    void SaveChanges();
    // Removes the item's impact rows and then its Items row (through g0Items.DeleteItem) as one
    // change; the object writes nothing afterwards. A failure passes to the caller and leaves
    // the rows and the object as they were.
    void Delete();

private:
    qint32 m_key = 0;
    QString m_name;
    model::FileBound<bool> m_dirty = false;
    model::FileBound<bool> m_deleted = false;
};
