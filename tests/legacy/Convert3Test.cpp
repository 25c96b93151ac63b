/*
 * Runs the conversion of an older data file into the current format and checks the result row by
 * row, together with the messages, dialogs, logs and files it leaves. A test edits a LegacyFile in
 * memory, and Convert writes it to a temporary folder, queues the target's name in the fake user
 * interface and calls Convert300. The small readers at the top then look up single fields in the
 * new file. The fixture points the process-wide program folder, edition and converter at its own
 * folder and clears the folder and converter afterwards. Later tests vary the input through
 * missing tables, damaged fields, failing writes or a Jet source, and watch which numbered steps
 * fail and whether a file is made.
 */
#include "LegacyFile.h"

#include "legacy/u18Convert3.h"

#include "frame/ProgramFolder.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/FaultInjection.h"
#include "platform/dao/JetDatabase.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/ScopedFakeServices.h"
#include "tests/support/WorkFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <set>

namespace {

using legacyfixture::LegacyFile;
using ui::Answer;

const QString Completed = QStringLiteral("Conversion completed.\r\n"
                                         "Please review each worksheet for completeness and "
                                         "correctness.");
// Shared first part of both failure messages. It must stay above NoFileMade, because constants of
// one file are initialised in the order they are written and NoFileMade is built from this one.
const QString ErrorsHead = QStringLiteral("Errors occurred while converting file.\r\n"
                                          "Please review each worksheet carefully for "
                                          "completeness and correctness.\r\n");
// The total of 26 is fixed in the text, so adding or removing a conversion step means changing it
// here too. n counts steps, not rows: a step that loses several rows counts once.
QString StepsFailed(int n)
{
    return ErrorsHead +
           QStringLiteral("%1 of the 26 conversion steps failed; the error log names them.").arg(n);
}
const QString NoFileMade =
    ErrorsHead + QStringLiteral("No new file was made; the error log tells why.");
const QString NotATovalaFile = QStringLiteral("The file does not appear to be a Tovala Devi "
                                              "file.\r\nIt cannot be opened.");
const QString CopyQuestion =
    QStringLiteral("This is a Tovala Devi '98 file.\r\nDo you want to copy the information to a "
                   "Tovala Devi 04\r\nfile so it can be used by this program?");
// The three beginnings tell how a body came about. EmptyRtf marks a body that nothing was carried
// into, Tabbed starts the stage III topics, and Header starts the other rich texts, such as
// explanations and summaries.
const QString EmptyRtf = QString::fromLatin1(rtf::EmptyRtf());
const QString Tabbed = QString::fromLatin1(rtf::RtfHeaderTabbed());
const QString Header = QString::fromLatin1(rtf::RtfHeader());

// A file that cannot be opened gives the same empty array as an empty file, so a comparison of
// bytes alone doesn't prove that a file exists.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A log that was never written gives an empty list, which is why a run without errors can be
// checked by isEmpty() without asking whether the file is there.
QStringList Lines(const QString& path)
{
    return QString::fromLocal8Bit(Bytes(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// One field of a row sought by its key; "<no row>" when there is none.
QVariant Value(dao::Database& db, const QString& table, const QVariantList& key,
               const QString& field)
{
    std::unique_ptr<dao::Recordset> rs = db.OpenTable(table);
    // Seek looks the key up in the index that is current, so the index has to be set first. The
    // values in key must follow the order of the primary key's fields, for example outcome and
    // then zone for OutcomeFMZs.
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    rs->Seek(QStringLiteral("="), key);
    // The marker is a text, so it is neither null nor equal to an expected value. Read through
    // toInt() it becomes 0, so a check against 0 says nothing about whether the row exists; use
    // Exists for that.
    return rs->NoMatch() ? QVariant(QStringLiteral("<no row>")) : rs->Field(field);
}

bool Exists(dao::Database& db, const QString& table, const QVariantList& key)
{
    // Reads the table's first field merely to see whether Value returns its marker. A row whose
    // first field is null still counts as present.
    return Value(db, table, key, db.Fields(table).front().name) != QStringLiteral("<no row>");
}

// The first field of every row, in primary-key order.
QList<int> Keys(dao::Database& db, const QString& table, const QString& field)
{
    std::unique_ptr<dao::Recordset> rs = db.OpenTable(table);
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    QList<int> keys;
    // The record count is tested so that the body is not entered for an empty table, which then
    // gives an empty list.
    for (rs->MoveFirst(); rs->RecordCount() > 0 && !rs->IsEOF(); rs->MoveNext())
        keys << rs->Field(field).toInt();
    return keys;
}

int Count(dao::Database& db, const QString& table)
{
    return db.OpenTable(table)->RecordCount();
}

QString Property(dao::Database& db, const QString& key)
{
    // A property without a row comes back as the text "<no row>", so it cannot be mistaken for a
    // property whose value is empty.
    const QVariant v = Value(db, QStringLiteral("Properties"), {key}, QStringLiteral("Value"));
    return v.toString();
}

std::array<int, 6> Portions(dao::Database& db, int outcome, int zone)
{
    // Levels count from 1 and the array from 0, so FIL3Portion lands in portions[2]. A missing row
    // gives six zeros, since the marker of Value converts to 0.
    std::array<int, 6> portions{};
    for (int level = 1; level <= 6; ++level)
        portions[level - 1] = Value(db, QStringLiteral("OutcomeFMZs"), {outcome, zone},
                                    QStringLiteral("FIL%1Portion").arg(level))
                                  .toInt();
    return portions;
}

class Convert3Test : public ::testing::Test
{
protected:
    // The template has to be in the program folder before a conversion runs, because the new file
    // starts as a copy of it. Tests that need a run without a template delete TVL.new again.
    Convert3Test()
    {
        ProgramFolder::SetPath(m_dir.path());
        u11Datafile::SetProgramEdition(Edition::Standard);
        TemplateSchema::WriteTemplate(PathOf(QStringLiteral("TVL.new")));
    }
    ~Convert3Test() override
    {
        // The handle on the converted file is given up first, before the folder that holds the
        // file goes. The data file, the converter and the program folder are process-wide, so what
        // a test left there would reach the next one.
        m_converted.reset();
        if (u11Datafile::DatafileDB())
            u11Datafile::CloseDatafile();
        u11Datafile::SetLegacyConverter(nullptr);
        ProgramFolder::SetPath(QString());
    }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    QString OldPath() const { return PathOf(QStringLiteral("Fire98.tvl")); }
    QString NewPath() const { return PathOf(QStringLiteral("Fire04.tvl")); }

    // Writes the old file and converts it into Fire04.tvl, chosen in the dialog; the old file
    // must come through byte for byte.
    bool Convert(const LegacyFile& file)
    {
        file.Write(OldPath());
        const QByteArray before = Bytes(OldPath());
        // The name is queued before the call, since the save dialog takes its answer from the
        // queue while Convert300 is running. An old file that is refused before the dialog would
        // leave this entry unused.
        m_fake.QueueFile(NewPath());
        QString path = OldPath();
        // The path goes in as the old file and comes back as the new one if a file was made. On
        // failure it must still name the old file, which the next check holds for both results.
        const bool made = u18Convert3::Convert300(path);
        EXPECT_EQ(path, made ? NewPath() : OldPath());
        EXPECT_EQ(Bytes(OldPath()), before) << "the old file was changed";
        return made;
    }
    // The converted file, open read-only.
    dao::Database& Converted()
    {
        // Opened on first use and then shared by later calls, so rows written to the file by other
        // means should not be expected here. A test that wants to write to the file resets
        // m_converted first.
        if (!m_converted)
            m_converted = dao::Database::Open(NewPath(), dao::OpenMode::ReadOnly);
        return *m_converted;
    }
    QStringList ErrorLog() const { return Lines(PathOf(QStringLiteral("ERROR.LOG"))); }
    // The numbers of the steps the error log names.
    std::set<int> FailedSteps() const
    {
        std::set<int> steps;
        // The number must be followed by a blank, as in "step 13 (ConvertOutcomeFMZs)", which
        // gives 13. Collecting into a set folds several lines about one step into one number, so
        // the size matches the count in the message to the user.
        const QRegularExpression step(QStringLiteral("u18TVLConvert3.Convert300 step (\\d+) "));
        for (const QString& line : ErrorLog()) {
            const QRegularExpressionMatch m = step.match(line);
            if (m.hasMatch())
                steps.insert(m.captured(1).toInt());
        }
        return steps;
    }
    // Files of the folder other than the ones a case made on purpose and the logs.
    QStringList Leftovers() const
    {
        // Hidden files are listed as well, because the work files of an interrupted write are
        // hidden and would otherwise go unnoticed.
        QStringList names =
            QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const char* own : {"Fire98.tvl", "Fire04.tvl", "TVL.new", "Tovala.LOG", "ERROR.LOG"})
            names.removeAll(QString::fromLatin1(own));
        return names;
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed last,
    // after the database inside it has been closed.
    QTemporaryDir m_dir;
    ui::ScopedFakeServices m_fake;
    std::unique_ptr<dao::Database> m_converted;
};

TEST_F(Convert3Test, AnOldFileConvertsCompletelyAndIsUpgradedWhileTheOldFileStaysAsItWas)
{
    ASSERT_TRUE(Convert(LegacyFile()));

    // The count is asserted rather than expected, because front() on the next line needs at least
    // one message.
    ASSERT_EQ(m_fake.Messages().size(), 1u);
    const ui::Message& message = m_fake.Messages().front();
    EXPECT_EQ(message.text, Completed);
    EXPECT_EQ(message.title, QString());
    EXPECT_EQ(message.buttons, ui::Buttons::OK);
    EXPECT_EQ(message.icon, ui::Icon::None);
    ASSERT_EQ(m_fake.Dialogs().size(), 1u);
    EXPECT_EQ(m_fake.Dialogs()[0].kind, ui::FakeServices::DialogKind::Save);
    EXPECT_EQ(m_fake.Dialogs()[0].dialog.title, QStringLiteral("Save As New Tovala Devi file"));
    EXPECT_EQ(m_fake.Dialogs()[0].dialog.fileName, QStringLiteral("Fire1.tvl"));
    EXPECT_TRUE(ErrorLog().isEmpty()) << ErrorLog().join('\n').toStdString();
    const QStringList trace = Lines(PathOf(QStringLiteral("Tovala.LOG")));
    EXPECT_FALSE(trace.filter(QStringLiteral("Start u18TVLConvert3.Convert300")).isEmpty());
    EXPECT_FALSE(trace.filter(QStringLiteral("Finished u18TVLConvert3.Convert300")).isEmpty());
    EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(' ').toStdString();

    dao::Database& db = Converted();
    // The upgrade stamps the current format, while the format the data came from is kept in a
    // property of its own. Both have to be right: the one decides how the file is read, the other
    // records its origin.
    EXPECT_EQ(Property(db, "DataFormatID"), QStringLiteral("04.01.01"));
    EXPECT_EQ(Property(db, "ProgramID"), QStringLiteral("Standard"));
    EXPECT_EQ(Property(db, "Copied from DataFormatID"), QStringLiteral("3.00.00"));
    // The fire size is found under its current key, and no row may remain under the key FireSize.
    EXPECT_EQ(Property(db, "CurrentFireSize"), QStringLiteral("1200"));
    EXPECT_FALSE(Exists(db, "Properties", {"FireSize"}));
    EXPECT_EQ(Property(db, "AnalysisLevel"), QStringLiteral("3"));
    EXPECT_EQ(Property(db, "FIL option"), QStringLiteral("1"));
    // The situation properties reached their items through the upgrade.
    EXPECT_EQ(Value(db, "Items", {11}, "Body").toString(), QStringLiteral("Ridge Fire"));
    EXPECT_EQ(Value(db, "Items", {211}, "Body").toString(), QStringLiteral("ID-BOF-000042"));
    EXPECT_EQ(Value(db, "Items", {224}, "Body").toString(), QStringLiteral("1200"));
    EXPECT_EQ(Value(db, "Items", {231}, "Body").toString(), Header + "Grass\\par Brush\\par }");
}

TEST_F(Convert3Test, ThePlanTablesTakeTheAssessmentRevalidationRiskAndTopics)
{
    ASSERT_TRUE(Convert(LegacyFile()));
    dao::Database& db = Converted();
    const int assessment[] = {1, 2, 0, 1, 1}; // old rows 3 to 7
    // Key k takes the answer of old row k + 2, so old row 4 gives key 2 its answer of 2. Old rows
    // 1 and 2 have no place in this table.
    for (int key = 1; key <= 5; ++key)
        EXPECT_EQ(Value(db, "MarvikAssessment", {key}, "Answer").toInt(), assessment[key - 1]);
    const int daily[] = {1, 0, 1, 0, 1, 1};
    for (int key = 1; key <= 6; ++key)
        EXPECT_EQ(Value(db, "MarvikRevalidation", {key}, "Answer").toInt(), daily[key - 1]);
    const int risk[] = {2, 3, 1, 2};
    for (int key = 1; key <= 4; ++key)
        EXPECT_EQ(Value(db, "MarvikRisk", {key}, "Value").toInt(), risk[key - 1]);

    // Stage II: old 6 goes to 7 and old 8 to 6; 5 keeps the template's body.
    const std::pair<int, QString> stage2[] = {{1, "Initial action text 1"},
                                              {2, "Initial action text 2"},
                                              {3, "Initial action text 3"},
                                              {4, "Initial action text 4"},
                                              {5, ""},
                                              {6, "Initial action text 8"},
                                              {7, "Initial action text 6"}};
    // The digit in each text is the old key, so a wrong mapping shows directly: key 7 must hold
    // text 6 and key 6 text 8. The key is printed on failure because the texts alone don't tell
    // which row was read.
    for (const auto& [key, body] : stage2)
        EXPECT_EQ(Value(db, "Marvik2Topics", {key}, "Body").toString(), body) << key;
    // The heading is the template's wording; the step fills in bodies and leaves the headings
    // alone.
    EXPECT_EQ(Value(db, "Marvik2Topics", {1}, "Heading").toString(),
              QStringLiteral("Objectives and desired effects"));

    // Stage III, as rich text: old 5 and 7 swap into 7 and 6.
    const std::pair<int, int> stage3[] = {{2, 2},   {10, 3},  {11, 4},  {7, 5},   {12, 6},
                                          {6, 7},   {13, 8},  {14, 9},  {15, 10}, {16, 11},
                                          {17, 12}, {18, 13}, {19, 14}, {20, 16}};
    // Each pair is new key, then old key. The pair {7, 5} expects "Stage III text 5" under key 7,
    // and {6, 7} expects text 7 under key 6.
    for (const auto& [newKey, oldKey] : stage3)
        EXPECT_EQ(Value(db, "Marvik3Topics", {newKey}, "Body").toString(),
                  Tabbed + QStringLiteral("Stage III text %1\\par }").arg(oldKey))
            << newKey;
    // Together with the new keys above these make up keys 1 to 20, so each row of that range is
    // checked as either filled or untouched.
    for (int untouched : {1, 3, 4, 5, 8, 9})
        EXPECT_EQ(Value(db, "Marvik3Topics", {untouched}, "Body").toString(), EmptyRtf)
            << untouched;
}

TEST_F(Convert3Test, ObjectivesAlternativesAndOutcomesKeepTheirOldKeys)
{
    ASSERT_TRUE(Convert(LegacyFile()));
    dao::Database& db = Converted();
    // Criteria 2 to 8 over the template's rows; 9 to 24 are gone; the root is the template's.
    EXPECT_EQ(Keys(db, "Objectives", "Key"), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Value(db, "Objectives", {1}, "Name").toString(), QStringLiteral("Objectives"));
    // The link to the first child has to be right as well as the names, because parent, child and
    // sibling keys together form the tree.
    EXPECT_EQ(Value(db, "Objectives", {1}, "ChildKey").toInt(), 3);
    EXPECT_EQ(Value(db, "Objectives", {3}, "Name").toString(), QStringLiteral("Economic"));
    EXPECT_EQ(Value(db, "Objectives", {3}, "Priority").toInt(), 6);
    EXPECT_FLOAT_EQ(Value(db, "Objectives", {3}, "Weight").toFloat(), 0.6f);
    EXPECT_EQ(Value(db, "Objectives", {3}, "Explanation").toString(),
              Header + "Why Economic\\par }");
    EXPECT_EQ(Value(db, "Objectives", {7}, "ParentKey").toInt(), 6);
    EXPECT_EQ(Value(db, "Objectives", {8}, "ParentKey").toInt(), 2);
    EXPECT_EQ(Value(db, "Objectives", {2}, "ParentKey").toInt(), 0);

    // The alternatives became items A and B; their outcomes hang under them with today's names.
    EXPECT_EQ(Value(db, "Items", {297}, "ItemName").toString(), QStringLiteral("A"));
    EXPECT_EQ(Value(db, "Items", {297}, "Heading").toString(), QStringLiteral("Direct attack"));
    EXPECT_EQ(Value(db, "Items", {298}, "Heading").toString(), QStringLiteral("Indirect attack"));
    // The selection is a reference too: it must name the item that the second alternative became,
    // 298, and no longer the old key 2.
    EXPECT_EQ(Property(db, "SelectedAlternativeKey"), QStringLiteral("298"));
    // An outcome's key is ten times its alternative's old key plus its number, so alternative 2
    // with number 3 gives 23. Key 1 is the worst case shared by the alternatives, that is
    // alternative 0 with number 1.
    EXPECT_EQ(Keys(db, "Outcomes", "ItemKey"), (QList<int>{1, 11, 12, 13, 21, 22, 23}));
    const char* const names[] = {"1. Target", "2. Fallback", "3. Worst case"};
    for (int a = 1; a <= 2; ++a) {
        for (int n = 1; n <= 3; ++n) {
            const int key = a * 10 + n;
            EXPECT_EQ(Value(db, "Outcomes", {key}, "ItemName").toString(), names[n - 1]);
            EXPECT_EQ(Value(db, "Outcomes", {key}, "ParentKey").toInt(), 296 + a);
            // Each outcome has a size of its own, so a swapped row is noticed. Alternative 2 with
            // number 3 expects 100 * 2 * 3 = 600 under key 23, below item 298.
            EXPECT_FLOAT_EQ(Value(db, "Outcomes", {key}, "FireSize").toFloat(), 100.0f * a * n);
            EXPECT_EQ(Value(db, "Outcomes", {key}, "CostSource").toInt(), 1);
        }
    }
    EXPECT_EQ(Value(db, "Outcomes", {1}, "ItemName").toString(), QStringLiteral("Worst Case"));
    // Parent 0 keeps the shared worst case out of any alternative.
    EXPECT_EQ(Value(db, "Outcomes", {1}, "ParentKey").toInt(), 0);
}

TEST_F(Convert3Test, BurnedAreasCostsAndValuesAttachToTheZonesOfTheirOldKeys)
{
    ASSERT_TRUE(Convert(LegacyFile()));
    dao::Database& db = Converted();
    // The gap at key 2 stays. Renumbering zone 3 to 2 would break the burned areas and costs that
    // refer to it.
    EXPECT_EQ(Keys(db, "FMZList", "Key"), (QList<int>{1, 3}));
    EXPECT_EQ(Value(db, "FMZList", {3}, "Name").toString(), QStringLiteral("South"));

    // This distribution is what the upgrade spreads to other rows, so the rows checked below are
    // expected to repeat it.
    const std::array<int, 6> last = {0, 0, 0, 0, 50, 50}; // of (23, 3), the last row
    EXPECT_EQ(Value(db, "OutcomeFMZs", {23, 3}, "Portion").toInt(), 100);
    EXPECT_EQ(Portions(db, 23, 3), last);
    EXPECT_EQ(Value(db, "OutcomeFMZs", {12, 3}, "Portion").toInt(), 30);
    // The shared worst case in every zone, and a zone-0 row for every outcome that lacked one.
    for (const auto& added :
         std::initializer_list<std::pair<int, int>>{{1, 1}, {1, 3}, {21, 0}, {22, 0}, {23, 0}}) {
        // Rows that the old file lacked come with a portion of 50, in contrast to the 100 and 30
        // that carried rows keep.
        EXPECT_EQ(Value(db, "OutcomeFMZs", {added.first, added.second}, "Portion").toInt(), 50)
            << added.first << "," << added.second;
        EXPECT_EQ(Portions(db, added.first, added.second), last);
    }
    // One distribution of fire intensity levels for all: the zone-0 rows of the worst case and
    // of alternative 1 take the last row's, and keep their own portions.
    EXPECT_EQ(Value(db, "OutcomeFMZs", {11, 0}, "Portion").toInt(), 100);
    for (int outcome : {1, 11, 12, 13})
        EXPECT_EQ(Portions(db, outcome, 0), last) << outcome;

    EXPECT_FLOAT_EQ(Value(db, "SuppressionPerAcreCost", {0, 3}, "TopSize").toFloat(), 250.0f);
    EXPECT_FLOAT_EQ(Value(db, "SuppressionPerAcreCost", {0, 3}, "Cost").toFloat(), 700.0f);
    EXPECT_FLOAT_EQ(Value(db, "SuppressionPerAcreCost", {0, 9}, "Cost").toFloat(), 60.0f);
    EXPECT_FLOAT_EQ(Value(db, "SuppressionPerAcreCost", {3, 1}, "Cost").toFloat(), 2000.0f);
    // One value for each of FIL1 to FIL6, falling from gain to loss. The change of sign between
    // levels 4 and 5, from 1 to -9, shows that negative amounts come through.
    const float values[] = {41, 31, 16, 1, -9, -19};
    for (int level = 1; level <= 6; ++level)
        EXPECT_FLOAT_EQ(
            Value(db, "NVCPerAcre", {3, 14}, QStringLiteral("FIL%1").arg(level)).toFloat(),
            values[level - 1]);
    // The field is asked for as Fil6 here and as FIL6 in the loop above, so the check relies on
    // field names being found regardless of case.
    EXPECT_FLOAT_EQ(Value(db, "NVCPerAcre", {0, 1}, "Fil6").toFloat(), -1810.0f);
}

TEST_F(Convert3Test, ResourcesThreatenedItemsRatingsAndComplexityArriveWhole)
{
    ASSERT_TRUE(Convert(LegacyFile()));
    dao::Database& db = Converted();
    QList<int> typeKeys;
    // Keys 1 to 23 and then 25: the missing 24 must not be closed up, since uses of resources
    // refer to type 25 by number.
    for (int key = 1; key <= 23; ++key)
        typeKeys << key;
    typeKeys << 25;
    EXPECT_EQ(Keys(db, "SRTypes", "ItemKey"), typeKeys);
    EXPECT_EQ(Value(db, "SRTypes", {25}, "LongName").toString(), QStringLiteral("Old resource 25"));
    EXPECT_EQ(Value(db, "SRUses", {1}, "OutcomeKey").toInt(), 11);
    EXPECT_EQ(Value(db, "SRUses", {1}, "SRTypeKey").toInt(), 25);

    // Items 1 and 3 of the list: the loss of each outcome names the right one.
    EXPECT_EQ(Value(db, "Items", {299}, "ItemName").toString(), QStringLiteral("Cabin"));
    EXPECT_EQ(Value(db, "Items", {300}, "ItemName").toString(), QStringLiteral("Bridge"));
    // The key is outcome, then item. The loss of 2500 belongs to the bridge, item 300, and 100 to
    // the cabin, item 299; mixing up the translated keys would swap the two or lose a row.
    EXPECT_DOUBLE_EQ(Value(db, "ItemImpacts", {11, 300}, "ItemLoss").toDouble(), 2500.0);
    EXPECT_DOUBLE_EQ(Value(db, "ItemImpacts", {12, 299}, "ItemLoss").toDouble(), 100.0);
    EXPECT_EQ(Count(db, "ItemImpacts"), 2);

    // Every pair of outcome and objective is rated once; the old ratings keep their values.
    for (int outcome : Keys(db, "Outcomes", "ItemKey")) {
        for (int criterion : Keys(db, "Objectives", "Key"))
            EXPECT_TRUE(Exists(db, "Scores", {outcome, criterion})) << outcome << "," << criterion;
    }
    EXPECT_FLOAT_EQ(Value(db, "Scores", {11, 4}, "Value").toFloat(), 5.0f);
    EXPECT_FLOAT_EQ(Value(db, "Scores", {21, 7}, "Value").toFloat(), 2.0f);
    // A missing row would give the marker text, which is not null. This therefore proves both that
    // the row exists and that it holds no value.
    EXPECT_TRUE(Value(db, "Scores", {22, 3}, "Value").isNull());
    EXPECT_TRUE(Exists(db, "Scores", {1, 24})); // the template's ratings of the worst case

    EXPECT_EQ(Value(db, "Items", {291}, "Heading").toString(),
              QStringLiteral("Old summary heading 1"));
    EXPECT_EQ(Value(db, "Items", {296}, "Body").toString(), Header + "Old summary 4\\par }");
    const int ratings[] = {1, 0, 2, 0, 1, 0, 0, 2};
    for (int key = 1; key <= 8; ++key)
        EXPECT_EQ(Value(db, "ComplexityCategories", {key}, "Rating").toInt(), ratings[key - 1]);
    EXPECT_EQ(Count(db, "ComplexityFactors"), 3);
    // This table is keyed by two numbers, and the three old rows stand in place of the template's
    // 38.
    EXPECT_EQ(Value(db, "ComplexityFactors", {4, 1}, "Name").toString(),
              QStringLiteral("Steep terrain"));
}

// An old file that lacks a table: the steps that read it fail and are logged by number, the
// others run, and template rows that the old table would have replaced stay.
struct MissingTableCase
{
    // The name also becomes the suffix of the test's name, so it may contain nothing but letters,
    // digits and underscores.
    const char* table;
    // Numbers of the steps that must fail. The size of the set is also the count expected in the
    // message, so no separate number has to be maintained.
    std::set<int> failed;
    // Run on the converted file after the general checks, to see what stands where the lost rows
    // would have been.
    std::function<void(dao::Database&)> check;
};
// GoogleTest finds this by its argument type and prints the table's name for a failing case,
// instead of the raw bytes of the struct.
void PrintTo(const MissingTableCase& c, std::ostream* os)
{
    *os << c.table;
}

// Takes the folder, fakes and readers from Convert3Test and the case from GoogleTest, so a new
// missing table needs just another entry in the list.
class MissingTableTest : public Convert3Test, public ::testing::WithParamInterface<MissingTableCase>
{
};

TEST_P(MissingTableTest, OnlyTheStepsThatReadTheTableFail)
{
    const MissingTableCase& c = GetParam();
    LegacyFile file;
    file.Drop(QString::fromLatin1(c.table));
    // A missing table is no reason to refuse the file: the conversion still returns true, and the
    // loss shows in the message and the log.
    ASSERT_TRUE(Convert(file));
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{StepsFailed(static_cast<int>(c.failed.size()))});
    // Comparing the whole set catches two errors at once: a step that should have failed and
    // didn't, and one that failed because of its neighbour.
    EXPECT_EQ(FailedSteps(), c.failed);
    dao::Database& db = Converted();
    // The upgrade runs even after failed steps, so the file carries the current format and the
    // situation has reached its items.
    EXPECT_EQ(Property(db, "DataFormatID"), QStringLiteral("04.01.01"));
    EXPECT_EQ(Value(db, "Items", {11}, "Body").toString(), QStringLiteral("Ridge Fire"));
    c.check(db);
}

// Where two numbers are given, a second step depends on the same table. Without Outcomes, step 13
// fails along with step 10, and without FMZList it fails along with step 12.
INSTANTIATE_TEST_SUITE_P(
    Tables, MissingTableTest,
    ::testing::Values(
        MissingTableCase{"Daily1",
                         {3},
                         [](dao::Database& db) {
                             // With Daily1 in place this answer is 1, so 0 shows that the
                             // template's row stayed. The risk on the next line comes from
                             // elsewhere and must still arrive.
                             EXPECT_EQ(Value(db, "MarvikRevalidation", {1}, "Answer").toInt(), 0);
                             EXPECT_EQ(Value(db, "MarvikRisk", {2}, "Value").toInt(), 3);
                         }},
        MissingTableCase{"InitialAssessment",
                         {2},
                         [](dao::Database& db) {
                             // In a complete file this answer is 2, taken from old row 4; here the
                             // template's 0 remains.
                             EXPECT_EQ(Value(db, "MarvikAssessment", {2}, "Answer").toInt(), 0);
                         }},
        MissingTableCase{"MarvikTopics",
                         {6},
                         [](dao::Database& db) {
                             EXPECT_EQ(Value(db, "Marvik3Topics", {2}, "Body").toString(),
                                       EmptyRtf);
                         }},
        MissingTableCase{"Priorities",
                         {7},
                         [](dao::Database& db) {
                             // Nothing of the step was written: the template's objectives stay.
                             EXPECT_EQ(Count(db, "Objectives"), 24);
                         }},
        MissingTableCase{
            "Outcomes",
            {10, 13},
            [](dao::Database& db) {
                // The template's outcomes were not removed for nothing.
                EXPECT_EQ(Keys(db, "Outcomes", "ItemKey"), (QList<int>{1, 11, 12, 13}));
            }},
        MissingTableCase{"FMZList",
                         {12, 13},
                         [](dao::Database& db) {
                             // Without the old zones the table is empty, but the per-acre cost
                             // below still arrives because its step doesn't read the zones.
                             EXPECT_EQ(Count(db, "FMZList"), 0);
                             EXPECT_FLOAT_EQ(
                                 Value(db, "SuppressionPerAcreCost", {0, 3}, "Cost").toFloat(),
                                 700.0f);
                         }},
        MissingTableCase{
            "SRMasterList", {15}, [](dao::Database& db) { EXPECT_EQ(Count(db, "SRTypes"), 23); }},
        MissingTableCase{"Scores",
                         {21},
                         [](dao::Database& db) {
                             // The old rating of this pair is 5, so 0 shows that it was not
                             // carried. The pair with objective 24 exists as well, so the rows of
                             // the template were left in place.
                             EXPECT_TRUE(Value(db, "Scores", {11, 4}, "Value").toFloat() == 0);
                             EXPECT_TRUE(Exists(db, "Scores", {11, 24}));
                         }},
        MissingTableCase{"ComplexityFactors",
                         {26},
                         [](dao::Database& db) {
                             // The template's elements were not cleared for nothing.
                             EXPECT_EQ(Count(db, "ComplexityFactors"), 38);
                         }}),
    [](const ::testing::TestParamInfo<MissingTableCase>& info) {
        return std::string(info.param.table);
    });

TEST_F(Convert3Test, KeyGapsAreKeptSoThatEveryReferenceStillHolds)
{
    LegacyFile file;
    // Criteria 9 to 24 missing, 27 present; alternatives 1, 2 and 4; resources 1 to 20, 24, 26.
    file.Add("Criteria", {{"Key", 27}, {"Name", "Late objective"}, {"ParentKey", 6}});
    file.Add("Priorities", {{"Key", 27}, {"Priority", 3}, {"FamilyContribution", 0.25}});
    // The new criterion has to be linked into the tree: 7 and 27 both lie under 6, so 7 gets 27 as
    // its sibling.
    file.Row("Criteria", {7})["SiblingKey"] = 27;
    file.Add("Alternatives", {{"Key", 4}, {"Name", "Confine"}});
    // Three outcomes numbered 1 to 3 for alternative 4 become keys 41, 42 and 43. The score below
    // names the last of them.
    for (int n = 1; n <= 3; ++n)
        file.Add("Outcomes", {{"AlternativeKey", 4}, {"OutcomeNumber", n}, {"FireSize", 5000}});
    file.Add("Scores", {{"OutcomeKey", 43}, {"CriterionKey", 27}, {"Value", 4}});
    // Takes out types 21 to 25 and puts back 24 and 26, which leaves two gaps and a highest key
    // that differs from the number of rows.
    for (int key = 21; key <= 25; ++key)
        file.Remove("SRMasterList", {key});
    for (int key : {24, 26})
        file.Add("SRMasterList", {{"Key", key}, {"LongName", QStringLiteral("Type %1").arg(key)}});
    // In the unchanged file this use refers to type 25, which was just removed, so it is pointed
    // at 26 to keep the reference whole.
    file.Row("SuppressionResources", {11, 1})["ResourceKey"] = 26;
    file.Remove("TovalaTopics", {4});
    file.Add("TovalaTopics", {{"Key", 5}, {"Heading", "Fifth"}});
    ASSERT_TRUE(Convert(file));
    // Gaps in the keys are no error. The plain completion message shows that no step failed over
    // them.
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{Completed});

    dao::Database& db = Converted();
    // The late objective keeps key 27 although eight rows precede it; the sibling link and the
    // score checked next depend on that.
    EXPECT_EQ(Keys(db, "Objectives", "Key"), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 27}));
    EXPECT_EQ(Value(db, "Objectives", {7}, "SiblingKey").toInt(), 27);
    EXPECT_FLOAT_EQ(Value(db, "Scores", {43, 27}, "Value").toFloat(), 4.0f);
    // Item key and letter follow the alternative's place, not its old key. Alternative 4 is the
    // third one present, so it becomes item 299 and "C", while its outcomes keep keys made from 4,
    // such as 43.
    EXPECT_EQ(Value(db, "Items", {299}, "ItemName").toString(), QStringLiteral("C"));
    EXPECT_EQ(Value(db, "Items", {299}, "Heading").toString(), QStringLiteral("Confine"));
    EXPECT_EQ(Value(db, "Outcomes", {43}, "ParentKey").toInt(), 299);
    QList<int> types;
    for (int key = 1; key <= 20; ++key)
        types << key;
    types << 24 << 26;
    EXPECT_EQ(Keys(db, "SRTypes", "ItemKey"), types);
    EXPECT_EQ(Value(db, "SRUses", {1}, "SRTypeKey").toInt(), 26);
    EXPECT_EQ(Value(db, "SRTypes", {26}, "LongName").toString(), QStringLiteral("Type 26"));
    EXPECT_EQ(Keys(db, "TovalaTopics", "Key"), (QList<int>{1, 2, 3, 5}));
    // Closes the shared read-only handle before the same file is opened for writing. The reference
    // db is no longer valid after this line.
    m_converted.reset();

