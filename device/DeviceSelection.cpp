/*
 * Finds the sensors to offer at start-up. Serial ports are listed first, then Bluetooth LE
 * peripherals are collected in a timed scan, and only after that is each serial port opened and
 * probed for live frames. Bluetooth LE entries skip the probe and need only a name. The survivors
 * are finally split into parallel arrays in which serial entries come first.
 */
#include "device/DeviceSelection.h"

#include "device/ComAdapter.h"
#include "platform/BleLayer.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kScanTime = std::chrono::milliseconds(3000);
constexpr auto kScanPollSleep = std::chrono::milliseconds(25);
// Spent on each silent port in turn, so four of them add about 7.2 seconds to the search.
constexpr auto kProbeTime = std::chrono::milliseconds(1799);
constexpr auto kProbeSleep = std::chrono::milliseconds(5);
constexpr std::size_t kIdCompareLength = 100;
constexpr uint8_t kFrameLength = 40;

struct BleEntry
{
    std::wstring id;
    std::wstring name;
};

void ShowProgress(const SearchProgress& progress, const QString& text)
{
    if (progress)
        progress(text);
}

// Merges updates into one entry per peripheral, in the order first heard. An id can arrive before
// its name, so unnamed entries stay in the list and the caller drops those that never got one.
std::vector<BleEntry> ScanBle()
{
    std::vector<BleEntry> entries;
    StartDeviceScan();
    const auto deadline = Clock::now() + kScanTime;
    for (;;) {
        DeviceUpdate update;
        std::memset(&update, 0, sizeof update);
        const int result = PollDevice(&update, false);
        // 2 ends the scan at once, 0 means nothing is waiting, and any other value is handled as
        // an update.
        if (result == 2)
            break;
        if (result == 0) {
            if (Clock::now() > deadline) {
                StopDeviceScan();
                break;
            }
            std::this_thread::sleep_for(kScanPollSleep);
            continue;
        }
        // Ids that differ only in letter case count as the same peripheral; at most the first 100
        // characters are compared.
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const BleEntry& e) {
            return wcsncasecmp(e.id.c_str(), update.id, kIdCompareLength) == 0;
        });
        if (entry == entries.end()) {
            entries.push_back(BleEntry{update.id, {}});
            // push_back may move the storage, so the iterator has to be taken again.
            entry = entries.end() - 1;
        }
        // An update without a name must not wipe out one received earlier.
        if (update.hasName)
            entry->name = update.name;
        // Tested here as well as in the idle branch, because a steady stream of updates would
        // never reach that one.
        if (Clock::now() > deadline) {
            StopDeviceScan();
            break;
        }
    }
    return entries;
}

std::string ToUtf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

bool IsMarker(const uint8_t* last3)
{
    return std::memcmp(last3, "BFA", 3) == 0 || std::memcmp(last3, "OVS", 3) == 0;
}

}

bool ProbeSerialSensor(const std::string& path)
{
    if (path.empty())
        return false;
    const int fd = OpenSensorLine(path);
    if (fd < 0)
        return false;
    // Time spent opening the line is not counted against the probe.
    const auto flushed = Clock::now();

    uint8_t last3[3] = {0, 0, 0};
    std::size_t seen = 0;
    bool synced = false;
    uint8_t header[5] = {0, 0, 0, 0, 0};
    std::size_t headerBytes = 0;
    bool found = false;
    while (Clock::now() - flushed <= kProbeTime) {
        uint8_t byte = 0;
        const ssize_t n = ::read(fd, &byte, 1);
        // No byte yet or an interrupted call: wait and retry. Other read errors end the probe with
        // false.
        if (n == 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))) {
            std::this_thread::sleep_for(kProbeSleep);
            continue;
        }
        if (n < 0)
            break;
        if (!synced) {
            last3[0] = last3[1];
            last3[1] = last3[2];
            last3[2] = byte;
            // The window slides by one byte, so a marker is found at any offset: after x, B, F, A
            // the fourth byte completes BFA.
            synced = ++seen >= 3 && IsMarker(last3);
            continue;
        }
        header[headerBytes++] = byte;
        if (headerBytes == sizeof header) {
            // The first marker decides the result: the third byte after it must be 40.
            found = header[2] == kFrameLength;
            break;
        }
    }
    ::close(fd);
    return found;
}

DeviceSelectionData CollectDeviceSelectionData(const SearchProgress& progress, const std::string& portFolder)
{
    std::vector<CandidateDevice> candidates;

    std::vector<int> ports;
    GetSystemCOMPorts(ports, portFolder);
    std::sort(ports.begin(), ports.end());
    for (int port : ports) {
        CandidateDevice candidate;
        candidate.port = port;
        candidate.label = GetSystemCOMPortPath(port);
        if (candidate.label.empty())
            candidate.label = "Serial " + std::to_string(port);
        candidates.push_back(std::move(candidate));
    }

    for (const BleEntry& entry : ScanBle()) {
        if (entry.name.size() < 2)
            continue;
        CandidateDevice candidate;
        candidate.bleId = entry.id;
        // Names are shown and stored as UTF-8; plain ASCII names are unchanged.
        candidate.label = ToUtf8(entry.name);
        candidates.push_back(std::move(candidate));
    }

    const QString searching = QCoreApplication::translate("main", "Searching for Vantrel devices...");
    std::vector<CandidateDevice> kept;
    for (CandidateDevice& candidate : candidates) {
        // Peripherals are kept without being opened.
        if (!candidate.bleId.empty()) {
            kept.push_back(std::move(candidate));
            continue;
        }
        ShowProgress(progress, searching + QLatin1Char('\n') + QCoreApplication::translate("main", "Checking")
                                   + QLatin1Char(' ') + QString::fromStdString(candidate.label));
        // The path is looked up again because the label may be the "Serial n" fallback; an empty
        // path fails the probe.
        if (ProbeSerialSensor(GetSystemCOMPortPath(candidate.port)))
            kept.push_back(std::move(candidate));
    }

    ShowProgress(progress, searching + QLatin1Char('\n') + QCoreApplication::translate("main", "Found")
                               + QLatin1Char(' ') + QString::number(kept.size()) + QLatin1Char(' ')
                               + QCoreApplication::translate("main", "device(s)"));
    return ToSelectionData(kept);
}

DeviceSelectionData ToSelectionData(const std::vector<CandidateDevice>& candidates)
{
    DeviceSelectionData data;
    std::vector<std::string> bleLabels;
    // Serial 3, peripheral A, serial 5 gives ports {3, 5}, bleIds {A} and labels in the order 3,
    // 5, A.
    for (const CandidateDevice& candidate : candidates) {
        if (!candidate.bleId.empty()) {
            data.bleIds.push_back(candidate.bleId);
            bleLabels.push_back(candidate.label);
        } else {
            data.ports.push_back(candidate.port);
            data.labels.push_back(candidate.label);
        }
    }
    // Serial labels first, so that label i lines up with ports[i].
    data.labels.insert(data.labels.end(), bleLabels.begin(), bleLabels.end());
    return data;
}
