#pragma once

#include "worksheets/planning/frm43Outcomes.h"

namespace basic {

// Worksheet w43 "Outcomes" of TovalaBasic: the full edition's worksheet without the choice of
// the level of analysis. Each alternative has its Target outcome and all share one Worst Case,
// which the worksheet opens on ("All Alternatives"); the spell checker has no custom
// dictionary.
class frm43Outcomes : public tovala::frm43Outcomes
{
    Q_OBJECT
public:
    explicit frm43Outcomes(QWidget* parent = nullptr);

    void Setup() override;
};

} // namespace basic
