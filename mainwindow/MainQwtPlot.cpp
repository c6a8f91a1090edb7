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

namespace {

QPen SolidPen(const QColor& colour, double width)
{
    QPen pen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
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

QCPItemRect* NewBand(QCustomPlot* plot)
{
    auto* rect = new QCPItemRect(plot);
    rect->setClipToAxisRect(true);
    rect->setAntialiased(false);
    return rect;
}

void PlaceBand(QCPItemRect* item, const QRectF& r)
{
    item->topLeft->setCoords(r.left(), r.top());
    item->bottomRight->setCoords(r.right(), r.bottom());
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

void MainQwtPlot::EnsureBandCapacity(int count)
{
    while (m_bands.size() < count) {
        QCPItemRect* band = NewBand(this);
        band->setLayer(QStringLiteral("bands"));
        m_bands.append(band);
    }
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
    EnsureBandCapacity(bands.size());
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
        m_curves[i]->setPen(spec.pen);
        SetCurvePoints(m_curves[i], spec.points);
        if (spec.levelLineY >= 0) {
            m_levelLines[i]->setPen(spec.pen);
            PlaceLine(m_levelLines[i], false, spec.levelLineY);
            m_levelLines[i]->setVisible(true);
        }
    }

    const QPen bandPen(QBrush(Qt::black), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (int i = 0; i < m_bands.size(); ++i) {
        const bool used = i < bands.size();
        m_bands[i]->setVisible(used);
        m_bandLabels[i]->setVisible(false);
        if (!used)
            continue;
        const QwtBandRectSpec& spec = bands[i];
        PlaceBand(m_bands[i], spec.rect);
        m_bands[i]->setPen(bandPen);
        m_bands[i]->setBrush(QBrush(spec.fill));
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
    m_hrCurve = NewCurve(this);
    m_p1Curve = NewCurve(this);
}

HrvQwtPlot::~HrvQwtPlot() = default;

void HrvQwtPlot::EnsureBandCapacity(int count)
{
    while (m_bands.size() < count) {
        QCPItemRect* band = NewBand(this);
        // Under the two curves.
        band->setLayer(QStringLiteral("grid"));
        m_bands.append(band);
    }
}

void HrvQwtPlot::UpdatePlot(int width, int height, const QList<QwtBandRectSpec>& bands, const QPolygonF& hr,
                            const QPolygonF& p1, double lineWidth)
{
    if (width < 1 || height < 1)
        return;
    SetPixelRanges(this, width, height);
    EnsureBandCapacity(bands.size());
    for (int i = 0; i < m_bands.size(); ++i) {
        const bool used = i < bands.size();
        m_bands[i]->setVisible(used);
        if (!used)
            continue;
        PlaceBand(m_bands[i], bands[i].rect);
        m_bands[i]->setPen(Qt::NoPen);
        m_bands[i]->setBrush(QBrush(bands[i].fill));
    }
    m_hrCurve->setPen(SolidPen(Qt::black, lineWidth));
    m_p1Curve->setPen(SolidPen(Qt::red, lineWidth));
    SetCurvePoints(m_hrCurve, hr);
    SetCurvePoints(m_p1Curve, p1);
    m_hrCurve->setVisible(!hr.isEmpty());
    m_p1Curve->setVisible(!p1.isEmpty());
    replot();
}
