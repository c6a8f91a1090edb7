/*
 * Drives the BLE layer's free functions against a scripted central instead of a real adapter, so
 * that refusals, silence and lost links happen on command. A typical test describes its
 * peripherals, hands them to install(), scans so that the layer gets to know them, subscribes, and
 * reads the data back with the polling calls. Events from the central arrive asynchronously, which
 * is why waitIdle() stands between a scripted event and the check that depends on it. The
 * functions take no handle, so the layer's state is shared by the whole process; tests therefore
 * stop their scan and release their session before they end.
 */
#include "platform/BleCentral.h"
#include "platform/BleLayer.h"
#include "platform/ScriptedBleCentral.h"

#include <QElapsedTimer>
#include <QtTest>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// QTest keeps column values by meta type, and both types appear in addColumn and QFETCH. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(std::wstring)
Q_DECLARE_METATYPE(ScriptedPeripheral)

namespace {

// The pair that subscribeTo() asks for by default.
const std::wstring kService = L"0000ffa0-0000-1000-8000-00805f9b34fb";
const std::wstring kCharacteristic = L"0000ffa1-0000-1000-8000-00805f9b34fb";
// What a peripheral offers besides the requested pair; the fallback rows of subscribe_data() are
// built from these.
const std::wstring kOtherService = L"0000180d-0000-1000-8000-00805f9b34fb";
const std::wstring kOtherCharacteristic = L"00002a37-0000-1000-8000-00805f9b34fb";
const std::wstring kReadOnly = L"00002a38-0000-1000-8000-00805f9b34fb";
// Peripherals are scripted with the upper-case form, while the layer reports the lower-case one.
// Calls into the layer accept either.
const std::wstring kId = L"AA:BB:CC:00:00:01";
const std::wstring kIdLower = L"aa:bb:cc:00:00:01";

// A peripheral that passes the name filter and can be subscribed to without trouble. Tests take
// this copy and spoil one thing in it, so a failure points at that one thing.
ScriptedPeripheral sensor(const std::wstring& id = kId, const std::wstring& name = L"Vantrel-S7")
{
    ScriptedPeripheral p;
    p.id = id;
    p.name = name;
    p.rssi = -61;
    p.services = {ScriptedService{kService, {ScriptedCharacteristic{kCharacteristic}}}};
    return p;
}

// Peripherals are added before the layer gets the central, so they are all in place when its first
// scan starts. The returned pointer is the test's handle for scripting later events.
std::shared_ptr<ScriptedBleCentral> install(const std::vector<ScriptedPeripheral>& peripherals,
                                            BleCentralState state = BleCentralState::PoweredOn)
{
    auto central = std::make_shared<ScriptedBleCentral>(state);
    for (const ScriptedPeripheral& p : peripherals)
        central->addPeripheral(p);
    UseBleCentral(central);
    // The first state report has been delivered once this returns.
    central->waitIdle();
    return central;
}

// Leaves the scan running, so callers stop it themselves when they need to. PollDevice answers 1
// with a device, 0 for nothing yet and 2 for a stopped scan; the loop ends at the first answer
// other than 1.
std::vector<DeviceUpdate> scan(ScriptedBleCentral& central)
{
    StartDeviceScan();
    central.waitIdle();
    std::vector<DeviceUpdate> found;
    DeviceUpdate update;
    while (PollDevice(&update, false) == 1)
        found.push_back(update);
    return found;
}

// Passes true for the wait, so the result tells whether the subscription was set up and not merely
// requested.
bool subscribeTo(const std::wstring& id, const std::wstring& service = kService,
               const std::wstring& characteristic = kCharacteristic)
{
    return SubscribeCharacteristic(id.c_str(), service.c_str(), characteristic.c_str(), true);
}

// Values wrap at 256: with seed 11 they run 11, 18, 25 and reach 0 at index 35, where 11 + 245 =
// 256. As 7 and 256 share no factor, the pattern repeats only after 256 bytes, so a shift by fewer
// bytes is noticed.
std::vector<uint8_t> bytes(std::size_t count, uint8_t seed)
{
    std::vector<uint8_t> v(count);
    for (std::size_t i = 0; i < count; ++i)
        v[i] = static_cast<uint8_t>(seed + i * 7);
    return v;
}

// Does not wait for anything, so call waitIdle() first or chunks still on their way are missed.
std::vector<BLEData> drain()
{
    std::vector<BLEData> chunks;
    BLEData chunk;
    while (PollData(&chunk, false))
        chunks.push_back(chunk);
    return chunks;
}

}

