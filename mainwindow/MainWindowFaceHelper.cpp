/*
 * Switches the camera monitor on and off and keeps window, helper host and face client in step.
 * Switching on goes through permission, helper process, listener check and face actions, and
 * starts the client last; a failing step calls CameraMonitorFailed(), which puts the state back to
 * off. Switching off stops the client before the face cache is cleared and the helper stopped. The
 * host reports back through hooks, among them one for a lost helper, and is told of each change of
 * m_cameraMonitor.
 */
#include "mainwindow/MainWindow.h"

#include "media/FaceEmotionClient.h"
#include "media/FaceHelperHost.h"
#include "platform/MediaPermissions.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Long enough to read: 100 ms a character within 12 s..117 s, and 3 s more.
int StatusDurationMs(const QString& text)
{
    // 50 characters give 5000, raised to 12000, so 15 s in all; 200 give 23 s; from 1170 on it
    // stays at 120 s.
    return std::min(std::max(100 * static_cast<int>(text.size()), 12000), 117000) + 3000;
}

// Face actions the camera monitor turns on (yaw, pitch, roll) and those it
// leaves as they are (detection confidence, fusion quality); the rest go off.
constexpr std::size_t kFaceActionsOn[] = {4, 5, 6};
constexpr std::size_t kFaceActionsKept[] = {1, 18};

}

void MainWindow::SetFaceHelperHost(FaceHelperHost* host)
{
    // A null host is accepted: switching the monitor on then ends with the message that the helper
    // could not be started.
    m_faceHelper = host;
    if (!host)
        return;
    FaceHelperHost::Hooks hooks;
    hooks.recording = [this] { return m_recording.load(); };
    hooks.currentSessionId = [this] { return m_currentSessionId; };
    hooks.stopInProgress = [this] { return m_stopInProgress; };
    hooks.stopRecording = [this] { on_actionStop_triggered(); };
    hooks.showStatus = [this](const QString& text) { ShowFaceStatus(text); };
    hooks.startFaceClient = [this] { StartFaceClient(); };
    hooks.helperLost = [this](const QString& reason, bool monitorOff) { ShowFaceHelperLost(reason, monitorOff); };
    host->setHooks(hooks);
    host->setCameraMonitor(m_cameraMonitor);
    // The host is the context object, so the connection goes away with it and the captured pointer
    // is not used after its end.
    connect(qApp, &QCoreApplication::aboutToQuit, host, [host] {
        host->StopManagedFaceHelper();
        const FaceHelperSetup setup = host->setup();
        if (IsStandaloneHelperTestRunning(setup))
            RunStandaloneHelperTestScript(setup, QStringLiteral("stop_face_helper.command"), nullptr, nullptr, nullptr);
    });
}

void MainWindow::ShowFaceStatus(const QString& text)
{
    statusBar()->showMessage(text, StatusDurationMs(text));
}

void MainWindow::StartFaceClient()
{
    if (!m_faceClient)
        return;
    // The client gets the host's current token before each start made here.
    if (m_faceHelper)
        m_faceClient->setToken(m_faceHelper->token());
    m_faceClient->start();
}

void MainWindow::ShowFaceHelperLost(const QString& reason, bool monitorOff)
{
    // A loss reported while the monitor is already off, or with monitorOff false, skips this
    // shutdown and still shows the label. The client stops first, so that it does not refill the
    // cache just cleared.
    if (monitorOff && m_cameraMonitor) {
        if (m_faceClient)
            m_faceClient->stop();
        m_cameraConnected = false;
        ClearCameraFaceCache();
        CameraMonitorFailed();
        ResetFaceEmotionIndicators();
    }
    // A permanent widget: the status messages that follow (camera data
    // stored, camera connected) do not hide it.
    if (!m_faceHelperLostLabel) {
        m_faceHelperLostLabel = new QLabel(this);
        m_faceHelperLostLabel->setObjectName(QStringLiteral("faceHelperLostLabel"));
        m_faceHelperLostLabel->setStyleSheet(QStringLiteral("QLabel { color: #b00020; font-weight: 600; }"));
        statusBar()->addPermanentWidget(m_faceHelperLostLabel);
    }
    m_faceHelperLostLabel->setText(reason);
    m_faceHelperLostLabel->show();
    statusBar()->show();
    ShowFaceStatus(reason);
}

void MainWindow::ClearFaceHelperLost()
{
    if (m_faceHelperLostLabel)
        m_faceHelperLostLabel->hide();
}

