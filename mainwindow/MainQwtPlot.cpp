#include "mainwindow/MainQwtPlot.h"

#include "mainwindow/BackgroundGrid.h"

#include <QApplication>

#include <algorithm>
#include <vector>

// Draws the session-time grid on the canvas, under every other item. The
// grid only changes with the canvas size and the zoom, while at the finer
// zooms it holds hundreds of translucent lines: it is blended once over
// white into an opaque picture that each replot copies.
class LegacyBackgroundGridItem : public QCPLayerable
{
public:
    explicit LegacyBackgroundGridItem(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("grid")) {}

    double scale = 1.0;

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }
    void draw(QCPPainter* painter) override
    {
        const QRect canvas = parentPlot()->axisRect()->rect();
        if (canvas.isEmpty())
            return;
        if (m_picture.size() != canvas.size() || m_pictureScale != scale || m_pictureOrigin != canvas.topLeft()) {
            if (m_picture.size() != canvas.size())
                m_picture = QImage(canvas.size(), QImage::Format_RGB32);
            m_picture.fill(Qt::white);
            BlendBackgroundGrid(m_picture, scale * 60000.0);
            m_pictureScale = scale;
            m_pictureOrigin = canvas.topLeft();
        }
        painter->drawImage(canvas.topLeft(), m_picture);
    }

private:
    QImage m_picture;
    double m_pictureScale = -1;
    QPoint m_pictureOrigin;
};

namespace {

bool SameBand(const QwtBandRectSpec& a, const QwtBandRectSpec& b)
{
    return a.rect == b.rect && a.fill == b.fill && a.label == b.label && a.labelPosition == b.labelPosition
        && a.labelBackground == b.labelBackground && a.labelColour == b.labelColour;
}

QFont MarkerFont()
{
    QFont font = QApplication::font();
    font.setPointSize(9);
    font.setWeight(QFont::Bold);
    return font;
}

}

// The shaded rectangles of a plot with their outlines and labels, drawn
// together. Bands tile the canvas side by side, so they are painted into one
// image and blended onto the canvas at once: hundreds of translucent fills
// and text layouts a tick would each cost the raster engine a pass. The bands
// change with each beat, not with each tick, so the image is only painted
// again when they change.
class BandLayer : public QCPLayerable
{
public:
    BandLayer(QCustomPlot* plot, const QString& layer, bool withLabels)
        : QCPLayerable(plot, layer), m_withLabels(withLabels)
    {
    }

    void SetBands(const QList<QwtBandRectSpec>& bands, const QPen& outline)
    {
        bool same = bands.size() == m_bands.size() && outline == m_outline;
        for (qsizetype i = 0; same && i < bands.size(); ++i)
            same = SameBand(bands[i], m_bands[i]);
        if (same)
            return;
        // Copied element by element so that the caller's list, which it
        // refills in place next tick, is never shared with this one.
        m_bands.resize(bands.size());
        for (qsizetype i = 0; i < bands.size(); ++i)
            m_bands[i] = bands[i];
        if (!(outline == m_outline))
            m_outline = outline;
        m_dirty = true;
    }

    // Gives back the canvas-sized image while no band is left (the window
    // after Stop); the next band paints a new one.
    void ReleaseImage()
    {
        if (!m_bands.isEmpty())
            return;
        m_image = QImage();
        m_painted = QRect();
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
        if (m_image.size() != canvas.size()) {
            m_image = QImage(canvas.size(), QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::transparent);
            m_painted = QRect();
            m_dirty = true;
        }
        // Axis ranges follow the canvas; a change moves every band.
        const QRectF unit = ToPixels(QRectF(0, 0, 1, 1));
        if (m_dirty || unit != m_unit)
            Render(canvas, unit);
        if (!m_painted.isEmpty())
            painter->drawImage(canvas.topLeft() + m_painted.topLeft(), m_image, m_painted);
    }

private:
    QRectF ToPixels(const QRectF& r) const
    {
        QCPAxis* x = parentPlot()->xAxis;
        QCPAxis* y = parentPlot()->yAxis;
        return QRectF(QPointF(x->coordToPixel(r.left()), y->coordToPixel(r.top())),
                      QPointF(x->coordToPixel(r.right()), y->coordToPixel(r.bottom())))
            .normalized();
    }

