/*
 * Turns camera monitoring on and off and carries face frames from the client to the session and
 * the toolbar. SwitchCameraMonitor asks for permission, has the host start the helper, probes its
 * listener and then starts the client. Frames arrive in onFaceEmotionFrameReady, which stamps
 * them, buffers them while recording, passes them to the storeFrame hook and colours the
 * indicators. m_cameraMonitor is the user's switch, m_cameraConnected the link, and the last
 * frame's time decides whether that frame still counts. SetUpFaceEmotion has to run before
 * monitoring starts, since it makes the client.
 */
#include "mainwindow/face/FaceMonitor.h"

#include "mainwindow/face/CameraChooser.h"
#include "mainwindow/live/SessionState.h"
#include "ui/TrainingToolbar.h"
#include "media/FaceEmotionClient.h"
#include "media/FaceHelperHost.h"
#include "media/FaceLog.h"
#include "media/FaceValues.h"
#include "platform/MediaPermissions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace {

// In the order of the face series.
const char* const kFaceActionTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Face present"),    QT_TRANSLATE_NOOP("MainWindow", "Detection conf"),
    QT_TRANSLATE_NOOP("MainWindow", "Tracking quality"), QT_TRANSLATE_NOOP("MainWindow", "Analysis conf"),
    QT_TRANSLATE_NOOP("MainWindow", "Face yaw"),        QT_TRANSLATE_NOOP("MainWindow", "Face pitch"),
    QT_TRANSLATE_NOOP("MainWindow", "Face roll"),       QT_TRANSLATE_NOOP("MainWindow", "Eye openness"),
    QT_TRANSLATE_NOOP("MainWindow", "Gaze stability"),  QT_TRANSLATE_NOOP("MainWindow", "Eyes gaze"),
    QT_TRANSLATE_NOOP("MainWindow", "Blink"),           QT_TRANSLATE_NOOP("MainWindow", "Mouth activity"),
    QT_TRANSLATE_NOOP("MainWindow", "Smile intensity"), QT_TRANSLATE_NOOP("MainWindow", "Mouth tension"),
    QT_TRANSLATE_NOOP("MainWindow", "Brow furrow"),     QT_TRANSLATE_NOOP("MainWindow", "Head jitter"),
    QT_TRANSLATE_NOOP("MainWindow", "Positive affect"), QT_TRANSLATE_NOOP("MainWindow", "Suppression"),
    QT_TRANSLATE_NOOP("MainWindow", "Fusion quality"),  QT_TRANSLATE_NOOP("MainWindow", "Engagement"),
    QT_TRANSLATE_NOOP("MainWindow", "Stress"),          QT_TRANSLATE_NOOP("MainWindow", "Valence"),
    QT_TRANSLATE_NOOP("MainWindow", "Arousal"),
};
// The numbers in the arrays below and in SyncFaceEmotionToolbar are positions in this list, 0 to
// 22. Adding or moving a text means changing them too, along with the named indexes used on
// m_faceActions.
static_assert(std::size(kFaceActionTexts) == 23);

// Face present, detection, tracking, analysis confidence and fusion quality
// show a state, not a graph.
constexpr std::size_t kFaceStatusIndexes[] = {0, 1, 2, 3, 18};

// Long enough to read: 100 ms a character within 12 s..117 s, and 3 s more.
int StatusDurationMs(const QString& text)
{
    // The 3 s come on top of the clamped time: 15 characters give 1500, raised to 12000, so 15000
    // ms; 200 characters give 20000, so 23000 ms.
    return std::min(std::max(100 * static_cast<int>(text.size()), 12000), 117000) + 3000;
}

// Face actions the camera monitor turns on (yaw, pitch, roll) and those it
// leaves as they are (detection confidence, fusion quality); the rest go off.
constexpr std::size_t kFaceActionsOn[] = {4, 5, 6};
constexpr std::size_t kFaceActionsKept[] = {1, 18};

constexpr qint64 kRecentFrameMs = 3000;
const QColor kGreen(70, 185, 90);
const QColor kRed(220, 80, 70);
const QColor kGrey(230, 230, 230);

