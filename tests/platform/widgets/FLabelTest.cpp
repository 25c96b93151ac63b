/*
 * Checks a label that takes caption text with |tag| markup and lays it out as a text document. The
 * caption goes in through SetCaption, comes back unchanged from Caption, and can also be read as
 * parsed paragraphs, as plain text or as document blocks. Spacing stays in twips in the parsed
 * paragraphs and appears in pixels as the margins of the document's blocks, while the widget's
 * width decides where lines wrap.
 */
#include "platform/widgets/FLabel.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Two |CR| tags make three paragraphs, and each BEFORE spaces the paragraph its |CR| has just
// begun.
const char* const AlternativesIntro =
    "In the Alternatives Section you identify and describe each of the alternatives to be "
    "considered.|CR||BEFORE:180|Worksheet 1: Introduction.  This page.|CR||BEFORE:90|Worksheet "
    "2: Strategies.  List the alternative strategies to be considered.";

TEST(FLabel, CaptionIsKeptAsSetAndShownWithoutMarkup)
{
    widgets::FLabel label;
    label.setObjectName("flbDescription");
    label.SetCaption(AlternativesIntro);
    EXPECT_EQ(label.Caption(), AlternativesIntro);
    ASSERT_EQ(label.Paragraphs().size(), 3u);
    EXPECT_EQ(label.Paragraphs()[1].before, 180);
    EXPECT_EQ(label.PlainText(),
              "In the Alternatives Section you identify and describe each of the alternatives to "
              "be considered.\nWorksheet 1: Introduction.  This page.\nWorksheet 2: Strategies.  "
              "List the alternative strategies to be considered.");
    EXPECT_EQ(label.Document().toPlainText(), label.PlainText());
}

TEST(FLabel, ParagraphsCarryTheirSpacingIndentsAndBoldRuns)
{
    widgets::FLabel label;
    // At 15 twips to a pixel, Left 180 gives a margin of 12, BEFORE 90 gives 6 and Right 30 gives
    // 2. No later tag resets Left, so the second paragraph has the 12 as well.
    label.SetCaption("|Left:180||B:1|Total|B:0| cost|CR||BEFORE:90||Right:30|next");
    const QTextDocument& document = label.Document();
    ASSERT_EQ(document.blockCount(), 2);
    const QTextBlock first = document.firstBlock();
    EXPECT_EQ(first.blockFormat().leftMargin(), 12);
    EXPECT_EQ(first.blockFormat().topMargin(), 0);
    const QTextBlock second = first.next();
    EXPECT_EQ(second.blockFormat().topMargin(), 6);
    EXPECT_EQ(second.blockFormat().leftMargin(), 12);
    EXPECT_EQ(second.blockFormat().rightMargin(), 2);
    QTextBlock::iterator run = first.begin();
    EXPECT_EQ(run.fragment().text(), "Total");
    EXPECT_EQ(run.fragment().charFormat().fontWeight(), QFont::Bold);
    ++run;
    EXPECT_EQ(run.fragment().text(), " cost");
    EXPECT_NE(run.fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(FLabel, TextWrapsToTheLabelsWidth)
{
    widgets::FLabel label;
    label.SetCaption(AlternativesIntro);
    label.resize(150, 400);
    // Kept as a number, because the later resize lays the same document out again.
    const qreal narrowHeight = label.Document().size().height();
    EXPECT_GT(label.Document().firstBlock().layout()->lineCount(), 1);
    EXPECT_LE(label.Document().idealWidth(), 150);
    // The layout's height can be fractional but a widget's is whole, so it is rounded up to leave
    // room for the last line.
    EXPECT_EQ(label.heightForWidth(150), std::ceil(narrowHeight));

    label.resize(2000, 400);
    EXPECT_EQ(label.Document().firstBlock().layout()->lineCount(), 1);
    EXPECT_LT(label.Document().size().height(), narrowHeight);
}

TEST(FLabel, NewCaptionReplacesTheOldText)
{
    widgets::FLabel label;
    label.SetCaption("|B:1|old|CR|text");
    label.SetCaption("new");
    EXPECT_EQ(label.Document().blockCount(), 1);
    EXPECT_EQ(label.Document().toPlainText(), "new");
    // The old caption never switched bold off, so bold carried over from it would show here.
    EXPECT_NE(label.Document().firstBlock().begin().fragment().charFormat().fontWeight(),
              QFont::Bold);
}

} // namespace
