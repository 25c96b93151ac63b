/*
 * Runs the w11 introduction form inside a started main window and checks what it shows for a given
 * section and edition. The usual path is to choose the edition, start the window with a data file,
 * load w11 through a3Tovalaforms and call Setup with a section number, then read the results from
 * child widgets found by object name. One table feeds a parameterized test of title, help topic,
 * paragraphs and menus; a second holds whole captions that a single test loops over. The remaining
 * tests reach the form through the section tabs, or ask for a section the edition lacks.
 */
#include "FrameFixture.h"

#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm02Tabs.h"
#include "frame/ui/frm11Intro.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/IndexTab.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

using tovala::frm02Tabs;
using tovala::frm11Intro;

namespace {

// One row of expectations for the parameterized test. It samples the parsed description through
// its first and last paragraphs and their number, while the complete wording is held in kTexts, so
// a change of text usually has to be made in both tables.
struct IntroCase
{
    // Passed to EditionFromStamp, whose result is dereferenced without a check, so it has to be a
    // name that function recognises. The rows use "Standard" and "Basic".
    const char* edition;
    // The number given to Setup and also the index of the section menu entry expected to be
    // checked. The same number can mean different content in the two editions: 1 is Setup in
    // Standard but Situation in Basic.
    int section;
    const char* title;
    // Can't be computed from the section number alone. Standard sections 1 to 6 fit 4010 + 100 *
    // section, such as 4310 for section 3, but 7 has 4810 and 8 has 4710, and Basic section 1 uses
    // 4210, the same topic as Standard section 2.
    int helpContext;
    const char* opening; // the first paragraph
    const char* last;    // the last paragraph
    // Counts the opening as well as one paragraph per worksheet. Standard section 2 describes
    // worksheets 1 to 3, which gives 1 + 3 = 4.
    int paragraphs;
};

// Standard covers sections 1 to 8. Basic has rows for 1 and 3 to 7; its section 2 has the same
// description as its section 1 and is listed in kTexts, and section 8, which Basic lacks, has a
// test of its own at the end.
const IntroCase kCases[] = {
    {"Standard", 1, "Setup Section", 4110,
     "The Setup Section is for preparing information that will be used later in the Tovala "
     "process.  If you have a Tovala Vure file, the information can be imported from it.  If you "
     "do not have a Tovala Vure file, you can enter information directly into the tables.",
     "Worksheet 6: Cost / Acre.  This table is used to estimate suppression costs based on "
     "historic cost per acre.",
     7},
    {"Standard", 2, "Situation Section", 4210,
     "In the Situation Section you provide information about the fire.",
     "Worksheet 3: Conditions.  Provide information about fuel conditions, weather, fire "
     "behavior, and availability of suppression resources.",
     4},
    {"Standard", 3, "Objectives Section", 4310,
     "In the Objectives Section you identify and prioritize the suppression objectives for this "
     "fire.",
     "Worksheet 4: Prioritize Objectives.  Within each category, indicate the relative priority "
     "of each objective.",
     5},
    // The last piece begins without a paragraph mark, so it joins the worksheet 6 sentence.
    {"Standard", 4, "Alternatives Section", 4410,
     "In the Alternatives Section you identify and describe each of the alternatives to be "
     "considered.",
     "Worksheet 6: FMZs.  If the fire could affect multiple Fire Management Zones (FMZs), a "
     "worksheet will be provided for indicating what percentage of the total fire area is in "
     "each FMZ.  If the fire will not affect multiple FMZs, this page is not shown.",
     7},
    {"Standard", 5, "Analysis Section", 4510,
     "The Analysis Section is where you determine the costs and impacts of each outcome.",
     "Worksheet 6: Summary.  This worksheet displays a summary of the costs and impacts for each "
     "outcome.",
     7},
    {"Standard", 6, "Comparison Section", 4610,
     "The Comparison Section shows how the alternatives compare, and allows you to select an "
     "alternative.",
     "Worksheet 5: Decision.  On this worksheet you select the alternative and provide a "
     "rationale.",
     6},
    // Report and Complexity take their help topics from the form numbers.
    {"Standard", 7, "Report Section", 4810,
     "In the Report Section you add any final text and select what to preview and print.",
     "Worksheet 3: Print Report.  Select the pages to print, preview the report, and print it.", 4},
    {"Standard", 8, "Complexity Section", 4710,
     "In the Complexity Section you identify the complexity elements for this fire and determine "
     "the overall complexity.",
     "Worksheet 4: Incident Type.  Indicate the complexity for this fire, based on the number of "
     "complexity elements present.",
     5},
    {"Basic", 1, "Situation Section", 4210,
     "In the Situation Section you provide information about the fire.",
     "Worksheet 3: Conditions.  Provide information about fuel conditions, weather, fire "
     "behavior, and availability of suppression resources.",
     4},
    {"Basic", 3, "Objectives Section", 4310,
     "In the Objectives Section you identify and prioritize the suppression objectives for this "
     "fire.",
     "Worksheet 3: Describe Objectives.  Describe the suppression objectives for this fire.", 4},
    {"Basic", 4, "Alternatives Section", 4410,
     "In the Alternatives Section you identify and describe each of the alternatives to be "
     "considered.",
     "Worksheet 5: Suppression Resources.  Identify the suppression resources needed for each "
     "outcome.",
     6},
    {"Basic", 5, "Analysis Section", 4510,
     "The Analysis Section is where you determine the costs and impacts of each outcome.",
     "Worksheet 5: Cost Analysis.  Estimate the cost of suppressing the fire.", 6},
    {"Basic", 6, "Comparison Section", 4610,
     "The Comparison Section shows how the alternatives compare, and allows you to select an "
     "alternative.",
     "Worksheet 3: Decision.  On this worksheet you select the alternative and provide a "
     "rationale.",
     4},
    {"Basic", 7, "Report Section", 4810,
     "In the Report Section you add any final text and select what to preview and print.",
     "Worksheet 3: Print Report.  Select the pages to print, preview the report, and print it.", 4},
};

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test.
// TestWithParam would bring in a second Test base, so it can't be combined with FrameFixture.
class Introduction : public FrameFixture, public ::testing::WithParamInterface<IntroCase>
{
};

// Runs once per row of kCases, each time with a new fixture object, so no row depends on the form
// or menu state another row left in its window.
TEST_P(Introduction, ShowsTheSectionTitleAndDescription)
{
    // The reference stays valid for the whole test because googletest keeps the parameter value
    // alive while the test runs.
    const IntroCase& c = GetParam();
    // The edition is set before the window starts, and the other tests that choose an edition keep
    // the same order. Setup later picks the title and text to suit this edition.
    UseEdition(*EditionFromStamp(QString::fromLatin1(c.edition)));
    StartWithDatafile();
    window->EnableEditMenu();
    // The form is requested by its worksheet name, and qobject_cast gives null if the result is
    // null or of another class. The assertion below then ends this test before intro is
    // dereferenced.
    auto* intro = qobject_cast<frm11Intro*>(a3Tovalaforms::LoadForm(QStringLiteral("w11")));
    ASSERT_NE(intro, nullptr);
    // Loading the form does not say which section to describe; this call does, and the checks that
    // follow depend on it.
    intro->Setup(c.section);

    EXPECT_EQ(intro->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
              QString::fromLatin1(c.title));
    EXPECT_EQ(intro->HelpContextID(), c.helpContext);
    // Looked up by object name and type together, so renaming the label or changing its class
    // makes this null and stops the test at the assertion.
    const auto* description = intro->findChild<widgets::FLabel*>(QStringLiteral("flbDescription"));
    ASSERT_NE(description, nullptr);
    const auto& paragraphs = description->Paragraphs();
    // An assertion rather than an expectation, because the lines below use front(), back() and the
    // indexes 1 and 2. The smallest count in the table is 4, so these elements exist once the
    // sizes match.
    ASSERT_EQ(static_cast<int>(paragraphs.size()), c.paragraphs);
    EXPECT_EQ(paragraphs.front().Text(), QString::fromLatin1(c.opening));
    EXPECT_EQ(paragraphs.back().Text(), QString::fromLatin1(c.last));
    // Worksheet 1 follows the opening with the wide space, the list starts with the narrow one.
    EXPECT_EQ(paragraphs[1].Text(), QStringLiteral("Worksheet 1: Introduction.  This page."));
    // These values come from the BEFORE marks in the caption: |BEFORE:180| stands in front of
    // worksheet 1, which is paragraph 1, and |BEFORE:90| in front of worksheet 2, which is
    // paragraph 2. Paragraph 0 is the opening and carries no such mark.
    EXPECT_EQ(paragraphs[1].before, 180);
    EXPECT_EQ(paragraphs[2].before, 90);

    // CurrentWorksheet is state shared through a3Tovalaforms, not a member of the form, so this
    // shows that loading the form also updated the frame's record of where the user is.
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    // The menu follows the section number and not the title. For Basic section 1 the entry at
    // index 1 must be checked although the page is titled "Situation Section".
    EXPECT_TRUE(window->mnuSection(c.section)->isChecked());
    // The introduction is worksheet 1 in every row, so this index is fixed while the section index
    // varies.
    EXPECT_TRUE(window->mnuWorksheet(1)->isChecked());
    // EnableEditMenu ran before the form was loaded, so this entry is expected to be disabled as a
    // result of showing the introduction and not because it was never enabled.
    EXPECT_FALSE(window->mnuTop(4)->menuAction()->isEnabled());
}

// Creates one test per row, numbered from 0 in table order: 0 to 7 are the Standard rows and 8 to
// 13 the Basic ones. Inserting a row in the middle renumbers the tests after it, which matters to
// anyone filtering by number.
INSTANTIATE_TEST_SUITE_P(BothEditions, Introduction, ::testing::ValuesIn(kCases));

// The exact texts of one section, piece by piece, with the blanks that end some pieces.
using IntroductionText = FrameFixture;

// Goes through the tab control instead of calling LoadForm and Setup, so it also covers the path
// from a chosen tab to the filled description. It chooses no edition itself and expects the
// Standard wording.
TEST_F(IntroductionText, AlternativesSectionTextIsExact)
{
    StartWithDatafile();
    // Selecting tab 4 has to load the introduction and set it up for section 4 before this call
    // returns, since the label is looked up straight afterwards.
    window->Tabs()->vsTab1()->SetCurrTab(4);
    const auto* description = window->findChild<widgets::FLabel*>(QStringLiteral("flbDescription"));
    ASSERT_NE(description, nullptr);
    // Caption gives the text with its |CR| and |BEFORE| marks still in place, unlike Paragraphs,
    // which gives the split result. The two blanks after "worst case." come before the |CR| mark
    // and are part of the expected value.
    EXPECT_EQ(description->Caption(),
              QStringLiteral(
                  "In the Alternatives Section you identify and describe each of the alternatives "
                  "to be considered.|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
                  "|CR||BEFORE:90|Worksheet 2: Strategies.  List the alternative strategies to be "
                  "considered.|CR|Worksheet 3: Outcomes.  For each strategy, describe possible "
                  "outcomes: target, fallback, and worst case.  |CR|Worksheet 4: Probabilities.  "
                  "Indicate the probability of achieving the target and fallback outcomes for each "
                  "alternative.|CR|Worksheet 5: Suppression Resources.  Identify the suppression "
                  "resources needed for each outcome.|CR|Worksheet 6: FMZs.  If the fire could "
                  "affect multiple Fire Management Zones (FMZs), a worksheet will be provided for "
                  "indicating what percentage of the total fire area is in each FMZ.  If the fire "
                  "will not affect multiple FMZs, this page is not shown."));
}

// Every section's description of both editions, character for character.
struct TextCase
{
    const char* edition;
    int section;
    // The whole marked-up caption. |CR| separates paragraphs, so the number of marks plus one must
    // agree with the paragraph count in kCases: Standard section 2 has three marks and four
    // paragraphs.
    const char* text;
};

// Adjacent literals are joined without anything between them, so a blank at a line break must be
// written inside the quotes. Rows are grouped by edition because the loop below restarts the
// window whenever the edition changes; in this order it starts twice, at the first Standard row
// and the first Basic row.
const TextCase kTexts[] = {
    {"Standard", 1,
     "The Setup Section is for preparing information that will be used later in the "
     "Tovala process.  If you have a Tovala Vure file, the information can be imported "
     "from it.  If you do not have a Tovala Vure file, you can enter information directly "
     "into the tables."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Import Data.  Import information from a Tovala Vure "
     "file."
     "|CR|Worksheet 3: Management Goals.  Management goals will be used to ensure that "
     "suppression objectives are consistent with resource management objectives for the "
     "area."
     "|CR|Worksheet 4: NVC Table.  The NVC Table will be used to compute impacts in the "
     "Analysis Section."
     "|CR|Worksheet 5: Suppression Resource List.  You will select suppression resources "
     "from this list in the Alternatives Section."
     "|CR|Worksheet 6: Cost / Acre.  This table is used to estimate suppression costs "
     "based on historic cost per acre."},
    {"Standard", 2,
     "In the Situation Section you provide information about the fire."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: General Information.  Standard information about the "
     "fire such as name and dates."
     "|CR|Worksheet 3: Conditions.  Provide information about fuel conditions, weather, "
     "fire behavior, and availability of suppression resources."},
    {"Standard", 3,
     "In the Objectives Section you identify and prioritize the suppression objectives "
     "for this fire."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Safety Issues.  Describe the specific safety concerns "
     "for this fire."
     "|CR|Worksheet 3: List Objectives.  Describe the suppression objectives for this "
     "fire."
     "|CR|Worksheet 4: Prioritize Objectives.  Within each category, indicate the "
     "relative priority of each objective."},
    {"Standard", 4,
     "In the Alternatives Section you identify and describe each of the alternatives to "
     "be considered."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Strategies.  List the alternative strategies to be "
     "considered."
     "|CR|Worksheet 3: Outcomes.  For each strategy, describe possible outcomes: target, "
     "fallback, and worst case.  "
     "|CR|Worksheet 4: Probabilities.  Indicate the probability of achieving the target "
     "and fallback outcomes for each alternative."
     "|CR|Worksheet 5: Suppression Resources.  Identify the suppression resources needed "
     "for each outcome."
     "|CR|Worksheet 6: FMZs.  If the fire could affect multiple Fire Management Zones "
     "(FMZs), a worksheet will be provided for indicating what percentage of the total "
     "fire area is in each FMZ.  If the fire will not affect multiple FMZs, this page is "
     "not shown."},
    {"Standard", 5,
     "The Analysis Section is where you determine the costs and impacts of each outcome."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Safety Ratings.  Rate each outcome against the safety "
     "issues identified in the Objectives Section."
     "|CR|Worksheet 3: Objective Ratings.  Rate each outcome against the criteria "
     "identified in the Objectives Section."
     "|CR|Worksheet 4: FIL.  Determine the Fire Intensity Level (FIL) to be used in "
     "computing impacts on natural resources."
     "|CR|Worksheet 5: Values Threatened.  Indicate the impact on individual items such "
     "as structures affected by the fire."
     "|CR|Worksheet 6: Summary.  This worksheet displays a summary of the costs and "
     "impacts for each outcome."},
    {"Standard", 6,
     "The Comparison Section shows how the alternatives compare, and allows you to select "
     "an alternative."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Graph.  A graphical view of the relative impacts and "
     "costs of the alternatives."
     "|CR|Worksheet 3: Decision Tree.  Compare two alternatives at a time by viewing the "
     "decision tree for each one."
     "|CR|Worksheet 4: Matrix.  A table showing the numbers for each outcome and "
     "alternative."
     "|CR|Worksheet 5: Decision.  On this worksheet you select the alternative and "
     "provide a rationale."},
    {"Standard", 7,
     "In the Report Section you add any final text and select what to preview and print."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Topics.  Add instructions and information not covered "
     "elsewhere in the process."
     "|CR|Worksheet 3: Print Report.  Select the pages to print, preview the report, and "
     "print it."},
    {"Standard", 8,
     "In the Complexity Section you identify the complexity elements for this fire and "
     "determine the overall complexity."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Complexity Analysis.  For each complexity category, "
     "indicate which elements are present in the current fire."
     "|CR|Worksheet 3: Guidelines.  A description of the complexity guidelines for each "
     "incident type."
     "|CR|Worksheet 4: Incident Type.  Indicate the complexity for this fire, based on "
     "the number of complexity elements present."},
    {"Basic", 1,
     "In the Situation Section you provide information about the fire."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: General Information.  Standard information about the "
     "fire such as name and dates."
     "|CR|Worksheet 3: Conditions.  Provide information about fuel conditions, weather, "
     "fire behavior, and availability of suppression resources."},
    {"Basic", 2,
     "In the Situation Section you provide information about the fire."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: General Information.  Standard information about the "
     "fire such as name and dates."
     "|CR|Worksheet 3: Conditions.  Provide information about fuel conditions, weather, "
     "fire behavior, and availability of suppression resources."},
    {"Basic", 3,
     "In the Objectives Section you identify and prioritize the suppression objectives "
     "for this fire."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Safety Issues.  Describe the specific safety concerns "
     "for this fire."
     "|CR|Worksheet 3: Describe Objectives.  Describe the suppression objectives for this "
     "fire."},
    {"Basic", 4,
     "In the Alternatives Section you identify and describe each of the alternatives to "
     "be considered."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Alternatives.  List the alternative strategies to be "
     "considered."
     "|CR|Worksheet 3: Outcomes.  Describe a single worst case outcome and a target "
     "outcome for each alternative.  "
     "|CR|Worksheet 4: Probabilities.  Indicate the probability of achieving the target "
     "outcome for each alternative."
     "|CR|Worksheet 5: Suppression Resources.  Identify the suppression resources needed "
     "for each outcome."},
    {"Basic", 5,
     "The Analysis Section is where you determine the costs and impacts of each outcome."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Safety Ratings.  Rate each outcome against the safety "
     "issues identified in the Objectives Section."
     "|CR|Worksheet 3: Objective Ratings.  Rate each outcome against the criteria "
     "identified in the Objectives Section."
     "|CR|Worksheet 4: Loss Analysis.  Estimate the potential impact on resources and "
     "infrastructure threatened by the fire."
     "|CR|Worksheet 5: Cost Analysis.  Estimate the cost of suppressing the fire."},
    {"Basic", 6,
     "The Comparison Section shows how the alternatives compare, and allows you to select "
     "an alternative."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Decision Tree.  Compare two alternatives at a time by "
     "viewing the decision tree for each one."
     "|CR|Worksheet 3: Decision.  On this worksheet you select the alternative and "
     "provide a rationale."},
    {"Basic", 7,
     "In the Report Section you add any final text and select what to preview and print."
     "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
     "|CR||BEFORE:90|Worksheet 2: Topics.  Add instructions and information not covered "
     "elsewhere in the process."
     "|CR|Worksheet 3: Print Report.  Select the pages to print, preview the report, and "
     "print it."},
};

// Checks all rows in one test so that sections of the same edition share a running window. Text
// left over from the section shown before would appear as a mismatch in the next row.
TEST_F(IntroductionText, EverySectionsDescriptionIsExactInBothEditions)
{
    // Remembers the edition the window was started with. It matches no row at first, so the first
    // row always goes through the start below.
    QString edition;
    for (const TextCase& c : kTexts) {
        // Adds the row to failure messages, for example "Basic 4". Without it, failures from
        // different rows would all point to the same source line.
        SCOPED_TRACE(QStringLiteral("%1 %2")
                         .arg(QString::fromLatin1(c.edition))
                         .arg(c.section)
                         .toStdString());
        if (edition != QLatin1String(c.edition)) {
            // On the first row there may be no window yet. Later, the old one is closed while the
            // object still exists and then destroyed, so it is gone before the edition changes and
            // a new window starts.
            if (window) {
                window->close();
                window.reset();
            }
            edition = QString::fromLatin1(c.edition);
            UseEdition(*EditionFromStamp(edition));
            StartWithDatafile();
        }
        auto* intro = qobject_cast<frm11Intro*>(a3Tovalaforms::LoadForm(QStringLiteral("w11")));
        // A failure here ends the whole test and skips the remaining rows, whereas a wrong caption
        // below is only recorded and the loop goes on.
        ASSERT_NE(intro, nullptr);
        intro->Setup(c.section);
        EXPECT_EQ(intro->findChild<widgets::FLabel*>(QStringLiteral("flbDescription"))->Caption(),
                  QString::fromLatin1(c.text));
    }
}

// The basic edition has no Complexity section: its title and help topic stay as they were and
// the description is empty.
TEST_F(IntroductionText, BasicEditionWithoutTheSectionKeepsTitleAndEmptiesTheDescription)
{
    UseEdition(Edition::Basic);
    StartWithDatafile();
    // The first title check expects the text of a form on which no section has been set up. Any
    // worksheet opened during the start is unloaded so that LoadForm does not hand back a form
    // that already has a title.
    a3Tovalaforms::UnloadCurrentWorksheet();
    auto* intro = qobject_cast<frm11Intro*>(a3Tovalaforms::LoadForm(QStringLiteral("w11")));
    ASSERT_NE(intro, nullptr);
    // Both labels are fetched once and read after several Setup calls, which relies on Setup
    // changing the existing labels rather than replacing them.
    const auto* title = intro->findChild<QLabel*>(QStringLiteral("lblTitle"));
    const auto* description = intro->findChild<widgets::FLabel*>(QStringLiteral("flbDescription"));
    intro->Setup(8);
    // This is the title the form has before any successful Setup, so a section the edition lacks
    // must leave it untouched.
    EXPECT_EQ(title->text(), QStringLiteral("Description of Section"));
    // Qt treats a null and an empty QString as equal, so this accepts either.
    EXPECT_EQ(description->Caption(), QString());
    // Fills in a section that Basic does have, then asks for 8 again. Title and help topic must
    // remain those of section 3, while the description must be emptied; the first call to Setup(8)
    // alone could not tell clearing the text from never setting it.
    intro->Setup(3);
    intro->Setup(8);
    EXPECT_EQ(title->text(), QStringLiteral("Objectives Section"));
    EXPECT_EQ(intro->HelpContextID(), 4310);
    EXPECT_EQ(description->Caption(), QString());
    // Asking for a section that doesn't exist in this edition must not leave the worksheet: w11 is
    // still the current one.
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
}

} // namespace
