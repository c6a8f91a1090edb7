#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/TrainingSessionAudio.h"
#include "mainwindow/live/SessionState.h"
#include "media/SessionAudioFile.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "../media/FakeAudioInput.h"
#include "tests/support/ClinicUsers.h"
#include "tests/support/WhenModal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QtEndian>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

using TestSupport::FakeAudioInput;
using TestSupport::whenModal;

// The session audio as users meet it: the capture of an injected tone (a
// QIODevice fed with sox's samples) into the WAV and its sidecar, read back
// by soxi and by Python's wave module; a process killed mid-capture; a real
// capture through a private PulseAudio server where there is one; and a
// replay recording of the main window, then its review playing in step.
namespace {

QString run(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// sox's tone as raw samples of the format.
QByteArray soxTone(const QString& dir, int rate, int channels, const char* encoding, int bits, double seconds)
{
    const QString raw = dir + QStringLiteral("/tone.raw");
    QFile::remove(raw);
    bool ok = false;
    run(QStringLiteral("sox"), {"-n", "-r", QString::number(rate), "-c", QString::number(channels), "-b", QString::number(bits),
                                "-e", encoding, raw, "synth", QString::number(seconds), "sine", "440", "vol", "0.5"}, &ok);
    QFile file(raw);
    return ok && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// soxi's length in samples and Python's wave module's frames, rate, channels.
QString pythonWave(const QString& path)
{
    return run(QStringLiteral("python3"),
               {"-c", "import sys,wave; w=wave.open(sys.argv[1]); print(w.getnframes(), w.getframerate(), w.getnchannels(), w.getsampwidth())",
                path}).trimmed();
}

void setRecordSetting(const QString& ini, bool on, const QByteArray& device = {}, const QString& name = {})
{
    QSettings settings(ini, QSettings::IniFormat);
    settings.setValue(QStringLiteral("SessionAudio/record"), on);
    settings.setValue(QStringLiteral("SessionAudio/device"), device);
    if (!name.isEmpty())
        settings.setValue(QStringLiteral("SessionAudio/deviceName"), name);
    settings.sync();
}

const AudioInputDevice kMono = FakeAudioInput::device("mic-1", QStringLiteral("Desk microphone"), 48000, 1, QAudioFormat::Int16);
const AudioInputDevice kStereoFloat = FakeAudioInput::device("mic-2", QStringLiteral("Float microphone"), 48000, 2, QAudioFormat::Float);

std::unique_ptr<TestSupport::ClinicUsers> signedIn(const QString& folder);

// A bench of one widget on a temporary workspace with the clinic signed in.
struct Bench
{
    explicit Bench(QList<AudioInputDevice> devices = {kMono}, bool record = true)
    {
        users = signedIn(dir.path());
        setRecordSetting(ini(), record);
        FakeAudioInput::install(devices);
        audio = std::make_unique<TrainingSessionAudio>(ini(), state, nullptr);
        input = FakeAudioInput::last();
        audio->elapsedMs = [this] { return now; };
    }
    QString ini() const { return dir.filePath(QStringLiteral("Orvane_Mac.ini")); }
    QString exportDir() const { return dir.filePath(QStringLiteral("export")); }
    QString wav(int id = 7) const { return SessionMedia::audioPath(exportDir(), id); }
    QJsonObject sidecar(int id = 7) const { return readJson(SessionMedia::sidecarPath(wav(id))); }

    QTemporaryDir dir;
    std::unique_ptr<TestSupport::ClinicUsers> users;
    SessionState state;
    std::unique_ptr<TrainingSessionAudio> audio;
    FakeAudioInput* input = nullptr;
    qint64 now = 0;
};

const qint64 kStart = 1700000000000;

// The clinic tables sit beside the session database's, which come first.
std::unique_ptr<TestSupport::ClinicUsers> signedIn(const QString& folder)
{
    const QString path = folder + QStringLiteral("/Orvane.db");
    DetectorLog sessions(path.toStdWString());
    return std::make_unique<TestSupport::ClinicUsers>(path);
}

// The child of killedMidCapture: captures the looping tone until killed.
int captureUntilKilled(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = qEnvironmentVariable("ORVANE_AUDIO_CHILD");
    const auto users = signedIn(dir);
    setRecordSetting(dir + QStringLiteral("/Orvane_Mac.ini"), true);
    QFile tone(dir + QStringLiteral("/tone.raw"));
    if (!users->ready || !tone.open(QIODevice::ReadOnly))
        return 2;
    FakeAudioInput::install({kMono}, tone.readAll());
    const SessionState state;
    TrainingSessionAudio audio(dir + QStringLiteral("/Orvane_Mac.ini"), state, nullptr);
    if (!audio.startCapture(dir + QStringLiteral("/export"), 5, QDateTime::currentMSecsSinceEpoch()))
        return 3;
    return app.exec();
}

}

class TstSessionAudio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    void captureIsReadBySoxAndPython_data();
    void captureIsReadBySoxAndPython();
    void floatStereoWithSplitFrames();
    void earlierWavIsNeverTruncated();
    void recordingOff();
    void unavailableMicrophone();
    void inputFailureFinalizesInterrupted();
    void inputRemoval();
    void fullDiskStopIsRetried();
    void inputThatDoesNotStart();
    void closedWhileTheInputCloses();
    void killedMidCapture();
    void realCaptureThroughPulseAudio();
    void replayRecordingAndReview();
    void leftoverWavRefusesTheStart();

private:
    QTemporaryDir m_dir;
    bool m_pulse = false;
};

void TstSessionAudio::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty())
        QSKIP("sox is not installed (build.sh installs it)");
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", (runtime + QStringLiteral("/pulse")).toLocal8Bit());
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (!pulseaudio.isEmpty()) {
        // A null sink to play into and a sine source to record from.
        const int rc = QProcess::execute(pulseaudio, {"-D", "-n", "--exit-idle-time=-1", "--load=module-native-protocol-unix",
                                                      "--load=module-null-sink sink_name=t_sink",
                                                      "--load=module-sine-source source_name=t_mic frequency=440"});
        m_pulse = rc == 0;
    }
}

