#pragma once

#include "platform/richedit/RichEdit.h"
#include "platform/spell/SpellCheckDialog.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QPushButton;
class QWidget;

namespace richedit {
class ButtonBar;
class Ruler;
} // namespace richedit

namespace spell {
class Dictionary;
class SpellChecker;
} // namespace spell

// The text a rich-text body is stored as: the editor's rich text R, with a final "}" turned
// into "\par }" when the editor holds text and R does not already end so. An editor without
// text gives R unchanged.
QString BodyToStore(const QString& rtf, const QString& plainText);

// The spell checker of a worksheet (VSSpell1): the custom dictionary, the window it checks and
// the check started with its own dialog.
class TopicSpellChecker : public QObject
{
    Q_OBJECT
public:
    explicit TopicSpellChecker(QWidget* form);
    ~TopicSpellChecker() override;

    QString CustomDictionary() const;
    void SetCustomDictionary(const QString& path);
    // The editor the next check walks through.
    richedit::RichEdit* WindowToCheck() const { return m_window; }
    void SetWindowToCheck(richedit::RichEdit* editor) { m_window = editor; }
    // The editor that last received the focus (the checker's window operation).
    void SetFocusWindow(richedit::RichEdit* editor) { m_focusWindow = editor; }
    richedit::RichEdit* FocusWindow() const { return m_focusWindow; }
    // Starts the check of the whole window with the checker's dialog; the dialog stays open
    // without waiting. nullptr when nothing is misspelt (or no window is set).
    spell::SpellCheckDialog* CheckWindow();
    // The dialog of the check under way, nullptr when none.
    spell::SpellCheckDialog* Dialog() const { return m_dialog; }

    // The language dictionary of every checker made from now on (tests give a fixed word list);
    // nullptr goes back to the installed dictionary.
    static void UseDictionary(std::shared_ptr<const spell::Dictionary> dictionary);

private:
    QWidget* m_form;
    std::unique_ptr<spell::SpellChecker> m_checker;
    QPointer<richedit::RichEdit> m_window;
    QPointer<richedit::RichEdit> m_focusWindow;
    QPointer<spell::SpellCheckDialog> m_dialog;
};

// The rich-text body editing of a worksheet: the editor txtBody with its button bar
// TXButtonBar1 (and the ruler TXRuler1 where the worksheet has one), the button cmdSpellcheck
// "Spellcheck" and the checker VSSpell1. The controls are made as children of the form; the
// form places them. The editor's changes reach the form's store function only in user mode,
// already in the stored form of BodyToStore.
class TopicEditor : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        bool ruler = false;
        // Whether the editor hands itself to the checker when it receives the focus.
        bool focusToChecker = true;
    };
    TopicEditor(QWidget* form, Options options);

    richedit::RichEdit* txtBody() const { return m_body; }
    richedit::ButtonBar* TXButtonBar1() const { return m_bar; }
    richedit::Ruler* TXRuler1() const { return m_ruler; }
    QPushButton* cmdSpellcheck() const { return m_spellButton; }
    TopicSpellChecker* VSSpell1() const { return m_spell; }

    // Form_Load's part: the button bar (and ruler) attached to the editor, and the custom
    // dictionary "Custom.dct" of the program folder given to the checker.
    void Load();
    // Shows a stored body in program mode, so that nothing is stored by the load.
    void ShowBody(const QString& rtf);
    // What txtBody_Change does with the stored text of the editor (user mode only).
    void SetStore(std::function<void(const QString&)> store) { m_store = std::move(store); }
    // cmdSpellcheck_Click.
    void Spellcheck();

private:
    void txtBody_Change();
    void txtBody_GotFocus();

    Options m_options;
    richedit::RichEdit* m_body = nullptr;
    richedit::ButtonBar* m_bar = nullptr;
    richedit::Ruler* m_ruler = nullptr;
    QPushButton* m_spellButton = nullptr;
    TopicSpellChecker* m_spell = nullptr;
    std::function<void(const QString&)> m_store;
};
