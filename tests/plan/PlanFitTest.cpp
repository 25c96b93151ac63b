#include "PlanFixture.h"

#include "frame/ui/WorksheetDispatch.h"
#include "tests/support/CaptionsFit.h"
#include "platform/widgets/Twips.h"

#include <QApplication>

namespace {

class PlanFit : public PlanFixture
{
};

// Every worksheet of the plan shows its captions whole, at the window's design size and in a
// larger window, and keeps its controls inside the room it is given.
TEST_F(PlanFit, EveryWorksheetShowsItsCaptionsWholeAndKeepsItsControlsInItsRoom)
{
    StartWindow();
    const std::pair<int, int> worksheets[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
                                              {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 2}, {3, 3},
                                              {5, 2}, {5, 3}, {5, 4}, {5, 5}};
    for (const QSize size : {widgets::SizeFromTwips(12120, 9120), QSize(1200, 860)}) {
        window->resize(size);
        QApplication::processEvents();
        for (const auto& [section, tab] : worksheets) {
            SCOPED_TRACE(testing::Message() << "section " << section << " tab " << tab << " at "
                                            << size.width() << "x" << size.height());
            Worksheet* form = ShowWorksheet(section, tab);
            ASSERT_NE(form, nullptr);
            QApplication::processEvents();
            ExpectCaptionsFit(form);
            for (const QWidget* control :
                 form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!control->isVisibleTo(form) || control->isWindow())
                    continue;
                EXPECT_TRUE(form->rect().contains(control->geometry()))
                    << control->objectName().toStdString();
            }
        }
    }
}

} // namespace
