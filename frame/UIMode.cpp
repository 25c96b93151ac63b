#include "frame/UIMode.h"

#include "platform/ui/Services.h"

namespace UIMode {

namespace {
bool g_programMode = false;
int g_depth = 0;
} // namespace

void EnterProgramMode()
{
    g_programMode = true;
    ui::EnterBusy();
    ++g_depth;
}

void ExitProgramMode()
{
    // An unpaired exit must not leave the counter below 0, where the next enter would no
    // longer switch program mode off at its exit.
    if (g_depth <= 0)
        return;
    --g_depth;
    if (g_depth == 0)
        g_programMode = false;
    ui::ExitBusy();
}

bool InUserMode()
{
    return !g_programMode;
}

int ProgramModeDepth()
{
    return g_depth;
}

} // namespace UIMode
