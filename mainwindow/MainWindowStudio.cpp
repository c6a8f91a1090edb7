#include "mainwindow/MainWindow.h"

#include "clinic/store/Store.h"
#include "common/Clock.h"
#include "mainwindow/RecordingSideFiles.h"
#include "training/StudioSession.h"
#include "training/studio/TrainingSessionTimer.h"
#include "training/studio/TrainingStudio.h"

#include <QApplication>
#include <QMessageBox>
#include <QStatusBar>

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

void MainWindow::BuildStudioSession()
{
    Clock& clock = m_options.clock ? *m_options.clock : Clock::System();
    m_studioSession = new Training::StudioSession(clock, this);
    m_studioSession->setObjectName(QStringLiteral("trainingStudioSession"));
    m_trainingRecord = new StudioRecord(*m_studioSession);

    m_sessionTimer = new TrainingSessionTimer(m_settingsPath, clock, this);
    statusBar()->addPermanentWidget(m_sessionTimer);

    // Both stop only a recording, never a review: a deadline or a completed
    // plan that comes due while a review is open has nothing to stop.
    m_studioSession->requestStop = [this] { RequestStop(); };
    m_sessionTimer->requestStop = [this] { RequestStop(); };
    m_studioSession->sampleCount = [this] { return StudioSampleCount(); };
    m_studioSession->seekReview = [this](int sessionId, qint64 ms, int sample) {
        SeekReviewFromStudio(sessionId, ms, sample);
    };
    // The studio warns from inside its tick and its writes; a nested event
    // loop there would let the recording guard stop the recording halfway
    // through a write, so the warning does not wait for the user.
    m_studioSession->warn = [this](const QString& title, const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    m_studioSession->beep = [] { QApplication::beep(); };
}

// The studio's record and the countdown start beside the recording, at its
// session id, folder and start time. False when the recording no longer runs
// afterwards, so the start does not go on with a stopped session.
bool MainWindow::StartStudioRun(const QString& exportFolder)
{
    m_studioSession->begin(exportFolder, m_currentSessionId, m_sessionStartTime);
    m_sessionTimer->start();
    return m_recording.load() && m_currentSessionId > 0;
}

void MainWindow::LoadStudioReview(int sessionId)
{
    m_studioSession->loadReview(RuntimeExportDirPath(), sessionId);
    std::vector<ReviewTimePoint> studioTimeMap;
    for (const Training::Timeline::Point& point : m_studioSession->reviewTimeMap().points())
        studioTimeMap.push_back({point.ms, point.sample});
    m_replay.setStudioTimeMap(std::move(studioTimeMap));
}

void MainWindow::SeekReviewFromStudio(int sessionId, qint64 ms, int sample)
{
    if (!m_review || sessionId != m_currentSessionId || !Clinic::canSession(sessionId, true))
        return;
    SeekReviewSample(sample);
    m_replay.placeCursor(ms < 1 ? 0 : ms);
    UpdateReviewVideoPreview();
}

void MainWindow::StudioAcceptBeat(const HRVGraphPacket& beat)
{
    m_studioSession->acceptHr(static_cast<double>(beat.hr), beat.p1, beat.fake != 0, m_activeDeviceModel);
}

bool MainWindow::StudioValidatePlan()
{
    return m_studioSession->validatePlan();
}

void MainWindow::StudioSetMode(bool review, bool recording)
{
    m_studioSession->setMode(review, recording);
    if (!recording)
        m_sessionTimer->setVisible(!review);
}

void MainWindow::StudioClearSession()
{
    m_studioSession->clearSession();
    // Clearing the studio's session also puts its dialog away.
    if (m_trainingStudio)
        m_trainingStudio->hide();
}

void MainWindow::StudioStopTimer()
{
    m_sessionTimer->stop();
}

// Closing the window ends a running plan and writes its record once more
// when the last write failed; the countdown stops with it.
void MainWindow::EndStudioRun()
{
    if (m_studioSession) {
        // No box can come up over a window that is going away.
        m_studioSession->warn = nullptr;
        m_studioSession->endForStop();
        m_studioSession->requestStop = nullptr;
        m_studioSession->sampleCount = nullptr;
        m_studioSession->seekReview = nullptr;
    }
    if (m_sessionTimer) {
        m_sessionTimer->stop();
        m_sessionTimer->requestStop = nullptr;
    }
}
