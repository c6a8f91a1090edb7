/*
 * Collects the reviewed session's video and audio paths with their offsets and passes them to the
 * interactive export, together with a check that the export is still permitted.
 */
#include "mainwindow/MainWindow.h"

#include "clinic/store/Store.h"
#include "mainwindow/ExportSessionMedia.h"

#include <QPushButton>

void MainWindow::ExportSessionMedia()
{
    // Fixed at the start, so a later change of session makes the check fail.
    const int sessionId = m_currentSessionId;
    // Review still on, the same session, and the user may still see it.
    const auto stillAllowed = [this, sessionId] {
        return m_review && sessionId > 0 && m_currentSessionId == sessionId && Clinic::canSession(sessionId, true);
    };
    if (!stillAllowed())
        return;
    SessionMediaSources sources;
    sources.sessionId = sessionId;
    sources.videoPath = m_reviewVideoPath;
    sources.videoOffsetMs = m_reviewVideoOffset;
    sources.audioPath = SessionAudioPath();
    sources.audioOffsetMs = ReviewAudioOffset();
    ExportSessionMediaInteractively(this, findChild<QPushButton*>(QStringLiteral("exportSessionMedia")), sources,
                                    stillAllowed);
}
