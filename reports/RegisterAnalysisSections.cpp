#include "reports/RegisterAnalysisSections.h"

#include "reports/ReportSections.h"
#include "reports/r71aGraph.h"

namespace reports {

void RegisterAnalysisSections()
{
    RegisterProducer(QStringLiteral("r71aGraph.PrintGraph"), &r71aGraph::PrintGraph);
}

} // namespace reports
