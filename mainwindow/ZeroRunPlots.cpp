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
