/*
 * Converts between sample indexes and review milliseconds by finding the two map points around a
 * value and interpolating in whole numbers; beyond the map it holds the end points' values.
 */
#include "mainwindow/review/ReviewTimeMap.h"

#include <algorithm>
#include <limits>

namespace ReviewTimeMap {

qint64 TimeAt(const std::vector<ReviewTimePoint>& points, int sample)
{
    const qint64 s = std::max(sample, 0);
    // Rounding up lets SampleAt, which rounds down, return the same sample: sample 1 gives 17 ms
    // and 17 ms gives 1, where 16 ms would give 0.
    if (points.empty())
        return (s * 1000 + 59) / 60;
    if (s < points.front().sample)
        return points.front().ms;
    const auto b = std::upper_bound(points.begin(), points.end(), s,
                                    [](qint64 value, const ReviewTimePoint& p) { return value < p.sample; });
    if (b == points.end())
        return points.back().ms;
    const ReviewTimePoint& a = *(b - 1);
    const qint64 span = std::max<qint64>(qint64(b->sample) - a.sample, 1);
    return a.ms + (b->ms - a.ms) * (s - a.sample) / span;
}

int SampleAt(const std::vector<ReviewTimePoint>& points, qint64 ms)
{
    if (points.empty()) {
        const qint64 s = std::max<qint64>(ms, 0) * 60 / 1000;
        return static_cast<int>(std::min<qint64>(s, std::numeric_limits<int>::max()));
    }
    if (ms <= points.front().ms)
        return points.front().sample;
    // The search skips the first point so that b - 1 exists; a time equal to a point's ms yields
    // exactly that point's sample.
    const auto b = std::lower_bound(points.begin() + 1, points.end(), ms,
                                    [](const ReviewTimePoint& p, qint64 value) { return p.ms < value; });
    if (b == points.end())
        return points.back().sample;
    const ReviewTimePoint& a = *(b - 1);
    // Ascending points, so b->ms > a.ms here.
    const qint64 span = std::max<qint64>(b->ms - a.ms, 1);
    return static_cast<int>(a.sample + (qint64(b->sample) - a.sample) * (ms - a.ms) / span);
}

}
