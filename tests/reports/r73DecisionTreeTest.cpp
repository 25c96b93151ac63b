/*
 * Prints the decision tree to a recording printer and checks the calls left behind: which boxes
 * and lines were drawn, where and with what text. The tests store alternatives, outcomes and
 * scores through the fixture, call Reload after the last change, print, and then look boxes up by
 * their left edge. Expected positions are offsets from the top of a band, the strip of the page
 * that one alternative takes. Lines and box texts are compared as lists, so the order of drawing
 * counts too.
 */
#include "ReportFixtureB.h"

#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "reports/r73DecisionTree.h"

namespace {

using Line = QList<double>;

class r73DecisionTreeTest : public ReportFixtureB
{
protected:
    // Keeps the order of drawing, so a comparison fails on a missing, extra or reordered line as
    // well as on a wrong coordinate.
    std::vector<Line> Lines() const
    {
        std::vector<Line> lines;
        for (const auto& call : printer.CallsOf(QStringLiteral("DrawLine")))
            lines.push_back(call.numbers);
        return lines;
    }

    // The top of the box holding the text, or -1.
    double BoxTop(const QString& text, double left) const
    {
        for (const auto& call : printer.CallsOf(QStringLiteral("TextBox")))
            if (call.text == text && call.numbers[0] == left)
                return call.numbers[1];
        return -1;
    }

    // Boxes of one column share a left edge and come back in print order. The tests rely on this
    // to read the upper branch as the first text and the lower branch as the second.
    QStringList BoxTextsAt(double left) const
    {
        QStringList texts;
        for (const auto& call : printer.CallsOf(QStringLiteral("TextBox")))
            if (call.numbers[0] == left)
                texts << call.text;
        return texts;
    }
};

} // namespace

TEST_F(r73DecisionTreeTest, WithoutAlternativesOnlyTheHeaderAndTitleArePrinted)
{
    r73DecisionTree::PrintDecisionTree(printer, options);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).first(), QStringLiteral("Decision Tree"));
    EXPECT_FALSE(printer.CallsOf(QStringLiteral("SetPageHeader")).empty());
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("TextBox")).empty());
}

TEST_F(r73DecisionTreeTest, FourBandsFillAPageAndAFifthAlternativeStartsTheNextAtTheTop)
{
    for (int n = 0; n < 5; ++n)
        AddAlternative(QString(QChar('A' + n)), QStringLiteral("Plan"));
    Reload();
    r73DecisionTree::PrintDecisionTree(printer, options);
    // Bands lie 3000 apart. A fifth one would begin at 13440, so it goes back to 1440 on a new
    // page. The label box sits 750 below the top of its band: B is expected at 4440 + 750 = 5190.
    const double tops[] = {1440, 4440, 7440, 10440, 1440};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(BoxTop(QString(QChar('A' + n)) + QStringLiteral(". Plan"), 745), tops[n] + 750)
            << n;
    EXPECT_EQ(printer.CallsOf(QStringLiteral("NewPage")).size(), 1u);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).count(QStringLiteral("Decision Tree")), 1);

    // exactly four make no page after the last band
    printer.Clear();
    // At counts from 1, so 5 is the last alternative added.
    g51Alternatives::DeleteAlternative(g51Alternatives::GetAlternatives()->At(5)->ItemKey());
    Reload();
    r73DecisionTree::PrintDecisionTree(printer, options);
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("NewPage")).empty());
}

TEST_F(r73DecisionTreeTest, AtLevelOneTheOtherBranchEndsInTheSharedWorstCase)
{
    SetAnalysisLevel(1);
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Direct attack"));
    OutcomeValues target;
    target.success = 100;
    target.fireSize = QStringLiteral("1200");
    target.controlTime = QStringLiteral("6");
    SetOutcome(a, 1, target);
    OutcomeValues shared;
    shared.fireSize = QStringLiteral("45000");
    // Key 0 in place of an alternative's key writes the worst case that the alternatives share.
    // Its control time stays empty, which leaves the two blanks in "Control:  days" below.
    SetOutcome(0, 1, shared);
    Reload();
    r73DecisionTree::PrintDecisionTree(printer, options);

    const double y = 1440;
    // The trunk at y + 1000 forks at x 4020 into branches 700 above and below it. An outcome's
    // title box starts 250 above its line, so the worst case on y + 1700 is expected at y + 1450.
    EXPECT_EQ(Lines(), (std::vector<Line>{{720, y + 1000, 4020, y + 1000},
                                          {4020, y + 1000, 4520, y + 300},
                                          {4020, y + 1000, 4520, y + 1700},
                                          {4520, y + 300, 7620, y + 300},
                                          {4520, y + 1700, 7620, y + 1700}}));
    EXPECT_EQ(BoxTop(QStringLiteral("Worst Case Outcome"), 4545), y + 1450);
    EXPECT_EQ(BoxTop(QStringLiteral("Fallback Plan"), 4545), -1);
    // a certain target: 100 % above, 0 % below, in boxes centred on x 3920
    EXPECT_EQ(BoxTextsAt(3620), (QStringList{"100%", "0%"}));
    const QStringList values = BoxTextsAt(4595);
    ASSERT_EQ(values.size(), 2);
    EXPECT_TRUE(values[0].startsWith(QStringLiteral("Size:  1200 acres.  Control: 6 days\r\n")));
    EXPECT_TRUE(values[1].startsWith(QStringLiteral("Size:  45000 acres.  Control:  days\r\n")));
}

