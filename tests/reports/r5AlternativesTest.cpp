/*
 * Checks the alternatives section of the report by printing it and reading back either the
 * recorded printer calls or the pages laid out from them. Build saves one alternative with its
 * target, fallback and shared worst case, and the cell tests then look up table texts by row and
 * column. The page tests use longer bodies and the layout engine to see where text lands and where
 * pages break. Each printing test makes its data first, then runs PrintAlternatives, then examines
 * the output.
 */
#include "ReportFixtureA.h"

#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/print/LayoutEngine.h"
#include "reports/r5Alternatives.h"

#include <gtest/gtest.h>

using print::TableCell;

class r5AlternativesTest : public ReportFixtureA
{
protected:
    // Sets up one alternative with known numbers at the given level. The target succeeds at 60
    // percent and the fallback at 50 percent of the remaining 40, so the worst case gets 20
    // percent where a fallback applies and 40 where it does not. The fallback is written even at
    // level 1, so the tests also show that its values are left out there.
    void Build(int level)
    {
        MakeAlternatives({QStringLiteral("Direct attack")}, level);
        const auto alternative = g51Alternatives::GetAlternatives()->At(1);
        alternative->SetBody(RichBody(QStringLiteral("Hit it hard")));
        alternative->SaveChanges();
        // Outcome places count from 1: target, fallback, worst case.
        const auto target = alternative->Outcome(1);
        target->SetSuccess(60);
        target->SetContainTime(QStringLiteral("3"));
        target->SetControlTime(QStringLiteral("5"));
        target->SetDescription(RichBody(QStringLiteral("Held at the road")));
        target->SaveChanges();
        const auto fallback = alternative->Outcome(2);
        fallback->SetSuccess(50);
        fallback->SaveChanges();
        // This is the worst case shared by the alternatives, not the alternative's own Outcome(3),
        // which the level 3 test compares with.
        const auto worst = g53Outcomes::GetWorstCaseOutcome();
        worst->SetFireSize(QStringLiteral("0"));
        worst->SetDescription(RichBody(QStringLiteral("Runs to the ridge")));
        worst->SaveChanges();
        Reload();
    }
};

TEST_F(r5AlternativesTest, OneTableOfSixColumnsHoldsTheAlternativeAndItsOutcomePlaces)
{
    Build(3);
    r5Alternatives::PrintAlternatives(printer, options);
    const auto adds = printer.CallsOf(QStringLiteral("AddTable"));
    ASSERT_EQ(adds.size(), 1u);
    // Three pairs of columns, one pair for each outcome place: the caption of a fact stands in the
    // odd column and its value in the even one.
    EXPECT_EQ(adds[0].text, QStringLiteral("1800|<1800|1800|<1800|1800|<1800;"));
    EXPECT_EQ(adds[0].header.value(0), QStringLiteral("Alternative A. Direct attack"));
    EXPECT_EQ(adds[0].header.size(), 6);
    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    const auto cells = TableCells(0);
    EXPECT_EQ(cells.at({1, 1}), RichBody(QStringLiteral("Hit it hard")));
    EXPECT_EQ(cells.at({2, 1}), QStringLiteral("Target Outcome"));
    EXPECT_EQ(cells.at({2, 3}), QStringLiteral("Fallback Outcome"));
    EXPECT_EQ(cells.at({2, 5}), QStringLiteral("Worst Case Outcome"));
    EXPECT_EQ(cells.at({3, 1}), RichBody(QStringLiteral("Held at the road")));
    EXPECT_EQ(cells.at({3, 5}), alternative->Outcome(3)->Description());
    // Target 60%; fallback (100 - 60) x 50 / 100 = 20%; worst case the rest.
    const QStringList facts = {cells.at({4, 1}) + cells.at({4, 2}),
                               cells.at({5, 1}) + cells.at({5, 2}),
                               cells.at({6, 1}) + cells.at({6, 2}),
                               cells.at({7, 1}) + cells.at({7, 2}),
                               cells.at({4, 4}),
                               cells.at({4, 6}),
                               cells.at({6, 4}),
                               cells.at({7, 6})};
    // The fallback and the worst case were given no times, so their cells hold just the unit
    // behind an empty number.
    EXPECT_EQ(facts, (QStringList{"Probability:60%", "Final Fire Size:1100 acres",
                                  "Time to Contain:3 days", "Time to Control:5 days", "20%", "20%",
                                  " days", " days"}));
    // A setting reads as first row, first column, last row, last column = value. Rows 0 to 7 are
    // kept with the next, from the title down to the last fact.
    EXPECT_EQ(TableSettings(0, TableCell::KeepWithNext), QStringList{"0,0,7,0=1"});
    EXPECT_EQ(TableSettings(0, TableCell::TextRow), QStringList{"1,0,3,0=1"});
    // The title and the body span all six columns; each outcome's caption and description span the
    // two columns of its pair.
    EXPECT_EQ(TableSettings(0, TableCell::ColumnSpan),
              (QStringList{"0,1,-1,-1=6", "1,1,-1,-1=6", "2,1,-1,-1=2", "3,1,-1,-1=2",
                           "2,3,-1,-1=2", "3,3,-1,-1=2", "2,5,-1,-1=2", "3,5,-1,-1=2"}));
}

