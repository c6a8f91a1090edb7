#pragma once

#include <QJsonArray>
#include <QList>

namespace Training {

// Maps time within a recording to the 60 Hz sample index recorded by then.
// Points keep 0 <= ms <= 86,400,000 and sample >= 0, ms strictly increasing
// and sample never decreasing; at 99,999 points every other point is dropped
// before the next one is added, so a long recording halves the resolution
// instead of growing without bound.
class Timeline
{
public:
    struct Point
    {
        qint64 ms = 0;
        int sample = 0;
        bool operator==(const Point& other) const = default;
    };

    static constexpr qint64 maxMs = 86400000;
    static constexpr int thinningThreshold = 99999;
    static constexpr int maxStoredPoints = 100000;

    // Adds the point when it keeps the invariants; otherwise does nothing.
    void append(qint64 ms, int sample);
    // [{"ms": number, "sample": integer}, ...] in order.
    QJsonArray json() const;
    // The points of array, or an empty timeline when any element breaks a
    // rule: a damaged map is never used in part.
    static Timeline read(const QJsonArray& array);
    // As read(); ok tells a broken array from an empty one.
    static Timeline read(const QJsonArray& array, bool& ok);

    // The sample at ms by linear interpolation between the neighbouring
    // points (64-bit integers, truncating division); before the first point
    // the first sample, after the last the last sample. 0 when empty.
    qint64 sampleAt(qint64 ms) const;

    const QList<Point>& points() const { return m_points; }
    bool isEmpty() const { return m_points.isEmpty(); }
    qsizetype size() const { return m_points.size(); }

    bool operator==(const Timeline& other) const = default;

private:
    QList<Point> m_points;
};

}
