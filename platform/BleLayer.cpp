/*
 * Offers Bluetooth LE to polling callers: scan for devices by name prefix, subscribe to one
 * characteristic, and fetch its notifications as fixed-size chunks. The free functions at the end
 * forward to one shared scanner, which sends requests to a BleCentral and gets the answers on the
 * central's thread through a delegate. Scanner methods and delegate calls share one mutex and
 * condition variable: the delegate records results and wakes waiters, the polls take them from
 * queues. A device has to be found by a scan before it can be subscribed to, and there is one
 * session at a time.
 */
#include "platform/BleLayer.h"

#include "platform/BleCentral.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <cwctype>
#include <deque>
#include <map>
#include <mutex>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollWait = std::chrono::milliseconds(100);
// Applied twice by a waiting Subscribe, once for the connection and once for the subscription, so
// such a call can block for about 16 seconds.
constexpr auto kSubscribeStepWait = std::chrono::seconds(8);
// Taken from the caller's buffer, so a queued chunk fits BLEData::data when PollData copies it
// out. It has to stay within 16 bits, because the chunk length is a uint16_t.
constexpr std::size_t kChunkSize = sizeof(BLEData::data);
// Has to be lower case: HasMakerPrefix folds the device's name but not this text.
constexpr wchar_t kNamePrefix[] = L"vantrel";

// Device ids and UUIDs pass through here before they are stored or compared, so case never decides
// a match. Null gives an empty string, which Subscribe, Disconnect and IsSessionActive treat as no
// match.
std::wstring NormalizeUuidString(const wchar_t* text)
{
    std::wstring result;
    if (!text)
        return result;
    result = text;
    for (wchar_t& c : result)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return result;
}

std::wstring Lowered(const std::wstring& text) { return NormalizeUuidString(text.c_str()); }

// Cuts to capacity - 1 characters and zero-terminates.
template <std::size_t N>
void CopyWide(wchar_t (&dest)[N], const std::wstring& src)
{
    // With N = 8 and a text of 10 characters, 7 are copied and the terminator goes to index 7; a
    // text of 3 gets it at index 3.
    const std::size_t n = std::min(src.size(), N - 1);
    std::wmemcpy(dest, src.data(), n);
    dest[n] = L'\0';
}

bool HasMakerPrefix(const std::wstring& name)
{
    // std::size counts the terminator, so the 8 elements of the array give a prefix of 7.
    // "Vantrel-2" passes, "Vantre" is too short.
    constexpr std::size_t prefixLength = std::size(kNamePrefix) - 1;
    if (name.size() < prefixLength)
        return false;
    for (std::size_t i = 0; i < prefixLength; ++i) {
        if (std::towlower(static_cast<wint_t>(name[i])) != static_cast<wint_t>(kNamePrefix[i]))
            return false;
    }
    return true;
}

bool CanNotify(const BleCharacteristicPtr& c)
{
    return (c->properties & (kBlePropertyNotify | kBlePropertyIndicate)) != 0;
}

struct DeviceSnapshot {
    std::wstring id;
    std::wstring name;
    uint8_t valid = 1;
    int32_t rssi = 0;
};

// The session texts a chunk was notified under; shared by the chunks of one
// session so that queued chunks stay small.
struct SessionTexts {
    std::wstring deviceId;
    std::wstring serviceUuid;
    std::wstring characteristicUuid;
};

struct QueuedChunk {
    std::shared_ptr<const SessionTexts> texts;
    uint16_t length = 0;
    // Left uninitialised on purpose of speed or not, only the first length bytes hold data;
    // readers must not go past them.
    std::array<uint8_t, kChunkSize> data;
};

class MacBleScanner;

class VantrelBleDelegate final : public BleCentralDelegate {
public:
    explicit VantrelBleDelegate(MacBleScanner& scanner) : scanner(scanner) {}

