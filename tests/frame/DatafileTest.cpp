/*
 * Runs New, Open and Save As through scripted dialogs and checks the result, the messages and what
 * ends up stored. A test builds its files with the fixture, queues the paths and answers the code
 * will ask for, makes the call and then looks at the loaded file or, after closing it, at the file
 * on the disk. The Query functions answer 1 when the chosen file is open, 2 when the loaded state
 * was left alone and 3 when the attempt failed after the loaded file had been closed. Which file
 * is loaded is state shared through u11Datafile, so the order of loads and closes within a test
 * matters.
 */
#include "DatafileFixture.h"

#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u12tvlFiles.h"
#include "frame/u13Folders.h"
#include "frame/u14Properties.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <optional>

using namespace framefixture;
using ui::Answer;

namespace {

const QString CrLf = QStringLiteral("\r\n");
// Message texts are compared whole, so the CR LF and each blank are part of what is expected.
const QString NotATovalaFile =
    QStringLiteral("The file does not appear to be a Tovala Devi file.\r\nIt cannot be opened.");
const QString Incompatible = QStringLiteral(
    "This file uses an incompatible format\r\nand cannot be opened using Tovala 04.");
const QString StandardInBasic =
    QStringLiteral("This is a Tovala Standard file.\r\nIt cannot be opened in Basic mode.");
const QString BasicQuestion = QStringLiteral(
    "This file is a Tovala Basic file.\r\nIf you open it in Standard mode, you will no longer be "
    "able to open it in Basic mode.\r\nDo you want to convert the file to a Tovala Standard "
    "file?");
const QString CopyQuestion =
    QStringLiteral("This is a Tovala Devi '98 file.\r\nDo you want to copy the information to a "
                   "Tovala Devi 04\r\nfile so it can be used by this program?");
// The two blanks after the first sentence belong to the text.
const QString Overwrite = QStringLiteral("The file already exists.  Do you want to overwrite it?");

class DatafileTest : public FrameTest
{
protected:
    // Loads a current-format file the way File Open does.
    void LoadFile(const QString& path)
    {
        // The path must be queued before the call, because the dialog is answered from the queue.
        // A failed assertion leaves only this helper, and the test goes on.
        m_fake.QueueFile(path);
        ASSERT_EQ(u11Datafile::QueryOpenDatafile(), u11Datafile::OpenedFile);
    }
    void MakeTemplate()
    {
        // Already in the current format and without ProgramID and FullFileName rows, so a stamp or
        // a path found in a new file was put there by the code under test.
        MakeDatafile(PathOf(QStringLiteral("TVL.new")), {{"DataFormatID", "04.01.01"}});
    }
};

TEST_F(DatafileTest, OpenLoadsTheFileAndRecordsItsPath)
{
    const QString path = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(path);
    // The dialog is expected to start in this folder; without it, the start would be the program
    // folder itself.
    QDir().mkdir(PathOf(QStringLiteral("TovalaData")));
    m_fake.QueueFile(path);

    // The number behind OpenedFile, written out here and in most tests below.
    EXPECT_EQ(u11Datafile::QueryOpenDatafile(), 1);

    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    ASSERT_NE(u11Datafile::DatafileDB(), nullptr);
    ASSERT_NE(u11Datafile::PropertiesRS(), nullptr);
    // Seek on a table depends on its current index, so callers that share this recordset rely on
    // the index being set.
    EXPECT_EQ(u11Datafile::PropertiesRS()->Index(), QStringLiteral("PrimaryKey"));
    // MakeCurrentFile writes no such row, so the value was recorded by the open.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), path);
    EXPECT_EQ(u11Datafile::DatafileName(), QStringLiteral("Fire.tvl"));
    EXPECT_TRUE(m_fake.Messages().empty());
    ASSERT_EQ(m_fake.Dialogs().size(), 1u);
    const ui::FileDialog& dialog = m_fake.Dialogs()[0].dialog;
    EXPECT_EQ(m_fake.Dialogs()[0].kind, ui::FakeServices::DialogKind::Open);
    EXPECT_EQ(dialog.title, QStringLiteral("Open Tovala Devi file"));
    EXPECT_EQ(dialog.folder, PathOf(QStringLiteral("TovalaData")));
    EXPECT_EQ(dialog.defaultExt, QStringLiteral("tvl"));
    EXPECT_EQ(dialog.fileName, QString());
    EXPECT_EQ(dialog.filter, QStringLiteral("Tovala Devi files (*.tvl)|*.tvl|All Files (*.*)|*.*"));
    EXPECT_EQ(dialog.filterIndex, 1);
    // Only the end of the line is compared; what comes before it changes from run to run.
    EXPECT_TRUE(TraceLog().last().endsWith(QStringLiteral("   u11Datafile.QueryOpenDatafile")));
}

TEST_F(DatafileTest, CancellingADialogChangesNothing)
{
    const QString path = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(path);
    // With a template in place, the 2 from New can come only from the cancelled dialog, not from a
    // missing source file.
    MakeTemplate();
    LoadFile(path);
    // Kept to show afterwards that the same database object is still loaded.
    dao::Database* loaded = u11Datafile::DatafileDB();

    m_fake.QueueCancel();
    EXPECT_EQ(u11Datafile::QueryOpenDatafile(), 2);
    m_fake.QueueCancel();
    EXPECT_EQ(u11Datafile::QueryNewDatafile(), 2);
    m_fake.QueueCancel();
    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 2);

    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(u11Datafile::DatafileDB(), loaded);
    EXPECT_TRUE(m_fake.Messages().empty());
}

