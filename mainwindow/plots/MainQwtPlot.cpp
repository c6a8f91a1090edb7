#include "mainwindow/plots/MainQwtPlot.h"

#include "mainwindow/plots/BackgroundGrid.h"
#include "mainwindow/plots/CurveMasks.h"
#include "mainwindow/plots/PixelBlend.h"

#include <QApplication>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// The one paint buffer of a pixel canvas. The plot's first layer paints
// every pixel opaque, so what was there before a replot never shows: the
// clear is skipped while the canvas fills the viewport, and the image is
// opaque, so painting it on the widget is a copy.
class OpaqueCanvasBuffer : public QCPAbstractPaintBuffer
{
public:
    OpaqueCanvasBuffer(const QCustomPlot* plot, const QSize& size, double devicePixelRatio)
        : QCPAbstractPaintBuffer(size, devicePixelRatio), m_plot(plot)
    {
        OpaqueCanvasBuffer::reallocateBuffer();
    }

    QCPPainter* startPainting() override { return new QCPPainter(&m_image); }
    void draw(QCPPainter* painter) const override
    {
        if (painter && painter->isActive())
            painter->drawImage(QPoint(0, 0), m_image);
    }
    // The image painted on, and a count that changes whenever it is made
    // anew: a layer that keeps what it drew can tell the image still holds it.
    const QImage* Image() const { return &m_image; }
    quint64 Allocations() const { return m_allocations; }

    void clear(const QColor& colour) override
    {
        if (m_plot->axisRect() && m_plot->axisRect()->rect() == m_plot->viewport())
            return;
        // Whatever is not painted shows the widget's white.
        m_image.fill(colour.alpha() == 255 ? colour : QColor(Qt::white));
    }

protected:
    void reallocateBuffer() override
    {
        setInvalidated();
        ++m_allocations;
        const QSize pixels = qFuzzyCompare(1.0, mDevicePixelRatio) ? mSize : mSize * mDevicePixelRatio;
        m_image = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_image.setDevicePixelRatio(mDevicePixelRatio);
        m_image.fill(Qt::white);
    }

private:
    const QCustomPlot* m_plot;
    QImage m_image;
    quint64 m_allocations = 0;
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
    // after Stop); the next band paints a new one. What the canvas shows
    // stays known, so a replot still to come clears it.
    void ReleaseImage()
    {
        if (!m_bands.isEmpty())
            return;
        m_image = QImage();
        m_painted = QRect();
    }

    // Brings the picture up to the bands for a canvas; gives the part of
    // the canvas, counted from its top-left, where the blend changed.
    QRect Refresh(const QRect& canvas)
    {
        const QRect before = m_shown;
        if (m_bands.isEmpty() || canvas.isEmpty()) {
            m_shown = QRect();
            return before;
        }
        bool changed = false;
        if (m_image.size() != canvas.size()) {
            m_image = QImage(canvas.size(), QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::transparent);
            m_painted = QRect();
            m_dirty = true;
        }
        // Axis ranges follow the canvas; a change moves every band.
        const QRectF unit = ToPixels(QRectF(0, 0, 1, 1));
        if (m_dirty || unit != m_unit) {
            Render(canvas, unit);
            changed = true;
        }
        m_shown = m_painted;
        return changed || before != m_shown ? before | m_shown : QRect();
    }

    // Blends the part of the picture inside `within` (canvas pixels) with
    // the canvas origin at `origin`.
    void Paint(QPainter* painter, QPoint origin, const QRect& within) const
    {
        const QRect part = m_shown & within;
        if (!part.isEmpty())
            painter->drawImage(origin + part.topLeft(), m_image, part);
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }
    void draw(QCPPainter* painter) override
    {
        const QRect canvas = parentPlot()->axisRect()->rect();
        Refresh(canvas);
        Paint(painter, canvas.topLeft(), QRect(QPoint(0, 0), canvas.size()));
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
            BlendPremultipliedRow(from, Row(row) + target.left(), target.width());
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
    // The part of the image the last picture covers, and the part the
    // canvas last showed (none while no band is left).
    QRect m_painted;
    QRect m_shown;
    QRectF m_unit;
    bool m_dirty = true;
    std::vector<LabelPicture> m_labels;
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0;
};

// Everything of the main plot under its markers, kept in one picture between
// replots: the session-time grid, the beat bands blended over it and the
// signal curves drawn over those. A tick changes few of its pixels (the rows
// whose curves moved, the bands when they move), so only the pixel rows that
// changed are drawn again, from the grid up with every curve that reaches
// into them. The line rasteriser works out a line's pixels from the device
// alone and a clip only drops pixels, so the picture is the one a full
// redraw gives.
class CanvasPicture : public QCPLayerable
{
public:
    CanvasPicture(PixelCanvasPlot* plot, BandLayer* bands)
        : QCPLayerable(plot, QStringLiteral("grid")), m_plot(plot), m_bands(bands)
    {
    }

