#include "device/ComplexDevice.h"

#include "device/ComAdapter.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const wchar_t* const kServiceUuid = L"0000ffa0-0000-1000-8000-00805f9b34fb";
const wchar_t* const kCharacteristicUuid = L"0000ffa1-0000-1000-8000-00805f9b34fb";

constexpr int kSerialSilenceMs = 1000;
constexpr int kSerialPollSleepMs = 5;
// A sensor sends a marker every 17 ms; a search that found none in a second
// of bytes arriving is on the wrong line (a slow wrong baud rate would take
// many seconds to fill the byte bound), so it gives up as a silent line does.
constexpr int kMarkerSearchMs = kSerialSilenceMs;

// Replays hand out this many zero samples first in the life of the program,
// so the beat detector starts from a flat line.
constexpr int kReplayLeadingZeros = 300;
int counter = 0;

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool IsMarker(uint8_t a, uint8_t b, uint8_t c)
{
    return (a == 'B' && b == 'F' && c == 'A') || (a == 'O' && b == 'V' && c == 'S');
}

}

ComplexDevice::ComplexDevice(const DeviceDescriptor& descriptor_, Clock& silenceClock)
    : descriptor(descriptor_)
    , clock(silenceClock)
{
    OpenDeviceLink();
}

ComplexDevice::ComplexDevice(std::string& path)
{
    textFormat = path.size() >= 4 && path.compare(path.size() - 4, 4, ".txt") == 0;
    OpenReplay(path);
}

ComplexDevice::~ComplexDevice()
{
    Close();
    if (replayFd >= 0) {
        replayBuffer.Attach(-1);
        ::close(replayFd);
        replayFd = -1;
    }
}

void ComplexDevice::OpenReplay(const std::string& path)
{
    // A missing file is created empty. Opening never blocks: a FIFO without a
    // writer or a terminal would otherwise hold the device thread in open().
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A FIFO or a device blocks a read or never ends (/dev/zero).
        ::close(fd);
        openFailure = "Data file is not a regular file";
        return;
    }
    replayFd = fd;
    replayBuffer.Attach(fd);
    dataFile.clear();
    deviceStatus = 0;
}

int ComplexDevice::EndReplay()
{
    dataFile.setstate(std::ios::failbit);
    return -1;
}

void ComplexDevice::ReplayBuffer::Attach(int fd_)
{
    fd = fd_;
    setg(buffer, buffer, buffer);
}

ComplexDevice::ReplayBuffer::int_type ComplexDevice::ReplayBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (fd < 0)
        return traits_type::eof();
    ssize_t n;
    do {
        n = ::read(fd, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    if (n <= 0)
        return traits_type::eof();
    setg(buffer, buffer, buffer + n);
    return traits_type::to_int_type(*gptr());
}

void ComplexDevice::Close()
{
    if (serialFd >= 0) {
        ::close(serialFd);
        serialFd = -1;
    }
    serialStart = serialEnd = 0;
    pendingLength = 0;
    if (!descriptor.bleId.empty())
        ReleaseBleSession(descriptor.bleId.c_str());
}

void ComplexDevice::OpenDeviceLink()
{
    if (descriptor.port >= 0) {
        const std::string path = GetSystemCOMPortPath(descriptor.port);
        if (!path.empty())
            OpenSerial(path);
    } else if (!descriptor.bleId.empty()) {
        ReleaseBleSession(descriptor.bleId.c_str());
        ClearPendingData();
        if (SubscribeCharacteristic(descriptor.bleId.c_str(), kServiceUuid, kCharacteristicUuid, true)) {
            deviceStatus = 0;
            lastChunkMs = clock.NowMs();
        }
    }
}

void ComplexDevice::OpenSerial(const std::string& path)
{
    const int fd = OpenSensorLine(path);
    if (fd < 0)
        return;
    serialFd = fd;
    serialStart = serialEnd = 0;
    deviceStatus = 0;
}

void ComplexDevice::FailSerial()
{
    Close();
    deviceStatus = 1;
}

int ComplexDevice::GetData(char* buffer, int count)
{
    if (deviceStatus != 0)
        return -1;

    if (serialFd >= 0) {
        const int64_t start = NowMs();
        int got = 0;
        while (got < count) {
            if (serialStart < serialEnd) {
                const size_t take = std::min(serialEnd - serialStart, static_cast<size_t>(count - got));
                std::memcpy(buffer + got, serialBytes + serialStart, take);
                serialStart += take;
                got += static_cast<int>(take);
                continue;
            }
            const ssize_t n = ::read(serialFd, serialBytes, sizeof serialBytes);
            if (n > 0) {
                serialStart = 0;
                serialEnd = static_cast<size_t>(n);
                continue;
            }
            // With VTIME set an empty line answers EAGAIN; 0 means the line hung up
            // (adapter unplugged, pty closed), which no waiting will cure.
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                if (NowMs() - start <= kSerialSilenceMs) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(kSerialPollSleepMs));
                    continue;
                }
                if (got > 0)
                    return got;
            }
            // Silence without a byte, a hang-up or a read error.
            FailSerial();
            return -1;
        }
        return got;
    }

    if (descriptor.bleId.empty())
        return -1;
    int got = 0;
    while (got < count) {
        if (pendingLength == 0 && !PollChunk(false))
            break;
        const size_t take = std::min(pendingLength, static_cast<size_t>(count - got));
        std::memcpy(buffer + got, pendingBytes, take);
        DropPending(take);
        got += static_cast<int>(take);
    }
    return got;
}