    // A label as the plots draw it: bold 9 points on its background brush.
    // Few distinct labels exist (a heart rate in three colours), so each is
    // laid out once and later only copied.
    const QImage& Label(const QwtBandRectSpec& band)
    {
        const QRgb colour = band.labelColour.rgba();
        const QRgb background = band.labelBackground.rgba();
        for (const LabelPicture& known : m_labels) {
            if (known.colour == colour && known.background == background && known.text == band.label)
                return known.image;
        }
        if (m_labels.size() >= 256)
            m_labels.clear();
        const QFont font = MarkerFont();
        const QRect textRect =
            QFontMetrics(font).boundingRect(0, 0, 0, 0, Qt::TextDontClip | Qt::AlignTop | Qt::AlignHCenter, band.label);
        QImage image(textRect.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.fill(qPremultiply(background));
        QPainter p(&image);
        p.setFont(font);
        p.setPen(band.labelColour);
        p.drawText(QRect(QPoint(0, 0), textRect.size()), Qt::TextDontClip | Qt::AlignTop | Qt::AlignHCenter, band.label);
        p.end();
        m_labels.push_back({band.label, colour, background, image});
        return m_labels.back().image;
    }

    // Rows of the picture without QImage's detach check on every access;
    // taken once per render.
    QRgb* Row(int row) const { return reinterpret_cast<QRgb*>(m_bits + static_cast<qsizetype>(row) * m_stride); }

    // Source over, premultiplied, clipped to the picture.
    void Blend(const QImage& source, QPoint at)
    {
        const QRect target = QRect(at, source.size()) & m_image.rect();
        for (int row = target.top(); row <= target.bottom(); ++row) {
            const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - at.y())) + (target.left() - at.x());
            QRgb* to = Row(row) + target.left();
            for (int i = 0; i < target.width(); ++i) {
                const QRgb s = from[i];
                const uint keep = 255 - qAlpha(s);
                const QRgb d = to[i];
                to[i] = qRgba(qRed(s) + qRed(d) * keep / 255, qGreen(s) + qGreen(d) * keep / 255,
                              qBlue(s) + qBlue(d) * keep / 255, qAlpha(s) + qAlpha(d) * keep / 255);
            }
        }
    }

    void FillPixels(int left, int top, int right, int bottom, QRgb pixel)
    {
        left = std::max(0, left);
        top = std::max(0, top);
        right = std::min(m_image.width(), right);
        bottom = std::min(m_image.height(), bottom);
        if (left >= right)
            return;
        for (int row = top; row < bottom; ++row) {
            QRgb* line = Row(row);
            std::fill(line + left, line + right, pixel);
        }
    }

    void Render(const QRect& canvas, const QRectF& unit)
    {
        m_dirty = false;
        m_unit = unit;
        m_bits = m_image.bits();
        m_stride = m_image.bytesPerLine();
        const int width = m_image.width();
        const int height = m_image.height();
        // Only the rows the last picture covered need clearing.
        FillPixels(0, m_painted.top(), width, m_painted.bottom() + 1, 0);
        QRect painted;
        const bool outline = m_outline.style() != Qt::NoPen;
        const QRgb outlinePixel = qPremultiply(m_outline.color().rgba());
        for (const QwtBandRectSpec& band : m_bands) {
            const QRectF r = ToPixels(band.rect).translated(-canvas.left(), -canvas.top());
            const int left = static_cast<int>(std::lround(r.left()));
            const int right = static_cast<int>(std::lround(r.right()));
            const int top = static_cast<int>(std::lround(r.top()));
            const int bottom = static_cast<int>(std::lround(r.bottom()));
            if (left < right && top < bottom) {
                FillPixels(left, top, right, bottom, qPremultiply(band.fill.rgba()));
                painted |= QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
            }
            // The thin outline as an aliased rectangle draws it: one pixel
            // along each edge, the right and bottom ones on the far side.
            if (outline) {
                FillPixels(left, top, right + 1, top + 1, outlinePixel);
                FillPixels(left, bottom, right + 1, bottom + 1, outlinePixel);
                FillPixels(left, top, left + 1, bottom + 1, outlinePixel);
                FillPixels(right, top, right + 1, bottom + 1, outlinePixel);
                painted |= QRect(QPoint(left, top), QPoint(right, bottom));
            }
        }
        for (const QwtBandRectSpec& band : m_bands) {
            if (!m_withLabels || band.label.isEmpty())
                continue;
            const QImage& label = Label(band);
            const QPointF anchor = QPointF(parentPlot()->xAxis->coordToPixel(band.labelPosition.x()),
                                           parentPlot()->yAxis->coordToPixel(band.labelPosition.y()))
                - QPointF(canvas.topLeft());
            const QPoint at = (anchor - QPointF(label.width() / 2.0, label.height() / 2.0)).toPoint();
            Blend(label, at);
            painted |= QRect(at, label.size());
        }
        m_painted = painted & QRect(0, 0, width, height);
    }

    struct LabelPicture
    {
        QString text;
        QRgb colour;
        QRgb background;
        QImage image;
    };

    const bool m_withLabels;
    QList<QwtBandRectSpec> m_bands;
    QPen m_outline = Qt::NoPen;
    QImage m_image;
    // The part of the image the last picture covers.
    QRect m_painted;
    QRectF m_unit;
    bool m_dirty = true;
    std::vector<LabelPicture> m_labels;
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0;
};