    void centralManagerDidUpdateState(BleCentralState state) override;
    void didDiscoverPeripheral(const BlePeripheralPtr& peripheral, const std::wstring& advertisedLocalName,
                               std::optional<int> rssi) override;
    void didConnectPeripheral(const BlePeripheralPtr& peripheral) override;
    void didFailToConnectPeripheral(const BlePeripheralPtr& peripheral) override;
    void didDisconnectPeripheral(const BlePeripheralPtr& peripheral) override;
    void didDiscoverServices(const BlePeripheralPtr& peripheral, const std::vector<BleServicePtr>& services,
                             bool error) override;
    void didDiscoverCharacteristicsForService(const BlePeripheralPtr& peripheral, const BleServicePtr& service,
                                              const std::vector<BleCharacteristicPtr>& characteristics,
                                              bool error) override;
    void didUpdateNotificationStateForCharacteristic(const BlePeripheralPtr& peripheral,
                                                     const BleCharacteristicPtr& characteristic, bool isNotifying,
                                                     bool error) override;
    void didUpdateValueForCharacteristic(const BlePeripheralPtr& peripheral,
                                         const BleCharacteristicPtr& characteristic,
                                         const std::vector<uint8_t>& value, bool error) override;

private:
    MacBleScanner& scanner;
};

class MacBleScanner {
public:
    explicit MacBleScanner(std::shared_ptr<BleCentral> central) : central(std::move(central)), delegate(*this) {}
    ~MacBleScanner();

    // Separate from the constructor: callbacks may arrive as soon as it runs.
    void Start() { central->start(&delegate); }

    void StartScan();
    int PollDevice(DeviceUpdate* update, bool wait);
    void StopScan();
    bool Subscribe(const wchar_t* deviceIdText, const wchar_t* serviceText, const wchar_t* characteristicText,
                   bool wait);
    bool PollData(BLEData* data, bool wait);
    void ClearPendingData();
    void Disconnect(const wchar_t* deviceIdText);
    bool IsSessionActive(const wchar_t* deviceIdText);

private:
    friend class VantrelBleDelegate;

    // Called with mutex held.
    void DisconnectSessionLocked(bool cancel);
    void EnqueueLocked(const std::vector<uint8_t>& value);
    bool IsSessionPeripheral(const BlePeripheralPtr& p) const { return sessionPeripheral && p == sessionPeripheral; }

    const std::shared_ptr<BleCentral> central;
    VantrelBleDelegate delegate;

    // Guards every field below; each change a waiter may wait for is
    // followed by cv.notify_all().
    std::mutex mutex;
    std::condition_variable cv;

    // Devices waiting for PollDevice. An id enters scanSeenIds when it is queued here, which keeps
    // repeated advertisements in one scan from listing it again.
    std::deque<DeviceSnapshot> discovered;
    std::set<std::wstring> scanSeenIds;
    std::set<std::wstring> knownIds;
    // Objects found since the last StartScan, by lower-case id. Subscribe takes its peripheral
    // from here, so after a new scan begins a device must be seen again before it can be
    // subscribed to.
    std::map<std::wstring, BlePeripheralPtr> peripherals;
    std::deque<QueuedChunk> dataQueue;
    // True before the first scan too, so PollDevice then returns 2 at once instead of waiting.
    bool scanStopped = true;
    // Remembers a scan asked for while the adapter was not powered on; the state callback starts
    // it later.
    bool scanRequested = false;
    // Bumped by every stop so that data waits end early at shutdown.
    uint64_t stopCount = 0;

    std::wstring sessionId;
    std::wstring serviceUuid;
    std::wstring characteristicUuid;
    std::shared_ptr<const SessionTexts> sessionTexts;
    // Bumped by every subscription, so a waiting one notices it was replaced.
    uint64_t sessionCount = 0;
    BlePeripheralPtr sessionPeripheral;
    BleCharacteristicPtr sessionCharacteristic;
    // The Done flags say that an answer has arrived, connected and subscribed say whether it was a
    // good one. Subscribe waits on the first kind and then judges by the second. They describe the
    // current session and are reset together with it.
    bool connectDone = false;
    bool connected = false;
    bool subscribeDone = false;
    bool subscribed = false;
    bool linkUp = false;
};

