#include "platform/print/TextStyle.h"

namespace print {

QString WithLineSeparators(QString text)
{
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

Qt::Alignment QtAlignment(HPlace place)
{
    return place == HPlace::Centre  ? Qt::AlignHCenter
           : place == HPlace::Right ? Qt::AlignRight
                                    : Qt::AlignLeft;
}

} // namespace print