void TstSessionAudio::cleanupTestCase()
{
    AudioInput::setFactory({});
    if (m_pulse)
        QProcess::execute(QStringLiteral("pulseaudio"), {"--kill"});
}

void TstSessionAudio::captureIsReadBySoxAndPython_data()
{
    QTest::addColumn<qint64>("firstChunkAt");
    QTest::addColumn<qint64>("offset");
    QTest::newRow("first chunk at 350 ms") << qint64(350) << qint64(250);
    QTest::newRow("first chunk at 40 ms, never negative") << qint64(40) << qint64(0);
}

// Ten chunks of 100 ms: the file holds exactly them, the header is at most a
// checkpoint behind while capturing, and the sidecar places the first sample.
void TstSessionAudio::captureIsReadBySoxAndPython()
{
    QFETCH(qint64, firstChunkAt);
    QFETCH(qint64, offset);
    Bench b;
    QVERIFY(b.users->ready);
    const QByteArray tone = soxTone(b.dir.path(), 48000, 1, "signed-integer", 16, 1.0);
    QCOMPARE(tone.size(), 96000);
    QVERIFY(b.audio->prepareCapture());
    QVERIFY(b.audio->startCapture(b.exportDir(), 7, kStart));
    QCOMPARE(b.input->bufferBytes, qsizetype(9600));
    QCOMPARE(b.audio->stateText(), QStringLiteral("Recording audio"));
    QVERIFY(!b.audio->findChild<QCheckBox*>(QStringLiteral("recordMicrophone"))->isEnabled());
    QCOMPARE(b.sidecar().value("finalized").toBool(true), false);

    for (int i = 0; i < 10; ++i) {
        b.now = firstChunkAt + 100 * i;
        b.input->push(tone.mid(i * 9600, 9600));
        if (i == 4) {
            QVERIFY(b.audio->writeCheckpoint(false));
            const QJsonObject during = b.sidecar();
            QCOMPARE(during.value("finalized").toBool(true), false);
            QCOMPARE(during.value("pcm_bytes").toInteger(), 48000);
            QCOMPARE(run("soxi", {"-s", b.wav()}).trimmed(), QStringLiteral("24000"));
        }
    }
    QCOMPARE(b.audio->findChild<QProgressBar*>(QStringLiteral("microphoneLevel"))->value(), 50);
    QVERIFY(b.audio->stopCapture());
    QCOMPARE(b.audio->stateText(), QStringLiteral("Audio saved"));

    const QString soxi = run("soxi", {b.wav()});
    qInfo().noquote() << "soxi of the captured tone:\n" << soxi;
    QCOMPARE(run("soxi", {"-s", b.wav()}).trimmed(), QStringLiteral("48000"));
    QCOMPARE(run("soxi", {"-D", b.wav()}).trimmed(), QStringLiteral("1.000000"));
    QCOMPARE(pythonWave(b.wav()), QStringLiteral("48000 48000 1 2"));
    QFile wav(b.wav());
    QVERIFY(wav.open(QIODevice::ReadOnly));
    QCOMPARE(wav.readAll().mid(44), tone);

    const QJsonObject side = b.sidecar();
    QCOMPARE(side.keys().size(), 10);
    QCOMPARE(side.value("version").toInt(), 1);
    QCOMPARE(side.value("clock").toString(), QStringLiteral("capture_delivery_monotonic_estimate_v1"));
    QCOMPARE(side.value("session_started_utc_ms").toInteger(), kStart);
    QCOMPARE(side.value("audio_started_utc_ms").toInteger(), kStart + offset);
    QCOMPARE(side.value("start_offset_ms").toInteger(), offset);
    QCOMPARE(side.value("sample_rate").toInt(), 48000);
    QCOMPARE(side.value("channels").toInt(), 1);
    QCOMPARE(side.value("pcm_bytes").toInteger(), wav.size() - 44);
    QCOMPARE(side.value("capture_interrupted").toBool(true), false);
    QCOMPARE(side.value("finalized").toBool(), true);
    QVERIFY(b.audio->findChild<QCheckBox*>(QStringLiteral("recordMicrophone"))->isEnabled());
}

