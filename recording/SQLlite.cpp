#include "recording/SQLlite.h"

#include "recording/StoredBeat.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cwctype>
#include <limits>

namespace SQLlite {

namespace {

size_t SkipSpace(const std::wstring& text)
{
    size_t i = 0;
    while (i < text.size() && std::iswspace(static_cast<wint_t>(text[i])))
        ++i;
    return i;
}

}

int ToInt(const std::wstring& text)
{
    size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
        negative = text[i] == L'-';
        ++i;
    }
    // Saturate like strtol: the columns hold 32-bit values, and a larger one
    // must not wrap into a small one. Past the int range more digits change nothing.
    constexpr long long kBeyond = static_cast<long long>(std::numeric_limits<int>::max()) + 2;
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        value = std::min(value * 10 + (text[i] - L'0'), kBeyond);
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

double ToDouble(const std::wstring& text)
{
    // The C locale of a Qt process follows the user's; a decimal comma there
    // must not turn every stored REAL into 0.
    size_t i = SkipSpace(text);
    if (i < text.size() && text[i] == L'+')
        ++i;
    char buffer[64];
    size_t n = 0;
    for (; i < text.size() && n < sizeof(buffer) - 1; ++i) {
        const wchar_t c = text[i];
        if (c > 0x7f)
            break;
        buffer[n++] = static_cast<char>(c);
    }
    double value = 0.0;
    const auto result = std::from_chars(buffer, buffer + n, value);
    return result.ec == std::errc() ? value : 0.0;
}

void CustomersParser::operator()(const SqlRow& row) const
{
    if (row.size() != 3)
        return;
    ids.push_back(ToInt(row[0]));
    names.push_back(row[1]);
    notes.push_back(row[2]);
}

void QuestionsParser::operator()(const SqlRow& row) const
{
    if (row.size() != 7)
        return;
    ids.push_back(ToInt(row[0]));
    texts.push_back(row[1]);
    badflags.push_back(ToInt(row[2]) != 0);
    colors.push_back(row[3]);
    types.push_back(row[4]);
    sns.push_back(ToInt(row[5]));
    timernexts.push_back(ToInt(row[6]));
}

void QuestionsSetsParser::operator()(const SqlRow& row) const
{
    if (row.size() != 2)
        return;
    ids.push_back(ToInt(row[0]));
    names.push_back(row[1]);
}

void QuestionsIndexParser::operator()(const SqlRow& row) const
{
    if (row.size() == 2) {
        first.push_back(ToInt(row[0]));
        second.push_back(ToInt(row[1]));
    } else if (row.size() == 4 && third && fourth) {
        first.push_back(ToInt(row[0]));
        second.push_back(ToInt(row[1]));
        third->push_back(ToInt(row[2]));
        fourth->push_back(ToInt(row[3]));
    }
}

void RawPacketsParser::operator()(const SqlRow& row) const
{
    if (row.size() != 9)
        return;
    GraphPacket packet{};
    packet.bvp = static_cast<uint16_t>(ToInt(row[1]));
    packet.gsr = static_cast<uint16_t>(ToInt(row[2]));
    packet.temp = static_cast<uint16_t>(ToInt(row[3]));
    packet.resp = static_cast<uint16_t>(ToInt(row[4]));
    packet.resp2 = static_cast<uint16_t>(ToInt(row[5]));
    packet.bpheg = static_cast<uint16_t>(ToInt(row[6]));
    packet.pres = static_cast<uint16_t>(ToInt(row[7]));
    packet.key = static_cast<uint8_t>(ToInt(row[8]));
    packet.format = 0;
    times.push_back(ToInt(row[0]));
    packets.push_back(packet);
}

void HRVPacketsParser::operator()(const SqlRow& row) const
{
    if (row.size() != 46)
        return;
    HRVGraphPacket beat;
    std::memset(&beat, 0, sizeof(beat));
    auto u16 = [&row](size_t c) { return static_cast<uint16_t>(ToInt(row[c])); };
    beat.time = ToInt(row[0]);
    beat.t1 = u16(1);
    beat.t2 = u16(2);
    beat.t3 = u16(3);
    beat.t4 = u16(4);
    beat.s = u16(5);
    beat.p1 = u16(6);
    beat.p2 = u16(7);
    beat.v = u16(8);
    beat.hr = u16(9);
    beat.hr_raw = u16(10);
    beat.iterval = ToInt(row[11]);
    beat.spo2 = u16(12);
    beat.fake = ToInt(row[13]) != 0 ? 1 : 0;

    // Columns 14..45 follow the record's 32 HRV fields in order; the two
    // NN50 counts (columns 20 and 21) are integers, the rest float32.
    auto* values = reinterpret_cast<unsigned char*>(&beat) + offsetof(HRVGraphPacket, mean_rr_epoch);
    for (size_t c = 14; c < 46; ++c) {
        unsigned char* field = values + (c - 14) * 4;
        if (c == 20 || c == 21) {
            const int32_t count = ToInt(row[c]);
            std::memcpy(field, &count, sizeof(count));
        } else {
            const float value = static_cast<float>(ToDouble(row[c]));
            std::memcpy(field, &value, sizeof(value));
        }
    }
    const float inverse = P1Inverse(beat.p1);
    std::memcpy(&beat.p1_inverse, &inverse, sizeof(inverse));
    beats.push_back(beat);
}

}
