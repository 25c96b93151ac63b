#pragma once

#include <QString>

// Start-up from the command line and the File commands of the plan program. Every open goes
// through the data-file layer (u11Datafile, with its format ladder and the conversion of older
// files) and then opens the plan's tables (Marvikdata); only when both succeed is the file
// loaded into the frame.
namespace a1Marvik {

// The start screen with no file; CurrentWorksheet "".
void StartWithoutFile();
// Opens the command line's file and the plan's tables; when either fails (its message shown),
// nothing more happens and the start screen stays.
void StartWithFile(const QString& path);
// File New, Open and Save As (and the start screen's New and Open), on the return code of
// u11Datafile's Query operations: loaded on 1, nothing on 2; on 3, or when the plan's tables
// do not open, the worksheet is unloaded and the frame goes to its no-file state.
void NewFile();
void OpenFile();
void SaveFileAs();
// The switch into the working state after every successful open: no item of the previous file
// stays cached, the title shows the fire name, the start screen becomes the background, the
// menus are enabled and the Stage I introduction is shown.
void LoadFromFile();
// The frame's no-file state after a failure that closed the loaded file: no worksheet, the
// Section and Worksheet menus and Save As disabled and the tab strips hidden, so that nothing
// can show a worksheet until a file is loaded again.
void AfterFailedOpen();

} // namespace a1Marvik
