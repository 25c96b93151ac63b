#pragma once

#include "platform/spell/Dictionary.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <memory>

struct Hunhandle;

namespace spell {

// A hunspell dictionary read from its .aff and .dic files. The hunspell library is loaded with
// the first dictionary, not at the start of every program that may check spelling.
class HunspellDictionary : public Dictionary
{
public:
    // Throws std::runtime_error when either file or the hunspell library is missing.
    HunspellDictionary(const QString& affPath, const QString& dicPath);
    ~HunspellDictionary() override;
    HunspellDictionary(const HunspellDictionary&) = delete;
    HunspellDictionary& operator=(const HunspellDictionary&) = delete;

    bool Check(const QString& word) const override;
    QStringList Suggest(const QString& word) const override;

    // The installed American English dictionary, loaded once and shared by every checker.
    // Throws std::runtime_error when it is not installed.
    static std::shared_ptr<const Dictionary> EnUs();

    static QString EnUsAffPath();
    static QString EnUsDicPath();

private:
    std::string Encode(const QString& word) const;

    Hunhandle* m_hunspell = nullptr;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
};

} // namespace spell
