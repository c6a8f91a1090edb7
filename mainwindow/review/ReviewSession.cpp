/*
 * Runs the review of a recorded session: open() loads it behind a wait dialog, hands the series to
 * the replay and the window and picks the video that belongs to it, while showMode() shows the
 * review or closes it. In a running replay advance() asks the replay for the position, passes it
 * to the window through the hooks, then brings the transport bar, audio and video to the same
 * time. The cursor's sample is read from the window's hook but its time from the replay, so code
 * that moves one has to move the other.
 */
#include "mainwindow/review/ReviewSession.h"

#include "common/Clock.h"
#include "common/DurableFile.h"
#include "mainwindow/review/ReviewLoader.h"
#include "mainwindow/review/ReviewTransportBar.h"
#include "mainwindow/review/ReviewVideoDock.h"
#include "media/FaceEmotionReviewAdapter.h"
#include "media/FaceRecordingName.h"
#include "recording/DetectorLog.h"
#include "ui/TrainingToolbar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMainWindow>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

namespace {

constexpr qint64 kMaxMetaBytes = 8191;
// A review that opens sooner shows no wait dialog.
constexpr int kReviewWaitShowMs = 200;
// 24 hours in milliseconds; a meta file with a larger offset is not used.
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
    // Only the last suffix is dropped, so dots inside the prefix survive. The five characters
    // chopped below are " face" with its space.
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
    // Text that does not parse gives a document that is no object, so it ends as the same empty
    // object as a missing file.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? document.object() : QJsonObject();
}

}

ReviewSession::ReviewSession(QMainWindow* window, QAction* pauseAction, QAction* cameraAction, DetectorLog& database,
                             std::wstring sessionsFolder, ReviewClock::Source clock, const SessionState& state,
                             Hooks hooks)
    : QObject(window), m_window(window), m_pauseAction(pauseAction), m_database(database),
      m_sessionsFolder(std::move(sessionsFolder)), m_state(state), m_hooks(std::move(hooks)), m_replay(std::move(clock)),
      m_recordingClock(Clock::System())
{
    m_videoDock = new ReviewVideoDock(window, cameraAction, m_state);
}

bool ReviewSession::mayShow() const
{
    return m_state.mayUseReviewed();
}

ReviewSession::Opened ReviewSession::open(int sessionId)
{
    const Opened read = load(sessionId);
    // A load that was left early has not itself touched the replay's sources or called takeLoaded,
    // so returning here keeps what they held.
    if (read != Opened::Shown)
        return read;
    // The face data may shift the video from the start of its session.
    m_videoDock->setOffset(0);
    const bool faceDataRead = m_hooks.loadFaceData(sessionId);
    chooseVideo(sessionId, faceDataRead);
    m_replay.reset();
    if (m_transport)
        m_transport->resetSpeed();
    loadRecordingClock(sessionId);
    return Opened::Shown;
}

ReviewSession::Opened ReviewSession::load(int sessionId)
{
    // The loader reads on threads of its own. The loop below polls it, handling events for up to
    // 10 ms and then waiting up to 5 ms for the end, so the window stays alive during a long load.
    ReviewLoader loader(m_database, m_sessionsFolder, sessionId);
    bool backPressed = false;
    {
        // Points at a local object, so that cancelLoading(), reached through the events handled
        // below, can stop it. It must be cleared before the loader is destroyed.
        m_loader = &loader;
        QProgressDialog wait(QCoreApplication::translate("MainWindow", "Opening the session..."),
                             QCoreApplication::translate("MainWindow", "Back"), 0, 0, m_window);
        wait.setObjectName(QStringLiteral("reviewLoadWait"));
        wait.setWindowModality(Qt::ApplicationModal);
        wait.setMinimumDuration(kReviewWaitShowMs);
        QElapsedTimer waited;
        waited.start();
        // Input waits until the dialog shows and takes it: meanwhile the
        // window is between its two modes.
        do {
            // After Back the dialog hides while the loader winds down; without the wasCanceled()
            // test it would be shown again here.
            if (!wait.isVisible() && !wait.wasCanceled() && waited.elapsed() >= kReviewWaitShowMs)
                wait.show();
            QApplication::processEvents(wait.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 10);
            if (wait.wasCanceled()) {
                backPressed = true;
                // This only asks the threads to stop. The loop goes on until the loader reports
                // its end, so the wait for them happens here with events still handled, not in the
                // destructor.
                loader.cancel();
            }
        } while (!loader.waitFor(std::chrono::milliseconds(5)));
        m_loader = nullptr;
    }
    // The loader is asked and not the dialog, since cancelLoading() can cancel it too: that gives
    // Left, the dialog's button gives Back. The data of a cancelled load may be incomplete and is
    // dropped.
    if (loader.cancelled())
        return backPressed ? Opened::Back : Opened::Left;

    ReviewData& data = loader.data();
    ReviewReplay::Sources& sources = m_replay.sources();
    sources.beats = std::move(data.sourceBeats);
    sources.display = std::move(data.sourceDisplay);
    sources.markers = std::move(data.sourceMarkers);
    for (std::size_t i = 0; i < sources.derived.size(); ++i)
        sources.derived[i] = std::move(data.sourceDerived[i]);
    // By now the replay's copies have been moved out of data; the hook gets the series meant for
    // display, with the source members no longer holding theirs.
    m_hooks.takeLoaded(data);
    return Opened::Shown;
}

