/*
 * Prepares the program folder for the Setup cases and gives them short ways to query the data
 * file, read files and work a grid as a user would. A query goes to the data file open at that
 * moment, so a case opens one before it asks; the folder for prep files stands as soon as SetUp
 * has run.
 */
#include "SetupFixture.h"

#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "platform/dao/Recordset.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

void SetupFixture::SetUp()
{
    // The program's wiring registers every worksheet, the Setup ones among them.
    PlanningFixture::SetUp();
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Costs")));
}

QString SetupFixture::CostsFile(const QString& name) const
{
    return ProgramFolder::FilePath(QStringLiteral("Costs")) + QStringLiteral("/") + name;
}

QString SetupFixture::Property(const QString& key)
{
    return u14Properties::Property_Get(key);
}

int SetupFixture::Count(const QString& sql, const QVariantList& params)
{
    return Value(sql, params).toInt();
}

QStringList SetupFixture::Rows(const QString& sql, const QVariantList& params)
{
    QStringList rows;
    auto rs = u11Datafile::DatafileDB()->OpenRecordset(sql, params);
    while (!rs->IsEOF()) {
        QStringList values;
        for (const QString& field : rs->FieldNames())
            values << rs->Field(field).toString();
        rows << values.join(QLatin1Char('|'));
        rs->MoveNext();
    }
    rs->Close();
    return rows;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TypeIntoCell(grid::FlexGrid* grid, int row, int col, const QString& text)
{
    ClickCell(grid, row, col);
    ASSERT_TRUE(grid->IsEditing()) << row << ", " << col;
    grid->Editor()->selectAll();
    // Backspace clears the selected text by itself, so an empty text leaves the cell empty; typing
    // nothing over a selection would leave the old value.
    QTest::keyClick(grid->Editor(), Qt::Key_Backspace);
    QTest::keyClicks(grid->Editor(), text);
    QTest::keyClick(grid->Editor(), Qt::Key_Return);
}

QStringList ShownColumn(const grid::FlexGrid* grid, int col, int first, int last)
{
    QStringList texts;
    // Both ends count. A last below first gives an empty list, as when a grid with only its header
    // is asked for rows 1 to 0.
    for (int r = first; r <= last; ++r)
        texts << grid->DisplayText(r, col);
    return texts;
}
