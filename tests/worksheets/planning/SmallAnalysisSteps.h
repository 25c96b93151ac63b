#pragma once

#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/Worksheet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What a user does with the mouse and the keys on the main window's worksheets, in the words
// of the user: click a tab, click a list entry or a button, click a grid cell, replace the text
// of a box. Each step goes through the control's own events, as the real input does.
namespace SmallAnalysisSteps {

// Texts as the checks compare them, so that a failure prints the texts themselves.
inline std::string S(const QString& text)
{
    return text.toStdString();
}
inline std::vector<std::string> S(const QStringList& texts)
{
    std::vector<std::string> out;
    for (const QString& text : texts)
        out.push_back(text.toStdString());
    return out;
}
#define EXPECT_TEXT_EQ(a, b) EXPECT_EQ(SmallAnalysisSteps::S(a), SmallAnalysisSteps::S(b))
#define ASSERT_TEXT_EQ(a, b) ASSERT_EQ(SmallAnalysisSteps::S(a), SmallAnalysisSteps::S(b))

// A control of the worksheet on screen, found by its name; the test fails when there is none.
template <typename T> T* Control(const QString& name)
{
    Worksheet* form = a3Tovalaforms::CurrentForm();
    T* control = form ? form->findChild<T*>(name) : nullptr;
    EXPECT_NE(control, nullptr) << name.toStdString() << " on "
                                << a3Tovalaforms::CurrentWorksheet.toStdString();
    return control;
}

// A click on tab n of a tab strip.
inline void ClickTab(widgets::IndexTab* strip, int n)
{
    ASSERT_TRUE(strip->TabVisible(n)) << "tab " << n;
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->TabRect(n).center());
}

// Clicks the section tab (when another section is on screen), then the worksheet tab, and
// expects the worksheet of the ID on screen.
inline void GoTo(widgets::IndexTab* sections, widgets::IndexTab* worksheets, int section, int tab,
                 const char* id)
{
    if (sections->CurrTab() != section)
        ClickTab(sections, section);
    ClickTab(worksheets, tab);
    ASSERT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QString::fromLatin1(id));
}

// A click on a button; a hidden or disabled button does not take it.
inline void ClickButton(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// A click on the entry of a list that reads the text.
inline void ClickEntry(QListWidget* list, const QString& text)
{
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << list->objectName().toStdString() << ": " << text.toStdString();
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

// The texts of a list's entries.
inline QStringList Entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Picks the entry of a drop-down list that reads the text with the keyboard (Home, then Down).
inline void ChooseEntry(QComboBox* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << box->objectName().toStdString() << ": " << text.toStdString();
    if (box->currentIndex() == index)
        return;
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    ASSERT_TEXT_EQ(box->currentText(), text);
}

// Replaces the text of a box as the user does: to the end, Backspace over every character,
// then the new text key by key.
inline void ReplaceText(QLineEdit* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_End);
    for (int n = box->text().size(); n > 0; --n)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// A click in the middle of a grid cell (the grid makes it current first).
inline void ClickCell(grid::FlexGrid* grid, int row, int col)
{
    ASSERT_NE(grid, nullptr);
    ASSERT_LT(row, grid->Rows());
    grid->ShowCell(row, col);
    const QPoint centre(widgets::TwipsToPixels(grid->ColPos(col) + grid->ColWidth(col) / 2),
                        widgets::TwipsToPixels(grid->RowPos(row) + grid->RowHeight(row) / 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
}

// Clicks a grid cell and types a new value into it, ended with Enter: where the click does not
// open the cell's editor, the first key typed opens it on the cell's text and replaces it.
inline void TypeInCell(grid::FlexGrid* grid, int row, int col, const QString& text)
{
    ClickCell(grid, row, col);
    if (grid->IsEditing()) {
        ReplaceText(grid->Editor(), text);
    } else {
        QTest::keyClick(grid, text.at(0).toLatin1());
        ASSERT_TRUE(grid->IsEditing()) << grid->objectName().toStdString();
        QTest::keyClicks(grid->Editor(), text.mid(1));
    }
    QTest::keyClick(grid->Editor(), Qt::Key_Return);
    EXPECT_FALSE(grid->IsEditing());
}

// Pastes a text into a box as the Edit menu does: in place of the whole text at once, within
// the box's length, past its key filter.
inline void PasteInto(QLineEdit* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    box->selectAll();
    box->insert(text);
}

// Clicks a grid cell and pastes a text over the editor's (the grid's own paste, within the
// editor's length, past its key filter), ended with Enter.
inline void PasteIntoCell(grid::FlexGrid* grid, int row, int col, const QString& text)
{
    ClickCell(grid, row, col);
    ASSERT_TRUE(grid->IsEditing()) << row << ", " << col;
    grid->Editor()->selectAll();
    grid->SetEditSelText(text);
    QTest::keyClick(grid->Editor(), Qt::Key_Return);
}

// The first data row of a grid whose cell in the column reads the text, -1 when none does.
inline int RowOf(const grid::FlexGrid* grid, int col, const QString& text)
{
    for (int row = grid->FixedRows(); row < grid->Rows(); ++row)
        if (grid->TextMatrix(row, col) == text)
            return row;
    return -1;
}

// The texts of one column of a grid's data rows.
inline QStringList Column(const grid::FlexGrid* grid, int col)
{
    QStringList texts;
    for (int row = grid->FixedRows(); row < grid->Rows(); ++row)
        texts << grid->TextMatrix(row, col);
    return texts;
}

} // namespace SmallAnalysisSteps
