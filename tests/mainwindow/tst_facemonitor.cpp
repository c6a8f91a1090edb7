#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"
#include "tests/support/WhenModal.h"

#include "clinic/store/Store.h"
#include "common/Logger.h"
#include "common/WorkingDir.h"
#include "mainwindow/face/CameraChooser.h"
#include "mainwindow/face/FaceMonitor.h"
#include "mainwindow/live/SessionState.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "media/FaceEmotionBuffer.h"
#include "media/FaceEmotionClient.h"
#include "media/FaceHelperHost.h"
#include "tests/support/HelperLimits.h"
#include "media/FaceRecordingName.h"

#include <QAction>
#include <QListWidget>
#include <QTableWidget>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "media/FaceValues.h"

#include <QJsonArray>
#include <QLabel>
#include <QComboBox>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

using TestSupport::whenModal;

namespace {

// The face helper (Python with OpenCV) listens within seconds on an idle
// machine and has taken over 30 s on a loaded one; what the tests wait for
// follows from it, so every wait has this generous bound.
constexpr int kHelperBoundMs = 180000;

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every visible toolbar button is what a click at its centre reaches.
bool ToolbarButtonsClickable(MainWindow& window, QString* blocked)
{
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (!button->isVisible())
                continue;
            QWidget* hit = window.childAt(button->mapTo(&window, button->rect().center()));
            if (hit != button && !button->isAncestorOf(hit)) {
                *blocked = button->text() + QStringLiteral(" under ") + (hit ? hit->objectName() : QStringLiteral("nothing"));
                return false;
            }
        }
    }
    return true;
}

// A stored face value: null (not measured) reads as NaN.
double Stored(const QJsonObject& frame, const char* key)
{
    const QJsonValue v = frame.value(QLatin1String(key));
    return v.isNull() ? std::numeric_limits<double>::quiet_NaN() : v.toDouble();
}

bool Same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

QString LostReason(MainWindow& window)
{
    auto* label = window.findChild<QLabel*>(QStringLiteral("faceHelperLostLabel"));
    return label && label->isVisible() ? label->text() : QString();
}

}

