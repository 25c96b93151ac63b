#include "platform/ui/FontPreload.h"

#include "platform/threads/Beside.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace ui {

namespace {

// Waited for at the latest when the program ends.
threads::Started<void>& Preload()
{
    static threads::Started<void> preload;
    return preload;
}

} // namespace

void PreloadFonts()
{
    threads::Started<void>& preload = Preload();
    if (preload.result.valid())
        return;
    try {
        // Should Qt read it before the preload is done, it is read twice: fontconfig keeps one.
        preload = threads::StartBeside([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself, as without a preload.
    }
}

void PreloadFontsAtLoad(int, char**, char**)
{
    PreloadFonts();
}

void WaitForFonts()
{
    threads::Started<void>& preload = Preload();
    if (preload.result.valid())
        preload.result.wait();
}

} // namespace ui
