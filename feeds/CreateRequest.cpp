/*
 * Builds the binary messages for the server and reads its two kinds of reply. An outgoing message
 * starts with the marker, a code and its total length; data messages add ticks and two ids, and
 * their payload begins at byte 20. Replies have the marker but neither code nor total, so the
 * completeness checks work out from the length prefixes how much is still to come, and the parsers
 * then check the bounds again on their own. A parsed parameters reply stores the assigned id that
 * later data messages carry, along with the gate's values. Numbers are little-endian in both
 * directions.
 */
#include "feeds/CreateRequest.h"

#include "common/IBIHRVPackage.h"

#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <utility>

namespace {

// A reply claiming more than this is not waited for; no field of either reply
// comes near it.
constexpr qsizetype MaxReplyField = 1 << 20;

// T sets the width on the wire, so callers name it instead of leaving it to the argument's type.
// The copy works at unaligned offsets; the caller must have made the buffer long enough.
template <typename T>
void Put(char* buffer, std::size_t offset, T value)
{
    const T le = qToLittleEndian(value);
    std::memcpy(buffer + offset, &le, sizeof le);
}

// Replies place their first number at offset 3, so a plain pointer cast would read unaligned
// memory. The caller must have checked that sizeof(T) bytes are there.
template <typename T>
T Get(const char* buffer, qsizetype offset)
{
    T value;
    std::memcpy(&value, buffer + offset, sizeof value);
    return qFromLittleEndian(value);
}

void PutDouble(char* buffer, std::size_t offset, double value)
{
    // Taken as raw bits so that a double gets the same little-endian treatment as the integers.
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Put<uint64_t>(buffer, offset, bits);
}

void PutHeader(char* buffer, uint8_t code, std::size_t total)
{
    std::memcpy(buffer, "HRV", 3);
    buffer[3] = static_cast<char>(code);
    // The total counts the whole message, these eight header bytes included.
    Put<uint32_t>(buffer, 4, static_cast<uint32_t>(total));
}

bool StartsWithMarker(QByteArray const& reply)
{
    // Compares only what has arrived: an empty reply or "HR" may still become valid, while "HX"
    // fails at once.
    const qsizetype n = std::min<qsizetype>(reply.size(), 3);
    return std::memcmp(reply.constData(), "HRV", static_cast<std::size_t>(n)) == 0;
}

std::string Trimmed(std::string const& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // isspace needs a value in the range of unsigned char; a plain char above 0x7F could be
    // negative.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string Printable(std::string const& text, std::size_t limit)
{
    std::string out;
    // Bytes outside printable ASCII are dropped, so an accented UTF-8 letter vanishes whole. What
    // is left has one byte per character, and the cut below can't split one.
    for (char c : Trimmed(text)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u <= 0x7E)
            out += c;
    }
    if (out.size() > limit)
        out.resize(limit);
    return out;
}

// Walks one length-prefixed string for the completeness checks: returns the
// bytes still missing, -1 for a length no reply would carry, and moves end.
qsizetype NeedString(QByteArray const& reply, qsizetype& end)
{
    // The prefix must be complete before the length is known. With end at 31 and 33 bytes
    // received, 2 are missing; if the prefix then says 5, end moves to 40 and 5 more are needed.
    if (reply.size() < end + 4)
        return end + 4 - reply.size();
    const uint32_t length = Get<uint32_t>(reply.constData(), end);
    // Tested before the length is added, so a wild prefix ends the wait instead of asking for
    // gigabytes.
    if (length > MaxReplyField)
        return -1;
    end += 4 + static_cast<qsizetype>(length);
    return reply.size() < end ? end - reply.size() : 0;
}

}

// The trailing parentheses zero the memory, so bytes that no builder writes go out as 0.
ProtocolBuffer::ProtocolBuffer(std::size_t bytes) : data(new char[bytes]()), size(bytes), owns(true) {}

// The source is left null, empty and not owning, so its destructor frees nothing.
ProtocolBuffer::ProtocolBuffer(ProtocolBuffer&& other) noexcept
    : data(std::exchange(other.data, nullptr)), size(std::exchange(other.size, 0)), owns(std::exchange(other.owns, false))
{
}

ProtocolBuffer& ProtocolBuffer::operator=(ProtocolBuffer&& other) noexcept
{
    // Without this test a self-move would free the very data it is about to keep.
    if (this != &other) {
        if (owns)
            delete[] data;
        data = std::exchange(other.data, nullptr);
        size = std::exchange(other.size, 0);
        owns = std::exchange(other.owns, false);
    }
    return *this;
}

