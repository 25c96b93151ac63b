#pragma once

#include "PlanFixture.h"

#include "platform/print/RecordingPrinter.h"
#include "reports/ReportOptions.h"

#include <QString>
#include <QStringList>

// The template's plan opened as the program's file, and a recording printer on its own layout
// engine (Letter paper, margins of 720 twips) with a document started, as a production run
// gives each section.
class PlanReportFixture : public PlanFixture
{
protected:
    void SetUp() override;

    // Sets the Body of a situation item (11 fire name, 212 start date ...) and writes it.
    void SetItem(qint32 key, const QString& body);
    void SetProperty(const QString& key, const QString& value);

    // The texts of the calls of a role, in order.
    QStringList Texts(const QString& role) const { return printer.TextsOf(role); }
    // The recorded lines that begin with the text, in order.
    QStringList LinesStarting(const QString& start) const;
    // The cells of every table string printed, one list per row.
    QList<QStringList> TableRows() const;
    // The lines drawn, as "x1,y1-x2,y2".
    QStringList DrawnLines() const;

    print::RecordingPrinter printer;
    reports::ReportOptions options;
};
