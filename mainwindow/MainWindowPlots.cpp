#include "mainwindow/MainWindow.h"

#include "mainwindow/plots/ColumnSummaries.h"
#include "mainwindow/face/FaceMonitor.h"
#include "mainwindow/plots/GraphsScene.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "mainwindow/review/ReviewSession.h"
#include "ui_MainWindow.h"

#include <QCursor>
#include <QLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Replaces `from` by `to` wherever it sits in the layout tree under `layout`.
bool ReplaceInLayout(QLayout* layout, QWidget* from, QWidget* to)
{
    if (!layout)
        return false;
    // The replaced item is handed back to us; keeping it would leak it.
    std::unique_ptr<QLayoutItem> replaced(layout->replaceWidget(from, to, Qt::FindChildrenRecursively));
    return replaced != nullptr;
}

}

long long MainWindow::VisibleStart(std::size_t n, int width, double pixelsPerSample) const
{
    return PlotFrame::VisibleWindowStart(n, width, pixelsPerSample, ui->actionSmoothScrolliing->isChecked(),
                                         m_scrollPosition);
}

void MainWindow::SetupQwtPlots()
{
    m_mainPlot = new MainQwtPlot(this);
    m_mainPlot->setObjectName(QStringLiteral("mainQwtPlot"));
    m_mainPlot->setMinimumSize(ui->mainGraphics->minimumSize());
    m_mainPlot->setSizePolicy(ui->mainGraphics->sizePolicy());
    ReplaceInLayout(ui->graphLayout, ui->mainGraphics, m_mainPlot);
    ui->mainGraphics->hide();

    m_hrvPlot = new HrvQwtPlot(this);
    m_hrvPlot->setObjectName(QStringLiteral("hrvQwtPlot"));
    m_hrvPlot->setMinimumSize(ui->hrvGraphics->minimumSize());
    m_hrvPlot->setMaximumSize(ui->hrvGraphics->maximumSize());
    m_hrvPlot->setSizePolicy(ui->hrvGraphics->sizePolicy());
    ReplaceInLayout(ui->graphLayout, ui->hrvGraphics, m_hrvPlot);
    ui->hrvGraphics->hide();
    m_hrvPlot->hide();
}

QPolygonF MainWindow::BuildFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample,
                                             int top, int bottom, int& levelLineY, int level) const
{
    QPolygonF points;
    m_plot.FillFloatGraphPolygon(series, width, pixelsPerSample, top, bottom, levelLineY, level, points);
    return points;
}

QPolygonF MainWindow::FreshCurvePolygon(std::size_t curve, int& levelLineY)
{
    levelLineY = -1;
    const SeriesColumns& kept = m_plot.Kept(curve);
    QPolygonF points;
    m_live.readSeries([&] {
        const std::vector<float>* series = m_blocks.series().at(kept.block);
        // A camera row that stores nothing is checked against its zeros stored.
        const ZeroRunSeries* zeros = m_live.cameraRowBehind(series);
        const std::vector<float> stored = zeros && zeros->onlyZeros() ? std::vector<float>(zeros->size(), 0.0f)
                                                                       : std::vector<float>();
        if (zeros && zeros->onlyZeros())
            series = &stored;
        if (series)
            m_plot.FillFloatGraphPolygon(*series, kept.drawnWidth, kept.drawnPixelsPerSample, kept.top, kept.bottom,
                                         levelLineY, -1, points);
    });
    return points;
}

QList<QwtBandRectSpec> MainWindow::BuildIbiBandSpecs(int width, int top, int bottom, double pixelsPerSample)
{
    QList<QwtBandRectSpec> bands;
    const std::size_t samples = m_live.display()[0].size();
    m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
        m_plot.FillIbiBandSpecs(storedBeats, samples, width, top, bottom, pixelsPerSample, bands);
    });
    return bands;
}

QList<QwtKeyMarkerSpec> MainWindow::BuildKeySpecs(int width, int, double pixelsPerSample) const
{
    QList<QwtKeyMarkerSpec> keys;
    m_plot.FillKeySpecs(m_live.markers(), width, pixelsPerSample, keys);
    return keys;
}