    // Canvas pixels per sample of the grid.
    double scale = 1.0;

    // Shares the records' points: the window refills them next tick, which
    // then gives the window fresh storage and leaves these as they were.
    void SetCurves(const QList<QwtSignalCurveSpec>& curves) { m_curves = curves; }

    const QImage& Picture() const { return m_picture; }

    // What the last replot drew, drawn again from nothing.
    QImage Redrawn() const
    {
        QImage image(m_picture.size(), m_picture.format());
        if (!image.isNull())
            Compose(image, image.rect(), m_drawn, m_drawnBoxes, true);
        return image;
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }
    void draw(QCPPainter* painter) override
    {
        const QRect canvas = parentPlot()->axisRect()->rect();
        if (canvas.isEmpty())
            return;
        BringUpToDate(canvas);
        // The plot's buffer still holds the last picture with the markers
        // drawn over it; only what changed since, and where markers were or
        // are about to be drawn, is copied into it again.
        const std::optional<std::vector<QRect>> markers = MarkerAreas(canvas);
        const OpaqueCanvasBuffer* buffer = m_plot->CanvasBuffer();
        const bool intoBuffer = buffer && painter->device() == buffer->Image();
        const bool partial = intoBuffer && buffer->Allocations() == m_bufferAllocations && m_bufferCanvas == canvas
            && markers && m_lastMarkers;
        if (partial) {
            for (const auto& [top, bottom] : m_spans)
                CopyPart(painter, canvas, QRect(0, top, canvas.width(), bottom - top + 1));
            for (const QRect& r : *m_lastMarkers)
                CopyPart(painter, canvas, r);
            for (const QRect& r : *markers)
                CopyPart(painter, canvas, r);
        } else {
            painter->drawImage(canvas.topLeft(), m_picture);
        }
        if (intoBuffer) {
            m_spans.clear();
            m_bufferAllocations = buffer->Allocations();
            m_bufferCanvas = canvas;
            m_lastMarkers = markers;
        }
    }

private:
    void CopyPart(QCPPainter* painter, const QRect& canvas, const QRect& part) const
    {
        const QRect r = part & m_picture.rect();
        if (!r.isEmpty())
            painter->drawImage(canvas.topLeft() + r.topLeft(), m_picture, r);
    }

    // Every pixel, counted from the canvas' top-left, that the items over
    // the picture can paint this replot; none when one of them cannot be
    // bounded, and every pixel must be copied.
    std::optional<std::vector<QRect>> MarkerAreas(const QRect& canvas) const
    {
        QCustomPlot* plot = parentPlot();
        for (int i = 0; i < plot->plottableCount(); ++i) {
            if (plot->plottable(i)->realVisibility())
                return std::nullopt;
        }
        std::vector<QRect> areas;
        const QPoint origin = canvas.topLeft();
        for (int i = 0; i < plot->itemCount(); ++i) {
            QCPAbstractItem* item = plot->item(i);
            if (!item->realVisibility())
                continue;
            QRectF area;
            if (const auto* line = qobject_cast<QCPItemStraightLine*>(item)) {
                const QPointF a = line->point1->pixelPosition(), b = line->point2->pixelPosition();
                const double reach = std::max(1.0, line->pen().widthF()) + 3;
                if (a.x() == b.x())
                    area = QRectF(a.x() - reach, canvas.top(), 2 * reach, canvas.height());
                else if (a.y() == b.y())
                    area = QRectF(canvas.left(), a.y() - reach, canvas.width(), 2 * reach);
                else
                    return std::nullopt;
            } else if (const auto* text = qobject_cast<QCPItemText*>(item)) {
                if (text->rotation() != 0)
                    return std::nullopt;
                area = QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition())
                           .normalized()
                           .adjusted(-4, -4, 4, 4);
            } else {
                return std::nullopt;
            }
            if (!std::isfinite(area.left()) || !std::isfinite(area.right()) || !std::isfinite(area.top())
                || !std::isfinite(area.bottom()))
                return std::nullopt;
            const QRect pixels = area.toAlignedRect().translated(-origin) & QRect(QPoint(0, 0), canvas.size());
            if (!pixels.isEmpty())
                areas.push_back(pixels);
        }
        return areas;
    }