ProtocolBuffer::~ProtocolBuffer()
{
    if (owns)
        delete[] data;
}

long long ElapsedMsOfTicks(uint64_t ticks)
{
    // 60 ticks give 1000 ms and a single tick 16, as fractions are cut off. The factor lies just
    // above 1000/60, so whole seconds don't come out a millisecond short.
    return static_cast<long long>(static_cast<double>(ticks) * 16.666666666666668);
}

ProtocolBuffer CreateRequest::DataMessage(uint8_t code, std::size_t total, unsigned long ticks)
{
    // The total includes the 20 bytes filled here: header to 7, ticks at 8, client id at 12,
    // assigned id at 16. Ticks are cut to 32 bits where unsigned long is wider.
    ProtocolBuffer buffer(total);
    PutHeader(buffer.data, code, total);
    Put<uint32_t>(buffer.data, 8, static_cast<uint32_t>(ticks));
    // The identity block goes out as one 8-byte unit.
    Put<int32_t>(buffer.data, 12, m_clientId);
    Put<uint32_t>(buffer.data, 16, m_assignedId);
    return buffer;
}

ProtocolBuffer CreateRequest::CreateOrvane_Parameters()
{
    ProtocolBuffer buffer(16);
    PutHeader(buffer.data, LinkCode::Parameters, 16);
    // No ticks and no assigned id in this request: the client's own id fills both words.
    Put<int32_t>(buffer.data, 8, m_clientId);
    Put<int32_t>(buffer.data, 12, m_clientId);
    return buffer;
}

ProtocolBuffer CreateRequest::CreateEvent(SessionEvent event, long long elapsedMs, unsigned long ticks,
                                          unsigned int reserved, std::string const&)
{
    // The text argument is not part of the message. The 40 bytes are the common 20, the event, the
    // 8-byte time, the reserved word and a closing zero word.
    ProtocolBuffer buffer = DataMessage(LinkCode::Event, 40, ticks);
    Put<int32_t>(buffer.data, 20, event);
    Put<int64_t>(buffer.data, 24, elapsedMs);
    Put<uint32_t>(buffer.data, 32, reserved);
    Put<uint32_t>(buffer.data, 36, 0);
    return buffer;
}

ProtocolBuffer CreateRequest::CreateIBI(Pulse const& pulse, long long elapsedMs, unsigned long ticks,
                                        unsigned int beatCounter, unsigned int spo2, unsigned int extra,
                                        unsigned int fake)
{
    ProtocolBuffer buffer = DataMessage(LinkCode::IBI, 76, ticks);
    // The order of this array is the order on the wire: eight words from byte 20 to 51, with the
    // elapsed time following at 52.
    const int32_t fields[8] = {pulse.t1, pulse.t2, pulse.t3, pulse.t4, pulse.s, pulse.p1, pulse.p2, pulse.v};
    for (int i = 0; i < 8; ++i)
        Put<int32_t>(buffer.data, 20 + 4 * i, fields[i]);
    Put<int64_t>(buffer.data, 52, elapsedMs);
    Put<uint32_t>(buffer.data, 60, beatCounter);
    Put<uint32_t>(buffer.data, 64, spo2);
    // Communication passes a signed value through an unsigned parameter; the cast back makes -1
    // arrive as -1.
    Put<int32_t>(buffer.data, 68, static_cast<int32_t>(extra));
    Put<uint32_t>(buffer.data, 72, fake);
    return buffer;
}

namespace {

// Fills 40 bytes: three doubles, the NN50 count as an integer and the same count again as a
// double.
void PutTimeDomain(char* buffer, std::size_t offset, TimeDomainProxy const& t)
{
    PutDouble(buffer, offset, t.meanRR);
    PutDouble(buffer, offset + 8, t.sdnn);
    PutDouble(buffer, offset + 16, t.rmssd);
    Put<int64_t>(buffer, offset + 24, t.nn50);
    PutDouble(buffer, offset + 32, t.nn50Double);
}

void PutFrequencyDomain(char* buffer, std::size_t offset, FrequencyDomainProxy const& f)
{
    // Fills 104 bytes, the time and twelve doubles. The array below sets their order on the wire.
    Put<int64_t>(buffer, offset, f.time);
    const double values[12] = {f.vlf, f.lf, f.hf, f.vlfPercent, f.lfPercent, f.hfPercent,
                               f.lfNu, f.hfNu, f.vlfPeak, f.lfPeak, f.hfPeak, f.lfDivHf};
    for (int i = 0; i < 12; ++i)
        PutDouble(buffer, offset + 8 + 8 * i, values[i]);
}

}

