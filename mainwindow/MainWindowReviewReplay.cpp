#include "mainwindow/MainWindow.h"
#include "mainwindow/RuntimeTargets.h"

#include "mainwindow/review/ReviewSession.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QToolBar>

#include <algorithm>

namespace {

// Cuts or grows a series that is a prefix of its source to the source's
// first n values. During a review only the replay writes these series, so
// they stay prefixes and a step copies only what changed. True when samples
// were cut off the end.
template <typename T>
bool TakePrefix(std::vector<T>& series, const std::vector<T>& source, std::size_t n)
{
    const std::size_t k = std::min(n, source.size());
    if (series.size() > k) {
        series.resize(k);
        return true;
    }
    if (series.size() < k)
        series.insert(series.end(), source.begin() + static_cast<std::ptrdiff_t>(series.size()),
                      source.begin() + static_cast<std::ptrdiff_t>(k));
    return false;
}

}

qint64 MainWindow::ReviewTimeAt(int sample) const
{
    return m_reviewSession->replay().timeAt(sample);
}

int MainWindow::ReviewSampleAt(qint64 ms) const
{
    return m_reviewSession->replay().sampleAt(ms);
}

void MainWindow::CaptureReviewReplaySourceData()
{
    ReviewReplay::Sources& sources = m_reviewSession->replay().sources();
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        sources.display = m_displaySeries;
        sources.markers = m_eventMarkers;
        sources.face = m_faceSeries;
    }
    for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
        sources.derived[static_cast<std::size_t>(trace)] = m_derived.series(trace);
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    sources.beats = m_storedBeats;
}

void MainWindow::ApplyReviewReplaySample(unsigned long sampleCount)
{
    const std::size_t n = sampleCount;
    const ReviewReplay::Sources& source = m_reviewSession->replay().sources();
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        bool cut = false;
        for (std::size_t i = 0; i < m_displaySeries.size(); ++i)
            cut |= TakePrefix(m_displaySeries[i], source.display[i], n);
        TakePrefix(m_eventMarkers, source.markers, n);
        for (std::size_t i = 0; i < m_faceSeries.size(); ++i)
            cut |= TakePrefix(m_faceSeries[i], source.face[i], n);
        for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
            cut |= TakePrefix(m_derived.series(trace), source.derived[static_cast<std::size_t>(trace)], n);
        if (cut)
            SeriesChanged();
    }

    const std::size_t beats = m_reviewSession->replay().beatsUpTo(sampleCount);
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    TakePrefix(m_storedBeats, source.beats, beats);
}

void MainWindow::EnsureReviewReplayAction()
{
    m_reviewSession->replayAction();
}

void MainWindow::onReviewReplayTriggered()
{
    m_reviewSession->toggleReplay();
}

void MainWindow::SetReviewDirection(int direction)
{
    m_reviewSession->setDirection(direction);
}

void MainWindow::UpdateReviewReplayState()
{
    m_reviewSession->advance();
}

void MainWindow::StopReviewReplay(bool resetCursor)
{
    m_reviewSession->stop(resetCursor);
}

void MainWindow::SeekReviewSample(int sample)
{
    m_reviewSession->seek(sample);
}

void MainWindow::EnsureReviewTransport()
{
    m_reviewSession->ensureTransport();
}

std::size_t MainWindow::ReviewSampleCount() const
{
    return m_reviewSession->replay().sampleCount();
}

// What the window modes do for the review: the transport, the replay action,
// the imported source record button and the video panel.
void MainWindow::ApplyReviewMode(bool review)
{
    if (m_importedSourceAction) {
        const QString source = QDir(RuntimeExportDirPath())
                                   .filePath(QStringLiteral("session_%1_source.json").arg(m_state.sessionId()));
        m_importedSourceAction->setVisible(review && QFileInfo::exists(source));
    }
    m_reviewSession->showMode(review);
    if (review)
        ui->mainToolBar->insertAction(ui->actionPause, m_reviewSession->replayAction());
}

std::vector<float> MainWindow::DisplaySeriesCopy(std::size_t i)
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    return m_displaySeries.at(i);
}

std::vector<char> MainWindow::EventMarkersCopy()
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    return m_eventMarkers;
}

std::vector<float> MainWindow::CameraSeriesCopy(std::size_t i)
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    return m_cameraSeries.at(i).toVector();
}