    // The counters stand past the old keys: the next objective and zone get fresh keys.
    std::unique_ptr<dao::Database> writable = dao::Database::Open(NewPath());
    // The highest old keys are 27 for objectives and 3 for zones, so the next ones must be 28 and
    // 4. A counter left at the number of rows would sooner or later hand out a key that is in use.
    for (const auto& [table, next] :
         std::initializer_list<std::pair<const char*, int>>{{"Objectives", 28}, {"FMZList", 4}}) {
        std::unique_ptr<dao::Recordset> rs = writable->OpenTable(table);
        rs->AddNew();
        EXPECT_EQ(rs->Field("Key").toInt(), next) << table;
        // The new row serves only to read its key, so it is dropped without being written.
        rs->CancelUpdate();
    }
}

TEST_F(Convert3Test, WithoutItsFirstAlternativeOrSafetyRootTheFileStillConverts)
{
    LegacyFile file;
    file.Remove("Alternatives", {1});
    file.Remove("Criteria", {2});
    file.Remove("Priorities", {2});
    // Criterion 8 hangs under 2 in the unchanged file. As 2 is being removed, it moves to the
    // root, or it would refer to a missing parent.
    file.Row("Criteria", {8})["ParentKey"] = 1;
    ASSERT_TRUE(Convert(file));
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{Completed});
    dao::Database& db = Converted();
    // The template's alternative 1 is gone; only the old alternative 2 became an item.
    EXPECT_EQ(db.OpenRecordset("SELECT ItemKey FROM Items WHERE ParentKey = 26")->RecordCount(), 1);
    // With alternative 1 gone, the old alternative 2 is first in line and takes item 297 instead
    // of 298.
    EXPECT_EQ(Value(db, "Items", {297}, "Heading").toString(), QStringLiteral("Indirect attack"));
    // The safety root, which the upgrade needs, stays the template's.
    EXPECT_EQ(Value(db, "Objectives", {2}, "Name").toString(), QStringLiteral("Safety Issues"));
    EXPECT_EQ(Value(db, "Objectives", {2}, "ParentKey").toInt(), 0);
}

