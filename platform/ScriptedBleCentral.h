#pragma once

// A central that plays scripted peripherals instead of radio ones, for tests
// and for running the program without Bluetooth hardware. Like a real stack
// it answers on a thread of its own, so callers see the same ordering and
// waits as with Qt Bluetooth.

#include "platform/BleCentral.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

struct ScriptedCharacteristic {
    enum class Notify { Confirm, Fail, Silent };
    std::wstring uuid;
    uint8_t properties = kBlePropertyNotify;
    Notify notify = Notify::Confirm;  // the answer to a request to enable notifications
};

struct ScriptedService {
    std::wstring uuid;
    std::vector<ScriptedCharacteristic> characteristics;
    bool discoveryError = false;  // the characteristic search fails
};

struct ScriptedPeripheral {
    enum class Connect { Succeed, Fail, Silent };
    std::wstring id;         // adapter address
    std::wstring name;       // the peripheral's own name
    std::wstring localName;  // the advertised local name
    std::optional<int> rssi;
    int advertisements = 1;  // announcements per scan; 0: only through advertise()
    Connect connect = Connect::Succeed;
    bool disconnectAfterConnect = false;  // the link drops right after it came up
    bool servicesError = false;           // the service search fails
    std::vector<ScriptedService> services;
    std::vector<std::vector<uint8_t>> notificationsOnSubscribe;  // sent once notifying
};

class ScriptedBleCentral final : public BleCentral {
public:
    explicit ScriptedBleCentral(BleCentralState initialState = BleCentralState::PoweredOn);
    ~ScriptedBleCentral() override;

    // Script control, from any thread; each takes effect on the central's thread.
    void addPeripheral(const ScriptedPeripheral& peripheral);
    void setState(BleCentralState state);
    void advertise(const std::wstring& id);
    void notify(const std::wstring& id, const std::vector<uint8_t>& value);
    void dropLink(const std::wstring& id);  // the peripheral goes away
    // Returns once everything requested so far has been played.
    void waitIdle();

    // Observations (after waitIdle they include every earlier request).
    bool isScanning();
    int connectRequests(const std::wstring& id);
    int cancelRequests(const std::wstring& id);
    // The UUID of the characteristic notifying now; empty when none.
    std::wstring notifyingCharacteristic(const std::wstring& id);

    void start(BleCentralDelegate* delegate) override;
    void shutdown() override;
    BleCentralState state() const override { return currentState.load(); }
    void scanForPeripherals() override;
    void stopScan() override;
    void connectPeripheral(const BlePeripheralPtr& peripheral) override;
    void cancelPeripheralConnection(const BlePeripheralPtr& peripheral) override;
    void discoverServices(const BlePeripheralPtr& peripheral) override;
    void discoverCharacteristics(const BlePeripheralPtr& peripheral, const BleServicePtr& service) override;
    void setNotifyValue(const BlePeripheralPtr& peripheral, const BleCharacteristicPtr& characteristic,
                        bool enabled) override;

private:
    struct Runtime;
    void post(std::function<void()> task);
    void run();
    template <typename T>
    T query(std::function<T()> ask);
    Runtime* find(const std::wstring& id);
    Runtime* find(const BlePeripheralPtr& peripheral);
    void announce(Runtime& runtime);

    const BleCentralState initialState;
    std::atomic<BleCentralState> currentState;
    BleCentralDelegate* delegate = nullptr;

    // Guards the task queue and the thread's lifetime flags only; tasks run
    // without it.
    std::mutex taskMutex;
    std::condition_variable taskCv;
    std::deque<std::function<void()>> tasks;
    bool running = false;
    bool stopping = false;
    std::thread thread;

    // Touched on the central's thread only.
    std::map<std::wstring, std::unique_ptr<Runtime>> runtimes;
    bool scanning = false;
};
