#pragma once

#include "frame/DataFileSchema.h"

#include <QString>
#include <vector>

namespace dao {
class Database;
}

// The unit names file "fcdname.dat" that the naming dialog of a new prep file searches: the
// administrative units (national forests and BLM districts) with their three-character
// identifiers and their states. The dialog only reads it.
namespace UnitNames {

inline constexpr const char* FileName = "fcdname.dat";

// One administrative unit in one state. The same identifier may belong to units in other
// states.
struct Unit
{
    const char* unitID; // three upper-case letters or digits
    const char* state;  // two-letter abbreviation, upper case
    const char* unitName;
};

// The two tables of the file, in creation order: Properties and Units. Each table's first
// index is its primary index "PrimaryKey".
const std::vector<DataFileSchema::TableDef>& Tables();

// Every unit the file lists, in the order it is written.
const std::vector<Unit>& Units();

// Creates the two tables and writes every unit (in one transaction).
void WriteTables(dao::Database& db);

// Creates the complete unit names file at path, replacing a file there; the path holds either
// the previous file or the whole new one. Throws dao::DaoError or std::runtime_error.
void WriteUnitNames(const QString& path);

} // namespace UnitNames