// A float stereo input delivered in pieces that split frames: the partial
// frame waits for the next delivery.
void TstSessionAudio::floatStereoWithSplitFrames()
{
    Bench b({kStereoFloat});
    QVERIFY(b.users->ready);
    QVERIFY(b.audio->startCapture(b.exportDir(), 7, kStart));
    QByteArray data;
    for (float v : {0.25f, -0.25f, 1.5f, -1.0f, 0.0f, 0.5f}) {
        data.append(reinterpret_cast<const char*>(&v), 4);
    }
    b.input->push(data.left(7));
    b.input->push(data.mid(7, 10));
    b.input->push(data.mid(17));
    QVERIFY(b.audio->stopCapture());
    QCOMPARE(run("soxi", {"-c", b.wav()}).trimmed(), QStringLiteral("2"));
    QCOMPARE(run("soxi", {"-r", b.wav()}).trimmed(), QStringLiteral("48000"));
    QCOMPARE(pythonWave(b.wav()), QStringLiteral("3 48000 2 2"));
    QFile wav(b.wav());
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const QByteArray all = wav.readAll();
    QCOMPARE(qFromLittleEndian<quint32>(all.constData() + 28), 192000u);
    QCOMPARE(qFromLittleEndian<quint16>(all.constData() + 32), quint16(4));
    QCOMPARE(all.mid(44), SessionMedia::pcm16(data, kStereoFloat.preferredFormat));
}

