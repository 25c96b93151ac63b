#pragma once

// The producers of the report's analysis sections: the estimated suppression cost, the cost
// per acre and net value change tables, the estimated loss and its computation, the decision
// tree, the comparison matrix and graphs, and the complexity analysis. Each is registered by
// its name as the section table lists it (reports::RegisterProducer).
namespace reports {

void RegisterAnalysisSections();

} // namespace reports
