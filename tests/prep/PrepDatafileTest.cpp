#include "frame/DataFileSchema.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "platform/dao/Recordset.h"
#include "prep/PrepDatafile.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepProperties.h"
#include "prep/u14libProperties.h"
#include "tests/prep/PrepFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

const QString NotAPrepFile =
    QStringLiteral("The file does not appear to be a Tovala Vure file.  It cannot be opened.");
const QString Incompatible = QStringLiteral(
    "This file uses an incompatible format and cannot be opened using Tovala Vure 03.");
const QString NotValid =
    QStringLiteral("The file does not appear to be a valid Tovala Devi file.") +
    QStringLiteral("\r\n") + QStringLiteral("It cannot be opened.");

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString StoredLabel(const QString& path)
{
    std::unique_ptr<dao::Database> db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
    std::unique_ptr<dao::Recordset> rs = db->OpenRecordset(
        QStringLiteral("SELECT Value FROM Properties WHERE Property = 'DataFormatID'"));
    const QString label = rs->IsEOF() ? QString() : rs->Field(QStringLiteral("Value")).toString();
    rs->Close();
    db->Close();
    return label;
}

using PrepDatafileTest = PrepFixture;

struct LabelCase
{
    const char* label;
    bool opens;
};

TEST_F(PrepDatafileTest, OpenTakesTheCurrentLabelAndBringsTheOlderOnesToIt)
{
    const LabelCase cases[] = {{"4.01.01", true}, {"4.00.00", true},   {"3.92.00", true},
                               {"3.00.00", true}, {"04.01.01", false}, {"4.1.1", false},
                               {"", false}};
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.label);
        const QString label = QString::fromLatin1(c.label);
        const QString path = CostsFile(QStringLiteral("V%1.FCD").arg(QString(label).remove('.')));
        MakePrepFile(path, [&label](dao::Database& db) {
            SetFormatLabel(db, label);
            if (label == QLatin1String("3.00.00"))
                db.DeleteTable(QStringLiteral("ManagementGoals"));
        });
        const size_t messagesBefore = fake.Messages().size();
        ASSERT_EQ(PrepDatafile::OpenDatatables(path), c.opens);
        EXPECT_EQ(PrepDatafile::DatabaseLoaded(), c.opens);
        if (c.opens) {
            EXPECT_EQ(fake.Messages().size(), messagesBefore);
            EXPECT_EQ(PrepDatatables::OpenRecordsets(), PrepDatatables::Opened);
            PrepDatatables::CloseDatafile();
            // Upgraded at once, before anything else is done with the file.
            EXPECT_EQ(StoredLabel(path), QStringLiteral("4.01.01"));
        } else {
            ASSERT_EQ(fake.Messages().size(), messagesBefore + 1);
            EXPECT_EQ(fake.Messages().back().text, Incompatible);
            EXPECT_EQ(StoredLabel(path), label);
        }
    }
}

TEST_F(PrepDatafileTest, ThreeHundredFileGainsAnEmptyManagementGoalsTable)
{
    const QString path = CostsFile(QStringLiteral("OLD.FCD"));
    MakePrepFile(path, [](dao::Database& db) {
        SetFormatLabel(db, QStringLiteral("3.00.00"));
        db.DeleteTable(QStringLiteral("ManagementGoals"));
    });
    ASSERT_TRUE(PrepDatafile::OpenDatatables(path));
    QStringList fields;
    for (const dao::FieldDef& field : Db().Fields(QStringLiteral("ManagementGoals")))
        fields << field.name;
    EXPECT_EQ(fields, (QStringList{QStringLiteral("Key"), QStringLiteral("ManagementArea"),
                                   QStringLiteral("Explanation")}));
    EXPECT_EQ(Db().Indexes(QStringLiteral("ManagementGoals")).front().name,
              QStringLiteral("PrimaryKey"));
    EXPECT_EQ(Count(QStringLiteral("ManagementGoals")), 0);
    EXPECT_EQ(TraceLines(QStringLiteral("Convert3to4")).size(), 1);
}

