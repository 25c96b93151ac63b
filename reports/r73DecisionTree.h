#pragma once

#include "reports/ReportOptions.h"

#include <QString>

class c51Alternative;
class c53Outcome;

namespace print {
class ReportPrinter;
}

// Report section 14, "Decision Tree": for every alternative a small tree drawn with text boxes
// and lines in a band 3000 twips tall, four bands a page from y 1440: the alternative with its
// expected values, the split into the target outcome and the other branch, which at level 1
// ends in the shared worst case and at levels 2 and 3 is the fallback plan splitting into the
// fallback outcome and the worst case.
namespace r73DecisionTree {

void PrintDecisionTree(print::ReportPrinter& printer, const reports::ReportOptions& options);
void DecisionTreeLoop(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The tree of one alternative in the band whose top is y.
void DrawAlternativeTree(print::ReportPrinter& printer, const reports::ReportOptions& options,
                         c51Alternative& alternative, long y);

// The four lines under an alternative: expected objectives and safety scores, cost and loss.
QString ExpectedValuesText(c51Alternative& alternative);
// The five lines under an outcome: size and control time, scores, estimated cost and loss.
QString OutcomeValuesText(c53Outcome& outcome);

} // namespace r73DecisionTree
