/*
 * Passes the full edition's worksheet the ID and cell options it uses here.
 */
#include "basic/frm54ItemImpacts.h"

namespace basic {

frm54ItemImpacts::frm54ItemImpacts(QWidget* parent)
    : frm55ItemImpacts(parent, {QStringLiteral("w54"), 12, /*filterKeys*/ false,
                                /*eventsAfterEditorOpens*/ true})
{
}

} // namespace basic
