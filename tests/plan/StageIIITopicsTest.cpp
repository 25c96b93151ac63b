/*
 * Exercises the import and export of the Stage III topics through the handlers of frm33Export,
 * working on real data files in a test folder. A test builds the file to import, opens the
 * fixture's own file, queues the choices a user would make on the fake services, and then runs the
 * handler. What happened is read back from Marvik3Topics, the recorded messages and dialogs, and
 * the trace. The files to import are built while no data file is open, because CurrentFile itself
 * goes through the one file that u11Datafile holds.
 */
#include "PlanFixture.h"

#include "frame/u11Datafile.h"
#include "frame/UIMode.h"
#include "frame/ui/WorksheetDispatch.h"
#include "model/g0Items.h"
#include "plan/Marvikdata.h"
#include "plan/StageIIITopics.h"
#include "plan/frm32Plan.h"
#include "plan/frm33Export.h"
#include "platform/dao/Database.h"
#include "platform/dao/SourceDatabase.h"
#include "platform/richedit/RichEdit.h"
#include "platform/rtf/Rtf.h"
#include "worksheets/common/ItemListBox.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The expected bytes below are built from this header: an imported legacy body starts with all of
// it, a heading document with its first 154 bytes.
const QByteArray Tabbed = rtf::RtfHeaderTabbed();

class StageIII : public PlanFixture
{
protected:
    QString Body(int key)
    {
        // toString() turns a NULL into an empty string, so comparisons made through this helper do
        // not tell a NULL body from an empty one.
        return Value("SELECT Body FROM Marvik3Topics WHERE Key = ?1", {key}).toString();
    }
    QString Heading(int key)
    {
        return Value("SELECT Heading FROM Marvik3Topics WHERE Key = ?1", {key}).toString();
    }
    // Every body of the open file, by key.
    QMap<int, QString> Bodies()
    {
        // The map gets 20 entries whatever rows the table holds, so a snapshot taken before an
        // import and one taken after it can be compared as a whole.
        QMap<int, QString> bodies;
        for (int key = 1; key <= 20; ++key)
            bodies.insert(key, Body(key));
        return bodies;
    }
    // A current-format file whose topics of the keys have the bodies.
    QString CurrentFile(const QMap<int, QString>& bodies, const QList<int>& onlyKeys = {})
    {
        // The name is fixed, so a second call within one test replaces the file of the first.
        const QString other = folder.filePath(QStringLiteral("Other.tvl"));
        // QFile::copy does not overwrite, so a file left by an earlier call has to go first.
        QFile::remove(other);
        EXPECT_TRUE(QFile::copy(PlanTemplatePath(), other));
        // The copy takes over the permissions of the template, which may be read-only; the updates
        // below need write access.
        QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
        // Opening through u11Datafile rather than dao::Database matters: it upgrades the
        // template's older layout, which makes this a file of the current format.
        EXPECT_TRUE(u11Datafile::OpenDatafile(other));
        dao::Database& db = *u11Datafile::DatafileDB();
        // An empty list keeps all topics of the template.
        if (!onlyKeys.isEmpty()) {
            QStringList keys;
            for (int key : onlyKeys)
                keys << QString::number(key);
            // The keys are joined into the statement, as the length of the list varies: {2, 5}
            // gives NOT IN (2,5).
            db.Execute(QStringLiteral("DELETE FROM Marvik3Topics WHERE Key NOT IN (%1)")
                           .arg(keys.join(QLatin1Char(','))));
        }
        // A body whose key was deleted above matches no row and is dropped without an error, so
        // bodies should name kept keys.
        for (auto it = bodies.constBegin(); it != bodies.constEnd(); ++it)
            db.Execute("UPDATE Marvik3Topics SET Body = ?1 WHERE Key = ?2", {it.value(), it.key()});
        // The global data file must be free again before the test opens its own file.
        u11Datafile::CloseDatafile();
        return other;
    }
    // A file of the format "3.00.00" with its topic table.
    QString LegacyFile(const QList<std::pair<int, QVariant>>& headings,
                       const QMap<int, QVariant>& bodies)
    {
        // The name is fixed here too: a test that needs two legacy files must copy the first
        // elsewhere before the second call.
        const QString old = folder.filePath(QStringLiteral("Old.tvl"));
        QFile::remove(old);
        std::unique_ptr<dao::Database> db = dao::Database::Create(old);
        // This serves as a pattern for both tables: each copies it and fills in its own field
        // list, left empty here.
        const dao::IndexDef primary{QStringLiteral("PrimaryKey"), {}, true, true};
        dao::IndexDef properties = primary;
        properties.fields = {QStringLiteral("Property")};
        db->CreateTable(QStringLiteral("Properties"),
                        {{QStringLiteral("Property"), dao::FieldType::Text, 50},
                         {QStringLiteral("Value"), dao::FieldType::Text, 255}},
                        {properties});
        // The import tells the formats apart by this stamp; without the row the file is refused.
        db->Execute("INSERT INTO Properties (Property, Value) VALUES ('DataFormatID', '3.00.00')");
        dao::IndexDef topics = primary;
        topics.fields = {QStringLiteral("Key")};
        db->CreateTable(QStringLiteral("MarvikTopics"),
                        {{QStringLiteral("Key"), dao::FieldType::Integer},
                         {QStringLiteral("Heading"), dao::FieldType::Text, 255},
                         {QStringLiteral("Body"), dao::FieldType::Memo}},
                        {topics});
        // A heading without an entry in bodies gets an invalid QVariant from value(key), which is
        // stored as a NULL body.
        for (const auto& [key, heading] : headings)
            db->Execute("INSERT INTO MarvikTopics (Key, Heading, Body) VALUES (?1, ?2, ?3)",
                        {key, heading, bodies.value(key)});
        db->Close();
        return old;
    }
    // Runs one whole import. Both replies are queued before the click, because the handler asks
    // for the file and then for the confirmation while it runs.
    void Import(marvik::frm33Export& form, const QString& file, ui::Answer answer = ui::Answer::Yes)
    {
        fake.QueueFile(file);
        fake.QueueAnswer(answer);
        form.cmdImport_Click();
    }
    QStringList Texts() const { return fake.MessageTexts(); }

