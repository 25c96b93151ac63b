/*
 * Draws the indents and tabs of the paragraph at the cursor over the attached editor and lets the
 * user drag them, or click to add a tab. Positions are in document units from the left edge of the
 * text; XOf and RightXOf turn them into the ruler's pixels, and PositionAt goes back. The
 * paragraph formats are the one store: painting reads them, and a drag stays in the m_drag fields
 * until the release snaps it and writes it through ApplyBlockFormat. Without an editor the ruler
 * is blank and disabled.
 */
#include "platform/richedit/Ruler.h"

#include "platform/richedit/RichEdit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <functional>

namespace richedit {

namespace {

constexpr int kGrab = 5; // how near a marker a press must be to drag it

// A tip below the base points down, as the first-line marker does from the top edge; the other two
// point up from the bottom.
QPolygon Triangle(int x, int tipY, int baseY)
{
    return QPolygon({QPoint(x, tipY), QPoint(x - 4, baseY), QPoint(x + 4, baseY)});
}

} // namespace

Ruler::Ruler(QWidget* parent) : QWidget(parent)
{
    setEnabled(false);
}

QSize Ruler::sizeHint() const
{
    return QSize(400, 24);
}

RichEdit* Ruler::Editor() const
{
    return m_editor;
}

void Ruler::Attach(RichEdit* editor)
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    // The filter has to come off before m_editor changes, or the ruler would go on receiving the
    // old editor's events.
    if (m_editor)
        m_editor->removeEventFilter(this);
    m_editor = editor;
    if (editor) {
        auto repaint = [this] { update(); };
        // The cursor may enter a paragraph with other indents, an edit may change them, and
        // scrolling sideways moves the origin, so each of these repaints the ruler.
        m_connections << connect(editor, &QTextEdit::cursorPositionChanged, this, repaint)
                      << connect(editor, &QTextEdit::textChanged, this, repaint)
                      << connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                                 repaint)
                      << connect(editor, &QObject::destroyed, this, [this] { Attach(nullptr); });
        editor->installEventFilter(this);
    }
    setEnabled(editor != nullptr);
    update();
}