// The camera monitor switch and a recording with the program's own face
// helper, as a signed-in therapist's clinic runs them: a video of a face
// stands in for the camera.
class TestFaceMonitor : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_clip;

    FaceHelperHost* attachHost(WindowFixture& f, MainWindow& window)
    {
        FaceHelperSetup setup;
        setup.applicationDir = qEnvironmentVariable("ORVANE_BINARY_DIR");
        setup.workingDir = GetWorkingDirPath();
        setup.settingsPath = f.ini();
        setup.environment = QProcessEnvironment::systemEnvironment();
        setup.processId = QCoreApplication::applicationPid();
        auto* host = new FaceHelperHost([setup] { return setup; }, f.path(QStringLiteral("sessions")), &window);
        host->setWaitLimits(TestSupport::generousHelperLimits());
        window.SetFaceHelperHost(host);
        return host;
    }

    void signIn(WindowFixture& f)
    {
        Clinic::database = f.db();
        Clinic::Store clinic(f.db());
        QVERIFY2(clinic.initialize(), qPrintable(clinic.error));
        QVERIFY2(clinic.bootstrap("Ada Admin", "ada", "first secret"), qPrintable(clinic.error));
        QVERIFY(clinic.login("ada", "first secret"));
    }

    // The monitor on, the helper serving frames of the clip.
    void monitoringWindow(WindowFixture& f, std::unique_ptr<MainWindow>& window, FaceHelperHost*& host)
    {
        {
            QSettings settings(f.ini(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("FaceHelper/CameraUid"), m_clip);
        }
        signIn(f);
        MainWindowOptions options;
        options.sessionsFolder = f.sessionsFolder();
        window = f.makeWindow(options);
        Clinic::enabled = true;
        window->resize(1400, 900);
        window->show();
        host = attachHost(f, *window);
        action(*window, "actionCamera")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(host->helperRunning() && host->listenerAvailable(200), kHelperBoundMs);
        QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), QStringLiteral("Camera connected."), kHelperBoundMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The face log is read back here; a workspace writes it with its text logs on.
        Logger::SetLogsOn(true);
        m_clip = m_dir.filePath(QStringLiteral("face.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-hide_banner", "-loglevel", "error", "-y", "-loop", "1", "-i",
                      "/usr/lib/python3/dist-packages/skimage/data/astronaut.png", "-vf",
                      "zoompan=z='1.05+0.05*sin(on/10)':x='iw/2-(iw/zoom/2)+8*sin(on/7)':y='ih/2-(ih/zoom/2)':d=1:s=320x320:fps=25",
                      "-frames:v", "50", "-c:v", "libx264", "-pix_fmt", "yuv420p", m_clip});
        QVERIFY(ffmpeg.waitForFinished(120000));
        QCOMPARE(ffmpeg.exitCode(), 0);
    }

    void cleanup()
    {
        Clinic::enabled = false;
        qunsetenv("ORVANE_MEDIA_PERMISSION");
    }

    void recordingLeavesSessionVideo()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"../Dana Levi", L""));
        {
            QSettings settings(f.ini(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("FaceHelper/CameraUid"), m_clip);
        }
        signIn(f);
        MainWindowOptions options;
        options.sessionsFolder = f.sessionsFolder();
        auto window = f.makeWindow(options);
        Clinic::enabled = true;
        window->resize(1400, 900);
        window->show();
        FaceHelperHost* host = attachHost(f, *window);

        // The window handles its actions from the event loop. The status is
        // looked for among those shown: the tick's own status line or the
        // client's connection may replace it before the test looks.
        QSignalSpy statuses(window->statusBar(), &QStatusBar::messageChanged);
        action(*window, "actionCamera")->trigger();
        const auto shown = [&](const QString& text) {
            return std::any_of(statuses.cbegin(), statuses.cend(), [&](const QList<QVariant>& m) { return m.value(0).toString() == text; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Connecting to the camera...")), kHelperBoundMs);
        QTRY_VERIFY_WITH_TIMEOUT(host->listenerAvailable(200), kHelperBoundMs);
        QVERIFY(action(*window, "actionCamera")->isChecked());
        QVERIFY(host->helperRunning());
        QVERIFY(window->findChild<QToolBar*>(QStringLiteral("cameraSignals"))->isVisible());

        pickFirstPatient();
        action(*window, "actionStart_New_Session")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->IsRecording(), kHelperBoundMs);
        const int session = window->CurrentSessionId();
        QCOMPARE(host->recordingReplySessionId(), session);
        QVERIFY(host->recordingReplyOk());
        // Longer on request, to look at the window while it records.
        const int hold = qEnvironmentVariableIntValue("ORVANE_FACE_MONITOR_HOLD_MS");
        QTest::qWait(hold > 0 ? hold : 3000);
        // The face graphs run live on the recorded samples.
        QTRY_VERIFY_WITH_TIMEOUT(window->parts().face.FaceBuffer().frameCount() >= 5, kHelperBoundMs);
        const std::vector<float> liveYaw = window->FaceSeriesCopy(4);
        QVERIFY(std::any_of(liveYaw.begin(), liveYaw.end(), [](float v) { return std::isfinite(v); }));
        // The helper names engagement, stress, valence and arousal as not
        // measured: their graphs have no curve, not a flat 0.
        for (std::size_t series : {19, 20, 21, 22}) {
            const std::vector<float> values = window->FaceSeriesCopy(series);
            QVERIFY(std::none_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); }));
        }
        const qint64 recordingHelper = host->helperProcessId();
        action(*window, "actionStop")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->CurrentSessionId() == -1, kHelperBoundMs);
        QVERIFY(window->waitForSessionAnalysis());

        // Stopping finished the video; the monitor runs on a fresh helper.
        QVERIFY(host->helperRunning());
        QVERIFY(host->helperProcessId() != recordingHelper);
        const QString log = ReadAll(f.path(QStringLiteral("sessions/MainLog.log")));
        QVERIFY2(log.contains(QStringLiteral("Post-session camera helper restore: ready")), qPrintable(log));

        const QString prefix = FaceRecordingPrefix(window->BuildSessionExportBaseName(session), session);
        QVERIFY2(prefix.startsWith(QStringLiteral("_._Dana Levi-")), qPrintable(prefix));
        const QString base = GetWorkingDirPath() + QStringLiteral("export/") + prefix;
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", base + " face.mp4"});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("h264"));
        const QJsonObject meta = QJsonDocument::fromJson(ReadAll(base + " face_meta.json").toUtf8()).object();
        QCOMPARE(meta.value("session_id").toInt(), session);
        QVERIFY(meta.value("finalized").toBool());
        QVERIFY(!ReadAll(base + " face.jsonl").isEmpty());
        // The review finds the video the helper wrote.
        QCOMPARE(window->ResolveReviewVideoPath(session), QFileInfo(base + " face.mp4").absoluteFilePath());

        // The face data file holds the frames the helper served, as the
        // client read them; each camera row after a frame carries its face.
        QMap<qint64, QString> served;
        for (const QString& line : ReadAll(base + " face.jsonl").split('\n', Qt::SkipEmptyParts))
            served.insert(qint64(QJsonDocument::fromJson(line.toUtf8()).object().value("timestamp_ms").toDouble()), line);
        QList<QJsonObject> stored;
        for (const QString& line : ReadAll(f.path(QStringLiteral("sessions/faceemotion%1.jsonl").arg(session))).split('\n', Qt::SkipEmptyParts))
            stored << QJsonDocument::fromJson(line.toUtf8()).object();
        QVERIFY2(stored.size() >= 5, qPrintable(QString::number(stored.size())));
        const QByteArray camBytes = [&] {
            QFile file(f.path(QStringLiteral("sessions/cam%1").arg(session)));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const auto camRow = [&](int row, int field) {
            float v = 0;
            std::memcpy(&v, camBytes.constData() + row * 80 + field * 4, 4);
            return v;
        };
        const int rows = int(camBytes.size() / 80);
        FaceEmotionClientWorker parser(QStringLiteral("ws://127.0.0.1:1"));
        int carried = 0;
        int faces = 0;
        int matched = 0;
        QMap<int, QJsonObject> bySample;
        for (const QJsonObject& frame : stored) {
            const qint64 t = frame.value("source_timestamp_ms").toString().toLongLong();
            // The helper logs from its recording request on; the session's
            // buffer began just before.
            if (served.isEmpty() || t < served.firstKey())
                continue;
            QVERIFY2(served.contains(t), qPrintable(QString::number(t)));
            ++matched;
            bool ok = false;
            const FaceEmotionFrame expected = parser.parsePayload(served.value(t), ok);
            QVERIFY(ok);
            QVERIFY(Same(Stored(frame, "yaw"), expected.yaw));
            for (const char* key : {"engagement", "stress", "valence", "arousal", "smile_intensity"})
                QVERIFY2(frame.value(QLatin1String(key)).isNull(), key);
            QVERIFY(Same(Stored(frame, "eye_openness"), expected.eyeOpenness));
            QCOMPARE(frame.value("face_present").toBool(), expected.facePresent);
            faces += expected.facePresent ? 1 : 0;
            // Frames the window took in one turn of its event loop share a
            // sample; the last of them fills the rows after it.
            bySample.insert(frame.value("raw_sample_index").toInt(), frame);
        }
        QVERIFY(faces > 0);
        QVERIFY2(matched >= 5, qPrintable(QString::number(matched)));
        for (auto it = bySample.begin(); it != bySample.end(); ++it) {
            const int sample = it.key();
            const double yaw = Stored(it.value(), "yaw");
            const double openness = Stored(it.value(), "eye_openness");
            const bool blink = it.value().value("blink").toBool();
            // The device thread copies the cache just before it counts a
            // sample, so the row right after may still hold the frame before.
            for (int row = sample + 1; row <= sample + 3 && row < rows; ++row) {
                if (Same(camRow(row, 0), float(yaw)) && Same(camRow(row, 11), float(FaceValues::eyeClosure(openness, blink)))) {
                    ++carried;
                    break;
                }
            }
        }
        QVERIFY2(carried * 10 >= int(bySample.size()) * 9,
                 qPrintable(QStringLiteral("%1 of %2").arg(carried).arg(bySample.size())));

        // The review shows the same series.
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QTRY_VERIFY(window->IsReviewing());
        const std::vector<float> reviewYaw = window->FaceSeriesCopy(4);
        const std::vector<float> reviewPresent = window->FaceSeriesCopy(0);
        for (auto it = bySample.begin(); it != bySample.end(); ++it) {
            if (it.key() >= int(reviewPresent.size()))
                continue;
            QCOMPARE(reviewPresent[std::size_t(it.key())], it.value().value("face_present").toBool() ? 1.0f : 0.0f);
            if (it.value().value("face_present").toBool())
                QVERIFY(Same(reviewYaw[std::size_t(it.key())], float(Stored(it.value(), "yaw"))));
        }
        // Longer on request, to look at the review's face graphs.
        const int reviewHold = qEnvironmentVariableIntValue("ORVANE_FACE_REVIEW_HOLD_MS");
        if (reviewHold > 0)
            QTest::qWait(reviewHold);
        action(*window, "actionStop")->trigger();
        QTRY_VERIFY(!window->IsReviewing());

        action(*window, "actionCamera")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), QStringLiteral("Camera stopped."), kHelperBoundMs);
        QVERIFY(!host->helperRunning());
    }

    // Killed outside a recording, the helper is started once more and the
    // monitor goes on; the overlay never covers the toolbar.
    void helperKilledOutsideRecordingComesBack()
    {
        WindowFixture f(replayFile().toStdString());
        FaceHelperHost* host = nullptr;
        std::unique_ptr<MainWindow> window;
        monitoringWindow(f, window, host);
        QVERIFY(host && !QTest::currentTestFailed());
        const qint64 first = host->helperProcessId();
        QCOMPARE(::kill(pid_t(first), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(host->helperRunning() && host->helperProcessId() != first, kHelperBoundMs);
        QVERIFY(action(*window, "actionCamera")->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), QStringLiteral("Camera connected."), kHelperBoundMs);
        QString blocked;
        QVERIFY2(ToolbarButtonsClickable(*window, &blocked), qPrintable(blocked));
        QVERIFY(LostReason(*window).isEmpty());
        QVERIFY(ReadAll(f.path(QStringLiteral("sessions/MainLog.log")))
                    .contains(QStringLiteral("Face helper ended while the camera monitor was on; starting it once more.")));
    }

    // A helper that cannot come back (its camera is gone) switches the
    // monitor off with a message that stays; nothing covers the toolbar.
    void helperThatCannotComeBackSwitchesMonitorOff()
    {
        WindowFixture f(replayFile().toStdString());
        FaceHelperHost* host = nullptr;
        std::unique_ptr<MainWindow> window;
        monitoringWindow(f, window, host);
        QVERIFY(host && !QTest::currentTestFailed());
        {
            QSettings settings(f.ini(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("FaceHelper/CameraUid"), m_dir.filePath(QStringLiteral("gone.mp4")));
        }
        QCOMPARE(::kill(pid_t(host->helperProcessId()), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!action(*window, "actionCamera")->isChecked(), kHelperBoundMs);
        QVERIFY(!host->helperRunning());
        const QString reason = QStringLiteral("The camera helper stopped and could not be restarted. The camera monitor is off.");
        QCOMPARE(LostReason(*window), reason);
        QTest::qWait(3000);
        QCOMPARE(LostReason(*window), reason);
        auto* overlay = window->findChild<QLabel*>(QStringLiteral("cameraOverlayLabel"));
        QVERIFY(!overlay || !overlay->isVisible());
        QString blocked;
        QVERIFY2(ToolbarButtonsClickable(*window, &blocked), qPrintable(blocked));
        // The user's next switch of the monitor clears it.
        action(*window, "actionCamera")->trigger();
        QTRY_VERIFY(LostReason(*window).isEmpty());
    }

    // Overlay shown while the camera connects: the toolbar stays usable.
    void overlayLeavesToolbarClickable()
    {
        WindowFixture f;
        signIn(f);
        auto window = f.makeWindow();
        Clinic::enabled = true;
        window->resize(1400, 900);
        window->show();
        window->ShowCameraOverlayMessage(QStringLiteral("Connecting to the camera..."), 0);
        auto* overlay = window->findChild<QLabel*>(QStringLiteral("cameraOverlayLabel"));
        QVERIFY(overlay && overlay->isVisible());
        QString blocked;
        QVERIFY2(ToolbarButtonsClickable(*window, &blocked), qPrintable(blocked));
        for (QToolBar* bar : window->findChildren<QToolBar*>()) {
            if (bar->isVisible())
                QVERIFY(!overlay->geometry().translated(overlay->parentWidget()->mapTo(window.get(), QPoint()))
                             .intersects(bar->geometry()));
        }
    }

    // Once the helper has died, a program that took its port is refused: its
    // frames never reach the window, and the monitor goes off with a message.
    void standInAfterHelperDiedIsRefused()
    {
        WindowFixture f(replayFile().toStdString());
        FaceHelperHost* host = nullptr;
        std::unique_ptr<MainWindow> window;
        monitoringWindow(f, window, host);
        QVERIFY(host && !QTest::currentTestFailed());
        QSignalSpy frames(window->parts().face.FaceClient(), &FaceEmotionClient::faceFrameReady);
        QTemporaryDir scriptDir;
        const QString script = scriptDir.filePath(QStringLiteral("script.json"));
        {
            QJsonArray steps;
            for (int i = 0; i < 50; ++i) {
                steps.append(QJsonObject{{"text", QStringLiteral(R"({"timestamp_ms":%1,"mode":"stand_in","quality":{},)"
                                                                 R"("raw_face":{"face_detected":true}})")
                                                      .arg(1700000000000LL + i)}});
                steps.append(QJsonObject{{"sleep_ms", 100}});
            }
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(QJsonArray{steps, steps, steps, steps, steps, steps}).toJson());
        }
        QProcess standIn;
        QCOMPARE(::kill(pid_t(host->helperProcessId()), SIGKILL), 0);
        // The port is free the moment the helper is gone; the stand-in takes
        // it before the window has seen the helper end.
        for (int attempt = 0; attempt < 50; ++attempt) {
            standIn.start(QStringLiteral("/usr/bin/python3"), {qEnvironmentVariable("FRAME_SERVER"), QStringLiteral("8765"), script});
            QVERIFY(standIn.waitForStarted(10000));
            if (standIn.waitForReadyRead(5000) && standIn.readLine().startsWith("READY"))
                break;
            standIn.kill();
            standIn.waitForFinished(5000);
            QThread::msleep(100);
        }
        QVERIFY(standIn.state() == QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(!action(*window, "actionCamera")->isChecked(), kHelperBoundMs);
        QCOMPARE(LostReason(*window), QStringLiteral("The camera helper stopped and could not be restarted. The camera monitor is off."));
        for (const QList<QVariant>& args : frames)
            QVERIFY(args.at(0).value<FaceEmotionFrame>().mode != QStringLiteral("stand_in"));
        QVERIFY(ReadAll(f.path(QStringLiteral("sessions/MainLog.log")))
                    .contains(QStringLiteral("Camera port is already in use by another process.")));
        standIn.kill();
        standIn.waitForFinished(5000);
    }

    // Killed during a recording, the helper ends the recording, and the
    // reason is still on screen after the restarted helper connects.
    void helperKilledDuringRecordingLeavesReason()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Noa Peretz", L""));
        FaceHelperHost* host = nullptr;
        std::unique_ptr<MainWindow> window;
        monitoringWindow(f, window, host);
        QVERIFY(host && !QTest::currentTestFailed());
        pickFirstPatient();
        action(*window, "actionStart_New_Session")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->IsRecording(), kHelperBoundMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->parts().face.FaceBuffer().frameCount() >= 3, kHelperBoundMs);
        QCOMPARE(::kill(pid_t(host->helperProcessId()), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsRecording() && window->CurrentSessionId() == -1, kHelperBoundMs);
        QVERIFY(window->waitForSessionAnalysis());
        const QString reason = QStringLiteral("The recording was stopped because the camera helper stopped unexpectedly.");
        QCOMPARE(LostReason(*window), reason);
        QTest::qWait(3000);
        QCOMPARE(LostReason(*window), reason);
        // The monitor itself runs on with a fresh helper.
        QVERIFY(action(*window, "actionCamera")->isChecked());
    }

    void permissionRefusedLeavesMonitorOff()
    {
        WindowFixture f;
        signIn(f);
        auto window = f.makeWindow();
        Clinic::enabled = true;
        FaceHelperHost* host = attachHost(f, *window);
        qputenv("ORVANE_MEDIA_PERMISSION", "denied");
        QString title;
        QString text;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Cancel)->click();
        });
        action(*window, "actionCamera")->trigger();
        QTRY_COMPARE(title, QStringLiteral("Camera Permission"));
        QCOMPARE(text, QStringLiteral("Camera permission is required to run Face Helper."));
        QVERIFY(!action(*window, "actionCamera")->isChecked());
        QVERIFY(!host->helperRunning());
        QVERIFY(ReadAll(f.path(QStringLiteral("sessions/MainLog.log")))
                    .contains(QStringLiteral("Camera permission check failed: Camera access is denied in macOS settings.")));
    }

    // The monitor without a window or helper: a switch-on that fails gives
    // the camera choice back only while the state is neither recording nor
    // reviewing, and a frame reaches no series while the monitor is off.
    void failedSwitchFollowsTheState_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("reviewing");
        QTest::addColumn<bool>("choiceOffered");

        QTest::newRow("idle") << false << false << false << true;
        QTest::newRow("recording") << true << false << false << false;
        QTest::newRow("paused recording") << true << true << false << false;
        QTest::newRow("review") << false << true << true << false;
    }
    void failedSwitchFollowsTheState()
    {
        QFETCH(bool, recording);
        QFETCH(bool, paused);
        QFETCH(bool, reviewing);
        QFETCH(bool, choiceOffered);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QMainWindow window;
        QAction camera(&window);
        camera.setCheckable(true);
        QAction start(&window);
        auto* signalsBar = new QToolBar(&window);
        auto* combo = new QComboBox(&window);
        SessionState state;
        state.setSessionId(recording || reviewing ? 5 : -1);
        state.setRecording(recording);
        state.setPaused(paused);
        state.setReviewing(reviewing);

        int stored = 0;
        FaceMonitor::Hooks hooks;
        hooks.stopInProgress = [] { return false; };
        hooks.stopRecording = [] {};
        hooks.sessionElapsedMs = [] { return qint64(0); };
        hooks.storedPackets = [] { return 0LL; };
        hooks.sessionsFolder = [&dir] { return dir.path(); };
        hooks.storeFrame = [&stored](const FaceEmotionFrame&, bool, long long) { ++stored; };
        hooks.clearCameraFace = [] {};
        hooks.clearFaceSeries = [] {};
        hooks.blocksChanged = [] {};
        FaceMonitor monitor(&window, &camera, signalsBar, state, std::move(hooks));
        CameraChooser::Hooks chooserHooks;
        chooserHooks.monitorOn = [&monitor] { return monitor.monitorOn(); };
        chooserHooks.switchMonitor = [](bool) {};
        chooserHooks.cameraDevices = [] { return QList<CameraEntry>{{"usb-1", "Front"}}; };
        chooserHooks.startAction = &start;
        chooserHooks.cameraAction = &camera;
        CameraChooser chooser(combo, dir.filePath(QStringLiteral("settings.ini")), state, std::move(chooserHooks), &window);
        monitor.setChooser(&chooser);
        combo->setEnabled(!choiceOffered);

        monitor.SwitchCameraMonitor(true);
        QVERIFY(!monitor.monitorOn());
        QVERIFY(!camera.isChecked());
        QCOMPARE(combo->isEnabled(), choiceOffered);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Camera helper could not be started."));

        monitor.onFaceEmotionFrameReady(FaceEmotionFrame{});
        QCOMPARE(stored, 0);
        QCOMPARE(monitor.FaceBuffer().frameCount(), std::size_t(0));
    }
};

QTEST_MAIN(TestFaceMonitor)
#include "tst_facemonitor.moc"
