#pragma once

#include "media/FaceHelperLocator.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>

// The host side of the face helper: decides when the helper runs, probes its
// port, launches it as a child, reads its markers, asks it to record a
// session and stops it. Everything runs on the GUI thread; the waits process
// events without user input, so the marker reader runs while a step waits.
//
// Only the process this host started counts as the helper: a listener on the
// port that it did not start (any other program) makes every request fail.
class FaceHelperHost : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 8765;
    // How long the host waits on the helper. The window takes no input
    // meanwhile, so a first launch is given 1.5 s to start and 20 s to
    // listen; a test on a loaded machine gives it longer.
    struct WaitLimits
    {
        int probeBeforeLaunchMs = 200;
        int processStartMs = 1500;
        int listenerReadyMs = 20000;
        int probeWhileWaitingMs = 150;
        int monitorSwitchProbeMs = 500;
    };
    void setWaitLimits(const WaitLimits& limits) { m_limits = limits; }
    const WaitLimits& waitLimits() const { return m_limits; }

    // What the host asks of the window that owns it. An unset hook is not
    // called; its answer counts as false, 0 or nothing.
    struct Hooks
    {
        std::function<bool()> recording;
        std::function<int()> currentSessionId;
        std::function<bool()> stopInProgress;
        // Stops the running recording through the window's own stop.
        std::function<void()> stopRecording;
        std::function<void(const QString&)> showStatus;
        std::function<void()> startFaceClient;
        // The helper ended and cannot be brought back (or ended a recording):
        // the window shows why until the user's next action; monitorOff
        // tells whether the window must switch the camera monitor off.
        std::function<void(const QString& reason, bool monitorOff)> helperLost;
    };

    // setup is asked afresh at every launch; logs go to MainLog.log in
    // sessionsFolder.
    FaceHelperHost(std::function<FaceHelperSetup()> setup, const QString& sessionsFolder, QObject* parent = nullptr);
    ~FaceHelperHost() override;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // With a token the handshake carries the client's proof of it, as the
    // helper launched with that token asks.
    static bool IsFaceHelperListenerAvailable(int timeoutMs, const QByteArray& token = QByteArray());
    // The probe with the token of the helper this host launched last.
    bool listenerAvailable(int timeoutMs) const { return IsFaceHelperListenerAvailable(timeoutMs, m_token); }
    // The secret of the helper launched last; the face client presents it.
    QByteArray token() const { return m_token; }
    bool EnsureFaceHelperRunning(const QString& reason);
    bool PrepareFaceEmotionRecording();
    bool FaceSessionVideoEnabled() const;
    // The recording start: sends the recording request for sessionId with the
    // prefix made from exportBaseName and waits for the helper's answer.
    bool StartFaceEmotionSession(int sessionId, const QString& exportBaseName, qint64 startedUtcMs);
    void handleFaceHelperExit(int exitCode);
    void StopManagedFaceHelper();
    // After a recording with video: stop the helper (its files are finished
    // on SIGTERM) and bring it back for the monitor.
    void RestoreAfterRecording();

    bool cameraMonitor() const { return m_cameraMonitor; }
    void setCameraMonitor(bool on)
    {
        m_cameraMonitor = on;
        m_relaunchTried = false;
    }
    bool cameraReady() const { return m_cameraReady; }
    int recordingReplySessionId() const { return m_recordingReplySessionId; }
    bool recordingReplyOk() const { return m_recordingReplyOk; }
    bool helperRunning() const { return m_process && m_process->state() != QProcess::NotRunning; }
    qint64 helperProcessId() const { return m_process ? m_process->processId() : 0; }

    // The standard-output line reader; the process's output arrives here.
    void consumeStandardOutput(const QByteArray& bytes);

    void log(const QString& text) const;
    FaceHelperSetup setup() const { return m_setup(); }

private:
    void createProcess();
    void relaunchAfterExit();
    bool ensureRunning(const QString& reason);
    void terminate(int termMs, int killMs, bool logForcedStop);

    std::function<FaceHelperSetup()> m_setup;
    QString m_sessionsFolder;
    Hooks m_hooks;
    QProcess* m_process = nullptr;
    QByteArray m_outputBuffer;
    bool m_cameraReady = false;
    int m_recordingReplySessionId = 0;
    bool m_recordingReplyOk = false;
    bool m_expectedExit = false;
    bool m_cameraMonitor = false;
    QByteArray m_token;
    // A helper that ended on its own is brought back once; this stays set
    // until a helper reports its camera ready again.
    bool m_relaunchTried = false;
    // Set while EnsureFaceHelperRunning waits: an exit then is its answer to
    // its caller, not a reason to launch again from inside the wait.
    bool m_ensuring = false;
    WaitLimits m_limits;
};