void MainWindow::CameraMonitorFailed()
{
    m_cameraMonitor = false;
    if (m_cameraChoice)
        m_cameraChoice->setEnabled(!m_recording.load() && !m_review);
    if (m_faceHelper)
        m_faceHelper->setCameraMonitor(false);
    ui->cameraSignals->setVisible(false);
    // setChecked() emits toggled, not triggered, so this does not run the action's triggered
    // handler again.
    ui->actionCamera->setChecked(false);
    SetCameraActionLook(false);
    HideCameraOverlayMessage();
}

void MainWindow::SwitchCameraMonitor(bool checked)
{
    FaceHelperHost* host = m_faceHelper;
    ClearFaceHelperLost();
    if (m_cameraChoice)
        m_cameraChoice->setEnabled(!m_recording.load() && !m_cameraChoiceInProgress);
    if (host)
        host->log(QStringLiteral("Camera toolbar clicked. checked=%1").arg(checked ? 1 : 0));
    // Set before the outcome is known; the failure paths below take it back through
    // CameraMonitorFailed().
    m_cameraMonitor = checked;
    if (host)
        host->setCameraMonitor(checked);
    ui->cameraSignals->setVisible(checked);
    if (!host) {
        if (checked) {
            CameraMonitorFailed();
            ShowFaceStatus(tr("Camera helper could not be started."));
        }
        return;
    }

    if (!checked) {
        if (m_faceClient)
            m_faceClient->stop();
        m_cameraConnected = false;
        // Samples recorded from now on carry no face.
        ClearCameraFaceCache();
        host->StopManagedFaceHelper();
        const FaceHelperSetup setup = host->setup();
        // The wait is reached only when a standalone test is running and the call to its stop
        // script returned true.
        if (IsStandaloneHelperTestRunning(setup)
            && RunStandaloneHelperTestScript(setup, QStringLiteral("stop_face_helper.command"), nullptr, nullptr, nullptr))
            WaitForStandaloneHelperTestState(setup, false, 8000);
        ResetFaceEmotionIndicators();
        SetCameraActionLook(false);
        UpdateFaceEmotionIndicators(nullptr);
        HideCameraOverlayMessage();
        ShowFaceStatus(tr("Camera stopped."));
        UpdateFaceEmotionIndicators(nullptr);
        return;
    }

    QString permissionError;
    if (!RequestMacCameraAccessBlocking(&permissionError, 30000)) {
        // The state is back to off before the dialog opens, because exec() runs an event loop and
        // other handlers can run while it is up.
        CameraMonitorFailed();
        if (!permissionError.trimmed().isEmpty())
            host->log(QStringLiteral("Camera permission check failed: %1").arg(permissionError.trimmed()));
        ShowFaceStatus(tr("Camera permission is required. Enable it in System Settings and try again."));
        QMessageBox box(this);
        box.setWindowIcon(QIcon(QStringLiteral(":/main/Orvane.ico")));
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(tr("Camera Permission"));
        box.setText(tr("Camera permission is required to run Face Helper."));
        box.setInformativeText(tr("Click \"Open Settings\" only if you want to grant camera access manually."));
        QPushButton* open = box.addButton(tr("Open Settings"), QMessageBox::ActionRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == open)
            OpenMacCameraPrivacySettings();
        return;
    }

    if (!host->EnsureFaceHelperRunning(QStringLiteral("camera_monitor"))) {
        CameraMonitorFailed();
        ShowFaceStatus(tr("Camera helper could not be started."));
        return;
    }
    SetCameraActionLook(false);
    ShowCameraOverlayMessage(tr("Connecting to the camera..."), 0);
    statusBar()->show();
    ShowFaceStatus(tr("Connecting to the camera..."));
    statusBar()->repaint();
    // Lets the message be painted before the listener check below can hold up the thread. User
    // input is held back, not dropped, so a second click on the camera action cannot start this
    // method again in the middle.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 100);

    if (!host->listenerAvailable(500)) {
        CameraMonitorFailed();
        ShowFaceStatus(tr("Camera helper could not be started."));
        host->log(QStringLiteral("Camera helper launch failed; staying disabled instead of waiting indefinitely."));
        return;
    }

    EnsureFaceEmotionBlocks();
    // With the two tables above, index 5 is switched on, 7 is switched off, and 18 keeps the state
    // it had.
    for (std::size_t index = 0; index < m_faceActions.size(); ++index) {
        if (std::find(std::begin(kFaceActionsKept), std::end(kFaceActionsKept), index) != std::end(kFaceActionsKept))
            continue;
        const bool on = std::find(std::begin(kFaceActionsOn), std::end(kFaceActionsOn), index) != std::end(kFaceActionsOn);
        m_faceActions[index]->setChecked(on);
    }
    // Comes after the last check, so a failed step above does not start a client.
    StartFaceClient();
    ShowFaceStatus(tr("Connecting to the camera..."));
    UpdateFaceEmotionIndicators(nullptr);
}
