#include "worksheets/common/ItemListBox.h"

#include <QScopedValueRollback>

ItemListBox::ItemListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            emit Click();
    });
}

qint32 ItemListBox::ItemData(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

void ItemListBox::SetItemData(int index, qint32 data)
{
    if (QListWidgetItem* entry = item(index))
        entry->setData(Qt::UserRole, data);
}

void ItemListBox::SetListIndex(int index)
{
    if (index < 0 || index >= count()) {
        QScopedValueRollback<bool> filling(m_filling, true);
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
}

QString ItemListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

void ItemListBox::SetList(int index, const QString& text)
{
    if (QListWidgetItem* entry = item(index))
        entry->setText(text);
}

QString ItemListBox::Text() const
{
    return List(currentRow());
}

void ItemListBox::Clear()
{
    QScopedValueRollback<bool> filling(m_filling, true);
    clear();
}

void ItemListBox::AddItem(const QString& text)
{
    QScopedValueRollback<bool> filling(m_filling, true);
    addItem(text);
}

void ItemListBox::SetNewestItemData(qint32 data)
{
    SetItemData(count() - 1, data);
}

ItemComboBox::ItemComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling && index >= 0)
            emit Click();
    });
}

qint32 ItemComboBox::ItemData(int index) const
{
    return itemData(index).toInt();
}

void ItemComboBox::SetListIndex(int index)
{
    if (index < 0 || index >= count()) {
        QScopedValueRollback<bool> filling(m_filling, true);
        setCurrentIndex(-1);
        return;
    }
    setCurrentIndex(index);
}

void ItemComboBox::Clear()
{
    QScopedValueRollback<bool> filling(m_filling, true);
    clear();
}

void ItemComboBox::AddItem(const QString& text)
{
    QScopedValueRollback<bool> filling(m_filling, true);
    addItem(text);
    // A drop-down list starts with nothing chosen; Qt would choose the first entry.
    if (count() == 1)
        setCurrentIndex(-1);
}

void ItemComboBox::SetNewestItemData(qint32 data)
{
    setItemData(count() - 1, data);
}
