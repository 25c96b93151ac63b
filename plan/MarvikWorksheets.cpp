/*
 * Builds the plan program's worksheet table and hands out a reference to it. A helper fills the
 * fields that rows have in common, and the introduction and next-step rows then get their setup
 * argument on top. The finished rows go into the table together with the section captions and the
 * trace texts.
 */
#include "plan/MarvikWorksheets.h"

namespace marvik {

namespace {

// When commits is false the commit list stays as MakeRow left it; when true it holds the single
// step Update.
WorksheetRow row(const char* id, const char* form, int section, int tab, const char* caption,
                 bool commits, bool editMenu)
{
    WorksheetRow r = MakeRow(id, form, section, tab, caption);
    if (commits)
        r.commit = {FormStep::Update};
    r.editMenu = editMenu;
    return r;
}

// The next-step page, shown with the number of the result pair it explains.
WorksheetRow nextStep(int section, int tab, int n)
{
    WorksheetRow r = row("w19", "frm19Status", section, tab, "Next Step", false, false);
    r.setup = SetupArgument::Number;
    r.setupNumber = n;
    return r;
}

// An id may occur more than once: w19 stands in four places and w24 in sections 2 and 5. Section
// and tab together are what tell the rows apart, so keep each pair unique.
std::vector<WorksheetRow> rows()
{
    WorksheetRow introduction = row("w11", "frm11Intro", 0, 1, "Introduction", false, false);
    introduction.setup = SetupArgument::Section;
    return {
        introduction,
        row("w12", "frm12General", 1, 2, "General Information", true, true),
        row("w13", "frm13Situation", 1, 3, "Describe Conditions", true, true),
        row("w14", "frm14Risk", 1, 4, "Risk Chart", false, true),
        row("w15", "frm15Assessment", 1, 5, "Response Decision", true, false),
        nextStep(1, 6, 1),
        row("w22", "frm22Action", 2, 2, "Short-term Actions", true, true),
        row("w23", "frm23Complexity", 2, 3, "Complexity Analysis", false, false),
        row("w24", "frm24Need", 2, 4, "Stage III Need Assessment", false, true),
        nextStep(2, 5, 2),
        row("w32", "frm32Plan", 3, 2, "Long-term Implementation Actions", true, true),
        row("w33", "frm33Export", 3, 3, "Import / Export", false, false),
        row("w42", "frm42Contents", 4, 2, "Table of Contents", true, true),
        row("w43", "frm43Report", 4, 3, "Preview and Print", false, false),
        row("w52", "frm52Periodic1", 5, 2, "Revalidation", true, false),
        nextStep(5, 3, 3),
        row("w24", "frm24Need", 5, 4, "Stage III Need Assessment", false, true),
        nextStep(5, 5, 4),
    };
}

DispatchStyle style()
{
    DispatchStyle s;
    s.displayTrace = QStringLiteral("Marvikforms.DisplayWorksheet ");
    s.updateTrace = QStringLiteral("Marvik_Update ");
    s.unloadTrace = QStringLiteral("UnloadCurrentWorksheet; WorksheetID = ");
    s.positionTrace = QStringLiteral("Marvikforms.PositionWorksheet");
    s.traceResize = true;
    s.widthAbove = 400;
    return s;
}

} // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. The caption text starts with a bar, which leaves an empty piece ahead of the five
// section names.
const WorksheetTable& Worksheets()
{
    static const WorksheetTable table(rows(), {1, 2, 3, 4, 5},
                                      QStringLiteral("|Stage I: Assess|Stage II: Short-term|Stage "
                                                     "III: Long-term|Report|Periodic Assessment"),
                                      style());
    return table;
}

} // namespace marvik
