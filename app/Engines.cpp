/*
 * Shuts down whatever part of a run was started: stop() skips engines that were never created,
 * waits for each one that exists and reports it through stopped() before turning to the next. The
 * destructor calls stop() first, so no engine is freed while it still runs.
 */
#include "app/Engines.h"

#include "device/DeviceEngine.h"
#include "hrv/HRVEngine.h"
#include "platform/BleLayer.h"
#include "recording/SaverEngine.h"

#include <QCoreApplication>

Engines::Engines() = default;

Engines::~Engines()
{
    stop();
    m_hrv.reset();
    m_saver.reset();
    m_device.reset();
}

DeviceEngine& Engines::startDevice(const DeviceDescriptor& descriptor, const std::string& dataFile, bool log)
{
    m_device = std::make_unique<DeviceEngine>(descriptor, dataFile, log);
    return *m_device;
}

void Engines::startRecording(DetectorLog& database, const std::wstring& sessionsFolder)
{
    m_saver = std::make_unique<SaverEngine>(&database, sessionsFolder);
    m_hrv = std::make_unique<HRVEngine>(&database);
}

void Engines::stopped(const char* what)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    if (onStopped)
        onStopped(what);
}

void Engines::stop()
{
    if (m_stopped)
        return;
    // Set before the waits, because stopped() dispatches events and a handler among them may call
    // stop() again.
    m_stopped = true;
    if (m_device) {
        m_device->StopAndWait();
        stopped("device");
    }
    if (m_saver) {
        m_saver->StopAndWait();
        stopped("saver");
    }
    if (m_hrv) {
        m_hrv->StopAndWait();
        stopped("hrv");
    }
    Quit();
    stopped("bluetooth");
}
