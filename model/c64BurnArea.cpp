#include "model/c64BurnArea.h"

#include "frame/u19RowData.h"
#include "model/LoadedDatafile.h"
#include "model/g33FMZs.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The field of a level's amount: "FIL1Portion" to "FIL6Portion".
const QString& LevelField(qint32 level)
{
    static const QString fields[c64BurnArea::LevelCount] = {
        QStringLiteral("FIL1Portion"), QStringLiteral("FIL2Portion"),
        QStringLiteral("FIL3Portion"), QStringLiteral("FIL4Portion"),
        QStringLiteral("FIL5Portion"), QStringLiteral("FIL6Portion")};
    return fields[level - 1];
}

[[noreturn]] void Overflow()
{
    throw dao::DaoError(dao::err::Overflow, QStringLiteral("Overflow"));
}

// 32-bit sums and products as the stored amounts are computed with: out of range is an error.
qint32 Checked(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        Overflow();
    return static_cast<qint32>(value);
}

} // namespace

size_t c64BurnArea::Index(qint32 level)
{
    if (level < 1 || level > LevelCount)
        throw std::out_of_range("Subscript out of range: fire intensity level");
    return static_cast<size_t>(level - 1);
}

void c64BurnArea::SetFMZPortion(qint32 amount)
{
    m_zoneAmount = amount;
    m_dirty = true;
}

qint32 c64BurnArea::FILPortion(qint32 level) const
{
    return m_levelAmounts[Index(level)];
}

void c64BurnArea::SetFILPortion(qint32 level, qint32 amount)
{
    qint32& held = m_levelAmounts[Index(level)];
    if (held != amount) {
        held = amount;
        m_dirty = true;
    }
}

qint32 c64BurnArea::FILPercent(qint32 level) const
{
    return CalcFILPercent(level);
}

std::optional<std::array<qint32, c64BurnArea::LevelCount>>
c64BurnArea::LevelShares(const Amounts& amounts)
{
    qint32 total = 0;
    for (qint32 amount : amounts)
        total = Checked(qint64(total) + amount);
    if (total == 0)
        return std::nullopt;
    // Every level's product is checked, as the six are computed together.
    std::array<qint32, LevelCount> percents;
    for (size_t n = 0; n < LevelCount; ++n) {
        const qint32 product = Checked(qint64(amounts[n]) * 100);
        percents[n] = Checked(qint64(std::nearbyint(double(product) / double(total))));
    }
    return percents;
}

// With no amount at all each level counts as 16 percent (not 17), which the analysis has
// always computed with.
std::array<qint32, c64BurnArea::LevelCount> c64BurnArea::FILPercents() const
{
    std::array<qint32, LevelCount> sixteen;
    sixteen.fill(16);
    return LevelShares(m_levelAmounts).value_or(sixteen);
}

std::optional<qint32> c64BurnArea::LevelShare(const Amounts& amounts, qint32 level)
{
    const size_t asked = Index(level);
    if (const auto shares = LevelShares(amounts))
        return (*shares)[asked];
    return std::nullopt;
}

c64BurnArea::RowAmounts c64BurnArea::AmountsOf(const dao::Recordset& row)
{
    RowAmounts amounts;
    amounts.zone = u19RowData::FieldLongIn(row, QStringLiteral("Portion"), -MaxAmount, MaxAmount);
    for (qint32 n = 1; n <= LevelCount; ++n)
        amounts.levels[Index(n)] =
            u19RowData::FieldLongIn(row, LevelField(n), -MaxAmount, MaxAmount);
    return amounts;
}

void c64BurnArea::Initialize(qint32 outcomeKey, qint32 zoneKey)
{
    auto rs = model::OpenKeyedTable(QStringLiteral("OutcomeFMZs"));
    rs->Seek(QStringLiteral("="), {outcomeKey, zoneKey});
    const RowAmounts amounts = AmountsOf(*rs);
    rs->Close();
    InitializeWith(outcomeKey, zoneKey, amounts);
}

void c64BurnArea::InitializeWith(qint32 outcomeKey, qint32 zoneKey, const RowAmounts& amounts)
{
    m_outcomeKey = outcomeKey;
    m_zoneKey = zoneKey;
    m_zoneAmount = amounts.zone;
    m_levelAmounts = amounts.levels;
    m_dirty = false;
}

void c64BurnArea::SaveChanges()
{
    if (!m_dirty)
        return;
    auto rs = model::OpenKeyedTable(QStringLiteral("OutcomeFMZs"));
    rs->Seek(QStringLiteral("="), {m_outcomeKey, m_zoneKey});
    if (rs->NoMatch()) {
        // A row of a zone or an outcome that is gone stays gone (a deleted outcome's key is given
        // to the next new outcome, whose own row it would block); one missing beside a live zone
        // and outcome (a zone whose import stopped half-way) is added.
        if (!g33FMZs::ZoneRowExists(m_zoneKey) ||
            !model::KeyedRowExists(QStringLiteral("Outcomes"), {m_outcomeKey})) {
            rs->Close();
            m_dirty = false;
            return;
        }
        rs->AddNew();
        rs->SetField(QStringLiteral("OutcomeKey"), m_outcomeKey);
        rs->SetField(QStringLiteral("FMZKey"), m_zoneKey);
    } else {
        rs->Edit();
    }
    rs->SetField(QStringLiteral("Portion"), m_zoneAmount);
    for (qint32 n = 1; n <= LevelCount; ++n)
        rs->SetField(LevelField(n), m_levelAmounts[Index(n)]);
    rs->Update();
    rs->Close();
    m_dirty.SetWithWrite(false);
}

qint32 c64BurnArea::CalcFILPercent(qint32 level) const
{
    const size_t asked = Index(level); // an unknown level fails before any computation
    return FILPercents()[asked];
}
