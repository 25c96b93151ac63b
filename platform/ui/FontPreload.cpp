#include "platform/ui/FontPreload.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace ui {

namespace {

// Waited for at the latest when the program ends.
std::future<void>& Preload()
{
    static std::future<void> preload;
    return preload;
}

} // namespace

void PreloadFonts()
{
    std::future<void>& preload = Preload();
    if (preload.valid())
        return;
    try {
        // Should Qt read it before the preload is done, it is read twice: fontconfig keeps one.
        preload = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself, as without a preload.
    }
}

void WaitForFonts()
{
    std::future<void>& preload = Preload();
    if (preload.valid())
        preload.wait();
}

} // namespace ui
