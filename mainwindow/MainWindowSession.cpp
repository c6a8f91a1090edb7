#include "mainwindow/MainWindow.h"

#include "mainwindow/review/ReviewSession.h"
#include "mainwindow/StudioBridge.h"
#include "mainwindow/SessionMediaBar.h"
#include "clinic/store/Store.h"
#include "common/DurableFile.h"
#include "common/OffGuiThread.h"
#include "common/FileNames.h"
#include "common/WinShims.h"
#include "common/WorkingDir.h"
#include "device/DeviceEngine.h"
#include "feeds/Communication.h"
#include "hrv/HRVEngine.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/RecordingSideFiles.h"
#include "mainwindow/RuntimeTargets.h"
#include "mainwindow/review/ReviewLoader.h"
#include "media/RecordingTimeline.h"
#include "media/SessionAudioFile.h"
#include "mainwindow/SessionExport.h"
#include "ui/TrainingToolbar.h"
#include "mainwindow/face/CameraChooser.h"
#include "mainwindow/face/FaceMonitor.h"
#include "media/FaceEmotionClient.h"
#include "media/FaceHelperHost.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QUrl>

#include <chrono>
#include <ctime>
#include <future>

QString MainWindow::BuildSessionExportBaseName(int sessionId) const
{
    if (sessionId < 1)
        return QString();
    int customerId = 0;
    int startTime = 0;
    if (!m_database.GetSession(sessionId, customerId, startTime))
        return QString();
    std::wstring name;
    std::wstring note;
    if (!m_database.GetCustomerName(customerId, name, note))
        return QString();
    return FileNames::datedName(QString::fromStdWString(name), QDateTime::fromSecsSinceEpoch(startTime));
}

