#include "mainwindow/MainWindow.h"

#include "mainwindow/SessionMediaBar.h"
#include "clinic/store/Store.h"
#include "mainwindow/MainQwtPlot.h"
#include "mainwindow/ReviewVideoPanel.h"
#include "mainwindow/TrainingToolbar.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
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
    m_reviewTimeline = std::move(points);
    m_reviewTimelineFinalMs = finalMs;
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
    return ReviewTimeMap::TimeAt(!m_reviewTimeline.empty() ? m_reviewTimeline : m_studioTimeMap, sample);
}

int MainWindow::ReviewSampleAt(qint64 ms) const
{
    return ReviewTimeMap::SampleAt(!m_reviewTimeline.empty() ? m_reviewTimeline : m_studioTimeMap, ms);
}

void MainWindow::CaptureReviewReplaySourceData()
{
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        m_replaySourceDisplay = m_displaySeries;
        m_replaySourceMarkers = m_eventMarkers;
        m_replaySourceFace = m_faceSeries;
    }
    for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
        m_replaySourceDerived[static_cast<std::size_t>(trace)] = m_derived.series(trace);
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    m_replaySourceBeats = m_storedBeats;
}

void MainWindow::ApplyReviewReplaySample(unsigned long sampleCount)
{
    const std::size_t n = sampleCount;
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        bool cut = false;
        for (std::size_t i = 0; i < m_displaySeries.size(); ++i)
            cut |= TakePrefix(m_displaySeries[i], m_replaySourceDisplay[i], n);
        TakePrefix(m_eventMarkers, m_replaySourceMarkers, n);
        for (std::size_t i = 0; i < m_faceSeries.size(); ++i)
            cut |= TakePrefix(m_faceSeries[i], m_replaySourceFace[i], n);
        for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
            cut |= TakePrefix(m_derived.series(trace), m_replaySourceDerived[static_cast<std::size_t>(trace)], n);
        if (cut)
            SeriesChanged();
    }

    // The beats up to the first one after the cursor, compared as signed stamps.
    const auto limit = static_cast<int32_t>(sampleCount);
    std::size_t beats = 0;
    while (beats < m_replaySourceBeats.size() && static_cast<int32_t>(m_replaySourceBeats[beats].time) <= limit)
        ++beats;
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    TakePrefix(m_storedBeats, m_replaySourceBeats, beats);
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
    if (!m_review || m_replaySourceDisplay[0].empty())
        return;
    if (!m_reviewReplayRunning) {
        SetReviewDirection(1);
        return;
    }
    if (!m_reviewReplayPaused) {
        UpdateReviewReplayState();
        // The end of the replay may have stopped it just now.
        if (!m_reviewReplayRunning)
            return;
        m_reviewReplayPaused = true;
    } else {
        m_reviewReplayPaused = false;
    }
    m_replayBaseTime = m_reviewCursorTime;
    m_replayClock.restart();
    TrainingToolbar::caption(ui->actionPause, m_reviewReplayPaused ? tr("Resume") : tr("Pause"));
    UpdateReviewVideoPreview();
}

void MainWindow::SetReviewDirection(int direction)
{
    if (!m_review || m_replaySourceDisplay[0].empty() || !Clinic::canSession(m_currentSessionId, true))
        return;
    m_sessionMedia->ReleaseConversation();
    UpdateReviewReplayState();
    m_replayDirection = direction < 0 ? -1 : 1;
    const long long last = static_cast<long long>(m_replaySourceDisplay[0].size()) - 1;
    if (m_replayDirection > 0 && static_cast<long long>(m_currentSampleIndex) >= last)
        SeekReviewSample(0);
    else if (m_replayDirection < 0 && m_currentSampleIndex == 0)
        SeekReviewSample(static_cast<int>(last));
    m_replayBaseTime = m_reviewCursorTime;
    m_replayClock.restart();
    m_reviewReplayRunning = true;
    m_reviewReplayPaused = false;
    ui->actionPause->setEnabled(true);
    TrainingToolbar::caption(ui->actionPause, tr("Pause"));
    UpdateReviewVideoPreview();
}

void MainWindow::UpdateReviewReplayState()
{
    if (!m_reviewReplayRunning || m_reviewReplayPaused)
        return;
    if (m_replaySourceDisplay[0].empty() || !Clinic::canSession(m_currentSessionId, true)) {
        StopReviewReplay(true);
        return;
    }
    const long long n = static_cast<long long>(m_replaySourceDisplay[0].size());
    const long long last = n - 1;
    const qint64 endTime = !m_reviewTimeline.empty() ? std::max<qint64>(m_reviewTimelineFinalMs, 0)
                                                     : ReviewTimeAt(static_cast<int>(last));
    const qint64 e = std::max<qint64>(m_replayClock.elapsed(), 0);
    const double moved = std::trunc(static_cast<double>(m_replayDirection) * static_cast<double>(e) * m_replaySpeed);
    const qint64 t = std::clamp<qint64>(m_replayBaseTime + static_cast<qint64>(moved), 0, endTime);
    m_reviewCursorTime = t;

    const long long s = std::clamp<long long>(ReviewSampleAt(t), 0, last);
    ApplyReviewReplaySample(static_cast<unsigned long>(s + 1));
    m_currentSampleIndex = static_cast<uint64_t>(s);
    if (m_reviewSeek) {
        const QSignalBlocker blocker(m_reviewSeek);
        m_reviewSeek->setValue(static_cast<int>(s));
    }

    const int width = m_mainPlot ? m_mainPlot->width() : ui->mainGraphics->width();
    const long long page = std::max<long long>(1, static_cast<long long>(ui->zoomSpinBox->value() * width));
    long long start = std::min<long long>(std::max<long long>(n - page, 0), m_scrollPosition);
    if (start > s)
        start = s;
    else if (start >= 0 && s >= start + page)
        start = s - page + 1;
    m_scrollPosition = static_cast<int>(start);
    m_cursorX = -1;

    if (m_replayTimeLabel)
        m_replayTimeLabel->setText(QStringLiteral("%1 / %2 s")
                                       .arg(static_cast<double>(m_reviewCursorTime) / 1000.0, 0, 'f', 1)
                                       .arg(static_cast<double>(endTime) / 1000.0, 0, 'f', 1));
    if ((m_replayDirection > 0 && m_reviewCursorTime >= endTime) || (m_replayDirection < 0 && m_reviewCursorTime == 0))
        StopReviewReplay(false);
    UpdateReviewVideoPreview();
}

