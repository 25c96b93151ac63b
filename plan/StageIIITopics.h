#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <memory>

namespace dao {
class SourceDatabase;
}

// The Stage III topics beyond their worksheet: the import of their bodies from another data
// file and their export as one rich-text document. The other file is only read. An import reads
// everything it will write first (ReadImport), then writes it in one change of the open file
// (WriteImport), so a failure leaves the open file as it was. A "3.00.00" file gives its topics
// by the map of the older edition's topics (LegacyFormat), as its conversion does.
namespace StageIIITopics {

// A heading as a rich-text document of its own: bold Arial, 11 points for a heading that begins
// with two blanks (a subtopic, the blanks kept), else 12 points.
QByteArray HeadingDocument(const QString& heading);

// What the other file gives: the bodies by the key of the open file's topic they go to.
struct Import
{
    enum class Kind {
        SameFormat, // paired by key with the open file's topics
        Legacy,     // a "3.00.00" file through the map of old headings
        Refused     // another format, or a file without a format row: nothing to import
    };
    Kind kind = Kind::Refused;
    QMap<qint32, QString> bodies;
    // Same format: topics of the other file that the open file does not have.
    int unmatched = 0;
};

// The other data file opened for reading only: a file of ours, or a Jet database of the older
// programs (recognised by its header). Throws dao::DaoError when it cannot be opened.
std::unique_ptr<dao::SourceDatabase> OpenSource(const QString& path);
// Reads the other file against the open file's format ("04.01.01"). Throws dao::DaoError, having
// read no row, when a table it reads lacks a field it reads or has one of another kind (a key
// that is no number, a format, heading or body that is no text).
Import ReadImport(dao::SourceDatabase& other, const QString& ownFormat);
// Writes the bodies into the open file's topics, all or none; a key the open file lacks is an
// error (dao::DaoError) and nothing is written.
void WriteImport(const QMap<qint32, QString>& bodies);

// Every topic of the open file in key order, its heading document followed by its body as
// stored, joined into one rich-text document; empty when the file has no topics.
QByteArray ExportDocument();

} // namespace StageIIITopics
