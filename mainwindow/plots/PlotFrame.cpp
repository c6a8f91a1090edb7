#include "mainwindow/plots/PlotFrame.h"

#include "mainwindow/live/ZeroRunSeries.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool IsFinite(float v)
{
    return std::isfinite(v);
}

// The plots draw no level line: the tick hands no signal level to a curve.
constexpr int kNoLevel = -1;

// Heart-rate labels repeat from band to band; each text is made once.
QString HeartRateLabel(long bpm)
{
    static std::array<QString, 400> texts;
    if (bpm < 0 || bpm >= static_cast<long>(texts.size()))
        return QString::number(bpm);
    QString& text = texts[static_cast<std::size_t>(bpm)];
    if (text.isEmpty())
        text = QString::number(bpm);
    return text;
}

// First beat at or after sample `start`; beats are stored in time order.
std::size_t FirstBeatFrom(const std::vector<HRVGraphPacket>& beats, long long start)
{
    return static_cast<std::size_t>(
        std::lower_bound(beats.begin(), beats.end(), start,
                         [](const HRVGraphPacket& beat, long long s) { return static_cast<long long>(beat.time) < s; })
        - beats.begin());
}

}

PlotFrame::PlotFrame(Hooks hooks) : m_hooks(std::move(hooks)) {}

long long PlotFrame::VisibleWindowStart(std::size_t n, double width, double pixelsPerSample, bool smooth,
                                       int scrollPosition)
{
    const double span = width / pixelsPerSample;
    long long start;
    if (smooth) {
        start = static_cast<long long>(static_cast<double>(n) - span);
    } else {
        const long long page = std::max<long long>(1, static_cast<long long>(span));
        start = static_cast<long long>(n) - 1 - static_cast<long long>(n) % page;
    }
    if (scrollPosition >= 0)
        start = scrollPosition;
    return std::max<long long>(start, 0);
}

long long PlotFrame::VisibleStart(std::size_t n, int width, double pixelsPerSample) const
{
    return m_hooks.visibleStart(n, width, pixelsPerSample);
}

// The display tick refills the same polygon every time, keeping its storage.
// At the coarser zooms many samples share a pixel column. Drawn one by one
// they only paint that column from its lowest to its highest value and leave
// it from the last one, so each column keeps its first, lowest, highest and
// last sample: the same line for a fraction of the points, and no peak lost.
void PlotFrame::FillFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample, int top,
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
void PlotFrame::FillFloatGraphPolygonKept(const std::vector<float>& series, SeriesColumns& kept, int width,
                                           double pixelsPerSample, int top, int bottom, QPolygonF& points)
{
    int levelLineY = -1;
    kept.drawnWidth = width;
    kept.drawnPixelsPerSample = pixelsPerSample;
    kept.top = top;
    kept.bottom = bottom;
    const std::size_t n = series.size();
    // Every sample is drawn down to two a column; nothing to keep there.
    if (pixelsPerSample >= 0.5 || pixelsPerSample <= 0 || width <= 0 || n == 0) {
        kept.series = nullptr;
        FillFloatGraphPolygon(series, width, pixelsPerSample, top, bottom, levelLineY, kNoLevel, points);
        return;
    }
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
        FillFloatGraphPolygon(series, width, pixelsPerSample, top, bottom, levelLineY, kNoLevel, points);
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
    PolygonFromColumns(columns, used, top, bottom, kNoLevel, levelLineY, points);
}

// What FillFloatGraphPolygon makes of n zeros, without the zeros: every
// visible sample at the bottom when each gets its own column or two, else
// the level run's two ends (one point when it fits in one column).
void PlotFrame::FillZeroGraphPolygon(std::size_t n, int width, double pixelsPerSample, int top, int bottom,
                                     QPolygonF& points) const
{
    (void)top;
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
}

void PlotFrame::FillKeySpecs(const std::vector<char>& markers, int width, double pixelsPerSample,
                             QList<QwtKeyMarkerSpec>& keys) const
{
    keys.clear();
    const std::size_t n = markers.size();
    if (pixelsPerSample <= 0 || width <= 0 || n == 0)
        return;
    const long long start = VisibleStart(n, width, pixelsPerSample);
    signed char lastKey = 0;
    double lastX = -1000;
    for (long long i = 0; start + i < static_cast<long long>(n); ++i) {
        const signed char k = static_cast<signed char>(markers[start + i]);
        if (k <= 0)
            continue;
        const double x = i * pixelsPerSample;
        if (x > width)
            break;
        if (k != lastKey || x - 20 > lastX) {
            keys.append({x, QString(QLatin1Char(static_cast<char>(k)))});
            lastKey = k;
            lastX = x;
        }
    }
}

