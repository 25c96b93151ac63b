/*
 * Copies zones from an outside database into the loaded prep file. UXMA_CopyFMZs asks for the
 * path, opens and checks the four source tables, then runs CopyZones inside a transaction on the
 * prep file. For each zone, AddZone supplies the new key under which the cost rows and then the
 * rows of each location are written. The open source tables travel in one UXMATables object, which
 * is closed on every path that follows a successful opening, before the user is told the outcome.
 */
#include "prep/mImport.h"

#include "frame/DataFileSchema.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/JetDatabase.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/SourceDatabase.h"
#include "platform/ui/Services.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepRows.h"

#include <QDir>

#include <algorithm>
#include <exception>

namespace mImport {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString FMZCode = QStringLiteral("FMZCode");

// Holds the replaceable opener for the whole process. It starts as an empty function, which
// OpenSource takes to mean the Jet reader.
SourceOpener& Opener()
{
    static SourceOpener opener;
    return opener;
}

// The outside database and its four tables, open for one import only.
struct UXMATables
{
    // Declared before the recordsets because members are destroyed in reverse order: the
    // recordsets go first, while their database still exists.
    std::unique_ptr<dao::SourceDatabase> db;
    std::unique_ptr<dao::Recordset> fmz;
    std::unique_ptr<dao::Recordset> aac;
    std::unique_ptr<dao::Recordset> nvcSetup;
    std::unique_ptr<dao::Recordset> nvcTable;
};

// The fields the import reads of each table, and how it reads them; a file without one of
// them, or with one of another kind, is no UXMA file. A zone's codes are texts and its counts,
// sizes, costs and values numbers; the table ID is carried as its text from the setup to the
// values, whatever kind of field holds it.
struct TableNeeds
{
    DataFileSchema::TableRead read;
    const char* index;
};

using DataFileSchema::Reading;

// The order matters: OpenUXMATables pairs these entries by position with its list of recordsets,
// so a new or moved entry needs the same change there.
const TableNeeds Needs[] = {
    {{"FMZ",
      {{"FMZCode", Reading::Text}, {"RLCount", Reading::Number}, {"Describe", Reading::Text}}},
     "FMZCode"},
    {{"AAC", {{"FMZCode", Reading::Text}, {"UpAcres", Reading::Number}, {"Cost", Reading::Number}}},
     "FMZRow"},
    {{"NVCSetup", {{"TableID", Reading::AnyAsText}}}, "FMZRL"},
    {{"NVCTable", {{"WPANRVCBF", Reading::Number}}}, "NVCTable"},
};

// An empty fault text means the table passes. Otherwise the exception ends in the handler of
// OpenUXMATables, which reports the file as invalid.
void CheckFields(const dao::SourceDatabase& db, const TableNeeds& needs)
{
    const QString fault = DataFileSchema::ReadFault(db, needs.read);
    if (!fault.isEmpty())
        throw dao::DaoError(dao::err::ItemNotFound, fault);
}

void UXMA_Close(UXMATables& t)
{
    u91Trace::TraceLine(QStringLiteral("UXMA_Close"));
    // Works on a partly opened set, since null members are skipped. Each close has its own try
    // block, so that one failure does not keep the other tables or the database open, and the
    // database comes last because the recordsets read from it.
    for (std::unique_ptr<dao::Recordset>* rs : {&t.fmz, &t.aac, &t.nvcSetup, &t.nvcTable}) {
        try {
            if (*rs)
                (*rs)->Close();
        } catch (const std::exception&) {
        }
        rs->reset();
    }
    try {
        if (t.db)
            t.db->Close();
    } catch (const std::exception&) {
    }
    t.db.reset();
}

bool OpenUXMATables(const QString& path, UXMATables& t)
{
    u91Trace::TraceStart(QStringLiteral("mImport.OpenUXMATables ") + path);
    try {
        t.db = OpenSource(path);
        std::unique_ptr<dao::Recordset>* tables[] = {&t.fmz, &t.aac, &t.nvcSetup, &t.nvcTable};
        for (size_t i = 0; i < std::size(Needs); ++i)
            *tables[i] = t.db->OpenTable(Needs[i].read.name);
        // Fields are checked only after all four tables have opened. A missing table, index or
        // field leads to the same handler, so the user gets one message for all of them.
        for (size_t i = 0; i < std::size(Needs); ++i) {
            (*tables[i])->SetIndex(QString::fromLatin1(Needs[i].index));
            CheckFields(*t.db, Needs[i]);
        }
        return true;
    } catch (const std::exception& error) {
        u91Trace::TraceLine(dao::ErrorText(error));
        ui::MsgBox(QStringLiteral("The file does not appear to be a valid UXMA file.") + CrLf +
                   QStringLiteral("It cannot be opened."));
        u91Trace::TraceWarning(QStringLiteral("UXMA_OpenTables: Unsuccessful"));
        // Releases whatever was opened before the failure; the caller returns at once on false and
        // does no closing itself.
        UXMA_Close(t);
        return false;
    }
}

// The most characters the prep file's zone names hold.
int NameFieldSize()
{
    // A text field that states no size counts as 50 characters. A result of 0, for a field that is
    // missing or not text, tells CopyZones not to cut names.
    for (const dao::FieldDef& field : u11Datafile::DatafileDB()->Fields(QStringLiteral("FMZList")))
        if (field.name.compare(QStringLiteral("Name"), Qt::CaseInsensitive) == 0)
            return field.type == dao::FieldType::Text ? (field.size > 0 ? field.size : 50) : 0;
    return 0;
}

void UXMA_CopyAAC(UXMATables& t, const QString& code, qint32 zoneKey)
{
    // The rows come from this ordered query, so Sequence 1 gets the smallest UpAcres. The code is
    // passed as a parameter, so quotes in it cannot disturb the SQL.
    std::unique_ptr<dao::Recordset> classes = t.db->OpenRecordset(
        QStringLiteral("SELECT * FROM AAC WHERE FMZCode = ?1 ORDER BY UpAcres"), {code});
    dao::Recordset& costs = PrepDatatables::SuppressionPerAcreCostRS();
    const QStringList keys{QStringLiteral("FMZKey"), QStringLiteral("Sequence")};
    qint32 sequence = 0;
    // Stops at the end of the source rows or at the last class the prep file has, whichever comes
    // first; larger classes beyond that are not copied.
    while (!classes->IsEOF() && sequence < PrepRows::CostClassCount) {
        ++sequence;
        const float top = u19RowData::FieldSingle(*classes, QStringLiteral("UpAcres"));
        const float cost = u19RowData::FieldSingle(*classes, QStringLiteral("Cost"));
        PrepRows::WriteRow(costs, keys, {zoneKey, sequence}, [&] {
            costs.SetField(QStringLiteral("TopSize"), top);
            costs.SetField(QStringLiteral("Cost"), cost);
        });
        classes->MoveNext();
    }
    classes->Close();
    // Completes the set after the copied rows: a zone with four classes has Sequence 1 to 4 from
    // the source and gets 5 to 9 here with keys only.
    PrepRows::AddCostRows(zoneKey);
}

void UXMA_BlankNVCRecords(qint32 zoneKey, qint32 location)
{
    u91Trace::TraceLine(QStringLiteral("UXMA_BlankNVCRecords"));
    const qint32 locationKey = PrepRows::LocationKey(zoneKey, location);
    dao::Recordset& nvc = PrepDatatables::NVCPerAcreRS();
    const QStringList keys{QStringLiteral("FMZRLKey"), QStringLiteral("ResourceNumber")};
    // Every resource gets a row with explicit zeros in all its FIL fields, so a location without
    // source data still has its full set of rows.
    for (qint32 resource = 1; resource <= PrepRows::ResourceCount; ++resource)
        PrepRows::WriteRow(nvc, keys, {locationKey, resource}, [&] {
            for (qint32 level = 1; level <= PrepRows::LevelCount; ++level)
                nvc.SetField(QStringLiteral("FIL%1").arg(level), 0.0f);
        });
}

void UXMA_CopyNVC(UXMATables& t, const QString& code, qint32 location, qint32 zoneKey)
{
    // Both this case and a location without a setup row end in zero rows and a trace warning, not
    // in a failed import.
    if (t.nvcSetup->RecordCount() == 0) {
        u91Trace::TraceWarning(QStringLiteral("tblUXMA_NVCTable.RecordCount = 0"));
        UXMA_BlankNVCRecords(zoneKey, location);
        return;
    }
    t.nvcSetup->Seek(QStringLiteral("="), {code, location});
    if (t.nvcSetup->NoMatch()) {
        u91Trace::TraceWarning(QStringLiteral("tblUXMA_NVCTable.NoMatch for ") + code +
                               QStringLiteral(" ") + QString::number(location));
        UXMA_BlankNVCRecords(zoneKey, location);
        return;
    }
    // The setup row leads from zone and location to a table ID, and that ID with resource and
    // level finds each single value in NVCTable.
    const QString tableID = u19RowData::FieldString(*t.nvcSetup, QStringLiteral("TableID"));
    const qint32 locationKey = PrepRows::LocationKey(zoneKey, location);
    dao::Recordset& nvc = PrepDatatables::NVCPerAcreRS();
    const QStringList keys{QStringLiteral("FMZRLKey"), QStringLiteral("ResourceNumber")};
    for (qint32 resource = 1; resource <= PrepRows::ResourceCount; ++resource) {
        // One source row per level becomes one prep row per resource: the value of level 1 goes to
        // values[0] and from there to FIL1. All levels are read before the prep row is written.
        float values[PrepRows::LevelCount];
        for (qint32 level = 1; level <= PrepRows::LevelCount; ++level) {
            t.nvcTable->Seek(QStringLiteral("="), {tableID, resource, level});
            values[level - 1] = u19RowData::FieldSingle(*t.nvcTable, QStringLiteral("WPANRVCBF"));
        }
        PrepRows::WriteRow(nvc, keys, {locationKey, resource}, [&] {
            for (qint32 level = 1; level <= PrepRows::LevelCount; ++level)
                nvc.SetField(QStringLiteral("FIL%1").arg(level), values[level - 1]);
        });
    }
}

// Appends every zone of the outside file; the zones whose count was cut to 99 are listed.
void CopyZones(UXMATables& t, QStringList& cut)
{
    const int nameSize = NameFieldSize();
    dao::Recordset& fmz = *t.fmz;
    for (fmz.MoveFirst(); !fmz.IsEOF(); fmz.MoveNext()) {
        const QString code = u19RowData::FieldString(fmz, FMZCode);
        // A negative count is taken as 0; such a zone is still added with its costs but has no
        // locations to copy.
        qint32 count = std::max<qint32>(u19RowData::FieldLong(fmz, QStringLiteral("RLCount")), 0);
        if (count > PrepRows::MaxLocations) {
            // The full count has to be noted before it is cut: a zone A1 with 120 locations is
            // listed as "A1 (120)" and goes on with 99.
            cut << QStringLiteral("%1 (%2)").arg(code).arg(count);
            count = PrepRows::MaxLocations;
        }
        QString name =
            code + QStringLiteral("-") + u19RowData::FieldString(fmz, QStringLiteral("Describe"));
        // The cut takes the end of the name, so the code in front survives longest: with a size of
        // 10, "A1-North slope" becomes "A1-North s".
        if (nameSize > 0 && name.size() > nameSize)
            name.truncate(nameSize);
        // The zone comes first because its new key is part of the keys of all the rows that
        // follow.
        const qint32 key = PrepRows::AddZone(name, count);
        u91Trace::TraceLine(
            QStringLiteral(" Copy FMZ %1 with %2 RLs to %3").arg(code).arg(count).arg(key));
        UXMA_CopyAAC(t, code, key);
        for (qint32 location = 1; location <= count; ++location)
            UXMA_CopyNVC(t, code, location, key);
    }
}

} // namespace