// Fractions, percentages and the face scale alike, as 0..1.
double IndicatorLevel(double v)
{
    // NaN would fail each comparison below and reach the colour arithmetic, where turning it into
    // an int is undefined.
    if (!std::isfinite(v))
        return 0;
    // The size of the value picks its scale: 0.5 stays 0.5, and 50 becomes 50 / 100 = 0.5. Exactly
    // 1 counts as a fraction and so as full; negative values end at 0.
    double m = v;
    if (v > 1 && v <= 100)
        m = v / 100;
    else if (v > 100 && v <= FaceValues::kFullScale)
        m = v / FaceValues::kFullScale;
    else if (v > FaceValues::kFullScale)
        m = 1;
    return std::clamp(m, 0.0, 1.0);
}

QColor IndicatorColour(double v)
{
    const double m = IndicatorLevel(v);
    const auto mix = [m](int from, int to) { return static_cast<int>(std::round(from * (1 - m) + to * m)); };
    return QColor(mix(220, 70), mix(80, 185), mix(70, 90));
}

// The camera action's icon: the picture as it is, or a green silhouette of it.
void UpdateCameraToolbarIcon(QAction* action, bool on)
{
    if (!action)
        return;
    // Rendering the icon costs; the tick asks for it twenty times a second.
    const QVariant shown = action->property("faceIconOn");
    // On the first call the property is not set and the icon is drawn whatever `on` is.
    if (shown.isValid() && shown.toBool() == on)
        return;
    action->setProperty("faceIconOn", on);
    const QString picture = QStringLiteral(":/main/res/camera.png");
    if (!on) {
        action->setIcon(TrainingToolbar::uniformIcon(QIcon(picture)));
        return;
    }
    const QPixmap source(picture);
    if (source.isNull()) {
        action->setIcon(QIcon());
        return;
    }
    QPixmap green(source.size());
    // A new pixmap's content is undefined, and the composition below depends on its alpha.
    green.fill(Qt::transparent);
    QPainter painter(&green);
    painter.drawPixmap(0, 0, source);
    // SourceIn paints the green only as far as the picture already there is opaque, which keeps
    // its outline and replaces its colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(green.rect(), kGreen);
    painter.end();
    action->setIcon(TrainingToolbar::uniformIcon(QIcon(green)));
}

}

// Makes no widgets and no client yet; that is left to SetUpFaceEmotion.
FaceMonitor::FaceMonitor(QMainWindow* window, QAction* cameraAction, QToolBar* signalsBar,
                         const SessionState& state, Hooks hooks)
    : QObject(window), m_window(window), m_cameraAction(cameraAction), m_signalsBar(signalsBar), m_state(state),
      m_hooks(std::move(hooks))
{
}

// Setting the pointer to null matters: the other methods test it before use, so they go on working
// without a client.
void FaceMonitor::destroyClient()
{
    delete m_faceClient;
    m_faceClient = nullptr;
}

// Makes the checkable actions once, in the order of kFaceActionTexts. A complete list returns at
// once, so callers can ask for it as often as they like.
void FaceMonitor::EnsureFaceEmotionBlocks()
{
    if (m_faceActions.size() == std::size(kFaceActionTexts))
        return;
    m_faceActions.clear();
    for (const char* text : kFaceActionTexts) {
        auto* action = new QAction(QCoreApplication::translate("MainWindow", text), m_window);
        action->setCheckable(true);
        // Fires for changes made in code as well, such as those in SwitchCameraMonitor, and needs
        // the blocksChanged hook to be set.
        connect(action, &QAction::toggled, this, [this] { m_hooks.blocksChanged(); });
        m_faceActions.push_back(action);
    }
    // SyncFaceEmotionToolbar calls this method back. The list has to be complete by now, so that
    // the inner call returns at once and the two do not recurse without end.
    SyncFaceEmotionToolbar();
}

void FaceMonitor::SyncFaceEmotionToolbar()
{
    EnsureFaceEmotionBlocks();
    QToolBar* bar = m_signalsBar;
    // Takes the actions off the bar without deleting them, as the window owns them; the same
    // objects are added again below.
    bar->clear();
    if (m_faceActions.size() != std::size(kFaceActionTexts))
        return;
    // The three indicators, the fourteen face graphs, the four affect graphs;
    // detection confidence and fusion quality are indicators without a button.
    bar->addActions({m_faceActions[0], m_faceActions[2], m_faceActions[3]});
    bar->addSeparator();
    for (std::size_t i = 4; i <= 17; ++i)
        bar->addAction(m_faceActions[i]);
    bar->addSeparator();
    for (std::size_t i = 19; i <= 22; ++i)
        bar->addAction(m_faceActions[i]);
}