TEST_F(DatafileTest, FilesThatAreNoUsableDataFileAreRefusedWithNothingLeftOpen)
{
    const QString textFile = PathOf(QStringLiteral("notes.tvl"));
    QFile text(textFile);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // Longer than the 16 bytes that mark an SQLite file at its start. An empty file would not do
    // here, since SQLite takes one for an empty database.
    text.write("This is no database at all, just some text that fills a header.");
    text.close();
    const QString noProperties = PathOf(QStringLiteral("noprops.tvl"));
    // With Properties left out, MakeDatafile writes no rows either, so there is no version to
    // read.
    MakeDatafile(noProperties, {}, 0, {QStringLiteral("Properties")});
    const QString noItems = PathOf(QStringLiteral("noitems.tvl"));
    // Version and stamp are those of a good file, which leaves the missing table as the one reason
    // for the refusal; the next file does the same for FMZList.
    MakeDatafile(noItems, {{"DataFormatID", "04.01.01"}, {"ProgramID", "Standard"}}, 0,
                 {QStringLiteral("Items")});
    const QString noZones = PathOf(QStringLiteral("nozones.tvl"));
    MakeDatafile(noZones, {{"DataFormatID", "04.01.01"}, {"ProgramID", "Standard"}}, 0,
                 {QStringLiteral("FMZList")});
    for (const QString& path : {textFile, noProperties, noItems, noZones}) {
        SCOPED_TRACE(path.toStdString());
        // The list of messages grows over the loop, so each round counts from where it began.
        const size_t before = m_fake.Messages().size();
        EXPECT_FALSE(u11Datafile::OpenDatafile(path));
        EXPECT_FALSE(u11Datafile::DatabaseLoaded());
        EXPECT_EQ(u11Datafile::DatafileDB(), nullptr);
        EXPECT_EQ(u11Datafile::PropertiesRS(), nullptr);
        ASSERT_EQ(m_fake.Messages().size(), before + 1);
        EXPECT_EQ(m_fake.Messages().back().text, NotATovalaFile);
        // A refusal is a plain notice: one OK button and no title.
        EXPECT_EQ(m_fake.Messages().back().buttons, ui::Buttons::OK);
        EXPECT_TRUE(m_fake.Messages().back().title.isEmpty());
    }
    // The refused file can be opened by a later, sound open: nothing was left holding it.
    std::unique_ptr<dao::Database> again = dao::Database::Open(noItems);
    EXPECT_TRUE(again->IsOpen());
}

TEST_F(DatafileTest, AnOpenThatFailsAfterClosingTheLoadedFileReturns3)
{
    const QString loaded = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(loaded);
    LoadFile(loaded);
    const QString incompatible = PathOf(QStringLiteral("Other.tvl"));
    // A complete file whose version lacks the leading zero, so it fails on the format and not on
    // its tables.
    MakeDatafile(incompatible, {{"DataFormatID", "4.01.01"}});
    m_fake.QueueFile(incompatible);

    // 3 and not 2: the loaded file was already closed when the new one was refused, and the
    // program is left with no file.
    EXPECT_EQ(u11Datafile::QueryOpenDatafile(), 3);

    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(u11Datafile::DatafileDB(), nullptr);
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{Incompatible});
    // The refusal comes before the path is recorded, so the file gains no row.
    EXPECT_EQ(StoredProperty(incompatible, QStringLiteral("FullFileName")),
              QStringLiteral("<none>"));
}

TEST_F(DatafileTest, AFileOpenElsewhereIsReportedAsInUse)
{
    const QString path = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(path);
    // The exclusive connection stays open through the attempt and stands for another program at
    // work on the file.
    std::unique_ptr<dao::Database> other = dao::Database::Open(path, dao::OpenMode::Exclusive);

    EXPECT_FALSE(u11Datafile::OpenDatafile(path));

    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    ASSERT_EQ(m_fake.Messages().size(), 1u);
    EXPECT_EQ(m_fake.Messages()[0].text,
              QStringLiteral("The file is in use by another program.\r\nIt cannot be opened."));
    other->Close();
    // Once the holder lets go, the same path opens, so the failed attempt left neither a lock nor
    // a half-loaded state.
    EXPECT_TRUE(u11Datafile::OpenDatafile(path));
}

