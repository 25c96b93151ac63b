/*
 * Carries topic bodies between data files in two steps and joins the topics into one document.
 * ReadImport takes the source from OpenSource, lets its format row pick one of two readers, and
 * returns a map of bodies by key, which WriteImport later stores. The same-format reader,
 * WriteImport and ExportDocument share the open file's Topics3 recordset, so its current row does
 * not survive these calls.
 */
#include "plan/StageIIITopics.h"

#include "frame/DataFileSchema.h"
#include "frame/LegacyFormat.h"
#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "plan/Marvikdata.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/JetDatabase.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"

#include <QList>

namespace StageIIITopics {

namespace {

const QString KeyField = QStringLiteral("Key");
const QString HeadingField = QStringLiteral("Heading");
const QString BodyField = QStringLiteral("Body");

// Seek looks values up in the current index, so the index must be set before the recordset is
// used.
std::unique_ptr<dao::Recordset> openKeyed(dao::SourceDatabase& db, const QString& table)
{
    std::unique_ptr<dao::Recordset> rs = db.OpenTable(table);
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

using DataFileSchema::Reading;

// A table of the other file must have the fields the import reads of it, each of the kind it
// reads, before a row of it is read: a file where one is missing or of another kind is no file
// to import from.
void checkTable(const dao::SourceDatabase& other, const DataFileSchema::TableRead& table)
{
    const QString fault = DataFileSchema::ReadFault(other, table);
    if (!fault.isEmpty())
        throw dao::DaoError(dao::err::NotADatabase, fault);
}

// The other file's format: the Properties row DataFormatID; "" when it has none.
QString formatOf(dao::SourceDatabase& other)
{
    checkTable(other, {"Properties", {{"Property", Reading::Text}, {"Value", Reading::Text}}});
    std::unique_ptr<dao::Recordset> properties = openKeyed(other, QStringLiteral("Properties"));
    // NoMatch is not tested: a missing row reads as "", which ReadImport accepts as neither
    // format.
    properties->Seek(QStringLiteral("="), QStringLiteral("DataFormatID"));
    const QString format = u19RowData::FieldString(*properties, QStringLiteral("Value"));
    properties->Close();
    return format;
}

void readSameFormat(dao::SourceDatabase& other, Import& import)
{
    checkTable(other, {"Marvik3Topics", {{"Key", Reading::Number}, {"Body", Reading::Text}}});
    std::unique_ptr<dao::Recordset> theirs = openKeyed(other, QStringLiteral("Marvik3Topics"));
    dao::Recordset& ours = Marvikdata::Recordset(Marvikdata::PlanTable::Topics3);
    if (theirs->RecordCount() > 0) {
        for (theirs->MoveFirst(); !theirs->IsEOF(); theirs->MoveNext()) {
            const qint32 key = u19RowData::FieldLong(*theirs, KeyField);
            // A key the open file lacks is left out here because WriteImport would fail on it.
            // With keys 1, 2 and 9 there and only 1 and 2 here, two bodies are kept and unmatched
            // becomes 1.
            ours.Seek(QStringLiteral("="), key);
            if (ours.NoMatch()) {
                ++import.unmatched;
                continue;
            }
            import.bodies.insert(key, u19RowData::FieldString(*theirs, BodyField));
        }
    }
    theirs->Close();
}

void readLegacy(dao::SourceDatabase& other, Import& import)
{
    checkTable(other, LegacyFormat::Stage3TopicsRead());
    std::unique_ptr<dao::Recordset> old = openKeyed(other, QStringLiteral("MarvikTopics"));
    // The map leads the loop, not the old table: an old topic it does not name is passed over and
    // not counted in unmatched.
    for (const LegacyFormat::TopicMapRow& topic : LegacyFormat::Stage3TopicMap()) {
        old->Seek(QStringLiteral("="), topic.oldKey);
        // The whole heading, letter case and blanks included, decides; a missing row never
        // matches.
        if (u19RowData::FieldString(*old, HeadingField) != QLatin1String(topic.heading))
            continue;
        import.bodies.insert(
            topic.newKey, LegacyFormat::CarriedTopicBody(u19RowData::FieldString(*old, BodyField)));
    }
    old->Close();
}

} // namespace

// The 12 bytes cut off are the length of "\fs20 \pard " (5 + 1 + 5 + 1); if the header's ending
// changes, this count must change with it.
QByteArray HeadingDocument(const QString& heading)
{
    // RtfHeaderTabbed without its size and paragraph ("\fs20 \pard ").
    static const QByteArray prologue = rtf::RtfHeaderTabbed().chopped(12);
    // \fs counts half points, so 22 gives 11 points and 24 gives 12. A heading with a single
    // leading blank still gets 24.
    const QByteArray size =
        heading.startsWith(QLatin1String("  ")) ? "\\fs22\\b \\pard " : "\\fs24\\b \\pard ";
    return prologue + size + rtf::EscapedText(heading) + "\\par }";
}

std::unique_ptr<dao::SourceDatabase> OpenSource(const QString& path)
{
    if (dao::JetDatabase::IsJetFile(path))
        return dao::JetDatabase::Open(path);
    return dao::Database::Open(path, dao::OpenMode::ReadOnly);
}

Import ReadImport(dao::SourceDatabase& other, const QString& ownFormat)
{
    Import import;
    // A format that fits neither branch is no error: kind stays Refused and the map empty. The
    // test for an empty format keeps a file without a format row from matching an empty ownFormat.
    const QString format = formatOf(other);
    if (format == QLatin1String(LegacyFormat::LegacyFormatID)) {
        import.kind = Import::Kind::Legacy;
        readLegacy(other, import);
    } else if (format == ownFormat && !format.isEmpty()) {
        import.kind = Import::Kind::SameFormat;
        readSameFormat(other, import);
    }
    return import;
}

void WriteImport(const QMap<qint32, QString>& bodies)
{
    dao::Recordset& topics = Marvikdata::Recordset(Marvikdata::PlanTable::Topics3);
    // An exception from WriteTexts skips the Commit, and the bodies written before it are dropped
    // with the transaction.
    dao::Transaction change(*u11Datafile::DatafileDB());
    for (auto it = bodies.constBegin(); it != bodies.constEnd(); ++it)
        Marvikdata::WriteTexts(topics, it.key(), {{BodyField, it.value()}});
    change.Commit();
}

QByteArray ExportDocument()
{
    dao::Recordset& topics = Marvikdata::Recordset(Marvikdata::PlanTable::Topics3);
    QList<QByteArray> pieces;
    if (topics.RecordCount() > 0) {
        for (topics.MoveFirst(); !topics.IsEOF(); topics.MoveNext()) {
            pieces << HeadingDocument(u19RowData::FieldString(topics, HeadingField));
            // An empty body still gives a piece, so each topic adds exactly two: three topics make
            // six.
            const QString body = u19RowData::FieldString(topics, BodyField);
            pieces << (body.isEmpty() ? rtf::EmptyRtf() : rtf::StoredBytes(body));
        }
    }
    return pieces.isEmpty() ? QByteArray() : rtf::JoinRtf(pieces);
}

} // namespace StageIIITopics