TEST_F(Convert3Test, TopicsAreCarriedOnlyUnderTheirExactHeadingsAndBodiesAreEscaped)
{
    LegacyFile file;
    // A blank at the end is enough to make this heading differ; the next line changes the wording
    // of another. Neither body may then be carried.
    file.Row("IATopics", {2})["Heading"] = "Safety considerations ";
    file.Row("IATopics", {3})["Heading"] = "External Concerns";
    // The heading still matches here, but the body is null. The topic has to end up empty without
    // failing its step.
    file.Row("IATopics", {4})["Body"] = QVariant();
    // Old topic 3 normally fills new topic 10, so with a heading that no longer matches, topic 10
    // keeps the template's empty body.
    file.Row("MarvikTopics", {3})["Heading"] = "Threats to MMA";
    file.Remove("MarvikTopics", {16});
    // Old topic 9 goes to new topic 14 and keeps its heading. Unlike a topic that is not carried,
    // it gets the tabbed start and one closing paragraph, even though it has no text.
    file.Row("MarvikTopics", {9})["Body"] = QVariant();
    // Puts the characters that mean something in rich text, backslash and braces, next to line
    // breaks and a letter beyond ASCII.
    file.Row("MarvikTopics", {10})["Body"] =
        QString::fromUtf8("C:\\plans {old}\r\nnext line\r\ncaf\u00e9");
    ASSERT_TRUE(Convert(file));
    // Headings that don't match, missing topics and null bodies are ordinary input, so no step may
    // be reported as failed.
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{Completed});
    dao::Database& db = Converted();
    EXPECT_EQ(Value(db, "Marvik2Topics", {2}, "Body").toString(), QString());
    EXPECT_EQ(Value(db, "Marvik2Topics", {3}, "Body").toString(), QString());
    EXPECT_EQ(Value(db, "Marvik2Topics", {4}, "Body").toString(), QString());
    EXPECT_EQ(Value(db, "Marvik2Topics", {1}, "Body").toString(),
              QStringLiteral("Initial action text 1"));
    EXPECT_EQ(Value(db, "Marvik3Topics", {10}, "Body").toString(), EmptyRtf);
    EXPECT_EQ(Value(db, "Marvik3Topics", {20}, "Body").toString(), EmptyRtf);
    EXPECT_EQ(Value(db, "Marvik3Topics", {14}, "Body").toString(), Tabbed + "\\par }");
    // Each backslash and brace gets a backslash in front, each line break becomes \par, and the
    // accented letter is written as its hexadecimal code, \'e9.
    EXPECT_EQ(Value(db, "Marvik3Topics", {15}, "Body").toString(),
              Tabbed + "C:\\\\plans \\{old\\}\\par next line\\par caf\\'e9\\par }");
    // Reading the rich text back must give the old text exactly, which shows that the escapes can
    // be undone as well as that they look right.
    EXPECT_EQ(rtf::PlainText(Value(db, "Marvik3Topics", {15}, "Body").toString().toLatin1()),
              QString::fromUtf8("C:\\plans {old}\r\nnext line\r\ncaf\u00e9"));
    // Old topic 14 was left unchanged and still reaches topic 19, so the altered topics don't
    // disturb the others.
    EXPECT_EQ(Value(db, "Marvik3Topics", {19}, "Body").toString(),
              Tabbed + "Stage III text 14\\par }");
}

