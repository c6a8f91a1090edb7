/*
 * Launches the camera helper, watches over it and asks it to record a session's video. Ensuring
 * that it runs means probing a fixed local port, launching the process if nobody answers and
 * waiting for its listener; the recording calls build on that and then wait for lines the helper
 * prints. These waits pump the event loop, so the output and exit handlers run inside them and
 * pass results on through members. m_expectedExit marks deliberate stops, and m_ensuring marks a
 * launch in progress, so that the exit handler does not answer either with a relaunch.
 */
#include "media/FaceHelperHost.h"

#include "media/FaceHelperToken.h"
#include "media/FaceLog.h"
#include "media/FaceRecordingName.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {

constexpr qsizetype kMaxUnterminatedLine = 65536;

// User input is held back so that a click cannot start another action in the middle of a wait.
// Timers and process signals still run here, so state may have changed when this returns. The
// sleep keeps the polling loops from spinning.
void Idle(int eventsMs, int sleepMs)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, eventsMs);
    QThread::msleep(static_cast<unsigned long>(sleepMs));
}

}

FaceHelperHost::FaceHelperHost(std::function<FaceHelperSetup()> setup, const QString& sessionsFolder, QObject* parent)
    : QObject(parent), m_setup(std::move(setup)), m_sessionsFolder(sessionsFolder)
{
}

FaceHelperHost::~FaceHelperHost()
{
    // The owner may be half gone: no hook is called from here on.
    m_hooks = Hooks();
    // A helper outliving the program would hold the camera and the port.
    if (helperRunning())
        StopManagedFaceHelper();
}

void FaceHelperHost::log(const QString& text) const
{
    AppendFaceLog(m_sessionsFolder, text);
}

// The RFC 6455 opening handshake with the sample nonce of its section 1.3;
// only a "101" answer counts, so an HTTP server or a silent socket on the
// port is never taken for the helper.
bool FaceHelperHost::IsFaceHelperListenerAvailable(int timeoutMs, const QByteArray& token)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), kPort);
    if (!socket.waitForConnected(timeoutMs)) {
        socket.abort();
        return false;
    }
    QByteArray request("GET / HTTP/1.1\r\n"
                       "Host: 127.0.0.1:8765\r\n"
                       "Upgrade: websocket\r\n"
                       "Connection: Upgrade\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                       "Sec-WebSocket-Version: 13\r\n");
    if (!token.isEmpty())
        request += QByteArray(FaceHelperToken::kClientHeader) + ": "
            + FaceHelperToken::clientHeader(token, FaceHelperToken::nonce()) + "\r\n";
    request += "\r\n";
    socket.write(request);
    socket.flush();
    bool ok = false;
    if (socket.waitForReadyRead(timeoutMs)) {
        const QByteArray answer = socket.readAll();
        if (answer.startsWith("HTTP/1.1 101")) {
            // After a 101 answer the connection is a WebSocket, so the probe ends it with a close
            // frame before dropping the socket.
            static const char close[] = {'\x88', '\x80', '\0', '\0', '\0', '\0'};
            socket.write(close, sizeof(close));
            socket.waitForBytesWritten(timeoutMs);
            ok = true;
        }
    }
    socket.disconnectFromHost();
    // disconnectFromHost may leave the socket still closing; abort ends that at once, as the
    // socket is destroyed on return.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.abort();
    return ok;
}

// Runs once, and later launches reuse the same QProcess. Connecting the handlers again for each
// launch would log and handle each event several times.
void FaceHelperHost::createProcess()
{
    m_process = new QProcess(this);
    connect(m_process, &QProcess::started, this, [this] { log(QStringLiteral("Managed face helper started in background.")); });
    connect(m_process, &QProcess::readyReadStandardOutput, this,
            [this] { consumeStandardOutput(m_process->readAllStandardOutput()); });
    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        const QString text = QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed();
        if (!text.isEmpty())
            log(QStringLiteral("Face helper stderr: %1").arg(text));
    });
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus) { handleFaceHelperExit(exitCode); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        log(QStringLiteral("Managed face helper process error %1.").arg(static_cast<int>(error)));
    });
}

// Needs an existing process and blocks for up to termMs plus killMs. The finished signal, and with
// it handleFaceHelperExit, can fire inside these waits, so callers set m_expectedExit first.
void FaceHelperHost::terminate(int termMs, int killMs, bool logForcedStop)
{
    m_process->terminate();
    if (m_process->waitForFinished(termMs))
        return;
    if (logForcedStop)
        log(QStringLiteral("Face helper did not exit cleanly after SIGTERM; forcing stop."));
    m_process->kill();
    m_process->waitForFinished(killMs);
}