bool ComplexDevice::PollChunk(bool wait)
{
    if (!PollData(&chunk, wait)) {
        // An ended session (peripheral gone, session released) closes the link
        // at once, so the engine reconnects without waiting out any silence.
        if (!IsBleSessionActive(descriptor.bleId.c_str()) || clock.NowMs() - lastChunkMs > kBleSilenceMs) {
            Close();
            deviceStatus = 1;
        }
        return false;
    }
    lastChunkMs = clock.NowMs();
    size_t length = std::min<size_t>(chunk.length, sizeof(chunk.data));
    // Never reached while whole frames are taken out before polling; kept so a
    // misbehaving layer cannot overrun the buffer: the oldest bytes give way.
    if (pendingLength + length > sizeof(pendingBytes))
        DropPending(pendingLength + length - sizeof(pendingBytes));
    std::memcpy(pendingBytes + pendingLength, chunk.data, length);
    pendingLength += length;
    return true;
}

void ComplexDevice::DropPending(size_t count)
{
    if (count >= pendingLength) {
        pendingLength = 0;
        return;
    }
    std::memmove(pendingBytes, pendingBytes + count, pendingLength - count);
    pendingLength -= count;
}

void ComplexDevice::WaitForData()
{
    if (!IsBle() || deviceStatus != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kSerialPollSleepMs));
        return;
    }
    // A rejected header can leave whole frames pending; they are read first.
    if (pendingLength >= kFrameSize)
        return;
    PollChunk(true);
}

int ComplexDevice::GetPackage(RawPackage& raw, NewRawPackage& fresh)
{
    if (IsReplay()) {
        model = 1;
        return GetTestPackage(raw);
    }
    if (IsBle())
        return ReadBleFrame(raw, fresh);
    return ReadSerialFrame(raw, fresh);
}

bool ComplexDevice::TakeHeader(const uint8_t* header)
{
    if (header[2] != kFrameSize)
        return false;
    model = header[4];
    serialHigh = header[0];
    serialLow = header[1];
    return true;
}

void ComplexDevice::TakePayload(const uint8_t* payload, RawPackage& raw, NewRawPackage& fresh)
{
    if (model == 1) {
        std::memcpy(&raw, payload, sizeof raw);
    } else {
        std::memcpy(&fresh, payload, sizeof fresh);
        char text[16];
        int used = 0;
        for (int i = 26; i <= 30; ++i)
            used += std::snprintf(text + used, sizeof text - static_cast<size_t>(used), "%x", payload[i]);
        hardwareId.assign(text, static_cast<size_t>(used));
    }
    lastCounter = payload[kPayloadSize - 1];
    counterValid = true;
}

int ComplexDevice::ReadSerialFrame(RawPackage& raw, NewRawPackage& fresh)
{
    uint8_t window[3];
    const int carried = searchCarryLength;
    std::memcpy(window + 1, searchCarry, static_cast<size_t>(carried));
    searchCarryLength = 0;
    if (carried < 2 && GetData(reinterpret_cast<char*>(window + 1 + carried), 2 - carried) != 2 - carried)
        return FailureResult();
    // Bounded in bytes and time so the caller gets back to its stop flag and
    // its own time limits while a line streams bytes without any marker.
    const int64_t searchStart = NowMs();
    int skipped = -1;
    do {
        if (++skipped > kMaxSkippedBytes || NowMs() - searchStart > kMarkerSearchMs) {
            // The last two bytes may begin a marker; the next read starts with them.
            std::memcpy(searchCarry, window + 1, 2);
            searchCarryLength = 2;
            return FailureResult();
        }
        window[0] = window[1];
        window[1] = window[2];
        if (GetData(reinterpret_cast<char*>(window + 2), 1) != 1)
            return FailureResult();
    } while (!IsMarker(window[0], window[1], window[2]));

    // A short header or payload is a failed read: the frame is dropped whole
    // and the next call resynchronises, so no packet carries stale bytes.
    uint8_t header[kHeaderSize] = {};
    if (GetData(reinterpret_cast<char*>(header), kHeaderSize) != kHeaderSize)
        return FailureResult();
    if (!TakeHeader(header) || !HasPayload())
        return FailureResult();

    uint8_t payload[kPayloadSize];
    if (GetData(reinterpret_cast<char*>(payload), kPayloadSize) != kPayloadSize)
        return FailureResult();
    TakePayload(payload, raw, fresh);
    return 1;
}

