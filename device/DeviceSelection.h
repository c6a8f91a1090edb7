#pragma once

#include "common/RawPackage.h"

#include <functional>
#include <string>
#include <vector>

class QString;

// One device found by the start-up search.
struct CandidateDevice
{
    int port = -1;       // -1 for a Bluetooth LE peripheral
    std::wstring bleId;  // empty for a serial port
    std::string label;
};

// The search result: serial candidates first, then Bluetooth LE ones. Label i
// belongs to ports[i] while i < ports.size(), else to bleIds[i - ports.size()].
struct DeviceSelectionData
{
    std::vector<int> ports;
    std::vector<std::string> labels;
    std::vector<std::wstring> bleIds;
};

// Told what the search is doing; the caller shows it and keeps its window alive.
using SearchProgress = std::function<void(const QString& text)>;

// Lists the serial ports of portFolder, scans Bluetooth LE for three seconds
// and keeps the serial ports that send a sensor frame header. Blocks the
// calling (GUI) thread; progress, when given, hears what is being checked.
DeviceSelectionData CollectDeviceSelectionData(const SearchProgress& progress, const std::string& portFolder = "/dev");

DeviceSelectionData ToSelectionData(const std::vector<CandidateDevice>& candidates);

// Whether the serial device at path sends a sensor frame header within
// 1800 ms of being set up as the frame reader sets it up.
bool ProbeSerialSensor(const std::string& path);
