#include "mainwindow/MainWindow.h"

#include "mainwindow/SessionMediaBar.h"
#include "clinic/store/Store.h"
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

void MainWindow::SetReviewTimeline(std::vector<ReviewTimePoint> points, qint64 finalMs)
{
    m_replay.setTimeline(std::move(points), finalMs);
}

// Without a usable clock file the review falls back to the studio's time map,
// then to 60 samples a second.
void MainWindow::LoadReviewRecordingClock(int sessionId)
{
    std::vector<ReviewTimePoint> points;
    if (m_reviewRecordingClock.load(RuntimeExportDirPath(), sessionId, qint64(m_live.display()[0].size()))) {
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
    m_replay.sources().display = m_live.displayCopy();
    m_replay.sources().markers = m_live.eventMarkersCopy();
    m_replay.sources().face = m_live.faceCopy();
    for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
        m_replay.sources().derived[static_cast<std::size_t>(trace)] = m_derived.series(trace);
    m_replay.sources().beats = m_live.storedBeats();
}

void MainWindow::ApplyReviewReplaySample(unsigned long sampleCount)
{
    const std::size_t n = sampleCount;
    const ReviewReplay::Sources& source = m_replay.sources();
    bool cut = m_live.takeReplayPrefix(source.display, source.markers, source.face, n);
    for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
        cut |= LiveData::takePrefix(m_derived.series(trace), source.derived[static_cast<std::size_t>(trace)], n);
    if (cut)
        SeriesChanged();
    m_live.takeReplayBeats(source.beats, m_replay.beatsUpTo(sampleCount));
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
    if (!m_review || m_replay.empty())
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
    if (!m_review || m_replay.empty() || !Clinic::canSession(m_currentSessionId, true))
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
    if (m_replay.empty() || !Clinic::canSession(m_currentSessionId, true)) {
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
    if (m_review) {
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
    if (!m_review || m_replay.empty() || !Clinic::canSession(m_currentSessionId, true))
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
                                   .filePath(QStringLiteral("session_%1_source.json").arg(m_currentSessionId));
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
