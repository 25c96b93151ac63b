#include "basic/frm11Intro.h"

namespace basic {

frm11Intro::frm11Intro(QWidget* parent) : tovala::frm11Intro(parent) {}

// The basic edition has no Setup section: section 1 shows the Situation introduction.
IntroductionPage::Text frm11Intro::Introduction(int section) const
{
    switch (section) {
    case 1:
    case 2:
        return tovala::frm11Intro::Introduction(2);
    case 3:
        return {"Objectives Section",
                4310,
                {"In the Objectives Section you identify and prioritize the suppression objectives "
                 "for this fire.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Safety Issues.  Describe the specific safety "
                 "concerns for this fire.",
                 "|CR|Worksheet 3: Describe Objectives.  Describe the suppression objectives for "
                 "this fire."}};
    case 4:
        return {"Alternatives Section",
                4410,
                {"In the Alternatives Section you identify and describe each of the alternatives "
                 "to be considered.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Alternatives.  List the alternative strategies to be "
                 "considered.",
                 "|CR|Worksheet 3: Outcomes.  Describe a single worst case outcome and a target "
                 "outcome for each alternative.  ",
                 "|CR|Worksheet 4: Probabilities.  Indicate the probability of achieving the "
                 "target outcome for each alternative.",
                 "|CR|Worksheet 5: Suppression Resources.  Identify the suppression resources "
                 "needed for each outcome."}};
    case 5:
        return {"Analysis Section",
                4510,
                {"The Analysis Section is where you determine the costs and impacts of each "
                 "outcome.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Safety Ratings.  Rate each outcome against the "
                 "safety issues identified in the Objectives Section.",
                 "|CR|Worksheet 3: Objective Ratings.  Rate each outcome against the criteria "
                 "identified in the Objectives Section.",
                 "|CR|Worksheet 4: Loss Analysis.  Estimate the potential impact on resources and "
                 "infrastructure threatened by the fire.",
                 "|CR|Worksheet 5: Cost Analysis.  Estimate the cost of suppressing the fire."}};
    case 6:
        return {"Comparison Section",
                4610,
                {"The Comparison Section shows how the alternatives compare, and allows you to "
                 "select an alternative.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Decision Tree.  Compare two alternatives at a time "
                 "by viewing the decision tree for each one.",
                 "|CR|Worksheet 3: Decision.  On this worksheet you select the alternative and "
                 "provide a rationale."}};
    case 7:
        return tovala::frm11Intro::Introduction(7);
    default:
        return {};
    }
}

} // namespace basic
