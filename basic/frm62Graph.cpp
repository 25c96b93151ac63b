#include "basic/frm62Graph.h"

#include "frame/ui/Shell.h"

namespace basic {

frm62Graph::frm62Graph(QWidget* parent) : tovala::frm62Graph(parent, WithoutSafetyChart{}) {}

void frm62Graph::Setup()
{
    BeginSetup();
    // No tab shows the graph in this edition; it checks the item of the Comparison section's
    // second worksheet all the same.
    if (Shell* shell = Shell::Instance())
        shell->WorksheetMenu_Check(2);
    DisplayCriteriaChart(*chtCriteria());
    DisplayCostChart(*chtCosts());
}

} // namespace basic
