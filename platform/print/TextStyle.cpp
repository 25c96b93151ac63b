#include "platform/print/TextStyle.h"

#include "platform/rtf/Rtf.h"
#include "platform/ui/CutText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace print {

QString CutBodyNotice()
{
    return QStringLiteral("The rest of this text is too long to be printed here.");
}

void ReadRichRun(const QString& text, QTextDocument& doc)
{
    if (rtf::ReadRtf(text.toLatin1(), doc, rtf::BodyLimits))
        return;
    // The blank paragraphs the part read ends with go: a notice after them would stand pages
    // below the text.
    QTextBlock last = doc.lastBlock();
    while (last.isValid() && last.text().trimmed().isEmpty())
        last = last.previous();
    QTextCursor cursor(&doc);
    QTextCharFormat notice = doc.lastBlock().charFormat();
    notice.setFontItalic(true);
    if (!last.isValid()) {
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setCharFormat(notice);
    } else {
        notice = last.charFormat();
        notice.setFontItalic(true);
        cursor.setPosition(last.position() + last.length() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertBlock(last.blockFormat(), notice);
    }
    cursor.insertText(CutBodyNotice(), notice);
}

QString WithLineSeparators(QString text)
{
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

QString PlainRunText(const QString& text)
{
    const QString lines = WithLineSeparators(text);
    QString shown;
    qsizetype from = 0; // what is not yet in shown
    qsizetype word = 0; // where the current word starts
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !lines.at(i).isSpace())
            continue;
        if (i - word > ui::MaxShownLength) {
            shown += QStringView(lines).mid(from, word - from);
            shown += ui::CutToShownLength(lines.mid(word, i - word));
            from = i;
        }
        word = i + 1;
    }
    if (from == 0)
        return lines;
    shown += QStringView(lines).mid(from);
    return shown;
}

Qt::Alignment QtAlignment(HPlace place)
{
    return place == HPlace::Centre  ? Qt::AlignHCenter
           : place == HPlace::Right ? Qt::AlignRight
                                    : Qt::AlignLeft;
}

} // namespace print
