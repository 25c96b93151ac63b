/*
 * Holds one recordset for each plan table in an array that the readers and writers of the plan
 * share. OpenRecordsets fills the array and then remembers the database it belongs to;
 * ClosePlanTables empties both again. TablesOpen compares that database with the loaded one, so
 * recordsets left from another file do not count as open. The read and write functions take a
 * recordset and find their row by a seek on the index chosen at opening, which is why they need
 * OpenRecordsets to have succeeded first.
 */
#include "plan/Marvikdata.h"

#include "frame/DataFileSchema.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "model/ListTargets.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Services.h"

#include <array>
#include <exception>
#include <memory>

namespace Marvikdata {

namespace {

// Must equal the number of PlanTable enumerators, and both orders below must name each table once,
// or a table would stay unopened or unclosed.
constexpr int TableCount = 8;

// The order in which the tables are opened.
constexpr std::array<PlanTable, TableCount> OpenOrder{
    PlanTable::Assessment, PlanTable::Risk,    PlanTable::Topics2,  PlanTable::Complexity,
    PlanTable::Need,       PlanTable::Topics3, PlanTable::Contents, PlanTable::Revalidation};
// The order in which they are closed.
constexpr std::array<PlanTable, TableCount> CloseOrder{
    PlanTable::Assessment, PlanTable::Revalidation, PlanTable::Risk,    PlanTable::Topics2,
    PlanTable::Complexity, PlanTable::Need,         PlanTable::Topics3, PlanTable::Contents};

// Indexed by the enumerator's value, not by the opening order. A null pointer means that the table
// is closed.
std::array<std::unique_ptr<dao::Recordset>, TableCount> g_tables;
// The database the recordsets were opened on.
const dao::Database* g_database = nullptr;

std::unique_ptr<dao::Recordset>& slot(PlanTable table)
{
    return g_tables[static_cast<std::size_t>(table)];
}

const QString KeyField = QStringLiteral("Key");

} // namespace

QString TableName(PlanTable table)
{
    switch (table) {
    case PlanTable::Assessment:
        return QStringLiteral("MarvikAssessment");
    case PlanTable::Risk:
        return QStringLiteral("MarvikRisk");
    case PlanTable::Topics2:
        return QStringLiteral("Marvik2Topics");
    case PlanTable::Complexity:
        return QStringLiteral("MarvikComplexity");
    case PlanTable::Need:
        return QStringLiteral("MarvikNeed");
    case PlanTable::Topics3:
        return QStringLiteral("Marvik3Topics");
    case PlanTable::Contents:
        return QStringLiteral("MarvikContents");
    case PlanTable::Revalidation:
        return QStringLiteral("MarvikRevalidation");
    }
    return QString();
}

int OpenRecordsets()
{
    u91Trace::TraceLine(QStringLiteral("OpenRecordsets"));
    try {
        // Recordsets of an earlier file are closed first, so the slots are empty before new ones
        // are put in.
        ClosePlanTables();
        dao::Database* db = u11Datafile::DatafileDB();
        if (!db)
            throw dao::DaoError(dao::err::ObjectClosed, QStringLiteral("No data file is open."));
        // All eight tables are opened before an index is set on one, so a file that lacks a table
        // fails in this first loop.
        for (PlanTable table : OpenOrder)
            slot(table) = db->OpenTable(TableName(table));
        for (PlanTable table : OpenOrder)
            slot(table)->SetIndex(QStringLiteral("PrimaryKey"));
        // Set last, so that TablesOpen stays false while the opening is incomplete or after it has
        // failed.
        g_database = db;
        return u11Datafile::OpenedFile;
    } catch (const std::exception& error) {
        u91Trace::TraceError(QStringLiteral("OpenRecordsets: ") + dao::ErrorText(error));
        RefuseFile();
        // Some tables may be open already when the failure comes; this releases them and the data
        // file before the caller gets the result.
        ClosePlanFile();
        return u11Datafile::Failed;
    }
}

std::vector<DataFileSchema::TableDef> TablesRead()
{
    std::vector<DataFileSchema::TableDef> tables;
    for (PlanTable table : OpenOrder) {
        // A copy, so taking out the Instructions field leaves the frame's own table definition
        // unchanged.
        DataFileSchema::TableDef def = *DataFileSchema::FindCurrentTable(TableName(table));
        std::erase_if(def.fields, [](const dao::FieldDef& f) {
            return f.name == QLatin1String("Instructions");
        });
        tables.push_back(std::move(def));
    }
    return tables;
}

void RefuseFile()
{
    ui::MsgBox(QStringLiteral("The file does not appear to be a valid Tovala Devi file.") +
               QStringLiteral("\r\n") + QStringLiteral("It cannot be opened."));
    u91Trace::TraceWarning(QStringLiteral("OpenRecordsets: Unsuccesful - unable to open file"));
}

void ClosePlanTables()
{
    for (PlanTable table : CloseOrder) {
        // The slot is emptied before Close is called. If Close throws, the slot is null all the
        // same and the recordset is destroyed at the end of this pass.
        std::unique_ptr<dao::Recordset> rs = std::move(slot(table));
        if (!rs)
            continue;
        try {
            rs->Close();
        } catch (...) {
            // A recordset that closed with its database is already closed.
        }
    }
    g_database = nullptr;
}

void ClosePlanFile()
{
    ClosePlanTables();
    // An error here must not escape, because OpenRecordsets calls this from its own catch block
    // and still has to return its failure result.
    try {
        u11Datafile::CloseDatafile();
    } catch (...) {
    }
}

// Needs three things: the remembered database is still the loaded one, the frame reports it
// loaded, and no slot is null.
bool TablesOpen()
{
    if (!g_database || g_database != u11Datafile::DatafileDB() || !u11Datafile::DatabaseLoaded())
        return false;
    for (const auto& rs : g_tables)
        if (!rs)
            return false;
    return true;
}

// The reference is valid until ClosePlanTables destroys the recordset, so fetch it again after a
// file is closed or opened.
dao::Recordset& Recordset(PlanTable table)
{
    const std::unique_ptr<dao::Recordset>& rs = slot(table);
    if (!rs)
        throw dao::DaoError(dao::err::ObjectClosed,
                            QStringLiteral("The table %1 is not open.").arg(TableName(table)));
    return *rs;
}

// With highest 2, a stored 2 is returned, while a stored 3 or -1 gives 0. Callers therefore cannot
// tell a damaged value from a true 0. Database errors other than a type mismatch or an overflow
// are passed on.
qint32 ReadNumber(dao::Recordset& rs, qint32 key, const QString& field, qint32 highest)
{
    rs.Seek(QStringLiteral("="), key);
    if (rs.NoMatch())
        return 0;
    qint32 value = 0;
    try {
        value = u19RowData::FieldLong(rs, field);
    } catch (const dao::DaoError& error) {
        // Text that is no number, or a number too big: the file is damaged there.
        if (error.Number() != dao::err::TypeMismatch && error.Number() != dao::err::Overflow)
            throw;
        return 0;
    }
    return value >= 0 && value <= highest ? value : 0;
}

qint32 ScalePosition(dao::Recordset& rs, qint32 key)
{
    return ReadNumber(rs, key, QStringLiteral("Value"), 2);
}

qint32 Answer(dao::Recordset& rs, qint32 key)
{
    return ReadNumber(rs, key, QStringLiteral("Answer"), 2);
}

qint32 ComplexityValue(dao::Recordset& rs, qint32 key)
{
    return ReadNumber(rs, key, QStringLiteral("Value"), 5);
}

void WriteNumber(dao::Recordset& rs, qint32 key, const QString& field, qint32 value,
                 const std::optional<QVariantMap>& newRow)
{
    rs.Seek(QStringLiteral("="), key);
    if (rs.NoMatch()) {
        if (!newRow)
            throw dao::DaoError(dao::err::NoCurrentRecord,
                                QStringLiteral("Row %1 is missing from the file.").arg(key));
        rs.AddNew();
        try {
            // The key goes in first and the number last, so the number wins if newRow also has an
            // entry for the same field.
            rs.SetField(KeyField, key);
            for (auto it = newRow->constBegin(); it != newRow->constEnd(); ++it)
                rs.SetField(it.key(), it.value());
            rs.SetField(field, value);
            rs.Update();
        } catch (...) {
            // Drops the half-made row so that the shared recordset is not left in the middle of an
            // edit; the error still reaches the caller.
            rs.CancelUpdate();
            throw;
        }
        return;
    }
    // The write is skipped only for a stored value that is not text and equals the new one. A Null
    // is replaced even by 0, although both read as 0, and the text "2" is replaced by the number
    // 2.
    const QVariant stored = rs.Field(field);
    if (!stored.isNull() && stored.canConvert<qint32>() && stored.typeId() != QMetaType::QString &&
        stored.toInt() == value)
        return;
    rs.Edit();
    try {
        rs.SetField(field, value);
        rs.Update();
    } catch (...) {
        rs.CancelUpdate();
        throw;
    }
}

// All the fields go into one Update, so a failure at one of them cancels the changes to the others
// too. Unlike WriteNumber it does not compare first and writes at every call.
void WriteTexts(dao::Recordset& rs, qint32 key, const QVariantMap& fields)
{
    rs.Seek(QStringLiteral("="), key);
    if (rs.NoMatch())
        throw dao::DaoError(dao::err::NoCurrentRecord,
                            QStringLiteral("Row %1 is missing from the file.").arg(key));
    rs.Edit();
    try {
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            rs.SetField(it.key(), it.value());
        rs.Update();
    } catch (...) {
        rs.CancelUpdate();
        throw;
    }
}

void FillHeadingList(dao::Recordset& rs, ListTarget& list)
{
    list.Clear();
    // An empty table leaves the list cleared and never reaches MoveFirst.
    if (rs.RecordCount() <= 0)
        return;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        list.AddItem(u19RowData::FieldString(rs, QStringLiteral("Heading")));
        // Attaches the key to the entry added last, so it has to follow AddItem directly.
        list.SetNewestItemData(u19RowData::FieldLong(rs, KeyField));
    }
}

// The comparison is case-sensitive: "yes" counts as undecided.
NeedDecision StoredNeedDecision()
{
    const QString stored = u14Properties::Property_Get(QStringLiteral("MarvikNeed"));
    if (stored == QLatin1String("Yes"))
        return NeedDecision::Needed;
    if (stored == QLatin1String("No"))
        return NeedDecision::NotNeeded;
    return NeedDecision::Undecided;
}

} // namespace Marvikdata
