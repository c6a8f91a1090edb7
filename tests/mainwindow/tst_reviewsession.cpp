#include "mainwindow/review/ReviewSession.h"

#include "mainwindow/review/ReviewLoader.h"
#include "mainwindow/live/SessionState.h"
#include "recording/DetectorLog.h"
#include "recording/GraphPacket.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// 2025-02-03 10:15:00 UTC: the face log counts from the session start.
constexpr int kStart = 1738577700;

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// The review controller without a window: a workspace with one session, and
// hooks that keep what a window would draw in plain members.
struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<DetectorLog> database;
    int session = -1;
    qint64 now = 0;

    // The window's state: reviewing the session. The rights behind it are
    // tst_sessionstate's; here a session the user may not use is one the
    // state no longer offers.
    SessionState state;
    std::array<std::vector<float>, 12> display;
    std::vector<HRVGraphPacket> beats;
    std::vector<unsigned long> steps;
    std::uint64_t cursor = 0;
    int firstShown = 0;
    double page = 50;
    bool faceDataRead = false;
    int audioReleases = 0;

    // Last: it owns the controller, whose hooks use the members above.
    std::unique_ptr<QMainWindow> window;
    QAction* pause = nullptr;
    ReviewSession* review = nullptr;

    Rig()
    {
        QDir(dir.path()).mkpath(QStringLiteral("sessions"));
        database = std::make_unique<DetectorLog>(dir.filePath(QStringLiteral("Orvane.db")).toStdWString());
        database->AddCustomer(L"Ann", L"");
        session = database->StartNewSession(database->FindCustomer(L"Ann"));
        database->SetSessionTime(session, kStart);

        state.setSessionId(session);
        state.setReviewing(true);
        window = std::make_unique<QMainWindow>();
        pause = new QAction(window.get());
        auto* camera = new QAction(window.get());
        ReviewSession::Hooks hooks;
        hooks.applyStep = [this](unsigned long n) {
            steps.push_back(n);
            // As the window does: its series become a prefix of the sources.
            const ReviewReplay::Sources& sources = review->replay().sources();
            for (std::size_t i = 0; i < display.size(); ++i)
                display[i].assign(sources.display[i].begin(),
                                  sources.display[i].begin() + std::ptrdiff_t(std::min(n, sources.display[i].size())));
            beats.assign(sources.beats.begin(), sources.beats.begin() + std::ptrdiff_t(review->replay().beatsUpTo(n)));
        };
        hooks.takeLoaded = [this](ReviewData& data) {
            display = std::move(data.display);
            beats = std::move(data.beats);
        };
        hooks.loadFaceData = [this](int) { return faceDataRead; };
        hooks.cursorSample = [this] { return cursor; };
        hooks.firstShown = [this] { return firstShown; };
        hooks.placeCursor = [this](std::uint64_t sample, int first) {
            cursor = sample;
            firstShown = first;
        };
        hooks.pageSamples = [this] { return page; };
        hooks.syncAudio = [](qint64, bool, double, int) {};
        hooks.releaseAudio = [this] { ++audioReleases; };
        hooks.exportFolder = [this] { return dir.filePath(QStringLiteral("export")); };
        hooks.exportBaseName = [](int) { return QString(); };
        review = new ReviewSession(window.get(), pause, camera, *database,
                                   (dir.filePath(QStringLiteral("sessions")) + QLatin1Char('/')).toStdWString(),
                                   [this] { return now; }, state, std::move(hooks));
    }

    QString exportPath(const QString& name) const { return dir.filePath(QStringLiteral("export/") + name); }

    // n samples of BVP 1000 + i and a beat every 10 samples.
    void writeSession(int n)
    {
        QByteArray raw;
        for (int i = 0; i < n; ++i) {
            GraphPacket p;
            std::memset(&p, 0, sizeof p);
            p.bvp = static_cast<uint16_t>(1000 + i);
            p.format = 1;
            raw.append(reinterpret_cast<const char*>(&p), sizeof p);
        }
        writeFile(dir.filePath(QStringLiteral("sessions/%1").arg(session)), raw);
        for (int stamp = 10; stamp < n; stamp += 10) {
            HRVGraphPacket beat{};
            beat.time = static_cast<uint32_t>(stamp);
            beat.hr = 70;
            beat.p1 = 450;
            QVERIFY(database->InsertImportedHRVPackage(session, beat));
        }
    }
};

}

