#include "Rtf.h"
#include "CodePage1252.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace rtf {

namespace {

// Copies a document as the reader makes them (paragraphs, some in lists; no tables) to the
// cursor: its first paragraph joins the paragraph at the cursor unless newParagraph is set, each
// further one starts a paragraph of its own. Lists are made anew in the target, since a list
// belongs to its document.
void InsertDocument(QTextCursor& cursor, const QTextDocument& part, bool newParagraph)
{
    QHash<QTextList*, QTextList*> lists;
    bool first = true;
    for (QTextBlock b = part.begin(); b.isValid(); b = b.next()) {
        const bool own = newParagraph || !first;
        first = false;
        if (own) {
            QTextBlockFormat format = b.blockFormat();
            format.clearProperty(QTextFormat::ObjectIndex);
            cursor.insertBlock(format, b.charFormat());
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                cursor.insertText(fragment.text(), fragment.charFormat());
        }
        if (own && b.textList()) {
            auto found = lists.constFind(b.textList());
            if (found != lists.constEnd())
                (*found)->add(cursor.block());
            else
                lists.insert(b.textList(), cursor.createList(b.textList()->format()));
        }
    }
}

// Appends one character of plain text as rich text: the three markup characters escaped,
// anything beyond 7 bits as an escape so it survives whatever code page reads the bytes.
void AppendTextCharacter(QByteArray& out, char16_t ch)
{
    if (ch == '\\' || ch == '{' || ch == '}') {
        out += '\\';
        out += char(ch);
    } else if (ch < 0x80) {
        out += char(ch);
    } else {
        cp1252::AppendEscaped(out, ch);
    }
}

} // namespace

QByteArray RtfHeader()
{
    return QByteArrayLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\\plain\\f0\\fs20 \\pard ");
}

QByteArray EmptyRtf()
{
    return RtfHeader() + "\\par }";
}

QByteArray RtfHeaderTabbed()
{
    return QByteArrayLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\\deftab1134\\plain\\f0"
        "\\fs20 \\pard ");
}

namespace {

// Appends the first end characters of plain text as rich text: "\", "{" and "}" escaped,
// characters above 127 as escapes. A CR LF pair ends a paragraph; with everyLineEnd, so does
// a lone CR or LF.
void AppendPlainText(QByteArray& out, const QString& text, qsizetype end, bool everyLineEnd)
{
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == '\r' && i + 1 < end && text[i + 1] == QLatin1Char('\n')) {
            out += "\\par ";
            ++i;
        } else if (everyLineEnd && (ch == '\r' || ch == '\n')) {
            out += "\\par ";
        } else {
            AppendTextCharacter(out, ch);
        }
    }
}

} // namespace

QByteArray PlainTextToRtf(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\r') ||
                       text[end - 1] == QLatin1Char('\n')))
        --end;
    QByteArray out = RtfHeader();
    out.reserve(out.size() + end + 8);
    AppendPlainText(out, text, end, false);
    out += "\\par }";
    return out;
}

QByteArray PlainTextToTabbedRtf(const QString& text)
{
    QByteArray out = RtfHeaderTabbed();
    out.reserve(out.size() + text.size() + 8);
    AppendPlainText(out, text, text.size(), true);
    out += "\\par }";
    return out;
}

QByteArray EscapedText(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    AppendPlainText(out, text, text.size(), true);
    return out;
}

QString PlainText(const QByteArray& rtf)
{
    QTextDocument doc;
    ReadRtf(rtf, doc);
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin())
            out += QLatin1String("\r\n");
        QString t = b.text();
        t.replace(QChar(QChar::LineSeparator), QLatin1String("\r\n"));
        out += t;
    }
    return out;
}

QByteArray JoinRtf(const QList<QByteArray>& bodies)
{
    if (bodies.isEmpty())
        return EmptyRtf();
    QTextDocument joined;
    ReadRtf(bodies.front(), joined);
    QTextCursor cursor(&joined);
    cursor.movePosition(QTextCursor::End);
    for (qsizetype i = 1; i < bodies.size(); ++i) {
        QTextDocument part;
        ReadRtf(bodies[i], part);
        InsertDocument(cursor, part, true);
    }
    return WriteRtf(joined);
}

QByteArray InsertRtf(const QByteArray& target, int position, const QByteArray& fragment)
{
    QTextDocument doc;
    ReadRtf(target, doc);
    QTextDocument part;
    ReadRtf(fragment, part);
    QTextCursor cursor(&doc);
    const int last = doc.characterCount() - 1;
    cursor.setPosition(position < 0 || position > last ? last : position);
    InsertDocument(cursor, part, false);
    return WriteRtf(doc);
}

} // namespace rtf
