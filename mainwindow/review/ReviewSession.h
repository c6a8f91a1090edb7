#pragma once

#include "mainwindow/live/SessionState.h"

#include "mainwindow/review/ReviewReplay.h"
#include "media/RecordingTimeline.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class DetectorLog;
class QAction;
class QMainWindow;
class QWidget;
class ReviewLoader;
class ReviewTransportBar;
class ReviewVideoDock;
struct ReviewData;

// The review of a recorded session: reading it, the replay with its action
// and transport bar, the video panel, and which video belongs to the session
// and how far it is shifted against it. It decides what the review shows; the
// window owns the series and the cursor it draws, the mode and the rights
// check, and applies what it is handed through Hooks. GUI thread only.
class ReviewSession : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The window's series become the first n samples of the replay's sources.
        std::function<void(unsigned long n)> applyStep;
        // Opening: the window takes what the read gave (the replay has taken
        // its copies), then loads the session's face data; true when the
        // session's face file was read.
        std::function<void(ReviewData& data)> takeLoaded;
        std::function<bool(int sessionId)> loadFaceData;
        // The window's cursor sample and the first sample its page shows;
        // placeCursor moves both and drops the mouse's mark.
        std::function<std::uint64_t()> cursorSample;
        std::function<int()> firstShown;
        std::function<void(std::uint64_t sample, int firstShown)> placeCursor;
        // The samples one page of the main plot holds at its zoom.
        std::function<double()> pageSamples;
        // The session's conversation follows the cursor, or lets go.
        std::function<void(qint64 ms, bool playing, double rate, int direction)> syncAudio;
        std::function<void()> releaseAudio;
        // The export folder, taken fresh on every use, and a session's export
        // base name ("" when unknown).
        std::function<QString()> exportFolder;
        std::function<QString(int sessionId)> exportBaseName;
    };

    // pauseAction is the window's pause button, which pauses the replay in
    // a review; cameraAction opens and closes the video panel.
    ReviewSession(QMainWindow* window, QAction* pauseAction, QAction* cameraAction, DetectorLog& database,
                  std::wstring sessionsFolder, ReviewClock::Source clock, const SessionState& state, Hooks hooks);

    ReviewReplay& replay() { return m_replay; }
    const ReviewReplay& replay() const { return m_replay; }

    enum class Opened {
        Shown,
        // A stop cancelled the read: the review was left already.
        Left,
        // The wait dialog's Back cancelled it: the window leaves the review.
        Back,
    };
    // Reads the session behind a wait dialog and hands it to the window;
    // then the video and its offset are chosen, the replay starts over at
    // normal speed and the session's clock file is read.
    Opened open(int sessionId);
    bool loading() const { return m_loader != nullptr; }
    // The read stops at its next check; open() then returns Left.
    void cancelLoading();
    // The window's mode: the transport, the replay action and the video
    // panel as review shows them, or closed.
    void showMode(bool review);
    // Leaving the review: the replay stops with the cursor at the start and
    // the panel lets go of the video and hides.
    void close();

    QAction* replayAction();
    ReviewTransportBar* ensureTransport();
    // The replay action and, in a review, the pause action: start, pause or resume.
    void toggleReplay();
    // -1 backward, else forward; from the end it starts over.
    void setDirection(int direction);
    // The running replay's cursor moves to now and the window shows up to it.
    void advance();
    void stop(bool resetCursor);
    void seek(int sample);
    // The transport's slider and time label at the cursor.
    void showCursor();

    // The session's camera video in the export folder; "" when none is tied to it.
    QString resolveVideoPath(int sessionId) const;
    // The start offset of the video in ms that its " face_meta.json" gives; 0 when
    // the file is missing, too large, foreign or out of range; usable tells which.
    static qint64 ReadReviewVideoOffset(const QString& videoPath, bool* usable = nullptr);
    // The video of the session and its offset: 0 unless the session's face
    // data was read, then the helper's frame log beside the video (3000 ms
    // without one), replaced by the video's meta file when usable.
    void chooseVideo(int sessionId, bool faceDataRead);
    const QString& videoPath() const;
    qint64 videoOffset() const;
    // The user asked for the video panel (the camera action in a review).
    bool videoOpen() const;
    void setVideoOpen(bool on);
    QWidget* videoPanel() const;
    ReviewVideoDock& videoDock() { return *m_videoDock; }
    void resetVideo();
    // The panel and the conversation at the cursor, or let go when the
    // session may no longer be shown.
    void updateVideo();

    // The clock file of the reviewed session; empty when it could not be used.
    const RecordingTimeline& recordingClock() const { return m_recordingClock; }

private:
    Opened load(int sessionId);
    // Without a usable clock file the replay falls back to the studio's time
    // map, then to 60 samples a second.
    void loadRecordingClock(int sessionId);
    bool mayShow() const;

    QMainWindow* m_window;
    QAction* m_pauseAction;
    DetectorLog& m_database;
    std::wstring m_sessionsFolder;
    const SessionState& m_state;
    Hooks m_hooks;
    ReviewReplay m_replay;
    // The read while it runs; a stop cancels it.
    ReviewLoader* m_loader = nullptr;
    QAction* m_replayAction = nullptr;
    ReviewTransportBar* m_transport = nullptr;
    ReviewVideoDock* m_videoDock = nullptr;
    RecordingTimeline m_recordingClock;
};
