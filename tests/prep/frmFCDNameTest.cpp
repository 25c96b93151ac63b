/*
 * Tests the dialog that names a new prep file from a unit ID, a state and a year, looking units up
 * in fcdname.dat. The fixture writes a small table of units before a dialog opens and fixes the
 * clock, which supplies the default year. Typing in the boxes moves the list, fills the other
 * boxes and moves the focus; OK then passes the result on through PrepDatafile::PrepFileName and
 * PrepUnitName. The dialog is shown without a modal loop, so a test can act on it step by step and
 * read FileStatus() after it has closed.
 */
#include "frame/DataFileSchema.h"
#include "frame/ProgramFolder.h"
#include "platform/dao/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "prep/PrepDatafile.h"
#include "prep/UnitNames.h"
#include "prep/frmFCDName.h"
#include "tests/prep/PrepFixture.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/TestClock.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"
#include "worksheets/common/TextBox.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

using namespace SmallAnalysisSteps;
using vure::frmFCDName;

// One row of the Units table. An ID alone need not be unique; it takes the state as well to tell
// the two DUP units apart.
struct UnitRow
{
    QString id;
    QString state;
    QString name;
};

// Thirty units B00 to B29 ("Unit B00" ...), one identifier in two states and one in one.
std::vector<UnitRow> SmallUnits()
{
    std::vector<UnitRow> units;
    // The number is padded to two digits so that the IDs sort as text in the order of their
    // numbers.
    for (int i = 0; i < 30; ++i)
        units.push_back({QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0')),
                         QStringLiteral("MT"),
                         QStringLiteral("Unit B%1").arg(i, 2, 10, QLatin1Char('0'))});
    // By ID these units sort after B29, but by name "Duplicate Forest" and "Lone Forest" come
    // before "Unit B00". The tests of the list rely on both orders.
    units.push_back(
        {QStringLiteral("DUP"), QStringLiteral("OR"), QStringLiteral("Duplicate Forest")});
    units.push_back(
        {QStringLiteral("DUP"), QStringLiteral("WA"), QStringLiteral("Duplicate Forest")});
    units.push_back({QStringLiteral("ONE"), QStringLiteral("ID"), QStringLiteral("Lone Forest")});
    return units;
}

// Builds the file anew from UnitNames::Tables(), so the test data follows the program's own table
// definitions. An empty list gives a file with the tables and no units.
void WriteUnits(const QString& path, const std::vector<UnitRow>& units)
{
    // A test may call this again on a path already written; where there is no file, remove() just
    // returns false.
    QFile::remove(path);
    std::unique_ptr<dao::Database> db = dao::Database::Create(path);
    for (const DataFileSchema::TableDef& table : UnitNames::Tables())
        DataFileSchema::CreateTable(*db, table);
    for (const UnitRow& unit : units)
        db->Execute(
            QStringLiteral("INSERT INTO Units (UnitID, State, UnitName) VALUES (?1, ?2, ?3)"),
            {unit.id, unit.state, unit.name});
    db->Close();
}

// Holds one dialog at a time. The QPointer turns null when the dialog is destroyed, so the helpers
// can ask about it after it has closed.
class frmFCDNameTest : public PrepFixture
{
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        WriteUnits(folder.filePath(QStringLiteral("fcdname.dat")), SmallUnits());
    }
    void TearDown() override
    {
        // Tests that have deleted their dialog arrive here with a null pointer, for which delete
        // does nothing. The dialog goes before the base fixture is taken down.
        delete dialog.data();
        PrepFixture::TearDown();
    }
    frmFCDName* Open()
    {
        dialog = new frmFCDName(nullptr);
        // show() returns at once, unlike exec(), so the test keeps control while the dialog is
        // open.
        dialog->show();
        return dialog;
    }
    // The unit IDs the list shows, header excluded.
    QStringList Listed() const
    {
        QStringList ids;
        for (int row = 1; row < dialog->grdUnits()->Rows(); ++row)
            ids << dialog->grdUnits()->TextMatrix(row, 1);
        return ids;
    }
    // Both ends are included: Ids(7, 26) gives the twenty IDs B07 to B26.
    static QStringList Ids(int first, int last)
    {
        QStringList ids;
        for (int i = first; i <= last; ++i)
            ids << QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
        return ids;
    }
    // A dialog counts as closed whether it was hidden or destroyed.
    bool Closed() const { return !dialog || !dialog->isVisible(); }
    // The year the name takes: the clock's.
    static QString Year() { return QStringLiteral("31"); }

    // Must agree with Year(): the last two digits of 2031 are the "31" expected in the names.
    TestClock clock{QDateTime(QDate(2031, 3, 5), QTime(8, 0))};
    QPointer<frmFCDName> dialog;
};

