#pragma once

// The seam between the Bluetooth LE layer and the system's Bluetooth stack.
// A central runs its own thread (a serial queue): requests are queued and
// return at once, and every delegate call arrives on that thread, one at a
// time. Requests may therefore be made while the caller holds a lock that
// the delegate also takes.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class BleCentralState { Unknown, Unsupported, PoweredOff, PoweredOn };
enum class BlePeripheralState { Disconnected, Connecting, Connected };

constexpr uint8_t kBlePropertyNotify = 0x10;
constexpr uint8_t kBlePropertyIndicate = 0x20;

// Objects are identified by address: a peripheral keeps its object across
// scans; services and characteristics are new for every connection.
struct BlePeripheral {
    std::wstring identifier;  // adapter address, lower case
    std::wstring name;        // the peripheral's own name, may be empty
    std::atomic<BlePeripheralState> state{BlePeripheralState::Disconnected};
    virtual ~BlePeripheral() = default;
};

struct BleService {
    std::wstring uuid;  // 128-bit UUID text, lower case
    virtual ~BleService() = default;
};

struct BleCharacteristic {
    std::wstring uuid;       // 128-bit UUID text, lower case
    uint8_t properties = 0;  // kBlePropertyNotify, kBlePropertyIndicate, ...
    virtual ~BleCharacteristic() = default;
};

using BlePeripheralPtr = std::shared_ptr<BlePeripheral>;
using BleServicePtr = std::shared_ptr<BleService>;
using BleCharacteristicPtr = std::shared_ptr<BleCharacteristic>;

class BleCentralDelegate {
public:
    virtual ~BleCentralDelegate() = default;
    virtual void centralManagerDidUpdateState(BleCentralState state) = 0;
    virtual void didDiscoverPeripheral(const BlePeripheralPtr& peripheral,
                                       const std::wstring& advertisedLocalName,
                                       std::optional<int> rssi) = 0;
    virtual void didConnectPeripheral(const BlePeripheralPtr& peripheral) = 0;
    virtual void didFailToConnectPeripheral(const BlePeripheralPtr& peripheral) = 0;
    virtual void didDisconnectPeripheral(const BlePeripheralPtr& peripheral) = 0;
    virtual void didDiscoverServices(const BlePeripheralPtr& peripheral,
                                     const std::vector<BleServicePtr>& services, bool error) = 0;
    virtual void didDiscoverCharacteristicsForService(const BlePeripheralPtr& peripheral,
                                                      const BleServicePtr& service,
                                                      const std::vector<BleCharacteristicPtr>& characteristics,
                                                      bool error) = 0;
    virtual void didUpdateNotificationStateForCharacteristic(const BlePeripheralPtr& peripheral,
                                                             const BleCharacteristicPtr& characteristic,
                                                             bool isNotifying, bool error) = 0;
    virtual void didUpdateValueForCharacteristic(const BlePeripheralPtr& peripheral,
                                                 const BleCharacteristicPtr& characteristic,
                                                 const std::vector<uint8_t>& value, bool error) = 0;
};

class BleCentral {
public:
    virtual ~BleCentral() = default;

    // Starts the central's thread; the first delegate call reports the state.
    // The delegate must outlive shutdown().
    virtual void start(BleCentralDelegate* delegate) = 0;
    // Ends the thread; no delegate call follows and later requests are dropped.
    virtual void shutdown() = 0;

    virtual BleCentralState state() const = 0;
    // Scans without a service filter; each peripheral is reported at least
    // once per scan.
    virtual void scanForPeripherals() = 0;
    virtual void stopScan() = 0;
    virtual void connectPeripheral(const BlePeripheralPtr& peripheral) = 0;
    // Drops the link without a didDisconnectPeripheral call: the caller has
    // already ended its use of it, and a late call could end the next one.
    virtual void cancelPeripheralConnection(const BlePeripheralPtr& peripheral) = 0;
    virtual void discoverServices(const BlePeripheralPtr& peripheral) = 0;
    virtual void discoverCharacteristics(const BlePeripheralPtr& peripheral, const BleServicePtr& service) = 0;
    virtual void setNotifyValue(const BlePeripheralPtr& peripheral, const BleCharacteristicPtr& characteristic,
                                bool enabled) = 0;
};

// The central the layer builds on first use: Qt Bluetooth when the build has
// it, otherwise one that never powers on.
std::shared_ptr<BleCentral> CreateDefaultBleCentral();

// Replaces the layer's scanner with a fresh one over central (tests and
// tools); the old scanner is torn down first. A null central restores the
// default on next use.
void UseBleCentral(std::shared_ptr<BleCentral> central);
