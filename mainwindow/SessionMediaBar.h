#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QMainWindow;
class QToolBar;
class SessionAudioRecorder;
class SessionState;
class TrainingSessionAudio;

// The session media of the bottom tool bar: the session audio widget and the
// recorder a recording sees through it, and the export of the reviewed
// session's video and conversation. GUI thread only.
class SessionMediaBar : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The audio widget's own callbacks.
        std::function<bool()> canRecord;
        std::function<qint64()> elapsedMs;
        // The review video and its offset on the session's time axis.
        std::function<QString()> videoPath;
        std::function<qint64()> videoOffset;
    };

    // Adds the "Session audio" tool bar to the bottom of `window`. The export
    // takes the reviewed session while the state allows its use.
    SessionMediaBar(QMainWindow* window, const QString& settingsPath, const SessionState& state, Hooks hooks);
    ~SessionMediaBar() override;

    QToolBar* bar() const { return m_bar; }
    // Puts the audio widget in front of the "Export recording" button.
    void BuildSessionAudio();
    TrainingSessionAudio* audio() const { return m_trainingSessionAudio; }
    SessionAudioRecorder* recorder() const { return m_sessionAudioRecorder.get(); }
    // Teardown: the capture stops and the hooks into the window go.
    void EndSessionAudio();
    bool PrepareSessionAudio();
    bool StartSessionAudio(const QString& exportFolder, int sessionId, qint64 startTime);
    void LoadSessionAudioReview(int sessionId);
    void SetSessionAudioMode(bool review);
    // Keeps the conversation at the cursor; while the user plays it, its time
    // becomes the review video's time source.
    void SyncSessionAudioReview(qint64& t, bool& playing, double& rate, int& direction);
    void ReleaseConversation();
    QString SessionAudioPath() const;
    qint64 ReviewAudioOffset() const;
    // The "Export recording" button's handler.
    void ExportSessionMedia();

private:
    QMainWindow* m_window;
    QString m_settingsPath;
    const SessionState& m_state;
    Hooks m_hooks;
    QToolBar* m_bar = nullptr;
    TrainingSessionAudio* m_trainingSessionAudio = nullptr;
    std::unique_ptr<SessionAudioRecorder> m_sessionAudioRecorder;
};
