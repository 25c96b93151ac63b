/*
 * Configures the shared answer worksheet for the Revalidation table: the base class receives the
 * identifiers, the date field AssessDate and the closing advice, and only the window title is set
 * here.
 */
#include "plan/frm52Periodic1.h"

namespace marvik {

frm52Periodic1::frm52Periodic1(QWidget* parent)
    : AnswerWorksheet(QStringLiteral("w52"), 3520,
                      {PlanRules::AnswerSheet::Revalidation, Marvikdata::PlanTable::Revalidation,
                       "AssessDate",
                       "One or more Yes answers indicates a suppression oriented response.  Six "
                       "No answers means continue to manage for resource benefits.",
                       true},
                      parent)
{
    setWindowTitle(QStringLiteral("Revalidation"));
}

} // namespace marvik
