#pragma once

#include "platform/grid/FlexGrid.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/TipOver.h"
#include "worksheets/common/ItemListBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

// The checks of how a form shows its texts and places its controls in the room its window gives
// it, for the fit tests of every program (header only: each test program that includes it links
// the grid and the widgets of the platform and the common worksheets' lists).
namespace fitchecks {

// The room a one-line text box gives its text: inside its frame and the margins it keeps.
inline int TextRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // The margins inside the contents and the caret.
    return contents.width() - 2 * 2 - 1;
}

// Calls back every text the form shows in view only in part, with the widget and the point the
// pointer rests on to see it: the cells below the grids' headings (each merged block once, at
// its first row in view; the headings are captions), the entries of the lists in view and the
// chosen entries of the drop-down lists.
inline void ForEachCutText(QWidget* form,
                           const std::function<void(QWidget*, const QPoint&, const QString&)>& cut)
{
    for (grid::FlexGrid* grid : form->findChildren<grid::FlexGrid*>()) {
        if (!grid->isVisibleTo(form))
            continue;
        QSet<QPair<int, int>> seen;
        for (int row = grid->FixedRows(); row < grid->Rows(); ++row) {
            const int top = widgets::TwipsToPixels(grid->RowPos(row));
            if (top < 0 || top >= grid->viewport()->height())
                continue;
            for (int col = 0; col < grid->Cols(); ++col) {
                const grid::CellRange block = grid->MergedRange(row, col);
                if (grid->ColHidden(col) || block.col1 != col || seen.contains({block.row1, col}))
                    continue;
                seen.insert({block.row1, col});
                if (!grid->IsTextCut(row, col))
                    continue;
                const QPoint at(widgets::TwipsToPixels(grid->ColPos(col)) + 4,
                                top + widgets::TwipsToPixels(grid->RowHeight(row)) / 2);
                cut(grid->viewport(), at, grid->DisplayText(row, col));
            }
        }
    }
    for (ItemListBox* list : form->findChildren<ItemListBox*>()) {
        if (!list->isVisibleTo(form))
            continue;
        for (int i = 0; i < list->count(); ++i) {
            const QRect entry = list->visualItemRect(list->item(i));
            if (list->IsEntryCut(i) && list->viewport()->rect().contains(entry.center()))
                cut(list->viewport(), entry.center(), list->List(i));
        }
    }
    for (ItemComboBox* box : form->findChildren<ItemComboBox*>())
        if (box->isVisibleTo(form) && box->IsTextCut())
            cut(box, box->rect().center(), box->Text());
}

// Calls back every text the form holds that would show only in part where it stands: an entry
// of a drop-down list (whichever is chosen) and the text of a one-line text box.
inline void ForEachTextWithoutRoom(QWidget* form,
                                   const std::function<void(QWidget*, const QString&)>& cut)
{
    for (QComboBox* box : form->findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(form) || box->isEditable())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        for (int i = 0; i < box->count(); ++i)
            // The style draws the text a pixel inside the field.
            if (box->fontMetrics().horizontalAdvance(box->itemText(i)) > field.width() - 2)
                cut(box, box->itemText(i));
    }
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        // The editors of grids and drop-down lists are theirs.
        if (!box->isVisibleTo(form) || qobject_cast<const QComboBox*>(box->parentWidget()) ||
            grid::FlexGrid::FromWidget(box))
            continue;
        if (box->fontMetrics().horizontalAdvance(box->text()) > TextRoom(box))
            cut(box, box->text());
    }
}

// Every text cut in view shows whole where the pointer rests on it.
inline void ExpectCutTextsShowWholeAsTips(QWidget* form)
{
    ForEachCutText(form, [](QWidget* control, const QPoint& at, const QString& text) {
        EXPECT_EQ(TipOver(control, at).toStdString(), text.trimmed().toStdString())
            << control->parentWidget()->objectName().toStdString();
    });
}

// Nothing the form holds is cut: it had room for every text in view, every entry of its
// drop-down lists and the text of every one-line text box. The controls named full take what
// room there is and may still cut (the matrix's names beside the figures of many
// alternatives); the drop-down lists named in longEntries may have entries longer than they
// are, but show the chosen one whole.
inline void ExpectNothingCut(QWidget* form, const QSet<QString>& full = {},
                             const QSet<QString>& longEntries = {})
{
    ForEachCutText(form, [&full](QWidget* control, const QPoint&, const QString& text) {
        // A grid's and a list's texts show in their viewports.
        QWidget* owner = qobject_cast<grid::FlexGrid*>(control->parentWidget()) ||
                                 qobject_cast<ItemListBox*>(control->parentWidget())
                             ? control->parentWidget()
                             : control;
        EXPECT_TRUE(full.contains(owner->objectName()))
            << owner->objectName().toStdString() << " cuts " << text.toStdString();
    });
    ForEachTextWithoutRoom(form, [&](QWidget* control, const QString& text) {
        const QString name = control->objectName();
        EXPECT_TRUE(full.contains(name) ||
                    (qobject_cast<QComboBox*>(control) && longEntries.contains(name)))
            << name.toStdString() << " has no room for " << text.toStdString();
    });
}

