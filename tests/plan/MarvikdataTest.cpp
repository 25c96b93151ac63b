/*
 * Opens copies of the plan template and checks the layer that hands out the plan tables: a
 * complete file opens, a damaged one is refused unchanged, and single values are read and written
 * by key. Damage is done while the file is closed, through a connection of its own. With the file
 * open, the tests set up and check rows by SQL and call the Marvikdata functions on the recordsets
 * in between. A file has to be open before a recordset is asked for; without one the call throws.
 */
#include "PlanFixture.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "plan/Marvikdata.h"
#include "plan/PlanRules.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/FaultInjection.h"
#include "platform/dao/Recordset.h"

#include <QFile>
#include <optional>

using Marvikdata::PlanTable;

namespace {

// Changes a closed copy of the template before the program opens it.
void ChangeClosedFile(const QString& path, const std::function<void(dao::Database&)>& change)
{
    // Opened exclusively, so the program must not have the file open. Closing it here lets the
    // test take the file's bytes afterwards as the state to compare with.
    std::unique_ptr<dao::Database> db = dao::Database::Open(path, dao::OpenMode::Exclusive);
    change(*db);
    db->Close();
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The underscore keeps the fixture's name apart from the namespace Marvikdata, which the tests
// call into.
class Marvikdata_ : public PlanFixture
{
};

TEST_F(Marvikdata_, ANewFileOpensWithAllEightTablesHoldingTheRowsTheWorksheetsExpect)
{
    OpenFile();
    ASSERT_TRUE(Marvikdata::TablesOpen());
    // The questions and elements of the template are the worksheets' own captions.
    const QStringList revalidation = PlanRules::Questions(PlanRules::AnswerSheet::Revalidation);
    for (int key = 1; key <= 6; ++key) {
        // The assessment has only the first five of the six revalidation questions, in the same
        // order. Keys count from 1 and the list from 0, so key 5 is compared with entry 4 in both
        // tables.
        if (key <= 5) {
            EXPECT_EQ(
                Value("SELECT Question FROM MarvikAssessment WHERE Key = ?1", {key}).toString(),
                revalidation.at(key - 1));
        }
        EXPECT_EQ(Value("SELECT Question FROM MarvikRevalidation WHERE Key = ?1", {key}).toString(),
                  revalidation.at(key - 1));
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM MarvikAssessment").toInt(), 5);
    for (const char* table : {"MarvikRisk", "MarvikNeed"})
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Key BETWEEN 1 AND 4")
                            .arg(QLatin1String(table)))
                      .toInt(),
                  4)
            << table;
    for (int key = 1; key <= 12; ++key) {
        const PlanRules::ComplexityElement& element = PlanRules::ComplexityElements()[key - 1];
        EXPECT_EQ(Value("SELECT Dimension FROM MarvikComplexity WHERE Key = ?1", {key}).toString(),
                  QString::fromLatin1(element.name));
        EXPECT_EQ(Value("SELECT Weight FROM MarvikComplexity WHERE Key = ?1", {key}).toInt(),
                  element.weight);
    }
    // Only the presence of these rows is checked, not their content. Keys left out of the list,
    // such as 5, are not looked at either way.
    for (int key : {1, 2, 3, 4, 6, 7})
        EXPECT_TRUE(Value("SELECT Key FROM Marvik2Topics WHERE Key = ?1", {key}).isValid()) << key;
    for (int key : {2, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
        EXPECT_TRUE(Value("SELECT Key FROM Marvik3Topics WHERE Key = ?1", {key}).isValid()) << key;
    EXPECT_EQ(Value("SELECT ChildKey FROM MarvikContents WHERE Key = 1").toInt(), 2);
    // Each recordset stands on the table's primary index.
    dao::Recordset& risk = Marvikdata::Recordset(PlanTable::Risk);
    EXPECT_EQ(risk.Index(), QStringLiteral("PrimaryKey"));
    // Seek searches through the current index, so it finds key 3 only because the recordset
    // already stands on the primary key.
    risk.Seek("=", 3);
    EXPECT_FALSE(risk.NoMatch());
}

// A file the plan cannot work on is refused as a whole by the open, before anything is written
// to it: the message, the trace warning, nothing left open and the file as it was.
TEST_F(Marvikdata_, AFileWithoutAPlanTableOrItsIndexIsRefusedAndClosed)
{
    const std::function<void(dao::Database&)> damages[] = {
        [](dao::Database& db) { db.DeleteTable(QStringLiteral("MarvikContents")); },
        // A field missing: refused before any worksheet reads it.
        [](dao::Database& db) { db.DeleteField(QStringLiteral("Marvik2Topics"), "Body"); },
        [](dao::Database& db) {
            // The table comes back under its own name with Key and Value, but without a primary
            // index for Seek to use.
            db.DeleteTable(QStringLiteral("MarvikNeed"));
            db.CreateTable(QStringLiteral("MarvikNeed"),
                           {{QStringLiteral("Key"), dao::FieldType::Long},
                            {QStringLiteral("Value"), dao::FieldType::Integer}});
        },
    };
    for (const auto& damage : damages) {
        // Each damage starts from a new copy of the template, so the rounds do not add up.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(PlanTemplatePath(), path));
        // A copy takes over the permissions of its source, so a read-only template would give a
        // file that cannot be changed.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        ChangeClosedFile(path, damage);
        // Taken after the damage and before the open, so that any write by the refused open shows
        // as a difference.
        const QByteArray before = Bytes(path);
        const std::size_t messages = fake.Messages().size();
        EXPECT_FALSE(u11Datafile::OpenDatafile(path));
        EXPECT_TRUE(Bytes(path) == before) << "the file was changed";
        ASSERT_EQ(fake.Messages().size(), messages + 1);
        EXPECT_EQ(fake.Messages().back().text,
                  QStringLiteral("The file does not appear to be a valid Tovala Devi file.\r\nIt "
                                 "cannot be opened."));
        EXPECT_FALSE(u11Datafile::DatabaseLoaded());
        EXPECT_EQ(u11Datafile::PropertiesRS(), nullptr);
        EXPECT_FALSE(Marvikdata::TablesOpen());
        EXPECT_THROW(Marvikdata::Recordset(PlanTable::Assessment), dao::DaoError);
    }
    // One warning for each of the three damages.
    EXPECT_EQ(TraceLines("OpenRecordsets: Unsuccesful - unable to open file").size(), 3);
}

TEST_F(Marvikdata_, ASecondFileOpenedInTheSameRunTakesTheWrites)
{
    const QString second = folder.filePath(QStringLiteral("Second.tvl"));
    ASSERT_TRUE(QFile::copy(PlanTemplatePath(), second));
    QFile::setPermissions(second, QFile::ReadOwner | QFile::WriteOwner);
    OpenFile();
    // The second open closes the first file as New, Open and Save As do.
    u11Datafile::CloseDatafile();
    ASSERT_TRUE(u11Datafile::OpenDatafile(second));
    ASSERT_EQ(Marvikdata::OpenRecordsets(), u11Datafile::OpenedFile);
    // The recordset is fetched after the second open; one kept from before would belong to the
    // closed first file.
    Marvikdata::WriteNumber(Marvikdata::Recordset(PlanTable::Risk), 2, QStringLiteral("Value"), 2);
    CloseFile();
    EXPECT_EQ(ClosedFileValue("SELECT Value FROM MarvikRisk WHERE Key = 2", {}, second).toInt(), 2);
    // A write that went to the first file would show here as 2.
    EXPECT_EQ(ClosedFileValue("SELECT Value FROM MarvikRisk WHERE Key = 2").toInt(), 0);
}

TEST_F(Marvikdata_, StoredValuesOutsideTheirScaleReadAsTheNeutralValue)
{
    OpenFile();
    // A value counts only from 0 up to highest and otherwise reads as 0. It is not cut down to the
    // limit: 3 on a scale to 2 gives 0, not 2, while 5 on a scale to 5 stays 5.
    struct Case
    {
        const char* stored; // SQL literal
        int highest;
        int read;
    } cases[] = {
        {"NULL", 2, 0}, {"0", 2, 0}, {"2", 2, 2}, {"3", 2, 0},
        {"-1", 2, 0},   {"5", 5, 5}, {"6", 5, 0},
    };
    dao::Recordset& rs = Marvikdata::Recordset(PlanTable::Complexity);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The value goes in as SQL text, so that NULL can be stored too and nothing checks the
        // number on its way in.
        Exec(QStringLiteral("UPDATE MarvikComplexity SET Value = %1 WHERE Key = 4")
                 .arg(QLatin1String(c.stored)));
        EXPECT_EQ(Marvikdata::ReadNumber(rs, 4, QStringLiteral("Value"), c.highest), c.read);
    }
    Exec("DELETE FROM MarvikComplexity WHERE Key = 4");
    EXPECT_EQ(Marvikdata::ComplexityValue(rs, 4), 0);
}

TEST_F(Marvikdata_, WritingANumberAddsAMissingRowOnlyWhereTheTableGivesIt)
{
    OpenFile();
    dao::Recordset& rs = Marvikdata::Recordset(PlanTable::Complexity);
    Exec("DELETE FROM MarvikComplexity WHERE Key = 12");
    // Without values for the other columns the missing row is not made up: the call throws and the
    // table stays as it was.
    EXPECT_THROW(Marvikdata::WriteNumber(rs, 12, QStringLiteral("Value"), 3), dao::DaoError);
    EXPECT_FALSE(Value("SELECT Key FROM MarvikComplexity WHERE Key = 12").isValid());
    // With the map the row is created, holding Dimension and Weight from the map and 3 as its
    // Value.
    Marvikdata::WriteNumber(
        rs, 12, QStringLiteral("Value"), 3,
        QVariantMap{{QStringLiteral("Dimension"), QStringLiteral("Interagency coordination")},
                    {QStringLiteral("Weight"), 1}});
    EXPECT_EQ(Value("SELECT Value FROM MarvikComplexity WHERE Key = 12").toInt(), 3);
    EXPECT_EQ(Value("SELECT Weight FROM MarvikComplexity WHERE Key = 12").toInt(), 1);

    // Writes can be counted only where fault injection is enabled; elsewhere the test ends with
    // the checks above.
    if (!dao::faults::Enabled())
        return;
    // The value the field holds already is not written again; a Null is.
    dao::faults::ResetCount();
    Marvikdata::WriteNumber(rs, 12, QStringLiteral("Value"), 3);
    EXPECT_EQ(dao::faults::WritesSeen(), 0);
    Exec("UPDATE MarvikComplexity SET Value = NULL WHERE Key = 5");
    // Reset after the UPDATE, so that its own write is not counted. A Null reads as 0, so the
    // check for an unchanged value has to look at the stored field, or this 0 would never be
    // written.
    dao::faults::ResetCount();
    Marvikdata::WriteNumber(rs, 5, QStringLiteral("Value"), 0);
    EXPECT_GT(dao::faults::WritesSeen(), 0);
    EXPECT_EQ(Value("SELECT Value FROM MarvikComplexity WHERE Key = 5").toInt(), 0);
}

TEST_F(Marvikdata_, OnlyYesOrNoDecidesTheStageIIINeed)
{
    OpenFile();
    using Marvikdata::NeedDecision;
    EXPECT_EQ(Marvikdata::StoredNeedDecision(), NeedDecision::Undecided);
    // The text has to match exactly: small letters, a trailing blank or an empty text leave the
    // need undecided.
    const std::pair<const char*, NeedDecision> cases[] = {{"Yes", NeedDecision::Needed},
                                                          {"No", NeedDecision::NotNeeded},
                                                          {"yes", NeedDecision::Undecided},
                                                          {"No ", NeedDecision::Undecided},
                                                          {"", NeedDecision::Undecided}};
    for (const auto& [stored, decision] : cases) {
        // This is the property named MarvikNeed, not the table of the same name.
        u14Properties::Property_Set(QStringLiteral("MarvikNeed"), QString::fromLatin1(stored));
        EXPECT_EQ(Marvikdata::StoredNeedDecision(), decision) << stored;
    }
}

} // namespace