bool FaceHelperHost::EnsureFaceHelperRunning(const QString& reason)
{
    // Calls can nest, because the wait for the listener pumps events. Only the outermost call
    // clears the flag, so an inner one cannot end the protection early.
    const bool outer = !m_ensuring;
    m_ensuring = true;
    const bool ok = ensureRunning(reason);
    if (outer)
        m_ensuring = false;
    return ok;
}

bool FaceHelperHost::ensureRunning(const QString& reason)
{
    // An answer on the port counts as success only while our own process runs. Otherwise another
    // program holds the port and a launch could not get it.
    if (listenerAvailable(m_limits.probeBeforeLaunchMs)) {
        if (helperRunning())
            return true;
        log(QStringLiteral("Camera port is already in use by another process."));
        return false;
    }

    // Asked for again at each launch, so changed settings apply from the next start of the helper.
    const FaceHelperSetup setup = m_setup();
    const QString helperDir = ResolveFaceHelperWorkingDir(setup);
    const FaceHelperProgramChoice choice = ResolveFaceHelperProgramChoice(setup);
    if (!choice.note.isEmpty())
        log(choice.note);
    const QString program = choice.program;
    const QString launchRoot = FaceHelperLaunchRootForProgram(setup, program, helperDir);

    // The process lives but does not answer. It has to end first, because a QProcess cannot be
    // started while it is running.
    if (helperRunning()) {
        const bool expected = m_expectedExit;
        m_expectedExit = true;
        log(QStringLiteral("Face helper listener unavailable; resetting stale helper process state."));
        terminate(1000, 1000, false);
        m_expectedExit = expected;
    }

    const QStringList arguments = ResolveFaceHelperArguments(setup);
    if (launchRoot.isEmpty() || program.isEmpty() || arguments.isEmpty()) {
        log(QStringLiteral("Face helper launch skipped for %1: helperDir='%2' program='%3' args=%4")
                .arg(reason, launchRoot, program)
                .arg(arguments.size()));
        return false;
    }
    QProcessEnvironment environment = FaceHelperEnvironment(setup, launchRoot);
    // Every launch has its own secret, so a helper left from before, or any
    // program that took the port, is never taken for this one.
    m_token = FaceHelperToken::create();
    environment.insert(QLatin1String(FaceHelperToken::kEnvironment), QString::fromLatin1(m_token));
    log(QStringLiteral("Face helper launch requested for %1: helperDir='%2' program='%3' args=%4")
            .arg(reason, launchRoot, program, arguments.join(QStringLiteral(" | "))));
    if (!ResolveFaceHelperBundlePath(program).isEmpty())
        log(QStringLiteral("Skipping NSWorkspace helper launch path for %1 due to stability; using managed process launch.").arg(reason));

    if (!m_process)
        createProcess();
    m_process->setWorkingDirectory(launchRoot);
    m_process->setProcessEnvironment(environment);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // Both belong to one process: a half line left by the previous helper would corrupt this one's
    // first line, and the camera has to report ready again.
    m_outputBuffer.clear();
    m_cameraReady = false;
    // Opened for writing too, as recording requests go to the helper's standard input.
    m_process->start(QIODevice::ReadWrite);
    if (!m_process->waitForStarted(m_limits.processStartMs))
        return false;

    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // A timeout leaves the process running. The next call either finds its listener answering
        // by then or resets the process and launches anew.
        if (timer.elapsed() >= m_limits.listenerReadyMs) {
            log(QStringLiteral("Face helper listener was not ready after %1 ms.").arg(timer.elapsed()));
            return false;
        }
        if (listenerAvailable(m_limits.probeWhileWaitingMs)) {
            log(QStringLiteral("Face helper listener became ready after %1 ms.").arg(timer.elapsed()));
            return true;
        }
        if (!helperRunning()) {
            log(QStringLiteral("Face helper process stopped before the listener became ready after %1 ms.").arg(timer.elapsed()));
            return false;
        }
        // QProcess delivers output and notices an exit through the event loop, so a plain sleep
        // would leave helperRunning out of date.
        Idle(50, 100);
    }
}