TEST_F(DatafileTest, FormatVersionsOutsideTheLadderAreIncompatible)
{
    struct Case
    {
        const char* name;
        PropertyRows rows;
    };
    // The version is matched as exact text: "4.01.01" and "04.01.01" with a blank after it both
    // differ from "04.01.01". The last case relies on the fixture having set no legacy converter;
    // with one, the program would ask a question first.
    const std::vector<Case> cases = {
        {"no version row", {{"ProgramID", "Standard"}}},
        {"empty version", {{"DataFormatID", ""}}},
        {"without the leading zero", {{"DataFormatID", "4.01.01"}}},
        {"a later version", {{"DataFormatID", "04.01.02"}}},
        {"a trailing blank", {{"DataFormatID", "04.01.01 "}}},
        {"a 3.00.00 file with no conversion in this program", {{"DataFormatID", "3.00.00"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for each round, v1.tvl to v6.tvl, so no case finds the file of an earlier
        // one.
        const QString path = PathOf(QStringLiteral("v%1.tvl").arg(++n));
        MakeDatafile(path, c.rows);
        const size_t before = m_fake.Messages().size();
        EXPECT_FALSE(u11Datafile::OpenDatafile(path));
        EXPECT_FALSE(u11Datafile::DatabaseLoaded());
        EXPECT_EQ(u11Datafile::DatafileDB(), nullptr);
        ASSERT_EQ(m_fake.Messages().size(), before + 1);
        EXPECT_EQ(m_fake.Messages().back().text, Incompatible);
    }
}

TEST_F(DatafileTest, AFailedUpgradeLeavesTheFileAsItWasAndIsReported)
{
    // A "4.00.00" file whose tables are those of the current layout: the upgrade's first
    // step (creating Items) fails.
    const QString path = PathOf(QStringLiteral("Old.tvl"));
    MakeDatafile(path, {{"DataFormatID", "4.00.00"}});

    EXPECT_FALSE(u11Datafile::OpenDatafile(path));

    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    ASSERT_EQ(m_fake.Messages().size(), 1u);
    EXPECT_EQ(m_fake.Messages()[0].text, NotATovalaFile);
    // Read from the closed file: the version is still the old one, so the failed upgrade did not
    // get as far as marking the file as current.
    EXPECT_EQ(StoredProperty(path, QStringLiteral("DataFormatID")), QStringLiteral("4.00.00"));
    // The file was made without a stamp; finding one would mean that part of the upgrade had
    // stayed behind.
    EXPECT_EQ(StoredProperty(path, QStringLiteral("ProgramID")), QStringLiteral("<none>"));
}

TEST_F(DatafileTest, LegacyFileIsOnlyTouchedWhenTheUserAgreesAndChoosesANewFile)
{
    const QString path = PathOf(QStringLiteral("Fire98.tvl"));
    MakeDatafile(path, {{"DataFormatID", "3.00.00"}});
    int conversions = 0;
    // Leaves the path as it was, which is how a converter reports that no new file was chosen. It
    // refers to a local of this test, so it must not outlive it; the fixture's destructor sets the
    // converter back to null.
    u11Datafile::SetLegacyConverter([&](QString&) { ++conversions; });

    // No: nothing is converted.
    m_fake.QueueAnswer(Answer::No);
    EXPECT_FALSE(u11Datafile::OpenDatafile(path));
    EXPECT_EQ(conversions, 0);
    // Yes, but the conversion's file dialog was cancelled: the path stays, no further message.
    m_fake.QueueAnswer(Answer::Yes);
    EXPECT_FALSE(u11Datafile::OpenDatafile(path));
    EXPECT_EQ(conversions, 1);

    // One question per open and nothing more: neither the No nor the cancelled conversion is
    // followed by a refusal.
    ASSERT_EQ(m_fake.Messages().size(), 2u);
    for (const ui::Message& m : m_fake.Messages()) {
        EXPECT_EQ(m.text, CopyQuestion);
        EXPECT_EQ(m.title, QStringLiteral("Copy to Tovala Devi 04 File"));
        EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(m.icon, ui::Icon::Question);
        // Yes is the default, as it leaves the old file alone. The questions whose Yes replaces a
        // file or changes its edition have button 2 as the default.
        EXPECT_EQ(m.defaultButton, 1);
    }
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(StoredProperty(path, QStringLiteral("DataFormatID")), QStringLiteral("3.00.00"));
    // The old file is closed again: it can be opened.
    EXPECT_TRUE(dao::Database::Open(path)->IsOpen());
}

// The edition rule of each program on the stamp a current-format file carries.
struct EditionCase
{
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores,
    // and no two cases may share one.
    const char* name;
    const char* edition;
    const char* stamp; // nullptr: no ProgramID row
    int zones;
    // Left empty where no question is expected: nothing is queued then, and a question that came
    // up would count as unexpected.
    std::optional<Answer> answer; // to the Basic-file question
    bool opens;
    const char* storedStamp; // after the open (and its close)
    const char* message;     // nullptr: none
};

// GoogleTest finds this by the type of its argument and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const EditionCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case gets a new instance and with it a folder of its own, so they can all use the name
// Fire.tvl.
class EditionRuleTest : public FrameTest, public ::testing::WithParamInterface<EditionCase>
{
};

TEST_P(EditionRuleTest, OpenAppliesTheEditionRule)
{
    const EditionCase& c = GetParam();
    // The result is dereferenced, so the table may use only texts EditionFromStamp knows; it has
    // Standard, Basic and Marvik.
    u11Datafile::SetProgramEdition(*EditionFromStamp(QString::fromLatin1(c.edition)));
    const QString path = PathOf(QStringLiteral("Fire.tvl"));
    PropertyRows rows = {{"DataFormatID", "04.01.01"}};
    // A null stamp leaves the row out, while an empty one writes a row with an empty value. The
    // two are different files and each has its case.
    if (c.stamp)
        rows.append({QStringLiteral("ProgramID"), QString::fromLatin1(c.stamp)});
    MakeDatafile(path, rows, c.zones);
    if (c.answer)
        m_fake.QueueAnswer(*c.answer);

    EXPECT_EQ(u11Datafile::OpenDatafile(path), c.opens);

    EXPECT_EQ(u11Datafile::DatabaseLoaded(), c.opens);
    EXPECT_EQ(u11Datafile::DatafileDB() != nullptr, c.opens);
    // StoredProperty reads a closed file, so a loaded one has to go first. After a refusal there
    // is nothing to close.
    if (u11Datafile::DatafileDB())
        u11Datafile::CloseDatafile();
    EXPECT_EQ(StoredProperty(path, QStringLiteral("ProgramID")),
              QString::fromLatin1(c.storedStamp));
    if (c.answer) {
        ASSERT_FALSE(m_fake.Messages().empty());
        // The question comes before any other message.
        const ui::Message& question = m_fake.Messages().front();
        EXPECT_EQ(question.text, BasicQuestion);
        EXPECT_EQ(question.title, QStringLiteral("Convert to Tovala Standard?"));
        EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(question.icon, ui::Icon::Question);
        // The second button, No, is the default, because a converted file can no longer be opened
        // in Basic mode.
        EXPECT_EQ(question.defaultButton, 2);
    }
    QStringList others = m_fake.MessageTexts();
    // Takes the question out so that what is left is the refusal, if there was one. After a No the
    // list must be empty: the user's own answer needs no further message.
    others.removeAll(BasicQuestion);
    if (c.message)
        EXPECT_EQ(others, QStringList{QString::fromLatin1(c.message)});
    else
        EXPECT_TRUE(others.isEmpty()) << others.join(QStringLiteral("|")).toStdString();
    // Only the refusal's OK box is asked without a scripted answer.
    EXPECT_EQ(m_fake.UnexpectedMessages().size(), c.message ? 1u : 0u);
}

// Plain characters, since the message field of EditionCase is a const char*.
const char* const kStandardInBasic =
    "This is a Tovala Standard file.\r\nIt cannot be opened in Basic mode.";

// The Standard program asks only about the exact stamp "Basic" and overwrites an unknown one,
// "basic" included, without asking. The Basic program refuses a "Standard" stamp and a file with
// zones, and stamps the rest "Basic". The Marvik program opens the files given here and leaves
// their stamp alone, even when there is none.
INSTANTIATE_TEST_SUITE_P(
    Editions, EditionRuleTest,
    ::testing::Values(
        EditionCase{
            "StandardOpensStandard", "Standard", "Standard", 0, {}, true, "Standard", nullptr},
        EditionCase{"StandardConvertsBasicOnYes", "Standard", "Basic", 0, Answer::Yes, true,
                    "Standard", nullptr},
        EditionCase{"StandardRefusesBasicOnNo", "Standard", "Basic", 0, Answer::No, false, "Basic",
                    nullptr},
        EditionCase{
            "StandardStampsMarvikSilently", "Standard", "Marvik", 0, {}, true, "Standard", nullptr},
        EditionCase{"StandardStampsUnstampedSilently",
                    "Standard",
                    nullptr,
                    0,
                    {},
                    true,
                    "Standard",
                    nullptr},
        EditionCase{
            "StandardStampsEmptySilently", "Standard", "", 0, {}, true, "Standard", nullptr},
        EditionCase{"StandardTakesOtherCaseAsUnknown",
                    "Standard",
                    "basic",
                    0,
                    {},
                    true,
                    "Standard",
                    nullptr},
        EditionCase{"BasicOpensBasic", "Basic", "Basic", 0, {}, true, "Basic", nullptr},
        // Zones make a standard analysis, whatever the stamp (the upgrade's or the conversion's
        // "Basic" included); a refused file keeps the stamp it had.
        EditionCase{"BasicRefusesBasicWithZones",
                    "Basic",
                    "Basic",
                    1,
                    {},
                    false,
                    "Basic",
                    kStandardInBasic},
        EditionCase{"BasicRefusesStandard",
                    "Basic",
                    "Standard",
                    0,
                    {},
                    false,
                    "Standard",
                    kStandardInBasic},
        EditionCase{
            "BasicStampsUnstampedWithoutZones", "Basic", nullptr, 0, {}, true, "Basic", nullptr},
        EditionCase{
            "BasicStampsMarvikWithoutZones", "Basic", "Marvik", 0, {}, true, "Basic", nullptr},
        EditionCase{"BasicRefusesUnstampedWithZones",
                    "Basic",
                    nullptr,
                    1,
                    {},
                    false,
                    "<none>",
                    kStandardInBasic},
        EditionCase{"BasicRefusesMarvikWithZones",
                    "Basic",
                    "Marvik",
                    2,
                    {},
                    false,
                    "Marvik",
                    kStandardInBasic},
        EditionCase{"MarvikKeepsStandard", "Marvik", "Standard", 0, {}, true, "Standard", nullptr},
        EditionCase{"MarvikKeepsBasic", "Marvik", "Basic", 1, {}, true, "Basic", nullptr},
        EditionCase{"MarvikLeavesUnstamped", "Marvik", nullptr, 0, {}, true, "<none>", nullptr}),
    [](const ::testing::TestParamInfo<EditionCase>& info) { return std::string(info.param.name); });

TEST_F(DatafileTest, NewCopiesTheTemplateAndStampsTheEdition)
{
    for (const char* edition : {"Standard", "Basic", "Marvik"}) {
        SCOPED_TRACE(edition);
        u11Datafile::SetProgramEdition(*EditionFromStamp(QString::fromLatin1(edition)));
        // Made anew in each round, as the round ends by removing it.
        MakeTemplate();
        // A name per edition, so no round meets the file of the one before and the question about
        // overwriting stays away.
        const QString path = PathOf(QStringLiteral("New%1.tvl").arg(QString::fromLatin1(edition)));
        m_fake.QueueFile(path);

        EXPECT_EQ(u11Datafile::QueryNewDatafile(), 1);

        EXPECT_TRUE(u11Datafile::DatabaseLoaded());
        EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), path);
        // A new file is stamped for Marvik too, although opening an unstamped file in that edition
        // leaves it unstamped.
        EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("ProgramID")),
                  QString::fromLatin1(edition));
        const ui::FileDialog& dialog = m_fake.Dialogs().back().dialog;
        EXPECT_EQ(m_fake.Dialogs().back().kind, ui::FakeServices::DialogKind::Save);
        EXPECT_EQ(dialog.title, QStringLiteral("Create new Tovala Devi file"));
        EXPECT_EQ(dialog.fileName, QStringLiteral("Fire1.tvl"));
        EXPECT_EQ(dialog.folder, Folder());
        // Closed before the template is read, and so that the next round starts with no file
        // loaded.
        u11Datafile::CloseDatafile();
        // The template itself is never changed.
        EXPECT_EQ(StoredProperty(PathOf(QStringLiteral("TVL.new")), QStringLiteral("ProgramID")),
                  QStringLiteral("<none>"));
        QFile::remove(PathOf(QStringLiteral("TVL.new")));
    }
    EXPECT_TRUE(m_fake.Messages().empty());
    // One trace line per round. The program folder stays the same through the test, so the three
    // lines are in one log.
    EXPECT_EQ(TraceLog().filter(QStringLiteral("   u11Datafile.QueryNewDatafile")).size(), 3);
}