void MainWindow::StopReviewReplay(bool resetCursor)
{
    if (m_reviewVideo)
        m_reviewVideo->pause();
    m_reviewReplayRunning = false;
    m_reviewReplayPaused = false;
    m_replayClock.invalidate();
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
        m_reviewCursorTime = 0;
        if (m_reviewSeek) {
            const QSignalBlocker blocker(m_reviewSeek);
            m_reviewSeek->setValue(0);
        }
    }
}

void MainWindow::SeekReviewSample(int sample)
{
    if (!m_review || m_replaySourceDisplay[0].empty() || !Clinic::canSession(m_currentSessionId, true))
        return;
    const int last = static_cast<int>(m_replaySourceDisplay[0].size()) - 1;
    const int s = std::clamp(sample, 0, last);
    m_currentSampleIndex = static_cast<uint64_t>(s);
    m_reviewCursorTime = m_replayBaseTime = ReviewTimeAt(s);
    m_replayClock.restart();
    // The series are cut back to the cursor: a window starting there would
    // hold that one sample. The page ends at the cursor instead, the replay's
    // right edge, so the session up to that time is shown.
    const int width = m_mainPlot ? m_mainPlot->width() : ui->mainGraphics->width();
    const int page = std::max(1, static_cast<int>(ui->zoomSpinBox->value() * width));
    m_scrollPosition = std::max(0, s - page + 1);
    m_cursorX = -1;
    ApplyReviewReplaySample(static_cast<unsigned long>(s) + 1);
    if (m_reviewSeek) {
        const QSignalBlocker blocker(m_reviewSeek);
        m_reviewSeek->setValue(s);
    }
    UpdateReviewVideoPreview();
    repaint();
}

void MainWindow::EnsureReviewTransport()
{
    if (m_reviewTransport)
        return;
    m_reviewTransport = new QToolBar(tr("Recording review"), this);
    m_reviewTransport->setObjectName(QStringLiteral("recordingReviewToolbar"));
    m_reviewTransport->setMovable(false);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_reviewTransport);

    QAction* backward = m_reviewTransport->addAction(tr("Backward"));
    backward->setObjectName(QStringLiteral("reviewBackward"));
    connect(backward, &QAction::triggered, this, [this] { SetReviewDirection(-1); });
    QAction* forward = m_reviewTransport->addAction(tr("Forward"));
    forward->setObjectName(QStringLiteral("reviewForward"));
    connect(forward, &QAction::triggered, this, [this] { SetReviewDirection(1); });

    m_reviewSeek = new QSlider(Qt::Horizontal, m_reviewTransport);
    m_reviewSeek->setObjectName(QStringLiteral("reviewSeek"));
    m_reviewSeek->setMinimumWidth(220);
    m_reviewSeek->setLayoutDirection(Qt::LeftToRight);
    m_reviewSeek->setToolTip(tr("Recording position"));
    connect(m_reviewSeek, &QSlider::valueChanged, this, &MainWindow::SeekReviewSample);
    m_reviewTransport->addWidget(m_reviewSeek);

    m_replaySpeedChoice = new QComboBox(m_reviewTransport);
    m_replaySpeedChoice->setObjectName(QStringLiteral("replaySpeed"));
    for (double speed : {0.25, 0.5, 1.0, 2.0, 4.0})
        m_replaySpeedChoice->addItem(QString::number(speed, 'g', 6) + QLatin1Char('x'), speed);
    m_replaySpeedChoice->setCurrentIndex(2);
    m_replaySpeedChoice->setToolTip(tr("Replay speed"));
    connect(m_replaySpeedChoice, &QComboBox::currentIndexChanged, this, [this] {
        UpdateReviewReplayState();
        m_replayBaseTime = m_reviewCursorTime;
        m_replayClock.restart();
        m_replaySpeed = m_replaySpeedChoice->currentData().toDouble();
        UpdateReviewVideoPreview();
    });
    m_reviewTransport->addWidget(m_replaySpeedChoice);

    m_replayTimeLabel = new QLabel(m_reviewTransport);
    m_replayTimeLabel->setObjectName(QStringLiteral("replayTimeLabel"));
    m_reviewTransport->addWidget(m_replayTimeLabel);
    m_reviewTransport->hide();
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
    m_reviewSeek->setRange(0, std::max(0, static_cast<int>(m_replaySourceDisplay[0].size()) - 1));
    EnsureReviewVideoPanel();
    EnsureReviewReplayAction();
    if (review)
        ui->mainToolBar->insertAction(ui->actionPause, m_replayAction);
    if (!review) {
        StopReviewReplay(true);
        // The player lets go of the file of a session no longer reviewed.
        ResetReviewVideoPreview();
        m_reviewVideoPanel->hide();
    } else if (!m_reviewVideoOpen) {
        m_reviewVideoPanel->hide();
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
