#include "platform/ui/CutText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace ui {

bool TextIsCut(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text)
{
    if (text.isEmpty())
        return false;
    // Measured from the top of a room as high as the text could ever need, so that neither
    // the room's height nor centring in it changes the height the text needs.
    const QRect unbounded(room.left(), room.top(), room.width(), 1 << 20);
    const int fromTop = (flags & ~int(Qt::AlignVertical_Mask)) | int(Qt::AlignTop);
    const QRect needed = metrics.boundingRect(unbounded, fromTop, text);
    return needed.width() > room.width() || needed.height() > room.height();
}

void ShowTipWhenCut(const QHelpEvent* event, QWidget* control, const QString& text, bool cut)
{
    // The blanks that indent a name in its cell mean nothing in the tooltip.
    if (cut)
        QToolTip::showText(event->globalPos(), PlainTip(text.trimmed()), control);
    else
        QToolTip::hideText();
}

QString CutToShownLength(const QString& text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    qsizetype keep = most - 1;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

QString CutLongWords(const QString& text)
{
    QString shown;
    qsizetype from = 0; // what is not yet in shown
    qsizetype word = 0; // where the current word starts
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !text.at(i).isSpace())
            continue;
        if (i - word > MaxShownLength) {
            shown += QStringView(text).mid(from, word - from);
            shown += CutToShownLength(text.mid(word, i - word));
            from = i;
        }
        word = i + 1;
    }
    if (from == 0)
        return text;
    shown += QStringView(text).mid(from);
    return shown;
}

qsizetype LongestUnbrokenRun(QStringView text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char('-') || c.unicode() == 0x200B)
            run = 0;
        else
            longest = std::max(longest, ++run);
    }
    return longest;
}

QString PlainTip(const QString& text)
{
    const QString shown = CutToShownLength(text);
    return Qt::mightBeRichText(shown) ? Qt::convertFromPlainText(shown) : shown;
}

QString ElidedText(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

namespace {

// Shows a label's name for the label's width.
void FitName(QLabel* label, const QString& name)
{
    // A label with a frame and no indent of its own indents its text by about an x, which its
    // size hint counts in full.
    int indent = label->indent();
    if (indent < 0)
        indent =
            label->frameWidth() > 0
                ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) - 2 * label->margin()
                : 0;
    const QRect room = label->contentsRect().adjusted(label->margin() + std::max(0, indent), 0,
                                                      -label->margin(), 0);
    const bool cut = TextIsCut(label->fontMetrics(), room, int(Qt::AlignLeft), name);
    label->setTextFormat(Qt::PlainText);
    label->setText(cut ? ElidedText(label->fontMetrics(), name, room.width()) : name);
    label->setToolTip(cut ? PlainTip(name) : QString());
}

// The whole name a label shows, fitted again whenever the label's width changes.
class NameFit : public QObject
{
public:
    static constexpr const char* Name = "nameFit";

    explicit NameFit(QLabel* label) : QObject(label), m_label(label)
    {
        setObjectName(QLatin1String(Name));
        label->installEventFilter(this);
    }
    void Show(const QString& name)
    {
        m_name = name;
        FitName(m_label, m_name);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Resize)
            FitName(m_label, m_name);
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_label;
    QString m_name;
};

} // namespace

void ShowNameIn(QLabel* label, const QString& name)
{
    auto* fit = static_cast<NameFit*>(
        label->findChild<QObject*>(QLatin1String(NameFit::Name), Qt::FindDirectChildrenOnly));
    if (!fit)
        fit = new NameFit(label);
    fit->Show(name);
}

} // namespace ui