    // Plot units to canvas pixels, counted from the canvas' top-left.
    struct Mapping
    {
        double x0 = 0, xk = 1, y0 = 0, yk = 1;
        bool operator==(const Mapping&) const = default;
        bool Identity() const { return x0 == 0 && xk == 1 && y0 == 0 && yk == 1; }
    };

    static bool Drawn(const QwtSignalCurveSpec& curve)
    {
        return !curve.points.isEmpty() && curve.pen.style() != Qt::NoPen && curve.pen.color().alpha() != 0;
    }

    // The pen as the curves have always been drawn: cosmetic, a one-pixel
    // pen as the thinnest line.
    static QPen CurvePen(const QPen& from)
    {
        QPen pen = from;
        pen.setCosmetic(true);
        if (qFuzzyCompare(pen.widthF(), 1.0))
            pen.setWidth(0);
        return pen;
    }

    // Every pixel the curve can touch: its points' bounds, widened by the
    // pen, the square caps and the pixel the rasteriser may add where a
    // line turns.
    QRect Box(const QwtSignalCurveSpec& curve) const
    {
        if (!Drawn(curve))
            return QRect();
        double left = std::numeric_limits<double>::infinity(), right = -left, top = left, bottom = -left;
        for (const QPointF& p : curve.points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        const double x1 = m_map.x0 + m_map.xk * left, x2 = m_map.x0 + m_map.xk * right;
        const double y1 = m_map.y0 + m_map.yk * top, y2 = m_map.y0 + m_map.yk * bottom;
        if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2))
            return m_picture.rect();
        const int margin = static_cast<int>(std::ceil(std::max(1.0, curve.pen.widthF()))) + 2;
        const double lo = -1e6, hi = 1e6;
        return QRect(QPoint(static_cast<int>(std::floor(std::clamp(std::min(x1, x2), lo, hi))) - margin,
                            static_cast<int>(std::floor(std::clamp(std::min(y1, y2), lo, hi))) - margin),
                     QPoint(static_cast<int>(std::ceil(std::clamp(std::max(x1, x2), lo, hi))) + margin,
                            static_cast<int>(std::ceil(std::clamp(std::max(y1, y2), lo, hi))) + margin));
    }

    static bool SameCurve(const QwtSignalCurveSpec& a, const QwtSignalCurveSpec& b)
    {
        return a.pen == b.pen && a.points == b.points;
    }

    void BringUpToDate(const QRect& canvas)
    {
        QCPAxis* x = parentPlot()->xAxis;
        QCPAxis* y = parentPlot()->yAxis;
        Mapping map;
        map.x0 = x->coordToPixel(0) - canvas.left();
        map.xk = x->coordToPixel(1) - x->coordToPixel(0);
        map.y0 = y->coordToPixel(0) - canvas.top();
        map.yk = y->coordToPixel(1) - y->coordToPixel(0);

        bool full = m_picture.size() != canvas.size() || !(map == m_map);
        // The grid changes only with the canvas size and the zoom; its
        // hundreds of translucent lines are blended over white once.
        if (m_grid.size() != canvas.size() || m_gridScale != scale) {
            if (m_grid.size() != canvas.size())
                m_grid = QImage(canvas.size(), QImage::Format_RGB32);
            m_grid.fill(Qt::white);
            BlendBackgroundGrid(m_grid, scale * 60000.0);
            m_gridScale = scale;
            full = true;
        }
        // Opaque, so the replot copies it into its buffer instead of
        // blending it.
        if (m_picture.size() != canvas.size())
            m_picture = QImage(canvas.size(), QImage::Format_RGB32);
        m_map = map;

        const QRect bands = m_bands->Refresh(canvas);
        m_boxes.resize(static_cast<std::size_t>(m_curves.size()));
        m_masks.Resize(m_boxes.size());
        // Changed rows as spans of whole pixel rows: a curve reaching into a
        // span is drawn once for it, however its neighbours changed.
        m_damage.clear();
        const auto damage = [&](const QRect& r) {
            if (!r.isEmpty())
                m_damage.push_back({r.top(), r.bottom()});
        };
        for (qsizetype i = 0; i < m_curves.size(); ++i) {
            const std::size_t slot = static_cast<std::size_t>(i);
            if (!full && i < m_drawn.size() && SameCurve(m_curves[i], m_drawn[i])) {
                m_boxes[slot] = m_drawnBoxes[slot];
                continue;
            }
            m_masks.Drop(slot);
            m_boxes[slot] = Box(m_curves[i]);
            damage(m_boxes[slot]);
            if (i < m_drawn.size())
                damage(m_drawnBoxes[slot]);
        }
        for (qsizetype i = m_curves.size(); i < m_drawn.size(); ++i)
            damage(m_drawnBoxes[static_cast<std::size_t>(i)]);
        damage(bands);
        if (full)
            damage(m_picture.rect());
        m_drawn = m_curves;
        m_drawnBoxes.swap(m_boxes);
        std::sort(m_damage.begin(), m_damage.end());
        const int last = m_picture.height() - 1;
        // Rows drawn while painting elsewhere (an export) still have to
        // reach the buffer; past a few dozen they are taken as one.
        if (m_spans.size() > 64)
            m_spans.assign(1, {0, last});
        for (std::size_t i = 0; i < m_damage.size();) {
            int top = m_damage[i].first, bottom = m_damage[i].second;
            for (++i; i < m_damage.size() && m_damage[i].first <= bottom + 1; ++i)
                bottom = std::max(bottom, m_damage[i].second);
            top = std::max(top, 0);
            bottom = std::min(bottom, last);
            if (top <= bottom) {
                Compose(m_picture, QRect(0, top, m_picture.width(), bottom - top + 1), m_drawn, m_drawnBoxes);
                m_spans.push_back({top, bottom});
            }
        }
    }

    static QPen MaskPen(const QwtSignalCurveSpec& curve)
    {
        return Drawn(curve) ? CurvePen(curve.pen) : QPen(Qt::NoPen);
    }

    // Draws `area` of `image` afresh: the grid, the bands, then every curve
    // that reaches into it, whole and clipped to the area. The reference
    // draws every curve straight onto the image.
    void Compose(QImage& image, const QRect& area, const QList<QwtSignalCurveSpec>& curves,
                 const std::vector<QRect>& boxes, bool reference = false) const
    {
        for (int row = area.top(); row <= area.bottom(); ++row)
            std::memcpy(image.scanLine(row) + area.left() * 4, m_grid.constScanLine(row) + area.left() * 4,
                        static_cast<std::size_t>(area.width()) * 4);
        QPainter painter(&image);
        painter.setClipRect(area);
        m_bands->Paint(&painter, QPoint(0, 0), area);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        const bool identity = m_map.Identity();
        bool masks = !reference && identity && m_masks.Available();
        qsizetype points = 0;
        for (qsizetype i = 0; masks && i < curves.size(); ++i) {
            if (Drawn(curves[i]) && boxes[static_cast<std::size_t>(i)].intersects(area)) {
                masks = CurveMasks::Plain(CurvePen(curves[i].pen));
                points += curves[i].points.size();
            }
        }
        // Below a few thousand segments handing them out costs more than it saves.
        masks = masks && points >= 16384;
        if (masks) {
            painter.end();
            m_masks.Stamp(image, area, curves, boxes, &MaskPen);
            return;
        }
        for (qsizetype i = 0; i < curves.size(); ++i) {
            const QwtSignalCurveSpec& curve = curves[i];
            if (!Drawn(curve) || !boxes[static_cast<std::size_t>(i)].intersects(area))
                continue;
            painter.setPen(CurvePen(curve.pen));
            if (identity) {
                painter.drawPolyline(curve.points.constData(), static_cast<int>(curve.points.size()));
                continue;
            }
            m_pixels.resize(curve.points.size());
            for (qsizetype k = 0; k < curve.points.size(); ++k)
                m_pixels[k] = QPointF(m_map.x0 + m_map.xk * curve.points[k].x(), m_map.y0 + m_map.yk * curve.points[k].y());
            painter.drawPolyline(m_pixels.constData(), static_cast<int>(m_pixels.size()));
        }
    }

    PixelCanvasPlot* m_plot;
    BandLayer* m_bands;
    QList<QwtSignalCurveSpec> m_curves;
    // The curves the picture shows and where each can have drawn.
    QList<QwtSignalCurveSpec> m_drawn;
    std::vector<QRect> m_drawnBoxes;
    std::vector<QRect> m_boxes;
    // Pixel rows, first and last, that changed since the last replot, as
    // marked, and as drawn again since the picture was last copied into
    // the plot's buffer.
    std::vector<std::pair<int, int>> m_damage;
    std::vector<std::pair<int, int>> m_spans;
    // What the plot's buffer held after the last replot drawn into it.
    quint64 m_bufferAllocations = 0;
    QRect m_bufferCanvas;
    std::optional<std::vector<QRect>> m_lastMarkers;
    Mapping m_map;
    QImage m_grid;
    double m_gridScale = -1;
    QImage m_picture;
    mutable QPolygonF m_pixels;
    mutable CurveMasks m_masks;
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