class TestBleLayer : public QObject {
    Q_OBJECT

private slots:
    void recordLayout();

    void nameFilter_data();
    void nameFilter();
    void updateFields();
    void longNameIsCut();
    void reportedAgainInNextScan();
    void pollDeviceResults();
    void adapterOff();
    void adapterLeavesPoweredOn();

    void subscribe_data();
    void subscribe();
    void subscribeTimesOut_data();
    void subscribeTimesOut();
    void subscribeRefusals_data();
    void subscribeRefusals();
    void subscribeStopsScanningOnly();
    void subscribeWithoutWait();
    void peripheralGoneFromLaterScan();

    void notificationChunks();
    void queueIsBounded();
    void clearPendingData();
    void releaseSession_data();
    void releaseSession();
    void resubscribeSamePeripheral();
    void disconnectWhileStreaming();
    void sessionActiveUntilItEnds_data();
    void sessionActiveUntilItEnds();
    void pollDataWaitsForData();
    void emptyPollsDoNotSpin();
    void callsFromManyThreads();
};

// Callers share these records with the layer, so sizes and order are part of the interface. Sizes
// count elements, not bytes. Other tests build on them: names are cut to fit 50 elements, and
// notifications are split at 512 bytes.
void TestBleLayer::recordLayout()
{
    DeviceUpdate update;
    BLEData data;
    QCOMPARE(std::size(update.id), std::size_t(100));
    QCOMPARE(std::size(update.name), std::size_t(50));
    QCOMPARE(std::size(data.data), std::size_t(512));
    QCOMPARE(std::size(data.deviceId), std::size_t(256));
    // Field order as the interface gives it.
    QVERIFY(offsetof(DeviceUpdate, id) < offsetof(DeviceUpdate, valid));
    QVERIFY(offsetof(DeviceUpdate, valid) < offsetof(DeviceUpdate, validSet));
    QVERIFY(offsetof(DeviceUpdate, rssiSet) < offsetof(DeviceUpdate, rssi));
    QVERIFY(offsetof(DeviceUpdate, rssi) < offsetof(DeviceUpdate, name));
    QVERIFY(offsetof(DeviceUpdate, name) < offsetof(DeviceUpdate, hasName));
    QVERIFY(offsetof(BLEData, length) < offsetof(BLEData, deviceId));
    QVERIFY(offsetof(BLEData, serviceUuid) < offsetof(BLEData, characteristicUuid));
}

void TestBleLayer::nameFilter_data()
{
    // The filter looks at one name: the peripheral's own if it is not empty, else the advertised
    // one. That name has to begin with the prefix in any letter case, and is reported as it was
    // spelled.
    QTest::addColumn<std::wstring>("name");
    QTest::addColumn<std::wstring>("localName");
    QTest::addColumn<int>("advertisements");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<std::wstring>("reportedName");

    QTest::newRow("advertised upper case, seen twice")
        << std::wstring() << std::wstring(L"VANTREL-S7") << 2 << true << std::wstring(L"VANTREL-S7");
    QTest::newRow("own name, mixed case") << std::wstring(L"vAnTrEl 2") << std::wstring() << 1 << true
                                          << std::wstring(L"vAnTrEl 2");
    QTest::newRow("exactly the prefix") << std::wstring(L"Vantrel") << std::wstring() << 1 << true
                                        << std::wstring(L"Vantrel");
    QTest::newRow("shorter than the prefix") << std::wstring(L"Vantre") << std::wstring() << 1 << false
                                             << std::wstring();
    QTest::newRow("prefix not at the start") << std::wstring(L"My Vantrel") << std::wstring() << 1 << false
                                             << std::wstring();
    QTest::newRow("own name wins over advertised")
        << std::wstring(L"Heart strap") << std::wstring(L"Vantrel-S7") << 1 << false << std::wstring();
    QTest::newRow("empty own name, advertised used")
        << std::wstring() << std::wstring(L"Vantrel Pro") << 1 << true << std::wstring(L"Vantrel Pro");
    QTest::newRow("no name at all") << std::wstring() << std::wstring() << 1 << false << std::wstring();
}