MacBleScanner::~MacBleScanner()
{
    {
        std::lock_guard lock(mutex);
        scanStopped = true;
        ++stopCount;
        central->stopScan();
        cv.notify_all();
        // Has to come before shutdown(), after which the central drops requests and the link would
        // not be cancelled.
        DisconnectSessionLocked(true);
    }
    // Outside the lock: the central's thread may be waiting for it.
    central->shutdown();
}

void MacBleScanner::StartScan()
{
    std::lock_guard lock(mutex);
    // Starting over also drops the notifications still queued, but an open session itself stays up
    // and goes on filling the queue.
    discovered.clear();
    scanSeenIds.clear();
    peripherals.clear();
    dataQueue.clear();
    scanStopped = false;
    scanRequested = true;
    // If the adapter is not on yet, scanRequested stays set and centralManagerDidUpdateState
    // issues the scan once it is.
    if (central->state() == BleCentralState::PoweredOn)
        central->scanForPeripherals();
    cv.notify_all();
}

int MacBleScanner::PollDevice(DeviceUpdate* update, bool wait)
{
    std::unique_lock lock(mutex);
    if (wait)
        cv.wait_for(lock, kPollWait, [this] { return !discovered.empty() || scanStopped; });
    if (update)
        std::memset(update, 0, sizeof(*update));
    // The queue is looked at before scanStopped, so devices found before a stop are still handed
    // out. With two queued at the stop, the calls return 1, 1 and then 2; while a scan runs, an
    // empty queue gives 0.
    if (!discovered.empty()) {
        const DeviceSnapshot snapshot = std::move(discovered.front());
        discovered.pop_front();
        if (update) {
            CopyWide(update->id, snapshot.id);
            CopyWide(update->name, snapshot.name);
            update->hasName = update->name[0] != L'\0' ? 1 : 0;
            update->valid = snapshot.valid;
            update->validSet = 1;
            update->rssi = snapshot.rssi;
            update->rssiSet = 1;
        }
        return 1;
    }
    return scanStopped ? 2 : 0;
}

void MacBleScanner::StopScan()
{
    std::lock_guard lock(mutex);
    scanStopped = true;
    scanRequested = false;
    // PollData watches this count and not scanStopped: notifications go on after a scan has ended,
    // and a flag that stays true would cut every later wait short.
    ++stopCount;
    central->stopScan();
    cv.notify_all();
}

bool MacBleScanner::Subscribe(const wchar_t* deviceIdText, const wchar_t* serviceText,
                              const wchar_t* characteristicText, bool wait)
{
    const std::wstring id = NormalizeUuidString(deviceIdText);
    const std::wstring service = NormalizeUuidString(serviceText);
    const std::wstring characteristic = NormalizeUuidString(characteristicText);
    if (id.empty() || service.empty() || characteristic.empty())
        return false;

    std::unique_lock lock(mutex);
    if (!knownIds.count(id))
        return false;
    const auto found = peripherals.find(id);
    if (found == peripherals.end())
        return false;
    const BlePeripheralPtr peripheral = found->second;

    // The old session goes first, while sessionPeripheral and sessionCharacteristic still name
    // what has to be cancelled. Raising sessionCount then tells a Subscribe that is still waiting
    // that the fields are no longer its own; the notify_all below wakes it.
    DisconnectSessionLocked(true);
    const uint64_t mySession = ++sessionCount;
    sessionId = id;
    serviceUuid = service;
    characteristicUuid = characteristic;
    sessionTexts.reset();
    dataQueue.clear();
    connectDone = connected = subscribeDone = subscribed = linkUp = false;
    sessionPeripheral = peripheral;
    sessionCharacteristic.reset();
    cv.notify_all();

    // With the radio off there is no link to cancel, so only the fields are cleared.
    if (central->state() != BleCentralState::PoweredOn) {
        DisconnectSessionLocked(false);
        return false;
    }

    // Scanning while connecting slows the link down; the scan flags stay as
    // they are.
    central->stopScan();
    central->connectPeripheral(peripheral);

    // The wait releases the mutex, so another Subscribe can take over in the meantime. The
    // replaced call returns without any cleanup, since a teardown here would end the newer
    // session.
    const auto replaced = [&] { return sessionCount != mySession; };
    if (wait) {
        cv.wait_for(lock, kSubscribeStepWait, [&] { return connectDone || replaced(); });
        if (replaced())
            return false;
        // A failed connection skips the second wait, as no subscription answer would follow it.
        if (connectDone && connected) {
            cv.wait_for(lock, kSubscribeStepWait, [&] { return subscribeDone || replaced(); });
            if (replaced())
                return false;
        }
    }
    // Timeouts, refusals and failed discovery all end here. The teardown cancels the attempt, so a
    // connection that completes late does not become a session.
    if (!(connectDone && connected && subscribeDone && subscribed)) {
        DisconnectSessionLocked(true);
        cv.notify_all();
        return false;
    }
    return true;
}

