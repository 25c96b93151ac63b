/*
 * Registers factories for the worksheet IDs w45 and w46 in every edition; each builds a new form
 * under the parent it is given, and none is built here.
 */
#include "worksheets/planning/RegisterResourceWorksheets.h"

#include "frame/ui/a3Tovalaforms.h"
#include "worksheets/planning/frm45SRUseList.h"
#include "worksheets/planning/frm46FMZs.h"

namespace worksheets_planning {

void RegisterResourceWorksheets()
{
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w45"),
                                     [](QWidget* parent) { return new frm45SRUseList(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w46"),
                                     [](QWidget* parent) { return new frm46FMZs(parent); });
}

} // namespace worksheets_planning