ProtocolBuffer CreateRequest::CreateHRV(TimeDomainProxy const& total, TimeDomainProxy const& epoch,
                                        FrequencyDomainProxy const& frequencyTotal,
                                        FrequencyDomainProxy const& frequencyEpoch, long long elapsedMs,
                                        unsigned long ticks, unsigned int beatCounter, unsigned int fake,
                                        unsigned int epochTime)
{
    // The blocks join without gaps: 20 + 40 = 60, 60 + 40 = 100, 100 + 104 = 204, 204 + 104 = 308.
    // The elapsed time and three words bring the total to 328, so a block that grows moves all
    // that follows it.
    ProtocolBuffer buffer = DataMessage(LinkCode::Hrv, 328, ticks);
    PutTimeDomain(buffer.data, 20, total);
    PutTimeDomain(buffer.data, 60, epoch);
    PutFrequencyDomain(buffer.data, 100, frequencyTotal);
    PutFrequencyDomain(buffer.data, 204, frequencyEpoch);
    Put<int64_t>(buffer.data, 308, elapsedMs);
    Put<uint32_t>(buffer.data, 316, beatCounter);
    Put<uint32_t>(buffer.data, 320, fake);
    Put<uint32_t>(buffer.data, 324, epochTime);
    return buffer;
}

namespace {

// A record followed by the elapsed ms; the records hold little-endian fields,
// so they are copied as they are.
template <typename Record>
void PutRecord(ProtocolBuffer& buffer, Record const& record, long long elapsedMs)
{
    // The caller's total must be the record's size plus 28: 20 bytes before it and 8 for the time
    // after it. A total of 208 leaves 180 bytes for a BVP record, one of 48 leaves 20. A record
    // that changes its size needs a new total, or the copy no longer fits the buffer.
    std::memcpy(buffer.data + 20, &record, sizeof record);
    Put<int64_t>(buffer.data, 20 + sizeof record, elapsedMs);
}

}

ProtocolBuffer CreateRequest::CreateBVP(BVP const& record, long long const& elapsedMs, unsigned long ticks)
{
    ProtocolBuffer buffer = DataMessage(LinkCode::Bvp, 208, ticks);
    PutRecord(buffer, record, elapsedMs);
    return buffer;
}

ProtocolBuffer CreateRequest::CreateGSR(TGSR const& record, long long const& elapsedMs, unsigned long ticks)
{
    ProtocolBuffer buffer = DataMessage(LinkCode::Gsr, 48, ticks);
    PutRecord(buffer, record, elapsedMs);
    return buffer;
}

ProtocolBuffer CreateRequest::CreateBPHEG(BPHEG const& record, long long const& elapsedMs, unsigned long ticks)
{
    ProtocolBuffer buffer = DataMessage(LinkCode::Bpheg, 48, ticks);
    PutRecord(buffer, record, elapsedMs);
    return buffer;
}

ProtocolBuffer CreateRequest::CreateTEMP(TTEMP const& record, long long const& elapsedMs, unsigned long ticks)
{
    ProtocolBuffer buffer = DataMessage(LinkCode::Temp, 68, ticks);
    PutRecord(buffer, record, elapsedMs);
    return buffer;
}

ProtocolBuffer CreateRequest::CreateCO2(TCO2 const& record, long long const& elapsedMs, unsigned long ticks)
{
    ProtocolBuffer buffer = DataMessage(LinkCode::Co2, 60, ticks);
    PutRecord(buffer, record, elapsedMs);
    return buffer;
}

ProtocolBuffer CreateRequest::CreatePRES(PRES const& record, long long const& elapsedMs, unsigned long ticks,
                                         PressType type)
{
    // Any type other than the first two gets the Pres3 code, matching the mask bit chosen in
    // Communication::Send.
    const uint8_t code = type == PRES_TYPE ? LinkCode::Pres : type == PRES2_TYPE ? LinkCode::Pres2 : LinkCode::Pres3;
    ProtocolBuffer buffer = DataMessage(code, 48, ticks);
    PutRecord(buffer, record, elapsedMs);
    return buffer;
}

ProtocolBuffer CreateRequest::CreateRES(RES const& record, long long const& elapsedMs, unsigned long ticks,
                                        ResType type)
{
    ProtocolBuffer buffer = DataMessage(type == RES_TYPE ? LinkCode::Res : LinkCode::Res2, 48, ticks);
    PutRecord(buffer, record, elapsedMs);
    return buffer;
}

