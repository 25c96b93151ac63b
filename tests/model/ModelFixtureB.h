#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <array>
#include <gtest/gtest.h>

// A current-format data file in a temporary folder, loaded as the program's data file, with
// the rows every new file holds for zones, net value change and cost per acre (zone 0) and
// small writers for the rows a case needs. Every cache of the data model is dropped before and
// after each case, as a file load does.
class ModelFixtureB : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A FMZList row; with tables, its 14 NVCPerAcre and 9 SuppressionPerAcreCost rows of zeros.
    void AddZone(qint32 key, const QString& name, bool withTables = true);
    void SetNVCRow(qint32 zone, qint32 resource, const std::array<float, 6>& values);
    void SetCostRow(qint32 zone, qint32 sizeClass, float topSize, float cost);
    void AddOutcome(qint32 itemKey, qint32 parentKey, qint32 childIndex);
    void AddOutcomeFMZ(qint32 outcome, qint32 zone, qint32 portion,
                       const std::array<qint32, 6>& levels);
    void AddItem(qint32 key, qint32 parentKey, const QString& name, qint32 childIndex = 1);
    void AddSRType(qint32 key, qint32 index, const QString& longName, const QString& unitType,
                   float unitCost);
    void AddSRUse(qint32 key, qint32 outcome, qint32 index, qint32 type, qint32 quantity,
                  qint32 periods);
    void AddItemImpact(qint32 outcome, qint32 item, float loss);
    void SetProperty(const QString& key, const QString& value);

    // Runs a statement on the loaded file.
    void Exec(const QString& sql, const QVariantList& params = {});
    // The first column of the first row of a query; invalid when there is none or it is null.
    QVariant Value(const QString& sql, const QVariantList& params = {});
    qint32 Count(const QString& table, const QString& where = QString(),
                 const QVariantList& params = {});

    // The texts of the trace lines written since the case began, without their times.
    QStringList TraceLines() const;

    QTemporaryDir m_dir;
    QString m_path;
};

#include "model/GridTargets.h"
#include "model/ListTargets.h"

#include <QStringList>
#include <memory>
#include <vector>

// A list box that records what the model put into it.
class RecordingListB : public ListTarget
{
public:
    QStringList texts;
    std::vector<qint32> data;
    int index = -1;

    int ListCount() const override { return texts.size(); }
    qint32 ItemData(int i) const override { return data.at(static_cast<size_t>(i)); }
    int ListIndex() const override { return index; }
    void SetListIndex(int i) override { index = i; }
    void Clear() override
    {
        texts.clear();
        data.clear();
        index = -1;
    }
    void AddItem(const QString& text) override
    {
        texts << text;
        data.push_back(0);
    }
    void SetNewestItemData(qint32 value) override { data.back() = value; }
};

// A grid of the threatened-items worksheet that records its rows.
class RecordingItemGridB : public ThreatenedItemGridTarget
{
public:
    int rows = 0;
    std::vector<QString> column0;
    std::vector<std::shared_ptr<c36ThreatenedItem>> items;

    int Rows() const override { return rows; }
    void SetRows(int n) override
    {
        rows = n;
        column0.resize(static_cast<size_t>(n));
        items.resize(static_cast<size_t>(n));
    }
    void SetTextMatrix(int row, int col, const QString& text) override
    {
        if (col == 0)
            column0.at(static_cast<size_t>(row)) = text;
    }
    void SetRowData(int, qint32) override {}
    void SetMergeRow(int, bool) override {}
    void SetCellCentered(int, int) override {}
    void SetRowItem(int row, std::shared_ptr<c36ThreatenedItem> item) override
    {
        items.at(static_cast<size_t>(row)) = std::move(item);
    }
};
