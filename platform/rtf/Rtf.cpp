#include "Rtf.h"
#include "CodePage1252.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace rtf {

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

QByteArray PlainTextToRtf(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\r') ||
                       text[end - 1] == QLatin1Char('\n')))
        --end;
    QByteArray out = RtfHeader();
    out.reserve(out.size() + end + 8);
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == '\r' && i + 1 < end && text[i + 1] == QLatin1Char('\n')) {
            out += "\\par ";
            ++i;
        } else if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += char(ch);
        } else if (ch < 0x80) {
            out += char(ch);
        } else {
            // Written as escapes so the text survives whatever code page reads the bytes.
            cp1252::AppendEscaped(out, ch);
        }
    }
    out += "\\par }";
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
    QTextDocument joined;
    QTextCursor cursor(&joined);
    bool first = true;
    for (const QByteArray& body : bodies) {
        if (first) {
            // The first body's paragraph formats carry over, its first paragraph's included.
            ReadRtf(body, joined);
            cursor.movePosition(QTextCursor::End);
            first = false;
            continue;
        }
        QTextDocument part;
        ReadRtf(body, part);
        cursor.insertBlock(part.begin().blockFormat(), part.begin().charFormat());
        cursor.insertFragment(QTextDocumentFragment(&part));
    }
    if (first)
        return EmptyRtf();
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
    cursor.insertFragment(QTextDocumentFragment(&part));
    return WriteRtf(doc);
}

} // namespace rtf
