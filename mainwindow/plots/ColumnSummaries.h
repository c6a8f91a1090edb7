#pragma once

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// A pixel column's first and last finite sample and its finite extremes.
struct ColumnValues
{
    int x;
    float first, last, lowest, highest;
};

// The summary of the n samples from v; false when none of them is finite.
// Inline: the tick calls it for every column of every row.
inline bool SummariseColumn(const float* v, long long n, ColumnValues& c)
{
    // NaN fails every comparison, so these keep the finite extremes; four
    // lanes keep the comparisons independent.
    float lo[4] = {INFINITY, INFINITY, INFINITY, INFINITY};
    float hi[4] = {-INFINITY, -INFINITY, -INFINITY, -INFINITY};
    long long i = 0;
    for (; i + 4 <= n; i += 4) {
        for (int j = 0; j < 4; ++j) {
            const float x = v[i + j];
            lo[j] = x < lo[j] ? x : lo[j];
            hi[j] = x > hi[j] ? x : hi[j];
        }
    }
    for (; i < n; ++i) {
        lo[0] = v[i] < lo[0] ? v[i] : lo[0];
        hi[0] = v[i] > hi[0] ? v[i] : hi[0];
    }
    for (int j = 1; j < 4; ++j) {
        lo[0] = lo[j] < lo[0] ? lo[j] : lo[0];
        hi[0] = hi[j] > hi[0] ? hi[j] : hi[0];
    }
    if (std::isfinite(lo[0]) && std::isfinite(hi[0])) {
        c.lowest = lo[0];
        c.highest = hi[0];
    } else {
        // Infinities take no part; rare enough to sort out one by one.
        bool any = false;
        for (long long k = 0; k < n; ++k) {
            if (!std::isfinite(v[k]))
                continue;
            c.lowest = any ? std::min(c.lowest, v[k]) : v[k];
            c.highest = any ? std::max(c.highest, v[k]) : v[k];
            any = true;
        }
        if (!any)
            return false;
    }
    long long f = 0;
    while (!std::isfinite(v[f]))
        ++f;
    long long l = n - 1;
    while (!std::isfinite(v[l]))
        --l;
    c.first = v[f];
    c.last = v[l];
    return true;
}


// Where each pixel column starts, counted from the first visible sample, at
// a zoom below two samples a column: the column of sample k is the one its
// position k * pixelsPerSample truncates to. The same for every series on a
// canvas, so it is worked out once per zoom and width.
struct ColumnBounds
{
    double pixelsPerSample = 0;
    long long samples = 0;
    // Column j holds the samples [begin[j], begin[j + 1]) at pixel x[j]; the
    // last entry of begin is `samples`. Worked out for more samples than any
    // window holds: a column ending inside a shorter window ends where the
    // truncation changes, whatever the bound, so a window of fewer samples
    // has the same columns, the one holding its last sample cut at its end.
    std::vector<long long> begin;
    std::vector<int> x;

    // True when it describes a canvas of `width` at pixelsPerSample.
    bool Fits(int width, double pps) const;
    void Build(int width, double pps);
};

// The row's polygon from its columns: scaled into [top, bottom] by the
// lowest and highest value of all columns, level runs reduced to their ends.
void PolygonFromColumns(const ColumnValues* columns, std::size_t count, int top, int bottom, int level,
                        int& levelLineY, QPolygonF& points);

// One series' complete columns, kept between ticks: while samples are only
// appended and the visible window stays where it is, a column that ended
// before the last sample never changes again.
struct SeriesColumns
{
    const std::vector<float>* series = nullptr;
    std::uint64_t generation = 0;
    long long start = -1;
    double pixelsPerSample = 0;
    int width = 0;
    // The first sample, from start, of the first column not yet complete,
    // and that column's index in the bounds.
    long long resume = 0;
    std::size_t resumeColumn = 0;
    // The complete columns that hold a finite sample: the first `count`;
    // the storage has room for every column of the canvas.
    std::vector<ColumnValues> columns;
    std::size_t count = 0;
    // What the last fill drew, so a check can draw the same afresh.
    std::size_t block = 0;
    int drawnWidth = 0;
    double drawnPixelsPerSample = 0;
    int top = 0, bottom = 0;

    void Reset()
    {
        count = 0;
        resume = 0;
        resumeColumn = 0;
    }
};
