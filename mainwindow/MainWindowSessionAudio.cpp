#include "mainwindow/MainWindow.h"

#include "clinic/store/Store.h"
#include "mainwindow/RecordingSideFiles.h"
#include "mainwindow/TrainingSessionAudio.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>

namespace {

// The recording guard and Stop see the capture through this: a write that
// failed (or met the data limit) and an input that failed while capturing.
class CaptureRecorder final : public SessionAudioRecorder
{
public:
    explicit CaptureRecorder(TrainingSessionAudio& audio) : m_audio(audio) {}
    bool writeFailed() const override { return m_audio.fileOpen() && m_audio.halted(); }
    bool captureInterrupted() const override { return m_audio.interrupted(); }
    bool stopCapture() override { return m_audio.stopCapture(); }

private:
    TrainingSessionAudio& m_audio;
};

}

void MainWindow::BuildSessionAudio()
{
    m_trainingSessionAudio = new TrainingSessionAudio(m_settingsPath, this);
    m_trainingSessionAudio->setObjectName(QStringLiteral("trainingSessionAudio"));
    m_trainingSessionAudio->canRecord = [this] { return CanRecordAudio(); };
    m_trainingSessionAudio->elapsedMs = [this] { return m_recordingTimeline.elapsedMs(); };
    // In front of "Export recording", which exports what it loads.
    QAction* before = nullptr;
    for (QAction* action : m_sessionMediaBar->actions()) {
        QWidget* widget = m_sessionMediaBar->widgetForAction(action);
        if (widget && widget->objectName() == QLatin1String("exportSessionMedia"))
            before = action;
    }
    if (before)
        m_sessionMediaBar->insertWidget(before, m_trainingSessionAudio);
    else
        m_sessionMediaBar->addWidget(m_trainingSessionAudio);
    m_sessionAudioRecorder = std::make_unique<CaptureRecorder>(*m_trainingSessionAudio);
    m_sessionAudio = m_sessionAudioRecorder.get();
}

void MainWindow::EndSessionAudio()
{
    if (!m_trainingSessionAudio)
        return;
    m_trainingSessionAudio->stopCapture();
    m_trainingSessionAudio->releaseManualPlayback();
    // The hooks reach into the window, which is going.
    m_trainingSessionAudio->canRecord = nullptr;
    m_trainingSessionAudio->elapsedMs = nullptr;
}

bool MainWindow::PrepareSessionAudio()
{
    return !m_trainingSessionAudio || m_trainingSessionAudio->prepareCapture();
}

bool MainWindow::StartSessionAudio(const QString& exportFolder)
{
    return !m_trainingSessionAudio
        || m_trainingSessionAudio->startCapture(exportFolder, m_currentSessionId, m_sessionStartTime);
}

void MainWindow::LoadSessionAudioReview(int sessionId)
{
    if (m_trainingSessionAudio)
        m_trainingSessionAudio->loadReview(RuntimeExportDirPath(), sessionId);
}

void MainWindow::SetSessionAudioMode(bool review)
{
    if (m_trainingSessionAudio)
        m_trainingSessionAudio->setMode(review);
}

void MainWindow::SyncSessionAudioReview(qint64& t, bool& playing, double& rate, int& direction)
{
    if (!m_trainingSessionAudio)
        return;
    m_trainingSessionAudio->sync(t, playing, rate, direction);
    if (m_trainingSessionAudio->manualPlayback()) {
        t = m_trainingSessionAudio->conversationTime();
        playing = m_trainingSessionAudio->conversationPlaying();
        rate = 1.0;
        direction = 1;
    }
}

void MainWindow::ReleaseConversation()
{
    if (m_trainingSessionAudio)
        m_trainingSessionAudio->releaseManualPlayback();
}

QString MainWindow::SessionAudioPath() const
{
    return m_trainingSessionAudio ? m_trainingSessionAudio->conversationPath() : QString();
}

qint64 MainWindow::ReviewAudioOffset() const
{
    return m_trainingSessionAudio ? m_trainingSessionAudio->reviewAudioOffset() : 0;
}
