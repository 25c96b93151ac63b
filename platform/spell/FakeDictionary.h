#pragma once

#include "platform/spell/Dictionary.h"

#include <QHash>
#include <QSet>

namespace spell {

// A fixed word list for tests: a word is correct when it is in the list (a lower-case entry
// also accepts its capitalised and upper-case forms); suggestions come from a table.
class FakeDictionary : public Dictionary
{
public:
    explicit FakeDictionary(const QStringList& words,
                            const QHash<QString, QStringList>& suggestions = {});

    bool Check(const QString& word) const override;
    QStringList Suggest(const QString& word) const override;

private:
    QSet<QString> m_words;
    QHash<QString, QStringList> m_suggestions;
};

} // namespace spell
