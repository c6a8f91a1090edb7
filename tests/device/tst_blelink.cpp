/*
 * Runs the BLE device link and the engine above it against a scripted central, without a radio.
 * Bytes given to central->notify() pass through the BLE layer to ComplexDevice, whose GetPackage()
 * cuts them into frames; in the engine tests the packets go on to a listener. The central is
 * shared state: installSensor() sets it and lets a scan report the sensor before a link is built,
 * and cleanup() removes it. After acting on the central, tests call waitIdle() before they look at
 * the effect. Tests of long pauses use a ManualClock, so the limits pass without real waiting.
 */
#include "device/ComplexDevice.h"
#include "device/DeviceEngine.h"
#include "platform/BleLayer.h"
#include "platform/ScriptedBleCentral.h"
#include "tests/support/ManualClock.h"
#include "tests/support/PtySensor.h"
#include "tests/support/RecordingListener.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using TestSupport::ManualClock;
using TestSupport::RecordingListener;
using TestSupport::payloadBytes;
using TestSupport::sensorFrame;

using Bytes = std::vector<uint8_t>;
// QTest::addColumn() and QFETCH need these types registered, and the macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(QList<Bytes>)

namespace {

const std::wstring kService = L"0000ffa0-0000-1000-8000-00805f9b34fb";
const std::wstring kCharacteristic = L"0000ffa1-0000-1000-8000-00805f9b34fb";
// One address in two spellings: the peripheral is registered in upper case, while the descriptor
// and the session calls use lower case, so the tests also depend on matching without regard to
// case.
const std::wstring kId = L"AA:BB:CC:00:00:01";
const std::wstring kIdLower = L"aa:bb:cc:00:00:01";

Bytes toBytes(const QByteArray& a) { return Bytes(a.begin(), a.end()); }

QByteArray frame1(uint16_t bvp, uint8_t counter)
{
    RawPackage p{};
    p.bvp = bvp;
    p.counter = counter;
    return sensorFrame(1, payloadBytes(p));
}

// Installs a scripted central with one sensor and lets a scan report it, as
// the start-up search does before the engine is built.
std::shared_ptr<ScriptedBleCentral> installSensor()
{
    // The returned central is the test's hand on the sensor: through it the test sends
    // notifications, drops the link or switches the adapter off.
    ScriptedPeripheral p;
    p.id = kId;
    p.name = L"Vantrel-S7";
    p.services = {ScriptedService{kService, {ScriptedCharacteristic{kCharacteristic}}}};
    auto central = std::make_shared<ScriptedBleCentral>();
    central->addPeripheral(p);
    UseBleCentral(central);
    central->waitIdle();
    StartDeviceScan();
    central->waitIdle();
    DeviceUpdate update;
    // Reads the scan's updates until none is left; their content does not matter here.
    while (PollDevice(&update, false) == 1) {
    }
    StopDeviceScan();
    return central;
}

DeviceDescriptor bleDescriptor()
{
    DeviceDescriptor d;
    d.bleId = kIdLower;
    d.label = "Vantrel-S7";
    return d;
}

// A relative name, found because initTestCase() makes the temporary directory the current one.
QString readLog() { return QString::fromUtf8(TestSupport::readFile("Orvane.log")); }

}

class TestBleLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void frames_data();
    void frames();
    void frameCompletedByALaterNotification();
    void getDataNeverWaits();
    void subscriptionFails();
    void endedSessionClosesLink_data();
    void endedSessionClosesLink();
    void stalledPeripheralKeepsLink();
    void silenceClosesLinkOnlyAfterItsLimit();
    void closingReleasesSession();

    void engineReadsAndReconnects();
    void engineRidesOutAStall();

private:
    QTemporaryDir m_work;
    QString m_oldCurrent;
};

void TestBleLink::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_work.path()));
}

// Leaves the temporary directory before m_work's destructor removes it.
void TestBleLink::cleanupTestCase()
{
    QDir::setCurrent(m_oldCurrent);
}

// Runs after every test and data row, failed ones too, so no scripted sensor carries over into the
// next.
void TestBleLink::cleanup()
{
    UseBleCentral(nullptr);
}

