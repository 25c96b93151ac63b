/*
 * Runs whole imports through the wizard and compares the data file, the model's caches, the
 * messages and the wizard's own lists with what the prep file held. Tests that need several rounds
 * unload the form, then start again from a fresh copy of the data file template. Answers to
 * questions are queued before the click that raises them, and messages pile up over the rounds, so
 * later checks look at the last message or count from a remembered number. Expected costs and net
 * value changes come from the formulas of PrepFileBuilder.
 */
#include "ImportFixture.h"

#include "frame/DataFileSchema.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u17Convert4.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"
#include "model/c38SRType.h"
#include "model/g0Items.h"
#include "model/g13RMAs.h"
#include "model/g33FMZs.h"
#include "model/g38SRTypes.h"
#include "platform/dao/Database.h"
#include "platform/dao/FaultInjection.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"
#include "frame/PrepSchema.h"
#include "worksheets/common/ItemListBox.h"

#include <QFile>
#include <QListWidget>

namespace {

// What an import copies where, and what it refuses.
class PrepImportRules : public ImportFixture
{
protected:
    // A fresh copy of the template as the data file, opened.
    void ReopenFreshFile()
    {
        // The open data file must be closed before it is deleted and replaced, or the program
        // would go on with a database whose file is gone. Forms on it are unloaded by the caller
        // beforehand.
        if (u11Datafile::DatabaseLoaded())
            u11Datafile::CloseDatafile();
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(ProgramFolder::FilePath(QStringLiteral("TVL.new")), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        OpenFile();
    }
    qint32 ZoneKey(const QString& name)
    {
        // Names need not be unique after a repeated import, so use this only where the name occurs
        // once. A missing name gives 0.
        return Value(QStringLiteral("SELECT Key FROM FMZList WHERE Name = ?1"), {name}).toInt();
    }
    QString LastAreaBody()
    {
        // Areas are the items below parent 21. Descending keys put the newest one first, and Value
        // takes that row.
        return Value(QStringLiteral("SELECT Body FROM Items WHERE ParentKey = 21 ORDER BY ItemKey "
                                    "DESC"))
            .toString();
    }
    qint32 HighestTypeKey()
    {
        return Value(QStringLiteral("SELECT MAX(ItemKey) FROM SRTypes")).toInt();
    }
};

TEST_F(PrepImportRules, TheFirstImportReplacesTheMasterListWithTheFilesAndItsSourceNote)
{
    WriteStandardPrepFile();
    OpenFile();
    // The highest key of the old list is kept to prove below that the new rows get fresh keys and
    // do not reuse old ones.
    const qint32 before = HighestTypeKey();
    ASSERT_GT(before, 0);
    ShowForm();
    ImportFrom(QStringLiteral("NORTH23.FCD"), {}, {});
    EXPECT_TRUE(fake.Messages().empty());
    // Category 7 becomes the parent key and a missing category stays empty. "ITEM" and " Time "
    // arrive as "item" and "time", and the prep file's Units column lands in UnitName.
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT ChildIndex, ParentKey, LongName, ShortName, UnitType, "
                            "UnitName, UnitCost FROM SRTypes ORDER BY ItemKey")),
        (QStringList{"1|7|Engine, type 6|E6|time|day|1500", "2||Retardant|Ret|item|load|3500.5",
                     "3||Hand crew|Crew|time|shift|5000"}));
    EXPECT_GT(Value(QStringLiteral("SELECT MIN(ItemKey) FROM SRTypes")).toInt(), before);
    EXPECT_EQ(Property(QStringLiteral("SRDataSource")), QStringLiteral("Cost guide 2023, J. Doe"));
    // The cached list reloads from the new rows.
    EXPECT_EQ(g38SRTypes::GetSRType(HighestTypeKey())->LongName(), QStringLiteral("Hand crew"));
    // The property row was checked in the file itself; this asks the model, which must not answer
    // with a value cached before the import.
    EXPECT_EQ(g38SRTypes::GetSRDataSource(), QStringLiteral("Cost guide 2023, J. Doe"));
    EXPECT_EQ(TraceLines(QStringLiteral("frmImport.ImportSRMasterList")).size(), 1);
}