void ReviewSession::cancelLoading()
{
    // Once load() has cleared the pointer there is nothing to cancel. During a load this makes
    // load() return Left, unless Back was pressed as well.
    if (m_loader)
        m_loader->cancel();
}

void ReviewSession::loadRecordingClock(int sessionId)
{
    // Stays empty when no recording clock loads. Setting an empty timeline is still needed: it
    // removes the last session's points and lets the replay fall back to its studio time map.
    std::vector<ReviewTimePoint> points;
    if (m_recordingClock.load(m_hooks.exportFolder(), sessionId, qint64(m_replay.sampleCount()))) {
        points.reserve(static_cast<std::size_t>(m_recordingClock.points().size()));
        for (const Training::Timeline::Point& point : m_recordingClock.points().points())
            points.push_back({point.ms, point.sample});
    }
    m_replay.setTimeline(std::move(points), m_recordingClock.endedElapsedMs());
}

void ReviewSession::showMode(bool review)
{
    ensureTransport();
    m_transport->setVisible(review);
    // Positions count from 0, so 6000 samples give a last one of 5999; an empty session gives 0
    // instead of -1.
    m_transport->setLast(std::max(0, static_cast<int>(m_replay.sampleCount()) - 1));
    // A newly opened review shows its own position and length, not the last one's.
    if (review)
        showCursor();
    m_videoDock->ensure();
    replayAction();
    if (!review)
        close();
    else if (!m_videoDock->open())
        m_videoDock->hide();
}

void ReviewSession::close()
{
    stop(true);
    // The player lets go of the file of a session no longer reviewed.
    resetVideo();
    m_videoDock->hide();
}

QAction* ReviewSession::replayAction()
{
    // Created on the first call and owned by the window; later calls return the same action, so
    // its signal is connected once.
    if (m_replayAction)
        return m_replayAction;
    m_replayAction = new QAction(QIcon(QStringLiteral(":/main/res/Start.png")),
                                 QCoreApplication::translate("MainWindow", "Replay"), m_window);
    m_replayAction->setObjectName(QStringLiteral("reviewReplayAction"));
    m_replayAction->setToolTip(
        QCoreApplication::translate("MainWindow", "Replay the reviewed session in real time from the beginning."));
    connect(m_replayAction, &QAction::triggered, this, &ReviewSession::toggleReplay);
    return m_replayAction;
}

ReviewTransportBar* ReviewSession::ensureTransport()
{
    if (m_transport)
        return m_transport;
    ReviewTransportBar::Hooks hooks;
    hooks.setDirection = [this](int direction) { setDirection(direction); };
    hooks.seek = [this](int sample) { seek(sample); };
    hooks.speedChosen = [this](double speed) {
        // The time played so far is counted at the old speed before the new one is set. After 1000
        // ms at speed 1 the cursor has moved by 1000, and a change to 2 counts on from there.
        // Without the rebase those 1000 ms would be counted again at double speed.
        advance();
        m_replay.rebase();
        m_replay.setSpeed(speed);
        updateVideo();
    };
    m_transport = new ReviewTransportBar(m_window, std::move(hooks));
    return m_transport;
}

