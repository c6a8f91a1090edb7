#pragma once

#include "mainwindow/live/SessionState.h"
#include "mainwindow/review/ReviewTimeMap.h"
#include "training/studio/GraphViews.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class Clock;
class QAction;
class QMainWindow;
class TrainingRecordWriter;
class TrainingSessionTimer;
class TrainingStudio;
struct HRVGraphPacket;
namespace Training {
class StudioSession;
}

// The training studio beside the window: the studio session, its record
// writer, the recording countdown in the status bar, the studio dialog and
// the action that opens it. GUI thread only. The studio reaches the window
// only through the hooks and reads the window's state; the window tells it
// the mode its tool bars show.
class StudioBridge : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Stops the recording; asked only while one runs, never in a review.
        std::function<void()> requestStop;
        std::function<int()> sampleCount;
        std::function<void(int sessionId, qint64 ms, int sample)> seekReview;
        // The graphs a graph view can show now, and showing exactly the named ones.
        std::function<QList<GraphViews::Binding>()> bindings;
        std::function<bool(const QList<QString>& names)> applyView;
        std::function<bool(int sessionId, const QString& path)> exportBeats;
        // The sensor model a live beat is taken from.
        std::function<QString()> activeDeviceModel;
        // Runs a read of the review's record files while the window answers.
        std::function<void(const std::function<void()>& work)> runRead;
    };

    // Builds the action, the session with its record and countdown, then the
    // dialog, in that order.
    StudioBridge(QMainWindow* window, const QString& settingsPath, Clock& clock, const SessionState& state,
                 Hooks hooks);

    QAction* action() const { return m_action; }
    Training::StudioSession* session() const { return m_session; }
    TrainingStudio* dialog() const { return m_dialog; }
    TrainingRecordWriter* record() const { return m_record; }
    // Another record writer, or none; owned elsewhere.
    void setRecord(TrainingRecordWriter* record) { m_record = record; }

    // The record and the countdown start beside the recording.
    void begin(const QString& exportFolder, int sessionId, qint64 startTime);
    // The reviewed session's record; gives the studio's time map.
    std::vector<ReviewTimePoint> loadReview(const QString& exportFolder, int sessionId);
    void acceptBeat(const HRVGraphPacket& beat);
    bool validatePlan();
    // The mode the window's tool bars show: during a stop it stays a
    // recording until the stop has saved, while the state has left it. The
    // countdown shows outside review.
    void setMode(SessionState::Mode mode);
    // Clearing the studio's session also puts its dialog away.
    void clear();
    void stopTimer();
    // Closing the window: ends a running plan, writes a failed record once
    // more, stops the countdown and lets go of the hooks.
    void end();

private:
    void buildSession(Clock& clock);
    void buildDialog();
    void bindExports();

    void requestStop();

    QMainWindow* m_window;
    QString m_settingsPath;
    const SessionState& m_state;
    Hooks m_hooks;
    QAction* m_action = nullptr;
    Training::StudioSession* m_session = nullptr;
    TrainingSessionTimer* m_timer = nullptr;
    TrainingStudio* m_dialog = nullptr;
    TrainingRecordWriter* m_record = nullptr;
};
