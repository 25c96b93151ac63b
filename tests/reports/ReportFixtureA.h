#pragma once

#include "AnalysisFixtureA.h"

#include "platform/print/RecordingPrinter.h"
#include "reports/ReportOptions.h"

#include <QString>
#include <QStringList>
#include <map>
#include <ostream>
#include <vector>

// A data file made from the template and opened as the program's file, the report's producers
// registered, and a recording printer on its own layout engine (Letter paper, margins of 720
// twips) with a document started, as a production run gives each section. The report font is
// searched afresh for every case.
class ReportFixtureA : public AnalysisFixtureA
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the Body of a fixed situation item (221 document number, 11 fire name ...).
    void SetSituationItem(qint32 key, const QString& body);
    // Adds an item under the group (22 situation topics, 28 summary topics, 21 areas) with the
    // heading and the body, and returns its key.
    qint32 AddTopic(qint32 group, const QString& heading, const QString& body);
    // Opens the file again with new alternatives of the headings (AnalysisFixtureA::OpenAnalysis)
    // at the level of analysis.
    void MakeAlternatives(const QStringList& headings, int level);
    // Replaces every producer by one that notes its section in `produced` and its options in
    // `seen`, and prints the page header and its caption as the section title.
    void RegisterNotingProducers();
    // Drops every cache of the data model, as a file load does.
    void Reload();

    // The texts of the calls of a role, in order.
    QStringList Texts(const QString& role) const;
    // The recorded lines from the first one that contains the text on.
    QStringList LinesFrom(const QString& containing) const;
    // The cell texts (plain or rich) that table n (from 0, counted by BeginTable) was given,
    // by (row, column).
    std::map<std::pair<long, long>, QString> TableCells(int n) const;
    // The settings of one kind that table n was given, as "row,column,lastRow,lastColumn=value".
    QStringList TableSettings(int n, print::TableCell setting) const;
    // The text of the body items of a laid-out page (1-based), lines joined by "\n".
    QString PageText(long page) const;

    print::RecordingPrinter printer;
    reports::ReportOptions options;
    std::vector<int> produced;
    std::vector<reports::ReportOptions> seen;
};

// Texts in the failure messages of the checks.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Plain text as a stored rich-text body.
QString RichBody(const QString& text);
