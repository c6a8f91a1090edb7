/*
 * Creates the face monitor and passes the window's face and camera calls on to it. What the
 * monitor needs back, such as session time, stored packet count and frame storage, it gets through
 * hooks. WireFaceMonitor() has to run before the forwarding methods, which dereference
 * m_faceMonitor without a null test.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/face/FaceMonitor.h"
#include "recording/SaverEngine.h"
#include "ui_MainWindow.h"

void MainWindow::WireFaceMonitor()
{
    FaceMonitor::Hooks hooks;
    hooks.stopInProgress = [this] { return m_state.busy(SessionState::Busy::Stopping); };
    // Called directly, so the stop runs inside the monitor's own call, while a click on the Stop
    // action is queued.
    hooks.stopRecording = [this] { on_actionStop_triggered(); };
    hooks.sessionElapsedMs = [this] { return m_run.elapsedMs(); };
    hooks.storedPackets = [this] { return static_cast<long long>(m_saverEngine.GetPacketCount()); };
    // Read at each call, so the hook follows a later change of m_sessionsFolder.
    hooks.sessionsFolder = [this] { return QString::fromStdWString(m_sessionsFolder); };
    hooks.storeFrame = [this](const FaceEmotionFrame& copy, bool recording, long long d) {
        StoreFaceFrame(copy, recording, d);
    };
    hooks.clearCameraFace = [this] { ClearCameraFaceFields(); };
    // This acts on the face series; the hook above zeroes the CameraInfo fields.
    hooks.clearFaceSeries = [this] { m_live.releaseFace(); };
    hooks.blocksChanged = [this] { RecalculateVidibleBlocks(); };
    hooks.clock = m_options.faceClock;
    m_faceMonitor = new FaceMonitor(this, ui->actionCamera, ui->cameraSignals, m_state, std::move(hooks));
}

void MainWindow::SetFaceHelperHost(FaceHelperHost* host)
{
    m_faceMonitor->SetFaceHelperHost(host);
}

bool MainWindow::CameraConnected() const
{
    return m_faceMonitor->CameraConnected();
}

QString MainWindow::StopFaceEmotionSessionAndPersist(int sessionId)
{
    return m_faceMonitor->StopFaceEmotionSessionAndPersist(sessionId);
}

void MainWindow::ShowCameraOverlayMessage(const QString& text, int durationMs)
{
    m_faceMonitor->ShowCameraOverlayMessage(text, durationMs);
}

void MainWindow::HideCameraOverlayMessage()
{
    m_faceMonitor->HideCameraOverlayMessage();
}

void MainWindow::onFaceEmotionFrameReady(const FaceEmotionFrame& frame)
{
    m_faceMonitor->onFaceEmotionFrameReady(frame);
}

void MainWindow::onFaceEmotionConnectionStateChanged(bool connected)
{
    m_faceMonitor->onFaceEmotionConnectionStateChanged(connected);
}

void MainWindow::onFaceEmotionLogMessage(const QString& text)
{
    m_faceMonitor->onFaceEmotionLogMessage(text);
}
