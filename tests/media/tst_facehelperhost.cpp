/*
 * Runs a FaceHelperHost against real child processes on one fixed localhost port and checks
 * process state, log text, hook calls and recorded files. Tests build a workspace under a shared
 * temporary folder, hand its setup to the host as a callback, start or feed the host, and wait on
 * conditions with long bounds. They share the port, the clip made once at the start and the hook
 * counters, so the counters are cleared and the port awaited before each test. The environment
 * variables FAKE_HELPER and ORVANE_BINARY_DIR, ffmpeg, ffprobe and /usr/bin/python3 have to be
 * there before the run.
 */
#include "common/Logger.h"
#include "media/FaceHelperHost.h"
#include "tests/support/HelperLimits.h"
#include "media/FaceHelperToken.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <csignal>

namespace {

// Generous: a Python helper and its libraries took over half a minute to
// start on a loaded machine.
constexpr int kHelperBoundMs = 180000;

// A file that cannot be opened reads as an empty string. Checks that a text is in the log
// therefore fail on a missing log, while a row that expects no helper text also holds when no log
// was written.
QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Polls the condition about every 20 ms. The condition comes before the clock, so one that already
// holds returns true at once, even with a timeout of 0.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        // The bound is looked at only between two calls of done(), so a slow condition can overrun
        // it by the length of one call.
        if (timer.elapsed() > timeoutMs)
            return false;
        // qWait keeps the event loop turning. With a plain sleep the signals of sockets, child
        // processes and the host would not arrive, and many conditions could never become true.
        QTest::qWait(20);
    }
    return true;
}

// Tries to bind the port itself. The probe is a local, so its destructor closes the listener on
// return and the host can bind afterwards; a true result holds only for that moment.
bool PortFree()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, FaceHelperHost::kPort);
}

}

// The host against real child processes on the fixed port: the program's
// own helper on a video of a face, and stand-ins that misbehave.
class TestFaceHelperHost : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Made once in initTestCase. The path holds a space, so it also has to pass through the
    // settings and the child's argument list as one value.
    QString m_clip;
    // Answers the recording hook. Tests set it to true, and the stopRecording hook sets it back.
    bool m_recording = false;
    int m_sessionId = 0;
    // Counts calls of the stopRecording hook, so that one stop can be told from none or two.
    int m_stops = 0;
    // Holds one reason for each helperLost call, so its size is the number of calls.
    QStringList m_lost;
    // Stays true once a helperLost call has passed true, until init clears it.
    bool m_monitorOff = false;

    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // A workspace whose program folder holds the given main.py.
    FaceHelperSetup setupWith(const QString& helperMain, const QString& name)
    {
        FaceHelperSetup setup;
        setup.applicationDir = path(name + QStringLiteral("/app"));
        // workingDir ends in a slash, so names are appended to it directly. applicationDir has
        // none, and the names joined to it begin with one.
        setup.workingDir = path(name + QStringLiteral("/work/"));
        setup.settingsPath = setup.workingDir + QStringLiteral("Orvane_Mac.ini");
        // The child starts from the test's own environment. Tests that need a certain behaviour
        // insert FAKE_MODE into the returned setup before they launch.
        setup.environment = QProcessEnvironment::systemEnvironment();
        setup.processId = QCoreApplication::applicationPid();
        // The tests give this folder to the host as its second argument and read MainLog.log back
        // from it.
        QDir().mkpath(setup.workingDir + QStringLiteral("sessions"));
        QDir().mkpath(setup.applicationDir + QStringLiteral("/face_tracking_helper"));
        // QFile::copy does not overwrite, so a second setup with the same name, as in the data
        // rows, keeps the main.py already there. A different script needs a different workspace
        // name.
        QFile::copy(helperMain, setup.applicationDir + QStringLiteral("/face_tracking_helper/main.py"));
        return setup;
    }

    // Joins the host to the fields of this fixture. The lambdas read the fields at each call, so a
    // test can change m_recording and m_sessionId after hooking. They also keep a pointer to the
    // fixture, so a host must not outlive it; here hosts are locals of the tests.
    void hook(FaceHelperHost& host)
    {
        FaceHelperHost::Hooks hooks;
        hooks.recording = [this] { return m_recording; };
        hooks.currentSessionId = [this] { return m_sessionId; };
        // Constant, so a loss while a stop is already under way does not come up in these tests.
        hooks.stopInProgress = [] { return false; };
        hooks.stopRecording = [this] {
            ++m_stops;
            // From here on the recording hook answers false, as it would after a real stop. A test
            // that needs a recording again has to set the flag anew.
            m_recording = false;
        };
        hooks.helperLost = [this](const QString& reason, bool monitorOff) {
            m_lost << reason;
            // Combined with "or", so a later call with false cannot hide an earlier true.
            m_monitorOff = m_monitorOff || monitorOff;
        };
        host.setHooks(hooks);
    }