bool MacBleScanner::PollData(BLEData* data, bool wait)
{
    std::unique_lock lock(mutex);
    if (wait && dataQueue.empty()) {
        // Taken under the lock before waiting, so a stop that comes during the wait is seen as a
        // change, while stops from earlier do not count.
        const uint64_t stopsBefore = stopCount;
        cv.wait_for(lock, kPollWait, [&] { return !dataQueue.empty() || stopCount != stopsBefore; });
    }
    if (dataQueue.empty()) {
        lock.unlock();
        if (data)
            std::memset(data, 0, sizeof(*data));
        return false;
    }
    const QueuedChunk chunk = std::move(dataQueue.front());
    dataQueue.pop_front();
    // The chunk belongs to this call now, so the copying below need not hold up the central's
    // thread.
    lock.unlock();

    if (data) {
        std::memset(data, 0, sizeof(*data));
        std::memcpy(data->data, chunk.data.data(), chunk.length);
        data->length = chunk.length;
        if (chunk.texts) {
            CopyWide(data->deviceId, chunk.texts->deviceId);
            CopyWide(data->serviceUuid, chunk.texts->serviceUuid);
            CopyWide(data->characteristicUuid, chunk.texts->characteristicUuid);
        }
    }
    return true;
}

void MacBleScanner::ClearPendingData()
{
    std::lock_guard lock(mutex);
    dataQueue.clear();
    cv.notify_all();
}

void MacBleScanner::Disconnect(const wchar_t* deviceIdText)
{
    const std::wstring id = NormalizeUuidString(deviceIdText);
    std::lock_guard lock(mutex);
    // Only the device of the current session is released; a late call for an earlier device leaves
    // the new session alone.
    if (sessionPeripheral && !id.empty() && id == sessionId) {
        DisconnectSessionLocked(true);
        cv.notify_all();
    }
}

bool MacBleScanner::IsSessionActive(const wchar_t* deviceIdText)
{
    const std::wstring id = NormalizeUuidString(deviceIdText);
    std::lock_guard lock(mutex);
    // The adapter state is asked afresh, so a radio that was switched off gives false even before
    // any disconnect has been reported.
    return sessionPeripheral && !id.empty() && id == sessionId && linkUp && subscribed
        && central->state() == BleCentralState::PoweredOn;
}

// Returns every session field to its idle value and drops unread chunks. Pass cancel as true to
// take the link down as well, and false when it is already gone or the radio is off. It does not
// notify, so callers with possible waiters do that themselves.
void MacBleScanner::DisconnectSessionLocked(bool cancel)
{
    dataQueue.clear();
    subscribeDone = subscribed = false;
    if (sessionPeripheral && cancel) {
        const BlePeripheralState state = sessionPeripheral->state.load();
        if (state == BlePeripheralState::Connecting || state == BlePeripheralState::Connected) {
            // Notifications are turned off before the link is dropped, as the request needs the
            // connection. Both requests are made before the pointers are reset below.
            if (sessionCharacteristic)
                central->setNotifyValue(sessionPeripheral, sessionCharacteristic, false);
            central->cancelPeripheralConnection(sessionPeripheral);
        }
    }
    linkUp = false;
    sessionPeripheral.reset();
    sessionCharacteristic.reset();
    connectDone = connected = false;
    sessionId.clear();
    serviceUuid.clear();
    characteristicUuid.clear();
    sessionTexts.reset();
}

