#include "mainwindow/MainWindow.h"
#include "mainwindow/RuntimeTargets.h"

#include "mainwindow/SessionMediaBar.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "mainwindow/review/ReviewTransportBar.h"
#include "mainwindow/review/ReviewVideoDock.h"
#include "mainwindow/review/ReviewVideoPanel.h"
#include "ui/TrainingToolbar.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>
#include <cmath>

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

void MainWindow::SetReviewTimeline(std::vector<ReviewTimePoint> points, qint64 finalMs)
{
    m_replay.setTimeline(std::move(points), finalMs);
}

// Without a usable clock file the review falls back to the studio's time map,
// then to 60 samples a second.
void MainWindow::LoadReviewRecordingClock(int sessionId)
{
    std::vector<ReviewTimePoint> points;
    if (m_reviewRecordingClock.load(RuntimeExportDirPath(), sessionId, qint64(m_displaySeries[0].size()))) {
        points.reserve(static_cast<std::size_t>(m_reviewRecordingClock.points().size()));
        for (const Training::Timeline::Point& point : m_reviewRecordingClock.points().points())
            points.push_back({point.ms, point.sample});
    }
    SetReviewTimeline(std::move(points), m_reviewRecordingClock.endedElapsedMs());
}

qint64 MainWindow::ReviewTimeAt(int sample) const
{
    return m_replay.timeAt(sample);
}

int MainWindow::ReviewSampleAt(qint64 ms) const
{
    return m_replay.sampleAt(ms);
}

void MainWindow::CaptureReviewReplaySourceData()
{
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        m_replay.sources().display = m_displaySeries;
        m_replay.sources().markers = m_eventMarkers;
        m_replay.sources().face = m_faceSeries;
    }
    for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
        m_replay.sources().derived[static_cast<std::size_t>(trace)] = m_derived.series(trace);
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    m_replay.sources().beats = m_storedBeats;
}

void MainWindow::ApplyReviewReplaySample(unsigned long sampleCount)
{
    const std::size_t n = sampleCount;
    const ReviewReplay::Sources& source = m_replay.sources();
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

    const std::size_t beats = m_replay.beatsUpTo(sampleCount);
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    TakePrefix(m_storedBeats, source.beats, beats);
}

void MainWindow::EnsureReviewReplayAction()
{
    if (m_replayAction)
        return;
    m_replayAction = new QAction(QIcon(QStringLiteral(":/main/res/Start.png")), tr("Replay"), this);
    m_replayAction->setObjectName(QStringLiteral("reviewReplayAction"));
    m_replayAction->setToolTip(tr("Replay the reviewed session in real time from the beginning."));
    connect(m_replayAction, &QAction::triggered, this, &MainWindow::onReviewReplayTriggered);
}

void MainWindow::onReviewReplayTriggered()
{
    if (!m_state.reviewing() || m_replay.empty())
        return;
    if (!m_replay.running()) {
        SetReviewDirection(1);
        return;
    }
    if (!m_replay.paused()) {
        UpdateReviewReplayState();
        // The end of the replay may have stopped it just now.
        if (!m_replay.running())
            return;
        m_replay.setPaused(true);
    } else {
        m_replay.setPaused(false);
    }
    m_replay.rebase();
    TrainingToolbar::caption(ui->actionPause, m_replay.paused() ? tr("Resume") : tr("Pause"));
    UpdateReviewVideoPreview();
}

void MainWindow::SetReviewDirection(int direction)
{
    if (m_replay.empty() || !m_state.mayUseReviewed())
        return;
    m_sessionMedia->ReleaseConversation();
    UpdateReviewReplayState();
    m_replay.setDirection(direction);
    const long long last = static_cast<long long>(m_replay.sampleCount()) - 1;
    if (m_replay.direction() > 0 && static_cast<long long>(m_currentSampleIndex) >= last)
        SeekReviewSample(0);
    else if (m_replay.direction() < 0 && m_currentSampleIndex == 0)
        SeekReviewSample(static_cast<int>(last));
    m_replay.start();
    ui->actionPause->setEnabled(true);
    TrainingToolbar::caption(ui->actionPause, tr("Pause"));
    UpdateReviewVideoPreview();
}