    // Expected where the format stamp of the chosen file is not one the import takes; it comes
    // before any question.
    static constexpr const char* CannotImport =
        "Cannot import from this file.  Try using cut and paste to transfer the information.";
    // Expected where reading the file or writing the bodies fails; an "Import unsuccessful" trace
    // line goes with it.
    static constexpr const char* Errors =
        "Errors were encountered.  You may need to use cut and paste to transfer the information.";
};

TEST_F(StageIII, AHeadingIsEscapedIntoARichTextDocumentOfItsOwn)
{
    // Pins the length of the header, since the cut at 154 below is counted from its start and
    // would fall elsewhere if the header changed.
    EXPECT_EQ(Tabbed.size(), 166);
    const QByteArray prologue = Tabbed.left(154);
    // Two leading blanks mark a lower heading, set in 11 points: \fs counts half points, so 22. Of
    // the three blanks after \pard the first ends the control word and the other two belong to the
    // heading.
    EXPECT_EQ(StageIIITopics::HeadingDocument(QStringLiteral("  Other")),
              prologue + "\\fs22\\b \\pard   Other\\par }");
    // One leading blank is not enough for the lower level, so this heading gets \fs24, 12 points.
    // The braces are escaped because bare ones would open and close an RTF group.
    EXPECT_EQ(StageIIITopics::HeadingDocument(QStringLiteral(" Holding {x}")),
              prologue + "\\fs24\\b \\pard  Holding \\{x\\}\\par }");
}

TEST_F(StageIII, ASameFormatImportReplacesTheBodiesOfTheSameKeysOnly)
{
    OpenFile();
    // A heading unlike the template's shows whether the import leaves headings alone, as the other
    // file still has the template's text for key 5.
    Exec("UPDATE Marvik3Topics SET Heading = 'Our own heading' WHERE Key = 5");
    const QMap<int, QString> before = Bodies();
    // CurrentFile opens another file through u11Datafile, so this one is closed first and opened
    // again afterwards.
    CloseFile();
    // The other file has topics 2 and 5 only; pairing by position would have filled 1 and 2.
    const QString other =
        CurrentFile({{2, QString::fromLatin1(rtf::PlainTextToRtf(QStringLiteral("Two")))},
                     {5, QString::fromLatin1(rtf::PlainTextToRtf(QStringLiteral("Five")))}},
                    {2, 5});
    OpenFile();
    marvik::frm33Export form;
    form.Setup();
    Import(form, other);
    EXPECT_EQ(Texts().size(), 1); // the question, and nothing else
    EXPECT_EQ(fake.Messages()[0].buttons, ui::Buttons::YesNo);
    // The stored RTF is turned back into plain text, so the check rests on the words and not on
    // the formatting around them.
    EXPECT_EQ(rtf::PlainText(Body(2).toLatin1()), QStringLiteral("Two"));
    EXPECT_EQ(rtf::PlainText(Body(5).toLatin1()), QStringLiteral("Five"));
    EXPECT_EQ(Heading(5), QStringLiteral("Our own heading"));
    // These are neighbours of the two imported keys and both ends of the range, where a shift by
    // one or by position would show.
    for (int key : {1, 3, 4, 6, 20})
        EXPECT_EQ(Body(key), before.value(key)) << key;
}