TEST_F(PrepImportRules, TheMasterListComesOnlyWithTheFirstImportIntoAFileWithoutResourceUses)
{
    WriteStandardPrepFile();
    struct Case
    {
        const char* what;
        bool uses;
        const char* imported;
        int types; // the types the file then holds
    };
    OpenFile();
    // Each case starts from the same template, so this count also stands for an untouched list in
    // the rounds below.
    const int templateTypes = Count(QStringLiteral("SELECT COUNT(*) FROM SRTypes"));
    // Either condition alone must keep the old list. The last case has neither and is the control:
    // it ends with the three resources of the prep file.
    const Case cases[] = {
        {"resource uses", true, "", templateTypes},
        {"an earlier import", false, "OTHER.FCD", templateTypes},
        {"neither", false, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReopenFreshFile();
        if (c.uses)
            Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, "
                                "Quantity, Periods) VALUES (1, 11, 1, 1, 1, 1)"));
        // The earlier import is faked by its property row alone, written before the form is set up
        // so that the wizard finds it.
        if (*c.imported)
            Exec(
                QStringLiteral("INSERT INTO Properties (Property, Value) VALUES ('ImportFCD', ?1)"),
                {QString::fromLatin1(c.imported)});
        ShowForm();
        // With an import on record, the wizard is sent on with cmdMore before a file is chosen,
        // just as between two imports in one session.
        if (*c.imported)
            Button("cmdMore")->click();
        ImportFrom(QStringLiteral("NORTH23.FCD"), {}, {QStringLiteral("South-1")});
        EXPECT_TRUE(StepShown(4));
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM SRTypes")), c.types);
        // The zone arrives in all three cases; only the resource list depends on the conditions.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM FMZList")), 1);
        // The form goes before the next round closes and replaces the data file under it.
        form->Form_Unload();
        form.reset();
    }
}

TEST_F(PrepImportRules, AMasterListTheUserChangedIsReplacedOnlyWhenTheUserAgrees)
{
    WriteStandardPrepFile();
    const QString question =
        QStringLiteral("The suppression resource list of this data file has been changed.  The "
                       "import replaces it with the list of the Tovala Vure file.\r\nReplace the "
                       "list?");
    for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        ReopenFreshFile();
        // A cost raised by 1 in a single row is enough to make the list count as changed.
        Exec(QStringLiteral("UPDATE SRTypes SET UnitCost = UnitCost + 1 WHERE ChildIndex = 2"));
        const int types = Count(QStringLiteral("SELECT COUNT(*) FROM SRTypes"));
        // The answer is queued before the import runs, because the question comes up inside the
        // click on the finish button.
        fake.QueueAnswer(answer);
        ShowForm();
        ImportFrom(QStringLiteral("NORTH23.FCD"), {QStringLiteral("Wilderness")},
                   {QStringLiteral("North-1")});
        ASSERT_FALSE(fake.Messages().empty());
        EXPECT_EQ(fake.Messages().back().text, question);
        EXPECT_EQ(fake.Messages().back().buttons, ui::Buttons::YesNo);
        // The second button of a Yes/No question is No, so pressing Enter without reading keeps
        // the user's list.
        EXPECT_EQ(fake.Messages().back().defaultButton, 2);
        // With Yes the three resources of the prep file replace the list; with No the number of
        // rows stays as counted before the import.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM SRTypes")),
                  answer == ui::Answer::Yes ? 3 : types);
        // The areas and zones come either way, and the wizard tells the truth about the list.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM FMZList")), 1);
        EXPECT_EQ(Shown("lblSRML"), answer == ui::Answer::Yes);
        // The import is recorded even when the list was declined, since the areas and zones did
        // come in.
        EXPECT_EQ(Property(QStringLiteral("ImportFCD")), QStringLiteral("NORTH23.FCD"));
        form->Form_Unload();
        form.reset();
    }
    // The list a new data file starts with is replaced without a question.
    ReopenFreshFile();
    // The two rounds above have already left messages, so "no question" means that this number
    // does not grow.
    const size_t asked = fake.Messages().size();
    ShowForm();
    ImportFrom(QStringLiteral("NORTH23.FCD"), {}, {});
    EXPECT_EQ(fake.Messages().size(), asked);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM SRTypes")), 3);
}

