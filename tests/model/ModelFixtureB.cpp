/*
 * Builds a small data file, hands it to the frame as the loaded file, and lets a test fill it row
 * by row with SQL that bypasses the model's objects. Exec, Value and Count forward to the
 * LoadedFile helpers, and the row writers all go through Exec. A test writes the rows of a cached
 * object before the model first reads them, because an object already loaded does not notice later
 * changes to its table.
 */
#include "ModelFixtureB.h"
#include "ModelFixture.h"

#include "frame/DataFileSchema.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "model/ModelReleases.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QFile>

void ModelFixtureB::SetUp()
{
    // The model's caches outlive a single test, so they are emptied before the new file is
    // attached; otherwise a first read could return objects left by the preceding case.
    model::ReleaseEverything();
    // On failure this assertion returns from SetUp at once, before a database is created, since
    // the log and data file paths below are both built from m_dir.
    ASSERT_TRUE(m_dir.isValid());
    ProgramFolder::SetPath(m_dir.path()); // the trace log goes to the temporary folder
    m_path = m_dir.filePath(QStringLiteral("fire.tvl"));
    auto db = dao::Database::Create(m_path);
    // One transaction: a commit of each row on its own would cost a disk sync each.
    dao::Transaction build(*db);
    DataFileSchema::CreateCurrentTables(*db);
    db->Execute(
        QStringLiteral("INSERT INTO Properties (Property, Value) VALUES (?1, ?2)"),
        {QStringLiteral("DataFormatID"), QString::fromLatin1(DataFileSchema::CurrentFormatID)});
    WriteZoneZeroRows(*db);
    // The commit comes while db still owns the database. After the move on the next line db must
    // not be used again in this function.
    build.Commit();
    u11Datafile::AttachDatafile(std::move(db));
}

void ModelFixtureB::TearDown()
{
    // The caches go first, then the file is closed, and both happen before the destructor of m_dir
    // deletes the folder, as the test framework calls TearDown before it destroys the fixture.
    // Resetting the path keeps later log output from aiming at the deleted folder.
    model::ReleaseEverything();
    u11Datafile::CloseDatafile();
    ProgramFolder::SetPath(QString());
}

// Trimming first removes a carriage return, then mid(8) cuts the time: "10:15:00   loaded" becomes
// "loaded". A log that ends in a line break gives one more, empty entry at the end, because split
// also returns the piece after the last break. A log that cannot be opened gives an empty list.
QStringList ModelFixtureB::TraceLines() const
{
    QFile file(ProgramFolder::FilePath(QStringLiteral("Tovala.LOG")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // each line starts with the time of day: "hh:mm:ss   text"
    for (const QByteArray& line : file.readAll().split('\n'))
        lines << QString::fromLatin1(line).trimmed().mid(8).trimmed();
    return lines;
}

void ModelFixtureB::Exec(const QString& sql, const QVariantList& params)
{
    LoadedFileExec(sql, params);
}

QVariant ModelFixtureB::Value(const QString& sql, const QVariantList& params)
{
    return LoadedFileValue(sql, params);
}

qint32 ModelFixtureB::Count(const QString& table, const QString& where, const QVariantList& params)
{
    return LoadedFileCount(table, where, params);
}

// The code is derived from the key, so zone 2 gets "Z2". Passing false for withTables leaves a
// zone that has no value or cost rows, which is how a test reaches the model's handling of missing
// rows.
void ModelFixtureB::AddZone(qint32 key, const QString& name, bool withTables)
{
    Exec(QStringLiteral("INSERT INTO FMZList (Key, FMZCode, Name) VALUES (?1, ?2, ?3)"),
         {key, QStringLiteral("Z%1").arg(key), name});
    if (!withTables)
        return;
    for (int i = 1; i <= 14; ++i)
        Exec(QStringLiteral("INSERT INTO NVCPerAcre (FMZKey, ResourceNumber) VALUES (?1, ?2)"),
             {key, i});
    for (int i = 1; i <= 9; ++i)
        Exec(
            QStringLiteral("INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence) VALUES (?1, ?2)"),
            {key, i});
}

// Updates an existing row and never inserts one: for a zone added without tables it changes
// nothing. The array counts from 0 and the columns from 1, so {0, 0, 100, 0, 0, 0} puts 100 into
// Fil3.
void ModelFixtureB::SetNVCRow(qint32 zone, qint32 resource, const std::array<float, 6>& v)
{
    Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = ?3, Fil2 = ?4, Fil3 = ?5, Fil4 = ?6, "
                        "Fil5 = ?7, Fil6 = ?8 WHERE FMZKey = ?1 AND ResourceNumber = ?2"),
         {zone, resource, v[0], v[1], v[2], v[3], v[4], v[5]});
}

