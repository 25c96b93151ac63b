/*
 * Loads the texts of one Items row by key, collects edits in memory and writes them back on
 * request. Initialize binds the key and must come first, since SaveChanges looks the row up by
 * that key. The setters raise the dirty flag even for an unchanged value, and without the flag
 * SaveChanges does nothing.
 */
#include "model/c0Item.h"

#include "model/LoadedDatafile.h"
#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"

using u19RowData::FieldString;

void c0Item::Initialize(qint32 itemKey)
{
    m_itemKey = itemKey;
    // The row of the primary key, read by a query: a table cursor would read the whole table.
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT ItemName, Heading, Body, ItemText FROM Items WHERE ItemKey = ?1"),
        {itemKey});
    // Without a row the texts stay as they were, which is empty in a new object.
    if (!rs->IsEOF()) {
        m_itemName = FieldString(*rs, QStringLiteral("ItemName"));
        m_heading = FieldString(*rs, QStringLiteral("Heading"));
        m_body = FieldString(*rs, QStringLiteral("Body"));
        m_itemText = FieldString(*rs, QStringLiteral("ItemText"));
    }
    rs->Close();
}

void c0Item::SetItemName(const QString& value)
{
    m_itemName = value;
    m_dirty = true;
}

void c0Item::SetHeading(const QString& value)
{
    m_heading = value;
    m_dirty = true;
}

void c0Item::SetBody(const QString& value)
{
    m_body = value;
    m_dirty = true;
}

void c0Item::SaveChanges()
{
    // The deleted test matters because a missing row is added below: without it, a save after a
    // delete would create the row again.
    if (!m_dirty || m_deleted)
        return;
    auto rs = model::LoadedDatafile().OpenTable(QStringLiteral("Items"));
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    rs->Seek(QStringLiteral("="), m_itemKey);
    if (rs->NoMatch()) {
        rs->AddNew();
        rs->SetField(QStringLiteral("ItemKey"), m_itemKey);
    } else {
        rs->Edit();
    }
    rs->SetField(QStringLiteral("ItemName"), m_itemName);
    rs->SetField(QStringLiteral("Heading"), m_heading);
    rs->SetField(QStringLiteral("Body"), m_body);
    rs->SetField(QStringLiteral("ItemText"), m_itemText);
    rs->Update();
    m_dirty.SetWithWrite(false);
    rs->Close();
}
