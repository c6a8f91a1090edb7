/*
 * Turns timestamped sensor records into compact JSON text. An appended record goes to the back of
 * the list for its type, the lists are cut from the front, and the new record comes back as a
 * complete document. A snapshot instead draws on all three lists. Both routes build a comma-joined
 * run of objects through the appendObject overloads and hand it to Document, which adds the
 * envelope. No text is cached, so a document reflects the lists at the moment of the call.
 */
#include "feeds/LiveDocuments.h"

#include <charconv>
#include <type_traits>

namespace {

// std::to_chars never consults the locale, unlike printf and streams.
template <typename T>
void appendNumber(std::string& out, T value)
{
    char buffer[64];
    std::to_chars_result r;
    // Floating-point values get exactly two decimals, so 0.8 becomes 0.80; integers are written in
    // full without a decimal point.
    if constexpr (std::is_floating_point_v<T>)
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 2);
    else
        r = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the end must come from r.ptr.
    out.append(buffer, r.ptr);
}

// Appends "key":"value"; separated from the previous member by a comma unless
// it opens the object.
template <typename T>
void member(std::string& out, const char* key, T value, bool first = false)
{
    if (!first)
        out += ',';
    out += '"';
    // The key is copied without escaping, so it must not contain quotes or backslashes.
    out += key;
    out += "\":\"";
    appendNumber(out, value);
    out += '"';
}

void appendObject(std::string& out, const LiveDocuments::RawEntry& e)
{
    const RawPackage& p = e.packet;
    out += '{';
    member(out, "tmr", e.stamp, true);
    // The explicit unsigned selects the integer branch of appendNumber, whatever the field's own
    // type.
    member<unsigned>(out, "bv", p.bvp);
    member<unsigned>(out, "gs", p.gsr);
    member<unsigned>(out, "re", p.resp);
    member<unsigned>(out, "re2", p.resp2);
    member<unsigned>(out, "tmp", p.temp);
    member<unsigned>(out, "bpH", p.bpheg);
    member<unsigned>(out, "pr", p.pres);
    member<unsigned>(out, "pr2", p.pres2);
    member<unsigned>(out, "sp2", p.spo2);
    out += '}';
}

// The extra members are not all at the end: pr3 and co2 come before sp2, which is therefore the
// tenth member of a raw object but the twelfth here.
void appendObject(std::string& out, const LiveDocuments::NewRawEntry& e)
{
    const NewRawPackage& p = e.packet;
    out += '{';
    member(out, "tmr", e.stamp, true);
    member<unsigned>(out, "bv", p.bvp);
    member<unsigned>(out, "gs", p.gsr);
    member<unsigned>(out, "re", p.resp);
    member<unsigned>(out, "re2", p.resp2);
    member<unsigned>(out, "tmp", p.temp);
    member<unsigned>(out, "bpH", p.bpheg);
    member<unsigned>(out, "pr", p.pres);
    member<unsigned>(out, "pr2", p.pres2);
    member<unsigned>(out, "pr3", p.pres3);
    member<unsigned>(out, "co2", p.co2);
    member<unsigned>(out, "sp2", p.spo2);
    member<unsigned>(out, "mm", p.mm);
    member<unsigned>(out, "rs1", p.res1);
    member<unsigned>(out, "rs2", p.res2);
    out += '}';
}

// Four keys occur twice; pages that index the members by position rely on
// both being present.
void appendObject(std::string& out, const LiveDocuments::BeatEntry& e)
{
    const IBIHRVPackage& b = e.beat;
    out += '{';
    member(out, "tmr", e.stamp, true);
    member(out, "h_p_e", b.hf_peak_epoch);
    member(out, "h_p_t", b.hf_peak_total);
    member(out, "h_po_e", b.hf_power_epoch);
    member(out, "h_p_nu_e", b.hf_power_nu_epoch);
    member(out, "h_p_nu_t", b.hf_power_nu_total);
    member(out, "h_p_p_e", b.hf_power_prcnt_epoch);
    member(out, "h_p_p_t", b.hf_power_prcnt_total);
    // Second h_p_t: the first carries the peak, this one the power. A parser that keeps the last
    // duplicate, as JSON.parse does, sees only the power; l_p_t, v_p_e and v_p_t behave alike.
    member(out, "h_p_t", b.hf_power_total);
    member<unsigned>(out, "hr", b.hr);
    member(out, "l_d_hf_p_e", b.lf_div_hf_prcnt_epoch);
    member(out, "l_d_hf_p_t", b.lf_div_hf_prcnt_total);
    member(out, "l_p_e", b.lf_peak_epoch);
    member(out, "l_p_t", b.lf_peak_total);
    member(out, "l_po_e", b.lf_power_epoch);
    member(out, "l_p_nu_e", b.lf_power_nu_epoch);
    member(out, "l_p_nu_t", b.lf_power_nu_total);
    member(out, "l_p_p_e", b.lf_power_prcnt_epoch);
    member(out, "l_p_p_t", b.lf_power_prcnt_total);
    member(out, "l_p_t", b.lf_power_total);
    member(out, "m_r_e", b.mean_rr_epoch);
    member(out, "m_r_t", b.mean_rr_total);
    // Signed, so a negative count would keep its minus sign instead of wrapping to a large number.
    member<int32_t>(out, "n50_e", b.nn50_epoch);
    member<int32_t>(out, "n50_t", b.nn50_total);
    member<unsigned>(out, "p1", b.p1);
    member<unsigned>(out, "p1_d", b.p1_direction);
    member<unsigned>(out, "p1_p", b.p1_power);
    member<unsigned>(out, "p2", b.p2);
    member(out, "rm_e", b.rmssd_epoch);
    member(out, "rm_t", b.rmssd_total);
    member<unsigned>(out, "s", b.s);
    member(out, "sd_e", b.sdnn_epoch);
    member(out, "sd_t", b.sdnn_total);
    member<unsigned>(out, "sp2", b.spo2);
    member<unsigned>(out, "t1", b.t1);
    member<unsigned>(out, "t2", b.t2);
    member<unsigned>(out, "t3", b.t3);
    member<unsigned>(out, "t4", b.t4);
    member<unsigned>(out, "v", b.v);
    member(out, "v_p_e", b.vlf_peak_epoch);
    member(out, "v_p_t", b.vlf_peak_total);
    member(out, "v_p_e", b.vlf_power_epoch);
    member(out, "v_p_p_e", b.vlf_power_prcnt_epoch);
    member(out, "v_p_t", b.vlf_power_total);
    out += '}';
}

