#pragma once

#include "reports/ReportOptions.h"
#include "reports/ReportSections.h"

#include <QString>

namespace print {
class PrinterControl;
}

// One production run of the report on the preview form's printer control, as the worksheet's
// and the preview's commands make it, with what a run that fails must do.
namespace reports {

enum class ReportOutput {
    Preview, // the pages are kept for the preview
    Print,   // the document goes to the printer
    File,    // the document is written to a rich-text file only; the preview mode is left as
             // the last run set it
};

// Shows the hourglass, sets the control for the output (for a file: the export to the path,
// format 5, the export flag of the options), produces the selection, and clears the export
// again. A run that fails ends the document without output (no file is written, nothing is
// printed), clears the export, puts the pointer back, logs the error and says what failed in a
// message box; false then.
bool RunReport(print::PrinterControl& control, const SectionSelection& selection,
               ReportOptions options, ReportOutput output, const QString& path = {});

} // namespace reports
