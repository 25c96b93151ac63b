/*
 * Checks the decision summary: the selected alternative, the topics stored under item 28, the page
 * breaks before a topic and the signature block. The first tests print the whole summary and
 * compare its paragraphs in order. The later ones place the printer at a chosen height and call a
 * single step, to pin the exact twip at which a new page starts. Settings saved through u8Print
 * live outside the printer, so tests that save them also reset that stack first.
 */
#include "ReportFixtureA.h"

#include "model/c0Item.h"
#include "model/c51Alternative.h"
#include "model/g0Items.h"
#include "model/g51Alternatives.h"
#include "reports/r81Summary.h"
#include "reports/u8Print.h"

#include <gtest/gtest.h>

class r81SummaryTest : public ReportFixtureA
{
protected:
    void SetUp() override
    {
        ReportFixtureA::SetUp();
        // Removes the topics that are already there, so that those a test adds are the whole list.
        // The base SetUp has to come first, as it prepares the data this statement works on.
        Exec(QStringLiteral("DELETE FROM Items WHERE ParentKey = 28"));
        Reload();
    }

    // A body of so many lines of text.
    static QString LongBody(int lines)
    {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("Line %1 of the narrative.").arg(i + 1);
        return RichBody(text.join(QStringLiteral("\r\n")));
    }
};

TEST_F(r81SummaryTest, WithoutASelectedAlternativeTheLabelLineIsLeftOut)
{
    Exec(QStringLiteral("DELETE FROM Properties WHERE Property = 'SelectedAlternativeKey'"));
    AddTopic(28, QString(), RichBody(QStringLiteral("Why")));
    Reload();
    r81Summary::PrintSummary(printer, options);
    // The heading "Selected Alternative" is followed directly by the empty paragraph. With a
    // selection, the label line would stand between them.
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).mid(0, 6),
              (QStringList{QStringLiteral("Decision Summary"), QString(),
                           QStringLiteral("Selected Alternative"), QString(),
                           // An empty heading still prints its bold line.
                           QString(), RichBody(QStringLiteral("Why"))}));
}

TEST_F(r81SummaryTest, TheSelectedAlternativeAndEveryTopicPrintInOrder)
{
    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    alternative->SetHeading(QStringLiteral("Direct attack"));
    alternative->SaveChanges();
    g51Alternatives::SetSelectedAlternative(*alternative);
    AddTopic(28, QStringLiteral("Description"), RichBody(QStringLiteral("One")));
    AddTopic(28, QStringLiteral("Rationale"), RichBody(QStringLiteral("Two")));
    Reload();
    r81Summary::PrintSummary(printer, options);
    // The slice skips the title and the empty paragraph after it. A topic then takes three
    // paragraphs: heading, body and an empty one.
    EXPECT_EQ(
        Texts(QStringLiteral("PrintParagraph")).mid(2, 9),
        (QStringList{QStringLiteral("Selected Alternative"),
                     alternative->ItemName() + QStringLiteral(". Direct attack"), QString(),
                     QStringLiteral("Description"), RichBody(QStringLiteral("One")), QString(),
                     QStringLiteral("Rationale"), RichBody(QStringLiteral("Two")), QString()}));
    const QStringList lines = printer.Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("SetLeftMargin: 2880")));
    EXPECT_TRUE(lines.contains(QStringLiteral("SetCurrentX: 1080")));
    // An empty stack and the left margin back at 720 show that the report restored the settings it
    // saved.
    EXPECT_EQ(u8Print::SavedCount(), 0);
    EXPECT_EQ(printer.LeftMargin(), 720);
}

TEST_F(r81SummaryTest, ALowTopicThatWouldRunPastTheUsablePageStartsANewPage)
{
    const auto shortTopic = g0Items::GetItem(AddTopic(28, QStringLiteral("S"), LongBody(2)));
    const auto longTopic = g0Items::GetItem(AddTopic(28, QStringLiteral("L"), LongBody(40)));
    const struct
    {
        long y;
        std::shared_ptr<c0Item> topic;
        // Two conditions must meet for a break: the topic starts below 8000, and it does not fit.
        // At 8000 even the 40 lines stay, and at 8001 the 2 lines still fit.
        bool breaks;
    } cases[] = {{8000, longTopic, false}, {8001, longTopic, true}, {8001, shortTopic, false}};
    for (const auto& c : cases) {
        // StartDocument returns to page 1 after a pass that broke the page, and PrintSet_Init
        // drops the entry that the previous pass left on the stack.
        printer.StartDocument();
        u8Print::PrintSet_Init();
        u8Print::PrintSet_Save(printer);
        printer.SetCurrentY(c.y);
        // Clear drops the recorded calls but keeps the printer's state, so the height just set
        // still applies.
        printer.Clear();
        r81Summary::BreakPageBeforeTopic(printer, *c.topic);
        EXPECT_EQ(printer.CurrentPage(), c.breaks ? 2 : 1) << c.y;
        if (c.breaks) {
            EXPECT_EQ(printer.CurrentY(), 1440);
            EXPECT_EQ(printer.LeftMargin(), 2880);
            EXPECT_EQ(printer.RightMargin(), 1440);
            EXPECT_EQ(printer.TopMargin(), 1440);
            EXPECT_EQ(printer.FontSize(), 11);
        }
        // One entry remains with or without a break, so the caller's own restore still finds its
        // settings.
        EXPECT_EQ(u8Print::SavedCount(), 1);
    }
}