// results and bvps run in parallel, one entry for each GetPackage() call. Where the result is 0,
// the bvp entry is not compared.
void TestBleLink::frames_data()
{
    QTest::addColumn<QList<Bytes>>("notifications");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QList<int>>("bvps");

    const QByteArray a = frame1(100, 1);
    const QByteArray b = frame1(200, 2);
    QTest::newRow("one frame") << QList<Bytes>{toBytes(a)} << QList<int>{1, 0} << QList<int>{100, 0};
    QTest::newRow("frame split over three notifications")
        << QList<Bytes>{toBytes(a.left(5)), toBytes(a.mid(5, 20)), toBytes(a.mid(25))} << QList<int>{1, 0}
        << QList<int>{100, 0};
    QTest::newRow("marker split over two notifications")
        << QList<Bytes>{toBytes(a.left(2)), toBytes(a.mid(2))} << QList<int>{1} << QList<int>{100};
    QTest::newRow("two frames in one notification") << QList<Bytes>{toBytes(a + b)} << QList<int>{1, 1, 0}
                                                    << QList<int>{100, 200, 0};
    QTest::newRow("junk before the marker") << QList<Bytes>{toBytes(QByteArray(700, 'j')), toBytes("OV" + a)}
                                            << QList<int>{1, 0} << QList<int>{100, 0};
    // The first call gives up after kMaxSkippedBytes and returns 0; the second skips the remaining
    // 904 bytes and finds the frame.
    QTest::newRow("junk past what one read skips: found by the next read")
        << QList<Bytes>{toBytes(QByteArray(ComplexDevice::kMaxSkippedBytes + 904, 'j') + a)} << QList<int>{0, 1, 0}
        << QList<int>{0, 100, 0};
    // An extra B right before the frame must not make the reader miss it: the first call already
    // delivers.
    QTest::newRow("B B F A") << QList<Bytes>{toBytes("B" + a)} << QList<int>{1} << QList<int>{100};
    // The bad frame uses up one call, which returns 0, and must not take the good frame behind it
    // along.
    QTest::newRow("length 39 rejected, next frame read")
        << QList<Bytes>{toBytes(sensorFrame(1, QByteArray(32, 'x'), 1, 1, 39) + b)} << QList<int>{0, 1, 0}
        << QList<int>{0, 200, 0};
    QTest::newRow("model 3 never delivered") << QList<Bytes>{toBytes(sensorFrame(3, QByteArray(32, 'x')) + b)}
                                             << QList<int>{0, 1} << QList<int>{0, 200};
    QTest::newRow("model 4 read into the newer record")
        << QList<Bytes>{toBytes(sensorFrame(4, QByteArray(32, '\0')))} << QList<int>{1} << QList<int>{0};
    QTest::newRow("nothing arrived") << QList<Bytes>{} << QList<int>{0, 0} << QList<int>{0, 0};
    QByteArray many;
    for (int i = 0; i < 30; ++i)
        many += frame1(uint16_t(i), uint8_t(i));
    QList<int> manyResults, manyBvps;
    for (int i = 0; i < 30; ++i) {
        manyResults << 1;
        manyBvps << i;
    }
    // A frame is 40 bytes, which does not divide 512: twelve frames fill 480 bytes, so the
    // thirteenth lies across the first cut. All 30 must still come out, one per call.
    QTest::newRow("1200 bytes cut into chunks of 512")
        << QList<Bytes>{toBytes(many)} << manyResults << manyBvps;
}

void TestBleLink::frames()
{
    QFETCH(QList<Bytes>, notifications);
    QFETCH(QList<int>, results);
    QFETCH(QList<int>, bvps);

    auto central = installSensor();
    ComplexDevice link(bleDescriptor());
    QCOMPARE(link.deviceStatus, 0);
    QVERIFY(link.IsBle());
    // Everything is sent before the first read, so the expected results do not depend on timing.
    for (const Bytes& n : notifications)
        central->notify(kId, n);
    central->waitIdle();

    for (int i = 0; i < results.size(); ++i) {
        RawPackage raw{};
        NewRawPackage fresh{};
        QCOMPARE(link.GetPackage(raw, fresh), results[i]);
        if (results[i] == 1) {
            // The model of the frame just read tells which of the two records was filled: fresh
            // for 2 and 4, raw otherwise.
            const bool newer = link.model == 2 || link.model == 4;
            QCOMPARE(int(newer ? fresh.bvp : raw.bvp), bvps[i]);
        }
        // Junk, rejected frames and empty reads must not close the link.
        QCOMPARE(link.deviceStatus, 0);
    }
}