void MainWindow::UpdateReviewReplayState()
{
    if (!m_replay.running() || m_replay.paused())
        return;
    if (m_replay.empty() || !m_state.mayUseReviewed()) {
        StopReviewReplay(true);
        return;
    }
    const long long n = static_cast<long long>(m_replay.sampleCount());
    const ReviewReplay::Step step = m_replay.advance();

    const long long s = step.sample;
    ApplyReviewReplaySample(static_cast<unsigned long>(s + 1));
    m_currentSampleIndex = static_cast<uint64_t>(s);

    const int width = m_mainPlot ? m_mainPlot->width() : ui->mainGraphics->width();
    const long long page = std::max<long long>(1, static_cast<long long>(ui->zoomSpinBox->value() * width));
    long long start = std::min<long long>(std::max<long long>(n - page, 0), m_scrollPosition);
    if (start > s)
        start = s;
    else if (start >= 0 && s >= start + page)
        start = s - page + 1;
    m_scrollPosition = static_cast<int>(start);
    m_cursorX = -1;

    ShowReviewCursor();
    if (step.ended)
        StopReviewReplay(false);
    UpdateReviewVideoPreview();
}

void MainWindow::StopReviewReplay(bool resetCursor)
{
    m_videoDock->pause();
    m_replay.stop(resetCursor);
    if (m_replayAction)
        m_replayAction->setText(tr("Replay"));
    // Outside a review the pause action belongs to the recording and stays as it is.
    if (m_state.reviewing()) {
        ui->actionPause->setEnabled(false);
        TrainingToolbar::caption(ui->actionPause, tr("Pause"));
        ui->actionPause->setIcon(QIcon(QStringLiteral(":/main/res/Pause.png")));
    }
    if (resetCursor) {
        m_scrollPosition = 0;
        m_currentSampleIndex = 0;
        m_cursorX = -1;
        ShowReviewCursor();
    }
}

void MainWindow::SeekReviewSample(int sample)
{
    if (m_replay.empty() || !m_state.mayUseReviewed())
        return;
    const int last = static_cast<int>(m_replay.sampleCount()) - 1;
    const int s = std::clamp(sample, 0, last);
    m_currentSampleIndex = static_cast<uint64_t>(s);
    m_replay.seek(s);
    // The series are cut back to the cursor: a window starting there would
    // hold that one sample. The page ends at the cursor instead, the replay's
    // right edge, so the session up to that time is shown.
    const int width = m_mainPlot ? m_mainPlot->width() : ui->mainGraphics->width();
    const int page = std::max(1, static_cast<int>(ui->zoomSpinBox->value() * width));
    m_scrollPosition = std::max(0, s - page + 1);
    m_cursorX = -1;
    ApplyReviewReplaySample(static_cast<unsigned long>(s) + 1);
    ShowReviewCursor();
    UpdateReviewVideoPreview();
    repaint();
}

void MainWindow::ShowReviewCursor()
{
    if (!m_reviewTransport)
        return;
    m_reviewTransport->showSample(static_cast<int>(m_currentSampleIndex));
    m_reviewTransport->showTime(m_replay.cursorTime(), m_replay.endTime());
}

void MainWindow::EnsureReviewTransport()
{
    if (m_reviewTransport)
        return;
    ReviewTransportBar::Hooks hooks;
    hooks.setDirection = [this](int direction) { SetReviewDirection(direction); };
    hooks.seek = [this](int sample) { SeekReviewSample(sample); };
    hooks.speedChosen = [this](double speed) {
        UpdateReviewReplayState();
        m_replay.rebase();
        m_replay.setSpeed(speed);
        UpdateReviewVideoPreview();
    };
    m_reviewTransport = new ReviewTransportBar(this, std::move(hooks));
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
    EnsureReviewTransport();
    m_reviewTransport->setVisible(review);
    m_reviewTransport->setLast(std::max(0, static_cast<int>(m_replay.sampleCount()) - 1));
    // A newly opened review shows its own position and length, not the last one's.
    if (review)
        ShowReviewCursor();
    m_videoDock->ensure();
    EnsureReviewReplayAction();
    if (review)
        ui->mainToolBar->insertAction(ui->actionPause, m_replayAction);
    if (!review) {
        StopReviewReplay(true);
        // The player lets go of the file of a session no longer reviewed.
        ResetReviewVideoPreview();
        m_videoDock->hide();
    } else if (!m_videoDock->open()) {
        m_videoDock->hide();
    }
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
