#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

// Our own rich-text (RTF) reader and writer, and the fixed texts that open every rich text the
// system builds. Rich text travels as bytes: what the writer produces is 7-bit text (characters
// above 127 are written as escapes), so QString::fromLatin1 / toLatin1 carry it losslessly
// through a text field. Bytes above 127 in the input are read as UTF-8 when the whole input is
// valid UTF-8, else in the document's code page.
namespace rtf {

// The opening of every rich text the system builds: code page 1252, one font (Arial), a colour
// table of black and white, plain 10-point text, one fresh paragraph. 155 characters, ends in a
// blank.
QByteArray RtfHeader();

// RtfHeader followed by "\par }": the empty rich text given to every new rich-text field.
QByteArray EmptyRtf();

// The opening put in front of bodies carried over from the oldest plan-topic format: RtfHeader
// with default tab stops every 1134 twips. 166 characters, ends in a blank.
QByteArray RtfHeaderTabbed();

// How much of a document the reader takes at most; what lies beyond is not read. A word (a run
// of characters without a blank, tab, hyphen or line end) longer than longestRun ends the
// reading where it passes the limit: laying out such a word costs the square of its length.
struct ReadLimits
{
    qsizetype characters = 4'000'000;
    int paragraphs = 4'000'000;
    int longestRun = 4'000'000;
};

// What a stored body is read to wherever it is shown, in the editor and in the report: well
// beyond any topic a team writes, and small enough that loading, showing, printing and saving
// stay quick. A body beyond them is shown up to them, with a notice that the rest is not.
inline constexpr ReadLimits BodyLimits{500'000, 20'000, 2'000};

// Why a document was not read whole: it went beyond a limit (only its beginning was read), or
// it holds text in groups nested deeper than the reader follows (that text was passed over).
enum class ReadCut { None, Length, Depth };

// Replaces the content of doc with the rich text. Never fails and never throws: input that is
// not rich text, truncated or hostile gives whatever text could be read. Tables come in as text,
// their cells separated by tabs and each row a paragraph. False when the document was not read
// whole (cut, if given, says why): doc then lacks part of it, and must not be written back in
// its place.
bool ReadRtf(const QByteArray& rtf, QTextDocument& doc, const ReadLimits& limits = {},
             ReadCut* cut = nullptr);

// The bytes of a rich text held as text (a memo field, a QString): one byte a character while
// every character fits in one, as the writer's 7-bit text and older 8-bit bodies do; UTF-8 when
// a character above 255 is there, which the reader then takes as itself.
QByteArray StoredBytes(const QString& stored);

// The whole document as rich text. A document of plain text (no formatting beyond Arial
// 10 points) gives RtfHeader, each paragraph followed by "\par ", and a closing "}", so an
// untouched new body written back equals EmptyRtf byte for byte.
QByteArray WriteRtf(const QTextDocument& doc);

// The plain text shown as rich text in the style of RtfHeader: trailing blanks, CR and LF
// removed; "\", "{" and "}" escaped; each CR LF pair ends a paragraph ("\par "); a lone CR or
// LF stays in the text; characters above 127 written as "\'hh" (code page 1252) or "\uN "
// beyond it; closed by "\par }". The empty text gives EmptyRtf.
QByteArray PlainTextToRtf(const QString& text);

// A plain-text body carried over from the oldest plan-topic format: RtfHeaderTabbed, the text
// with "\", "{" and "}" escaped and characters above 127 written as escapes, each line end
// (CR LF, or a lone CR or LF) a paragraph mark "\par ", then "\par }". Nothing is trimmed; the
// empty text gives one empty paragraph.
QByteArray PlainTextToTabbedRtf(const QString& text);

// Plain text as the text of a rich-text paragraph run, to be put between an opening such as
// RtfHeader and "\par }": "\", "{" and "}" escaped; every line end (CR LF, a lone LF or a lone
// CR) ends a paragraph ("\par "); characters above 127 written as "\'hh" (code page 1252) or
// "\uN " beyond it. Nothing is trimmed.
QByteArray EscapedText(const QString& text);

// The text of a rich text without its formatting: paragraphs and line breaks separated by
// CR LF, tabs as tab characters. Empty for EmptyRtf.
QString PlainText(const QByteArray& rtf);

// One rich-text document holding the given bodies one after the other, each starting a new
// paragraph; fonts and colours of all of them are merged into one table each.
QByteArray JoinRtf(const QList<QByteArray>& bodies);

// The target with the fragment's content inserted at a character position of the target's
// text (paragraph ends count one character; a position outside the text means its end). The
// fragment may be a complete document or a bare group such as "{\b Fire Name:}".
QByteArray InsertRtf(const QByteArray& target, int position, const QByteArray& fragment);

} // namespace rtf
