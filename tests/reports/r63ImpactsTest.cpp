/*
 * Checks the section on impacts to resources and threatened items, which prints one block for each
 * alternative. The number of rows in a block gives a layout code, the number of alternatives may
 * adjust it, and the result sets how many blocks share a page and in which font size. The first
 * tests follow that chain, two more follow the blocks onto the pages, and the rest check the
 * rounded values, the cells marked as not applicable, and the title. Data written straight to the
 * tables needs a Reload before the report is printed.
 */
#include "ReportFixtureB.h"

#include "frame/u14Properties.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "platform/print/LayoutEngine.h"
#include "reports/r63Impacts.h"

using r63Impacts::Layout;

TEST(r63ImpactsLayout, TheNumberOfAlternativesGivesTwoOrThreeOfThemRoomWhereTheCodeWouldNot)
{
    // The tens digit of a code is the number of blocks a page and the units digit the font size,
    // the same two numbers as in Layout. Code 48 alone would be {4, 8}.
    struct Case
    {
        int code;
        int alternatives;
        Layout layout;
    };
    // Fewer blocks a page are taken where they allow size 9 without another page. Five blocks at
    // code 48 need two pages, 4 + 1, and so they do as 3 + 2 in size 9. Four blocks at 48 fit on
    // one page and stay at size 8.
    const Case cases[] = {
        {49, 1, {4, 9}}, {49, 2, {2, 9}}, {49, 3, {3, 9}}, {48, 5, {3, 9}}, {48, 6, {3, 9}},
        {49, 7, {4, 9}}, {38, 4, {2, 9}}, {39, 4, {3, 9}}, {48, 4, {4, 8}}, {49, 4, {4, 9}},
        {38, 3, {3, 8}}, {28, 2, {2, 8}}, {29, 3, {2, 9}}, {19, 2, {1, 9}}, {38, 9, {3, 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r63Impacts::AdjustedLayout(c.code, c.alternatives), c.layout)
            << c.code << " with " << c.alternatives;
}

namespace {

class r63ImpactsTest : public ReportFixtureB
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the statement below needs the database it sets up.
        ReportFixtureB::SetUp();
        // No resource has a value until a case gives it one.
        Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = 0, Fil2 = 0, Fil3 = 0, Fil4 = 0, "
                            "Fil5 = 0, Fil6 = 0"));
        Reload();
    }

    // Threatened items by their rows, quicker than the model's one change each.
    void AddItems(int count, const QString& name = QStringLiteral("Cabin"))
    {
        // Keys run on from 5000 and child indexes from 1 across calls: 7 items and then 1 more get
        // the keys 5000 to 5006 and 5007. Tests that store a loss for the first item use the key
        // 5000.
        for (int i = 0; i < count; ++i)
            Exec(QStringLiteral("INSERT INTO Items (ItemKey, ItemName, ParentKey, ChildIndex) "
                                "VALUES (?1, ?2, 23, ?3)"),
                 {5000 + m_items + i, name, m_items + i + 1});
        // Raised after the loop, since the loop adds its own index to the old count.
        m_items += count;
        Reload();
    }

    std::vector<print::TableRow> RowsOf(const QString& format) const
    {
        // Keeps the first row of each matching call. The format tells the kinds of row apart:
        // headings are centred, body rows have right-aligned values, and totals have a
        // right-aligned first column as well.
        std::vector<print::TableRow> rows;
        for (const auto& call : printer.CallsOf(QStringLiteral("TableString")))
            if (call.text == format)
                rows.push_back(call.rows.value(0));
        return rows;
    }

    // The top margins the subheadings were drawn at.
    std::vector<long> SubheadingTops() const
    {
        std::vector<long> tops;
        for (const auto& [page, top] : Subheadings())
            tops.push_back(top);
        return tops;
    }

    // Number of items added so far in this test, which is also the offset of the next key and
    // child index.
    int m_items = 0;
};

} // namespace

TEST_F(r63ImpactsTest, TheRowsOfATableChooseTheBlocksAPageAndTheFontSize)
{
    // As rows are added, the font shrinks from 9 to 8 first, and only then does a block leave the
    // page and the size go back to 9. The cases must be in rising order, because items are only
    // added: the loop adds the difference to the count so far.
    const std::pair<int, int> cases[] = {{0, 49},  {8, 49},  {9, 48},  {10, 48}, {11, 39},
                                         {13, 39}, {14, 38}, {15, 38}, {16, 29}, {24, 29},
                                         {25, 28}, {27, 28}, {28, 19}};
    for (const auto& [rows, code] : cases) {
        AddItems(rows - m_items);
        EXPECT_EQ(r63Impacts::GetLayoutCode(), code) << rows << " rows";
    }
}

