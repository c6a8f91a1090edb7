#include "mainwindow/MainWindow.h"

#include "mainwindow/review/ReviewSession.h"
#include "clinic/store/Store.h"
#include "mainwindow/SessionMediaBar.h"

void MainWindow::WireSessionMedia()
{
    SessionMediaBar::Hooks hooks;
    hooks.canRecord = [this] {
        return m_recording.load() && m_recordingRight.check(m_currentSessionId) != Clinic::Access::Refused;
    };
    hooks.elapsedMs = [this] { return m_recordingTimeline.elapsedMs(); };
    hooks.currentSessionId = [this] { return m_currentSessionId; };
    hooks.mayExport = [this](int sessionId) {
        return m_review && sessionId > 0 && m_currentSessionId == sessionId && Clinic::canSession(sessionId, true);
    };
    hooks.videoPath = [this] { return m_reviewSession->videoPath(); };
    hooks.videoOffset = [this] { return m_reviewSession->videoOffset(); };
    m_sessionMedia = new SessionMediaBar(this, m_settingsPath, std::move(hooks));
}

TrainingSessionAudio* MainWindow::SessionAudio() const
{
    return m_sessionMedia->audio();
}

QString MainWindow::SessionAudioPath() const
{
    return m_sessionMedia->SessionAudioPath();
}

qint64 MainWindow::ReviewAudioOffset() const
{
    return m_sessionMedia->ReviewAudioOffset();
}

void MainWindow::ExportSessionMedia()
{
    m_sessionMedia->ExportSessionMedia();
}
