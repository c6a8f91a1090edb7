#pragma once

#include "media/FaceEmotionBuffer.h"
#include "media/FaceEmotionFrame.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

class CameraChooser;
class FaceEmotionClient;
class FaceHelperHost;
class QAction;
class QLabel;
class QMainWindow;
class QTimer;
class QToolBar;
class SessionState;

// The camera monitor: the face helper and its client, the last frame, the
// face actions and their indicators, the recording's face buffer and data
// file, and the notice over the graphs. GUI thread only; the client's frames
// arrive queued. The window keeps the face series and the CameraInfo cache
// under its own mutexes and stores or clears them through the hooks.
class FaceMonitor : public QObject
{
    Q_OBJECT
public:
    // The face series, in the order of the face actions.
    enum Face {
        FacePresent, DetectionConf, TrackingQuality, AnalysisConf, Yaw, Pitch, Roll, EyeOpenness, GazeStability,
        EyesGaze, Blink, MouthActivity, SmileIntensity, MouthTension, BrowFurrow, HeadJitter, PositiveAffect,
        Suppression, FusionQuality, Engagement, Stress, Valence, Arousal, FaceCount
    };

    struct Hooks
    {
        std::function<bool()> stopInProgress;
        std::function<void()> stopRecording;
        // Milliseconds since the recording started; 0 before.
        std::function<qint64()> sessionElapsedMs;
        // Packets the saver stored in this recording.
        std::function<long long()> storedPackets;
        std::function<QString()> sessionsFolder;
        // Under the window's mutexes: the frame's face row at sample `sample`
        // and its fields of the CameraInfo cache.
        std::function<void(const FaceEmotionFrame& frame, bool recording, long long sample)> storeFrame;
        std::function<void()> clearCameraFace;
        std::function<void()> clearFaceSeries;
        // A face action was switched: the visible blocks change.
        std::function<void()> blocksChanged;
        // UTC milliseconds taken as "now"; the system clock when empty.
        std::function<qint64()> clock;
    };

    // The mode and the session come from `state`.
    FaceMonitor(QMainWindow* window, QAction* cameraAction, QToolBar* signalsBar, const SessionState& state,
                Hooks hooks);

    void setChooser(CameraChooser* chooser) { m_chooser = chooser; }
    // Without a host the camera monitor cannot switch on.
    void SetFaceHelperHost(FaceHelperHost* host);
    FaceHelperHost* helperHost() const { return m_faceHelper; }
    FaceEmotionClient* FaceClient() const { return m_faceClient; }
    // Teardown: the client's thread ends before anything it reports to goes.
    void destroyClient();
    const FaceEmotionBuffer& FaceBuffer() const { return m_faceBuffer; }
    QAction* FaceAction(std::size_t i) const { return i < m_faceActions.size() ? m_faceActions[i] : nullptr; }
    const std::vector<QAction*>& faceActions() const { return m_faceActions; }
    bool monitorOn() const { return m_cameraMonitor; }
    bool CameraConnected() const { return m_cameraConnected; }
    const QString& FaceDataPath() const { return m_faceDataPath; }
    qint64 lastFrameTime() const { return m_lastFaceFrameTime; }

    void SetUpFaceEmotion();
    void EnsureFaceEmotionBlocks();
    void SyncFaceEmotionToolbar();
    bool IsFaceEmotionStatusAction(const QAction* action) const;
    void SwitchCameraMonitor(bool checked);
    void UpdateFaceEmotionIndicators(const FaceEmotionFrame* frame);
    // The window's clearing of a session's data.
    void clear();
    // The display tick: the cache goes once no frame came for 3000 ms.
    void ExpireFaceCache();
    // The recording start's share: clears the face data and begins the buffer.
    void BeginFaceEmotionSession(int sessionId);
    QString StopFaceEmotionSessionAndPersist(int sessionId);
    // The face data file an earlier session with this id left; empty when none.
    QString FaceDataLeftover(int sessionId) const;
    void ShowFaceStatus(const QString& text);
    void ShowCameraOverlayMessage(const QString& text, int durationMs);
    void HideCameraOverlayMessage();

    void onFaceEmotionFrameReady(const FaceEmotionFrame& frame);
    void onFaceEmotionConnectionStateChanged(bool connected);
    void onFaceEmotionLogMessage(const QString& text);

private:
    void EnsureFaceEmotionUi();
    void SetFaceEmotionActionIndicator(QAction* action, const QColor& color, bool on);
    void ResetFaceEmotionIndicators();
    // Zeroes the face fields of the CameraInfo cache, so samples recorded
    // without a live camera never carry an old face.
    void ClearCameraFaceCache();
    bool FaceLastFrameRecent(qint64 now) const;
    qint64 FaceNow() const;
    void CameraMonitorFailed();
    // The client takes frames only from the helper the host launched last.
    void StartFaceClient();
    // Why the helper's end stopped the recording or the monitor; stays in
    // the status bar until the user switches the monitor or records again.
    void ShowFaceHelperLost(const QString& reason, bool monitorOff);
    void ClearFaceHelperLost();

    QMainWindow* m_window;
    QAction* m_cameraAction;
    QToolBar* m_signalsBar;
    const SessionState& m_state;
    Hooks m_hooks;
    CameraChooser* m_chooser = nullptr;
    FaceHelperHost* m_faceHelper = nullptr;
    FaceEmotionClient* m_faceClient = nullptr;
    FaceEmotionBuffer m_faceBuffer;
    FaceEmotionFrame m_lastFaceFrame;
    bool m_hasLastFaceFrame = false;
    qint64 m_lastFaceFrameTime = 0;
    qint64 m_faceFirstFrameTime = 0;
    bool m_faceFirstPayloadLogged = false;
    bool m_cameraMonitor = false;
    bool m_cameraConnected = false;
    QString m_faceDataPath;
    // The cache holds a frame's values that the tick has not expired yet.
    bool m_faceCacheLive = false;
    std::vector<QAction*> m_faceActions;
    QLabel* m_faceHelperLostLabel = nullptr;
    QLabel* m_cameraOverlayLabel = nullptr;
    QTimer* m_cameraOverlayTimer = nullptr;
};