TEST_F(frmFCDNameTest, OpensWithTheCurrentYearAndAListOfHeadingsOnly)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Name the Tovala Vure file"));
    EXPECT_EQ(dialog->FileStatus(), frmFCDName::Cancelled);
    EXPECT_EQ(dialog->txtYear()->Text(), Year());
    EXPECT_TRUE(dialog->txtUnitID()->Text().isEmpty());
    // The list stays empty until something is typed; the one row is the heading.
    EXPECT_EQ(dialog->grdUnits()->Rows(), 1);
    EXPECT_EQ(dialog->grdUnits()->TextMatrix(0, 0), QStringLiteral("Unit Name"));
    EXPECT_EQ(dialog->grdUnits()->TextMatrix(0, 1), QStringLiteral("Unit ID"));
    EXPECT_EQ(dialog->grdUnits()->TextMatrix(0, 2), QStringLiteral("State"));
}

// Nothing but letters and digits gets into the name, typed or pasted, so no path can.
TEST_F(frmFCDNameTest, BoxesOfTheNameTakeLettersAndDigitsOnlyInUpperCase)
{
    Open();
    struct Case
    {
        TextBox* box;
        const char* typed;
        const char* shown;
    };
    // Characters are dropped one by one and the rest is kept. The state box refuses digits too, so
    // "w1a" gives WA, and "..\x/y:1" loses its dots, slashes and colon and gives XY1.
    const Case cases[] = {{dialog->txtUnitID(), "a-b c", "ABC"},
                          {dialog->txtUnitID(), "9z/", "9Z"},
                          {dialog->txtState(), "w1a", "WA"},
                          {dialog->txtYear(), "0.5", "05"},
                          {dialog->txtFileTitle(), "..\\x/y:1", "XY1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Typing adds to what is there: the year opens filled, and the unit ID box is used twice.
        c.box->SetText(QString());
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->Text(), QString::fromLatin1(c.shown));
    }
    fake.PresetClipboard(QStringLiteral("../b"));
    dialog->txtFileTitle()->SetText(QString());
    // Pasted text goes through the same filter as typed text: of "../b" only the letter stays.
    dialog->txtFileTitle()->EditClipboard(3);
    EXPECT_EQ(dialog->txtFileTitle()->Text(), QStringLiteral("B"));
}

