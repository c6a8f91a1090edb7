#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"
#include "tests/support/WhenModal.h"

#include "common/Logger.h"
#include "common/WorkingDir.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "media/FaceEmotionBuffer.h"
#include "media/FaceHelperHost.h"
#include "tests/support/HelperLimits.h"
#include "media/FaceValues.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTableWidget>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <cstring>
#include <set>

using TestSupport::whenModal;

namespace {

// The stand-in face helper is a Python program: it listens within a second
// on an idle machine and far later on two busy cores, so every wait on it has
// this generous bound.
constexpr int kHelperBoundMs = 180000;

constexpr double S = FaceValues::kFullScale;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<CameraInfo> cameraRows(const QString& path)
{
    const QByteArray bytes = readAll(path);
    std::vector<CameraInfo> rows(static_cast<std::size_t>(bytes.size()) / sizeof(CameraInfo));
    std::memcpy(rows.data(), bytes.constData(), rows.size() * sizeof(CameraInfo));
    return rows;
}

FaceEmotionFrame frame(double yaw, bool present = true)
{
    FaceEmotionFrame f;
    f.sourceTimestampMs = 1;
    f.facePresent = present;
    f.detectionConfidence = 0.5;
    f.trackingQuality = 50;
    f.confidence = 40000;
    f.fusionQuality = 70000;
    f.yaw = yaw;
    f.pitch = 20000;
    f.roll = 30000;
    f.browFurrow = 111;
    f.smileIntensity = 222;
    f.mouthActivity = 333;
    f.eyeOpenness = S / 4;
    f.rawPayload = QStringLiteral("{}");
    return f;
}

bool same(float a, float b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

}

// The face data of the main window with a stand-in helper that serves the
// port but sends nothing, so the frames are the test's own, on a clock it
// moves: the slot's series and cache rules, the indicators, the stale cache,
// a recording's face data file and camera rows, and the review of both.
class TestFaceData : public QObject
{
    Q_OBJECT
    QTemporaryDir m_app;
    qint64 m_now = 1700000000000;

    FaceHelperHost* attachHost(WindowFixture& f, MainWindow& window)
    {
        FaceHelperSetup setup;
        setup.applicationDir = m_app.path();
        setup.workingDir = GetWorkingDirPath();
        setup.settingsPath = f.ini();
        setup.environment = QProcessEnvironment::systemEnvironment();
        setup.environment.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("record"));
        setup.environment.insert(QStringLiteral("FAKE_OUT"), f.path(QStringLiteral("fake.json")));
        setup.processId = QCoreApplication::applicationPid();
        auto* host = new FaceHelperHost([setup] { return setup; }, f.path(QStringLiteral("sessions")), &window);
        host->setWaitLimits(TestSupport::generousHelperLimits());
        window.SetFaceHelperHost(host);
        return host;
    }

