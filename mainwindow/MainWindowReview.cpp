#include "mainwindow/MainWindow.h"

#include "mainwindow/SessionMediaBar.h"
#include "media/FaceRecordingName.h"

#include "clinic/store/Store.h"
#include "common/DurableFile.h"
#include "common/WinShims.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/SessionExport.h"
#include "mainwindow/SessionSourceRecord.h"
#include "recording/DetectorLog.h"
#include "recording/GraphPacket.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSignalBlocker>

#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

constexpr qint64 kMaxMetaBytes = 8191;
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

// Reads records of a fixed size until a read comes short; a partial last record is dropped.
template <typename OnRecord>
void ReadRecords(const std::wstring& path, std::size_t size, OnRecord onRecord)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (IsNoFile(file))
        return;
    std::vector<unsigned char> record(size);
    while (std::fread(record.data(), 1, size, file) == size)
        onRecord(record.data());
    std::fclose(file);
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
        || (m_currentSessionId > 0 && !m_review))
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
    {
        // What the listeners took between the clearing and the pause is live
        // data, not part of the reviewed session.
        std::lock_guard<std::mutex> lock(m_displayMutex);
        m_updater.Clear();
        for (ZeroRunSeries& series : m_cameraSeries)
            series.clear();
        SeriesChanged();
    }
    m_scrollPosition = 0;
    m_cursorX = -1;
    m_currentSampleIndex = 0;
    StopReviewReplay(true);
    ClearBlocks();
    LoadIntervals(sessionId);
    LoadRawData(sessionId);
    RebuildDerivedSignalsFromPackets();
    m_reviewVideoOffset = 0;
    LoadFaceEmotionData(sessionId);
    CaptureReviewReplaySourceData();
    m_reviewVideoPath = ResolveReviewVideoPath(sessionId);
    // The video's own meta file, when usable, knows its start better than the frame log.
    bool metaUsable = false;
    const qint64 metaOffset = m_reviewVideoPath.isEmpty() ? 0 : ReadReviewVideoOffset(m_reviewVideoPath, &metaUsable);
    if (metaUsable)
        m_reviewVideoOffset = metaOffset;
    m_replay.reset();
    if (m_replaySpeedChoice) {
        const QSignalBlocker blocker(m_replaySpeedChoice);
        m_replaySpeedChoice->setCurrentIndex(2);
    }
    LoadReviewRecordingClock(sessionId);
    m_sessionMedia->LoadSessionAudioReview(sessionId);
    LoadStudioReview(sessionId);
    SetMainMode(true, !m_reviewVideoPath.isEmpty());
    SetTitle(patientName.toStdWString());
    SessionExports().SetNameForExport(sessionId, BuildSessionExportBaseName(sessionId));
    m_exportBaseName = SessionExports().exportBaseName();
    m_exportStartSeconds = SessionExports().exportStartSeconds();
    ResetReviewVideoPreview();
    UpdateReviewVideoPreview();
}

void MainWindow::LoadIntervals(int sessionId)
{
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    m_database.GetHRVPackages(sessionId, m_storedBeats);
}

void MainWindow::LoadRawData(int sessionId)
{
    const std::wstring raw = m_sessionsFolder + std::to_wstring(sessionId);
    HANDLE probe = CreateFileW(raw.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (IsNoFile(probe))
        return;
    std::fclose(probe);

    ReadRecords(raw, sizeof(GraphPacket), [this](const unsigned char* bytes) {
        GraphPacket packet;
        std::memcpy(&packet, bytes, sizeof(packet));
        const uint16_t channels[12] = {packet.bvp,  packet.gsr,   packet.temp, packet.resp,
                                       packet.resp2, packet.bpheg, packet.pres, packet.pres2,
                                       packet.pres3, packet.res1,  packet.res2, packet.co2};
        for (std::size_t i = 0; i < 12; ++i)
            m_displaySeries[i].push_back(static_cast<float>(channels[i]));
        m_eventMarkers.push_back(static_cast<char>(packet.key));
        FillBlocks(packet.format != 0);
    });

    const std::wstring camera = m_sessionsFolder + L"cam" + std::to_wstring(sessionId);
    ReadRecords(camera, sizeof(CameraInfo), [this](const unsigned char* bytes) {
        float values[20];
        static_assert(sizeof(values) == sizeof(CameraInfo));
        std::memcpy(values, bytes, sizeof(values));
        // A packet listener that passed its paused test just before may still append.
        std::lock_guard<std::mutex> lock(m_displayMutex);
        for (std::size_t i = 0; i < 20; ++i)
            if (m_cameraSeries[i].push_back(values[i]))
                SeriesChanged();
    });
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
