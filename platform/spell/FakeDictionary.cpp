/*
 * Answers from a set and a table held in memory; a word without a table entry gets an empty
 * suggestion list, not an error.
 */
#include "platform/spell/FakeDictionary.h"

namespace spell {

FakeDictionary::FakeDictionary(const QStringList& words,
                               const QHash<QString, QStringList>& suggestions)
    : m_words(words.begin(), words.end()), m_suggestions(suggestions)
{
}

bool FakeDictionary::Check(const QString& word) const
{
    return m_words.contains(word) || m_words.contains(word.toLower());
}

QStringList FakeDictionary::Suggest(const QString& word) const
{
    return m_suggestions.value(word);
}

} // namespace spell
