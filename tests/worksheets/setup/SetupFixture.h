#pragma once

#include "PlanningFixture.h"
#include "frm45SRUseListFixture.h"
#include "PrepFileBuilder.h"

#include "platform/grid/FlexGrid.h"

#include <QByteArray>
#include <QString>
#include <QtTest/QTest>

// The Setup worksheets' cases: the planning fixture's program folder, data file and wired
// program, and the prep-file folder "Costs".
class SetupFixture : public PlanningFixture
{
protected:
    void SetUp() override;

    // The path of a prep file in the Costs folder.
    QString CostsFile(const QString& name) const;
    // The data file's value of a Properties key ("" when missing).
    QString Property(const QString& key);
    // The number of rows a query on the open data file counts.
    int Count(const QString& sql, const QVariantList& params = {});
    // The rows of a query on the open data file, each as its values joined by "|".
    QStringList Rows(const QString& sql, const QVariantList& params = {});
};

// A file's bytes, for proving that something left it as it was.
QByteArray FileBytes(const QString& path);
// Clicks a cell, replaces the editor's text by typing and ends the edit with Enter.
void TypeIntoCell(grid::FlexGrid* grid, int row, int col, const QString& text);
// The texts a grid column shows in rows first to last.
QStringList ShownColumn(const grid::FlexGrid* grid, int col, int first, int last);