// A session id can come back after its row was removed; its conversation
// stays as it was and the start is refused.
void TstSessionAudio::earlierWavIsNeverTruncated()
{
    Bench b;
    QVERIFY(b.users->ready);
    QVERIFY(QDir().mkpath(b.exportDir()));
    for (const QString& path : {b.wav(), SessionMedia::sidecarPath(b.wav())}) {
        QFile::remove(b.wav());
        QFile::remove(SessionMedia::sidecarPath(b.wav()));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier session");
        earlier.close();
        QVERIFY(!b.audio->startCapture(b.exportDir(), 7, kStart));
        QCOMPARE(b.audio->stateText(), QStringLiteral("The audio file could not be created. Check the recording folder."));
        QCOMPARE(QFileInfo(path).size(), qint64(15));
        QVERIFY(!b.input->running());
    }
}

void TstSessionAudio::recordingOff()
{
    Bench b({kMono}, false);
    QVERIFY(b.users->ready);
    QVERIFY(b.audio->prepareCapture());
    QVERIFY(b.audio->startCapture(b.exportDir(), 7, kStart));
    QCOMPARE(b.audio->stateText(), QStringLiteral("Microphone recording is off"));
    QVERIFY(!QFileInfo::exists(b.wav()));
    QVERIFY(b.audio->stopCapture());
    QCOMPARE(SessionMedia::readStartOffset(b.exportDir(), 7), qint64(-1));
}

// A saved microphone that is not connected is shown as such and selected;
// neither the pre-flight nor the start goes on without it.
void TstSessionAudio::unavailableMicrophone()
{
    Bench b;
    QVERIFY(b.users->ready);
    setRecordSetting(b.ini(), true, "usb-9", QStringLiteral("USB headset"));
    b.audio->refreshDevices();
    auto* choice = b.audio->findChild<QComboBox*>(QStringLiteral("microphoneChoice"));
    QCOMPARE(choice->count(), 3);
    QCOMPARE(choice->itemText(0), QStringLiteral("Default microphone"));
    QCOMPARE(choice->itemText(1), QStringLiteral("Desk microphone"));
    QCOMPARE(choice->currentText(), QStringLiteral("Unavailable microphone: USB headset"));
    const QString none = QStringLiteral("No microphone is available. Audio will not be recorded.");
    QVERIFY(!b.audio->prepareCapture());
    QCOMPARE(b.audio->stateText(), none);
    QVERIFY(!b.audio->startCapture(b.exportDir(), 7, kStart));
    QCOMPARE(b.audio->stateText(), none);
    QVERIFY(!QFileInfo::exists(b.wav()));
    // Choosing an entry stores it.
    choice->setCurrentIndex(1);
    emit choice->activated(1);
    QSettings settings(b.ini(), QSettings::IniFormat);
    QCOMPARE(settings.value("SessionAudio/device").toByteArray(), QByteArray("mic-1"));
    QCOMPARE(settings.value("SessionAudio/deviceName").toString(), QStringLiteral("Desk microphone"));
}

// An input error ends the capture; what was written is finalized and the
// sidecar says the capture was interrupted. A review still accepts it.
void TstSessionAudio::inputFailureFinalizesInterrupted()
{
    Bench b;
    QVERIFY(b.users->ready);
    QVERIFY(b.audio->startCapture(b.exportDir(), 7, kStart));
    b.input->push(QByteArray(9600, '\x10'));
    b.input->fail();
    QVERIFY(b.audio->interrupted());
    QVERIFY(!b.audio->capturing());
    QCOMPARE(b.audio->stateText(), QStringLiteral("Audio could not be finalized."));
    const QJsonObject side = b.sidecar();
    QCOMPARE(side.value("capture_interrupted").toBool(), true);
    QCOMPARE(side.value("finalized").toBool(), true);
    QCOMPARE(side.value("pcm_bytes").toInteger(), 9600);
    QCOMPARE(pythonWave(b.wav()), QStringLiteral("4800 48000 1 2"));
    QVERIFY(SessionMedia::readStartOffset(b.exportDir(), 7) >= 0);
    // The next start begins clean.
    QVERIFY(b.audio->startCapture(b.exportDir(), 8, kStart));
    QVERIFY(!b.audio->interrupted());
    QVERIFY(b.audio->stopCapture());
}