void ReviewSession::toggleReplay()
{
    if (!m_state.reviewing() || m_replay.empty())
        return;
    // A replay that is not running starts forward; a running one switches between paused and
    // playing below.
    if (!m_replay.running()) {
        setDirection(1);
        return;
    }
    if (!m_replay.paused()) {
        // Brings the cursor up to the present moment before it becomes the new base, or the time
        // since the last step would be lost. It must come before setPaused(), as advance() does
        // nothing while paused.
        advance();
        // The end of the replay may have stopped it just now.
        if (!m_replay.running())
            return;
        m_replay.setPaused(true);
    } else {
        m_replay.setPaused(false);
    }
    // Serves both ways: pausing fixes the base at the cursor, and resuming restarts the clock so
    // that the time spent paused is not played.
    m_replay.rebase();
    TrainingToolbar::caption(m_pauseAction, m_replay.paused() ? QCoreApplication::translate("MainWindow", "Resume")
                                                                : QCoreApplication::translate("MainWindow", "Pause"));
    updateVideo();
}

void ReviewSession::setDirection(int direction)
{
    if (m_replay.empty() || !m_state.mayUseReviewed())
        return;
    m_hooks.releaseAudio();
    // Counts the time played in the old direction first. Should that reach the end, the replay
    // stops here and start() below sets it running again.
    advance();
    m_replay.setDirection(direction);
    const long long last = static_cast<long long>(m_replay.sampleCount()) - 1;
    const std::uint64_t cursor = m_hooks.cursorSample();
    // A replay that starts at the end it runs towards would finish at once, so it starts from the
    // other end. Of 6000 samples, forward at 5999 seeks to 0 and backward at 0 seeks to 5999.
    if (m_replay.direction() > 0 && static_cast<long long>(cursor) >= last)
        seek(0);
    else if (m_replay.direction() < 0 && cursor == 0)
        seek(static_cast<int>(last));
    m_replay.start();
    m_pauseAction->setEnabled(true);
    TrainingToolbar::caption(m_pauseAction, QCoreApplication::translate("MainWindow", "Pause"));
    updateVideo();
}

void ReviewSession::advance()
{
    if (!m_replay.running() || m_replay.paused())
        return;
    // Asked at every step, since the state can change while a replay runs. The replay's own
    // advance() also relies on there being a sample.
    if (m_replay.empty() || !m_state.mayUseReviewed()) {
        stop(true);
        return;
    }
    const long long n = static_cast<long long>(m_replay.sampleCount());
    const ReviewReplay::Step step = m_replay.advance();

    const long long s = step.sample;
    // The step is an index but the hook takes a count: at sample 0 one sample is shown.
    m_hooks.applyStep(static_cast<unsigned long>(s + 1));

    const long long page = std::max<long long>(1, static_cast<long long>(m_hooks.pageSamples()));
    // The page moves only as far as it must to hold the cursor. With 1000 samples, a page of 200
    // and 300 shown first, sample 400 leaves it alone, sample 250 moves it to 250, and sample 520
    // moves it to 321, with the cursor at the right edge.
    long long start = std::min<long long>(std::max<long long>(n - page, 0), m_hooks.firstShown());
    if (start > s)
        start = s;
    else if (start >= 0 && s >= start + page)
        start = s - page + 1;
    m_hooks.placeCursor(static_cast<std::uint64_t>(s), static_cast<int>(start));

    showCursor();
    // The cursor stays at the end it reached. Stopping before updateVideo() lets audio and video
    // see a replay that no longer plays.
    if (step.ended)
        stop(false);
    updateVideo();
}

void ReviewSession::stop(bool resetCursor)
{
    m_videoDock->pause();
    m_replay.stop(resetCursor);
    if (m_replayAction)
        m_replayAction->setText(QCoreApplication::translate("MainWindow", "Replay"));
    // Outside a review the pause action belongs to the recording and stays as it is.
    if (m_state.reviewing()) {
        m_pauseAction->setEnabled(false);
        TrainingToolbar::caption(m_pauseAction, QCoreApplication::translate("MainWindow", "Pause"));
        m_pauseAction->setIcon(QIcon(QStringLiteral(":/main/res/Pause.png")));
    }
    // The replay's cursor time is already 0 here; the window's cursor has to follow before
    // showCursor() reads both.
    if (resetCursor) {
        m_hooks.placeCursor(0, 0);
        showCursor();
    }
}

