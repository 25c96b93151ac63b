#pragma once

#include "ReportFixtureA.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class c51Alternative;
class c53Outcome;

// The analysis sections' cases: ReportFixtureA's data file (without the template's empty
// alternative) and recording printer, with the report's new-page handling, and writers
// for the rows an analysis holds. Alternatives, outcomes, zones, tables, burned areas, losses and
// resource uses are written through the data model as the worksheets write them; the master
// list, ratings and complexity elements by their rows. After writing, a case calls Reload so
// that the section reads the file as a new run does.
class ReportFixtureB : public ReportFixtureA
{
protected:
    void SetUp() override;

    void SetAnalysisLevel(qint32 level);
    // A new alternative ("A", "B" ...) with its three outcomes; returns its key.
    qint32 AddAlternative(const QString& letter, const QString& name);
    // Outcome i (1 to 3) of the alternative of the key, or the shared worst case for key 0.
    std::shared_ptr<c53Outcome> Outcome(qint32 alternativeKey, qint32 i);
    struct OutcomeValues
    {
        qint32 success = 100;
        QString fireSize = QStringLiteral("0");
        QString controlTime;
        float adjustedCost = 0;
        QString rationale;
    };
    void SetOutcome(qint32 alternativeKey, qint32 i, const OutcomeValues& values);

    // A zone with empty tables; returns its key.
    qint32 AddZone(const QString& name);
    // Zone 0 is the unit-wide table of a file without zones.
    void SetNVCRow(qint32 zoneKey, qint32 resource, const std::array<float, 6>& values);
    void SetCostClass(qint32 zoneKey, qint32 sizeClass, float topSize, float cost);
    // The outcome's share of its burned area in the zone (zone 0 without zones) and the amounts
    // of the six fire intensity levels.
    void SetBurnArea(qint32 alternativeKey, qint32 i, qint32 zoneKey, qint32 portion,
                     const std::array<qint32, 6>& levels);

    qint32 AddThreatenedItem(const QString& name);
    void SetItemLoss(qint32 alternativeKey, qint32 i, qint32 itemKey, double loss);

    // A master-list type ("time" types count quantity x periods); returns its key.
    qint32 AddSRType(const QString& shortName, const QString& unitName, float unitCost,
                     const QString& unitType = QStringLiteral("time"));
    void AddSRUse(qint32 alternativeKey, qint32 i, qint32 typeKey, qint32 quantity, qint32 periods);

    // A node of the objectives tree (parent 1 a category, a category's key an objective) or
    // of the safety tree (parent 2), appended as the parent's last child; returns its key.
    qint32 AddObjective(const QString& name, qint32 parentKey, qint32 priority);
    // Removes every objective and category of the template, keeping the two roots.
    void ClearObjectives();
    void SetScore(qint32 alternativeKey, qint32 i, qint32 criterionKey, float value);

    // The recorded calls of a role whose text is the given one, or whose numbers start with
    // the given ones.
    std::vector<print::RecordedCall> CallsWithText(const QString& role, const QString& text) const;
    // The recorded table strings: each row's cells joined by "|", rows by ";" after the format.
    QStringList TableStrings() const;
    // The number a table setting was given last for the cell exactly as addressed (row -1 the
    // whole table, column 0 the whole row), -1 when it never was.
    double SettingOf(print::TableCell setting, long row, long column) const;
    // The cell texts set on the table built last, by (row, column).
    QString CellText(long row, long column) const;
    // The rows of each table string printed in the format, in order.
    std::vector<print::TableRows> TablesOf(const QString& format) const;
    // Where each subheading was drawn: the page (counting the new pages asked for from 1) and
    // the top margin its rules stand at.
    std::vector<std::pair<int, long>> Subheadings() const;
    // The numbers of the filled text boxes (left, top, width, height), in order.
    std::vector<std::array<long, 4>> FilledBoxes() const;
};