// Another input coming or going does not stop a capture on the default
// microphone; removing the chosen microphone does.
void TstSessionAudio::inputRemoval()
{
    const AudioInputDevice other = FakeAudioInput::device("mic-3", QStringLiteral("Other"), 44100, 1, QAudioFormat::Int16);
    Bench b({kMono, other});
    QVERIFY(b.users->ready);
    QVERIFY(b.audio->startCapture(b.exportDir(), 7, kStart));
    b.input->changeInputs({kMono});
    QVERIFY(b.audio->capturing());
    QVERIFY(b.audio->stopCapture());

    setRecordSetting(b.ini(), true, "mic-3", QStringLiteral("Other"));
    b.input->changeInputs({kMono, other});
    QCOMPARE(b.audio->findChild<QComboBox*>(QStringLiteral("microphoneChoice"))->currentText(), QStringLiteral("Other"));
    QVERIFY(b.audio->startCapture(b.exportDir(), 8, kStart));
    QCOMPARE(b.input->started.id, QByteArray("mic-3"));
    b.input->push(QByteArray(8820, '\x01'));
    b.input->changeInputs({kMono});
    QVERIFY(!b.audio->capturing());
    QCOMPARE(b.audio->stateText(), QStringLiteral("No microphone is available. Audio will not be recorded."));
    QCOMPARE(b.sidecar(8).value("finalized").toBool(), true);
    QCOMPARE(pythonWave(b.wav(8)), QStringLiteral("4410 44100 1 2"));
}

// A full disk under the open WAV: the write fails, the capture halts and
// the stop fails with the samples kept; once there is room again the next
// stop writes them and finalizes the file.
void TstSessionAudio::fullDiskStopIsRetried()
{
    Bench b;
    QVERIFY(b.users->ready);
    QVERIFY(b.audio->startCapture(b.exportDir(), 7, kStart));
    b.input->push(QByteArray(9600, '\x11'));
    int fd = -1;
    const QString target = QFileInfo(b.wav()).canonicalFilePath();
    for (int n = 0; n < 4096 && fd < 0; ++n) {
        char link[4096];
        const ssize_t len = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(n)).constData(), link, sizeof link);
        if (len > 0 && QString::fromLocal8Bit(link, len) == target)
            fd = n;
    }
    QVERIFY(fd >= 0);
    const int saved = ::dup(fd);
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    QVERIFY(saved >= 0 && full >= 0);
    QVERIFY(::dup2(full, fd) == fd);

    b.input->push(QByteArray(9600, '\x22'));
    QVERIFY(b.audio->halted());
    QVERIFY(b.audio->interrupted());
    QCOMPARE(b.audio->stateText(), QStringLiteral("Audio could not be finalized."));
    // The queued stop runs and fails: the file stays open.
    QTRY_VERIFY(!b.audio->capturing());
    QVERIFY(b.audio->fileOpen());
    QVERIFY(!b.audio->stopCapture());
    QVERIFY(b.audio->fileOpen());
    QVERIFY(!b.audio->startCapture(b.exportDir(), 8, kStart));

    QVERIFY(::dup2(saved, fd) == fd);
    ::close(saved);
    ::close(full);
    QVERIFY(b.audio->stopCapture());
    QVERIFY(!b.audio->fileOpen());
    QCOMPARE(pythonWave(b.wav()), QStringLiteral("9600 48000 1 2"));
    QFile wav(b.wav());
    QVERIFY(wav.open(QIODevice::ReadOnly));
    QCOMPARE(wav.readAll().mid(44), QByteArray(9600, '\x11') + QByteArray(9600, '\x22'));
    const QJsonObject side = b.sidecar();
    QCOMPARE(side.value("finalized").toBool(), true);
    QCOMPARE(side.value("capture_interrupted").toBool(), true);
}

