#include "mainwindow/MainWindow.h"
#include "mainwindow/RuntimeTargets.h"

#include "common/Clock.h"
#include "common/OffGuiThread.h"
#include "mainwindow/StudioBridge.h"
#include "mainwindow/review/ReviewSession.h"

#include <QAction>

void MainWindow::WireStudioBridge()
{
    StudioBridge::Hooks hooks;
    hooks.requestStop = [this] { on_actionStop_triggered(); };
    hooks.sampleCount = [this] {
        const std::size_t n = DisplaySampleCount();
        return n == 0 ? 0 : static_cast<int>(n - 1);
    };
    hooks.seekReview = [this](int sessionId, qint64 ms, int sample) {
        if (!m_state.mayUseReviewed(sessionId))
            return;
        SeekReviewSample(sample);
        m_reviewSession->replay().placeCursor(ms < 1 ? 0 : ms);
        m_reviewSession->showCursor();
        UpdateReviewVideoPreview();
    };
    hooks.bindings = [this] { return GraphViewBindings(); };
    hooks.applyView = [this](const QList<QString>& names) { return ApplyGraphView(names); };
    hooks.exportBeats = [this](int sessionId, const QString& path) { return m_beatExport.save(sessionId, path); };
    hooks.activeDeviceModel = [this] { return m_deviceModel.active(); };
    // As the face data: nothing starts while a long record is read.
    hooks.runRead = [this](const std::function<void()>& work) {
        const SessionState::BusyScope busy(m_state, SessionState::Busy::Operation);
        runOffGuiThread(work);
    };
    Clock& clock = m_options.clock ? *m_options.clock : Clock::System();
    m_studio = new StudioBridge(this, m_settingsPath, clock, m_state, std::move(hooks));
    connect(m_studio->action(), &QAction::triggered, this, &MainWindow::ShowTrainingStudio);
}

void MainWindow::SetTrainingRecord(TrainingRecordWriter* record)
{
    m_studio->setRecord(record);
}

// The studio's record and the countdown start beside the recording, at its
// session id, folder and start time. False when the recording no longer runs
// afterwards, so the start does not go on with a stopped session.
bool MainWindow::StartStudioRun(const QString& exportFolder)
{
    m_studio->begin(exportFolder, m_state.sessionId(), m_run.startTime());
    return m_state.recording() && m_state.sessionId() > 0;
}

void MainWindow::LoadStudioReview(int sessionId)
{
    m_reviewSession->replay().setStudioTimeMap(m_studio->loadReview(RuntimeExportDirPath(), sessionId));
}