TEST_F(StageIII, AnImportTheUserDeclinesOrCancelsChangesNothing)
{
    // The body differs from the template's, so a write that slipped through would change the
    // snapshot.
    const QString other = CurrentFile({{1, QStringLiteral("{\\rtf1 One\\par }")}});
    OpenFile();
    const QMap<int, QString> before = Bodies();
    marvik::frm33Export form;
    form.Setup();
    Import(form, other, ui::Answer::No);
    // The second attempt ends in the file dialog, before there is a file to ask about.
    fake.QueueCancel();
    form.cmdImport_Click();
    EXPECT_EQ(Bodies(), before);
    // The single message is the question of the declined import; the cancelled one adds none.
    EXPECT_EQ(Texts().size(), 1);
}

TEST_F(StageIII, ALegacyImportFollowsTheHeadingMap)
{
    // Legacy topics land under other keys: 5 goes to 7, 7 to 6, 9 to 14 and 16 to 20. The rows are
    // inserted out of key order, so a result that depended on position would show.
    const QString old = LegacyFile({{5, QStringLiteral("  Risk assessment")},
                                    {7, QStringLiteral("  Weather/season/drought prognosis")},
                                    {3, QStringLiteral("Threats to MMA")},
                                    {9, QStringLiteral("Monitoring Actions")},
                                    {16, QStringLiteral("Post Burn Evaluation")},
                                    {15, QStringLiteral("Unmapped")}},
                                   {{5, QStringLiteral("Low risk {so far}")},
                                    {7, QStringLiteral("Hot\r\nDry")},
                                    {3, QStringLiteral("Never carried")},
                                    {9, QVariant()},
                                    {16, QStringLiteral("Reseed")}});
    OpenFile();
    const QMap<int, QString> before = Bodies();
    marvik::frm33Export form;
    form.Setup();
    Import(form, old);
    // Plain legacy text becomes a document of its own: the header, the text with its braces
    // escaped, and a closing paragraph mark.
    EXPECT_EQ(Body(7).toLatin1(), Tabbed + "Low risk \\{so far\\}\\par }");
    // A line break in the old text becomes a paragraph mark, so "Hot" and "Dry" end up as two
    // paragraphs.
    EXPECT_EQ(Body(6).toLatin1(), Tabbed + "Hot\\par Dry\\par }");
    // A mapped topic with a NULL body is not skipped: it replaces the body of key 14 by one empty
    // paragraph.
    EXPECT_EQ(Body(14).toLatin1(), Tabbed + "\\par }");
    EXPECT_EQ(Body(20).toLatin1(), Tabbed + "Reseed\\par }");
    // A heading without its two blanks carries nothing; unmapped and missing rows neither.
    for (int key : {1, 2, 10, 11, 12, 13, 15, 16, 17, 18, 19})
        EXPECT_EQ(Body(key), before.value(key)) << key;
    // The question is the one message; headings that carry nothing are passed over without a word.
    EXPECT_EQ(Texts().size(), 1);
}

// The import writes all of its bodies or none: a topic the open file lacks stops it before
// anything is changed.
TEST_F(StageIII, AFailingImportLeavesEveryBodyAsItWas)
{
    // Two mapped topics are needed: key 5 has its target row 7 in the open file, while key 9 goes
    // to 14, which is deleted below.
    const QString old = LegacyFile(
        {{5, QStringLiteral("  Risk assessment")}, {9, QStringLiteral("Monitoring Actions")}},
        {{5, QStringLiteral("Risk")}, {9, QStringLiteral("Watch")}});
    OpenFile();
    Exec("DELETE FROM Marvik3Topics WHERE Key = 14");
    // Taken after the delete, so the snapshot already reflects the missing topic and only the
    // import could make a difference.
    const QMap<int, QString> before = Bodies();
    marvik::frm33Export form;
    form.Setup();
    Import(form, old);
    EXPECT_EQ(Bodies(), before);
    // The question comes first and the error second, so the failure shows up after the user has
    // agreed.
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_EQ(Texts().last(), QString::fromLatin1(Errors));
    EXPECT_EQ(TraceLines("Import unsuccessful").size(), 1);
}

