/*
 * Draws up to four levels of grid lines, each ten times as far apart as the one before and less
 * transparent. FirstLine gives a start before the visible edge, and the loops add the spacing
 * before they draw.
 */
#include "mainwindow/BackgroundGrid.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// First line at or before the edge, on the grid of spacing d anchored at 0.
double FirstLine(double edge, double d)
{
    // Example: edge 130 and d 60 give c0 160 and c 120, so 60 is returned and the first line falls
    // at 120.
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
        // A spacing of at least 5 also keeps the integer divisor in FirstLine above zero.
        if (!(d >= 5))
            continue;
        ++drawn;
        QPen pen(QColor(200, 200, 255, 60 + 65 * level));
        // Only drawn levels count, so the finest visible one is 1 pixel wide.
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
