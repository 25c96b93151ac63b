/*
 * Sets up the shared answer worksheet for the response decision by passing it the question set,
 * the table of answers, the date's property key and the guidance text; it adds no behaviour.
 */
#include "plan/frm15Assessment.h"

namespace marvik {

frm15Assessment::frm15Assessment(QWidget* parent)
    : AnswerWorksheet(QStringLiteral("w15"), 3150,
                      {PlanRules::AnswerSheet::Assessment, Marvikdata::PlanTable::Assessment,
                       "MarvikDate",
                       "One or more Yes answers indicates a suppression oriented response.  All "
                       "No answers means the fire should be managed for resource benefits.",
                       false},
                      parent)
{
    setWindowTitle(QStringLiteral("Response Decision"));
}

} // namespace marvik