struct FILCase
{
    const char* name;
    std::optional<QString> sameFIL; // the old "All outcomes same FIL"; none: no such row
    // The value expected in the new property "FIL option": "1" for one distribution shared by all
    // outcomes, "3" for a distribution kept by each.
    const char* option;
};
void PrintTo(const FILCase& c, std::ostream* os)
{
    *os << c.name;
}

class FILOptionTest : public Convert3Test, public ::testing::WithParamInterface<FILCase>
{
};

TEST_P(FILOptionTest, OnlyAnExactNoKeepsTheIntensityLevelsOfEachOutcome)
{
    const FILCase& c = GetParam();
    LegacyFile file;
    // An absent optional removes the row altogether, which is a different case from a row holding
    // some other text.
    if (c.sameFIL)
        file.SetProperty("All outcomes same FIL", *c.sameFIL);
    else
        file.RemoveProperty("All outcomes same FIL");
    ASSERT_TRUE(Convert(file));
    dao::Database& db = Converted();
    EXPECT_EQ(Property(db, "FIL option"), QString::fromLatin1(c.option));
    const std::array<int, 6> last = {0, 0, 0, 0, 50, 50};
    // With option "1" the zone-0 rows take the distribution of the last row; otherwise they keep
    // what they held. The expected arrays are chosen from this one flag.
    const bool aligned = QString::fromLatin1(c.option) == QLatin1String("1");
    const std::array<int, 6> own11 = {10, 20, 30, 20, 10, 10};
    // This row held a single 5 at level 4, which doesn't add up to 100. It must come through
    // unchanged and not be evened out.
    const std::array<int, 6> own1 = {0, 0, 0, 5, 0, 0};
    EXPECT_EQ(Portions(db, 11, 0), aligned ? last : own11);
    EXPECT_EQ(Portions(db, 1, 0), aligned ? last : own1);
}

