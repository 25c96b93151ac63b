/*
 * Puts a SpellSession on screen and turns each button into one session action. Start runs the
 * first search before any window exists, so a dialog is made only when there is a word to show.
 * After that every action but Cancel goes the same way: the session applies it and moves on, then
 * AfterAction either shows the next word or closes the dialog. The session holds all the state of
 * the check; the controls are refilled from it for each word.
 */
#include "platform/spell/SpellCheckDialog.h"

#include "platform/ui/Services.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace spell {

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and a focused one would then
    // take the Enter key. Switching this off leaves Enter in the text field to the one default
    // button, cmdChange.
    button->setAutoDefault(false);
    return button;
}

} // namespace

SpellCheckDialog::SpellCheckDialog(std::unique_ptr<SpellSession> session, QWidget* parent)
    : QDialog(parent), m_session(std::move(session))
{
    setWindowTitle(QStringLiteral("Spelling"));
    // Closing deletes the dialog, so the pointer that Start returns must not be used after the
    // check has ended.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Not in dictionary:"), this), 0, 0);
    m_context = new QLabel(this);
    m_context->setObjectName(QStringLiteral("lblContext"));
    m_context->setTextFormat(Qt::RichText);
    m_context->setWordWrap(true);
    m_context->setFrameShape(QFrame::StyledPanel);
    m_context->setMinimumWidth(320);
    layout->addWidget(m_context, 1, 0);

    auto* changeToLabel = new QLabel(QStringLiteral("Change &to:"), this);
    m_changeTo = new QLineEdit(this);
    m_changeTo->setObjectName(QStringLiteral("txtChangeTo"));
    changeToLabel->setBuddy(m_changeTo);
    layout->addWidget(changeToLabel, 2, 0);
    layout->addWidget(m_changeTo, 3, 0);

    auto* suggestionsLabel = new QLabel(QStringLiteral("Suggestio&ns:"), this);
    m_suggestions = new QListWidget(this);
    m_suggestions->setObjectName(QStringLiteral("lstSuggestions"));
    suggestionsLabel->setBuddy(m_suggestions);
    layout->addWidget(suggestionsLabel, 4, 0);
    layout->addWidget(m_suggestions, 5, 0);

    auto* buttons = new QVBoxLayout;
    QPushButton* change = MakeButton(this, "cmdChange", QStringLiteral("&Change"));
    QPushButton* changeAll = MakeButton(this, "cmdChangeAll", QStringLiteral("Change A&ll"));
    QPushButton* ignore = MakeButton(this, "cmdIgnore", QStringLiteral("&Ignore"));
    QPushButton* ignoreAll = MakeButton(this, "cmdIgnoreAll", QStringLiteral("I&gnore All"));
    QPushButton* add = MakeButton(this, "cmdAdd", QStringLiteral("&Add"));
    QPushButton* cancel = MakeButton(this, "cmdCancel", QStringLiteral("Cancel"));
    for (QPushButton* button : {ignore, ignoreAll, change, changeAll, add})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(cancel);
    // The button column spans rows 0 to 5, the full height of the labels and fields beside it.
    layout->addLayout(buttons, 0, 1, 6, 1);
    change->setDefault(true);

    connect(m_suggestions, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);
    // The text is taken from the item before AfterAction runs, because ShowWord clears the list
    // and deletes its items.
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_session->Change(item->text());
        AfterAction();
    });
    connect(change, &QPushButton::clicked, this, [this] {
        m_session->Change(m_changeTo->text());
        AfterAction();
    });
    connect(changeAll, &QPushButton::clicked, this, [this] {
        m_session->ChangeAll(m_changeTo->text());
        AfterAction();
    });
    connect(ignore, &QPushButton::clicked, this, [this] {
        m_session->Ignore();
        AfterAction();
    });
    connect(ignoreAll, &QPushButton::clicked, this, [this] {
        m_session->IgnoreAll();
        AfterAction();
    });
    connect(add, &QPushButton::clicked, this, &SpellCheckDialog::OnAdd);
    connect(cancel, &QPushButton::clicked, this, &SpellCheckDialog::reject);

    // Needs a session that still has a word to show; Start returns early for a finished one.
    ShowWord();
}

SpellCheckDialog::~SpellCheckDialog() = default;

SpellCheckDialog* SpellCheckDialog::Start(SpellChecker& checker, SpellTarget& target,
                                          QWidget* parent)
{
    std::unique_ptr<SpellSession> session;
    // The session's constructor already searches for the first misspelt word, which loads the
    // language dictionary, so a load failure surfaces here.
    try {
        session = std::make_unique<SpellSession>(checker, target);
    } catch (const std::runtime_error& error) {
        ui::MsgBox(QString::fromStdString(error.what()), ui::Buttons::OK, {},
                   ui::Icon::Exclamation);
        return nullptr;
    }
    if (session->Finished()) {
        SayComplete();
        return nullptr;
    }
    auto* dialog = new SpellCheckDialog(std::move(session), parent);
    // An editor that goes while its check is open ends the check without touching it.
    if (auto* object = dynamic_cast<QObject*>(&target))
        connect(object, &QObject::destroyed, dialog, &SpellCheckDialog::reject);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}

void SpellCheckDialog::ShowWord()
{
    const QString context = m_session->Context();
    const int offset = m_session->ContextOffset();
    const qsizetype length = m_session->Word().size();
    m_context->setText(context.left(offset).toHtmlEscaped() +
                       QStringLiteral("<b><font color=red>") +
                       context.mid(offset, length).toHtmlEscaped() + QStringLiteral("</font></b>") +
                       context.mid(offset + length).toHtmlEscaped());

    const QStringList suggestions = m_session->Suggestions();
    // Clearing the list can signal an empty current text, which the connection made in the
    // constructor would copy into the Change to field.
    m_suggestions->blockSignals(true);
    m_suggestions->clear();
    m_suggestions->addItems(suggestions);
    m_suggestions->blockSignals(false);
    if (suggestions.isEmpty()) {
        // Without suggestions the word itself is offered for editing; pressing Change with it
        // untouched replaces nothing and moves on.
        m_changeTo->setText(m_session->Word());
    } else {
        m_suggestions->setCurrentRow(0);
        m_changeTo->setText(suggestions.first());
    }
    m_changeTo->selectAll();
    m_changeTo->setFocus();
}

void SpellCheckDialog::AfterAction()
{
    if (!m_session->Finished()) {
        ShowWord();
        return;
    }
    // Closing comes first, so the message appears without the dialog. SayComplete is static and
    // nothing after accept uses a member, since accepting leads to the dialog's deletion.
    accept();
    SayComplete();
}

void SpellCheckDialog::SayComplete()
{
    ui::MsgBox(QStringLiteral("The spelling check is complete."), ui::Buttons::OK, {},
               ui::Icon::Information);
}

void SpellCheckDialog::OnAdd()
{
    // Kept before Add, which moves the session on even when writing fails; Word() would then name
    // the next misspelt word or be empty.
    const QString word = m_session->Word();
    if (!m_session->Add()) {
        ui::MsgBox(QStringLiteral("\"%1\" could not be added to the custom dictionary %2.")
                       .arg(word, m_session->Checker().CustomDictionary()),
                   ui::Buttons::OK, {}, ui::Icon::Exclamation);
    }
    AfterAction();
}

void SpellCheckDialog::reject()
{
    // The Cancel button, the Escape key, closing the window and the loss of the target all end
    // here. Cancel changes only the session's own state, so it works when the target is already
    // gone.
    m_session->Cancel();
    QDialog::reject();
}

} // namespace spell
