#pragma once

#include <QString>
#include <QStringList>

namespace spell {

// A word list that the spell checker consults: the installed language dictionary in the
// programs, a small fixed list in tests.
class Dictionary
{
public:
    virtual ~Dictionary() = default;

    // True when the word is spelt correctly.
    virtual bool Check(const QString& word) const = 0;
    // Proposed corrections of a misspelt word, best first.
    virtual QStringList Suggest(const QString& word) const = 0;
};

} // namespace spell
