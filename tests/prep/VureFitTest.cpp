#include "PlanningFixture.h"

#include "frame/ui/WorksheetDispatch.h"
#include "prep/PrepRows.h"
#include "prep/frm0_Prep.h"
#include "prep/frm3SRMaster.h"
#include "prep/frmFCDName.h"
#include "tests/prep/PrepFixture.h"
#include "tests/support/FitChecks.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"

#include <QApplication>
#include <QPushButton>

#include <string>

namespace {

using namespace SmallAnalysisSteps;

// A unit's file as a team fills it: long area and zone names, costs in the thousands, values
// per acre up to six figures.
void FillUnit(dao::Database& db)
{
    db.Execute(QStringLiteral("INSERT INTO ManagementGoals (ManagementArea, Explanation) VALUES "
                              "(?1, 'Allow fire to play its natural role.')"),
               {QStringLiteral("Rattlesnake Wilderness and the National Recreation Area above "
                               "the creek")});
    db.Execute(QStringLiteral("INSERT INTO SRMasterList (Sequence, LongName, ShortName, UnitType, "
                              "Units, Cost) VALUES (1, ?1, 'IHC Crew T1', 'time', 'days', 18500)"),
               {QStringLiteral("Type 1 Interagency Hotshot Crew with superintendent")});
    const QString zones[] = {
        QStringLiteral("N-North zone of the forest above the river valley and the wilderness"),
        QStringLiteral("S-South")};
    for (int key = 1; key <= 2; ++key) {
        db.Execute(QStringLiteral("INSERT INTO FMZList (Key, Name, RLCount) VALUES (?1, ?2, 1)"),
                   {key, zones[key - 1]});
        for (int s = 1; s <= 9; ++s)
            db.Execute(QStringLiteral("INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence, "
                                      "TopSize, Cost) VALUES (?1, ?2, ?3, ?4)"),
                       {key, s, s == 9 ? 9999999.0 : 10.0 * s * s * s, 125000.0 / s});
        for (int r = 1; r <= 14; ++r)
            db.Execute(QStringLiteral("INSERT INTO NVCPerAcre (FMZRLKey, ResourceNumber, FIL1, "
                                      "FIL2, FIL3, FIL4, FIL5, FIL6) VALUES (?1, ?2, -1250.5, "
                                      "-3400, 12.25, -99999.99, 0, 250000)"),
                       {key * 100 + 1, r});
    }
}

// Every step, the naming dialog and the add dialog at the size the program opens with: their
// captions, headings and hints show whole.
class VureFitTest : public PrepFixture
{
protected:
    void TearDown() override
    {
        if (window) {
            window->close();
            window.reset();
        }
        PrepFixture::TearDown();
    }
    // The program started on a filled unit's file, its window sized as the user sizes it (the
    // start fits it to the screen).
    void StartFilled(QSize size)
    {
        const QString path = CostsFile(QStringLiteral("ROOM.FCD"));
        MakePrepFile(path, FillUnit);
        window = std::make_unique<vure::frm0_Prep>();
        window->show();
        window->Start(path);
        window->showNormal();
        window->resize(size);
    }
    std::unique_ptr<vure::frm0_Prep> window;
};

TEST_F(VureFitTest, CaptionsOfTheStepsAndDialogsShowWhole)
{
    const QString path = CostsFile(QStringLiteral("FIT.FCD"));
    MakePrepFile(path, [](dao::Database& db) {
        db.Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('North', 1)"));
    });
    window = std::make_unique<vure::frm0_Prep>();
    window->resize(widgets::SizeFromTwips(12120, 9120));
    window->show();
    window->Start(path);
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        window->mnuStep_Click(step);
        ASSERT_NE(WorksheetDispatch::CurrentForm(), nullptr);
        ExpectCaptionsFit(WorksheetDispatch::CurrentForm());
    }
    window->mnuStep_Click(3);
    auto* resources = dynamic_cast<vure::frm3SRMaster*>(WorksheetDispatch::CurrentForm());
    ClickButton(resources->cmdAdd());
    ExpectCaptionsFit(resources->PendingAdd());
    ClickButton(resources->PendingAdd()->cmdCancel());

    vure::frmFCDName dialog(window.get());
    dialog.show();
    ExpectCaptionsFit(&dialog);
}

class VureRoom : public VureFitTest, public ::testing::WithParamInterface<QSize>
{
};

// At the smallest window the program opens with and at a large one, every step keeps its
// controls in its room and shows its captions whole; where the window leaves room, the names
// of the lists and drop-down lists, the grids' cells and the totals show whole too.
TEST_P(VureRoom, EveryStepUsesTheRoomOfItsWindow)
{
    StartFilled(GetParam());
    const bool large = GetParam().width() >= 1600;
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        window->mnuStep_Click(step);
        ASSERT_NE(WorksheetDispatch::CurrentForm(), nullptr);
        fitchecks::ExpectWorksheetFits(WorksheetDispatch::CurrentForm(), large);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, VureRoom,
                         ::testing::Values(widgets::SizeFromTwips(12120, 9120), QSize(1600, 1200)),
                         fitchecks::WindowSizeName);

// The area list takes a share of the room beyond the design, the boxes beside it the rest.
TEST_F(VureFitTest, TheAreaListAndItsBoxesWidenWithTheWindow)
{
    StartFilled(widgets::SizeFromTwips(12120, 9120));
    window->mnuStep_Click(2);
    QWidget* form = WorksheetDispatch::CurrentForm();
    const auto width = [form](const char* name) {
        return form->findChild<QWidget*>(QLatin1String(name))->width();
    };
    const int list = width("lstRMAs");
    const int heading = width("txtHeading");
    window->resize(1600, 1200);
    QApplication::processEvents();
    EXPECT_GT(width("lstRMAs"), list + 100);
    EXPECT_GT(width("txtHeading"), heading + 200);
    EXPECT_EQ(width("cmdAdd"), width("lstRMAs"));
}

} // namespace
