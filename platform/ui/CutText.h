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

// A text as a tooltip shows it as its characters: a tooltip reads a text that looks like markup
// as rich text, so such a text is handed over converted, and cut to the shown length.
QString PlainTip(const QString& text);

// The answer to a tooltip request on a control: the whole text (without the blanks around
// it) as the tooltip when it is cut, no tooltip otherwise.
void ShowTipWhenCut(const QHelpEvent* event, QWidget* control, const QString& text, bool cut);

// The most characters of one text a control, a chart or a message shows: as many as the
// longest text field holds. Only a file another program wrote gives a longer name.
constexpr int MaxShownLength = 255;

// The text cut to at most that many characters (or the most given), its last one an ellipsis
// when it was cut: how a text of any length is handed to what lays it out (a chart label, a
// message).
QString CutToShownLength(const QString& text, qsizetype most = MaxShownLength);

// The text with every word (a run without a blank or a line end) longer than any name can be cut
// to the shown length, as CutToShownLength cuts it; the text itself when it has none. No
// person types such a word, and laying one out costs the square of its length.
QString CutLongWords(const QString& text);

// Qt's line breaking measures, for every line, the rest of the word the line ends in, so
// wrapping a word of n characters costs the square of n. A text holding a run longer than this
// that is shown whole wraps its lines anywhere, which costs each line only its own characters.
constexpr int MaxUnbrokenRun = 200;

// The longest run of characters in the text that a line cannot break in: one without a blank,
// a hyphen or a zero-width space.
qsizetype LongestUnbrokenRun(QStringView text);

// The text shortened with an ellipsis to the width, as a cut text is shown; the text itself
// when it fits.
QString ElidedText(const QFontMetrics& metrics, const QString& text, int width);

// A one-line label showing a name as its characters: the name whole when it fits, else its
// beginning and an ellipsis, with the whole name as the label's tooltip. A label that changes
// size (one that widens with its window) shows the name anew for its new width.
void ShowNameIn(QLabel* label, const QString& name);

} // namespace ui
