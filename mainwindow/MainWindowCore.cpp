#include "mainwindow/MainWindow.h"

#include "mainwindow/SessionMediaBar.h"
#include "mainwindow/FaceMonitor.h"

#include "clinic/store/Store.h"
#include "common/WorkingDir.h"
#include "device/DeviceEngine.h"
#include "feeds/WebEngine.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/SessionExport.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

// The entry point stops the engine threads before it destroys the window, so
// no listener call is in progress here; the listener slots are cleared anyway
// so that a late call finds none.
MainWindow::~MainWindow()
{
    // Its thread ends before anything it reports to goes.
    m_faceMonitor->destroyClient();
    EndStudioRun();
    m_sessionMedia->EndSessionAudio();
    qApp->removeEventFilter(this);
    if (ui && ui->questionsView)
        ui->questionsView->viewport()->removeEventFilter(this);

    m_deviceEngine.listener.store(nullptr);
    m_hrvEngine.listener.store(nullptr);

    WebEngine* web = m_webEngine.exchange(nullptr);
    if (web)
        web->Stop();
    // The link outlives the window and still sends this at shutdown.
    EndUpload();

    delete ui;
    ui = nullptr;
    delete web;
    delete m_displayTimer;
    m_displayTimer = nullptr;

    // Each future waits for its task, so the window outlives every analysis
    // that still writes to the workspace.
    m_closing->store(true);
    while (!m_pendingAnalyses.empty()) {
        if (m_pendingAnalyses.back().valid())
            m_pendingAnalyses.back().wait();
        m_pendingAnalyses.pop_back();
    }
}

void MainWindow::StartPostSessionProcessing(int legacySessionId)
{
    const SessionEndProcessorFactory factory = m_options.clinicalProcessor;
    if (!factory)
        return;
    const QString folder = GetWorkingDirPath();
    const std::wstring dbPath = QDir::toNativeSeparators(folder + QStringLiteral("Orvane.db")).toStdWString();
    const std::wstring workingFolder = QDir::toNativeSeparators(folder).toStdWString();
    m_pendingAnalyses.push_back(std::async(std::launch::async, [factory, dbPath, workingFolder, legacySessionId] {
        // A failing task must not take the program with it.
        try {
            if (std::unique_ptr<SessionEndProcessor> processor = factory(dbPath, workingFolder))
                processor->ProcessSessionEndSafe(legacySessionId);
        } catch (...) {
        }
    }));
}

bool MainWindow::CanRecordAudio()
{
    return m_recording.load() && m_recordingRight.check(m_currentSessionId) != Clinic::Access::Refused;
}

int MainWindow::StudioSampleCount()
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    const std::size_t n = m_displaySeries[0].size();
    return n == 0 ? 0 : static_cast<int>(n - 1);
}

bool MainWindow::CanUseReviewSession(int sessionId) const
{
    return m_review && sessionId == m_currentSessionId && Clinic::canSession(sessionId, true);
}

void MainWindow::RequestStop()
{
    if (m_recording.load() && !m_review)
        on_actionStop_triggered();
}

std::size_t MainWindow::DisplaySampleCount()
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    return m_displaySeries[0].size();
}
