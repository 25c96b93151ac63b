/*
 * Discards key presses that a number box must not take, by eating the event before the box handles
 * it. The filter is a child of its box and installs itself there, so callers of the two factory
 * functions need not keep the pointer. eventFilter lets shortcuts and control keys through and
 * asks Takes about the rest.
 */
#include "worksheets/common/KeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

KeyFilter::KeyFilter(QLineEdit* box, Rule rule, QString allowed)
    : QObject(box), m_box(box), m_rule(rule), m_allowed(std::move(allowed))
{
    box->installEventFilter(this);
}

KeyFilter* KeyFilter::Characters(QLineEdit* box, const QString& allowed)
{
    return new KeyFilter(box, Rule::Characters, allowed);
}

KeyFilter* KeyFilter::WholeNumber(QLineEdit* box)
{
    return new KeyFilter(box, Rule::WholeNumber, QString());
}

bool KeyFilter::Takes(const QString& typed) const
{
    if (m_rule == Rule::Characters) {
        for (const QChar c : typed)
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !m_allowed.contains(c))
                return false;
        return true;
    }
    // The text the key would leave: the typed text in place of the selection, or at the caret.
    QString text = m_box->text();
    const int start = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
    const int length = m_box->hasSelectedText() ? int(m_box->selectedText().size()) : 0;
    text.replace(start, length, typed);
    // An empty text and a lone minus match, as steps towards a number. In "12" a minus typed at
    // the start gives "-12" and passes; at the end it gives "12-" and is refused.
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]*$"));
    return wholeNumber.match(text).hasMatch();
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = key->text();
    if (typed.isEmpty())
        return false;
    const char16_t code = typed.at(0).unicode();
    // Backspace, Enter and Delete carry a control character as their text.
    if (code < 32 || code == 127)
        return false;
    return !Takes(typed);
}
