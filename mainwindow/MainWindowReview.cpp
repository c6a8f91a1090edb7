#include "mainwindow/MainWindow.h"

#include "mainwindow/SessionMediaBar.h"
#include "media/FaceRecordingName.h"

#include "clinic/store/Store.h"
#include "common/DurableFile.h"
#include "common/WinShims.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/review/ReviewLoader.h"
#include "mainwindow/review/ReviewTransportBar.h"
#include "mainwindow/review/ReviewVideoDock.h"
#include "mainwindow/SessionExport.h"
#include "mainwindow/SessionSourceRecord.h"
#include "recording/DetectorLog.h"
#include "recording/GraphPacket.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProgressDialog>

#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

constexpr qint64 kMaxMetaBytes = 8191;
// A review that opens sooner shows no wait dialog.
constexpr int kReviewWaitShowMs = 200;
constexpr double kMaxVideoOffsetMs = 86400000.0;

// A file the review may read: a regular file reached without a symbolic link.
bool IsPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isSymLink();
}

// The " face_meta.json" beside a video: "<prefix> face.mp4" has "<prefix> face_meta.json".
QString MetaPathOf(const QString& videoPath)
{
    const QFileInfo video(videoPath);
    QString name = video.completeBaseName();
    if (name.endsWith(QStringLiteral(" face")))
        name.chop(5);
    return video.dir().filePath(name + QStringLiteral(" face_meta.json"));
}

// The meta file's object; empty when it is missing, too large or not an object.
QJsonObject ReadMeta(const QString& videoPath)
{
    const QString path = MetaPathOf(videoPath);
    QByteArray text;
    if (!IsPlainFile(path) || !DurableFile::readBack(path, kMaxMetaBytes, text))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? document.object() : QJsonObject();
}

}

qint64 MainWindow::ReadReviewVideoOffset(const QString& videoPath, bool* usable)
{
    if (usable)
        *usable = false;
    if (videoPath.isEmpty())
        return 0;
    const QJsonObject meta = ReadMeta(videoPath);
    const QJsonValue offsetValue = meta.value(QStringLiteral("start_offset_ms"));
    const double offset = offsetValue.isDouble() ? offsetValue.toDouble() : -1.0;
    const QString clock = meta.value(QStringLiteral("clock")).toString();
    if (clock != QStringLiteral("monotonic_cfr_v1") || !std::isfinite(offset) || offset < 0
        || offset > kMaxVideoOffsetMs)
        return 0;
    if (usable)
        *usable = true;
    return static_cast<qint64>(offset);
}

void MainWindow::on_actionReview_Session_triggered()
{
    if (m_recording.load() || m_startInProgress || m_stopInProgress || m_operationInProgress
        || (m_currentSessionId > 0 && !m_review) || m_reviewLoader)
        return;
    StopReviewReplay(false);
    if (!Clinic::loggedIn())
        return;

    auto browser = std::make_unique<ClinicalCustomersWindow>(this, true, true);
    browser->exec();
    const int customerId = browser->selectedLegacyCustomerId();
    const int sessionId = browser->selectedLegacySessionId();
    const QString patientName = browser->selectedPatientDisplayName();
    if (customerId <= 0 || sessionId <= 0 || !Clinic::canSession(sessionId, true))
        return;

    m_review = true;
    m_currentSessionId = sessionId;
    ClearOldData();
    m_paused.store(true);
    // What the listeners took between the clearing and the pause is live
    // data, not part of the reviewed session.
    m_live.clearStagedAndCamera(false);
    m_scrollPosition = 0;
    m_cursorX = -1;
    m_currentSampleIndex = 0;
    StopReviewReplay(true);
    ClearBlocks();
    if (!LoadReviewSession(sessionId))
        return;
    m_videoDock->setOffset(0);
    LoadFaceEmotionData(sessionId);
    // The loader made the replay's copies of the rest.
    m_replay.sources().face = m_live.faceCopy();
    m_videoDock->setPath(ResolveReviewVideoPath(sessionId));
    const QString videoPath = m_videoDock->path();
    // The video's own meta file, when usable, knows its start better than the frame log.
    bool metaUsable = false;
    const qint64 metaOffset = videoPath.isEmpty() ? 0 : ReadReviewVideoOffset(videoPath, &metaUsable);
    if (metaUsable)
        m_videoDock->setOffset(metaOffset);
    m_replay.reset();
    if (m_reviewTransport)
        m_reviewTransport->resetSpeed();
    LoadReviewRecordingClock(sessionId);
    m_sessionMedia->LoadSessionAudioReview(sessionId);
    LoadStudioReview(sessionId);
    SetMainMode(true, !videoPath.isEmpty());
    SetTitle(patientName.toStdWString());
    SessionExports().SetNameForExport(sessionId, BuildSessionExportBaseName(sessionId));
    m_exportBaseName = SessionExports().exportBaseName();
    m_exportStartSeconds = SessionExports().exportStartSeconds();
    ResetReviewVideoPreview();
    UpdateReviewVideoPreview();
}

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
    if (data.firstFormat >= 0)
        FillBlocks(data.firstFormat != 0);
}