int ComplexDevice::ReadBleFrame(RawPackage& raw, NewRawPackage& fresh)
{
    if (deviceStatus != 0)
        return FailureResult();
    // Bytes stay pending until a whole frame is there, so a frame split over
    // several notifications is read whole. Skipping is bounded as on a serial
    // line: a peripheral streaming junk as fast as it is read cannot hold the call.
    size_t skipped = 0;
    for (;;) {
        size_t at = 0;
        while (at + 3 <= pendingLength && !IsMarker(pendingBytes[at], pendingBytes[at + 1], pendingBytes[at + 2]))
            ++at;
        // Without a marker, at stops two bytes short of the end: they may be
        // the start of one.
        const bool found = at + 3 <= pendingLength;
        DropPending(at);
        skipped += at;
        if (skipped > static_cast<size_t>(kMaxSkippedBytes))
            return FailureResult();
        if (found) {
            if (pendingLength >= 3 + kHeaderSize) {
                if (!TakeHeader(pendingBytes + 3) || !HasPayload()) {
                    DropPending(3 + kHeaderSize);
                    return FailureResult();
                }
                if (pendingLength >= kFrameSize) {
                    TakePayload(pendingBytes + 3 + kHeaderSize, raw, fresh);
                    DropPending(kFrameSize);
                    return 1;
                }
            }
        }
        if (!PollChunk(false))
            return FailureResult();
    }
}

int ComplexDevice::GetTestPackage(RawPackage& raw)
{
    if (firstRead)
        firstRead = false;
    else if (replayDelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(replayDelayMs));

    // A stream that stopped converting (a token that is no number) ends the
    // replay as the end of the file does.
    if (replayFd < 0 || dataFile.eof() || dataFile.fail())
        return -1;

    if (counter < kReplayLeadingZeros) {
        raw.bvp = 0;
        ++counter;
        return 1;
    }

    // A stretch of more than kMaxSkippedBytes without a digit is no pulse
    // recording; it ends the replay as a token that is no number does, instead
    // of one read going through the whole file.
    if (textFormat) {
        // Four-digit groups, whitespace skipped; anything else that is not a
        // digit is overwritten by the next character.
        char digits[5] = {};
        int place = 0;
        int skipped = 0;
        char c = 0;
        while (place < 4 && dataFile.get(c)) {
            const bool digit = std::isdigit(static_cast<unsigned char>(c));
            if (!digit && ++skipped > kMaxSkippedBytes)
                return EndReplay();
            if (std::isspace(static_cast<unsigned char>(c)))
                continue;
            digits[place] = c;
            if (digit)
                ++place;
        }
        int value = 0;
        for (int i = 0; i < 4 && std::isdigit(static_cast<unsigned char>(digits[i])); ++i)
            value = value * 10 + (digits[i] - '0');
        raw.bvp = static_cast<uint16_t>(value);
        return 1;
    }

    for (int skipped = 0;; ++skipped) {
        const int next = dataFile.peek();
        if (next == std::char_traits<char>::eof() || !std::isspace(next))
            break;
        if (skipped >= kMaxSkippedBytes)
            return EndReplay();
        dataFile.get();
    }
    unsigned short value = 0;
    dataFile >> value;
    raw.bvp = value;
    return 1;
}

void ComplexDevice::SessionState(bool recording)
{
    if (recording) {
        replayDelayMs = 1;
        firstRead = false;
    } else {
        replayDelayMs = 5;
    }
}

std::string ComplexDevice::GetSerial()
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", serialHigh * 256 + serialLow);
    return text;
}

std::string ComplexDevice::GetHardwareID()
{
    return hardwareId;
}

std::string ComplexDevice::GetDeviceTypeString()
{
    switch (model) {
    case 0: return "Old type";
    case 1: return "Biofeedback";
    case 2: return "Big Biofeedback";
    case 3: return "Pondry";
    case 4: return "Big Orvane";
    case 5: return "Orvane";
    default: return "Unknown";
    }
}

int ComplexDevice::GetDeviceType()
{
    switch (model) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 5;
    case 4: return 6;
    case 5: return 1;
    default: return 0;
    }
}