void ReviewSession::seek(int sample)
{
    if (m_replay.empty() || !m_state.mayUseReviewed())
        return;
    const int last = static_cast<int>(m_replay.sampleCount()) - 1;
    const int s = std::clamp(sample, 0, last);
    // This also restarts the clock, so a running replay goes on from the new position.
    m_replay.seek(s);
    // The series are cut back to the cursor: a window starting there would
    // hold that one sample. The page ends at the cursor instead, the replay's
    // right edge, so the session up to that time is shown.
    const int page = std::max(1, static_cast<int>(m_hooks.pageSamples()));
    // With a page of 200, sample 500 gives a first shown sample of 301, and sample 50 gives 0
    // instead of -149.
    m_hooks.placeCursor(static_cast<std::uint64_t>(s), std::max(0, s - page + 1));
    m_hooks.applyStep(static_cast<unsigned long>(s) + 1);
    showCursor();
    updateVideo();
    m_window->repaint();
}

void ReviewSession::showCursor()
{
    if (!m_transport)
        return;
    m_transport->showSample(static_cast<int>(m_hooks.cursorSample()));
    m_transport->showTime(m_replay.cursorTime(), m_replay.endTime());
}

qint64 ReviewSession::ReadReviewVideoOffset(const QString& videoPath, bool* usable)
{
    // The flag tells a real offset of 0 from no usable offset, as both return 0.
    if (usable)
        *usable = false;
    if (videoPath.isEmpty())
        return 0;
    const QJsonObject meta = ReadMeta(videoPath);
    const QJsonValue offsetValue = meta.value(QStringLiteral("start_offset_ms"));
    // A missing or non-numeric value becomes -1, which the range test below refuses, while a
    // stored 0 passes.
    const double offset = offsetValue.isDouble() ? offsetValue.toDouble() : -1.0;
    const QString clock = meta.value(QStringLiteral("clock")).toString();
    if (clock != QStringLiteral("monotonic_cfr_v1") || !std::isfinite(offset) || offset < 0
        || offset > kMaxVideoOffsetMs)
        return 0;
    if (usable)
        *usable = true;
    return static_cast<qint64>(offset);
}

void ReviewSession::chooseVideo(int sessionId, bool faceDataRead)
{
    const QString path = resolveVideoPath(sessionId);
    qint64 offset = 0;
    if (faceDataRead) {
        // Holds only when there is no video; with one, the offset worked out from the log beside
        // it takes its place.
        offset = FaceEmotionReviewAdapter::kDefaultVideoOffsetMs;
        if (!path.isEmpty()) {
            const QFileInfo info(path);
            const QString log = info.dir().filePath(info.completeBaseName() + QStringLiteral(".jsonl"));
            int customerId = 0;
            int startTime = 0;
            // The start is widened before it is multiplied, so seconds turned into milliseconds do
            // not overflow an int. An unknown session gives 0.
            const qint64 startMs = m_database.GetSession(sessionId, customerId, startTime) ? qint64(startTime) * 1000 : 0;
            offset = FaceEmotionReviewAdapter::VideoOffsetFromHelperLog(log, startMs);
        }
    }
    // The video's own meta file, when usable, knows its start better than the frame log.
    bool metaUsable = false;
    const qint64 metaOffset = path.isEmpty() ? 0 : ReadReviewVideoOffset(path, &metaUsable);
    if (metaUsable)
        offset = metaOffset;
    m_videoDock->setPath(path);
    m_videoDock->setOffset(offset);
}

