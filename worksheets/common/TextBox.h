#pragma once

#include "platform/ui/ClipboardControl.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// The worksheets' text boxes. MaxLength works as the forms expect of it: typing that would make
// the text longer than the limit is refused and a paste is cut to the room left, but text that
// code puts into the box is never cut, so a stored value longer than the box allows is shown and
// kept whole. The clipboard keys, the context menu and the main window's Edit menu (through
// EditClipboard) use the clipboard of the programs' services.
//
// Change follows every change of the text, by the user or by code (handlers tell the two
// apart by program mode); KeyDown comes before the box handles a key, with the key codes of
// the forms (Enter 13, Left 37, Up 38, Right 39, Down 40), and a handler that sets the code to
// 0 swallows the key; GotFocus follows the box receiving the focus.
//
// A box that selects on entry (the number boxes that show a default, such as "0" or "100")
// selects its whole text whenever it is entered, by Tab, by a click or by code, so that what is
// typed replaces the text instead of joining it; a click that drags out a selection of its own
// keeps that one.
class TextBox : public QLineEdit, public ui::ClipboardControl
{
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    int MaxLength() const { return m_maxLength; }
    // 0: no limit.
    void SetMaxLength(int length) { m_maxLength = length; }
    // Replaces the text (no limit applies).
    void SetText(const QString& text) { setText(text); }
    QString Text() const { return text(); }
    void SelectAll() { selectAll(); }
    bool SelectOnEntry() const { return m_selectOnEntry; }
    void SetSelectOnEntry(bool select) { m_selectOnEntry = select; }
    // 1 cut, 2 copy, 3 paste.
    void EditClipboard(int action) override;

signals:
    void Change();
    void KeyDown(int& keyCode, int shift);
    void GotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int m_maxLength = 0;
    bool m_selectOnEntry = false;
    // The click that brought the focus places the caret on its press; its release selects.
    bool m_selectOnRelease = false;
};

// A multi-line text box with the same MaxLength rule and Change signal; Enter starts a new
// line (which counts as two characters, as a CR LF pair does in the stored text). A text with a
// word of hundreds of characters (only a file another program wrote holds one) is shown whole,
// its lines broken anywhere, so that it shows in the time of its characters.
class MultiLineTextBox : public QPlainTextEdit, public ui::ClipboardControl
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length) { m_maxLength = length; }
    // The text with CR LF between lines; setting it accepts CR LF or LF.
    QString Text() const;
    void SetText(const QString& text);
    // 1 cut, 2 copy, 3 paste.
    void EditClipboard(int action) override;

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Inserts as much of the text in place of the selection as the limit leaves room for.
    void InsertLimited(const QString& text);
    // How many characters may still be typed in place of the selection.
    int Room() const;
    int m_maxLength = 0;
    QTextOption::WrapMode m_wrap; // the usual wrapping
};

// The most of text that fits in place of a selection when room characters are left; a line
// end (LF) counts two, as the CR LF pair it is stored as. A negative room takes all of it.
QString FittingText(const QString& text, int room);
