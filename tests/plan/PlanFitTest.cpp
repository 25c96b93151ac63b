#include "PlanFixture.h"
#include "PlanSample.h"

#include "frame/u14Properties.h"
#include "frame/ui/WorksheetDispatch.h"
#include "model/g2Situation.h"
#include "platform/widgets/Twips.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/FitChecks.h"

#include <QApplication>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

class PlanFit : public PlanFixture
{
};

// Every worksheet of the plan by section and tab.
const std::pair<int, int> Worksheets[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
                                          {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 2}, {3, 3},
                                          {4, 2}, {4, 3}, {5, 2}, {5, 3}, {5, 4}, {5, 5}};

// Every worksheet of the plan shows its captions whole, at the window's design size and in a
// larger window, and keeps its controls inside the room it is given.
TEST_F(PlanFit, EveryWorksheetShowsItsCaptionsWholeAndKeepsItsControlsInItsRoom)
{
    StartWindow();
    for (const QSize size : {widgets::SizeFromTwips(12120, 9120), QSize(1200, 860)}) {
        window->resize(size);
        QApplication::processEvents();
        for (const auto& [section, tab] : Worksheets) {
            SCOPED_TRACE(testing::Message() << "section " << section << " tab " << tab << " at "
                                            << size.width() << "x" << size.height());
            Worksheet* form = ShowWorksheet(section, tab);
            ASSERT_NE(form, nullptr);
            QApplication::processEvents();
            ExpectCaptionsFit(form);
            fitchecks::ExpectEverythingInPlace(form);
        }
    }
}

// A filled plan with the longest facts a team types, in the smallest window the program opens
// with and in a large one.
class PlanRoom : public PlanFixture, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        OpenFile();
        PlanSample::Fill();
        const auto fireName = g2Situation::GetSituationItem(11);
        fireName->SetBody(QStringLiteral("Rattlesnake Creek and Stuart Peak Wildland Fire Us"));
        fireName->SaveChanges();
        u14Properties::Property_Set(
            QStringLiteral("Location"),
            QStringLiteral("T14N R18W Sec 22 and 27, Lolo National Forest, 47.05 N 113.95 W, "
                           "Rattlesnake Wilderness boundary"));
        CloseFile();
        StartWindow();
        window->showNormal();
        window->resize(GetParam());
        QApplication::processEvents();
    }
};

// Every worksheet keeps its controls in its room and shows its captions whole; where the
// window leaves room, the texts of its boxes, lists and grids show whole too.
TEST_P(PlanRoom, EveryWorksheetUsesTheRoomOfItsWindow)
{
    const bool large = GetParam().width() >= 1600;
    for (const auto& [section, tab] : Worksheets) {
        SCOPED_TRACE(testing::Message() << "section " << section << " tab " << tab);
        Worksheet* form = ShowWorksheet(section, tab);
        ASSERT_NE(form, nullptr);
        fitchecks::ExpectWorksheetFits(form, large);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PlanRoom,
                         ::testing::Values(widgets::SizeFromTwips(12120, 9120), QSize(1600, 1200)),
                         fitchecks::WindowSizeName);

// The topic list takes a share of the room beyond the design, the heading and the body the
// rest; the fire's facts widen as far as their longest text needs.
TEST_F(PlanFit, TheTopicListTheBodyAndTheFactsWidenWithTheWindow)
{
    StartWindow();
    window->showNormal();
    window->resize(widgets::SizeFromTwips(12120, 9120));
    QApplication::processEvents();
    const auto widths = [this](int section, int tab, std::initializer_list<const char*> names) {
        Worksheet* form = ShowWorksheet(section, tab);
        std::vector<int> result;
        for (const char* name : names)
            result.push_back(form->findChild<QWidget*>(QLatin1String(name))->width());
        return result;
    };
    const std::vector<int> plan = widths(3, 2, {"lstSections", "txtHeading", "SSPanel1"});
    const std::vector<int> facts = widths(1, 2, {"txtName", "txtLocation"});
    window->resize(1600, 1200);
    QApplication::processEvents();
    const std::vector<int> widerPlan = widths(3, 2, {"lstSections", "txtHeading", "SSPanel1"});
    for (size_t i = 0; i < plan.size(); ++i)
        EXPECT_GT(widerPlan[i], plan[i] + 150) << i;
    // A box of 50 characters shows a name of 50 whole, and grows no further.
    Worksheet* general = ShowWorksheet(1, 2);
    auto* name = general->findChild<QLineEdit*>(QStringLiteral("txtName"));
    EXPECT_GE(name->width(), facts[0]);
    EXPECT_GE(fitchecks::TextRoom(name), name->fontMetrics().averageCharWidth() * 50);
    EXPECT_LT(name->width(), general->width() / 2);
}

} // namespace