TEST_F(PrepImportRules, ADifferenceInAnyNameOrUnitOfTheMasterListCountsAsAChange)
{
    WriteStandardPrepFile();
    // Each case changes one column of one row by an SQL expression on its old value. The CASE
    // swaps the unit type, so the result is a valid type that differs from the old one: "time"
    // becomes "item" and "item" becomes "time".
    const struct
    {
        const char* field;
        const char* changed; // the new value, from the old one
    } cases[] = {
        {"LongName", "LongName || ' (Kern)'"},
        {"ShortName", "ShortName || 'x'"},
        {"UnitType", "CASE UnitType WHEN 'time' THEN 'item' ELSE 'time' END"},
        {"UnitName", "UnitName || 's'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ReopenFreshFile();
        // Passing both texts in one arg call fills the two places in a single pass. The first case
        // gives SET LongName = LongName || ' (Kern)'.
        Exec(QStringLiteral("UPDATE SRTypes SET %1 = %2 WHERE ChildIndex = 2")
                 .arg(QLatin1String(c.field), QLatin1String(c.changed)));
        const QStringList types = Rows(QStringLiteral("SELECT * FROM SRTypes ORDER BY ItemKey"));
        const size_t asked = fake.Messages().size();
        fake.QueueAnswer(ui::Answer::No);
        ShowForm();
        ImportFrom(QStringLiteral("NORTH23.FCD"), {}, {});
        EXPECT_EQ(fake.Messages().size(), asked + 1);
        // The size is tested again because a failed EXPECT does not stop the test, and back() on
        // an empty list is undefined.
        EXPECT_TRUE(fake.Messages().size() > asked &&
                    fake.Messages().back().text.startsWith(QLatin1String(
                        "The suppression resource list of this data file has been changed.")));
        // All columns are compared, so answering No must leave the user's edit in place as well as
        // the number of rows.
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM SRTypes ORDER BY ItemKey")), types);
        form->Form_Unload();
        form.reset();
    }
}

TEST_F(PrepImportRules, AResourceOfAnUnknownUnitTypeRefusesTheWholeImport)
{
    {
        // The block ends the builder's life, which closes the file before the wizard needs it.
        auto prep = StandardPrepFile();
        // "day" is fine as the name of a unit but is not a unit type. The three resources before
        // it are valid, so the refusal must also hold back rows that would have imported.
        prep->Resource(4, QStringLiteral("Dozer"), QStringLiteral("Doz"), QStringLiteral("day"),
                       QStringLiteral("day"), 200.0f);
    }
    OpenFile();
    const QStringList types = Rows(QStringLiteral("SELECT * FROM SRTypes ORDER BY ItemKey"));
    ShowForm();
    ImportFrom(QStringLiteral("NORTH23.FCD"), {QStringLiteral("Wilderness")},
               {QStringLiteral("North-1")});
    // A refused import leaves the wizard on the zone step instead of moving on to the result.
    EXPECT_TRUE(StepShown(3));
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("Nothing was imported from NORTH23.FCD.\r\nThe resource \"Dozer\" has "
                             "the unit type \"day\"; a resource costs either per \"time\" unit or "
                             "per \"item\"."));
    EXPECT_EQ(fake.Messages()[0].icon, ui::Icon::Critical);
    // The list, zones, areas and import record are all checked, because one bad resource must stop
    // the parts that have nothing to do with resources too.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM SRTypes ORDER BY ItemKey")), types);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM FMZList")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ParentKey = 21")), 0);
    EXPECT_EQ(Property(QStringLiteral("ImportFCD")), QString());
}

