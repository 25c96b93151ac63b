#pragma once

// Start-up and loading of the prep program: the start screen with no file, the switch into
// the working state after a prep file has been opened, and the way back to the empty state
// after a New or Open that failed.
namespace a1Prep {

// The start screen with no file; CurrentWorksheet "".
void StartWithoutFile();
// The working state for the loaded prep file (PrepDatafile::PrepFileName): the start screen
// as background, the title with the file and unit names, the Worksheet and Edit menus, the
// tab strip on step 1 and the introduction.
void LoadFromFile();
// The empty state: the start screen with its buttons again, the plain caption, no tab strip,
// no Worksheet and Edit menus.
void FCD_Restart();

} // namespace a1Prep