void TestBleLink::frameCompletedByALaterNotification()
{
    auto central = installSensor();
    ComplexDevice link(bleDescriptor());
    QCOMPARE(link.deviceStatus, 0);
    const QByteArray a = frame1(321, 7);
    RawPackage raw{};
    NewRawPackage fresh{};
    // 30 of the frame's 40 bytes. The two reads that follow must return 0, leave raw untouched and
    // still keep those bytes for the rest to complete.
    central->notify(kId, toBytes(QByteArray("junk") + a.left(30)));
    central->waitIdle();
    QCOMPARE(link.GetPackage(raw, fresh), 0);
    QCOMPARE(link.GetPackage(raw, fresh), 0);
    uint16_t bvp = raw.bvp;
    QCOMPARE(bvp, uint16_t(0));
    central->notify(kId, toBytes(a.mid(30)));
    central->waitIdle();
    QCOMPARE(link.GetPackage(raw, fresh), 1);
    bvp = raw.bvp;
    QCOMPARE(bvp, uint16_t(321));
    QCOMPARE(link.lastCounter, uint8_t(7));
    QCOMPARE(QString::fromStdString(link.GetSerial()), QString("4660"));
}

void TestBleLink::getDataNeverWaits()
{
    auto central = installSensor();
    ComplexDevice link(bleDescriptor());
    central->notify(kId, toBytes("abcdef"));
    central->notify(kId, toBytes("gh"));
    central->waitIdle();
    char buffer[16] = {};
    QElapsedTimer timer;
    timer.start();
    // Takes part of the first notification. The next call asks for 10 and gets the 5 bytes left,
    // joined across both notifications.
    QCOMPARE(link.GetData(buffer, 3), 3);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("abc"));
    QCOMPARE(link.GetData(buffer, 10), 5);
    QCOMPARE(QByteArray(buffer, 5), QByteArray("defgh"));
    // 0 means nothing has arrived yet on an open link; a closed one gives -1, as
    // subscriptionFails() shows.
    QCOMPARE(link.GetData(buffer, 10), 0);
    QVERIFY(timer.elapsed() < 100);
}

void TestBleLink::subscriptionFails()
{
    // The peripheral was never reported by a scan.
    auto central = std::make_shared<ScriptedBleCentral>();
    UseBleCentral(central);
    central->waitIdle();
    ComplexDevice link(bleDescriptor());
    // The constructor reports the failure through deviceStatus, where 0 is an open link and 1 a
    // closed one.
    QCOMPARE(link.deviceStatus, 1);
    RawPackage raw{};
    NewRawPackage fresh{};
    // The same result as on a quiet link, so a caller has to look at deviceStatus to tell them
    // apart.
    QCOMPARE(link.GetPackage(raw, fresh), 0);
    char byte;
    QCOMPARE(link.GetData(&byte, 1), -1);
}

void TestBleLink::endedSessionClosesLink_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("peripheral disconnects") << "drop";
    QTest::newRow("adapter powers off") << "power";
    QTest::newRow("session released") << "release";
}

