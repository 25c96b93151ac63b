/*
 * Stores a new suppression resource and places it in the open list. cmdOK_Click reads the fields
 * of the shared add form, writes the resource through PrepSRMaster and then hands its key to the
 * worksheet, which shows the row.
 */
#include "prep/frm3SRMasterAdd.h"

#include "frame/u91Trace.h"
#include "frame/ui/u21Display.h"
#include "platform/dao/ErrorText.h"
#include "platform/ui/Services.h"
#include "platform/text/NumberText.h"
#include "model/ListPositions.h"
#include "prep/PrepSRMaster.h"
#include "prep/frm3SRMaster.h"

#include <QLineEdit>

#include <exception>

namespace vure {

frm3SRMasterAdd::frm3SRMasterAdd(frm3SRMaster* master)
    : SRMasterAddForm(QStringLiteral("frm3SRMasterAdd"), /*timeSelected*/ false, master),
      m_master(master)
{
    u21Display::CenterForm(this, master->window());
}

void frm3SRMasterAdd::cmdOK_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdOK_Click"));
    const QString longName = txtResourceName()->text();
    const QString shortName = txtShortName()->text();
    const QString units = txtUnits()->text();
    const float cost = float(numtext::TypedCurrency(txtCost()->text()));
    qint32 key = 0;
    // A failed write is shown to the user and leaves the dialog open with what was typed, and the
    // grid gets no row.
    try {
        key = PrepSRMaster::AddResource(longName, shortName, UnitType(), units, cost);
    } catch (const std::exception& error) {
        const QString text = dao::ErrorText(error);
        u91Trace::TraceError(QStringLiteral("frm3SRMasterAdd.cmdOK_Click: ") + text);
        ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
        return;
    }
    // The upper bound is one past the list, so with 4 resources a position of 5 is accepted and
    // appends.
    const int position = ListPositions::Clamp(numtext::TypedWhole(txtPosition()->text()),
                                              m_master->ResourceCount() + 1);
    m_master->InsertResourceRow(position, longName, shortName, units, cost, key);
    accept();
}

} // namespace vure
