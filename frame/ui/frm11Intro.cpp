/*
 * Supplies the introduction page of each of the eight sections with one common layout and a fixed
 * text. The constructor hands the layout to SectionIntroduction, and the text is asked for
 * separately, by section number, through the Introduction override, which builds a new Text on
 * each call. Nothing is stored here, so what the page says depends on the section number alone and
 * not on the fire's data.
 */
#include "frame/ui/frm11Intro.h"

namespace tovala {

namespace {

IntroductionPage::Layout designLayout()
{
    // The values are matched to the members of Layout by position: one size, then three
    // rectangles, each as left, top, width and height. The rectangles share a type, so two of them
    // swapped would still compile. The first one ends at 840 + 5415 = 6255 across and 840 + 5535 =
    // 6375 down, inside the 11850 by 7350 of the size.
    return {QSize(11850, 7350), QRect(840, 840, 5415, 5535), QRect(240, 240, 3792, 252),
            QRect(600, 540, 4275, 4815)};
}

} // namespace

// Only the layout can be passed here. While the base constructor runs, a virtual call does not
// reach this class yet, so Introduction must not be needed before construction is done.
frm11Intro::frm11Intro(QWidget* parent) : SectionIntroduction(designLayout(), parent) {}

// The help topics follow the form numbers, so Report (forms 8x) has 4810 and Complexity
// (forms 7x) 4710.
IntroductionPage::Text frm11Intro::Introduction(int section) const
{
    // Each topic number is written out because no single formula gives them all: 4010 + 100 *
    // section holds for sections 1 to 6 (section 3 gives 4310), but for 7 it would give 4710, the
    // topic of section 8.
    switch (section) {
    case 1:
        // The parts are the title, the help topic and the list of text pieces. Neighbouring
        // literals without a comma between them are joined by the compiler into one piece, so a
        // comma lost between two pieces merges them without an error. General sentences come
        // first, then kIntroductionThisPage, then the worksheets. The first worksheet piece
        // carries |BEFORE:90| after its |CR|, the later ones |CR| alone; a worksheet put in front
        // must take that marker over.
        return {
            "Setup Section",
            4110,
            {"The Setup Section is for preparing information that will be used later in the "
             "Tovala process.  ",
             "If you have a Tovala Vure file, the information can be imported from it.  ",
             "If you do not have a Tovala Vure file, you can enter information directly into "
             "the tables.",
             kIntroductionThisPage,
             "|CR||BEFORE:90|Worksheet 2: Import Data.  Import information from a Tovala Vure "
             "file.",
             "|CR|Worksheet 3: Management Goals.  Management goals will be used to ensure that "
             "suppression objectives are consistent with resource management objectives for "
             "the area.",
             "|CR|Worksheet 4: NVC Table.  The NVC Table will be used to compute impacts in the "
             "Analysis Section.",
             "|CR|Worksheet 5: Suppression Resource List.  You will select suppression "
             "resources from this list in the Alternatives Section.",
             "|CR|Worksheet 6: Cost / Acre.  This table is used to estimate suppression costs "
             "based on historic cost per acre."}};
    // The list starts at Worksheet 2 here and in the other sections, because Worksheet 1 is this
    // page itself. The numbers are plain text, so they must be changed by hand when a worksheet is
    // added or moved.
    case 2:
        return {
            "Situation Section",
            4210,
            {"In the Situation Section you provide information about the fire.",
             kIntroductionThisPage,
             "|CR||BEFORE:90|Worksheet 2: General Information.  Standard information about the "
             "fire such as name and dates.",
             "|CR|Worksheet 3: Conditions.  Provide information about fuel conditions, weather, "
             "fire behavior, and availability of suppression resources."}};
    case 3:
        return {"Objectives Section",
                4310,
                {"In the Objectives Section you identify and prioritize the suppression objectives "
                 "for this fire.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Safety Issues.  Describe the specific safety "
                 "concerns for this fire.",
                 "|CR|Worksheet 3: List Objectives.  Describe the suppression objectives for this "
                 "fire.",
                 "|CR|Worksheet 4: Prioritize Objectives.  Within each category, indicate the "
                 "relative priority of each objective."}};
    // The text is the same for every fire, so the FMZ worksheet is listed even when it is not
    // shown; the last piece tells the user so. That piece has no |CR| of its own, and the blanks
    // ending the piece before it keep the two sentences apart.
    case 4:
        return {"Alternatives Section",
                4410,
                {"In the Alternatives Section you identify and describe each of the alternatives "
                 "to be considered.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Strategies.  List the alternative strategies to be "
                 "considered.",
                 "|CR|Worksheet 3: Outcomes.  For each strategy, describe possible outcomes: "
                 "target, fallback, and worst case.  ",
                 "|CR|Worksheet 4: Probabilities.  Indicate the probability of achieving the "
                 "target and fallback outcomes for each alternative.",
                 "|CR|Worksheet 5: Suppression Resources.  Identify the suppression resources "
                 "needed for each outcome.",
                 "|CR|Worksheet 6: FMZs.  If the fire could affect multiple Fire Management Zones "
                 "(FMZs), a worksheet will be provided for indicating what percentage of the total "
                 "fire area is in each FMZ.  ",
                 "If the fire will not affect multiple FMZs, this page is not shown."}};
    // Worksheets 2 and 3 name the Objectives Section in their text, so a change to that section's
    // title must be repeated here.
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
                 "|CR|Worksheet 4: FIL.  Determine the Fire Intensity Level (FIL) to be used in "
                 "computing impacts on natural resources.",
                 "|CR|Worksheet 5: Values Threatened.  Indicate the impact on individual items "
                 "such as structures affected by the fire.",
                 "|CR|Worksheet 6: Summary.  This worksheet displays a summary of the costs and "
                 "impacts for each outcome."}};
    case 6:
        return {"Comparison Section",
                4610,
                {"The Comparison Section shows how the alternatives compare, and allows you to "
                 "select an alternative.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Graph.  A graphical view of the relative impacts and "
                 "costs of the alternatives.",
                 "|CR|Worksheet 3: Decision Tree.  Compare two alternatives at a time by viewing "
                 "the decision tree for each one.",
                 "|CR|Worksheet 4: Matrix.  A table showing the numbers for each outcome and "
                 "alternative.",
                 "|CR|Worksheet 5: Decision.  On this worksheet you select the alternative and "
                 "provide a rationale."}};
    case 7:
        return {"Report Section",
                4810,
                {"In the Report Section you add any final text and select what to preview and "
                 "print.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Topics.  Add instructions and information not "
                 "covered elsewhere in the process.",
                 "|CR|Worksheet 3: Print Report.  Select the pages to print, preview the report, "
                 "and print it."}};
    case 8:
        return {"Complexity Section",
                4710,
                {"In the Complexity Section you identify the complexity elements for this fire and "
                 "determine the overall complexity.",
                 kIntroductionThisPage,
                 "|CR||BEFORE:90|Worksheet 2: Complexity Analysis.  For each complexity category, "
                 "indicate which elements are present in the current fire.",
                 "|CR|Worksheet 3: Guidelines.  A description of the complexity guidelines for "
                 "each incident type.",
                 "|CR|Worksheet 4: Incident Type.  Indicate the complexity for this fire, based on "
                 "the number of complexity elements present."}};
    // A number outside 1 to 8 gives an empty Text instead of an error.
    default:
        return {};
    }
}

} // namespace tovala
