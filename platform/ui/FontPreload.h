#pragma once

namespace ui {

// The system's font configuration, which Qt reads when a program first measures a text (the
// menu bar, as the main window is laid out), takes longer to read than anything else of a
// program's start. A program begins reading it on a thread of its own before the application
// object exists, so that it is read while Qt and the program start; the start waits for it
// before the window is first laid out. The configuration read is the one Qt would read: Qt then
// finds it read. Beginning again does nothing.
void PreloadFonts();
// PreloadFonts, called by the loader from the program's pre-initialisation array before any of
// the program's libraries starts (Qt's take about a millisecond), so that the reading begins
// that much sooner: a program's main file puts it there with TOVALA_PRELOAD_FONTS_AT_LOAD. It
// needs nothing that a library's start makes.
void PreloadFontsAtLoad(int argc, char** argv, char** environment);
// Waits until a preload begun has read the configuration; at once when none was begun.
void WaitForFonts();

} // namespace ui

#define TOVALA_PRELOAD_FONTS_AT_LOAD                                                               \
    [[gnu::section(".preinit_array"), gnu::used]] static void (*tovalaPreloadFontsAtLoad)(         \
        int, char**, char**) = &ui::PreloadFontsAtLoad
