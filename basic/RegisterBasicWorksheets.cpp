/*
 * Binds the basic edition's forms to their worksheet IDs and registers its producer of the
 * report's objectives section. Unqualified form names here mean the classes of this namespace.
 */
#include "basic/RegisterBasicWorksheets.h"

#include "basic/frm11Intro.h"
#include "basic/frm33Objectives.h"
#include "basic/frm43Outcomes.h"
#include "basic/frm53Ratings.h"
#include "basic/frm54ItemImpacts.h"
#include "basic/frm55Cost.h"
#include "basic/frm62Graph.h"
#include "basic/r4Objectives.h"
#include "frame/ui/WorksheetDispatch.h"
#include "worksheets/analysis/frm64Matrix.h"

namespace basic {

void RegisterBasicWorksheets()
{
    using WorksheetDispatch::RegisterForm;
    RegisterForm<frm11Intro>(QStringLiteral("w11"));
    RegisterForm<frm33Objectives>(QStringLiteral("w33"));
    RegisterForm<frm43Outcomes>(QStringLiteral("w43"));
    RegisterForm<frm53Ratings>(QStringLiteral("w53"));
    RegisterForm<frm54ItemImpacts>(QStringLiteral("w54"));
    RegisterForm<frm55Cost>(QStringLiteral("w55"));
    RegisterForm<frm62Graph>(QStringLiteral("w62"));
    // The matrix is the full edition's own class, used unchanged, hence the explicit namespace.
    RegisterForm<tovala::frm64Matrix>(QStringLiteral("w64"));
    // This registers a report section, not a worksheet form, so it takes no ID.
    r4Objectives::RegisterProducer();
}

} // namespace basic
