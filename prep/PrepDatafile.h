#pragma once

#include <QString>
#include <functional>

// The prep data file (*.fcd) as a whole: making a new one from the template "FCD.new" in the
// Costs folder, opening one exclusively with its format check and upgrade, and the names the
// program keeps of the loaded file. The file's tables are PrepDatatables'; its Properties are
// read and written through u14libProperties. The loaded database and its Properties recordset
// are the process's one data file (u11Datafile), so the frame's commit of a worksheet runs as
// one transaction of the prep file, as it does in the other programs.
namespace PrepDatafile {

// The loaded file's name without its folder, for the title bar; set by the naming dialog for
// a new file, by QueryOpenDatafile and by the start with a file.
extern QString PrepFileName;
// The UnitName the naming dialog chose for the file being made: unit name, " '", year.
extern QString PrepUnitName;

// Return codes of the two query operations.
constexpr int OpenedFile = 1; // the file is open (DatabaseLoaded), its recordsets not yet
constexpr int Cancelled = 2;  // cancelled, or refused before anything changed
constexpr int Failed = 3;     // failed after the file loaded before was closed

// Whether a prep file is open (from OpenDatatables until PrepDatatables::CloseDatafile).
bool DatabaseLoaded();

// New: the naming dialog, then MakeNewDatafile with the path it chose (or Cancelled when it
// chose none). The dialog does not block: finished runs with the result once it has closed.
void QueryNewDatafile(const std::function<void(int result)>& finished);
// Shows the naming dialog; chosen runs with the Costs folder path of the name the user
// accepted, or with "" when the dialog ended any other way.
void NewFileDialog(const std::function<void(const QString& path)>& chosen);
// The rest of New once a path is chosen: Cancelled for an empty path, and when the template is
// missing (after saying so; the loaded file stays loaded with its worksheet). Otherwise the
// worksheet on screen is unloaded and the loaded file closed, the template copied over the
// path and opened, and its UnitName set to PrepUnitName: OpenedFile, or Failed after a message.
int MakeNewDatafile(const QString& path);

// Open: the open dialog on the Costs folder, then the file it chose; Cancelled when the user
// cancelled (the loaded file stays loaded), else as OpenDatatables, with PrepFileName set.
int QueryOpenDatafile();
// The open dialog of prep files; the chosen path, "" when cancelled.
QString OpenDatafileDialog();

// Opens the file at path exclusively and checks its format label: "4.01.01" as it stands,
// "4.00.00" and "3.92.00" relabelled "4.01.01", "3.00.00" given its ManagementGoals table.
// A file whose tables are not whole is neither relabelled nor converted, so that the check of
// its tables (OpenRecordsets) refuses it unchanged; each upgrade is one transaction. True when
// open; false after a message, with nothing left open.
bool OpenDatatables(const QString& path);

// The path of the template in the program folder.
QString TemplatePath();

} // namespace PrepDatafile