TEST_F(r73DecisionTreeTest, AtLevelsTwoAndThreeTheFallbackPlanSplitsIntoFallbackAndWorstCase)
{
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Direct attack"));
    OutcomeValues values;
    values.success = 70;
    values.fireSize = QStringLiteral("500");
    SetOutcome(a, 1, values);
    values.success = 40;
    values.fireSize = QStringLiteral("2000");
    SetOutcome(a, 2, values);
    // Success stays at 40 from the fallback. The fire size alone tells the remaining outcomes
    // apart in the end boxes.
    values.fireSize = QStringLiteral("9000");
    SetOutcome(a, 3, values);
    values.fireSize = QStringLiteral("50000");
    SetOutcome(0, 1, values);

    for (qint32 level : {2, 3}) {
        SetAnalysisLevel(level);
        Reload();
        // Without this the second pass would be checked against the calls of both levels.
        printer.Clear();
        r73DecisionTree::PrintDecisionTree(printer, options);
        const double y = 1440;
        // The second fork starts where the lower branch ends, at (7620, y + 1700), and repeats the
        // step of the first: 500 to the right and 700 up or down, giving y + 1000 and y + 2400.
        EXPECT_EQ(Lines(), (std::vector<Line>{{720, y + 1000, 4020, y + 1000},
                                              {4020, y + 1000, 4520, y + 300},
                                              {4020, y + 1000, 4520, y + 1700},
                                              {4520, y + 300, 7620, y + 300},
                                              {4520, y + 1700, 7620, y + 1700},
                                              {7620, y + 1700, 8120, y + 1000},
                                              {7620, y + 1700, 8120, y + 2400},
                                              {8120, y + 1000, 11220, y + 1000},
                                              {8120, y + 2400, 11220, y + 2400}}))
            << "level " << level;
        EXPECT_EQ(BoxTop(QStringLiteral("Fallback Plan"), 4545), y + 1450);
        EXPECT_EQ(BoxTop(QStringLiteral("Fallback Outcome"), 8145), y + 750);
        EXPECT_EQ(BoxTop(QStringLiteral("Worst Case Outcome"), 8145), y + 2150);
        EXPECT_EQ(BoxTextsAt(3620), (QStringList{"70%", "30%"}));
        EXPECT_EQ(BoxTextsAt(7220), (QStringList{"40%", "60%"}));
        const QStringList ends = BoxTextsAt(8195);
        ASSERT_EQ(ends.size(), 2);
        EXPECT_TRUE(ends[0].startsWith(QStringLiteral("Size:  2000 acres.")));
        // The fire size shows which worst case was used: at level 3 the alternative's own third
        // outcome, at level 2 the shared one.
        EXPECT_TRUE(ends[1].startsWith(level == 3 ? QStringLiteral("Size:  9000 acres.")
                                                  : QStringLiteral("Size:  50000 acres.")))
            << "level " << level;
    }
}

TEST_F(r73DecisionTreeTest, ValuesShowScoresWithOneDecimalAndMoneyInWholeDollars)
{
    SetAnalysisLevel(1);
    ClearObjectives();
    const qint32 issue = AddObjective(QStringLiteral("Crew exposure"), 2, 10);
    const qint32 a = AddAlternative(QStringLiteral("A"),
                                    QStringLiteral("Confine the fire to the river and the ridge"));
    OutcomeValues values;
    values.fireSize = QStringLiteral("1500");
    values.adjustedCost = 1234000;
    SetOutcome(a, 1, values);
    SetScore(a, 1, issue, 7);
    const qint32 item = AddThreatenedItem(QStringLiteral("Cabins"));
    SetItemLoss(a, 1, item, 250000);
    // With these columns at zero the 1500 acres add nothing to the loss, which leaves the 250,000
    // of the threatened item.
    Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = 0, Fil2 = 0, Fil3 = 0, Fil4 = 0, Fil5 = 0, "
                        "Fil6 = 0"));
    Reload();
    r73DecisionTree::PrintDecisionTree(printer, options);

    // the label is cut to its first 35 characters
    EXPECT_GE(BoxTop(QStringLiteral("A. Confine the fire to the river an"), 745), 0);
    // Expected money is rounded to two leading digits, so a cost of 1,234,000 shows as $1,200,000.
    // The outcome box checked next keeps the full $1,234,000.
    EXPECT_EQ(BoxTextsAt(795), (QStringList{QStringLiteral("Expected Objectives Score:  0.0\r\n"
                                                           "Expected Safety Score:  7.0\r\n"
                                                           "Expected Cost: $1,200,000\r\n"
                                                           "Expected Loss: $250,000")}));
    EXPECT_EQ(BoxTextsAt(4595).first(), QStringLiteral("Size:  1500 acres.  Control:  days\r\n"
                                                       "Objectives Score:  0.0\r\n"
                                                       "Safety Score:  7.0\r\n"
                                                       "Estimated Cost:  $1,234,000\r\n"
                                                       "Estimated Loss:  $250,000"));
}
