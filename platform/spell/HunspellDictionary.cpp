/*
 * Checks words and fetches suggestions through hunspell's C interface, reached by function
 * pointers looked up at run time. The constructor opens the dictionary and settles the text
 * encoding; after that each word is encoded on its way into the library and each suggestion
 * decoded on its way out. Calls() holds the one function table shared by all instances.
 */
#include "platform/spell/HunspellDictionary.h"

#include <QFileInfo>

#include <dlfcn.h>
#include <hunspell.h>
#include <stdexcept>

namespace spell {

namespace {

// The calls of the hunspell library, found in it when the first dictionary is made.
struct HunspellCalls
{
    decltype(&Hunspell_create) create = nullptr;
    decltype(&Hunspell_destroy) destroy = nullptr;
    decltype(&Hunspell_get_dic_encoding) encoding = nullptr;
    decltype(&Hunspell_spell) spell = nullptr;
    decltype(&Hunspell_suggest) suggest = nullptr;
    decltype(&Hunspell_free_list) freeList = nullptr;
};

// Loaded once and kept; throws std::runtime_error when the library or one of its calls is
// missing.
const HunspellCalls& Calls()
{
    // A failed load is remembered too: the static then keeps an empty table, and each later call
    // throws again without another dlopen.
    static const HunspellCalls calls = [] {
        HunspellCalls found;
        // RTLD_NOW makes an unresolved symbol fail here and not at some later call; RTLD_LOCAL
        // keeps the library's symbols out of other libraries' lookups.
        void* library = ::dlopen(TOVALA_HUNSPELL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        auto find = [library](auto& call, const char* name) {
            call = library ? reinterpret_cast<std::remove_reference_t<decltype(call)>>(
                                 ::dlsym(library, name))
                           : nullptr;
            return call != nullptr;
        };
        const bool complete =
            find(found.create, "Hunspell_create") && find(found.destroy, "Hunspell_destroy") &&
            find(found.encoding, "Hunspell_get_dic_encoding") &&
            find(found.spell, "Hunspell_spell") && find(found.suggest, "Hunspell_suggest") &&
            find(found.freeList, "Hunspell_free_list");
        // The chain above stops at the first name not found. Returning an empty table in place of
        // a partly filled one lets the test of create alone stand for all the calls.
        return complete ? found : HunspellCalls{};
    }();
    if (!calls.create)
        throw std::runtime_error("The spelling library " TOVALA_HUNSPELL_LIBRARY
                                 " cannot be loaded.");
    return calls;
}

} // namespace

HunspellDictionary::HunspellDictionary(const QString& affPath, const QString& dicPath)
{
    for (const QString& path : {affPath, dicPath}) {
        if (!QFileInfo(path).isFile())
            throw std::runtime_error(
                QStringLiteral("The spelling dictionary %1 is missing.").arg(path).toStdString());
    }
    const HunspellCalls& calls = Calls();
    m_hunspell = calls.create(QFileInfo(affPath).absoluteFilePath().toLocal8Bit().constData(),
                              QFileInfo(dicPath).absoluteFilePath().toLocal8Bit().constData());
    if (!m_hunspell)
        throw std::runtime_error(QStringLiteral("The spelling dictionary %1 cannot be read.")
                                     .arg(dicPath)
                                     .toStdString());
    // Older dictionaries name their 8-bit code page; an unknown name falls back to UTF-8.
    const char* named = calls.encoding(m_hunspell);
    const QString encoding = QString::fromLatin1(named ? named : "");
    m_encoder = QStringEncoder(encoding.toLatin1().constData());
    m_decoder = QStringDecoder(encoding.toLatin1().constData());
    // Both converters fall back together, so words going in and suggestions coming out use the
    // same encoding.
    if (!m_encoder.isValid() || !m_decoder.isValid()) {
        m_encoder = QStringEncoder(QStringEncoder::Utf8);
        m_decoder = QStringDecoder(QStringDecoder::Utf8);
    }
}

HunspellDictionary::~HunspellDictionary()
{
    if (m_hunspell)
        Calls().destroy(m_hunspell);
}

std::string HunspellDictionary::Encode(const QString& word) const
{
    const QByteArray bytes = m_encoder.encode(word);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

bool HunspellDictionary::Check(const QString& word) const
{
    // The temporary string lives until the whole expression ends, so its pointer stays valid
    // during the call.
    return Calls().spell(m_hunspell, Encode(word).c_str()) != 0;
}

QStringList HunspellDictionary::Suggest(const QString& word) const
{
    const HunspellCalls& calls = Calls();
    char** list = nullptr;
    const int count = calls.suggest(m_hunspell, &list, Encode(word).c_str());
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << m_decoder.decode(QByteArray(list[i]));
    // The library allocated the list and its strings, so it must free them, and only after each
    // entry has been decoded into a QString.
    if (list)
        calls.freeList(m_hunspell, &list, count);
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
    // If the constructor throws, the pointer stays null and the next call tries again.
    if (!dictionary)
        dictionary = std::make_shared<HunspellDictionary>(EnUsAffPath(), EnUsDicPath());
    return dictionary;
}

} // namespace spell