// True for the actions that show a state and not a graph. The size test makes this false for the
// missing ones while the actions are not yet made.
bool FaceMonitor::IsFaceEmotionStatusAction(const QAction* action) const
{
    for (std::size_t index : kFaceStatusIndexes) {
        if (index < m_faceActions.size() && m_faceActions[index] == action)
            return true;
    }
    return false;
}

// Wires the host to this monitor. A null host only clears the pointer, and SwitchCameraMonitor
// then reports that the helper could not be started. The hooks capture `this`, so the host must
// not call them once the monitor is gone.
void FaceMonitor::SetFaceHelperHost(FaceHelperHost* host)
{
    m_faceHelper = host;
    if (!host)
        return;
    FaceHelperHost::Hooks hooks;
    hooks.recording = [this] { return m_state.recording(); };
    hooks.currentSessionId = [this] { return m_state.sessionId(); };
    hooks.stopInProgress = [this] { return m_hooks.stopInProgress(); };
    hooks.stopRecording = [this] { m_hooks.stopRecording(); };
    hooks.showStatus = [this](const QString& text) { ShowFaceStatus(text); };
    hooks.startFaceClient = [this] { StartFaceClient(); };
    hooks.helperLost = [this](const QString& reason, bool monitorOff) { ShowFaceHelperLost(reason, monitorOff); };
    host->setHooks(hooks);
    // Passes on the present switch, so a host set late starts with the right state.
    host->setCameraMonitor(m_cameraMonitor);
    // With the host as context the connection ends with the host, so the lambda does not run on a
    // deleted one. It stops the managed helper first, then a standalone test helper if one is
    // running.
    connect(qApp, &QCoreApplication::aboutToQuit, host, [host] {
        host->StopManagedFaceHelper();
        const FaceHelperSetup setup = host->setup();
        if (IsStandaloneHelperTestRunning(setup))
            RunStandaloneHelperTestScript(setup, QStringLiteral("stop_face_helper.command"), nullptr, nullptr, nullptr);
    });
}

void FaceMonitor::ShowFaceStatus(const QString& text)
{
    m_window->statusBar()->showMessage(text, StatusDurationMs(text));
}

void FaceMonitor::StartFaceClient()
{
    if (!m_faceClient)
        return;
    // Read from the host at each start and set before start(), so the client connects with the
    // token the host holds now.
    if (m_faceHelper)
        m_faceClient->setToken(m_faceHelper->token());
    m_faceClient->start();
}

// Shows the reason both in a lasting label and as a passing status message. With `monitorOff` set
// and the monitor on, it first shuts the monitoring down here; otherwise monitoring stays as it
// is.
void FaceMonitor::ShowFaceHelperLost(const QString& reason, bool monitorOff)
{
    if (monitorOff && m_cameraMonitor) {
        if (m_faceClient)
            m_faceClient->stop();
        m_cameraConnected = false;
        ClearCameraFaceCache();
        CameraMonitorFailed();
        // After CameraMonitorFailed, which clears m_cameraMonitor: the reset looks at that flag to
        // switch the icon off, and drops the last frame so that it no longer colours the buttons.
        ResetFaceEmotionIndicators();
    }
    // A permanent widget: the status messages that follow (camera data
    // stored, camera connected) do not hide it.
    if (!m_faceHelperLostLabel) {
        m_faceHelperLostLabel = new QLabel(m_window);
        m_faceHelperLostLabel->setObjectName(QStringLiteral("faceHelperLostLabel"));
        m_faceHelperLostLabel->setStyleSheet(QStringLiteral("QLabel { color: #b00020; font-weight: 600; }"));
        m_window->statusBar()->addPermanentWidget(m_faceHelperLostLabel);
    }
    m_faceHelperLostLabel->setText(reason);
    m_faceHelperLostLabel->show();
    m_window->statusBar()->show();
    ShowFaceStatus(reason);
}

void FaceMonitor::ClearFaceHelperLost()
{
    if (m_faceHelperLostLabel)
        m_faceHelperLostLabel->hide();
}

