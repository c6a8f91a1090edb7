#include "mainwindow/MainWindow.h"

#include "common/WorkingDir.h"
#include "device/DeviceEngine.h"
#include "hrv/HRVEngine.h"
#include "recording/SaverEngine.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

void MainWindow::on_actionStart_New_Session_triggered()
{
}

void MainWindow::on_actionReview_Session_triggered()
{
}

void MainWindow::on_actionUpdate_Customers_triggered()
{
}

void MainWindow::on_actionUpdate_Questions_List_triggered()
{
}

// Ends a recording (or leaves a review). Runs once at a time, and clears
// the recording flag first, so a failure that several ticks notice stops
// the recording once.
void MainWindow::on_actionStop_triggered()
{
    if (m_stopInProgress || (!m_recording.load() && !m_review && m_currentSessionId <= 0))
        return;
    m_stopInProgress = true;
    struct ClearOnExit
    {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    } clear{m_stopInProgress};

    m_recording.store(false);
    m_hrvEngine.StopSession();
    if (!m_review)
        drainSessionHrv();

    const bool wasReviewing = m_review;
    const int sessionId = m_currentSessionId;

    m_recording.store(false);
    const bool filesSaved = m_saverEngine.StopSession();
    if (!filesSaved) {
        QMessageBox::warning(this, tr("Error"),
                             tr("The recording could not be saved. Free disk space and press Stop to retry."));
        return;
    }

    m_deviceEngine.sessionActive.store(false);
    m_deviceEngine.sessionStateRequested.store(true);

    SetMainMode(false, true);
    m_currentSessionId = -1;
    m_review = false;
    if (!wasReviewing && sessionId > 0)
        StartPostSessionProcessing(sessionId);
}

void MainWindow::on_actionExport_triggered()
{
}

void MainWindow::on_actionCamera_triggered(bool checked)
{
    if (m_review)
        return;
    m_cameraMonitor = checked;
    ui->cameraSignals->setVisible(checked);
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

void MainWindow::on_actionOpen_CSV_Folder_triggered()
{
    const QString folder = GetWorkingDirPath() + QStringLiteral("export");
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
}
