/*
 * Checks how PrintGraph puts the three graphs on pages: the title, the page headers, the paging of
 * the alternatives by three and the shared scales. The recorded calls are split at each NewPage,
 * so that a text can be tied to its page. The positions tell the boxes apart: 540 is the left edge
 * of the financial axis labels and 1440 that of the first column.
 */
#include "ReportFixtureB.h"

#include "reports/r71aGraph.h"

namespace {

class r71aGraphTest : public ReportFixtureB
{
protected:
    // The recorded calls split at each new page the section asked for.
    std::vector<std::vector<print::RecordedCall>> CallsByPage() const
    {
        // One page exists from the start, because the first page is drawn without a NewPage call.
        // The NewPage calls themselves are left out of the result.
        std::vector<std::vector<print::RecordedCall>> pages(1);
        for (const auto& call : printer.Calls()) {
            if (call.role == QLatin1String("NewPage"))
                pages.emplace_back();
            else
                pages.back().push_back(call);
        }
        return pages;
    }

    // Lists the texts of the filled-in text boxes in drawing order; empty boxes are skipped.
    static QStringList BoxTexts(const std::vector<print::RecordedCall>& calls)
    {
        QStringList texts;
        for (const auto& call : calls)
            if (call.role == QLatin1String("TextBox") && !call.text.isEmpty())
                texts << call.text;
        return texts;
    }
};

} // namespace

TEST_F(r71aGraphTest, WithoutAlternativesOnlyTheHeaderAndTitleArePrinted)
{
    r71aGraph::PrintGraph(printer, options);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).first(),
              QStringLiteral("Comparison of Alternatives"));
    EXPECT_FALSE(printer.CallsOf(QStringLiteral("SetPageHeader")).empty());
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("TextBox")).empty());
    // No alternatives means no axes either, so an empty grid is not printed.
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("DrawLine")).empty());
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("NewPage")).empty());
}

TEST_F(r71aGraphTest, FourAlternativesTakeTwoPagesOnTheSameScalesWithTheTitleOnTheFirstOnly)
{
    for (const char* letter : {"A", "B", "C", "D"}) {
        const qint32 key = AddAlternative(QLatin1String(letter), QStringLiteral("Plan ") + letter);
        OutcomeValues values;
        // The largest cost stands on page 1 only. A scale worked out for page 2 alone would come
        // from 9000 and differ, which the comparison of the axis labels would show.
        values.adjustedCost = letter[0] == 'A' ? 40000 : 9000;
        SetOutcome(key, 1, values);
    }
    Reload();
    options.sectionsToPrintCount = 9;
    r71aGraph::PrintGraph(printer, options);

    const auto pages = CallsByPage();
    ASSERT_EQ(pages.size(), 2u);
    const QStringList first = BoxTexts(pages[0]);
    const QStringList second = BoxTexts(pages[1]);
    for (const char* title :
         {"Safety Score (0=worst, 10=best)", "Objectives Score (0=worst, 10=best)",
          "Financial impact (in $000)"}) {
        EXPECT_EQ(first.count(QLatin1String(title)), 1) << title;
        EXPECT_EQ(second.count(QLatin1String(title)), 1) << title;
    }
    // each graph labels its alternatives: A to C on page 1, D alone in column 1 on page 2
    EXPECT_EQ(first.count(QStringLiteral("C. Plan C")), 3);
    EXPECT_EQ(first.count(QStringLiteral("D. Plan D")), 0);
    EXPECT_EQ(second.count(QStringLiteral("D. Plan D")), 3);
    for (const auto& call : pages[1]) {
        if (call.role == QLatin1String("TextBox") && call.text == QLatin1String("D. Plan D")) {
            // A new page starts again at the first column. The count of three above makes sure
            // that this check is reached.
            EXPECT_EQ(call.numbers[0], 1440);
        }
    }

    // the financial axis of page 2 is that of page 1: A's $40,000 sets it to steps of 0.5 x 10
    // thousand dollars
    const auto labels = [](const std::vector<print::RecordedCall>& calls) {
        QStringList texts;
        for (const auto& call : calls)
            if (call.role == QLatin1String("TextBox") && call.numbers[0] == 540)
                texts << call.text;
        return texts;
    };
    // 40 thousand divided by 10 is 4, which takes 8 steps of 0.5; multiplied back, the labels rise
    // by 5 from 0 to 40.
    EXPECT_EQ(labels(pages[0]), (QStringList{"0", "5", "10", "15", "20", "25", "30", "35", "40"}));
    EXPECT_EQ(labels(pages[1]), labels(pages[0]));

    // the title once; the second page's header comes from the new-page handling
    EXPECT_EQ(
        Texts(QStringLiteral("PrintParagraph")).count(QStringLiteral("Comparison of Alternatives")),
        1);
    // The document is ended before the page headers are read.
    printer.EndDocument();
    const auto headers = printer.PageHeaders();
    ASSERT_EQ(headers.size(), 2);
    // The page number is still a placeholder in the recorded header.
    EXPECT_EQ(headers[1].value(2), QStringLiteral("Page %d"));
    // Four alternatives need one page change, so the event comes once.
    EXPECT_EQ(printer.CallsOf(QStringLiteral("NewPageEvent")).size(), 1u);
}
