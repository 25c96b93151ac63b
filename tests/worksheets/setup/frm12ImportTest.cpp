/*
 * Puts the import wizard through its four steps: the files of the Costs folder, the areas, the
 * zones and the outcome of the import. A case writes its prep files, opens the data file and only
 * then shows the form, since the folder is searched at that point and not again on a return to
 * step 1. Results are checked on the form, in the data file, in the trace and in the fake's
 * messages; a question needs its answer queued before the click that asks it.
 */
#include "ImportFixture.h"

#include "frame/TemplateSchema.h"
#include "frame/UIMode.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/g33FMZs.h"
#include "platform/dao/Database.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"

#include <QFile>
#include <QLabel>

namespace {

using ImportWizard = ImportFixture;

TEST_F(ImportWizard, ListsThePrepFilesOfTheCostsFolderByNameWithoutRegardToCase)
{
    // The file c.FCD proves that the extension is matched in either case.
    for (const char* name : {"b.fcd", "A.fcd", "c.FCD"}) {
        PrepFileBuilder prep(CostsFile(QString::fromLatin1(name)));
        prep.Property(QStringLiteral("UnitName"), QStringLiteral("Unit ") + QLatin1String(name));
    }
    // Listed with an empty unit name.
    PrepFileBuilder(CostsFile(QStringLiteral("d.fcd")));
    // Left out: no prep file by name. Listed with why they cannot be imported: no database,
    // one another program holds, a damaged one and a data file.
    QFile::copy(PrepTemplatePath(), CostsFile(QStringLiteral("notes.txt")));
    QFile junk(CostsFile(QStringLiteral("broken.fcd")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database");
    junk.close();
    // This builder lives until the case ends and keeps its file open, which is what makes held.fcd
    // read as in use. The other builders are gone by the end of their statement or loop round.
    PrepFileBuilder held(CostsFile(QStringLiteral("held.fcd")));
    PrepFileBuilder(CostsFile(QStringLiteral("e.fcd"))).Close();
    {
        // Forty bytes are overwritten from offset 2 * 4096 = 8192 and the start of the file is
        // left whole. That gives e.fcd another reason than broken.fcd, which is no database from
        // its first byte.
        QFile damaged(CostsFile(QStringLiteral("e.fcd")));
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        damaged.seek(2 * 4096);
        damaged.write(QByteArray(40, '\x7f'));
    }
    TemplateSchema::WriteTemplate(CostsFile(QStringLiteral("fire.fcd")));

    OpenFile();
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w12"));
    EXPECT_EQ(form->CurrentStep(), 1);
    EXPECT_TRUE(StepShown(1));
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("File Name"));
    EXPECT_EQ(Grid()->TextMatrix(0, 1), QStringLiteral("Unit Name"));
    EXPECT_EQ(Grid()->ColWidth(0), 1320);
    EXPECT_EQ(ShownColumn(Grid(), 0, 1, Grid()->Rows() - 1),
              (QStringList{"A.fcd", "b.fcd", "broken.fcd", "c.FCD", "d.fcd", "e.fcd", "fire.fcd",
                           "held.fcd"}));
    // The texts stand in the order of the names above. The empty one is d.fcd, which can be read
    // but has no unit name.
    EXPECT_EQ(ShownColumn(Grid(), 1, 1, Grid()->Rows() - 1),
              (QStringList{"Unit A.fcd", "Unit b.fcd",
                           "Cannot be imported: The file is not a Tovala Vure file.", "Unit c.FCD",
                           "", "Cannot be imported: The file is damaged.",
                           "Cannot be imported: The file is not a Tovala Vure file.",
                           "Cannot be imported: The file is in use by another program."}));
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_TRUE(Button("cmdNext1")->isEnabled());
    const QStringList warnings = TraceLines(QStringLiteral("Warning!"));
    EXPECT_TRUE(warnings.contains(QStringLiteral("Warning! Error reading broken.fcd")));
    EXPECT_TRUE(warnings.contains(QStringLiteral("Warning! Error reading held.fcd")));
    EXPECT_TRUE(warnings.contains(QStringLiteral("Warning! Tovala Vure file has no unit name")));
    EXPECT_FALSE(TraceLines(QStringLiteral("frmImport.BuildFCDFileList for ")).isEmpty());
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
}

// The file that "Next Step" opens, the grid's current row, stands highlighted across the grid,
// from the start and after a click on another file.
TEST_F(ImportWizard, TheFileNextStepOpensIsHighlightedAsTheCurrentRow)
{
    for (const char* name : {"b.fcd", "A.fcd"})
        PrepFileBuilder(CostsFile(QString::fromLatin1(name)))
            .Property(QStringLiteral("UnitName"), QStringLiteral("North Zone Unit"));
    OpenFile();
    ShowForm();
    // The colours are read from a picture of the grid, so the window has to be up before the first
    // look.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    grid::FlexGrid* grid = Grid();
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    // Compares a single pixel, two pixels in from the cell's left edge and at half its height,
    // with the exact highlight colour, so the point must miss text and grid lines. Positions and
    // heights come in twips and are converted first.
    auto highlighted = [grid, &highlight](int row, int col) {
        const QPoint at(widgets::TwipsToPixels(grid->ColPos(col)) + 2,
                        widgets::TwipsToPixels(grid->RowPos(row) + grid->RowHeight(row) / 2));
        return grid->viewport()->grab().toImage().pixelColor(at) == highlight;
    };
    ASSERT_EQ(grid->Row(), 1);
    EXPECT_TRUE(highlighted(1, 0));
    EXPECT_TRUE(highlighted(1, 1));
    EXPECT_FALSE(highlighted(2, 0));
    // The click lands in column 1 and column 0 is looked at, so a highlight on the clicked cell
    // alone would not pass.
    ClickCell(grid, 2, 1);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(highlighted(2, 0));
    EXPECT_FALSE(highlighted(1, 1));
    Button("cmdNext1")->click();
    EXPECT_TRUE(StepShown(2));
    EXPECT_EQ(form->ChosenFile().fileName, QStringLiteral("b.fcd"));
}

TEST_F(ImportWizard, AnEmptyFolderLeavesOnlyTheHeaderAndNoNextStep)
{
    OpenFile();
    ShowForm();
    // The header is a row too, so 1 means that no file is listed.
    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_FALSE(Button("cmdNext1")->isEnabled());
    ExpectCaptionsFit(form.get());
}

TEST_F(ImportWizard, AFirstVisitStartsAtStepOneAndAVisitAfterAnImportAtStepFour)
{
    WriteStandardPrepFile();
    OpenFile();
    ShowForm();
    EXPECT_TRUE(StepShown(1));
    EXPECT_TRUE(Shown("lblSRML"));
    EXPECT_FALSE(Shown("cmdMore"));
    EXPECT_FALSE(Shown("cmdDeleteFMZ"));

    ImportFrom(QStringLiteral("NORTH23.FCD"), {QStringLiteral("Wilderness")},
               {QStringLiteral("North-2")});
    EXPECT_TRUE(StepShown(4));
    for (int step : {1, 2, 3})
        EXPECT_FALSE(StepShown(step)) << step;
    EXPECT_TRUE(Shown("cmdMore"));
    EXPECT_TRUE(Shown("cmdDeleteFMZ"));
    // The note stays while it is true: the list came with this import.
    EXPECT_TRUE(Shown("lblSRML"));
    EXPECT_EQ(Property(QStringLiteral("ImportFCD")), QStringLiteral("NORTH23.FCD"));

    // The second visit starts afresh: the form goes and the zones held by g33FMZs are released, so
    // the zone listed below has to come from the data file.
    form->Form_Unload();
    form.reset();
    g33FMZs::ReleaseFMZs();
    ShowForm();
    EXPECT_TRUE(StepShown(4));
    EXPECT_FALSE(Shown("lblSRML"));
    EXPECT_TRUE(Shown("cmdMore"));
    auto* areas = form->findChild<ItemListBox*>(QStringLiteral("lstRMAList"));
    auto* zones = form->findChild<ItemListBox*>(QStringLiteral("lstFMZList"));
    ASSERT_EQ(zones->ListCount(), 1);
    EXPECT_EQ(zones->List(0), QStringLiteral("North-2"));
    EXPECT_EQ(zones->ListIndex(), 0);
    // Only the last area is compared, so areas ahead of the imported one make no difference.
    EXPECT_EQ(areas->List(areas->ListCount() - 1), QStringLiteral("Wilderness"));
    ExpectCaptionsFit(form.get());
}

TEST_F(ImportWizard, TheListNoteShowsOnlyWhenTheListWillBeImported)
{
    WriteStandardPrepFile();
    OpenFile();
    // A stored use of a resource keeps the wizard from bringing the list. The row goes in before
    // ShowForm because the note is looked at on the first step.
    Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, Quantity, "
                        "Periods) VALUES (1, 11, 1, 1, 1, 1)"));
    ShowForm();
    EXPECT_TRUE(StepShown(1));
    EXPECT_FALSE(Shown("lblSRML"));
}