// The comparison is exact: "no" in lower case and a missing row both lead to the shared
// distribution, so just "No" gives "3".
INSTANTIATE_TEST_SUITE_P(Options, FILOptionTest,
                         ::testing::Values(FILCase{"No", QStringLiteral("No"), "3"},
                                           FILCase{"Yes", QStringLiteral("Yes"), "1"},
                                           FILCase{"LowerCaseNo", QStringLiteral("no"), "1"},
                                           FILCase{"NoRow", std::nullopt, "1"}),
                         [](const ::testing::TestParamInfo<FILCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Convert3Test, ARowThatCannotBeCarriedStopsNeitherItsStepNorTheOthers)
{
    LegacyFile file;
    // A property too long for today's field, among others that fit.
    file.Retype("Properties", "Value", dao::FieldType::Memo);
    file.SetProperty("FuelConditions", QString(300, QLatin1Char('x')));
    // This value fits its field, yet the converted file must say 3, as the check further down
    // shows.
    file.SetProperty("AnalysisLevel", "1");
    // An answer that is no number, and an empty one.
    file.Row("InitialAssessment", {5})["Answer"] = "";
    file.Row("InitialAssessment", {6})["Answer"] = "yes";
    // Eight revalidation answers for the template's six rows.
    for (int key = 7; key <= 8; ++key)
        file.Add("Daily1", {{"Key", key}, {"Answer", 1}});
    // A portion too large for its field.
    file.Retype("OutcomeFMZs", "Portion", dao::FieldType::Double);
    // The field is made a double so that it can hold 3e9, which exceeds even a signed 32-bit
    // integer. The row is alternative 1, outcome 2, zone 1, so its new key would be (12, 1).
    file.Row("OutcomeFMZs", {1, 2, 1})["Portion"] = 3e9;
    // An outcome number the current format cannot key, and an old worst case the template has.
    file.Add("Outcomes", {{"AlternativeKey", 2}, {"OutcomeNumber", 0}, {"Name", "Stray"}});
    // Alternative 0 with number 1 gives key 0 * 10 + 1 = 1, which the template's worst case
    // already holds. The template's row wins.
    file.Add("Outcomes", {{"AlternativeKey", 0}, {"OutcomeNumber", 1}, {"Name", "Old worst"}});
    ASSERT_TRUE(Convert(file));

    EXPECT_EQ(m_fake.MessageTexts(), QStringList{StepsFailed(5)});
    // Five steps for more than five bad rows: both answers fall in step 2, both extra revalidation
    // rows in step 3 and both stray outcomes in step 10.
    EXPECT_EQ(FailedSteps(), (std::set<int>{1, 2, 3, 10, 13}));
    const QStringList log = ErrorLog();
    // The log has to name the property, so that the user can look up the lost value in the old
    // file.
    EXPECT_EQ(log.filter(QStringLiteral("step 1 (ConvertProperties): The old property "
                                        "\"FuelConditions\" is not carried"))
                  .size(),
              1);
    EXPECT_EQ(log.filter(QStringLiteral("step 13 (ConvertOutcomeFMZs): The old OutcomeFMZs row 3 "
                                        "is not carried: Overflow"))
                  .size(),
              1)
        << log.join('\n').toStdString();

    dao::Database& db = Converted();
    EXPECT_EQ(Value(db, "Items", {11}, "Body").toString(), QStringLiteral("Ridge Fire"));
    // Item 231 is filled from the property that was too long, so it keeps its empty body, while
    // item 11, filled from another property of the same step, has its text.
    EXPECT_EQ(Value(db, "Items", {231}, "Body").toString(), EmptyRtf);
    EXPECT_EQ(Property(db, "AnalysisLevel"), QStringLiteral("3"));
    EXPECT_TRUE(Value(db, "MarvikAssessment", {3}, "Answer").isNull());
    EXPECT_EQ(Value(db, "MarvikAssessment", {4}, "Answer").toInt(), 0); // the template's
    EXPECT_EQ(Value(db, "MarvikAssessment", {5}, "Answer").toInt(), 1);
    // The sixth answer is still carried although the rows after it have no place, so a bad row
    // doesn't undo the good ones before it.
    EXPECT_EQ(Value(db, "MarvikRevalidation", {6}, "Answer").toInt(), 1);
    // The overflowing row is missing as a whole instead of being stored with a cut portion. Its
    // neighbour in zone 3 keeps its 30.
    EXPECT_FALSE(Exists(db, "OutcomeFMZs", {12, 1}));
    EXPECT_EQ(Value(db, "OutcomeFMZs", {12, 3}, "Portion").toInt(), 30);
    EXPECT_EQ(Keys(db, "Outcomes", "ItemKey"), (QList<int>{1, 11, 12, 13, 21, 22, 23}));
    EXPECT_EQ(Value(db, "Outcomes", {1}, "ItemName").toString(), QStringLiteral("Worst Case"));
}

TEST_F(Convert3Test, BurnedAreasTheOldFileHeldAreKeptAndDefaultsOnlyFillGaps)
{
    LegacyFile file;
    // The older file stored a row of the shared worst case in zone 1.
    file.Add("OutcomeFMZs", {{"AlternativeKey", 0},
                             {"OutcomeNumber", 1},
                             {"FMZKey", 1},
                             {"Portion", 80},
                             {"FIL2Portion", 7}});
    ASSERT_TRUE(Convert(file));
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{Completed});
    dao::Database& db = Converted();
    // Alternative 0 with number 1 becomes outcome 1, so the added row is found under (1, 1). Its
    // 80 must not be replaced by the default of 50.
    EXPECT_EQ(Value(db, "OutcomeFMZs", {1, 1}, "Portion").toInt(), 80);
    // The shared distribution applies to zone-0 rows. This row lies in zone 1 and keeps its own 7
    // at level 2.
    EXPECT_EQ(Portions(db, 1, 1), (std::array<int, 6>{0, 7, 0, 0, 0, 0}));
    // Zone 3 had no row for the worst case, so here the default is filled in.
    EXPECT_EQ(Value(db, "OutcomeFMZs", {1, 3}, "Portion").toInt(), 50);
}