TEST_F(PrepImportRules, ALocationBecomesAZoneWithItsZonesCostsAndItsOwnNetValueChange)
{
    WriteStandardPrepFile();
    OpenFile();
    ShowForm();
    // The names are given in reverse order on purpose: the zones must follow the order of the
    // list, not that of the selection.
    ImportFrom(QStringLiteral("NORTH23.FCD"), {},
               {QStringLiteral("North-3"), QStringLiteral("North-1")});
    // In list order.
    EXPECT_EQ(Rows(QStringLiteral("SELECT FMZCode, Name FROM FMZList ORDER BY Key")),
              (QStringList{"|North-1", "|North-3"}));
    const qint32 north1 = ZoneKey(QStringLiteral("North-1"));
    const qint32 north3 = ZoneKey(QStringLiteral("North-3"));
    for (qint32 zone : {north1, north3}) {
        // Costs belong to the prep file's zone, so both new zones get the rows of key 12. Class 3,
        // for example, has top size 12 x 1000 + 3 = 12003 and cost 30 in each.
        auto costs = g33FMZs::GetAACTable(zone);
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(costs->TopSize(c), PrepFileBuilder::TopSize(North, c)) << zone << "," << c;
            EXPECT_EQ(costs->Cost(c), PrepFileBuilder::Cost(c));
        }
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM SuppressionPerAcreCost WHERE FMZKey "
                                       "= ?1"),
                        {zone}),
                  9);
        EXPECT_EQ(
            Count(QStringLiteral("SELECT COUNT(*) FROM NVCPerAcre WHERE FMZKey = ?1"), {zone}), 14);
        // Every outcome has its share of the new zone.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM OutcomeFMZs WHERE FMZKey = ?1 AND "
                                       "Portion = 50"),
                        {zone}),
                  Count(QStringLiteral("SELECT COUNT(*) FROM Outcomes")));
    }
    // Net value changes belong to the location, so this zone must hold the values of code 1203,
    // not those of its neighbours.
    auto nvc = g33FMZs::GetNVCTable(north3);
    for (int r = 1; r <= 14; ++r)
        for (int level = 1; level <= 6; ++level)
            EXPECT_EQ(nvc->NVCCellValue(r, level), PrepFileBuilder::NVC(1203, r, level))
                << r << "," << level;
    // The last cell of the other zone rules out a mix-up: code 1201 gives -120114.6 where 1203
    // gives -120314.6.
    EXPECT_EQ(g33FMZs::GetNVCTable(north1)->NVCCellValue(14, 6), PrepFileBuilder::NVC(1201, 14, 6));
    EXPECT_EQ(TraceLines(QStringLiteral("frmImport.ImportFMZRL")),
              (QStringList{"frmImport.ImportFMZRL 1201", "frmImport.ImportFMZRL 1203"}));
}

TEST_F(PrepImportRules, RowsThePrepFileLacksImportAsZeros)
{
    // Three kinds of gap are made for South, whose only location has code 13 x 100 + 1 = 1301: a
    // missing cost row, a missing net value change row and a single null cell. The temporary
    // builder lives to the end of the statement, so the chain can finish with Close.
    StandardPrepFile()
        ->Exec(
            QStringLiteral("DELETE FROM SuppressionPerAcreCost WHERE FMZKey = 13 AND Sequence = 5"))
        .Exec(QStringLiteral("DELETE FROM NVCPerAcre WHERE FMZRLKey = 1301 AND ResourceNumber = 2"))
        .Exec(QStringLiteral("UPDATE NVCPerAcre SET FIL3 = NULL WHERE FMZRLKey = 1301 AND "
                             "ResourceNumber = 4"))
        .Close();
    OpenFile();
    ShowForm();
    ImportFrom(QStringLiteral("NORTH23.FCD"), {}, {QStringLiteral("South-1")});
    const qint32 south = ZoneKey(QStringLiteral("South-1"));
    // The row itself must exist with zeros; a row that was merely skipped would return an empty
    // list here.
    EXPECT_EQ(Rows(QStringLiteral("SELECT TopSize, Cost FROM SuppressionPerAcreCost WHERE FMZKey "
                                  "= ?1 AND Sequence = 5"),
                   {south}),
              QStringList{QStringLiteral("0|0")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT Fil1, Fil2, Fil3, Fil4, Fil5, Fil6 FROM NVCPerAcre WHERE "
                                  "FMZKey = ?1 AND ResourceNumber = 2"),
                   {south}),
              QStringList{QStringLiteral("0|0|0|0|0|0")});
    EXPECT_EQ(g33FMZs::GetNVCTable(south)->NVCCellValue(4, 3), 0.0f);
    // The neighbour of the null cell keeps its value, -(130100 + 4) - 0.4 = -130104.4, so one gap
    // does not blank the rest of its row.
    EXPECT_EQ(g33FMZs::GetNVCTable(south)->NVCCellValue(4, 4), PrepFileBuilder::NVC(1301, 4, 4));
}