private slots:
    // Runs once before the tests. If a check fails here Qt Test runs none of them, which fits,
    // since they build on the folder, the port and the clip.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The face log is read back here; a workspace writes it with its text logs on.
        Logger::SetLogsOn(true);
        // Checked at once and without waiting: a port held by another program would otherwise show
        // up only as a long wait in init.
        QVERIFY2(PortFree(), "port 8765 is taken by another program");
        // A real face, panned and zoomed: skimage's astronaut photograph.
        m_clip = path(QStringLiteral("face clip.mp4"));
        QProcess ffmpeg;
        // "-loop 1" repeats the still picture without end, and "-frames:v 50" ends it: at 25
        // frames per second the clip lasts 2 seconds. The zoom swings between 1.00 and 1.10, and
        // the window moves up to 8 pixels to either side. The size of 320 is compared again with
        // the width of the recorded video.
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-hide_banner", "-loglevel", "error", "-y", "-loop", "1", "-i",
                      "/usr/lib/python3/dist-packages/skimage/data/astronaut.png", "-vf",
                      "zoompan=z='1.05+0.05*sin(on/10)':x='iw/2-(iw/zoom/2)+8*sin(on/7)':y='ih/2-(ih/zoom/2)':d=1:s=320x320:fps=25",
                      "-frames:v", "50", "-c:v", "libx264", "-pix_fmt", "yuv420p", m_clip});
        QVERIFY(ffmpeg.waitForFinished(120000));
        QCOMPARE(ffmpeg.exitCode(), 0);
    }

    // Runs before each test and each data row, so no count, loss or session id carries over from
    // the one before.
    void init()
    {
        m_recording = false;
        m_sessionId = 0;
        m_stops = 0;
        m_lost.clear();
        m_monitorOff = false;
        // The child or socket of the previous test can hold the port a little longer. A launch in
        // that time would meet a listener that is not the host's own and be refused.
        QVERIFY(WaitUntil(PortFree, kHelperBoundMs));
    }

    // Each row lists the reads in the order they arrive and what the host must hold afterwards. An
    // id of 0 with false stands for no reply, and an empty last column means that no helper text
    // may reach the log.
    void outputMarkers_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<bool>("cameraReady");
        QTest::addColumn<int>("replyId");
        QTest::addColumn<bool>("replyOk");
        QTest::addColumn<QString>("logged");
        QTest::newRow("camera marker with CR LF") << QList<QByteArray>{"OV_CAMERA_READY\r\n"} << true << 0 << false << QString();
        // Three reads make up one line. Nothing can be decided before the newline arrives, so the
        // host has to keep the unfinished part between calls.
        QTest::newRow("marker split across reads") << QList<QByteArray>{"OV_CAM", "ERA_READY", "\n"} << true << 0 << false << QString();
        // A marker counts only when it is the whole line. With a word after it the line is
        // ordinary output and goes to the log.
        QTest::newRow("marker with a word after") << QList<QByteArray>{"OV_CAMERA_READY now\n"} << false << 0 << false
                                                  << QStringLiteral("Face helper stdout: OV_CAMERA_READY now");
        QTest::newRow("ready reply") << QList<QByteArray>{"OV_RECORDING_READY 12\n"} << false << 12 << true << QString();
        // Blanks and the CR around the line are dropped. The id 12 is taken over while the result
        // stays false, which tells a refusal from no reply at all, where the id is 0.
        QTest::newRow("error reply") << QList<QByteArray>{"  OV_RECORDING_ERROR 12 \r\n"} << false << 12 << false << QString();
        // Only a positive number counts as an id: 0, -3 and x1 leave the reply unset. Such lines
        // are still dropped as malformed markers and not logged as text.
        QTest::newRow("reply id 0 ignored") << QList<QByteArray>{"OV_RECORDING_READY 0\n"} << false << 0 << false << QString();
        QTest::newRow("negative id ignored") << QList<QByteArray>{"OV_RECORDING_READY -3\n"} << false << 0 << false << QString();
        QTest::newRow("id not a number") << QList<QByteArray>{"OV_RECORDING_READY x1\n"} << false << 0 << false << QString();
        // A reply has exactly two words. A third one turns the line into text, although the first
        // two alone would be valid.
        QTest::newRow("three parts is text") << QList<QByteArray>{"OV_RECORDING_READY 12 more\n"} << false << 0 << false
                                             << QStringLiteral("Face helper stdout: OV_RECORDING_READY 12 more");
        // The 70000 bytes have no newline, and the marker comes with the next read. The long part
        // must be thrown away when it gets too long; if it were kept, the marker would become the
        // tail of one huge line and be missed.
        QTest::newRow("long line dropped") << QList<QByteArray>{QByteArray(70000, 'x'), "OV_CAMERA_READY\n"} << true << 0 << false
                                           << QString();
    }
    // Feeds the bytes straight into the host, so the parsing is tested without starting a child or
    // using the port.
    void outputMarkers()
    {
        // The rows share one workspace. Without the removal, helper text logged by an earlier row
        // would be found in a row that expects none.
        QFile::remove(path(QStringLiteral("markers/work/sessions/MainLog.log")));
        QFETCH(QList<QByteArray>, reads);
        QFETCH(bool, cameraReady);
        QFETCH(int, replyId);
        QFETCH(bool, replyOk);
        QFETCH(QString, logged);
        const FaceHelperSetup setup = setupWith(QString::fromLocal8Bit(qgetenv("FAKE_HELPER")), QStringLiteral("markers"));
        FaceHelperHost host([setup] { return setup; }, setup.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        for (const QByteArray& read : reads)
            host.consumeStandardOutput(read);
        QCOMPARE(host.cameraReady(), cameraReady);
        QCOMPARE(host.recordingReplySessionId(), replyId);
        QCOMPARE(host.recordingReplyOk(), replyOk);
        // Read while the host is still alive, so the lines must already have reached the file and
        // not wait for its destructor.
        const QString log = ReadAll(setup.workingDir + QStringLiteral("sessions/MainLog.log"));
        // With nothing expected, the general prefix is searched for, so any helper text at all
        // fails the row.
        if (logged.isEmpty())
            QVERIFY2(!log.contains(QStringLiteral("Face helper stdout")), qPrintable(log));
        else
            QVERIFY2(log.contains(QStringLiteral(" [FaceEmotionClient] ") + logged), qPrintable(log));
    }

    // A listener that the host did not start is never the helper.
    void foreignListenerRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("plain HTTP server") << "http";
        QTest::newRow("silent socket") << "silent";
        QTest::newRow("another WebSocket server") << "websocket";
    }
    // Takes the port by one of three means, then tests the listener probe alone and after that a
    // whole launch. In each case the launch has to fail and leave no child behind; the log tells
    // which way it failed.
    void foreignListenerRefused()
    {
        QFETCH(QString, kind);
        const FaceHelperSetup setup = setupWith(QString::fromLocal8Bit(qgetenv("FAKE_HELPER")), QStringLiteral("foreign"));
        // Both listeners are declared outside the branches, so whichever is used keeps the port
        // until the end. If a check fails and returns early, their destructors end the process and
        // close the socket.
        QProcess http;
        QTcpServer silent;
        if (kind == QStringLiteral("http")) {
            http.setWorkingDirectory(m_dir.path());
            http.start(QStringLiteral("/usr/bin/python3"), {"-m", "http.server", "8765", "--bind", "127.0.0.1"});
            // Python needs time to start, so a fresh socket tries to connect until one succeeds.
            // The host's own probe cannot serve for this wait, since it answers false for a plain
            // HTTP server however long it runs.
            QVERIFY(WaitUntil([] { QTcpSocket s; s.connectToHost("127.0.0.1", 8765); return s.waitForConnected(100); }, kHelperBoundMs));
        } else if (kind == QStringLiteral("websocket")) {
            // The very script the host would start, but started by the test. Speaking the right
            // protocol on the right port must not be enough to be taken for the host's helper.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("ignore_term"));
            http.setProcessEnvironment(env);
            http.start(QStringLiteral("/usr/bin/python3"), {QString::fromLocal8Bit(qgetenv("FAKE_HELPER"))});
            QVERIFY(WaitUntil([] { return FaceHelperHost::IsFaceHelperListenerAvailable(200); }, kHelperBoundMs));
        } else {
            // Nothing answers here: a client can connect but gets no handshake reply, so the probe
            // has to give up by itself.
            QVERIFY(silent.listen(QHostAddress::LocalHost, FaceHelperHost::kPort));
        }
        // An open port does not satisfy the probe; of the three kinds only the WebSocket server
        // does.
        QCOMPARE(FaceHelperHost::IsFaceHelperListenerAvailable(200), kind == QStringLiteral("websocket"));
        FaceHelperHost host([setup] { return setup; }, setup.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        QVERIFY(!host.EnsureFaceHelperRunning(QStringLiteral("camera_monitor")));
        QVERIFY(!host.helperRunning());
        // A WebSocket server that is not ours is left alone; any other
        // listener keeps our helper from binding, and the launch fails.
        const QString log = ReadAll(setup.workingDir + QStringLiteral("sessions/MainLog.log"));
        if (kind == QStringLiteral("websocket"))
            QVERIFY(log.contains(QStringLiteral("[FaceEmotionClient] Camera port is already in use by another process.")));
        else
            QVERIFY2(log.contains(QStringLiteral("Face helper process stopped before the listener became ready")), qPrintable(log));
        // The process was never started in the "silent" row. kill() is used because the script in
        // ignore_term mode does not end on SIGTERM, and the wait lets the port come free for the
        // next row.
        if (http.state() != QProcess::NotRunning) {
            http.kill();
            http.waitForFinished(3000);
        }
    }

    // What the child sees: its argument list (no shell), environment and folder.
    void childSeesArgumentsEnvironmentAndFolder()
    {
        FaceHelperSetup setup = setupWith(QString::fromLocal8Bit(qgetenv("FAKE_HELPER")), QStringLiteral("argv"));
        const QString report = path(QStringLiteral("argv/report.json"));
        // In this mode the script writes what it was given as JSON to the file named by FAKE_OUT;
        // the keys argv, cwd and env are read back below.
        setup.environment.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("record"));
        setup.environment.insert(QStringLiteral("FAKE_OUT"), report);
        {
            // The inner block destroys the QSettings object, which writes the file, before the
            // host reads the settings for its launch.
            QSettings settings(setup.settingsPath, QSettings::IniFormat);
            // Shell syntax in a camera id. It must reach the child unchanged inside one argument;
            // a shell would split it at the semicolon and create /tmp/owned, which the last line
            // of the test looks for.
            settings.setValue(QStringLiteral("FaceHelper/CameraUid"), QStringLiteral("cam; touch /tmp/owned $(id)"));
        }
        FaceHelperHost host([setup] { return setup; }, setup.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        QVERIFY(host.EnsureFaceHelperRunning(QStringLiteral("camera_monitor")));
        // A ready listener says nothing about the report, so the file is awaited separately.
        QVERIFY(WaitUntil([&] { return QFileInfo::exists(report); }, kHelperBoundMs));
        const QJsonObject seen = QJsonDocument::fromJson(ReadAll(report).toUtf8()).object();
        const QString root = setup.applicationDir + QStringLiteral("/face_tracking_helper");
        QCOMPARE(seen.value("cwd").toString(), root);
        // The whole list is compared, order included. The settings hold only the camera id, so
        // index 0, 5 frames per second, single face and the overlay are the defaults.
        QJsonArray expected{root + "/main.py", "--parent-pid", QString::number(QCoreApplication::applicationPid()),
                            "--camera-uid=cam; touch /tmp/owned $(id)", "--camera-index", "0", "--fps-limit", "5", "--single-face",
                            "--debug-overlay", "--managed-recording", "--record-dir", setup.workingDir + "export"};
        QCOMPARE(seen.value("argv").toArray(), expected);
        const QJsonObject env = seen.value("env").toObject();
        // The variables name the .venv folder although the setup made none, so they are set
        // without regard to whether it exists.
        QCOMPARE(env.value("VIRTUAL_ENV").toString(), root + "/.venv");
        QCOMPARE(env.value("PYTHONNOUSERSITE").toString(), QStringLiteral("1"));
        QVERIFY(env.value("PATH").toString().startsWith(root + "/.venv/bin:"));
        QVERIFY(!env.contains("PYTHONHOME"));
        // The probe now finds the host's own helper: nothing more is launched.
        const qint64 pid = host.helperProcessId();
        QVERIFY(host.EnsureFaceHelperRunning(QStringLiteral("prepare_recording")));
        QCOMPARE(host.helperProcessId(), pid);
        const QString log = ReadAll(setup.workingDir + QStringLiteral("sessions/MainLog.log"));
        // Both values go into one arg() call, so a percent sign with a digit inside a path is not
        // taken for a placeholder. The logged arguments are separated by " | ".
        QVERIFY(log.contains(QStringLiteral("Face helper launch requested for camera_monitor: helperDir='%1' program='/usr/bin/python3' args=%2 | --parent-pid")
                                 .arg(root, root + "/main.py")));
        QVERIFY(log.contains(QStringLiteral("Face helper listener became ready after ")));
        host.StopManagedFaceHelper();
        QVERIFY(!host.helperRunning());
        // Checked last, so it covers the launch, the second request and the stop.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/owned")));
    }

    // The script stays up on SIGTERM, so the stop can only end with no helper if it goes on to a
    // kill. StopManagedFaceHelper blocks until then, which is why timing the call is enough.
    void helperIgnoringTermIsKilled()
    {
        FaceHelperSetup setup = setupWith(QString::fromLocal8Bit(qgetenv("FAKE_HELPER")), QStringLiteral("stubborn"));
        setup.environment.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("ignore_term"));
        FaceHelperHost host([setup] { return setup; }, setup.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        QVERIFY(host.EnsureFaceHelperRunning(QStringLiteral("camera_monitor")));
        QElapsedTimer timer;
        timer.start();
        host.StopManagedFaceHelper();
        const qint64 took = timer.elapsed();
        QVERIFY(!host.helperRunning());
        // The helper must be given about 5 seconds to leave by itself. The lower bound of 4900
        // allows for timer tolerance, and the upper one leaves roughly 2 seconds for the kill and
        // the clean-up.
        QVERIFY2(took >= 4900 && took < 7000, qPrintable(QString::number(took)));
        QVERIFY(ReadAll(setup.workingDir + QStringLiteral("sessions/MainLog.log"))
                    .contains(QStringLiteral("Face helper did not exit cleanly after SIGTERM; forcing stop.")));
    }

    // The script ends with code 3 before it listens. The launch must notice the exit and return
    // false, and both the failed start and the exit code must be logged when the call returns.
    void helperExitingBeforeListening()
    {
        FaceHelperSetup setup = setupWith(QString::fromLocal8Bit(qgetenv("FAKE_HELPER")), QStringLiteral("early"));
        setup.environment.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("exit"));
        FaceHelperHost host([setup] { return setup; }, setup.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        QVERIFY(!host.EnsureFaceHelperRunning(QStringLiteral("camera_monitor")));
        const QString log = ReadAll(setup.workingDir + QStringLiteral("sessions/MainLog.log"));
        QVERIFY(log.contains(QStringLiteral("Face helper process stopped before the listener became ready after ")));
        QVERIFY(log.contains(QStringLiteral("Managed face helper stopped with exit code 3.")));
    }

    // The program's own helper on a video of a face: markers, frames on the
    // WebSocket, and a recording finished on SIGTERM.
    void realHelperRecordsSession()
    {
        // setupWith copies only main.py into the workspace, so the helper has to run from that
        // single file.
        const QString helper = QString::fromLocal8Bit(qgetenv("ORVANE_BINARY_DIR")) + QStringLiteral("/face_tracking_helper/main.py");
        QVERIFY(QFileInfo::exists(helper));
        const FaceHelperSetup setup = setupWith(helper, QStringLiteral("real"));
        {
            QSettings settings(setup.settingsPath, QSettings::IniFormat);
            // The camera id is the path of a video here, which gives the helper a face without a
            // camera.
            settings.setValue(QStringLiteral("FaceHelper/CameraUid"), m_clip);
        }
        FaceHelperHost host([setup] { return setup; }, setup.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        hook(host);
        host.setCameraMonitor(true);
        QVERIFY(host.PrepareFaceEmotionRecording());
        // There is no wait before this check: when the preparation returns true, the camera marker
        // must already have been read.
        QVERIFY(host.cameraReady());

        QWebSocket socket;
        QList<QJsonObject> frames;
        QByteArray helperProof;
        // The helper's proof arrives as a text message on the same socket as the frames. It is
        // sorted out by its key, or it would be checked below as a frame without a timestamp.
        connect(&socket, &QWebSocket::textMessageReceived, this, [&](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(QLatin1String(FaceHelperToken::kHelperProofKey)))
                helperProof = message.value(QLatin1String(FaceHelperToken::kHelperProofKey)).toString().toLatin1();
            else
                frames << message;
        });
        // The helper serves a client that proves the launch's secret, and
        // proves it in turn.
        const QByteArray nonce = FaceHelperToken::nonce();
        // The header has to travel with the opening request, so it is set before open(). The nonce
        // is kept, since the proof the helper sends back is compared with one computed from it.
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:8765")));
        request.setRawHeader(FaceHelperToken::kClientHeader, FaceHelperToken::clientHeader(host.token(), nonce));
        socket.open(request);

        // Flag and id are set before the session starts, so the host sees recording 12 running
        // whenever it asks the hooks.
        m_recording = true;
        m_sessionId = 12;
        // Kept, because the same number of milliseconds must come back as started_utc_ms in the
        // meta file.
        const qint64 started = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(host.StartFaceEmotionSession(12, QStringLiteral("../Jane/Doe-01_02_2026-10_00_00"), started));
        // Again without a wait: the helper's reply for session 12 has been read by the time the
        // start returns.
        QCOMPARE(host.recordingReplySessionId(), 12);
        // At the default limit of 5 frames per second ten frames take about 2 seconds, which also
        // gives the recording time to collect the 5 frames asked for below.
        QVERIFY(WaitUntil([&] { return frames.size() >= 10; }, kHelperBoundMs));
        QCOMPARE(helperProof, FaceHelperToken::proof(host.token(), "helper", nonce));
        int withFace = 0;
        // Goes over all frames received so far, ten or more. No event loop runs in here, so the
        // list cannot grow during the loop.
        for (const QJsonObject& frame : frames) {
            QVERIFY(frame.value("timestamp_ms").toDouble() > 0);
            QVERIFY(frame.contains("quality") && frame.contains("raw_face"));
            // A value that was not measured must be named as such, and the frame must carry no
            // affective analysis in its place.
            QVERIFY(frame.value("health").toObject().value("degraded_reason").toString().contains("not_measured:valence"));
            QVERIFY(!frame.contains("affective_analysis"));
            if (frame.value("raw_face").toObject().value("face_detected").toBool())
                ++withFace;
        }
        // More than half of the frames must show a face: of 10 frames 6 are enough (12 > 10) and 5
        // are not (10 > 10 is false).
        QVERIFY2(withFace * 2 > frames.size(), qPrintable(QString::number(withFace)));
        socket.close();

        // Must come before the files are read, since the helper completes them while it shuts down
        // and this call returns only after it is gone.
        host.StopManagedFaceHelper();
        QVERIFY(!host.helperRunning());
        // m_recording is still true here, yet a stop that was asked for must not call the
        // stopRecording hook.
        QCOMPARE(m_stops, 0);

        // The leading "../" of the session name has become two underscores and the inner slash
        // one, so the files lie directly in the export folder and not above or below it.
        const QString prefix = setup.workingDir + QStringLiteral("export/__Jane_Doe-01_02_2026-10_00_00");
        QProcess probe;
        // "-count_frames" makes ffprobe read the whole stream, so the count covers frames that are
        // really there. ffprobe writes that count as a JSON string and the width as a number,
        // hence the different conversions below.
        probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                                "stream=codec_name,width,height,nb_read_frames", "-of", "json", prefix + " face.mp4"});
        QVERIFY(probe.waitForFinished(kHelperBoundMs));
        QCOMPARE(probe.exitCode(), 0);
        const QJsonObject stream =
            QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value("streams").toArray().at(0).toObject();
        QCOMPARE(stream.value("codec_name").toString(), QStringLiteral("h264"));
        QCOMPARE(stream.value("width").toInt(), 320);
        QVERIFY(stream.value("nb_read_frames").toString().toInt() >= 5);

        // Python's json reads the frame log and the meta file.
        QProcess python;
        // The two paths and the start time come in as sys.argv[1] to [3], so the script text needs
        // no quoting. "assert lines" is needed because all() is true for an empty log. A failed
        // assert ends Python with code 1 and a traceback, which the final check prints.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {"-c",
                      "import json, sys\n"
                      "lines = [json.loads(l) for l in open(sys.argv[1], encoding='utf-8') if l.strip()]\n"
                      "meta = json.load(open(sys.argv[2], encoding='utf-8'))\n"
                      "assert lines and all(l['recording']['session_id'] == 12 for l in lines)\n"
                      "assert meta['finalized'] is True and meta['session_id'] == 12 and meta['clock'] == 'monotonic_cfr_v1'\n"
                      "assert meta['started_utc_ms'] == int(sys.argv[3]) and meta['start_offset_ms'] >= 0\n"
                      "print(len(lines), meta['frame_count'])\n",
                      prefix + " face.jsonl", prefix + " face_meta.json", QString::number(started)});
        QVERIFY(python.waitForFinished(kHelperBoundMs));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    }

    // Outside a recording a helper that ended on its own is started once
    // more; when that one cannot come up the monitor is given up, once.
    void unexpectedExitOutsideRecordingRelaunchesOnce()
    {
        FaceHelperSetup setup = setupWith(QString::fromLocal8Bit(qgetenv("FAKE_HELPER")), QStringLiteral("relaunch"));
        setup.environment.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("ignore_term"));
        // The setup is captured by reference, unlike in the other tests: the change of FAKE_MODE
        // further down has to reach the host's next launch.
        FaceHelperHost host([&setup] { return setup; }, setup.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        hook(host);
        host.setCameraMonitor(true);
        QVERIFY(host.EnsureFaceHelperRunning(QStringLiteral("camera_monitor")));
        // The first helper has to report its camera before it is killed. The second one is killed
        // without this wait, and its loss leads to the end of the monitor.
        QVERIFY(WaitUntil([&] { return host.cameraReady(); }, kHelperBoundMs));
        const QByteArray firstToken = host.token();
        const qint64 first = host.helperProcessId();
        ::kill(static_cast<pid_t>(first), SIGKILL);
        // The process id has to differ, because helperRunning() can still be true for the killed
        // child until the host has handled its exit.
        QVERIFY(WaitUntil([&] { return host.helperRunning() && host.helperProcessId() != first; }, kHelperBoundMs));
        // A relaunch gets a token of its own, so one held from the first launch does not fit the
        // second.
        QVERIFY(host.token() != firstToken);
        // A relaunch that works is not reported as a loss.
        QVERIFY(m_lost.isEmpty());

        // This one never reports its camera ready and the next cannot start.
        setup.environment.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("exit"));
        ::kill(static_cast<pid_t>(host.helperProcessId()), SIGKILL);
        QVERIFY(WaitUntil([&] { return !m_lost.isEmpty(); }, kHelperBoundMs));
        QVERIFY(m_monitorOff);
        QVERIFY(!host.helperRunning());
        // Keeps the event loop running a little longer, so that a second report would arrive and
        // be counted.
        QTest::qWait(200);
        QCOMPARE(m_lost.size(), 1);
        // No recording was running, so losing the helper for good must not stop one.
        QCOMPARE(m_stops, 0);
    }

    // An exit the host did not cause ends the running recording, once.
    void unexpectedExitStopsRecording()
    {
        FaceHelperSetup setup = setupWith(QString::fromLocal8Bit(qgetenv("FAKE_HELPER")), QStringLiteral("crash"));
        setup.environment.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("ignore_term"));
        FaceHelperHost host([setup] { return setup; }, setup.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        hook(host);
        host.setCameraMonitor(true);
        QVERIFY(host.EnsureFaceHelperRunning(QStringLiteral("camera_monitor")));
        // Set only after the helper is up, so it is the exit, and not the launch, that meets a
        // running recording.
        m_recording = true;
        m_sessionId = 5;
        ::kill(static_cast<pid_t>(host.helperProcessId()), SIGKILL);
        QVERIFY(WaitUntil([&] { return m_stops == 1; }, kHelperBoundMs));
        // Leaves time for a second stop call to arrive before the count is compared again.
        QTest::qWait(100);
        QCOMPARE(m_stops, 1);

        // A stop made by the host never ends a recording.
        m_recording = true;
        // The stopRecording hook had cleared the flag. With it set again, the unchanged count
        // below shows that the host knows its own stop, and not just that no recording was
        // running.
        QVERIFY(host.EnsureFaceHelperRunning(QStringLiteral("session_start")));
        host.StopManagedFaceHelper();
        QTest::qWait(100);
        QCOMPARE(m_stops, 1);
    }
};

// Supplies main() with the application object that the event loop and the child processes need.
// The moc output is included after it because the class is defined in this source file and the
// generated code needs that definition.
QTEST_MAIN(TestFaceHelperHost)
#include "tst_facehelperhost.moc"
