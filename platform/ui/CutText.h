#pragma once

#include <QRect>
#include <QString>

class QFontMetrics;
class QHelpEvent;
class QLabel;
class QWidget;

namespace ui {

// One rule for every control that shows a text in a room it may be too small for (grid cells,
// list entries, drop-down lists): the text is cut when it needs more room than it has, and a cut
// text shows whole as the tooltip where the pointer rests on it.

// Whether the text, drawn with the metrics and the Qt text flags (alignment, word wrap) into
// the room, does not show whole: wider than the room, or taller where it wraps or has several
// lines.
bool TextIsCut(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text);

// The answer to a tooltip request on a control: the whole text (without the blanks around
// it) as the tooltip when it is cut, no tooltip otherwise.
void ShowTipWhenCut(const QHelpEvent* event, QWidget* control, const QString& text, bool cut);

// The text shortened with an ellipsis to the width, as a cut text is shown; the text itself
// when it fits.
QString ElidedText(const QFontMetrics& metrics, const QString& text, int width);

// A one-line label showing a name: the name whole when it fits, else its beginning and an
// ellipsis, with the whole name as the label's tooltip. A label that changes size (one that
// widens with its window) shows the name anew for its new width.
void ShowNameIn(QLabel* label, const QString& name);

} // namespace ui