    std::unique_ptr<MainWindow> monitoredWindow(WindowFixture& f)
    {
        {
            QSettings settings(f.ini(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("FaceHelper/VideoRecording"), false);
        }
        MainWindowOptions options;
        options.sessionsFolder = f.sessionsFolder();
        options.faceClock = [this] { return m_now; };
        auto window = f.makeWindow(options);
        window->resize(1400, 900);
        window->show();
        attachHost(f, *window);
        action(*window, "actionCamera")->trigger();
        return window;
    }

private slots:
    void initTestCase()
    {
        // The face log is read back here; a workspace writes it with its text logs on.
        Logger::SetLogsOn(true);
        QDir().mkpath(m_app.filePath(QStringLiteral("face_tracking_helper")));
        QVERIFY(QFile::copy(qEnvironmentVariable("FAKE_HELPER"), m_app.filePath(QStringLiteral("face_tracking_helper/main.py"))));
    }
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    void liveRules()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = monitoredWindow(f);
        QTRY_VERIFY_WITH_TIMEOUT(window->CameraConnected(), kHelperBoundMs);
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Camera connected."));

        // No face: the four indicators and fusion get values, the graphs NaN;
        // the cache still takes the frame's nine fields.
        window->onFaceEmotionFrameReady(frame(1000, false));
        QCOMPARE(window->FaceSeriesCopy(0), std::vector<float>{0.0f});
        QCOMPARE(window->FaceSeriesCopy(1), std::vector<float>{0.5f});
        QCOMPARE(window->FaceSeriesCopy(18), std::vector<float>{70000.0f});
        QVERIFY(std::isnan(window->FaceSeriesCopy(4).at(0)));
        QVERIFY(std::isnan(window->FaceSeriesCopy(19).at(0)));
        CameraInfo cache = window->parts().live.cameraCacheCopy();
        const std::vector<std::pair<int, float>> filled{{0, 1000}, {1, 20000}, {2, 30000}, {6, 111}, {7, 111},
                                                        {8, 222}, {10, 333}, {11, float(S * 0.75)}, {12, float(S * 0.75)}};
        for (const auto& [field, value] : filled)
            QCOMPARE(cache.values[field], value);
        for (int field : {3, 4, 5, 9, 13, 14, 15, 16, 17, 18, 19})
            QCOMPARE(cache.values[field], 0.0f);

        // One second later: sample 60; the gap holds finite values, NaN next to NaN.
        m_now += 1000;
        FaceEmotionFrame lowConfidence = frame(2000);
        lowConfidence.confidence = 0.1;
        lowConfidence.blink = true;
        window->onFaceEmotionFrameReady(lowConfidence);
        std::vector<float> present = window->FaceSeriesCopy(0);
        QCOMPARE(present.size(), std::size_t(61));
        QCOMPARE(present[30], 0.0f);
        QCOMPARE(present[60], 1.0f);
        QVERIFY(std::isnan(window->FaceSeriesCopy(4)[30]));
        QCOMPARE(window->FaceSeriesCopy(4)[60], 2000.0f);
        QVERIFY(std::isnan(window->FaceSeriesCopy(20)[60]));
        QVERIFY(window->EventMarkersCopy().size() >= 61);
        // One eye-closure scale: a blink closes the eyes fully.
        QCOMPARE(window->parts().live.cameraCacheCopy().values[11], float(S));

        // The same sample again: overwritten, affect valid from 0.2 on.
        FaceEmotionFrame valid = frame(2500);
        valid.confidence = 0.2;
        valid.stress = 123;
        window->onFaceEmotionFrameReady(valid);
        QCOMPARE(window->FaceSeriesCopy(4).size(), std::size_t(61));
        QCOMPARE(window->FaceSeriesCopy(4)[60], 2500.0f);
        QCOMPARE(window->FaceSeriesCopy(20)[60], 123.0f);

        // Indicators: tracking quality 50 reads as 50 %, analysis 0.2 as 20 %.
        auto* bar = window->findChild<QToolBar*>(QStringLiteral("cameraSignals"));
        const auto sheet = [&](std::size_t i) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(window->parts().face.FaceAction(i)));
            return button ? button->styleSheet() : QStringLiteral("<none>");
        };
        QVERIFY2(sheet(2).contains(QStringLiteral("background-color: #918550;")), qPrintable(sheet(2)));
        QVERIFY(sheet(0).contains(QStringLiteral("#46b95a")));
        QCOMPARE(sheet(1), QStringLiteral("<none>"));

        // More than 3000 ms without a frame: the cache holds no face any more.
        m_now += 3001;
        QTRY_COMPARE(window->parts().live.cameraCacheCopy().values[0], 0.0f);

        // Switching the monitor off clears the cache at once.
        window->onFaceEmotionFrameReady(frame(3000));
        QCOMPARE(window->parts().live.cameraCacheCopy().values[0], 3000.0f);
        action(*window, "actionCamera")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), QStringLiteral("Camera stopped."), kHelperBoundMs);
        QCOMPARE(window->parts().live.cameraCacheCopy().values[0], 0.0f);
        // Frames of a switched-off monitor are dropped whole.
        const std::size_t before = window->FaceSeriesCopy(0).size();
        window->onFaceEmotionFrameReady(frame(4000));
        QCOMPARE(window->FaceSeriesCopy(0).size(), before);
        QCOMPARE(window->parts().live.cameraCacheCopy().values[0], 0.0f);
    }

    // An hour of idle frames keeps the face series within the idle history.
    void idleSeriesBounded()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = monitoredWindow(f);
        QTRY_VERIFY_WITH_TIMEOUT(window->CameraConnected(), kHelperBoundMs);
        for (int i = 0; i < 3600 * 5; ++i) {
            window->onFaceEmotionFrameReady(frame(1000 + i % 100));
            m_now += 200;
        }
        const std::size_t n = window->FaceSeriesCopy(4).size();
        QVERIFY2(n <= LiveData::kIdleHistorySamples + 3600, qPrintable(QString::number(n)));
        QVERIFY(n >= LiveData::kIdleHistorySamples);
        QVERIFY(window->EventMarkersCopy().size() <= LiveData::kIdleHistorySamples + 3600 + 60);
        // The newest value sits at the end, not lost to the trimming.
        QCOMPARE(window->FaceSeriesCopy(4).back(), float(1000 + (3600 * 5 - 1) % 100));
    }

    // A recording: each frame at the recorded sample, the face data file
    // written at Stop, the camera rows carrying the frames and no face once
    // they stop, and the review showing the same series; then a new session
    // with a reused id and a face data file in its way is refused.
    void recordingAndReview()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Dana Levi", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = monitoredWindow(f);
        QTRY_VERIFY_WITH_TIMEOUT(window->CameraConnected(), kHelperBoundMs);
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver() && window->PacketCount() > 60, 20000);

        pickFirstPatient();
        action(*window, "actionStart_New_Session")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->IsRecording(), 20000);
        const int session = window->CurrentSessionId();
        QVERIFY(window->FaceSeriesCopy(0).empty());

        std::vector<int> samples;
        std::set<float> yaws;
        for (int i = 0; i < 6; ++i) {
            QTest::qWait(300);
            const float yaw = 100.0f + float(i);
            // The head near the centre must come back as it was, not as a full turn.
            window->onFaceEmotionFrameReady(frame(i == 5 ? S / 2 : yaw));
            yaws.insert(i == 5 ? float(S / 2) : yaw);
            samples.push_back(window->parts().face.FaceBuffer().frameCount() > 0 ? int(window->FaceSeriesCopy(4).size()) - 1 : -1);
            m_now += 300;
        }
        QCOMPARE(window->parts().face.FaceBuffer().frameCount(), std::size_t(6));
        // The last frame reaches a packet before the face clock moves on.
        QTest::qWait(300);
        // Frames stop: after 3000 ms the rows carry no face.
        m_now += 3500;
        QTest::qWait(1500);
        action(*window, "actionStop")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, kHelperBoundMs);
        QVERIFY(window->waitForSessionAnalysis());

        const QString faceFile = f.path(QStringLiteral("sessions/faceemotion%1.jsonl").arg(session));
        const QList<QByteArray> lines = readAll(faceFile).split('\n');
        QCOMPARE(lines.size(), 7);
        for (int i = 0; i < 6; ++i) {
            const QJsonObject o = QJsonDocument::fromJson(lines[i]).object();
            QCOMPARE(o.value("legacy_session_id").toInt(), session);
            QCOMPARE(o.value("raw_sample_index").toInt(), samples[std::size_t(i)]);
        }
        QVERIFY(readAll(f.path(QStringLiteral("sessions/MainLog.log")))
                    .contains(QStringLiteral("Session %1 face flush: ").arg(session).toUtf8()));

        const std::vector<CameraInfo> rows = cameraRows(f.path(QStringLiteral("sessions/cam%1").arg(session)));
        QVERIFY(rows.size() > std::size_t(samples.back()) + 60);
        std::set<float> seen;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].values[0] != 0)
                seen.insert(rows[r].values[0]);
            // Before the first frame no face.
            if (int(r) < samples.front())
                QCOMPARE(rows[r].values[0], 0.0f);
        }
        for (float yaw : seen)
            QVERIFY2(yaws.count(yaw), qPrintable(QString::number(yaw)));
        QVERIFY(seen.count(float(S / 2)));
        QCOMPARE(rows.back().values[0], 0.0f);
        QCOMPARE(rows.back().values[11], 0.0f);

        // The review shows the frames at their samples, as they were.
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QTRY_VERIFY(window->IsReviewing());
        const std::vector<float> yawSeries = window->FaceSeriesCopy(4);
        QCOMPARE(yawSeries.size(), window->ReviewSampleCount());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(yawSeries[std::size_t(samples[std::size_t(i)])], i == 5 ? float(S / 2) : 100.0f + float(i));
        QCOMPARE(window->FaceSeriesCopy(0)[std::size_t(samples.front())], 1.0f);
        QVERIFY(std::isnan(window->FaceSeriesCopy(0).back()));
        // The camera file has samples, so its channels stay as recorded.
        QCOMPARE(window->parts().live.cameraSeriesCopy(0).size(), rows.size());
        action(*window, "actionStop")->trigger();
        QTRY_VERIFY(!window->IsReviewing());

        // The next session gets the next id; a face data file already there refuses the start.
        const int next = session + 1;
        const QString blocker = f.path(QStringLiteral("sessions/faceemotion%1.jsonl").arg(next));
        QFile old(blocker);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier\n");
        old.close();
        QString warning;
        pickFirstPatient();
        whenModal<QMessageBox>([&warning](QMessageBox* box) {
            warning = box->text();
            box->accept();
        });
        action(*window, "actionStart_New_Session")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!warning.isEmpty(), 20000);
        QVERIFY2(warning.contains(QStringLiteral("faceemotion%1.jsonl").arg(next)), qPrintable(warning));
        QVERIFY(!window->IsRecording());
        QCOMPARE(readAll(blocker), QByteArray("earlier\n"));
    }
};

QTEST_MAIN(TestFaceData)
#include "tst_facedata.moc"
