/*
 * Holds the worksheet tables of both editions: which form, section, tab and caption belong to an
 * ID, and which steps run when the user leaves the page. Worksheets picks the table, and
 * WorksheetDispatch looks up rows in it. For the page on screen, UpdateCurrentWorksheet runs the
 * row's commit steps in list order; UnloadCurrentWorksheet then deletes the form and runs the
 * releases.
 */
#include "frame/ui/TovalaWorksheets.h"

namespace tovala {

namespace {

using ModelSteps::Commit;
using ModelSteps::Release;

// An empty commit list means that leaving the page runs no save step. releases name the cached
// data to drop once the form is gone, and editMenu is what SetupFrame reads to switch the Edit
// menu.
WorksheetRow row(const char* id, const char* form, int section, int tab, const char* caption,
                 std::vector<CommitStep> commit, bool editMenu, std::vector<Release> releases = {})
{
    WorksheetRow r = MakeRow(id, form, section, tab, caption);
    r.commit = std::move(commit);
    r.releases = std::move(releases);
    r.editMenu = editMenu;
    // These two flags hang on the ID, so they hold in both editions; a renamed worksheet would
    // lose its flag without an error.
    r.hourglass = r.id == QLatin1String("w63");
    r.copiesResourceList = r.id == QLatin1String("w45");
    return r;
}

// The introduction, tab 1 of every section, shown with the section's number.
WorksheetRow introduction()
{
    // With this setting the dispatch passes the section to Setup(n), so SetupIntroduction(3) ends
    // in Setup(3). The registered form must be a NumberedPage, otherwise showing it reports a
    // missing step.
    WorksheetRow r = row("w11", "frm11Intro", 0, 1, "Introduction", {}, false);
    r.setup = SetupArgument::Section;
    return r;
}

// Runs SaveChanges of the form itself, so a form listed with it must override that method; the
// Commit values go to ModelSteps::Run instead.
const FormStep Save = FormStep::SaveChanges;

// Take the section from the third argument, not from the ID: w82 and w83 belong to section 7,
// while w72 to w74 belong to section 8.
std::vector<WorksheetRow> standardRows()
{
    std::vector<WorksheetRow> rows{
        introduction(),
        row("w12", "frm12Import", 1, 2, "Import Data", {}, false,
            {Release::ReleaseFMZs, Release::ReleaseSRTypes, Release::ReleaseAlternatives}),
        row("w13", "frm13RMAs", 1, 3, "Resource Objectives", {Commit::SaveRMAs}, true),
        row("w14", "frm14NVCTable", 1, 4, "NVC Table", {Save}, true),
        row("w15", "frm15SRMaster", 1, 5, "Suppression Resource List", {Save}, true,
            {Release::ReleaseSRTypes, Release::ReleaseAlternatives}),
        row("w16", "frm16CostPerAcre", 1, 6, "Cost / Acre", {Save}, false),
        row("w22", "frm22General", 2, 2, "General Information", {Commit::SaveSituationItems}, true),
        row("w23", "frm23Situation", 2, 3, "Conditions", {Commit::SaveSituationItems}, true),
        row("w32", "frm32SafetyIssues", 3, 2, "Safety Issues", {Save}, true,
            {Release::ReleaseAlternatives}),
        row("w33", "frm33Objectives", 3, 3, "Describe Objectives", {Save}, true,
            {Release::ReleaseObjectives, Release::ReleaseAlternatives}),
        row("w34", "frm34Prioritize", 3, 4, "Prioritize Objectives", {Save}, false,
            {Release::ReleaseAlternatives}),
        row("w42", "frm42Alternatives", 4, 2, "Identify Alternatives", {Commit::SaveAlternatives},
            true, {Release::ReleaseAlternatives}),
        row("w43", "frm43Outcomes", 4, 3, "Outcomes", {Save}, true),
        row("w44", "frm44Probabilities", 4, 4, "Probabilities", {Save}, false),
        row("w45", "frm45SRUseList", 4, 5, "Suppression Resources", {Save}, true),
        row("w46", "frm46FMZs", 4, 6, "FMZs", {Save}, false),
        row("w52", "frm52SafetyRatings", 5, 2, "Safety Ratings", {Save}, false,
            {Release::ReleaseAlternatives}),
        row("w53", "frm53Ratings", 5, 3, "Objective Ratings", {Save}, false,
            {Release::ReleaseAlternatives}),
        row("w54", "frm54FIL", 5, 4, "FIL", {Save}, false),
        row("w55", "frm55ItemImpacts", 5, 5, "Values Threatened", {Save}, true,
            {Release::ReleaseAlternatives}),
        row("w56", "frm56Summary", 5, 6, "Summary", {Save}, false),
        row("w62", "frm62Graph", 6, 2, "Graph", {}, false),
        row("w63", "frm63DecisionTree", 6, 3, "Decision Tree", {}, true),
        row("w64", "frm64Matrix", 6, 4, "Matrix", {}, false),
        row("w65", "frm65Decision", 6, 5, "Decision", {Commit::SaveSummaryItems}, true),
        row("w82", "frm82Topics", 7, 2, "Topics", {Commit::SaveSummaryItems}, true),
        row("w83", "frm83Print", 7, 3, "Preview and Print", {}, false),
        row("w72", "frm72Complexity", 8, 2, "Complexity Analysis", {FormStep::Update}, true),
        row("w73", "frm73Guide", 8, 3, "Guidelines", {}, false),
        row("w74", "frm74ComplexityType", 8, 4, "Incident Type", {FormStep::Update}, true),
    };
    // DisplayWorksheet passes the FMZ count to the tab lookup for tab 6 only, and 0 for other
    // tabs, so the row with this flag has to stay on tab 6.
    for (WorksheetRow& r : rows)
        r.needsZones = r.id == QLatin1String("w46");
    return rows;
}

// The basic edition: no Setup and no Complexity section, its own forms for w33, w43, w53, w54
// and w55; the graph and matrix forms exist but no tab shows them.
std::vector<WorksheetRow> basicRows()
{
    const Release alternatives = Release::ReleaseAlternatives;
    // Tab numbers are closed up here, so w63 is tab 2 and w65 tab 3, against 3 and 5 in the full
    // set. The last two rows have tab 0: ShowWorksheet can still reach them by ID, and SetupFrame
    // checks no menu item for them.
    return {
        introduction(),
        row("w22", "frm22General", 2, 2, "General Information", {Commit::SaveSituationItems}, true),
        row("w23", "frm23Situation", 2, 3, "Conditions", {Commit::SaveSituationItems}, true),
        // A safety issue added here changes every outcome's safety score: the cached outcomes
        // must read their ratings again.
        row("w32", "frm32SafetyIssues", 3, 2, "Safety Issues", {Save}, true, {alternatives}),
        row("w33", "frm33Objectives", 3, 3, "Describe Objectives", {Save}, true),
        row("w42", "frm42Alternatives", 4, 2, "Identify Alternatives", {Commit::SaveAlternatives},
            true),
        row("w43", "frm43Outcomes", 4, 3, "Outcomes", {Save}, true),
        row("w44", "frm44Probabilities", 4, 4, "Probabilities", {Save}, false),
        row("w45", "frm45SRUseList", 4, 5, "Suppression Resources", {Save}, true),
        row("w52", "frm52SafetyRatings", 5, 2, "Safety Ratings", {Save}, false, {alternatives}),
        row("w53", "frm53Ratings", 5, 3, "Objective Ratings", {Save}, false, {alternatives}),
        row("w54", "frm54ItemImpacts", 5, 4, "Loss Analysis", {Save}, true, {alternatives}),
        row("w55", "frm55Cost", 5, 5, "Cost Analysis", {Save}, false),
        row("w63", "frm63DecisionTree", 6, 2, "Decision Tree", {}, true),
        row("w65", "frm65Decision", 6, 3, "Decision", {Commit::SaveSummaryItems}, true),
        row("w82", "frm82Topics", 7, 2, "Topics", {Commit::SaveSummaryItems}, true),
        row("w83", "frm83Print", 7, 3, "Preview and Print", {}, false),
        row("w62", "frm62Graph", 6, 0, "Graph", {}, false),
        row("w64", "frm64Matrix", 6, 0, "Matrix", {}, false),
    };
}

// The dispatch appends the tab number or ID directly, which is why each text ends in a space, as
// in "a3Tovalaforms.DisplayWorksheet 3". updateTrace also heads the error log entry of a failed
// commit.
DispatchStyle style()
{
    DispatchStyle s;
    s.displayTrace = QStringLiteral("a3Tovalaforms.DisplayWorksheet ");
    s.updateTrace = QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet ");
    s.unloadTrace = QStringLiteral("a3Tovalaforms.UnloadCurrentWorksheet, ID = ");
    return s;
}

// The leading bar leaves an empty piece 0, so the pieces count like the sections: Setup is 1,
// Complexity 8.
const QString kSectionCaptions = QStringLiteral(
    "|Setup|Situation|Objectives|Alternatives|Analysis|Comparison|Report|Complexity");

} // namespace

const WorksheetTable& Worksheets(Edition edition)
{
    // Both tables are built on the first call, whichever edition is asked for, and last until the
    // program ends, as SetTable requires. The basic edition keeps the section numbers 2 to 7, so
    // the same captions fit.
    static const WorksheetTable standard(standardRows(), {1, 2, 3, 4, 5, 6, 7, 8}, kSectionCaptions,
                                         style());
    static const WorksheetTable basic(basicRows(), {2, 3, 4, 5, 6, 7}, kSectionCaptions, style());
    return edition == Edition::Basic ? basic : standard;
}

} // namespace tovala
