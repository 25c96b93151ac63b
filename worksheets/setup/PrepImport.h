#pragma once

#include "worksheets/setup/PrepFile.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace tovala {

// A run of the import that did not complete: what failed, in words for the user ("Importing
// the FMZ North-2 failed: ..."). The data file is as it was before the run.
class ImportFailure : public std::runtime_error
{
public:
    explicit ImportFailure(const QString& text)
        : std::runtime_error(text.toStdString()), m_text(text)
    {
    }
    QString Text() const { return m_text; }

private:
    QString m_text;
};

// What one run imports: the areas and zone locations chosen, in list order, whether the
// resource master list comes along, and the file's name recorded as ImportFCD.
struct ImportChoice
{
    std::vector<PrepFile::Goal> goals;
    std::vector<PrepFile::Location> locations;
    bool masterList = false;
    QString fileName;
};

// The import of a prep file into the loaded data file: the resource master list with its
// source note, resource management areas and zones with their cost and net value change
// tables. A run is one transaction.
namespace PrepImport {

// Whether the run brings the master list: only into a data file that was never imported into
// (ImportFCD empty) and has no resource use yet.
bool MasterListDue();
// Whether the data file's master list differs from the one a new data file starts with (the
// template's), so that replacing it would lose the user's edits. An empty list has nothing to
// lose; a template that cannot be read counts the list as changed.
bool MasterListChanged();
// The names of the chosen locations that the data file already holds as zones, in list order.
QStringList ExistingZones(const std::vector<PrepFile::Location>& locations);

// The master list as it is to be stored: every unit type "time" or "item", whatever its
// letter case and surrounding blanks. A row with any other unit type refuses the list: an
// ImportFailure that names it.
std::vector<PrepFile::Resource> CheckedMasterList(const PrepFile& prep);

// The run: the master list when chosen, then every area, then every location, then
// ImportFCD = the file's name, all in one transaction. On any failure the transaction is
// rolled back, the data model's caches of what it touched are dropped, and an ImportFailure
// says what failed. Afterwards the zone and resource caches reload with the new rows.
void Run(const PrepFile& prep, const ImportChoice& choice);

// The steps of a run, each writing at once into the loaded data file.
// All SRTypes rows replaced by the list; the prep file's SRDataSource taken over.
void ImportSRMasterList(const PrepFile& prep, const std::vector<PrepFile::Resource>& list);
// A new area after the others, its explanation as a rich-text body of one paragraph per line.
void ImportRMA(const PrepFile& prep, qint32 key);
// A new zone named after the location ("North-2") with its cost and net value change rows;
// returns the new zone's key.
qint32 ImportFMZRL(const PrepFile& prep, qint32 locationCode);
// The nine cost rows of the prep zone, under the new zone.
void ImportPerAcreCost(const PrepFile& prep, qint32 zoneKey, qint32 newKey);
// The fourteen net value change rows of the location, under the new zone.
void ImportNVCPerAcre(const PrepFile& prep, qint32 locationCode, qint32 newKey);

} // namespace PrepImport

} // namespace tovala
