#pragma once

#include <QString>
#include <vector>

namespace widgets {

// A stretch of label text in one weight.
struct LabelRun
{
    QString text;
    bool bold = false;
    bool operator==(const LabelRun&) const = default;
};

// One paragraph of a formatted label: its space before and its indents in twips, and its runs.
struct LabelParagraph
{
    int before = 0;
    int left = 0;
    int right = 0;
    std::vector<LabelRun> runs;
    bool operator==(const LabelParagraph&) const = default;
    // The paragraph's text without its weights.
    QString Text() const;
};

// Parses the caption markup of the formatted label. A tag stands between two "|" and is matched
// without regard to case:
//  - "CR" starts a paragraph (the caption always begins in a first paragraph);
//  - "B:1" and "B:0" switch bold on and off, across paragraphs;
//  - "BEFORE:n", "LEFT:n" and "RIGHT:n" (also "PARALEFT:n") set the space before and the left
//    and right indents, in twips, of the paragraph they stand in while it has no text yet and of
//    every paragraph after it; a value that is not a whole number leaves the tag without effect;
//  - any other tag is consumed and does nothing.
// A "|" without a closing "|" after it is text.
std::vector<LabelParagraph> ParseLabelMarkup(const QString& caption);

// The paragraphs' texts, one line each.
QString LabelPlainText(const std::vector<LabelParagraph>& paragraphs);

} // namespace widgets