TEST_F(r5AlternativesTest, TheFactValuesStandAtTheLeftOfTheirColumnThePercentsToo)
{
    Build(3);
    r5Alternatives::PrintAlternatives(printer, options);
    printer.EndDocument();
    // How each value is placed in its cell on the page.
    auto place = [&](const QString& text) {
        // The search stops at the first text on page 1 that equals the value exactly. 20% stands
        // there for two outcomes, and the first one found answers.
        for (const print::PageItem& item : printer.Engine()->Pages()[0].items)
            if (item.kind == print::PageItem::Kind::Text && item.Text() == text)
                return item.block->Layout().align;
        ADD_FAILURE() << text.toStdString() << " is not on the page";
        // A text that is not found also returns something other than Left, so the comparison below
        // fails as well.
        return print::HPlace::Centre;
    };
    for (const char* value : {"60%", "20%", "1100 acres", "3 days", "5 days"})
        EXPECT_EQ(place(QString::fromLatin1(value)), print::HPlace::Left) << value;
}

TEST_F(r5AlternativesTest, BelowLevelThreeTheSharedWorstCaseShowsItsProbabilityAndSizeOnly)
{
    // At level 1 the worst case takes all that the target leaves, 100 - 60 = 40%. At level 2 the
    // fallback takes 20 of those 40 first.
    const struct
    {
        int level;
        bool fallback;
        const char* worstPercent;
    } cases[] = {{1, false, "40%"}, {2, true, "20%"}};
    for (const auto& c : cases) {
        Build(c.level);
        // Without this the calls of the first case would still be recorded, and TableCells(0)
        // would read its table again.
        printer.Clear();
        r5Alternatives::PrintAlternatives(printer, options);
        const auto cells = TableCells(0);
        EXPECT_EQ(cells.count({2, 3}), c.fallback ? 1u : 0u) << c.level;
        EXPECT_EQ(cells.count({4, 3}), c.fallback ? 1u : 0u);
        EXPECT_EQ(cells.at({3, 5}), RichBody(QStringLiteral("Runs to the ridge")));
        EXPECT_EQ(cells.at({4, 6}), QLatin1String(c.worstPercent));
        EXPECT_EQ(cells.at({5, 6}), QStringLiteral("0 acres"));
        // The time rows have no cells at all here, whereas at level 3 an unset time still prints
        // its unit.
        EXPECT_EQ(cells.count({6, 5}), 0u);
        EXPECT_EQ(cells.count({7, 6}), 0u);
    }
}

TEST_F(r5AlternativesTest, APlainTextLosesItsTrailingBlanksAndGetsOneLineEnd)
{
    // Blanks and line ends are stripped together from the end before one line end is added, so an
    // empty text still gives one line. Rich text passes through unchanged, even with a blank at
    // its end.
    const struct
    {
        QString stored;
        QString shown;
    } cases[] = {
        {QStringLiteral("Hold the road \r\n\r\n  "), QStringLiteral("Hold the road\r\n")},
        {QString(), QStringLiteral("\r\n")},
        {RichBody(QStringLiteral("Rich ")), RichBody(QStringLiteral("Rich "))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r5Alternatives::CellBody(c.stored), c.shown);
}

TEST_F(r5AlternativesTest, WithoutAlternativesOnlyTheTitleIsPrinted)
{
    MakeAlternatives({}, 3);
    r5Alternatives::PrintAlternatives(printer, options);
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("BeginTable")).empty());
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")),
              (QStringList{QStringLiteral("Alternatives"), QString()}));
}

TEST_F(r5AlternativesTest, AnAlternativeOnTheNextPageStartsWhereTheFirstPageStartsItsText)
{
    // Three bodies of 16 lines each are too much for one page, but each alternative alone still
    // fits on one.
    MakeAlternatives(
        {QStringLiteral("Direct"), QStringLiteral("Indirect"), QStringLiteral("Confine")}, 3);
    QStringList lines;
    for (int i = 0; i < 16; ++i)
        lines << QStringLiteral("Line %1 of the strategy.").arg(i);
    for (const auto& alternative : *g51Alternatives::GetAlternatives()) {
        alternative->SetBody(RichBody(lines.join(QStringLiteral("\r\n"))));
        alternative->SaveChanges();
    }
    Reload();
    printer.SetPageHeader({QStringLiteral("No. 7"), QStringLiteral("Ridge"), QString()});
    r5Alternatives::PrintAlternatives(printer, options);
    printer.EndDocument();
    ASSERT_GE(printer.Engine()->PageCount(), 2);
    // The top of the first output below the header: on the first page the alternatives start
    // at 1440, under the title.
    auto top = [&](long page) {
        // Starts above any real position, so the first item outside the header replaces it. Pages
        // are numbered from 1 but stored from 0.
        double y = 1e9;
        for (const print::PageItem& item : printer.Engine()->Pages()[size_t(page - 1)].items)
            if (!item.header)
                y = std::min(y, item.Bounds().top());
        return y;
    };
    EXPECT_NEAR(top(2), 1440, 5);
    // The larger top margin is for the alternatives only; afterwards the section's own margin is
    // back for whatever prints next.
    EXPECT_EQ(printer.TopMargin(), 720);
}

TEST_F(r5AlternativesTest, AnAlternativeTallerThanAPageStillBreaksAcrossPages)
{
    // All rows of the table are kept with the next, a rule that cannot hold once the body alone is
    // taller than a page. The table must then split without losing text.
    Build(3);
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines << QStringLiteral("Line %1 of a very long description of the strategy.").arg(i);
    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    alternative->SetBody(RichBody(lines.join(QStringLiteral("\r\n"))));
    alternative->SaveChanges();
    r5Alternatives::PrintAlternatives(printer, options);
    EXPECT_GE(printer.Engine()->PageCount(), 2);
    QString all;
    for (long page = 1; page <= printer.Engine()->PageCount(); ++page)
        all += PageText(page);
    // Lines count from 0, so 119 is the last one of the body. The time caption comes from the last
    // row of the table, below the body.
    EXPECT_TRUE(all.contains(QStringLiteral("Line 119 of")));
    EXPECT_TRUE(all.contains(QStringLiteral("Time to Control:")));
}
