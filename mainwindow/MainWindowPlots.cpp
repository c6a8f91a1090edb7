/*
 * Forwards the window's plotting calls to the display view, which holds the plots, the line
 * thickness control and the cursor position. No state is kept here, and m_view must exist before
 * any of these is called, because none of them checks it.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/DisplayView.h"

// The window's own names for the live display's steps.

void MainWindow::SetupQwtPlots()
{
    m_view->setupPlots();
}

void MainWindow::EnsureLineThicknessControl()
{
    m_view->thickness().ensure();
}

void MainWindow::ApplyLineThickness()
{
    m_view->applyLineThickness();
}

double MainWindow::LineThickness() const
{
    return m_view->lineThickness();
}

MainQwtPlot* MainWindow::MainPlot() const
{
    return m_view->mainPlot();
}

HrvQwtPlot* MainWindow::HrvPlot() const
{
    return m_view->hrvPlot();
}

uint64_t MainWindow::CurrentSampleIndex() const
{
    return m_view->currentSample();
}

// levelLineY is passed on by reference, so the view can hand a position back through it besides
// the returned polygon.
QPolygonF MainWindow::BuildFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample,
                                             int top, int bottom, int& levelLineY, int level) const
{
    return m_view->BuildFloatGraphPolygon(series, width, pixelsPerSample, top, bottom, levelLineY, level);
}

QList<QwtBandRectSpec> MainWindow::BuildIbiBandSpecs(int width, int top, int bottom, double pixelsPerSample)
{
    return m_view->BuildIbiBandSpecs(width, top, bottom, pixelsPerSample);
}

// The unnamed second argument is ignored; callers still pass it, but the view's version takes only
// the width and the scale.
QList<QwtKeyMarkerSpec> MainWindow::BuildKeySpecs(int width, int, double pixelsPerSample) const
{
    return m_view->BuildKeySpecs(width, pixelsPerSample);
}

void MainWindow::DrawNote(const QString& name, int y, const QColor& color, bool withValue, float value, int xOffset,
                          const QString& valueText)
{
    m_view->DrawNote(name, y, color, withValue, value, xOffset, valueText);
}
