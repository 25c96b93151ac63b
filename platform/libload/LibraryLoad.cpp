/*
 * Finds a named entry point in a shared library through dlopen and dlsym, turning a failure into
 * an exception.
 */
#include "platform/libload/LibraryLoad.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace libload {

namespace {

std::string LoadError(const char* what)
{
    // dlerror clears the stored reason as it returns it, so it is read once and kept.
    const char* reason = dlerror();
    return std::string(what) + (reason ? std::string(": ") + reason : std::string());
}

} // namespace

void* Entry(const char* fileName, const char* entryName, const char* notLoaded, const char* noEntry)
{
    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() +
                                              QLatin1Char('/') + QString::fromUtf8(fileName));
    void* library = dlopen(path.constData(), RTLD_NOW);
    // When both attempts fail, dlerror reports this second one.
    if (!library)
        library = dlopen(fileName, RTLD_NOW);
    if (!library)
        throw std::runtime_error(LoadError(notLoaded));
    void* entry = dlsym(library, entryName);
    if (!entry)
        throw std::runtime_error(LoadError(noEntry));
    return entry;
}

} // namespace libload