void MainWindow::UpdateMainQwtPlot(int width, int height, double pixelsPerSample, int rowHeight, double rowOverlap,
                                   bool trackCursor)
{
    if (!m_mainPlot)
        return;
    const QList<QwtKeyMarkerSpec>& keys = m_plot.UpdateKeys(m_live.markers(), width, pixelsPerSample);

    m_plot.BeginCurves();
    // Camera series grow on the device thread.
    m_live.readSeries([&] {
        int top = 20;
        const std::size_t blocks = std::min({m_blocks.actions().size(), m_blocks.series().size(), m_blocks.pens().size()});
        for (std::size_t i = 0; i < blocks; ++i) {
            QAction* action = m_blocks.actions()[i];
            if (!action || !action->isChecked() || m_faceMonitor->IsFaceEmotionStatusAction(action))
                continue;
            const int bottom = top + rowHeight + static_cast<int>(rowHeight * rowOverlap);
            const std::vector<float>* series = m_blocks.series()[i];
            m_plot.AddCurve(i, m_blocks.pens()[i], series, m_live.cameraRowBehind(series), width, pixelsPerSample, top,
                            bottom);
            top += rowHeight;
        }
    });
    const QList<QwtSignalCurveSpec>& curves = m_plot.EndCurves();

    const QList<QwtBandRectSpec>* bands = nullptr;
    if (ui->actionBVP->isChecked() && ui->actionDraw_IBI->isChecked()) {
        const int bottom = m_blocks.VisibleBlockCount() == 1 ? height : rowHeight + static_cast<int>(rowHeight * rowOverlap) + 20;
        const std::size_t samples = m_live.display()[0].size();
        m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
            bands = &m_plot.UpdateBands(storedBeats, samples, width, 0, bottom, pixelsPerSample);
        });
    } else {
        bands = &m_plot.ClearBands();
    }

    bool showCursor = false;
    double cursorX = 0;
    if (trackCursor) {
        const QPoint local = m_mainPlot->mapFromGlobal(QCursor::pos());
        if (local.x() >= 0 && local.x() <= width) {
            showCursor = true;
            cursorX = local.x();
            // The next tick's notes and amplitude follow the cursor from here.
            m_cursorX = local.x();
            long long sample = VisibleStart(m_live.display()[0].size(), width, pixelsPerSample);
            if (cursorX > 0)
                sample = static_cast<long long>(sample + cursorX / pixelsPerSample);
            if (m_state.reviewing()) {
                const long long count = static_cast<long long>(m_live.display()[0].size());
                const long long last = count < 2 ? 0 : count - 1;
                m_currentSampleIndex = static_cast<uint64_t>(std::clamp<long long>(sample, 0, last));
                m_reviewSession->replay().setCursorTime(ReviewTimeAt(static_cast<int>(m_currentSampleIndex)));
            } else {
                m_currentSampleIndex = static_cast<uint64_t>(std::max<long long>(sample, 0));
            }
        }
    }
    m_mainPlot->UpdatePlot(width, height, curves, *bands, keys, showCursor, showCursor ? cursorX : 0, pixelsPerSample);
}

void MainWindow::UpdateHrvQwtPlot(double pixelsPerSample)
{
    if (!m_hrvPlot)
        return;
    const int w = m_hrvPlot->width();
    const int h = m_hrvPlot->height();
    const std::vector<float>& bvp = m_live.display()[0];
    if (w <= 0 || h <= 0 || bvp.empty()) {
        m_hrvPlot->UpdatePlot(std::max(w, 1), std::max(h, 1), {}, {}, {}, lineThickness);
        return;
    }
    const long long start = VisibleStart(bvp.size(), w, pixelsPerSample);

    m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
        m_plot.UpdateHrv(storedBeats, start, w, h, pixelsPerSample);
    });
    m_hrvPlot->UpdatePlot(w, h, m_plot.HrvBands(), m_plot.HrvHrPoints(), m_plot.HrvP1Points(), lineThickness);
}