void TestBleLayer::nameFilter()
{
    QFETCH(std::wstring, name);
    QFETCH(std::wstring, localName);
    QFETCH(int, advertisements);
    QFETCH(bool, reported);
    QFETCH(std::wstring, reportedName);

    ScriptedPeripheral p = sensor(kId, name);
    p.localName = localName;
    p.advertisements = advertisements;
    auto central = install({p});
    std::vector<DeviceUpdate> found = scan(*central);
    // Advertises once more within the same scan. The expected count stays at 1, so a device
    // already reported must not come up again.
    central->advertise(kId);
    central->waitIdle();
    DeviceUpdate update;
    while (PollDevice(&update, false) == 1)
        found.push_back(update);

    QCOMPARE(found.size(), std::size_t(reported ? 1 : 0));
    if (reported) {
        QCOMPARE(std::wstring(found[0].name), reportedName);
        // The peripheral was scripted with the upper-case identifier; reports carry it in lower
        // case.
        QCOMPARE(std::wstring(found[0].id), kIdLower);
    }
    StopDeviceScan();
}

void TestBleLayer::updateFields()
{
    ScriptedPeripheral withRssi = sensor(L"AA:BB:CC:00:00:01");
    ScriptedPeripheral withoutRssi = sensor(L"AA:BB:CC:00:00:02", L"Vantrel B");
    // No signal strength at all. The update must still have rssiSet at 1, with 0 as the value, so
    // rssiSet does not tell a measured strength from a missing one.
    withoutRssi.rssi.reset();
    auto central = install({withRssi, withoutRssi});
    const std::vector<DeviceUpdate> found = scan(*central);
    QCOMPARE(found.size(), std::size_t(2));
    for (const DeviceUpdate& u : found) {
        QCOMPARE(int(u.valid), 1);
        QCOMPARE(int(u.validSet), 1);
        QCOMPARE(int(u.rssiSet), 1);
        QCOMPARE(int(u.hasName), 1);
    }
    // Sorts the two reports by identifier, so that the test does not depend on the order in which
    // they arrive.
    const bool firstIsA = std::wstring(found[0].id) == L"aa:bb:cc:00:00:01";
    const DeviceUpdate& a = firstIsA ? found[0] : found[1];
    const DeviceUpdate& b = firstIsA ? found[1] : found[0];
    QCOMPARE(a.rssi, -61);
    QCOMPARE(b.rssi, 0);
    QCOMPARE(std::wstring(b.id), std::wstring(L"aa:bb:cc:00:00:02"));
    StopDeviceScan();
}

void TestBleLayer::longNameIsCut()
{
    // 8 + 60 = 68 characters for a field of 50. The first 49 are kept and the last element holds
    // the terminator, so the field can be read as a string.
    const std::wstring longName = L"Vantrel-" + std::wstring(60, L'x');
    auto central = install({sensor(kId, longName)});
    const std::vector<DeviceUpdate> found = scan(*central);
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(std::wstring(found[0].name), longName.substr(0, 49));
    QCOMPARE(found[0].name[49], L'\0');
    StopDeviceScan();
}

void TestBleLayer::reportedAgainInNextScan()
{
    auto central = install({sensor()});
    QCOMPARE(scan(*central).size(), std::size_t(1));
    // The second scan starts without a stop in between. Starting alone has to forget which devices
    // were already reported, or this count would be 0.
    QCOMPARE(scan(*central).size(), std::size_t(1));
    StopDeviceScan();
}

void TestBleLayer::pollDeviceResults()
{
    auto central = install({});
    DeviceUpdate update;
    // No scan yet: the scan counts as stopped.
    QCOMPARE(PollDevice(&update, false), 2);
    StartDeviceScan();
    central->waitIdle();
    QCOMPARE(PollDevice(&update, false), 0);
    // A waiting poll also comes back with 0 when nothing turns up, so a caller's loop gets a
    // chance to check for its own end. The record is left with an empty identifier.
    QCOMPARE(PollDevice(&update, true), 0);
    QCOMPARE(update.id[0], L'\0');
    StopDeviceScan();
    QCOMPARE(PollDevice(&update, false), 2);
    QCOMPARE(PollDevice(&update, true), 2);
    StartDeviceScan();
    QCOMPARE(PollDevice(&update, false), 0);
    // Quit() has to end a running scan just as StopDeviceScan() does, both in what polls answer
    // and at the central.
    Quit();
    QCOMPARE(PollDevice(&update, false), 2);
    QVERIFY(!central->isScanning());
}