TEST_F(DatafileTest, NewFromTheRealTemplateIsUpgradedAndStampedWithTheEdition)
{
    for (const char* edition : {"Standard", "Basic", "Marvik"}) {
        SCOPED_TRACE(edition);
        u11Datafile::SetProgramEdition(*EditionFromStamp(QString::fromLatin1(edition)));
        // This template is still in format "4.00.00", so New has to upgrade the copy as well as
        // make it. CopyTemplate first removes the one left by the round before.
        CopyTemplate(PathOf(QStringLiteral("TVL.new")));
        const QString path = PathOf(QStringLiteral("Fire%1.tvl").arg(QString::fromLatin1(edition)));
        m_fake.QueueFile(path);

        // Fatal, because the reads that follow need a loaded file.
        ASSERT_EQ(u11Datafile::QueryNewDatafile(), 1);

        EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("DataFormatID")),
                  QStringLiteral("04.01.01"));
        EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("ProgramID")),
                  QString::fromLatin1(edition));
        EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), path);
        // LastKey gives 0 for an empty table, so a greater value shows that rows of the template
        // came through the upgrade.
        EXPECT_GT(u11Datafile::LastKey(QStringLiteral("Items"), QStringLiteral("ItemKey")), 0);
        u11Datafile::CloseDatafile();
        // The upgrade ran on the copy; the template keeps its old version and can serve the next
        // new file.
        EXPECT_EQ(StoredProperty(PathOf(QStringLiteral("TVL.new")), QStringLiteral("DataFormatID")),
                  QStringLiteral("4.00.00"));
    }
    EXPECT_TRUE(m_fake.Messages().empty()) << m_fake.MessageTexts().join("|").toStdString();
    const QStringList trace = TraceLog();
    // Both ends of the pattern are fixed: a time such as 09:15:02, one blank, then the text. An
    // upgrade that broke off would leave a Start line without its Finished line, so the two counts
    // are checked apart.
    EXPECT_EQ(
        trace
            .filter(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d Start Convert4to41$")))
            .size(),
        3);
    EXPECT_EQ(trace
                  .filter(QRegularExpression(
                      QStringLiteral("^\\d\\d:\\d\\d:\\d\\d Finished Convert4to41$")))
                  .size(),
              3);
}