ProtocolBuffer CreateRequest::CreateRESP(RESP const& record, long long const& elapsedMs, unsigned long ticks,
                                         RespType type)
{
    ProtocolBuffer buffer = DataMessage(type == RESP_TYPE ? LinkCode::Resp : LinkCode::Resp2, 48, ticks);
    PutRecord(buffer, record, elapsedMs);
    return buffer;
}

bool CreateRequest::GetString(char* buffer, int& offset, std::string& out, int size)
{
    // Subtracting from size, rather than adding to offset, can't overflow once both are known not
    // to be negative. It also refuses an offset beyond the end.
    if (offset < 0 || size < 0 || size - offset < 4)
        return false;
    const uint32_t length = Get<uint32_t>(buffer, offset);
    // Compared as unsigned, so a prefix of 0xFFFFFFFF is refused and can't turn into a negative
    // length. Until this test has passed, neither out nor offset is changed.
    if (length > static_cast<uint32_t>(size - offset - 4))
        return false;
    out.assign(buffer + offset + 4, length);
    offset += 4 + static_cast<int>(length);
    return true;
}

bool CreateRequest::ParseOrvane_Parameters(QByteArray& reply, unsigned long& value1, unsigned long& value2,
                                           unsigned long& value3, unsigned long& value4, unsigned long& value5,
                                           std::string& text1, std::string& host, std::string& port)
{
    // 31 bytes are the marker and seven 4-byte numbers. The upper bound is there because the
    // offsets below are int.
    if (reply.size() < 31 || reply.size() > INT_MAX || !reply.startsWith("HRV"))
        return false;
    char* data = reply.data();
    const int size = static_cast<int>(reply.size());
    uint32_t values[7];
    for (int i = 0; i < 7; ++i)
        values[i] = Get<uint32_t>(data, 3 + 4 * i);
    int offset = 31;
    std::string text;
    if (!GetString(data, offset, text, size))
        return false;
    if (size - offset < 4)
        return false;
    const uint32_t limit = Get<uint32_t>(data, offset);
    offset += 4;
    std::string newHost;
    std::string newPort;
    if (!GetString(data, offset, newHost, size) || !GetString(data, offset, newPort, size))
        return false;
    // Exactly one byte, the mode, must be left; a reply with anything after it is refused.
    if (size - offset != 1)
        return false;

    // Nothing can fail from here on. All fields were read into locals first, so a bad reply leaves
    // the former id, mask, limit and mode in force. Numbers 0 and 2 stay in this object and the
    // other five go to the caller.
    m_assignedId = values[0];
    m_signalMask = values[2];
    m_timeLimit = limit;
    m_mode = data[offset];
    value1 = values[1];
    value2 = values[3];
    value3 = values[4];
    value4 = values[5];
    value5 = values[6];
    text1 = std::move(text);
    host = std::move(newHost);
    port = std::move(newPort);
    return true;
}

ProtocolBuffer CreateRequest::CreateSoftwareVersion(std::string const& product, std::string const& version)
{
    const std::string name = Printable(product, 80);
    const std::string number = Printable(version, 10);
    // The fixed 20 bytes are the header, a word holding 1 and two length prefixes. For "Abc" and
    // "1.2" the second prefix stands at 19, its text at 23, and the total is 26.
    const std::size_t total = 20 + name.size() + number.size();
    ProtocolBuffer buffer(total);
    PutHeader(buffer.data, LinkCode::Version, total);
    Put<uint32_t>(buffer.data, 8, 1);
    Put<uint32_t>(buffer.data, 12, static_cast<uint32_t>(name.size()));
    std::memcpy(buffer.data + 16, name.data(), name.size());
    Put<uint32_t>(buffer.data, 16 + name.size(), static_cast<uint32_t>(number.size()));
    std::memcpy(buffer.data + 20 + name.size(), number.data(), number.size());
    return buffer;
}

bool CreateRequest::ParseSoftwareVersion(QByteArray const& reply, std::string& notice)
{
    if (reply.size() < 7 || !reply.startsWith("HRV"))
        return false;
    // Held in 64 bits so that adding 7 to the largest prefix can't wrap round and pass the test.
    const uint64_t length = Get<uint32_t>(reply.constData(), 3);
    if (7 + length > static_cast<uint64_t>(reply.size()))
        return false;
    // An empty notice still counts as success. Bytes after the text are ignored here, unlike in
    // the parameters reply.
    notice = Trimmed(std::string(reply.constData() + 7, static_cast<std::size_t>(length)));
    return true;
}

