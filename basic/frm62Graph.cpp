#include "basic/frm62Graph.h"

namespace basic {

frm62Graph::frm62Graph(QWidget* parent) : tovala::frm62Graph(parent, WithoutSafetyChart{}) {}

void frm62Graph::Setup()
{
    BeginSetup();
    DisplayCriteriaChart(*chtCriteria());
    DisplayCostChart(*chtCosts());
}

} // namespace basic