// Brings the switch, the host's copy of it, the toolbar and the notice back to off. It does not
// stop the client; ShowFaceHelperLost does that itself beforehand.
void FaceMonitor::CameraMonitorFailed()
{
    m_cameraMonitor = false;
    if (m_chooser)
        m_chooser->setEnabled(!m_state.recording() && !m_state.reviewing());
    if (m_faceHelper)
        m_faceHelper->setCameraMonitor(false);
    m_signalsBar->setVisible(false);
    m_cameraAction->setChecked(false);
    UpdateCameraToolbarIcon(m_cameraAction, false);
    HideCameraOverlayMessage();
}

// Switching off tears down client, cache and helper in that order. Switching on goes through
// permission, helper start and listener probe; a failure at one of them ends in
// CameraMonitorFailed, a message and a return, so the client is not started below.
void FaceMonitor::SwitchCameraMonitor(bool checked)
{
    FaceHelperHost* host = m_faceHelper;
    ClearFaceHelperLost();
    // A new camera choice restarts the monitor while the chooser is still busy; the test keeps its
    // list locked until that is done.
    if (m_chooser)
        m_chooser->setEnabled(!m_state.recording() && !m_chooser->busy());
    if (host)
        host->log(QStringLiteral("Camera toolbar clicked. checked=%1").arg(checked ? 1 : 0));
    m_cameraMonitor = checked;
    if (host)
        host->setCameraMonitor(checked);
    m_signalsBar->setVisible(checked);
    if (!host) {
        if (checked) {
            CameraMonitorFailed();
            ShowFaceStatus(QCoreApplication::translate("MainWindow", "Camera helper could not be started."));
        }
        return;
    }

    if (!checked) {
        if (m_faceClient)
            m_faceClient->stop();
        // m_cameraMonitor is already false, so a late connection signal cannot set this again or
        // bring back the connecting notice.
        m_cameraConnected = false;
        // Samples recorded from now on carry no face.
        ClearCameraFaceCache();
        host->StopManagedFaceHelper();
        const FaceHelperSetup setup = host->setup();
        // The wait for the standalone helper to end is worth its time only if the stop script
        // could be run, hence the order of the two conditions.
        if (IsStandaloneHelperTestRunning(setup)
            && RunStandaloneHelperTestScript(setup, QStringLiteral("stop_face_helper.command"), nullptr, nullptr, nullptr))
            WaitForStandaloneHelperTestState(setup, false, 8000);
        ResetFaceEmotionIndicators();
        UpdateCameraToolbarIcon(m_cameraAction, false);
        UpdateFaceEmotionIndicators(nullptr);
        HideCameraOverlayMessage();
        ShowFaceStatus(QCoreApplication::translate("MainWindow", "Camera stopped."));
        UpdateFaceEmotionIndicators(nullptr);
        return;
    }

    QString permissionError;
    // Holds this method until the request is answered or its limit is reached; nothing has been
    // started up to here.
    if (!RequestMacCameraAccessBlocking(&permissionError, 30000)) {
        CameraMonitorFailed();
        if (!permissionError.trimmed().isEmpty())
            host->log(QStringLiteral("Camera permission check failed: %1").arg(permissionError.trimmed()));
        ShowFaceStatus(QCoreApplication::translate("MainWindow", "Camera permission is required. Enable it in System Settings and try again."));
        QMessageBox box(m_window);
        box.setWindowIcon(QIcon(QStringLiteral(":/main/Orvane.ico")));
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QCoreApplication::translate("MainWindow", "Camera Permission"));
        box.setText(QCoreApplication::translate("MainWindow", "Camera permission is required to run Face Helper."));
        box.setInformativeText(QCoreApplication::translate("MainWindow", "Click \"Open Settings\" only if you want to grant camera access manually."));
        QPushButton* open = box.addButton(QCoreApplication::translate("MainWindow", "Open Settings"), QMessageBox::ActionRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == open)
            OpenMacCameraPrivacySettings();
        return;
    }

    if (!host->EnsureFaceHelperRunning(QStringLiteral("camera_monitor"))) {
        CameraMonitorFailed();
        ShowFaceStatus(QCoreApplication::translate("MainWindow", "Camera helper could not be started."));
        return;
    }
    UpdateCameraToolbarIcon(m_cameraAction, false);
    // Duration 0 keeps the notice up until a frame, a connection or a failure hides it.
    ShowCameraOverlayMessage(QCoreApplication::translate("MainWindow", "Connecting to the camera..."), 0);
    m_window->statusBar()->show();
    ShowFaceStatus(QCoreApplication::translate("MainWindow", "Connecting to the camera..."));
    m_window->statusBar()->repaint();
    // Paints the notice before the probe below holds up the thread. User input is left out, so a
    // second click on the camera action cannot enter this method halfway.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 100);

    // Having a helper started is not enough: the client needs something listening, so the host is
    // asked within its own time limit.
    if (!host->listenerAvailable(host->waitLimits().monitorSwitchProbeMs)) {
        CameraMonitorFailed();
        ShowFaceStatus(QCoreApplication::translate("MainWindow", "Camera helper could not be started."));
        host->log(QStringLiteral("Camera helper launch failed; staying disabled instead of waiting indefinitely."));
        return;
    }

    EnsureFaceEmotionBlocks();
    for (std::size_t index = 0; index < m_faceActions.size(); ++index) {
        // Of the 23 actions, 1 and 18 keep their state, 4, 5 and 6 go on and the other 18 go off.
        // Qt emits toggled only for a real change, so blocksChanged runs once per action that
        // changed.
        if (std::find(std::begin(kFaceActionsKept), std::end(kFaceActionsKept), index) != std::end(kFaceActionsKept))
            continue;
        const bool on = std::find(std::begin(kFaceActionsOn), std::end(kFaceActionsOn), index) != std::end(kFaceActionsOn);
        m_faceActions[index]->setChecked(on);
    }
    StartFaceClient();
    ShowFaceStatus(QCoreApplication::translate("MainWindow", "Connecting to the camera..."));
    UpdateFaceEmotionIndicators(nullptr);
}

