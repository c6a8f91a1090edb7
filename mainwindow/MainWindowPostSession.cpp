/*
 * Handles what surrounds a session: exports, the analysis that follows a recording, the customer
 * and question dialogs, and closing the window. The export object is built on first use and reads
 * the window through callbacks. Closing stops the session, waits for the analysis and ends the
 * upload, in that order, and each step can still keep the window open except the last. Dialogs
 * pause the live data or mark the window busy while they run.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/RuntimeTargets.h"

#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "feeds/Communication.h"
#include "legacy/Customers.h"
#include "legacy/Questions.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/SessionExport.h"
#include "mainwindow/PostSessionWork.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>
#include <QUrl>

#include <chrono>

// Created on the first call and reused afterwards. The hooks capture the window and read its state
// when called, so the export sees the current session id and blocks, not those from the time of
// creation.
SessionExport& MainWindow::SessionExports()
{
    if (!m_sessionExport) {
        SessionExport::Window hooks;
        hooks.parent = this;
        hooks.statusBar = statusBar();
        hooks.busy = [this] { return m_state.busy(SessionState::Busy::Operation); };
        hooks.setBusy = [this](bool busy) { m_state.setBusy(SessionState::Busy::Operation, busy); };
        hooks.currentSessionId = [this] { return m_state.sessionId(); };
        hooks.newerDevice = [this] { return m_blocks.NewerDeviceBlocks(); };
        hooks.takeSnapshot = [this](SessionSnapshot& out) { out = CopySessionSnapshot(); };
        hooks.blockPens = [this] { return QList<QPen>(m_blocks.pens().begin(), m_blocks.pens().end()); };
        m_sessionExport = std::make_unique<SessionExport>(m_database, hooks);
    }
    return *m_sessionExport;
}

void MainWindow::processSessionEndClinicalSafe(int sessionId)
{
    if (m_postSession)
        m_postSession->Start(sessionId);
}

// Returns true when no analysis is pending or it has finished, false when the user cancelled the
// wait. Cancelling ends only the waiting here; the loop sends no stop to the analysis.
bool MainWindow::waitForSessionAnalysis()
{
    if (!m_postSession || !m_postSession->Pending())
        return true;
    // Minimum and maximum are both 0, which makes Qt show a busy indicator without a percentage.
    QProgressDialog dialog(QCoreApplication::translate("MainWindow", "Finalizing session analysis..."),
                           QCoreApplication::translate("TrainingSessionAudio", "Cancel"), 0, 0, this);
    dialog.setObjectName(QStringLiteral("sessionAnalysisWait"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(200);
    // Each round waits up to 20 ms for the work and then handles events for up to about 10 ms, so
    // the dialog repaints and Cancel is noticed.
    while (!m_postSession->WaitFor(std::chrono::milliseconds(20))) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (dialog.wasCanceled()) {
            dialog.close();
            return false;
        }
    }
    dialog.close();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Refused first, so every early return below leaves the window open; only the last line
    // accepts.
    event->ignore();
    if (m_state.busy())
        return;
    if (m_state.recording() || m_state.reviewing() || m_state.sessionId() > 0)
        on_actionStop_triggered();
    // Stop could not save and has said why; closing would lose the recording.
    if (m_state.sessionId() > 0)
        return;
    // The wait below processes events, so a second close request can arrive during it; the busy
    // check above then turns it away.
    const SessionState::BusyScope busy(m_state, SessionState::Busy::Operation);
    // A long analysis catch-up finishes its current session only; the rest
    // waits for the next start.
    if (m_postSession)
        m_postSession->SetClosing();
    if (!waitForSessionAnalysis())
        return;
    EndUpload();
    event->accept();
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

void MainWindow::on_actionOnOff_triggered(bool checked)
{
    if (Communication* link = m_options.serverLink)
        link->SetUserOpinionForDataTransmition(checked);
}

void MainWindow::on_actionOpen_CSV_Folder_triggered()
{
    if (!Clinic::canManage())
        return;
    const QString folder = RuntimeExportDirPath();
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void MainWindow::on_actionExport_triggered()
{
    SessionExports().ExportData(false);
}

void MainWindow::on_actionActionSaveJpeg_triggered()
{
    SessionExports().ExportPicture();
}

void MainWindow::on_actionUpdate_Customers_triggered()
{
    if (m_state.busy())
        return;
    if (!Clinic::enabled) {
        // setPaused returns the earlier state, so a pause that was already on is still on after
        // the dialog.
        const bool wasPaused = m_state.setPaused(true);
        openClinicalCustomersPage();
        m_state.setPaused(wasPaused);
        return;
    }
    if (m_state.recording() || m_state.reviewing()) {
        QMessageBox::information(this, tr("Clinic"),
                                 tr("Finish recording or close review before opening the clinic."));
        return;
    }
    // Compared after the dialog: if another user is signed in by then, the previous user's data is
    // cleared and the idle view rebuilt.
    const int userBefore = Clinic::identity.id;
    {
        const SessionState::BusyScope busy(m_state, SessionState::Busy::Operation);
        Clinic::Workspace workspace(Clinic::database, this);
        if (workspace.ready)
            workspace.exec();
    }
    if (Clinic::identity.id != userBefore) {
        ClearOldData();
        SetMainMode(false, true);
    }
    // Without a signed-in user the window does not stay open, whether or not the workspace could
    // be shown.
    if (!Clinic::loggedIn())
        close();
}

void MainWindow::openClinicalCustomersPage()
{
    if (Clinic::enabled) {
        Clinic::Workspace workspace(Clinic::database, this);
        if (workspace.ready)
            workspace.exec();
        return;
    }
    // Exactly 1 selects the older dialog; an unset or non-numeric variable reads as 0 and opens
    // the clinical browser.
    if (qEnvironmentVariableIntValue("OV_LEGACY_CUSTOMERS_UI") == 1) {
        Customers customers(&m_database, this);
        customers.exec();
        return;
    }
    ClinicalCustomersWindow browser(this, false, false);
    browser.exec();
}

void MainWindow::on_actionUpdate_Questions_List_triggered()
{
    // A pause the user set stays after the dialog.
    const bool wasPaused = m_state.setPaused(true);
    Questions questions(&m_database, this);
    questions.exec();
    m_state.setPaused(wasPaused);
}
