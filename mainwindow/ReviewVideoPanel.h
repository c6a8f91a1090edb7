#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QMediaPlayer;
class QVideoWidget;

// The camera video of a reviewed session, kept at the review cursor. It plays
// along only while the replay runs forward; otherwise it holds the frame at
// the cursor. Before every step it asks its access check, so a session the
// user may no longer see is never shown.
class ReviewVideo : public QWidget
{
    Q_OBJECT
public:
    explicit ReviewVideo(QWidget* parent = nullptr);

    // Shows the frame at positionMs of the video at path (hidden before its
    // start) and plays at rate only while playing with direction above 0.
    void follow(const QString& path, qint64 positionMs, bool playing, double rate, int direction);
    void pause();
    // Stops, forgets the source and hides.
    void reset();
    // The frame the widget still waits for is no longer wanted.
    void invalidateExactFrame();

    // Empty or true: follow proceeds; false: follow resets the widget.
    std::function<bool()> accessCheck;

    QMediaPlayer* player() const { return m_player; }
    QUrl source() const;
    // The position follow last asked for, in ms.
    qint64 requestedPosition() const { return m_requested; }

private:
    QMediaPlayer* m_player = nullptr;
    QVideoWidget* m_view = nullptr;
    bool m_playing = false;
    qint64 m_requested = -1;
};