// The signal rows' curves, drawn straight from the window's records. A
// graph per row would first copy each point into its own container and then
// map it back onto the same pixel; drawn here the points go to the raster
// engine as they are, as a graph with the same pen draws them.
class CurveLayer : public QCPLayerable
{
public:
    explicit CurveLayer(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("main")) {}

    // Shares the records' points: the window refills them next tick, which
    // then gives the window fresh storage and leaves these as they were.
    void SetCurves(const QList<QwtSignalCurveSpec>& curves) { m_curves = curves; }

protected:
    QRect clipRect() const override { return parentPlot()->axisRect()->rect(); }
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override
    {
        applyAntialiasingHint(painter, false, QCP::aePlottables);
    }
    void draw(QCPPainter* painter) override
    {
        QCPAxis* x = parentPlot()->xAxis;
        QCPAxis* y = parentPlot()->yAxis;
        const double x0 = x->coordToPixel(0), xk = x->coordToPixel(1) - x0;
        const double y0 = y->coordToPixel(0), yk = y->coordToPixel(1) - y0;
        const bool identity = x0 == 0 && xk == 1 && y0 == 0 && yk == 1;
        painter->setBrush(Qt::NoBrush);
        for (const QwtSignalCurveSpec& curve : m_curves) {
            if (curve.points.isEmpty() || curve.pen.style() == Qt::NoPen || curve.pen.color().alpha() == 0)
                continue;
            QPen pen = curve.pen;
            pen.setCosmetic(true);
            // As the graphs do: a one-pixel pen drawn as the thinnest line.
            if (qFuzzyCompare(pen.widthF(), 1.0))
                pen.setWidth(0);
            painter->setPen(pen);
            const QPolygonF* points = &curve.points;
            if (!identity) {
                m_pixels.resize(curve.points.size());
                for (qsizetype i = 0; i < curve.points.size(); ++i)
                    m_pixels[i] = QPointF(x0 + xk * curve.points[i].x(), y0 + yk * curve.points[i].y());
                points = &m_pixels;
            }
            painter->drawPolyline(points->constData(), static_cast<int>(points->size()));
        }
    }

private:
    QList<QwtSignalCurveSpec> m_curves;
    QPolygonF m_pixels;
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
    // Curves are thin cosmetic lines: one polyline call draws them fastest.
    plot->setPlottingHint(QCP::phFastPolylines, false);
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
    // Nothing is drawn on the overlay; as a buffered layer it would cost a
    // whole-canvas buffer cleared on every replot and copied on every paint.
    if (QCPLayer* overlay = plot->layer(QStringLiteral("overlay")))
        overlay->setMode(QCPLayer::lmLogical);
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
    QCPGraphDataContainer* data = graph->data().data();
    // Clearing keeps the container's storage and the points come sorted by x,
    // so each one is appended in place: no allocation once the curve has
    // held as many points before.
    data->clear();
    for (const QPointF& p : points)
        data->add(QCPGraphData(p.x(), p.y()));
}

