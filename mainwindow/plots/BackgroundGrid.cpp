#include "mainwindow/plots/BackgroundGrid.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// First line at or before the edge, on the grid of spacing d anchored at 0.
double FirstLine(double edge, double d)
{
    const int e = static_cast<int>(d);
    const int h = e / 2;
    const int c0 = static_cast<int>(edge) + h;
    const int c = c0 - (c0 % e);
    double first = edge < c ? c - d : c;
    return first - d;
}

}

void DrawBackgroundGrid(QPainter* painter, const QRectF& rect, double base, bool integerLines)
{
    int drawn = 0;
    for (int level = 0; level < 4; ++level) {
        const double d = base / std::pow(10.0, 3 - level);
        if (!(d >= 5))
            continue;
        ++drawn;
        QPen pen(QColor(200, 200, 255, 60 + 65 * level));
        pen.setWidth(drawn);
        painter->setPen(pen);

        double y = FirstLine(rect.top(), d);
        while (rect.top() + rect.height() > y) {
            y += d;
            if (integerLines)
                painter->drawLine(static_cast<int>(rect.left()), static_cast<int>(y),
                                  static_cast<int>(rect.left() + rect.width()), static_cast<int>(y));
            else
                painter->drawLine(QLineF(rect.left(), y, rect.left() + rect.width(), y));
        }
        double x = FirstLine(rect.left(), d);
        while (rect.left() + rect.width() > x) {
            x += d;
            if (integerLines)
                painter->drawLine(static_cast<int>(x), static_cast<int>(rect.top()), static_cast<int>(x),
                                  static_cast<int>(rect.top() + rect.height()));
            else
                painter->drawLine(QLineF(x, rect.top(), x, rect.top() + rect.height()));
        }
    }
}

namespace {

// The first pixel row or column of an aliased line `width` pixels wide at c.
int FirstPixel(double c, int width)
{
    return static_cast<int>(std::lround(c - (width - 1) / 2.0));
}

void BlendPixel(QRgb& pixel, QRgb colour, int alpha)
{
    const int keep = 255 - alpha;
    pixel = qRgba((qRed(colour) * alpha + qRed(pixel) * keep) / 255, (qGreen(colour) * alpha + qGreen(pixel) * keep) / 255,
                  (qBlue(colour) * alpha + qBlue(pixel) * keep) / 255, 255);
}

}

void BlendBackgroundGrid(QImage& image, double base)
{
    const int w = image.width();
    const int h = image.height();
    const QRgb colour = qRgb(200, 200, 255);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * stride); };
    int drawn = 0;
    for (int level = 0; level < 4; ++level) {
        const double d = base / std::pow(10.0, 3 - level);
        if (!(d >= 5))
            continue;
        ++drawn;
        const int alpha = 60 + 65 * level;

        double y = FirstLine(0, d);
        while (h > y) {
            y += d;
            const int first = FirstPixel(y, drawn);
            for (int r = std::max(0, first); r < std::min(h, first + drawn); ++r) {
                QRgb* line = row(r);
                for (int x = 0; x < w; ++x)
                    BlendPixel(line[x], colour, alpha);
            }
        }
        double x = FirstLine(0, d);
        while (w > x) {
            x += d;
            const int first = std::max(0, FirstPixel(x, drawn));
            const int last = std::min(w, FirstPixel(x, drawn) + drawn);
            for (int r = 0; r < h && first < last; ++r) {
                QRgb* line = row(r);
                for (int c = first; c < last; ++c)
                    BlendPixel(line[c], colour, alpha);
            }
        }
    }
}