void MacBleScanner::EnqueueLocked(const std::vector<uint8_t>& value)
{
    // Built with the first chunk and shared by later ones. Whoever changes a session UUID must
    // reset sessionTexts, or new chunks would carry the old text; chunks already queued keep
    // theirs through the shared pointer.
    if (!sessionTexts)
        sessionTexts = std::make_shared<const SessionTexts>(SessionTexts{sessionId, serviceUuid, characteristicUuid});
    // Splits a long value in order: kChunkSize + 1 bytes become one full chunk and one of length
    // 1. Nothing in a chunk marks it as a continuation.
    for (std::size_t offset = 0; offset < value.size(); offset += kChunkSize) {
        QueuedChunk chunk;
        chunk.texts = sessionTexts;
        chunk.length = static_cast<uint16_t>(std::min(kChunkSize, value.size() - offset));
        std::memcpy(chunk.data.data(), value.data() + offset, chunk.length);
        // A full queue loses its oldest chunk, so a slow reader gets the latest data and memory
        // stays bounded.
        if (dataQueue.size() >= kBleDataQueueLimit)
            dataQueue.pop_front();
        dataQueue.push_back(std::move(chunk));
    }
}

void VantrelBleDelegate::centralManagerDidUpdateState(BleCentralState state)
{
    std::lock_guard lock(scanner.mutex);
    if (state == BleCentralState::PoweredOn) {
        // Covers a StartScan made before the adapter was ready. Any other state withdraws the
        // request, so a scan then needs a new StartScan.
        if (scanner.scanRequested)
            scanner.central->scanForPeripherals();
    } else {
        scanner.scanRequested = false;
    }
    scanner.cv.notify_all();
}

void VantrelBleDelegate::didDiscoverPeripheral(const BlePeripheralPtr& peripheral,
                                               const std::wstring& advertisedLocalName, std::optional<int> rssi)
{
    if (!peripheral)
        return;
    const std::wstring id = Lowered(peripheral->identifier);
    if (id.empty())
        return;
    // The peripheral's own name wins, and the advertised one counts only when that is empty. A
    // nameless report is dropped before the id is marked as seen, so a later report with a name
    // can still list the device.
    const std::wstring name = !peripheral->name.empty() ? peripheral->name : advertisedLocalName;
    if (name.empty() || !HasMakerPrefix(name))
        return;

    std::lock_guard lock(scanner.mutex);
    // Refreshed on every report, even when the id is already listed, so Subscribe uses the latest
    // object.
    scanner.peripherals[id] = peripheral;
    scanner.knownIds.insert(id);
    if (scanner.scanSeenIds.insert(id).second) {
        scanner.discovered.push_back(DeviceSnapshot{id, name, 1, rssi.value_or(0)});
        scanner.cv.notify_all();
    }
}

void VantrelBleDelegate::didConnectPeripheral(const BlePeripheralPtr& peripheral)
{
    std::lock_guard lock(scanner.mutex);
    if (!scanner.IsSessionPeripheral(peripheral))
        return;
    scanner.linkUp = true;
    scanner.connectDone = true;
    scanner.connected = true;
    // Continues the chain that Subscribe began: connect, services, characteristics, notification
    // state. Requests are only queued, so making them with the mutex held cannot deadlock.
    scanner.central->discoverServices(peripheral);
    scanner.cv.notify_all();
}

void VantrelBleDelegate::didFailToConnectPeripheral(const BlePeripheralPtr& peripheral)
{
    std::lock_guard lock(scanner.mutex);
    // Another peripheral's failure must not end the wait of the current session. Without a session
    // the flags written here have no effect, as Subscribe clears them before it connects.
    if (scanner.sessionPeripheral && peripheral != scanner.sessionPeripheral)
        return;
    scanner.connectDone = true;
    scanner.connected = false;
    scanner.linkUp = false;
    scanner.cv.notify_all();
}

