#pragma once

#include "mainwindow/plots/ColumnSummaries.h"
#include "mainwindow/plots/QwtPlotSpecs.h"

#include <QList>
#include <QPolygonF>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The records the plots are handed every tick, kept from tick to tick so
// their storage is refilled in place, and the builders of the main plot's
// rows. GUI thread only; where a series grows on another thread the caller
// holds the lock that guards it.
class PlotRecords
{
public:
    struct Hooks
    {
        // The first sample the display shows of a series of n samples.
        std::function<long long(std::size_t n, int width, double pixelsPerSample)> visibleStart;
        // Changes whenever a displayed series changed other than by growing.
        std::function<std::uint64_t()> seriesGeneration;
    };
    explicit PlotRecords(Hooks hooks);

    void FillFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample, int top,
                               int bottom, int& levelLineY, int level, QPolygonF& points) const;
    // As FillFloatGraphPolygon, taking the complete columns `kept` holds from
    // the last call on the same series where they still hold.
    void FillFloatGraphPolygonKept(const std::vector<float>& series, SeriesColumns& kept, int width,
                                   double pixelsPerSample, int top, int bottom, int& levelLineY, int level,
                                   QPolygonF& points);
    // The polygon of a series of n zeros, as FillFloatGraphPolygon draws it.
    void FillZeroGraphPolygon(std::size_t n, int width, double pixelsPerSample, int top, int bottom, int& levelLineY,
                              int level, QPolygonF& points) const;
    // Gives back the kept columns and the spare curves, as at the end of a session.
    void ReleaseKeptColumns();

    // The main plot's records of the last tick.
    QList<QwtSignalCurveSpec> curves;
    QList<QwtBandRectSpec> bands;
    QList<QwtKeyMarkerSpec> keys;
    // The curve records of the tick before last; see MainWindow::UpdateMainQwtPlot.
    QList<QwtSignalCurveSpec> curvesSpare;
    // One per curve of the last tick.
    std::vector<SeriesColumns> keptColumns;
    // The HRV plot's records of the last tick.
    QList<QwtBandRectSpec> hrvBands;
    QPolygonF hrvHrPoints;
    QPolygonF hrvP1Points;

private:
    long long VisibleStart(std::size_t n, int width, double pixelsPerSample) const;

    Hooks m_hooks;
    ColumnBounds m_columnBounds;
};
