/*
 * Defines the table that drives the prep program's worksheets: their order, forms, captions,
 * commit steps, trace texts and window placement. Nothing is displayed here; the shared dispatch
 * works from the one table that Worksheets returns.
 */
#include "prep/VureWorksheets.h"

namespace vure {

namespace {

WorksheetRow row(int step, const char* id, const char* form, const char* caption,
                 const char* menuCaption, std::vector<CommitStep> commit)
{
    // The fixed 1 is the section, the same one that the table is given in Worksheets.
    WorksheetRow r = MakeRow(id, form, 1, step, caption);
    r.menuCaption = QString::fromLatin1(menuCaption);
    r.commit = std::move(commit);
    return r;
}

std::vector<WorksheetRow> rows()
{
    // Steps run from 1 to 6 in tab order. The letter after & is the menu's access key; I, M, S, Z,
    // N and A are all different and should stay so. An empty last list means no commit steps.
    return {
        row(1, "INT", "frm1Intro", "Introduction", "&Introduction", {}),
        // The management goals worksheet writes its own edits, also when it unloads.
        row(2, "RMA", "frm2RMAs", "Management Goals", "&Management Goals", {}),
        row(3, "SRM", "frm3SRMaster", "Suppression Resources", "&Suppression Resources",
            {FormStep::SaveChanges, FormStep::UpdateTable}),
        row(4, "FMZ", "frm4FMZs", "FMZs", "Fire Management &Zones", {FormStep::FMZ_Update}),
        row(5, "NVC", "frm5NVCTable", "NVC Table", "&NVC Table (Impacts)", {FormStep::SaveChanges}),
        row(6, "SCA", "frm6SuppressAcre", "Suppression Cost / Acre", "Suppression Cost per &Acre",
            {FormStep::SaveChanges}),
    };
}

DispatchStyle style()
{
    DispatchStyle s;
    s.displayTrace = QStringLiteral("DisplayWorksheet ");
    s.updateTrace = QStringLiteral("a3PrepForms.UpdateCurrentWorksheet ");
    s.unloadTrace = QStringLiteral("a3PrepForms.UnloadCurrentWorksheet; WorksheetID = ");
    s.positionTrace = QStringLiteral("PositionWorksheet");
    // At the top left, as wide as the client area, down to the tab strip.
    s.left = 0;
    s.top = 0;
    s.heightGap = 0;
    s.widthMargin = 0;
    s.widthAbove = -1;
    return s;
}

} // namespace

const WorksheetTable& Worksheets()
{
    static const WorksheetTable table(rows(), {1}, QString(), style());
    return table;
}

} // namespace vure
