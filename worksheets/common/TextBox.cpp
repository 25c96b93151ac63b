/*
 * Holds the user's typing and pasting to a character limit in a one-line and a multi-line box, and
 * takes cut, copy and paste through the clipboard of ui::services(). A key press is tested first
 * as a clipboard key and then against the limit; only what passes both reaches Qt's own handling.
 * The clipboard keys and the context menu share EditClipboard and its action numbers. Both boxes
 * cut a paste with FittingText, where a negative room means no limit, so each caller raises a
 * negative remainder to 0 first. The limit is kept outside Qt's own properties, so text set by
 * code passes whole.
 */
#include "worksheets/common/TextBox.h"

#include "platform/ui/CutText.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Services.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

// Walks from the start, paying for each character, and stops at the first one that costs more than
// is left. With room 4, "ab", LF, "cd" pays 1, 1 and 2 and keeps "ab" with its line end; with room
// 3 the line end no longer fits and only "ab" is kept.
QString FittingText(const QString& text, int room)
{
    if (room < 0)
        return text;
    int take = 0;
    for (; take < text.size(); ++take) {
        const int cost = text.at(take) == QLatin1Char('\n') ? 2 : 1;
        if (cost > room)
            break;
        room -= cost;
    }
    return text.left(take);
}

namespace {

// The clipboard action of a key press (1 cut, 2 copy, 3 paste), 0 for another key.
int ClipboardAction(QKeyEvent* event)
{
    // Comparing with a standard key matches every binding the platform has for it, not just the
    // Ctrl combinations.
    if (event == QKeySequence::Cut)
        return 1;
    if (event == QKeySequence::Copy)
        return 2;
    if (event == QKeySequence::Paste)
        return 3;
    return 0;
}

// The context menu of the text boxes, its actions through the box's EditClipboard.
template <typename Box> void ShowClipboardMenu(Box* box, QContextMenuEvent* event, bool selection)
{
    // exec returns only when the menu has closed, so the menu can live on the stack and the
    // enabled states are worked out once, before it opens.
    QMenu menu(box);
    const bool editable = !box->isReadOnly();
    menu.addAction(QStringLiteral("Cu&t"), box, [box] { box->EditClipboard(1); })
        ->setEnabled(selection && editable);
    menu.addAction(QStringLiteral("&Copy"), box, [box] { box->EditClipboard(2); })
        ->setEnabled(selection);
    menu.addAction(QStringLiteral("&Paste"), box, [box] { box->EditClipboard(3); })
        ->setEnabled(editable);
    menu.exec(event->globalPos());
}

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // textChanged, unlike textEdited, is also emitted for setText, so SetText raises Change as
    // well.
    connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

void TextBox::EditClipboard(int action)
{
    switch (action) {
    case 1:
    case 2:
        // Without a selection the clipboard keeps what it holds.
        if (!hasSelectedText())
            return;
        ui::services().SetClipboardText(selectedText());
        // In a read-only box a cut acts as a copy.
        if (action == 1 && !isReadOnly())
            del();
        break;
    case 3: {
        if (isReadOnly())
            return;
        QString text = ui::services().ClipboardText();
        // One line: a pasted line end ends the paste.
        const int end = int(text.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
        if (end >= 0)
            text.truncate(end);
        // The selection is replaced, so its length counts as free: limit 10, 8 characters, 3 of
        // them selected, gives 5. A text set by code may exceed the limit, and its negative
        // remainder must become 0, or FittingText would take the whole paste.
        const int room =
            m_maxLength > 0
                ? std::max(0, m_maxLength - int(this->text().size()) + int(selectedText().size()))
                : -1;
        insert(FittingText(text, room));
        break;
    }
    default:
        break;
    }
}

void TextBox::dropEvent(QDropEvent* event)
{
    // A drop obeys the limit as a paste does: what does not fit is not taken.
    const int room = m_maxLength > 0 ? m_maxLength - int(text().size()) : -1;
    if (room >= 0 && event->mimeData() && int(event->mimeData()->text().size()) > room) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    ShowClipboardMenu(this, event, hasSelectedText());
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (const int action = ClipboardAction(event)) {
        EditClipboard(action);
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Backspace, Delete and the arrows bring no printable text, so they pass even in a full box
    // and an overlong text can still be shortened.
    const bool inserts = !typed.isEmpty() && typed.at(0).isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // A full box still takes a key that replaces a selection: limit 5, 5 characters, 2 selected,
    // gives 5 - 2 + 1 = 4. A refused key is accepted so that it does not travel on to the parent,
    // and it raises no KeyDown.
    if (inserts && m_maxLength > 0 &&
        int(text().size()) - int(selectedText().size()) + int(typed.size()) > m_maxLength) {
        event->accept();
        return;
    }
    int code = ui::VirtualKey(event);
    // The handler changes code through the reference. A key without a code is kept out of this
    // block, since its 0 would look like a swallowed key.
    if (code != 0) {
        emit KeyDown(code, ui::ShiftState(event->modifiers()));
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back to the window or from a menu is no entry into the box.
    const Qt::FocusReason reason = event->reason();
    if (m_selectOnEntry && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
        selectAll();
        // With a mouse entry the press arrives after this event and drops the selection just made,
        // so the release has to make it again.
        m_selectOnRelease = reason == Qt::MouseFocusReason;
    }
    emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    // A release that comes after the focus has gone must not select.
    m_selectOnRelease = false;
    QLineEdit::focusOutEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes the click first, so that the test below sees the selection a drag
    // has left.
    QLineEdit::mouseReleaseEvent(event);
    if (!m_selectOnRelease)
        return;
    // Cleared at once: the next click inside the box just places the caret.
    m_selectOnRelease = false;
    if (!hasSelectedText())
        selectAll();
}

// The wrap mode found here is the one SetText returns to after a text that needed WrapAnywhere.
MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent), m_wrap(wordWrapMode())
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] { emit Change(); });
}

