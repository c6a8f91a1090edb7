/*
 * Keeps a video widget at the review cursor by switching between two sources of frames: a muted
 * media player, and a background decode of one frame for when the replay is not running forward.
 * follow records the wanted position and mode and raises m_generation when either changes; the
 * debounce timer then runs requestExactFrame, and the watcher hands the result to takeResult. A
 * result counts if its generation is still current; after a stale one the timer is started again
 * when a decode is still due. A refusal by canShow goes through reset.
 */
#include "mainwindow/review/ReviewVideoPanel.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QMediaPlayer>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QVideoSink>
#include <QVideoWidget>
#include <QtConcurrent>

#include <cstdlib>

namespace {

// A playing video drifts from the cursor by a frame or two; closer than this
// it is left alone, so the picture does not stutter with every tick.
constexpr qint64 kPlayingTolerance = 150;
// Dragging the cursor decodes only where it rests.
constexpr int kDebounceMs = 25;

}

ReviewVideo::ReviewVideo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reviewVideo"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QVideoWidget(this);
    m_view->setObjectName(QStringLiteral("reviewVideoView"));
    m_view->setAspectRatioMode(Qt::KeepAspectRatio);
    layout->addWidget(m_view, 1);
    m_warning = new QLabel(QCoreApplication::translate("ReviewVideo", "Precise paused seeking is unavailable for this video."), this);
    m_warning->setObjectName(QStringLiteral("preciseReviewWarning"));
    m_warning->setWordWrap(true);
    m_warning->hide();
    layout->addWidget(m_warning);

    m_player = new QMediaPlayer(this);
    // The conversation plays from the session audio, never from the video.
    m_audio = new QAudioOutput(this);
    m_audio->setMuted(true);
    m_player->setAudioOutput(m_audio);
    m_hiddenSink = new QVideoSink(this);
    setOutput(m_view);

    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(kDebounceMs);
    connect(m_debounce, &QTimer::timeout, this, [this] { requestExactFrame(); });
    connect(&m_watcher, &QFutureWatcher<ReviewFrame>::finished, this, [this] { takeResult(); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this] { onMediaStatus(); });
    connect(m_view->videoSink(), &QVideoSink::videoFrameChanged, this, [this] { onWidgetFrame(); });
    setProperty("exactFrameError", QString());
    hide();
}

ReviewVideo::~ReviewVideo()
{
    // The running job holds its own path and flag; it is told to stop and
    // left to end on its own.
    invalidateExactFrame();
    disconnect(&m_watcher, nullptr, this, nullptr);
}

QUrl ReviewVideo::source() const
{
    return m_player->source();
}

// Comparing with the last output keeps repeated follow calls from attaching the player to the same
// output again and again.
void ReviewVideo::setOutput(QObject* output)
{
    if (m_output == output)
        return;
    m_output = output;
    if (output == m_view)
        m_player->setVideoOutput(m_view);
    else
        m_player->setVideoSink(m_hiddenSink);
}

// Raising the generation makes a running decode stale even if it finishes despite the flag.
// Stopping the debounce restarts the wait, so a run of new positions is decoded 25 ms after the
// last one. Clearing m_exactFailed gives the next position its own attempt.
void ReviewVideo::invalidateExactFrame()
{
    if (m_cancel)
        m_cancel->store(true);
    ++m_generation;
    m_debounce->stop();
    m_exactFrame = QVideoFrame();
    m_exactFailed = false;
    m_warning->hide();
    setProperty("exactFrameError", QString());
}

void ReviewVideo::pause()
{
    invalidateExactFrame();
    m_exactMode = false;
    m_player->pause();
}

void ReviewVideo::reset()
{
    invalidateExactFrame();
    m_exactMode = false;
    m_requested = -1;
    m_player->stop();
    m_player->setSource(QUrl());
    m_setting = true;
    m_view->videoSink()->setVideoFrame(QVideoFrame());
    m_setting = false;
    hide();
}

