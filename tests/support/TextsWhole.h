#pragma once

#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"
#include "tests/support/CaptionsFit.h"
#include "worksheets/common/ItemListBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>

#include <string>

// The checks that a form keeps its controls in its room and shows what it holds whole where its
// window leaves room (header only:
// each test program that includes it links the grid of the platform and the common
// worksheets).
namespace textswhole {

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

// Expects every text the form shows to show whole: the cells of its grids that are in view,
// the entries of its lists that are in view, every entry of its drop-down lists (whichever is
// chosen) and the text of every one-line text box.
inline void ExpectTextsWhole(const QWidget* form)
{
    for (const grid::FlexGrid* grid : form->findChildren<grid::FlexGrid*>()) {
        if (!grid->isVisibleTo(form))
            continue;
        for (int row = 0; row < grid->Rows(); ++row) {
            const int top = widgets::TwipsToPixels(grid->RowPos(row));
            if (top < 0 || top >= grid->viewport()->height())
                continue;
            for (int col = 0; col < grid->Cols(); ++col)
                if (!grid->ColHidden(col) && grid->MergedRange(row, col).col1 == col) {
                    EXPECT_FALSE(grid->IsTextCut(row, col))
                        << grid->objectName().toStdString() << " " << row << "," << col << ": "
                        << grid->DisplayText(row, col).toStdString();
                }
        }
    }
    for (const ItemListBox* list : form->findChildren<ItemListBox*>()) {
        if (!list->isVisibleTo(form))
            continue;
        for (int i = 0; i < list->count(); ++i) {
            const QRect entry = list->visualItemRect(list->item(i));
            if (list->viewport()->rect().contains(entry.center())) {
                EXPECT_FALSE(list->IsEntryCut(i))
                    << list->objectName().toStdString() << ": " << list->List(i).toStdString();
            }
        }
    }
    for (const QComboBox* box : form->findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(form) || box->isEditable())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        for (int i = 0; i < box->count(); ++i) {
            // The style draws the text a pixel inside the field.
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)), field.width() - 2)
                << box->objectName().toStdString() << ": " << box->itemText(i).toStdString();
        }
    }
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        // The editors of grids and drop-down lists are theirs.
        if (!box->isVisibleTo(form) || qobject_cast<const QComboBox*>(box->parentWidget()) ||
            grid::FlexGrid::FromWidget(box))
            continue;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), TextRoom(box))
            << box->objectName().toStdString() << ": " << box->text().toStdString();
    }
}

// Expects every control the form shows to lie inside it.
inline void ExpectControlsInside(const QWidget* form)
{
    for (const QWidget* control :
         form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(form) && !control->isWindow()) {
            EXPECT_TRUE(form->rect().contains(control->geometry()))
                << control->objectName().toStdString();
        }
    }
}

// Expects a worksheet on screen to fit its window: its captions whole and its controls inside
// it at any size, and where the window leaves room (roomy) every text it holds whole.
inline void ExpectWorksheetFits(const QWidget* form, bool roomy)
{
    QApplication::processEvents();
    ExpectCaptionsFit(form);
    ExpectControlsInside(form);
    if (roomy)
        ExpectTextsWhole(form);
}

// The name of a case of a window size: "1600x1200".
inline std::string WindowSizeName(const ::testing::TestParamInfo<QSize>& info)
{
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

} // namespace textswhole

using textswhole::ExpectControlsInside;
using textswhole::ExpectTextsWhole;
using textswhole::ExpectWorksheetFits;
