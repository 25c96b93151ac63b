#pragma once

#include "model/ListTargets.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <map>
#include <gtest/gtest.h>
#include <vector>

namespace dao {
class Database;
}

// A list box as the fill operations see it, recording what they did.
class RecordingList : public ListTarget
{
public:
    void Clear() override
    {
        texts.clear();
        data.clear();
        ++clears;
    }
    void AddItem(const QString& text) override
    {
        texts.push_back(text);
        data.push_back(0);
    }
    void SetNewestItemData(qint32 value) override { data.back() = value; }
    int ListCount() const override { return static_cast<int>(texts.size()); }
    qint32 ItemData(int index) const override { return data.at(static_cast<size_t>(index)); }
    int ListIndex() const override { return selected; }
    void SetListIndex(int index) override { selected = index; }

    QStringList texts;
    std::vector<qint32> data;
    int selected = -1;
    int clears = 0;
};

// A grid as FillOutcomeGrid sees it, recording cells, row data, merged and centred cells.
class RecordingGrid : public GridTarget
{
public:
    int Rows() const override { return rows; }
    void SetRows(int value) override { rows = value; }
    void SetTextMatrix(int row, int col, const QString& text) override { cells[{row, col}] = text; }
    void SetRowData(int row, qint32 data) override { rowData[row] = data; }
    void SetMergeRow(int row, bool merge) override { merged[row] = merge; }
    void SetCellCentered(int row, int col) override { centred.push_back({row, col}); }
    QString Text(int row, int col) const
    {
        const auto it = cells.find({row, col});
        return it == cells.end() ? QString() : it->second;
    }

    int rows = 1;
    std::map<std::pair<int, int>, QString> cells;
    std::map<int, qint32> rowData;
    std::map<int, bool> merged;
    std::vector<std::pair<int, int>> centred;
};

// A current-format data file in a temporary folder, loaded as the program's data file, with
// what every file of the current format holds for the model of the analysis: the Items group
// rows 21, 22, 26 and 28, the shared worst-case outcome (key 1), the two Objectives roots and
// the zone-0 net value change and cost rows. Row writers add what a case needs. Every cache of
// the data model is dropped before and after each case, as a file load does; the logs go to the
// temporary folder.
// The rows every file has for the unit as a whole (zone 0): the 14 value resources with their
// value rows, and the 9 cost-by-size classes.
void WriteZoneZeroRows(dao::Database& db);

// SQL on the loaded data file for fixtures: a statement, the first field of the first row
// (null when none), and a row count with an optional WHERE clause.
void LoadedFileExec(const QString& sql, const QVariantList& params = {});
QVariant LoadedFileValue(const QString& sql, const QVariantList& params = {});
qint32 LoadedFileCount(const QString& table, const QString& where = QString(),
                       const QVariantList& params = {});

class ModelFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void AddItem(qint32 key, qint32 parentKey, const QString& name, qint32 childIndex,
                 const QString& heading = QString());
    // An alternative's Items row and its three outcome rows (keys first, first + 1, first + 2),
    // each with a zone-0 burn-area row. Returns nothing; the keys are the caller's.
    void AddAlternative(qint32 key, const QString& letter, const QString& heading,
                        qint32 childIndex, qint32 firstOutcomeKey);
    void AddOutcome(qint32 itemKey, qint32 parentKey, qint32 childIndex, qint32 success = 100,
                    float fireSize = 0);
    void SetOutcome(qint32 itemKey, const QString& field, const QVariant& value);
    // An Objectives row; the links are written as given.
    void AddObjectiveRow(qint32 key, qint32 parentKey, const QString& name, qint32 priority,
                         qint32 childKey = 0, qint32 siblingKey = 0);
    // Builds a chained tree below root 1 (categories and objectives) or root 2 (issues):
    // each entry is {key, parent, priority}; children are linked in the order given.
    struct Node
    {
        qint32 key;
        qint32 parent;
        qint32 priority;
    };
    void AddTree(const std::vector<Node>& nodes);
    void AddScore(qint32 outcome, qint32 criterion, float value,
                  const QString& description = QString());
    void SetProperty(const QString& key, const QString& value);

    void Exec(const QString& sql, const QVariantList& params = {});
    // The first column of the first row of a query; invalid when none or null.
    QVariant Value(const QString& sql, const QVariantList& params = {});
    qint32 Count(const QString& table, const QString& where = QString(),
                 const QVariantList& params = {});
    // The lines of the trace and error logs of the temporary program folder.
    QStringList TraceLines() const;
    QStringList ErrorLines() const;

    QTemporaryDir m_dir;
    QString m_path;
};
