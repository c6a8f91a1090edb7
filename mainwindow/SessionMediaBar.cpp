/*
 * Owns the bottom tool bar and passes the window's audio calls on to one session audio widget in
 * it. Until BuildSessionAudio has made that widget, the calls do nothing or answer with a neutral
 * value. The recording side reaches the same widget through the small adapter below. The window's
 * callbacks are copied into the widget when it is built and dropped by EndSessionAudio, while the
 * export calls its hooks anew on each request.
 */
#include "mainwindow/SessionMediaBar.h"

#include "mainwindow/ExportSessionMedia.h"
#include "mainwindow/live/SessionState.h"
#include "mainwindow/RecordingSideFiles.h"
#include "mainwindow/RuntimeTargets.h"
#include "mainwindow/TrainingSessionAudio.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>

namespace {

// The recording guard and Stop see the capture through this: a write that
// failed (or met the data limit) and an input that failed while capturing.
class CaptureRecorder final : public SessionAudioRecorder
{
public:
    explicit CaptureRecorder(TrainingSessionAudio& audio) : m_audio(audio) {}
    // A halt counts as a failed write only while a file is open; halted without a file answers
    // false.
    bool writeFailed() const override { return m_audio.fileOpen() && m_audio.halted(); }
    bool captureInterrupted() const override { return m_audio.interrupted(); }
    bool stopCapture() override { return m_audio.stopCapture(); }

private:
    TrainingSessionAudio& m_audio;
};

}

SessionMediaBar::SessionMediaBar(QMainWindow* window, const QString& settingsPath, const SessionState& state,
                                 Hooks hooks)
    : QObject(window), m_window(window), m_settingsPath(settingsPath), m_state(state), m_hooks(std::move(hooks))
{
    m_bar = new QToolBar(QCoreApplication::translate("MainWindow", "Session audio"), window);
    m_bar->setObjectName(QStringLiteral("sessionMediaBar"));
    m_bar->setMovable(false);
    window->addToolBar(Qt::BottomToolBarArea, m_bar);
}

// The header only forward-declares SessionAudioRecorder, and unique_ptr needs the whole type to
// delete it, so the destructor is defined here.
SessionMediaBar::~SessionMediaBar() = default;

void SessionMediaBar::BuildSessionAudio()
{
    m_trainingSessionAudio = new TrainingSessionAudio(m_settingsPath, m_state, m_window);
    m_trainingSessionAudio->setObjectName(QStringLiteral("trainingSessionAudio"));
    m_trainingSessionAudio->canRecord = m_hooks.canRecord;
    m_trainingSessionAudio->elapsedMs = m_hooks.elapsedMs;
    // In front of "Export recording", which exports what it loads.
    QAction* before = nullptr;
    // insertWidget wants the action that carries a widget, not the widget itself, so the button is
    // looked up through the bar's actions. The button has to be on the bar before this runs;
    // otherwise the audio widget goes to the end.
    for (QAction* action : m_bar->actions()) {
        QWidget* widget = m_bar->widgetForAction(action);
        if (widget && widget->objectName() == QLatin1String("exportSessionMedia"))
            before = action;
    }
    if (before)
        m_bar->insertWidget(before, m_trainingSessionAudio);
    else
        m_bar->addWidget(m_trainingSessionAudio);
    // The recorder keeps a reference to the widget, so it must not be used after the widget is
    // destroyed.
    m_sessionAudioRecorder = std::make_unique<CaptureRecorder>(*m_trainingSessionAudio);
}

void SessionMediaBar::EndSessionAudio()
{
    if (!m_trainingSessionAudio)
        return;
    // The capture ends while canRecord and elapsedMs are still set; they are cleared only
    // afterwards.
    m_trainingSessionAudio->stopCapture();
    m_trainingSessionAudio->releaseManualPlayback();
    // The hooks reach into the window, which is going.
    m_trainingSessionAudio->canRecord = nullptr;
    m_trainingSessionAudio->elapsedMs = nullptr;
}

bool SessionMediaBar::PrepareSessionAudio()
{
    // No widget counts as success here and in StartSessionAudio, so missing audio does not hold up
    // a recording.
    return !m_trainingSessionAudio || m_trainingSessionAudio->prepareCapture();
}

bool SessionMediaBar::StartSessionAudio(const QString& exportFolder, int sessionId, qint64 startTime)
{
    return !m_trainingSessionAudio
        || m_trainingSessionAudio->startCapture(exportFolder, sessionId, startTime);
}

void SessionMediaBar::LoadSessionAudioReview(int sessionId)
{
    if (m_trainingSessionAudio)
        m_trainingSessionAudio->loadReview(RuntimeExportDirPath(), sessionId);
}

void SessionMediaBar::SetSessionAudioMode(bool review)
{
    if (m_trainingSessionAudio)
        m_trainingSessionAudio->setMode(review);
}

void SessionMediaBar::SyncSessionAudioReview(qint64& t, bool& playing, double& rate, int& direction)
{
    if (!m_trainingSessionAudio)
        return;
    m_trainingSessionAudio->sync(t, playing, rate, direction);
    // Asked after sync, so playback that the user controls replaces all four values. A caller that
    // came in with rate 2.0 and direction -1 leaves with the conversation's time, rate 1.0 and
    // direction 1.
    if (m_trainingSessionAudio->manualPlayback()) {
        t = m_trainingSessionAudio->conversationTime();
        playing = m_trainingSessionAudio->conversationPlaying();
        rate = 1.0;
        direction = 1;
    }
}

void SessionMediaBar::ReleaseConversation()
{
    if (m_trainingSessionAudio)
        m_trainingSessionAudio->releaseManualPlayback();
}

QString SessionMediaBar::SessionAudioPath() const
{
    return m_trainingSessionAudio ? m_trainingSessionAudio->conversationPath() : QString();
}

qint64 SessionMediaBar::ReviewAudioOffset() const
{
    return m_trainingSessionAudio ? m_trainingSessionAudio->reviewAudioOffset() : 0;
}

void SessionMediaBar::ExportSessionMedia()
{
    const int sessionId = m_state.sessionId();
    // The id is fixed at the start, so the check handed to the export keeps asking about this
    // session even if the state has moved to another.
    const auto stillAllowed = [this, sessionId] { return m_state.mayUseReviewed(sessionId); };
    if (!stillAllowed())
        return;
    SessionMediaSources sources;
    sources.sessionId = sessionId;
    sources.videoPath = m_hooks.videoPath();
    sources.videoOffsetMs = m_hooks.videoOffset();
    sources.audioPath = SessionAudioPath();
    sources.audioOffsetMs = ReviewAudioOffset();
    ExportSessionMediaInteractively(m_window, m_window->findChild<QPushButton*>(QStringLiteral("exportSessionMedia")),
                                    sources, stillAllowed);
}
