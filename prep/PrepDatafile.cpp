#include "prep/PrepDatafile.h"

#include "frame/DataFileSchema.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u13Folders.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "frame/ui/Shell.h"
#include "frame/ui/WorksheetDispatch.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Services.h"
#include "prep/PrepDatatables.h"
#include "frame/PrepSchema.h"
#include "prep/frmFCDName.h"
#include "prep/u14libProperties.h"

#include <QFileInfo>

#include <exception>
#include <memory>

namespace PrepDatafile {

QString PrepFileName;
QString PrepUnitName;

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString CannotCreate = QStringLiteral("Unable to create new Tovala Vure file.");
const QString DataFormatID = QStringLiteral("DataFormatID");
const QString Value = QStringLiteral("Value");
const QString PrimaryKey = QStringLiteral("PrimaryKey");
const QString ManagementGoals = QStringLiteral("ManagementGoals");

// Whether the file's tables can be read as a prep file's, field by field, before the open may
// change the file; a "3.00.00" file has all of them but ManagementGoals.
bool TablesWhole(dao::Database& db, bool withGoals)
{
    return PrepSchema::PrepFileFaults(db, withGoals).isEmpty();
}

// Writes the current label into the row the recordset is on.
void Relabel(dao::Recordset& properties)
{
    properties.Seek(QStringLiteral("="), DataFormatID);
    properties.Edit();
    properties.SetField(Value, QString::fromLatin1(PrepSchema::CurrentFormatID));
    properties.Update();
}

// A "3.00.00" file is the current layout without ManagementGoals: the table is added and the
// file labelled current, both or neither. A file that has the table already fails here.
void Convert3to4(dao::Database& db, dao::Recordset& properties)
{
    u91Trace::TraceLine(QStringLiteral("Convert3to4"));
    dao::Transaction transaction(db);
    DataFileSchema::CreateTable(db, *PrepSchema::FindTable(ManagementGoals));
    Relabel(properties);
    transaction.Commit();
}

// What the user is told when a file cannot be opened: where the file itself is the trouble (it
// is read-only, a folder, missing, damaged, or the disk is full), what the data-file programs
// say; anything else is no prep file.
QString OpenFailureText(const std::exception& error)
{
    const auto* daoError = dynamic_cast<const dao::DaoError*>(&error);
    switch (daoError ? daoError->Number() : 0) {
    case dao::err::ReadOnly:
    case dao::err::FolderReadOnly:
    case dao::err::NotAFile:
    case dao::err::FileNotFound:
    case dao::err::PathTooLong:
    case dao::err::Damaged:
    case dao::err::DiskFull:
        return u11Datafile::OpenFailureText(daoError->Number());
    default:
        return QStringLiteral(
            "The file does not appear to be a Tovala Vure file.  It cannot be opened.");
    }
}

void CloseQuietly(std::unique_ptr<dao::Recordset>& rs, std::unique_ptr<dao::Database>& db)
{
    try {
        if (rs)
            rs->Close();
        if (db)
            db->Close();
    } catch (const std::exception&) {
    }
    rs.reset();
    db.reset();
}

} // namespace

bool DatabaseLoaded()
{
    return u11Datafile::DatabaseLoaded();
}

QString TemplatePath()
{
    return ProgramFolder::FilePath(QString::fromLatin1(PrepSchema::TemplateFileName));
}

void QueryNewDatafile(const std::function<void(int result)>& finished)
{
    u91Trace::TraceLine(QStringLiteral("PrepDatafile.QueryNewDatafile"));
    NewFileDialog([finished](const QString& path) { finished(MakeNewDatafile(path)); });
}

void NewFileDialog(const std::function<void(const QString& path)>& chosen)
{
    u91Trace::TraceLine(QStringLiteral("PrepDatafile.NewFileDialog"));
    Shell* shell = Shell::Instance();
    auto* dialog = new vure::frmFCDName(shell ? shell->Window() : nullptr);
    if (dialog->FileStatus() == vure::frmFCDName::LoadFailed) {
        // Closed before it was shown: its load has said why.
        delete dialog;
        chosen(QString());
        return;
    }
    QObject::connect(dialog, &vure::frmFCDName::Finished, dialog, [dialog, chosen] {
        chosen(dialog->FileStatus() == vure::frmFCDName::Accepted
                   ? u13Folders::CostsPath() + QLatin1Char('/') + PrepFileName
                   : QString());
    });
    dialog->show();
}