qint64 FaceMonitor::FaceNow() const
{
    // Milliseconds from the clock hook if there is one, else the system's time. Frame times and
    // their age have to come from this same source.
    return m_hooks.clock ? m_hooks.clock() : QDateTime::currentMSecsSinceEpoch();
}

// The limit itself still counts: a frame 3000 ms old is recent, one of 3001 ms is not. A time of 0
// means that there has been no frame since the last reset.
bool FaceMonitor::FaceLastFrameRecent(qint64 now) const
{
    return m_hasLastFaceFrame && m_lastFaceFrameTime > 0 && now - m_lastFaceFrameTime <= kRecentFrameMs;
}

void FaceMonitor::SetUpFaceEmotion()
{
    // Needed for a frame to travel through a queued signal, where Qt has to copy it by type name.
    qRegisterMetaType<FaceEmotionFrame>("FaceEmotionFrame");
    EnsureFaceEmotionUi();
    EnsureFaceEmotionBlocks();
    SyncFaceEmotionToolbar();
    m_cameraAction->setText(QCoreApplication::translate("MainWindow", "Video Monitor"));
    m_cameraAction->setToolTip(QCoreApplication::translate("MainWindow", "Turn the camera monitoring on or off and show its signal options."));
    m_cameraAction->setChecked(m_cameraMonitor);
    UpdateCameraToolbarIcon(m_cameraAction, false);
    // The client is only made and connected here; StartFaceClient starts it later. Each call makes
    // another one, so this runs once.
    m_faceClient = new FaceEmotionClient(QStringLiteral("ws://127.0.0.1:8765"), this);
    connect(m_faceClient, &FaceEmotionClient::faceFrameReady, this, &FaceMonitor::onFaceEmotionFrameReady);
    connect(m_faceClient, &FaceEmotionClient::connectionStateChanged, this,
            &FaceMonitor::onFaceEmotionConnectionStateChanged);
    connect(m_faceClient, &FaceEmotionClient::logMessage, this, &FaceMonitor::onFaceEmotionLogMessage);
    ResetFaceEmotionIndicators();
}