// Output arrives in arbitrary pieces, so only complete lines are taken and the rest waits in the
// buffer. "OV_CAMERA_RE" followed by "ADY\n" sets m_cameraReady on the second call.
void FaceHelperHost::consumeStandardOutput(const QByteArray& bytes)
{
    m_outputBuffer.append(bytes);
    for (;;) {
        const qsizetype end = m_outputBuffer.indexOf('\n');
        if (end < 0)
            break;
        const QByteArray line = m_outputBuffer.left(end).trimmed();
        m_outputBuffer.remove(0, end + 1);
        if (line == "OV_CAMERA_READY") {
            m_cameraReady = true;
            // A working camera earns the helper a new relaunch attempt if it exits later.
            m_relaunchTried = false;
            continue;
        }
        const QList<QByteArray> parts = line.split(' ');
        // "OV_RECORDING_READY 12" stores session 12 as accepted, and the ERROR form stores it as
        // refused. An id that is not a positive number changes nothing and is not logged.
        if (parts.size() == 2 && (parts[0] == "OV_RECORDING_READY" || parts[0] == "OV_RECORDING_ERROR")) {
            bool ok = false;
            const int id = parts[1].toInt(&ok, 10);
            if (ok && id > 0) {
                m_recordingReplySessionId = id;
                m_recordingReplyOk = parts[0] == "OV_RECORDING_READY";
            }
            continue;
        }
        if (!line.isEmpty())
            log(QStringLiteral("Face helper stdout: %1").arg(QString::fromLocal8Bit(line)));
    }
    // Checked after the loop, so complete lines are handled first and just the unterminated rest
    // is dropped.
    if (m_outputBuffer.size() > kMaxUnterminatedLine)
        m_outputBuffer.clear();
}

bool FaceHelperHost::FaceSessionVideoEnabled() const
{
    const QSettings settings(m_setup().settingsPath, QSettings::IniFormat);
    // The first spelling found decides, even if a later one differs. With none of them present,
    // video is on.
    for (const char* key : {"FaceHelper/Video_recording", "FaceHelper/video_recording", "FaceHelper/VideoRecording"}) {
        if (settings.contains(QLatin1String(key)))
            return settings.value(QLatin1String(key)).toBool();
    }
    return true;
}

bool FaceHelperHost::PrepareFaceEmotionRecording()
{
    // With the monitor or the video off there is nothing to prepare, which counts as success.
    if (!m_cameraMonitor || !FaceSessionVideoEnabled())
        return true;
    if (!EnsureFaceHelperRunning(QStringLiteral("prepare_recording")))
        return false;
    if (!m_cameraReady) {
        QElapsedTimer timer;
        timer.start();
        // Idle lets consumeStandardOutput set the flag. The wait lasts about 4 seconds at most and
        // ends early if the helper exits.
        while (helperRunning() && timer.elapsed() <= 3999 && !m_cameraReady)
            Idle(20, 5);
        if (!m_cameraReady)
            return false;
    }
    // The ready flag is reset at a launch, not at an exit, so on its own it does not prove that
    // the helper still lives.
    return helperRunning();
}

bool FaceHelperHost::StartFaceEmotionSession(int sessionId, const QString& exportBaseName, qint64 startedUtcMs)
{
    if (sessionId <= 0)
        return false;
    if (!m_cameraMonitor) {
        log(QStringLiteral("Session %1 started with camera monitoring disabled").arg(sessionId));
        return true;
    }
    if (!EnsureFaceHelperRunning(QStringLiteral("session_start")))
        return false;
    if (m_hooks.startFaceClient)
        m_hooks.startFaceClient();
    if (FaceSessionVideoEnabled()) {
        QJsonObject request;
        // The prefix needs JSON escaping, so below it passes through a one-key object: {"p":"run"}
        // loses its first five characters and its last one, which leaves "run" with its quotes.
        request.insert(QStringLiteral("prefix"), FaceRecordingPrefix(exportBaseName, sessionId));
        request.insert(QStringLiteral("session_id"), sessionId);
        request.insert(QStringLiteral("started_utc_ms"), startedUtcMs);
        // QJsonObject sorts its keys; the helper's reader does not care, but
        // the line keeps the documented order.
        const QByteArray line = "{\"prefix\":"
            + QJsonDocument(QJsonObject{{QStringLiteral("p"), request.value(QStringLiteral("prefix"))}})
                  .toJson(QJsonDocument::Compact)
                  .mid(5)
                  .chopped(1)
            + ",\"session_id\":" + QByteArray::number(sessionId) + ",\"started_utc_ms\":" + QByteArray::number(startedUtcMs)
            + "}\n";
        // Cleared before the request goes out, so an earlier reply for the same session cannot end
        // the wait.
        m_recordingReplySessionId = 0;
        m_recordingReplyOk = false;
        if (!m_process || m_process->write(line) != line.size())
            return false;
        // The recording may stop or change while the wait pumps events, so the hooks are asked on
        // each round. A missing hook counts as not recording.
        const auto stillRecording = [&] {
            return m_hooks.recording && m_hooks.recording() && m_hooks.currentSessionId
                && m_hooks.currentSessionId() == sessionId;
        };
        QElapsedTimer timer;
        timer.start();
        while (m_recordingReplySessionId != sessionId && stillRecording() && helperRunning() && timer.elapsed() <= 3999)
            Idle(20, 5);
        // The loop ends for several reasons, so each condition is tested again; a reply that
        // reports an error fails here too. The client and the helper are left running on failure.
        if (!stillRecording() || m_recordingReplySessionId != sessionId || !m_recordingReplyOk)
            return false;
    }
    log(QStringLiteral("Session %1 started with helper %2").arg(sessionId).arg(QStringLiteral("connected")));
    return true;
}

