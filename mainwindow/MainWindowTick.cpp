#include "mainwindow/MainWindow.h"

#include "mainwindow/review/ReviewSession.h"
#include "mainwindow/StudioBridge.h"
#include "clinic/store/Store.h"
#include "common/WinShims.h"
#include "device/DeviceEngine.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/face/FaceMonitor.h"
#include "mainwindow/DisplayView.h"
#include "mainwindow/review/ReviewVideoPanel.h"
#include "mainwindow/RecordingSideFiles.h"
#include "recording/SaverEngine.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

// GUI thread, every 50 ms. Everything that moves on the window is driven
// from here: the mode's bars, the review, the staged samples, then the view.
void MainWindow::timer_overflow()
{
    if (m_run.replayEnded()) {
        on_actionStop_triggered();
        ui->actionStart_New_Session->setEnabled(false);
        ui->actionStart_New_Session->setToolTip(
            tr("New session is unavailable. It's 'Data From File' mode"));
        m_run.clearReplayEnded();
    }

    const bool cameraChecked = m_state.reviewing() ? m_reviewSession->videoOpen() : m_faceMonitor->monitorOn();
    if (ui->actionCamera->isChecked() != cameraChecked)
        ui->actionCamera->setChecked(cameraChecked);
    const bool cameraBar = m_faceMonitor->monitorOn() || (m_state.reviewing() && !m_reviewSession->videoPath().isEmpty());
    if (ui->cameraSignals->isHidden() == cameraBar)
        ui->cameraSignals->setVisible(cameraBar);

    if (m_blocks.BlocksBuilt() && m_state.layoutPending() && !m_blocks.actions().empty())
        SetMainMode(m_state.pendingReview(), true);

    m_view->showStatus(m_deviceEngine.IsConnected());

    m_deviceModel.sync(!m_state.recording() && !m_state.reviewing());

    if (m_reviewSession->replay().running())
        UpdateReviewReplayState();
    if (m_state.reviewing())
        UpdateReviewVideoPreview();
    m_faceMonitor->ExpireFaceCache();
    if (m_state.recording() && !m_state.reviewing() && m_faceMonitor->lastFrameTime() > 0)
        m_faceMonitor->UpdateFaceEmotionIndicators(nullptr);

    CheckTheKey();
    m_saverEngine.SetEventKey(static_cast<uint8_t>(m_keys.tickKey()));

    const bool merged = MergeStagedSamples();
    m_view->drawTick(merged, m_state.recording() && !m_state.reviewing() && m_run.beatOverdue());
}

// The samples the device thread staged since the last tick join the display
// series, each marked with this tick's key. True when any came.
bool MainWindow::MergeStagedSamples()
{
    return m_live.mergeStaged(m_keys.tickKey(), !m_state.recording() && !m_state.reviewing());
}

// Keys mark events only while a recording runs with marking switched on.
void MainWindow::CheckTheKey()
{
    m_keys.tick(ui->actionEvents->isChecked() && m_state.recording() && !m_state.reviewing());
}

// Runs after every tick; while a recording runs it hands on the new beats or
// stops a recording that can no longer be written or may no longer be made.
// Only a definite refusal stops it for rights: a database that could not be
// read (another program holding it, a slow disk) is asked again later.
void MainWindow::RecordingGuard()
{
    if (!m_state.recording() || m_state.reviewing())
        return;
    const bool written = m_recordingTimeline.observe(m_saverEngine.GetPacketCount())
        && !m_saverEngine.HasWriteError()
        && !m_hrvEngine.WriteFailed()
        && !(m_sessionAudio && (m_sessionAudio->writeFailed() || m_sessionAudio->captureInterrupted()))
        && !(m_studio->record() && m_studio->record()->saveFailed());
    const bool refused = written && m_run.rightRefused();
    if (written && !refused) {
        drainSessionHrv();
        return;
    }
    on_actionStop_triggered();
    if (refused)
        QMessageBox::warning(this, tr("Error"),
                             tr("The recording was stopped: the signed-in user no longer has access to this patient."));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (ui)
        m_view->watchOverviewMouse(event);

    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_keys.press(key->key(), key->isAutoRepeat(),
                         m_state.recording() && !m_state.reviewing() && ui && ui->actionEvents->isChecked()))
            return true;
    } else if (type == QEvent::KeyRelease) {
        if (m_keys.release(static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
