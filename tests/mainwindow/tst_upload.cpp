#include "WindowFixture.h"

#include "LinkPeer.h"
#include "Replies.h"
#include "tests/support/PtySensor.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/SyntheticPulse.h"
#include "tests/support/WhenModal.h"

#include "device/ComAdapter.h"
#include "device/DeviceEngine.h"
#include "feeds/Communication.h"
#include "clinic/screens/ClinicalCustomersWindow.h"

#include <QAction>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>

using TestSupport::PtySensor;
using TestSupport::payloadBytes;
using TestSupport::sensorFrame;
using TestSupport::whenModal;

namespace {

enum Code { Event = 0x01, Ibi = 0x02, Bvp = 0x03, Hrv = 0x04, Gsr = 0x06, Temp = 0x07, Bpheg = 0x0A, Pres = 0x0B,
            Co2 = 0x0D, Params = 0x0F, Pres2 = 0x10, Pres3 = 0x11, Res = 0x12, Res2 = 0x13, Resp = 0x14, Resp2 = 0x15 };

// One second's messages in the order the staging hands them over, with their
// signal-mask bits; the first four carry the count before the second's 60 ticks.
const std::pair<int, uint32_t> kSecond[] = {
    {Gsr, 0x0004},   {Temp, 0x0002},  {Resp, 0x0008}, {Resp2, 0x0100}, {Bvp, 0x0001},  {Bpheg, 0x0010},
    {Pres, 0x0020},  {Pres2, 0x0040}, {Pres3, 0x0080}, {Res, 0x0200},  {Res2, 0x0400}, {Co2, 0x1000},
};

bool sessionSecondsBelow(uint64_t ticks, uint32_t limit)
{
    return static_cast<uint64_t>(static_cast<long long>(static_cast<double>(ticks) * 16.666666666666668) / 1000)
        < limit;
}

QList<uint16_t> words(const QJsonObject& frame, int offset, int count)
{
    const QByteArray bytes = QByteArray::fromHex(frame.value(QLatin1String("hex")).toString().toLatin1());
    QList<uint16_t> out;
    for (int i = 0; i < count; ++i)
        out << static_cast<uint16_t>(uint8_t(bytes[offset + 2 * i]) | (uint8_t(bytes[offset + 2 * i + 1]) << 8));
    return out;
}

// The window with a pty sensor of the newer kind and the long-lived link to
// the Python data server.
struct Rig
{
    LinkPeer peer;
    QTemporaryDir ports;
    PtySensor sensor;
    std::unique_ptr<Communication> link;
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MainWindow> window;
    TestSupport::SyntheticPulse pulse;
    uint8_t counter = 0;
    std::size_t written = 0;

    // The program runs with the clinic on and the administrator signed in;
    // off is the mode the upload had before the clinic.
    bool start(bool clinic = true)
    {
        if (!peer.start() || !sensor.isValid() || !sensor.linkAs(ports.path(), QStringLiteral("ttyUSB0")))
            return false;
        link = std::make_unique<Communication>("127.0.0.1", peer.port(), "999999", 42);
        std::vector<int> found;
        GetSystemCOMPorts(found, ports.path().toStdString());
        if (found.empty())
            return false;
        DeviceDescriptor descriptor;
        descriptor.port = found.front();
        descriptor.label = sensor.slavePath().toStdString();
        f = std::make_unique<WindowFixture>(descriptor);
        if (!sensor.waitForLineSpeed(115200, 10000))
            return false;
        // The probed frame only identifies the sensor.
        frames(1, 0);
        // The test's pauses between writes are no unplugged sensor.
        sensor.keepLineAlive();
        pulse = TestSupport::makePulse(TestSupport::steadyIntervals(72, 1200), TestSupport::PulseShape{});
        if (!f->database->AddCustomer(L"Upload", L""))
            return false;
        if (clinic && !f->clinic().ready)
            return false;
        MainWindowOptions options;
        options.autoExportCsv = false;
        options.serverLink = link.get();
        window = f->makeWindow(options);
        QTest::qWait(0);
        return QTest::qWaitFor([this] { return f->engines.device()->IsConnected(); }, 20000);
    }