void TestBleLayer::adapterOff()
{
    auto central = install({sensor()}, BleCentralState::PoweredOff);
    StartDeviceScan();
    central->waitIdle();
    DeviceUpdate update;
    // An adapter that is off is not an error for the poller: the scan counts as requested, so the
    // answer is 0 and not 2.
    QCOMPARE(PollDevice(&update, true), 0);
    QVERIFY(!central->isScanning());
    StopDeviceScan();
    QCOMPARE(PollDevice(&update, false), 2);

    // Powering on later starts a scan that was asked for meanwhile.
    StartDeviceScan();
    central->setState(BleCentralState::PoweredOn);
    central->waitIdle();
    // Two rounds of work have to finish: the state report, and then the scan it sets off with its
    // advertisements.
    central->waitIdle();
    QCOMPARE(PollDevice(&update, false), 1);
    StopDeviceScan();
}

void TestBleLayer::adapterLeavesPoweredOn()
{
    auto central = install({});
    StartDeviceScan();
    central->setState(BleCentralState::PoweredOff);
    central->waitIdle();
    DeviceUpdate update;
    // The request is cancelled; polls keep answering "nothing yet" until stopped.
    QCOMPARE(PollDevice(&update, false), 0);
    // Unlike in adapterOff(), this request was made while the adapter was on and was lost when it
    // went off. Power coming back must not revive it; a new StartDeviceScan() is needed.
    central->setState(BleCentralState::PoweredOn);
    central->waitIdle();
    QVERIFY(!central->isScanning());
    QCOMPARE(PollDevice(&update, false), 0);
    StopDeviceScan();
    QCOMPARE(PollDevice(&update, false), 2);
}

void TestBleLayer::subscribe_data()
{
    // The rows follow the order of choice: the requested service, else the first one; within it
    // the requested characteristic, else the first that notifies or indicates, else simply the
    // first.
    QTest::addColumn<ScriptedPeripheral>("peripheral");
    QTest::addColumn<std::wstring>("expectedService");
    QTest::addColumn<std::wstring>("expectedCharacteristic");
    QTest::addColumn<bool>("notifies");

    QTest::newRow("requested service and characteristic") << sensor() << kService << kCharacteristic << true;

    // The second service does hold the requested characteristic, yet the first service is used.
    // The service is settled before characteristics are looked at, so there is no search across
    // services.
    ScriptedPeripheral noService = sensor();
    noService.services = {ScriptedService{kOtherService, {ScriptedCharacteristic{kOtherCharacteristic}}},
                          ScriptedService{L"0000180f-0000-1000-8000-00805f9b34fb",
                                          {ScriptedCharacteristic{kCharacteristic}}}};
    QTest::newRow("service missing: first service") << noService << kOtherService << kOtherCharacteristic << true;

    ScriptedPeripheral noCharacteristic = sensor();
    // 0x02 is the read bit of the GATT characteristic properties. The first entry can therefore
    // only be read, and the choice has to pass over it.
    noCharacteristic.services = {ScriptedService{
        kService, {ScriptedCharacteristic{kReadOnly, 0x02}, ScriptedCharacteristic{kOtherCharacteristic}}}};
    QTest::newRow("characteristic missing: first notifying")
        << noCharacteristic << kService << kOtherCharacteristic << true;

    ScriptedPeripheral indicateOnly = sensor();
    indicateOnly.services = {ScriptedService{
        kService, {ScriptedCharacteristic{kReadOnly, 0x02}, ScriptedCharacteristic{kOtherCharacteristic, 0x20}}}};
    QTest::newRow("indicate counts as notify") << indicateOnly << kService << kOtherCharacteristic << true;

    // With read (0x02) and write (0x08) bits alone there is nothing to switch on. Subscribing
    // still succeeds, without a confirmation to wait for.
    ScriptedPeripheral readOnly = sensor();
    readOnly.services = {ScriptedService{
        kService, {ScriptedCharacteristic{kReadOnly, 0x02}, ScriptedCharacteristic{kOtherCharacteristic, 0x08}}}};
    QTest::newRow("nothing notifies: first characteristic, at once")
        << readOnly << kService << kReadOnly << false;

    ScriptedPeripheral upperCase = sensor();
    upperCase.services = {ScriptedService{L"0000FFA0-0000-1000-8000-00805F9B34FB",
                                          {ScriptedCharacteristic{L"0000FFA1-0000-1000-8000-00805F9B34FB"}}}};
    QTest::newRow("upper-case UUIDs match") << upperCase << kService << kCharacteristic << true;
}

