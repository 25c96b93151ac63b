#include "platform/spell/HunspellDictionary.h"

#include <QFileInfo>

#include <hunspell.hxx>
#include <stdexcept>

namespace spell {

HunspellDictionary::HunspellDictionary(const QString& affPath, const QString& dicPath)
{
    for (const QString& path : {affPath, dicPath}) {
        if (!QFileInfo(path).isFile())
            throw std::runtime_error(
                QStringLiteral("The spelling dictionary %1 is missing.").arg(path).toStdString());
    }
    m_hunspell = std::make_unique<Hunspell>(QFileInfo(affPath).absoluteFilePath().toLocal8Bit(),
                                            QFileInfo(dicPath).absoluteFilePath().toLocal8Bit());
    // Older dictionaries name their 8-bit code page; an unknown name falls back to UTF-8.
    const QString encoding = QString::fromStdString(m_hunspell->get_dict_encoding());
    m_encoder = QStringEncoder(encoding.toLatin1().constData());
    m_decoder = QStringDecoder(encoding.toLatin1().constData());
    if (!m_encoder.isValid() || !m_decoder.isValid()) {
        m_encoder = QStringEncoder(QStringEncoder::Utf8);
        m_decoder = QStringDecoder(QStringDecoder::Utf8);
    }
}

HunspellDictionary::~HunspellDictionary() = default;

std::string HunspellDictionary::Encode(const QString& word) const
{
    const QByteArray bytes = m_encoder.encode(word);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

bool HunspellDictionary::Check(const QString& word) const
{
    return m_hunspell->spell(Encode(word));
}

QStringList HunspellDictionary::Suggest(const QString& word) const
{
    QStringList result;
    for (const std::string& s : m_hunspell->suggest(Encode(word)))
        result << m_decoder.decode(QByteArray(s.data(), qsizetype(s.size())));
    return result;
}

QString HunspellDictionary::EnUsAffPath()
{
    return QStringLiteral("/usr/share/hunspell/en_US.aff");
}

QString HunspellDictionary::EnUsDicPath()
{
    return QStringLiteral("/usr/share/hunspell/en_US.dic");
}

std::shared_ptr<const Dictionary> HunspellDictionary::EnUs()
{
    static std::shared_ptr<const Dictionary> dictionary;
    if (!dictionary)
        dictionary = std::make_shared<HunspellDictionary>(EnUsAffPath(), EnUsDicPath());
    return dictionary;
}

} // namespace spell