bool Ruler::eventFilter(QObject* watched, QEvent* event)
{
    // A resize changes the text width and a move shifts the origin, and neither has a signal to
    // connect to. The event is only watched and still reaches the editor.
    if (watched == m_editor && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        update();
    return QWidget::eventFilter(watched, event);
}

qreal Ruler::UnitsPerInch() const
{
    return m_editor ? m_editor->logicalDpiX() : logicalDpiX();
}

// The ruler's x of the left edge of the text.
qreal Ruler::Origin() const
{
    if (!m_editor)
        return 0;
    // The way through global coordinates works whatever parents the ruler and the editor have.
    // With the viewport 10 pixels right of the ruler, a margin of 4 and a scroll of 30, the text
    // starts at 10 + 4 - 30 = -16, left of the ruler.
    const QPoint viewport = m_editor->viewport()->mapToGlobal(QPoint(0, 0));
    return mapFromGlobal(viewport).x() + m_editor->document()->documentMargin() -
           m_editor->horizontalScrollBar()->value();
}

qreal Ruler::TextWidth() const
{
    if (!m_editor)
        return 0;
    const QTextDocument* document = m_editor->document();
    qreal width = document->textWidth();
    // A negative width means that none is set for the document, so the visible width stands in for
    // it.
    if (width < 0)
        width = m_editor->viewport()->width();
    return width - 2 * document->documentMargin();
}

qreal Ruler::Snap(qreal position) const
{
    // Rounds to the nearest sixteenth of an inch: at 96 units an inch the step is 6, so 40 becomes
    // 42. A position left of the text becomes 0.
    const qreal step = UnitsPerInch() / 16;
    return std::max<qreal>(0, std::round(position / step) * step);
}

int Ruler::XOf(qreal position) const
{
    return int(std::lround(Origin() + position));
}

int Ruler::RightXOf(qreal indent) const
{
    // A right indent counts leftwards from the right edge: with an origin of 4, a text width of
    // 500 and an indent of 50, the marker stands at 454.
    return int(std::lround(Origin() + TextWidth() - indent));
}

qreal Ruler::PositionAt(int x) const
{
    return x - Origin();
}

qreal Ruler::LeftIndent() const
{
    return m_editor ? m_editor->textCursor().blockFormat().leftMargin() : 0;
}

qreal Ruler::FirstLineIndent() const
{
    if (!m_editor)
        return 0;
    const QTextBlockFormat format = m_editor->textCursor().blockFormat();
    // The text indent is relative to the left margin: a margin of 48 with an indent of -24 starts
    // the first line at 24.
    return format.leftMargin() + format.textIndent();
}

qreal Ruler::RightIndent() const
{
    return m_editor ? m_editor->textCursor().blockFormat().rightMargin() : 0;
}

QList<qreal> Ruler::Tabs() const
{
    QList<qreal> tabs;
    if (m_editor) {
        for (const QTextOption::Tab& tab : m_editor->textCursor().blockFormat().tabPositions())
            tabs << tab.position;
    }
    return tabs;
}

// Lets the callback change the format of each paragraph the selection touches, or of the cursor's
// paragraph without one. Each starts from its own format, so what the callback leaves alone, such
// as alignment, is kept. The edit block makes it all one undo step.
void Ruler::ApplyBlockFormat(const std::function<void(QTextBlockFormat&)>& change)
{
    if (!m_editor)
        return;
    const QTextCursor selection = m_editor->textCursor();
    QTextCursor cursor(m_editor->document());
    cursor.beginEditBlock();
    cursor.setPosition(selection.selectionStart());
    const int end = selection.selectionEnd();
    // A paragraph that starts exactly at the end of the selection is changed too.
    for (QTextBlock block = cursor.block(); block.isValid() && block.position() <= end;
         block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        QTextCursor blockCursor(block);
        blockCursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
    update();
}

// Moving the left indent keeps the first line where it is.
void Ruler::SetLeftIndent(qreal position)
{
    ApplyBlockFormat([position](QTextBlockFormat& format) {
        // Taken before the margin changes. With a margin of 48 and an indent of -24 the first line
        // is at 24; moving the margin to 72 makes the indent 24 - 72 = -48, and the line stays at
        // 24.
        const qreal first = format.leftMargin() + format.textIndent();
        format.setLeftMargin(position);
        format.setTextIndent(first - position);
    });
}

void Ruler::SetFirstLineIndent(qreal position)
{
    ApplyBlockFormat([position](QTextBlockFormat& format) {
        format.setTextIndent(position - format.leftMargin());
    });
}

void Ruler::SetRightIndent(qreal position)
{
    ApplyBlockFormat([position](QTextBlockFormat& format) { format.setRightMargin(position); });
}

void Ruler::AddTab(qreal position)
{
    ApplyBlockFormat([position](QTextBlockFormat& format) {
        QList<QTextOption::Tab> tabs = format.tabPositions();
        // A tab less than half a unit away counts as the same one, and that paragraph is left as
        // it is. RemoveTab uses the same tolerance, since positions are fractions and may not
        // match exactly.
        for (const QTextOption::Tab& tab : tabs) {
            if (std::abs(tab.position - position) < 0.5)
                return;
        }
        tabs.append(QTextOption::Tab(position, QTextOption::LeftTab));
        std::sort(tabs.begin(), tabs.end(),
                  [](const auto& a, const auto& b) { return a.position < b.position; });
        format.setTabPositions(tabs);
    });
}

void Ruler::RemoveTab(qreal position)
{
    ApplyBlockFormat([position](QTextBlockFormat& format) {
        QList<QTextOption::Tab> tabs = format.tabPositions();
        tabs.removeIf([position](const QTextOption::Tab& tab) {
            return std::abs(tab.position - position) < 0.5;
        });
        format.setTabPositions(tabs);
    });
}

void Ruler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_editor)
        return;
    const int h = height();
    const int left = XOf(0);
    const int right = RightXOf(0);
    painter.fillRect(QRect(left, 2, right - left, h - 4), palette().base());

    // A tick every eighth of an inch, longer at halves, numbered at whole inches.
    const qreal inch = UnitsPerInch();
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setPixelSize(std::max(7, h / 3));
    painter.setFont(font);
    // Each tick is computed from i, so rounding does not add up along the ruler. At 96 units an
    // inch, i = 4 falls at 48 with the longer line and i = 8 at 96 with the number 1.
    for (int i = 1; Origin() + i * inch / 8 <= right; ++i) {
        const int x = XOf(i * inch / 8);
        if (i % 8 == 0)
            painter.drawText(QRect(x - 10, 0, 20, h), Qt::AlignCenter, QString::number(i / 8));
        else
            painter.drawLine(x, h / 2 - (i % 4 == 0 ? 3 : 1), x, h / 2 + (i % 4 == 0 ? 3 : 1));
    }

    // The marker being dragged is drawn at the mouse, the others where the document has them; the
    // document itself does not change before the release.
    auto markerX = [this](Marker marker, int x) { return m_dragging == marker ? m_dragX : x; };
    painter.setBrush(palette().button());
    painter.drawPolygon(Triangle(markerX(Marker::FirstLine, XOf(FirstLineIndent())), h / 2 - 1, 1));
    painter.drawPolygon(Triangle(markerX(Marker::Left, XOf(LeftIndent())), h / 2 + 1, h - 2));
    painter.drawPolygon(
        Triangle(markerX(Marker::Right, RightXOf(RightIndent())), h / 2 + 1, h - 2));
    // A dragged tab is skipped at its old place and drawn at the mouse below, or nowhere once it
    // is pulled off, which shows that a release would remove it.
    for (qreal tab : Tabs()) {
        if (m_dragging == Marker::Tab && std::abs(tab - m_dragFrom) < 0.5)
            continue;
        const int x = XOf(tab);
        painter.drawLine(x, h - 8, x, h - 3);
        painter.drawLine(x, h - 3, x + 5, h - 3);
    }
    if (m_dragging == Marker::Tab && !m_dragOff) {
        painter.drawLine(m_dragX, h - 8, m_dragX, h - 3);
        painter.drawLine(m_dragX, h - 3, m_dragX + 5, h - 3);
    }
}