TEST_F(r63ImpactsTest, LongItemNamesAndResourcesWithAValueCountAsRows)
{
    // A name of 35 characters takes one row and one of 36 takes two, so the eighth item brings the
    // count to 9.
    AddItems(7, QString(35, QLatin1Char('x')));
    EXPECT_EQ(r63Impacts::GetLayoutCode(), 49); // 7 rows
    AddItems(1, QString(36, QLatin1Char('x')));
    EXPECT_EQ(r63Impacts::GetLayoutCode(), 48); // 7 + 2
    // A loss in any one of the six size classes makes the resource a row.
    SetNVCRow(0, 3, {0, 0, -5, 0, 0, 0});
    SetNVCRow(0, 4, {0, 0, 0, 0, 0, 12}); // a gain does not count while gains are off
    Reload();
    // Had the gain counted as well, there would be 11 rows and the code would be 39.
    EXPECT_EQ(r63Impacts::GetLayoutCode(), 48); // 10 rows
    SetNVCRow(0, 5, {-1, 0, 0, 0, 0, 0});
    Reload();
    EXPECT_EQ(r63Impacts::GetLayoutCode(), 39); // 11 rows
}

TEST_F(r63ImpactsTest, SevenSmallBlocksFillAPageOfFourAndThreeOnTheNext)
{
    // No items and no resource values give code 49, and seven alternatives leave it at four blocks
    // a page. The places are 3000 apart, starting at 2040.
    for (int n = 0; n < 7; ++n)
        AddAlternative(QString(QChar('A' + n)), QStringLiteral("Plan"));
    Reload();
    r63Impacts::PrintImpacts(printer, options);
    EXPECT_EQ(SubheadingTops(), (std::vector<long>{2040, 5040, 8040, 11040, 2040, 5040, 8040}));
    const auto lines = printer.Lines();
    const auto newPage = lines.indexOf(QStringLiteral("NewPage"));
    ASSERT_GE(newPage, 0);
    EXPECT_EQ(lines.count(QStringLiteral("NewPage")), 1);
    // the page breaks after the fourth block, with the section's top margin set back first
    EXPECT_EQ(lines.mid(0, newPage).filter(QStringLiteral("Alternative ")).size(), 4);
    EXPECT_EQ(lines[newPage - 1], QStringLiteral("SetTopMargin: 720"));
}

TEST_F(r63ImpactsTest, BlocksTallerThanTheirPlaceMoveDownOrToANewPageInsteadOfOverprinting)
{
    // four items whose names run over several lines count as eight rows: four blocks a page
    AddItems(4, QStringLiteral("Structures, outbuildings, corrals, wells and the water system of "
                               "the ranches along the river road below the ridge"));
    for (int n = 0; n < 4; ++n)
        AddAlternative(QString(QChar('A' + n)), QStringLiteral("Plan"));
    Reload();
    // The layout is chosen from an estimate of two rows for each long name, although these names
    // need more lines than that. The blocks thus come out taller than the places planned for them.
    ASSERT_EQ(r63Impacts::GetLayoutCode(), 49);
    r63Impacts::PrintImpacts(printer, options);
    printer.EndDocument();

    // on every page, each block's subheading stands below the previous block's totals
    int blocks = 0;
    for (const auto& page : printer.Engine()->Pages()) {
        // Starts afresh on each page, so the first block there has nothing to stand below.
        double previousBottom = -1;
        for (const auto& item : page.items) {
            if (item.kind != print::PageItem::Kind::Text || item.header)
                continue;
            const QString text = item.Text();
            if (text.startsWith(QStringLiteral("Alternative "))) {
                ++blocks;
                // Works because the items of a page are in print order: the totals of one block
                // come before the subheading of the next.
                EXPECT_GT(item.Bounds().top(), previousBottom) << text.toStdString();
            } else if (text.startsWith(QStringLiteral("Total (rounded)"))) {
                previousBottom = item.Bounds().bottom();
            }
        }
    }
    EXPECT_EQ(blocks, 4);
    // the blocks keep to the places of the layout, but not to one place each
    const auto tops = SubheadingTops();
    for (long top : tops)
        EXPECT_TRUE(top == 2040 || top == 5040 || top == 8040 || top == 11040) << top;
    // Equal tops would mean that no block had moved.
    EXPECT_NE(tops, (std::vector<long>{2040, 5040, 8040, 11040}));
    EXPECT_GE(printer.Engine()->PageCount(), 2);
}

