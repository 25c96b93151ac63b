#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>

// What every benchmark's main does alike.
namespace benchmain {

// The benchmarks draw offscreen, so they run on a machine without a display, unless a
// platform is asked for.
inline void DrawOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The number of timed runs: the first argument, else byDefault; at least 1.
inline int Runs(int argc, char** argv, int byDefault)
{
    return argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : byDefault;
}

} // namespace benchmain
