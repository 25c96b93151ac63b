/*
 * Builds a small data file in a temporary folder for each test, attaches it as the loaded one, and
 * supplies the row writers, queries and log readers the tests use. SetUp fills the file inside one
 * transaction and attaches it only after the commit. From then on all writers and queries go
 * through the loaded file's database, so they work only between SetUp and TearDown. Writers that
 * touch several rows group them in one transaction, and these may nest.
 */
#include "ModelFixture.h"

#include "frame/DataFileSchema.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "model/ModelReleases.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"

#include <QFile>

#include <functional>

void ModelFixture::SetUp()
{
    // A fatal failure here ends SetUp, and the test body is then not run.
    ASSERT_TRUE(m_dir.isValid());
    ProgramFolder::SetPath(m_dir.path());
    // Drops what an earlier test left in the model's caches before the new file takes its place.
    model::ReleaseEverything();
    m_path = m_dir.filePath(QStringLiteral("fire.tvl"));
    auto db = dao::Database::Create(m_path);
    // One transaction: a commit of each row on its own would cost a disk sync each.
    dao::Transaction build(*db);
    // The tables must exist before the inserts that follow. The format ID is written next, as a
    // property of the file.
    DataFileSchema::CreateCurrentTables(*db);
    db->Execute(
        QStringLiteral("INSERT INTO Properties (Property, Value) VALUES (?1, ?2)"),
        {QStringLiteral("DataFormatID"), QString::fromLatin1(DataFileSchema::CurrentFormatID)});
    for (qint32 group : {21, 22, 26, 28})
        db->Execute(QStringLiteral("INSERT INTO Items (ItemKey, ItemName) VALUES (?1, ?2)"),
                    {group, QStringLiteral("Group %1").arg(group)});
    db->Execute(
        QStringLiteral("INSERT INTO Outcomes (ItemKey, ParentKey, ChildIndex, ItemName, "
                       "Description, Success, CostSource) VALUES (1, 0, 1, ?1, ?2, 100, 1)"),
        {QStringLiteral("Worst case"), QString::fromLatin1(rtf::EmptyRtf())});
    db->Execute(QStringLiteral("INSERT INTO OutcomeFMZs (OutcomeKey, FMZKey, Portion) "
                               "VALUES (1, 0, 50)"));
    db->Execute(QStringLiteral("INSERT INTO Objectives (Key, Name, Priority, ParentKey) "
                               "VALUES (1, 'Objectives', 10, 0)"));
    db->Execute(QStringLiteral("INSERT INTO Objectives (Key, Name, Priority, ParentKey) "
                               "VALUES (2, 'Safety Issues', 10, 0)"));
    WriteZoneZeroRows(*db);
    // Without this commit the rows would be rolled back when the function ends. It comes before
    // the database is handed over, so the file is complete once it is attached.
    build.Commit();
    u11Datafile::AttachDatafile(std::move(db));
}

void WriteZoneZeroRows(dao::Database& db)
{
    // Each resource number gets a name row and a value row for zone 0, so the two tables stay in
    // step. No transaction is opened here; a caller that wants a single commit opens one around
    // the call, as SetUp does.
    for (int i = 1; i <= 14; ++i) {
        db.Execute(QStringLiteral("INSERT INTO NVCResources (ResourceNumber, ResourceName) "
                                  "VALUES (?1, ?2)"),
                   {i, QStringLiteral("Resource %1").arg(i)});
        db.Execute(QStringLiteral("INSERT INTO NVCPerAcre (FMZKey, ResourceNumber) VALUES (0, ?1)"),
                   {i});
    }
    for (int i = 1; i <= 9; ++i)
        db.Execute(
            QStringLiteral("INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence) VALUES (0, ?1)"),
            {i});
}

void ModelFixture::TearDown()
{
    // Caches go first, while the file they were read from is still open. The program folder is
    // reset last, since the temporary folder is deleted with the fixture.
    model::ReleaseEverything();
    u11Datafile::CloseDatafile();
    ProgramFolder::SetPath(QString());
}

void ModelFixture::AddItem(qint32 key, qint32 parentKey, const QString& name, qint32 childIndex,
                           const QString& heading)
{
    Exec(QStringLiteral("INSERT INTO Items (ItemKey, ItemName, Heading, ParentKey, ChildIndex) "
                        "VALUES (?1, ?2, ?3, ?4, ?5)"),
         {key, name, heading, parentKey, childIndex});
}

namespace {

// The rows of one writer reach the file in one commit, not one each.
void InOneCommit(const std::function<void()>& write)
{
    // If the write throws, Commit is not reached and the transaction rolls back, leaving none of
    // the writer's rows.
    dao::Transaction change(*u11Datafile::DatafileDB());
    write();
    change.Commit();
}

} // namespace

void ModelFixture::AddAlternative(qint32 key, const QString& letter, const QString& heading,
                                  qint32 childIndex, qint32 firstOutcomeKey)
{
    InOneCommit([&] {
        // The row hangs below group 26, which SetUp wrote. AddOutcome opens a transaction of its
        // own inside this one.
        AddItem(key, 26, letter, childIndex, heading);
        // With a first key of 11 the outcomes get keys 11, 12 and 13 and child indexes 1, 2 and 3.
        for (qint32 i = 1; i <= 3; ++i)
            AddOutcome(firstOutcomeKey + i - 1, key, i);
    });
}

