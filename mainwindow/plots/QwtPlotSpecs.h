#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// Value records the window builds on the GUI thread every tick and hands to
// the plots. All coordinates are canvas pixels, y growing downwards.

struct QwtSignalCurveSpec
{
    QPolygonF points;
    QPen pen;
    // Negative: no level line.
    int levelLineY = -1;
};

struct QwtBandRectSpec
{
    QRectF rect;
    QColor fill;
    QString label;
    QPointF labelPosition;
    QColor labelBackground;
    QColor labelColour;
};

struct QwtKeyMarkerSpec
{
    double x = 0;
    QString text;
};