TEST_F(PrepDatafileTest, ThreeHundredFileThatHasManagementGoalsIsRefusedWithItsLabelKept)
{
    const QString path = CostsFile(QStringLiteral("ODD.FCD"));
    MakePrepFile(path, [](dao::Database& db) { SetFormatLabel(db, QStringLiteral("3.00.00")); });
    EXPECT_FALSE(PrepDatafile::OpenDatatables(path));
    EXPECT_FALSE(PrepDatafile::DatabaseLoaded());
    EXPECT_EQ(fake.MessageTexts(), QStringList{NotAPrepFile});
    EXPECT_EQ(TraceLines(QStringLiteral("Warning!")),
              QStringList{QStringLiteral(
                  "Warning! PrepDatafile.OpenDatafile: Unsuccessful - unable to open")});
    EXPECT_EQ(StoredLabel(path), QStringLiteral("3.00.00"));
}

// A file refused for a missing table must not have been changed by its upgrade first.
TEST_F(PrepDatafileTest, FileWhoseTablesAreNotWholeIsRefusedWithoutAnyChange)
{
    struct Case
    {
        const char* label;
        const char* missing;
    };
    for (const Case& c : {Case{"4.00.00", "NVCResources"}, Case{"3.92.00", "SRMasterList"},
                          Case{"3.00.00", "FMZList"}, Case{"4.01.01", "NVCPerAcre"},
                          Case{"4.00.00", "NVCPerAcre.FIL3"}, Case{"4.01.01", "FMZList.RLCount"}}) {
        SCOPED_TRACE(c.label);
        const QString path = CostsFile(QStringLiteral("HALF.FCD"));
        QFile::remove(path);
        MakePrepFile(path, [&c](dao::Database& db) {
            SetFormatLabel(db, QString::fromLatin1(c.label));
            // A table, or a field of one ("table.field").
            const QStringList missing = QString::fromLatin1(c.missing).split(QLatin1Char('.'));
            if (missing.size() == 2)
                db.DeleteField(missing[0], missing[1]);
            else
                db.DeleteTable(missing[0]);
            if (QLatin1String(c.label) == QLatin1String("3.00.00"))
                db.DeleteTable(QStringLiteral("ManagementGoals"));
        });
        const QByteArray before = Bytes(path);
        const size_t messages = fake.Messages().size();
        ASSERT_TRUE(PrepDatafile::OpenDatatables(path));
        EXPECT_EQ(PrepDatatables::OpenRecordsets(), PrepDatatables::Failed);
        EXPECT_FALSE(PrepDatafile::DatabaseLoaded());
        EXPECT_FALSE(PrepDatatables::RecordsetsOpen());
        ASSERT_EQ(fake.Messages().size(), messages + 1);
        EXPECT_EQ(fake.Messages().back().text, NotValid);
        EXPECT_EQ(Bytes(path), before);
    }
}

// The main program's data files: an older one carries "4.00.00" as older prep files do, and
// holds every table of a prep file. Each is refused as it stands, and no UnitName is added.
TEST_F(PrepDatafileTest, ADataFileOfAnyFormatIsRefusedUnchanged)
{
    const QString older = CostsFile(QStringLiteral("OLD.FCD"));
    TemplateSchema::WriteTemplate(older);
    const QString current = CostsFile(QStringLiteral("FIRE.TVL"));
    {
        std::unique_ptr<dao::Database> db = dao::Database::Create(current);
        DataFileSchema::CreateCurrentTables(*db);
        db->Execute(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES "
                                   "('DataFormatID', '4.01.01'), ('ProgramID', 'Standard')"));
        db->Close();
    }
    for (const QString& path : {older, current}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray before = Bytes(path);
        const size_t messages = fake.Messages().size();
        EXPECT_FALSE(PrepDatafile::OpenDatatables(path));
        EXPECT_FALSE(PrepDatafile::DatabaseLoaded());
        ASSERT_EQ(fake.Messages().size(), messages + 1);
        EXPECT_EQ(fake.Messages().back().text, NotAPrepFile);
        EXPECT_EQ(Bytes(path), before);
    }
}