TEST_F(StageIII, AFileOfAnotherFormatOrNoFormatIsRefused)
{
    // The template is of the older layout "4.00.00".
    const QString older = folder.filePath(QStringLiteral("Older.tvl"));
    // A plain copy that is not opened through u11Datafile, so no upgrade touches its format stamp.
    ASSERT_TRUE(QFile::copy(PlanTemplatePath(), older));
    const QString unversioned = LegacyFile({}, {});
    {
        std::unique_ptr<dao::Database> db = dao::Database::Open(unversioned);
        // The table stays but has no rows, so the lookup of the format finds nothing. This differs
        // from a file without the table, which ends in the other message.
        db->Execute("DELETE FROM Properties");
        db->Close();
    }
    OpenFile();
    const QMap<int, QString> before = Bodies();
    marvik::frm33Export form;
    form.Setup();
    for (const QString& file : {older, unversioned}) {
        // No answer is queued, as the refusal is expected before the question.
        fake.QueueFile(file);
        form.cmdImport_Click();
        EXPECT_EQ(Texts().last(), QString::fromLatin1(CannotImport)) << file.toStdString();
    }
    // One refusal for each of the two files, and no question among them.
    EXPECT_EQ(Texts().size(), 2);
    EXPECT_EQ(Bodies(), before);
}

TEST_F(StageIII, AFileThatCannotBeReadIsReportedAndReleased)
{
    const QString notData = folder.filePath(QStringLiteral("Notes.tvl"));
    {
        QFile file(notData);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The name has the right extension but the content is no database, so the failure comes
        // from opening it.
        file.write("plain words");
    }
    // Topics whose bodies are held in a field of numbers, of either format: no text to import.
    const auto bodiesAsNumbers = [](const QString& file, const QString& table) {
        std::unique_ptr<dao::Database> db = dao::Database::Open(file);
        // The field comes back under its old name with a number type, so a check for the name
        // alone would not notice.
        db->DeleteField(table, QStringLiteral("Body"));
        db->AddField(table, {QStringLiteral("Body"), dao::FieldType::Long});
        // Gives each row a real number, because a NULL would read as an empty body in a field of
        // any type.
        db->Execute(QStringLiteral("UPDATE %1 SET Body = Key").arg(table));
        db->Close();
    };
    const QString numberedOld = folder.filePath(QStringLiteral("NumberedOld.tvl"));
    // Copied to a name of its own, since the LegacyFile call for noTopics below replaces Old.tvl.
    ASSERT_TRUE(
        QFile::copy(LegacyFile({{5, QStringLiteral("  Risk assessment")}}, {}), numberedOld));
    bodiesAsNumbers(numberedOld, QStringLiteral("MarvikTopics"));
    const QString numbered = CurrentFile({});
    bodiesAsNumbers(numbered, QStringLiteral("Marvik3Topics"));
    const QString noTopics = LegacyFile({}, {});
    {
        std::unique_ptr<dao::Database> db = dao::Database::Open(noTopics);
        // The format stamp is still "3.00.00", so the file passes the check of the format and
        // fails when its topics are read.
        db->DeleteTable(QStringLiteral("MarvikTopics"));
        db->Close();
    }
    OpenFile();
    const QMap<int, QString> before = Bodies();
    marvik::frm33Export form;
    form.Setup();
    // The open file itself is held by this program.
    for (const QString& file : {notData, noTopics, path, numberedOld, numbered}) {
        fake.QueueFile(file);
        // The answer is there in case a question comes; the count of five messages after the loop
        // shows that none did.
        fake.QueueAnswer(ui::Answer::Yes);
        form.cmdImport_Click();
        EXPECT_EQ(Texts().last(), QString::fromLatin1(Errors)) << file.toStdString();
    }
    // One trace line for each of the five files.
    EXPECT_EQ(TraceLines("Import unsuccessful").size(), 5);
    // Nothing was asked, nothing written.
    EXPECT_EQ(Texts().size(), 5);
    // Compared inside EXPECT_TRUE so that a failure prints the short text and not 20 whole bodies
    // twice.
    EXPECT_TRUE(Bodies() == before) << "a body was changed";
    // Nothing of the other file is left open.
    std::unique_ptr<dao::Database> db = dao::Database::Open(noTopics, dao::OpenMode::Exclusive);
    // Reaching this line is the proof: an exclusive open does not succeed while another connection
    // still holds the file.
    db->Close();
}