void StyleMarkerText(QCPItemText* item, const QString& text, const QColor& colour, const QColor& background)
{
    item->setFont(MarkerFont());
    item->setText(text);
    item->setColor(colour);
    item->setBrush(QBrush(background));
}

MainQwtPlot::MainQwtPlot(QWidget* parent) : QCustomPlot(parent)
{
    SetupPixelCanvas(this);
    m_grid = new LegacyBackgroundGridItem(this);
    // The grid's picture is opaque white under its lines and covers the
    // canvas: filling the canvas white first would only be painted over.
    axisRect()->setBackground(Qt::NoBrush);
    // Bands lie under the curves, keys and the cursor over them.
    addLayer(QStringLiteral("bands"), layer(QStringLiteral("main")), QCustomPlot::limBelow);
    addLayer(QStringLiteral("markers"), layer(QStringLiteral("main")), QCustomPlot::limAbove);
    m_curveLayer = new CurveLayer(this);
    m_cursorLine = NewLine(this, true, SolidPen(QColor(0, 160, 0), 1.5));
    m_cursorLine->setLayer(QStringLiteral("markers"));
    m_bands = new BandLayer(this, QStringLiteral("bands"), true);
    m_bandOutline = QPen(QBrush(Qt::black), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

MainQwtPlot::~MainQwtPlot() = default;

double MainQwtPlot::GridScale() const
{
    return m_grid->scale;
}

void MainQwtPlot::EnsureLevelCapacity(int count)
{
    while (m_levelLines.size() < count)
        m_levelLines.append(NewLine(this, false, QPen()));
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

void MainQwtPlot::ReleaseBandImage()
{
    m_bands->ReleaseImage();
}

void HrvQwtPlot::ReleaseBandImage()
{
    m_bands->ReleaseImage();
}

void MainQwtPlot::UpdatePlot(int width, int height, const QList<QwtSignalCurveSpec>& curves,
                             const QList<QwtBandRectSpec>& bands, const QList<QwtKeyMarkerSpec>& keys, bool showCursor,
                             double cursorX, double gridScale)
{
    if (width < 1 || height < 1)
        return;
    SetPixelRanges(this, width, height);
    m_grid->scale = gridScale > 0 ? gridScale : 1.0;

    EnsureLevelCapacity(curves.size());
    EnsureKeyCapacity(keys.size());

    m_curveLayer->SetCurves(curves);
    for (int i = 0; i < m_levelLines.size(); ++i) {
        const bool used = i < curves.size() && curves[i].levelLineY >= 0;
        m_levelLines[i]->setVisible(used);
        if (!used)
            continue;
        m_levelLines[i]->setPen(curves[i].pen);
        PlaceLine(m_levelLines[i], false, curves[i].levelLineY);
    }

    m_bands->SetBands(bands, m_bandOutline);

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
    m_bands = new BandLayer(this, QStringLiteral("grid"), false);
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
    m_bands->SetBands(bands, QPen(Qt::NoPen));
    if (lineWidth != m_lineWidth) {
        m_lineWidth = lineWidth;
        m_hrCurve->setPen(SolidPen(Qt::black, lineWidth));
        m_p1Curve->setPen(SolidPen(Qt::red, lineWidth));
    }
    SetCurvePoints(m_hrCurve, hr);
    SetCurvePoints(m_p1Curve, p1);
    m_hrCurve->setVisible(!hr.isEmpty());
    m_p1Curve->setVisible(!p1.isEmpty());
    replot();
}
