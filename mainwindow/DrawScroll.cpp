/*
 * Redraws the overview strip from nothing on each call: background, reduced trace, then a frame
 * over the stretch of samples the main plot shows. Data runs one way, from the live series through
 * the overview summary to scene items. The scroll position is shared both ways: it places the
 * frame, and a drag on the strip writes a new one that the next call reads. An empty series or
 * strip leaves the scene blank.
 */
#include "mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QPen StripPen(const QColor& colour, double width)
{
    // The bevel join keeps the trace's sharp peaks from growing long mitred spikes.
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}

// The whole BVP trace of the session in miniature with the part the main plot
// shows framed. A long session has far more samples than the strip has
// pixels, so the path keeps each pixel column's first, lowest, highest and
// last sample: the same picture for a fraction of the points.
void MainWindow::DrawScroll(double scale)
{
    m_overviewScene->clear();
    const std::vector<float>& bvp = m_live.display()[0];
    const std::size_t n = bvp.size();
    const int w = ui->scrollGraphics->width();
    const int h = ui->scrollGraphics->height();
    if (n == 0 || w < 1 || h < 1)
        return;
    const int H = std::max(h, 16);

    m_overviewScene->addRect(0, 2, w - 1, H - 4, StripPen(QColor(0x8c, 0x94, 0xa5), 1), QBrush(QColor(0xee, 0xf1, 0xf7)));

    // Must precede the first extremes() call, which answers from this summary together with the
    // samples.
    m_overviewSummary.update(bvp);
    const auto extremes = [&](std::size_t from, std::size_t to, std::size_t& low, std::size_t& high) {
        m_overviewSummary.extremes(bvp, from, to, low, high);
    };
    std::size_t lowest = 0, highest = 0;
    extremes(0, n, lowest, highest);
    const float lo = bvp[lowest];
    const float hi = bvp[highest];
    // A flat trace would divide by zero, so it takes factor 1 and lies at H - 5. Otherwise, with H
    // = 60, the lowest value lands at y 55 and the highest at y 5.
    const float k = hi != lo ? static_cast<float>(H - 10) / (hi - lo) : 1.0f;
    const double xStep = static_cast<double>(w) / static_cast<double>(n);
    const auto yOf = [&](float v) { return static_cast<double>(static_cast<int>((H - 5) - (v - lo) * k)); };

    QPainterPath path;
    path.reserve(static_cast<int>(std::min<std::size_t>(n, static_cast<std::size_t>(4 * w) + 4)));
    // Up to four samples per pixel column, reducing would save no points, so every sample is
    // drawn.
    if (n <= static_cast<std::size_t>(4 * w)) {
        path.moveTo(0, yOf(bvp[0]));
        for (std::size_t i = 1; i < n; ++i)
            path.lineTo(i * xStep, yOf(bvp[i]));
    } else {
        bool started = false;
        std::size_t i = 0;
        for (int column = 0; column < w && i < n; ++column) {
            // With w = 800 and n = 8000, xStep is 0.1 and column 0 covers samples 0 to 9. The cap
            // at n stops rounding up from passing the end.
            const std::size_t end =
                std::min(n, static_cast<std::size_t>(std::ceil((column + 1) / xStep)));
            if (end <= i)
                continue;
            std::size_t first = i, last = end - 1, low = i, high = i;
            extremes(i, end, low, high);
            // Sorted by index so the line never runs backwards in time; repeated indices only add
            // zero-length segments.
            std::size_t order[4] = {first, std::min(low, high), std::max(low, high), last};
            for (std::size_t idx : order) {
                const QPointF point(idx * xStep, yOf(bvp[idx]));
                if (!started) {
                    path.moveTo(point);
                    started = true;
                } else {
                    path.lineTo(point);
                }
            }
            i = end;
        }
    }
    m_overviewScene->addPath(path, StripPen(QColor(0xb0, 0x4d, 0x4d), 1.0), Qt::NoBrush);

    // Width in pixels of the whole session at the plot's zoom. Zero leaves the trace unframed and
    // keeps the divisions below valid.
    const long long P = static_cast<long long>(scale * static_cast<double>(n));
    if (P == 0)
        return;
    // With w = 800, n = 8000 and scale 0.5, P is 4000 and the frame is 160 wide, matching the 1600
    // samples of one page. The product is formed in 64 bits so it cannot overflow int.
    int W = static_cast<int>(static_cast<long long>(w) * w / P);
    if (W < 10)
        W = 10;
    if (W > w)
        W = w;

    long long s;
    if (ui->actionSmoothScrolliing->isChecked()) {
        s = static_cast<long long>(static_cast<double>(n) - w / scale);
    } else {
        // A strip narrower than one sample of the plot pages by single samples.
        const long long span = std::max<long long>(1, static_cast<long long>(w / scale));
        // Stays put until a page fills: with a span of 1600, n = 8500 gives 7999.
        s = static_cast<long long>(n) - static_cast<long long>(n) % span - 1;
    }
    // A held position overrides following the newest sample.
    if (m_scrollPosition >= 0)
        s = m_scrollPosition;
    if (s < 0)
        s = 0;

    // Also checks the real button state, so a drag whose release went unnoticed does not continue.
    const bool dragging = m_overviewDrag && QApplication::mouseButtons() == Qt::LeftButton;
    ui->scrollGraphics->viewport()->setCursor(dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);

    int L;
    if (dragging) {
        const int mx = ui->scrollGraphics->mapFromGlobal(QCursor::pos()).x();
        L = std::max(0, mx - W / 2);
        if (L + W > w)
            L = w - W;
        long long position = static_cast<long long>(L / xStep);
        if (position > static_cast<long long>(n) - 1)
            position = static_cast<long long>(n) - 1;
        // Takes effect from the next call, as s is already computed; the position stays held after
        // the release.
        m_scrollPosition = static_cast<int>(position);
    } else {
        L = std::max(0, static_cast<int>(xStep * static_cast<double>(s)));
        // The minimum width or a nearly empty last page can push the frame past the right edge, so
        // it is moved back.
        if (L + W > w)
            L = w - W;
    }

    const QBrush shade(QColor(0x73, 0x7d, 0x91, 70));
    if (L > 0)
        m_overviewScene->addRect(0, 2, L, H - 4, Qt::NoPen, shade);
    if (L + W < w)
        m_overviewScene->addRect(L + W, 2, w - L - W, H - 4, Qt::NoPen, shade);

    // Added after the trace and so lying above it; the translucent fill lets the trace show
    // through.
    m_overviewScene->addRect(L, 2, W, H - 4, StripPen(QColor(0x3b, 0x5b, 0x97), 2.0),
                             QBrush(QColor(255, 255, 255, dragging ? 105 : 70)));

    const int g = std::clamp(W / 8, 8, 14);
    const QPen gripPen = StripPen(QColor(0x3b, 0x5b, 0x97), 1.0);
    const QBrush gripBrush(QColor(0x54, 0x74, 0xb5));
    m_overviewScene->addRect(L, 2, g, H - 4, gripPen, gripBrush);
    m_overviewScene->addRect(L + W - g, 2, g, H - 4, gripPen, gripBrush);

    const QPen linePen = StripPen(QColor(255, 255, 255, 220), 1.0);
    const int c = L + W / 2;
    for (int dx : {-4, 0, 4})
        m_overviewScene->addLine(c + dx, 8, c + dx, H - 8, linePen);

    const int m = (H - 4) / 2 + 2;
    const QBrush arrowBrush(QColor(255, 255, 255, 220));
    m_overviewScene->addPolygon(QPolygonF({QPointF(L + 4, m), QPointF(L + g - 4, 7), QPointF(L + g - 4, H - 7)}),
                                Qt::NoPen, arrowBrush);
    m_overviewScene->addPolygon(
        QPolygonF({QPointF(L + W - 4, m), QPointF(L + W - g + 4, 7), QPointF(L + W - g + 4, H - 7)}), Qt::NoPen,
        arrowBrush);
}
