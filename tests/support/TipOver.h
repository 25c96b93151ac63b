#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// The tooltip shown where the pointer rests at a point of a widget; empty when there is none.
QString TipOver(QWidget* widget, const QPoint& at);
