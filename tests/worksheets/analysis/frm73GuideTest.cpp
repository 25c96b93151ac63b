/*
 * Checks frm73Guide, a worksheet of fixed guidance texts where each button puts one topic into a
 * single label. TopicText supplies a topic with its layout codes, cmdShow_Click places it in the
 * label, and the label splits it into paragraphs with their own indents. The tests look at each of
 * these stages: the raw codes, the plain text and the finished paragraphs.
 */
#include "ComparisonFixture.h"
#include "SmallAnalysisSteps.h"

#include "frame/ui/a3Tovalaforms.h"
#include "platform/widgets/FLabel.h"
#include "worksheets/analysis/frm73Guide.h"

#include <QMenu>
#include <QPushButton>

namespace {

using tovala::frm73Guide;

class GuideWorksheet : public ComparisonFixture
{
protected:
    widgets::FLabel* Text(frm73Guide* form)
    {
        return form->findChild<widgets::FLabel*>(QStringLiteral("FLabel1"));
    }
    // The index in the name is also the topic's number, so button 4 shows TopicText(4).
    QPushButton* Button(frm73Guide* form, int index)
    {
        return form->findChild<QPushButton*>(QStringLiteral("cmdShow(%1)").arg(index));
    }
};

TEST_F(GuideWorksheet, OpensOnIncidentComplexityWithItsHeadingInBold)
{
    OpenFile();
    frm73Guide* form = Show<frm73Guide>();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w73"));
    const widgets::FLabel* label = Text(form);
    EXPECT_EQ(label->Caption(), frm73Guide::TopicText(0));
    ASSERT_FALSE(label->Paragraphs().empty());
    EXPECT_TRUE(label->PlainText().startsWith(QStringLiteral("Incident Complexity\n")));
    EXPECT_TRUE(label->PlainText().contains(
        QStringLiteral("Note: The following descriptions are only guidelines")));
    // The first topic arrives through the same handler as a button press, run once on opening.
    EXPECT_EQ(TraceLines(QStringLiteral("cmdShow_Click")).size(), 1);
}

TEST_F(GuideWorksheet, EachButtonReplacesTheWholeTextAndTheButtonsStandTypeFourFirst)
{
    OpenFile();
    frm73Guide* form = Show<frm73Guide>();
    // Listed by button index, not by position on the form. Each is the start of the plain text,
    // with the codes removed.
    const char* const headings[] = {"Incident Complexity",
                                    "Type 1:",
                                    "Type 2:",
                                    "Type 3:  (Extended Attack Incident)",
                                    "Type 4:  (Initial Attack Incident)",
                                    "Area Command:"};
    // Starts away from topic 0, which is shown already, so the first click must change the text.
    // The repeated 0 at the end shows that pressing the same button twice does not add the text
    // again.
    for (int index : {4, 3, 2, 1, 5, 0, 0}) {
        SCOPED_TRACE(index);
        SmallAnalysisSteps::ClickButton(Button(form, index));
        EXPECT_EQ(Text(form)->Caption(), frm73Guide::TopicText(index));
        EXPECT_TRUE(
            Text(form)->Caption().startsWith(QStringLiteral("|Before:60||Left:0||Right:0||B:1|")));
        EXPECT_TRUE(Text(form)->PlainText().startsWith(QString::fromLatin1(headings[index])));
    }
    // The indexes from top to bottom. Comparing each button with the one above it is enough to
    // prove the whole order.
    const int order[] = {0, 4, 3, 2, 1, 5};
    for (int k = 1; k < 6; ++k)
        EXPECT_LT(Button(form, order[k - 1])->y(), Button(form, order[k])->y());
    // A number after the last topic gives just the opening layout codes, with no text.
    EXPECT_EQ(frm73Guide::TopicText(6), QStringLiteral("|Before:60||Left:0||Right:0|"));
}

TEST_F(GuideWorksheet, ListsAreIndentedAndTheTextAfterTheTypeOneListReturnsToTheMargin)
{
    // TopicText is static, so the codes can be checked before there is a file or a form.
    const QString type1 = frm73Guide::TopicText(1);
    EXPECT_TRUE(type1.contains(
        QStringLiteral("|CR||Left:180|1. Usually all Command and General Staff positions")));
    EXPECT_TRUE(type1.contains(QStringLiteral("These numbers are guides only.|CR||Left:0|")));
    for (int index : {2, 3, 4})
        EXPECT_TRUE(frm73Guide::TopicText(index).contains(
            QStringLiteral("|CR|Characteristics:|CR||Left:180|1. ")))
            << index;
    OpenFile();
    frm73Guide* form = Show<frm73Guide>();
    form->cmdShow_Click(1);
    const auto& paragraphs = Text(form)->Paragraphs();
    // Guards the index below, and makes the first, the last but one and the last paragraph three
    // different ones.
    ASSERT_GE(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs.front().left, 0);
    // The last list item is still indented by 180, while the closing paragraph after it is back at
    // 0. Without the Left:0 code it would keep the indent of the list.
    EXPECT_EQ(paragraphs[paragraphs.size() - 2].left, 180);
    EXPECT_EQ(paragraphs.back().left, 0);
}

} // namespace
