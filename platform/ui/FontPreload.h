#pragma once

namespace ui {

// The system's font configuration, which Qt reads when a program first measures a text (the
// menu bar, as the main window is laid out), takes longer to read than anything else of a
// program's start. A program's main begins reading it on a thread of its own before the
// application object exists, so that it is read while Qt and the program start; the start waits
// for it before the window is first laid out. The configuration read is the one Qt would read:
// Qt then finds it read. Beginning again does nothing.
void PreloadFonts();
// Waits until a preload begun has read the configuration; at once when none was begun.
void WaitForFonts();

} // namespace ui