TEST_F(DatafileTest, AConvertedLegacyFileIsUpgradedAndOpened)
{
    const QString old = PathOf(QStringLiteral("Fire98.tvl"));
    MakeDatafile(old, {{"DataFormatID", "3.00.00"}});
    const QString converted = PathOf(QStringLiteral("Fire04.tvl"));
    // The path is a reference, and writing to it is how a converter hands over the file it made.
    // That file is an older template, so the open has two steps to take: from "3.00.00" to the
    // converted "4.00.00", and from there to "04.01.01".
    u11Datafile::SetLegacyConverter([&](QString& path) {
        CopyTemplate(converted);
        path = converted;
    });
    // The dialog still chooses the old file; the converted one is known only through the
    // converter.
    m_fake.QueueFile(old);
    m_fake.QueueAnswer(Answer::Yes);

    EXPECT_EQ(u11Datafile::QueryOpenDatafile(), 1);

    // The program goes on in the converted file, not in the one the user picked.
    EXPECT_EQ(u11Datafile::DatafileDB()->Name(), converted);
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), converted);
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("DataFormatID")),
              QStringLiteral("04.01.01"));
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("ProgramID")), QStringLiteral("Standard"));
    // The one question about copying, and nothing about the edition of the converted file.
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{CopyQuestion});
    // The original is left in its old format.
    EXPECT_EQ(StoredProperty(old, QStringLiteral("DataFormatID")), QStringLiteral("3.00.00"));
}

// The file a conversion made goes through the ladder once: one already in the current format
// opens as it is, and one that still says "3.00.00" is refused instead of converted again.
TEST_F(DatafileTest, TheFileAConversionMadeIsOpenedWithoutASecondConversion)
{
    const QString old = PathOf(QStringLiteral("Fire98.tvl"));
    MakeDatafile(old, {{"DataFormatID", "3.00.00"}});
    const QString current = PathOf(QStringLiteral("Current.tvl"));
    MakeCurrentFile(current);
    const QString again = PathOf(QStringLiteral("Again.tvl"));
    MakeDatafile(again, {{"DataFormatID", "3.00.00"}});
    int conversions = 0;
    // Read when the converter runs, not when it is set, so each half of the test assigns it before
    // its open.
    QString made;
    u11Datafile::SetLegacyConverter([&](QString& path) {
        ++conversions;
        path = made;
    });

    made = current;
    m_fake.QueueAnswer(Answer::Yes);
    // Not const, so that the open can give back the path of the file it really loaded.
    QString path = old;
    EXPECT_TRUE(u11Datafile::OpenDatafile(path));
    EXPECT_EQ(path, current);
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("DataFormatID")),
              QStringLiteral("04.01.01"));
    u11Datafile::CloseDatafile();

    // Now the converter hands over a file that still calls itself "3.00.00", the case that could
    // go round in a circle.
    made = again;
    m_fake.QueueAnswer(Answer::Yes);
    path = old;
    EXPECT_FALSE(u11Datafile::OpenDatafile(path));
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    // One conversion for each of the two opens; a second try on Again.tvl would make it three.
    EXPECT_EQ(conversions, 2);
    // The second open ends in the refusal for the format, with no further question about copying.
    EXPECT_EQ(m_fake.MessageTexts(), (QStringList{CopyQuestion, CopyQuestion, Incompatible}));
}

TEST_F(DatafileTest, NewOntoAnExistingFileAsksBeforeReplacingIt)
{
    MakeTemplate();
    const QString loaded = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(loaded);
    LoadFile(loaded);
    // A mark in the loaded file: as long as it can be read, the file has not been replaced.
    u14Properties::Property_Set(QStringLiteral("FireNote"), QStringLiteral("kept"));

    // No: nothing is closed, nothing replaced.
    m_fake.QueueFile(loaded);
    m_fake.QueueAnswer(Answer::No);
    // 2, because the No comes before anything has been closed.
    EXPECT_EQ(u11Datafile::QueryNewDatafile(), 2);
    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    ASSERT_EQ(m_fake.Messages().size(), 1u);
    const ui::Message& question = m_fake.Messages()[0];
    EXPECT_EQ(question.text, Overwrite);
    EXPECT_EQ(question.title, QStringLiteral("Replace file?"));
    EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(question.icon, ui::Icon::Critical);
    // No is the default, since a Yes loses the old content.
    EXPECT_EQ(question.defaultButton, 2);

    // Yes: the loaded file is closed and replaced by the template.
    m_fake.QueueFile(loaded);
    m_fake.QueueAnswer(Answer::Yes);
    EXPECT_EQ(u11Datafile::QueryNewDatafile(), 1);
    // The template has no FireNote, and a missing property reads as an empty string, so the mark
    // is gone with the old file.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FireNote")), QString());
    // The path is the same as before, but it had to be recorded again, as the template holds none.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), loaded);
}

