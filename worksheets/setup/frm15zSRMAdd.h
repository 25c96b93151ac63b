#pragma once

#include "worksheets/setupshared/SRMasterAddForm.h"

namespace tovala {

class frm15SRMaster;

// The dialog "Add Suppression Resource" of the master list worksheet (frm15zSRMAdd): on OK it
// writes the new SRTypes row at the chosen position (clamped to the list, so that a position
// beyond it appends), moves the types from that position on one further down, each written at
// once, and shows the new type in the worksheet's grid. "Per time unit" is selected when it
// opens.
class frm15zSRMAdd : public SRMasterAddForm
{
    Q_OBJECT
public:
    explicit frm15zSRMAdd(frm15SRMaster* master);

    void cmdOK_Click() override;

private:
    frm15SRMaster* m_master;
};

} // namespace tovala