// A video is taken only when its name or its meta file ties it to this
// session: the review's rights check covered this session alone, so the video
// of another session that started in the same second must never show.
QString ReviewSession::resolveVideoPath(int sessionId) const
{
    if (sessionId <= 0)
        return QString();
    // Names are tried from the most to the least specific: the one with the session id, the
    // recording's base name, then any video whose name holds the start time. The first carries the
    // id itself and needs no further tie.
    const QString imported = QDir(m_hooks.exportFolder()).filePath(QStringLiteral("session_%1 face.mp4").arg(sessionId));
    if (IsPlainFile(imported))
        return QFileInfo(imported).absoluteFilePath();

    int customerId = 0;
    int startTime = 0;
    const bool known = m_database.GetSession(sessionId, customerId, startTime);
    const QString base = m_hooks.exportBaseName(sessionId).trimmed();
    // The name the recording start gave the helper.
    const QString prefix = base.isEmpty() ? QString() : FaceRecordingPrefix(base, sessionId);
    // Without a session id in its meta file, a name that holds the start time
    // ties a video to this session only while no other session started in
    // that second; the full base name, while no such session has that name.
    bool startIsOurs = true;
    bool baseIsOurs = true;
    if (known) {
        std::vector<int> sameSecond;
        // When the sessions of that second cannot be listed, neither kind of name counts as proof,
        // and only an id in the meta file can tie a video to this session.
        if (!m_database.GetSessionsStartedAt(startTime, sameSecond))
            startIsOurs = baseIsOurs = false;
        for (int other : sameSecond) {
            if (other == sessionId)
                continue;
            startIsOurs = false;
            if (!prefix.isEmpty() && FaceRecordingPrefix(m_hooks.exportBaseName(other).trimmed(), other) == prefix)
                baseIsOurs = false;
        }
    }
    const auto tiedToSession = [&](const QString& path, bool byName) {
        const QJsonValue id = ReadMeta(path).value(QStringLiteral("session_id"));
        // A numeric id in the meta file decides alone, even against a fitting name; the name
        // counts only without one.
        if (id.isDouble())
            return id.toDouble() == static_cast<double>(sessionId);
        return byName;
    };

    if (!prefix.isEmpty()) {
        const QString named = QDir(m_hooks.exportFolder()).filePath(prefix + QStringLiteral(" face.mp4"));
        if (IsPlainFile(named) && tiedToSession(named, baseIsOurs))
            return QFileInfo(named).absoluteFilePath();
    }

    if (!known)
        return QString();
    // The start is written in this machine's local time, so a video is found this way only if its
    // name was made with the same local time.
    const std::time_t start = static_cast<std::time_t>(startTime);
    std::tm local{};
    if (!localtime_r(&start, &local))
        return QString();
    char buffer[64];
    if (std::strftime(buffer, sizeof(buffer), "-%d_%m_%Y-%H_%M_%S", &local) == 0)
        return QString();
    const QString suffix = QString::fromLatin1(buffer);
    const QDir exportDir(m_hooks.exportFolder());
    // Sorted by modification time, newest first, so of several that fit the latest is taken.
    const QFileInfoList videos = exportDir.entryInfoList({QStringLiteral("* face.mp4")},
                                                         QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo& video : videos) {
        if (video.completeBaseName().contains(suffix) && tiedToSession(video.absoluteFilePath(), startIsOurs))
            return video.absoluteFilePath();
    }
    return QString();
}

const QString& ReviewSession::videoPath() const
{
    return m_videoDock->path();
}

qint64 ReviewSession::videoOffset() const
{
    return m_videoDock->offset();
}

bool ReviewSession::videoOpen() const
{
    return m_videoDock->open();
}

void ReviewSession::setVideoOpen(bool on)
{
    m_videoDock->setOpen(on);
}

QWidget* ReviewSession::videoPanel() const
{
    return m_videoDock->panel();
}

void ReviewSession::resetVideo()
{
    m_videoDock->reset();
}

void ReviewSession::updateVideo()
{
    m_videoDock->ensure();
    if (!mayShow()) {
        m_hooks.releaseAudio();
        m_videoDock->stop();
        return;
    }
    // Audio and video are given the same values, read once, so both follow one cursor.
    const bool playing = m_replay.running() && !m_replay.paused();
    const qint64 t = m_replay.cursorTime();
    const double rate = m_replay.speed();
    const int direction = m_replay.direction();
    m_hooks.syncAudio(t, playing, rate, direction);
    m_videoDock->follow(t, playing, rate, direction);
}