TEST_F(DatafileTest, NewFailuresCloseTheLoadedFileAndReturn3)
{
    const QString loaded = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(loaded);
    LoadFile(loaded);

    // The template is missing.
    m_fake.QueueFile(PathOf(QStringLiteral("New.tvl")));
    // No template has been made yet in this test. The result is 3 because the loaded file is
    // closed by the time the missing source is noticed.
    EXPECT_EQ(u11Datafile::QueryNewDatafile(), 3);
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    ASSERT_EQ(m_fake.Messages().size(), 1u);
    EXPECT_EQ(m_fake.Messages()[0].text,
              QStringLiteral("Unable to create new file.\r\nSource file TVL.new is missing."));

    // The copy fails (no such folder).
    MakeTemplate();
    // The first failure left no file loaded, so it is loaded again to see the second one close it
    // too.
    LoadFile(loaded);
    // The template is there now, but the folder of the target is not, so it is the copying that
    // fails.
    m_fake.QueueFile(PathOf(QStringLiteral("no/such/New.tvl")));
    EXPECT_EQ(u11Datafile::QueryNewDatafile(), 3);
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    // The message has no second line here; the line about TVL.new belongs to the missing template
    // alone.
    EXPECT_EQ(m_fake.Messages().back().text, QStringLiteral("Unable to create new file."));
}

TEST_F(DatafileTest, NewNeverWritesOntoTheTemplateItself)
{
    MakeTemplate();
    const QString loaded = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(loaded);
    LoadFile(loaded);

    // Two spellings of one file: comparing the paths as text would let the second through.
    for (const QString& name : {QStringLiteral("TVL.new"), QStringLiteral("./TVL.new")}) {
        m_fake.QueueFile(Folder() + QLatin1Char('/') + name);
        // The template exists, so the question about overwriting comes first. The refusal has to
        // hold even after a Yes.
        m_fake.QueueAnswer(Answer::Yes);
        // 2 with the file still loaded: the target is turned down before anything is closed.
        EXPECT_EQ(u11Datafile::QueryNewDatafile(), 2);
        EXPECT_TRUE(u11Datafile::DatabaseLoaded());
        EXPECT_EQ(m_fake.Messages().back().text, QStringLiteral("Unable to create new file."));
    }
    u11Datafile::CloseDatafile();
    // A file made by New gets its own path recorded; the template without one was not taken for
    // such a file.
    EXPECT_EQ(StoredProperty(PathOf(QStringLiteral("TVL.new")), QStringLiteral("FullFileName")),
              QStringLiteral("<none>"));
}

TEST_F(DatafileTest, SaveAsNeverWritesOntoTheTemplate)
{
    MakeTemplate();
    const QString loaded = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(loaded);
    LoadFile(loaded);
    // A mark that would show up in the template if the loaded file were copied over it.
    u14Properties::Property_Set(QStringLiteral("FireNote"), QStringLiteral("this fire"));

    m_fake.QueueFile(Folder() + QStringLiteral("/./TVL.new"));
    m_fake.QueueAnswer(Answer::Yes);
    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 2);

    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    // The program stays in the file it had, not merely in some loaded file.
    EXPECT_EQ(u11Datafile::DatafileDB()->Name(), loaded);
    // The order counts: the user is asked, says Yes, and is then told that the file cannot be
    // saved.
    EXPECT_EQ(m_fake.MessageTexts(),
              (QStringList{Overwrite, QStringLiteral("Unable to save file.")}));
    u11Datafile::CloseDatafile();
    EXPECT_EQ(StoredProperty(PathOf(QStringLiteral("TVL.new")), QStringLiteral("FireNote")),
              QStringLiteral("<none>"));
}

TEST_F(DatafileTest, SaveAsCopiesTheFileAndGoesOnInTheCopy)
{
    const QString source = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(source);
    LoadFile(source);
    // Written through the loaded file before the copy, so it has to be in both files afterwards.
    u14Properties::Property_Set(QStringLiteral("FireNote"), QStringLiteral("typed before"));
    const QString target = PathOf(QStringLiteral("Copy.tvl"));
    m_fake.QueueFile(target);

    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 1);

    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(u11Datafile::DatafileDB()->Name(), target);
    // The copy brings the source's path along in its Properties, so the row must be written anew
    // for the target.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), target);
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FireNote")),
              QStringLiteral("typed before"));
    EXPECT_EQ(m_fake.Dialogs().back().dialog.title, QStringLiteral("Save As New Tovala Devi file"));
    EXPECT_EQ(m_fake.Dialogs().back().dialog.fileName, QStringLiteral("Fire1.tvl"));
    EXPECT_TRUE(m_fake.Messages().empty());
    // This change belongs to the copy alone; the source is checked for the older text below.
    u14Properties::Property_Set(QStringLiteral("FireNote"), QStringLiteral("typed after"));
    // Both files are at rest from here, so the stored values can be read.
    u11Datafile::CloseDatafile();
    EXPECT_EQ(StoredProperty(source, QStringLiteral("FireNote")), QStringLiteral("typed before"));
    // The source still names itself: the new path went into the copy only.
    EXPECT_EQ(StoredProperty(source, QStringLiteral("FullFileName")), source);
}