void FaceHelperHost::handleFaceHelperExit(int exitCode)
{
    log(QStringLiteral("Managed face helper stopped with exit code %1.").arg(exitCode));
    // terminate runs with this flag set, so a deliberate stop ends here, after the log line.
    if (m_expectedExit)
        return;
    const bool recording = m_hooks.recording && m_hooks.recording();
    const bool stopping = m_hooks.stopInProgress && m_hooks.stopInProgress();
    if (!m_cameraMonitor || m_expectedExit || stopping)
        return;
    if (!recording) {
        // The launch loop sees the exit itself and reports failure; a relaunch queued here would
        // compete with it.
        if (m_ensuring)
            return;
        // Outside a recording the monitor must not show a camera that is gone.
        QTimer::singleShot(0, this, [this] { relaunchAfterExit(); });
        return;
    }
    const int sessionId = m_hooks.currentSessionId ? m_hooks.currentSessionId() : 0;
    // Deferred so that the process's own finished signal has returned before the recording is
    // stopped. By then the recording may have ended or another begun, so the lambda compares the
    // session id again.
    QTimer::singleShot(0, this, [this, sessionId] {
        if (!m_hooks.recording || !m_hooks.recording() || !m_hooks.currentSessionId
            || m_hooks.currentSessionId() != sessionId)
            return;
        if (m_hooks.stopRecording)
            m_hooks.stopRecording();
        const QString reason = QCoreApplication::translate(
            "MainWindow", "The recording was stopped because the camera helper stopped unexpectedly.");
        // The flag is false because the monitor stays on here; relaunchAfterExit passes true once
        // it has switched the monitor off.
        if (m_hooks.helperLost)
            m_hooks.helperLost(reason, false);
        else if (m_hooks.showStatus)
            m_hooks.showStatus(reason);
    });
}

void FaceHelperHost::relaunchAfterExit()
{
    // The state may have changed between the exit and this deferred call, so it is checked afresh.
    const bool recording = m_hooks.recording && m_hooks.recording();
    if (!m_cameraMonitor || helperRunning() || recording)
        return;
    // One attempt until the camera reports ready. A helper that relaunches but exits before that
    // line finds the flag still set, and the monitor goes off instead of restarting without end.
    if (!m_relaunchTried) {
        m_relaunchTried = true;
        log(QStringLiteral("Face helper ended while the camera monitor was on; starting it once more."));
        if (EnsureFaceHelperRunning(QStringLiteral("helper_exit_relaunch"))) {
            if (m_hooks.startFaceClient)
                m_hooks.startFaceClient();
            return;
        }
    }
    log(QStringLiteral("Face helper could not be brought back; switching the camera monitor off."));
    // A failed launch can leave a process that runs without a listener, so it is stopped before
    // the monitor goes off.
    StopManagedFaceHelper();
    m_cameraMonitor = false;
    if (m_hooks.helperLost)
        m_hooks.helperLost(QCoreApplication::translate(
                               "MainWindow", "The camera helper stopped and could not be restarted. The camera monitor is off."),
                           true);
}

void FaceHelperHost::StopManagedFaceHelper()
{
    // The old value is restored rather than set to false, so a stop nested in another deliberate
    // stop keeps the outer mark.
    const bool expected = m_expectedExit;
    m_expectedExit = true;
    if (helperRunning() || !ResolveFaceHelperWorkingDir(m_setup()).isEmpty()) {
        log(QStringLiteral("Stopping managed face helper..."));
        // This can block the calling thread for up to 5000 + 2000 ms, that is 7 seconds.
        if (helperRunning())
            terminate(5000, 2000, true);
    }
    m_expectedExit = expected;
}

void FaceHelperHost::RestoreAfterRecording()
{
    // Without this stop the next call would find the listener answering and keep the old process.
    StopManagedFaceHelper();
    const bool ready = EnsureFaceHelperRunning(QStringLiteral("post_session_record_finalize"));
    // The client is started even when the helper is not ready, and the log then says
    // attach_pending.
    if (m_hooks.startFaceClient)
        m_hooks.startFaceClient();
    log(QStringLiteral("Post-session camera helper restore: %1").arg(ready ? QStringLiteral("ready") : QStringLiteral("attach_pending")));
}
