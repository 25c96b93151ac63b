#pragma once

#include "frame/Edition.h"

#include <QString>

namespace dao {
class Database;
class Recordset;
} // namespace dao

// The upgrade of a data file of format "4.00.00" or "3.93.00" (the two older layouts, treated
// alike) to the current format "04.01.01", in place, and the plain-text-to-rich-text service
// it uses.
namespace u17Convert4 {

// Upgrades the loaded data file: u11Datafile::DatafileDB() with its PropertiesRS(),
// stamping a file without ProgramID with u11Datafile::ProgramEdition(). See the overload.
void Convert4to41();

// Upgrades the open database db, whose Properties recordset (index "PrimaryKey") is
// properties, and stamps a file without a ProgramID row with the edition's stamp. The whole upgrade
// is one transaction: when any step fails, the file is left exactly as it was and the dao::DaoError
// is thrown on to the caller (an outcome number outside 1 to 9 or two outcomes that would get
// the same key fail it as well).
void Convert4to41(dao::Database& db, dao::Recordset& properties, Edition edition);

// The opening of every rich text the system builds (rtf::RtfHeader as text).
QString RtfHeader();

// The plain text as rich text in the style of RtfHeader (rtf::PlainTextToRtf as text).
QString PlainTextToRtf(const QString& text);

} // namespace u17Convert4
