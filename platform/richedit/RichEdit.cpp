/*
 * Loads a body from rich or plain text, lets the user edit it and gives it back as rich text.
 * While a load rewrites the document, m_loading holds Change back. When the reader stops early,
 * KeepWhole stores the body in m_cutBody, and as long as that is not null RTFText returns the
 * stored string instead of writing the document. Each load ends in Reset, which clears the history
 * and refreshes the bar and ruler if they serve this editor; focusInEvent fetches them when they
 * serve another.
 */
#include "platform/richedit/RichEdit.h"

#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/Ruler.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/Services.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace richedit {

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    document()->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    connect(this, &QTextEdit::textChanged, this, [this] {
        // The first test covers changes that code makes during a load. The second keeps the editor
        // silent for as long as a cut body is shown, since RTFText would not give back a change to
        // it.
        if (!m_loading && m_cutBody.isNull())
            emit Change();
    });
}

QString RichEdit::RTFText() const
{
    if (!m_cutBody.isNull())
        return m_cutBody;
    return QString::fromLatin1(rtf::WriteRtf(*document()));
}

void RichEdit::SetRTFText(const QString& rtf)
{
    rtf::ReadCut cut = rtf::ReadCut::None;
    {
        QScopedValueRollback<bool> loading(m_loading, true);
        rtf::ReadRtf(rtf::StoredBytes(rtf), *document(), rtf::BodyLimits, &cut);
    }
    // The order matters: the reader fills the document, KeepWhole adds its notice at the end, and
    // Reset then clears the history, so undo can take back neither the text nor the notice.
    KeepWhole(cut == rtf::ReadCut::None ? QString() : rtf, cut);
    Reset();
}

// A body the editor cannot show whole (too long to edit, or with text nested deeper than the
// reader follows) is shown as far as it was read and cannot be changed; the body itself is
// kept, so that what is written back is the body as it was, never the part shown.
void RichEdit::KeepWhole(const QString& body, rtf::ReadCut cut)
{
    // Null, not empty, means that the body is shown whole. The read-only state is restored just
    // when a cut body was there before, so an editor that was made read-only for another reason
    // stays so.
    if (body.isNull()) {
        if (!m_cutBody.isNull())
            setReadOnly(m_readOnlyBeforeCut);
        m_cutBody = QString();
        return;
    }
    // Saved just on the step from whole to cut. With a second cut body in a row the editor is
    // read-only because of the first, and saving that state would leave it read-only for good.
    if (m_cutBody.isNull())
        m_readOnlyBeforeCut = isReadOnly();
    m_cutBody = body;
    setReadOnly(true);
    QScopedValueRollback<bool> loading(m_loading, true);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat notice;
    notice.setFontItalic(true);
    // The fresh block format keeps the notice from taking over the bullets or the alignment of the
    // last paragraph shown.
    cursor.insertBlock(QTextBlockFormat(), notice);
    cursor.insertText(cut == rtf::ReadCut::Depth
                          ? QStringLiteral("Part of this text is nested too deeply to be shown "
                                           "here; the text is kept as it is.")
                          : QStringLiteral("The rest of this text is too long to be shown here; "
                                           "the text is kept as it is."),
                      notice);
}

bool RichEdit::IsCut() const
{
    return !m_cutBody.isNull();
}

