#include "model/c64BurnArea.h"

#include "frame/u19RowData.h"
#include "model/LoadedDatafile.h"
#include "model/g33FMZs.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

QString LevelField(qint32 level)
{
    return QStringLiteral("FIL") + QString::number(level) + QStringLiteral("Portion");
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

void c64BurnArea::Initialize(qint32 outcomeKey, qint32 zoneKey)
{
    m_outcomeKey = outcomeKey;
    m_zoneKey = zoneKey;
    auto rs = model::OpenKeyedTable(QStringLiteral("OutcomeFMZs"));
    rs->Seek(QStringLiteral("="), {outcomeKey, zoneKey});
    m_zoneAmount = u19RowData::FieldLong(*rs, QStringLiteral("Portion"));
    for (qint32 n = 1; n <= LevelCount; ++n)
        m_levelAmounts[Index(n)] = u19RowData::FieldLong(*rs, LevelField(n));
    rs->Close();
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

// With no amount at all each level counts as 16 percent (not 17), which the analysis has
// always computed with.
qint32 c64BurnArea::CalcFILPercent(qint32 level) const
{
    return LevelShare(m_levelAmounts, level).value_or(16);
}

std::optional<qint32> c64BurnArea::LevelShare(const Amounts& amounts, qint32 level)
{
    const size_t asked = Index(level);
    qint32 total = 0;
    for (qint32 amount : amounts)
        total = Checked(qint64(total) + amount);
    if (total == 0)
        return std::nullopt;
    // Every level's product is checked, as the six are computed together.
    qint32 percents[LevelCount];
    for (size_t n = 0; n < LevelCount; ++n) {
        const qint32 product = Checked(qint64(amounts[n]) * 100);
        percents[n] = Checked(qint64(std::nearbyint(double(product) / double(total))));
    }
    return percents[asked];
}