void PlotFrame::FillIbiBandSpecs(const std::vector<HRVGraphPacket>& beats, std::size_t samples, int width, int top,
                                 int bottom, double pixelsPerSample, QList<QwtBandRectSpec>& bands) const
{
    qsizetype used = 0;
    // Trailing records go when the list is done; the ones kept are refilled.
    const auto done = qScopeGuard([&] { bands.resize(used); });
    if (pixelsPerSample <= 0 || width < 1 || samples == 0)
        return;
    const long long start = VisibleStart(samples, width, pixelsPerSample);
    long long u = 0;
    for (std::size_t j = FirstBeatFrom(beats, start); j < beats.size(); ++j) {
        const HRVGraphPacket& beat = beats[j];
        const long long t = beat.time;
        const long long v = t - start;
        if (v < 0)
            continue;
        // Bands wholly right of the canvas would only be clipped.
        if (u * pixelsPerSample > width)
            break;
        if (used == bands.size())
            bands.append(QwtBandRectSpec());
        QwtBandRectSpec& band = bands[used++];
        band.rect = QRectF(u * pixelsPerSample, top, (v - u) * pixelsPerSample, bottom - top);
        if (beat.fake)
            band.fill = QColor(180, 180, 180, 50);
        else if (j % 2 == 0)
            band.fill = QColor(0, 255, 0, 50);
        else
            band.fill = QColor(255, 0, 0, 50);
        band.labelBackground = band.fill;
        band.labelColour = Qt::black;
        if (j > 0 && static_cast<long long>(beats[j - 1].time) < t) {
            const long long previous = beats[j - 1].time;
            band.label = HeartRateLabel(std::lround(3599.2801439712052 / static_cast<double>(t - previous)));
            band.labelPosition = QPointF(band.rect.center().x(), top + std::max(0.12 * (bottom - top), 10.0));
        } else {
            band.label.clear();
            band.labelPosition = QPointF();
        }
        u = v;
    }
}

const QList<QwtKeyMarkerSpec>& PlotFrame::UpdateKeys(const std::vector<char>& markers, int width,
                                                     double pixelsPerSample)
{
    FillKeySpecs(markers, width, pixelsPerSample, m_keys);
    return m_keys;
}

// The plot keeps the last tick's curves until it is handed new ones; filling
// the other set leaves it unshared, so its polygons are refilled in place
// instead of being copied or allocated anew every tick.
void PlotFrame::BeginCurves()
{
    m_curves.swap(m_curvesSpare);
    m_curvesUsed = 0;
}

void PlotFrame::AddCurve(std::size_t block, const QPen& pen, const std::vector<float>* series,
                         const ZeroRunSeries* zeros, int width, double pixelsPerSample, int top, int bottom)
{
    if (m_curvesUsed == m_curves.size())
        m_curves.append(QwtSignalCurveSpec());
    QwtSignalCurveSpec& curve = m_curves[m_curvesUsed++];
    if (!(curve.pen == pen))
        curve.pen = pen;
    curve.levelLineY = -1;
    if (m_keptColumns.size() < static_cast<std::size_t>(m_curvesUsed))
        m_keptColumns.resize(static_cast<std::size_t>(m_curvesUsed));
    SeriesColumns& kept = m_keptColumns[static_cast<std::size_t>(m_curvesUsed - 1)];
    kept.block = block;
    if (zeros && zeros->onlyZeros()) {
        // A camera row without data is drawn from its length; nothing is kept for it.
        kept.series = nullptr;
        kept.drawnWidth = width;
        kept.drawnPixelsPerSample = pixelsPerSample;
        kept.top = top;
        kept.bottom = bottom;
        curve.points.clear();
        FillZeroGraphPolygon(zeros->size(), width, pixelsPerSample, top, bottom, curve.points);
    } else if (series) {
        FillFloatGraphPolygonKept(*series, kept, width, pixelsPerSample, top, bottom, curve.points);
    } else {
        kept.series = nullptr;
        curve.points.clear();
    }
}

