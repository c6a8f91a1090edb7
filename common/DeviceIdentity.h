#pragma once

#include <string>

// Snapshot of the connected sensor; the texts stay after it disconnects.
struct DeviceIdentity
{
    bool connected = false;
    std::string serial;
    std::string hardwareType;
    std::string hardwareId;
};
