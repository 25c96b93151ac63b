#include "reports/RegisterAnalysisSections.h"

#include "reports/ReportSections.h"
#include "reports/r61Costs.h"
#include "reports/r62AACTables.h"
#include "reports/r63Impacts.h"
#include "reports/r64ImpactComputations.h"
#include "reports/r65NVCTables.h"
#include "reports/r71aGraph.h"
#include "reports/r72Matrix.h"
#include "reports/r73DecisionTree.h"
#include "reports/r9Complexity.h"

namespace reports {

void RegisterAnalysisSections()
{
    RegisterProducer(QStringLiteral("r61Costs.PrintCosts"), &r61Costs::PrintCosts);
    RegisterProducer(QStringLiteral("r62AACTables.PrintAACTables"), &r62AACTables::PrintAACTables);
    RegisterProducer(QStringLiteral("r63Impacts.PrintImpacts"), &r63Impacts::PrintImpacts);
    RegisterProducer(QStringLiteral("r64ImpactComputations.PrintImpactComputations"),
                     &r64ImpactComputations::PrintImpactComputations);
    RegisterProducer(QStringLiteral("r65NVCTables.PrintNVCTables"), &r65NVCTables::PrintNVCTables);
    RegisterProducer(QStringLiteral("r73DecisionTree.PrintDecisionTree"),
                     &r73DecisionTree::PrintDecisionTree);
    RegisterProducer(QStringLiteral("r72Matrix.PrintMatrix"), &r72Matrix::PrintMatrix);
    RegisterProducer(QStringLiteral("r71aGraph.PrintGraph"), &r71aGraph::PrintGraph);
    RegisterProducer(QStringLiteral("r9Complexity.PrintComplexity"),
                     &r9Complexity::PrintComplexity);
}

} // namespace reports