void TestBleLayer::subscribe()
{
    QFETCH(ScriptedPeripheral, peripheral);
    QFETCH(std::wstring, expectedService);
    QFETCH(std::wstring, expectedCharacteristic);
    QFETCH(bool, notifies);

    auto central = install({peripheral});
    QCOMPARE(scan(*central).size(), std::size_t(1));
    StopDeviceScan();

    QVERIFY(subscribeTo(kId));
    QCOMPARE(central->connectRequests(kId), 1);
    // An empty string means that the central was never left with notifications on, which is the
    // expected end for the row where nothing notifies. No data can follow there, so the test stops
    // early.
    QCOMPARE(central->notifyingCharacteristic(kId), notifies ? expectedCharacteristic : std::wstring());
    if (!notifies)
        return;

    central->notify(kId, {1, 2, 3});
    central->waitIdle();
    BLEData chunk;
    QVERIFY(PollData(&chunk, false));
    QCOMPARE(int(chunk.length), 3);
    QCOMPARE(int(chunk.data[2]), 3);
    QCOMPARE(std::wstring(chunk.deviceId), kIdLower);
    // Chunks name the service and characteristic actually chosen, which differ from the requested
    // ones in the fallback rows.
    QCOMPARE(std::wstring(chunk.serviceUuid), expectedService);
    QCOMPARE(std::wstring(chunk.characteristicUuid), expectedCharacteristic);
    ReleaseBleSession(kId.c_str());
}

void TestBleLayer::subscribeRefusals_data()
{
    QTest::addColumn<ScriptedPeripheral>("peripheral");
    // Tells whether the link comes up before the step that fails. If it does, the layer has to
    // cancel the connection once; if not, there is nothing to cancel.
    QTest::addColumn<bool>("connects");

    ScriptedPeripheral failConnect = sensor();
    failConnect.connect = ScriptedPeripheral::Connect::Fail;
    QTest::newRow("connection fails") << failConnect << false;

    ScriptedPeripheral servicesError = sensor();
    servicesError.servicesError = true;
    QTest::newRow("service search fails") << servicesError << true;

    ScriptedPeripheral noServices = sensor();
    noServices.services.clear();
    QTest::newRow("no services") << noServices << true;

    ScriptedPeripheral characteristicsError = sensor();
    characteristicsError.services[0].discoveryError = true;
    QTest::newRow("characteristic search fails") << characteristicsError << true;

    ScriptedPeripheral noCharacteristics = sensor();
    noCharacteristics.services[0].characteristics.clear();
    QTest::newRow("no characteristics") << noCharacteristics << true;

    ScriptedPeripheral notifyFails = sensor();
    notifyFails.services[0].characteristics[0].notify = ScriptedCharacteristic::Notify::Fail;
    QTest::newRow("notifications refused") << notifyFails << true;
}

void TestBleLayer::subscribeRefusals()
{
    QFETCH(ScriptedPeripheral, peripheral);
    QFETCH(bool, connects);

    auto central = install({peripheral});
    scan(*central);
    StopDeviceScan();
    QVERIFY(!subscribeTo(kId));
    // A link that came up is given back.
    QCOMPARE(central->cancelRequests(kId), connects ? 1 : 0);
    BLEData chunk;
    QVERIFY(!PollData(&chunk, false));
}

void TestBleLayer::subscribeTimesOut_data()
{
    QTest::addColumn<ScriptedPeripheral>("peripheral");

    // None of these rows delivers a refusal the layer could act on, in contrast to
    // subscribeRefusals_data(), where the central answers with an error.
    ScriptedPeripheral silentConnect = sensor();
    silentConnect.connect = ScriptedPeripheral::Connect::Silent;
    QTest::newRow("connection never confirmed") << silentConnect;

    ScriptedPeripheral silentNotify = sensor();
    silentNotify.services[0].characteristics[0].notify = ScriptedCharacteristic::Notify::Silent;
    QTest::newRow("subscription never confirmed") << silentNotify;

    // The link is lost before the subscription is confirmed. The layer does not cut the wait short
    // for that, so this row takes as long as the silent ones.
    ScriptedPeripheral dropsEarly = sensor();
    dropsEarly.disconnectAfterConnect = true;
    QTest::newRow("disconnect between connect and subscription") << dropsEarly;
}

void TestBleLayer::subscribeTimesOut()
{
    QFETCH(ScriptedPeripheral, peripheral);

    auto central = install({peripheral});
    scan(*central);
    StopDeviceScan();
    // Measures the whole call. Each row has to last at least 7.9 s, so this test is slow by
    // design, and shortening the layer's wait means changing the bound below.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!subscribeTo(kId));
    // The failure comes from the wait running out, not from a callback.
    QVERIFY(timer.elapsed() >= 7900);
    // Lets late events arrive before checking that the abandoned attempt did not end up with
    // notifications switched on.
    central->waitIdle();
    QCOMPARE(central->notifyingCharacteristic(kId), std::wstring());
}

