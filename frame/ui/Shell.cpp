/*
 * Holds the registered main window; an older shell's destruction leaves a newer one registered.
 */
#include "frame/ui/Shell.h"

namespace {
Shell* g_instance = nullptr;
} // namespace

Shell* Shell::Instance()
{
    return g_instance;
}

Shell::Shell()
{
    g_instance = this;
}

Shell::~Shell()
{
    if (g_instance == this)
        g_instance = nullptr;
}
