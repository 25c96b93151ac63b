#pragma once

#include "model/FileBound.h"

#include <QString>

// One row of the Items table held in memory: a fixed fact, a situation or summary topic, a
// resource management area. ParentKey and ChildIndex are not held: g0Items::NewItem writes them
// once. Objects are shared through the item cache of g0Items.
class c0Item
{
public:
    // Binds the object to a key and reads its row; a key without a row gives empty texts.
    void Initialize(qint32 itemKey);

    qint32 ItemKey() const { return m_itemKey; }
    QString ItemName() const { return m_itemName; }
    void SetItemName(const QString& value);
    QString Heading() const { return m_heading; }
    void SetHeading(const QString& value);
    QString Body() const { return m_body; }
    void SetBody(const QString& value);
    QString ItemText() const { return m_itemText; }

    // Writes the row when the object is dirty; a missing row is added (without parent and
    // position). An object whose item was deleted writes nothing.
    void SaveChanges();

    bool IsDirty() const { return m_dirty; }
    // Set by g0Items::DeleteItem: the row is gone and must not come back through this object.
    void MarkDeleted() { m_deleted.SetWithWrite(true); }
    bool IsDeleted() const { return m_deleted; }

private:
    qint32 m_itemKey = 0;
    QString m_itemName;
    QString m_heading;
    QString m_body;
    QString m_itemText;
    model::FileBound<bool> m_dirty = false;
    model::FileBound<bool> m_deleted = false;
};
