#include "worksheets/setup/frm15zSRMAdd.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "frame/ui/u21Display.h"
#include "model/LoadedDatafile.h"
#include "model/c38SRType.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Services.h"
#include "platform/dao/ErrorText.h"
#include "worksheets/setup/frm15SRMaster.h"

#include <QLineEdit>

#include <algorithm>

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
    const qint32 position =
        std::clamp(numtext::TypedWhole(txtPosition()->text()), 1, m_master->TypeCount() + 1);

    auto type = std::make_shared<c38SRType>();
    try {
        // The new row and the rows it moves down are written together, or none of them.
        dao::Database& db = model::LoadedDatafile();
        dao::Transaction transaction(db);
        auto rs = model::OpenKeyedTable(QStringLiteral("SRTypes"));
        rs->AddNew();
        rs->SetField(QStringLiteral("ChildIndex"), position);
        rs->SetField(QStringLiteral("LongName"), longName);
        rs->SetField(QStringLiteral("ShortName"), shortName);
        rs->SetField(QStringLiteral("UnitType"), unitType);
        rs->SetField(QStringLiteral("UnitName"), units);
        rs->SetField(QStringLiteral("UnitCost"), cost);
        rs->Update();
        rs->MoveLast();
        const qint32 key = u19RowData::FieldLong(*rs, QStringLiteral("ItemKey"));
        rs->Close();
        type->Initialize(key, position, longName, shortName, unitType, units, cost);
        m_master->MakeRoomAt(position);
        transaction.Commit();
    } catch (const std::exception& error) {
        const QString text = dao::ErrorText(error);
        u91Trace::TraceError(QStringLiteral("frm15zSRMAdd.cmdOK_Click: ") + text);
        m_master->LoadGrid();
        ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
        return;
    }
    m_master->InsertTypeRow(type);
    accept();
}

} // namespace tovala
