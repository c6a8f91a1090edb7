#pragma once

#include "common/Clock.h"
#include "common/RawPackage.h"
#include "platform/BleLayer.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>

// One open link to the sensor (serial port, Bluetooth LE peripheral or replay
// file) and the reader of its 40-byte frames. Built, read and destroyed by the
// device thread alone; a link never reopens itself and never writes to the sensor.
class ComplexDevice
{
public:
    static constexpr int kFrameSize = 40;
    static constexpr int kHeaderSize = 5;
    static constexpr int kPayloadSize = 32;
    // Most bytes one read skips while it looks for a frame (or, in a text
    // replay, for a digit) before it gives up. About a hundred frames: a reader
    // that joins mid-stream or meets a burst of line noise still finds the next
    // marker in the same read, since the sensor sends one every 40 bytes, while
    // a line or file that never shows one (wrong baud rate, another device on
    // the port, a binary file) cannot hold the caller in one read for good.
    static constexpr int kMaxSkippedBytes = 4096;
    // A Bluetooth LE link closes as soon as the layer reports its session
    // ended; this silence limit is a last resort for a peripheral that stays
    // connected and stops notifying. Stacks report a lost radio link within
    // their supervision timeout (a few seconds, 32 s at the very most), and
    // the stalls of a busy band or a slow sensor stay well below 20 s, so they
    // do not cost a reconnection.
    static constexpr int kBleSilenceMs = 20000;

    // silenceClock times the Bluetooth LE silence limit only; it must outlive the link.
    explicit ComplexDevice(const DeviceDescriptor& descriptor, Clock& silenceClock = Clock::System());
    // Replays only a regular file; anything else (a FIFO, a device) is refused
    // with the reason in openFailure, since reading it would block or never end.
    explicit ComplexDevice(std::string& dataFile);
    ~ComplexDevice();

    ComplexDevice(const ComplexDevice&) = delete;
    ComplexDevice& operator=(const ComplexDevice&) = delete;

    // 1: a payload was read (into raw for model 1 and replays, into fresh for
    // models 2 and 4). Otherwise -1 on a serial or replay link, 0 on Bluetooth LE.
    int GetPackage(RawPackage& raw, NewRawPackage& fresh);

    std::string GetSerial();
    std::string GetHardwareID();
    std::string GetDeviceTypeString();
    int GetDeviceType();

    // Replay pace: about one sample per millisecond while a session records, per 5 ms otherwise.
    void SessionState(bool recording);

    // Reads up to count bytes; -1 when the link is closed or the serial line failed.
    int GetData(char* buffer, int count);

    bool IsReplay() const { return descriptor.port < 0 && descriptor.bleId.empty(); }
    bool IsBle() const { return descriptor.port < 0 && !descriptor.bleId.empty(); }
    // Bluetooth LE: waits up to about 100 ms for the next notification and keeps
    // it pending, so callers with nothing to read need not spin. The link
    // closes as soon as the layer reports its session ended.
    void WaitForData();

    DeviceDescriptor descriptor;
    int serialFd = -1;
    // Bytes read from the serial line ahead of the frame reader: one read()
    // takes what the line holds instead of a call per header and payload.
    uint8_t serialBytes[4096];
    size_t serialStart = 0;
    size_t serialEnd = 0;
    int deviceStatus = 1; // 0 while open
    // Why the link refused to open, for the device log; empty when it opened
    // or failed for a reason the log already tells by the status alone.
    std::string openFailure;
    uint8_t model = 0;
    int serialHigh = 0;
    int serialLow = 0;
    std::string hardwareId;
    uint8_t lastCounter = 0;
    bool counterValid = false;

    // Replay only. The stream reads the descriptor that was checked to be a
    // regular file, so the name cannot be swapped for a FIFO in between.
    class ReplayBuffer final : public std::streambuf
    {
    public:
        void Attach(int fd);

    protected:
        int_type underflow() override;

    private:
        int fd = -1;
        char buffer[4096];
    };
    int replayFd = -1;
    ReplayBuffer replayBuffer;
    std::istream dataFile{&replayBuffer};
    bool textFormat = false;
    int replayDelayMs = 5;
    bool firstRead = true;

private:
    void OpenDeviceLink();
    void OpenReplay(const std::string& path);
    // Ends a replay that has run into something it cannot read.
    int EndReplay();
    void OpenSerial(const std::string& path);
    void Close();
    void FailSerial();

    int FailureResult() const { return IsBle() ? 0 : -1; }
    int ReadSerialFrame(RawPackage& raw, NewRawPackage& fresh);
    int ReadBleFrame(RawPackage& raw, NewRawPackage& fresh);
    int GetTestPackage(RawPackage& raw);
    // Header bytes after the marker; false when the frame is rejected.
    bool TakeHeader(const uint8_t* header);
    bool HasPayload() const { return model == 1 || model == 2 || model == 4; }
    void TakePayload(const uint8_t* payload, RawPackage& raw, NewRawPackage& fresh);

    // Serial: the last two bytes of a marker search that gave up.
    uint8_t searchCarry[2] = {};
    int searchCarryLength = 0;

    // Bluetooth LE bytes that arrived and are not consumed yet. Room for two
    // chunks: before a new chunk is appended at most one partial frame is kept.
    bool PollChunk(bool wait);
    void DropPending(size_t count);
    uint8_t pendingBytes[2 * sizeof(BLEData::data)];
    size_t pendingLength = 0;
    BLEData chunk;
    Clock& clock = Clock::System();
    int64_t lastChunkMs = 0;
};
