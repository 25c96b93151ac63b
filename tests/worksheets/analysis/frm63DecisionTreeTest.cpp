/*
 * Checks the decision trees drawn side by side for two alternatives, by reading back the texts and
 * lines recorded on each drawing surface. Helpers build the expected texts from the coordinates of
 * a branch, and whole lists are compared, so the order of drawing matters as well as the content.
 * The tests go through the analysis levels, which decide how many branches a tree has and whose
 * worst case ends it. The rest choose other alternatives in the lists, or take alternatives or
 * their outcome rows away.
 */
#include "ComparisonFixture.h"
#include "SmallAnalysisSteps.h"

#include "frame/ui/a3Tovalaforms.h"
#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "platform/draw/DrawSurface.h"
#include "platform/text/NumberText.h"
#include "worksheets/analysis/frm63DecisionTree.h"
#include "worksheets/common/ItemListBox.h"

#include <QLabel>
#include <tuple>

namespace {

using draw::DrawItem;
using draw::DrawSurface;
using tovala::frm63DecisionTree;

// A text as drawn: the text and its top left corner.
using Placed = std::tuple<std::string, int, int>;
// A line as drawn: from (x1, y1) to (x2, y2).
using Line = std::tuple<int, int, int, int>;

// The text becomes a std::string so that GoogleTest can print it readably when two lists differ.
Placed At(const QString& text, int x, int y)
{
    return {text.toStdString(), x, y};
}

class DecisionTreeWorksheet : public ComparisonFixture
{
protected:
    // The index counts from 1 and is part of the object name; pane and list with the same index
    // belong together.
    DrawSurface* Pane(frm63DecisionTree* form, int index)
    {
        return form->findChild<DrawSurface*>(QStringLiteral("picDecisionTree(%1)").arg(index));
    }
    ItemComboBox* Combo(frm63DecisionTree* form, int index)
    {
        return form->findChild<ItemComboBox*>(QStringLiteral("cboAlternative(%1)").arg(index));
    }
    static std::vector<Placed> Texts(const DrawSurface* pane)
    {
        // Items stay in the order they were drawn, which lets tests pick a text by its index and
        // compare the tail of the list.
        std::vector<Placed> texts;
        for (const DrawItem& item : pane->ItemsOfKind(DrawItem::Kind::Text))
            texts.push_back({item.text.toStdString(), item.x1, item.y1});
        return texts;
    }
    static std::vector<Line> Lines(const DrawSurface* pane)
    {
        std::vector<Line> lines;
        for (const DrawItem& item : pane->ItemsOfKind(DrawItem::Kind::Line))
            lines.push_back({item.x1, item.y1, item.x2, item.y2});
        return lines;
    }
    // The five detail lines of an outcome drawn from (x, y).
    static std::vector<Placed> Details(int x, int y, const char* size, const char* control,
                                       const char* total, const char* safety, const char* cost,
                                       const char* loss)
    {
        // The lines stand 180 apart. The arguments are all plain strings, so a swap would compile:
        // after size and control come the objectives score, safety, cost and loss. An empty
        // control leaves two spaces before "days".
        return {At(QStringLiteral("Size:  %1 acres. Control: %2 days")
                       .arg(QLatin1String(size), QLatin1String(control)),
                   x, y),
                At(QStringLiteral("Objectives Score:  ") + QLatin1String(total), x, y + 180),
                At(QStringLiteral("Safety Score:  ") + QLatin1String(safety), x, y + 360),
                At(QStringLiteral("Estimated Cost:  ") + QLatin1String(cost), x, y + 540),
                At(QStringLiteral("Estimated Loss:  ") + QLatin1String(loss), x, y + 720)};
    }
    static void Append(std::vector<Placed>& to, const std::vector<Placed>& more)
    {
        to.insert(to.end(), more.begin(), more.end());
    }
    // The title, the expected values and the target's chance of alternative A.
    static std::vector<Placed> TopOfA(const char* score, const char* safety, const char* cost,
                                      const char* loss)
    {
        // These are eight texts, so the target's own details start at index 8. The chances are
        // fixed at 70% and 30%, which fits A at every level; only the expected values change with
        // it.
        return {At(LabelA, 120, 700),
                At(QStringLiteral("Expected Objectives Score:  ") + QLatin1String(score), 120, 900),
                At(QStringLiteral("Expected Safety Score:  ") + QLatin1String(safety), 120, 1100),
                At(QStringLiteral("Expected Cost:  ") + QLatin1String(cost), 120, 1300),
                At(QStringLiteral("Expected Loss:  ") + QLatin1String(loss), 120, 1500),
                At(QStringLiteral("70%"), 2960, 450),
                At(QStringLiteral("30%"), 2960, 1150),
                At(QStringLiteral("Target Outcome"), 3620, 100)};
    }
};

// A's path chances are 70%, 30% of 60% = 18% and 30% of 40% = 12%. The objectives score is 5.32 +
// 0.9 + 0.288 = 6.508, shown as 6.5, and the cost 84,000 + 81,000 + 276,000 = 441,000, shown as
// $440,000.
TEST_F(DecisionTreeWorksheet, AtLevelThreeEachPaneDrawsTheWholeTreeOfItsAlternative)
{
    OpenSmallAnalysis(3);
    frm63DecisionTree* form = Show<frm63DecisionTree>();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w63"));
    EXPECT_EQ(Combo(form, 1)->currentText(), LabelA);
    EXPECT_EQ(Combo(form, 2)->currentText(), LabelB);
    EXPECT_TRUE(Pane(form, 2)->isVisibleTo(form));

    std::vector<Placed> expected = TopOfA("6.5", "5.5", "$440,000", "$4,000");
    Append(expected, Details(3620, 300, "300", "5", "7.6", "6.0", "$120,000", "$1,000"));
    Append(expected, {At(QStringLiteral("Fallback Plan"), 3620, 1300),
                      At(QStringLiteral("60%"), 6110, 1000), At(QStringLiteral("40%"), 6110, 1750),
                      At(QStringLiteral("Fallback Outcome"), 6770, 600)});
    Append(expected, Details(6770, 800, "1200", "10", "5.0", "5.0", "$450,000", "$5,000"));
    // A's own worst case; its control time of 0 days shows nothing between the words.
    Append(expected, {At(QStringLiteral("Worst Case Outcome"), 6770, 1800)});
    Append(expected, Details(6770, 2000, "2500", "", "2.4", "3.0", "$2,300,000", "$20,000"));
    EXPECT_EQ(Texts(Pane(form, 1)), expected);
    // The nine lines are a stem, then two slanted branches with their two level ends, then the
    // same four again from the fallback's node at (6210, 1500). Each outcome's heading stands 200
    // above its level line and its details start at the line's height, both 60 to the right of
    // where it begins.
    EXPECT_EQ(Lines(Pane(form, 1)), (std::vector<Line>{{60, 900, 3060, 900},
                                                       {3060, 900, 3560, 300},
                                                       {3060, 900, 3560, 1500},
                                                       {3560, 300, 6210, 300},
                                                       {3560, 1500, 6210, 1500},
                                                       {6210, 1500, 6710, 800},
                                                       {6210, 1500, 6710, 2000},
                                                       {6710, 800, 9360, 800},
                                                       {6710, 2000, 9360, 2000}}));

    // Pane 2: B, its label cut to 35 characters, its fall-back node at 50%.
    const std::vector<Placed> texts = Texts(Pane(form, 2));
    // front() needs at least one text, so an empty pane has to end the test here.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), At(QStringLiteral("B. Confine to the ridges and the ri"), 120, 700));
    // The search goes by text and place together, because another chance in the tree could also
    // read 50%.
    EXPECT_NE(std::find(texts.begin(), texts.end(), At(QStringLiteral("50%"), 6110, 1750)),
              texts.end());
    // The figures are the model's.
    const auto b = g51Alternatives::GetAlternative(keyB);
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        At(QStringLiteral("Expected Cost:  ") +
                               numtext::Format(b->ExpectedCost(), QStringLiteral("$#,0")),
                           120, 1300)),
              texts.end());
}