// Whether a text is a figure: a number, an amount of money or a percent.
inline bool IsFigure(const QString& text)
{
    static const QRegularExpression figure(
        QStringLiteral("^\\s*-?\\$?[0-9][0-9,]*(\\.[0-9]+)?%?\\s*$"));
    return figure.match(text).hasMatch();
}

// No grid cell cuts a figure, whatever the window's size: a column shows its numbers whole.
inline void ExpectFiguresWhole(QWidget* form)
{
    for (grid::FlexGrid* grid : form->findChildren<grid::FlexGrid*>()) {
        if (!grid->isVisibleTo(form))
            continue;
        for (int row = 0; row < grid->Rows(); ++row)
            for (int col = 0; col < grid->Cols(); ++col) {
                const grid::CellRange block = grid->MergedRange(row, col);
                if (block.col1 != col || block.row1 != row || grid->ColHidden(col) ||
                    !IsFigure(grid->DisplayText(row, col)))
                    continue;
                EXPECT_FALSE(grid->IsTextCut(row, col))
                    << grid->objectName().toStdString() << " row " << row << " col " << col << ": "
                    << grid->DisplayText(row, col).toStdString();
            }
    }
}

// Every formatted text (guidelines, introductions) has the height its lines need.
inline void ExpectFormattedTextsWhole(QWidget* form)
{
    for (const widgets::FLabel* label : form->findChildren<widgets::FLabel*>())
        if (label->isVisibleTo(form)) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << label->objectName().toStdString();
        }
}

// Every control lies inside its panel or form, and every button of a formatting bar has room
// in it (none waits behind the bar's extension button).
inline void ExpectEverythingInPlace(QWidget* form)
{
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        const QWidget* parent = control->parentWidget();
        if (control->isWindow() || !control->isVisibleTo(form) ||
            control->objectName() == QLatin1String("qt_toolbar_ext_button") ||
            parent->inherits("QAbstractScrollArea") || parent->inherits("QComboBox") ||
            parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
            continue;
        EXPECT_TRUE(parent->rect().contains(control->geometry()))
            << control->objectName().toStdString() << " in " << parent->objectName().toStdString();
    }
    for (const QWidget* bar : form->findChildren<QWidget*>(QStringLiteral("TXButtonBar1")))
        for (const QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->objectName().startsWith(QLatin1String("cmd"))) {
                EXPECT_TRUE(button->isVisibleTo(form)) << button->objectName().toStdString();
            }
}

// The room a form leaves free to the right of and below its controls, in pixels.
inline QSize FreeRoom(const QWidget* form)
{
    QRect reach;
    for (const QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && control->isVisibleTo(form))
            reach = reach.united(control->geometry());
    return {form->width() - reach.right() - 1, form->height() - reach.bottom() - 1};
}

// A worksheet that uses the room of a larger window leaves no more of it free than the
// smallest window does (a pixel for rounding).
inline void ExpectTheRoomUsed(const QSize& smallest, const QSize& larger, bool wide, bool tall)
{
    if (wide) {
        EXPECT_LE(larger.width(), smallest.width() + 1) << "free room across";
    }
    if (tall) {
        EXPECT_LE(larger.height(), smallest.height() + 1) << "free room below";
    }
}

// A worksheet that uses the room the frame gives it reaches to its right and bottom margins.
inline void ExpectTheRoomUsedToTheMargins(const QWidget* form, bool wide, bool tall)
{
    const QSize free = FreeRoom(form);
    // The forms' margin of 120 twips, and two pixels for rounding.
    const int margin = widgets::TwipsToPixels(120) + 2;
    if (wide) {
        EXPECT_LE(free.width(), margin) << "width " << form->width();
    }
    if (tall) {
        EXPECT_LE(free.height(), margin) << "height " << form->height();
    }
}

// Every check of how a form shows its texts at the size it has: captions, places, formatted
// texts and figures whole, and every cut name whole as its tooltip.
inline void ExpectTextsFit(QWidget* form)
{
    ExpectCaptionsFit(form);
    ExpectEverythingInPlace(form);
    ExpectFormattedTextsWhole(form);
    ExpectFiguresWhole(form);
    ExpectCutTextsShowWholeAsTips(form);
}

// A worksheet on screen fits its window: its texts fit (ExpectTextsFit) at any size, and where
// the window leaves room (roomy) nothing is cut (ExpectNothingCut, with its exceptions).
inline void ExpectWorksheetFits(QWidget* form, bool roomy, const QSet<QString>& full = {},
                                const QSet<QString>& longEntries = {})
{
    QApplication::processEvents();
    ExpectTextsFit(form);
    if (roomy)
        ExpectNothingCut(form, full, longEntries);
}

// The name of a case of a window size: "1600x1200".
inline std::string WindowSizeName(const ::testing::TestParamInfo<QSize>& info)
{
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

} // namespace fitchecks