void VantrelBleDelegate::didDisconnectPeripheral(const BlePeripheralPtr& peripheral)
{
    std::lock_guard lock(scanner.mutex);
    if (scanner.sessionPeripheral && peripheral != scanner.sessionPeripheral)
        return;
    scanner.linkUp = false;
    // The link is already down, so nothing is cancelled; chunks not yet read go with the session.
    scanner.DisconnectSessionLocked(false);
    scanner.cv.notify_all();
}

void VantrelBleDelegate::didDiscoverServices(const BlePeripheralPtr& peripheral,
                                             const std::vector<BleServicePtr>& services, bool error)
{
    std::lock_guard lock(scanner.mutex);
    if (!scanner.IsSessionPeripheral(peripheral))
        return;
    if (error || services.empty()) {
        // Clearing connected and setting subscribeDone ends Subscribe in whichever of its two
        // waits it is.
        scanner.connected = false;
        scanner.subscribeDone = true;
        scanner.subscribed = false;
        scanner.cv.notify_all();
        return;
    }
    BleServicePtr picked;
    for (const BleServicePtr& service : services) {
        if (Lowered(service->uuid) == scanner.serviceUuid) {
            picked = service;
            break;
        }
    }
    // When the requested service is missing, the first one offered is used. The session takes over
    // its UUID, so chunks name the service that was really used.
    if (!picked) {
        picked = services.front();
        scanner.serviceUuid = Lowered(picked->uuid);
        scanner.sessionTexts.reset();
    }
    scanner.central->discoverCharacteristics(peripheral, picked);
    scanner.cv.notify_all();
}

void VantrelBleDelegate::didDiscoverCharacteristicsForService(const BlePeripheralPtr& peripheral,
                                                              const BleServicePtr&,
                                                              const std::vector<BleCharacteristicPtr>& characteristics,
                                                              bool error)
{
    std::lock_guard lock(scanner.mutex);
    if (!scanner.IsSessionPeripheral(peripheral))
        return;
    if (error || characteristics.empty()) {
        scanner.subscribeDone = true;
        scanner.subscribed = false;
        scanner.cv.notify_all();
        return;
    }
    BleCharacteristicPtr picked;
    for (const BleCharacteristicPtr& c : characteristics) {
        if (Lowered(c->uuid) == scanner.characteristicUuid) {
            picked = c;
            break;
        }
    }
    // Without the requested characteristic, the first that can notify or indicate is preferred,
    // and failing that the first of the list. For a list of one read-only and one notifying entry
    // the second is taken.
    if (!picked) {
        for (const BleCharacteristicPtr& c : characteristics) {
            if (CanNotify(c)) {
                picked = c;
                break;
            }
        }
        if (!picked)
            picked = characteristics.front();
        scanner.characteristicUuid = Lowered(picked->uuid);
        scanner.sessionTexts.reset();
    }
    scanner.sessionCharacteristic = picked;
    // A characteristic that can do neither gets no request and so no answer to wait for; the
    // session counts as subscribed at once.
    if (CanNotify(picked)) {
        scanner.central->setNotifyValue(peripheral, picked, true);
    } else {
        scanner.subscribeDone = true;
        scanner.subscribed = true;
    }
    scanner.cv.notify_all();
}

void VantrelBleDelegate::didUpdateNotificationStateForCharacteristic(const BlePeripheralPtr& peripheral,
                                                                     const BleCharacteristicPtr& characteristic,
                                                                     bool isNotifying, bool error)
{
    std::lock_guard lock(scanner.mutex);
    // Compares objects, not UUIDs: characteristics are new for every connection, so an answer left
    // over from an earlier one does not match even if its UUID is the same.
    if (!scanner.IsSessionPeripheral(peripheral) || !scanner.sessionCharacteristic
        || characteristic != scanner.sessionCharacteristic)
        return;
    scanner.subscribeDone = true;
    // An answer that notifications are off counts as a failure too, even without an error.
    scanner.subscribed = !error && isNotifying;
    scanner.cv.notify_all();
}

