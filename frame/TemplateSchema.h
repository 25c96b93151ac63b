#pragma once

#include "frame/DataFileSchema.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dao {
class Database;
}

// The data-file template "TVL.new": a data file of the older layout "4.00.00" holding the seed
// rows of a new analysis. Every new data file is a copy of it that the open upgrades, and the
// conversion of legacy files fills a copy of it, so it must stay in the older layout.
namespace TemplateSchema {

inline constexpr const char* TemplateFormatID = "4.00.00";
inline constexpr const char* TemplateFileName = "TVL.new";

// Every table of the older layout as the template holds it, in creation order: the tables the
// upgrade reads with their older fields, and the tables the upgrade leaves as they are.
const std::vector<DataFileSchema::TableDef>& OlderTables();

// The definition of one older-layout table by name (case-insensitive); nullptr when none.
const DataFileSchema::TableDef* FindOlderTable(const QString& name);

// Creates every table of the older layout, without rows, in an empty database.
void CreateOlderTables(dao::Database& db);

// Writes the seed rows of the template into the older tables (all in one transaction) and
// sets every auto-increment counter one above the highest key its table holds (1 for an
// empty table).
void WriteSeedRows(dao::Database& db);

// Creates the complete template at path, replacing a file there: generated under a temporary
// name beside it and renamed over it only when complete, so that the path holds either the
// previous file or the whole new template. Throws dao::DaoError or std::runtime_error.
void WriteTemplate(const QString& path);
// The names of the fourteen net value change resources, in their numbering order; the prep
// files use the same list so that imported zones line up.
const QStringList& NVCResourceNames();

} // namespace TemplateSchema
