#include "platform/spell/SpellChecker.h"

#include "platform/spell/HunspellDictionary.h"

#include <QFile>
#include <QStringDecoder>

namespace spell {

SpellChecker::SpellChecker() = default;

SpellChecker::SpellChecker(std::shared_ptr<const Dictionary> dictionary)
    : m_dictionary(std::move(dictionary))
{
}

void SpellChecker::SetCustomDictionary(const QString& path)
{
    m_customPath = path;
    m_customWords.clear();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Files kept from the Windows programs are in the ANSI code page, ours in UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty())
            m_customWords.insert(word);
    }
}

const Dictionary& SpellChecker::Language() const
{
    if (!m_dictionary)
        m_dictionary = HunspellDictionary::EnUs();
    return *m_dictionary;
}

// A lower-case entry also stands for its capitalised and upper-case forms, as in the language
// dictionary; an entry with capitals only for itself and its upper-case form.
bool SpellChecker::InList(const QSet<QString>& list, const QString& word)
{
    if (list.contains(word) || list.contains(word.toLower()))
        return true;
    if (word == word.toUpper()) {
        for (const QString& entry : list) {
            if (entry.toUpper() == word)
                return true;
        }
    }
    return false;
}

bool SpellChecker::Check(const QString& word) const
{
    if (InList(m_ignored, word) || InList(m_customWords, word))
        return true;
    return Language().Check(word);
}

QStringList SpellChecker::Suggestions(const QString& word) const
{
    return Language().Suggest(word);
}

bool SpellChecker::AddWord(const QString& word)
{
    const QString entry = word.trimmed();
    if (entry.isEmpty())
        return true;
    m_customWords.insert(entry);
    if (m_customPath.isEmpty())
        return true;
    QFile file(m_customPath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // A file whose last line has no line break gets one first, so the words stay one a line.
    QByteArray line;
    if (file.size() > 0) {
        file.seek(file.size() - 1);
        if (file.read(1) != "\n")
            line += '\n';
    }
    line += entry.toUtf8() + '\n';
    file.seek(file.size());
    return file.write(line) == line.size() && file.flush();
}

void SpellChecker::IgnoreAll(const QString& word)
{
    m_ignored.insert(word);
}

} // namespace spell
