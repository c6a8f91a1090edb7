#pragma once

#include <QRectF>

class QPainter;

// The session-time grid under the plots: lines every 1 s, 10 s, 100 s and
// 1000 s of samples at 60 per second, `scale` pixels per sample. Levels
// closer than 5 pixels are left out. With integerLines the coordinates are
// truncated, as a graphics scene draws them.
void DrawBackgroundGrid(QPainter* painter, const QRectF& rect, double base, bool integerLines);
