/*
 * Holds the table recordsets of the loaded prep file in one module-wide array, indexed by Table.
 * OpenRecordsets fills it once the database is attached, the accessors hand out references through
 * Open, and CloseDatafile empties it before closing the database. The array owns the recordsets,
 * so a reference from an accessor must not be kept past CloseDatafile or another OpenRecordsets.
 */
#include "prep/PrepDatatables.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Services.h"
#include "prep/PrepProperties.h"
#include "frame/PrepSchema.h"
#include "model/g34NVCResources.h"

#include <array>
#include <exception>
#include <memory>

namespace PrepDatatables {

namespace {

// In the order they are opened.
enum Table {
    ManagementGoals,
    FMZList,
    SuppressionPerAcreCost,
    SRMasterList,
    NVCResources,
    NVCPerAcre,
    // Not a table: its value, 6, sizes the arrays and ends the loops.
    TableCount
};

// Indexed by Table, so the names must keep the order of the enumerators.
const std::array<const char*, TableCount> TableNames = {"ManagementGoals",        "FMZList",
                                                        "SuppressionPerAcreCost", "SRMasterList",
                                                        "NVCResources",           "NVCPerAcre"};

std::array<std::unique_ptr<dao::Recordset>, TableCount> g_tables;

void CloseTables()
{
    for (std::unique_ptr<dao::Recordset>& rs : g_tables) {
        // Taken out of the array first, so the slot is empty even when Close throws, and one
        // failure does not keep the other tables from being closed.
        std::unique_ptr<dao::Recordset> open = std::move(rs);
        if (!open)
            continue;
        try {
            open->Close();
        } catch (const std::exception&) {
        }
    }
}

dao::Recordset& Open(Table table)
{
    if (!g_tables[table])
        throw dao::DaoError(dao::err::ObjectClosed,
                            QStringLiteral("Object invalid or no longer set: the table %1 of "
                                           "the prep file is not open.")
                                .arg(QString::fromLatin1(TableNames[table])));
    return *g_tables[table];
}

} // namespace

int OpenRecordsets()
{
    u91Trace::TraceLine(QStringLiteral("OpenRecordsets"));
    try {
        dao::Database* db = u11Datafile::DatafileDB();
        if (!db)
            throw dao::DaoError(dao::err::ObjectClosed, QStringLiteral("No prep file is open."));
        // Every field the worksheets read, before one of them fails on a field that is missing.
        const QStringList faults = PrepSchema::PrepFileFaults(*db);
        if (!faults.isEmpty())
            throw dao::DaoError(dao::err::NotADatabase, faults.join(QLatin1Char(' ')));
        // Filled aside, so g_tables never receives a partial set. When a table or index fails,
        // these are released as the exception leaves the block, before the handler calls
        // CloseDatafile.
        std::array<std::unique_ptr<dao::Recordset>, TableCount> opened;
        for (int t = 0; t < TableCount; ++t)
            opened[t] = db->OpenTable(QString::fromLatin1(TableNames[t]));
        for (int t = 0; t < TableCount; ++t)
            opened[t]->SetIndex(QStringLiteral("PrimaryKey"));
        CloseTables();
        g_tables = std::move(opened);
        return Opened;
    } catch (const std::exception& error) {
        u91Trace::TraceLine(dao::ErrorText(error));
        ui::MsgBox(QStringLiteral("The file does not appear to be a valid Tovala Devi file.") +
                   QStringLiteral("\r\n") + QStringLiteral("It cannot be opened."));
        u91Trace::TraceWarning(QStringLiteral("OpenRecordsets: Unsuccesful - unable to open file"));
        // Closes the database as well, so that a refused file does not stay attached without its
        // tables.
        CloseDatafile();
        return Failed;
    }
}

void CloseDatafile()
{
    u91Trace::TraceLine(QStringLiteral("PrepDatafile.CloseDatafile"));
    // The recordsets go before the database they were opened on.
    CloseTables();
    try {
        u11Datafile::CloseDatafile();
    } catch (const std::exception& error) {
        u91Trace::TraceError(QStringLiteral("PrepDatafile.CloseDatafile: ") +
                             dao::ErrorText(error));
    }
    // Outside the try, so what was cached from this file is dropped even when closing the database
    // failed.
    PrepProperties::ResetSRDataSource();
    g34NVCResources::ResetResourceNames();
}

bool RecordsetsOpen()
{
    // One empty slot is enough for the whole set to count as not open.
    for (const std::unique_ptr<dao::Recordset>& rs : g_tables)
        if (!rs)
            return false;
    return true;
}

dao::Recordset& ManagementGoalsRS()
{
    return Open(ManagementGoals);
}

dao::Recordset& FMZListRS()
{
    return Open(FMZList);
}

dao::Recordset& SuppressionPerAcreCostRS()
{
    return Open(SuppressionPerAcreCost);
}

dao::Recordset& SRMasterListRS()
{
    return Open(SRMasterList);
}

dao::Recordset& NVCPerAcreRS()
{
    return Open(NVCPerAcre);
}

} // namespace PrepDatatables
