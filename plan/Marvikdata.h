#pragma once

#include "frame/DataFileSchema.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <vector>

class ListTarget;

namespace dao {
class Recordset;
}

// The plan's eight tables in the loaded data file: one table-type recordset on each, index
// "PrimaryKey", opened after every successful open of a file and shared by the plan's
// worksheets and report pages for as long as the file is loaded. Closing the database closes
// them with it (each then refuses every use until OpenRecordsets opens them on the next file).
//
// The readers below are the one place of the plan's rules for stored values: a missing row,
// a Null field, text that is no number or a number outside the scale reads as the scale's
// neutral value 0, so a damaged file shows defaults instead of failing a worksheet or a page.
namespace Marvikdata {

enum class PlanTable {
    Assessment,   // MarvikAssessment: Key 1 to 5, Question, Answer
    Risk,         // MarvikRisk: Key 1 to 4, Value
    Topics2,      // Marvik2Topics: Key, Heading, Body (plain text)
    Complexity,   // MarvikComplexity: Key 1 to 12, Dimension, Weight, Value
    Need,         // MarvikNeed: Key 1 to 4, Value
    Topics3,      // Marvik3Topics: Key, Heading, Body (rich text)[, Instructions]
    Contents,     // MarvikContents: the documentation checklist
    Revalidation, // MarvikRevalidation: Key 1 to 6, Question, Answer
};

// The table's name in the data file ("MarvikAssessment" ...).
QString TableName(PlanTable table);

// The eight tables as the plan reads them, which the data-file open checks field by field before
// it writes anything to a file (u11Datafile::SetOwnTables): every field of each but the
// instructions of the Stage III topics, which an older plan lacks and shows none of.
std::vector<DataFileSchema::TableDef> TablesRead();
// What the plan tells the user of a file whose plan tables cannot be opened or read: the file is
// no plan file it can work on (the message, and the trace warning).
void RefuseFile();

// Opens the eight recordsets on the loaded file, in the order Assessment, Risk, Topics2,
// Complexity, Need, Topics3, Contents, Revalidation: 1 when all are open; 3 after a failure,
// which was shown, logged, and closed the data file.
int OpenRecordsets();
// Closes the eight recordsets, ignoring every error.
void ClosePlanTables();
// ClosePlanTables, then the data file.
void ClosePlanFile();

// Whether the eight recordsets are open on the loaded file.
bool TablesOpen();
// The shared recordset of a table; dao::DaoError (ObjectClosed) while the tables are not open.
dao::Recordset& Recordset(PlanTable table);

// The number in field of the row with the key, when it lies within 0 to highest; else 0 (the
// row missing, the field Null, not a number, or out of range). The recordset is left on the
// row when there is one.
qint32 ReadNumber(dao::Recordset& rs, qint32 key, const QString& field, qint32 highest);
// A scale position (MarvikRisk, MarvikNeed): 0, 1 or 2.
qint32 ScalePosition(dao::Recordset& rs, qint32 key);
// An answer (MarvikAssessment, MarvikRevalidation): 0 unanswered, 1 Yes, 2 No.
qint32 Answer(dao::Recordset& rs, qint32 key);
// A complexity value (MarvikComplexity): 0 not rated, 1 to 5.
qint32 ComplexityValue(dao::Recordset& rs, qint32 key);

// Writes a number to field of the row with the key; nothing when the field holds it already.
// A row the file lacks is added with the key, the number and the fields of newRow (the table's
// own texts for the key); without newRow a missing row is an error (dao::DaoError
// NoCurrentRecord).
void WriteNumber(dao::Recordset& rs, qint32 key, const QString& field, qint32 value,
                 const std::optional<QVariantMap>& newRow = std::nullopt);

// Writes text fields of the row with the key (a topic's Heading, Body); a missing row is an
// error (dao::DaoError NoCurrentRecord): the topics are the file's own and are never added.
void WriteTexts(dao::Recordset& rs, qint32 key, const QVariantMap& fields);
// Fills a list with the Heading of every row in key order, each entry carrying its Key.
void FillHeadingList(dao::Recordset& rs, ListTarget& list);

// The need decision stored in the Properties key "MarvikNeed": exactly "Yes" or "No"; any
// other text, and no row, leave it undecided.
enum class NeedDecision { Undecided, Needed, NotNeeded };
NeedDecision StoredNeedDecision();

} // namespace Marvikdata
