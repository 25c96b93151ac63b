/*
 * Joins a rich-text editor with its button bar, optional ruler, Spellcheck button and checker, and
 * hands the user's edits to a store function. The constructor makes and connects the controls,
 * Load attaches bar and ruler and names the custom dictionary, and SetStore supplies the receiver.
 * An edit runs from Change through txtBody_Change and BodyToStore to that function, but stops
 * there in program mode, which is how ShowBody avoids storing what it loads. All checkers draw on
 * one shared dictionary setting, read when each is made.
 */
#include "worksheets/common/TopicEditor.h"

#include "frame/ProgramFolder.h"
#include "frame/UIMode.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"
#include "platform/spell/SpellCheckDialog.h"
#include "platform/spell/SpellChecker.h"

#include <QPushButton>

namespace {

// Returned by reference so that UseDictionary can replace it; checkers already made are not told
// of the change.
std::shared_ptr<const spell::Dictionary>& dictionaryInUse()
{
    static std::shared_ptr<const spell::Dictionary> dictionary;
    return dictionary;
}

} // namespace

// A body "{\rtf1 abc}" loses its last brace and becomes "{\rtf1 abc\par }". A second pass finds
// that ending and changes nothing, so storing repeatedly adds no further paragraphs. Text that
// does not end in a brace is returned as it is.
QString BodyToStore(const QString& rtf, const QString& plainText)
{
    static const QString paragraphEnd = QStringLiteral("\\par }");
    if (!plainText.isEmpty() && !rtf.endsWith(paragraphEnd) && rtf.endsWith(QLatin1Char('}')))
        return rtf.left(rtf.size() - 1) + paragraphEnd;
    return rtf;
}

TopicSpellChecker::TopicSpellChecker(QWidget* form) : QObject(form), m_form(form)
{
    setObjectName(QStringLiteral("VSSpell1"));
    if (dictionaryInUse())
        m_checker = std::make_unique<spell::SpellChecker>(dictionaryInUse());
    else
        m_checker = std::make_unique<spell::SpellChecker>();
}

// Runs before the members are destroyed, so the checker still exists while the dialog goes. A
// dialog already deleted has cleared the QPointer, and deleting null does nothing.
TopicSpellChecker::~TopicSpellChecker()
{
    // The dialog works on this checker; it must not outlive it.
    delete m_dialog.data();
}

QString TopicSpellChecker::CustomDictionary() const
{
    return m_checker->CustomDictionary();
}

void TopicSpellChecker::SetCustomDictionary(const QString& path)
{
    m_checker->SetCustomDictionary(path);
}

spell::SpellCheckDialog* TopicSpellChecker::CheckWindow()
{
    // Also null once the editor has been destroyed, since m_window is a QPointer.
    if (!m_window)
        return nullptr;
    m_dialog = spell::SpellCheckDialog::Start(*m_checker, *m_window, m_form);
    return m_dialog;
}

void TopicSpellChecker::UseDictionary(std::shared_ptr<const spell::Dictionary> dictionary)
{
    dictionaryInUse() = std::move(dictionary);
}

TopicEditor::TopicEditor(QWidget* form, Options options) : QObject(form), m_options(options)
{
    m_bar = new richedit::ButtonBar(form);
    m_bar->setObjectName(QStringLiteral("TXButtonBar1"));
    if (options.ruler) {
        m_ruler = new richedit::Ruler(form);
        m_ruler->setObjectName(QStringLiteral("TXRuler1"));
    }
    m_body = new richedit::RichEdit(form);
    m_body->setObjectName(QStringLiteral("txtBody"));
    m_spellButton = new QPushButton(QStringLiteral("Spellcheck"), form);
    m_spellButton->setObjectName(QStringLiteral("cmdSpellcheck"));
    m_spell = new TopicSpellChecker(form);

    // Changes that arrive before SetStore has been called are dropped by the test in
    // txtBody_Change.
    connect(m_body, &richedit::RichEdit::Change, this, &TopicEditor::txtBody_Change);
    connect(m_body, &richedit::RichEdit::GotFocus, this, &TopicEditor::txtBody_GotFocus);
    connect(m_spellButton, &QPushButton::clicked, this, &TopicEditor::Spellcheck);
}

void TopicEditor::Load()
{
    m_body->SetButtonBar(m_bar);
    if (m_ruler)
        m_body->SetRuler(m_ruler);
    m_spell->SetCustomDictionary(ProgramFolder::FilePath(QStringLiteral("Custom.dct")));
}

void TopicEditor::ShowBody(const QString& rtf)
{
    // The guard has to live until SetRTFText returns, because the Change raised by the new text
    // must find program mode.
    UIMode::ProgramModeGuard programMode;
    m_body->SetRTFText(rtf);
}

void TopicEditor::Spellcheck()
{
    // The whole content of the editor, with the checker's own dialog; the corrections the user
    // accepts come back through txtBody_Change.
    m_spell->SetWindowToCheck(m_body);
    m_spell->CheckWindow();
}

void TopicEditor::txtBody_Change()
{
    if (!UIMode::InUserMode())
        return;
    // Calling an empty std::function would throw.
    if (m_store)
        m_store(BodyToStore(m_body->RTFText(), m_body->Text()));
}

void TopicEditor::txtBody_GotFocus()
{
    if (m_options.focusToChecker)
        m_spell->SetFocusWindow(m_body);
}
