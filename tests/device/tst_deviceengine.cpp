/*
 * Runs a real DeviceEngine against a pseudo-terminal posing as a sensor, or against a replay file,
 * and checks what it delivers, reports and logs. A serial test starts the engine through
 * startSerial, attaches a listener and writes frames while the engine is still in its settle
 * pause, then moves a manual clock so that waits end at exact times. The engine's own thread reads
 * the frames and hands packets to the listener, from which the test takes them. The tests share
 * the current folder and its Orvane.log, so a log check reads what the latest logging engine
 * wrote.
 */
#include "device/ComAdapter.h"
#include "device/ComplexDevice.h"
#include "device/DeviceEngine.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/ManualClock.h"
#include "tests/support/PtyFeeder.h"
#include "tests/support/PtySensor.h"
#include "tests/support/RecordingListener.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::ManualClock;
using TestSupport::PtyFeeder;
using TestSupport::PtySensor;
using TestSupport::RecordingListener;
using TestSupport::payloadBytes;
using TestSupport::sensorFrame;

namespace {

// Every field but these two stays zero, so a packet is recognised by bvp and placed in the
// sequence by counter.
RawPackage raw(uint16_t bvp, uint8_t counter)
{
    RawPackage p{};
    p.bvp = bvp;
    p.counter = counter;
    return p;
}

// The leading 1 is the model number; such frames are delivered as RawPackage, with the newer flag
// unset.
QByteArray frame1(uint16_t bvp, uint8_t counter) { return sensorFrame(1, payloadBytes(raw(bvp, counter))); }

// The path is relative, so this finds the engine's log only while initTestCase's change of the
// current folder is in force.
QString readLog() { return QString::fromUtf8(TestSupport::readFile("Orvane.log")); }

// A regular expression fragment, not a literal. It ends in a space, so a pattern built as kStamp +
// "$" demands that the log line ends in that space too.
const QString kStamp = QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d ");

// The engine's waits, as the sensors need them.
constexpr int kSerialSettleMs = 4500;
// How long a probe may go on without an acceptable frame. The tests check it to the millisecond:
// still probing at 7999, given up at 8000.
constexpr int kProbeMs = 8000;
// The pause after a failed attempt when there is no serial port, as with an empty or refused
// replay file.
constexpr int kFailedReplayPauseMs = 1000;

// Real time allowed for the device thread to reach a wait on the clock.
constexpr int kReachMs = 10000;

// Real time StopAndWait may take while the reader is in a read: one read of a
// line that keeps sending gives up within about a second.
constexpr int kStopBoundMs = 1500;

// Line noise without a marker in it, whatever the cut.
QByteArray noise() { return QByteArray("\x00\x7f\xffjunk-on-the-line\r\n", 21); }

// A reader on a quiet line notices a stop only after the serial link's second
// of silence; hanging the sensor's line up first ends the engine at once.
struct HangUpFirst
{
    // Not owned. The sensor must outlive the engine, so tests declare it first: locals are
    // destroyed in reverse order. It stays null in an empty SerialEngine, where unique_ptr does
    // not call the deleter.
    PtySensor* sensor = nullptr;
    // Runs on reset() and also when a failed QVERIFY leaves the test early, so the line is hung up
    // on those paths as well.
    void operator()(DeviceEngine* engine) const
    {
        // This has to precede the delete, which ends the engine while its reader may be blocked on
        // the line.
        sensor->closeLine();
        delete engine;
    }
};
using SerialEngine = std::unique_ptr<DeviceEngine, HangUpFirst>;

// Lets the engine's settle pause after opening the line end without waiting it out.
bool skipSettle(ManualClock& clock)
{
    // The order matters: a deadline can be read only once a thread sleeps on the clock. Comparing
    // it with now + 4500 proves that the sleeper is in the settle pause and not in some other
    // wait.
    if (!clock.WaitUntilSleeping(1, kReachMs) || clock.NextDeadline() != clock.NowMs() + kSerialSettleMs)
        return false;
    // Lands exactly on the deadline, so the probe that follows starts at the clock's new NowMs().
    // The probe tests use that as their start time.
    clock.Advance(kSerialSettleMs);
    return true;
}

}

// Qt Test runs the private slots in the order declared, and a slot named with _data supplies the
// rows for its namesake. The exact line counts in the log checks depend on each logging engine
// starting Orvane.log anew.
class TestDeviceEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void gapFilling_data();
    void gapFilling();
    void interpolatesEveryRawField();
    void interpolatesNewerRecord();
    void modelFourRefusedAndRetried();
    void modelFourFrameWhileReadingDropped();
    void closedLineReconnects();
    void stopDuringSettleWait();
    void settleBeforeProbe();
    void probeGivesUpAfterItsLimit();
    void probeRefusesOnlyUnacceptedModels();
    void junkLineStopsWithinBound_data();
    void junkLineStopsWithinBound();
    void junkLineProbeGivesUpAfterItsLimit();

    void replayMode();
    void replayLog();
    void noSourceFailsEachAttempt();
    void replayOfNoRegularFileRefused_data();
    void replayOfNoRegularFileRefused();
    void logOff();

private:
    // A serial engine on a fresh pty, timed by clock; returns once the reader
    // has set the line up. The engine then waits in its settle pause.
    SerialEngine startSerial(PtySensor& sensor, ManualClock& clock, bool log = false);
    // Holds the log and the replay files, and is the current folder while the tests run.
    QTemporaryDir m_work;
    // Stands in for the system's device folder: the sensor is linked here as ttyUSB0, and port
    // discovery is pointed here, so real ports of the machine are not picked up.
    QTemporaryDir m_ports;
    QString m_oldCurrent;
};