bool MainWindow::LoadReviewSession(int sessionId)
{
    ReviewLoader loader(m_database, m_sessionsFolder, sessionId);
    bool backPressed = false;
    {
        m_reviewLoader = &loader;
        const bool wasBusy = m_operationInProgress;
        m_operationInProgress = true;
        QProgressDialog wait(tr("Opening the session..."), tr("Back"), 0, 0, this);
        wait.setObjectName(QStringLiteral("reviewLoadWait"));
        wait.setWindowModality(Qt::ApplicationModal);
        wait.setMinimumDuration(kReviewWaitShowMs);
        QElapsedTimer waited;
        waited.start();
        // Input waits until the dialog shows and takes it: meanwhile the
        // window is between its two modes.
        do {
            if (!wait.isVisible() && !wait.wasCanceled() && waited.elapsed() >= kReviewWaitShowMs)
                wait.show();
            QApplication::processEvents(wait.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 10);
            if (wait.wasCanceled()) {
                backPressed = true;
                loader.cancel();
            }
        } while (!loader.waitFor(std::chrono::milliseconds(5)));
        m_operationInProgress = wasBusy;
        m_reviewLoader = nullptr;
    }
    if (loader.cancelled()) {
        // A stop that cancelled it has left the review already; the
        // dialog's Back leaves it here.
        if (backPressed && m_review)
            on_actionStop_triggered();
        return false;
    }

    // Every series and the beats were emptied when the review opened, and the
    // paused listeners add nothing since.
    ReviewData& data = loader.data();
    m_live.setBeats(std::move(data.beats));
    m_replay.sources().beats = std::move(data.sourceBeats);
    m_live.setRecorded(std::move(data.display), std::move(data.markers), std::move(data.camera));
    m_replay.sources().display = std::move(data.sourceDisplay);
    m_replay.sources().markers = std::move(data.sourceMarkers);
    m_derived.rebuildFrom(std::move(data.derived));
    for (std::size_t i = 0; i < m_replay.sources().derived.size(); ++i)
        m_replay.sources().derived[i] = std::move(data.sourceDerived[i]);
    m_overviewSummary = std::move(data.overview);
    if (data.firstFormat >= 0)
        FillBlocks(data.firstFormat != 0);
    return true;
}

// A video is taken only when its name or its meta file ties it to this
// session: the review's rights check covered this session alone, so the video
// of another session that started in the same second must never show.
QString MainWindow::ResolveReviewVideoPath(int sessionId) const
{
    if (sessionId <= 0)
        return QString();
    const QString imported = QDir(RuntimeExportDirPath()).filePath(QStringLiteral("session_%1 face.mp4").arg(sessionId));
    if (IsPlainFile(imported))
        return QFileInfo(imported).absoluteFilePath();

    int customerId = 0;
    int startTime = 0;
    const bool known = m_database.GetSession(sessionId, customerId, startTime);
    const QString base = BuildSessionExportBaseName(sessionId).trimmed();
    // The name the recording start gave the helper.
    const QString prefix = base.isEmpty() ? QString() : FaceRecordingPrefix(base, sessionId);
    // Without a session id in its meta file, a name that holds the start time
    // ties a video to this session only while no other session started in
    // that second; the full base name, while no such session has that name.
    bool startIsOurs = true;
    bool baseIsOurs = true;
    if (known) {
        std::vector<int> sameSecond;
        if (!m_database.GetSessionsStartedAt(startTime, sameSecond))
            startIsOurs = baseIsOurs = false;
        for (int other : sameSecond) {
            if (other == sessionId)
                continue;
            startIsOurs = false;
            if (!prefix.isEmpty() && FaceRecordingPrefix(BuildSessionExportBaseName(other).trimmed(), other) == prefix)
                baseIsOurs = false;
        }
    }
    const auto tiedToSession = [&](const QString& path, bool byName) {
        const QJsonValue id = ReadMeta(path).value(QStringLiteral("session_id"));
        if (id.isDouble())
            return id.toDouble() == static_cast<double>(sessionId);
        return byName;
    };

    if (!prefix.isEmpty()) {
        const QString named = QDir(RuntimeExportDirPath()).filePath(prefix + QStringLiteral(" face.mp4"));
        if (IsPlainFile(named) && tiedToSession(named, baseIsOurs))
            return QFileInfo(named).absoluteFilePath();
    }

    if (!known)
        return QString();
    const std::time_t start = static_cast<std::time_t>(startTime);
    std::tm local{};
    if (!localtime_r(&start, &local))
        return QString();
    char buffer[64];
    if (std::strftime(buffer, sizeof(buffer), "-%d_%m_%Y-%H_%M_%S", &local) == 0)
        return QString();
    const QString suffix = QString::fromLatin1(buffer);
    const QDir exportDir(RuntimeExportDirPath());
    const QFileInfoList videos = exportDir.entryInfoList({QStringLiteral("* face.mp4")},
                                                         QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo& video : videos) {
        if (video.completeBaseName().contains(suffix) && tiedToSession(video.absoluteFilePath(), startIsOurs))
            return video.absoluteFilePath();
    }
    return QString();
}

void MainWindow::onImportedSourceRecordClicked()
{
    if (m_operationInProgress || !m_review)
        return;
    const int sessionId = m_currentSessionId;
    if (!Clinic::canSession(sessionId, true))
        return;
    const bool wasBusy = m_operationInProgress;
    m_operationInProgress = true;
    SessionSourceRecord::show(RuntimeExportDirPath(), sessionId, this, [this, sessionId] {
        return m_review && m_currentSessionId == sessionId && Clinic::canSession(sessionId, true);
    });
    m_operationInProgress = wasBusy;
}