void TestBleLayer::subscribeStopsScanningOnly()
{
    auto central = install({sensor()});
    // The scan is left running on purpose: subscribing has to halt it at the central by itself.
    scan(*central);
    QVERIFY(central->isScanning());
    QVERIFY(subscribeTo(kId));
    QVERIFY(!central->isScanning());
    // The scan flags are untouched: the search still counts as running.
    DeviceUpdate update;
    QCOMPARE(PollDevice(&update, false), 0);
    StopDeviceScan();
    ReleaseBleSession(kId.c_str());
}

void TestBleLayer::subscribeWithoutWait()
{
    auto central = install({sensor()});
    scan(*central);
    StopDeviceScan();
    // Without the wait the call cannot know the outcome, so it returns false and withdraws the
    // attempt. The checks below want the link cancelled once and no notifications, so a caller
    // that gets false holds no connection.
    QVERIFY(!SubscribeCharacteristic(kId.c_str(), kService.c_str(), kCharacteristic.c_str(), false));
    central->waitIdle();
    QCOMPARE(central->notifyingCharacteristic(kId), std::wstring());
    QCOMPARE(central->cancelRequests(kId), 1);
}

void TestBleLayer::peripheralGoneFromLaterScan()
{
    auto central = install({sensor()});
    QCOMPARE(scan(*central).size(), std::size_t(1));
    ScriptedPeripheral gone = sensor();
    // Adding a peripheral under the same identifier replaces the earlier entry. With no
    // advertisements it stays unseen in the next scan, although the central still has it.
    gone.advertisements = 0;
    central->addPeripheral(gone);
    QCOMPARE(scan(*central).size(), std::size_t(0));
    StopDeviceScan();
    // Known from the first scan, but the second one emptied the peripherals.
    QVERIFY(!subscribeTo(kId));
    // The refusal comes from the layer's own list, before the central is asked to connect.
    QCOMPARE(central->connectRequests(kId), 0);
}

void TestBleLayer::notificationChunks()
{
    auto central = install({sensor()});
    scan(*central);
    StopDeviceScan();
    QVERIFY(subscribeTo(kId));

    const std::vector<uint8_t> value = bytes(1300, 11);
    // An empty notification must not produce a chunk; otherwise the count below would be 4.
    central->notify(kId, {});
    central->notify(kId, value);
    central->waitIdle();
    const std::vector<BLEData> chunks = drain();
    QCOMPARE(chunks.size(), std::size_t(3));
    // 1300 bytes split as 512 + 512 + 276: full chunks first, the rest in the last one.
    QCOMPARE(int(chunks[0].length), 512);
    QCOMPARE(int(chunks[1].length), 512);
    QCOMPARE(int(chunks[2].length), 276);
    std::vector<uint8_t> joined;
    for (const BLEData& c : chunks)
        joined.insert(joined.end(), c.data, c.data + c.length);
    QVERIFY(joined == value);
    // The byte just past the valid length must be zero and not a leftover from the chunk before,
    // which filled all 512 bytes.
    QCOMPARE(int(chunks[2].data[276]), 0);
    ReleaseBleSession(kId.c_str());
}

void TestBleLayer::queueIsBounded()
{
    auto central = install({sensor()});
    scan(*central);
    StopDeviceScan();
    QVERIFY(subscribeTo(kId));

    const std::size_t extra = 10;
    // Each notification carries its number in two bytes, low byte first: 300 becomes 44 and 1,
    // read back as 44 + 256. One byte would repeat after 256 entries. The numbering holds while
    // the limit plus 9 fits in 16 bits.
    for (std::size_t i = 0; i < kBleDataQueueLimit + extra; ++i)
        central->notify(kId, {static_cast<uint8_t>(i & 0xFF), static_cast<uint8_t>(i >> 8)});
    central->waitIdle();
    const std::vector<BLEData> chunks = drain();
    // With 10 too many, numbers 0 to 9 are dropped: the first chunk left is number 10 and the last
    // is the limit plus 9.
    QCOMPARE(chunks.size(), kBleDataQueueLimit);
    // The oldest gave way; the newest are all there, in order.
    QCOMPARE(chunks.front().data[0] | (chunks.front().data[1] << 8), int(extra));
    const std::size_t last = kBleDataQueueLimit + extra - 1;
    QCOMPARE(chunks.back().data[0] | (chunks.back().data[1] << 8), int(last));
    ReleaseBleSession(kId.c_str());
}