// When a check fails here, Qt Test runs none of the test functions, so they can rely on both
// folders and on the current folder.
void TestDeviceEngine::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(m_ports.isValid());
    // The device log is written to the current folder.
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void TestDeviceEngine::cleanupTestCase()
{
    // Leaves the temporary folder before m_work's destructor removes it.
    QDir::setCurrent(m_oldCurrent);
}

// Returns null on failure instead of using QVERIFY, which needs a void function; callers therefore
// check the result first. The engine's thread starts with its constructor, so there is no separate
// start call.
SerialEngine TestDeviceEngine::startSerial(PtySensor& sensor, ManualClock& clock, bool log)
{
    // The link name is the same in each test, so the discovered port has the same number, which
    // the log checks expect to be 1000.
    if (!sensor.isValid() || !sensor.linkAs(m_ports.path(), "ttyUSB0"))
        return nullptr;
    // The port number comes from the engine's own discovery over the folder. front() relies on the
    // link just made being found.
    std::vector<int> ports;
    GetSystemCOMPorts(ports, m_ports.path().toStdString());
    DeviceDescriptor descriptor;
    descriptor.port = ports.front();
    descriptor.label = sensor.slavePath().toStdString();
    // The deleter is given the sensor here, so the early return below also hangs the line up
    // before deleting the engine.
    SerialEngine engine(new DeviceEngine(descriptor, std::string(), log, clock), HangUpFirst{&sensor});
    // The line speed shows that the reader has opened and configured the line. Callers write their
    // frames only after this, during the settle pause.
    if (!sensor.waitForLineSpeed(115200, 5000))
        return nullptr;
    return engine;
}

// The rows pin one rule. Once a step of one between counters has been seen, a step of s from 2 to
// 4 yields s - 1 packets in between, with bvp on a straight line and the counter of the earlier
// frame. Steps of 0, 1, 5 or more add nothing.
void TestDeviceEngine::gapFilling_data()
{
    // Frames after the probed one: counter and bvp; delivered: bvp and counter of each packet.
    QTest::addColumn<QList<int>>("counters");
    QTest::addColumn<QList<int>>("bvps");
    QTest::addColumn<QList<int>>("deliveredBvps");
    QTest::addColumn<QList<int>>("deliveredCounters");

    // 10 to 11 arms the filling. 11 to 14 is a step of 3, so two packets come in between: 100 +
    // 300/3 = 200 and 100 + 600/3 = 300, both with counter 11.
    QTest::newRow("step 3 after arming") << QList<int>{10, 11, 14} << QList<int>{50, 100, 400}
                                         << QList<int>{50, 100, 200, 300, 400} << QList<int>{10, 11, 11, 11, 14};
    // 10 to 13 would be in range but comes before any step of one, so it is not filled. 13 to 14
    // arms, and 14 to 17 then gets 60 and 70.
    QTest::newRow("first step only fails to arm")
        << QList<int>{10, 13, 14, 17} << QList<int>{10, 40, 50, 80} << QList<int>{10, 40, 50, 60, 70, 80}
        << QList<int>{10, 13, 14, 14, 14, 17};
    // Armed by 10 to 11, so the missing packets are due to the size of the steps: 11 to 11 is 0,
    // 12 to 17 is 5 and 17 to 217 is 200.
    QTest::newRow("steps 0, 1, 5 and 200 fill nothing")
        << QList<int>{10, 11, 11, 12, 17, 217} << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2, 3, 4, 5, 6}
        << QList<int>{10, 11, 11, 12, 17, 217};
    QTest::newRow("one lost frame") << QList<int>{20, 21, 23} << QList<int>{0, 0, 1000}
                                    << QList<int>{0, 0, 500, 1000} << QList<int>{20, 21, 21, 23};
    // A step of 4 is the largest that is filled. bvp falls here, so the interpolation must also
    // work downwards: 300, 200, 100.
    QTest::newRow("three lost frames") << QList<int>{20, 21, 25} << QList<int>{0, 400, 0}
                                       << QList<int>{0, 400, 300, 200, 100, 0} << QList<int>{20, 21, 21, 21, 21, 25};
    QTest::newRow("four lost frames fill nothing") << QList<int>{20, 21, 26} << QList<int>{0, 400, 0}
                                                   << QList<int>{0, 400, 0} << QList<int>{20, 21, 26};
    // Steps are taken modulo 256: 1 - 254 = -253, which is 3 in eight bits, hence two packets, 40
    // and 50.
    QTest::newRow("254 then 1 across the wrap") << QList<int>{253, 254, 1} << QList<int>{0, 30, 60}
                                                << QList<int>{0, 30, 40, 50, 60} << QList<int>{253, 254, 254, 254, 1};
    // Here the step of one across the wrap must not be filled, while 0 to 2 gets one packet, (3 +
    // 5) / 2 = 4.
    QTest::newRow("255 then 0 is one step") << QList<int>{254, 255, 0, 2} << QList<int>{1, 2, 3, 5}
                                            << QList<int>{1, 2, 3, 4, 5} << QList<int>{254, 255, 0, 0, 2};
    // The weighted sum is divided once: (10*2 + 0*1) / 3 = 6 and (10*1 + 0*2) / 3 = 3. Adding a
    // truncated difference to 10 would give 7 and 4 instead.
    QTest::newRow("integer division drops the remainder") << QList<int>{1, 2, 5} << QList<int>{0, 10, 0}
                                                          << QList<int>{0, 10, 6, 3, 0} << QList<int>{1, 2, 2, 2, 5};
}

