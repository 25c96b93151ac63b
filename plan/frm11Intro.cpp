/*
 * Supplies the content of a section's introduction page: a title, a help number and a list of text
 * lines for each of five sections. The constructor hands one fixed layout to the base class, so
 * the sections differ only in their text. Introduction chooses the text by section number alone
 * and keeps no state, so it may be called in any order and any number of times.
 */
#include "plan/frm11Intro.h"

namespace marvik {

namespace {

// The last two rectangles fit the 5595 by 5535 of the first when counted from its corner: 600 +
// 4455 = 5055 across and 540 + 4755 = 5295 down. Resizing one of them means checking these sums
// again.
IntroductionPage::Layout designLayout()
{
    return {QSize(12555, 8025), QRect(360, 360, 5595, 5535), QRect(240, 240, 5115, 252),
            QRect(600, 540, 4455, 4755)};
}

} // namespace

// The layout comes from a free function, not a member, because it is needed before the base class
// and this object are constructed.
frm11Intro::frm11Intro(QWidget* parent) : SectionIntroduction(designLayout(), parent) {}

// The number after each title follows the section: 3010 + 100 * section, so 3110 for section 1 and
// 3510 for section 5.
IntroductionPage::Text frm11Intro::Introduction(int section) const
{
    // The worksheet numbers are part of the text and start at 2, as this page is itself worksheet
    // 1. Nothing ties them to the real worksheets, so adding or moving a worksheet means editing
    // the text here too.
    switch (section) {
    // Only a comma starts a new entry; neighbouring literals without one are joined by the
    // compiler. This list has seven entries: the opening text, the shared line and worksheets 2 to
    // 6. A lost comma would merge two entries without an error.
    case 1:
        return {"Marvik - Stage I: Initial Assessment Section",
                3110,
                {"In Stage I you provide information about the fire and assess whether managing "
                 "for benefits is appropriate.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: General Information.  Standard information about "
                 "the fire such as name and dates.",
                 "|CR|Worksheet 3: Describe Conditions.  Provide information about fuel "
                 "conditions, weather, fire behavior, and availability of suppression resources.",
                 "|CR|Worksheet 4: Risk Chart.  Use the Risk Chart to assess the relative risk of "
                 "the fire.",
                 "|CR|Worksheet 5: Response Decision.  Answer a series of questions to determine "
                 "whether managing for benefits is appropriate for this fire.",
                 "|CR|Worksheet 6: Next Step.  Describes what to do next, depending on the "
                 "results of the Response Decision."}};
    case 2:
        return {"Marvik - Stage II: Short-term Implementation Actions",
                3210,
                {"In Stage II you describe the short-term implementation actions and assess "
                 "whether a Stage III Long-term Action Document needs to be developed.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Short-term Actions.  Describe the short-term "
                 "implementation actions for the fire.",
                 "|CR|Worksheet 3: Complexity Analysis.  Determine the relative complexity of the "
                 "fire based on numeric values for a series of complexity elements.",
                 "|CR|Worksheet 4: Stage III Need Assessment.  Assess whether a Stage III "
                 "Long-term Action Document is needed or if Stage II implementation directions "
                 "are adequate.",
                 "|CR|Worksheet 5: Next Step.  Describes what to do next, depending on the "
                 "results of the Stage III Need Assessment."}};
    // The last entry carries no worksheet number because it continues worksheet 3, so three
    // entries describe two worksheets.
    case 3:
        return {"Marvik - Stage III: Long-term Implementation Actions",
                3310,
                {"In Stage III you describe the long-term implementation actions for the fire.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Long-term Implementation Actions.  Describe the "
                 "long-term implementation actions for the fire.",
                 "|CR|Worksheet 3: Import / Export.  You can import Stage III text from another "
                 "Marvik file.",
                 "|CR|You can also export the Stage III document to a word processor.  "}};
    case 4:
        return {"Marvik Report Section",
                3410,
                {"In the Marvik Report Section you determine what worksheets to print.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Table of Contents.  Track which documentation "
                 "products are needed, and whether each one has been completed.",
                 "|CR|Worksheet 3: Preview and Print.  Select individual pages to preview and "
                 "print."}};
    // Two worksheets here are called Next Step. Worksheet 3 follows the Revalidation and worksheet
    // 5 the need assessment, which match results 3 and 4 of frm19Status.
    case 5:
        return {"Periodic Fire Assessment Section",
                3510,
                {"In the Periodic Fire Assessment Section you review decisions about whether "
                 "managing for benefits is appropriate and whether a Stage III Long-term Action "
                 "Document is needed.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Revalidation.  Answer a series of questions to "
                 "determine whether managing for benefits is still appropriate for this fire.",
                 "|CR|Worksheet 3: Next Step.  Describes what to do next, depending on the "
                 "results of the Revalidation.",
                 "|CR|Worksheet 4: Stage III Need Assessment.  Reassess whether a Stage III "
                 "Long-term Action Document is needed or if Stage II implementation directions "
                 "are adequate.",
                 "|CR|Worksheet 5: Next Step.  Describes what to do next, depending on the "
                 "results of the Stage III Need Assessment."}};
    // A section outside 1 to 5 gets an empty Text, not an error.
    default:
        return {};
    }
}

} // namespace marvik