// The heading is not measured: a body that ends within the 600 twips kept for it above the
// usable foot (13680) moves the topic too.
TEST_F(r81SummaryTest, ATopicWhoseBodyEndsWithinTheRoomOfItsHeadingStartsANewPage)
{
    const auto topic = g0Items::GetItem(AddTopic(28, QStringLiteral("T"), LongBody(3)));
    const struct
    {
        // The limit is 13680 - 600 = 13080. A body ending exactly there stays, and one twip more
        // moves the topic.
        long bodyEnd;
        bool breaks;
    } cases[] = {{13080, false}, {13081, true}, {13400, true}, {13680, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bodyEnd);
        printer.StartDocument();
        u8Print::PrintSet_Init();
        u8Print::PrintSet_Save(printer);
        printer.SetCurrentY(9000);
        printer.MeasureParagraph(topic->Body());
        // The body is measured once from 9000 to learn its height. The start is then set to
        // bodyEnd - height, so that the body ends exactly where the case wants it.
        const long height = printer.OutputExtent().y2 - 9000;
        // Starts at or above 8000 would never break, whatever the end of the body, and the case
        // would prove nothing.
        ASSERT_GT(c.bodyEnd - height, 8000);
        printer.SetCurrentY(c.bodyEnd - height);
        printer.MeasureParagraph(topic->Body());
        // Confirms that the height does not depend on where the body starts.
        ASSERT_EQ(printer.OutputExtent().y2, c.bodyEnd);
        r81Summary::BreakPageBeforeTopic(printer, *topic);
        EXPECT_EQ(printer.CurrentPage(), c.breaks ? 2 : 1);
        // Without a break the position must be untouched, although the topic was measured on the
        // way.
        EXPECT_EQ(printer.CurrentY(), c.breaks ? 1440 : c.bodyEnd - height);
    }
}

TEST_F(r81SummaryTest, TheSignatureBlockStartsANewPageOnlyBelow12240)
{
    const QString line45 = QString(45, QLatin1Char('_'));
    const struct
    {
        long y;
        bool newPage;
    } cases[] = {{12240, false}, {12241, true}};
    for (const auto& c : cases) {
        printer.StartDocument();
        printer.SetCurrentY(c.y);
        printer.Clear();
        r81Summary::PrintSignatureBlock(printer);
        EXPECT_EQ(printer.CurrentPage(), c.newPage ? 2 : 1);
        // After a break the block is placed at 5000 on the new page rather than at its top.
        EXPECT_EQ(printer.Lines().contains(QStringLiteral("SetCurrentY: 5000")), c.newPage);
        const auto tables = printer.CallsOf(QStringLiteral("TableString"));
        ASSERT_EQ(tables.size(), 2u);
        // Both tables are 9540 wide in total, with the columns in opposite order.
        EXPECT_EQ(tables[0].text, QStringLiteral("2880|6660;"));
        EXPECT_EQ(tables[0].rows,
                  (print::TableRows{{QStringLiteral("Analysis prepared by:"), line45},
                                    {QStringLiteral(" "), QStringLiteral(" ")},
                                    {QString(), line45},
                                    {QStringLiteral(" "), QStringLiteral(" ")},
                                    {QStringLiteral(" "), QStringLiteral(" ")},
                                    {QStringLiteral(" "), QStringLiteral(" ")}}));
        EXPECT_EQ(tables[1].text, QStringLiteral("6660|2880;"));
        EXPECT_EQ(tables[1].rows,
                  (print::TableRows{{QString(48, QLatin1Char('_')), QString(20, QLatin1Char('_'))},
                                    {QStringLiteral("Agency Administrator Approval"),
                                     QStringLiteral("Date/Time")}}));
        EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")), (QStringList{QString(), QString()}));
    }
}