// Ends a working session in one of three ways and expects the link to close soon after, without
// delivering another packet.
void TestBleLink::endedSessionClosesLink()
{
    QFETCH(QString, end);

    auto central = installSensor();
    ComplexDevice link(bleDescriptor());
    QCOMPARE(link.deviceStatus, 0);
    // One delivered frame proves that the link worked before it is ended.
    central->notify(kId, toBytes(frame1(1, 1)));
    central->waitIdle();
    RawPackage raw{};
    NewRawPackage fresh{};
    QCOMPARE(link.GetPackage(raw, fresh), 1);
    QVERIFY(IsBleSessionActive(kIdLower.c_str()));

    if (end == "drop")
        central->dropLink(kId);
    else if (end == "power")
        central->setState(BleCentralState::PoweredOff);
    else
        ReleaseBleSession(kIdLower.c_str());
    central->waitIdle();
    QVERIFY(!IsBleSessionActive(kIdLower.c_str()));
    QElapsedTimer timer;
    timer.start();
    // The loop allows ten seconds so that it cannot hang; the real demand, under one second, is
    // checked after it.
    while (link.deviceStatus == 0 && timer.elapsed() < 10000) {
        QCOMPARE(link.GetPackage(raw, fresh), 0);
        link.WaitForData();
    }
    QCOMPARE(link.deviceStatus, 1);
    // Told by the layer, not guessed from silence.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(link.GetPackage(raw, fresh), 0);
}

void TestBleLink::stalledPeripheralKeepsLink()
{
    auto central = installSensor();
    ComplexDevice link(bleDescriptor());
    QCOMPARE(link.deviceStatus, 0);
    central->notify(kId, toBytes(frame1(1, 1)));
    central->waitIdle();
    RawPackage raw{};
    NewRawPackage fresh{};
    QCOMPARE(link.GetPackage(raw, fresh), 1);

    // Five seconds without a notification, polled as the engine polls.
    QElapsedTimer timer;
    timer.start();
    // Real time, since this link was built without a ManualClock.
    while (timer.elapsed() < 5000) {
        QCOMPARE(link.GetPackage(raw, fresh), 0);
        QCOMPARE(link.deviceStatus, 0);
        link.WaitForData();
    }
    // Both frames must come out in order, which shows that the stall left the link's reading state
    // usable.
    central->notify(kId, toBytes(frame1(2, 2) + frame1(3, 3)));
    central->waitIdle();
    QCOMPARE(link.GetPackage(raw, fresh), 1);
    uint16_t bvp = raw.bvp;
    QCOMPARE(bvp, uint16_t(2));
    QCOMPARE(link.GetPackage(raw, fresh), 1);
    bvp = raw.bvp;
    QCOMPARE(bvp, uint16_t(3));
    QCOMPARE(link.deviceStatus, 0);
}

void TestBleLink::silenceClosesLinkOnlyAfterItsLimit()
{
    auto central = installSensor();
    ManualClock clock;
    ComplexDevice link(bleDescriptor(), clock);
    QCOMPARE(link.deviceStatus, 0);
    central->notify(kId, toBytes(frame1(1, 1)));
    central->waitIdle();
    RawPackage raw{};
    NewRawPackage fresh{};
    QCOMPARE(link.GetPackage(raw, fresh), 1);

    // Connected and subscribed, but nothing more comes.
    clock.Advance(ComplexDevice::kBleSilenceMs);
    QCOMPARE(link.GetPackage(raw, fresh), 0);
    link.WaitForData();
    QCOMPARE(link.deviceStatus, 0);
    QVERIFY(IsBleSessionActive(kIdLower.c_str()));
    clock.Advance(1);
    // GetPackage() itself notices the expired limit and closes the link, with no WaitForData() in
    // between.
    QCOMPARE(link.GetPackage(raw, fresh), 0);
    QCOMPARE(link.deviceStatus, 1);
    // Closing released the session it gave up on.
    central->waitIdle();
    QVERIFY(!IsBleSessionActive(kIdLower.c_str()));
    QVERIFY(central->cancelRequests(kId) >= 1);
}

// The destructor alone must unsubscribe from the characteristic and ask the central to end the
// connection.
void TestBleLink::closingReleasesSession()
{
    auto central = installSensor();
    {
        ComplexDevice link(bleDescriptor());
        QCOMPARE(link.deviceStatus, 0);
        central->waitIdle();
        QCOMPARE(central->notifyingCharacteristic(kId), kCharacteristic);
    }
    central->waitIdle();
    QVERIFY(central->notifyingCharacteristic(kId).empty());
    QVERIFY(central->cancelRequests(kId) >= 1);
}

