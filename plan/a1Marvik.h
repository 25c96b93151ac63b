#pragma once

// Start-up and loading of the plan program: the start screen with no file, and the switch
// into the working state after a data file has been opened.
namespace a1Marvik {

// The start screen with no file; CurrentWorksheet "".
void StartWithoutFile();
// The switch into the working state after every successful open: no item of the previous file
// stays cached, the title shows the fire name, the start screen becomes the background, the
// menus are enabled and the Stage I introduction is shown.
void LoadFromFile();

} // namespace a1Marvik
