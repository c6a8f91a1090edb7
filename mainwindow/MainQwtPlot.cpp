#include "mainwindow/MainQwtPlot.h"

#include "mainwindow/BackgroundGrid.h"

#include <QApplication>

// Draws the session-time grid on the canvas, under every other item.
class LegacyBackgroundGridItem : public QCPLayerable
{
public:
    explicit LegacyBackgroundGridItem(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("grid")) {}

    double scale = 1.0;

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }
    void draw(QCPPainter* painter) override
    {
        DrawBackgroundGrid(painter, parentPlot()->axisRect()->rect(), scale * 60000.0, false);
    }
};

// The shaded rectangles of a plot, drawn together. Bands tile the canvas
// side by side, so they are painted into one image and blended onto the
// canvas at once: hundreds of translucent fills a tick each cost the raster
// engine a separate blend, one image costs one.
class BandLayer : public QCPLayerable
{
public:
    BandLayer(QCustomPlot* plot, const QString& layer) : QCPLayerable(plot, layer) {}

    void SetBands(const QList<QwtBandRectSpec>& bands, const QPen& outline)
    {
        m_bands = bands;
        m_outline = outline;
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }
    void draw(QCPPainter* painter) override
    {
        if (m_bands.isEmpty())
            return;
        const QRect canvas = parentPlot()->axisRect()->rect();
        if (canvas.isEmpty())
            return;
        QCPAxis* x = parentPlot()->xAxis;
        QCPAxis* y = parentPlot()->yAxis;
        if (m_image.size() != canvas.size())
            m_image = QImage(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        m_lines.clear();
        const int width = m_image.width();
        const int height = m_image.height();
        for (const QwtBandRectSpec& band : m_bands) {
            const QRectF r = QRectF(QPointF(x->coordToPixel(band.rect.left()), y->coordToPixel(band.rect.top())),
                                    QPointF(x->coordToPixel(band.rect.right()), y->coordToPixel(band.rect.bottom())))
                                 .normalized();
            const int left = std::max(0, static_cast<int>(std::lround(r.left())) - canvas.left());
            const int right = std::min(width, static_cast<int>(std::lround(r.right())) - canvas.left());
            const int top = std::max(0, static_cast<int>(std::lround(r.top())) - canvas.top());
            const int bottom = std::min(height, static_cast<int>(std::lround(r.bottom())) - canvas.top());
            if (m_outline.style() != Qt::NoPen)
                m_lines << QLineF(r.topLeft(), r.topRight()) << QLineF(r.bottomLeft(), r.bottomRight())
                        << QLineF(r.topLeft(), r.bottomLeft()) << QLineF(r.topRight(), r.bottomRight());
            if (left >= right || top >= bottom)
                continue;
            const QRgb pixel = qPremultiply(band.fill.rgba());
            for (int row = top; row < bottom; ++row) {
                QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(row));
                std::fill(line + left, line + right, pixel);
            }
        }
        painter->drawImage(canvas.topLeft(), m_image);
        if (!m_lines.isEmpty()) {
            painter->setPen(m_outline);
            painter->drawLines(m_lines);
        }
    }

private:
    QList<QwtBandRectSpec> m_bands;
    QPen m_outline = Qt::NoPen;
    QImage m_image;
    QVector<QLineF> m_lines;
};

