#include "mainwindow/plots/PlotRecords.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsFinite(float v)
{
    return std::isfinite(v);
}

}

PlotRecords::PlotRecords(Hooks hooks) : m_hooks(std::move(hooks)) {}

long long PlotRecords::VisibleStart(std::size_t n, int width, double pixelsPerSample) const
{
    return m_hooks.visibleStart(n, width, pixelsPerSample);
}

// The display tick refills the same polygon every time, keeping its storage.
// At the coarser zooms many samples share a pixel column. Drawn one by one
// they only paint that column from its lowest to its highest value and leave
// it from the last one, so each column keeps its first, lowest, highest and
// last sample: the same line for a fraction of the points, and no peak lost.
void PlotRecords::FillFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample, int top,
                                       int bottom, int& levelLineY, int level, QPolygonF& points) const
{
    levelLineY = -1;
    points.clear();
    if (pixelsPerSample <= 0 || width <= 0 || series.empty())
        return;
    const std::size_t n = series.size();
    const long long start = VisibleStart(n, width, pixelsPerSample);
    const long long end = std::min<long long>(static_cast<long long>(start + width / pixelsPerSample),
                                              static_cast<long long>(n));
    if (end <= start)
        return;

    // One pass over the samples gathers each column's values; the row's
    // range is known only at its end.
    thread_local std::vector<ColumnValues> columns;
    columns.clear();
    const float* values = series.data() + start;
    const long long count = end - start;
    // Down to two samples a column every sample is drawn, as it comes.
    if (pixelsPerSample >= 0.5) {
        float lo = 0, hi = 0;
        bool any = false;
        for (long long k = 0; k < count; ++k) {
            const float v = values[k];
            if (!IsFinite(v))
                continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
        if (!any)
            return;
        const double scale = hi == lo ? 1.0 : (bottom - top) / (static_cast<double>(hi) - lo);
        points.reserve(static_cast<int>(count));
        for (long long k = 0; k < count; ++k) {
            const float v = values[k];
            if (IsFinite(v))
                points.append(QPointF(static_cast<int>(k * pixelsPerSample), bottom - static_cast<int>((v - lo) * scale)));
        }
        if (level > 0)
            levelLineY = bottom - static_cast<int>((level - lo) * scale);
        return;
    } else {
        long long k = 0;
        while (k < count) {
            const int x = static_cast<int>(k * pixelsPerSample);
            // The column's samples are those whose position truncates to x.
            long long next = std::max(k + 1, static_cast<long long>((x + 1) / pixelsPerSample));
            while (next > k + 1 && static_cast<int>((next - 1) * pixelsPerSample) > x)
                --next;
            while (next < count && static_cast<int>(next * pixelsPerSample) == x)
                ++next;
            next = std::min(next, count);
            ColumnValues c;
            if (SummariseColumn(values + k, next - k, c)) {
                c.x = x;
                columns.push_back(c);
            }
            k = next;
        }
    }
    PolygonFromColumns(columns.data(), columns.size(), top, bottom, level, levelLineY, points);
}

// The tick's fill: as FillFloatGraphPolygon, drawing the same polygon, but
// the complete columns of the last tick are taken from `kept` while the
// series has only grown and the window has not moved, and the columns'
// bounds are shared by every row. Working out every column of forty rows
// afresh each tick was the tick's largest cost.
void PlotRecords::FillFloatGraphPolygonKept(const std::vector<float>& series, SeriesColumns& kept, int width,
                                           double pixelsPerSample, int top, int bottom, int& levelLineY, int level,
                                           QPolygonF& points)
{
    kept.drawnWidth = width;
    kept.drawnPixelsPerSample = pixelsPerSample;
    kept.top = top;
    kept.bottom = bottom;
    kept.level = level;
    const std::size_t n = series.size();
    // Every sample is drawn down to two a column; nothing to keep there.
    if (pixelsPerSample >= 0.5 || pixelsPerSample <= 0 || width <= 0 || n == 0) {
        kept.series = nullptr;
        FillFloatGraphPolygon(series, width, pixelsPerSample, top, bottom, levelLineY, level, points);
        return;
    }
    levelLineY = -1;
    // The polygon keeps the points it had until they are written over:
    // growing it back over them costs no fresh initialisation.
    const long long start = VisibleStart(n, width, pixelsPerSample);
    const long long end = std::min<long long>(static_cast<long long>(start + width / pixelsPerSample),
                                              static_cast<long long>(n));
    if (end <= start) {
        points.clear();
        return;
    }
    const long long count = end - start;
    if (!m_columnBounds.Fits(width, pixelsPerSample))
        m_columnBounds.Build(width, pixelsPerSample);
    const ColumnBounds& bounds = m_columnBounds;
    if (count >= bounds.samples) {
        kept.series = nullptr;
        FillFloatGraphPolygon(series, width, pixelsPerSample, top, bottom, levelLineY, level, points);
        return;
    }
    const std::uint64_t generation = m_hooks.seriesGeneration();
    if (kept.series != &series || kept.generation != generation || kept.start != start
        || kept.pixelsPerSample != pixelsPerSample || kept.width != width || count < kept.resume) {
        kept.series = &series;
        kept.generation = generation;
        kept.start = start;
        kept.pixelsPerSample = pixelsPerSample;
        kept.width = width;
        kept.Reset();
    }
    const float* values = series.data() + start;
    // Room for every column and the last one; written by index, the tick
    // pays no growth checks.
    if (kept.columns.size() < bounds.x.size())
        kept.columns.resize(bounds.x.size());
    ColumnValues* columns = kept.columns.data();
    std::size_t used = kept.count;
    // A column is complete once a sample lies beyond it; only the one the
    // last sample is in can still change.
    std::size_t j = kept.resumeColumn;
    for (; bounds.begin[j + 1] < count; ++j) {
        ColumnValues& c = columns[used];
        if (SummariseColumn(values + bounds.begin[j], bounds.begin[j + 1] - bounds.begin[j], c)) {
            c.x = bounds.x[j];
            ++used;
        }
    }
    kept.count = used;
    kept.resumeColumn = j;
    kept.resume = bounds.begin[j];
    if (bounds.begin[j] < count && SummariseColumn(values + bounds.begin[j], count - bounds.begin[j], columns[used])) {
        columns[used].x = bounds.x[j];
        ++used;
    }
    PolygonFromColumns(columns, used, top, bottom, level, levelLineY, points);
}

void PlotRecords::ReleaseKeptColumns()
{
    curvesSpare = {};
    std::vector<SeriesColumns>().swap(keptColumns);
}

// What FillFloatGraphPolygon makes of n zeros, without the zeros: every
// visible sample at the bottom when each gets its own column or two, else
// the level run's two ends (one point when it fits in one column).
void PlotRecords::FillZeroGraphPolygon(std::size_t n, int width, double pixelsPerSample, int top, int bottom,
                                      int& levelLineY, int level, QPolygonF& points) const
{
    (void)top;
    levelLineY = -1;
    points.clear();
    if (pixelsPerSample <= 0 || width <= 0 || n == 0)
        return;
    const long long start = VisibleStart(n, width, pixelsPerSample);
    const long long end = std::min<long long>(static_cast<long long>(start + width / pixelsPerSample),
                                              static_cast<long long>(n));
    if (end <= start)
        return;
    const long long count = end - start;
    const double y = bottom;
    if (pixelsPerSample >= 0.5) {
        points.reserve(static_cast<int>(count));
        for (long long k = 0; k < count; ++k)
            points.append(QPointF(static_cast<int>(k * pixelsPerSample), y));
    } else {
        points.append(QPointF(0, y));
        const int last = static_cast<int>((count - 1) * pixelsPerSample);
        if (last != 0)
            points.append(QPointF(last, y));
    }
    // The row's range is a single value: scale 1 from the lowest, 0.
    constexpr float lowest = 0.0f;
    if (level > 0)
        levelLineY = bottom - static_cast<int>((level - lowest) * 1.0);
}
