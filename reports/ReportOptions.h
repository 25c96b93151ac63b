#pragma once

#include <functional>

namespace print {
class ReportPrinter;
}

// What one production run of the report hands every section producer, and the one form a
// producer has. A producer writes its section through the printer's roles and the furniture of
// u8Print and ReportUtilities; it reads the data model and writes nothing.
namespace reports {

// The colouring of the drawn comparison graphs (the worksheet's "Graph Colors" options).
enum class GraphColors {
    BWPatterns,    // "B/W patterns"
    ColorPatterns, // "Colored patterns"
    Solid,         // "Solid colors"
};

struct ReportOptions
{
    // True while the report is written to a rich-text file: lines are written into it as
    // shapes, and the graphs always use solid colours.
    bool exportRTF = false;
    GraphColors graphColors = GraphColors::BWPatterns;
    // The number of sections ticked for the run; with eight or more the page headers carry the
    // page number.
    int sectionsToPrintCount = 0;
};

// A section producer: "r61Costs.PrintCosts" is
//   void r61Costs::PrintCosts(print::ReportPrinter& printer, const reports::ReportOptions&
//   options);
// It starts on the page the run gives it (a fresh one) and leaves the printer's settings as it
// found them (PrintSet_Save first, PrintSet_Restore last). An error it raises ends the run.
using SectionProducer =
    std::function<void(print::ReportPrinter& printer, const ReportOptions& options)>;

} // namespace reports