TEST_F(ImportWizard, EveryLocationOfAZoneIsOfferedUnderItsLocationCode)
{
    WriteStandardPrepFile();
    OpenFile();
    ShowForm();
    ChooseFile(QStringLiteral("NORTH23.FCD"));
    ASSERT_TRUE(StepShown(2));
    EXPECT_EQ(Entries("lstRMA"), (QStringList{"Timber Lands", "Wilderness"}));
    EXPECT_EQ(List("lstRMA")->item(1)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(Entries("lstFMZ"), (QStringList{"North-1", "North-2", "North-3", "South-1"}));
    QList<int> codes;
    for (int i = 0; i < List("lstFMZ")->count(); ++i)
        codes << List("lstFMZ")->item(i)->data(Qt::UserRole).toInt();
    // A code is the zone's key times 100 plus the location's number: key 12 gives 1201 to 1203 for
    // its three locations, key 13 gives 1301 for its single one.
    EXPECT_EQ(codes, (QList<int>{1201, 1202, 1203, 1301}));
    EXPECT_EQ(List("lstFMZ")->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_EQ(form->ChosenFile().fileName, QStringLiteral("NORTH23.FCD"));
    EXPECT_EQ(form->ChosenFile().unitName, QStringLiteral("North Unit '23"));
    EXPECT_TRUE(fake.Messages().empty());
    EXPECT_EQ(TraceLines(QStringLiteral("cmdNext1_Click")),
              QStringList{QStringLiteral("frmImport.cmdNext1_Click 1")});
}

// A code has to fit a signed 32-bit number, at most 2147483647, for each location up to 99. The
// key 21474835 reaches 21474835 * 100 + 99 = 2147483599 and fits. The key 21474836 would reach
// 2147483699, so Far is refused for its key even though its single location would give 2147483601.
TEST_F(ImportWizard, AZoneWhoseLocationsCannotBeCodedIsLeftOutAndNamed)
{
    auto prep = StandardPrepFile();
    prep->Zone(QStringLiteral("Crowded"), 120);
    prep->Zone(QStringLiteral("Backwards"), -2);
    // No location means no entry, and this zone gets no line in the message either.
    prep->Zone(QStringLiteral("Empty"), 0);
    prep->Zone(QStringLiteral("Far"), 1, 21474836);
    prep->Zone(QStringLiteral("Last"), 99, 21474835);
    // The builder has to let go of the file before the form reads it; a file still held is listed
    // as in use.
    prep->Close();
    OpenFile();
    ShowForm();
    ChooseFile(QStringLiteral("NORTH23.FCD"));
    ASSERT_TRUE(StepShown(2));
    const QStringList entries = Entries("lstFMZ");
    // The standard file gives 4 entries and Last gives 99; the refused zones add none.
    EXPECT_EQ(entries.size(), 4 + 99);
    EXPECT_EQ(entries.last(), QStringLiteral("Last-99"));
    EXPECT_EQ(List("lstFMZ")->item(entries.size() - 1)->data(Qt::UserRole).toInt(), 2147483599);
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("These FMZs of the Tovala Vure file cannot be imported:\r\n"
                             "The FMZ Crowded has 120 representative locations; an FMZ has 1 to "
                             "99.\r\n"
                             "The FMZ Backwards has -2 representative locations; an FMZ has 1 to "
                             "99.\r\n"
                             "The key 21474836 of the FMZ Far is too large for a location code."));
}

TEST_F(ImportWizard, AZoneNameTooLongForTheListShowsWholeAsItsTooltip)
{
    const QString name = QStringLiteral(
        "R06-0415 Upper Bear Creek drainage and the north slopes of Saddle Mountain");
    auto prep = StandardPrepFile();
    prep->Zone(name, 1);
    prep->Close();
    OpenFile();
    ShowForm();
    ChooseFile(QStringLiteral("NORTH23.FCD"));
    auto* zones = form->findChild<ItemListBox*>(QStringLiteral("lstFMZ"));
    ASSERT_NE(zones, nullptr);
    const int last = zones->ListCount() - 1;
    ASSERT_EQ(zones->List(last), name + QStringLiteral("-1"));
    // The tooltip is expected only for an entry that is cut, so the case stops here if the list is
    // wide enough for the name.
    ASSERT_TRUE(zones->IsEntryCut(last));
    const QPoint at = zones->visualItemRect(zones->item(last)).center();
    EXPECT_EQ(TipOver(zones->viewport(), at), name + QStringLiteral("-1"));
    EXPECT_FALSE(zones->IsEntryCut(0));
}

TEST_F(ImportWizard, PreviousStepKeepsTheChoicesAndAFreshOpenClearsThem)
{
    WriteStandardPrepFile();
    OpenFile();
    ShowForm();
    ChooseFile(QStringLiteral("NORTH23.FCD"));
    // A click selects an entry, a second click on it cancels the selection.
    QListWidget* areas = List("lstRMA");
    // Round 1 clicks the first entry once and leaves it selected; round 2 clicks the second entry
    // twice and leaves it unselected.
    for (int clicks : {1, 2}) {
        const QRect place = areas->visualItemRect(areas->item(clicks - 1));
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(areas->viewport(), Qt::LeftButton, {}, place.center());
    }
    EXPECT_TRUE(areas->item(0)->isSelected());
    EXPECT_FALSE(areas->item(1)->isSelected());
    Button("CmdNext2")->click();
    Select("lstFMZ", {QStringLiteral("South-1")});
    Button("CmdPrevious(3)")->click();
    EXPECT_TRUE(StepShown(2));
    EXPECT_FALSE(StepShown(3));
    EXPECT_TRUE(areas->item(0)->isSelected());
    Button("CmdNext2")->click();
    // Entry 3 is South-1, after the three locations of North.
    EXPECT_TRUE(List("lstFMZ")->item(3)->isSelected());
    Button("CmdPrevious(3)")->click();
    Button("CmdPrevious(2)")->click();
    EXPECT_TRUE(StepShown(1));
    EXPECT_TRUE(form->OpenPrepFile().IsOpen());
    // Choosing the file starts both lists anew, so the choices go even though it is the same file
    // and was still open.
    ChooseFile(QStringLiteral("NORTH23.FCD"));
    EXPECT_TRUE(StepShown(2));
    EXPECT_TRUE(List("lstRMA")->selectedItems().isEmpty());
    EXPECT_TRUE(List("lstFMZ")->selectedItems().isEmpty());
}

TEST_F(ImportWizard, AnImportWithNothingChosenStillRecordsTheFileAndBringsTheList)
{
    WriteStandardPrepFile();
    OpenFile();
    ShowForm();
    ImportFrom(QStringLiteral("NORTH23.FCD"), {}, {});
    EXPECT_TRUE(StepShown(4));
    EXPECT_FALSE(Shown("cmdDeleteFMZ"));
    EXPECT_EQ(Property(QStringLiteral("ImportFCD")), QStringLiteral("NORTH23.FCD"));
    // The resource list comes with the file, not with a zone, so its three types arrive though no
    // zone was chosen.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM SRTypes")), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM FMZList")), 0);
    // The prep file stays open until another file is chosen or the worksheet goes.
    EXPECT_TRUE(form->OpenPrepFile().IsOpen());
    form->Form_Unload();
    EXPECT_FALSE(form->OpenPrepFile().IsOpen());
    // A single line shows that the file was closed once, on unloading, and not already at the end
    // of the import.
    EXPECT_EQ(TraceLines(QStringLiteral("DBPrep_Close")),
              QStringList{QStringLiteral("frmImport.DBPrep_Close")});
}

TEST_F(ImportWizard, DeleteFMZAsksAndTheLastDeletionHidesTheButton)
{
    WriteStandardPrepFile();
    OpenFile();
    ShowForm();
    ImportFrom(QStringLiteral("NORTH23.FCD"), {},
               {QStringLiteral("North-1"), QStringLiteral("South-1")});
    auto* zones = form->findChild<ItemListBox*>(QStringLiteral("lstFMZList"));
    ASSERT_EQ(zones->ListCount(), 2);
    EXPECT_EQ(zones->ListIndex(), 0);

    fake.QueueAnswer(ui::Answer::No);
    Button("cmdDeleteFMZ")->click();
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text, QStringLiteral("Do you really want to delete North-1"));
    EXPECT_EQ(zones->ListCount(), 2);
    EXPECT_EQ(g33FMZs::FMZCount(), 2);

    fake.QueueAnswer(ui::Answer::Yes);
    Button("cmdDeleteFMZ")->click();
    // With North-1 gone, South-1 has moved up to index 0. Its key is the one that may remain in
    // the tables.
    const qint32 south = zones->ItemData(0);
    EXPECT_EQ(zones->ListCount(), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM FMZList")), 1);
    // Rows under key 0 belong to neither zone and are left out of the count, here and for the
    // costs.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NVCPerAcre WHERE FMZKey <> ?1 AND "
                                   "FMZKey <> 0"),
                    {south}),
              0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM SuppressionPerAcreCost WHERE FMZKey <> "
                                   "?1 AND FMZKey <> 0"),
                    {south}),
              0);
    EXPECT_TRUE(Shown("cmdDeleteFMZ"));
    // With no entry selected nothing happens.
    Button("cmdDeleteFMZ")->click();
    EXPECT_EQ(fake.Messages().size(), 2u);

    // The first deletion left no entry selected, so the last zone has to be picked before the
    // button acts.
    zones->SetListIndex(0);
    fake.QueueAnswer(ui::Answer::Yes);
    Button("cmdDeleteFMZ")->click();
    EXPECT_EQ(zones->ListCount(), 0);
    EXPECT_FALSE(Shown("cmdDeleteFMZ"));
    EXPECT_EQ(g33FMZs::FMZCount(), 0);
}

TEST_F(ImportWizard, ImportAdditionalGoesBackToTheSameListWithoutTheNoteAndDelete)
{
    WriteStandardPrepFile();
    OpenFile();
    ShowForm();
    ImportFrom(QStringLiteral("NORTH23.FCD"), {}, {QStringLiteral("North-1")});
    // A file that arrives now is not listed: the folder is searched by Setup only.
    PrepFileBuilder(CostsFile(QStringLiteral("later.fcd")));
    Button("cmdMore")->click();
    EXPECT_TRUE(StepShown(1));
    EXPECT_FALSE(StepShown(4));
    // The list is in the data file by now, so the note would no longer be true of a further
    // import; in step 4 it still spoke of the import just made.
    EXPECT_FALSE(Shown("lblSRML"));
    EXPECT_FALSE(Shown("cmdDeleteFMZ"));
    EXPECT_TRUE(Shown("cmdMore"));
    EXPECT_EQ(ShownColumn(Grid(), 0, 1, Grid()->Rows() - 1), QStringList{"NORTH23.FCD"});
}

} // namespace
