/*
 * Runs one worker thread that connects to the sensor or replay file, identifies it, delivers its
 * packets to the listener and starts over when the link ends, until stop is set. Each attempt
 * builds a new ComplexDevice, probes it for one packet, publishes the identity and then stays in
 * the receive loop. Callers on other threads read the identity as a copy taken under the mutex,
 * while listener calls come from the worker with that mutex released. Short gaps in the sensor's
 * packet counter are filled with interpolated packets.
 */
#include "device/DeviceEngine.h"

#include "common/Clock.h"
#include "common/WinShims.h"
#include "device/ComplexDevice.h"

#include <cstring>
#include <memory>

namespace {

constexpr int kSerialSettleMs = 4500;
constexpr int kBleSettleMs = 1000;
constexpr int kProbeMs = 8000;
// A replay attempt that fails (no file, nothing to read) would otherwise be
// followed by the next one at once.
constexpr int kFailedReplayPauseMs = 1000;

// Little-endian and byte by byte, so fields at odd offsets such as 17 and 29 need no alignment:
// bytes 0x34, 0x12 give 0x1234.
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Write16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// One value inside a packet, by byte offset; width 2 is read as a little-endian number, any other
// width as a single byte.
struct Field
{
    uint8_t offset;
    uint8_t width;
};

// Every field but the counter; the unnamed single bytes take part as well.
constexpr Field kRawFields[] = {
    {0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}, {8, 2}, {10, 1}, {11, 1}, {12, 2}, {14, 1},
    {15, 1}, {16, 1}, {17, 2}, {19, 1}, {20, 1}, {21, 1}, {22, 2}, {24, 2}, {26, 2}, {28, 1}, {29, 2},
};
// The twelve channels, mm and spo2; the hardware id and the counter stay the previous one's.
constexpr Field kNewRawFields[] = {
    {0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2},
    {16, 2}, {18, 2}, {20, 2}, {22, 2}, {24, 1}, {25, 1},
};

// Packet k of h - 1 between previous and current: ((h - k) * P + k * C) / h per field.
template <typename Package, size_t N>
Package Interpolate(const Package& previous, const Package& current, int k, int h, const Field (&fields)[N])
{
    // Starting from a copy of the previous packet is what keeps its value in every byte the field
    // table leaves out.
    Package out = previous;
    const auto* p = reinterpret_cast<const uint8_t*>(&previous);
    const auto* c = reinterpret_cast<const uint8_t*>(&current);
    auto* o = reinterpret_cast<uint8_t*>(&out);
    for (const Field& f : fields) {
        if (f.width == 2) {
            // With P = 100, C = 200 and h = 4, k = 1, 2, 3 give 125, 150, 175. The division
            // truncates. Callers keep 0 < k < h, so h - k never goes negative before it turns
            // unsigned.
            const unsigned v = ((h - k) * unsigned(Read16(p + f.offset)) + k * unsigned(Read16(c + f.offset))) / unsigned(h);
            Write16(o + f.offset, static_cast<uint16_t>(v));
        } else {
            o[f.offset] = static_cast<uint8_t>(((h - k) * unsigned(p[f.offset]) + k * unsigned(c[f.offset])) / unsigned(h));
        }
    }
    return out;
}

}

void ReadDeviceData(DeviceEngine* engine)
{
    if (engine)
        engine->Run();
}

// The port is tested first, as in ComplexDevice, so port 0 counts as a port and a descriptor with
// both names the port.
void LogDeviceTarget(Logger& logger, const DeviceDescriptor& descriptor)
{
    if (descriptor.port >= 0) {
        logger.LogErrorMessage("COM port - ");
        logger.LogValue(descriptor.port);
    } else if (!descriptor.bleId.empty()) {
        logger.LogErrorMessage("BLE device");
    } else {
        logger.LogErrorMessage("file source");
    }
}