TEST_F(PrepImportRules, AnAreaBecomesAnItemWhoseBodyHasAParagraphForEachLineOfItsExplanation)
{
    struct Case
    {
        const char* explanation;
        const char* plain; // the body's text again
    };
    // The cases cover CRLF, a lone LF and a lone CR as line ends, an empty explanation, and text
    // with RTF's special characters, a non-ASCII letter, and trailing blanks with a line end that
    // must both disappear.
    const Case cases[] = {
        {"Protect the timber.\r\nKeep the roads open.",
         "Protect the timber.\r\nKeep the roads open."},
        {"Line one\nLine two\rLine three", "Line one\r\nLine two\r\nLine three"},
        {"", ""},
        {"C:\\Fire {draft} caf\xc3\xa9  \r\n", "C:\\Fire {draft} caf\xc3\xa9"},
    };
    {
        // Only areas are added here; leaving the block closes the file.
        PrepFileBuilder prep(CostsFile(QStringLiteral("AREAS.FCD")));
        int n = 0;
        for (const Case& c : cases)
            prep.Goal(QStringLiteral("Area %1").arg(++n), QString::fromUtf8(c.explanation));
    }
    OpenFile();
    ShowForm();
    ImportFrom(QStringLiteral("AREAS.FCD"),
               {QStringLiteral("Area 1"), QStringLiteral("Area 2"), QStringLiteral("Area 3"),
                QStringLiteral("Area 4")},
               {});
    const QStringList headings =
        Rows(QStringLiteral("SELECT Heading, ItemName, ChildIndex FROM "
                            "Items WHERE ParentKey = 21 ORDER BY ItemKey"));
    // The middle column is empty: the area's name goes into Heading and ItemName stays unset.
    // ChildIndex numbers the areas from 1 in the order of the list.
    EXPECT_EQ(headings, (QStringList{"Area 1||1", "Area 2||2", "Area 3||3", "Area 4||4"}));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // The index is raised inside the query, so case 0 reads the item with ChildIndex 1.
        const QString body =
            Value(QStringLiteral("SELECT Body FROM Items WHERE ParentKey = 21 AND ChildIndex = ?1"),
                  {++n})
                .toString();
        EXPECT_EQ(rtf::PlainText(body.toLatin1()), QString::fromUtf8(c.plain));
    }
    // An empty explanation gives the model's standard empty body, not an empty string.
    EXPECT_EQ(Value(QStringLiteral("SELECT Body FROM Items WHERE Heading = 'Area 3'")).toString(),
              g0Items::EmptyRtf());
    // Backslash and braces escaped, the accented letter in its code page.
    const QString escaped = LastAreaBody();
    // In the stored text the backslash is doubled, each brace has a backslash before it and the
    // letter is \'e9. The closing brace right after \par shows that the trailing blanks and line
    // end left no extra paragraph.
    EXPECT_TRUE(escaped.contains(QStringLiteral("C:\\\\Fire \\{draft\\} caf\\'e9\\par }")))
        << escaped.toStdString();
    EXPECT_EQ(escaped, u17Convert4::PlainTextToRtf(QStringLiteral("C:\\Fire {draft} caf\u00e9")));
    auto areas = form->findChild<ItemListBox*>(QStringLiteral("lstRMAList"));
    EXPECT_EQ(areas->ListCount(), 4);
}