QString RichEdit::Text() const
{
    QString text = document()->toPlainText();
    // The document separates paragraphs with a bare LF. SetText does the reverse, so "a", CR LF,
    // "b" comes back as it was set.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void RichEdit::SetText(const QString& text)
{
    // Ends a cut first, which gives the editor back the read-only state it had before the cut.
    KeepWhole(QString(), rtf::ReadCut::None);
    {
        QScopedValueRollback<bool> loading(m_loading, true);
        QString plain = text;
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        setPlainText(plain);
    }
    Reset();
}

// After a load: the cursor at the start, nothing to undo, the bar and ruler showing the new
// content.
void RichEdit::Reset()
{
    document()->clearUndoRedoStacks();
    document()->setModified(false);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    {
        QScopedValueRollback<bool> loading(m_loading, true);
        setTextCursor(cursor);
    }
    // Attaching again just refreshes the display. A bar that has moved to another editor of the
    // form stays there.
    if (m_buttonBar && m_buttonBar->Editor() == this)
        m_buttonBar->Attach(this);
    if (m_ruler && m_ruler->Editor() == this)
        m_ruler->Attach(this);
}

// The bar leaves the editor it served before; that one keeps its pointer and takes the bar back
// when it next receives the focus.
void RichEdit::SetButtonBar(ButtonBar* bar)
{
    m_buttonBar = bar;
    if (bar)
        bar->Attach(this);
}

void RichEdit::SetRuler(Ruler* ruler)
{
    m_ruler = ruler;
    if (ruler)
        ruler->Attach(this);
}

void RichEdit::Clip(int action)
{
    QTextCursor cursor = textCursor();
    switch (action) {
    case 1:
    case 2:
        if (!cursor.hasSelection())
            return;
        {
            // Qt gives paragraph ends and line breaks in a selection as separator characters of
            // their own, which are turned into LF for plain text.
            QString text = cursor.selectedText();
            text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            text.replace(QChar::LineSeparator, QLatin1Char('\n'));
            ui::services().SetClipboardText(text);
        }
        // In a read-only editor a cut still copies, but removes nothing.
        if (action == 1 && !isReadOnly())
            cursor.removeSelectedText();
        break;
    case 3:
        if (!isReadOnly())
            insertPlainText(ui::services().ClipboardText());
        break;
    default:
        break;
    }
}

QString RichEdit::SpellText() const
{
    // The raw text has one character for each position in the document, so an index into it serves
    // SpellReplace and SpellShow directly as a cursor position.
    return document()->toRawText();
}

void RichEdit::SpellReplace(int position, int length, const QString& text)
{
    QTextCursor cursor(document());
    // The format of the word's first character, so the correction looks like the word.
    cursor.setPosition(position + (length > 0 ? 1 : 0));
    // charFormat describes the character before the cursor, hence the step of one: for a word at 4
    // the cursor stands at 5.
    const QTextCharFormat format = cursor.charFormat();
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.insertText(text, format);
    cursor.endEditBlock();
}

void RichEdit::SpellShow(int position, int length)
{
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // Attached just when it serves another editor, since the bar's own setFocus calls can bring
    // the focus here after each choice.
    if (m_buttonBar && m_buttonBar->Editor() != this)
        m_buttonBar->Attach(this);
    if (m_ruler && m_ruler->Editor() != this)
        m_ruler->Attach(this);
    emit GotFocus();
}

// The state is read once, at the cursor, so a selection that mixes bold and plain text becomes all
// bold or all plain.
void RichEdit::ToggleCharFormat(CharFormat which)
{
    const QFont font = currentCharFormat().font();
    QTextCharFormat format;
    switch (which) {
    case CharFormat::Bold:
        format.setFontWeight(font.bold() ? QFont::Normal : QFont::Bold);
        break;
    case CharFormat::Italic:
        format.setFontItalic(!font.italic());
        break;
    case CharFormat::Underline:
        format.setFontUnderline(!font.underline());
        break;
    }
    mergeCurrentCharFormat(format);
}

// The keyboard's clipboard keys go the same way as the Edit menu; Ctrl+B, Ctrl+I and Ctrl+U
// format as the bar's buttons do; Ctrl+Z and Ctrl+Y (and the platform's own keys for them)
// undo and redo.
void RichEdit::keyPressEvent(QKeyEvent* event)
{
    // Other flags, such as the keypad's, are dropped so that they do not spoil the comparison.
    // Shift and Alt are kept, so Ctrl+Shift+B and Ctrl+Alt+B do not count as Ctrl+B.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (event == QKeySequence::Cut) {
        Clip(1);
    } else if (event == QKeySequence::Copy) {
        Clip(2);
    } else if (event == QKeySequence::Paste) {
        Clip(3);
    } else if (ctrl && event->key() == Qt::Key_B) {
        ToggleCharFormat(CharFormat::Bold);
    } else if (ctrl && event->key() == Qt::Key_I) {
        ToggleCharFormat(CharFormat::Italic);
    } else if (ctrl && event->key() == Qt::Key_U) {
        ToggleCharFormat(CharFormat::Underline);
    } else if (event == QKeySequence::Undo || (ctrl && event->key() == Qt::Key_Z)) {
        if (!isReadOnly())
            undo();
    } else if (event == QKeySequence::Redo || (ctrl && event->key() == Qt::Key_Y)) {
        if (!isReadOnly())
            redo();
    } else {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // Accepted even when a read-only editor did nothing with the key, so that it does not travel
    // on to the parent.
    event->accept();
}

void RichEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // Takes the place of QTextEdit's own menu, whose copy would put formatted text on the
    // clipboard. The menu can live on the stack because exec returns after it has closed.
    QMenu menu(this);
    const bool selection = textCursor().hasSelection();
    menu.addAction(QStringLiteral("Cu&t"), this, [this] { Clip(1); })
        ->setEnabled(selection && !isReadOnly());
    menu.addAction(QStringLiteral("&Copy"), this, [this] { Clip(2); })->setEnabled(selection);
    menu.addAction(QStringLiteral("&Paste"), this, [this] { Clip(3); })->setEnabled(!isReadOnly());
    menu.exec(event->globalPos());
}

} // namespace richedit