int MakeNewDatafile(const QString& path)
{
    if (path.isEmpty())
        return Cancelled;
    const QString source = TemplatePath();
    // Without a template there is nothing to make: the file loaded now stays loaded.
    if (!QFileInfo::exists(source)) {
        ui::MsgBox(CannotCreate + CrLf + QStringLiteral("Source file FCD.new is missing."));
        return Cancelled;
    }
    if (DatabaseLoaded()) {
        // Whatever the worksheet writes as it unloads goes to the file it was filled from.
        WorksheetDispatch::UnloadCurrentWorksheet();
        PrepDatatables::CloseDatafile();
    }
    try {
        // The naming dialog asked before an existing file is replaced; a file that another
        // program holds is not replaced under it.
        dao::Database::CopyClosedFile(source, path, true);
    } catch (const std::exception& error) {
        u91Trace::TraceError(QStringLiteral("PrepDatafile.QueryNewDatafile copy to ") + path +
                             QStringLiteral(": ") + dao::ErrorText(error));
        ui::MsgBox(CannotCreate);
        return Failed;
    }
    if (!OpenDatatables(path))
        return Failed;
    try {
        u14libProperties::Property_Set(QStringLiteral("UnitName"), PrepUnitName);
    } catch (const std::exception& error) {
        u91Trace::TraceError(QStringLiteral("PrepDatafile.QueryNewDatafile UnitName: ") +
                             dao::ErrorText(error));
        ui::MsgBox(CannotCreate + CrLf + dao::ErrorText(error));
        PrepDatatables::CloseDatafile();
        return Failed;
    }
    return OpenedFile;
}

int QueryOpenDatafile()
{
    u91Trace::TraceLine(QStringLiteral("PrepDatafile.QueryOpenDatafile"));
    const QString path = OpenDatafileDialog();
    if (path.isEmpty())
        return Cancelled;
    if (DatabaseLoaded()) {
        WorksheetDispatch::UnloadCurrentWorksheet();
        PrepDatatables::CloseDatafile();
    }
    if (!OpenDatatables(path))
        return Failed;
    PrepFileName = u13Folders::FileNameOnly(path);
    return OpenedFile;
}

QString OpenDatafileDialog()
{
    ui::FileDialog dialog;
    dialog.title = QStringLiteral("Open Tovala Vure file");
    dialog.folder = u13Folders::CostsPath();
    dialog.filter = QStringLiteral("Tovala Vure files (*.fcd)|*.fcd|All Files (*.*)|*.*");
    dialog.filterIndex = 1;
    dialog.mustExist = true;
    const ui::FileChoice choice = ui::services().ShowOpen(dialog);
    return choice.cancelled ? QString() : choice.path;
}

bool OpenDatatables(const QString& path)
{
    u91Trace::TraceLine(QStringLiteral("PrepDatafile.OpenDatatables ") + path);
    if (u11Datafile::DatafileDB())
        PrepDatatables::CloseDatafile();
    std::unique_ptr<dao::Database> db;
    std::unique_ptr<dao::Recordset> properties;
    try {
        db = dao::Database::Open(path, dao::OpenMode::Exclusive);
        properties = db->OpenTable(QStringLiteral("Properties"));
        properties->SetIndex(PrimaryKey);
        properties->Seek(QStringLiteral("="), DataFormatID);
        const QString label = u19RowData::FieldString(*properties, Value);
        // A data file is the other program's, whatever its label says (an older one carries
        // "4.00.00" too): it is refused as it stands.
        if (DataFileSchema::HasAnyDataFileMark(*db))
            throw dao::DaoError(dao::err::NotADatabase,
                                QStringLiteral("The file is a data file, not a prep file."));
        if (label == QLatin1String("4.00.00") || label == QLatin1String("3.92.00")) {
            if (TablesWhole(*db, true)) {
                dao::Transaction transaction(*db);
                Relabel(*properties);
                transaction.Commit();
            }
        } else if (label == QLatin1String("3.00.00")) {
            if (TablesWhole(*db, false))
                Convert3to4(*db, *properties);
        } else if (label != QLatin1String(PrepSchema::CurrentFormatID)) {
            CloseQuietly(properties, db);
            ui::MsgBox(QStringLiteral("This file uses an incompatible format and cannot be opened "
                                      "using Tovala Vure 03."));
            return false;
        }
        properties->Close();
        properties.reset();
        u11Datafile::AttachDatafile(std::move(db));
        return true;
    } catch (const std::exception& error) {
        CloseQuietly(properties, db);
        u91Trace::TraceLine(dao::ErrorText(error));
        ui::MsgBox(OpenFailureText(error));
        u91Trace::TraceWarning(
            QStringLiteral("PrepDatafile.OpenDatafile: Unsuccessful - unable to open"));
        return false;
    }
}

} // namespace PrepDatafile
