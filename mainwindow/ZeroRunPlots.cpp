#include "mainwindow/MainWindow.h"

#include <algorithm>

std::size_t MainWindow::CameraStoredSamples(std::size_t i)
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    return m_cameraSeries.at(i).stored().capacity();
}

const ZeroRunSeries* MainWindow::CameraRowBehind(const std::vector<float>* blockSeries) const
{
    for (const ZeroRunSeries& series : m_cameraSeries) {
        if (&series.stored() == blockSeries)
            return &series;
    }
    return nullptr;
}

// What FillFloatGraphPolygon makes of n zeros, without the zeros: every
// visible sample at the bottom when each gets its own column or two, else
// the level run's two ends (one point when it fits in one column).
void MainWindow::FillZeroGraphPolygon(std::size_t n, int width, double pixelsPerSample, int top, int bottom,
                                      int& levelLineY, int level, QPolygonF& points) const
{
    (void)top;
    levelLineY = -1;
    points.clear();
    if (pixelsPerSample <= 0 || width <= 0 || n == 0)
        return;
    const long long start = VisibleStart(n, width, pixelsPerSample);
    const long long end = std::min<long long>(static_cast<long long>(start + width / pixelsPerSample),
                                              static_cast<long long>(n));
    if (end <= start)
        return;
    const long long count = end - start;
    const double y = bottom;
    if (pixelsPerSample >= 0.5) {
        points.reserve(static_cast<int>(count));
        for (long long k = 0; k < count; ++k)
            points.append(QPointF(static_cast<int>(k * pixelsPerSample), y));
    } else {
        points.append(QPointF(0, y));
        const int last = static_cast<int>((count - 1) * pixelsPerSample);
        if (last != 0)
            points.append(QPointF(last, y));
    }
    // The row's range is a single value: scale 1 from the lowest, 0.
    constexpr float lowest = 0.0f;
    if (level > 0)
        levelLineY = bottom - static_cast<int>((level - lowest) * 1.0);
}

QPolygonF MainWindow::BuildZeroGraphPolygon(std::size_t n, int width, double pixelsPerSample, int top, int bottom,
                                            int& levelLineY, int level) const
{
    QPolygonF points;
    FillZeroGraphPolygon(n, width, pixelsPerSample, top, bottom, levelLineY, level, points);
    return points;
}
