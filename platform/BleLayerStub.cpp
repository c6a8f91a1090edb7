/*
 * Does no Bluetooth work: a poll zeroes the caller's buffer and finds nothing, and subscribing
 * fails.
 */
#include "platform/BleLayer.h"

#include <cstring>

void StartDeviceScan() {}
int PollDevice(DeviceUpdate* update, bool)
{
    if (update)
        std::memset(update, 0, sizeof(*update));
    // With 0 a caller would keep waiting for a discovery.
    return 2;
}
void StopDeviceScan() {}
bool SubscribeCharacteristic(const wchar_t*, const wchar_t*, const wchar_t*, bool) { return false; }
bool PollData(BLEData* data, bool)
{
    if (data)
        std::memset(data, 0, sizeof(*data));
    return false;
}
void ClearPendingData() {}
void ReleaseBleSession(const wchar_t*) {}
void Quit() {}