// An input that does not start fails the start and leaves the widget idle,
// ready for the next session.
void TstSessionAudio::inputThatDoesNotStart()
{
    Bench b;
    QVERIFY(b.users->ready);
    b.input->refuseStart = true;
    QVERIFY(!b.audio->startCapture(b.exportDir(), 7, kStart));
    QVERIFY(!b.audio->capturing());
    QVERIFY(!b.audio->fileOpen());
    QVERIFY(b.audio->findChild<QCheckBox*>(QStringLiteral("recordMicrophone"))->isEnabled());
    b.input->refuseStart = false;
    QVERIFY(b.audio->startCapture(b.exportDir(), 8, kStart));
    QVERIFY(b.audio->capturing());
    QVERIFY(b.audio->stopCapture());
}

// Qt's audio source runs the event loop while it closes, and the widget's
// input closes when the widget goes: its timers must not reach it then.
void TstSessionAudio::closedWhileTheInputCloses()
{
    Bench b;
    QVERIFY(b.users->ready);
    QVERIFY(b.audio->startCapture(b.exportDir(), 7, kStart));
    // Longer than the intervals of the level and checkpoint timers.
    b.input->closingLoopMs = 1500;
    b.audio.reset();
    QVERIFY(b.sidecar().value("finalized").toBool());
}

// A process killed while it captures leaves a WAV that soxi and Python read,
// at most a checkpoint behind the data.
void TstSessionAudio::killedMidCapture()
{
    QTemporaryDir dir;
    QVERIFY(!soxTone(dir.path(), 48000, 1, "signed-integer", 16, 0.7).isEmpty());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVANE_AUDIO_CHILD"), dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    const QString wav = SessionMedia::audioPath(dir.filePath("export"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(readJson(SessionMedia::sidecarPath(wav)).value("pcm_bytes").toInteger() >= 96000, 20000);
    QTest::qWait(450);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());

    const QJsonObject side = readJson(SessionMedia::sidecarPath(wav));
    QCOMPARE(side.value("finalized").toBool(true), false);
    bool ok = false;
    const QString soxi = run("soxi", {wav}, &ok);
    QVERIFY2(ok, qPrintable(soxi));
    const qint64 headerSamples = run("soxi", {"-s", wav}).trimmed().toLongLong();
    QCOMPARE(headerSamples * 2, side.value("pcm_bytes").toInteger());
    QVERIFY(headerSamples * 2 <= QFileInfo(wav).size() - 44);
    QCOMPARE(pythonWave(wav).section(' ', 0, 0).toLongLong(), headerSamples);
    // A review does not take a capture that never finished.
    QCOMPARE(SessionMedia::readStartOffset(dir.filePath("export"), 5), qint64(-1));
}

// The system backend: Qt Multimedia's audio source on a private PulseAudio
// server whose default source is a sine.
void TstSessionAudio::realCaptureThroughPulseAudio()
{
    if (!m_pulse)
        QSKIP("no PulseAudio server could be started here");
    QVERIFY(QProcess::execute(QStringLiteral("pactl"), {"set-default-source", "t_mic"}) == 0);
    QTemporaryDir dir;
    const auto users = signedIn(dir.path());
    QVERIFY(users->ready);
    const QString ini = dir.filePath(QStringLiteral("Orvane_Mac.ini"));
    setRecordSetting(ini, true);
    AudioInput::setFactory({});
    const SessionState state;
    TrainingSessionAudio audio(ini, state, nullptr);
    QElapsedTimer clock;
    clock.start();
    audio.elapsedMs = [&clock] { return clock.elapsed(); };
    QVERIFY2(audio.startCapture(dir.filePath("export"), 3, kStart), qPrintable(audio.stateText()));
    QTest::qWait(1500);
    QVERIFY(audio.stopCapture());
    const QString wav = SessionMedia::audioPath(dir.filePath("export"), 3);
    bool ok = false;
    const QString soxi = run("soxi", {wav}, &ok);
    QVERIFY2(ok, qPrintable(soxi));
    qInfo().noquote() << "soxi of the PulseAudio capture:\n" << soxi;
    const double seconds = run("soxi", {"-D", wav}).trimmed().toDouble();
    // The server hands over what it buffered before the stream settled, so
    // the length is only bounded loosely.
    QVERIFY2(seconds > 0.8 && seconds < 3.0, qPrintable(soxi));
    QCOMPARE(readJson(SessionMedia::sidecarPath(wav)).value("finalized").toBool(), true);
}

