#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace dao {
class SourceDatabase;
}

// The import of fire management zones from an outside initial-attack analysis database (UXMA,
// a Jet ".mdb" file written by another program), read only. Every zone of its table FMZ, in
// FMZCode order, is appended to the loaded prep file with its cost per acre by fire size (at
// most nine classes of AAC, lowest UpAcres first, the rest as rows with keys only) and, for each
// representative location, the fourteen net value change rows that its NVCSetup row names in
// NVCTable (zeros for a location without one). Nothing already in the prep file is changed.
//
// The whole import is one transaction: a failure part-way leaves the prep file as it was. A
// zone with more than 99 locations (the most the location keys hold) brings its first 99, and
// the user is told; a name longer than the zone name field holds is cut to the field.
//
// The outside file is read through dao::SourceDatabase: the Jet reader (mdbtools) for the real
// files; tests put a reader of small SQLite tables in its place. The four tables FMZ, AAC,
// NVCSetup and NVCTable and their indexes FMZCode, FMZRow, FMZRL and NVCTable are required, and
// every field the import reads of them, each of the kind it reads (the zone codes and names
// text, the counts, sizes, costs and values numbers): a file without them is no UXMA file and
// nothing is written. The key fields of an index are the ones the file itself gives it. As in Jet,
// text keys compare without regard to letter case: the zones are read in that order, and a zone's
// AAC rows and NVCSetup rows are found whatever the case of their codes (the reader's text columns
// collate without case, for the letters A to Z; other letters compare as they are).
namespace mImport {

// Result codes.
constexpr int ZonesAppended = 1;
constexpr int NoFileChosen = 2;
constexpr int NotAUXMAFile = 3;
constexpr int NoZones = 12;
// The whole import was rolled back after a failure while rows were written (told to the user).
constexpr int ImportFailed = 4;

// A whole import: the file dialog, the outside file, the rows; the result code.
int UXMA_CopyFMZs();
// The open dialog of UXMA files; the chosen path, "" when cancelled.
QString OpenFileDialog();
// The folder the dialog starts in: the program folder's "costs" folder (whatever the case of
// its name), else the program folder.
QString GetUXMAPath();

// How an outside file is opened for reading; the Jet reader unless a test put another in place
// (nullptr: the Jet reader again).
using SourceOpener = std::function<std::unique_ptr<dao::SourceDatabase>(const QString& path)>;
void SetSourceOpener(SourceOpener opener);
// The outside file at path through the opener in force.
std::unique_ptr<dao::SourceDatabase> OpenSource(const QString& path);

} // namespace mImport
