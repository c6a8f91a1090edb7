/*
 * Keeps an ordered list of time and sample points, converts it to and from JSON and interpolates
 * in it. Both live points and those from read go in through append, so the same rules hold for
 * either source. That order is what lets sampleAt search by bisection.
 */
#include "training/Timeline.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace Training {

void Timeline::append(qint64 ms, int sample)
{
    // A negative ms becomes a huge unsigned value, so one comparison checks both ends of the
    // range.
    if (sample < 0 || quint64(ms) > quint64(maxMs))
        return;
    if (!m_points.isEmpty() && (ms <= m_points.constLast().ms || sample < m_points.constLast().sample))
        return;
    // Of 99,999 points the even indices stay, 50,000 in all, the last point among them, so the
    // order check above still holds.
    if (m_points.size() >= thinningThreshold) {
        qsizetype kept = 0;
        for (qsizetype i = 0; i < m_points.size(); i += 2)
            m_points[kept++] = m_points.at(i);
        m_points.resize(kept);
    }
    m_points.append(Point{ms, sample});
}

QJsonArray Timeline::json() const
{
    QJsonArray array;
    for (const Point& point : m_points)
        array.append(QJsonObject{{QStringLiteral("ms"), double(point.ms)}, {QStringLiteral("sample"), point.sample}});
    return array;
}

Timeline Timeline::read(const QJsonArray& array)
{
    bool ok = false;
    return read(array, ok);
}

Timeline Timeline::read(const QJsonArray& array, bool& ok)
{
    ok = false;
    Timeline timeline;
    if (array.size() > maxStoredPoints)
        return timeline;
    // A missing or non-numeric member becomes -1, which the range test rejects.
    const auto numberOf = [](const QJsonObject& object, QLatin1String key) {
        const QJsonValue value = object.value(key);
        return value.isDouble() ? value.toDouble() : -1.0;
    };
    for (const QJsonValue& element : array) {
        const QJsonObject object = element.toObject();
        const double ms = numberOf(object, QLatin1String("ms"));
        const double sample = numberOf(object, QLatin1String("sample"));
        // The ranges are tested before the casts, which are undefined for a double that does not
        // fit.
        const bool bad = !std::isfinite(ms) || !std::isfinite(sample) || ms < 0 || ms > double(maxMs)
            || std::floor(ms) != ms || sample < 0 || sample > 2147483647.0 || std::floor(sample) != sample
            || (!timeline.m_points.isEmpty()
                && (qint64(ms) <= timeline.m_points.constLast().ms
                    || int(sample) < timeline.m_points.constLast().sample));
        if (bad)
            return Timeline();
        timeline.append(qint64(ms), int(sample));
    }
    ok = true;
    return timeline;
}

qint64 Timeline::sampleAt(qint64 ms) const
{
    if (m_points.isEmpty())
        return 0;
    if (ms <= m_points.constFirst().ms)
        return m_points.constFirst().sample;
    // The search starts at the second point, so next - 1 exists. Between (0, 0) and (1000, 60), ms
    // 250 gives 60 * 250 / 1000 = 15.
    const auto next = std::lower_bound(m_points.cbegin() + 1, m_points.cend(), ms,
                                       [](const Point& point, qint64 t) { return point.ms < t; });
    if (next == m_points.cend())
        return m_points.constLast().sample;
    const Point& before = *(next - 1);
    return before.sample + (qint64(next->sample) - before.sample) * (ms - before.ms) / (next->ms - before.ms);
}

}