PixelCanvasPlot::PixelCanvasPlot(QWidget* parent) : QCustomPlot(parent)
{
    SetupPixelCanvas(this);
    // Every pixel is painted, so nothing under the plot is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QSharedPointer<QCPAbstractPaintBuffer> buffer(
        new OpaqueCanvasBuffer(this, viewport().size(), bufferDevicePixelRatio()));
    m_buffer = buffer;
    mPaintBuffers.clear();
    mPaintBuffers.append(buffer);
}

// The base class replots at once on a resize. With the ranges of the old
// size that picture is stretched and every pixel of it differs from the next
// tick's, which then draws the whole canvas a second time; with the ranges
// of the new size the tick draws only what moved.
void PixelCanvasPlot::resizeEvent(QResizeEvent* event)
{
    SetPixelRanges(this, std::max(width(), 1), std::max(height(), 1));
    QCustomPlot::resizeEvent(event);
}

const OpaqueCanvasBuffer* PixelCanvasPlot::CanvasBuffer() const
{
    // The list of buffers holds it while the plot paints into it.
    return dynamic_cast<const OpaqueCanvasBuffer*>(m_buffer.toStrongRef().data());
}

void PixelCanvasPlot::paintEvent(QPaintEvent*)
{
    QCPPainter painter(this);
    if (!painter.isActive())
        return;
    for (const QSharedPointer<QCPAbstractPaintBuffer>& buffer : std::as_const(mPaintBuffers))
        buffer->draw(&painter);
}