void TestDeviceEngine::gapFilling()
{
    QFETCH(QList<int>, counters);
    QFETCH(QList<int>, bvps);
    QFETCH(QList<int>, deliveredBvps);
    QFETCH(QList<int>, deliveredCounters);

    PtySensor sensor;
    ManualClock clock;
    RecordingListener listener;
    auto engine = startSerial(sensor, clock);
    QVERIFY(engine);
    // Set while the engine waits in its settle pause, before it has read any frame, so no packet
    // can be missed.
    engine->listener = &listener;

    // The probe takes the first frame and does not deliver it.
    QByteArray stream = frame1(9999, 0);
    for (int i = 0; i < counters.size(); ++i)
        stream += frame1(uint16_t(bvps[i]), uint8_t(counters[i]));
    // A frame with a wrong length in between is dropped and reported to nobody.
    stream.insert(40, sensorFrame(1, QByteArray(32, 'x'), 1, 1, 39));
    // All frames are queued on the line at once; the engine reads them after the settle pause, at
    // its own pace.
    QVERIFY(sensor.write(stream));
    QVERIFY(skipSettle(clock));

    QTRY_COMPARE_WITH_TIMEOUT(listener.count(), size_t(deliveredBvps.size()), 15000);
    // The wait above ends as soon as the expected count is reached. This extra time lets a surplus
    // packet arrive, which the size check below would then catch.
    QTest::qWait(100);
    const auto packets = listener.taken();
    QCOMPARE(packets.size(), size_t(deliveredBvps.size()));
    for (int i = 0; i < deliveredBvps.size(); ++i) {
        QVERIFY(!packets[i].newer);
        QVERIFY(packets[i].cameraWasNull);
        QCOMPARE(int(packets[i].raw.bvp), deliveredBvps[i]);
        QCOMPARE(int(packets[i].raw.counter), deliveredCounters[i]);
    }
    QVERIFY(engine->IsConnected());
    QCOMPARE(QString::fromStdString(engine->GetSerial()), QString("4660"));
    QCOMPARE(QString::fromStdString(engine->GetHardwareType()), QString("Biofeedback"));
    // Model 1 frames give no hardware id, unlike the model 2 frames in interpolatesNewerRecord.
    QCOMPARE(QString::fromStdString(engine->GetHardwareId()), QString());
    // Detaches the listener while the engine still runs, so that nothing is delivered to it during
    // teardown.
    engine->listener = nullptr;
}

// Puts a step of 4 between a record of all ones and a record of all zeros, so a field that is
// skipped, copied or computed at the wrong width misses its expected value.
void TestDeviceEngine::interpolatesEveryRawField()
{
    PtySensor sensor;
    ManualClock clock;
    RecordingListener listener;
    auto engine = startSerial(sensor, clock);
    QVERIFY(engine);
    engine->listener = &listener;

    RawPackage high;
    std::memset(&high, 0xFF, sizeof high);
    // The memset also set the counter to 255. It must be 1 to make the arming step from 0 and the
    // step of 4 up to low's 5.
    high.counter = 1;
    RawPackage low{};
    low.counter = 5;
    QVERIFY(sensor.write(frame1(0, 0) + sensorFrame(1, payloadBytes(raw(0, 0))) + sensorFrame(1, payloadBytes(high))
                         + sensorFrame(1, payloadBytes(low))));
    QVERIFY(skipSettle(clock));
    // The first frame goes to the probe. Six packets follow: the zero record, high, three filled
    // ones and low.
    QTRY_COMPARE_WITH_TIMEOUT(listener.count(), size_t(6), 15000);
    const auto packets = listener.taken();
    // Three, two and one quarters of the maximum, rounded down: 255*3/4 = 191, and for the words
    // below 65535*3/4 = 49151.
    const uint8_t bytes[] = {191, 127, 63};
    const uint16_t words[] = {49151, 32767, 16383};
    for (int k = 0; k < 3; ++k) {
        // Indexes 0 and 1 are the zero record and high, so the filled packets are at 2 to 4 and
        // low is at 5.
        const RawPackage& p = packets[2 + size_t(k)].raw;
        // Fields are copied before they are compared: the packed record may sit at any address.
        const uint8_t counter = p.counter;
        QCOMPARE(counter, uint8_t(1));
        for (uint16_t w : {p.bvp, p.gsr, p.temp, p.resp, p.resp2, p.bpheg, p.pres, p.pres2, p.co2})
            QCOMPARE(w, words[k]);
        for (uint8_t b : {p.byte2, p.byte3, p.byte6, p.byte7, p.byte10, p.byte11, p.byte14, p.byte15, p.byte16,
                          p.byte19, p.byte20, p.byte21, p.spo2})
            QCOMPARE(b, bytes[k]);
    }
    // Compares the whole record, to show that a received frame reaches the listener unchanged
    // after the filling.
    QCOMPARE(std::memcmp(&packets[5].raw, &low, sizeof low), 0);
    engine->listener = nullptr;
}

