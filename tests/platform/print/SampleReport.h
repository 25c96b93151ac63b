#pragma once

#include "platform/print/ReportPrinter.h"

// Small documents written through the report printer's roles, the way the report sections
// write theirs: for the tests, the preview demo and the benchmark.
namespace sample {

// A document of four pages that uses every role: a title page without a header, paragraphs
// plain and rich, a table built cell by cell with spans, rotated text and rules, table strings,
// a page of text boxes, bars and lines, and a header with the page number from page 2 on.
void WriteSampleReport(print::ReportPrinter& printer);

// A long document of paragraphs and tables that flows over about `pages` pages.
void WriteLongReport(print::ReportPrinter& printer, int pages);

} // namespace sample
