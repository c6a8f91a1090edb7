/*
 * Reads loosely typed JSON values and maps measurements onto one common scale. Values that are not
 * finite are caught before any arithmetic or clamping.
 */
#include "media/FaceValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FaceValues {

double number(const QJsonValue& value, double fallback)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().toDouble(&ok);
        return ok ? d : 0.0;
    }
    return fallback;
}

bool boolean(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0.0;
    if (value.isString()) {
        const QString text = value.toString().trimmed().toLower();
        return text == QLatin1String("1") || text == QLatin1String("true");
    }
    return false;
}

int integer(const QJsonValue& value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined.
    if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<qint32>::min()
        || d > std::numeric_limits<qint32>::max())
        return fallback;
    return static_cast<int>(d);
}

QString string(const QJsonValue& value, const QString& fallback)
{
    if (value.isString())
        return value.toString();
    // A number that is not whole, such as 2.5, gives "0", not fallback.
    if (value.isDouble())
        return QString::number(integer(value, 0));
    return fallback;
}

QJsonObject object(const QJsonObject& parent, const QString& key)
{
    const QJsonValue value = parent.value(key);
    return value.isObject() ? value.toObject() : QJsonObject();
}

// The size picks the reading: 0.5 and 50 both give 32767.5, and exactly 1 counts as a fraction, so
// it gives full scale.
double ratio(double x)
{
    if (!std::isfinite(x))
        return 0;
    const double a = std::fabs(x);
    if (a <= 1)
        return a * kFullScale;
    if (a <= 100)
        return a / 100 * kFullScale;
    return std::min(a, kFullScale);
}

double angle(double x, double halfRange)
{
    if (!std::isfinite(x))
        return 0;
    if (x >= 0 && x <= kFullScale && std::fabs(x - kFullScale / 2) > 400)
        return x;
    if (x < -halfRange)
        return 0;
    // Maps -halfRange..halfRange onto the scale: -45 with a halfRange of 90 gives 45 / 180, a
    // quarter of full scale.
    const double u = (std::min(x, halfRange) + halfRange) / (2 * halfRange);
    return std::min(u, 1.0) * kFullScale;
}

double jitter(double x)
{
    if (!std::isfinite(x))
        return 0;
    const double a = std::fabs(x);
    if (a <= 1)
        return a * kFullScale;
    // For example, 2 gives 0.8 of full scale, 52428.
    if (a <= 2.5)
        return a / 2.5 * kFullScale;
    if (a <= 100)
        return a / 100 * kFullScale;
    return std::min(a, kFullScale);
}

double stored(double x)
{
    // std::clamp would let NaN through, so it is caught here.
    if (!std::isfinite(x))
        return 0;
    return std::clamp(x, 0.0, kFullScale);
}

bool blinkKnown(double eyeOpenness, bool blink)
{
    return blink || !std::isnan(eyeOpenness);
}

double eyeClosure(double eyeOpenness, bool blink)
{
    // A blink decides alone, even when the openness is unknown.
    if (blink)
        return kFullScale;
    if (!std::isfinite(eyeOpenness))
        return std::numeric_limits<double>::quiet_NaN();
    // Clamping first keeps the result on the scale: an openness of 20000 gives 45535, and a
    // negative one gives full closure.
    return kFullScale - std::clamp(eyeOpenness, 0.0, kFullScale);
}

}