    // n frames; GSR and CO2 carry base + their index in this run, so every
    // uploaded value names the sample it came from.
    bool frames(std::size_t n, uint16_t base)
    {
        QByteArray bytes;
        for (std::size_t i = 0; i < n; ++i) {
            NewRawPackage p{};
            p.bvp = pulse.samples.empty() ? 0 : pulse.samples[written % pulse.samples.size()];
            p.gsr = static_cast<uint16_t>(base + i);
            p.co2 = static_cast<uint16_t>(base + i);
            p.temp = 300;
            p.counter = counter++;
            ++written;
            bytes += sensorFrame(2, payloadBytes(p));
        }
        return sensor.write(bytes);
    }

    void setServer(uint32_t mask, uint32_t limit, char mode)
    {
        const QByteArray port = QByteArray::number(peer.port());
        QVERIFY(peer.command(QStringLiteral("params ")
                             + QString::fromLatin1(Replies::Parameters(77, mask, limit, mode, "127.0.0.1", port).toHex())));
    }

    void startSession()
    {
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QVERIFY(window->IsRecording());
    }

    // n samples recorded, then Stop.
    void record(std::size_t n, uint16_t base)
    {
        startSession();
        QVERIFY(frames(n, base));
        QTRY_COMPARE_WITH_TIMEOUT(window->DisplaySampleCount(), n, 30000);
        session = window->CurrentSessionId();
        window->on_actionStop_triggered();
        QCOMPARE(window->CurrentSessionId(), -1);
        QVERIFY(window->waitForSessionAnalysis());
    }

