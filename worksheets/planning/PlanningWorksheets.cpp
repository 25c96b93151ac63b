#include "worksheets/planning/PlanningWorksheets.h"

#include "frame/ui/WorksheetTable.h"
#include "frame/ui/a3Tovalaforms.h"
#include "worksheets/planning/frm22General.h"
#include "worksheets/planning/frm23Situation.h"
#include "worksheets/planning/frm32SafetyIssues.h"
#include "worksheets/planning/frm33Objectives.h"

namespace worksheets_planning {

void RegisterWorksheets()
{
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w22"),
                                     [](QWidget* parent) { return new frm22General(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w23"),
                                     [](QWidget* parent) { return new frm23Situation(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w32"),
                                     [](QWidget* parent) { return new frm32SafetyIssues(parent); });
    // The basic edition has a flat objectives worksheet of its own under this ID.
    if (!WorksheetTable::IsBasicEdition())
        a3Tovalaforms::RegisterWorksheet(
            QStringLiteral("w33"), [](QWidget* parent) { return new frm33Objectives(parent); });
}

} // namespace worksheets_planning
