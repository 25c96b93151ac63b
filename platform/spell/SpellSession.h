#pragma once

#include "platform/spell/SpellChecker.h"
#include "platform/spell/SpellTarget.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace spell {

// One check of a text from its start to its end: finds each misspelt word in turn and applies
// what the user chose for it. The check dialog is a view over it; tests drive it directly.
// Every action moves on to the next misspelt word; when none is left the session is finished.
class SpellSession
{
public:
    // Positions on the first misspelt word (finished at once when there is none).
    // Throws std::runtime_error when the language dictionary cannot be loaded.
    SpellSession(SpellChecker& checker, SpellTarget& target);

    bool Finished() const { return m_finished; }
    bool Cancelled() const { return m_cancelled; }

    // The misspelt word, its position in the text and the line it stands in, with the word's
    // offset in that line. Empty when finished.
    QString Word() const { return m_word; }
    int Position() const { return m_position; }
    QString Context() const;
    int ContextOffset() const;
    QStringList Suggestions() const;

    // Puts the replacement in place of this occurrence.
    void Change(const QString& replacement);
    // Puts the replacement in place of this and every later occurrence of the word. The
    // replacement is taken as the user's spelling for the rest of the session.
    void ChangeAll(const QString& replacement);
    // Leaves this occurrence.
    void Ignore();
    // Leaves every occurrence of the word for the rest of this checker's life.
    void IgnoreAll();
    // Adds the word to the custom dictionary. False when its file could not be written (the
    // session moves on all the same).
    bool Add();
    // Ends the check; corrections made so far stay.
    void Cancel();

    SpellChecker& Checker() { return m_checker; }

    // How many replacements the session has made.
    int Corrections() const { return m_corrections; }

    // The words of a text as (position, length) pairs: runs of letters with inner apostrophes;
    // runs that hold digits are not words to check.
    struct Span
    {
        int position;
        int length;
    };
    static QList<Span> Words(const QString& text);

private:
    void FindNext(int from);
    void Replace(int position, int length, const QString& text);

    SpellChecker& m_checker;
    SpellTarget& m_target;
    QString m_word;
    int m_position = 0;
    bool m_finished = false;
    bool m_cancelled = false;
    int m_corrections = 0;
    QSet<QString> m_replacements; // of Change All, not flagged again
};

} // namespace spell
