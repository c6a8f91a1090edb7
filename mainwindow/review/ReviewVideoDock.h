#pragma once

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QMainWindow;
class QWidget;
class ReviewVideo;
class SessionState;

// The review's video panel: a tool window with the video, the notice shown
// before the video starts and the cursor time; the reviewed session's video
// path and its start offset on the session's time axis. GUI thread only.
// Closing the panel turns the video request off and unchecks the camera
// action without triggering it.
class ReviewVideoDock : public QObject
{
    Q_OBJECT
public:
    // The video shows while the state allows the reviewed session's use.
    ReviewVideoDock(QMainWindow* window, QAction* cameraAction, const SessionState& state);

    // Builds the hidden panel beside the window the first time.
    void ensure();
    QWidget* panel() const { return m_panel; }
    ReviewVideo* video() const { return m_video; }
    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    qint64 offset() const { return m_offset; }
    void setOffset(qint64 ms) { m_offset = ms; }
    // The user asked for the video (the camera action in a review).
    bool open() const { return m_open; }
    void setOpen(bool on) { m_open = on; }

    void reset();
    void pause();
    void hide();
    // Forgets the video's source and hides the panel.
    void stop();
    // The video at review time `t`, while asked for and present.
    void follow(qint64 t, bool playing, double rate, int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* m_window;
    QAction* m_cameraAction;
    const SessionState& m_state;
    QWidget* m_panel = nullptr;
    ReviewVideo* m_video = nullptr;
    QLabel* m_previewLabel = nullptr;
    QLabel* m_cursorLabel = nullptr;
    QString m_path;
    qint64 m_offset = 0;
    bool m_open = false;
};
