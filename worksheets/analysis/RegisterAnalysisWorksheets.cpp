#include "worksheets/analysis/RegisterAnalysisWorksheets.h"

#include "frame/ui/WorksheetTable.h"
#include "frame/ui/a3Tovalaforms.h"
#include "worksheets/analysis/frm52SafetyRatings.h"
#include "worksheets/analysis/frm53Ratings.h"
#include "worksheets/analysis/frm54FIL.h"
#include "worksheets/analysis/frm55ItemImpacts.h"
#include "worksheets/analysis/frm56Summary.h"

namespace tovala {

void RegisterAnalysisWorksheets()
{
    a3Tovalaforms::RegisterWorksheet(
        QStringLiteral("w52"), [](QWidget* parent) { return new frm52SafetyRatings(parent); });
    // The basic edition has forms of its own under w53 to w55 and no w56.
    if (WorksheetTable::IsBasicEdition())
        return;
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w53"),
                                     [](QWidget* parent) { return new frm53Ratings(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w54"),
                                     [](QWidget* parent) { return new frm54FIL(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w55"),
                                     [](QWidget* parent) { return new frm55ItemImpacts(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w56"),
                                     [](QWidget* parent) { return new frm56Summary(parent); });
}

} // namespace tovala
