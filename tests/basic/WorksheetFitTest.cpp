#include "FilledAnalysis.h"
#include "PlanningFixture.h"
#include "WorksheetFitWalk.h"

#include "apps/ProgramWiring.h"
namespace {

using namespace worksheetfit;

// TovalaBasic's own worksheets (the introduction, the flat objectives, the target outcomes,
// the ratings with a fixed weight, the losses and the cost analysis), and those it shares with
// the full edition from the analysis on. The introduction keeps its panel as the frame gives
// it to every program.
const std::vector<Sheet> Sheets = {
    {2, 1, "w11", false, false},
    {3, 3, "w33", true, true},
    {4, 3, "w43", true, true},
    {5, 2, "w52", true, true},
    {5, 3, "w53", true, true},
    {5, 4, "w54", true, true},
    {5, 5, "w55", true, true},
    {6,
     2,
     "w63",
     true,
     false,
     {QStringLiteral("cboAlternative(1)"), QStringLiteral("cboAlternative(2)")}},
    // The alternatives' list keeps its share of the width; a long name shows whole as its
    // tooltip when chosen.
    {6, 3, "w65", true, true, {}, {QStringLiteral("cboAlternatives")}},
};

class BasicWorksheetFit : public PlanningFixture
{
protected:
    void SetUp() override
    {
        PlanningFixture::SetUp();
        ProgramWiring::Unwire();
        ProgramWiring::WireTovala(Edition::Basic);
        filledanalysis::Fill(path);
        StartWindow();
        window->showNormal();
    }
};

// Each worksheet of a filled analysis in the basic edition, at the smallest window and at a
// large one: captions, headings and figures whole, every cut name whole as its tooltip,
// nothing cut in the large window, and the room a larger window gives taken up.
TEST_F(BasicWorksheetFit, EveryWorksheetShowsItsTextsAndUsesTheRoomOfTheWindow)
{
    ExpectWorksheetsFit(*window, filledanalysis::SmallestWindow(), filledanalysis::LargeWindow,
                        Sheets);
}

} // namespace