void VantrelBleDelegate::didUpdateValueForCharacteristic(const BlePeripheralPtr& peripheral,
                                                         const BleCharacteristicPtr& characteristic,
                                                         const std::vector<uint8_t>& value, bool error)
{
    std::lock_guard lock(scanner.mutex);
    if (!scanner.IsSessionPeripheral(peripheral) || !scanner.sessionCharacteristic
        || characteristic != scanner.sessionCharacteristic)
        return;
    if (!error && !value.empty())
        scanner.EnqueueLocked(value);
    scanner.cv.notify_all();
}

// The process-wide scanner. Built on first use and never destroyed: an
// exit() that ends the program from anywhere (Qt's display plugin does so
// when the X connection breaks) would run its destructor among the static
// destructors of other files, whose order is undefined, while the device
// thread may still poll it. The central is shut down in a defined order
// instead: by UseBleCentral, or as the application object goes (the Qt
// central's post routine).
struct Layer
{
    std::mutex mutex;
    std::shared_ptr<MacBleScanner> scanner;
};

Layer& TheLayer()
{
    static Layer* const layer = new Layer;
    return *layer;
}

// Returns the scanner without building one, so the result may be null. The shared pointer keeps it
// alive for the caller even if UseBleCentral swaps it out meanwhile.
std::shared_ptr<MacBleScanner> CurrentScanner()
{
    Layer& layer = TheLayer();
    std::lock_guard lock(layer.mutex);
    return layer.scanner;
}

// Creation and start happen under the layer's lock, so two first callers cannot build two
// scanners, and neither gets one that has not been started.
std::shared_ptr<MacBleScanner> GetScanner()
{
    Layer& layer = TheLayer();
    std::lock_guard lock(layer.mutex);
    if (!layer.scanner) {
        layer.scanner = std::make_shared<MacBleScanner>(CreateDefaultBleCentral());
        layer.scanner->Start();
    }
    return layer.scanner;
}

}

void UseBleCentral(std::shared_ptr<BleCentral> central)
{
    Layer& layer = TheLayer();
    std::shared_ptr<MacBleScanner> old;
    {
        std::lock_guard lock(layer.mutex);
        old = std::move(layer.scanner);
    }
    // Released outside the layer's lock, since the destructor shuts the central down and may take
    // time. If another call still holds the old scanner, it is destroyed when that call lets go.
    old.reset();
    if (!central)
        return;
    auto scanner = std::make_shared<MacBleScanner>(std::move(central));
    scanner->Start();
    std::lock_guard lock(layer.mutex);
    layer.scanner = std::move(scanner);
}

void StartDeviceScan() { GetScanner()->StartScan(); }

int PollDevice(DeviceUpdate* update, bool wait) { return GetScanner()->PollDevice(update, wait); }

void StopDeviceScan() { GetScanner()->StopScan(); }

bool SubscribeCharacteristic(const wchar_t* deviceId, const wchar_t* serviceUuid, const wchar_t* characteristicUuid,
                             bool wait)
{
    return GetScanner()->Subscribe(deviceId, serviceUuid, characteristicUuid, wait);
}

bool PollData(BLEData* data, bool wait) { return GetScanner()->PollData(data, wait); }

void ClearPendingData() { GetScanner()->ClearPendingData(); }

void ReleaseBleSession(const wchar_t* deviceId) { GetScanner()->Disconnect(deviceId); }

bool IsBleSessionActive(const wchar_t* deviceId)
{
    // Without a scanner there is no session; building one here would only
    // start the stack to answer no.
    const std::shared_ptr<MacBleScanner> scanner = CurrentScanner();
    return scanner && scanner->IsSessionActive(deviceId);
}

void Quit()
{
    // Nothing to stop or wake when the layer was never used; building the
    // scanner at shutdown would only start the stack to tear it down again.
    if (const std::shared_ptr<MacBleScanner> scanner = CurrentScanner())
        scanner->StopScan();
}
