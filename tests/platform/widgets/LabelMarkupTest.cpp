#include "platform/widgets/LabelMarkup.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Each paragraph as "{before,left,right}" and its text, bold runs in [ ], paragraphs joined by
// " / ".
QString describe(const std::vector<widgets::LabelParagraph>& paragraphs)
{
    QStringList parts;
    for (const widgets::LabelParagraph& paragraph : paragraphs) {
        QString part =
            QString("{%1,%2,%3}").arg(paragraph.before).arg(paragraph.left).arg(paragraph.right);
        for (const widgets::LabelRun& run : paragraph.runs)
            part += run.bold ? "[" + run.text + "]" : run.text;
        parts << part;
    }
    return parts.join(" / ");
}

struct MarkupCase
{
    const char* caption;
    const char* expected;
};

TEST(LabelMarkup, CaptionsParseIntoParagraphsRunsAndSpacing)
{
    const MarkupCase cases[] = {
        {"", "{0,0,0}"},
        {"Plain text", "{0,0,0}Plain text"},
        {"To create a new data file,|CR|click the New button.",
         "{0,0,0}To create a new data file, / {0,0,0}click the New button."},
        // The caption begins in a paragraph of its own, so a leading |CR| leaves it empty.
        {"|CR|x", "{0,0,0} / {0,0,0}x"},
        {"a|CR||CR|b", "{0,0,0}a / {0,0,0} / {0,0,0}b"},
        // Tags are matched without regard to case.
        {"a|cr|b|Cr|c", "{0,0,0}a / {0,0,0}b / {0,0,0}c"},
        {"|B:1|Bold|B:0| plain|b:1|again", "{0,0,0}[Bold] plain[again]"},
        // Bold lasts across paragraphs until switched off.
        {"|B:1|one|CR|two|B:0|three", "{0,0,0}[one] / {0,0,0}[two]three"},
        // A spacing tag right after |CR| sets the space before that paragraph and the ones
        // after; one before |CR| does the same for the paragraph that |CR| starts.
        {"Intro|CR||BEFORE:180|Worksheet 1|CR||BEFORE:90|Worksheet 2|CR|Worksheet 3",
         "{0,0,0}Intro / {180,0,0}Worksheet 1 / {90,0,0}Worksheet 2 / {90,0,0}Worksheet 3"},
        {"To create,|CR|click New.|BEFORE:180||CR|To review,|BEFORE:0||CR|click Open.",
         "{0,0,0}To create, / {0,0,0}click New. / {180,0,0}To review, / {0,0,0}click Open."},
        {"|BEFORE:90|First|CR|Second", "{90,0,0}First / {90,0,0}Second"},
        {"|Before:60|x", "{60,0,0}x"},
        // A setting met after text of its paragraph waits for the next paragraph.
        {"text|BEFORE:90|more|CR|next", "{0,0,0}textmore / {90,0,0}next"},
        {"|Left:180|a|CR|b|CR||Left:0||Right:0|c|CR||RIGHT:120|d",
         "{0,180,0}a / {0,180,0}b / {0,0,0}c / {0,0,120}d"},
        {"a|CR||PARALEFT:180|- Fire location|CR|- Access",
         "{0,0,0}a / {0,180,0}- Fire location / {0,180,0}- Access"},
        // Any other tag is consumed and does nothing.
        {"a|Unknown|b|FONT:Arial|c||d", "{0,0,0}abcd"},
        {"|B:2|x|BEFORE:lots|y|LEFT:|z", "{0,0,0}xyz"},
        {"|BEFORE: 45 |x", "{45,0,0}x"},
        {"|BEFORE:-45|x", "{0,0,0}x"},
        // A "|" without a closing one is text.
        {"50% | or more", "{0,0,0}50% | or more"},
        {"a|CR|b|", "{0,0,0}a / {0,0,0}b|"},
        {"|", "{0,0,0}|"},
        // Blanks are the caption's own and stay.
        {"Includes:|BEFORE:15||CR|   Management Objectives,",
         "{0,0,0}Includes: / {15,0,0}   Management Objectives,"},
    };
    for (const MarkupCase& c : cases)
        EXPECT_EQ(describe(widgets::ParseLabelMarkup(c.caption)).toStdString(), c.expected)
            << c.caption;
}

TEST(LabelMarkup, PlainTextHasOneLinePerParagraph)
{
    const auto paragraphs =
        widgets::ParseLabelMarkup("In the Situation Section you provide information about the "
                                  "fire.|CR||BEFORE:180|Worksheet 1: Introduction.  This page.");
    EXPECT_EQ(widgets::LabelPlainText(paragraphs).toStdString(),
              "In the Situation Section you provide information about the fire.\n"
              "Worksheet 1: Introduction.  This page.");
}

} // namespace
