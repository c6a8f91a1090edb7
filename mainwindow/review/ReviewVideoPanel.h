#pragma once

#include "media/ReviewFrameReader.h"

#include <QFutureWatcher>
#include <QString>
#include <QUrl>
#include <QVideoFrame>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QTimer;
class QVideoSink;
class QVideoWidget;

// The camera video of a reviewed session, kept at the review cursor. While
// the replay runs forward the player plays into the widget. Paused, stepped
// or running backward, the frame on screen must be the one recorded at the
// cursor, which a player's seek does not promise: the panel then decodes that
// frame on the global thread pool and shows it, and keeps the player's own
// frames off the screen while paused. Every new position or mode starts a new
// generation; results of older ones are dropped. When exact decoding fails the
// player's frame shows with a warning. GUI thread only.
class ReviewVideo : public QWidget
{
    Q_OBJECT
public:
    explicit ReviewVideo(QWidget* parent = nullptr);
    ~ReviewVideo() override;

    // Shows the video at path at positionMs (hidden before its start). playing:
    // the replay runs and is not paused; direction 1 forward, -1 backward.
    void follow(const QString& path, qint64 positionMs, bool playing, double rate, int direction);
    // Stops showing exact frames and pauses the player.
    void pause();
    // Stops, forgets the source and hides.
    void reset();
    // Drops the exact frame and cancels the running decode.
    void invalidateExactFrame();
    // Starts the decode of the requested position when one is due (the
    // debounce timer runs it).
    void requestExactFrame();

    // Whether the reviewed session may still be shown; asked before every
    // visible change. Empty means yes; false resets the panel.
    std::function<bool()> canShow;

    QMediaPlayer* player() const { return m_player; }
    QUrl source() const;
    // The position follow last asked for, in ms (-1: none).
    qint64 requestedPosition() const { return m_requested; }
    // The exact frame on screen (invalid when none).
    QVideoFrame exactFrame() const { return m_exactFrame; }
    bool exactMode() const { return m_exactMode; }

private:
    bool allowed() const { return !canShow || canShow(); }
    void setOutput(QObject* output);
    void takeResult();
    void showExactFrame();
    void onWidgetFrame();
    void onMediaStatus();

    QVideoWidget* m_view = nullptr;
    QLabel* m_warning = nullptr;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    qint64 m_requested = -1;
    bool m_exactMode = false;
    QTimer* m_debounce = nullptr;
    QVideoSink* m_hiddenSink = nullptr;
    QObject* m_output = nullptr;
    QFutureWatcher<ReviewFrame> m_watcher;
    QVideoFrame m_exactFrame;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    qint64 m_generation = 1;
    qint64 m_runningGeneration = 0;
    qint64 m_lastRequestedGeneration = 0;
    bool m_setting = false;
    bool m_running = false;
    bool m_exactFailed = false;
};
