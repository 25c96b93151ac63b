#pragma once

#include "PlanningFixture.h"

#include "frame/ui/a3Tovalaforms.h"

#include "platform/grid/FlexGrid.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"

#include <QApplication>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The checks of how a worksheet shows its texts in the room the window gives it (header only:
// each test program that includes it links the grid and the worksheets' controls).
namespace worksheetfit {

// A grid cell or list entry that shows only part of its text.
struct CutText
{
    QString control;
    QString text;
};

// Calls back every text a grid cell, a list entry or a drop-down list of the form shows in
// view only in part (each merged block once, blocks out of view passed over).
inline void ForEachCutText(QWidget* form,
                           const std::function<void(QWidget*, const QPoint&, const QString&)>& cut)
{
    for (grid::FlexGrid* grid : form->findChildren<grid::FlexGrid*>()) {
        if (!grid->isVisibleTo(form))
            continue;
        for (int row = grid->FixedRows(); row < grid->Rows(); ++row) {
            const int top = widgets::TwipsToPixels(grid->RowPos(row));
            if (top < 0 || top >= grid->viewport()->height())
                continue;
            for (int col = 0; col < grid->Cols(); ++col) {
                if (!grid->IsTextCut(row, col) || grid->MergedRange(row, col).col1 != col ||
                    grid->MergedRange(row, col).row1 != row)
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

// Every text cut in view shows whole where the pointer rests on it.
inline void ExpectCutTextsShowWholeAsTips(QWidget* form)
{
    ForEachCutText(form, [](QWidget* control, const QPoint& at, const QString& text) {
        EXPECT_EQ(TipOver(control, at).toStdString(), text.trimmed().toStdString())
            << control->parentWidget()->objectName().toStdString();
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

// Nothing in view is cut: the form had room for every text. The controls named take what room
// there is and may still cut (the matrix's names beside the figures of many alternatives).
inline void ExpectNothingCut(QWidget* form, const QSet<QString>& full = {})
{
    ForEachCutText(form, [&full](QWidget* control, const QPoint&, const QString& text) {
        QWidget* owner = qobject_cast<grid::FlexGrid*>(control->parentWidget()) ||
                                 qobject_cast<ItemListBox*>(control->parentWidget())
                             ? control->parentWidget()
                             : control;
        EXPECT_TRUE(full.contains(owner->objectName()))
            << owner->objectName().toStdString() << " cuts " << text.toStdString();
    });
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

// A worksheet of a fit test, its place on the tab strips, and how it uses a larger window.
struct Sheet
{
    int section;
    int tab;
    const char* id;
    bool wide; // the worksheet takes the extra width
    bool tall; // and the extra height
    // Controls that take the room there is and may still cut, at any size.
    QSet<QString> full = {};
};

// Puts the worksheet on screen as the user picks it from the Section and Worksheet menus.
inline QWidget* ShowFromMenus(tovala::frm0_Tovala& window, const Sheet& sheet)
{
    window.mnuSection_Click(sheet.section);
    window.mnuWorksheet_Click(sheet.tab);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet.toStdString(), sheet.id);
    return a3Tovalaforms::CurrentForm();
}

// Each worksheet at the smallest window and at a large one: its texts fit (ExpectTextsFit),
// nothing is cut in the large window, and the room the large window gives is taken up. states,
// when given, walks a form through the states it shows in turn, calling back the checks in each.
inline void ExpectWorksheetsFit(
    tovala::frm0_Tovala& window, const QSize& smallest, const QSize& large,
    const std::vector<Sheet>& sheets,
    const std::function<void(const Sheet&, QWidget*, const std::function<void()>&)>& states = {})
{
    QMap<QString, QSize> smallestRoom;
    for (const QSize& size : {smallest, large}) {
        window.resize(size);
        QApplication::processEvents();
        for (const Sheet& sheet : sheets) {
            SCOPED_TRACE(testing::Message()
                         << sheet.id << " at " << size.width() << "x" << size.height());
            QWidget* form = ShowFromMenus(window, sheet);
            ASSERT_NE(form, nullptr);
            QApplication::processEvents();
            const auto check = [&] {
                ExpectTextsFit(form);
                if (size == large)
                    ExpectNothingCut(form, sheet.full);
            };
            if (states)
                states(sheet, form, check);
            else
                check();
            const QString id = QString::fromLatin1(sheet.id);
            if (size == large)
                ExpectTheRoomUsed(smallestRoom.value(id), FreeRoom(form), sheet.wide, sheet.tall);
            else
                smallestRoom.insert(id, FreeRoom(form));
        }
    }
}

} // namespace worksheetfit
