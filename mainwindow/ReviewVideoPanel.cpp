#include "mainwindow/ReviewVideoPanel.h"

#include <QMediaPlayer>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <cstdlib>

namespace {

// A playing video drifts from the cursor by a frame or two; closer than this
// it is left alone, so the picture does not stutter with every tick.
constexpr qint64 kPlayingTolerance = 250;

}

ReviewVideo::ReviewVideo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reviewVideo"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QVideoWidget(this);
    m_view->setObjectName(QStringLiteral("reviewVideoView"));
    layout->addWidget(m_view);
    m_player = new QMediaPlayer(this);
    m_player->setVideoOutput(m_view);
    hide();
}

QUrl ReviewVideo::source() const
{
    return m_player->source();
}

void ReviewVideo::follow(const QString& path, qint64 positionMs, bool playing, double rate, int direction)
{
    if (accessCheck && !accessCheck()) {
        reset();
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    if (m_player->source() != url) {
        m_player->setSource(url);
        m_requested = -1;
    }
    m_requested = positionMs;
    if (positionMs < 0) {
        pause();
        hide();
        return;
    }
    show();
    if (playing && direction > 0) {
        if (m_player->playbackRate() != rate)
            m_player->setPlaybackRate(rate);
        if (!m_playing || std::llabs(m_player->position() - positionMs) > kPlayingTolerance)
            m_player->setPosition(positionMs);
        m_playing = true;
        if (m_player->playbackState() != QMediaPlayer::PlayingState)
            m_player->play();
        return;
    }
    m_playing = false;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    if (m_player->position() != positionMs)
        m_player->setPosition(positionMs);
    // A paused player shows the frame it was moved to only once it has one.
    if (m_player->playbackState() == QMediaPlayer::StoppedState)
        m_player->pause();
}

void ReviewVideo::pause()
{
    invalidateExactFrame();
    m_playing = false;
    m_player->pause();
}

void ReviewVideo::reset()
{
    invalidateExactFrame();
    m_playing = false;
    m_player->stop();
    m_player->setSource(QUrl());
    m_requested = -1;
    hide();
}

void ReviewVideo::invalidateExactFrame()
{
    // The player keeps no frame request of its own beyond its position.
}