// The same rule for model 2 records. Counters 7 and 8 arm, and 8 to 10 is a step of 2, so one
// packet lies halfway between b and c.
void TestDeviceEngine::interpolatesNewerRecord()
{
    PtySensor sensor;
    ManualClock clock;
    RecordingListener listener;
    auto engine = startSerial(sensor, clock);
    QVERIFY(engine);
    engine->listener = &listener;

    NewRawPackage a{};
    a.counter = 7;
    NewRawPackage b{};
    b.counter = 8;
    b.bvp = 100;
    // b and c have different ids, so the check on the filled packet tells whether the id was taken
    // from the earlier record, the later one or a mixture.
    const uint8_t idB[5] = {1, 2, 3, 4, 5};
    std::memcpy(b.hardwareId, idB, 5);
    NewRawPackage c{};
    c.counter = 10;
    c.bvp = 300;
    c.gsr = c.temp = c.resp = c.resp2 = c.bpheg = c.pres = c.pres2 = c.pres3 = c.res1 = c.res2 = c.co2 = 1000;
    c.mm = 200;
    c.spo2 = 98;
    const uint8_t idC[5] = {9, 9, 9, 9, 9};
    std::memcpy(c.hardwareId, idC, 5);

    QVERIFY(sensor.write(sensorFrame(2, payloadBytes(a)) + sensorFrame(2, payloadBytes(a))
                         + sensorFrame(2, payloadBytes(b)) + sensorFrame(2, payloadBytes(c))));
    QVERIFY(skipSettle(clock));
    // a is sent twice because the probe consumes the first. Delivered are a, b, the filled packet
    // and c.
    QTRY_COMPARE_WITH_TIMEOUT(listener.count(), size_t(4), 15000);
    const auto packets = listener.taken();
    for (const auto& p : packets)
        QVERIFY(p.newer);
    const NewRawPackage& f = packets[2].fresh;
    // Fields are copied before they are compared: the packed record may sit at any address.
    const uint16_t bvp = f.bvp;
    QCOMPARE(bvp, uint16_t(200));
    for (uint16_t w : {f.gsr, f.temp, f.resp, f.resp2, f.bpheg, f.pres, f.pres2, f.pres3, f.res1, f.res2, f.co2})
        QCOMPARE(w, uint16_t(500));
    const uint8_t mm = f.mm;
    const uint8_t spo2 = f.spo2;
    const uint8_t counter = f.counter;
    QCOMPARE(mm, uint8_t(100));
    QCOMPARE(spo2, uint8_t(49));
    QCOMPARE(counter, uint8_t(8));
    QCOMPARE(std::memcmp(f.hardwareId, idB, 5), 0);
    const uint16_t nextBvp = packets[3].fresh.bvp;
    QCOMPARE(nextBvp, uint16_t(300));

    QCOMPARE(QString::fromStdString(engine->GetHardwareType()), QString("Big Biofeedback"));
    // The identity is published when the sensor is accepted, from the probed frame.
    QCOMPARE(QString::fromStdString(engine->GetHardwareId()), QString("00000"));
    engine->listener = nullptr;
}

// A model 4 frame ends the attempt at once, whereas the models in probeRefusesOnlyUnacceptedModels
// are passed over until the probe's limit.
void TestDeviceEngine::modelFourRefusedAndRetried()
{
    PtySensor sensor;
    ManualClock clock;
    RecordingListener listener;
    auto engine = startSerial(sensor, clock, true);
    QVERIFY(engine);
    engine->listener = &listener;
    QVERIFY(sensor.write(sensorFrame(4, QByteArray(32, 'x')) + sensorFrame(4, QByteArray(32, 'x'))));
    QVERIFY(skipSettle(clock));
    // The clock does not move after the settle pause, so a second attempt can only follow from an
    // immediate refusal, not from the probe running out of time.
    QTRY_VERIFY_WITH_TIMEOUT(readLog().count("Connecting to the device") == 2, 15000);
    // The next attempt settles again.
    QVERIFY(clock.WaitUntilSleeping(1, kReachMs));
    const QString log = readLog();
    QVERIFY2(log.contains(QRegularExpression("Device isn't connected, COM port - 1000, time - " + kStamp + "\n")),
             qPrintable(log));
    QVERIFY(!log.contains("Device is connected"));
    QVERIFY(!engine->IsConnected());
    QCOMPARE(listener.count(), size_t(0));
    engine->listener = nullptr;
}

void TestDeviceEngine::modelFourFrameWhileReadingDropped()
{
    PtySensor sensor;
    ManualClock clock;
    RecordingListener listener;
    auto engine = startSerial(sensor, clock);
    QVERIFY(engine);
    engine->listener = &listener;
    // Its counter of 12 fits between 11 and 13. Were the frame taken into account, 11 to 13 would
    // become two steps of one, with no filled packet, or 7777 would show up among the values.
    NewRawPackage other{};
    other.bvp = 7777;
    other.counter = 12;
    QVERIFY(sensor.write(frame1(1, 9) + frame1(10, 10) + frame1(11, 11) + sensorFrame(4, payloadBytes(other))
                         + frame1(13, 13)));
    QVERIFY(skipSettle(clock));
    QTRY_COMPARE_WITH_TIMEOUT(listener.count(), size_t(4), 15000);
    QTest::qWait(100);
    const auto packets = listener.taken();
    QCOMPARE(packets.size(), size_t(4));
    // 11 -> 13 is a step of two: one packet filled in between; nothing of the model-4 frame.
    const int expected[] = {10, 11, 12, 13};
    for (size_t i = 0; i < 4; ++i) {
        QVERIFY(!packets[i].newer);
        QCOMPARE(int(packets[i].raw.bvp), expected[i]);
    }
    engine->listener = nullptr;
}

