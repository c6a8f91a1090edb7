#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string>

// Records and builders of the data server's binary messages. Every number on
// the wire is little-endian and nothing is aligned; the records below are
// packed so they can be copied into a message byte for byte.
#pragma pack(push, 1)

struct Pulse
{
    int32_t t1, t2, t3, t4, s, p1, p2, v;
};

// One second of pulse wave: the raw samples, then the scaled values 2..100.
struct BVP
{
    uint16_t raw[60];
    uint8_t scaled[60];
};

// Ten samples of one second, one every 6th sample.
struct TGSR { uint16_t value[10]; };
struct BPHEG { uint16_t value[10]; };
struct PRES { uint16_t value[10]; };
struct RES { uint16_t value[10]; };
struct RESP { uint16_t value[10]; };
// Five temperature samples, one every 12th sample.
struct TTEMP { double value[5]; };
// Fifteen samples, one every 4th sample, then two bytes the server expects as 0.
struct TCO2
{
    uint16_t value[15];
    uint8_t pad[2];
};

struct TimeDomainProxy
{
    double meanRR;
    double sdnn;
    double rmssd;
    int64_t nn50;
    double nn50Double;
};

struct FrequencyDomainProxy
{
    int64_t time;
    double vlf, lf, hf;
    double vlfPercent, lfPercent, hfPercent;
    double lfNu, hfNu;
    double vlfPeak, lfPeak, hfPeak;
    double lfDivHf;
};

#pragma pack(pop)

static_assert(sizeof(Pulse) == 32);
static_assert(sizeof(BVP) == 180);
static_assert(sizeof(TGSR) == 20 && sizeof(RESP) == 20 && sizeof(PRES) == 20);
static_assert(sizeof(TTEMP) == 40);
static_assert(sizeof(TCO2) == 32);
static_assert(sizeof(TimeDomainProxy) == 40);
static_assert(sizeof(FrequencyDomainProxy) == 104);

enum PressType { PRES_TYPE = 0, PRES2_TYPE = 1, PRES3_TYPE = 2 };
enum ResType { RES_TYPE = 0, RES2_TYPE = 1 };
enum RespType { RESP_TYPE = 0, RESP2_TYPE = 1 };
enum SessionEvent : int32_t { SESSION_START = 1, SESSION_END = 9999 };

namespace LinkCode {
enum : uint8_t {
    Event = 0x01, IBI = 0x02, Bvp = 0x03, Hrv = 0x04, Gsr = 0x06, Temp = 0x07, Bpheg = 0x0A,
    Pres = 0x0B, Co2 = 0x0D, Parameters = 0x0F, Pres2 = 0x10, Pres3 = 0x11, Res = 0x12,
    Res2 = 0x13, Resp = 0x14, Resp2 = 0x15, Version = 0x16
};
}

// The bytes of one message. The builders allocate them and set owns; the
// holder frees them on destruction when owns is set.
struct ProtocolBuffer
{
    char* data = nullptr;
    std::size_t size = 0;
    bool owns = false;

    ProtocolBuffer() = default;
    explicit ProtocolBuffer(std::size_t bytes);
    ProtocolBuffer(ProtocolBuffer&& other) noexcept;
    ProtocolBuffer& operator=(ProtocolBuffer&& other) noexcept;
    ProtocolBuffer(const ProtocolBuffer&) = delete;
    ProtocolBuffer& operator=(const ProtocolBuffer&) = delete;
    ~ProtocolBuffer();

    QByteArray bytes() const { return QByteArray(data, static_cast<qsizetype>(size)); }
};

// Milliseconds of session time for a count of 1/60 s ticks, as the server
// expects them: the count as a double times 16.666..., truncated.
long long ElapsedMsOfTicks(uint64_t ticks);

// What the builders and the parameters parser share. The client id and the
// assigned id form the identity block that every data message carries.
class CreateRequest
{
public:
    explicit CreateRequest(int32_t clientId = 0) : m_clientId(clientId) {}

