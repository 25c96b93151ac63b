#pragma once

#include <QString>

namespace print {

// The font of a piece of report text.
struct TextFont
{
    QString name = QStringLiteral("Arial");
    float size = 10; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const TextFont&) const = default;
};

// The horizontal and vertical place of an alignment code (see ReportPrinter).
enum class HPlace { Left, Centre, Right };
enum class VPlace { Top, Middle, Bottom };
HPlace HorizontalPlace(int code);
VPlace VerticalPlace(int code);

} // namespace print

#include <Qt>

class QTextDocument;

namespace rtf {
enum class ReadCut;
}

namespace print {

// Reads a rich run (a stored body or a fragment) into the document as the report shows it, in
// the preview, on paper and in saved rich text alike: to the limits of a body that the editor
// keeps to (rtf::BodyLimits). A body cut at a limit ends after its last line of text with a
// notice that the rest is not printed; one with text nested deeper than the reader follows,
// with a notice that part of it is not.
void ReadRichRun(const QString& text, QTextDocument& doc);
// The notice a body that was not read whole ends with.
QString CutBodyNotice(rtf::ReadCut cut);

// Line breaks of plain text (CR LF, CR or LF) as the line separators of Qt's text layout, so a
// text with breaks stays one paragraph.
QString WithLineSeparators(QString text);
// A plain run's text as the report lays it out and saves it: WithLineSeparators, and every word
// (a run without a blank or line end) longer than any name can be (ui::MaxShownLength) cut to it
// with an ellipsis. Such a word only comes from a file another program wrote, and it would
// print as pages of one word.
QString PlainRunText(const QString& text);
// The Qt alignment of a horizontal place.
Qt::Alignment QtAlignment(HPlace place);

} // namespace print
