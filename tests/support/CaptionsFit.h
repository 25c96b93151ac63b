#pragma once

#include "platform/grid/FlexGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

// The check that every caption of a form shows whole at the font in use (header only: each test
// program that includes it links the grid of the platform).
namespace captionsfit {

// Whether an option or check box shows its caption whole beside its indicator: on one line, or
// wrapped in the height it has.
inline bool CaptionFits(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                           &option, button) +
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                 : QStyle::PM_CheckBoxLabelSpacing,
                           &option, button);
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    const QRect room(0, 0, button->width() - indicator, button->height());
    const QFontMetrics metrics = button->fontMetrics();
    if (metrics.horizontalAdvance(text) <= room.width())
        return metrics.height() <= room.height();
    return metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text)
               .height() <= room.height();
}

inline bool InFormattingBar(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("TXButtonBar1"))
            return true;
    return false;
}

// Expects every caption of the form's labels and buttons to show whole in its control at the
// font in use: a label that wraps is tall enough for its lines, any other label and every
// button wide enough for its text; an option or check box shows its caption on one line or
// wrapped in its height; a group box its title; a grid every heading; a rich-text bar the
// whole name of its font, with room for its buttons.
inline void ExpectCaptionsFit(const QWidget* form)
{
    // Option and check boxes.
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<const QRadioButton*>(button) && !qobject_cast<const QCheckBox*>(button))
            continue;
        EXPECT_TRUE(CaptionFits(button))
            << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
    // Group box titles.
    for (const QGroupBox* box : form->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()), label.width())
            << box->objectName().toStdString() << ": " << box->title().toStdString();
        EXPECT_LE(label.right(), box->rect().right()) << box->objectName().toStdString();
    }
    // Grid headings, each merged block once.
    for (const grid::FlexGrid* grid : form->findChildren<grid::FlexGrid*>()) {
        for (int row = 0; row < grid->FixedRows() && row < grid->Rows(); ++row)
            for (int col = 0; col < grid->Cols(); ++col)
                if (!grid->ColHidden(col) && grid->MergedRange(row, col).col1 == col) {
                    EXPECT_FALSE(grid->IsTextCut(row, col))
                        << grid->objectName().toStdString() << " heading "
                        << grid->TextMatrix(row, col).toStdString();
                }
    }
    // The font box of a rich-text bar: the name, the line edit's margins and its caret.
    for (const QComboBox* box : form->findChildren<QComboBox*>(QStringLiteral("cboFont"))) {
        const QLineEdit* field = box->lineEdit();
        if (!field || !box->isVisibleTo(form))
            continue;
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()) + 2 * 2 + 1,
                  field->contentsRect().width())
            << "font box: " << field->text().toStdString();
    }

    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        if (label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
        else
            EXPECT_LE(label->sizeHint().width(), label->width())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // The buttons of the formatting bar show symbols of their own.
        if (button->text().isEmpty() || !button->objectName().startsWith(QLatin1String("cmd")) ||
            InFormattingBar(button))
            continue;
        EXPECT_LE(button->sizeHint().width(), button->width())
            << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
}

} // namespace captionsfit

using captionsfit::ExpectCaptionsFit;
