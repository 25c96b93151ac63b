#pragma once

#include "frame/ModelSteps.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Start-up from the command line and the File commands of the main program: everything that
// opens a data file ends in LoadFromFile, which drops the data model's caches and brings the
// frame into its working state.
namespace a1Tovala {

// The report sits above the frame; it registers the closing of its preview window:
//   a1Tovala::RegisterPreviewClose([] { frmPreview::CloseIfOpen(); });
// The data model's steps and the fire name come through ModelSteps.
void RegisterPreviewClose(std::function<void()> closePreview);
// Closes the print-preview window through the registered closer, when there is one.
void ClosePreview();

// The release steps of ClearCollections, in the order they run.
const std::vector<ModelSteps::Release>& ClearCollectionsSteps();

// The start screen with no file; CurrentWorksheet "".
void StartWithoutFile();
// Opens the command line's file; when it cannot be opened, the start screen stays.
void StartWithFile(const QString& path);
// File New, Open and Save As (and the start screen's New and Open): act on the return code of
// u11Datafile's Query operations. A failure after the loaded file was closed unloads the
// worksheet and keeps the tabs and the Section and Worksheet menus disabled until a file is
// loaded again.
void NewFile();
void OpenFile();
void SaveFileAs();
// The switch into the working state after every successful open.
void LoadFromFile();
// Drops every cached collection of the data model, in the fixed order of
// ClearCollectionsSteps; a step that fails or is missing is shown to the user.
void ClearCollections();
// Closes the data file when one is loaded.
void CloseFile();

} // namespace a1Tovala
