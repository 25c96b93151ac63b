/*
 * Lets a test build a small analysis piece by piece with figures it chooses, and then examine what
 * the report printed. The Add methods return keys, which the Set methods take to attach outcomes,
 * zones, losses, resources and scores to one another, so the parts must be added before they are
 * linked. Some writes go through the model and others straight to the tables by SQL; Reload drops
 * the model's caches where later reads must come from the file. The query methods at the end only
 * read the recording printer.
 */
#include "ReportFixtureB.h"

#include "frame/u11Datafile.h"
#include "model/c33FMZ.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"
#include "model/c36ThreatenedItem.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c64BurnArea.h"
#include "model/c66ItemImpact.h"
#include "model/c68SRUse.h"
#include "model/c68SRUseList.h"
#include "model/g33FMZs.h"
#include "model/g36ThreatenedItems.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/dao/Database.h"
#include "reports/ReportSections.h"

// The base class opens the file and prepares the printer, so the handler and the deletions must
// follow it.
void ReportFixtureB::SetUp()
{
    ReportFixtureA::SetUp();
    // Pages the producers start get the report's page header, as in a production run.
    printer.SetNewPageHandler([this] { reports::NewPageHandler(printer, options); });
    // The template's file comes with an empty alternative A; every case adds its own.
    std::vector<qint32> keys;
    // The keys are copied first, since deleting an alternative changes the collection this loop
    // walks through.
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        keys.push_back(alternative->ItemKey());
    for (qint32 key : keys)
        g51Alternatives::DeleteAlternative(key);
    Reload();
}

void ReportFixtureB::SetAnalysisLevel(qint32 level)
{
    g53Outcomes::SetAnalysisLevel(level);
}

// The returned key is what Outcome and the setters built on it expect as alternativeKey.
qint32 ReportFixtureB::AddAlternative(const QString& letter, const QString& name)
{
    const auto alternative = g51Alternatives::NewAlternative(letter);
    alternative->SetHeading(name);
    alternative->SaveChanges();
    return alternative->ItemKey();
}

// Key 0 stands for the worst case that all alternatives share, and i is then ignored. The setters
// below find their outcome here, so 0 works for them as well.
std::shared_ptr<c53Outcome> ReportFixtureB::Outcome(qint32 alternativeKey, qint32 i)
{
    if (alternativeKey == 0)
        return g53Outcomes::GetWorstCaseOutcome();
    return g51Alternatives::GetAlternative(alternativeKey)->Outcome(i);
}

// Writes all five values each time, so a field the caller left alone in values replaces what the
// outcome had before.
void ReportFixtureB::SetOutcome(qint32 alternativeKey, qint32 i, const OutcomeValues& values)
{
    const auto outcome = Outcome(alternativeKey, i);
    outcome->SetSuccess(values.success);
    outcome->SetFireSize(values.fireSize);
    outcome->SetControlTime(values.controlTime);
    outcome->SetAdjustedCost(values.adjustedCost);
    outcome->SetCostRationale(values.rationale);
    outcome->SaveChanges();
}

qint32 ReportFixtureB::AddZone(const QString& name)
{
    // The code is the first three letters in capitals: "North Slope" becomes "NOR". Names that
    // begin alike get the same code, so tell zones apart by key.
    const auto zone = g33FMZs::NewFMZ(name.left(3).toUpper(), name);
    const qint32 key = zone->ItemKey();
    g33FMZs::ReleaseFMZs();
    // Every zone has its fourteen value rows and nine cost classes, all 0.
    zone->NVCTable()->SetNVCCellValue(1, 1, 0);
    zone->NVCTable()->SaveChanges();
    zone->AACTable()->SetCost(1, 0);
    zone->AACTable()->SaveChanges();
    // Makes later calls such as SetNVCRow fetch the zone's tables by key from the file, not from
    // the objects used here.
    Reload();
    return key;
}

// Resources and levels count from 1 and the array from 0, so values[0] goes to level 1. The zone
// must come from AddZone, which creates the rows.
void ReportFixtureB::SetNVCRow(qint32 zoneKey, qint32 resource, const std::array<float, 6>& values)
{
    const auto table = g33FMZs::GetNVCTable(zoneKey);
    for (qint32 level = 1; level <= 6; ++level)
        table->SetNVCCellValue(resource, level, values[size_t(level - 1)]);
    table->SaveChanges();
}

