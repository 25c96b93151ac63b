/*
 * Rates a fire's relative risk from its position on four scales. Setup loads the stored positions
 * and then shows the rating; later, StorePosition writes a choice to the risk table and
 * AfterChoice refreshes the label. The rating itself is not stored here but worked out by
 * PlanRules from the selected positions whenever it is shown.
 */
#include "plan/frm14Risk.h"

#include "frame/UIMode.h"
#include "plan/Marvikdata.h"
#include "platform/dao/Recordset.h"
#include "platform/widgets/Twips.h"

#include <QLabel>

namespace marvik {

namespace {

// The order is data: scales are stored under keys 1 to 4 and choices as positions 0 to 2. Swapping
// two names would change the meaning of saved files; position 0 of the season scale is Late, not
// Early.
const std::array<ScaleWorksheet::Scale, 4> Scales{{
    {"Fire danger indicator", {"Low", "High", "Extreme"}},
    {"Time of season", {"Late", "Mid", "Early"}},
    {"Fire size", {"Small", "Moderate", "Large"}},
    {"Potential Complexity", {"Low", "Moderate", "High"}},
}};

constexpr long RatingYellow = 0x00FFFF;

} // namespace

frm14Risk::frm14Risk(QWidget* parent)
    : ScaleWorksheet(QStringLiteral("w14"), 3140, ScaleChart::Kind::Risk, Scales, parent)
{
    setWindowTitle(QStringLiteral("Risk Chart"));

    // The caption sits 30 twips lower than the rating box so that their middles align: (315 - 255)
    // / 2 = 30.
    const int ratingTop = ChartTop + PlanRules::ChartHeight + 960;
    QLabel* caption =
        MakeLabel(QStringLiteral("lblRiskCaption"), QStringLiteral("Relative risk rating:"),
                  ChartLeft, ratingTop + 30, 1860, 255);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblRisk =
        MakeLabel(QStringLiteral("lblRisk"), QString(), ChartLeft + 1980, ratingTop, 1500, 315);
    m_lblRisk->setAlignment(Qt::AlignCenter);
    FormColors::SetBackColor(m_lblRisk, RatingYellow);
    KeepWithChart(caption);
    KeepWithChart(m_lblRisk);
    MakeLayout();
}

QString frm14Risk::ComputeRisk(qint16 D, qint16 T, qint16 S, qint16 P)
{
    return PlanRules::ComputeRisk(D, T, S, P);
}

// ShowRisk reads the selected positions, so it must follow the load; before it, the label would
// rate the earlier selection.
void frm14Risk::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    LoadRiskValues();
    ShowRisk();
}

void frm14Risk::LoadRiskValues()
{
    dao::Recordset& risk = Marvikdata::Recordset(Marvikdata::PlanTable::Risk);
    std::array<int, 4> positions{};
    // Keys count from 1 and the array from 0, so key 4 fills element 3.
    for (int key = 1; key <= 4; ++key)
        positions[std::size_t(key - 1)] = Marvikdata::ScalePosition(risk, key);
    SelectPositions(positions);
}

void frm14Risk::ShowRisk()
{
    m_lblRisk->setText(ComputeRisk(qint16(SelectedPosition(1)), qint16(SelectedPosition(2)),
                                   qint16(SelectedPosition(3)), qint16(SelectedPosition(4))));
}

void frm14Risk::StorePosition(int key, int position)
{
    // A row missing from a damaged file is added; the scale needs nothing but its key.
    Marvikdata::WriteNumber(Marvikdata::Recordset(Marvikdata::PlanTable::Risk), key,
                            QStringLiteral("Value"), position, QVariantMap{});
}

QString frm14Risk::UnexpectedOptionText() const
{
    return QStringLiteral("Unexpected Risk optValue Index");
}

} // namespace marvik
