/*
 * Prepares report text for layout. Rich text is read into a document by the RTF reader, and where
 * that reports a cut, trailing blank paragraphs are replaced by an italic notice; plain text gets
 * line separators for its breaks before its long words are cut.
 */
#include "platform/print/TextStyle.h"

#include "platform/rtf/Rtf.h"
#include "platform/ui/CutText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace print {

QString CutBodyNotice(rtf::ReadCut cut)
{
    return cut == rtf::ReadCut::Depth
               ? QStringLiteral("Part of this text is nested too deeply to be printed here.")
               : QStringLiteral("The rest of this text is too long to be printed here.");
}

void ReadRichRun(const QString& text, QTextDocument& doc)
{
    rtf::ReadCut cut = rtf::ReadCut::None;
    if (rtf::ReadRtf(text.toLatin1(), doc, rtf::BodyLimits, &cut))
        return;
    // The blank paragraphs the part read ends with go: a notice after them would stand pages
    // below the text.
    QTextBlock last = doc.lastBlock();
    while (last.isValid() && last.text().trimmed().isEmpty())
        last = last.previous();
    QTextCursor cursor(&doc);
    QTextCharFormat notice = (last.isValid() ? last : doc.lastBlock()).charFormat();
    notice.setFontItalic(true);
    // Nothing but blanks was read, so the notice becomes the whole text.
    if (!last.isValid()) {
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setCharFormat(notice);
    } else {
        // A paragraph's length counts its end mark, so this is the place just after its last
        // character; everything from there on goes.
        cursor.setPosition(last.position() + last.length() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertBlock(last.blockFormat(), notice);
    }
    cursor.insertText(CutBodyNotice(cut), notice);
}

QString WithLineSeparators(QString text)
{
    // The pair has to go first, or each CR LF would become two separators and print as an extra
    // empty line.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

QString PlainRunText(const QString& text)
{
    return ui::CutLongWords(WithLineSeparators(text));
}

Qt::Alignment QtAlignment(HPlace place)
{
    return place == HPlace::Centre  ? Qt::AlignHCenter
           : place == HPlace::Right ? Qt::AlignRight
                                    : Qt::AlignLeft;
}

} // namespace print
