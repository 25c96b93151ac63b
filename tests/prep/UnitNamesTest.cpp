/*
 * Checks the database that UnitNames::WriteUnitNames produces, first its tables, fields and
 * indexes, then its rows against the list in UnitNames::Units(). The database is generated once,
 * when the first fixture is set up, and every test then opens it read only with recordsets of its
 * own. A test picks an index, calls Seek and looks at NoMatch before it reads a field. The
 * searches go by identifier and state together, by identifier alone and by the first letters of a
 * name.
 */
#include "prep/UnitNames.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString& GeneratedUnitNames()
{
    // Both statics live until the process ends, so the generated file stays in place for all
    // tests; the folder is removed when this object is destroyed.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString p = folder.filePath(QString::fromLatin1(UnitNames::FileName));
        UnitNames::WriteUnitNames(p);
        return p;
    }();
    return path;
}

// The file opened as the naming dialog opens it: read only, both tables on "PrimaryKey".
class UnitNamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db = dao::Database::Open(GeneratedUnitNames(), dao::OpenMode::ReadOnly);
        m_properties = m_db->OpenTable("Properties");
        // Seek compares its keys with the fields of the index set here, so a test that searches in
        // another way sets its own index first.
        m_properties->SetIndex("PrimaryKey");
        m_units = m_db->OpenTable("Units");
        m_units->SetIndex("PrimaryKey");
    }

    // Declared before the recordsets: members are destroyed in reverse order, so both recordsets
    // go before the database that opened them.
    std::unique_ptr<dao::Database> m_db;
    std::unique_ptr<dao::Recordset> m_properties;
    std::unique_ptr<dao::Recordset> m_units;
};

TEST_F(UnitNamesTest, FileHasThePropertiesAndUnitsTablesWithTheirIndexes)
{
    EXPECT_EQ(m_db->TableNames().size(), 2);
    const std::vector<dao::FieldDef> fields = m_db->Fields("Units");
    QMap<QString, dao::FieldDef> byName;
    for (const dao::FieldDef& f : fields)
        byName.insert(f.name, f);
    // Three fields and the three names below together prove there is no other field. Both checks
    // are ASSERTs because byName[...] would quietly insert a default entry for a missing name.
    ASSERT_EQ(byName.size(), 3);
    for (const char* name : {"UnitID", "UnitName", "State"})
        ASSERT_TRUE(byName.contains(name)) << name;
    EXPECT_EQ(byName["UnitID"].type, dao::FieldType::Text);
    EXPECT_EQ(byName["UnitID"].size, 3);
    EXPECT_EQ(byName["UnitName"].type, dao::FieldType::Text);
    EXPECT_EQ(byName["UnitName"].size, 50);
    EXPECT_EQ(byName["State"].type, dao::FieldType::Text);
    EXPECT_EQ(byName["State"].size, 2);

    QMap<QString, dao::IndexDef> indexes;
    for (const dao::IndexDef& index : m_db->Indexes("Units"))
        indexes.insert(index.name, index);
    ASSERT_TRUE(indexes.contains("PrimaryKey"));
    EXPECT_TRUE(indexes["PrimaryKey"].primary);
    // The order counts: the two-key Seek of the next test passes the identifier first, then the
    // state.
    EXPECT_EQ(indexes["PrimaryKey"].fields, (QStringList{"UnitID", "State"}));
    ASSERT_TRUE(indexes.contains("UnitID"));
    EXPECT_EQ(indexes["UnitID"].fields, QStringList{"UnitID"});
    // An identifier such as LNF belongs to units of several states, so a unique index on it could
    // not hold them all.
    EXPECT_FALSE(indexes["UnitID"].unique || indexes["UnitID"].primary);
    ASSERT_TRUE(indexes.contains("UnitName"));
    EXPECT_EQ(indexes["UnitName"].fields, QStringList{"UnitName"});
    EXPECT_FALSE(indexes["UnitName"].unique || indexes["UnitName"].primary);
}

