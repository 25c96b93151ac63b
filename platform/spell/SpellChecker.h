#pragma once

#include "platform/spell/Dictionary.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

namespace spell {

// The spell checker behind the worksheets' "Spellcheck" buttons, without any window: the
// language dictionary, the custom dictionary file whose words the user added, and the words
// the user chose to ignore everywhere.
class SpellChecker
{
public:
    // Checks against the installed American English dictionary, loaded at the first check.
    SpellChecker();
    explicit SpellChecker(std::shared_ptr<const Dictionary> dictionary);

    // The custom dictionary file, one word a line; "" for none. Reads its words at once; a
    // missing file counts as empty and is made by the first added word.
    void SetCustomDictionary(const QString& path);
    QString CustomDictionary() const { return m_customPath; }

    // True when the word is spelt correctly or is one the user added or ignores.
    // Throws std::runtime_error when the language dictionary cannot be loaded.
    bool Check(const QString& word) const;
    QStringList Suggestions(const QString& word) const;

    // Accepts the word from now on and appends it to the custom dictionary file at once.
    // False when the file could not be written (the word is still accepted until the checker
    // goes); true without a file when none is set.
    bool AddWord(const QString& word);

    // Accepts the word for as long as this checker lives; nothing is written.
    void IgnoreAll(const QString& word);
    void ClearIgnoreAll() { m_ignored.clear(); }

private:
    const Dictionary& Language() const;
    static bool InList(const QSet<QString>& list, const QString& word);

    mutable std::shared_ptr<const Dictionary> m_dictionary;
    QString m_customPath;
    QSet<QString> m_customWords;
    QSet<QString> m_ignored;
};

} // namespace spell
