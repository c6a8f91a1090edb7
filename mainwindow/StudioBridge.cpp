#include "mainwindow/StudioBridge.h"

#include "common/Clock.h"
#include "mainwindow/RecordingSideFiles.h"
#include "recording/HRVGraphPacket.h"
#include "training/StudioSession.h"
#include "training/studio/AttentionTask.h"
#include "training/studio/GraphViewsPanel.h"
#include "training/studio/PatientDisplayController.h"
#include "training/studio/PatientScreenChoice.h"
#include "training/studio/StudioExports.h"
#include "training/studio/TrainingSessionTimer.h"
#include "training/studio/TrainingStudio.h"
#include "training/studio/WorkshopPanel.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>

namespace {

// The recording guard and Stop see the studio's record through the same
// interface as any other side file of a recording.
class StudioRecord : public QObject, public TrainingRecordWriter
{
public:
    explicit StudioRecord(Training::StudioSession& session) : QObject(&session), m_session(session) {}

    bool saveFailed() const override { return m_session.saveFailed(); }
    bool hasRecordPath() const override { return !m_session.recordPath().isEmpty(); }
    void end() override { m_session.end(); }
    bool persist() override { return m_session.persist(); }
    bool endForStop() override { return m_session.endForStop(); }

private:
    Training::StudioSession& m_session;
};

}

StudioBridge::StudioBridge(QMainWindow* window, const QString& settingsPath, Clock& clock, const SessionState& state,
                           Hooks hooks)
    : QObject(window), m_window(window), m_settingsPath(settingsPath), m_state(state), m_hooks(std::move(hooks))
{
    m_action = new QAction(window->style()->standardIcon(QStyle::SP_ComputerIcon),
                           QCoreApplication::translate("TrainingStudio", "Training studio"), window);
    m_action->setObjectName(QStringLiteral("trainingStudioAction"));
    buildSession(clock);
    buildDialog();
}

void StudioBridge::buildSession(Clock& clock)
{
    m_session = new Training::StudioSession(clock, m_window);
    m_session->setObjectName(QStringLiteral("trainingStudioSession"));
    m_record = new StudioRecord(*m_session);

    m_timer = new TrainingSessionTimer(m_settingsPath, clock, m_window);
    m_window->statusBar()->addPermanentWidget(m_timer);

    // Both stop only a recording, never a review: a deadline or a completed
    // plan that comes due while a review is open has nothing to stop.
    m_session->requestStop = [this] { requestStop(); };
    m_timer->requestStop = [this] { requestStop(); };
    m_session->sampleCount = m_hooks.sampleCount;
    m_session->seekReview = m_hooks.seekReview;
    m_session->runRead = m_hooks.runRead;
    // The studio warns from inside its tick and its writes; a nested event
    // loop there would let the recording guard stop the recording halfway
    // through a write, so the warning does not wait for the user.
    m_session->warn = [window = m_window](const QString& title, const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    m_session->beep = [] { QApplication::beep(); };
}

// The one studio dialog of the window: the action shows it (the window
// connects it), its graph views list and switch the window's graphs.
void StudioBridge::buildDialog()
{
    m_dialog = new TrainingStudio(m_settingsPath, *m_session, m_window);
    GraphViewsPanel* views = m_dialog->graphViews();
    views->bindings = m_hooks.bindings;
    views->applyView = m_hooks.applyView;

    // The patient display and the attention exercises belong to the studio;
    // its buttons reach them through its hooks.
    auto* display = new PatientDisplayController(m_settingsPath, *m_session, m_dialog);
    auto* choice = new PatientScreenChoice(m_settingsPath);
    choice->setObjectName(QStringLiteral("patientScreenChoice"));
    m_dialog->setPatientScreenChooser(choice);
    connect(choice, &QComboBox::activated, display, [display, choice](int index) {
        display->chooseScreen(choice->itemData(index).toString());
    });
    m_dialog->openPatientDisplay = [display] { display->open(); };
    WorkshopPanel::attach(*m_dialog, *m_session, *display, m_settingsPath);
    m_dialog->startAttentionTask = [session = m_session, dialog = m_dialog] {
        AttentionTask::showForSession(*session, dialog);
    };
    bindExports();
    m_dialog->updateHooks();
}

// The studio's report and beat exports reach the reviewed session only
// through these checks: the session must be the one under review and the
// signed-in user must be allowed to open it.
void StudioBridge::bindExports()
{
    m_dialog->exportPlanReport = [dialog = m_dialog, &state = m_state] {
        StudioExports::exportReport(*dialog, [&state](int sessionId) { return state.mayUseReviewed(sessionId); });
    };
    m_dialog->exportBeatData = [dialog = m_dialog, exportBeats = m_hooks.exportBeats] {
        StudioExports::exportBeatData(*dialog, exportBeats);
    };
}

void StudioBridge::begin(const QString& exportFolder, int sessionId, qint64 startTime)
{
    m_session->begin(exportFolder, sessionId, startTime);
    m_timer->start();
}

std::vector<ReviewTimePoint> StudioBridge::loadReview(const QString& exportFolder, int sessionId)
{
    m_session->loadReview(exportFolder, sessionId);
    std::vector<ReviewTimePoint> studioTimeMap;
    for (const Training::Timeline::Point& point : m_session->reviewTimeMap().points())
        studioTimeMap.push_back({point.ms, point.sample});
    return studioTimeMap;
}

void StudioBridge::acceptBeat(const HRVGraphPacket& beat)
{
    m_session->acceptHr(static_cast<double>(beat.hr), beat.p1, beat.fake != 0, m_hooks.activeDeviceModel());
}

bool StudioBridge::validatePlan()
{
    return m_session->validatePlan();
}

void StudioBridge::setMode(SessionState::Mode mode)
{
    const bool review = mode == SessionState::Mode::Review;
    const bool recording = mode == SessionState::Mode::Recording || mode == SessionState::Mode::Paused;
    m_session->setMode(review, recording);
    if (!recording)
        m_timer->setVisible(!review);
}

void StudioBridge::requestStop()
{
    if (m_state.recording() && !m_state.reviewing() && m_hooks.requestStop)
        m_hooks.requestStop();
}

void StudioBridge::clear()
{
    m_session->clearSession();
    if (m_dialog)
        m_dialog->hide();
}

void StudioBridge::stopTimer()
{
    m_timer->stop();
}

void StudioBridge::end()
{
    if (m_session) {
        // No box can come up over a window that is going away.
        m_session->warn = nullptr;
        m_session->endForStop();
        m_session->requestStop = nullptr;
        m_session->sampleCount = nullptr;
        m_session->seekReview = nullptr;
    }
    if (m_timer) {
        m_timer->stop();
        m_timer->requestStop = nullptr;
    }
}
