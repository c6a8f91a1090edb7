#pragma once

#include "common/RawPackage.h"

#include <functional>
#include <memory>
#include <string>

class DetectorLog;
class DeviceEngine;
class HRVEngine;
class SaverEngine;

// Owns the engine threads of a run. They are started in the order start-up
// needs them (device first, then saver and HRV) and stopped device, saver,
// HRV, after which the Bluetooth LE layer ends; then they are destroyed in
// reverse order of construction. Whoever the engines report to must outlive
// stop(), not the engines.
class Engines
{
public:
    Engines();
    ~Engines();

    Engines(const Engines&) = delete;
    Engines& operator=(const Engines&) = delete;

    // log: keep the device log Orvane.log in the current folder.
    DeviceEngine& startDevice(const DeviceDescriptor& descriptor, const std::string& dataFile, bool log);
    // sessionsFolder ends with a separator.
    void startRecording(DetectorLog& database, const std::wstring& sessionsFolder);

    DeviceEngine* device() const { return m_device.get(); }
    SaverEngine* saver() const { return m_saver.get(); }
    HRVEngine* hrv() const { return m_hrv.get(); }

    // Stops every thread in order; events queued by one engine are delivered
    // before the next stops. Only the first call does anything.
    void stop();

    // Told "device", "saver", "hrv" and "bluetooth" as each has stopped.
    std::function<void(const char* what)> onStopped;

private:
    void stopped(const char* what);

    std::unique_ptr<DeviceEngine> m_device;
    std::unique_ptr<SaverEngine> m_saver;
    std::unique_ptr<HRVEngine> m_hrv;
    bool m_stopped = false;
};