TEST_F(PrepDatafileTest, FileThatIsNoDatabaseOrHeldByAnotherIsNotAPrepFile)
{
    const QString text = CostsFile(QStringLiteral("TEXT.FCD"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database at all");
    file.close();
    const QString held = CostsFile(QStringLiteral("HELD.FCD"));
    MakePrepFile(held);
    std::unique_ptr<dao::Database> other = dao::Database::Open(held, dao::OpenMode::Exclusive);
    // A named pipe is refused without waiting for something to write to it.
    const QString pipe = CostsFile(QStringLiteral("PIPE.FCD"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {text, held, CostsFile(QStringLiteral("NONE.FCD")), pipe}) {
        EXPECT_FALSE(PrepDatafile::OpenDatatables(path));
        EXPECT_FALSE(PrepDatafile::DatabaseLoaded());
    }
    other->Close();
    // A missing file is told as the data-file programs tell it.
    EXPECT_EQ(fake.MessageTexts(),
              (QStringList{NotAPrepFile, NotAPrepFile,
                           QStringLiteral("The file cannot be found.\r\nIt cannot be opened."),
                           NotAPrepFile}));
}

// What is wrong with the file itself is told as the data-file programs tell it, and the file is
// left as it was.
TEST_F(PrepDatafileTest, AFileThatIsReadOnlyAFolderOrDamagedIsToldSo)
{
    const QString cannot = QStringLiteral("\r\nIt cannot be opened.");
    const QString readOnly = CostsFile(QStringLiteral("READ.FCD"));
    MakePrepFile(readOnly);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup);
    const QString folder = CostsFile(QStringLiteral("FOLDER.FCD"));
    QDir().mkdir(folder);
    const QString damaged = CostsFile(QStringLiteral("DAMAGED.FCD"));
    MakePrepFile(damaged);
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(2 * 4096);
        file.write(QByteArray(40, '\x7f'));
    }
    const struct
    {
        QString path;
        QString message;
    } cases[] = {
        {readOnly, QStringLiteral("The file is read-only.") + cannot},
        {folder, QStringLiteral("This is a folder, not a Tovala Devi file.") + cannot},
        {damaged, QStringLiteral("The file is damaged.") + cannot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray before = Bytes(c.path);
        const size_t messages = fake.Messages().size();
        EXPECT_FALSE(PrepDatafile::OpenDatatables(c.path));
        ASSERT_EQ(fake.Messages().size(), messages + 1);
        EXPECT_EQ(fake.Messages().back().text, c.message);
        EXPECT_EQ(Bytes(c.path), before);
    }
}

TEST_F(PrepDatafileTest, NewFileIsAFreshCopyOfTheTemplateWithItsUnitName)
{
    // A file of that name with rows of its own: the naming dialog asked, the user said Yes.
    const QString path = CostsFile(QStringLiteral("BRFMT05.FCD"));
    MakePrepFile(path, [](dao::Database& db) {
        db.Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('Old', 1)"));
    });
    PrepDatafile::PrepUnitName = QStringLiteral("Bitterroot National Forest '05");
    ASSERT_EQ(PrepDatafile::MakeNewDatafile(path), PrepDatafile::OpenedFile);
    EXPECT_TRUE(PrepDatafile::DatabaseLoaded());
    EXPECT_EQ(Count(QStringLiteral("FMZList")), 0);
    EXPECT_EQ(Count(QStringLiteral("NVCResources")), 14);
    EXPECT_EQ(u14libProperties::Property_Get(QStringLiteral("UnitName")),
              QStringLiteral("Bitterroot National Forest '05"));
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(PrepDatafileTest, NewWithoutTheTemplateKeepsTheLoadedFileAndMakesNothing)
{
    LoadNewFile(QStringLiteral("KEEP.FCD"));
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("FCD.new"))));
    const QString path = CostsFile(QStringLiteral("NEW05.FCD"));
    EXPECT_EQ(PrepDatafile::MakeNewDatafile(path), PrepDatafile::Cancelled);
    EXPECT_EQ(fake.MessageTexts(),
              QStringList{QStringLiteral("Unable to create new Tovala Vure file.\r\nSource file "
                                         "FCD.new is missing.")});
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(PrepDatafile::DatabaseLoaded());
    EXPECT_TRUE(PrepDatatables::RecordsetsOpen());
    EXPECT_TRUE(u11Datafile::DatafilePath().endsWith(QStringLiteral("KEEP.FCD")));
}