QString MultiLineTextBox::Text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void MultiLineTextBox::SetText(const QString& text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Compared with LF line ends on both sides, as toPlainText gives them. An equal text raises no
    // Change and leaves the caret and the undo history alone, which setPlainText would reset.
    if (plain == toPlainText())
        return;
    // Set in the order that never wraps a long word at its ends: the text replaced may hold one.
    const bool longWord = ui::LongestUnbrokenRun(plain) > ui::MaxUnbrokenRun;
    if (longWord)
        setWordWrapMode(QTextOption::WrapAnywhere);
    setPlainText(plain);
    if (!longWord)
        setWordWrapMode(m_wrap);
}

// Counts in stored characters. With limit 10, "ab", LF, "cd" is 6 long; selecting from "b" to "c"
// frees 3 + 1 = 4, so the room is 10 - (6 - 4) = 8. The result is negative when code has set a
// longer text, and INT_MAX without a limit, so that no key is refused.
int MultiLineTextBox::Room() const
{
    if (m_maxLength <= 0)
        return INT_MAX;
    const QTextCursor cursor = textCursor();
    QString selected = cursor.selectedText();
    // A selected line end stands for a CR LF pair in the stored text.
    const int selectedLength =
        int(selected.size()) + int(selected.count(QChar::ParagraphSeparator));
    return m_maxLength - (int(Text().size()) - selectedLength);
}

void MultiLineTextBox::EditClipboard(int action)
{
    QTextCursor cursor = textCursor();
    switch (action) {
    case 1:
    case 2: {
        if (!cursor.hasSelection())
            return;
        QString text = cursor.selectedText();
        // QTextCursor gives line ends as U+2029, which other programs would not read as line ends.
        text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
        ui::services().SetClipboardText(text);
        if (action == 1 && !isReadOnly())
            cursor.removeSelectedText();
        break;
    }
    case 3:
        if (!isReadOnly())
            InsertLimited(ui::services().ClipboardText());
        break;
    default:
        break;
    }
}

void MultiLineTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    ShowClipboardMenu(this, event, textCursor().hasSelection());
}

void MultiLineTextBox::InsertLimited(const QString& text)
{
    QString plain = text;
    // The pairs go first; otherwise each CR LF would become two line ends.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int room = m_maxLength > 0 ? std::max(0, Room()) : -1;
    const QString fitting = FittingText(plain, room);
    // Inserting an empty text would still delete the selection, so when nothing fits the box stays
    // as it is.
    if (fitting.isEmpty())
        return;
    // Lines break anywhere until the next text is set once a word too long to wrap comes in.
    if (ui::LongestUnbrokenRun(fitting) > ui::MaxUnbrokenRun)
        setWordWrapMode(QTextOption::WrapAnywhere);
    insertPlainText(fitting);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    if (const int action = ClipboardAction(event)) {
        EditClipboard(action);
        event->accept();
        return;
    }
    // Enter needs its own test because its text is a control character, not a printable one. With
    // one character of room left a letter is taken but Enter, which needs 2, is refused.
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    const bool inserts =
        newLine || (!typed.isEmpty() && typed.at(0).isPrint() &&
                    !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (inserts) {
        const int needed = newLine ? 2 : int(typed.size());
        if (needed > Room()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Text dropped into the box obeys the limit as a paste does.
void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    // QPlainTextEdit sends its own paste through here too, so that way in meets the same limit and
    // line-end handling.
    if (source && source->hasText())
        InsertLimited(source->text());
}
