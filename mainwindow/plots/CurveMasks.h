#pragma once

#include "mainwindow/plots/QwtPlotSpecs.h"

#include <QImage>
#include <QList>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QThreadPool>

#include <cstddef>
#include <vector>

// Thin curves drawn side by side. Each curve whose pen is plain (cosmetic,
// one pixel, solid and opaque) is drawn by QPainter into a clear mask of its
// own, on helper threads; the masks are then stamped onto the picture in the
// curves' order. An aliased opaque line only sets pixels to its colour, so
// the picture is the one drawing the curves one after the other gives. A
// mask is kept while its curve and pen are unchanged.
class CurveMasks
{
public:
    CurveMasks();
    ~CurveMasks();

    // False where only one core can run the process: drawing straight onto
    // the picture is then the faster way.
    bool Available() const { return m_pool.maxThreadCount() > 0; }
    static bool Plain(const QPen& pen);

    // One slot per curve; a slot's mask is dropped when its curve changes.
    void Resize(std::size_t count);
    void Drop(std::size_t slot);

    // Sets the pixels of `area` of a 32-bit picture that the curves reaching
    // into it draw, in order: points in picture pixels, `boxes` bounding
    // each curve, `pen` giving the plain pen each is drawn with (a curve
    // without one is not drawn).
    void Stamp(QImage& picture, const QRect& area, const QList<QwtSignalCurveSpec>& curves,
               const std::vector<QRect>& boxes, QPen (*pen)(const QwtSignalCurveSpec&));

private:
    struct Mask
    {
        QImage image;
        QRect rect;
        bool current = false;
        QPen pen;
    };
    // Draws the curve into the mask's rectangle with the mask's pen.
    static void Draw(Mask& mask, const QPolygonF& points);

    QThreadPool m_pool;
    std::vector<Mask> m_masks;
    // This call's curves reaching into the area, in order, and those of
    // them whose mask is drawn afresh.
    std::vector<std::size_t> m_stamped;
    std::vector<std::size_t> m_jobs;
};
