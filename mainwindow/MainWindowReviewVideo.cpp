#include "mainwindow/MainWindow.h"

#include "mainwindow/SessionMediaBar.h"
#include "mainwindow/review/ReviewVideoDock.h"

void MainWindow::ResetReviewVideoPreview()
{
    m_videoDock->reset();
}

void MainWindow::UpdateReviewVideoPreview()
{
    m_videoDock->ensure();
    if (!m_state.mayUseReviewed()) {
        m_sessionMedia->ReleaseConversation();
        m_videoDock->stop();
        return;
    }
    bool playing = m_replay.running() && !m_replay.paused();
    qint64 t = m_replay.cursorTime();
    double rate = m_replay.speed();
    int direction = m_replay.direction();
    m_sessionMedia->SyncSessionAudioReview(t, playing, rate, direction);
    m_videoDock->follow(t, playing, rate, direction);
}

const QString& MainWindow::ReviewVideoPath() const
{
    return m_videoDock->path();
}

qint64 MainWindow::ReviewVideoOffset() const
{
    return m_videoDock->offset();
}

QWidget* MainWindow::ReviewVideoPanel() const
{
    return m_videoDock->panel();
}
