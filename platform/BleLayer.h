#pragma once

// Flat Bluetooth LE interface: scanning for the sensors, one connected
// peripheral at a time and its notified bytes. Every call builds the
// process-wide scanner on first use; all calls are safe from any thread.

#include <cstddef>
#include <cstdint>
#include <type_traits>

// One discovered peripheral, filled by PollDevice.
struct DeviceUpdate {
    wchar_t id[100];   // adapter address, lower case, zero-terminated
    uint8_t valid;
    uint8_t validSet;
    uint8_t rssiSet;
    int32_t rssi;      // 0 when the discovery carried none
    wchar_t name[50];  // zero-terminated
    uint8_t hasName;
};

// One chunk of notified bytes.
struct BLEData {
    uint8_t data[512];
    uint16_t length;   // bytes of data in use, 1 to 512
    wchar_t deviceId[256];
    wchar_t serviceUuid[256];
    wchar_t characteristicUuid[256];
};

static_assert(sizeof(wchar_t) == 4, "wide texts are UTF-32");
static_assert(sizeof(DeviceUpdate::id) == 400 && sizeof(DeviceUpdate::name) == 200);
static_assert(sizeof(BLEData::data) == 512 && sizeof(BLEData::length) == 2);
static_assert(sizeof(BLEData::deviceId) == 1024 && sizeof(BLEData::serviceUuid) == 1024
              && sizeof(BLEData::characteristicUuid) == 1024);
static_assert(std::is_standard_layout_v<DeviceUpdate> && std::is_trivially_copyable_v<DeviceUpdate>);
static_assert(std::is_standard_layout_v<BLEData> && std::is_trivially_copyable_v<BLEData>);

// Notified chunks kept for the reader; past this the oldest are dropped so a
// reader that stops polling cannot exhaust memory.
constexpr std::size_t kBleDataQueueLimit = 4096;

void StartDeviceScan();
// 1: one discovery in update; 2: nothing waiting and the scan has stopped;
// 0: nothing waiting yet. With wait, waits up to 100 ms for a discovery.
int PollDevice(DeviceUpdate* update, bool wait);
void StopDeviceScan();
// Connects the peripheral (a scan must have reported it) and enables
// notifications; with wait, blocks up to 8 s for each of the two steps.
bool SubscribeCharacteristic(const wchar_t* deviceId, const wchar_t* serviceUuid,
                             const wchar_t* characteristicUuid, bool wait);
// Takes the oldest notified chunk. With wait and nothing queued, waits up to
// 100 ms for one (also while the link is down, so a polling loop sleeps);
// StopDeviceScan and Quit end the wait early. data may be null.
bool PollData(BLEData* data, bool wait);
void ClearPendingData();
void ReleaseBleSession(const wchar_t* deviceId);
// True while the session SubscribeCharacteristic opened for deviceId is
// connected and subscribed; false once the peripheral disconnected, the session
// was released or replaced, or the adapter left the powered-on state. Lets a
// reader tell an ended session from a quiet one, which PollData cannot.
bool IsBleSessionActive(const wchar_t* deviceId);
// Stops scanning and wakes every waiter; called at shutdown.
void Quit();
