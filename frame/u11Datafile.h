#pragma once

#include "frame/DataFileSchema.h"
#include "frame/Edition.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The running program's link to its one data file: the process-wide handles, and creating,
// opening (with the format-version ladder and the edition rule), copying and closing the file.
namespace u11Datafile {

// The handles of the loaded file are owned by this module: only OpenDatafile, AttachDatafile
// and CloseDatafile set them; everyone else reads them here.
//
// The open database of the loaded data file (opened exclusively); nullptr while none is open.
dao::Database* DatafileDB();
// The table-type recordset on Properties, index "PrimaryKey", open while a file is open.
dao::Recordset* PropertiesRS();
// True from the successful end of OpenDatafile (or AttachDatafile) until CloseDatafile.
bool DatabaseLoaded();
// The absolute path of the open file, links resolved, from the open until the close; "" while
// none is open. The title bar, Save As and the hand-over use it: the FullFileName stored in a
// file may name another file (one copied or moved since).
QString DatafilePath();
// Writes FullFileName from DatafilePath. A path too long for the field is not recorded: the
// trace says so, and the older value is emptied so that nobody takes it for this file's.
void RecordFullFileName();

// The edition of the running program: Standard (Tovala, the default), Basic (TovalaBasic) or
// Marvik (Marvik). Each program's main sets it before anything else runs.
Edition ProgramEdition();
void SetProgramEdition(Edition edition);

// Return codes of the three Query operations.
constexpr int OpenedFile = 1; // the chosen file is open and loaded, FullFileName recorded
constexpr int Cancelled = 2;  // cancelled or refused; nothing changed
constexpr int Failed = 3;     // failed; the file loaded before has been closed

// Each records FullFileName of the file it opened.
int QueryOpenDatafile();
int QueryNewDatafile();
int QuerySaveAsDatafile();

// Opens the data file at path exclusively, upgrades or converts older formats and applies the
// edition rule. True when loaded; false after its own message has been shown, with nothing
// left open. The conversion of a legacy file may change path to the new file.
bool OpenDatafile(QString& path);
bool OpenDatafile(const QString& path);
// Begins the opening of the file at path, with the reads of its checks, on a thread of its own,
// so that a large file is checked while the program starts: the next OpenDatafile of the same
// path takes what it found. DropOpenAhead gives up one that no OpenDatafile took.
void OpenAhead(const QString& path);
void DropOpenAhead();
// What the user is told when a data file cannot be opened, by the data layer's error number
// (a file in use, missing, read-only, damaged ...; anything else: no data file of ours).
QString OpenFailureText(int error);
// Closes the Properties recordset and the database; DatabaseLoaded becomes false. Every cache
// of the data model goes with the file (ModelSteps::ReleaseEverything).
void CloseDatafile();

// The conversion of a legacy "3.00.00" file (u18Convert3.Convert300, a library above this
// one): given the old file's path (closed; an SQLite or a Jet file), it leaves the path
// unchanged when the user cancelled or no new file could be made, else sets it to the new file
// it made from the template, which the open then brings to the current format (when the
// conversion has not already done so) and opens. Without one registered, such files are
// refused as of an incompatible format.
using LegacyConverter = std::function<void(QString& path)>;
void SetLegacyConverter(LegacyConverter converter);

// The tables of its own that the running program reads beside the analysis tables (the plan
// program's), and how it refuses a file where one of them cannot be read. The open checks them
// field by field with the analysis tables, before anything is written to the file, in every
// format (the upgrade leaves them as they are); a file where one cannot be read is closed as it
// stands, what is wrong goes to the error log, and refuse tells the user (without it, the open's
// own "does not appear to be" message does). None until a program sets them.
struct OwnTables
{
    std::vector<DataFileSchema::TableDef> tables;
    std::function<void()> refuse;
};
void SetOwnTables(OwnTables own);

// For tools and tests: takes an already open database as the loaded file, opening its
// Properties recordset, without the version ladder, the table check or the edition rule.
void AttachDatafile(std::unique_ptr<dao::Database> db);

// Whether the loaded file has at least one fire management zone (FMZList rows).
bool HasFMZList();
// The file name of the open file (DatafilePath), for the title bar and saved reports.
QString DatafileName();
// The field of the last row of the table in primary-key order, read with FieldLong; 0 for an
// empty table.
qint32 LastKey(const QString& table, const QString& field);

} // namespace u11Datafile