TEST_F(DatafileTest, SaveAsOntoTheLoadedFileIsRefusedSilently)
{
    const QString source = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(source);
    LoadFile(source);
    // A symbolic link has a path of its own but leads to the loaded file, so only resolving it
    // shows that the two are the same.
    ASSERT_TRUE(QFile::link(source, PathOf(QStringLiteral("Link.tvl"))));
    // The folder must exist for "sub/.." to lead anywhere on the disk.
    QDir().mkdir(PathOf(QStringLiteral("sub")));

    for (const QString& same :
         {source, Folder() + QStringLiteral("/./Fire.tvl"),
          Folder() + QStringLiteral("/sub/../Fire.tvl"), PathOf(QStringLiteral("Link.tvl"))}) {
        SCOPED_TRACE(same.toStdString());
        m_fake.QueueFile(same);
        // 2, and the file stays loaded: copying a file onto itself is treated as nothing to do.
        EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 2);
        EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    }
    // Neither the question about overwriting nor a refusal is shown, which is why no answer was
    // queued.
    EXPECT_TRUE(m_fake.Messages().empty());
}

TEST_F(DatafileTest, SaveAsOntoAnotherExistingFileAsksWithTitleDelete)
{
    const QString source = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(source);
    // The same name in other letters is another file here, and is not refused.
    const QString other = PathOf(QStringLiteral("FIRE.tvl"));
    // Stamped "Basic" so that it can be told from the source: a "Standard" stamp after the Yes
    // shows that the content was replaced.
    MakeCurrentFile(other, QStringLiteral("Basic"));
    LoadFile(source);

    m_fake.QueueFile(other);
    m_fake.QueueAnswer(Answer::No);
    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 2);
    // After a No the source is still loaded, so the second try needs no new LoadFile.
    EXPECT_TRUE(u11Datafile::DatabaseLoaded());

    m_fake.QueueFile(other);
    m_fake.QueueAnswer(Answer::Yes);
    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 1);
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("ProgramID")), QStringLiteral("Standard"));

    // One question per try. The title differs from the "Replace file?" that New uses, so the two
    // dialogs are checked apart.
    ASSERT_EQ(m_fake.Messages().size(), 2u);
    for (const ui::Message& m : m_fake.Messages()) {
        EXPECT_EQ(m.text, Overwrite);
        EXPECT_EQ(m.title, QStringLiteral("Delete"));
        EXPECT_EQ(m.icon, ui::Icon::Critical);
        EXPECT_EQ(m.defaultButton, 2);
    }
}

TEST_F(DatafileTest, SaveAsFailureClosesTheSourceIntact)
{
    const QString source = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(source);
    LoadFile(source);
    // The folder of the target does not exist, so the copy cannot be made.
    m_fake.QueueFile(PathOf(QStringLiteral("no/such/Copy.tvl")));

    // 3: the source has been closed for the copy and is not loaded again after the failure.
    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 3);

    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    ASSERT_EQ(m_fake.Messages().size(), 1u);
    EXPECT_EQ(m_fake.Messages()[0].text, QStringLiteral("Unable to save file."));
    // The source still carries its own path, so the failed copy has not altered that row.
    EXPECT_EQ(StoredProperty(source, QStringLiteral("FullFileName")), source);
    // With no file loaded there is nothing to save: no dialog, nothing changes.
    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 2);
    // One dialog from LoadFile and one from the Save As that failed; the last call added none.
    EXPECT_EQ(m_fake.Dialogs().size(), 2u);
}

TEST_F(DatafileTest, SaveAsNeverReplacesAFileAnotherProgramHasOpen)
{
    const QString source = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(source);
    const QString held = PathOf(QStringLiteral("Held.tvl"));
    MakeCurrentFile(held, QStringLiteral("Basic"));
    // Open exclusively through the whole Save As, as another program would hold it.
    std::unique_ptr<dao::Database> other = dao::Database::Open(held, dao::OpenMode::Exclusive);
    LoadFile(source);
    m_fake.QueueFile(held);
    // The user agrees to the overwriting, so what stops it is the lock and not the answer.
    m_fake.QueueAnswer(Answer::Yes);

    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 3);

    EXPECT_EQ(m_fake.Messages().back().text, QStringLiteral("Unable to save file."));
    // The holder must let go before StoredProperty can read the file.
    other->Close();
    // The stamp the file was made with is still there, so nothing was copied over it.
    EXPECT_EQ(StoredProperty(held, QStringLiteral("ProgramID")), QStringLiteral("Basic"));
}

TEST_F(DatafileTest, APathTooLongToRecordIsTracedStillOpensAndSaveAsCopiesTheLoadedFile)
{
    QString folder = Folder();
    for (int i = 0; i < 6; ++i) {
        // Six names of 50 letters, one of "a" up to one of "f". With their separators they add 6 *
        // 51 = 306 characters, so the whole path passes 255 while each single name stays short.
        folder += QLatin1Char('/') + QString(50, QLatin1Char('a' + i));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    const QString path = folder + QStringLiteral("/Fire.tvl");
    ASSERT_GT(path.size(), 255);
    // The file comes with a path recorded earlier that names another file. The new path cannot
    // take its place, so the stale one has to go some other way.
    MakeDatafile(path, {{"DataFormatID", "04.01.01"},
                        {"ProgramID", "Standard"},
                        {"FireNote", "loaded"},
                        {"FullFileName", PathOf(QStringLiteral("Elsewhere.tvl"))}});
    // The file the stale value names must exist, or the Save As onto it below would ask nothing.
    MakeCurrentFile(PathOf(QStringLiteral("Elsewhere.tvl")));
    m_fake.QueueFile(path);

    // Failing to record the path is no reason to refuse the file: it opens, and the failure goes
    // to the logs.
    EXPECT_EQ(u11Datafile::QueryOpenDatafile(), 1);
    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    EXPECT_TRUE(ErrorLog().join(QStringLiteral("|")).contains(QStringLiteral("FullFileName")));
    EXPECT_TRUE(TraceLog().join(QStringLiteral("|")).contains(path));
    // The value that names another file is not left for anyone to take for this one's.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), QString());
    // The path of the loaded file is known apart from the stored row, which is empty now.
    EXPECT_EQ(u11Datafile::DatafilePath(), path);
    EXPECT_EQ(u11Datafile::DatafileName(), QStringLiteral("Fire.tvl"));
    // Save As onto the file the stale value named is a copy onto another file, not a no-op.
    m_fake.QueueFile(PathOf(QStringLiteral("Elsewhere.tvl")));
    // The question itself is the proof: a path taken for the loaded file would have been refused
    // without one.
    m_fake.QueueAnswer(Answer::No);
    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 2);
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{Overwrite});

    const QString target = PathOf(QStringLiteral("Copy.tvl"));
    m_fake.QueueFile(target);
    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), 1);
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FireNote")), QStringLiteral("loaded"));
    // The path of the copy is short enough, so it is recorded again as usual.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), target);
}