template <typename Entry>
void trim(std::vector<Entry>& list)
{
    // The size check keeps end() - kListLength from pointing before begin(). With 11 entries
    // exactly one, the oldest, is erased.
    if (list.size() > LiveDocuments::kListLength)
        list.erase(list.begin(), list.end() - LiveDocuments::kListLength);
}

template <typename Entry>
void appendNewest(std::string& out, const std::vector<Entry>& list)
{
    // Unsigned subtraction would wrap on a short list, hence the test: 10 entries start at index
    // 4, 3 entries at index 0.
    const std::size_t from = list.size() > LiveDocuments::kSnapshotGroup ? list.size() - LiveDocuments::kSnapshotGroup : 0;
    for (std::size_t i = from; i < list.size(); ++i) {
        // Tests the shared output rather than the index, so groups join correctly and an empty
        // group leaves no stray comma.
        if (!out.empty())
            out += ',';
        appendObject(out, list[i]);
    }
}

// An empty list gives an empty string, which Document turns into an empty values array.
template <typename Entry>
std::string latest(const std::vector<Entry>& list)
{
    std::string values;
    if (!list.empty())
        appendObject(values, list.back());
    return values;
}

} // namespace

LiveDocuments::LiveDocuments(int serial)
    : m_serial(serial)
{
    // One slot more than the limit, because Append pushes before it trims; the lists then never
    // need to reallocate.
    m_raw.reserve(kListLength + 1);
    m_new.reserve(kListLength + 1);
    m_beats.reserve(kListLength + 1);
}

std::string LiveDocuments::Append(uint64_t stamp, const RawPackage& packet)
{
    m_raw.push_back({stamp, packet});
    // Trimming removes from the front, so the entry just pushed is still at the back for the build
    // below.
    TrimPackets();
    return BuildLatestRawPacketJson();
}

std::string LiveDocuments::Append(uint64_t stamp, const NewRawPackage& packet)
{
    m_new.push_back({stamp, packet});
    TrimPackets();
    return BuildLatestNewPacketJson();
}

std::string LiveDocuments::Append(uint64_t stamp, const IBIHRVPackage& beat)
{
    m_beats.push_back({stamp, beat});
    TrimPackets();
    return BuildLatestIbiPacketJson();
}

void LiveDocuments::TrimPackets()
{
    trim(m_raw);
    trim(m_new);
    trim(m_beats);
}

std::string LiveDocuments::BuildLatestRawPacketJson() const
{
    return Document(latest(m_raw));
}

std::string LiveDocuments::BuildLatestNewPacketJson() const
{
    return Document(latest(m_new));
}

std::string LiveDocuments::BuildLatestIbiPacketJson() const
{
    return Document(latest(m_beats));
}

// Holds at most 18 objects. With 2 beats, no raw and 10 new entries it holds 8: both beats, then
// the newest 6.
std::string LiveDocuments::BuildJsonSnapshot() const
{
    std::string values;
    appendNewest(values, m_beats);
    appendNewest(values, m_raw);
    appendNewest(values, m_new);
    return Document(values);
}

// Expects objects already joined by commas and inserts them unchanged. Serial 7 with no objects
// gives {"err":"0","err_msg":"","srl":"7","values":[]}.
std::string LiveDocuments::Document(const std::string& values) const
{
    std::string out = "{\"err\":\"0\",\"err_msg\":\"\",\"srl\":\"";
    appendNumber(out, m_serial);
    out += "\",\"values\":[";
    out += values;
    out += "]}";
    return out;
}
