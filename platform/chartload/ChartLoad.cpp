#include "platform/chartload/ChartLoad.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace chart {

namespace {

using Factory = decltype(&TovalaNewBarChart);

std::string LoadError(const char* what)
{
    const char* reason = dlerror();
    return std::string(what) + (reason ? std::string(": ") + reason : std::string());
}

Factory LoadFactory()
{
    // The one beside the program; else by its name: the copy a program linked with it has
    // loaded, or the one of a folder the program names for its libraries.
    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/" TOVALA_CHART_LIBRARY));
    void* library = dlopen(path.constData(), RTLD_NOW);
    if (!library)
        library = dlopen(TOVALA_CHART_LIBRARY, RTLD_NOW);
    if (!library)
        throw std::runtime_error(LoadError("The chart library could not be loaded"));
    // The library stays loaded: every chart made from it runs its code until the program ends.
    auto factory = reinterpret_cast<Factory>(dlsym(library, "TovalaNewBarChart"));
    if (!factory)
        throw std::runtime_error(LoadError("The chart library has no charts"));
    return factory;
}

} // namespace

BarChartControl* NewBarChart(QWidget* parent)
{
    // Made once; a failed load throws out of the initialisation, so the next chart tries anew.
    static const Factory factory = LoadFactory();
    return factory(parent);
}

} // namespace chart