const QList<QwtSignalCurveSpec>& PlotFrame::EndCurves()
{
    m_curves.resize(m_curvesUsed);
    return m_curves;
}

const QList<QwtBandRectSpec>& PlotFrame::UpdateBands(const std::vector<HRVGraphPacket>& beats, std::size_t samples,
                                                     int width, int top, int bottom, double pixelsPerSample)
{
    FillIbiBandSpecs(beats, samples, width, top, bottom, pixelsPerSample, m_bands);
    return m_bands;
}

const QList<QwtBandRectSpec>& PlotFrame::ClearBands()
{
    m_bands.clear();
    return m_bands;
}

void PlotFrame::UpdateHrv(const std::vector<HRVGraphPacket>& beats, long long start, int w, int h,
                          double pixelsPerSample)
{
    QList<QwtBandRectSpec>& bands = m_hrvBands;
    QPolygonF& hrPoints = m_hrvHrPoints;
    QPolygonF& p1Points = m_hrvP1Points;
    qsizetype used = 0;
    const auto band = [&](const QRectF& rect, const QColor& fill) {
        if (used == bands.size())
            bands.append(QwtBandRectSpec());
        QwtBandRectSpec& spec = bands[used++];
        spec.rect = rect;
        spec.fill = fill;
    };
    hrPoints.clear();
    p1Points.clear();
    if (!beats.empty()) {
        const std::size_t first = FirstBeatFrom(beats, start);
        float hrMin = beats.front().hr, hrMax = hrMin;
        float p1Min = beats.front().p1_inverse, p1Max = p1Min;
        for (std::size_t j = first; j < beats.size(); ++j) {
            const float hr = beats[j].hr;
            const float p1 = beats[j].p1_inverse;
            hrMin = std::min(hrMin, hr);
            hrMax = std::max(hrMax, hr);
            p1Min = std::min(p1Min, p1);
            p1Max = std::max(p1Max, p1);
        }
        const double hrScale = hrMax == hrMin ? 0 : (h - 20) / (static_cast<double>(hrMax) - hrMin);
        const double p1Scale = p1Max == p1Min ? 0 : (h - 20) / (static_cast<double>(p1Max) - p1Min);
        const bool hrFlat = hrMax == hrMin || hrScale == 0;
        const bool p1Flat = p1Max == p1Min || p1Scale == 0;

        int previousX = 0;
        for (std::size_t j = first; j < beats.size(); ++j) {
            const HRVGraphPacket& beat = beats[j];
            const int x = static_cast<int>((static_cast<long long>(beat.time) - start) * pixelsPerSample);
            if (x < 0)
                continue;
            const float vlf = beat.vlf_power_epoch, lf = beat.lf_power_epoch, hf = beat.hf_power_epoch;
            const float sum = vlf + lf + hf;
            float hfShare = 0, lfShare = 0, vlfShare = 0;
            if (sum > 0) {
                hfShare = hf * 100 / sum;
                lfShare = lf * 100 / sum;
                vlfShare = vlf * 100 / sum;
            }
            if (x > previousX) {
                const float hHf = std::round(hfShare * h / 100.0f);
                const float hLf = std::round(lfShare * h / 100.0f);
                const float hVlf = std::round(vlfShare * h / 100.0f);
                band(QRectF(previousX, 0, x - previousX, hHf), QColor(255, 0, 0, 50));
                band(QRectF(previousX, hHf, x - previousX, hLf), QColor(0, 255, 0, 50));
                band(QRectF(previousX, hHf + hLf, x - previousX, hVlf), QColor(0, 0, 255, 50));
            }
            hrPoints.append(QPointF(x, hrFlat ? h / 2 : (h - 10) - static_cast<int>((beat.hr - hrMin) * hrScale)));
            p1Points.append(
                QPointF(x, p1Flat ? h / 2 : (h - 10) - static_cast<int>((beat.p1_inverse - p1Min) * p1Scale)));
            previousX = x;
            // One point past the right edge keeps the lines running to it.
            if (x > w)
                break;
        }
    }
    bands.resize(used);
}

void PlotFrame::Release()
{
    m_curves = {};
    m_curvesSpare = {};
    std::vector<SeriesColumns>().swap(m_keptColumns);
    m_bands = {};
    m_keys = {};
}
