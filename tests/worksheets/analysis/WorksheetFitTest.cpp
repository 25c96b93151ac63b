#include "FilledAnalysis.h"
#include "PlanningFixture.h"
#include "WorksheetFitWalk.h"

namespace {

using namespace worksheetfit;

// The analysis, comparison and complexity worksheets. The fire intensity panels keep the places
// across that the option gives them; the charts take the width, their heights share the form's.
const std::vector<Sheet> Sheets = {
    {5, 2, "w52", true, true},
    {5, 3, "w53", true, true},
    {5, 4, "w54", false, true},
    {5, 5, "w55", true, true},
    {5, 6, "w56", true, true},
    {6, 2, "w62", true, true},
    // The alternatives' lists end where the tree draws its target outcome.
    {6,
     3,
     "w63",
     true,
     false,
     {QStringLiteral("cboAlternative(1)"), QStringLiteral("cboAlternative(2)")}},
    // Eight alternatives' figures leave the names less than they need.
    {6, 4, "w64", true, true, {QStringLiteral("Grid1")}},
    // The alternatives' list keeps its share of the width; a long name shows whole as its
    // tooltip when chosen.
    {6, 5, "w65", true, true, {}, {QStringLiteral("cboAlternatives")}},
    {8, 2, "w72", true, true},
    {8, 3, "w73", true, true},
    {8, 4, "w74", true, true},
};

class AnalysisWorksheetFit : public PlanningFixture
{
protected:
    void SetUp() override
    {
        PlanningFixture::SetUp();
        filledanalysis::Fill(path);
        StartWindow();
        window->showNormal();
    }
};

// Each worksheet of a filled analysis, at the smallest window and at a large one: captions,
// headings and figures whole, every cut name whole as its tooltip, nothing cut in the large
// window, and the room a larger window gives taken up.
TEST_F(AnalysisWorksheetFit, EveryWorksheetShowsItsTextsAndUsesTheRoomOfTheWindow)
{
    ExpectWorksheetsFit(*window, filledanalysis::SmallestWindow(), filledanalysis::LargeWindow,
                        Sheets);
}

} // namespace