    int beatRows() const
    {
        return TestSupport::query(f->db(), QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID = %1;").arg(session))
            .trimmed()
            .toInt();
    }

    // Every frame the peer has taken since `from`, but the parameters requests.
    QList<QJsonObject> uploads(int from = 0)
    {
        QList<QJsonObject> out;
        const QList<QJsonObject> all = peer.frames();
        for (int i = from; i < all.size(); ++i) {
            if (all[i].value(QLatin1String("code")).toInt() != Params)
                out << all[i];
        }
        return out;
    }

    int session = -1;
};

// Checks one session's uploads against the gate: the start event, `seconds`
// seconds of the masked signals with their tick counts, the beats in pairs
// counted from 1, and the end event while the time limit allows it. GSR and
// CO2 must hold exactly this session's samples (base + index).
void checkSession(const QList<QJsonObject>& frames, uint32_t mask, uint32_t limit, std::size_t seconds, uint16_t base,
                  int beats)
{
    QVERIFY(!frames.isEmpty());
    const auto code = [](const QJsonObject& o) { return o.value(QLatin1String("code")).toInt(); };
    const auto ticks = [](const QJsonObject& o) { return static_cast<uint64_t>(o.value(QLatin1String("ticks")).toDouble()); };
    QCOMPARE(code(frames.first()), int(Event));
    QCOMPARE(frames.first().value(QLatin1String("event")).toInt(), 1);
    QCOMPARE(ticks(frames.first()), uint64_t(0));

    const bool endAllowed = sessionSecondsBelow(60 * seconds, limit);
    const QJsonObject last = frames.last();
    int signalEnd = frames.size();
    if (endAllowed) {
        QCOMPARE(code(last), int(Event));
        QCOMPARE(last.value(QLatin1String("event")).toInt(), 9999);
        QCOMPARE(ticks(last), uint64_t(60 * seconds));
        signalEnd = frames.size() - 1;
    }

    QList<QJsonObject> signalFrames;
    QList<QJsonObject> beatFrames;
    uint64_t lastTicks = 0;
    for (int i = 1; i < signalEnd; ++i) {
        const QJsonObject& o = frames[i];
        QVERIFY2(code(o) != Event, "an event inside the session");
        QVERIFY(ticks(o) >= lastTicks);
        lastTicks = ticks(o);
        (code(o) == Ibi || code(o) == Hrv ? beatFrames : signalFrames) << o;
    }

    QList<QPair<int, uint64_t>> expected;
    for (std::size_t s = 1; s <= seconds; ++s) {
        for (std::size_t m = 0; m < std::size(kSecond); ++m) {
            const uint64_t t = m < 4 ? 60 * (s - 1) : 60 * s;
            if ((mask & kSecond[m].second) && sessionSecondsBelow(t, limit))
                expected << qMakePair(kSecond[m].first, t);
        }
    }
    QCOMPARE(signalFrames.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QJsonObject& o = signalFrames[i];
        QCOMPARE(code(o), expected[i].first);
        QCOMPARE(ticks(o), expected[i].second);
        // Offsets count from the frame's start; the record follows the 20-byte prefix.
        if (code(o) == Gsr) {
            const uint16_t first = static_cast<uint16_t>(base + ticks(o));
            const QList<uint16_t> gsr = words(o, 20, 10);
            for (int j = 0; j < 10; ++j)
                QCOMPARE(gsr[j], uint16_t(first + 6 * j));
        } else if (code(o) == Co2) {
            const uint16_t first = static_cast<uint16_t>(base + ticks(o) - 60);
            const QList<uint16_t> co2 = words(o, 20, 15);
            for (int j = 0; j < 15; ++j)
                QCOMPARE(co2[j], uint16_t(first + 4 * j));
        }
    }

    QCOMPARE(beatFrames.size() % 2, 0);
    for (int i = 0; i < beatFrames.size(); i += 2) {
        QCOMPARE(code(beatFrames[i]), int(Ibi));
        QCOMPARE(code(beatFrames[i + 1]), int(Hrv));
        QCOMPARE(beatFrames[i].value(QLatin1String("beat")).toInt(), i / 2 + 1);
        QCOMPARE(beatFrames[i + 1].value(QLatin1String("beat")).toInt(), i / 2 + 1);
        QVERIFY(sessionSecondsBelow(ticks(beatFrames[i]), limit));
    }
    if (beats >= 0)
        QCOMPARE(beatFrames.size() / 2, beats);
}

}

class TstUpload : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    // Two recordings one after the other, the sensor silent in between: each
    // uploads its start event, its seconds as the mask allows, its beats and
    // its end event, and the second's first second holds only its own samples.
    void recordingsUploadWhatTheGateAllows()
    {
        Rig rig;
        QVERIFY(rig.start());
        const uint32_t mask = 0x1005; // BVP, GSR, CO2
        rig.setServer(mask, 3600, 'y');

        // 10.5 s: the staging is half-way through a second when Stop comes.
        rig.record(630, 10000);
        QVERIFY(rig.peer.waitFrames(1, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.uploads().isEmpty()
                                     && rig.uploads().last().value(QLatin1String("event")).toInt() == 9999,
                                 15000);
        const QList<QJsonObject> first = rig.uploads();
        const int firstBeats = rig.beatRows();
        QVERIFY2(firstBeats >= 5, qPrintable(QString::number(firstBeats)));
        checkSession(first, mask, 3600, 10, 10000, firstBeats);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rig.peer.codes().first(), int(Params));

        const int seen = rig.peer.frames().size();
        rig.record(630, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.uploads(seen).isEmpty()
                                     && rig.uploads(seen).last().value(QLatin1String("event")).toInt() == 9999,
                                 15000);
        // The link asked for the parameters again before the second start.
        QCOMPARE(rig.peer.codes().at(seen), int(Params));
        checkSession(rig.uploads(seen), mask, 3600, 10, 30000, rig.beatRows());
        QVERIFY2(rig.peer.errors().isEmpty(), qPrintable(rig.peer.errors().join('\n')));
    }

