#include "PlanningFixture.h"

#include "frame/ui/WorksheetDispatch.h"
#include "prep/PrepRows.h"
#include "prep/frm0_Prep.h"
#include "prep/frm3SRMaster.h"
#include "prep/frmFCDName.h"
#include "tests/prep/PrepFixture.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"

#include <QPushButton>

namespace {

using namespace SmallAnalysisSteps;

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

} // namespace