// The Done case: a recording of the replay with the injected tone leaves a
// WAV of the recording's length; its review loads it at its offset and plays
// it in step with the review replay.
void TstSessionAudio::replayRecordingAndReview()
{
    WindowFixture f(replayFile().toStdString());
    QVERIFY(f.database->AddCustomer(L"Ann", L""));
    QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
    setRecordSetting(f.ini(), true);
    FakeAudioInput::install({kMono}, soxTone(f.dir.path(), 48000, 1, "signed-integer", 16, 1.0));
    MainWindowOptions options;
    options.sessionsFolder = f.sessionsFolder();
    auto window = f.makeWindow(options);
    window->resize(1400, 900);
    window->show();
    TrainingSessionAudio* audio = window->SessionAudio();
    QVERIFY(audio);
    auto* bar = window->findChild<QToolBar*>(QStringLiteral("sessionMediaBar"));
    QCOMPARE(audio->parentWidget(), bar);
    // The idle toolbars come with the replay's first packets.
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QToolBar*>(QStringLiteral("signalsButtons"))->actions().size() >= 8, 10000);

    pickFirstPatient();
    window->findChild<QAction*>(QStringLiteral("actionStart_New_Session"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window->IsRecording(), 10000);
    const int session = window->CurrentSessionId();
    QVERIFY(audio->capturing());
    QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 300, 30000);
    QTest::qWait(4000);
    // The recording clock ends as Stop is pressed; the audio stops once the
    // session's beats are saved, which a busy disk makes take long.
    const qint64 pressedMs = window->parts().recordingClock.elapsedMs();
    QElapsedTimer stopping;
    stopping.start();
    window->findChild<QAction*>(QStringLiteral("actionStop"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
    const qint64 stopMs = stopping.elapsed();
    QVERIFY(!audio->capturing());

    const QString exportDir = f.path(QStringLiteral("export"));
    const QString wav = SessionMedia::audioPath(exportDir, session);
    bool ok = false;
    const QString soxi = run("soxi", {wav}, &ok);
    QVERIFY2(ok, qPrintable(soxi));
    qInfo().noquote() << "soxi of the replay recording's audio:\n" << soxi;
    const QJsonObject side = readJson(SessionMedia::sidecarPath(wav));
    const QJsonObject clock = readJson(f.path(QStringLiteral("export/session_%1_clock.json").arg(session)));
    QCOMPARE(side.value("finalized").toBool(), true);
    QCOMPARE(side.value("clock").toString(), QStringLiteral("capture_delivery_monotonic_estimate_v1"));
    QCOMPARE(side.value("session_started_utc_ms").toInteger(), clock.value("started_utc_ms").toInteger());
    const qint64 frames = pythonWave(wav).section(' ', 0, 0).toLongLong();
    QCOMPARE(run("soxi", {"-s", wav}).trimmed().toLongLong(), frames);
    QCOMPARE(frames * 2, side.value("pcm_bytes").toInteger());
    // The clock ends at the press of Stop, and the audio covers the
    // recording from its start offset to that end, within a delivery
    // (100 ms) or two, running on at most while the stop lasted.
    const qint64 audioEndMs = side.value("start_offset_ms").toInteger() + frames * 1000 / 48000;
    const qint64 endedMs = clock.value("ended_elapsed_ms").toInteger();
    const QString times = QString("audio until %1 ms, Stop pressed at %2 ms, clock ended at %3 ms, the stop took %4 ms")
                              .arg(audioEndMs).arg(pressedMs).arg(endedMs).arg(stopMs);
    qInfo().noquote() << times;
    QVERIFY2(endedMs >= pressedMs && endedMs <= pressedMs + stopMs + 1, qPrintable(times));
    QVERIFY2(audioEndMs >= endedMs - 250 && audioEndMs <= endedMs + stopMs + 250, qPrintable(times));

    QVERIFY(window->waitForSessionAnalysis());
    pickSession(session);
    window->on_actionReview_Session_triggered();
    QVERIFY(window->IsReviewing());
    QCOMPARE(QFileInfo(window->SessionAudioPath()).canonicalFilePath(), QFileInfo(wav).canonicalFilePath());
    QCOMPARE(window->ReviewAudioOffset(), side.value("start_offset_ms").toInteger());
    auto* play = audio->findChild<QPushButton*>(QStringLiteral("playConversation"));
    QVERIFY(play->isVisible());
    QVERIFY(!audio->findChild<QCheckBox*>(QStringLiteral("recordMicrophone"))->isVisible());

    if (m_pulse) {
        // The review replay drives the conversation: it plays, near the cursor.
        window->findChild<QAction*>(QStringLiteral("reviewReplayAction"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->parts().replay.cursorTime() > window->ReviewAudioOffset() + 1500, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(audio->player()->playbackState(), QMediaPlayer::PlayingState, 5000);
        QTest::qWait(500);
        const qint64 apart = std::abs(audio->player()->position() + window->ReviewAudioOffset() - window->parts().replay.cursorTime());
        QVERIFY2(apart <= 300, qPrintable(QString("%1 ms apart").arg(apart)));
        // Taken over by the user, the cursor no longer moves it.
        play->click();
        QVERIFY(audio->manualPlayback());
    }

    // Without the right to open the session, the conversation is cleared at
    // the next tick.
    QVERIFY(f.clinic().signInTherapist());
    QTRY_VERIFY_WITH_TIMEOUT(window->SessionAudioPath().isEmpty(), 2000);
    QVERIFY(!play->isVisible());
}

// A WAV left at the id the next session gets stops the start before anything
// is created, with a message that names it, and stays as it was.
void TstSessionAudio::leftoverWavRefusesTheStart()
{
    WindowFixture f(replayFile().toStdString());
    QVERIFY(f.database->AddCustomer(L"Ann", L""));
    QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
    setRecordSetting(f.ini(), true);
    FakeAudioInput::install({kMono});
    const QString wav = SessionMedia::audioPath(f.path(QStringLiteral("export")), 1);
    QVERIFY(QDir().mkpath(f.path(QStringLiteral("export"))));
    QFile left(wav);
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.write("earlier conversation");
    left.close();
    auto window = f.makeWindow();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QToolBar*>(QStringLiteral("signalsButtons"))->actions().size() >= 8, 10000);
    auto texts = std::make_shared<QStringList>();
    whenModal<QMessageBox>([texts](QMessageBox* box) {
        *texts << box->text();
        box->accept();
    });
    pickFirstPatient();
    window->on_actionStart_New_Session_triggered();
    QCOMPARE(texts->size(), 1);
    QVERIFY2(texts->first().contains(QStringLiteral("session_1_audio.wav")), qPrintable(texts->first()));
    QVERIFY(!window->IsRecording());
    QCOMPARE(window->CurrentSessionId(), -1);
    QVERIFY(!window->SessionAudio()->capturing());
    QCOMPARE(left.size(), qint64(20));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("ORVANE_AUDIO_CHILD"))
        return captureUntilKilled(argc, argv);
    QApplication app(argc, argv);
    TstSessionAudio test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionaudio.moc"
