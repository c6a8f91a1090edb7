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

// The first pixel row or column a grid line `width` pixels wide at c covers.
int FirstPixel(double c, int width)
{
    return static_cast<int>(std::lround(c - (width - 1) / 2.0));
}

// The grid's one rule, for the painter and the pixel blend alike: which
// lines, where, how wide and how opaque. `level(width, alpha)` starts each
// level drawn; `line(vertical, c)` follows for each of its lines, the rows
// first, then the columns.
template <typename Level, typename Line>
void ForEachGridLine(const QRectF& rect, double base, Level&& level, Line&& line)
{
    int drawn = 0;
    for (int l = 0; l < 4; ++l) {
        const double d = base / std::pow(10.0, 3 - l);
        if (!(d >= 5))
            continue;
        ++drawn;
        level(drawn, 60 + 65 * l);
        double y = FirstLine(rect.top(), d);
        while (rect.top() + rect.height() > y) {
            y += d;
            line(false, y);
        }
        double x = FirstLine(rect.left(), d);
        while (rect.left() + rect.width() > x) {
            x += d;
            line(true, x);
        }
    }
}

}

void DrawBackgroundGrid(QPainter* painter, const QRectF& rect, double base, bool integerLines)
{
    int width = 1;
    QColor colour;
    ForEachGridLine(
        rect, base,
        [&](int lineWidth, int alpha) {
            width = lineWidth;
            colour = QColor(200, 200, 255, alpha);
            QPen pen(colour);
            pen.setWidth(lineWidth);
            painter->setPen(pen);
        },
        [&](bool vertical, double c) {
            // The pixels the blend covers, so painted and blended pictures agree.
            const int first = FirstPixel(c, width);
            if (vertical && integerLines)
                painter->drawLine(static_cast<int>(c), static_cast<int>(rect.top()), static_cast<int>(c),
                                  static_cast<int>(rect.top() + rect.height()));
            else if (vertical)
                painter->fillRect(QRectF(first, rect.top(), width, rect.height()), colour);
            else if (integerLines)
                painter->drawLine(static_cast<int>(rect.left()), static_cast<int>(c),
                                  static_cast<int>(rect.left() + rect.width()), static_cast<int>(c));
            else
                painter->fillRect(QRectF(rect.left(), first, rect.width(), width), colour);
        });
}

namespace {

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
    int alpha = 0;
    ForEachGridLine(
        QRectF(0, 0, w, h), base,
        [&](int width, int levelAlpha) {
            drawn = width;
            alpha = levelAlpha;
        },
        [&](bool vertical, double c) {
            const int first = FirstPixel(c, drawn);
            if (!vertical) {
                for (int r = std::max(0, first); r < std::min(h, first + drawn); ++r) {
                    QRgb* line = row(r);
                    for (int x = 0; x < w; ++x)
                        BlendPixel(line[x], colour, alpha);
                }
                return;
            }
            const int from = std::max(0, first);
            const int to = std::min(w, first + drawn);
            for (int r = 0; r < h && from < to; ++r) {
                QRgb* line = row(r);
                for (int x = from; x < to; ++x)
                    BlendPixel(line[x], colour, alpha);
            }
        });
}
