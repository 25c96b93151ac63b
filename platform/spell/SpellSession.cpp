/*
 * Walks a target's text word by word and stops at each word the checker rejects. FindNext is the
 * only search: the constructor starts it at 0, and each action restarts it just behind the word it
 * dealt with. The text is read afresh from the target each time, because replacements shift what
 * follows. Once the session is finished, the actions do nothing.
 */
#include "platform/spell/SpellSession.h"

namespace spell {

namespace {

bool IsApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool IsWordChar(QChar c)
{
    // Marks count as part of a word, so a letter followed by a combining accent does not split it.
    return c.isLetterOrNumber() || c.isMark();
}

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

} // namespace

QList<SpellSession::Span> SpellSession::Words(const QString& text)
{
    QList<Span> words;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        const int start = i;
        bool digits = false;
        while (i < n) {
            if (IsWordChar(text[i])) {
                digits = digits || text[i].isDigit();
                // An apostrophe is kept only between two word characters. "don't 3rd 'tis" gives
                // (0, 5) and (11, 3): the 3rd is dropped for its digit and the leading apostrophe
                // is left out.
                ++i;
            } else if (IsApostrophe(text[i]) && i + 1 < n && IsWordChar(text[i + 1]) &&
                       IsWordChar(text[i - 1])) {
                ++i;
            } else {
                break;
            }
        }
        if (!digits)
            words.append({start, i - start});
    }
    return words;
}

SpellSession::SpellSession(SpellChecker& checker, SpellTarget& target)
    : m_checker(checker), m_target(target)
{
    FindNext(0);
}

void SpellSession::FindNext(int from)
{
    const QString text = m_target.SpellText();
    for (const Span& span : Words(text)) {
        // A word that starts before from is skipped whole, even if it reaches past it.
        if (span.position < from)
            continue;
        const QString word = text.mid(span.position, span.length);
        if (!m_replacements.contains(word) && !m_checker.Check(word)) {
            m_word = word;
            m_position = span.position;
            m_target.SpellShow(m_position, int(m_word.size()));
            return;
        }
    }
    m_finished = true;
    m_word.clear();
    m_position = 0;
}

QString SpellSession::Context() const
{
    if (m_finished)
        return {};
    const QString text = m_target.SpellText();
    int start = m_position;
    while (start > 0 && !IsLineBreak(text[start - 1]))
        --start;
    int end = m_position;
    while (end < text.size() && !IsLineBreak(text[end]))
        ++end;
    return text.mid(start, end - start);
}

int SpellSession::ContextOffset() const
{
    if (m_finished)
        return 0;
    const QString text = m_target.SpellText();
    int start = m_position;
    // The same walk back as in Context(), so the offset fits that line: in "one\ntwo teh" the word
    // at 8 has its line start at 4, giving offset 4.
    while (start > 0 && !IsLineBreak(text[start - 1]))
        --start;
    return m_position - start;
}

QStringList SpellSession::Suggestions() const
{
    return m_finished ? QStringList() : m_checker.Suggestions(m_word);
}

void SpellSession::Replace(int position, int length, const QString& text)
{
    m_target.SpellReplace(position, length, text);
    ++m_corrections;
}

void SpellSession::Change(const QString& replacement)
{
    if (m_finished)
        return;
    const int position = m_position;
    if (replacement != m_word)
        Replace(position, int(m_word.size()), replacement);
    // Resuming behind the replacement means the user's own spelling is not checked: "teh" at 0
    // changed to "the" continues at 3.
    FindNext(position + int(replacement.size()));
}

void SpellSession::ChangeAll(const QString& replacement)
{
    if (m_finished)
        return;
    const int position = m_position;
    if (replacement != m_word) {
        m_replacements.insert(replacement);
        const QString text = m_target.SpellText();
        QList<Span> later;
        for (const Span& span : Words(text)) {
            // Occurrences before the current one, which the user has already passed, stay as they
            // are, and the match is case-sensitive.
            if (span.position >= position && text.mid(span.position, span.length) == m_word)
                later.append(span);
        }
        // From the end backwards, so the positions still to be replaced stay valid.
        for (auto it = later.crbegin(); it != later.crend(); ++it)
            Replace(it->position, it->length, replacement);
    }
    FindNext(position + int(replacement.size()));
}

void SpellSession::Ignore()
{
    if (!m_finished)
        FindNext(m_position + int(m_word.size()));
}

void SpellSession::IgnoreAll()
{
    if (m_finished)
        return;
    // Must come before FindNext, or the next occurrence would be flagged again.
    m_checker.IgnoreAll(m_word);
    FindNext(m_position + int(m_word.size()));
}

bool SpellSession::Add()
{
    if (m_finished)
        return true;
    const bool written = m_checker.AddWord(m_word);
    FindNext(m_position + int(m_word.size()));
    return written;
}

void SpellSession::Cancel()
{
    // The target is not touched here, so this may be called after it has been destroyed.
    m_finished = true;
    m_cancelled = true;
    m_word.clear();
    m_position = 0;
}

} // namespace spell