// Changes a single size class and leaves the zone's other classes as they were.
void ReportFixtureB::SetCostClass(qint32 zoneKey, qint32 sizeClass, float topSize, float cost)
{
    const auto table = g33FMZs::GetAACTable(zoneKey);
    table->SetTopSize(sizeClass, topSize);
    table->SetCost(sizeClass, cost);
    table->SaveChanges();
}

void ReportFixtureB::SetBurnArea(qint32 alternativeKey, qint32 i, qint32 zoneKey, qint32 portion,
                                 const std::array<qint32, 6>& levels)
{
    // The area is a local object that Initialize ties to the outcome and the zone, so this call
    // precedes the setters. levels[0] belongs to level 1.
    c64BurnArea area;
    area.Initialize(Outcome(alternativeKey, i)->ItemKey(), zoneKey);
    area.SetFMZPortion(portion);
    for (qint32 level = 1; level <= 6; ++level)
        area.SetFILPortion(level, levels[size_t(level - 1)]);
    area.SaveChanges();
}

qint32 ReportFixtureB::AddThreatenedItem(const QString& name)
{
    // The key is taken before the collection is released, and the case refers to the item by that
    // key from then on.
    const qint32 key = g36ThreatenedItems::NewThreatenedItem(name)->ItemKey();
    g36ThreatenedItems::ReleaseThreatenedItems();
    return key;
}

void ReportFixtureB::SetItemLoss(qint32 alternativeKey, qint32 i, qint32 itemKey, double loss)
{
    // Follows the same steps as SetBurnArea, with the threatened item in place of the zone.
    c66ItemImpact impact;
    impact.Initialize(Outcome(alternativeKey, i)->ItemKey(), itemKey);
    impact.SetAmount(loss);
    impact.SaveChanges();
}

qint32 ReportFixtureB::AddSRType(const QString& shortName, const QString& unitName, float unitCost,
                                 const QString& unitType)
{
    // The key is worked out before the insert so that it can be returned: after a last key of 4
    // the new type gets 5.
    const qint32 key =
        u11Datafile::LastKey(QStringLiteral("SRTypes"), QStringLiteral("ItemKey")) + 1;
    // ?1 appears twice, as ItemKey and as ChildIndex, so six values and the fixed parent 1 fill
    // eight columns. The list follows the SQL and puts unitType before unitName, unlike the
    // parameters.
    Exec(
        QStringLiteral("INSERT INTO SRTypes (ItemKey, ParentKey, ChildIndex, LongName, ShortName, "
                       "UnitType, UnitName, UnitCost) VALUES (?1, 1, ?1, ?2, ?3, ?4, ?5, ?6)"),
        {key, shortName + QStringLiteral(" (long name)"), shortName, unitType, unitName, unitCost});
    return key;
}

// typeKey is a key returned by AddSRType. The use is added to the outcome's list as a new one; an
// existing use is not looked up.
void ReportFixtureB::AddSRUse(qint32 alternativeKey, qint32 i, qint32 typeKey, qint32 quantity,
                              qint32 periods)
{
    const auto use = Outcome(alternativeKey, i)->SRUseList()->NewSRUse(typeKey);
    use->SetQuantity(quantity);
    use->SetTimePeriods(periods);
    use->SaveChanges();
}

qint32 ReportFixtureB::AddObjective(const QString& name, qint32 parentKey, qint32 priority)
{
    // Parent 2 is the root of the safety issues. With 1 the node goes directly under the
    // objectives' root, and with the key returned for such a node it goes below that one.
    const auto node = parentKey == 2 ? g42SafetyIssues::NewSafetyIssue(name, parentKey)
                                     : g41Objectives::NewObjective(name, parentKey);
    node->SetPriority(priority);
    node->SaveChanges();
    const qint32 key = node->ItemKey();
    // Drops the loaded trees, so the next reader builds them with the new node and its priority.
    Reload();
    return key;
}

void ReportFixtureB::ClearObjectives()
{
    // Rows 1 and 2 are the two roots and have to stay, because AddObjective hangs new nodes under
    // them. The scores go too, since they refer to the deleted criteria by key.
    Exec(QStringLiteral("DELETE FROM Objectives WHERE Key > 2"));
    Exec(QStringLiteral("DELETE FROM Scores"));
    // Without this the roots would still point to children that no longer exist.
    Exec(QStringLiteral("UPDATE Objectives SET ChildKey = 0 WHERE Key <= 2"));
    Reload();
}