TEST_F(frmFCDNameTest, TypedPrefixListsThreeUnitsBeforeItsFirstMatchAndTwentyAtMost)
{
    Open();
    struct Case
    {
        const char* typed;
        QStringList listed;
    };
    // B1 first matches B10; three units before it is B07, and twenty rows from there end at B26.
    // B0 matches the very first unit, so there is nothing to show before it and the list runs from
    // B00 to B19.
    const Case cases[] = {{"B1", Ids(7, 26)},
                          {"B0", Ids(0, 19)},
                          // Nothing sorts at or after it: the last six units.
                          {"ZZ", Ids(27, 29) << QStringLiteral("DUP") << QStringLiteral("DUP")
                                             << QStringLiteral("ONE")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog->txtUnitID()->SetText(QString());
        QTest::keyClicks(dialog->txtUnitID(), QString::fromLatin1(c.typed));
        EXPECT_EQ(Listed(), c.listed);
    }
    // By name: the first letters of a name open the list at it.
    QTest::keyClicks(dialog->txtUnitName(), QStringLiteral("Lo"));
    // In order of names "Lo" finds Lone Forest with just two units before it, so the list starts
    // at the top with both DUP units.
    EXPECT_EQ(Listed().mid(0, 4), (QStringList{QStringLiteral("DUP"), QStringLiteral("DUP"),
                                               QStringLiteral("ONE"), QStringLiteral("B00")}));
    // Searching by name leaves the ID box as it was, here with the "ZZ" of the last case.
    EXPECT_EQ(dialog->txtUnitID()->Text(), QStringLiteral("ZZ"));
}

TEST_F(frmFCDNameTest, IdentifierOfOneStateFillsTheUnitAndTheFileName)
{
    Open();
    // The third letter completes the ID. It belongs to one unit, so name and state are filled in
    // and the focus goes straight to OK.
    QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("one"));
    EXPECT_EQ(dialog->txtUnitName()->Text(), QStringLiteral("Lone Forest"));
    EXPECT_EQ(dialog->txtState()->Text(), QStringLiteral("ID"));
    // The file title is ID, state and year run together: ONE, ID and 31 give ONEID31.
    EXPECT_EQ(dialog->txtFileTitle()->Text(), QStringLiteral("ONEID") + Year());
    EXPECT_EQ(dialog->focusWidget(), dialog->cmdOK());
    ClickButton(dialog->cmdOK());
    EXPECT_EQ(dialog->FileStatus(), frmFCDName::Accepted);
    // OK adds the extension to the title, and the unit's name gets an apostrophe and the year.
    EXPECT_EQ(PrepDatafile::PrepFileName,
              QStringLiteral("ONEID") + Year() + QStringLiteral(".FCD"));
    EXPECT_EQ(PrepDatafile::PrepUnitName, QStringLiteral("Lone Forest '") + Year());
    EXPECT_TRUE(Closed());
}

TEST_F(frmFCDNameTest, IdentifierOfTwoStatesAsksForTheStateWhichThenFindsTheUnit)
{
    Open();
    // Text put there beforehand shows that an ID with two owners clears the name and does not
    // merely leave it empty.
    dialog->txtUnitName()->SetText(QStringLiteral("typed before"));
    QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("DUP"));
    EXPECT_TRUE(dialog->txtUnitName()->Text().isEmpty());
    EXPECT_TRUE(dialog->txtState()->Text().isEmpty());
    EXPECT_EQ(dialog->lblTie()->text(),
              QStringLiteral("Units in more than one state have the same unit ID.\nPlease select "
                             "the Unit from the list at the right."));
    // The filled background marks the message as active; choosing a unit from the list turns it
    // off again.
    EXPECT_TRUE(dialog->lblTie()->autoFillBackground());
    // The yellow message shows whole, above the next step's caption.
    ExpectCaptionsFit(dialog);
    // The message takes two lines, so the test makes sure that it ends above the next caption and
    // that OK still lies inside the dialog.
    EXPECT_LE(dialog->lblTie()->geometry().bottom(),
              dialog->findChild<QLabel*>(QStringLiteral("lblStep2"))->geometry().top());
    EXPECT_TRUE(dialog->rect().contains(dialog->cmdOK()->geometry()));
    EXPECT_EQ(dialog->focusWidget(), dialog->txtState());
    // ID and state together are unique, so the second letter of the state finds the unit.
    QTest::keyClicks(dialog->txtState(), QStringLiteral("wa"));
    EXPECT_EQ(dialog->txtUnitName()->Text(), QStringLiteral("Duplicate Forest"));
    EXPECT_EQ(dialog->txtFileTitle()->Text(), QStringLiteral("DUPWA") + Year());
    EXPECT_EQ(dialog->focusWidget(), dialog->cmdOK());

    // A state the identifier does not have: the list shows its neighbourhood, the name stays.
    dialog->txtState()->SetText(QString());
    // DUP exists in OR and WA only, so this pair matches no unit.
    QTest::keyClicks(dialog->txtState(), QStringLiteral("ID"));
    EXPECT_EQ(dialog->txtUnitName()->Text(), QStringLiteral("Duplicate Forest"));
    EXPECT_EQ(dialog->focusWidget(), dialog->txtUnitName());
    EXPECT_TRUE(Listed().contains(QStringLiteral("DUP")));

    // A changed year renames the file.
    dialog->txtYear()->SetText(QString());
    QTest::keyClicks(dialog->txtYear(), QStringLiteral("07"));
    // The title is built from what the boxes hold, so it takes the state ID although no DUP unit
    // has it.
    EXPECT_EQ(dialog->txtFileTitle()->Text(), QStringLiteral("DUPID07"));
}

