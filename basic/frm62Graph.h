#pragma once

#include "worksheets/analysis/frm62Graph.h"

namespace basic {

// The comparison graph of TovalaBasic (w62): the objectives of every alternative, stacked, and
// its expected cost, loss and their total, without a safety chart. No tab or menu item of the
// edition shows it.
class frm62Graph : public tovala::frm62Graph
{
    Q_OBJECT
public:
    explicit frm62Graph(QWidget* parent = nullptr);

    void Setup() override;
};

} // namespace basic
