/*
 * Creates the session media bar and forwards the window's audio and export calls to it.
 * WireSessionMedia has to run first, because the other methods dereference the m_sessionMedia it
 * sets.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/review/ReviewSession.h"
#include "clinic/store/Store.h"
#include "mainwindow/SessionMediaBar.h"

void MainWindow::WireSessionMedia()
{
    SessionMediaBar::Hooks hooks;
    // The hooks capture the window, not values, so each call reads the recording state, clock and
    // review video as they are then.
    hooks.canRecord = [this] {
        return m_state.recording() && !m_run.rightRefused();
    };
    hooks.elapsedMs = [this] { return m_recordingTimeline.elapsedMs(); };
    hooks.videoPath = [this] { return m_reviewSession->videoPath(); };
    hooks.videoOffset = [this] { return m_reviewSession->videoOffset(); };
    m_sessionMedia = new SessionMediaBar(this, m_settingsPath, m_state, std::move(hooks));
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