void TestBleLayer::clearPendingData()
{
    auto central = install({sensor()});
    scan(*central);
    StopDeviceScan();
    QVERIFY(subscribeTo(kId));
    central->notify(kId, {1});
    central->notify(kId, {2});
    central->waitIdle();
    // Empties the queue but keeps the session, as the notification sent afterwards still arrives.
    ClearPendingData();
    QVERIFY(drain().empty());
    central->notify(kId, {3});
    central->waitIdle();
    QCOMPARE(drain().size(), std::size_t(1));
    ReleaseBleSession(kId.c_str());
}

void TestBleLayer::releaseSession_data()
{
    QTest::addColumn<std::wstring>("releasedId");
    QTest::addColumn<bool>("ends");
    QTest::newRow("same identifier, upper case") << kId << true;
    QTest::newRow("same identifier, lower case") << kIdLower << true;
    QTest::newRow("another identifier") << std::wstring(L"aa:bb:cc:00:00:99") << false;
    QTest::newRow("empty identifier") << std::wstring() << false;
}

void TestBleLayer::releaseSession()
{
    QFETCH(std::wstring, releasedId);
    QFETCH(bool, ends);

    auto central = install({sensor()});
    scan(*central);
    StopDeviceScan();
    QVERIFY(subscribeTo(kId));
    // Queued before the release. Where the session ends, this chunk has to vanish too, so the
    // count below is 0; for a foreign or empty identifier both this one and the later one remain.
    central->notify(kId, {1});
    central->waitIdle();

    ReleaseBleSession(releasedId.c_str());
    central->notify(kId, {2});
    central->waitIdle();
    QCOMPARE(central->cancelRequests(kId), ends ? 1 : 0);
    QCOMPARE(central->notifyingCharacteristic(kId), ends ? std::wstring() : kCharacteristic);
    QCOMPARE(drain().size(), std::size_t(ends ? 0 : 2));
    // A null identifier has to be tolerated. The call after it cleans up the rows whose session is
    // still open, and in the others repeats a release already done.
    ReleaseBleSession(nullptr);
    ReleaseBleSession(kId.c_str());
}

void TestBleLayer::resubscribeSamePeripheral()
{
    auto central = install({sensor()});
    scan(*central);
    StopDeviceScan();
    QVERIFY(subscribeTo(kId));
    // As the frame reader reopens a link: release, clear, subscribe at once.
    ReleaseBleSession(kId.c_str());
    ClearPendingData();
    // There is no waitIdle() after the release, so events of the old link may still be under way.
    // They must not end or disturb the new session. The two connection requests counted below show
    // that a fresh link is made.
    QVERIFY(subscribeTo(kId));
    central->notify(kId, {9});
    central->waitIdle();
    QCOMPARE(drain().size(), std::size_t(1));
    QCOMPARE(central->connectRequests(kId), 2);
    ReleaseBleSession(kId.c_str());
}

void TestBleLayer::disconnectWhileStreaming()
{
    auto central = install({sensor()});
    scan(*central);
    StopDeviceScan();
    QVERIFY(subscribeTo(kId));
    central->notify(kId, {1});
    central->dropLink(kId);
    central->notify(kId, {2});
    central->waitIdle();
    BLEData chunk;
    // The chunk sent before the link dropped is gone as well: losing the link ends the session
    // together with its queued data, so a reader must not count on getting the remainder.
    QVERIFY(!PollData(&chunk, false));
    QVERIFY(!PollData(&chunk, true));
    QCOMPARE(int(chunk.length), 0);
    // Not reconnected by the layer.
    QCOMPARE(central->connectRequests(kId), 1);
}

void TestBleLayer::sessionActiveUntilItEnds_data()
{
    // The four ways a session can end, and one row in which nothing happens, to show that silence
    // alone does not end it.
    QTest::addColumn<QString>("end");
    QTest::newRow("peripheral disconnects") << "drop";
    QTest::newRow("session released") << "release";
    QTest::newRow("adapter powers off") << "power";
    QTest::newRow("other peripheral subscribed") << "replaced";
    QTest::newRow("quiet, but still connected") << "quiet";
}