void ReportFixtureB::SetScore(qint32 alternativeKey, qint32 i, qint32 criterionKey, float value)
{
    const qint32 outcome = Outcome(alternativeKey, i)->ItemKey();
    // Deleting first leaves one row for the pair of outcome and criterion, so a second call
    // replaces the score.
    Exec(QStringLiteral("DELETE FROM Scores WHERE OutcomeKey = ?1 AND CriterionKey = ?2"),
         {outcome, criterionKey});
    Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                        "VALUES (?1, ?2, ?3, '')"),
         {outcome, criterionKey, value});
}

std::vector<print::RecordedCall> ReportFixtureB::CallsWithText(const QString& role,
                                                               const QString& text) const
{
    std::vector<print::RecordedCall> found;
    // The whole text must match, not just a part of it.
    for (const auto& call : printer.CallsOf(role))
        if (call.text == text)
            found.push_back(call);
    return found;
}

// Each table becomes one string, its format followed by the rows: cells a, b and c, d give
// "a|b;c|d" after the format. This lets a case compare whole tables at once.
QStringList ReportFixtureB::TableStrings() const
{
    QStringList tables;
    for (const auto& call : printer.CallsOf(QStringLiteral("TableString"))) {
        QStringList rows;
        for (const auto& row : call.rows)
            rows << row.join(QLatin1Char('|'));
        tables << call.text + rows.join(QLatin1Char(';'));
    }
    return tables;
}

// Searches all recorded tables together, and the last matching call wins. The result is -1 when
// the cell never got that setting.
double ReportFixtureB::SettingOf(print::TableCell setting, long row, long column) const
{
    double value = -1;
    for (const auto& call : printer.CallsOf(QStringLiteral("SetTableCell")))
        if (call.setting == setting && call.range.row == row && call.range.column == column)
            value = call.value.number;
    return value;
}

QString ReportFixtureB::CellText(long row, long column) const
{
    QString text;
    for (const auto& call : printer.Calls()) {
        // Clearing at every table start limits the answer to the last table: if that one leaves
        // the cell unset, the result is empty even when an earlier table filled it. Rich text
        // cells are not considered.
        if (call.role == QLatin1String("BeginTable"))
            text.clear();
        else if (call.role == QLatin1String("SetTableCell") &&
                 call.setting == print::TableCell::CellText && call.range.row == row &&
                 call.range.column == column)
            text = call.value.text;
    }
    return text;
}

// Returns the rows of each table printed with exactly this format, in print order.
std::vector<print::TableRows> ReportFixtureB::TablesOf(const QString& format) const
{
    std::vector<print::TableRows> tables;
    for (const auto& call : printer.CallsOf(QStringLiteral("TableString")))
        if (call.text == format)
            tables.push_back(call.rows);
    return tables;
}

std::vector<std::pair<int, long>> ReportFixtureB::Subheadings() const
{
    // A subheading draws two rules through the line corners; the first one is at the top margin.
    std::vector<std::pair<int, long>> found;
    // Pages are not stored with the calls, so they are counted here: the recording starts on page
    // 1 and each NewPage adds one.
    int page = 1;
    bool first = true;
    for (const auto& call : printer.Calls()) {
        if (call.role == QLatin1String("NewPage"))
            ++page;
        if (call.role != QLatin1String("SetLineCorners"))
            continue;
        if (first)
            found.push_back({page, long(call.numbers[1])});
        // Toggles on every SetLineCorners call so that one entry is kept per pair: four calls give
        // two subheadings. A single line drawn by anything else would shift the pairing for all
        // that follow.
        first = !first;
    }
    return found;
}

std::vector<std::array<long, 4>> ReportFixtureB::FilledBoxes() const
{
    std::vector<std::array<long, 4>> boxes;
    // The fifth number tells whether the box is filled. The size is checked before it is read, so
    // calls recorded with fewer numbers are passed over; the first four numbers are returned
    // unchanged.
    for (const auto& call : printer.CallsOf(QStringLiteral("TextBox")))
        if (call.numbers.size() >= 5 && call.numbers[4] != 0)
            boxes.push_back({long(call.numbers[0]), long(call.numbers[1]), long(call.numbers[2]),
                             long(call.numbers[3])});
    return boxes;
}