TEST_F(frmFCDNameTest, ClickedUnitOfTheListFillsTheBoxesButTheHeadingChangesNothing)
{
    Open();
    QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("DUP"));
    ClickCell(dialog->grdUnits(), 0, 0);
    // The name was emptied by the tie, so text here would mean that the click on the heading had
    // chosen a unit.
    EXPECT_TRUE(dialog->txtUnitName()->Text().isEmpty());
    // Column 2 is the state. OR occurs once among the test units, so it picks out one of the two
    // DUP rows.
    const int row = RowOf(dialog->grdUnits(), 2, QStringLiteral("OR"));
    // Row 0 is the heading, so a unit's row has to be greater than 0.
    ASSERT_GT(row, 0);
    ClickCell(dialog->grdUnits(), row, 0);
    EXPECT_EQ(dialog->txtUnitID()->Text(), QStringLiteral("DUP"));
    EXPECT_EQ(dialog->txtUnitName()->Text(), QStringLiteral("Duplicate Forest"));
    EXPECT_EQ(dialog->txtState()->Text(), QStringLiteral("OR"));
    EXPECT_EQ(dialog->txtFileTitle()->Text(), QStringLiteral("DUPOR") + Year());
    EXPECT_FALSE(dialog->lblTie()->autoFillBackground());
    EXPECT_EQ(dialog->focusWidget(), dialog->cmdOK());
}

TEST_F(frmFCDNameTest, OkWithoutAFileNameCancelsOrAsksForTheIdentifier)
{
    Open();
    // The name alone makes the difference: with it filled, OK keeps the dialog open and asks for
    // the ID; with it empty, OK acts as Cancel.
    dialog->txtUnitName()->SetText(QStringLiteral("Somewhere"));
    ClickButton(dialog->cmdOK());
    EXPECT_FALSE(Closed());
    EXPECT_EQ(dialog->focusWidget(), dialog->txtUnitID());
    dialog->txtUnitName()->SetText(QString());
    ClickButton(dialog->cmdOK());
    EXPECT_TRUE(Closed());
    EXPECT_EQ(dialog->FileStatus(), frmFCDName::Cancelled);
}

