#pragma once

#include "mainwindow/plots/ColumnSummaries.h"
#include "mainwindow/plots/QwtPlotSpecs.h"
#include "recording/HRVGraphPacket.h"

#include <QList>
#include <QPen>
#include <QPolygonF>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class ZeroRunSeries;

// What the plots are handed every tick, built here and kept from tick to
// tick so its storage is refilled in place. Only these operations change
// it. GUI thread only; where a series grows on another thread the caller
// holds the lock that guards it.
class PlotFrame
{
public:
    struct Hooks
    {
        // The first sample the display shows of a series of n samples.
        std::function<long long(std::size_t n, int width, double pixelsPerSample)> visibleStart;
        // Changes whenever a displayed series changed other than by growing.
        std::function<std::uint64_t()> seriesGeneration;
    };
    explicit PlotFrame(Hooks hooks);

    // The first sample the display shows of a series of n samples on a canvas
    // `width` pixels wide; the main plot, the HRV plot and the tick share it.
    static long long VisibleWindowStart(std::size_t n, double width, double pixelsPerSample, bool smooth,
                                        int scrollPosition);

    void FillFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample, int top,
                               int bottom, int& levelLineY, int level, QPolygonF& points) const;
    // As FillFloatGraphPolygon without a level line, taking the complete
    // columns `kept` holds from the last call on the same series where they
    // still hold.
    void FillFloatGraphPolygonKept(const std::vector<float>& series, SeriesColumns& kept, int width,
                                   double pixelsPerSample, int top, int bottom, QPolygonF& points);
    // The polygon of a series of n zeros, as FillFloatGraphPolygon draws it
    // without a level line.
    void FillZeroGraphPolygon(std::size_t n, int width, double pixelsPerSample, int top, int bottom,
                              QPolygonF& points) const;
    // Event-marker keys of the visible window.
    void FillKeySpecs(const std::vector<char>& markers, int width, double pixelsPerSample,
                      QList<QwtKeyMarkerSpec>& keys) const;
    // Beat-interval bands under the pulse wave of `samples` samples.
    void FillIbiBandSpecs(const std::vector<HRVGraphPacket>& beats, std::size_t samples, int width, int top,
                          int bottom, double pixelsPerSample, QList<QwtBandRectSpec>& bands) const;

    // The main plot's frame of one tick: the keys, then the curves (begin,
    // one per shown row, end), then the bands.
    const QList<QwtKeyMarkerSpec>& UpdateKeys(const std::vector<char>& markers, int width, double pixelsPerSample);
    void BeginCurves();
    // One row: `zeros` is the camera row behind `series` when it stores nothing.
    void AddCurve(std::size_t block, const QPen& pen, const std::vector<float>* series, const ZeroRunSeries* zeros,
                  int width, double pixelsPerSample, int top, int bottom);
    const QList<QwtSignalCurveSpec>& EndCurves();
    const QList<QwtBandRectSpec>& UpdateBands(const std::vector<HRVGraphPacket>& beats, std::size_t samples, int width,
                                              int top, int bottom, double pixelsPerSample);
    const QList<QwtBandRectSpec>& ClearBands();

    // The HRV plot's frame of one tick for a canvas w x h from sample `start`.
    void UpdateHrv(const std::vector<HRVGraphPacket>& beats, long long start, int w, int h, double pixelsPerSample);
    const QList<QwtBandRectSpec>& HrvBands() const { return m_hrvBands; }
    const QPolygonF& HrvHrPoints() const { return m_hrvHrPoints; }
    const QPolygonF& HrvP1Points() const { return m_hrvP1Points; }

    // The main plot's curves as the last tick handed them over.
    const QList<QwtSignalCurveSpec>& Curves() const { return m_curves; }
    // What the last tick drew of curve `curve`, so it can be drawn afresh.
    const SeriesColumns& Kept(std::size_t curve) const { return m_keptColumns.at(curve); }
    // Gives back the main plot's frame and its kept columns, as at the end of a session.
    void Release();

private:
    long long VisibleStart(std::size_t n, int width, double pixelsPerSample) const;

    Hooks m_hooks;
    ColumnBounds m_columnBounds;
    QList<QwtSignalCurveSpec> m_curves;
    QList<QwtBandRectSpec> m_bands;
    QList<QwtKeyMarkerSpec> m_keys;
    // The curves of the tick before last; the plot keeps the last tick's
    // until it is handed new ones, so these are refilled instead.
    QList<QwtSignalCurveSpec> m_curvesSpare;
    qsizetype m_curvesUsed = 0;
    // One per curve of the last tick.
    std::vector<SeriesColumns> m_keptColumns;
    QList<QwtBandRectSpec> m_hrvBands;
    QPolygonF m_hrvHrPoints;
    QPolygonF m_hrvP1Points;
};
