#pragma once

#include "model/KeyedList.h"
#include "platform/print/ReportPrinter.h"
#include "reports/ReportOptions.h"

class c41Objective;

// Report section 5, "Suppression Objectives", and the criteria table it shares with section 6: a
// table of the criteria with each one's priority and weight, every row followed by its
// description, the header row repeated on each page the table breaks to.
namespace r4Objectives {

void PrintObjectives(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The header row of the objectives and safety-issue tables: 8 points bold, 60 twips after it;
// leaves 10 points and bold on for the rows. The format is the tables' header format unless
// another is given.
void PrintTableHeader(print::ReportPrinter& printer, const print::TableRow& header,
                      const QString& format = QString());

// How a criteria table differs between the two sections.
struct CriteriaTable
{
    QString title;
    print::TableRow header; // the header row's cells
    bool objectives = true; // section 5: categories as headings and a larger allowance
    // The header row's table format; empty for the one of sections 5 and 6.
    QString headerFormat;
};
// The table of the members in order: the heading rows (categories, the safety root) bold with
// table border 2, every other member a row of its name indented by three blanks, its priority
// and its weight, each followed by its description indented 1440 twips.
void PrintCriteria(print::ReportPrinter& printer, const reports::ReportOptions& options,
                   const CriteriaTable& table, const KeyedList<c41Objective>& members);

} // namespace r4Objectives
