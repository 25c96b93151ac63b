#include "model/g53Outcomes.h"

#include "model/LoadedDatafile.h"
#include "model/ListTargets.h"
#include "model/ModelEdition.h"
#include "model/c33FMZ.h"
#include "model/c51Alternative.h"
#include "model/g0Items.h"
#include "model/g33FMZs.h"
#include "model/g51Alternatives.h"
#include "model/g64BurnAreas.h"

#include "frame/UIMode.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "platform/text/NumberText.h"
#include "platform/text/SameText.h"

namespace g53Outcomes {

namespace {

// The shared worst case; empty until first asked for.
std::shared_ptr<c53Outcome> worstCase;

const QString AnalysisLevelKey = QStringLiteral("AnalysisLevel");

} // namespace

std::shared_ptr<c53Outcome> GetWorstCaseOutcome()
{
    if (!worstCase) {
        auto outcome = std::make_shared<c53Outcome>();
        outcome->Initialize(0, 1);
        worstCase = std::move(outcome);
    }
    return worstCase;
}

namespace {

// A value that is no level (text, 0, 7 ...) reads as the default: every computation relies on a
// level of 1 to 3.
qint32 LevelOf(const QString& text)
{
    const double value = numtext::LeadingNumber(text);
    if (!(value >= 0.5 && value <= 3.5))
        return 1;
    const qint32 level = numtext::RoundToLong(value);
    return level >= 1 && level <= 3 ? level : 1;
}

} // namespace

qint32 GetAnalysisLevel()
{
    // An edition with a fixed level neither reads nor writes the file's.
    if (const model::EditionVariant* variant = model::Variant())
        if (const std::optional<qint32> level = variant->FixedAnalysisLevel())
            return *level;
    const QString text = u14Properties::Property_GetDefault(AnalysisLevelKey, QStringLiteral("1"));
    // The expected values ask for the level thousands of times while the stored text stays the
    // one already read (SameText): each text is read as a level once. A null or empty text
    // reads 1, as at the start.
    static QString lastText;
    static qint32 lastLevel = 1;
    if (!SameText(text, lastText)) {
        lastLevel = LevelOf(text);
        lastText = text;
    }
    return lastLevel;
}

void SetAnalysisLevel(qint32 level)
{
    model::RequireFeature(model::Feature::AnalysisLevelChoice,
                          QStringLiteral("g53Outcomes.SetAnalysisLevel"));
    u14Properties::Property_Set(AnalysisLevelKey, QString::number(level));
}

void ReleaseWorstCaseOutcome()
{
    worstCase.reset();
}

QString OutcomeName(qint32 i)
{
    switch (i) {
    case 0:
        return QStringLiteral("Worst Case");
    case 1:
        return QStringLiteral("1. Target");
    case 2:
        return QStringLiteral("2. Fallback");
    case 3:
        return QStringLiteral("3. Worst case");
    default:
        return QString();
    }
}

QString OutcomeShortName(qint32 i)
{
    switch (i) {
    case 1:
        return QStringLiteral("Tgt");
    case 2:
        return QStringLiteral("FB");
    case 3:
        return QStringLiteral("WC");
    default:
        return QString();
    }
}

QString OutcomeListLabel(c51Alternative& alternative, qint32 i)
{
    model::RequireFeature(model::Feature::AnalysisLevelChoice,
                          QStringLiteral("g53Outcomes.OutcomeListLabel"));
    return alternative.Label().left(25) + QLatin1Char(' ') + OutcomeName(i) + QStringLiteral(" (") +
           alternative.Outcome(i)->FireSize() + QStringLiteral(" acres)");
}

void FillOutcomeList(ListTarget& list)
{
    model::RequireFeature(model::Feature::AnalysisLevelChoice,
                          QStringLiteral("g53Outcomes.FillOutcomeList"));
    UIMode::ProgramModeGuard programMode;
    list.Clear();
    const qint32 level = GetAnalysisLevel();
    const auto alternatives = g51Alternatives::GetAlternatives();
    for (const auto& alternative : *alternatives) {
        for (qint32 i = 1; i <= level; ++i) {
            list.AddItem(OutcomeListLabel(*alternative, i));
            list.SetNewestItemData(alternative->ItemKey() * 10 + i);
        }
    }
    if (level < 3) {
        list.AddItem(QStringLiteral("Worst case (") + GetWorstCaseOutcome()->FireSize() +
                     QStringLiteral(" acres)"));
        list.SetNewestItemData(1);
    }
}

std::shared_ptr<c53Outcome> GetListedOutcome(const ItemDataList& list)
{
    const qint32 data = u92Utilities::ListItemData(list);
    const qint32 alternativeKey = data / 10;
    const qint32 i = data % 10;
    if (alternativeKey <= 0)
        return GetWorstCaseOutcome();
    return g51Alternatives::GetAlternative(alternativeKey)->Outcome(i);
}

void FillOutcomeGrid(GridTarget& grid)
{
    UIMode::ProgramModeGuard programMode;
    const qint32 level = GetAnalysisLevel();
    int nextRow = 1;
    const auto alternatives = g51Alternatives::GetAlternatives();
    for (const auto& alternative : *alternatives) {
        for (qint32 i = 1; i <= level; ++i) {
            const auto outcome = alternative->Outcome(i);
            grid.SetRows(nextRow + 1);
            grid.SetTextMatrix(nextRow, 0, alternative->Label().left(25));
            grid.SetTextMatrix(nextRow, 1, OutcomeName(i));
            grid.SetTextMatrix(nextRow, 2, outcome->FireSize());
            grid.SetRowData(nextRow, outcome->ItemKey());
            ++nextRow;
        }
    }
    if (level < 3) {
        grid.SetRows(nextRow + 1);
        grid.SetTextMatrix(nextRow, 0, QStringLiteral("Worst Case"));
        grid.SetTextMatrix(nextRow, 1, QStringLiteral("Worst Case"));
        const auto worst = GetWorstCaseOutcome();
        grid.SetTextMatrix(nextRow, 2, QLatin1Char(' ') + worst->FireSize());
        // The worksheets store the row's ratings and losses under this key, so it must be the
        // key the shared worst case sums its scores and losses from.
        grid.SetRowData(nextRow, worst->ItemKey());
        grid.SetMergeRow(nextRow, true);
        grid.SetCellCentered(nextRow, 0);
    }
}

void FillOutcomeNameList(ListTarget& list)
{
    list.Clear();
    const qint32 level = GetAnalysisLevel();
    for (qint32 i = 1; i <= level; ++i)
        list.AddItem(OutcomeName(i));
}

void AddOutcomes(qint32 alternativeKey)
{
    u91Trace::TraceLine(QStringLiteral("AltServer.AddOutcomes"));
    dao::Transaction change(model::LoadedDatafile());
    for (qint32 i = 1; i <= 3; ++i) {
        const qint32 key = NewOutcomeRecord(alternativeKey, i);
        AddOutcomeBurnAreas(key);
    }
    change.Commit();
}

qint32 NewOutcomeRecord(qint32 parentKey, qint32 i)
{
    // The highest key in primary-key order; 0 for a table that lost even the shared worst case.
    model::LoadedDatafile();
    const qint32 key =
        u11Datafile::LastKey(QStringLiteral("Outcomes"), QStringLiteral("ItemKey")) + 1;
    auto rs = model::OpenKeyedTable(QStringLiteral("Outcomes"));
    rs->AddNew();
    rs->SetField(QStringLiteral("ItemKey"), key);
    rs->SetField(QStringLiteral("ParentKey"), parentKey);
    rs->SetField(QStringLiteral("ChildIndex"), i);
    rs->SetField(QStringLiteral("ItemName"), OutcomeName(i));
    rs->SetField(QStringLiteral("Description"), g0Items::EmptyRtf());
    rs->SetField(QStringLiteral("Success"), 100);
    rs->SetField(QStringLiteral("CostSource"), 1);
    rs->Update();
    rs->Close();
    return key;
}

void AddOutcomeBurnAreas(qint32 outcomeKey)
{
    dao::Transaction change(model::LoadedDatafile());
    // A row already there was left by an outcome row that a damaged file lost under the same
    // key: the outcome made again in its place takes it over rather than failing on it.
    auto add = [outcomeKey](qint32 zoneKey) {
        if (!model::KeyedRowExists(QStringLiteral("OutcomeFMZs"), {outcomeKey, zoneKey}))
            g64BurnAreas::NewBurnAreaRecord(outcomeKey, zoneKey);
    };
    add(0);
    for (const auto& zone : g33FMZs::GetFMZs())
        add(zone->ItemKey());
    change.Commit();
}

} // namespace g53Outcomes
