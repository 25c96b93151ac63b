#include "worksheets/analysis/RegisterComparisonWorksheets.h"

#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "worksheets/analysis/frm62Graph.h"
#include "worksheets/analysis/frm63DecisionTree.h"
#include "worksheets/analysis/frm64Matrix.h"
#include "worksheets/analysis/frm65Decision.h"
#include "worksheets/analysis/frm72Complexity.h"
#include "worksheets/analysis/frm73Guide.h"
#include "worksheets/analysis/frm74ComplexityType.h"

namespace tovala {

void RegisterComparisonWorksheets()
{
    using WorksheetDispatch::RegisterForm;
    // Both editions show the same decision tree and decision worksheets.
    RegisterForm<frm63DecisionTree>(QStringLiteral("w63"));
    RegisterForm<frm65Decision>(QStringLiteral("w65"));
    // The basic edition has graphs of its own and no Complexity section.
    if (u11Datafile::ProgramEdition() == Edition::Basic)
        return;
    RegisterForm<frm62Graph>(QStringLiteral("w62"));
    RegisterForm<frm64Matrix>(QStringLiteral("w64"));
    RegisterForm<frm72Complexity>(QStringLiteral("w72"));
    RegisterForm<frm73Guide>(QStringLiteral("w73"));
    RegisterForm<frm74ComplexityType>(QStringLiteral("w74"));
}

} // namespace tovala
