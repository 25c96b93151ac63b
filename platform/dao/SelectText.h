#pragma once

#include <QString>

// What the text of a SELECT says of its shape, read as the words of SQL are read: a word is a
// run of the letters A to Z, digits and underscores, and the words of SQL match in either letter
// case (a long s, "ſ", also stands for an s); blanks are spaces, tabs, line and page breaks.
namespace dao {

// Where the SELECT word that opens the text (after blanks) ends; -1 when no SELECT word opens it.
qsizetype SelectWordEnd(const QString& sql);

// Whether a select is something other than a plain view of one table's rows: its text, with
// its quoted texts and names ('...', "...", [...]) taken out, holds GROUP BY, DISTINCT, UNION,
// INTERSECT, EXCEPT, JOIN or HAVING, or a comma between FROM and the first WHERE, ORDER or LIMIT
// after it (a second table).
bool HasAggregateShape(const QString& sql);

// Makes the patterns the two readings above match with, which their first use would make:
// making them takes longer than a program's first reads of its file, so a program's start has
// them made while it waits for something else.
void PrepareSelectText();

} // namespace dao
