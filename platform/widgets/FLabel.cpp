/*
 * Shows a caption in label markup by way of a text document. SetCaption parses the caption into
 * paragraphs, rebuild turns these into the document's blocks, and painting and height both come
 * from that document. Caption, paragraphs and document must change together, so a new caption goes
 * through SetCaption.
 */
#include "platform/widgets/FLabel.h"

#include "platform/widgets/Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace widgets {

FLabel::FLabel(QWidget* parent) : QWidget(parent), m_document(std::make_unique<QTextDocument>())
{
    // Without a margin the text starts at the label's edge and the measured height is that of the
    // text alone.
    m_document->setDocumentMargin(0);
    m_document->setUndoRedoEnabled(false);
    m_paragraphs = ParseLabelMarkup(m_caption);
    rebuild();
}

FLabel::~FLabel() = default;

void FLabel::SetCaption(const QString& caption)
{
    m_caption = caption;
    m_paragraphs = ParseLabelMarkup(caption);
    rebuild();
}

QString FLabel::PlainText() const
{
    return LabelPlainText(m_paragraphs);
}

const QTextDocument& FLabel::Document() const
{
    // A hidden label gets no resize events, so the document follows the width when asked.
    if (m_document->textWidth() != width())
        m_document->setTextWidth(width());
    return *m_document;
}

// Lays the whole document out again from m_paragraphs; needed whenever the paragraphs or the font
// change, as the document keeps its own copy of the font.
void FLabel::rebuild()
{
    m_document->clear();
    m_document->setDefaultFont(font());
    m_document->setTextWidth(width());
    QTextCursor cursor(m_document.get());
    bool first = true;
    for (const LabelParagraph& paragraph : m_paragraphs) {
        QTextBlockFormat format;
        format.setTopMargin(TwipsToPixels(paragraph.before));
        format.setLeftMargin(TwipsToPixels(paragraph.left));
        format.setRightMargin(TwipsToPixels(paragraph.right));
        // A cleared document still has one empty block; the first paragraph takes it over, or a
        // blank line would stand on top.
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        first = false;
        for (const LabelRun& run : paragraph.runs) {
            QTextCharFormat chars;
            chars.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            // A line break typed into a caption breaks the line, not the paragraph.
            QString text = run.text;
            // The pair must go first: replaced singly, its CR and LF would give two line breaks.
            text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            text.replace(QLatin1Char('\r'), QChar::LineSeparator);
            cursor.insertText(text, chars);
        }
    }
    // Tells the layout to ask for the size again, since new text may need another height.
    updateGeometry();
    update();
}

QSize FLabel::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : TwipsToPixels(4275);
    return {width, heightForWidth(width)};
}

int FLabel::heightForWidth(int width) const
{
    // Measured on a copy, because a layout tries widths the label may never get and the document
    // shown must not be rewrapped for them.
    std::unique_ptr<QTextDocument> measured(m_document->clone());
    measured->setTextWidth(width);
    // Rounded up, so a height of 40.2 gives 41 and the last line is not clipped.
    return static_cast<int>(std::ceil(measured->size().height()));
}

void FLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The runs carry no colour and are drawn in the palette's Text colour, so the label's own
    // foreground is put in that place.
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = rect();
    painter.setClipRect(rect());
    Document().documentLayout()->draw(&painter, context);
}

void FLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_document->setTextWidth(width());
}

void FLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The font is built into the document, while the colours are read at each painting, so a
    // palette change needs just a repaint.
    if (event->type() == QEvent::FontChange)
        rebuild();
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
}

} // namespace widgets