int UXMA_CopyFMZs()
{
    u91Trace::TraceLine(QStringLiteral("mImport.UXMA_CopyFMZs"));
    const QString path = OpenFileDialog();
    // An empty path stands for a cancelled dialog; nothing has been opened yet, so there is
    // nothing to close.
    if (path.isEmpty())
        return NoFileChosen;
    UXMATables tables;
    if (!OpenUXMATables(path, tables))
        return NotAUXMAFile;
    if (tables.fmz->RecordCount() == 0) {
        ui::MsgBox(QStringLiteral("No FMZs found in the file"));
        UXMA_Close(tables);
        return NoZones;
    }
    QStringList cut;
    try {
        ui::BusyPointer hourglass;
        // Pointer and transaction live inside the try block, so both are gone before the handler
        // runs: without a Commit the rows are undone, and the message appears after the busy
        // pointer has ended.
        dao::Transaction transaction(*u11Datafile::DatafileDB());
        CopyZones(tables, cut);
        transaction.Commit();
    } catch (const std::exception& error) {
        UXMA_Close(tables);
        const QString text = dao::ErrorText(error);
        u91Trace::TraceError(QStringLiteral("mImport.UXMA_CopyFMZs ") + path +
                             QStringLiteral(": ") + text);
        ui::MsgBox(QStringLiteral("The zones could not be imported; the file is unchanged.") +
                       CrLf + text,
                   ui::Buttons::OK, {}, ui::Icon::Critical);
        return ImportFailed;
    }
    // Closed before the notice, so the outside file is not held open while the user reads it. The
    // notice itself comes only after the commit, when the zones are really in the file.
    UXMA_Close(tables);
    if (!cut.isEmpty())
        ui::MsgBox(QStringLiteral("A zone has at most 99 representative locations; the first 99 "
                                  "were imported of:") +
                   CrLf + cut.join(CrLf));
    return ZonesAppended;
}

