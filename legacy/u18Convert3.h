#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace dao {
class Database;
class SourceDatabase;
} // namespace dao

// The conversion of a data file of the older edition (format "3.00.00") into a new data file
// made from the template "TVL.new": 26 fixed steps, table by table, then the upgrade to the
// current format. The old file is only ever read.
namespace u18Convert3 {

// Makes Convert300 the conversion that the data-file open runs for a "3.00.00" file. Every
// program that opens data files calls it once, from its main.
void RegisterConverter();

// Copies the closed old file at path into a new data file. Asks for the new file's name (the
// Save As dialog, which asks before an existing file is replaced; the old file itself and the
// template are refused), fills a copy of the template beside it from the old file, upgrades
// that copy to the current format, and only then puts it under the chosen name, so a file that
// stood there stays as it was until the new one is complete. Each step that fails is written to
// the trace and error logs with its number and the next step runs; the closing message says
// whether and how many steps failed.
//
// An old file of which a table the steps read lacks a field they read, or has one of a kind they
// cannot read, is damaged: it is refused before anything is asked or made, as a file that is
// no old data file is. A table the old file lacks fails only the steps that read it.
//
// True, with path set to the new file, when the new file was made (also after failed steps).
// False, with path unchanged and nothing left open, when the user cancelled (no message) or
// the old file could not be read or no new file could be made (a message says so).
bool Convert300(QString& path);

// The old file for reading only: a Jet database through the Jet reader, any other file as a
// data file of ours opened read-only. Throws dao::DaoError when it cannot be opened.
std::unique_ptr<dao::SourceDatabase> OpenOldFile(const QString& path);

// The generic table copies of the conversion. Each reads the old table whole before it writes,
// writes the new file only, and goes on past a row it cannot carry (a value that does not fit
// its field, a key held twice), adding a line that says so to failures. A table, listed field
// or index that is missing, or a failure of the file itself, throws dao::DaoError.

// Deletes every row of the table.
void ClearTable(dao::Database& target, const QString& table);

// Adds a row to newTable for each row of oldTable, in the old primary-key order, with the listed
// fields copied unchanged (a Null stays Null); its other fields take the table's defaults.
void AppendRows(dao::SourceDatabase& old, dao::Database& target, const QString& oldTable,
                const QString& newTable, const QStringList& fields, QStringList& failures);

// Copies the listed fields from the old rows to the new rows paired by position in primary-key
// order. New rows beyond the old ones keep their values; old rows beyond the new ones are not
// carried (one line in failures).
void OverwriteInOrder(dao::SourceDatabase& old, dao::Database& target, const QString& oldTable,
                      const QString& newTable, const QStringList& fields, QStringList& failures);

// For tables keyed by the field "Key" of which the template holds the rows 1 to n: a new row
// 1 to n takes the listed fields of the old row of its key, or is deleted when the old table has
// no such row; every old row above n is added under its own key. So every row keeps its old
// key, which other tables refer to.
void CopyKeyed(dao::SourceDatabase& old, dao::Database& target, const QString& oldTable,
               const QString& newTable, const QStringList& fields, int n, QStringList& failures);

} // namespace u18Convert3
