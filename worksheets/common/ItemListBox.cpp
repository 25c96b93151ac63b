/*
 * Gives Qt's list and combo box the index, text and item data calls that the model's fill
 * operations use, and a Click signal for a new choice. Both classes filter Qt's own change signal:
 * Click goes out unless m_filling is set or the new index is -1. Clear, AddItem and a SetListIndex
 * out of range hold that flag while they run, so a fill stays silent. Item data goes to an entry
 * that already exists, so SetNewestItemData has to follow its AddItem. Both also answer tooltip
 * events themselves, with the whole text when it is cut.
 */
#include "worksheets/common/ItemListBox.h"

#include "platform/ui/CutText.h"

#include <QHelpEvent>
#include <QScopedValueRollback>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The room the style leaves a text on either side in an entry or a box.
int TextMargin(const QWidget* widget)
{
    return widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// Draws each entry no wider than the list, so that the style shortens a long one with an
// ellipsis where it would otherwise run out of sight.
class EntryDelegate : public QStyledItemDelegate
{
public:
    explicit EntryDelegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem clipped(option);
        // QRect::right() is the last pixel inside the rectangle, hence the 1 taken off: a viewport
        // 200 wide ends at 199.
        clipped.rect.setRight(std::min(option.rect.right(), m_list->viewport()->width() - 1));
        clipped.textElideMode = Qt::ElideRight;
        QStyledItemDelegate::paint(painter, clipped, index);
    }

private:
    QListWidget* m_list;
};

} // namespace

ItemListBox::ItemListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    // The list is the delegate's parent and deletes it; setItemDelegate itself takes no ownership.
    setItemDelegate(new EntryDelegate(this));
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            emit Click();
    });
}

qint32 ItemListBox::ItemData(int index) const
{
    // item() gives null for an index out of range, so such an index, -1 included, reads as 0.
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
        // Qt keeps the current row and the selection apart, so both are cleared.
        clearSelection();
        return;
    }
    // Qt signals a change of row only, so setting the index that is already current raises no
    // Click.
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
    // The rollback puts the flag's former value back on leaving the scope, whichever way that
    // happens.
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
    // In an empty list this is index -1, which SetItemData ignores.
    SetItemData(count() - 1, data);
}

QRect ItemListBox::EntryRect(int index) const
{
    // visualRect answers in viewport coordinates, so the result can be compared with the
    // viewport's width.
    QRect rect = visualRect(model()->index(index, 0));
    rect.setRight(std::min(rect.right(), viewport()->width() - 1));
    return rect;
}

bool ItemListBox::IsEntryCut(int index) const
{
    const QListWidgetItem* entry = item(index);
    if (!entry)
        return false;
    // The margin comes off both sides, so that the text is measured against the room it is drawn
    // in and not against the whole row.
    const int margin = TextMargin(this);
    return ui::TextIsCut(fontMetrics(), EntryRect(index).adjusted(margin, 0, -margin, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, entry->text());
}

bool ItemListBox::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    // A pointer below the last entry gives an invalid index, which counts as not cut and passes an
    // empty text on.
    const bool cut = index.isValid() && IsEntryCut(index.row());
    ui::ShowTipWhenCut(help, this, cut ? List(index.row()) : QString(), cut);
    return true;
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
    // An index out of range gives an invalid QVariant, which toInt turns into 0.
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
    // Adding to an empty combo box makes Qt choose entry 0 and signal it; the flag must cover both
    // that and the reset to -1 below, or a fill would raise Click.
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

bool ItemComboBox::IsTextCut() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the text a pixel inside the field.
    return ui::TextIsCut(fontMetrics(), field.adjusted(1, 0, -1, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, currentText());
}

void ItemComboBox::FitToEntries(int least, int most)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Stays 0 for a list without entries, and the box then takes the width of its frame and arrow
    // within the bounds.
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
    // The frame and the arrow beside the field, and the pixel the style draws the text inside.
    const int needed = widest + 2 + (width() - field.width());
    // A box 100 wide with a field of 76 and a widest text of 90 needs 90 + 2 + 24 = 116; with
    // least 80 and most 110 it becomes 110.
    resize(std::min(std::max(needed, least), most), height());
}

bool ItemComboBox::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QComboBox::event(event);
    const bool cut = IsTextCut();
    ui::ShowTipWhenCut(static_cast<QHelpEvent*>(event), this, cut ? currentText() : QString(), cut);
    return true;
}