TEST_F(DatafileTest, SaveAsDialogWithoutALoadedFileRefusesNoPath)
{
    const QString existing = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(existing);
    m_fake.QueueFile(PathOf(QStringLiteral("New.tvl")));
    // A path that does not exist yet is returned without a question, so no answer is queued for
    // it.
    EXPECT_EQ(u12tvlFiles::ShowSaveAsDialog(), PathOf(QStringLiteral("New.tvl")));
    m_fake.QueueFile(existing);
    m_fake.QueueAnswer(Answer::Yes);
    // With nothing loaded there is no file the choice could coincide with; an existing one needs
    // just the Yes.
    EXPECT_EQ(u12tvlFiles::ShowSaveAsDialog(), existing);
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{Overwrite});
}

TEST_F(DatafileTest, DataAndCostFoldersFallBackToTheProgramFolder)
{
    struct Case
    {
        const char* name;
        QStringList folders;
        // The part after the program folder. Empty means that no such folder exists: the program
        // folder itself is used and a warning is traced.
        QString dataPath;
        QString costsPath;
    };
    const std::vector<Case> cases = {
        {"none", {}, QString(), QString()},
        {"DATA99 only", {QStringLiteral("DATA99")}, QStringLiteral("/DATA99"), QString()},
        {"both data folders",
         {QStringLiteral("DATA99"), QStringLiteral("TovalaData")},
         QStringLiteral("/TovalaData"),
         QString()},
        {"Costs", {QStringLiteral("Costs")}, QString(), QStringLiteral("/Costs")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder and so a log per case, which keeps the warnings of one case out of the next.
        QTemporaryDir folder;
        ProgramFolder::SetPath(folder.path());
        for (const QString& sub : c.folders)
            QDir(folder.path()).mkdir(sub);

        // With both DATA99 and TovalaData present, TovalaData wins.
        EXPECT_EQ(u13Folders::DataPath(), folder.path() + c.dataPath);
        EXPECT_EQ(u13Folders::CostsPath(), folder.path() + c.costsPath);

        // Read through the case's own folder; TraceLog() would look in the folder of the fixture.
        QStringList warnings = FileLines(folder.filePath(QStringLiteral("Tovala.LOG")))
                                   .filter(QStringLiteral("Warning!"));
        // One warning for each fallback, in the order of the two calls above: the case "none"
        // expects two, "DATA99 only" just the one for the costs, and "Costs" just the one for the
        // data.
        QStringList expected;
        if (c.dataPath.isEmpty())
            expected << QStringLiteral("  Warning!   Err = 76, DataPath = ") + folder.path();
        if (c.costsPath.isEmpty())
            expected << QStringLiteral("  Warning!   Err = 76, CostsPath = ") + folder.path();
        // Fatal, as the loop below uses the same index on both lists.
        ASSERT_EQ(warnings.size(), expected.size());
        for (int i = 0; i < warnings.size(); ++i)
            EXPECT_TRUE(warnings[i].endsWith(expected[i])) << warnings[i].toStdString();
    }
}

// Works on text alone, so it needs neither the folder nor the services of the fixture.
TEST(FileNameOnlyTest, TakesTheTextAfterTheLastSeparator)
{
    // Both kinds of separator count. A path that ends in one gives an empty name, and a text
    // without any is the name itself.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("C:\\a\\b.tvl"), QStringLiteral("b.tvl")},
        {QStringLiteral("b.tvl"), QStringLiteral("b.tvl")},
        {QStringLiteral("C:\\a\\"), QString()},
        {QString(), QString()},
        {QStringLiteral("/home/fire/Big Fire.tvl"), QStringLiteral("Big Fire.tvl")},
        {QStringLiteral("/home/fire/"), QString()},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(u13Folders::FileNameOnly(path), name) << path.toStdString();
}

TEST_F(DatafileTest, LastKeyAndZonesReadTheLoadedFile)
{
    const QString path = PathOf(QStringLiteral("Fire.tvl"));
    MakeCurrentFile(path);
    LoadFile(path);
    // An empty table gives 0 rather than an error, and a file without zones has no list.
    EXPECT_EQ(u11Datafile::LastKey(QStringLiteral("Items"), QStringLiteral("ItemKey")), 0);
    EXPECT_FALSE(u11Datafile::HasFMZList());

    // Out of order on purpose of the check: the highest key, 1002, is neither the first nor the
    // last one written, so LastKey has to find the greatest and not the latest.
    for (int key : {291, 7, 1002, 35})
        u11Datafile::DatafileDB()->Execute(
            QStringLiteral("INSERT INTO Items (ItemKey) VALUES (?1)"), {key});
    u11Datafile::DatafileDB()->Execute(QStringLiteral("INSERT INTO FMZList (Name) VALUES ('A')"));

    EXPECT_EQ(u11Datafile::LastKey(QStringLiteral("Items"), QStringLiteral("ItemKey")), 1002);
    EXPECT_TRUE(u11Datafile::HasFMZList());
}

} // namespace
