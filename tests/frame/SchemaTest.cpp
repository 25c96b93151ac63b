/*
 * Tests the list of tables that make up a current datafile, and the functions that create them,
 * find them by name and report missing or wrongly shaped ones. The cases that need a database
 * create a new one in a temporary folder, build a chosen part of the tables and compare the
 * answers with what was built.
 */
#include "frame/DataFileSchema.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Schema, CurrentTablesAreCreatedWithTheirFieldsAndPrimaryKey)
{
    QTemporaryDir dir;
    // Declared after dir, so the database closes before the folder is removed.
    std::unique_ptr<dao::Database> db = dao::Database::Create(dir.filePath("current.tvl"));
    DataFileSchema::CreateCurrentTables(*db);
    EXPECT_TRUE(DataFileSchema::MissingTables(*db).isEmpty());

    const std::vector<dao::FieldDef> impacts = db->Fields("ItemImpacts");
    // Fatal, since the third field is read next.
    ASSERT_EQ(impacts.size(), 3u);
    EXPECT_EQ(impacts[2].name, "ItemLoss");
    EXPECT_EQ(impacts[2].type, dao::FieldType::Currency);
    // Without this flag the case would pass even if the index did not exist, as the checks inside
    // the loop would never run.
    bool found = false;
    for (const dao::IndexDef& index : db->Indexes("ItemImpacts")) {
        if (index.name == QLatin1String("PrimaryKey")) {
            found = true;
            EXPECT_TRUE(index.primary);
            EXPECT_EQ(index.fields, (QStringList{"OutcomeKey", "ItemKey"}));
        }
    }
    EXPECT_TRUE(found);
    // Counter keys: the objectives, the zones and the resource types.
    for (const char* table : {"Objectives", "FMZList", "SRTypes"})
        EXPECT_EQ(db->Fields(table).front().type, dao::FieldType::Counter) << table;
    // A plain Long, so the database hands out no numbers for it.
    EXPECT_EQ(db->Fields("Items").front().type, dao::FieldType::Long);

    // The tables exist by now. Creating them again is an error and not a silent success.
    EXPECT_THROW(DataFileSchema::CreateCurrentTables(*db), dao::DaoError);
}

TEST(Schema, OpenCheckNamesTheMissingAnalysisTablesOnly)
{
    QTemporaryDir dir;
    std::unique_ptr<dao::Database> db = dao::Database::Create(dir.filePath("partial.tvl"));
    for (const DataFileSchema::TableDef& table : DataFileSchema::CurrentTables()) {
        // Leaves out two analysis tables and every table of another role. Only the two may be
        // reported.
        const bool leaveOut = table.name == QLatin1String("SRUses") ||
                              table.name == QLatin1String("Scores") ||
                              table.role != DataFileSchema::TableRole::Analysis;
        if (!leaveOut)
            DataFileSchema::CreateTable(*db, table);
    }
    EXPECT_EQ(DataFileSchema::MissingTables(*db), (QStringList{"Scores", "SRUses"}));
}

// The check of many tables at once finds each table as the file's own lookup does: by its name
// in any letter case, and never one of the data layer's own tables.
TEST(Schema, ShapeCheckOfManyTablesFindsThemAsTheCheckOfOne)
{
    QTemporaryDir dir;
    std::unique_ptr<dao::Database> db = dao::Database::Create(dir.filePath("cases.tvl"));
    // A renamed copy, so the file holds PROPERTIES while the check below asks for Properties.
    DataFileSchema::TableDef upper = DataFileSchema::PropertiesTable();
    upper.name = "PROPERTIES";
    DataFileSchema::CreateTable(*db, upper);
    DataFileSchema::TableDef absent = DataFileSchema::PropertiesTable();
    absent.name = "Absent";
    DataFileSchema::TableDef own = DataFileSchema::PropertiesTable();
    own.name = "_dao_fields";
    const std::vector<DataFileSchema::TableDef> tables = {DataFileSchema::PropertiesTable(), absent,
                                                          own};
    // Properties gives no message, and the other two come in the order in which they were asked
    // for.
    EXPECT_EQ(DataFileSchema::ShapeFaults(*db, tables),
              (QStringList{"The table Absent is missing.", "The table _dao_fields is missing."}));
    // Asked one at a time, the tables must give the same verdicts as together.
    for (const DataFileSchema::TableDef& table : tables)
        EXPECT_EQ(DataFileSchema::ShapeFault(*db, table).isEmpty(), table.name == "Properties");
}

TEST(Schema, TablesAreFoundByNameInAnyCase)
{
    ASSERT_NE(DataFileSchema::FindCurrentTable("srtypes"), nullptr);
    EXPECT_EQ(DataFileSchema::FindCurrentTable("srtypes")->name, "SRTypes");
    // A table of the older layout, which the current list does not know.
    EXPECT_EQ(DataFileSchema::FindCurrentTable("SRMasterList"), nullptr);
    EXPECT_EQ(DataFileSchema::FindCurrentTable("Marvik3Topics")->role,
              DataFileSchema::TableRole::Plan);
    EXPECT_EQ(DataFileSchema::FindCurrentTable("ListOfItems")->role,
              DataFileSchema::TableRole::Kept);
}

} // namespace