// A prep file another program wrote may declare its name fields as memos and hold names of
// twenty thousand characters: each name imports as the prep file's field holds it, a zone's
// location keeping room for its number in the data file's zone name.
TEST_F(PrepImportRules, NamesLongerThanThePrepFilesFieldsImportAsTheFieldsHoldThem)
{
    const QString name(20000, QChar('N'));
    {
        PrepFileBuilder prep(CostsFile(QStringLiteral("LONG.FCD")));
        for (const char* table : {"ManagementGoals", "FMZList", "SRMasterList"}) {
            // The definition is copied, so turning its text fields into memos does not alter the
            // schema that other code reads.
            DataFileSchema::TableDef memos = *PrepSchema::FindTable(QString::fromLatin1(table));
            for (dao::FieldDef& field : memos.fields)
                if (field.type == dao::FieldType::Text)
                    field = {field.name, dao::FieldType::Memo};
            // The template already has a table of this name, which must go before the memo version
            // can be created.
            prep.DropTable(memos.name);
            DataFileSchema::CreateTable(prep.Db(), memos);
        }
        prep.Goal(name, QStringLiteral("Why"));
        prep.Zone(name, 1);
        prep.Resource(1, name, name, QStringLiteral("time"), name, 100);
    }
    OpenFile();
    ShowForm();
    // A zone name holds 255 characters. The suffix "-1" takes two, so 253 are left for the name;
    // cutting after joining would have lost the location number.
    const QString location = QString(253, QChar('N')) + QStringLiteral("-1");
    // The entries are selected by their shortened texts, so the wizard's lists must already show
    // the names cut to length.
    ImportFrom(QStringLiteral("LONG.FCD"), {QString(100, QChar('N'))}, {location});
    EXPECT_TRUE(fake.Messages().empty());
    // The long name is cut to 255 characters, the short name and the unit to 50 each.
    EXPECT_EQ(Rows(QStringLiteral("SELECT LENGTH(LongName), LENGTH(ShortName), UnitType, "
                                  "LENGTH(UnitName) FROM SRTypes")),
              QStringList{QStringLiteral("255|50|time|50")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM FMZList")), QStringList{location});
    EXPECT_EQ(Rows(QStringLiteral("SELECT LENGTH(Heading) FROM Items WHERE ParentKey = 21")),
              QStringList{QStringLiteral("100")});
}

TEST_F(PrepImportRules, ZonesTheDataFileAlreadyHoldsAreAddedAgainOnlyWhenTheUserAgrees)
{
    WriteStandardPrepFile();
    OpenFile();
    ShowForm();
    ImportFrom(QStringLiteral("NORTH23.FCD"), {}, {QStringLiteral("North-1")});
    // The first import raises no question, so the messages counted below start with the second
    // one.
    ASSERT_EQ(g33FMZs::FMZCount(), 1);

    Button("cmdMore")->click();
    fake.QueueAnswer(ui::Answer::No);
    // No applies only to the zone already held: North-1 is skipped, while the new North-2 is still
    // added.
    ImportFrom(QStringLiteral("NORTH23.FCD"), {},
               {QStringLiteral("North-1"), QStringLiteral("North-2")});
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("The data file already holds the FMZ North-1.\r\nImport it again?"));
    EXPECT_EQ(fake.Messages()[0].defaultButton, 2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM FMZList ORDER BY Key")),
              (QStringList{"North-1", "North-2"}));

    Button("cmdMore")->click();
    fake.QueueAnswer(ui::Answer::Yes);
    ImportFrom(QStringLiteral("NORTH23.FCD"), {},
               {QStringLiteral("North-1"), QStringLiteral("North-2"), QStringLiteral("North-3")});
    // The question names just the two zones already present, in the plural, and leaves out
    // North-3, which is new.
    EXPECT_EQ(fake.Messages()[1].text,
              QStringLiteral("The data file already holds the FMZs North-1, North-2.\r\nImport "
                             "them again?"));
    // Yes adds all three selected zones after the two from before, so repeated names stand in
    // separate rows with keys of their own.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM FMZList ORDER BY Key")),
              (QStringList{"North-1", "North-2", "North-1", "North-2", "North-3"}));
    auto zones = form->findChild<ItemListBox*>(QStringLiteral("lstFMZList"));
    EXPECT_EQ(zones->ListCount(), 5);
}

