#pragma once

#include "PlanningFixture.h"

#include "platform/print/RecordingPrinter.h"
#include "reports/ReportOptions.h"

#include <QString>
#include <QStringList>
#include <vector>

// A data file made from the template and opened as the program's file, the report's producers
// registered, and a recording printer on its own layout engine (Letter paper, margins of 720
// twips) with a document started, as a production run gives each section. The report font is
// searched afresh for every case.
class ReportFixtureA : public PlanningFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the Body of a fixed situation item (221 document number, 11 fire name ...).
    void SetSituationItem(qint32 key, const QString& body);
    // Adds an item under the group (22 situation topics, 28 summary topics, 21 areas) with the
    // heading and the body, and returns its key.
    qint32 AddTopic(qint32 group, const QString& heading, const QString& body);
    // Drops every cache of the data model, as a file load does.
    void Reload();

    // The texts of the calls of a role, in order.
    QStringList Texts(const QString& role) const;
    // The recorded lines from the first one that contains the text on.
    QStringList LinesFrom(const QString& containing) const;
    // The text of the body items of a laid-out page (1-based), lines joined by "\n".
    QString PageText(long page) const;

    print::RecordingPrinter printer;
    reports::ReportOptions options;
};

// Plain text as a stored rich-text body.
QString RichBody(const QString& text);