void ReviewVideo::follow(const QString& path, qint64 positionMs, bool playing, double rate, int direction)
{
    if (path.isEmpty() || !allowed()) {
        reset();
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    if (m_player->source() != url) {
        invalidateExactFrame();
        m_exactMode = false;
        m_requested = -1;
        m_player->stop();
        m_player->setSource(url);
        m_setting = true;
        m_view->videoSink()->setVideoFrame(QVideoFrame());
        m_setting = false;
    }
    if (positionMs < 0) {
        invalidateExactFrame();
        m_exactMode = false;
        m_requested = positionMs;
        m_player->pause();
        hide();
        return;
    }
    show();
    const bool live = direction > 0 && playing;
    const bool wantExact = !live;
    // A repeated call with the same position and mode must keep the generation, or a resting
    // cursor would discard its exact frame and decode it again on each call.
    if (positionMs != m_requested || wantExact != m_exactMode) {
        invalidateExactFrame();
        m_requested = positionMs;
    }
    m_exactMode = wantExact;
    // Forward and backward replay draw into the widget. When paused, the player's seek frames go
    // to the hidden sink, unless the exact decode of this position has failed and the player's
    // frame has to stand in.
    setOutput((playing && direction != 0) || m_exactFailed ? static_cast<QObject*>(m_view) : m_hiddenSink);
    // A decode is due while the current generation has not been requested. The counters start at 1
    // and 0, so the first exact position is due at once.
    if (m_exactMode && m_lastRequestedGeneration != m_generation && !m_debounce->isActive())
        m_debounce->start();
    if (m_player->playbackRate() != rate)
        m_player->setPlaybackRate(rate);
    // Forward replay seeks only past the tolerance: with the cursor at 10120 and the player at
    // 10000 the gap of 120 is left alone, while at 10200 the player is moved. Paused or backward,
    // each call seeks.
    if (!playing || direction < 0 || std::llabs(m_player->position() - positionMs) > kPlayingTolerance)
        m_player->setPosition(positionMs);
    const qint64 duration = m_player->duration();
    // A duration of 0 or less is treated as not yet known and does not hold playback back. From
    // the known end onward the player is paused instead of being started again.
    if (live && (duration <= 0 || positionMs < duration)) {
        if (m_player->playbackState() != QMediaPlayer::PlayingState)
            m_player->play();
    } else if (m_player->playbackState() != QMediaPlayer::PausedState) {
        // A stopped player shows the frame it was moved to only once paused.
        m_player->pause();
    }
}

void ReviewVideo::onMediaStatus()
{
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    if ((status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferedMedia) || !m_exactMode || m_requested < 0)
        return;
    if (!allowed()) {
        reset();
        return;
    }
    // follow may have asked for this position before the media was loaded, so the seek is repeated
    // once the player reports it ready.
    if (m_player->position() != m_requested)
        m_player->setPosition(m_requested);
    m_player->pause();
}

void ReviewVideo::requestExactFrame()
{
    // One decode runs at a time. A request that arrives during a run is dropped here and picked up
    // by takeResult through its restart of the debounce.
    if (!m_exactMode || m_running || m_lastRequestedGeneration == m_generation)
        return;
    if (!allowed()) {
        reset();
        return;
    }
    // Marked as requested before the outcome is known, so a failed position is not decoded over
    // and over.
    m_lastRequestedGeneration = m_runningGeneration = m_generation;
    m_running = true;
    const QString path = m_player->source().toLocalFile();
    const qint64 position = m_requested;
    // Each job gets its own flag. Reusing one would clear the cancel mark of an earlier job.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const std::shared_ptr<std::atomic<bool>> flag = m_cancel;
    m_watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [path, position, flag] {
        return ReadMacReviewFrame(path, position, [flag] { return flag->load(); });
    }));
}

void ReviewVideo::takeResult()
{
    m_running = false;
    const ReviewFrame result = m_watcher.future().result();
    const auto again = [this] {
        if (m_exactMode && m_lastRequestedGeneration != m_generation && !m_debounce->isActive())
            m_debounce->start();
    };
    // The cursor or mode moved on during the decode, so this frame belongs to another moment and
    // must not reach the widget.
    if (m_runningGeneration != m_generation || !m_exactMode) {
        again();
        return;
    }
    if (!allowed()) {
        reset();
        return;
    }
    setProperty("exactFrameError", result.error);
    m_exactFrame = result.frame;
    if (qEnvironmentVariableIsSet("OV_REVIEW_FRAME_DEBUG"))
        qDebug() << "EXACT RESULT" << m_runningGeneration << m_requested << result.frame.startTime()
                 << result.frame.endTime() << result.error;
    if (m_exactFrame.isValid()) {
        showExactFrame();
    } else {
        // Stays set until the next invalidation, so later follow calls at this position keep the
        // widget as output.
        m_exactFailed = true;
        m_warning->show();
        setOutput(m_view);
        m_player->setPosition(m_requested);
        m_player->pause();
    }
    again();
}

void ReviewVideo::showExactFrame()
{
    if (!allowed()) {
        reset();
        return;
    }
    // Setting a frame makes the sink signal a change. Without the flag onWidgetFrame would take it
    // for the player's frame and schedule this method again without end.
    m_setting = true;
    m_view->videoSink()->setVideoFrame(m_exactFrame);
    m_setting = false;
}

void ReviewVideo::onWidgetFrame()
{
    if (m_setting || !m_exactMode || !m_exactFrame.isValid())
        return;
    // The player put a frame of its own over the exact one (backward replay
    // renders into the widget): the exact frame goes back on the next turn.
    const qint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation && m_exactMode && m_exactFrame.isValid())
            showExactFrame();
    });
}
