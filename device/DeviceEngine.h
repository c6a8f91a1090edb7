#pragma once

#include "common/Clock.h"
#include "common/Logger.h"
#include "common/DeviceIdentity.h"
#include "common/PackageNotify.h"
#include "common/RawPackage.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class ComplexDevice;

// Owns the device thread: connects the chosen sensor (or replays a data file),
// accepts device types 2 and 3 only, and hands every packet to the listener,
// filling gaps of up to three lost frames. Tries again whenever a link ends.
class DeviceEngine
{
public:
    // log: keep Orvane.log in the current folder (created afresh). Pauses, the
    // probe limit and the Bluetooth LE silence limit run on clock, which must
    // outlive the engine.
    DeviceEngine(const DeviceDescriptor& descriptor, const std::string& dataFile, bool log,
                 Clock& clock = Clock::System());
    ~DeviceEngine();

    DeviceEngine(const DeviceEngine&) = delete;
    DeviceEngine& operator=(const DeviceEngine&) = delete;

    void StopAndWait();

    bool IsConnected() const;
    std::string GetSerial();
    std::string GetHardwareType() const;
    std::string GetHardwareId();

    // Written by the main window. The listener must stay valid while it is set;
    // it is called on the device thread, and the next frame is read only after it returns.
    std::atomic<PackageNotify*> listener{nullptr};
    // Set at session start and stop and left set; sessionActive while a session records.
    std::atomic<bool> sessionStateRequested{false};
    std::atomic<bool> sessionActive{false};

    void Run();
    void ReceiveData(ComplexDevice* link);

private:
    bool IsReplayMode() const { return !dataFile.empty() && descriptor.port < 0 && descriptor.bleId.empty(); }
    DeviceIdentity Snapshot() const;
    // Sleeps up to ms, waking early when the engine is stopped.
    void Pause(int ms);
    void LogLine(const char* text);

    Clock& clock;
    std::thread thread;
    std::atomic<bool> stop{false};

    // Guards identity only.
    mutable std::mutex mutex;
    DeviceIdentity identity;

    // Lets Pause wake on stop; never held together with mutex.
    std::mutex pauseMutex;
    std::condition_variable pauseWake;

    DeviceDescriptor descriptor;
    std::string dataFile;
    Logger logger;

    // The attempt under way.
    bool accepted = false;
    std::string attemptSerial;
    std::string attemptType;
    std::string attemptHardwareId;
};

// The device thread's entry.
void ReadDeviceData(DeviceEngine* engine);
// "COM port - <n>", "BLE device" or "file source".
void LogDeviceTarget(Logger& logger, const DeviceDescriptor& descriptor);