// Replaces the sensor while the engine runs. The first connection delivers two packets and the
// second adds one, because each connection gives its first frame to the probe.
void TestDeviceEngine::closedLineReconnects()
{
    auto sensor = std::make_unique<PtySensor>();
    ManualClock clock;
    RecordingListener listener;
    auto engine = startSerial(*sensor, clock, true);
    QVERIFY(engine);
    engine->listener = &listener;
    QVERIFY(sensor->write(frame1(1, 1) + frame1(2, 2) + frame1(3, 3)));
    QVERIFY(skipSettle(clock));
    QTRY_COMPARE_WITH_TIMEOUT(listener.count(), size_t(2), 15000);
    QVERIFY(engine->IsConnected());

    // The sensor comes back under the same name on the next attempt.
    auto again = std::make_unique<PtySensor>();
    // The name is moved to the new sensor before the old line closes, so the next attempt cannot
    // open the old one.
    QVERIFY(again->linkAs(m_ports.path(), "ttyUSB0"));
    sensor->closeLine();
    QTRY_VERIFY_WITH_TIMEOUT(!engine->IsConnected(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("Device is dissconnected, COM port - 1000, time - "), 5000);
    // The serial number stays readable after the connection is lost.
    QCOMPARE(QString::fromStdString(engine->GetSerial()), QString("4660"));

    // Shows that the engine has opened the new line; the frames are written only then.
    QVERIFY(again->waitForLineSpeed(115200, 10000));
    QVERIFY(again->write(frame1(10, 10) + frame1(11, 11)));
    QVERIFY(skipSettle(clock));
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsConnected(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(listener.count(), size_t(3), 5000);
    const uint16_t lastBvp = listener.taken().back().raw.bvp;
    QCOMPARE(lastBvp, uint16_t(11));

    // Destroying the engine first completes the log, since its last line is written on stopping.
    engine.reset();
    const QString log = readLog();
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    // Six lines are checked by index and the last one from the end, which leaves room for lines
    // written while the second connection is being ended.
    QVERIFY2(lines.size() >= 7, qPrintable(log));
    QVERIFY(lines[0].startsWith("Orvane is started, COM port - 1000, file - , time - "));
    QVERIFY(lines[1].startsWith("Connecting to the device, COM port - 1000, time - "));
    QVERIFY(QRegularExpression("^Device is connected, COM port - 1000, serial - 4660, time - " + kStamp + "$")
                .match(lines[2])
                .hasMatch());
    QVERIFY(lines[3].startsWith("Device is dissconnected, COM port - 1000, time - "));
    QVERIFY(lines[4].startsWith("Connecting to the device, COM port - 1000, time - "));
    QVERIFY(lines[5].startsWith("Device is connected, COM port - 1000, serial - 4660"));
    QVERIFY(QRegularExpression("^Orvane is stopped - " + kStamp + "$").match(lines.back()).hasMatch());
}

// The clock is never advanced, so only the stop request can end the pause.
void TestDeviceEngine::stopDuringSettleWait()
{
    PtySensor sensor;
    ManualClock clock;
    auto engine = startSerial(sensor, clock, true);
    QVERIFY(engine);
    QVERIFY(sensor.write(frame1(1, 1)));
    // Stopped while in the pause, which no clock time ends.
    QVERIFY(clock.WaitUntilSleeping(1, kReachMs));
    QElapsedTimer timer;
    timer.start();
    engine->StopAndWait();
    // The bound is below the 4500 ms of the pause, so a stop that sat out a real settle wait would
    // fail.
    QVERIFY(timer.elapsed() < 4000);
    // Stopping an engine that has already stopped must return too, and the four lines counted
    // below show that neither this nor the destructor logs a second stop.
    engine->StopAndWait();
    engine.reset();
    const QStringList lines = readLog().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[1].startsWith("Connecting to the device, "));
    QVERIFY(QRegularExpression("^Device isn't connected, COM port - 1000, time - " + kStamp + "$")
                .match(lines[2])
                .hasMatch());
    QVERIFY(QRegularExpression("^Orvane is stopped - " + kStamp + "$").match(lines[3]).hasMatch());
}

void TestDeviceEngine::settleBeforeProbe()
{
    PtySensor sensor;
    ManualClock clock;
    RecordingListener listener;
    auto engine = startSerial(sensor, clock);
    QVERIFY(engine);
    engine->listener = &listener;
    QVERIFY(sensor.write(frame1(1, 1) + frame1(2, 2)));
    QVERIFY(clock.WaitUntilSleeping(1, kReachMs));
    // Reaches 4499 ms, one short of the deadline; the single millisecond further down ends the
    // pause.
    clock.Advance(kSerialSettleMs - 1);
    // Still settling: nothing read although frames wait on the line.
    QCOMPARE(clock.Sleeping(), 1);
    QVERIFY(!engine->IsConnected());
    clock.Advance(1);
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsConnected(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(listener.count(), size_t(1), 5000);
    engine->listener = nullptr;
}

void TestDeviceEngine::probeGivesUpAfterItsLimit()
{
    PtySensor sensor;
    ManualClock clock;
    auto engine = startSerial(sensor, clock, true);
    QVERIFY(engine);

    // Model-3 frames carry no payload: each is read and refused while the probe
    // goes on. The line must not fall silent for the serial link's real second.
    // Written without blocking so the feeder can stop once nobody reads.
    const int master = sensor.masterFd();
    // With a blocking descriptor the feeder could hang in write once the line's buffer is full,
    // and join() would then never return.
    QVERIFY(fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK) == 0);
    std::atomic<bool> feeding{true};
    std::thread feeder([&] {
        const QByteArray frame = sensorFrame(3, QByteArray(32, 'x'));
        // Position within the frame. A write may take just part of it, and the next one resumes
        // there, so the reader sees whole frames back to back.
        qsizetype at = 0;
        while (feeding) {
            const ssize_t n = ::write(master, frame.constData() + at, size_t(frame.size() - at));
            if (n > 0)
                at = (at + n) % frame.size();
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                return;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    // Results are collected in variables and checked after the join. A failing QVERIFY returns at
    // once, and destroying a thread that is still joinable terminates the program.
    const bool settled = skipSettle(clock);
    const int64_t probeStart = clock.NowMs();
    // Any read of the engine's comes after its probe took the start time.
    const bool probing = settled && clock.WaitUntilReads(clock.Reads() + 2, kReachMs);
    // One millisecond short of the limit, so the probe must still be running.
    clock.Advance(kProbeMs - 1);
    // Two more reads: the engine looked at the time after the advance and went on.
    const bool goesOn = clock.WaitUntilReads(clock.Reads() + 2, kReachMs);
    const QString before = readLog();
    // Zero sleepers at this point means that the engine is still probing and has not gone into a
    // pause.
    const int sleepingBefore = clock.Sleeping();
    clock.Advance(1);
    // Given up: the next attempt waits in its settle pause.
    const bool retried = clock.WaitUntilSleeping(1, kReachMs);
    // The clock stands still at probeStart + 8000, so if the attempt ended exactly there, the next
    // settle pause ends at probeStart + 12500.
    const int64_t deadline = clock.NextDeadline();
    feeding = false;
    feeder.join();

    QVERIFY(settled);
    QVERIFY(probing);
    QVERIFY(goesOn);
    QVERIFY2(!before.contains("Device isn't connected"), qPrintable(before));
    QCOMPARE(sleepingBefore, 0);
    QVERIFY(retried);
    QCOMPARE(deadline, probeStart + kProbeMs + kSerialSettleMs);
    engine.reset();
    const QString log = readLog();
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    // Started, connecting, not connected, connecting, not connected and stopped. The second
    // refusal comes from the engine being destroyed during its second settle pause.
    QVERIFY2(lines.size() == 6, qPrintable(log));
    QVERIFY(lines[1].startsWith("Connecting to the device, COM port - 1000, time - "));
    QVERIFY(QRegularExpression("^Device isn't connected, COM port - 1000, time - " + kStamp + "$").match(lines[2]).hasMatch());
    QVERIFY(lines[3].startsWith("Connecting to the device, COM port - 1000, time - "));
    QVERIFY(!log.contains("Wrong device status"));
}

void TestDeviceEngine::probeRefusesOnlyUnacceptedModels()
{
    PtySensor sensor;
    ManualClock clock;
    RecordingListener listener;
    auto engine = startSerial(sensor, clock, true);
    QVERIFY(engine);
    engine->listener = &listener;

    // Well-formed frames, but of models the engine does not take, sent without pause.
    QByteArray frames;
    for (uint8_t model : {0, 3, 5, 9, 255})
        frames += sensorFrame(model, QByteArray(32, 'x'));
    PtyFeeder feeder(sensor, frames);

    const bool settled = skipSettle(clock);
    const int64_t probeStart = clock.NowMs();
    const bool probing = settled && clock.WaitUntilReads(clock.Reads() + 2, kReachMs);
    // Sampled at three points, here, just before the limit and after it, because a brief
    // acceptance would not show in the final state alone.
    const bool connectedWhileProbing = engine->IsConnected();
    clock.Advance(kProbeMs - 1);
    const bool goesOn = clock.WaitUntilReads(clock.Reads() + 2, kReachMs);
    const bool connectedBeforeLimit = engine->IsConnected();
    const QString before = readLog();
    clock.Advance(1);
    const bool retried = clock.WaitUntilSleeping(1, kReachMs);
    const int64_t deadline = clock.NextDeadline();
    const bool connectedAfter = engine->IsConnected();
    // The line has to stay busy until the retry has been seen, so the feeder stops only after the
    // last sample.
    feeder.stop();

    QVERIFY(settled);
    QVERIFY(probing);
    QVERIFY(goesOn);
    QVERIFY(!connectedWhileProbing);
    QVERIFY(!connectedBeforeLimit);
    QVERIFY(!connectedAfter);
    QVERIFY2(!before.contains("Device isn't connected"), qPrintable(before));
    QVERIFY(retried);
    // Refused exactly at the limit; the next attempt settles again.
    QCOMPARE(deadline, probeStart + kProbeMs + kSerialSettleMs);
    QCOMPARE(listener.count(), size_t(0));
    engine->listener = nullptr;
    engine.reset();
    const QString log = readLog();
    QVERIFY2(log.contains(QRegularExpression("Device isn't connected, COM port - 1000, time - " + kStamp + "\n")),
             qPrintable(log));
    QVERIFY(!log.contains("Device is connected"));
    QVERIFY(!log.contains("Wrong device status"));
}

void TestDeviceEngine::junkLineStopsWithinBound_data()
{
    QTest::addColumn<bool>("connectedFirst");
    QTest::newRow("while probing") << false;
    QTest::newRow("while reading") << true;
}

// Stopping on a line that never goes quiet: the reader cannot count on silence to end its read, so
// the stop itself must get through within the bound.
void TestDeviceEngine::junkLineStopsWithinBound()
{
    QFETCH(bool, connectedFirst);

    PtySensor sensor;
    ManualClock clock;
    RecordingListener listener;
    auto engine = startSerial(sensor, clock, true);
    QVERIFY(engine);
    engine->listener = &listener;
    // Queued before the feeder starts, so the three frames reach the reader ahead of the noise.
    if (connectedFirst)
        QVERIFY(sensor.write(frame1(1, 1) + frame1(2, 2) + frame1(3, 3)));
    // From here on the line never shows a marker again, and never falls silent.
    PtyFeeder feeder(sensor, noise());
    QVERIFY(skipSettle(clock));
    if (connectedFirst) {
        QTRY_COMPARE_WITH_TIMEOUT(listener.count(), size_t(2), 15000);
        QVERIFY(engine->IsConnected());
        // The reader is past the frames and into the noise.
        const int64_t written = feeder.written();
        // That is far more than a terminal line buffers, so the feeder gets there only if the
        // engine keeps draining the line.
        QVERIFY(feeder.waitForWritten(written + 100000, kReachMs));
    } else {
        // The probe looks at its clock between reads, so reads keep returning.
        QVERIFY(clock.WaitUntilReads(clock.Reads() + 5, kReachMs));
    }

    // The feeder runs on until the time has been taken, so the stop is measured against a noisy
    // line.
    QElapsedTimer timer;
    timer.start();
    engine->StopAndWait();
    const qint64 took = timer.elapsed();
    feeder.stop();
    QVERIFY2(took < kStopBoundMs, qPrintable(QString::number(took)));
    QVERIFY(!engine->IsConnected());
    // Two packets from three frames, the first having gone to the probe; the noise must add none.
    QCOMPARE(listener.count(), size_t(connectedFirst ? 2 : 0));
    engine->listener = nullptr;
    engine.reset();
    const QString log = readLog();
    QVERIFY2(log.contains(connectedFirst ? "Device is connected" : "Device isn't connected"), qPrintable(log));
    QVERIFY(!log.contains("Wrong device status"));
}

// Follows the same clock steps as probeGivesUpAfterItsLimit, but with bytes that never form a
// frame. The limit must hold even when the reader finds nothing to refuse.
void TestDeviceEngine::junkLineProbeGivesUpAfterItsLimit()
{
    PtySensor sensor;
    ManualClock clock;
    auto engine = startSerial(sensor, clock, true);
    QVERIFY(engine);
    PtyFeeder feeder(sensor, noise());

    const bool settled = skipSettle(clock);
    const int64_t probeStart = clock.NowMs();
    const bool probing = settled && clock.WaitUntilReads(clock.Reads() + 2, kReachMs);
    clock.Advance(kProbeMs - 1);
    const bool goesOn = clock.WaitUntilReads(clock.Reads() + 2, kReachMs);
    const QString before = readLog();
    clock.Advance(1);
    const bool retried = clock.WaitUntilSleeping(1, kReachMs);
    const int64_t deadline = clock.NextDeadline();
    feeder.stop();

    QVERIFY(settled);
    QVERIFY(probing);
    QVERIFY(goesOn);
    QVERIFY2(!before.contains("Device isn't connected"), qPrintable(before));
    QVERIFY(retried);
    QCOMPARE(deadline, probeStart + kProbeMs + kSerialSettleMs);
    QVERIFY(!engine->IsConnected());
    engine.reset();
    const QString log = readLog();
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 6, qPrintable(log));
    QVERIFY(lines[1].startsWith("Connecting to the device, COM port - 1000, time - "));
    QVERIFY(QRegularExpression("^Device isn't connected, COM port - 1000, time - " + kStamp + "$").match(lines[2]).hasMatch());
    QVERIFY(lines[3].startsWith("Connecting to the device, COM port - 1000, time - "));
}

void TestDeviceEngine::replayMode()
{
    const QString path = m_work.filePath("replay.txt");
    QVERIFY(TestSupport::writeFile(path, "0100 0200 0300\n"));
    RecordingListener listener;
    DeviceEngine engine(DeviceDescriptor{}, path.toStdString(), false);
    // Known before the thread has read anything.
    QVERIFY(engine.IsConnected());
    QCOMPARE(QString::fromStdString(engine.GetSerial()), QString("999999"));
    QCOMPARE(QString::fromStdString(engine.GetHardwareType()), QString("Biofeedback"));
    engine.sessionActive = true;
    engine.sessionStateRequested = true;
    engine.listener = &listener;

    QTRY_VERIFY_WITH_TIMEOUT(listener.endCount() >= 3, 15000);
    // Stopping before taking the packets keeps the list from growing while it is examined.
    engine.StopAndWait();
    const auto packets = listener.taken();
    // Also guards the unsigned subtractions below, which would wrap around with fewer than four
    // packets.
    QVERIFY(packets.size() >= 4);
    // The leading zero samples of the program's first replay come first.
    // Copied out of the packed records, which may sit at odd addresses.
    std::vector<uint16_t> bvps;
    for (const auto& p : packets) {
        const uint16_t bvp = p.raw.bvp;
        bvps.push_back(bvp);
    }
    // Counted from the end because the number of leading zeros is not fixed. The file's three
    // numbers are read as decimal, leading zero and all, and a closing zero follows them.
    QCOMPARE(bvps[bvps.size() - 4], uint16_t(100));
    QCOMPARE(bvps[bvps.size() - 3], uint16_t(200));
    QCOMPARE(bvps[bvps.size() - 2], uint16_t(300));
    QCOMPARE(bvps[bvps.size() - 1], uint16_t(0));
    // Written as i + 4 < size so that the comparison involves no unsigned subtraction.
    for (size_t i = 0; i + 4 < bvps.size(); ++i)
        QCOMPARE(bvps[i], uint16_t(0));
    for (const auto& p : packets)
        QVERIFY(!p.newer && p.cameraWasNull);
    // A replay still counts as connected after the stop, unlike a serial engine.
    QVERIFY(engine.IsConnected());
}

// The log gives serial 0 for a replay, although GetSerial reports 999999 in replayMode.
void TestDeviceEngine::replayLog()
{
    const QString path = m_work.filePath("log replay.txt");
    QVERIFY(TestSupport::writeFile(path, "0100\n"));
    {
        DeviceEngine engine(DeviceDescriptor{}, path.toStdString(), true);
        QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("Device is connected"), 5000);
    }
    const QStringList lines = readLog().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    // The path is escaped because characters such as the dot in its name have a meaning in a
    // pattern.
    QVERIFY2(QRegularExpression("^Orvane is started, file source, file - " + QRegularExpression::escape(path)
                                + ", time - " + kStamp + "$")
                 .match(lines[0])
                 .hasMatch(),
             qPrintable(lines[0]));
    QVERIFY(QRegularExpression("^Connecting to the device, file source, time - " + kStamp + "$").match(lines[1]).hasMatch());
    QVERIFY(QRegularExpression("^Device is connected, file source, serial - 0, time - " + kStamp + "$")
                .match(lines[2])
                .hasMatch());
    QVERIFY(QRegularExpression("^Orvane is stopped - " + kStamp + "$").match(lines[3]).hasMatch());
}

// With neither port nor file the engine treats the source as a file with an empty name, and fails
// and retries on the clock.
void TestDeviceEngine::noSourceFailsEachAttempt()
{
    {
        ManualClock clock;
        DeviceEngine engine(DeviceDescriptor{}, std::string(), true, clock);
        QVERIFY(!engine.IsConnected());
        QCOMPARE(QString::fromStdString(engine.GetSerial()), QString());
        QVERIFY(clock.WaitUntilSleeping(1, kReachMs));
        QCOMPARE(clock.NextDeadline(), clock.NowMs() + kFailedReplayPauseMs);
        // At 999 ms the thread must still be asleep and no second attempt logged; the next
        // millisecond starts it.
        clock.Advance(kFailedReplayPauseMs - 1);
        QCOMPARE(clock.Sleeping(), 1);
        QCOMPARE(readLog().count("Connecting to the device"), 1);
        clock.Advance(1);
        QTRY_VERIFY_WITH_TIMEOUT(readLog().count("Connecting to the device") >= 2, 5000);
        QVERIFY(clock.WaitUntilSleeping(1, kReachMs));
        // Real time passes while the clock stands still. An engine that retried without waiting on
        // the clock would log further attempts here.
        QTest::qWait(300);
        // Failed attempts are paced, not run back to back.
        QVERIFY(readLog().count("Connecting to the device") <= 3);
        QCOMPARE(readLog().count("Connecting to the device"), 2);
    }
    const QStringList lines = readLog().split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines[0].startsWith("Orvane is started, file source, file - , time - "));
    QVERIFY(lines[1].startsWith("Connecting to the device, file source, time - "));
    QVERIFY2(QRegularExpression("^Wrong device status - 1, file source, time - " + kStamp + "$").match(lines[2]).hasMatch(),
             qPrintable(lines[2]));
    QVERIFY(lines[3].startsWith("Device isn't connected, file source, time - "));
}

void TestDeviceEngine::replayOfNoRegularFileRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("/dev/zero named .txt") << "zero";
}

