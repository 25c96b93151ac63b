#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The suppression resource master list of the loaded prep file (SRMasterList), as the master
// list worksheet changes it: a resource added, one deleted, and the rows of its grid written
// at the commit. Every operation is one change of the file.
namespace PrepSRMaster {

// One resource as the worksheet's grid row holds it.
struct Row
{
    qint32 key = 0;
    qint32 position = 0;
    QString longName;
    QString shortName;
    QString units;
    float cost = 0;
};

// Every resource in position order (Sequence); one the list gained without a position (added
// since the last commit) has position 0.
std::vector<Row> ReadRows();
// Adds a resource without a position (the next commit gives it one, as its grid row shows it)
// and returns its new key.
qint32 AddResource(const QString& longName, const QString& shortName, const QString& unitType,
                   const QString& units, float cost);
// Deletes the resource of the key; false, and a trace warning, when the file has no such row.
bool DeleteResource(qint32 key);
// Writes every row whose position, names, units or cost differ from its stored row (letter
// case included), all together or none; rows the same as stored are not written.
void WriteRows(const std::vector<Row>& rows);

} // namespace PrepSRMaster
