#include "worksheets/setup/RegisterSetupWorksheets.h"

#include "frame/ui/a3Tovalaforms.h"
#include "worksheets/setup/frm12Import.h"
#include "worksheets/setup/frm13RMAs.h"
#include "worksheets/setup/frm14NVCTable.h"
#include "worksheets/setup/frm15SRMaster.h"
#include "worksheets/setup/frm16CostPerAcre.h"

namespace worksheets_setup {

void RegisterSetupWorksheets()
{
    a3Tovalaforms::RegisterWorksheet(
        QStringLiteral("w12"), [](QWidget* parent) { return new tovala::frm12Import(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w13"),
                                     [](QWidget* parent) { return new tovala::frm13RMAs(parent); });
    a3Tovalaforms::RegisterWorksheet(
        QStringLiteral("w14"), [](QWidget* parent) { return new tovala::frm14NVCTable(parent); });
    a3Tovalaforms::RegisterWorksheet(
        QStringLiteral("w15"), [](QWidget* parent) { return new tovala::frm15SRMaster(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w16"), [](QWidget* parent) {
        return new tovala::frm16CostPerAcre(parent);
    });
}

} // namespace worksheets_setup