namespace {

QPen SolidPen(const QColor& colour, double width)
{
    QPen pen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

QCPItemStraightLine* NewLine(QCustomPlot* plot, bool vertical, const QPen& pen)
{
    auto* line = new QCPItemStraightLine(plot);
    line->setPen(pen);
    line->setClipToAxisRect(true);
    line->point1->setCoords(0, 0);
    line->point2->setCoords(vertical ? 0 : 1, vertical ? 1 : 0);
    line->setVisible(false);
    return line;
}

void PlaceLine(QCPItemStraightLine* line, bool vertical, double at)
{
    if (vertical) {
        line->point1->setCoords(at, 0);
        line->point2->setCoords(at, 1);
    } else {
        line->point1->setCoords(0, at);
        line->point2->setCoords(1, at);
    }
}

QCPItemText* NewLabel(QCustomPlot* plot)
{
    auto* label = new QCPItemText(plot);
    label->setPen(Qt::NoPen);
    label->setClipToAxisRect(true);
    label->setVisible(false);
    return label;
}

QCPGraph* NewCurve(QCustomPlot* plot)
{
    QCPGraph* graph = plot->addGraph();
    graph->setName(QString());
    graph->setAntialiased(false);
    graph->setAdaptiveSampling(false);
    graph->setLineStyle(QCPGraph::lsLine);
    return graph;
}

}

void SetupPixelCanvas(QCustomPlot* plot)
{
    plot->setBackground(QBrush(Qt::white));
    plot->setAntialiasedElements(QCP::aeNone);
    plot->setNotAntialiasedElements(QCP::aeAll);
    plot->setPlottingHint(QCP::phFastPolylines, true);
    plot->setPlottingHint(QCP::phCacheLabels, true);
    plot->plotLayout()->setMargins(QMargins());
    plot->axisRect()->setAutoMargins(QCP::msNone);
    plot->axisRect()->setMargins(QMargins());
    plot->axisRect()->setMinimumMargins(QMargins());
    plot->axisRect()->setBackground(QBrush(Qt::white));
    plot->xAxis->setVisible(false);
    plot->yAxis->setVisible(false);
    plot->xAxis->grid()->setVisible(false);
    plot->yAxis->grid()->setVisible(false);
    plot->yAxis->setRangeReversed(true);
    plot->setInteractions(QCP::Interactions());
    SetPixelRanges(plot, std::max(plot->width(), 1), std::max(plot->height(), 1));
}

void SetPixelRanges(QCustomPlot* plot, int width, int height)
{
    plot->xAxis->setRange(0, width);
    // The vertical axis counts from the rectangle's last row (top + height
    // - 1); shifting its range by one makes a y unit land on that pixel row.
    plot->yAxis->setRange(-1, height - 1);
}

void SetCurvePoints(QCPGraph* graph, const QPolygonF& points)
{
    QSharedPointer<QCPGraphDataContainer> data = graph->data();
    // Reuses the container's storage; points come sorted by x.
    data->clear();
    QVector<QCPGraphData> rows;
    rows.reserve(points.size());
    for (const QPointF& p : points)
        rows.append(QCPGraphData(p.x(), p.y()));
    data->add(rows, true);
}

void StyleMarkerText(QCPItemText* item, const QString& text, const QColor& colour, const QColor& background)
{
    QFont font = QApplication::font();
    font.setPointSize(9);
    font.setWeight(QFont::Bold);
    item->setFont(font);
    item->setText(text);
    item->setColor(colour);
    item->setBrush(QBrush(background));
}

MainQwtPlot::MainQwtPlot(QWidget* parent) : QCustomPlot(parent)
{
    SetupPixelCanvas(this);
    m_grid = new LegacyBackgroundGridItem(this);
    // Bands lie under the curves, keys and the cursor over them.
    addLayer(QStringLiteral("bands"), layer(QStringLiteral("main")), QCustomPlot::limBelow);
    addLayer(QStringLiteral("markers"), layer(QStringLiteral("main")), QCustomPlot::limAbove);
    m_cursorLine = NewLine(this, true, SolidPen(QColor(0, 160, 0), 1.5));
    m_cursorLine->setLayer(QStringLiteral("markers"));
    m_bands = new BandLayer(this, QStringLiteral("bands"));
}

MainQwtPlot::~MainQwtPlot() = default;

double MainQwtPlot::GridScale() const
{
    return m_grid->scale;
}

void MainQwtPlot::EnsureCurveCapacity(int count)
{
    while (m_curves.size() < count)
        m_curves.append(NewCurve(this));
}

void MainQwtPlot::EnsureLevelCapacity(int count)
{
    while (m_levelLines.size() < count)
        m_levelLines.append(NewLine(this, false, QPen()));
}

void MainQwtPlot::EnsureBandLabelCapacity(int count)
{
    while (m_bandLabels.size() < count) {
        QCPItemText* label = NewLabel(this);
        label->setPositionAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_bandLabels.append(label);
    }
}

void MainQwtPlot::EnsureKeyCapacity(int count)
{
    while (m_keyLines.size() < count) {
        QPen pen(QColor(0, 0, 0, 70));
        pen.setWidth(0);
        m_keyLines.append(NewLine(this, true, pen));
        m_keyLines.back()->setLayer(QStringLiteral("markers"));
        QCPItemText* label = NewLabel(this);
        label->setLayer(QStringLiteral("markers"));
        // The label sits left of and above its anchor.
        label->setPositionAlignment(Qt::AlignRight | Qt::AlignBottom);
        m_keyLabels.append(label);
    }
}

void MainQwtPlot::UpdatePlot(int width, int height, const QList<QwtSignalCurveSpec>& curves,
                             const QList<QwtBandRectSpec>& bands, const QList<QwtKeyMarkerSpec>& keys, bool showCursor,
                             double cursorX, double gridScale)
{
    if (width < 1 || height < 1)
        return;
    SetPixelRanges(this, width, height);
    m_grid->scale = gridScale > 0 ? gridScale : 1.0;

    EnsureCurveCapacity(curves.size());
    EnsureLevelCapacity(curves.size());
    EnsureBandLabelCapacity(bands.size());
    EnsureKeyCapacity(keys.size());

    for (int i = 0; i < m_curves.size(); ++i) {
        const bool used = i < curves.size();
        m_curves[i]->setVisible(used);
        m_levelLines[i]->setVisible(false);
        if (!used) {
            if (!m_curves[i]->data()->isEmpty())
                m_curves[i]->data()->clear();
            continue;
        }
        const QwtSignalCurveSpec& spec = curves[i];
        QPen pen = spec.pen;
        // Canvas units are pixels, so a cosmetic pen draws the same line and
        // takes the raster engine's fast path for thin lines.
        pen.setCosmetic(true);
        m_curves[i]->setPen(pen);
        SetCurvePoints(m_curves[i], spec.points);
        if (spec.levelLineY >= 0) {
            m_levelLines[i]->setPen(spec.pen);
            PlaceLine(m_levelLines[i], false, spec.levelLineY);
            m_levelLines[i]->setVisible(true);
        }
    }

    m_bands->SetBands(bands, QPen(QBrush(Qt::black), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 0; i < m_bandLabels.size(); ++i) {
        m_bandLabels[i]->setVisible(false);
        if (i >= bands.size())
            continue;
        const QwtBandRectSpec& spec = bands[i];
        if (!spec.label.isEmpty()) {
            StyleMarkerText(m_bandLabels[i], spec.label, spec.labelColour, spec.labelBackground);
            m_bandLabels[i]->position->setCoords(spec.labelPosition);
            m_bandLabels[i]->setVisible(true);
        }
    }

    for (int i = 0; i < m_keyLines.size(); ++i) {
        const bool used = i < keys.size();
        m_keyLines[i]->setVisible(used);
        m_keyLabels[i]->setVisible(used);
        if (!used)
            continue;
        const QwtKeyMarkerSpec& spec = keys[i];
        PlaceLine(m_keyLines[i], true, spec.x);
        StyleMarkerText(m_keyLabels[i], QLatin1Char(' ') + spec.text + QLatin1Char(' '), Qt::black,
                        QColor(255, 255, 255, 210));
        m_keyLabels[i]->position->setCoords(spec.x, height - 18);
    }

    m_cursorLine->setVisible(showCursor);
    if (showCursor)
        PlaceLine(m_cursorLine, true, cursorX);

    replot();
}

HrvQwtPlot::HrvQwtPlot(QWidget* parent) : QCustomPlot(parent)
{
    SetupPixelCanvas(this);
    // Under the two curves.
    m_bands = new BandLayer(this, QStringLiteral("grid"));
    m_hrCurve = NewCurve(this);
    m_p1Curve = NewCurve(this);
}

HrvQwtPlot::~HrvQwtPlot() = default;

void HrvQwtPlot::UpdatePlot(int width, int height, const QList<QwtBandRectSpec>& bands, const QPolygonF& hr,
                            const QPolygonF& p1, double lineWidth)
{
    if (width < 1 || height < 1)
        return;
    SetPixelRanges(this, width, height);
    m_bands->SetBands(bands, Qt::NoPen);
    m_hrCurve->setPen(SolidPen(Qt::black, lineWidth));
    m_p1Curve->setPen(SolidPen(Qt::red, lineWidth));
    SetCurvePoints(m_hrCurve, hr);
    SetCurvePoints(m_p1Curve, p1);
    m_hrCurve->setVisible(!hr.isEmpty());
    m_p1Curve->setVisible(!p1.isEmpty());
    replot();
}
