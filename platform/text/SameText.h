#pragma once

#include <QString>

// Whether two texts are equal, answered first by where their characters stand: a text shares
// its characters with its copies (and a literal with every text made from it), so two texts
// whose characters stand at one address, in one length, are the same text without comparing
// a character; any others are compared. It is for the few lookups that run for every figure
// of a computation and are handed the same literals and the same stored values again and
// again: the Properties store's recent keys, the gains rule and the level of analysis, and a
// recordset's field names. The answer is exact either way; only its cost differs.
// The first half of that answer alone: the same characters at one address, which only a copy
// of a text or a text of the same literal has; false says nothing of equal texts elsewhere.
inline bool SameCharacters(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

inline bool SameText(const QString& a, const QString& b)
{
    return SameCharacters(a, b) || a == b;
}
