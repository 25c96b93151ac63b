/*
 * Builds the labels and raised panels of the analysis forms at places given in twips; each one
 * belongs to its parent widget, which deletes it, so callers keep plain pointers.
 */
#include "worksheets/analysis/ComparisonForms.h"

#include "platform/widgets/Twips.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QWidget>

namespace tovala::ComparisonForms {

void SetFormFont(QWidget* widget, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    widget->setFont(font);
}

QLabel* ChildLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                   int width, int height)
{
    auto* label = new QLabel(caption, parent);
    // The object name is how a form finds the control again with findChild, so it has to be unique
    // within the form.
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(widgets::RectFromTwips(left, top, width, height));
    return label;
}

QFrame* Panel(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(widgets::RectFromTwips(left, top, width, height));
    return panel;
}

} // namespace tovala::ComparisonForms
