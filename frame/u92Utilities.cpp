#include "frame/u92Utilities.h"

#include "platform/ui/Services.h"

#include <QLocale>

#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

namespace u92Utilities {

namespace {

std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> c;
    return c;
}

} // namespace

QDateTime Now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

QDateTime NowToTheSecond()
{
    if (clock())
        return clock()();
    thread_local qint64 second = std::numeric_limits<qint64>::min();
    thread_local QDateTime local;
    const qint64 now = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (now != second) {
        local = QDateTime::fromSecsSinceEpoch(now);
        second = now;
    }
    return local;
}

void SetClock(std::function<QDateTime()> c)
{
    clock() = std::move(c);
}

QString DateSeparator()
{
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return QString(c);
    }
    return QStringLiteral("/");
}

bool ConfirmDelete(const QString& what)
{
    return ui::MsgBox(QStringLiteral("Do you really want to delete ") + what, ui::Buttons::YesNo,
                      QStringLiteral("Delete"), ui::Icon::Critical, 2) == ui::Answer::Yes;
}

void SelectListItem(ItemDataList& list, qint32 data)
{
    const int count = list.ListCount();
    for (int i = 0; i < count; ++i) {
        if (list.ItemData(i) == data) {
            list.SetListIndex(i);
            return;
        }
    }
    list.SetListIndex(-1);
}

qint32 ListItemData(const ItemDataList& list)
{
    const int index = list.ListIndex();
    if (index < 0 || index >= list.ListCount())
        return 0;
    return list.ItemData(index);
}

void SelectComboItem(ItemDataList& combo, qint32 data)
{
    SelectListItem(combo, data);
}

qint32 ComboItemData(const ItemDataList& combo)
{
    return ListItemData(combo);
}

namespace {

// 10 to the n: exact in double up to 10^22, so the table gives what pow gives, without its cost
// at every rounding.
double PowerOfTen(qint32 n)
{
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (n >= 0 && n < qint32(std::size(powers)))
        return powers[n];
    return std::pow(10.0, n);
}

} // namespace

float RoundSignificant(float x, qint32 n)
{
    // A NaN would never end the search for the decade below, an infinity has none.
    if (!std::isfinite(x))
        return x;
    const bool negative = x < 0;
    const float m = std::fabs(x);
    // The decade in double, so that it does not overflow for the largest singles.
    double p = 1;
    while (p < m)
        p *= 10;
    const float q = static_cast<float>(p / PowerOfTen(n));
    if (q == 0.0f || !std::isfinite(q))
        throw std::overflow_error("Overflow");
    // The division in single precision, the precision x and q are held in, then to the nearest
    // integer, halves to even.
    const float quotient = m / q;
    const float k = std::nearbyint(quotient);
    const float result = q * k;
    if (!std::isfinite(result))
        throw std::overflow_error("Overflow");
    return negative ? -result : result;
}

} // namespace u92Utilities
