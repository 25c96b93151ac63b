/*
 * Gives the frame's dispatch a factory for each of four worksheet IDs. No form is built during
 * registration; a factory creates one when it is called with a parent widget.
 */
#include "worksheets/planning/RegisterAlternativeWorksheets.h"

#include "frame/ui/WorksheetTable.h"
#include "frame/ui/a3Tovalaforms.h"
#include "worksheets/planning/frm34Prioritize.h"
#include "worksheets/planning/frm42Alternatives.h"
#include "worksheets/planning/frm43Outcomes.h"
#include "worksheets/planning/frm44Probabilities.h"

namespace worksheets_planning {

void RegisterAlternativeWorksheets()
{
    // The lambdas capture nothing, so they stay valid after this function returns. Of the four
    // IDs, only w43 depends on the edition.
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w34"),
                                     [](QWidget* parent) { return new frm34Prioritize(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w42"),
                                     [](QWidget* parent) { return new frm42Alternatives(parent); });
    // The basic edition has an outcomes worksheet of its own under this ID.
    if (!WorksheetTable::IsBasicEdition())
        a3Tovalaforms::RegisterWorksheet(QStringLiteral("w43"),
                                         [](QWidget* parent) { return new frm43Outcomes(parent); });
    a3Tovalaforms::RegisterWorksheet(
        QStringLiteral("w44"), [](QWidget* parent) { return new frm44Probabilities(parent); });
}

} // namespace worksheets_planning