    void gate_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<uint32_t>("limit");
        QTest::addColumn<bool>("anything");
        QTest::addColumn<bool>("clinic");
        QTest::newRow("y, consent off") << 'y' << false << 3600u << false << true;
        QTest::newRow("m, consent off") << 'm' << false << 3600u << false << true;
        QTest::newRow("n, consent on") << 'n' << true << 3600u << false << true;
        QTest::newRow("m, consent on, 4 s limit") << 'm' << true << 4u << true << true;
        QTest::newRow("m, consent on, 4 s limit, clinic off") << 'm' << true << 4u << true << false;
    }

    // The consent switch and the server's mode and time limit, through the window.
    void gate()
    {
        QFETCH(char, mode);
        QFETCH(bool, consent);
        QFETCH(uint32_t, limit);
        QFETCH(bool, anything);
        QFETCH(bool, clinic);
        Rig rig;
        QVERIFY(rig.start(clinic));
        rig.setServer(0xFFFF, limit, mode);
        QAction* onOff = action(*rig.window, "actionOnOff");
        QVERIFY(onOff->isChecked());
        if (!consent) {
            onOff->trigger();
            QVERIFY(!rig.link->Consent());
        }
        rig.record(630, 1000);
        QVERIFY(rig.peer.waitFrames(1, 10000));
        if (!anything) {
            // Whatever was posted has been delivered by the end event's flush.
            QTest::qWait(300);
            QCOMPARE(rig.peer.codes(), QList<int>{Params});
            return;
        }
        // The end of a session past the limit is not sent: wait for the last second's CO2.
        QTRY_VERIFY_WITH_TIMEOUT(rig.peer.codes().count(Co2) == 3, 15000);
        QTest::qWait(300);
        checkSession(rig.uploads(), 0xFFFF, limit, 10, 1000, -1);
    }

    void endEventWhenTheWindowGoes_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("closed while recording") << true;
        QTest::newRow("destroyed while uploading") << false;
    }

    // Closing the window stops the recording and ends the upload; a window
    // destroyed with an upload still open (the engines already stopped, as at
    // exit) sends the end event itself. Either way it comes once, last.
    void endEventWhenTheWindowGoes()
    {
        QFETCH(bool, close);
        Rig rig;
        QVERIFY(rig.start());
        rig.setServer(0xFFFF, 3600, 'y');
        rig.startSession();
        QVERIFY(rig.frames(150, 500));
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->DisplaySampleCount(), std::size_t(150), 30000);
        if (close) {
            QVERIFY(rig.window->close());
            QCOMPARE(rig.window->CurrentSessionId(), -1);
            QVERIFY(rig.window->waitForSessionAnalysis());
        } else {
            rig.f->engines.stop();
            rig.window.reset();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!rig.uploads().isEmpty()
                                     && rig.uploads().last().value(QLatin1String("event")).toInt() == 9999,
                                 15000);
        checkSession(rig.uploads(), 0xFFFF, 3600, 2, 500, -1);
        if (rig.window) {
            rig.window.reset();
            QTest::qWait(300);
        }
        int ends = 0;
        for (const QJsonObject& o : rig.uploads())
            ends += o.value(QLatin1String("event")).toInt() == 9999 ? 1 : 0;
        QCOMPARE(ends, 1);
    }

    // A server that stops reading holds no part of the window: the display
    // tick keeps its pace while a long recording is uploaded into a full link.
    void stalledServerDoesNotHoldTheWindow()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.setServer(0xFFFF, 36000, 'y');
        rig.startSession();
        QVERIFY(rig.peer.waitFrames(2, 10000));
        QVERIFY(rig.peer.command(QStringLiteral("stop-reading")));

        QElapsedTimer clock;
        qint64 previous = 0;
        qint64 longest = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - previous);
            previous = now;
        });
        // 50 minutes: more than the socket's buffers and the link's queue hold (about
        // 30 minutes fill them here).
        constexpr std::size_t samples = 60 * 60 * 50;
        std::atomic<bool> written{false};
        std::thread writer([&] {
            rig.frames(samples, 0);
            written = true;
        });
        clock.start();
        beat.start(10);
        const bool done = QTest::qWaitFor([&] { return written.load(); }, 240000);
        const bool merged = done && QTest::qWaitFor([&] { return rig.window->DisplaySampleCount() == samples; }, 240000);
        const std::size_t shown = rig.window->DisplaySampleCount();
        const bool stillRecording = rig.window->IsRecording();
        rig.window->on_actionStop_triggered();
        beat.stop();
        writer.join();
        QVERIFY2(merged, qPrintable(QStringLiteral("%1 of %2 samples shown, %3").arg(shown).arg(samples)
                                        .arg(stillRecording ? QStringLiteral("recording") : QStringLiteral("stopped"))));
        QVERIFY(rig.window->waitForSessionAnalysis());
        qInfo("longest GUI-thread gap %lld ms, %llu messages dropped", longest,
              static_cast<unsigned long long>(rig.link->DroppedMessages()));
        QVERIFY2(rig.link->DroppedMessages() > 0, "the link never filled up");
        // A link that wrote on the GUI thread would hold it for 30 s per message.
        QVERIFY2(longest < 3000, qPrintable(QString::number(longest)));
        QVERIFY(rig.peer.command(QStringLiteral("resume-reading")));
    }
};

QTEST_MAIN(TstUpload)
#include "tst_upload.moc"