// With only two paths, A's scores are 0.7 x 7.6 + 0.3 x 1.0 = 5.62 and 0.7 x 6.0 + 0.3 x 1.0 =
// 4.5. The cost is 84,000 + 930,000 = 1,014,000 and the loss 700 + 15,000 = 15,700, which appear
// as $1,000,000 and $16,000.
TEST_F(DecisionTreeWorksheet, AtLevelOneTheTargetsOtherBranchIsTheSharedWorstCase)
{
    OpenSmallAnalysis(1);
    frm63DecisionTree* form = Show<frm63DecisionTree>();
    // A: 70% of the target and 30% of the shared worst case.
    std::vector<Placed> expected = TopOfA("5.6", "4.5", "$1,000,000", "$16,000");
    Append(expected, Details(3620, 300, "300", "5", "7.6", "6.0", "$120,000", "$1,000"));
    Append(expected, {At(QStringLiteral("Worst Case Outcome"), 3620, 1300)});
    Append(expected, Details(3620, 1500, "5000", "40", "1.0", "1.0", "$3,100,000", "$50,000"));
    EXPECT_EQ(Texts(Pane(form, 1)), expected);
    // Without a fallback node there remain the stem, two branches and two level ends.
    EXPECT_EQ(Lines(Pane(form, 1)).size(), 5u);
}