// A Jet database is read through the Jet reader; one that is no data file of ours has no
// Properties table and is reported, with nothing changed.
TEST_F(StageIII, AJetDatabaseIsReadAndOneThatIsNoDataFileIsReported)
{
    const QString jet = QStringLiteral(TOVALA_FIXTURES_DIR "/jet/nwind.mdb");
    // The sample database is optional, so a checkout without it skips the test instead of failing
    // it.
    if (!QFile::exists(jet))
        GTEST_SKIP() << "no Jet fixture";
    // Asks the reader directly first, which separates a Jet file that cannot be read from one that
    // is read but lacks our tables.
    std::unique_ptr<dao::SourceDatabase> source = StageIIITopics::OpenSource(jet);
    EXPECT_TRUE(source->TableExists(QStringLiteral("Orders")));
    source->Close();
    OpenFile();
    const QMap<int, QString> before = Bodies();
    marvik::frm33Export form;
    form.Setup();
    fake.QueueFile(jet);
    form.cmdImport_Click();
    // The whole list is compared, so the error is the one message and no question came before it.
    EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(Errors)});
    EXPECT_EQ(Bodies(), before);
}

TEST_F(StageIII, AfterAnImportTheTopicsWorksheetShowsTheNewBodies)
{
    const QString other =
        CurrentFile({{1, QString::fromLatin1(rtf::PlainTextToRtf(QStringLiteral("Imported")))}});
    // The window opens the fixture's file, so the file to import had to be finished and closed
    // before this.
    StartWindow();
    // The cast is unchecked and relies on the third worksheet of section 3 being frm33Export.
    auto* form = static_cast<marvik::frm33Export*>(ShowWorksheet(3, 3));
    fake.QueueFile(other);
    fake.QueueAnswer(ui::Answer::Yes);
    // Clicks the real button instead of calling the handler, so the connection between the two is
    // tested as well.
    form->cmdImport()->click();
    // Lets events posted by the click run before the state is looked at.
    QApplication::processEvents();
    // The file dialog and the question after it open over the main window.
    ASSERT_FALSE(fake.Dialogs().empty());
    EXPECT_EQ(fake.Dialogs().back().parent.window, window.get());
    ASSERT_FALSE(fake.MessageParents().empty());
    EXPECT_EQ(fake.MessageParents().back().window, window.get());
    // A successful import moves on to the topics worksheet. This has to stop the test on failure,
    // because the cast below is valid for w32 only.
    ASSERT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w32"));
    auto* plan = static_cast<marvik::frm32Plan*>(WorksheetDispatch::CurrentForm());
    EXPECT_EQ(plan->txtBody()->Text(), QStringLiteral("Imported"));
}