DeviceEngine::DeviceEngine(const DeviceDescriptor& descriptor_, const std::string& dataFile_, bool log,
                           Clock& clock_)
    : clock(clock_)
    , descriptor(descriptor_)
    , dataFile(dataFile_)
{
    if (log)
        logger.file = CreateFileW(L"Orvane.log", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    logger.LogErrorMessage("Orvane is started, ");
    LogDeviceTarget(logger, descriptor);
    logger.LogErrorMessage(", file - ");
    logger.LogErrorMessage(dataFile);
    logger.LogErrorMessage(", time - ");
    logger.LogCurrentTime();
    logger.LogErrorMessage("\n");
    // Started last, because the worker writes to the same logger and must find the file open and
    // the start line complete.
    thread = std::thread(ReadDeviceData, this);
}

DeviceEngine::~DeviceEngine()
{
    // The worker has to be joined before the closing lines are written and the file is closed,
    // since it logs until it returns.
    StopAndWait();
    logger.LogErrorMessage("Orvane is stopped - ");
    logger.LogCurrentTime();
    logger.LogErrorMessage("\n");
    if (!IsNoFile(logger.file))
        std::fclose(logger.file);
    logger.file = nullptr;
}

// May be called repeatedly, as the destructor does after an explicit stop. Not from a listener
// call, though: that runs on the worker, which cannot join itself.
void DeviceEngine::StopAndWait()
{
    {
        // Setting stop under pauseMutex keeps Pause from testing it, missing the notification and
        // then sleeping its full time.
        std::lock_guard lock(pauseMutex);
        stop = true;
    }
    pauseWake.notify_all();
    if (thread.joinable())
        thread.join();
}

DeviceIdentity DeviceEngine::Snapshot() const
{
    std::lock_guard lock(mutex);
    return identity;
}

bool DeviceEngine::IsConnected() const
{
    // A replay reports itself connected whatever the worker is doing, and the serial and type
    // below are fixed in the same way.
    if (IsReplayMode())
        return true;
    return Snapshot().connected;
}

std::string DeviceEngine::GetSerial()
{
    if (IsReplayMode())
        return "999999";
    return Snapshot().serial;
}

std::string DeviceEngine::GetHardwareType() const
{
    if (IsReplayMode())
        return "Biofeedback";
    return Snapshot().hardwareType;
}

std::string DeviceEngine::GetHardwareId()
{
    return Snapshot().hardwareId;
}

void DeviceEngine::Pause(int ms)
{
    std::unique_lock lock(pauseMutex);
    // The condition reads stop, so a pause of several seconds need not delay shutdown.
    clock.WaitFor(lock, pauseWake, ms, [this] { return stop.load(); });
}

// "<text>, <target>, time - <stamp>\n"
void DeviceEngine::LogLine(const char* text)
{
    logger.LogErrorMessage(text);
    LogDeviceTarget(logger, descriptor);
    logger.LogErrorMessage(", time - ");
    logger.LogCurrentTime();
    logger.LogErrorMessage("\n");
}

void DeviceEngine::Run()
{
    while (!stop) {
        LogLine("Connecting to the device, ");
        accepted = false;

        const bool deviceLink = descriptor.port >= 0 || !descriptor.bleId.empty();
        std::unique_ptr<ComplexDevice> link;
        if (deviceLink) {
            link = std::make_unique<ComplexDevice>(descriptor, clock);
        } else {
            // The replay constructor takes a non-const reference, so it is handed a local copy.
            std::string path = dataFile;
            link = std::make_unique<ComplexDevice>(path);
        }
        if (!link->openFailure.empty())
            LogLine((link->openFailure + ", ").c_str());

        // Serial adapters and peripherals need a moment after opening before frames flow.
        if (descriptor.port >= 0)
            Pause(kSerialSettleMs);
        else if (!descriptor.bleId.empty())
            Pause(kBleSettleMs);

        if (!stop) {
            RawPackage scratchRaw{};
            NewRawPackage scratchFresh{};
            const int64_t probeStart = clock.NowMs();
            // The probed packet only identifies the sensor; it is not delivered.
            while (!stop) {
                const int result = link->GetPackage(scratchRaw, scratchFresh);
                if (result == 1) {
                    const int type = link->GetDeviceType();
                    // Types 2 and 3 are models 1 and 2; replays count as model 1. A model-4 frame
                    // also returns 1 but has type 6, so it ends the probe unaccepted.
                    accepted = type == 2 || type == 3;
                    break;
                }
                // A link that failed to open has a nonzero status from the start and leaves here
                // after its first read.
                if (link->deviceStatus != 0) {
                    logger.LogErrorMessage("Wrong device status - ");
                    logger.LogValue(link->deviceStatus);
                    logger.LogErrorMessage(", ");
                    LogLine("");
                    break;
                }
                // Checked after a read, so the probe can overrun the limit by one read. Until then
                // a serial search that found no marker is simply tried again.
                if (clock.NowMs() - probeStart >= kProbeMs)
                    break;
                if (result == 0)
                    link->WaitForData();
            }
        }

        if (accepted) {
            attemptSerial = link->GetSerial();
            attemptType = link->GetDeviceTypeString();
            attemptHardwareId = link->GetHardwareID();
            logger.LogErrorMessage("Device is connected, ");
            LogDeviceTarget(logger, descriptor);
            logger.LogErrorMessage(", serial - ");
            logger.LogErrorMessage(attemptSerial);
            logger.LogErrorMessage(", time - ");
            logger.LogCurrentTime();
            logger.LogErrorMessage("\n");
            {
                // All four values change under one lock, so a snapshot never mixes two attempts.
                std::lock_guard lock(mutex);
                identity.connected = true;
                identity.serial = attemptSerial;
                identity.hardwareType = attemptType;
                identity.hardwareId = attemptHardwareId;
            }
            ReceiveData(link.get());
            std::lock_guard lock(mutex);
            // Only the flag falls; serial, type and hardware id keep the last sensor's values
            // until another is accepted.
            identity.connected = false;
        } else {
            LogLine("Device isn't connected, ");
        }

        const bool replayLink = link->IsReplay();
        // Closes the port or session before any pause and before the next attempt opens it again,
        // hence the replay flag is read first.
        link.reset();
        if (!accepted && replayLink)
            Pause(kFailedReplayPauseMs);
    }
}

// Returns when the link's status turns nonzero or stop is set.
void DeviceEngine::ReceiveData(ComplexDevice* link)
{
    RawPackage raw{};
    NewRawPackage fresh{};
    RawPackage previousRaw{};
    NewRawPackage previousFresh{};
    uint8_t previousCounter = 0;
    bool havePrevious = false;
    bool fillArmed = false;

    for (;;) {
        if (link->deviceStatus != 0) {
            LogLine("Device is dissconnected, ");
            return;
        }
        if (sessionStateRequested)
            link->SessionState(sessionActive);

        const int result = link->GetPackage(raw, fresh);
        // Loaded once per pass, so the null test and all calls of this pass use the same listener.
        PackageNotify* const target = listener.load();

        // The end of a replay leaves the status at 0, so the loop goes on and the listener is told
        // again on each pass until stop.
        if (result == -1 && link->IsReplay()) {
            if (target)
                target->EndOfPresavedData();
        } else if (result == 1 && target && link->GetDeviceType() != 2 && link->GetDeviceType() != 3) {
            // A model-4 frame fills the newer record only; handing over the older
            // one would repeat the previous sample as a new one. Dropped like a
            // rejected frame.
        } else if (result == 1 && target) {
            const int type = link->GetDeviceType();
            // Copies of what was read: the listener gets references and may change them.
            const RawPackage readRaw = raw;
            const NewRawPackage readFresh = fresh;
            // Replays never set counterValid, so nothing is filled in for them.
            if (havePrevious && link->counterValid) {
                // The mask handles the wrap of the one-byte counter: from 254 to 1 is (1 - 254) &
                // 0xFF = 3.
                const int step = (link->lastCounter - previousCounter) & 0xFF;
                // Only a clean step of one arms the filling, so the first gap
                // after connecting is not bridged from an unrelated frame.
                if (!fillArmed) {
                    fillArmed = step == 1;
                } else if (step >= 2 && step <= 4) {
                    // Counter 10 followed by 13 is a step of 3: two packets are made, k = 1 and 2,
                    // and delivered before the one read, which keeps the order in time. A repeat
                    // (0) or a step above 4 is not filled.
                    for (int k = 1; k < step; ++k) {
                        if (type == 3) {
                            NewRawPackage filled = Interpolate(previousFresh, readFresh, k, step, kNewRawFields);
                            target->NewNewRawPackage(filled, nullptr);
                        } else {
                            RawPackage filled = Interpolate(previousRaw, readRaw, k, step, kRawFields);
                            target->NewPackage(filled, nullptr);
                        }
                    }
                }
            }
            if (type == 3)
                target->NewNewRawPackage(fresh, nullptr);
            else
                target->NewPackage(raw, nullptr);

            // Taken from the copies, so changes made by the listener do not leak into the next
            // interpolation.
            previousRaw = readRaw;
            previousFresh = readFresh;
            if (link->counterValid)
                previousCounter = link->lastCounter;
            havePrevious = true;
        } else if (result == 0) {
            link->WaitForData();
        }

        if (stop) {
            // The last read may have closed the link, and returning here skips the check at the
            // top of the loop that would log it.
            if (link->deviceStatus != 0)
                LogLine("Device is dissconnected, ");
            return;
        }
    }
}