TEST_F(DecisionTreeWorksheet, AtLevelTwoTheFallbacksOtherBranchIsTheSharedWorstCase)
{
    OpenSmallAnalysis(2);
    frm63DecisionTree* form = Show<frm63DecisionTree>();
    const std::vector<Placed> texts = Texts(Pane(form, 1));
    // The count is 8 at the top, 5 target details, 4 around the fallback node, 5 fallback details
    // and 6 for the worst case. It must hold before the step back from the end, which would be
    // invalid on a list shorter than six.
    ASSERT_EQ(texts.size(), 28u);
    const std::vector<Placed> worst(texts.end() - 6, texts.end());
    std::vector<Placed> expected{At(QStringLiteral("Worst Case Outcome"), 6770, 1800)};
    // The place is the same as at level 3, but the figures are the shared outcome's: 5000 acres
    // here against 2500 for A's own.
    Append(expected, Details(6770, 2000, "5000", "40", "1.0", "1.0", "$3,100,000", "$50,000"));
    EXPECT_EQ(worst, expected);
}

TEST_F(DecisionTreeWorksheet, ChoosingAnAlternativeRedrawsOnlyItsPaneAndTheSameMayShowTwice)
{
    OpenSmallAnalysis(3);
    frm63DecisionTree* form = Show<frm63DecisionTree>();
    const std::vector<Placed> a = Texts(Pane(form, 1));
    // Pane 2 now shows what pane 1 shows, so both must equal the list saved before the choice.
    SmallAnalysisSteps::ChooseEntry(Combo(form, 2), LabelA);
    EXPECT_EQ(Texts(Pane(form, 2)), a);
    EXPECT_EQ(Texts(Pane(form, 1)), a);
    // Nothing on the worksheet writes: the file holds no pending change.
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        EXPECT_FALSE(alternative->IsDirty());
}

TEST_F(DecisionTreeWorksheet, WithOneAlternativeOnlyTheFirstPaneShowsAndWithNoneNothingIsDrawn)
{
    OpenSmallAnalysis(3);
    // The row is removed before the form is shown, because the form decides while it is being
    // built which panes to offer.
    g51Alternatives::DeleteAlternative(keyB);
    frm63DecisionTree* form = Show<frm63DecisionTree>();
    // Only the pane is hidden, while its label stays. isVisibleTo asks about visibility relative
    // to the form, so the answer does not depend on the form being on screen.
    EXPECT_FALSE(Pane(form, 2)->isVisibleTo(form));
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("Label1(2)"))->isVisibleTo(form));
    EXPECT_FALSE(Texts(Pane(form, 1)).empty());

    g51Alternatives::DeleteAlternative(keyA);
    // A second form is shown for the empty analysis, and the checks below use that one alone.
    frm63DecisionTree* empty = Show<frm63DecisionTree>();
    EXPECT_EQ(Combo(empty, 1)->count(), 0);
    EXPECT_TRUE(Pane(empty, 1)->Items().empty());
    EXPECT_FALSE(Pane(empty, 2)->isVisibleTo(empty));
    // Having nothing to draw is a normal state and must not bring up a message.
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(DecisionTreeWorksheet, AnAlternativeThatLostItsOutcomeRowsIsDrawnWithoutFailing)
{
    OpenSmallAnalysis(3);
    // Only the outcome rows go, so B is still listed and its pane still has to draw a full tree.
    Exec(QStringLiteral("DELETE FROM Outcomes WHERE ParentKey = ?1"), {keyB});
    frm63DecisionTree* form = Show<frm63DecisionTree>();
    // Each message becomes its own failure with its text, which tells more than a bare count
    // would.
    for (const auto& m : fake.Messages())
        ADD_FAILURE() << m.text.toStdString();
    const std::vector<Placed> texts = Texts(Pane(form, 2));
    ASSERT_EQ(texts.size(), 28u);
    // The outcomes come back empty: no size, no chance of success beyond the new default.
    EXPECT_EQ(std::get<0>(texts[8]), "Size:  0 acres. Control:  days");
}

} // namespace