// Needs the row that AddZone or the zone 0 setup wrote; sizeClass is matched against Sequence,
// which AddZone numbers from 1 to 9.
void ModelFixtureB::SetCostRow(qint32 zone, qint32 sizeClass, float topSize, float cost)
{
    Exec(QStringLiteral("UPDATE SuppressionPerAcreCost SET TopSize = ?3, Cost = ?4 "
                        "WHERE FMZKey = ?1 AND Sequence = ?2"),
         {zone, sizeClass, topSize, cost});
}

// The name is built from the child index, as in "2. Outcome". Success, CostSource and FireSize are
// fixed at 100, 1 and 0, so a test that needs other values must update the row itself.
void ModelFixtureB::AddOutcome(qint32 itemKey, qint32 parentKey, qint32 childIndex)
{
    Exec(QStringLiteral("INSERT INTO Outcomes (ItemKey, ParentKey, ChildIndex, ItemName, Success, "
                        "CostSource, FireSize) VALUES (?1, ?2, ?3, ?4, 100, 1, 0)"),
         {itemKey, parentKey, childIndex, QStringLiteral("%1. Outcome").arg(childIndex)});
}

void ModelFixtureB::AddOutcomeFMZ(qint32 outcome, qint32 zone, qint32 portion,
                                  const std::array<qint32, 6>& l)
{
    Exec(QStringLiteral("INSERT INTO OutcomeFMZs (OutcomeKey, FMZKey, Portion, FIL1Portion, "
                        "FIL2Portion, FIL3Portion, FIL4Portion, FIL5Portion, FIL6Portion) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
         {outcome, zone, portion, l[0], l[1], l[2], l[3], l[4], l[5]});
}

void ModelFixtureB::AddItem(qint32 key, qint32 parentKey, const QString& name, qint32 childIndex)
{
    Exec(QStringLiteral("INSERT INTO Items (ItemKey, ItemName, ParentKey, ChildIndex) "
                        "VALUES (?1, ?2, ?3, ?4)"),
         {key, name, parentKey, childIndex});
}

// The short name is the first three characters of the long one, "Eng" for "Engine", and the unit
// name is "days" whatever the unit type.
void ModelFixtureB::AddSRType(qint32 key, qint32 index, const QString& longName,
                              const QString& unitType, float unitCost)
{
    Exec(QStringLiteral("INSERT INTO SRTypes (ItemKey, ChildIndex, LongName, ShortName, UnitType, "
                        "UnitName, UnitCost) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
         {key, index, longName, longName.left(3), unitType, QStringLiteral("days"), unitCost});
}

void ModelFixtureB::AddSRUse(qint32 key, qint32 outcome, qint32 index, qint32 type, qint32 quantity,
                             qint32 periods)
{
    Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, Quantity, "
                        "Periods) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
         {key, outcome, index, type, quantity, periods});
}

void ModelFixtureB::AddItemImpact(qint32 outcome, qint32 item, float loss)
{
    Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES (?1, ?2, "
                        "?3)"),
         {outcome, item, loss});
}

// Replaces an earlier row of the same property, so a test can switch a rule back and forth while a
// table object stays loaded.
void ModelFixtureB::SetProperty(const QString& key, const QString& value)
{
    Exec(QStringLiteral("INSERT OR REPLACE INTO Properties (Property, Value) VALUES (?1, ?2)"),
         {key, value});
}