TEST_F(Convert3Test, TheChosenTargetDecidesWhetherAnythingIsWritten)
{
    struct Case
    {
        const char* name;
        std::function<QString()> target; // empty: cancel
        // Left empty where no overwrite question is expected, so that no answer is queued.
        std::optional<Answer> overwrite;
        bool made;
        // The messages expected besides the overwrite question, which is taken out before the
        // comparison.
        QStringList messages;
    };
    // Read once before the cases, so that a change made by one of them shows in its own pass and
    // in those after it.
    const QByteArray templateBytes = Bytes(PathOf("TVL.new"));
    const QString existing = PathOf("Existing.tvl");
    // The second case spells the old file's path with "/./", so comparing the two paths as text
    // would miss that they are one file. Naming the old file or the template ends without a new
    // file even after the user agrees to overwrite.
    const std::vector<Case> cases = {
        {"cancelled", {}, {}, false, {}},
        {"the old file under another name",
         [&] { return m_dir.path() + "/./Fire98.tvl"; },
         Answer::Yes,
         false,
         {}},
        {"the template",
         [&] { return PathOf("TVL.new"); },
         Answer::Yes,
         false,
         {"Unable to create new file."}},
        {"an existing file, kept", [&] { return existing; }, Answer::No, false, {}},
        {"an existing file, replaced", [&] { return existing; }, Answer::Yes, true, {Completed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so the old file and the file at the target are made anew in
        // each pass; the replacing case would otherwise leave its result to the next.
        QFile::remove(OldPath());
        LegacyFile().Write(OldPath());
        const QByteArray oldBytes = Bytes(OldPath());
        QFile::remove(existing);
        QFile other(existing);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another program's file");
        other.close();
        // New fakes for each case start with empty queues and an empty record of messages, so
        // nothing carries over from the pass before.
        ui::ScopedFakeServices fake;
        // An empty function tests as false, which stands for the user cancelling the dialog.
        if (c.target)
            fake.QueueFile(c.target());
        else
            fake.QueueCancel();
        if (c.overwrite)
            fake.QueueAnswer(*c.overwrite);

        QString path = OldPath();
        EXPECT_EQ(u18Convert3::Convert300(path), c.made);

        EXPECT_EQ(path, c.made ? existing : OldPath());
        QStringList messages = fake.MessageTexts();
        messages.removeAll(
            QStringLiteral("The file already exists.  Do you want to overwrite it?"));
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(Bytes(OldPath()), oldBytes);
        EXPECT_EQ(Bytes(PathOf("TVL.new")), templateBytes);
        // Compares two truths: the foreign content is still there exactly when no file was made.
        // It covers the kept and the replaced file in one line.
        EXPECT_EQ(Bytes(existing) == "another program's file", !c.made);
        EXPECT_FALSE(QFile::exists(NewPath()));
        // Existing.tvl is not among the names Leftovers skips, so it must be the one entry left.
        // Any work file would show up beside it.
        EXPECT_TRUE(Leftovers() == QStringList{"Existing.tvl"})
            << Leftovers().join(' ').toStdString();
        // Nothing is left open: the old file can be opened exclusively.
        EXPECT_TRUE(dao::Database::Open(OldPath())->IsOpen());
    }
}

TEST_F(Convert3Test, WithoutTheTemplateNoFileIsMadeAndAFileAtTheTargetStaysAsItWas)
{
    // The fixture has already written the template, so it has to be taken away again.
    QFile::remove(PathOf("TVL.new"));
    QFile other(NewPath());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("kept");
    other.close();
    // Convert queues the target's name itself, but the file there leads to a question whose answer
    // has to be queued beforehand.
    m_fake.QueueAnswer(Answer::Yes); // replace it

    EXPECT_FALSE(Convert(LegacyFile()));

    // The last message is taken because the question about overwriting comes before it.
    EXPECT_EQ(m_fake.MessageTexts().last(), NoFileMade);
    // The user agreed to the overwrite, yet the old content must remain: the target may be
    // replaced only once a complete file is ready.
    EXPECT_EQ(Bytes(NewPath()), QByteArray("kept"));
    EXPECT_EQ(ErrorLog()
                  .filter(QStringLiteral("no new file was made, the template cannot be "
                                         "copied"))
                  .size(),
              1);
    EXPECT_TRUE(Leftovers().isEmpty());
}

// A conversion or a copy killed before it ended leaves its work files hidden beside the target;
// the next conversion to that target removes what no running write holds, and nothing else,
// also when it makes no file itself.
TEST_F(Convert3Test, AConversionRemovesTheWorkFilesThatKilledWritesLeftBesideItsTarget)
{
    for (const bool withTemplate : {true, false}) {
        SCOPED_TRACE(withTemplate ? "converted" : "no template");
        // Clears the whole folder, including the logs and the template, because the expected names
        // are a full listing. The folder is then made again under the same path, which m_dir still
        // holds.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        if (withTemplate)
            TemplateSchema::WriteTemplate(PathOf(QStringLiteral("TVL.new")));
        // Plants work files beside the target along with files that must survive. The names of the
        // latter come back in others.
        const workfiles::Planted planted = workfiles::Plant(NewPath());
        // The messages differ between the two passes, so a default answer is set in place of
        // queued ones.
        m_fake.SetDefaultAnswer(Answer::OK);

        EXPECT_EQ(Convert(LegacyFile()), withTemplate);

        // The listing must match exactly: the survivors, the old file and the trace, plus either
        // the new file and the template or the error log.
        QStringList expected = planted.others + QStringList{"Fire98.tvl", "Tovala.LOG"};
        if (withTemplate)
            expected << "Fire04.tvl"
                     << "TVL.new";
        else
            expected << "ERROR.LOG";
        expected.sort();
        QStringList names = workfiles::Names(m_dir.path());
        names.sort();
        // Joined into one text so that a failure shows both listings in full, rather than only
        // that they differ.
        EXPECT_EQ(names.join(' ').toStdString(), expected.join(' ').toStdString());
    }
}

TEST_F(Convert3Test, AnOldFileThatCannotBeReadIsRefusedBeforeAnythingIsAsked)
{
    struct Case
    {
        const char* name;
        // Each case writes its own bad file to the given path. The first one writes plain bytes,
        // so it cannot go through LegacyFile.
        std::function<void(const QString&)> make;
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const QString& path) {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(4096, 'x'));
         }},
        {"no Properties",
         [](const QString& path) {
             LegacyFile file;
             file.Drop("Properties");
             file.Write(path);
         }},
        {"another format",
         [](const QString& path) {
             LegacyFile file;
             // The tables are all in place here and just the format differs, so the refusal rests
             // on the stamp.
             file.SetProperty("DataFormatID", "04.01.01");
             file.Write(path);
         }},
        // Damaged: a table the steps read lacks a field, or has one of another kind.
        {"a table without a field it is read for",
         [](const QString& path) {
             LegacyFile file;
             file.DropField("Outcomes", "Name");
             file.Write(path);
         }},
        {"a text field of numbers",
         [](const QString& path) {
             LegacyFile file;
             // The headings are replaced by numbers too, so that the rows agree with the changed
             // type and the file is damaged in its structure alone.
             file.Retype("MarvikTopics", "Heading", dao::FieldType::Long);
             for (int key = 1; key <= 17; ++key)
                 file.Row("MarvikTopics", {key})["Heading"] = key;
             file.Write(path);
         }},
        {"a key field of texts",
         [](const QString& path) {
             LegacyFile file;
             file.Retype("SRMasterList", "Key", dao::FieldType::Text);
             file.Write(path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(OldPath());
        c.make(OldPath());
        const QByteArray before = Bytes(OldPath());
        // No answer and no file name are queued, since the refusal must come before any question
        // or dialog.
        ui::ScopedFakeServices fake;
        QString path = OldPath();
        EXPECT_FALSE(u18Convert3::Convert300(path));
        EXPECT_EQ(path, OldPath());
        EXPECT_EQ(fake.MessageTexts(), QStringList{NotATovalaFile});
        EXPECT_TRUE(fake.Dialogs().empty());
        EXPECT_TRUE(Leftovers().isEmpty());
        EXPECT_TRUE(Bytes(OldPath()) == before) << "the old file was changed";
    }
    // The error log is not cleared between the cases, so this looks for exactly one such line
    // among the entries of all of them.
    EXPECT_EQ(ErrorLog().filter(QStringLiteral("Outcomes has no field Name")).size(), 1);
    EXPECT_EQ(ErrorLog()
                  .filter(QStringLiteral("The field Heading of MarvikTopics is not of its "
                                         "type"))
                  .size(),
              1);
}

// The older edition's answers convert whatever kind of field held them: they are read as text.
TEST_F(Convert3Test, AnswersHeldAsNumbersConvertAsAnswersHeldAsText)
{
    LegacyFile file;
    file.Retype("InitialAssessment", "Answer", dao::FieldType::Integer);
    // Old row 4 alone gets a 2 and it leads to key 2, so finding a 2 there shows that the right
    // row was read and not one of its neighbours.
    for (int key = 1; key <= 7; ++key)
        file.Row("InitialAssessment", {key})["Answer"] = key == 4 ? 2 : 1;
    ASSERT_TRUE(Convert(file));
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{Completed});
    EXPECT_EQ(Value(Converted(), "MarvikAssessment", {2}, "Answer").toInt(), 2);
}

// A write that fails anywhere in a run: the failing step is undone and named in the error log
// and the rest is converted, or, when the upgrade fails, no file is made at all. The old file
// stays as it was and no partial file is left behind.
TEST_F(Convert3Test, AFailingWriteCostsOneStepOrTheWholeFileButNeverLeavesAHalfFile)
{
    // Without the counting of writes no fault would be raised, and the checks below would fail for
    // that reason alone.
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "writes are not counted in this build";
    LegacyFile file;
    file.Write(OldPath());
    m_fake.QueueFile(NewPath());
    QString converted = OldPath();
    // A first run without a fault counts the writes of a whole conversion. The count is reset just
    // before it, so that writing the old file is not included.
    dao::faults::ResetCount();
    ASSERT_TRUE(u18Convert3::Convert300(converted));
    const int writes = dao::faults::WritesSeen();
    // Too few writes would make the sample below meaningless, and would suggest that the counter
    // doesn't see the conversion.
    ASSERT_GT(writes, 100);
    int partial = 0;
    int none = 0;
    // Samples the run at even distances, with 23 passes at the most. With 230 writes the step is
    // 230 / 23 + 1 = 11, so the faults come after 0, 11, 22 and so on up to 220 writes.
    for (int allowed = 0; allowed < writes; allowed += writes / 23 + 1) {
        SCOPED_TRACE(allowed);
        QFile::remove(OldPath());
        QFile::remove(NewPath());
        // The error log is removed as well, because FailedSteps and the count of undone steps must
        // reflect this pass alone.
        QFile::remove(PathOf("ERROR.LOG"));
        ui::ScopedFakeServices fake;
        fake.QueueFile(NewPath());
        file.Write(OldPath());
        const QByteArray before = Bytes(OldPath());
        QString path = OldPath();
        bool made = false;
        {
            // The fault ends with this block, so the checks after it can open the new file
            // undisturbed. The old file was written before it for the same reason.
            dao::faults::ScopedFault fault(allowed);
            made = u18Convert3::Convert300(path);
        }
        EXPECT_EQ(Bytes(OldPath()), before);
        EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(' ').toStdString();
        // The file exists if and only if the conversion reported success, which rules out a
        // half-written file at the target.
        EXPECT_EQ(QFile::exists(NewPath()), made);
        if (made) {
            ++partial;
            EXPECT_EQ(fake.MessageTexts(),
                      QStringList{StepsFailed(static_cast<int>(FailedSteps().size()))});
            // One failed write undoes one step, so the line appears exactly once, however many
            // rows that step had already written.
            EXPECT_EQ(ErrorLog().filter(QStringLiteral("nothing of it was written")).size(), 1);
            std::unique_ptr<dao::Database> db =
                dao::Database::Open(NewPath(), dao::OpenMode::ReadOnly);
            EXPECT_EQ(Property(*db, "DataFormatID"), QStringLiteral("04.01.01"));
        } else {
            ++none;
            EXPECT_EQ(fake.MessageTexts(), QStringList{NoFileMade});
            EXPECT_EQ(path, OldPath());
        }
    }
    // Both outcomes must have occurred at least once, or the loop would not have reached the steps
    // and the upgrade alike.
    EXPECT_GT(partial, 0);
    EXPECT_GT(none, 0);
}

// The conversion as the open of each program runs it: the question, the new file's name, the
// conversion, and the new file opened in the program's edition.
TEST_F(Convert3Test, OpeningAnOldFileConvertsItOnYesAndLoadsTheNewFile)
{
    // Opening a file reaches the conversion through this registration. The fixture's destructor
    // takes it back, so other tests start without a converter.
    u18Convert3::RegisterConverter();
    for (Edition edition : {Edition::Standard, Edition::Marvik}) {
        SCOPED_TRACE(EditionStamp(edition).toStdString());
        u11Datafile::SetProgramEdition(edition);
        QFile::remove(OldPath());
        QFile::remove(NewPath());
        LegacyFile().Write(OldPath());
        ui::ScopedFakeServices fake;
        // The entries are used in the order of the dialogue: the file to open, the answer to the
        // copy question, and the name of the new file.
        fake.QueueFile(OldPath());
        fake.QueueAnswer(Answer::Yes);
        fake.QueueFile(NewPath());

        ASSERT_EQ(u11Datafile::QueryOpenDatafile(), u11Datafile::OpenedFile);

        EXPECT_EQ(fake.MessageTexts(), (QStringList{CopyQuestion, Completed}));
        // The canonical path is compared because the temporary folder may itself be reached
        // through a symbolic link.
        EXPECT_EQ(u11Datafile::DatafilePath(), QFileInfo(NewPath()).canonicalFilePath());
        EXPECT_EQ(u14Properties::Property_Get("FullFileName"), u11Datafile::DatafilePath());
        EXPECT_EQ(u14Properties::Property_Get("DataFormatID"), QStringLiteral("04.01.01"));
        EXPECT_EQ(u14Properties::Property_Get("ProgramID"), EditionStamp(edition));
        // The file has to be closed before the next pass deletes it and opens another; the fixture
        // would do this only at the end of the test.
        u11Datafile::CloseDatafile();
    }

    // The old file has zones, which the basic edition has not: the new file is made, stamped
    // as the standard analysis it is, and not opened.
    {
        u11Datafile::SetProgramEdition(Edition::Basic);
        QFile::remove(NewPath());
        ui::ScopedFakeServices fake;
        fake.QueueFile(OldPath());
        fake.QueueAnswer(Answer::Yes);
        fake.QueueFile(NewPath());

        // The open fails although the conversion succeeded. The new file therefore has to be
        // checked by opening it directly, without the program's own loading.
        EXPECT_EQ(u11Datafile::QueryOpenDatafile(), u11Datafile::Failed);

        EXPECT_EQ(fake.MessageTexts(),
                  (QStringList{CopyQuestion, Completed,
                               QStringLiteral("This is a Tovala Standard file.\r\nIt cannot be "
                                              "opened in Basic mode.")}));
        EXPECT_FALSE(u11Datafile::DatabaseLoaded());
        std::unique_ptr<dao::Database> db = dao::Database::Open(NewPath(), dao::OpenMode::ReadOnly);
        // The stamp follows the content and not the running edition: a file with zones is a
        // standard analysis even when the basic edition made it.
        EXPECT_EQ(Property(*db, "ProgramID"), QStringLiteral("Standard"));
        EXPECT_EQ(Property(*db, "DataFormatID"), QStringLiteral("04.01.01"));
    }

    // No: nothing is asked further and nothing made.
    ui::ScopedFakeServices fake;
    fake.QueueFile(OldPath());
    fake.QueueAnswer(Answer::No);
    QFile::remove(NewPath());
    EXPECT_EQ(u11Datafile::QueryOpenDatafile(), u11Datafile::Failed);
    EXPECT_EQ(fake.MessageTexts(), QStringList{CopyQuestion});
    // The one dialog is that for opening the file; the dialog for the new name must not have
    // appeared.
    EXPECT_EQ(fake.Dialogs().size(), 1u);
    EXPECT_FALSE(QFile::exists(NewPath()));
}

// The files teams kept from the older edition are Jet databases: the conversion reads them
// through the same source as its SQLite files. No such file of the older edition can be made
// here; the public Jet fixtures stand in for the reading.
class JetSourceTest : public Convert3Test
{
protected:
    QString Fixture(const char* name) const
    {
        // The directory macro has to expand to a string literal, because it is joined with "/jet/"
        // when the code is compiled.
        return QStringLiteral(TOVALA_FIXTURES_DIR "/jet/") + QString::fromLatin1(name);
    }
};

TEST_F(JetSourceTest, AJetFileIsReadThroughTheSourceTheConversionCopiesFrom)
{
    // The fixture may be absent from a checkout, so the test is skipped then and not failed.
    if (!QFile::exists(Fixture("nwind.mdb")))
        GTEST_SKIP() << "Jet fixtures absent";
    std::unique_ptr<dao::SourceDatabase> old = u18Convert3::OpenOldFile(Fixture("nwind.mdb"));
    // Shows that the format was recognised and the Jet reader chosen. Without this, the copy below
    // could succeed through another source.
    ASSERT_TRUE(dynamic_cast<dao::JetDatabase*>(old.get()));
    std::unique_ptr<dao::Database> target = dao::Database::Create(PathOf("copy.tvl"));
    const QString table = QStringLiteral("Shippers");
    // The target takes over the fields and indexes of the source, so both tables have the same
    // primary key and can be walked in the same order.
    target->CreateTable(table, old->Fields(table), old->Indexes(table));
    QStringList fields;
    for (const dao::FieldDef& f : old->Fields(table))
        fields << f.name;
    QStringList failures;
    // Rows that cannot be carried are reported in failures and don't stop the copy, so an empty
    // list means that each row was accepted.
    u18Convert3::AppendRows(*old, *target, table, table, fields, failures);
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();

    auto from = old->OpenTable(table);
    auto to = target->OpenTable(table);
    from->SetIndex(QStringLiteral("PrimaryKey"));
    to->SetIndex(QStringLiteral("PrimaryKey"));
    // An empty source would let the loop below pass without comparing anything.
    ASSERT_GT(from->RecordCount(), 0);
    // Has to hold before the loop, which moves both tables in step but watches for the end of the
    // source alone.
    ASSERT_EQ(to->RecordCount(), from->RecordCount());
    for (from->MoveFirst(), to->MoveFirst(); !from->IsEOF(); from->MoveNext(), to->MoveNext()) {
        for (const QString& f : fields)
            EXPECT_EQ(to->Field(f), from->Field(f)) << f.toStdString();
    }
    // A table the file lacks fails the step it belongs to, as in any old file.
    EXPECT_THROW(u18Convert3::AppendRows(*old, *target, "Daily1", table, fields, failures),
                 dao::DaoError);
}

TEST_F(JetSourceTest, AJetFileThatIsNoOldDataFileIsRefusedWithoutAQuestion)
{
    if (!QFile::exists(Fixture("nwind.mdb")))
        GTEST_SKIP() << "Jet fixtures absent";
    ASSERT_TRUE(QFile::copy(Fixture("nwind.mdb"), OldPath()));
    // QFile::copy takes over the permissions of the fixture, which may be read-only. The copy is
    // made writable so that a refusal cannot be due to them.
    QFile::setPermissions(OldPath(), QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = Bytes(OldPath());

    QString path = OldPath();
    EXPECT_FALSE(u18Convert3::Convert300(path));
    // The file is a valid database, so the refusal comes from its lacking the old format and not
    // from a failure to read it.
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{NotATovalaFile});
    EXPECT_TRUE(m_fake.Dialogs().empty());

    // The open recognises the Jet file by its header and reads it, rather than refusing it
    // as no database: it has none of the tables of a data file.
    u18Convert3::RegisterConverter();
    // Takes the other way in, through the program's open instead of a direct call. The converter
    // is registered first, so the missing copy question is a decision and not the lack of a
    // converter.
    EXPECT_FALSE(u11Datafile::OpenDatafile(OldPath()));
    EXPECT_EQ(m_fake.MessageTexts().last(), NotATovalaFile);
    EXPECT_FALSE(m_fake.MessageTexts().contains(CopyQuestion));
    // The message to the user is the same as for an unreadable file; the log entry is what proves
    // that the Jet file was opened and its tables looked at.
    EXPECT_FALSE(ErrorLog().filter(QStringLiteral("no tables of a data file")).isEmpty())
        << ErrorLog().join('\n').toStdString();
    EXPECT_EQ(Bytes(OldPath()), before);
}

} // namespace
