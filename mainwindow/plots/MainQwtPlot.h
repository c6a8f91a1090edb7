#pragma once

#include "mainwindow/plots/QwtPlotSpecs.h"

#include <QList>
#include <qcustomplot.h>

class BandLayer;
class CanvasPicture;
class OpaqueCanvasBuffer;

// Sets up a plot whose coordinates are canvas pixels: x from 0 at the left
// edge, y from 0 at the top edge; no axes, no margins, no antialiasing.
void SetupPixelCanvas(QCustomPlot* plot);
// Axis ranges for a canvas of width x height pixels.
void SetPixelRanges(QCustomPlot* plot, int width, int height);

// A pixel canvas whose first layer covers it with opaque pixels: its single
// paint buffer is an opaque image, so a replot neither clears it first nor
// does a paint fill the widget and blend the buffer over it, but copies it.
class PixelCanvasPlot : public QCustomPlot
{
public:
    explicit PixelCanvasPlot(QWidget* parent = nullptr);
    // The opaque buffer while the plot still paints into it, else none.
    const OpaqueCanvasBuffer* CanvasBuffer() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWeakPointer<QCPAbstractPaintBuffer> m_buffer;
};

// The stacked signal rows of the live display. Passive: the window builds
// the records each tick and UpdatePlot maps them onto pooled items, then
// replots once. Pools only grow; unused items are hidden.
class MainQwtPlot : public PixelCanvasPlot
{
public:
    explicit MainQwtPlot(QWidget* parent = nullptr);
    ~MainQwtPlot() override;

    // A queued replot draws when control returns to the event loop, once,
    // however often the plot is changed or resized before that.
    void UpdatePlot(int width, int height, const QList<QwtSignalCurveSpec>& curves, const QList<QwtBandRectSpec>& bands,
                    const QList<QwtKeyMarkerSpec>& keys, bool showCursor, double cursorX, double gridScale,
                    QCustomPlot::RefreshPriority when = QCustomPlot::rpRefreshHint);
    // Recording memory: the band image goes while no band is shown.
    void ReleaseBandImage();

    double GridScale() const;
    // The grid, bands and curves as the plot keeps them between replots,
    // and the same drawn again from nothing: the two are equal.
    QImage CanvasImage() const;
    QImage RedrawnCanvasImage() const;

private:
    void EnsureLevelCapacity(int count);
    void EnsureKeyCapacity(int count);

    CanvasPicture* m_canvas = nullptr;
    QList<QCPItemStraightLine*> m_levelLines;
    BandLayer* m_bands = nullptr;
    QPen m_bandOutline;
    QList<QCPItemStraightLine*> m_keyLines;
    QList<QCPItemText*> m_keyLabels;
    QCPItemStraightLine* m_cursorLine = nullptr;
};

// Per beat interval the shares of the three frequency bands, with the heart
// rate and the 20/p1 value over them. Passive like the main plot.
class HrvQwtPlot : public PixelCanvasPlot
{
public:
    explicit HrvQwtPlot(QWidget* parent = nullptr);
    ~HrvQwtPlot() override;

    void UpdatePlot(int width, int height, const QList<QwtBandRectSpec>& bands, const QPolygonF& hr,
                    const QPolygonF& p1, double lineWidth, QCustomPlot::RefreshPriority when = QCustomPlot::rpRefreshHint);
    // Recording memory: the band image goes while no band is shown.
    void ReleaseBandImage();

private:
    BandLayer* m_bands = nullptr;
    QCPGraph* m_hrCurve = nullptr;
    QCPGraph* m_p1Curve = nullptr;
    double m_lineWidth = -1;
};

// Hands a polygon to a graph without a copy per point beyond the graph's own.
void SetCurvePoints(QCPGraph* graph, const QPolygonF& points);
// A label in the plots' style: bold, 9 points, on a solid background.
void StyleMarkerText(QCPItemText* item, const QString& text, const QColor& colour, const QColor& background);
