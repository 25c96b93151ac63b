#pragma once

#include "frame/DataFileSchema.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dao {
class Database;
class SourceDatabase;
} // namespace dao

// The layout of a prep data file (*.fcd): its seven tables with their fields, auto-increment
// keys and indexes, the format label, and the template "FCD.new" every new prep file is a copy
// of. The prep program writes the file and the main program's import reads it: the layout
// lies below both, so that neither program's code depends on the other's.
namespace PrepSchema {

// The format a current prep file carries in its Properties row DataFormatID.
inline constexpr const char* CurrentFormatID = "4.01.01";
inline constexpr const char* TemplateFileName = "FCD.new";

// Every table of a current prep file, in creation order: Properties, then the six data tables
// ManagementGoals, FMZList, SuppressionPerAcreCost, SRMasterList, NVCResources and NVCPerAcre.
// Each table's first index is its primary index "PrimaryKey".
const std::vector<DataFileSchema::TableDef>& Tables();

// The definition of one table by name (case-insensitive); nullptr when a prep file has none.
const DataFileSchema::TableDef* FindTable(const QString& name);

// Creates every table, without rows, in an empty database. Throws dao::DaoError when a table
// exists already.
void CreateTables(dao::Database& db);

// What keeps an open file from being read as a prep file, one line each: a table of a data
// file or its edition stamp (the other kind of file), or a table that lacks a field, has one of
// another type or lacks its primary index; ManagementGoals is left out when withGoals is false
// (a "3.00.00" file has none). Empty when the file can be read as a prep file.
QStringList PrepFileFaults(dao::SourceDatabase& db, bool withGoals = true);

// The names of the fourteen resources of the net value change tables, resource 1 first.
const QStringList& NVCResourceNames();

// Writes the rows of the template (all in one transaction): the format label and the
// fourteen NVCResources rows, keys 1 to 14. The other tables stay empty.
void WriteTemplateRows(dao::Database& db);

// Creates the complete template at path, replacing a file there; the path holds either the
// previous file or the whole new template. Throws dao::DaoError or std::runtime_error.
void WriteFcdTemplate(const QString& path);

} // namespace PrepSchema