void MainWindow::on_actionStart_New_Session_triggered()
{
    if (m_state.recording() || m_state.reviewing() || m_state.busy() || (m_cameraChooser && m_cameraChooser->busy())
        || m_state.sessionId() > 0)
        return;
    const SessionState::BusyScope starting(m_state, SessionState::Busy::Starting);

    if (!Clinic::loggedIn())
        return;
    if (!m_deviceEngine.IsConnected()) {
        QMessageBox box;
        box.setWindowIcon(QIcon(QStringLiteral(":/main/res/Orvane.png")));
        box.setText(tr("Please, connect sensor to the PC."));
        box.exec();
        return;
    }
    ui->actionStop->setText(tr("Stop"));

    // A recording of nothing is refused before anything is created: a replay
    // that has played to its end, or a sensor that stopped sending. Asked
    // before the patient is picked too, so the pick is not for nothing.
    const auto refuseStoppedSource = [this] {
        if (!m_run.sourceStopped())
            return false;
        QMessageBox::warning(this, tr("Error"),
                             m_run.sourceEnded()
                                 ? tr("The replay file has played to its end. Restart Orvane to record from it again.")
                                 : tr("No data has come from the sensor for two seconds. Check the sensor and start again."));
        return true;
    };
    if (refuseStoppedSource())
        return;

    int customerId = -1;
    std::wstring patientName;
    {
        ClinicalCustomersWindow browser(this, true, false);
        browser.exec();
        customerId = browser.selectedLegacyCustomerId();
        patientName = browser.selectedPatientDisplayName().toStdWString();
    }
    if (customerId <= 0)
        return;

    if (!m_studio->validatePlan())
        return;
    const bool firstStart = m_run.takeFirstStart();
    if (Communication* link = m_options.serverLink) {
        unsigned long v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
        std::string text;
        std::string host;
        std::string port;
        const bool ok = link->GetOrvaneParameters(v1, v2, v3, v4, v5, text, host, port);
        if (ok && firstStart) {
            bool parsed = false;
            const uint portNumber = QString::fromStdString(port).toUInt(&parsed, 10);
            if (parsed && portNumber != 0 && portNumber < 65536 && !host.empty())
                link->Reconnect(host, static_cast<unsigned short>(portNumber));
        }
    }

    if (!Clinic::loggedIn() || !m_deviceEngine.IsConnected())
        return;
    if (refuseStoppedSource())
        return;
    if (!m_sessionMedia->PrepareSessionAudio())
        return;
    FaceHelperHost* faceHelper = m_faceMonitor->helperHost();
    if (faceHelper && !faceHelper->PrepareFaceEmotionRecording()) {
        QMessageBox::warning(this, tr("Error"), tr("Camera helper could not be started."));
        return;
    }

    ClearOldData();
    m_deviceModel.takeShown();
    m_run.start();

    m_state.setSessionId(m_database.StartNewSession(customerId));
    if (m_state.sessionId() <= 0) {
        QMessageBox::warning(this, tr("Error"), tr("Could not start the session."));
        return;
    }

    // The row's id may be one a removed session had: its clock file must not
    // be taken over, nor the start fail halfway without a word.
    const QString exportFolder = RuntimeExportDirPath();
    QString leftover = RecordingTimeline::filePath(exportFolder, m_state.sessionId());
    if (!DurableFile::present(leftover))
        leftover = SessionMedia::audioLeftover(exportFolder, m_state.sessionId());
    if (!leftover.isEmpty()) {
        m_database.RemoveSession(m_state.sessionId());
        m_state.setSessionId(-1);
        QMessageBox::warning(this, tr("Error"),
                             tr("The export folder still holds the file %1 of an earlier session with the same number. "
                                "Move it elsewhere, then start the session again.")
                                 .arg(QDir::toNativeSeparators(leftover)));
        return;
    }

    // Face data is written once and never over an earlier file: a session
    // that could not store its frames must not start.
    const QString faceLeftover = m_faceMonitor->FaceDataLeftover(m_state.sessionId());
    if (!faceLeftover.isEmpty()) {
        m_database.RemoveSession(m_state.sessionId());
        m_state.setSessionId(-1);
        QMessageBox::warning(this, tr("Error"),
                             tr("The sessions folder still holds the file %1 of an earlier session with the same number. "
                                "Move it elsewhere, then start the session again.")
                                 .arg(QDir::toNativeSeparators(faceLeftover)));
        return;
    }

    if (Clinic::enabled) {
        Clinic::Store store(Clinic::database);
        if (!store.recordOperator(m_state.sessionId(), customerId)) {
            const QString reason = store.error;
            m_database.RemoveSession(m_state.sessionId());
            m_state.setSessionId(-1);
            SetMainMode(false, true);
            QMessageBox::warning(this, tr("Clinic"), reason);
            return;
        }
    }

    if (!m_saverEngine.StartSession(m_state.sessionId())) {
        m_database.RemoveSession(m_state.sessionId());
        m_state.setSessionId(-1);
        QMessageBox::warning(this, tr("Error"), tr("Could not create the recording files."));
        return;
    }
    // A new recording decides its block layout from its own first packet; a
    // start refused before this point keeps the idle toolbar as it was.
    PrepareRecordingBlocks();

    m_hrvEngine.SetSessionID(m_state.sessionId());
    m_state.setRecording(true);
    SetSessionMode();
    SetTitle(patientName);
    m_live.resetDrainedBeats();

    QDir().mkpath(exportFolder);
    const qint64 startTime = m_run.stampStartTime();

    if (!m_recordingTimeline.begin(exportFolder, m_state.sessionId(), startTime)) {
        on_actionStop_triggered();
        QMessageBox::warning(this, tr("Error"), tr("Could not create the recording files."));
        return;
    }
    // The widget's state line says why the audio could not start.
    if (!m_sessionMedia->StartSessionAudio(exportFolder, m_state.sessionId(), startTime)) {
        on_actionStop_triggered();
        return;
    }
    m_faceMonitor->BeginFaceEmotionSession(m_state.sessionId());
    if (faceHelper
        && !faceHelper->StartFaceEmotionSession(m_state.sessionId(), BuildSessionExportBaseName(m_state.sessionId()),
                                                  startTime)) {
        on_actionStop_triggered();
        QMessageBox::warning(this, tr("Error"), tr("Camera helper could not be started."));
        return;
    }

    if (m_state.recording() && m_state.sessionId() > 0 && StartStudioRun(exportFolder)) {
        m_deviceEngine.sessionActive.store(true);
        m_deviceEngine.sessionStateRequested.store(true);
        SetUploadFlag(true);
        // Only a recording that runs hides the window: a refused start
        // leaves it where its message can be read.
        if (m_options.minimizeOnStart) {
            QApplication::processEvents();
            setWindowState(Qt::WindowMinimized);
            QApplication::processEvents();
        }
        if (Communication* link = m_options.serverLink) {
            std::string narrowName;
            for (wchar_t c : patientName)
                narrowName.push_back(static_cast<char>(static_cast<unsigned int>(c) & 0xFF));
            const std::string text = "Orvane, Customer: " + std::to_string(customerId) + ", " + narrowName
                + ", Device model: " + m_deviceModel.active().toStdString();
            link->SendEvent(SESSION_START, text);
        }
        if (!m_options.executeOnStart.empty()) {
            QApplication::processEvents();
            LaunchConfiguredTarget(m_options.executeOnStart);
            QApplication::processEvents();
        }
    }
}

