#pragma once

#include "model/ListTargets.h"

#include <QComboBox>
#include <QListWidget>

// A list box whose entries carry a Long as item data, as the model's fill operations and the
// list helpers expect. Click follows every change of the selected entry to another entry, by
// the user or by code setting ListIndex; clearing and adding entries raise none.
//
// An entry wider than the list shows its beginning and an ellipsis (the list never scrolls
// sideways), and shows whole as its tooltip.
class ItemListBox : public QListWidget, public ListTarget
{
    Q_OBJECT
public:
    explicit ItemListBox(QWidget* parent = nullptr);

    int ListCount() const override { return count(); }
    qint32 ItemData(int index) const override;
    void SetItemData(int index, qint32 data);
    int ListIndex() const override { return currentRow(); }
    void SetListIndex(int index) override;
    QString List(int index) const;
    void SetList(int index, const QString& text);
    // The selected entry's text; "" when none is selected.
    QString Text() const;

    void Clear() override;
    void AddItem(const QString& text) override;
    void SetNewestItemData(qint32 data) override;

    // Whether the entry's text does not show whole in the list's width.
    bool IsEntryCut(int index) const;

signals:
    void Click();

protected:
    bool viewportEvent(QEvent* event) override;

private:
    // Where an entry is drawn: its row, no wider than the list's inner width.
    QRect EntryRect(int index) const;

    bool m_filling = false;
};

// A drop-down list with item data; Click follows the user's choice and code setting ListIndex
// to another entry. A chosen entry too wide for the box shows whole as the box's tooltip.
class ItemComboBox : public QComboBox, public ListTarget
{
    Q_OBJECT
public:
    explicit ItemComboBox(QWidget* parent = nullptr);

    int ListCount() const override { return count(); }
    qint32 ItemData(int index) const override;
    int ListIndex() const override { return currentIndex(); }
    void SetListIndex(int index) override;
    QString Text() const { return currentText(); }

    void Clear() override;
    void AddItem(const QString& text) override;
    void SetNewestItemData(qint32 data) override;

    // Whether the chosen entry's text does not show whole in the box.
    bool IsTextCut() const;
    // Makes the box as wide as its longest entry needs to show whole, but no narrower than
    // least and no wider than most pixels (most wins over least).
    void FitToEntries(int least, int most);

signals:
    void Click();

protected:
    bool event(QEvent* event) override;

private:
    bool m_filling = false;
};