void TestBleLink::engineReadsAndReconnects()
{
    auto central = installSensor();
    // Atomic because the test thread clears it while the feeder reads it.
    std::atomic<bool> feeding{true};
    // The sensor's stream: 60 frames a second, three frames per notification.
    std::thread feeder([&] {
        // Wraps from 255 to 0, so bvp runs from 1000 to 1255 and starts again. Neighbouring values
        // therefore differ, which the last check of this test uses.
        uint8_t counter = 0;
        while (feeding) {
            QByteArray chunk;
            for (int i = 0; i < 3; ++i, ++counter)
                chunk += frame1(uint16_t(1000 + counter), counter);
            central->notify(kId, toBytes(chunk));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    RecordingListener listener;
    // The peripheral's settle pause after each connection, skipped.
    ManualClock clock;
    // Waits for a thread to sleep on the clock and moves time on only if it wakes exactly 1000 ms
    // from now. Any other sleep, or none within ten seconds, gives false, so a changed pause fails
    // the test instead of being skipped unseen.
    const auto skipSettle = [&clock] {
        if (!clock.WaitUntilSleeping(1, 10000) || clock.NextDeadline() != clock.NowMs() + 1000)
            return false;
        clock.Advance(1000);
        return true;
    };
    {
        // The block ends the engine before the log is read, so the closing line is already there.
        // The listener and the clock are declared outside because the engine uses them until then.
        DeviceEngine engine(bleDescriptor(), std::string(), true, clock);
        // Set in time for the first packet: the engine cannot pass its settle pause until
        // skipSettle() moves the clock.
        engine.listener = &listener;
        QVERIFY(skipSettle());
        QTRY_VERIFY_WITH_TIMEOUT(engine.IsConnected(), 15000);
        QCOMPARE(QString::fromStdString(engine.GetHardwareType()), QString("Biofeedback"));
        QCOMPARE(QString::fromStdString(engine.GetSerial()), QString("4660"));
        QTRY_VERIFY_WITH_TIMEOUT(listener.count() >= 30, 5000);

        // The peripheral goes away: the engine notices and tries again. The
        // clock stands still, so only the layer's word can end the link.
        central->dropLink(kId);
        QElapsedTimer ended;
        ended.start();
        QTRY_VERIFY_WITH_TIMEOUT(!engine.IsConnected(), 10000);
        QVERIFY2(ended.elapsed() < 2000, qPrintable(QString::number(ended.elapsed())));
        QVERIFY(skipSettle());
        QTRY_VERIFY_WITH_TIMEOUT(engine.IsConnected(), 20000);
        // Counted anew after the reconnection, so packets from before the drop cannot satisfy the
        // check. Thirty packets are ten notifications, about half a second of the stream.
        const size_t before = listener.count();
        QTRY_VERIFY_WITH_TIMEOUT(listener.count() >= before + 30, 5000);
        engine.listener = nullptr;
    }
    feeding = false;
    feeder.join();

    const QStringList lines = readLog().split('\n', Qt::SkipEmptyParts);
    // Started, connecting, connected, disconnected, connecting, connected, stopped. The count is
    // checked first because the lines are then read by index.
    QVERIFY(lines.size() >= 7);
    QVERIFY(lines[0].startsWith("Orvane is started, BLE device, file - , time - "));
    QVERIFY(lines[1].startsWith("Connecting to the device, BLE device, time - "));
    QVERIFY(lines[2].startsWith("Device is connected, BLE device, serial - 4660, time - "));
    QVERIFY(lines[3].startsWith("Device is dissconnected, BLE device, time - "));
    QVERIFY(lines[4].startsWith("Connecting to the device, BLE device, time - "));
    QVERIFY(lines[5].startsWith("Device is connected, BLE device, serial - 4660, time - "));
    QVERIFY(lines.back().startsWith("Orvane is stopped - "));

    // Frames arrive in order; the few lost around the reconnection are not bridged.
    const std::vector<uint16_t> bvps = listener.bvps();
    // Compares for difference, not for growth, because 1255 is followed by 1000 when the counter
    // wraps.
    for (size_t i = 1; i < bvps.size(); ++i)
        QVERIFY(bvps[i] != bvps[i - 1]);
}

void TestBleLink::engineRidesOutAStall()
{
    auto central = installSensor();
    std::atomic<bool> feeding{true};
    // Makes the feeder send nothing while the peripheral stays connected, unlike dropLink(), which
    // ends the connection.
    std::atomic<bool> stalled{false};
    std::thread feeder([&] {
        uint8_t counter = 0;
        while (feeding) {
            if (!stalled) {
                QByteArray chunk;
                for (int i = 0; i < 3; ++i, ++counter)
                    chunk += frame1(uint16_t(1000 + counter), counter);
                central->notify(kId, toBytes(chunk));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // Stops the feeder on every way out, also when a failed QVERIFY returns early; a thread
    // destroyed without a join would end the program. It is declared after the thread, so it is
    // destroyed first, and it clears the flag before joining because the feeder's loop would not
    // end otherwise.
    struct StopFeeder
    {
        std::atomic<bool>& feeding;
        std::thread& feeder;
        ~StopFeeder()
        {
            feeding = false;
            feeder.join();
        }
    } stopFeeder{feeding, feeder};

    RecordingListener listener;
    ManualClock clock;
    const auto skipSettle = [&clock] {
        if (!clock.WaitUntilSleeping(1, 10000) || clock.NextDeadline() != clock.NowMs() + 1000)
            return false;
        clock.Advance(1000);
        return true;
    };
    // Once the feeder has paused, the engine has read all that was sent when
    // no packet arrives for a while.
    const auto drained = [&listener] {
        // Frames normally come every 50 ms, so 200 ms without a new packet means the backlog is
        // used up. Gives up after 50 rounds, about ten seconds.
        for (int i = 0; i < 50; ++i) {
            const size_t seen = listener.count();
            QTest::qWait(200);
            if (listener.count() == seen)
                return true;
        }
        return false;
    };
    {
        DeviceEngine engine(bleDescriptor(), std::string(), true, clock);
        engine.listener = &listener;
        QVERIFY(skipSettle());
        QTRY_VERIFY_WITH_TIMEOUT(engine.IsConnected(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(listener.count() >= 30, 5000);

        // The sensor goes quiet for five seconds of the engine's time and a
        // little real time, then goes on: the link stays up throughout.
        stalled = true;
        QVERIFY(drained());
        // Moved only after draining, so the five seconds fall wholly into the silence after the
        // last packet.
        clock.Advance(5000);
        QTest::qWait(500);
        QVERIFY(engine.IsConnected());
        stalled = false;
        const size_t before = listener.count();
        QTRY_VERIFY_WITH_TIMEOUT(listener.count() >= before + 30, 5000);
        QVERIFY(engine.IsConnected());
        // The previous test's engine logged this word, so the check also needs a log that holds
        // this engine's lines alone.
        QVERIFY(!readLog().contains("dissconnected"));

        // A peripheral still connected that stays quiet past the last-resort
        // limit is given up on, and the engine connects again.
        stalled = true;
        QVERIFY(drained());
        // One millisecond past the limit, since the limit itself still keeps the link. A frame
        // read after this jump would count as fresh data and keep the link up, hence the drain
        // before it.
        clock.Advance(ComplexDevice::kBleSilenceMs + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!engine.IsConnected(), 5000);
        stalled = false;
        QVERIFY(skipSettle());
        QTRY_VERIFY_WITH_TIMEOUT(engine.IsConnected(), 20000);
        const size_t again = listener.count();
        QTRY_VERIFY_WITH_TIMEOUT(listener.count() >= again + 30, 5000);
        engine.listener = nullptr;
    }
    const QStringList lines = readLog().split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 7);
    QVERIFY(lines[2].startsWith("Device is connected, BLE device, serial - 4660, time - "));
    QVERIFY(lines[3].startsWith("Device is dissconnected, BLE device, time - "));
    QVERIFY(lines[4].startsWith("Connecting to the device, BLE device, time - "));
    QVERIFY(lines[5].startsWith("Device is connected, BLE device, serial - 4660, time - "));
}

QTEST_GUILESS_MAIN(TestBleLink)
#include "tst_blelink.moc"
