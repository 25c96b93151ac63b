#include "frame/u11Datafile.h"

#include "frame/DataFileSchema.h"
#include "frame/LegacyFormat.h"
#include "frame/ModelSteps.h"
#include "frame/ProgramFolder.h"
#include "frame/u12tvlFiles.h"
#include "frame/u13Folders.h"
#include "frame/u14Properties.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"

#include "frame/u17Convert4.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/JetDatabase.h"
#include "platform/ui/Services.h"

#include <QFileInfo>

#include <exception>

namespace u11Datafile {

namespace {

std::unique_ptr<dao::Database> g_database;
std::unique_ptr<dao::Recordset> g_properties;
bool g_loaded = false;
QString g_path;
Edition g_edition = Edition::Standard;
LegacyConverter g_legacyConverter;

const QString CrLf = QStringLiteral("\r\n");
const QString NotATovalaFile =
    QStringLiteral("The file does not appear to be a Tovala Devi file.") + CrLf +
    QStringLiteral("It cannot be opened.");
const QString FileInUse = QStringLiteral("The file is in use by another program.") + CrLf +
                          QStringLiteral("It cannot be opened.");
const QString FileNotFound =
    QStringLiteral("The file cannot be found.") + CrLf + QStringLiteral("It cannot be opened.");
const QString NotAFile = QStringLiteral("This is a folder, not a Tovala Devi file.") + CrLf +
                         QStringLiteral("It cannot be opened.");
const QString PathTooLong =
    QStringLiteral("The file's path is too long.") + CrLf + QStringLiteral("It cannot be opened.");
const QString ReadOnlyFile =
    QStringLiteral("The file is read-only.") + CrLf + QStringLiteral("It cannot be opened.");
const QString FolderReadOnly = QStringLiteral("The folder of the file cannot be written.") + CrLf +
                               QStringLiteral("The file cannot be opened.");
const QString Damaged =
    QStringLiteral("The file is damaged.") + CrLf + QStringLiteral("It cannot be opened.");
const QString IncompatibleFormat = QStringLiteral("This file uses an incompatible format") + CrLf +
                                   QStringLiteral("and cannot be opened using Tovala 04.");
const QString StandardInBasic = QStringLiteral("This is a Tovala Standard file.") + CrLf +
                                QStringLiteral("It cannot be opened in Basic mode.");

void ShowMessage(const QString& text)
{
    ui::MsgBox(text);
}

// Closes whatever is open without letting a failure of the close stop the caller.
void CloseQuietly()
{
    try {
        CloseDatafile();
    } catch (const std::exception&) {
    }
}

// The Properties recordset on the database just opened; the file's path as the system names
// it, whatever way it was given (relative, through a link).
void TakeDatabase(std::unique_ptr<dao::Database> db, const QString& path)
{
    g_database = std::move(db);
    g_properties = g_database->OpenTable(QStringLiteral("Properties"));
    g_properties->SetIndex(QStringLiteral("PrimaryKey"));
    const QFileInfo info(path);
    g_path =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
}

// Step 1 of the open: the database exclusively, then the Properties recordset on it.
void OpenHandles(const QString& path)
{
    CloseQuietly();
    TakeDatabase(dao::Database::Open(path, dao::OpenMode::Exclusive), path);
}

// A file without the tables the program works on would fail later, in the middle of a
// worksheet; it is refused at the open instead.
void CheckTables()
{
    const QStringList missing = DataFileSchema::MissingTables(*g_database);
    if (!missing.isEmpty())
        throw dao::DaoError(dao::err::TableNotFound, QStringLiteral("Tables missing: ") +
                                                         missing.join(QStringLiteral(", ")));
}

enum class Ladder { Ready, Refused };

Ladder ConvertLegacyFile(QString& path);

// The format-version ladder on the open file; may replace path with the file a legacy
// conversion made. A file that a conversion has just made is not converted again.
Ladder ApplyVersionLadder(QString& path, bool mayConvert = true)
{
    const QString version = u14Properties::Property_Get(QStringLiteral("DataFormatID"));
    if (version == QLatin1String("04.01.01"))
        return Ladder::Ready;
    if (version == QLatin1String("4.00.00") || version == QLatin1String("3.93.00")) {
        u17Convert4::Convert4to41();
        return Ladder::Ready;
    }
    CloseDatafile();
    if (mayConvert && version == QLatin1String(LegacyFormat::LegacyFormatID))
        return ConvertLegacyFile(path);
    ShowMessage(IncompatibleFormat);
    return Ladder::Refused;
}

// A closed file of the older edition: on the user's Yes the conversion copies it into a new
// file, which is opened in its place; the old file itself is never written.
Ladder ConvertLegacyFile(QString& path)
{
    if (!g_legacyConverter) {
        // This build cannot copy such a file; saying so beats asking a question whose Yes
        // could not be carried out.
        u91Trace::TraceWarning(QStringLiteral("No conversion of 3.00.00 files: ") + path);
        ShowMessage(IncompatibleFormat);
        return Ladder::Refused;
    }
    const ui::Answer answer = ui::MsgBox(
        QStringLiteral("This is a Tovala Devi '98 file.") + CrLf +
            QStringLiteral("Do you want to copy the information to a Tovala Devi 04") + CrLf +
            QStringLiteral("file so it can be used by this program?"),
        ui::Buttons::YesNo, QStringLiteral("Copy to Tovala Devi 04 File"), ui::Icon::Question, 1);
    if (answer != ui::Answer::Yes)
        return Ladder::Refused;
    QString converted = path;
    g_legacyConverter(converted);
    if (converted == path)
        return Ladder::Refused;
    path = converted;
    OpenHandles(path);
    return ApplyVersionLadder(path, false);
}

// The format version of a Jet file, read through the Jet reader (the file is only read).
QString JetFormatID(const QString& path)
{
    std::unique_ptr<dao::JetDatabase> jet = dao::JetDatabase::Open(path);
    std::unique_ptr<dao::Recordset> rs = jet->OpenTable(QStringLiteral("Properties"));
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    rs->Seek(QStringLiteral("="), QStringLiteral("DataFormatID"));
    const QString version = u19RowData::FieldString(*rs, QStringLiteral("Value"));
    rs->Close();
    jet->Close();
    return version;
}

// Opens the file and brings it to the current format. The files teams kept from the older
// edition are Jet databases, which this program only ever reads: one of that edition's format
// is converted, any other refused.
Ladder OpenAndApplyLadder(QString& path)
{
    CloseQuietly();
    if (dao::JetDatabase::IsJetFile(path)) {
        if (JetFormatID(path) == QLatin1String(LegacyFormat::LegacyFormatID))
            return ConvertLegacyFile(path);
        ShowMessage(IncompatibleFormat);
        return Ladder::Refused;
    }
    OpenHandles(path);
    return ApplyVersionLadder(path);
}

// The edition rule on the stamp as the upgrade left it; false when the file is refused (and
// closed).
bool ApplyEditionRule()
{
    const QString standard = EditionStamp(Edition::Standard);
    const QString basic = EditionStamp(Edition::Basic);
    const Edition edition = ProgramEdition();
    if (edition == Edition::Standard) {
        const QString stamp = u14Properties::Property_Get(QStringLiteral("ProgramID"));
        if (stamp == standard)
            return true;
        if (stamp == basic) {
            const ui::Answer answer = ui::MsgBox(
                QStringLiteral("This file is a Tovala Basic file.") + CrLf +
                    QStringLiteral("If you open it in Standard mode, you will ") +
                    QStringLiteral("no longer be able to open it in Basic mode.") + CrLf +
                    QStringLiteral("Do you want to convert the file to a Tovala Standard file?"),
                ui::Buttons::YesNo, QStringLiteral("Convert to Tovala Standard?"),
                ui::Icon::Question, 2);
            if (answer != ui::Answer::Yes) {
                CloseDatafile();
                return false;
            }
        }
        u14Properties::Property_Set(QStringLiteral("ProgramID"), standard);
        return true;
    }
    if (edition == Edition::Basic) {
        const QString stamp = u14Properties::Property_Get(QStringLiteral("ProgramID"));
        if (stamp == standard) {
            CloseDatafile();
            ShowMessage(StandardInBasic);
            return false;
        }
        // The basic edition has no zones: a file with zones is a standard analysis, whatever
        // its stamp says. The stamp "Basic" may be the upgrade's or the conversion's, given to a
        // file that had none just before this open.
        if (HasFMZList()) {
            u14Properties::Property_Set(QStringLiteral("ProgramID"), standard);
            CloseDatafile();
            ShowMessage(StandardInBasic);
            return false;
        }
        if (stamp != basic)
            u14Properties::Property_Set(QStringLiteral("ProgramID"), basic);
        return true;
    }
    // Marvik neither reads nor changes the stamp.
    return true;
}

// Copies a closed data file; false when it could not. A target that another program has open
// is not replaced under it: that program's work would be lost.
bool CopyFile(const QString& from, const QString& to)
{
    try {
        if (QFileInfo::exists(to)) {
            try {
                dao::Database::Open(to, dao::OpenMode::Exclusive)->Close();
            } catch (const dao::DaoError& e) {
                if (e.Number() == dao::err::FileInUse)
                    throw;
            }
        }
        dao::Database::CopyClosedFile(from, to, true);
        return true;
    } catch (const std::exception& e) {
        u91Trace::TraceError(QStringLiteral("u11Datafile copy ") + from + QStringLiteral(" to ") +
                             to + QStringLiteral(": ") + dao::ErrorText(e));
        return false;
    }
}

// The writes after the file is open: a failure is recorded and the file stays loaded.
void SetPropertyQuietly(const QString& key, const QString& value)
{
    try {
        u14Properties::Property_Set(key, value);
    } catch (const std::exception& e) {
        u91Trace::TraceError(QStringLiteral("Property_Set ") + key + QStringLiteral(": ") +
                             dao::ErrorText(e));
    }
}

} // namespace

QString OpenFailureText(int error)
{
    switch (error) {
    case dao::err::FileInUse:
        return FileInUse;
    case dao::err::FileNotFound:
        return FileNotFound;
    case dao::err::NotAFile:
        return NotAFile;
    case dao::err::PathTooLong:
        return PathTooLong;
    case dao::err::ReadOnly:
        return ReadOnlyFile;
    case dao::err::FolderReadOnly:
        return FolderReadOnly;
    case dao::err::Damaged:
        return Damaged;
    default:
        return NotATovalaFile;
    }
}

dao::Database* DatafileDB()
{
    return g_database.get();
}

dao::Recordset* PropertiesRS()
{
    return g_properties.get();
}

bool DatabaseLoaded()
{
    return g_loaded;
}

QString DatafilePath()
{
    return g_database ? g_path : QString();
}

void RecordFullFileName()
{
    const QString path = DatafilePath();
    const QString key = QStringLiteral("FullFileName");
    try {
        u14Properties::Property_Set(key, path);
    } catch (const dao::DaoError& e) {
        if (e.Number() != dao::err::FieldTooSmall) {
            u91Trace::TraceError(QStringLiteral("Property_Set FullFileName: ") + e.Description());
            return;
        }
        u91Trace::TraceError(QStringLiteral("FullFileName not recorded, the path is too long for "
                                            "the field: ") +
                             path);
        SetPropertyQuietly(key, QString());
    }
}

Edition ProgramEdition()
{
    return g_edition;
}

void SetProgramEdition(Edition edition)
{
    g_edition = edition;
}

void SetLegacyConverter(LegacyConverter converter)
{
    g_legacyConverter = std::move(converter);
}

int QueryOpenDatafile()
{
    u91Trace::TraceLine(QStringLiteral("u11Datafile.QueryOpenDatafile"));
    QString path = u12tvlFiles::ShowOpenDialog();
    if (path.isEmpty())
        return Cancelled;
    if (g_loaded)
        CloseDatafile();
    if (!OpenDatafile(path))
        return Failed;
    RecordFullFileName();
    return OpenedFile;
}

int QueryNewDatafile()
{
    u91Trace::TraceLine(QStringLiteral("u11Datafile.QueryNewDatafile"));
    QString path = u12tvlFiles::ShowNewDialog();
    if (path.isEmpty())
        return Cancelled;
    const QString templatePath = ProgramFolder::FilePath(QStringLiteral("TVL.new"));
    // Copying the template onto itself and upgrading it would spoil every later New.
    if (u13Folders::SameFile(path, templatePath)) {
        ShowMessage(QStringLiteral("Unable to create new file."));
        return Cancelled;
    }
    if (g_loaded)
        CloseDatafile();
    if (!QFileInfo::exists(templatePath)) {
        ShowMessage(QStringLiteral("Unable to create new file.") + CrLf +
                    QStringLiteral("Source file TVL.new is missing."));
        return Failed;
    }
    if (!CopyFile(templatePath, path)) {
        ShowMessage(QStringLiteral("Unable to create new file."));
        return Failed;
    }
    if (!OpenDatafile(path))
        return Failed;
    RecordFullFileName();
    SetPropertyQuietly(QStringLiteral("ProgramID"), EditionStamp(ProgramEdition()));
    return OpenedFile;
}

int QuerySaveAsDatafile()
{
    // With no file loaded (after a failed open) there is nothing to copy.
    if (!g_loaded)
        return Cancelled;
    // The copy is always of the file that is loaded, whatever FullFileName says.
    const QString source = DatafilePath();
    QString target = u12tvlFiles::ShowSaveAsDialog();
    if (target.isEmpty())
        return Cancelled;
    if (u13Folders::SameFile(source, target))
        return Cancelled;
    // A fire's data copied over the template would reappear in every file made by New.
    if (u13Folders::SameFile(target, ProgramFolder::FilePath(QStringLiteral("TVL.new")))) {
        ShowMessage(QStringLiteral("Unable to save file."));
        return Cancelled;
    }
    CloseDatafile();
    if (!CopyFile(source, target)) {
        ShowMessage(QStringLiteral("Unable to save file."));
        return Failed;
    }
    if (!OpenDatafile(target))
        return Failed;
    RecordFullFileName();
    return OpenedFile;
}

bool OpenDatafile(QString& path)
{
    try {
        if (OpenAndApplyLadder(path) == Ladder::Refused)
            return false;
        CheckTables();
        if (!ApplyEditionRule())
            return false;
        g_loaded = true;
        return true;
    } catch (const std::exception& e) {
        CloseQuietly();
        const auto* daoError = dynamic_cast<const dao::DaoError*>(&e);
        u91Trace::TraceError(
            QStringLiteral("u11Datafile.OpenDatafile ") + path + QStringLiteral(": ") +
            (daoError ? QString::number(daoError->Number()) + QStringLiteral(" ") : QString()) +
            dao::ErrorText(e));
        // Say what is wrong where it is known: another program holds the file, it is missing,
        // damaged, cannot be written, or it is no data file of ours.
        ShowMessage(OpenFailureText(daoError ? daoError->Number() : 0));
        return false;
    }
}

bool OpenDatafile(const QString& path)
{
    QString copy = path;
    return OpenDatafile(copy);
}

void CloseDatafile()
{
    g_loaded = false;
    g_path.clear();
    std::unique_ptr<dao::Recordset> properties = std::move(g_properties);
    std::unique_ptr<dao::Database> database = std::move(g_database);
    ModelSteps::ReleaseEverything();
    if (properties)
        properties->Close();
    if (database)
        database->Close();
}

void AttachDatafile(std::unique_ptr<dao::Database> db)
{
    CloseQuietly();
    const QString path = db->Name();
    TakeDatabase(std::move(db), path);
    g_loaded = true;
}

bool HasFMZList()
{
    std::unique_ptr<dao::Recordset> rs = g_database->OpenTable(QStringLiteral("FMZList"));
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    return rs->RecordCount() > 0;
}

QString DatafileName()
{
    return u13Folders::FileNameOnly(DatafilePath());
}

qint32 LastKey(const QString& table, const QString& field)
{
    std::unique_ptr<dao::Recordset> rs = g_database->OpenTable(table);
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    if (rs->RecordCount() <= 0)
        return 0;
    rs->MoveLast();
    const qint32 key = u19RowData::FieldLong(*rs, field);
    rs->Close();
    return key;
}

} // namespace u11Datafile
