#include "mainwindow/MainWindow.h"
#include "mainwindow/PostSessionWork.h"
#include "mainwindow/MainWindowParts.h"

#include "mainwindow/DisplayView.h"
#include "mainwindow/SessionMediaBar.h"
#include "mainwindow/StudioBridge.h"
#include "mainwindow/face/FaceMonitor.h"

#include "clinic/store/Store.h"
#include "device/DeviceEngine.h"
#include "feeds/WebEngine.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/SessionExport.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QTimer>

// The entry point stops the engine threads before it destroys the window, so
// no listener call is in progress here; the listener slots are cleared anyway
// so that a late call finds none.
MainWindow::~MainWindow()
{
    // Its thread ends before anything it reports to goes.
    m_faceMonitor->destroyClient();
    if (m_studio)
        m_studio->end();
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
    if (m_postSession)
        m_postSession->Finish();
}

MainWindow::Parts MainWindow::parts()
{
    return Parts{m_blocks, m_derived, m_derivedActions, m_reviewSession->replay(), m_view->plotFrame(),
                 m_view->overview(), m_beatExport, m_state, *m_faceMonitor, *m_cameraChooser, *m_reviewSession, m_live,
                 *m_view, m_run, m_deviceModel, m_recordingTimeline};
}

void MainWindow::StartPostSessionProcessing(int legacySessionId)
{
    if (m_postSession)
        m_postSession->StartProcessing(legacySessionId);
}