// Drops frames while the monitor is off or a session is reviewed. Others get a time and an index,
// become the last frame and go on to the hook, the indicators and the status bar. Only frames of a
// recording with a valid session id enter m_faceBuffer.
void FaceMonitor::onFaceEmotionFrameReady(const FaceEmotionFrame& frame)
{
    if (!m_cameraMonitor || m_state.reviewing())
        return;
    // The received frame is const, and its relative time and sample index are set here.
    FaceEmotionFrame copy = frame;
    const qint64 now = FaceNow();
    const bool recording = m_state.recording() && m_state.sessionId() > 0;
    if (recording) {
        copy.relativeTimeMs = m_hooks.sessionElapsedMs();
        // Zero-based index of the last stored packet, held within qint32: 250 packets give 249,
        // while 0 and 1 both give 0.
        copy.rawSampleIndex = static_cast<qint32>(
            std::min<int64_t>(std::max<int64_t>(1, m_hooks.storedPackets()) - 1, std::numeric_limits<qint32>::max()));
        m_faceBuffer.appendFrame(copy);
        if (!m_faceFirstPayloadLogged) {
            m_faceFirstPayloadLogged = true;
            onFaceEmotionLogMessage(QStringLiteral("First face payload seen in session %1 at relative %2 ms")
                                        .arg(m_state.sessionId())
                                        .arg(copy.relativeTimeMs));
        }
    } else {
        // Without a recording, time counts from the first frame after clear(), which sets this
        // back to 0.
        if (m_faceFirstFrameTime <= 0)
            m_faceFirstFrameTime = now;
        // A system clock that was set back would give a negative time; it is held at 0.
        copy.relativeTimeMs = std::max<qint64>(0, now - m_faceFirstFrameTime);
    }
    m_lastFaceFrame = copy;
    m_hasLastFaceFrame = true;
    m_lastFaceFrameTime = now;

    // The position given to storeFrame: the sample index while recording, else the relative time
    // at 60 per second, so 500 ms gives 30.
    long long d = 0;
    if (recording)
        d = copy.rawSampleIndex;
    else if (copy.relativeTimeMs > 0)
        d = std::llround(static_cast<double>(copy.relativeTimeMs) * 60.0 / 1000.0);

    m_hooks.storeFrame(copy, recording, d);
    // Marks that there is something for ExpireFaceCache to clear once frames stop coming.
    m_faceCacheLive = true;
    UpdateFaceEmotionIndicators(&copy);
    HideCameraOverlayMessage();
    ShowFaceStatus(QCoreApplication::translate("MainWindow", "Camera connected."));
}

void FaceMonitor::ClearCameraFaceCache()
{
    m_hooks.clearCameraFace();
    m_faceCacheLive = false;
}

// Clears the stored face once the last frame is more than 3 s old. The flag makes repeated calls
// cheap: after one clearing the hook is left alone until a new frame arrives.
void FaceMonitor::ExpireFaceCache()
{
    if (m_faceCacheLive && !FaceLastFrameRecent(FaceNow()))
        ClearCameraFaceCache();
}

void FaceMonitor::onFaceEmotionConnectionStateChanged(bool connected)
{
    if (m_cameraMonitor) {
        // A link lost shortly after a frame still counts as connected: a frame at 10000 and a loss
        // at 12000 are 2000 ms apart, within the 3000 allowed. This keeps a short break from
        // raising the notice.
        m_cameraConnected = connected || FaceLastFrameRecent(FaceNow());
        const QString text = m_cameraConnected ? QCoreApplication::translate("MainWindow", "Camera connected.") : QCoreApplication::translate("MainWindow", "Connecting to the camera...");
        if (m_cameraConnected)
            HideCameraOverlayMessage();
        else
            ShowCameraOverlayMessage(text, 0);
        ShowFaceStatus(text);
    } else {
        m_cameraConnected = false;
    }
    UpdateFaceEmotionIndicators(nullptr);
}

void FaceMonitor::onFaceEmotionLogMessage(const QString& text)
{
    AppendFaceLog(m_hooks.sessionsFolder(), text);
}

