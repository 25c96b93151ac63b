#include "platform/dao/SelectText.h"

namespace dao {

namespace {

bool IsWordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

bool IsBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

// Where the word (in capitals) ends when the text holds it at `at` in either case; -1 when not.
qsizetype WordEnd(const QString& text, qsizetype at, const char* word)
{
    qsizetype i = at;
    for (const char* letter = word; *letter; ++letter, ++i) {
        if (i >= text.size())
            return -1;
        const char16_t u = text[i].unicode();
        const bool same = u == char16_t(*letter) || u == char16_t(*letter - 'A' + 'a') ||
                          (*letter == 'S' && u == 0x017F);
        if (!same)
            return -1;
    }
    return i;
}

// A word starts at `at` and ends at `end`: no word character goes on either side of it.
bool StartsWord(const QString& text, qsizetype at)
{
    return at == 0 || !IsWordCharacter(text[at - 1]);
}

bool EndsWord(const QString& text, qsizetype end)
{
    return end == text.size() || !IsWordCharacter(text[end]);
}

// The whole word at `at`, as a word of its own; false when the text holds another there.
bool IsWordAt(const QString& text, qsizetype at, const char* word)
{
    if (!StartsWord(text, at))
        return false;
    const qsizetype end = WordEnd(text, at, word);
    return end >= 0 && EndsWord(text, end);
}

// Where the quoted text opening at `at` ends, a quote doubled inside it standing for itself. One
// never closed ends at the first quote of its last doubled pair; with none, it is no quoted text
// (-1).
qsizetype QuotedEnd(const QString& text, qsizetype at)
{
    const QChar quote = text[at];
    qsizetype lastPair = -1;
    for (qsizetype i = at + 1; i < text.size();) {
        if (text[i] != quote) {
            ++i;
        } else if (i + 1 < text.size() && text[i + 1] == quote) {
            lastPair = i;
            i += 2;
        } else {
            return i + 1;
        }
    }
    return lastPair >= 0 ? lastPair + 1 : -1;
}

// The text with each quoted text or name ('...', "...", [...]) made " x ", so that no word in
// one counts.
QString WithoutQuoted(const QString& sql)
{
    QString bare;
    bare.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        qsizetype end = -1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            end = QuotedEnd(sql, i);
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = sql.indexOf(QLatin1Char(']'), i + 1);
            end = close >= 0 ? close + 1 : -1;
        }
        if (end > 0) {
            bare += QLatin1String(" x ");
            i = end;
        } else {
            bare += c;
            ++i;
        }
    }
    return bare;
}

// Whether GROUP BY (any blanks between), or one of the words that make a select more than one
// table's rows, stands as a word at `at`.
bool AggregateWordAt(const QString& text, qsizetype at)
{
    static const char* const words[] = {"DISTINCT", "UNION", "INTERSECT",
                                        "EXCEPT",   "JOIN",  "HAVING"};
    if (!StartsWord(text, at))
        return false;
    for (const char* word : words)
        if (IsWordAt(text, at, word))
            return true;
    const qsizetype group = WordEnd(text, at, "GROUP");
    if (group < 0)
        return false;
    qsizetype by = group;
    while (by < text.size() && IsBlank(text[by]))
        ++by;
    return by > group && IsWordAt(text, by, "BY");
}

// Whether the text after the first word FROM, up to the first WHERE, ORDER or LIMIT after it,
// lists more than one table.
bool ListsTables(const QString& text)
{
    for (qsizetype from = 0; from < text.size(); ++from) {
        if (!IsWordAt(text, from, "FROM"))
            continue;
        const qsizetype start = from + 4;
        for (qsizetype at = start; at < text.size(); ++at) {
            if (text[at] == QLatin1Char(','))
                return true;
            if (IsWordAt(text, at, "WHERE") || IsWordAt(text, at, "ORDER") ||
                IsWordAt(text, at, "LIMIT"))
                return false;
        }
        return false;
    }
    return false;
}

} // namespace

qsizetype SelectWordEnd(const QString& sql)
{
    qsizetype at = 0;
    while (at < sql.size() && IsBlank(sql[at]))
        ++at;
    const qsizetype end = WordEnd(sql, at, "SELECT");
    return end >= 0 && EndsWord(sql, end) ? end : -1;
}

bool HasAggregateShape(const QString& sql)
{
    const QString bare = WithoutQuoted(sql);
    for (qsizetype at = 0; at < bare.size(); ++at)
        if (AggregateWordAt(bare, at))
            return true;
    return ListsTables(bare);
}

} // namespace dao
