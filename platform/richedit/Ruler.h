#pragma once

#include <QList>
#include <QTextFormat>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace richedit {

class RichEdit;

// The ruler over a rich-text editor (TXRuler1): shows and sets the indents and tab stops of
// the paragraphs at the cursor. Drag the top triangle for the first line, the bottom left one
// for the other lines and the right one for the right indent; click on the ruler to set a tab
// stop, drag a tab stop off the ruler to remove it. Positions are in the document's units,
// measured from the left edge of the text (the right indent from the right edge), and snap to
// sixteenths of an inch.
class Ruler : public QWidget
{
    Q_OBJECT

public:
    explicit Ruler(QWidget* parent = nullptr);

    // Makes the ruler act on this editor (nullptr: on none).
    void Attach(RichEdit* editor);
    RichEdit* Editor() const;

    // The paragraph at the cursor.
    qreal LeftIndent() const;
    // Where the first line starts (the left indent plus the first line's own indent).
    qreal FirstLineIndent() const;
    qreal RightIndent() const;
    QList<qreal> Tabs() const;

    // Each applies to every paragraph of the editor's selection, as the user's change.
    void SetLeftIndent(qreal position);
    void SetFirstLineIndent(qreal position);
    void SetRightIndent(qreal position);
    void AddTab(qreal position);
    void RemoveTab(qreal position);

    // The ruler's x of a position, and the position under a ruler x.
    int XOf(qreal position) const;
    qreal PositionAt(int x) const;
    // The ruler's x of a right indent.
    int RightXOf(qreal indent) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Marker { None, FirstLine, Left, Right, Tab };

    qreal Origin() const;
    qreal TextWidth() const;
    qreal UnitsPerInch() const;
    qreal Snap(qreal position) const;
    void ApplyBlockFormat(const std::function<void(QTextBlockFormat&)>& change);

    QPointer<RichEdit> m_editor;
    QList<QMetaObject::Connection> m_connections;
    Marker m_dragging = Marker::None;
    qreal m_dragFrom = 0; // the tab stop being dragged
    int m_dragX = 0;
    bool m_dragOff = false;
};

} // namespace richedit