// Null means no new frame: the last one is used while it is recent, and without it the buttons
// turn grey. So callers can pass null just to have the display brought up to date.
void FaceMonitor::UpdateFaceEmotionIndicators(const FaceEmotionFrame* frame)
{
    EnsureFaceEmotionUi();
    const FaceEmotionFrame* used = !frame && FaceLastFrameRecent(FaceNow()) ? &m_lastFaceFrame : frame;
    // The icon is green when the monitor is on and there is either a usable frame or a connection.
    UpdateCameraToolbarIcon(m_cameraAction, m_cameraMonitor && (used || m_cameraConnected));
    // The named indexes below are used without a check of their own, so an incomplete list has to
    // stop here.
    if (m_faceActions.size() < FaceCount)
        return;
    QAction* present = m_faceActions[FacePresent];
    if (m_cameraMonitor && used) {
        SetFaceEmotionActionIndicator(present, used->facePresent ? kGreen : kRed, true);
        // Detection confidence and fusion quality are not put on the toolbar by
        // SyncFaceEmotionToolbar; without a button there, the call changes nothing.
        SetFaceEmotionActionIndicator(m_faceActions[DetectionConf], IndicatorColour(used->detectionConfidence), true);
        SetFaceEmotionActionIndicator(m_faceActions[TrackingQuality], IndicatorColour(used->trackingQuality), true);
        SetFaceEmotionActionIndicator(m_faceActions[AnalysisConf], IndicatorColour(used->confidence), true);
        // An unknown value shows no colour rather than the colour of 0.
        SetFaceEmotionActionIndicator(m_faceActions[FusionQuality], IndicatorColour(used->fusionQuality),
                                      !std::isnan(used->fusionQuality));
        return;
    }
    SetFaceEmotionActionIndicator(present, kGrey, true);
    SetFaceEmotionActionIndicator(m_faceActions[TrackingQuality], kGrey, true);
    SetFaceEmotionActionIndicator(m_faceActions[AnalysisConf], kGrey, true);
    SetFaceEmotionActionIndicator(m_faceActions[DetectionConf], QColor(), false);
    SetFaceEmotionActionIndicator(m_faceActions[FusionQuality], QColor(), false);
}

void FaceMonitor::SetFaceEmotionActionIndicator(QAction* action, const QColor& color, bool on)
{
    if (!action)
        return;
    // The toolbar makes the button for an action, and an action that is not on the bar has none,
    // so the result can be null.
    auto* button = qobject_cast<QToolButton*>(m_signalsBar->widgetForAction(action));
    if (!button)
        return;
    const QString sheet = on ? QStringLiteral("QToolButton { background-color: %1; color: black; border: none; "
                                              "border-radius: 4px; padding: 4px 8px; }QToolButton:checked { border: none; }")
                                   .arg(color.name())
                             : QString();
    // A new style sheet is parsed again; the tick repeats the same one.
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
}

// Empties what belongs to one session: the series, the buffer, the path, the start time and the
// stored face. Monitoring itself goes on if it is on.
void FaceMonitor::clear()
{
    m_hooks.clearFaceSeries();
    m_faceBuffer.clear();
    m_faceDataPath.clear();
    m_faceFirstFrameTime = 0;
    ClearCameraFaceCache();
    ResetFaceEmotionIndicators();
}

void FaceMonitor::ResetFaceEmotionIndicators()
{
    EnsureFaceEmotionUi();
    // Cleared before the update at the end, which would otherwise take the old frame for a recent
    // one and colour the buttons from it.
    m_lastFaceFrameTime = 0;
    m_hasLastFaceFrame = false;
    m_faceFirstPayloadLogged = false;
    // With the monitor on, the icon is left to the update below, which also looks at the
    // connection.
    if (!m_cameraMonitor)
        UpdateCameraToolbarIcon(m_cameraAction, false);
    UpdateFaceEmotionIndicators(nullptr);
}

// Returns the path of a face data file already present for this session, or an empty text if there
// is none.
QString FaceMonitor::FaceDataLeftover(int sessionId) const
{
    const QString path =
        QDir(m_hooks.sessionsFolder()).filePath(FaceEmotionBuffer::fileName(sessionId));
    const QFileInfo info(path);
    // exists() is false for a link whose target is missing, yet such a link still occupies the
    // name, so it is tested separately.
    return info.exists() || info.isSymLink() ? path : QString();
}

// Clears before beginSession, because clear() empties the buffer that the new session is about to
// use. An id of 0 or less clears and begins nothing.
void FaceMonitor::BeginFaceEmotionSession(int sessionId)
{
    ClearFaceHelperLost();
    clear();
    if (sessionId <= 0)
        return;
    m_faceBuffer.beginSession(sessionId);
    m_faceDataPath.clear();
}

