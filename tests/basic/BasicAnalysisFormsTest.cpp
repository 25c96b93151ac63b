/*
 * Shows the basic edition's worksheets and its graph one at a time over a small analysis with two
 * alternatives, and checks what a user would meet there. Each test calls ShowForm, which makes the
 * new worksheet the current one in form, and then finds controls by name inside it. Real clicks
 * and key strokes drive the grid, while the trace log tells which form did the saving.
 */
#include "BasicFixture.h"
#include "SmallAnalysisSteps.h"

#include "basic/frm33Objectives.h"
#include "basic/frm43Outcomes.h"
#include "basic/frm53Ratings.h"
#include "basic/frm54ItemImpacts.h"
#include "basic/frm55Cost.h"
#include "basic/frm62Graph.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c51Alternative.h"
#include "model/g36ThreatenedItems.h"
#include "model/g51Alternatives.h"
#include "platform/chart/BarChart.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"

#include <QLabel>

using chart::BarChart;
using grid::FlexGrid;
using namespace SmallAnalysisSteps;

namespace {

class BasicAnalysisForms : public BasicFixture
{
protected:
    void SetUp() override
    {
        BasicFixture::SetUp();
        OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Indirect")});
    }
};

TEST_F(BasicAnalysisForms, TheLossAnalysisTakesTwelveCharactersUnfilteredUnderItsOwnID)
{
    g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Cabins"));
    // The item was added through the model, so the collections are cleared before the form is
    // built and reads them.
    a1Tovala::ClearCollections();
    ShowForm<basic::frm54ItemImpacts>();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w54"));
    EXPECT_EQ(form->objectName(), QStringLiteral("frm54ItemImpacts"));
    auto* impacts = Control<FlexGrid>(QStringLiteral("grdImpacts"));
    ClickCell(impacts, 1, 3);
    ASSERT_TRUE(impacts->IsEditing());
    impacts->Editor()->selectAll();
    // The text is exactly twelve characters long, so left(12) below is the whole of it and each
    // character typed has to arrive.
    Type(impacts->Editor(), QStringLiteral("$25,000.0000"));
    // Typed as it comes (the full edition's filter would drop "$", "," and "."), 12 at most.
    EXPECT_EQ(impacts->EditText(), QStringLiteral("$25,000.0000").left(12));
    form->SaveChanges();
    EXPECT_EQ(TraceLines(QStringLiteral(".SaveChanges")).last(),
              QStringLiteral("frm54ItemImpacts.SaveChanges"));
}

TEST_F(BasicAnalysisForms, TheGraphHasTheObjectivesAndTheFinancialImpactButNoSafetyChart)
{
    auto* graph = ShowForm<basic::frm62Graph>();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w62"));
    EXPECT_EQ(graph->findChild<BarChart*>(QStringLiteral("chtSafety")), nullptr);
    auto* criteria = graph->findChild<BarChart*>(QStringLiteral("chtCriteria"));
    auto* costs = graph->findChild<BarChart*>(QStringLiteral("chtCosts"));
    ASSERT_NE(criteria, nullptr);
    ASSERT_NE(costs, nullptr);
    // One stacked series per flat objective.
    EXPECT_EQ(criteria->SeriesNames(),
              (QStringList{"Economic", "Environmental", "Social", "Fire Management"}));
    EXPECT_TRUE(criteria->Stacking());
    const auto a = g51Alternatives::GetAlternatives()->At(1);
    // Costs are charted in thousands with the sign turned: 25000 gives -25. A cost of 0 divided by
    // -1000 is negative zero, and adding 0.0 makes it plain zero before it becomes text.
    EXPECT_EQ(costs->Data(1, 1), numtext::DoubleText(double(a->ExpectedCost()) / -1000.0 + 0.0));
    QStringList captions;
    for (const QLabel* label : graph->findChildren<QLabel*>())
        captions << label->text();
    // Sorted, so the order of the child widgets does not matter; comparing the whole list also
    // rules out any further label.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Compliance with Objectives  (0=worst, 10=best)",
                                     "Expected Financial Impact  (in $000)"}));
    // No resize handler: the charts keep their places.
    const QRect before = costs->geometry();
    graph->resize(graph->width(), graph->height() * 2);
    EXPECT_EQ(costs->geometry(), before);
}

TEST_F(BasicAnalysisForms, EveryCaptionOfTheBasicWorksheetsShowsWhole)
{
    // Each ShowForm replaces form, so the captions are measured before the next worksheet is
    // shown.
    ShowForm<basic::frm33Objectives>();
    ExpectCaptionsFit(form.get());
    ShowForm<basic::frm43Outcomes>();
    ExpectCaptionsFit(form.get());
    ShowForm<basic::frm53Ratings>();
    ExpectCaptionsFit(form.get());
    ShowForm<basic::frm55Cost>();
    ExpectCaptionsFit(form.get());
}

} // namespace