void Ruler::mousePressEvent(QMouseEvent* event)
{
    if (!m_editor || event->button() != Qt::LeftButton)
        return;
    const int x = event->position().toPoint().x();
    // The halves tell the markers apart: without a text indent, the first-line and left markers
    // stand at the same x.
    const bool top = event->position().y() < height() / 2;
    m_dragX = x;
    m_dragOff = false;
    if (top && std::abs(x - XOf(FirstLineIndent())) <= kGrab) {
        m_dragging = Marker::FirstLine;
    } else if (!top && std::abs(x - XOf(LeftIndent())) <= kGrab) {
        m_dragging = Marker::Left;
    } else if (!top && std::abs(x - RightXOf(RightIndent())) <= kGrab) {
        m_dragging = Marker::Right;
    } else {
        // Tabs are tried last, in either half, so an indent marker in reach wins over a tab. If no
        // tab is in reach either, None remains, and the release takes the press as a click for a
        // new tab.
        m_dragging = Marker::None;
        for (qreal tab : Tabs()) {
            if (std::abs(x - XOf(tab)) <= kGrab) {
                m_dragging = Marker::Tab;
                m_dragFrom = tab;
                break;
            }
        }
    }
    update();
}

void Ruler::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging == Marker::None)
        return;
    m_dragX = event->position().toPoint().x();
    const qreal y = event->position().y();
    // Off means more than one ruler height above or below: with a height of 24, y under -24 or
    // over 48. Just the dragging of a tab makes use of it, and moving back cancels it.
    m_dragOff = y < -height() || y > 2 * height();
    update();
}

void Ruler::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_editor || event->button() != Qt::LeftButton)
        return;
    const int x = event->position().toPoint().x();
    // The drag is ended before the edits, so the repaints they cause draw the markers from the
    // document and no longer at the mouse.
    const Marker dragged = m_dragging;
    m_dragging = Marker::None;
    switch (dragged) {
    case Marker::FirstLine:
        SetFirstLineIndent(Snap(PositionAt(x)));
        break;
    case Marker::Left:
        SetLeftIndent(Snap(PositionAt(x)));
        break;
    case Marker::Right:
        // Turned into a distance from the right edge: with a text width of 500, a release at 450
        // gives an indent of 50.
        SetRightIndent(Snap(TextWidth() - PositionAt(x)));
        break;
    case Marker::Tab:
        // The old tab has to go first. If the new place were within half a unit of it, AddTab
        // would add nothing, and a later removal would leave no tab at all.
        RemoveTab(m_dragFrom);
        if (!m_dragOff)
            AddTab(Snap(PositionAt(x)));
        break;
    case Marker::None:
        // A click beyond either edge of the text adds no tab.
        if (x >= XOf(0) && x <= RightXOf(0))
            AddTab(Snap(PositionAt(x)));
        break;
    }
    update();
}

} // namespace richedit
