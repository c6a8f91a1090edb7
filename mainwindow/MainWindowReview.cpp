/*
 * Opens a recorded session for review and moves its data into the same live store and blocks that
 * a recording uses. The user picks a session, old data is cleared and the window paused, then the
 * review session reads the files and hands the result back through hooks. Audio, studio, toolbars
 * and title follow only if the review was really shown. The hooks must be wired before any review
 * is opened.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/RuntimeTargets.h"

#include "mainwindow/SessionMediaBar.h"

#include "clinic/store/Store.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/review/ReviewLoader.h"
#include "mainwindow/review/ReviewSession.h"
#include "mainwindow/SessionExport.h"
#include "mainwindow/SessionSourceRecord.h"
#include "mainwindow/DisplayView.h"
#include "recording/DetectorLog.h"
#include "ui_MainWindow.h"

#include <memory>

void MainWindow::WireReviewSession()
{
    // The review session knows the window only through these callbacks. They capture this, so the
    // window must be alive whenever one is called.
    ReviewSession::Hooks hooks;
    hooks.applyStep = [this](unsigned long n) { ApplyReviewReplaySample(n); };
    hooks.takeLoaded = [this](ReviewData& data) { TakeReviewData(data); };
    hooks.loadFaceData = [this](int sessionId) {
        const bool read = LoadFaceEmotionData(sessionId);
        // The loader made the replay's copies of the rest.
        m_reviewSession->replay().sources().face = m_live.faceCopy();
        return read;
    };
    hooks.cursorSample = [this] { return m_view->currentSample(); };
    hooks.firstShown = [this] { return m_view->scrollPosition(); };
    hooks.placeCursor = [this](std::uint64_t sample, int firstShown) { m_view->placeCursor(sample, firstShown); };
    hooks.pageSamples = [this] { return m_view->pageSamples(); };
    hooks.syncAudio = [this](qint64 ms, bool playing, double rate, int direction) {
        m_sessionMedia->SyncSessionAudioReview(ms, playing, rate, direction);
    };
    hooks.releaseAudio = [this] { m_sessionMedia->ReleaseConversation(); };
    hooks.exportFolder = [] { return RuntimeExportDirPath(); };
    hooks.exportBaseName = [this](int sessionId) { return BuildSessionExportBaseName(sessionId); };
    m_reviewSession = new ReviewSession(this, ui->actionPause, ui->actionCamera, m_database, m_sessionsFolder,
                                        m_options.reviewClock, m_state, std::move(hooks));
}

void MainWindow::on_actionReview_Session_triggered()
{
    // A session id without review means a recording still holds the window, so opening is refused.
    // While already reviewing, another session may be chosen.
    if (m_state.recording() || m_state.busy() || (m_state.sessionId() > 0 && !m_state.reviewing())
        || m_reviewSession->loading())
        return;
    StopReviewReplay(false);
    if (!Clinic::loggedIn())
        return;

    auto browser = std::make_unique<ClinicalCustomersWindow>(this, true, true);
    browser->exec();
    const int customerId = browser->selectedLegacyCustomerId();
    const int sessionId = browser->selectedLegacySessionId();
    const QString patientName = browser->selectedPatientDisplayName();
    // Covers a dialog closed without a choice as well as a session this user may not see. Nothing
    // has been cleared yet, so a review already on screen keeps its data, with its replay stopped.
    if (customerId <= 0 || sessionId <= 0 || !Clinic::canSession(sessionId, true))
        return;

    m_state.setSessionId(sessionId);
    m_state.setReviewing(true);
    ClearOldData();
    // Must follow ClearOldData, which ends by lifting the pause; in the other order live samples
    // would mix with the reviewed ones.
    m_state.setPaused(true);
    // What the listeners took between the clearing and the pause is live
    // data, not part of the reviewed session.
    m_live.clearStagedAndCamera(false);
    m_view->placeCursor(0, 0);
    StopReviewReplay(true);
    ClearBlocks();
    // The lambda is called on the spot so that the busy mark lasts just for the read. It is gone
    // before the stop below runs.
    const ReviewSession::Opened opened = [this, sessionId] {
        const SessionState::BusyScope reading(m_state, SessionState::Busy::Operation);
        return m_reviewSession->open(sessionId);
    }();
    if (opened != ReviewSession::Opened::Shown) {
        // A stop that cancelled the read has left the review already; the
        // wait dialog's Back leaves it here.
        if (opened == ReviewSession::Opened::Back && m_state.reviewing())
            on_actionStop_triggered();
        return;
    }
    m_sessionMedia->LoadSessionAudioReview(sessionId);
    LoadStudioReview(sessionId);
    // Needs the finished open, since the video path decides whether the camera controls are
    // offered.
    SetMainMode(true, !m_reviewSession->videoPath().isEmpty());
    SetTitle(patientName.toStdWString());
    SessionExports().SetNameForExport(sessionId, BuildSessionExportBaseName(sessionId));
    ResetReviewVideoPreview();
    UpdateReviewVideoPreview();
}

// Appends to the beats already held, so the caller clears them first if it wants this session
// alone.
void MainWindow::LoadIntervals(int sessionId)
{
    std::vector<HRVGraphPacket> beats;
    m_database.GetHRVPackages(sessionId, beats);
    m_live.appendBeats(std::move(beats));
}

void MainWindow::LoadRawData(int sessionId)
{
    ReviewData data;
    ReviewData::readSessionFiles(m_sessionsFolder, sessionId, data);
    m_live.appendRecorded(std::move(data.display), std::move(data.markers), data.camera);
    // A negative format builds no blocks; 0 builds the older kind and any other value the newer.
    if (data.firstFormat >= 0)
        FillBlocks(data.firstFormat != 0);
}

// Every series and the beats were emptied when the review opened, and the
// paused listeners add nothing since.
void MainWindow::TakeReviewData(ReviewData& data)
{
    // The loaded series are moved, not copied, so data must not be read for them afterwards.
    m_live.setBeats(std::move(data.beats));
    m_live.setRecorded(std::move(data.display), std::move(data.markers), std::move(data.camera));
    m_derived.rebuildFrom(std::move(data.derived));
    m_view->takeOverview(std::move(data.overview));
    if (data.firstFormat >= 0)
        FillBlocks(data.firstFormat != 0);
}

QString MainWindow::ResolveReviewVideoPath(int sessionId) const
{
    return m_reviewSession->resolveVideoPath(sessionId);
}

void MainWindow::onImportedSourceRecordClicked()
{
    const int sessionId = m_state.sessionId();
    if (m_state.busy(SessionState::Busy::Operation) || !m_state.mayUseReviewed(sessionId))
        return;
    const SessionState::BusyScope busy(m_state, SessionState::Busy::Operation);
    // The permission is passed as a check and not as a result, so it can be asked again after the
    // review has changed.
    SessionSourceRecord::show(RuntimeExportDirPath(), sessionId, this, [this, sessionId] {
        return m_state.mayUseReviewed(sessionId);
    });
}
