#pragma once

#include "platform/dao/Schema.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace dao {
class Database;
class SourceDatabase;
} // namespace dao

// The tables of a data file in the current format "04.01.01": every table with its fields in
// their order, their types and sizes, and its primary index. This is the one description of the
// current layout; the upgrade of older files produces exactly these tables, and test fixtures
// build current-format files from it.
namespace DataFileSchema {

// The format version a current data file carries in its Properties row DataFormatID.
inline constexpr const char* CurrentFormatID = "04.01.01";

// What a table is for in the current format.
enum class TableRole {
    Analysis, // read and written by the main programs; a file without it cannot be worked on
    Plan,     // one of the eight tables of the implementation-plan program
    Kept      // left over from the older layout; nothing reads it any more
};

struct TableDef
{
    QString name;
    std::vector<dao::FieldDef> fields;
    std::vector<dao::IndexDef> indexes; // the first is the primary index "PrimaryKey"
    TableRole role = TableRole::Analysis;
};

// The Properties table that the data file, the prep file and the unit names file each hold:
// a key Property of up to 50 characters and its Value of up to 255.
TableDef PropertiesTable();

// Every table of the current format, in the order CreateCurrentTables creates them.
const std::vector<TableDef>& CurrentTables();

// The definition of one current-format table by name (case-insensitive); nullptr when the
// current format has no such table.
const TableDef* FindCurrentTable(const QString& name);

// Creates one table with its fields and indexes (no rows).
void CreateTable(dao::Database& db, const TableDef& table);

// Creates every table of the current format, without rows, in an empty database. Throws
// dao::DaoError when a table exists already.
void CreateCurrentTables(dao::Database& db);

// The Analysis tables of the current format that the open file lacks, in definition order;
// empty when the file has all of them.
QStringList MissingTables(const dao::Database& db);

// How a program reads a field of a file another program may have written: as a number, a text
// or a date, each from a field of that kind, or as text whatever kind the field is (a value only
// compared, shown or carried as its text).
enum class Reading { Number, Text, Date, AnyAsText };
// The kind of value a field type holds: Number, Text or Date.
Reading ReadingOf(dao::FieldType type);

// A table as a program reads it: the fields it reads and how it reads each.
struct TableRead
{
    QString name;
    std::vector<std::pair<QString, Reading>> fields;
};

// What keeps the file's table from being read so: "" when it is there with every field (names
// compare without letter case), each of a kind read as wanted; else what is wrong ("Outcomes
// has no field Name", "The field Key of FMZ is not of its type").
QString ReadFault(const dao::SourceDatabase& db, const TableRead& table);
// The faults of every table, in the order given; empty when all can be read.
QStringList ReadFaults(const dao::SourceDatabase& db, const std::vector<TableRead>& tables);

// What keeps the file's table from being read as the definition has it: "" when the table is
// there with every field of the definition, each of a type read as the defined one (a number
// as a number, a text as a text, a date as a date), and with the primary index on the same
// fields; else what is wrong ("Items has no field Body"). Names compare without letter case.
QString ShapeFault(const dao::SourceDatabase& db, const TableDef& table);
// The faults of every table, in the order given; empty when all can be read.
QStringList ShapeFaults(const dao::SourceDatabase& db, const std::vector<TableDef>& tables);

// The tables every data file holds, whatever its format (the older edition's included), and
// no prep file: Outcomes and Scores. A file with neither is no data file (one that lacks only
// one of them is a damaged data file, which the checks of its tables refuse); a file with
// either, or with a ProgramID row, which only data files carry, is no prep file.
bool HasDataFileTables(const dao::SourceDatabase& db);
bool HasAnyDataFileMark(dao::SourceDatabase& db);

} // namespace DataFileSchema
