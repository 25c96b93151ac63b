#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Start-up from the command line and the File commands of the main program: everything that
// opens a data file ends in LoadFromFile, which drops the data model's caches and brings the
// frame into its working state.
namespace a1Tovala {

// The data model and the report sit above the frame; they register what the frame needs:
//   a1Tovala::RegisterFireName([] { return g2Situation::GetSituationItem(11)->Body(); });
//   a1Tovala::RegisterPreviewClose([] { frmPreview::CloseIfOpen(); });
// The release steps of ClearCollections are registered with a3Tovalaforms::RegisterRelease.
void RegisterFireName(std::function<QString()> fireName);
void RegisterPreviewClose(std::function<void()> closePreview);
// The fire name (the body of situation item 11) through the registered reader; "" without one.
QString FireName();
// Closes the print-preview window through the registered closer, when there is one.
void ClosePreview();

// The release steps of ClearCollections, in the order they run.
QStringList ClearCollectionsSteps();

// The whole command-line tail from the program's arguments (the program itself first): the
// shell has split it, so it is joined again with single blanks. Quotes are kept, and no
// option is recognised.
QString CommandLineTail(const QStringList& arguments);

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
// ClearCollectionsSteps; a step nobody registered is skipped.
void ClearCollections();
// Closes the data file when one is loaded.
void CloseFile();

} // namespace a1Tovala
