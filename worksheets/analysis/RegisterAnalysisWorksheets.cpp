#include "worksheets/analysis/RegisterAnalysisWorksheets.h"

#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "worksheets/analysis/frm52SafetyRatings.h"
#include "worksheets/analysis/frm53Ratings.h"
#include "worksheets/analysis/frm54FIL.h"
#include "worksheets/analysis/frm55ItemImpacts.h"
#include "worksheets/analysis/frm56Summary.h"

namespace tovala {

void RegisterAnalysisWorksheets()
{
    using WorksheetDispatch::RegisterForm;
    RegisterForm<frm52SafetyRatings>(QStringLiteral("w52"));
    // The basic edition has forms of its own under w53 to w55 and no w56.
    if (u11Datafile::ProgramEdition() == Edition::Basic)
        return;
    RegisterForm<frm53Ratings>(QStringLiteral("w53"));
    RegisterForm<frm54FIL>(QStringLiteral("w54"));
    RegisterForm<frm55ItemImpacts>(QStringLiteral("w55"));
    RegisterForm<frm56Summary>(QStringLiteral("w56"));
}

} // namespace tovala
