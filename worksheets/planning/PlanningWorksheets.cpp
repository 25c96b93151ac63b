/*
 * Ties worksheet IDs to form classes, so that the frame's dispatch can find the form for an ID.
 * One call enters the whole set: six forms in each edition, and four more outside the basic one.
 */
#include "worksheets/planning/PlanningWorksheets.h"

#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "worksheets/planning/frm22General.h"
#include "worksheets/planning/frm23Situation.h"
#include "worksheets/planning/frm32SafetyIssues.h"
#include "worksheets/planning/frm33Objectives.h"
#include "worksheets/planning/frm34Prioritize.h"
#include "worksheets/planning/frm42Alternatives.h"
#include "worksheets/planning/frm43Outcomes.h"
#include "worksheets/planning/frm44Probabilities.h"
#include "worksheets/planning/frm45SRUseList.h"
#include "worksheets/planning/frm46FMZs.h"

namespace worksheets_planning {

void RegisterWorksheets()
{
    using WorksheetDispatch::RegisterForm;
    // The template argument is the form class and the string is the ID it will be found under, so
    // the two must be kept in step.
    RegisterForm<tovala::frm22General>(QStringLiteral("w22"));
    RegisterForm<tovala::frm23Situation>(QStringLiteral("w23"));
    RegisterForm<tovala::frm32SafetyIssues>(QStringLiteral("w32"));
    RegisterForm<tovala::frm42Alternatives>(QStringLiteral("w42"));
    RegisterForm<tovala::frm44Probabilities>(QStringLiteral("w44"));
    RegisterForm<tovala::frm45SRUseList>(QStringLiteral("w45"));
    // The basic edition has no Prioritize and no zone worksheet, and a flat objectives
    // worksheet and a target-only outcomes worksheet of its own under w33 and w43.
    if (u11Datafile::ProgramEdition() != Edition::Basic) {
        // The edition is read once, during this call, so a later change of edition neither adds
        // nor removes forms. In the basic edition these four IDs are left unregistered here.
        RegisterForm<tovala::frm33Objectives>(QStringLiteral("w33"));
        RegisterForm<tovala::frm34Prioritize>(QStringLiteral("w34"));
        RegisterForm<tovala::frm43Outcomes>(QStringLiteral("w43"));
        RegisterForm<tovala::frm46FMZs>(QStringLiteral("w46"));
    }
}

} // namespace worksheets_planning
