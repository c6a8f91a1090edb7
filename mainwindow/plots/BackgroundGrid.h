#pragma once

#include <QRectF>

class QImage;
class QPainter;

// The session-time grid under the plots: lines every 1 s, 10 s, 100 s and
// 1000 s of samples at 60 per second, `scale` pixels per sample. Levels
// closer than 5 pixels are left out. Without integerLines it paints the
// pixels BlendBackgroundGrid blends; with it the coordinates are truncated
// and the lines drawn as a graphics scene draws them, so a line two or four
// pixels wide sits one pixel further left.
void DrawBackgroundGrid(QPainter* painter, const QRectF& rect, double base, bool integerLines);

// The same grid blended straight into an opaque picture (RGB32 or
// premultiplied ARGB32) whose top-left is the canvas origin. Painting
// hundreds of translucent vertical lines costs the raster engine a blend
// call per pixel row; this costs a few milliseconds.
void BlendBackgroundGrid(QImage& image, double base);