qsizetype CreateRequest::ParametersReplyMissing(QByteArray const& reply)
{
    // A negative result means that these bytes can't become a valid reply, 0 that it is complete.
    // A positive count is only what is needed to look further, as each length shows up when its
    // prefix has arrived: an empty reply asks for 31 bytes, then for 4 more. The shortest complete
    // reply, with three empty strings, has 48.
    if (!StartsWithMarker(reply))
        return -1;
    qsizetype end = 31;
    if (reply.size() < end)
        return end - reply.size();
    // Anything but 0 ends the check here, a refusal (-1) as well as missing bytes.
    if (qsizetype need = NeedString(reply, end))
        return need;
    end += 4;
    if (reply.size() < end)
        return end - reply.size();
    for (int i = 0; i < 2; ++i) {
        if (qsizetype need = NeedString(reply, end))
            return need;
    }
    end += 1;
    // Surplus bytes count as complete here; ParseOrvane_Parameters is what refuses them.
    return reply.size() < end ? end - reply.size() : 0;
}

qsizetype CreateRequest::VersionReplyMissing(QByteArray const& reply)
{
    if (!StartsWithMarker(reply))
        return -1;
    // Same meaning of the result as in ParametersReplyMissing: first the marker and the length
    // prefix, then the text it announces.
    if (reply.size() < 7)
        return 7 - reply.size();
    const uint32_t length = Get<uint32_t>(reply.constData(), 3);
    if (length > MaxReplyField)
        return -1;
    const qsizetype end = 7 + static_cast<qsizetype>(length);
    return reply.size() < end ? end - reply.size() : 0;
}

TimeDomainProxy TimeDomainOf(IBIHRVPackage const& p, bool total)
{
    TimeDomainProxy t;
    // Mean and SDNN are scaled by 1000, so a stored 0.8 goes out as 800.
    t.meanRR = static_cast<double>(total ? p.mean_rr_total : p.mean_rr_epoch) * 1000.0;
    t.sdnn = static_cast<double>(total ? p.sdnn_total : p.sdnn_epoch) * 1000.0;
    // RMSSD goes out as stored: the server takes it in its own unit.
    t.rmssd = static_cast<double>(total ? p.rmssd_total : p.rmssd_epoch);
    t.nn50 = total ? p.nn50_total : p.nn50_epoch;
    t.nn50Double = static_cast<double>(t.nn50);
    return t;
}

FrequencyDomainProxy FrequencyDomainOf(IBIHRVPackage const& p, bool total, long long elapsedMs)
{
    FrequencyDomainProxy f;
    f.time = elapsedMs;
    f.vlf = static_cast<double>(total ? p.vlf_power_total : p.vlf_power_epoch);
    f.lf = static_cast<double>(total ? p.lf_power_total : p.lf_power_epoch);
    f.hf = static_cast<double>(total ? p.hf_power_total : p.hf_power_epoch);
    const double sum = f.vlf + f.lf + f.hf;
    // Powers of 1, 2 and 1 give 25, 50 and 25 percent. A sum of zero gives 0 rather than the NaN
    // of a division by zero.
    f.vlfPercent = sum != 0.0 ? 100.0 * f.vlf / sum : 0.0;
    f.lfPercent = sum != 0.0 ? 100.0 * f.lf / sum : 0.0;
    f.hfPercent = sum != 0.0 ? 100.0 * f.hf / sum : 0.0;
    const double lfHf = f.lf + f.hf;
    // Shares of LF and HF alone, without VLF: the same powers give about 66.7 and 33.3.
    f.lfNu = lfHf != 0.0 ? 100.0 * f.lf / lfHf : 0.0;
    f.hfNu = lfHf != 0.0 ? 100.0 * f.hf / lfHf : 0.0;
    f.vlfPeak = static_cast<double>(total ? p.vlf_peak_total : p.vlf_peak_epoch);
    f.lfPeak = static_cast<double>(total ? p.lf_peak_total : p.lf_peak_epoch);
    f.hfPeak = static_cast<double>(total ? p.hf_peak_total : p.hf_peak_epoch);
    // Taken from the package as stored, not worked out from the two powers above.
    f.lfDivHf = static_cast<double>(total ? p.lf_div_hf_prcnt_total : p.lf_div_hf_prcnt_epoch);
    return f;
}

Pulse PulseOf(IBIHRVPackage const& p)
{
    // The values go in by position, so their order must follow that of Pulse's members.
    return Pulse{p.t1, p.t2, p.t3, p.t4, p.s, p.p1, p.p2, p.v};
}
