#include "platform/printload/PrintLoad.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace printsupport {

namespace {

using Entry = decltype(&TovalaPrintSupport);

std::string LoadError(const char* what)
{
    const char* reason = dlerror();
    return std::string(what) + (reason ? std::string(": ") + reason : std::string());
}

const PrintSupport& Load()
{
    // The one beside the program; else by its name: the copy a program linked with it has
    // loaded, or the one of a folder the program names for its libraries.
    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/" TOVALA_PRINT_LIBRARY));
    void* library = dlopen(path.constData(), RTLD_NOW);
    if (!library)
        library = dlopen(TOVALA_PRINT_LIBRARY, RTLD_NOW);
    if (!library)
        throw std::runtime_error(LoadError("The print library could not be loaded"));
    // The library stays loaded: the printer made from it lives until the program ends.
    auto entry = reinterpret_cast<Entry>(dlsym(library, "TovalaPrintSupport"));
    if (!entry)
        throw std::runtime_error(LoadError("The print library has no print support"));
    return *entry();
}

} // namespace

const PrintSupport& Loaded()
{
    // Made once; a failed load throws out of the initialisation, so the next call tries anew.
    static const PrintSupport& support = Load();
    return support;
}

} // namespace printsupport