QString OpenFileDialog()
{
    u91Trace::TraceLine(QStringLiteral("mImport.OpenFileDialog"));
    ui::FileDialog dialog;
    dialog.title = QStringLiteral("Select UXMA file");
    dialog.folder = GetUXMAPath();
    dialog.fileName = QStringLiteral("UXMA0000.mdb");
    dialog.filter = QStringLiteral("UXMA files (*.mdb)|*.mdb|All Files (*.*)|*.*");
    dialog.filterIndex = 1;
    // The file has to exist, since the import only reads it; the suggested name is just a starting
    // point.
    dialog.mustExist = true;
    const ui::FileChoice choice = ui::services().ShowOpen(dialog);
    return choice.cancelled ? QString() : choice.path;
}

QString GetUXMAPath()
{
    u91Trace::TraceLine(QStringLiteral("GetUXMAPath"));
    const QDir folder(ProgramFolder::Path());
    // The folder is "costs" whatever the case of its name, as it is where it was first kept.
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.compare(QStringLiteral("costs"), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return ProgramFolder::Path();
}

void SetSourceOpener(SourceOpener opener)
{
    Opener() = std::move(opener);
}

std::unique_ptr<dao::SourceDatabase> OpenSource(const QString& path)
{
    // An empty function tests false, so setting nullptr brings back the Jet reader.
    if (Opener())
        return Opener()(path);
    return dao::JetDatabase::Open(path);
}

} // namespace mImport
