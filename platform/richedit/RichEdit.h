#pragma once

#include "platform/spell/SpellTarget.h"
#include "platform/ui/ClipboardControl.h"

#include <QPointer>
#include <QTextEdit>

namespace rtf {
enum class ReadCut;
}

namespace richedit {

class ButtonBar;
class Ruler;

// The rich-text editor of the worksheets' bodies (txtBody). Its content is loaded and saved
// whole as rich text; Change is raised for what the user does to the content (typing,
// formatting from the button bar or the ruler, paste, accepted spelling corrections) and never
// while code loads it through SetRTFText or SetText. A button bar and a ruler attached to it
// move to it whenever it receives the focus, so one bar serves every editor of a form.
//
// Enabled and the focus are QWidget's own (setEnabled, isEnabled, setFocus).
class RichEdit : public QTextEdit, public spell::SpellTarget, public ui::ClipboardControl
{
    Q_OBJECT

public:
    explicit RichEdit(QWidget* parent = nullptr);

    // The whole content as rich text. Rich text is 7-bit text, carried in a QString one byte
    // a character. For a body too long to edit, the body exactly as it was set.
    QString RTFText() const;
    // Replaces the whole content (and the undo history) with the rich text; no Change. Every
    // character of the text is read as itself. A body that cannot be shown whole, beyond the
    // limits of a body (half a million characters, 20,000 paragraphs or a word of 2,000
    // characters, rtf::BodyLimits) or with text nested deeper than the reader follows, is shown
    // as far as it was read with a closing notice, read-only, raises no Change, and RTFText
    // gives it back unchanged.
    void SetRTFText(const QString& rtf);
    // Whether the body shown was cut: not shown whole.
    bool IsCut() const;

    // The plain text of the content, paragraphs separated by CR LF; empty for an empty editor.
    QString Text() const;
    // Replaces the whole content with plain text (CR LF or LF between paragraphs); no Change.
    void SetText(const QString& text);

    // Gives the editor its button bar and ruler (nullptr: none), and attaches them to it now.
    void SetButtonBar(ButtonBar* bar);
    void SetRuler(Ruler* ruler);

    // Bold, italic or underline of the selection (or, without one, of what is typed next)
    // switched from what the cursor shows, as the keys Ctrl+B, Ctrl+I and Ctrl+U do.
    enum class CharFormat { Bold, Italic, Underline };
    void ToggleCharFormat(CharFormat which);

    // The Edit menu's clipboard actions: 1 cut, 2 copy, 3 paste. The clipboard is used as
    // plain text, through the programs' services; paste takes the format at the cursor.
    void Clip(int action);
    // The same, for the main window's Edit menu.
    void EditClipboard(int action) override { Clip(action); }

    // The spell check walks the document's characters; a correction keeps the format of the
    // word it replaces and raises Change.
    QString SpellText() const override;
    void SpellReplace(int position, int length, const QString& text) override;
    void SpellShow(int position, int length) override;

signals:
    void Change();
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Reset();
    void KeepWhole(const QString& body, rtf::ReadCut cut);

    bool m_loading = false;
    QString m_cutBody; // null unless the body shown was cut
    bool m_readOnlyBeforeCut = false;
    QPointer<ButtonBar> m_buttonBar;
    QPointer<Ruler> m_ruler;
};

} // namespace richedit