    ProtocolBuffer CreateOrvane_Parameters();
    ProtocolBuffer CreateEvent(SessionEvent event, long long elapsedMs, unsigned long ticks, unsigned int reserved,
                               std::string const& text);
    ProtocolBuffer CreateIBI(Pulse const& pulse, long long elapsedMs, unsigned long ticks, unsigned int beatCounter,
                             unsigned int spo2, unsigned int extra, unsigned int fake);
    ProtocolBuffer CreateHRV(TimeDomainProxy const& total, TimeDomainProxy const& epoch,
                             FrequencyDomainProxy const& frequencyTotal, FrequencyDomainProxy const& frequencyEpoch,
                             long long elapsedMs, unsigned long ticks, unsigned int beatCounter, unsigned int fake,
                             unsigned int epochTime);
    ProtocolBuffer CreateBVP(BVP const& record, long long const& elapsedMs, unsigned long ticks);
    ProtocolBuffer CreateGSR(TGSR const& record, long long const& elapsedMs, unsigned long ticks);
    ProtocolBuffer CreateBPHEG(BPHEG const& record, long long const& elapsedMs, unsigned long ticks);
    ProtocolBuffer CreateTEMP(TTEMP const& record, long long const& elapsedMs, unsigned long ticks);
    ProtocolBuffer CreateCO2(TCO2 const& record, long long const& elapsedMs, unsigned long ticks);
    ProtocolBuffer CreatePRES(PRES const& record, long long const& elapsedMs, unsigned long ticks, PressType type);
    ProtocolBuffer CreateRES(RES const& record, long long const& elapsedMs, unsigned long ticks, ResType type);
    ProtocolBuffer CreateRESP(RESP const& record, long long const& elapsedMs, unsigned long ticks, RespType type);

    // Parses the parameters reply; on success keeps the assigned id, signal
    // mask, time limit and mode byte. A rejected reply changes nothing.
    bool ParseOrvane_Parameters(QByteArray& reply, unsigned long& value1, unsigned long& value2,
                                unsigned long& value3, unsigned long& value4, unsigned long& value5,
                                std::string& text1, std::string& host, std::string& port);

    // One uint32-length-prefixed string at offset of a buffer of size bytes;
    // offset moves past it.
    static bool GetString(char* buffer, int& offset, std::string& out, int size);

    // The software-version request; both texts are trimmed, cut down to
    // printable ASCII and to 80 and 10 characters.
    static ProtocolBuffer CreateSoftwareVersion(std::string const& product, std::string const& version);
    // The notice of a version reply, trimmed; false for a reply that is short,
    // not ours, or whose length runs past its end.
    static bool ParseSoftwareVersion(QByteArray const& reply, std::string& notice);

    // How many bytes a reply needs to be whole, judged from what has come so
    // far: 0 when it is already whole, -1 when it can never be a reply.
    static qsizetype ParametersReplyMissing(QByteArray const& reply);
    static qsizetype VersionReplyMissing(QByteArray const& reply);

    int32_t clientId() const { return m_clientId; }
    uint32_t assignedId() const { return m_assignedId; }
    uint32_t signalMask() const { return m_signalMask; }
    uint32_t timeLimit() const { return m_timeLimit; }
    char mode() const { return m_mode; }

protected:
    int32_t m_clientId = 0;
    uint32_t m_assignedId = 0;
    uint32_t m_signalMask = 0;
    uint32_t m_timeLimit = 0;
    char m_mode = 'y';

private:
    ProtocolBuffer DataMessage(uint8_t code, std::size_t total, unsigned long ticks);
};

// Time-domain and frequency-domain records of one beat, total or epoch values.
struct IBIHRVPackage;
TimeDomainProxy TimeDomainOf(IBIHRVPackage const& package, bool total);
// The time field carries the session time of the beat in ms.
FrequencyDomainProxy FrequencyDomainOf(IBIHRVPackage const& package, bool total, long long elapsedMs);
Pulse PulseOf(IBIHRVPackage const& package);
