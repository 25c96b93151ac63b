/*
 * Takes one data file through the main window, from the import wizard to the tables and on to
 * planning. One case does it all, and its stages lean on each other: the import gives the zones,
 * the zones give the tables, and an edit is read back from the data file only after the next
 * worksheet has been shown.
 */
#include "ImportFixture.h"

#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm02Tabs.h"
#include "platform/widgets/IndexTab.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/frm45SRUseList.h"
#include "worksheets/setup/frm14NVCTable.h"
#include "worksheets/setup/frm16CostPerAcre.h"

#include <QAction>
#include <QMenu>
#include <QLineEdit>

namespace {

// The road of a team through the main window: import two zones from a prep file, edit their
// tables, and plan with the imported resources.
class SetupRoad : public ImportFixture
{
protected:
    template <typename T> T* Shown(const QString& name) const { return FindInWindow<T>(name); }
    // Ends without Enter, unlike TypeIntoCell, so the editor is still open when the case moves on.
    // The change to another worksheet then has to finish the edit as well as store it.
    void TypeInto(grid::FlexGrid* grid, int row, int col, const QString& text)
    {
        ClickCell(grid, row, col);
        ASSERT_TRUE(grid->IsEditing());
        grid->Editor()->selectAll();
        QTest::keyClicks(grid->Editor(), text);
    }
};

TEST_F(SetupRoad, TwoImportedZonesBringTheFMZsTabTheirTablesAndTheResourceList)
{
    WriteStandardPrepFile();
    StartWindow();
    window->mnuSection_Click(4);
    EXPECT_FALSE(window->Tabs()->vsTab2()->Caption().contains(QStringLiteral("FMZs")));

    ShowWorksheet(1, 2);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w12"));
    auto* wizard = Shown<tovala::frm12Import>(QStringLiteral("frm12Import"));
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(window->mnuWorksheet(2)->isChecked());
    EXPECT_FALSE(window->mnuTop(4)->isEnabled());
    // ImportFrom works on the fixture's form, so the window's wizard is lent to it for the import.
    // The release afterwards gives it up without deleting it, since the window still shows it.
    form.reset(wizard);
    ImportFrom(QStringLiteral("NORTH23.FCD"), {QStringLiteral("Timber Lands")},
               {QStringLiteral("North-1"), QStringLiteral("South-1")});
    form.release();
    EXPECT_EQ(wizard->CurrentStep(), 4);

    // The Alternatives section now has its FMZs tab.
    window->mnuSection_Click(4);
    EXPECT_TRUE(window->Tabs()->vsTab2()->Caption().endsWith(QStringLiteral("|FMZs")));
    EXPECT_TRUE(window->mnuWorksheet(6)->isVisible());
    ShowWorksheet(4, 6);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w46"));

    // The NVC table of the first zone is that of its location; an edit is stored on leaving.
    ShowWorksheet(1, 4);
    auto* nvc = Shown<tovala::frm14NVCTable>(QStringLiteral("frm14NVCTable"));
    ASSERT_NE(nvc, nullptr);
    auto* zones = nvc->findChild<ItemComboBox*>(QStringLiteral("cboFMZ"));
    ASSERT_EQ(zones->ListCount(), 2);
    EXPECT_EQ(zones->Text(), QStringLiteral("North-1"));
    const qint32 north = zones->ItemData(0);
    auto* nvcGrid = nvc->findChild<grid::FlexGrid*>(QStringLiteral("grdNVC"));
    // The builder's value is looked up by location code, 12 * 100 + 1 = 1201 for North-1. The cast
    // to float brings the grid's value to the precision of the builder's, so that equality can
    // hold.
    EXPECT_EQ(float(nvcGrid->ValueMatrix(1, 1)), PrepFileBuilder::NVC(1201, 1, 1));
    TypeInto(nvcGrid, 1, 1, QStringLiteral("-40"));

    ShowWorksheet(1, 6);
    EXPECT_EQ(Value(QStringLiteral("SELECT Fil1 FROM NVCPerAcre WHERE FMZKey = ?1 AND "
                                   "ResourceNumber = 1"),
                    {north})
                  .toFloat(),
              -40.0f);
    auto* costs = Shown<tovala::frm16CostPerAcre>(QStringLiteral("frm16CostPerAcre"));
    ASSERT_NE(costs, nullptr);
    auto* costGrid = costs->findChild<grid::FlexGrid*>(QStringLiteral("grdCosts"));
    // Costs go by zone, not by location code. Row 2 of the grid is the entry stored as Sequence 1,
    // where the 725 typed into its second column is looked for below.
    EXPECT_EQ(float(costGrid->ValueMatrix(2, 1)), PrepFileBuilder::TopSize(North, 1));
    TypeInto(costGrid, 2, 2, QStringLiteral("725"));

    // The resource use worksheet picks from the imported list.
    ShowWorksheet(4, 5);
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = ?1 AND "
                                   "Sequence = 1"),
                    {north})
                  .toFloat(),
              725.0f);
    auto* uses = Shown<tovala::frm45SRUseList>(QStringLiteral("frm45SRUseList"));
    ASSERT_NE(uses, nullptr);
    auto* master = uses->findChild<ItemListBox*>(QStringLiteral("lstSRMaster"));
    QStringList names;
    for (int i = 0; i < master->ListCount(); ++i)
        names << master->List(i);
    // The inner parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(names, (QStringList{"Engine, type 6", "Retardant", "Hand crew"}));
}

} // namespace