void ModelFixture::AddOutcome(qint32 itemKey, qint32 parentKey, qint32 childIndex, qint32 success,
                              float fireSize)
{
    InOneCommit([&] {
        Exec(QStringLiteral("INSERT INTO Outcomes (ItemKey, ParentKey, ChildIndex, ItemName, "
                            "Success, CostSource, FireSize) VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6)"),
             {itemKey, parentKey, childIndex, QStringLiteral("%1. Outcome").arg(childIndex),
              success, fireSize});
        // Gives the outcome its zone 0 row, as SetUp does for the worst case.
        Exec(QStringLiteral("INSERT INTO OutcomeFMZs (OutcomeKey, FMZKey, Portion) "
                            "VALUES (?1, 0, 50)"),
             {itemKey});
    });
}

void ModelFixture::SetOutcome(qint32 itemKey, const QString& field, const QVariant& value)
{
    // A column name cannot be bound as a parameter, so it is joined into the statement and must be
    // spelled as in the table. An unknown item key changes no row and raises no error.
    Exec(QStringLiteral("UPDATE Outcomes SET ") + field +
             QStringLiteral(" = ?1 WHERE ItemKey = ?2"),
         {value, itemKey});
}

void ModelFixture::AddObjectiveRow(qint32 key, qint32 parentKey, const QString& name,
                                   qint32 priority, qint32 childKey, qint32 siblingKey)
{
    Exec(QStringLiteral("INSERT INTO Objectives (Key, Name, Explanation, Priority, ParentKey, "
                        "ChildKey, SiblingKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
         {key, name, QStringLiteral("About %1").arg(name), priority, parentKey, childKey,
          siblingKey});
}

void ModelFixture::AddTree(const std::vector<Node>& nodes)
{
    InOneCommit([&] {
        // Maps each parent to the child linked last, and starts empty on every call. All children
        // of one parent therefore belong in one call; a second call would overwrite the parent's
        // ChildKey and cut off the earlier chain.
        std::map<qint32, qint32> lastChild;
        for (const Node& node : nodes) {
            AddObjectiveRow(node.key, node.parent, QStringLiteral("Node %1").arg(node.key),
                            node.priority);
            // The first child is linked from its parent, later ones from the sibling before. For
            // {10, 1}, {11, 1}, {12, 10} as key and parent, 1 points to child 10, 10 to sibling 11
            // and also to child 12. A parent must come before its children, as the update needs
            // its row.
            const auto it = lastChild.find(node.parent);
            if (it == lastChild.end())
                Exec(QStringLiteral("UPDATE Objectives SET ChildKey = ?1 WHERE Key = ?2"),
                     {node.key, node.parent});
            else
                Exec(QStringLiteral("UPDATE Objectives SET SiblingKey = ?1 WHERE Key = ?2"),
                     {node.key, it->second});
            lastChild[node.parent] = node.key;
        }
    });
}

void ModelFixture::AddScore(qint32 outcome, qint32 criterion, float value,
                            const QString& description)
{
    Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                        "VALUES (?1, ?2, ?3, ?4)"),
         {outcome, criterion, value, description});
}

void ModelFixture::SetProperty(const QString& key, const QString& value)
{
    InOneCommit([&] {
        // Deleting first makes this work whether or not the property exists, and leaves one row
        // for it.
        Exec(QStringLiteral("DELETE FROM Properties WHERE Property = ?1"), {key});
        Exec(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES (?1, ?2)"),
             {key, value});
    });
}

void LoadedFileExec(const QString& sql, const QVariantList& params)
{
    u11Datafile::DatafileDB()->Execute(sql, params);
}

QVariant LoadedFileValue(const QString& sql, const QVariantList& params)
{
    auto rs = u11Datafile::DatafileDB()->OpenRecordset(sql, params);
    // A query without rows gives an invalid value, which toInt and toString turn into 0 and an
    // empty string.
    if (rs->IsEOF())
        return QVariant();
    return rs->Field(rs->FieldNames().first());
}

qint32 LoadedFileCount(const QString& table, const QString& where, const QVariantList& params)
{
    // Table and condition are joined in as text; only values inside the condition can be bound
    // through params.
    QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return LoadedFileValue(sql, params).toInt();
}

void ModelFixture::Exec(const QString& sql, const QVariantList& params)
{
    LoadedFileExec(sql, params);
}

QVariant ModelFixture::Value(const QString& sql, const QVariantList& params)
{
    return LoadedFileValue(sql, params);
}

qint32 ModelFixture::Count(const QString& table, const QString& where, const QVariantList& params)
{
    return LoadedFileCount(table, where, params);
}

namespace {

QStringList LinesOf(const QString& path)
{
    QFile file(path);
    // A log that was never written counts as having no lines.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text ending in a line break splits into one empty entry too many: "a\r\nb\r\n" gives a, b
    // and an empty string. Only that last entry is dropped, so blank lines inside the log are
    // kept, and an empty file gives no lines.
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QStringList ModelFixture::TraceLines() const
{
    return LinesOf(ProgramFolder::FilePath(QStringLiteral("Tovala.LOG")));
}

QStringList ModelFixture::ErrorLines() const
{
    return LinesOf(ProgramFolder::FilePath(QStringLiteral("ERROR.LOG")));
}
