#pragma once

#include <QString>

// Start-up and loading of the prep program: the start screen with no file, the switch into
// the working state after a prep file has been opened, and the way back to the empty state
// after a New or Open that failed.
namespace a1Prep {

// The start screen with no file; CurrentWorksheet "".
void StartWithoutFile();
// The file of the command line (the whole of it, as it stands): opened and loaded when it is a
// usable prep file; else the start screen stays after the message of the open.
void StartWithFile(const QString& path);
// File New: the naming dialog, then the new file from the template is loaded with "New" in
// the caption; a cancel changes nothing; a failure after the loaded file was closed returns to
// the empty state. The dialog does not block: the command ends when it closes.
void NewFile();
// File Open: as New, with the open dialog and the chosen file's name in the caption.
void OpenFile();
// The working state for the loaded prep file (PrepDatafile::PrepFileName): the start screen
// as background, the title with the file and unit names, the Worksheet and Edit menus, the
// tab strip on step 1 and the introduction.
void LoadFromFile();
// The empty state: the start screen with its buttons again, the plain caption, no tab strip,
// no Worksheet and Edit menus.
void FCD_Restart();

} // namespace a1Prep