TEST_F(frmFCDNameTest, OkForAnExistingFileAsksBeforeItIsReplaced)
{
    const QString existing = CostsFile(QStringLiteral("ONEID09.FCD"));
    MakePrepFile(existing);
    // Reads the bytes inside a lambda so that the QFile is closed again before the dialog looks at
    // the file.
    const QByteArray before = [&] {
        QFile f(existing);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Open();
    QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("ONE"));
    dialog->txtYear()->SetText(QString());
    // The year is changed to 09 because the default 31 would give ONEID31, a file that does not
    // exist here.
    QTest::keyClicks(dialog->txtYear(), QStringLiteral("09"));
    // The answer has to be queued before the click, as the question is asked and answered during
    // it.
    fake.QueueAnswer(ui::Answer::No);
    ClickButton(dialog->cmdOK());
    ASSERT_EQ(fake.Messages().size(), 1u);
    const ui::Message& question = fake.Messages().front();
    EXPECT_EQ(question.text,
              QStringLiteral("The file already exists.  Do you want to overwrite it?"));
    EXPECT_EQ(question.title, QStringLiteral("Replace file?"));
    EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(question.icon, ui::Icon::Critical);
    // The second of the Yes and No buttons is the default, so pressing Enter without reading keeps
    // the file.
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_FALSE(Closed());
    EXPECT_EQ(dialog->FileStatus(), frmFCDName::Cancelled);
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // After No the file has the same bytes as before and the dialog stays open for another name.
    EXPECT_EQ(f.readAll(), before);

    fake.QueueAnswer(ui::Answer::Yes);
    ClickButton(dialog->cmdOK());
    EXPECT_EQ(dialog->FileStatus(), frmFCDName::Accepted);
    EXPECT_EQ(PrepDatafile::PrepFileName, QStringLiteral("ONEID09.FCD"));
}

TEST_F(frmFCDNameTest, CancelEscAndTheCloseBoxAllCancel)
{
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        Open();
        QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("ONE"));
        // The three ways out are the Cancel button, the Esc key in a text box and closing the
        // window.
        if (way == 0)
            ClickButton(dialog->cmdCancel());
        else if (way == 1)
            QTest::keyClick(dialog->txtUnitName(), Qt::Key_Escape);
        else
            dialog->close();
        EXPECT_TRUE(Closed());
        // The typed ID has already filled in a whole file name, yet without OK the result stays
        // Cancelled.
        EXPECT_EQ(dialog->FileStatus(), frmFCDName::Cancelled);
        // Open() puts a new dialog in the pointer, and TearDown deletes just the last one, so each
        // round removes its own.
        delete dialog.data();
    }
}

TEST_F(frmFCDNameTest, SmallAndEmptyUnitTablesListWhatTheyHave)
{
    const QString path = folder.filePath(QStringLiteral("fcdname.dat"));
    WriteUnits(path, {{QStringLiteral("AAA"), QStringLiteral("MT"), QStringLiteral("First")},
                      {QStringLiteral("BBB"), QStringLiteral("MT"), QStringLiteral("Second")},
                      {QStringLiteral("CCC"), QStringLiteral("MT"), QStringLiteral("Third")}});
    Open();
    // Nothing sorts at or after Z. The list would go back six units, but the table has three, so
    // it shows those.
    QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("Z"));
    EXPECT_EQ(Listed(),
              (QStringList{QStringLiteral("AAA"), QStringLiteral("BBB"), QStringLiteral("CCC")}));
    // The old dialog goes before its file is replaced and its pointer is used again.
    delete dialog.data();

    WriteUnits(path, {});
    Open();
    QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("AB"));
    EXPECT_EQ(dialog->grdUnits()->Rows(), 1);
    // The third character completes an ID that no unit has. The list stays at its heading and the
    // focus goes on to the unit name, for the user to type it.
    QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("C"));
    EXPECT_EQ(dialog->grdUnits()->Rows(), 1);
    EXPECT_EQ(dialog->focusWidget(), dialog->txtUnitName());
}

TEST_F(frmFCDNameTest, MissingUnitNamesFileIsSaidOnceAndNoFileIsNamed)
{
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("fcdname.dat"))));
    // The starting text tells a callback that was given an empty path from one that was not called
    // at all.
    QString chosen = QStringLiteral("not called");
    PrepDatafile::NewFileDialog([&chosen](const QString& path) { chosen = path; });
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(fake.MessageTexts(),
              QStringList{QStringLiteral("Error loading Unit Names from fcdname.dat")});
    EXPECT_EQ(TraceLines(QStringLiteral("OpenNameTables: Unsuccessful")).size(), 1);
    // No naming dialog may be left on the screen once the error has been told.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<frmFCDName*>(window) && window->isVisible());
}

} // namespace
