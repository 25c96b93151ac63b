#pragma once

#include "platform/spell/SpellSession.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace spell {

// The checker's own dialog: shows each misspelt word in its line with suggestions and offers
// Change, Change All, Ignore, Ignore All, Add and Cancel. A thin view over a SpellSession; it
// closes (and deletes itself) when the session is finished, and then says that the check is
// complete, as it does when it finds nothing misspelt. A cancelled check says nothing.
//
// Controls: lblContext, txtChangeTo, lstSuggestions, cmdChange, cmdChangeAll, cmdIgnore,
// cmdIgnoreAll, cmdAdd, cmdCancel.
class SpellCheckDialog : public QDialog
{
    Q_OBJECT

public:
    SpellCheckDialog(std::unique_ptr<SpellSession> session, QWidget* parent = nullptr);
    ~SpellCheckDialog() override;

    // Starts a check of the whole target and shows the dialog, modal but without waiting for
    // it: returns the open dialog, or nullptr when no word is misspelt (the check is then
    // complete at once) or the language dictionary cannot be loaded (each told in a message
    // box). The checker must outlive
    // the dialog (give it the form as parent); a target that is a QObject and goes away ends
    // the check.
    static SpellCheckDialog* Start(SpellChecker& checker, SpellTarget& target,
                                   QWidget* parent = nullptr);

    SpellSession& Session() { return *m_session; }

private:
    void ShowWord();
    void AfterAction();
    // "The spelling check is complete." in a message box.
    static void SayComplete();
    void OnAdd();
    void reject() override;

    std::unique_ptr<SpellSession> m_session;
    QLabel* m_context = nullptr;
    QLineEdit* m_changeTo = nullptr;
    QListWidget* m_suggestions = nullptr;
};

} // namespace spell
