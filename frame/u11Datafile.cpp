#include "frame/u11Datafile.h"

#include "frame/DataFileSchema.h"
#include "frame/LegacyFormat.h"
#include "frame/ModelSteps.h"
#include "frame/ProgramFolder.h"
#include "frame/TemplateSchema.h"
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
OwnTables g_ownTables;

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
const QString DiskFull =
    QStringLiteral("The disk is full.") + CrLf + QStringLiteral("The file cannot be opened.");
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

// The tables the program reads, which must be readable column by column before anything is
// written to the file: every table of the current format that the analysis reads, or, in a file
// of the older layout, those the upgrade leaves as they are (the upgrade checks the others
// itself, and changes nothing when it cannot read them).
std::vector<DataFileSchema::TableDef> TablesRead(bool currentFormat)
{
    std::vector<DataFileSchema::TableDef> tables;
    for (const DataFileSchema::TableDef& table : DataFileSchema::CurrentTables()) {
        // The plan program's tables are its own (SetOwnTables).
        if (table.role != DataFileSchema::TableRole::Analysis)
            continue;
        if (!currentFormat) {
            const DataFileSchema::TableDef* older = TemplateSchema::FindOlderTable(table.name);
            if (!older || older->fields.size() != table.fields.size())
                continue;
            bool same = true;
            for (size_t i = 0; i < table.fields.size(); ++i)
                same = same && older->fields[i].name.compare(table.fields[i].name,
                                                             Qt::CaseInsensitive) == 0;
            if (!same)
                continue;
        }
        tables.push_back(table);
    }
    return tables;
}

// A file whose tables the program cannot read would fail later, in the middle of a worksheet,
// after the open had written to it; it is refused at the open instead, unchanged.
void CheckTables(bool currentFormat)
{
    const QStringList faults = DataFileSchema::ShapeFaults(*g_database, TablesRead(currentFormat));
    if (!faults.isEmpty())
        throw dao::DaoError(dao::err::NotADatabase, faults.join(QLatin1Char(' ')));
}

// The running program's own tables, checked as the analysis tables are; false when one cannot be
// read: the file is closed unchanged and the program has told the user.
bool OwnTablesReadable()
{
    const QStringList faults = DataFileSchema::ShapeFaults(*g_database, g_ownTables.tables);
    if (faults.isEmpty())
        return true;
    const QString fault = faults.join(QLatin1Char(' '));
    u91Trace::TraceError(QStringLiteral("u11Datafile.OpenDatafile ") + g_path +
                         QStringLiteral(": ") + fault);
    CloseDatafile();
    if (g_ownTables.refuse)
        g_ownTables.refuse();
    else
        ShowMessage(NotATovalaFile);
    return false;
}

// What the edition rule decides on the stamp as the file holds it before any upgrade, which
// leaves a stamp as it is and gives a file without one this program's own: refused (the file
// closed, the user told), or the stamp to write once the file is in the current format ("" for
// none). Nothing is written here, so a refused file stays as it was.
struct EditionDecision
{
    bool refused = false;
    QString stamp;
};

EditionDecision DecideEdition(bool madeByConversion);

enum class Ladder { Ready, Refused };

Ladder ConvertLegacyFile(QString& path);

