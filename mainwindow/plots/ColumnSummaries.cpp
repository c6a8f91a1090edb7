#include "mainwindow/plots/ColumnSummaries.h"

#include <algorithm>
#include <cmath>

bool ColumnBounds::Fits(int width, double pps) const
{
    return pixelsPerSample == pps && samples == static_cast<long long>(width / pps) + 2 && !begin.empty();
}

void ColumnBounds::Build(int width, double pps)
{
    pixelsPerSample = pps;
    // One more than any visible window can hold: the window's end is
    // truncated from a sum in doubles.
    samples = static_cast<long long>(width / pps) + 2;
    begin.clear();
    x.clear();
    long long k = 0;
    while (k < samples) {
        const int column = static_cast<int>(k * pps);
        // The column's samples are those whose position truncates to it.
        long long next = std::max(k + 1, static_cast<long long>((column + 1) / pps));
        while (next > k + 1 && static_cast<int>((next - 1) * pps) > column)
            --next;
        while (next < samples && static_cast<int>(next * pps) == column)
            ++next;
        begin.push_back(k);
        x.push_back(column);
        k = std::min(next, samples);
    }
    begin.push_back(samples);
}

void PolygonFromColumns(const ColumnValues* columns, std::size_t count, int top, int bottom, int level,
                        int& levelLineY, QPolygonF& points)
{
    if (count == 0) {
        points.clear();
        return;
    }
    float lo = columns[0].lowest, hi = columns[0].highest;
    for (std::size_t i = 0; i < count; ++i) {
        lo = std::min(lo, columns[i].lowest);
        hi = std::max(hi, columns[i].highest);
    }
    const double scale = hi == lo ? 1.0 : (bottom - top) / (static_cast<double>(hi) - lo);
    // Every coordinate is a whole pixel, so they are worked and compared as
    // integers and made doubles only when stored.
    const auto yOf = [&](float v) { return bottom - static_cast<int>((v - lo) * scale); };
    // Written in place; the polygon keeps its storage from tick to tick.
    if (points.size() < static_cast<qsizetype>(4 * count))
        points.resize(static_cast<qsizetype>(4 * count));
    QPointF* out = points.data();
    qsizetype used = 0;
    // The last point's coordinates and the y of the one before it.
    int lastX = 0, lastY = 0, beforeY = 0;
    const auto add = [&](int x, int y) {
        if (used > 0 && lastY == y) {
            if (lastX == x)
                return;
            // The middle of a level run paints nothing its ends do not.
            if (used > 1 && beforeY == y) {
                out[used - 1].setX(x);
                lastX = x;
                return;
            }
        }
        out[used++] = QPointF(x, y);
        beforeY = lastY;
        lastX = x;
        lastY = y;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const ColumnValues& c = columns[i];
        // Within a column only the span matters, not the order the extremes
        // came in: the path visits first the one the last sample is not at.
        const int x = c.x;
        const int first = yOf(c.first), last = yOf(c.last);
        const int down = yOf(c.lowest), up = yOf(c.highest);
        add(x, first);
        if (first == up || last == down) {
            add(x, up);
            add(x, down);
        } else {
            add(x, down);
            add(x, up);
        }
        add(x, last);
    }
    points.resize(used);
    if (level > 0)
        levelLineY = bottom - static_cast<int>((level - lo) * scale);
}