TEST_F(StageIII, TheExportHoldsEveryTopicInKeyOrderAndNeverTouchesTheClipboard)
{
    OpenFile();
    // Gives one topic a text that can be found again between two headings.
    Exec("UPDATE Marvik3Topics SET Body = ?1 WHERE Key = 2",
         {QString::fromLatin1(rtf::PlainTextToRtf(QStringLiteral("Meadow objectives")))});
    fake.PresetClipboard(QStringLiteral("kept"));
    marvik::frm33Export form;
    form.Setup();
    const QString first = folder.filePath(QStringLiteral("Plan.rtf"));
    // The second name has no extension, to see whether the export adds one.
    const QString second = folder.filePath(QStringLiteral("Plan2"));
    for (const QString& file : {first, second}) {
        fake.QueueFile(file);
        form.cmdExport_Click();
    }
    // Two entries must exist before they are read by index below.
    ASSERT_EQ(fake.Dialogs().size(), 2u);
    EXPECT_EQ(fake.Dialogs()[0].dialog.title, QStringLiteral("Save As Rich Text File (RTF)"));
    EXPECT_EQ(fake.Dialogs()[0].dialog.fileName, QStringLiteral("Marvik.rtf"));
    EXPECT_EQ(fake.Dialogs()[0].dialog.filter, QStringLiteral("Rich Text File (*.rtf)|*.rtf"));
    EXPECT_TRUE(fake.ClipboardWrites().isEmpty());
    // Success is silent: a new file needs no question and no report follows.
    EXPECT_TRUE(fake.Messages().empty());
    QFile a(first);
    QFile b(second); // the name is used as typed
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray document = a.readAll();
    // Both exports must give the same bytes, so nothing in the document depends on the file name
    // or on the export before it.
    EXPECT_EQ(document, b.readAll());
    EXPECT_EQ(document, StageIIITopics::ExportDocument());

    QTextDocument read;
    // Reads the export back with the program's own reader, so the checks below look at text and
    // formats instead of RTF code.
    rtf::ReadRtf(document, read);
    // Heading paragraphs in key order, each followed by its body's paragraphs.
    QStringList headings;
    for (QTextBlock block = read.begin(); block.isValid(); block = block.next()) {
        // An empty paragraph has no fragment whose format could be asked for below.
        if (block.text().isEmpty())
            continue;
        // The format of the first fragment stands for the paragraph: bold marks a heading, since
        // the bodies here are not bold.
        const QTextCharFormat format = block.begin().fragment().charFormat();
        if (format.fontWeight() == QFont::Bold) {
            headings << block.text();
            const double points = format.fontPointSize();
            // The same rule as in HeadingDocument: two leading blanks give 11 points, anything
            // else 12.
            EXPECT_DOUBLE_EQ(points, block.text().startsWith(QLatin1String("  ")) ? 11 : 12)
                << block.text().toStdString();
        }
    }
    QStringList expected;
    for (int key = 1; key <= 20; ++key)
        expected << Heading(key);
    // Equality covers number, text and order at once; a bold body paragraph would appear here as
    // an extra heading.
    EXPECT_EQ(headings, expected);
    // A body keeps its own format after the bold heading.
    const QTextCursor body = read.find(QStringLiteral("Meadow objectives"));
    // find() returns a null cursor when the text is not there, and its format would say nothing.
    ASSERT_FALSE(body.isNull());
    EXPECT_NE(body.charFormat().fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(body.charFormat().fontPointSize(), 10);
    const QString plain = read.toPlainText();
    // The body must stand after its own heading and before the next one, so it belongs to topic 2.
    EXPECT_LT(plain.indexOf(Heading(2)), plain.indexOf(QStringLiteral("Meadow objectives")));
    EXPECT_LT(plain.indexOf(QStringLiteral("Meadow objectives")), plain.indexOf(Heading(3)));
}

TEST_F(StageIII, TheExportWritesNothingUnlessTheUserChoosesAFileAndSaysWhatFailed)
{
    OpenFile();
    marvik::frm33Export form;
    form.Setup();
    const QString existing = folder.filePath(QStringLiteral("Existing.rtf"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Known content, so that a write by either of the two attempts below would show.
        file.write("old");
    }
    // Leaves the file dialog without a choice, so the question about overwriting does not arise.
    fake.QueueCancel();
    form.cmdExport_Click();
    fake.QueueFile(existing);
    fake.QueueAnswer(ui::Answer::No);
    form.cmdExport_Click();
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    // Closed so that the same QFile can be opened again after the next export has written to the
    // path.
    file.close();
    // Two attempts but one message: the cancelled one asked nothing.
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("The file already exists.  Do you want to overwrite it?"));
    EXPECT_EQ(fake.Messages()[0].title, QStringLiteral("Delete"));
    EXPECT_EQ(fake.Messages()[0].defaultButton, 2);
    fake.QueueFile(existing);
    fake.QueueAnswer(ui::Answer::Yes);
    form.cmdExport_Click();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old content is replaced, not added to: the file now begins with the RTF header.
    EXPECT_TRUE(file.readAll().startsWith("{\\rtf1"));
    file.close();

    // A folder that is not there: the user is told, and program mode is over.
    fake.QueueFile(folder.filePath(QStringLiteral("missing/Plan.rtf")));
    form.cmdExport_Click();
    // Compared by its beginning, as the rest depends on the file chosen.
    EXPECT_TRUE(fake.Messages().back().text.startsWith(
        QStringLiteral("The Stage III topics could not be saved as ")));
    EXPECT_TRUE(UIMode::InUserMode());

    // No topics, nothing to export: said so, no dialog.
    Exec("DELETE FROM Marvik3Topics");
    // Earlier exports in this test have opened dialogs, so the count is remembered and compared
    // instead of expecting zero.
    const std::size_t dialogs = fake.Dialogs().size();
    form.cmdExport_Click();
    EXPECT_EQ(fake.Dialogs().size(), dialogs);
    EXPECT_EQ(fake.Messages().back().text,
              QStringLiteral("This file has no Stage III topics to export."));
}

} // namespace
