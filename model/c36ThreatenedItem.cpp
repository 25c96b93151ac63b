/*
 * Renames or deletes one threatened item. Initialize sets key and name without marking a change,
 * SetItemName marks one, and SaveChanges writes the name to the existing row. Delete removes the
 * dependent impact rows and then the item in one transaction.
 */
#include "model/c36ThreatenedItem.h"

#include "model/LoadedDatafile.h"
#include "model/g0Items.h"
#include "model/g66ItemImpacts.h"

void c36ThreatenedItem::SetItemName(const QString& name)
{
    m_name = name;
    m_dirty = true;
}

void c36ThreatenedItem::Initialize(qint32 key, const QString& name)
{
    m_key = key;
    m_name = name;
}

void c36ThreatenedItem::SaveChanges()
{
    if (!m_dirty)
        return;
    // Delete clears the dirty flag itself, so this catches a name that was set after the delete.
    if (m_deleted) {
        m_dirty = false;
        return;
    }
    auto rs = model::OpenKeyedTable(QStringLiteral("Items"));
    rs->Seek(QStringLiteral("="), m_key);
    // A row that is gone was deleted: the item is not brought back.
    if (!rs->NoMatch()) {
        rs->Edit();
        rs->SetField(QStringLiteral("ItemName"), m_name);
        rs->Update();
    }
    rs->Close();
    m_dirty.SetWithWrite(false);
}

void c36ThreatenedItem::Delete()
{
    dao::Transaction change(model::LoadedDatafile());
    g66ItemImpacts::DeleteItemImpactsOfItem(m_key);
    g0Items::DeleteItem(m_key);
    m_deleted.SetWithWrite(true);
    m_dirty.SetWithWrite(false);
    change.Commit();
}
