/*
 * On OK, turns the dialog's fields into a new suppression resource type through the data model and
 * passes the resulting object to the master worksheet. The dialog closes only when the addition
 * succeeded; after an error it stays open with the typed values still in place.
 */
#include "worksheets/setup/frm15zSRMAdd.h"

#include "frame/u91Trace.h"
#include "frame/ui/u21Display.h"
#include "model/c38SRType.h"
#include "model/g38SRTypes.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Services.h"
#include "platform/dao/ErrorText.h"
#include "worksheets/setup/frm15SRMaster.h"

#include <QLineEdit>

namespace tovala {

frm15zSRMAdd::frm15zSRMAdd(frm15SRMaster* master)
    : SRMasterAddForm(QStringLiteral("frm15zSRMAdd"), /*timeSelected*/ true, master),
      m_master(master)
{
    u21Display::CenterForm(this, master->window());
}

void frm15zSRMAdd::cmdOK_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdOK_Click"));
    const QString longName = txtResourceName()->text();
    const QString shortName = txtShortName()->text();
    const QString unitType = UnitType();
    const QString units = txtUnits()->text();
    const float cost = float(numtext::TypedCurrency(txtCost()->text()));
    const qint32 position = numtext::TypedWhole(txtPosition()->text());
    std::shared_ptr<c38SRType> type;
    try {
        SRTypeRows rows = m_master->TypeRows();
        type = g38SRTypes::AddSRType(rows, position, longName, shortName, unitType, units, cost);
    } catch (const std::exception& error) {
        const QString text = dao::ErrorText(error);
        u91Trace::TraceError(QStringLiteral("frm15zSRMAdd.cmdOK_Click: ") + text);
        // Adding also moves later types down, each written at once, so a failure can leave part of
        // the list renumbered; the grid is read again before the message appears.
        m_master->LoadGrid();
        ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
        return;
    }
    // Reached only with a type that was added.
    m_master->InsertTypeRow(type);
    accept();
}

} // namespace tovala
