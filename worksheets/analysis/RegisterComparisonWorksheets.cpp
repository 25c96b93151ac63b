#include "worksheets/analysis/RegisterComparisonWorksheets.h"

#include "frame/ui/WorksheetTable.h"
#include "frame/ui/a3Tovalaforms.h"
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
    using a3Tovalaforms::RegisterWorksheet;
    // Both editions show the same decision tree and decision worksheets.
    RegisterWorksheet(QStringLiteral("w63"),
                      [](QWidget* parent) { return new frm63DecisionTree(parent); });
    RegisterWorksheet(QStringLiteral("w65"),
                      [](QWidget* parent) { return new frm65Decision(parent); });
    // The basic edition has graphs of its own and no Complexity section.
    if (WorksheetTable::IsBasicEdition())
        return;
    RegisterWorksheet(QStringLiteral("w62"),
                      [](QWidget* parent) { return new frm62Graph(parent); });
    RegisterWorksheet(QStringLiteral("w64"),
                      [](QWidget* parent) { return new frm64Matrix(parent); });
    RegisterWorksheet(QStringLiteral("w72"),
                      [](QWidget* parent) { return new frm72Complexity(parent); });
    RegisterWorksheet(QStringLiteral("w73"),
                      [](QWidget* parent) { return new frm73Guide(parent); });
    RegisterWorksheet(QStringLiteral("w74"),
                      [](QWidget* parent) { return new frm74ComplexityType(parent); });
}

} // namespace tovala