TEST_F(UnitNamesTest, EveryUnitIsFoundByIdentifierAndStateWithItsName)
{
    // With equal counts, finding each listed unit by its primary key below also shows that the
    // table has no extra rows.
    EXPECT_EQ(m_units->RecordCount(), int(UnitNames::Units().size()));
    EXPECT_GE(m_units->RecordCount(), 36);
    const QRegularExpression id(QStringLiteral("^[A-Z0-9]{3}$"));
    const QRegularExpression state(QStringLiteral("^[A-Z]{2}$"));
    for (const UnitNames::Unit& unit : UnitNames::Units()) {
        SCOPED_TRACE(unit.unitName);
        EXPECT_TRUE(id.match(QString::fromLatin1(unit.unitID)).hasMatch());
        EXPECT_TRUE(state.match(QString::fromLatin1(unit.state)).hasMatch());
        m_units->Seek(
            "=", QVariantList{QString::fromLatin1(unit.unitID), QString::fromLatin1(unit.state)});
        // Stops here on a miss, since the field read below needs a current row.
        ASSERT_FALSE(m_units->NoMatch());
        EXPECT_EQ(m_units->Field("UnitName").toString(), QString::fromLatin1(unit.unitName));
    }
    m_units->Seek("=", QVariantList{"LNF", "MT"});
    ASSERT_FALSE(m_units->NoMatch());
    EXPECT_EQ(m_units->Field("UnitName").toString(), QStringLiteral("Lolo National Forest"));
}

// The dialog's look-up by identifier tells a unit of one state from an identifier shared by
// units of several states by the row that follows the first match.
TEST_F(UnitNamesTest, LookupByIdentifierTellsSingleUnitsFromSharedIdentifiers)
{
    m_units->SetIndex("UnitID");
    const struct
    {
        const char* unitID;
        bool shared;
    } cases[] = {{"LNF", true}, {"CCD", true}, {"FNF", false}, {"BOD", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitID);
        m_units->Seek("=", QString::fromLatin1(c.unitID));
        ASSERT_FALSE(m_units->NoMatch());
        // Equal keys lie next to each other in the index, so one step is enough: after LNF comes
        // another LNF, after FNF a different identifier or the end.
        m_units->MoveNext();
        const bool next =
            !m_units->IsEOF() && m_units->Field("UnitID").toString() == QLatin1String(c.unitID);
        EXPECT_EQ(next, c.shared);
    }
    m_units->Seek("=", QStringLiteral("ZZZ"));
    EXPECT_TRUE(m_units->NoMatch());
}

TEST_F(UnitNamesTest, TypedLettersOfANameFindTheUnitInNameOrder)
{
    m_units->SetIndex("UnitName");
    // Finds the first name at or after the typed letters, so the four letters "Lolo" already reach
    // the full name.
    m_units->Seek(">=", QStringLiteral("Lolo"));
    ASSERT_FALSE(m_units->NoMatch());
    EXPECT_EQ(m_units->Field("UnitName").toString(), QStringLiteral("Lolo National Forest"));
    // Starts as a null string, which sorts before any name, so the first row passes the
    // comparison.
    QString previous;
    int rows = 0;
    for (m_units->MoveFirst(); !m_units->IsEOF(); m_units->MoveNext(), ++rows) {
        const QString name = m_units->Field("UnitName").toString();
        EXPECT_LE(previous.compare(name, Qt::CaseInsensitive), 0) << qPrintable(name);
        previous = name;
    }
    EXPECT_EQ(rows, int(UnitNames::Units().size()));
}

TEST_F(UnitNamesTest, UnitNamesLeaveRoomForTheYearInAPrepFileName)
{
    // The prep file stores the name with " '" and the year; the name box takes 50 characters.
    for (const UnitNames::Unit& unit : UnitNames::Units())
        EXPECT_LE(qstrlen(unit.unitName), 50u) << unit.unitName;
    EXPECT_EQ(m_properties->RecordCount(), 0);
}

} // namespace