class TestReviewSession : public QObject
{
    Q_OBJECT

private slots:
    // Which video the review shows and how far it is shifted: the face log
    // counts only once the face data was read, the meta file over it when usable.
    void videoChoice_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("faceDataRead");
        QTest::addColumn<int>("logFrameAfterStartMs");
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<qint64>("offset");
        const QByteArray meta2500 = "{\"clock\":\"monotonic_cfr_v1\",\"start_offset_ms\":2500}";
        const QByteArray foreign = "{\"clock\":\"wall\",\"start_offset_ms\":2500}";
        QTest::newRow("no video, no face data") << false << false << -1 << QByteArray() << qint64(0);
        QTest::newRow("no video, face data") << false << true << -1 << QByteArray() << qint64(3000);
        QTest::newRow("video without face data") << true << false << 9000 << QByteArray() << qint64(0);
        QTest::newRow("video, face data, no log") << true << true << -1 << QByteArray() << qint64(3000);
        QTest::newRow("video, face data, log") << true << true << 9000 << QByteArray() << qint64(7000);
        QTest::newRow("log frame too early") << true << true << 4000 << QByteArray() << qint64(3000);
        QTest::newRow("meta over the log") << true << true << 9000 << meta2500 << qint64(2500);
        QTest::newRow("meta without face data") << true << false << -1 << meta2500 << qint64(2500);
        QTest::newRow("foreign meta leaves the log") << true << true << 9000 << foreign << qint64(7000);
    }
    void videoChoice()
    {
        QFETCH(bool, video);
        QFETCH(bool, faceDataRead);
        QFETCH(int, logFrameAfterStartMs);
        QFETCH(QByteArray, meta);
        QFETCH(qint64, offset);
        Rig rig;
        const QString name = QStringLiteral("session_%1 face").arg(rig.session);
        if (video)
            writeFile(rig.exportPath(name + QStringLiteral(".mp4")), "x");
        if (logFrameAfterStartMs >= 0) {
            const qint64 stamp = qint64(kStart) * 1000 + logFrameAfterStartMs;
            writeFile(rig.exportPath(name + QStringLiteral(".jsonl")),
                      "{\"timestamp_ms\":" + QByteArray::number(stamp) + "}\n");
        }
        if (!meta.isEmpty())
            writeFile(rig.exportPath(QStringLiteral("session_%1 face_meta.json").arg(rig.session)), meta);

        rig.review->chooseVideo(rig.session, faceDataRead);
        QCOMPARE(rig.review->videoPath(),
                 video ? QFileInfo(rig.exportPath(name + QStringLiteral(".mp4"))).absoluteFilePath() : QString());
        QCOMPARE(rig.review->videoOffset(), offset);
        QCOMPARE(rig.review->resolveVideoPath(rig.session), rig.review->videoPath());
    }

    // Opening reads the session into the window's hooks and keeps the
    // replay's copies; the face data decides the video's offset.
    void openHandsTheSessionOver()
    {
        Rig rig;
        rig.writeSession(600);
        rig.faceDataRead = true;
        QCOMPARE(rig.review->open(rig.session), ReviewSession::Opened::Shown);
        QVERIFY(!rig.review->loading());
        QCOMPARE(rig.display[0].size(), std::size_t(600));
        QCOMPARE(rig.display[0][599], 1599.0f);
        QCOMPARE(rig.beats.size(), std::size_t(59));
        const ReviewReplay& replay = rig.review->replay();
        QCOMPARE(replay.sampleCount(), std::size_t(600));
        QVERIFY(replay.sources().display == rig.display);
        QCOMPARE(replay.sources().beats.size(), std::size_t(59));
        QCOMPARE(replay.cursorTime(), qint64(0));
        QCOMPARE(replay.speed(), 1.0);
        // No clock file: 60 samples a second.
        QVERIFY(rig.review->recordingClock().points().isEmpty());
        QCOMPARE(replay.timeAt(60), qint64(1000));
        QCOMPARE(rig.review->videoPath(), QString());
        QCOMPARE(rig.review->videoOffset(), qint64(3000));
    }

    // A stop cancels the read (Left); the wait dialog's Back does it too, and
    // the window is then told to leave (Back).
    void leavingWhileTheSessionLoads_data()
    {
        QTest::addColumn<bool>("byStop");
        QTest::newRow("stop") << true;
        QTest::newRow("Back of the wait dialog") << false;
    }
    void leavingWhileTheSessionLoads()
    {
        QFETCH(bool, byStop);
        Rig rig;
        rig.writeSession(600);
        bool asked = false;
        // The first events the wait loop lets through, before it asks the read.
        QTimer::singleShot(0, rig.window.get(), [&] {
            asked = rig.review->loading();
            if (byStop)
                rig.review->cancelLoading();
            else if (auto* wait = rig.window->findChild<QProgressDialog*>(QStringLiteral("reviewLoadWait")))
                wait->cancel();
        });
        const ReviewSession::Opened opened = rig.review->open(rig.session);
        QVERIFY(asked);
        QCOMPARE(opened, byStop ? ReviewSession::Opened::Left : ReviewSession::Opened::Back);
        QVERIFY(!rig.review->loading());
        QVERIFY(rig.display[0].empty());
        QVERIFY(rig.review->replay().empty());
    }

    // A seek clamps to the session, puts the cursor at the page's right edge
    // and shows the session up to it; a refused session is not touched.
    void seek_data()
    {
        QTest::addColumn<int>("sample");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("firstShown");
        QTest::newRow("middle") << 300 << true << 300 << 251;
        QTest::newRow("inside the first page") << 20 << true << 20 << 0;
        QTest::newRow("before the start") << -5 << true << 0 << 0;
        QTest::newRow("past the end") << 700 << true << 599 << 550;
        QTest::newRow("refused") << 300 << false << 0 << 0;
    }
    void seek()
    {
        QFETCH(int, sample);
        QFETCH(bool, allowed);
        QFETCH(int, cursor);
        QFETCH(int, firstShown);
        Rig rig;
        rig.writeSession(600);
        QCOMPARE(rig.review->open(rig.session), ReviewSession::Opened::Shown);
        if (!allowed)
            rig.state.setReviewing(false);
        rig.review->seek(sample);
        QCOMPARE(int(rig.cursor), cursor);
        QCOMPARE(rig.firstShown, firstShown);
        if (!allowed) {
            QVERIFY(rig.steps.empty());
            QCOMPARE(rig.display[0].size(), std::size_t(600));
            return;
        }
        QCOMPARE(rig.steps, std::vector<unsigned long>{static_cast<unsigned long>(cursor) + 1});
        QCOMPARE(rig.display[0].size(), std::size_t(cursor) + 1);
        QCOMPARE(rig.beats.size(), rig.review->replay().beatsUpTo(static_cast<unsigned long>(cursor) + 1));
        QCOMPARE(rig.review->replay().cursorTime(), rig.review->replay().timeAt(cursor));
    }

    // The replay moves the cursor with the clock, keeps it on the page, and
    // stops at the end of the session with the cursor there.
    void advanceRunsToTheEnd()
    {
        Rig rig;
        rig.writeSession(600);
        QCOMPARE(rig.review->open(rig.session), ReviewSession::Opened::Shown);
        rig.review->setDirection(1);
        QVERIFY(rig.review->replay().running());
        QVERIFY(rig.pause->isEnabled());
        QCOMPARE(rig.audioReleases, 1);

        rig.now += 1000;
        rig.review->advance();
        QCOMPARE(int(rig.cursor), 60);
        QCOMPARE(rig.steps.back(), 61ul);
        QCOMPARE(rig.display[0].size(), std::size_t(61));
        // The page of 50 samples follows the cursor.
        QCOMPARE(rig.firstShown, 60 - 50 + 1);

        // Paused, the clock moves on and the cursor does not.
        rig.review->toggleReplay();
        QVERIFY(rig.review->replay().paused());
        rig.now += 1000;
        rig.review->advance();
        QCOMPARE(int(rig.cursor), 60);
        rig.review->toggleReplay();
        QVERIFY(!rig.review->replay().paused());

        rig.now += 60000;
        rig.review->advance();
        QVERIFY(!rig.review->replay().running());
        QCOMPARE(int(rig.cursor), 599);
        QCOMPARE(rig.display[0].size(), std::size_t(600));
        QVERIFY(!rig.pause->isEnabled());

        // Forward again from the end starts over.
        rig.review->setDirection(1);
        QVERIFY(rig.review->replay().running());
        QCOMPARE(int(rig.cursor), 0);
        QCOMPARE(rig.display[0].size(), std::size_t(1));

        // A session the user may no longer use stops the replay at the start.
        rig.now += 1000;
        rig.state.setReviewing(false);
        rig.review->advance();
        QVERIFY(!rig.review->replay().running());
        QCOMPARE(int(rig.cursor), 0);
    }
};

QTEST_MAIN(TestReviewSession)
#include "tst_reviewsession.moc"