// Ends a recording (or leaves a review). Runs once at a time and clears the
// recording flag first, so a failure that several ticks notice stops the
// recording once. A failed save leaves the session in place for a retry.
void MainWindow::on_actionStop_triggered()
{
    if (m_state.busy(SessionState::Busy::Stopping)
        || (!m_state.recording() && !m_state.reviewing() && m_state.sessionId() <= 0))
        return;
    const SessionState::BusyScope stopping(m_state, SessionState::Busy::Stopping);
    m_reviewSession->cancelLoading();

    m_state.setRecording(false);
    // No sample is recorded from here on: the clock ends now, not once the
    // beats and files below are saved, however long a busy disk takes.
    if (!m_state.reviewing() && m_recordingTimeline.hasPath())
        m_recordingTimeline.end();
    FinishHrvSession();
    if (!m_state.reviewing())
        drainSessionHrv();
    // Beats the database would not take stay with the engine for the retry.
    const bool beatsSaved = m_hrvEngine.UnwrittenRows() == 0 || m_hrvEngine.RetryUnwritten();

    const bool audioSaved = !m_sessionAudio || m_sessionAudio->stopCapture();
    const bool recordSaved = !m_studio->record() || m_studio->record()->endForStop();
    m_studio->stopTimer();

    const bool wasReviewing = m_state.reviewing();
    const int sessionId = m_state.sessionId();
    FaceHelperHost* faceHelper = m_faceMonitor->helperHost();
    const bool helperRecordedVideo =
        faceHelper && m_faceMonitor->monitorOn() && !wasReviewing && faceHelper->FaceSessionVideoEnabled();
    StopReviewReplay(wasReviewing);

    m_state.setRecording(false);
    // Its files are synced to the disk, which a busy disk makes slow.
    const bool filesSaved = runOffGuiThread([this] { return m_saverEngine.StopSession(); });
    bool clockSaved = true;
    if (!wasReviewing && m_recordingTimeline.hasPath())
        clockSaved = m_recordingTimeline.finish(m_saverEngine.GetPacketCount());
    // Frames left in the buffer were not stored: the stop is retried.
    bool faceSaved = true;
    if (!wasReviewing && sessionId >= 1) {
        StopFaceEmotionSessionAndPersist(sessionId);
        faceSaved = !m_faceMonitor->FaceBuffer().hasFrames();
    }
    if (!filesSaved || !audioSaved || !recordSaved || !clockSaved || !faceSaved || !beatsSaved) {
        QMessageBox::warning(this, tr("Error"),
                             tr("The recording could not be saved. Free disk space and press Stop to retry."));
        return;
    }
    // The helper finishes the session video when it is stopped; the monitor
    // then gets a fresh one.
    if (helperRecordedVideo)
        faceHelper->RestoreAfterRecording();
    else if (m_faceMonitor->FaceClient() && m_faceMonitor->monitorOn())
        m_faceMonitor->FaceClient()->start();

    SessionExports().SetNameForExport(sessionId, BuildSessionExportBaseName(sessionId));

    EndUpload();

    // Without a session row there is nothing the files could be named after.
    if (m_options.autoExportCsv && !wasReviewing && sessionId > 0)
        SessionExports().ExportData(true);

    m_deviceEngine.sessionActive.store(false);
    m_deviceEngine.sessionStateRequested.store(true);

    ClearOldData();
    SetMainMode(false, true);
    m_state.setSessionId(-1);
    m_run.resetRight();

    if (m_options.minimizeOnStop && !wasReviewing) {
        QApplication::processEvents();
        setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
    }
    if (!m_options.executeOnStop.empty() && !wasReviewing) {
        QApplication::processEvents();
        LaunchConfiguredTarget(m_options.executeOnStop);
        QApplication::processEvents();
    }
    m_state.setReviewing(false);
    if (!wasReviewing && sessionId > 0)
        processSessionEndClinicalSafe(sessionId);
}

// The engine may still hold thousands of samples (a slow disk, a database
// another program holds); the window keeps drawing while it finishes them.
void MainWindow::FinishHrvSession()
{
    std::future<int> stopped = std::async(std::launch::async, [this] { return m_hrvEngine.StopSession(); });
    if (stopped.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready)
        return;
    QProgressDialog dialog(tr("Saving the session's beats..."), QString(), 0, 0, this);
    dialog.setObjectName(QStringLiteral("hrvFinishWait"));
    dialog.setCancelButton(nullptr);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(200);
    // No user input meanwhile: Stop has not yet decided what the session is.
    while (stopped.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    dialog.close();
}

void MainWindow::on_actionPause_triggered()
{
    // In a review the pause action pauses and resumes the replay.
    if (m_state.reviewing()) {
        onReviewReplayTriggered();
        return;
    }
    const bool paused = !m_state.paused();
    m_state.setPaused(paused);
    // The toolbar button shows the icon text, not the text.
    TrainingToolbar::caption(ui->actionPause, paused ? tr("Resume") : tr("Pause"));
    ui->actionPause->setIcon(TrainingToolbar::uniformIcon(
        QIcon(paused ? QStringLiteral(":/main/res/Start.png") : QStringLiteral(":/main/res/Pause.png"))));
}

void MainWindow::on_actionCamera_triggered(bool checked)
{
    // In a review the camera action opens and closes the video panel.
    if (m_state.reviewing()) {
        m_reviewSession->setVideoOpen(checked);
        UpdateReviewVideoPreview();
        return;
    }
    m_faceMonitor->SwitchCameraMonitor(checked);
}
