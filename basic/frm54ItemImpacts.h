#pragma once

#include "worksheets/analysis/frm55ItemImpacts.h"

namespace basic {

// Worksheet w54 "Loss Analysis" of TovalaBasic: the full edition's values-threatened worksheet
// under the basic edition's ID and tab, its loss cells taking at most 12 characters, unfiltered.
class frm54ItemImpacts : public tovala::frm55ItemImpacts
{
    Q_OBJECT
public:
    explicit frm54ItemImpacts(QWidget* parent = nullptr);
};

} // namespace basic
