/*
 * Returns the zero graph's points, filled by m_plot from the given geometry; levelLineY is handed
 * on to it too.
 */
#include "mainwindow/MainWindow.h"

#include <algorithm>

QPolygonF MainWindow::BuildZeroGraphPolygon(std::size_t n, int width, double pixelsPerSample, int top, int bottom,
                                            int& levelLineY, int level) const
{
    QPolygonF points;
    m_plot.FillZeroGraphPolygon(n, width, pixelsPerSample, top, bottom, levelLineY, level, points);
    return points;
}