TEST_F(PrepDatafileTest, NewThatCannotCopyClosesTheLoadedFileAndFails)
{
    LoadNewFile(QStringLiteral("KEEP.FCD"));
    EXPECT_EQ(PrepDatafile::MakeNewDatafile(folder.filePath(QStringLiteral("no/such/X.FCD"))),
              PrepDatafile::Failed);
    EXPECT_EQ(fake.MessageTexts(),
              QStringList{QStringLiteral("Unable to create new Tovala Vure file.")});
    EXPECT_FALSE(PrepDatafile::DatabaseLoaded());
    EXPECT_EQ(PrepDatafile::MakeNewDatafile(QString()), PrepDatafile::Cancelled);
}

TEST_F(PrepDatafileTest, OpenDialogOffersThePrepFilesOfTheCostsFolder)
{
    LoadNewFile(QStringLiteral("KEEP.FCD"));
    fake.QueueCancel();
    EXPECT_EQ(PrepDatafile::QueryOpenDatafile(), PrepDatafile::Cancelled);
    EXPECT_TRUE(PrepDatafile::DatabaseLoaded());
    ASSERT_EQ(fake.Dialogs().size(), 1u);
    const ui::FileDialog& dialog = fake.Dialogs().front().dialog;
    EXPECT_EQ(dialog.title, QStringLiteral("Open Tovala Vure file"));
    EXPECT_EQ(dialog.folder, folder.filePath(QStringLiteral("Costs")));
    EXPECT_EQ(dialog.filter, QStringLiteral("Tovala Vure files (*.fcd)|*.fcd|All Files (*.*)|*.*"));
    EXPECT_EQ(dialog.filterIndex, 1);

    const QString other = CostsFile(QStringLiteral("OTHER.FCD"));
    MakePrepFile(other);
    fake.QueueFile(other);
    EXPECT_EQ(PrepDatafile::QueryOpenDatafile(), PrepDatafile::OpenedFile);
    EXPECT_EQ(PrepDatafile::PrepFileName, QStringLiteral("OTHER.FCD"));
    EXPECT_TRUE(u11Datafile::DatafilePath().endsWith(QStringLiteral("OTHER.FCD")));

    fake.QueueFile(CostsFile(QStringLiteral("MISSING.FCD")));
    EXPECT_EQ(PrepDatafile::QueryOpenDatafile(), PrepDatafile::Failed);
    EXPECT_FALSE(PrepDatafile::DatabaseLoaded());
}

TEST_F(PrepDatafileTest, SourceNoteIsWrittenOnceForAnyNumberOfEditsAndNotWithoutOne)
{
    LoadNewFile();
    dao::Recordset& properties = *u11Datafile::PropertiesRS();
    const dao::ChangeMark start = properties.TableChangeMark();
    PrepProperties::SaveSRDataSource();
    EXPECT_EQ(properties.TableChangeMark(), start);
    PrepProperties::SetSRDataSource(QStringLiteral("Cost guide"));
    PrepProperties::SetSRDataSource(QStringLiteral("Cost guide 2005, J. Doe"));
    EXPECT_EQ(properties.TableChangeMark(), start);
    PrepProperties::SaveSRDataSource();
    const dao::ChangeMark written = properties.TableChangeMark();
    EXPECT_NE(written, start);
    PrepProperties::SaveSRDataSource();
    EXPECT_EQ(properties.TableChangeMark(), written);
    EXPECT_EQ(u14libProperties::Property_Get(QStringLiteral("SRDataSource")),
              QStringLiteral("Cost guide 2005, J. Doe"));

    // Another file shows its own note.
    const QString other = CostsFile(QStringLiteral("OTHER.FCD"));
    MakePrepFile(other, [](dao::Database& db) {
        db.Execute(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES "
                                  "('SRDataSource', 'Regional rates')"));
    });
    WorksheetDispatch::UnloadCurrentWorksheet();
    PrepDatatables::CloseDatafile();
    ASSERT_TRUE(PrepDatafile::OpenDatatables(other));
    EXPECT_EQ(PrepProperties::GetSRDataSource(), QStringLiteral("Regional rates"));
}

} // namespace
