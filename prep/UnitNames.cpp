/*
 * Builds the unit names file from lists compiled into the program. WriteUnitNames hands
 * WriteTables to the generated-file writer; WriteTables creates the tables from Tables and then
 * fills the Units table from Units. Both lists are built on first use and shared afterwards. The
 * table definitions and the unit list depend on each other: each identifier and state pair may
 * occur once, and every text must fit the width of its field.
 */
#include "prep/UnitNames.h"

#include "frame/SchemaBuilders.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "frame/GeneratedFile.h"

#include <memory>

namespace UnitNames {

using DataFileSchema::TableDef;

namespace {

using namespace SchemaBuilders;

// The dialog opens Properties only to see that the file is whole; it reads no row of it.
std::vector<TableDef> BuildTables()
{
    // The primary key joins identifier and state. UMF, for example, is listed under OR and under
    // WA; with UnitID alone as the key, the second row would be refused as a duplicate. The two
    // single-field indexes are there for lookups by identifier or by name, and they must allow
    // repeated values for the same reason.
    std::vector<TableDef> t;
    // Properties takes its definition from DataFileSchema instead of repeating it here, and it
    // comes first because WriteTables creates the tables in the order of this list.
    t.push_back(DataFileSchema::PropertiesTable());
    // A unit that spans two states has a row in each, so neither the identifier nor the name
    // is unique on its own.
    t.push_back({"Units",
                 {Text("UnitID", 3), Text("UnitName", 50), Text("State", 2)},
                 {Primary({"UnitID", "State"}), Index("UnitID", {"UnitID"}),
                  Index("UnitName", {"UnitName"})}});
    return t;
}

// The unit identifiers of the national interagency unit codes (without their state prefix).
// Several identifiers name different units in different states (LNF: Lolo, Lassen, Lincoln).
std::vector<Unit> BuildUnits()
{
    // Each entry follows the member order of Unit: identifier, state, name. The table has the name
    // before the state, and since all three members are plain character pointers, the compiler
    // would accept entries with the two swapped. An identifier may return under another state, as
    // CDD does for CA and ID, but a repeat within one state breaks the primary key and makes the
    // whole load fail. Forests come first, then the districts, each grouped by state.
    return {// National forests
            {"ANF", "CA", "Angeles National Forest"},
            {"BDF", "CA", "San Bernardino National Forest"},
            {"CNF", "CA", "Cleveland National Forest"},
            {"ENF", "CA", "Eldorado National Forest"},
            {"INF", "CA", "Inyo National Forest"},
            {"KNF", "CA", "Klamath National Forest"},
            {"LNF", "CA", "Lassen National Forest"},
            {"LPF", "CA", "Los Padres National Forest"},
            {"MDF", "CA", "Modoc National Forest"},
            {"MNF", "CA", "Mendocino National Forest"},
            {"PNF", "CA", "Plumas National Forest"},
            {"SHF", "CA", "Shasta-Trinity National Forest"},
            {"SNF", "CA", "Sierra National Forest"},
            {"SQF", "CA", "Sequoia National Forest"},
            {"SRF", "CA", "Six Rivers National Forest"},
            {"STF", "CA", "Stanislaus National Forest"},
            {"TNF", "CA", "Tahoe National Forest"},
            {"DEF", "OR", "Deschutes National Forest"},
            {"FWF", "OR", "Fremont-Winema National Forest"},
            {"MAF", "OR", "Malheur National Forest"},
            {"MHF", "OR", "Mt. Hood National Forest"},
            {"OCF", "OR", "Ochoco National Forest"},
            {"RSF", "OR", "Rogue River-Siskiyou National Forest"},
            {"SIF", "OR", "Siuslaw National Forest"},
            {"UMF", "OR", "Umatilla National Forest"},
            {"UPF", "OR", "Umpqua National Forest"},
            {"WIF", "OR", "Willamette National Forest"},
            {"WWF", "OR", "Wallowa-Whitman National Forest"},
            {"COF", "WA", "Colville National Forest"},
            {"GPF", "WA", "Gifford Pinchot National Forest"},
            {"OLF", "WA", "Olympic National Forest"},
            {"OWF", "WA", "Okanogan-Wenatchee National Forest"},
            {"UMF", "WA", "Umatilla National Forest"},
            {"BOF", "ID", "Boise National Forest"},
            {"CTF", "ID", "Caribou-Targhee National Forest"},
            {"IPF", "ID", "Idaho Panhandle National Forests"},
            {"NPF", "ID", "Nez Perce-Clearwater National Forests"},
            {"PAF", "ID", "Payette National Forest"},
            {"SCF", "ID", "Salmon-Challis National Forest"},
            {"STF", "ID", "Sawtooth National Forest"},
            {"BDF", "MT", "Beaverhead-Deerlodge National Forest"},
            {"BRF", "MT", "Bitterroot National Forest"},
            {"CGF", "MT", "Custer Gallatin National Forest"},
            {"FNF", "MT", "Flathead National Forest"},
            {"HLC", "MT", "Helena-Lewis and Clark National Forest"},
            {"KNF", "MT", "Kootenai National Forest"},
            {"LNF", "MT", "Lolo National Forest"},
            {"BHF", "WY", "Bighorn National Forest"},
            {"BTF", "WY", "Bridger-Teton National Forest"},
            {"SHF", "WY", "Shoshone National Forest"},
            {"HTF", "NV", "Humboldt-Toiyabe National Forest"},
            {"ASF", "UT", "Ashley National Forest"},
            {"DIF", "UT", "Dixie National Forest"},
            {"FIF", "UT", "Fishlake National Forest"},
            {"MLF", "UT", "Manti-La Sal National Forest"},
            {"UWF", "UT", "Uinta-Wasatch-Cache National Forest"},
            {"ARF", "CO", "Arapaho and Roosevelt National Forests"},
            {"PSF", "CO", "Pike and San Isabel National Forests"},
            {"RGF", "CO", "Rio Grande National Forest"},
            {"SJF", "CO", "San Juan National Forest"},
            {"WRF", "CO", "White River National Forest"},
            {"ASF", "AZ", "Apache-Sitgreaves National Forests"},
            {"CNF", "AZ", "Coronado National Forest"},
            {"COF", "AZ", "Coconino National Forest"},
            {"KNF", "AZ", "Kaibab National Forest"},
            {"PNF", "AZ", "Prescott National Forest"},
            {"TNF", "AZ", "Tonto National Forest"},
            {"CIF", "NM", "Cibola National Forest"},
            {"GNF", "NM", "Gila National Forest"},
            {"LNF", "NM", "Lincoln National Forest"},
            {"SNF", "NM", "Santa Fe National Forest"},
            {"BKF", "SD", "Black Hills National Forest"},
            // Bureau of Land Management districts
            {"CCD", "CA", "Central California District BLM"},
            {"CDD", "CA", "California Desert District BLM"},
            {"NOD", "CA", "Northern California District BLM"},
            {"BUD", "OR", "Burns District BLM"},
            {"MED", "OR", "Medford District BLM"},
            {"PRD", "OR", "Prineville District BLM"},
            {"VAD", "OR", "Vale District BLM"},
            {"BOD", "ID", "Boise District BLM"},
            {"CDD", "ID", "Coeur d'Alene District BLM"},
            {"IFD", "ID", "Idaho Falls District BLM"},
            {"TFD", "ID", "Twin Falls District BLM"},
            {"BMD", "NV", "Battle Mountain District BLM"},
            {"CCD", "NV", "Carson City District BLM"},
            {"ELD", "NV", "Elko District BLM"},
            {"EYD", "NV", "Ely District BLM"},
            {"SND", "NV", "Southern Nevada District BLM"},
            {"WID", "NV", "Winnemucca District BLM"},
            {"CCD", "UT", "Color Country District BLM"},
            {"HDD", "WY", "High Desert District BLM"},
            {"ASD", "AZ", "Arizona Strip District BLM"},
            {"CRD", "AZ", "Colorado River District BLM"},
            {"GDD", "AZ", "Gila District BLM"},
            {"PHD", "AZ", "Phoenix District BLM"},
            {"ABD", "NM", "Albuquerque District BLM"},
            {"FAD", "NM", "Farmington District BLM"},
            {"LCD", "NM", "Las Cruces District BLM"},
            {"PED", "NM", "Pecos District BLM"}};
}

} // namespace

const std::vector<TableDef>& Tables()
{
    // Built on the first call, so the list does not depend on the order in which static objects of
    // different source files are initialized. The reference stays valid until the program ends.
    static const std::vector<TableDef> tables = BuildTables();
    return tables;
}

const std::vector<Unit>& Units()
{
    // The entries hold only pointers to string literals, which live as long as the program, so
    // neither this list nor a copy of a Unit has text to free.
    static const std::vector<Unit> units = BuildUnits();
    return units;
}

void WriteTables(dao::Database& db)
{
    // The tables must exist before the Units table can be opened below. They are created before
    // the transaction begins, so the transaction covers only the unit rows.
    for (const TableDef& table : Tables())
        DataFileSchema::CreateTable(db, table);
    // Declared before the recordset on purpose: locals are destroyed in reverse order, so when a
    // row fails, the recordset goes away before the transaction ends.
    dao::Transaction transaction(db);
    std::unique_ptr<dao::Recordset> rs = db.OpenTable(QStringLiteral("Units"));
    // Rows are added without a seek for an existing one, because the table has just been created
    // and is empty. Running this on a database that already holds the units would not refresh
    // them.
    for (const Unit& unit : Units()) {
        rs->AddNew();
        // The literals in the list are plain ASCII, which Latin-1 conversion keeps unchanged. A
        // name with characters outside Latin-1 would need another conversion here.
        rs->SetField(QStringLiteral("UnitID"), QString::fromLatin1(unit.unitID));
        rs->SetField(QStringLiteral("UnitName"), QString::fromLatin1(unit.unitName));
        rs->SetField(QStringLiteral("State"), QString::fromLatin1(unit.state));
        rs->Update();
    }
    // The recordset is closed before the commit, so no row is pending on it when the transaction
    // ends.
    rs->Close();
    transaction.Commit();
}

void WriteUnitNames(const QString& path)
{
    // WriteTables is passed as the function that fills the new database, so its signature has to
    // match what WriteDatabase calls.
    GeneratedFile::WriteDatabase(path, WriteTables);
}

} // namespace UnitNames