TEST_F(PrepImportRules, AFailureAnywhereLeavesTheDataFileAsItWasAndSaysWhatFailed)
{
    // Without write counting no fault could be raised, and the first round would pass as a
    // complete import without testing anything.
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "the build counts no writes";
    WriteStandardPrepFile();
    QStringList steps;
    // Each round lets the failure come one write later, so it moves through the whole import until
    // a round finishes without a message.
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE(writes);
        ReopenFreshFile();
        const QByteArray before = FileBytes(path);
        const size_t messages = fake.Messages().size();
        ShowForm();
        ChooseFile(QStringLiteral("NORTH23.FCD"));
        Select("lstRMA", {QStringLiteral("Timber Lands")});
        Button("CmdNext2")->click();
        Select("lstFMZ", {QStringLiteral("South-1")});
        {
            // The fault is confined to the final click. The wizard's setup before it and the
            // closing of the file after it run without injected failures.
            dao::faults::ScopedFault fault(writes);
            Button("CmdFinish")->click();
        }
        if (fake.Messages().size() == messages) {
            // Every write went through: the import is complete.
            EXPECT_TRUE(StepShown(4));
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM FMZList")), 1);
            // The form of this last round stays open; TearDown unloads it.
            break;
        }
        // The limit ends the test if the import keeps failing, which would otherwise make this
        // loop endless.
        ASSERT_LT(writes, 200);
        const QString text = fake.Messages().back().text;
        ASSERT_TRUE(text.startsWith(QStringLiteral("Nothing was imported from NORTH23.FCD.\r\n")))
            << text.toStdString();
        // Keeps the name of the step: the part before " failed: ", without the first line.
        // "Nothing was imported from NORTH23.FCD.\r\nStarting the import failed: ..." becomes
        // "Starting the import".
        steps << text.section(QStringLiteral(" failed: "), 0, 0).section(QStringLiteral("\r\n"), 1);
        EXPECT_TRUE(StepShown(3));
        // Nothing of the run stays in the caches either.
        EXPECT_EQ(g33FMZs::FMZCount(), 0);
        // The cached last item key must match the one in the file, or the next item would be
        // numbered as if the undone area were still there.
        EXPECT_EQ(g0Items::LastItemKey(),
                  u11Datafile::LastKey(QStringLiteral("Items"), QStringLiteral("ItemKey")));
        form->Form_Unload();
        form.reset();
        // The file is compared byte by byte only after it is closed, so that nothing still held by
        // the open database is missed.
        u11Datafile::CloseDatafile();
        EXPECT_EQ(FileBytes(path), before);
    }
    // Several writes can fail in the same step. Dropping repeats keeps the first of each, so the
    // list below proves both that every named step was hit and in which order they run.
    steps.removeDuplicates();
    EXPECT_EQ(steps, (QStringList{"Starting the import", "Importing the suppression resource list",
                                  "Importing the RMA Timber Lands", "Importing the FMZ South-1",
                                  "Recording the name of the imported file"}));
}

TEST_F(PrepImportRules, TheImportChangesNothingInTheChosenPrepFile)
{
    WriteStandardPrepFile();
    // The builder has closed the file by now, so these are its final bytes.
    const QByteArray before = FileBytes(CostsFile(QStringLiteral("NORTH23.FCD")));
    OpenFile();
    ShowForm();
    // Areas, zones and, as this is a first import, the resource list are all read, so each kind of
    // access to the prep file is covered.
    ImportFrom(QStringLiteral("NORTH23.FCD"), {QStringLiteral("Timber Lands")},
               {QStringLiteral("North-1"), QStringLiteral("South-1")});
    ASSERT_TRUE(StepShown(4));
    // The form is taken down before the second reading, so a change made while the wizard lets go
    // of the file would be noticed too.
    form->Form_Unload();
    form.reset();
    EXPECT_EQ(FileBytes(CostsFile(QStringLiteral("NORTH23.FCD"))), before);
}

} // namespace