void TestBleLayer::sessionActiveUntilItEnds()
{
    QFETCH(QString, end);

    const std::wstring otherId = L"AA:BB:CC:00:00:02";
    auto central = install({sensor(), sensor(otherId, L"Vantrel-S8")});
    scan(*central);
    StopDeviceScan();
    // A scanned peripheral is not yet a session; that takes a subscription. Identifiers match in
    // either letter case, and unknown, empty or null ones answer false.
    QVERIFY(!IsBleSessionActive(kIdLower.c_str()));
    QVERIFY(subscribeTo(kId));
    QVERIFY(IsBleSessionActive(kIdLower.c_str()));
    QVERIFY(IsBleSessionActive(kId.c_str()));
    QVERIFY(!IsBleSessionActive(L"aa:bb:cc:00:00:99"));
    QVERIFY(!IsBleSessionActive(L""));
    QVERIFY(!IsBleSessionActive(nullptr));

    if (end == "drop") {
        central->dropLink(kId);
    } else if (end == "release") {
        ReleaseBleSession(kId.c_str());
    } else if (end == "power") {
        central->setState(BleCentralState::PoweredOff);
    } else if (end == "replaced") {
        // The layer holds one session at a time, so subscribing to another peripheral ends the
        // first without a release.
        QVERIFY(subscribeTo(otherId));
        QVERIFY(IsBleSessionActive(otherId.c_str()));
    }
    central->waitIdle();
    // Gives the quiet row a stretch without data before the session is checked, and late callbacks
    // in the other rows time to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const bool endsSession = end != "quiet";
    QCOMPARE(IsBleSessionActive(kIdLower.c_str()), !endsSession);
    ReleaseBleSession(kId.c_str());
    ReleaseBleSession(otherId.c_str());
    QVERIFY(!IsBleSessionActive(kIdLower.c_str()));
}

void TestBleLayer::pollDataWaitsForData()
{
    auto central = install({sensor()});
    scan(*central);
    StopDeviceScan();
    QVERIFY(subscribeTo(kId));
    // The lambda copies the shared pointer, so the central stays alive for as long as the thread
    // uses it.
    std::thread sender([central] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        central->notify(kId, {42});
    });
    BLEData chunk;
    bool got = PollData(&chunk, true);
    // A waiting poll gives up after a while, possibly before the sender's 30 ms are over, so a few
    // empty returns are allowed. The limit of 20 more keeps a lost notification from hanging the
    // test.
    for (int i = 0; !got && i < 20; ++i)
        got = PollData(&chunk, true);
    // Joined before the checks: a failing QVERIFY returns from the function, and destroying a
    // thread that is still joinable would end the whole program.
    sender.join();
    QVERIFY(got);
    QCOMPARE(int(chunk.data[0]), 42);
    QVERIFY(PollData(nullptr, false) == false);
    ReleaseBleSession(kId.c_str());
}

void TestBleLayer::emptyPollsDoNotSpin()
{
    install({sensor()});
    // No session at all: a waiting poll still sleeps instead of returning at once.
    QElapsedTimer timer;
    timer.start();
    int polls = 0;
    BLEData chunk;
    while (timer.elapsed() < 1000) {
        QVERIFY(!PollData(&chunk, true));
        ++polls;
    }
    // 15 polls in one second mean that each waits about 67 ms or more on average. A poll returning
    // at once would reach a far higher count and keep a reader's loop busy.
    QVERIFY2(polls <= 15, qPrintable(QString::number(polls)));
}

void TestBleLayer::callsFromManyThreads()
{
    auto central = install({sensor()});
    scan(*central);
    // Called with the scan still running; subscribing halts it at the central.
    QVERIFY(subscribeTo(kId));
    std::atomic<bool> stop{false};
    std::atomic<int> received{0};
    // Relies on the waiting poll returning without data now and then, or it would never see the
    // stop flag.
    std::thread reader([&] {
        BLEData chunk;
        while (!stop)
            if (PollData(&chunk, true))
                ++received;
    });
    // Starts and stops scans while data is read on one thread and notifications are sent from the
    // main one, so the three paths through the layer's shared state overlap.
    std::thread searcher([&] {
        DeviceUpdate update;
        for (int i = 0; i < 50; ++i) {
            StartDeviceScan();
            PollDevice(&update, false);
            StopDeviceScan();
        }
    });
    for (int i = 0; i < 500; ++i)
        central->notify(kId, {static_cast<uint8_t>(i)});
    // The order matters: first no more scans, then all notifications delivered, and only then the
    // reader is told to stop. Both threads are joined before the check, which could return early
    // on failure.
    searcher.join();
    central->waitIdle();
    stop = true;
    reader.join();
    // Scans empty the data queue, so only the absence of hangs and crashes is checked.
    QVERIFY(received <= 500);
    ReleaseBleSession(kId.c_str());
}

QTEST_GUILESS_MAIN(TestBleLayer)
#include "tst_blelayer.moc"