QString FaceMonitor::StopFaceEmotionSessionAndPersist(int sessionId)
{
    // Stopped before the buffer is written, so the source of new frames is shut first. The monitor
    // switch stays as it is, and the client is not started again here.
    if (m_faceClient)
        m_faceClient->stop();
    // An empty path means no file was written; the caller gets it back as it is, and
    // m_faceDataPath keeps its value.
    const QString path = m_faceBuffer.finalizeToJsonl(m_hooks.sessionsFolder());
    if (!path.isEmpty()) {
        m_faceDataPath = path;
        ShowFaceStatus(QCoreApplication::translate("MainWindow", "Camera data stored for session %1.").arg(sessionId));
        onFaceEmotionLogMessage(QStringLiteral("Session %1 face flush: %2").arg(sessionId).arg(path));
    } else {
        ShowFaceStatus(QCoreApplication::translate("MainWindow", "Camera data not available for session %1.").arg(sessionId));
        onFaceEmotionLogMessage(QStringLiteral("Session %1 face flush: no JSONL written").arg(sessionId));
    }
    UpdateFaceEmotionIndicators(nullptr);
    return path;
}

// Makes the overlay label and its timer on the first call; the label's existence stands for both.
// Methods that need them call this first, so the order in which they run does not matter.
void FaceMonitor::EnsureFaceEmotionUi()
{
    if (m_cameraOverlayLabel)
        return;
    m_cameraOverlayLabel = new QLabel(m_window);
    m_cameraOverlayLabel->setObjectName(QStringLiteral("cameraOverlayLabel"));
    // A notice, never in the way of a click.
    m_cameraOverlayLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cameraOverlayLabel->setWordWrap(true);
    m_cameraOverlayLabel->setAlignment(Qt::AlignCenter);
    m_cameraOverlayLabel->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgba(20, 20, 20, 210); color: white; border: 2px solid rgba(90, 180, 255, 220); "
        "border-radius: 10px; padding: 14px 20px; font-size: 18px; font-weight: 600;}"));
    m_cameraOverlayLabel->hide();
    m_cameraOverlayTimer = new QTimer(this);
    // Fires once per start, so one timed message is hidden once.
    m_cameraOverlayTimer->setSingleShot(true);
    connect(m_cameraOverlayTimer, &QTimer::timeout, this, &FaceMonitor::HideCameraOverlayMessage);
}

void FaceMonitor::ShowCameraOverlayMessage(const QString& text, int durationMs)
{
    EnsureFaceEmotionUi();
    if (!m_cameraOverlayLabel)
        return;
    // Over the graphs, below the toolbars, whose buttons stay visible.
    QWidget* area = m_window->centralWidget() ? m_window->centralWidget() : m_window;
    // Changing the parent hides a widget in Qt; the show() further down brings it back.
    if (m_cameraOverlayLabel->parentWidget() != area)
        m_cameraOverlayLabel->setParent(area);
    m_cameraOverlayLabel->setText(text);
    const int w = area->width();
    // At most 520 wide, with 80 left free: an area of 400 gives 320 at x = 40, one of 800 gives
    // 520 at x = 140. Areas under 360 count as 360, which gives 280.
    const int labelWidth = std::min(std::max(w, 360) - 80, 520);
    m_cameraOverlayLabel->setFixedWidth(labelWidth);
    // The height follows from the wrapped text at this width, so text and width have to be set
    // first.
    m_cameraOverlayLabel->setFixedHeight(m_cameraOverlayLabel->heightForWidth(labelWidth));
    m_cameraOverlayLabel->move((w - labelWidth) / 2, 24);
    m_cameraOverlayLabel->raise();
    m_cameraOverlayLabel->show();
    // A timer left from an earlier message would hide this one too soon. With a duration of 0 it
    // stays stopped.
    m_cameraOverlayTimer->stop();
    if (durationMs > 0)
        m_cameraOverlayTimer->start(durationMs);
    m_cameraOverlayLabel->repaint();
    m_window->repaint();
    // On screen before the long operation that usually follows.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 75);
}

// Also the timer's slot. It does nothing while the label has not been made, so it can be called at
// any time.
void FaceMonitor::HideCameraOverlayMessage()
{
    if (m_cameraOverlayLabel)
        m_cameraOverlayLabel->hide();
}