TEST_F(r63ImpactsTest, ACertainTargetOrFallbackLeavesTheOutcomesAfterItAsNotApplicable)
{
    // A negative value is a loss. With gains off, the report shows losses as positive amounts.
    SetNVCRow(0, 1, {-100, -100, -100, -100, -100, -100});
    AddItems(1, QStringLiteral("Ranch"));
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Plan"));
    OutcomeValues values;
    values.success = 100;
    values.fireSize = QStringLiteral("1000");
    SetOutcome(a, 1, values);
    // The fallback gets its own chance of success, which no longer matters once the target is
    // certain.
    values.success = 50;
    SetOutcome(a, 2, values);
    SetItemLoss(a, 1, 5000, 123456);
    const QString body = QStringLiteral("2880!|>1800!|>1800!|>1800!|>1800;");
    const QString totals = QStringLiteral(">2880!|>1800!|>1800!|>1800!|>1800;");

    SetAnalysisLevel(2);
    Reload();
    r63Impacts::PrintImpacts(printer, options);
    auto rows = RowsOf(body);
    ASSERT_EQ(rows.size(), 2u);
    // 100 $/acre over the 1000 acres
    EXPECT_EQ(rows[0], (print::TableRow{"Timber", "100,000", "n/a", "n/a"}));
    // The loss of 123,456 is rounded to three digits.
    EXPECT_EQ(rows[1], (print::TableRow{"Ranch", "123,000", "n/a", "n/a"}));
    ASSERT_EQ(RowsOf(totals).size(), 1u);
    // The sum is 223,456. The outcome total keeps three digits and the expected impact two, hence
    // 223,000 and 220,000.
    EXPECT_EQ(RowsOf(totals)[0],
              (print::TableRow{"Total (rounded)", "$223,000", "n/a", "n/a", "$220,000"}));

    // at level 3 a certain fallback leaves only the worst case not applicable
    values.success = 60;
    SetOutcome(a, 1, values);
    values.success = 100;
    SetOutcome(a, 2, values);
    SetAnalysisLevel(3);
    Reload();
    // Removes the rows of the first print, which RowsOf would otherwise return ahead of the new
    // ones.
    printer.Clear();
    r63Impacts::PrintImpacts(printer, options);
    rows = RowsOf(body);
    ASSERT_EQ(rows.size(), 2u);
    // The fire size of 1000 acres is still set in values, so the fallback loses the same 100,000
    // as the target.
    EXPECT_EQ(rows[0], (print::TableRow{"Timber", "100,000", "100,000", "n/a"}));
    EXPECT_EQ(RowsOf(totals)[0].value(3), QStringLiteral("n/a"));
    EXPECT_EQ(RowsOf(QStringLiteral("2880!|^1800!|^1800!|^1800!|^1800;"))[0],
              (print::TableRow{"Item", "Target Outcome", "Fallback Outcome", "Worst Case Outcome",
                               "Expected Impact"}));
}

TEST_F(r63ImpactsTest, AtLevelOneTheFallbackIsEmptyExceptForNotApplicableBodyCells)
{
    AddItems(1, QStringLiteral("Ranch"));
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Plan"));
    OutcomeValues values;
    values.success = 80;
    SetOutcome(a, 1, values);
    // Key 0 in place of an alternative addresses the shared worst case.
    SetItemLoss(0, 1, 5000, -2500); // a gain in the shared worst case
    SetAnalysisLevel(1);
    Reload();
    r63Impacts::PrintImpacts(printer, options);
    EXPECT_EQ(RowsOf(QStringLiteral("2880!|^1800!|^1800!|^1800!|^1800;"))[0].value(2), QString());
    EXPECT_EQ(RowsOf(QStringLiteral("2880!|>1800!|>1800!|>1800!|>1800;"))[0],
              (print::TableRow{"Ranch", "0", "", "-2,500"}));
    // The target at 80 percent loses nothing and the worst case has the other 20 percent: 0.2 x
    // -2,500 = -500. A gain keeps its minus sign, in front of the dollar sign.
    EXPECT_EQ(RowsOf(QStringLiteral(">2880!|>1800!|>1800!|>1800!|>1800;"))[0],
              (print::TableRow{"Total (rounded)", "$0", "", "-$2,500", "-$500"}));

    values.success = 100;
    SetOutcome(a, 1, values);
    Reload();
    printer.Clear();
    r63Impacts::PrintImpacts(printer, options);
    EXPECT_EQ(RowsOf(QStringLiteral("2880!|>1800!|>1800!|>1800!|>1800;"))[0],
              (print::TableRow{"Ranch", "0", "n/a", "n/a"}));
    // Fallback and worst case of the totals row. Here the fallback stays empty, while in the body
    // row above it says n/a.
    EXPECT_EQ(RowsOf(QStringLiteral(">2880!|>1800!|>1800!|>1800!|>1800;"))[0].mid(2, 2),
              (print::TableRow{"", "n/a"}));
}

TEST_F(r63ImpactsTest, TheTitleSaysImpactOnlyWhenGainsAreExactlyYes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Yes", "Impact on Resource Values"},
        {"yes", "Resource Value Losses"},
        {"No", "Resource Value Losses"},
    };
    for (const auto& [value, title] : cases) {
        // The comparison is exact in case, so a lower-case yes counts as no gains.
        u14Properties::Property_Set(QStringLiteral("UseNVCGains"), QLatin1String(value));
        printer.Clear();
        r63Impacts::PrintImpacts(printer, options);
        EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0), QLatin1String(title)) << value;
    }
    Exec(QStringLiteral("DELETE FROM Properties WHERE Property = 'UseNVCGains'"));
    printer.Clear();
    r63Impacts::PrintImpacts(printer, options);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0),
              QStringLiteral("Resource Value Losses"));
    // Printing without the property puts it back in the table with the value No.
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = 'UseNVCGains'"))
                  .toString(),
              QStringLiteral("No"));
    // The note is the third and fourth paragraph, and it is printed even though there are no
    // alternatives.
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).mid(2, 2),
              (QStringList{"Note: Outcome values, including totals, are rounded to 3 significant "
                           "digits counting from the left.",
                           "Expected Impact is rounded to 2 significant digits."}));
}
