/*
 * Splits a count of seconds into clock fields; hours are not wrapped at a day, so 360000 gives
 * "100:00:00".
 */
#include "training/Duration.h"

namespace Training {

QString duration(long long seconds)
{
    if (seconds < 1)
        seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}
