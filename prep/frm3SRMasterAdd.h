#pragma once

#include "worksheets/setupshared/SRMasterAddForm.h"

namespace vure {

class frm3SRMaster;

// The dialog "Add Suppression Resource" of the prep program's master list: on OK it adds the
// SRMasterList row at once (its position is written with the list's next commit) and shows the
// resource in the worksheet's grid at the chosen position, clamped to the list. Neither option
// is selected when it opens; without "Per time unit" the resource is costed per item.
class frm3SRMasterAdd : public SRMasterAddForm
{
    Q_OBJECT
public:
    explicit frm3SRMasterAdd(frm3SRMaster* master);

    void cmdOK_Click() override;

private:
    frm3SRMaster* m_master;
};

} // namespace vure