// Opening a FIFO for reading normally blocks until a writer appears, and reading /dev/zero never
// ends. Both must therefore be turned away before any data is read, or the thread would never
// reach its pause.
void TestDeviceEngine::replayOfNoRegularFileRefused()
{
    QFETCH(QString, kind);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = TestSupport::nonRegularFile(kind, folder.path());
    QVERIFY(!path.isEmpty());

    ManualClock clock;
    RecordingListener listener;
    auto engine = std::make_unique<DeviceEngine>(DeviceDescriptor{}, path.toStdString(), true, clock);
    engine->listener = &listener;
    // Refused at once: the thread reaches the pause between failed attempts.
    QVERIFY(clock.WaitUntilSleeping(1, kReachMs));
    QCOMPARE(clock.NextDeadline(), clock.NowMs() + kFailedReplayPauseMs);
    // Lets a second attempt run, to show that the refusal repeats and does not leave the engine
    // stuck.
    clock.Advance(kFailedReplayPauseMs);
    QVERIFY(clock.WaitUntilSleeping(1, kReachMs));
    QElapsedTimer timer;
    timer.start();
    engine->StopAndWait();
    QVERIFY2(timer.elapsed() < kStopBoundMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(listener.count(), size_t(0));
    QCOMPARE(listener.endCount(), 0);
    engine->listener = nullptr;
    engine.reset();

    const QString log = readLog();
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    // One start line, two attempts of four lines each and one stop line.
    QVERIFY2(lines.size() == 10, qPrintable(log));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int at = 1 + 4 * attempt;
        QVERIFY(lines[at].startsWith("Connecting to the device, file source, time - "));
        QVERIFY2(QRegularExpression("^Data file is not a regular file, file source, time - " + kStamp + "$")
                     .match(lines[at + 1])
                     .hasMatch(),
                 qPrintable(lines[at + 1]));
        QVERIFY(lines[at + 2].startsWith("Wrong device status - 1, file source, time - "));
        QVERIFY(lines[at + 3].startsWith("Device isn't connected, file source, time - "));
    }
    QVERIFY(!log.contains("Device is connected"));
    // The FIFO is still a FIFO.
    if (kind == "fifo") {
        struct stat info {};
        // lstat looks at the path itself and does not follow a link, so it would notice if
        // something else had taken the FIFO's place.
        QVERIFY(::lstat(path.toLocal8Bit().constData(), &info) == 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
}

// The file is filled beforehand, so creating, emptying or appending to it would all show. An
// engine with logging off must leave it byte for byte as it was.
void TestDeviceEngine::logOff()
{
    QVERIFY(TestSupport::writeFile("Orvane.log", "earlier start\n"));
    {
        DeviceEngine engine(DeviceDescriptor{}, std::string(), false);
        // Gives the engine's thread time to run and fail an attempt, which a logging engine would
        // record.
        QTest::qWait(50);
    }
    QCOMPARE(TestSupport::readFile("Orvane.log"), QByteArray("earlier start\n"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDeviceEngine)
#include "tst_deviceengine.moc"
