#include "basic/frm11Intro.h"

namespace basic {

frm11Intro::frm11Intro(QWidget* parent) : tovala::frm11Intro(parent) {}

// The basic edition's introductions begin as the full edition's and describe its own, shorter
// worksheet lists; it has no Setup section, so section 1 shows the Situation introduction.
IntroductionPage::Text frm11Intro::Introduction(int section) const
{
    // The full edition's text of the section, its first pieces kept and the rest replaced.
    auto fromFull = [this](int full, int kept, const QStringList& own) {
        Text text = tovala::frm11Intro::Introduction(full);
        text.pieces = text.pieces.mid(0, kept) + own;
        return text;
    };
    switch (section) {
    case 1:
    case 2:
        return tovala::frm11Intro::Introduction(2);
    case 3:
        return fromFull(3, 3,
                        {"|CR|Worksheet 3: Describe Objectives.  Describe the suppression "
                         "objectives for this fire."});
    case 4:
        return fromFull(
            4, 2,
            {"|CR||BEFORE:90|Worksheet 2: Alternatives.  List the alternative strategies to be "
             "considered.",
             "|CR|Worksheet 3: Outcomes.  Describe a single worst case outcome and a target "
             "outcome for each alternative.  ",
             "|CR|Worksheet 4: Probabilities.  Indicate the probability of achieving the target "
             "outcome for each alternative.",
             "|CR|Worksheet 5: Suppression Resources.  Identify the suppression resources needed "
             "for each outcome."});
    case 5:
        return fromFull(5, 4,
                        {"|CR|Worksheet 4: Loss Analysis.  Estimate the potential impact on "
                         "resources and infrastructure threatened by the fire.",
                         "|CR|Worksheet 5: Cost Analysis.  Estimate the cost of suppressing the "
                         "fire."});
    case 6:
        return fromFull(6, 2,
                        {"|CR||BEFORE:90|Worksheet 2: Decision Tree.  Compare two alternatives at "
                         "a time by viewing the decision tree for each one.",
                         "|CR|Worksheet 3: Decision.  On this worksheet you select the alternative "
                         "and provide a rationale."});
    case 7:
        return tovala::frm11Intro::Introduction(7);
    default:
        return {};
    }
}

} // namespace basic
