#pragma once

// The radio central: Qt Bluetooth (BlueZ underneath) on a thread of its own.
// Peripherals are known by their adapter address.

#include "platform/BleCentral.h"

#include <mutex>

class QThread;
class QtBleCentralWorker;

class QtBleCentral final : public BleCentral {
public:
    QtBleCentral();
    ~QtBleCentral() override;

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
    friend class QtBleCentralWorker;
    template <typename F>
    void post(F&& task);

    std::atomic<BleCentralState> currentState{BleCentralState::Unknown};

    // Guards the thread's lifetime: requests are queued only while it runs.
    std::mutex lifeMutex;
    bool started = false;
    bool stopped = false;
    QThread* thread = nullptr;
    QtBleCentralWorker* worker = nullptr;
};