MainQwtPlot::MainQwtPlot(QWidget* parent) : PixelCanvasPlot(parent)
{
    // The canvas picture is opaque white under the grid lines and covers the
    // canvas: filling the canvas white first would only be painted over.
    axisRect()->setBackground(Qt::NoBrush);
    addLayer(QStringLiteral("bands"), layer(QStringLiteral("main")), QCustomPlot::limBelow);
    addLayer(QStringLiteral("markers"), layer(QStringLiteral("main")), QCustomPlot::limAbove);
    m_cursorLine = NewLine(this, true, SolidPen(QColor(0, 160, 0), 1.5));
    m_cursorLine->setLayer(QStringLiteral("markers"));
    // The bands go into the canvas picture, under the curves; keys and the
    // cursor lie over it.
    m_bands = new BandLayer(this, QStringLiteral("bands"), true);
    m_bands->setVisible(false);
    m_bandOutline = QPen(QBrush(Qt::black), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_canvas = new CanvasPicture(this, m_bands);
}

MainQwtPlot::~MainQwtPlot() = default;

double MainQwtPlot::GridScale() const
{
    return m_canvas->scale;
}

QImage MainQwtPlot::CanvasImage() const
{
    return m_canvas->Picture();
}

QImage MainQwtPlot::RedrawnCanvasImage() const
{
    return m_canvas->Redrawn();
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
                             double cursorX, double gridScale, QCustomPlot::RefreshPriority when)
{
    if (width < 1 || height < 1)
        return;
    SetPixelRanges(this, width, height);
    m_canvas->scale = gridScale > 0 ? gridScale : 1.0;

    EnsureLevelCapacity(curves.size());
    EnsureKeyCapacity(keys.size());

    m_canvas->SetCurves(curves);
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

    replot(when);
}

HrvQwtPlot::HrvQwtPlot(QWidget* parent) : PixelCanvasPlot(parent)
{
    // Under the two curves.
    m_bands = new BandLayer(this, QStringLiteral("grid"), false);
    m_hrCurve = NewCurve(this);
    m_p1Curve = NewCurve(this);
}

HrvQwtPlot::~HrvQwtPlot() = default;

void HrvQwtPlot::UpdatePlot(int width, int height, const QList<QwtBandRectSpec>& bands, const QPolygonF& hr,
                            const QPolygonF& p1, double lineWidth, QCustomPlot::RefreshPriority when)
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
    replot(when);
}
