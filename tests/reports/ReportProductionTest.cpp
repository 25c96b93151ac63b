/*
 * Runs the report production against the recording printer and checks which sections come out, in
 * what order, on how many pages and with what margins and headers. Section numbers go through Run,
 * which turns them into ticks, selects the sections and produces them with the fixture's options.
 * The registered producers note each section in produced and the options they were given in seen.
 * A test that needs other behaviour registers its own producer under the section's producer name
 * before it calls Run.
 */
#include "ReportFixtureA.h"

#include "platform/print/LayoutEngine.h"
#include "reports/ReportSections.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ReportProductionTest : public ReportFixtureA
{
protected:
    void SetUp() override
    {
        ReportFixtureA::SetUp();
        RegisterNotingProducers();
        printer.EndDocument();
        // Emptied after EndDocument, since a test looks for that very line to see that the run
        // ended its document.
        printer.Clear();
    }

    // Section numbers count from 1 and ticks from 0: Run({17, 2}) sets ticks 16 and 1, so the
    // order given is lost. A number outside 1 to the count of sections would write outside the
    // vector.
    void Run(const std::vector<int>& ticked)
    {
        std::vector<bool> ticks(reports::ReportSections().size(), false);
        for (int n : ticked)
            ticks[size_t(n - 1)] = true;
        reports::ProduceSelectedSections(printer, reports::SelectSections(ticks), options);
    }
};

} // namespace

TEST_F(ReportProductionTest, SectionsComeInNumberOrderEachOnItsOwnPage)
{
    Run({17, 2});
    EXPECT_EQ(produced, (std::vector<int>{2, 17}));
    EXPECT_EQ(printer.Engine()->PageCount(), 2);
    EXPECT_TRUE(PageText(1).startsWith(QStringLiteral("Decision, Rationale")));
    EXPECT_TRUE(PageText(2).startsWith(QStringLiteral("Complexity Analysis")));
    for (const QStringList& header : printer.PageHeaders())
        EXPECT_EQ(header.value(2), QStringLiteral("Page ___"));
    // Two sections are fewer than eight, which is why the headers above leave the page number
    // blank.
    EXPECT_EQ(seen.front().sectionsToPrintCount, 2);
    // The run leaves nothing saved, and no handler that outlives it.
    EXPECT_EQ(u8Print::SavedCount(), 0);
    EXPECT_TRUE(printer.Lines().contains(QStringLiteral("EndDocument")));
}

TEST_F(ReportProductionTest, TheDefaultTicksNumberEveryPage)
{
    std::vector<int> ticked;
    for (const auto& section : reports::ReportSections())
        if (section.ticked)
            ticked.push_back(section.number);
    ASSERT_EQ(ticked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}));
    Run(ticked);
    EXPECT_EQ(printer.Engine()->PageCount(), 13);
    const auto& pages = printer.Engine()->Pages();
    // Pages are indexed from 0. Thirteen sections are enough for numbered headers.
    EXPECT_EQ(pages[12].header.value(2), QStringLiteral("Page 13"));
}

TEST_F(ReportProductionTest, ShortPagesGetTheNarrowBottomMargin)
{
    const struct
    {
        // The limit belongs to the short pages: a height of 14400 brings the margin down to 360,
        // 14401 leaves it at 720.
        double height;
        long bottom;
    } cases[] = {{14400, 360}, {14401, 720}};
    for (const auto& c : cases) {
        printer.Engine()->SetPageSize(12240, c.height);
        // Set again for each case, because the run before may have left 360.
        printer.SetBottomMargin(720);
        Run({2});
        EXPECT_EQ(printer.BottomMargin(), c.bottom) << c.height;
    }
}

TEST_F(ReportProductionTest, NoSectionTickedGivesAnEmptyDocument)
{
    Run({});
    EXPECT_TRUE(produced.empty());
    EXPECT_EQ(printer.Engine()->PageCount(), 1);
    EXPECT_TRUE(PageText(1).isEmpty());
}

TEST_F(ReportProductionTest, ASectionWithoutItsProducerIsSkippedWithoutAPage)
{
    // An empty function takes the producer away. Sections 7 and 9 then fill pages 1 and 2 with no
    // blank page between them.
    reports::RegisterProducer(QStringLiteral("r61Costs.PrintCosts"), {});
    Run({7, 8, 9});
    EXPECT_EQ(produced, (std::vector<int>{7, 9}));
    EXPECT_EQ(printer.Engine()->PageCount(), 2);
    EXPECT_EQ(TraceLines(QStringLiteral("ProduceSection 8")).size(), 2);
}

TEST_F(ReportProductionTest, NewPagesBelowATallTopMarginGoBackTo1440)
{
    const struct
    {
        long top;
        long expected;
    } cases[] = {{4300, 4300}, {4301, 1440}};
    for (const auto& c : cases) {
        // The producer holds c by reference, which lasts because Run is called within the same
        // turn of the loop.
        reports::RegisterProducer(QStringLiteral("r2Situation.PrintSituation"),
                                  [&c](print::ReportPrinter& p, const reports::ReportOptions&) {
                                      p.SetTopMargin(c.top);
                                      p.NewPage();
                                  });
        printer.Clear();
        Run({1});
        EXPECT_EQ(printer.TopMargin(), c.expected) << c.top;
        const QStringList lines = LinesFrom(QStringLiteral("NewPageEvent 2"));
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.contains(QStringLiteral("SetCurrentY: 1440")), c.expected == 1440);
        // Every new page gets the page header, the first one too.
        EXPECT_TRUE(lines.contains(QStringLiteral("SetHeaderBorder: 2")));
    }
}

TEST_F(ReportProductionTest, AFailingSectionStopsTheRunNamingTheSection)
{
    // Section 4 throws an ordinary exception; the production turns it into a ReportError that
    // carries the section's number and caption.
    reports::RegisterProducer(QStringLiteral("r3RMObjectives.PrintRMObjectives"),
                              [](print::ReportPrinter&, const reports::ReportOptions&) {
                                  throw std::runtime_error("disk I/O error");
                              });
    try {
        Run({2, 4, 5});
        FAIL() << "the run went on";
    } catch (const reports::ReportError& error) {
        EXPECT_EQ(error.Section(), 4);
        EXPECT_EQ(error.Text(), QStringLiteral("The report could not be produced: section 4, "
                                               "\"Resource Objectives\": disk I/O error"));
    }
    EXPECT_EQ(produced, (std::vector<int>{2}));
}

TEST(ReportSectionsTest, TheBasicEditionHasTenSectionsAllTicked)
{
    const auto& basic = reports::ReportSections(Edition::Basic);
    ASSERT_EQ(basic.size(), 10u);
    QStringList captions;
    for (const auto& section : basic) {
        EXPECT_TRUE(section.ticked);
        captions << section.caption;
    }
    // One caption, "Decision, Rationale", has a comma of its own, so the joined text shows one
    // more comma than there are joints.
    EXPECT_EQ(captions.join(QLatin1Char(',')),
              QStringLiteral("Situation,Decision, Rationale,Signature Page,Suppression Objectives,"
                             "Safety Issues,Alternatives,Estimated Suppression Cost,Values "
                             "Threatened,Safety Assessment,Decision Tree"));
    EXPECT_EQ(basic[7].producer, QStringLiteral("r63Impacts.PrintImpacts"));
    EXPECT_EQ(reports::ReportSections(Edition::Standard).size(), 17u);
}
