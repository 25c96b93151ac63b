#pragma once

#include <QString>

class QFrame;
class QLabel;
class QWidget;

// What the comparison and complexity worksheets share of their forms' look.
namespace tovala::ComparisonForms {

// The forms' font, "MS Sans Serif" 8.25 points, bold or regular; the controls take it over.
void SetFormFont(QWidget* widget, bool bold);

// A label or a raised panel inside a panel of the form, placed in twips of its parent; the label
// shows its text as the characters it is, as the forms' own labels do.
QLabel* ChildLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                   int width, int height);
QFrame* Panel(QWidget* parent, const QString& name, int left, int top, int width, int height);

} // namespace tovala::ComparisonForms