// The format-version ladder on the open file; may replace path with the file a legacy
// conversion made. A file that a conversion has just made is not converted again. Every check
// and question comes before the first write: the upgrade, then the edition stamp.
Ladder ApplyVersionLadder(QString& path, bool mayConvert = true)
{
    // A prep file, or another program's database, is no data file of any format.
    if (!DataFileSchema::HasDataFileTables(*g_database))
        throw dao::DaoError(dao::err::NotADatabase,
                            QStringLiteral("The file has no tables of a data file."));
    const QString version = u14Properties::Property_Get(QStringLiteral("DataFormatID"));
    const bool current = version == QLatin1String("04.01.01");
    const bool older = version == QLatin1String("4.00.00") || version == QLatin1String("3.93.00");
    if (current || older) {
        CheckTables(current);
        if (!OwnTablesReadable())
            return Ladder::Refused;
        const EditionDecision edition = DecideEdition(!mayConvert);
        if (edition.refused)
            return Ladder::Refused;
        if (older) {
            u17Convert4::Convert4to41();
            CheckTables(true);
        }
        if (!edition.stamp.isEmpty())
            u14Properties::Property_Set(QStringLiteral("ProgramID"), edition.stamp);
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
    // A prep file of the older edition carries "3.00.00" too.
    if (!DataFileSchema::HasDataFileTables(*jet))
        throw dao::DaoError(dao::err::NotADatabase,
                            QStringLiteral("The file has no tables of a data file."));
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

EditionDecision DecideEdition(bool madeByConversion)
{
    const QString standard = EditionStamp(Edition::Standard);
    const QString basic = EditionStamp(Edition::Basic);
    const Edition edition = ProgramEdition();
    const QString stamp = u14Properties::Property_Get(QStringLiteral("ProgramID"));
    if (edition == Edition::Standard) {
        if (stamp == standard)
            return {};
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
                return {true, QString()};
            }
        }
        return {false, standard};
    }
    if (edition == Edition::Basic) {
        // The basic edition has no zones: a file with zones is a standard analysis, whatever
        // its stamp says. It is refused as it stands, its stamp unchanged, so a refused file
        // stays byte for byte as it was; only a file the conversion has just made is stamped
        // as the standard analysis it is.
        if (stamp == standard || HasFMZList()) {
            if (madeByConversion && stamp != standard)
                u14Properties::Property_Set(QStringLiteral("ProgramID"), standard);
            CloseDatafile();
            ShowMessage(StandardInBasic);
            return {true, QString()};
        }
        return {false, stamp == basic ? QString() : basic};
    }
    // Marvik neither reads nor changes the stamp.
    return {};
}

// Copies a closed data file; the data layer's error number when it could not, 0 when it did. A
// target that another program has open is not replaced under it: that program's work would be
// lost.
int CopyFile(const QString& from, const QString& to)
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
        return 0;
    } catch (const std::exception& e) {
        u91Trace::TraceError(QStringLiteral("u11Datafile copy ") + from + QStringLiteral(" to ") +
                             to + QStringLiteral(": ") + dao::ErrorText(e));
        const auto* daoError = dynamic_cast<const dao::DaoError*>(&e);
        return daoError ? daoError->Number() : dao::err::General;
    }
}

// What Save As tells the user when the copy failed.
QString SaveFailureText(int error)
{
    const QString text = QStringLiteral("Unable to save file.");
    return error == dao::err::DiskFull ? text + CrLf + QStringLiteral("The disk is full.") : text;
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
    case dao::err::DiskFull:
        return DiskFull;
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
    if (const int error = CopyFile(templatePath, path)) {
        ShowMessage(
            QStringLiteral("Unable to create new file.") +
            (error == dao::err::DiskFull ? CrLf + QStringLiteral("The disk is full.") : QString()));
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
    // A file another program replaced on the disk (as sync clients do) is no longer the file
    // this program holds: the copy is made of what the open file holds, with every change made
    // to it, and not of the other program's file.
    if (g_database->Replaced()) {
        try {
            g_database->CopyTo(target, true);
        } catch (const std::exception& e) {
            u91Trace::TraceError(QStringLiteral("u11Datafile copy of the open file to ") + target +
                                 QStringLiteral(": ") + dao::ErrorText(e));
            const auto* daoError = dynamic_cast<const dao::DaoError*>(&e);
            ShowMessage(SaveFailureText(daoError ? daoError->Number() : 0));
            return Cancelled;
        }
        CloseDatafile();
    } else {
        CloseDatafile();
        if (const int error = CopyFile(source, target)) {
            ShowMessage(SaveFailureText(error));
            return Failed;
        }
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

void OpenAhead(const QString& path)
{
    // A Jet file is read through the reader program, never opened as a database.
    if (dao::JetDatabase::IsJetFile(path))
        return;
    std::vector<DataFileSchema::TableDef> tables = TablesRead(true);
    tables.insert(tables.end(), g_ownTables.tables.begin(), g_ownTables.tables.end());
    dao::Database::OpenAhead(path, dao::OpenMode::Exclusive, [tables](dao::Database& db) {
        // What the checks of a file of the current format read first.
        if (DataFileSchema::HasDataFileTables(db))
            DataFileSchema::ShapeFaults(db, tables);
    });
}

void DropOpenAhead()
{
    dao::Database::DropOpenAhead();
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

void SetOwnTables(OwnTables own)
{
    g_ownTables = std::move(own);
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
