#include "recording/SQLlite.h"

#include "recording/StoredBeat.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstring>
#include <cwctype>
#include <limits>

namespace SQLlite {

namespace {

// Gives the index of the first character that is not white space, or the text's size when there is
// none.
size_t SkipSpace(const std::wstring& text)
{
    size_t i = 0;
    while (i < text.size() && std::iswspace(static_cast<wint_t>(text[i])))
        ++i;
    return i;
}

}

// Reading stops at the first character that is not a digit: "-12abc" gives -12, and an empty text
// gives 0.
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
    // Capping at every step keeps value * 10 within long long however many digits follow. The cap
    // is 2147483649, so its negative still lies below the smallest int and saturates, while
    // "-2147483648" stays exact.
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
    // std::from_chars takes a minus sign but not a plus, so the plus is skipped here.
    if (i < text.size() && text[i] == L'+')
        ++i;
    char buffer[64];
    size_t n = 0;
    // At most 63 characters are taken. A character outside ASCII cannot belong to a number and
    // ends the copy.
    for (; i < text.size() && n < sizeof(buffer) - 1; ++i) {
        const wchar_t c = text[i];
        if (c > 0x7f)
            break;
        buffer[n++] = static_cast<char>(c);
    }
    double value = 0.0;
    // from_chars reads '.' as the decimal point in any locale and stops at the first character
    // that does not fit, so "1.5abc" gives 1.5.
    const auto result = std::from_chars(buffer, buffer + n, value);
    // A value out of range also reports an error, so "1e999" gives 0 and not infinity.
    return result.ec == std::errc() ? value : 0.0;
}

void CustomersParser::operator()(const SqlRow& row) const
{
    // Leaving before the first push_back keeps the lists equally long, so one index stands for one
    // row in all of them.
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
    // Both widths feed first and second, so third and fourth line up with them only when every row
    // has four columns.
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

// Column 0 goes to times and the other eight into the packet, so both lists must be read with the
// same index. The casts keep the low bits: 65537 becomes 1 in a 16-bit field.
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

namespace {

// The pulse read's 46 columns as one record; intAt and floatAt give a column
// as the record's integer and float32 take it.
template <typename IntAt, typename FloatAt>
HRVGraphPacket MakeBeat(IntAt intAt, FloatAt floatAt)
{
    HRVGraphPacket beat;
    // Clears padding and any field not set below, so no byte of the record is left undefined.
    std::memset(&beat, 0, sizeof(beat));
    auto u16 = [&intAt](int c) { return static_cast<uint16_t>(intAt(c)); };
    beat.time = intAt(0);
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
    beat.iterval = intAt(11);
    beat.spo2 = u16(12);
    beat.fake = intAt(13) != 0 ? 1 : 0;

    // Columns 14..45 follow the record's 32 HRV fields in order; the two
    // NN50 counts (columns 20 and 21) are integers, the rest float32.
    auto* values = reinterpret_cast<unsigned char*>(&beat) + offsetof(HRVGraphPacket, mean_rr_epoch);
    // Each field takes 4 bytes: column 14 lands at offset 0, column 20 at 24 and column 45 at 124.
    // Inserting, removing or reordering a field among the 32 in HRVGraphPacket would shift the
    // values silently.
    for (int c = 14; c < 46; ++c) {
        unsigned char* field = values + (c - 14) * 4;
        if (c == 20 || c == 21) {
            const int32_t count = intAt(c);
            std::memcpy(field, &count, sizeof(count));
        } else {
            const float value = floatAt(c);
            std::memcpy(field, &value, sizeof(value));
        }
    }
    // Computed from p1, not read from a column, so p1 must already be set.
    const float inverse = P1Inverse(beat.p1);
    std::memcpy(&beat.p1_inverse, &inverse, sizeof(inverse));
    return beat;
}

std::wstring TextOf(const Sqlite::Statement& statement, int column)
{
    const std::string_view text = statement.columnUtf8(column);
    return FromUtf8(text.data(), static_cast<int>(text.size()));
}

}

void HRVPacketsParser::operator()(const SqlRow& row) const
{
    if (row.size() != 46)
        return;
    beats.push_back(MakeBeat([&row](int c) { return ToInt(row[static_cast<size_t>(c)]); },
                             [&row](int c) { return static_cast<float>(ToDouble(row[static_cast<size_t>(c)])); }));
}

void HRVPacketsReader::operator()(const Sqlite::Statement& statement) const
{
    // The 46 columns must be the last ones of the statement; columns before them are allowed and
    // counted by first.
    if (statement.columnCount() != first + 46)
        return;
    sqlite3_stmt* s = statement.handle();
    // An integer or a float32 value gives what its text would; any other value
    // (text, blob, NULL, a double no float32 holds, a huge integer) is taken
    // through its text, as the row parser takes it.
    const auto intAt = [&](int column) {
        const int c = first + column;
        // Clamped because ToInt saturates: 3000000000 gives 2147483647 on both paths. The type is
        // asked before any text is read, since SQLite leaves it undefined after a conversion.
        if (sqlite3_column_type(s, c) == SQLITE_INTEGER)
            return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(s, c), std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
        return ToInt(TextOf(statement, c));
    };
    const auto floatAt = [&](int column) {
        const int c = first + column;
        constexpr sqlite3_int64 kExact = sqlite3_int64(1) << 53;
        switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(s, c);
            // Up to 2^53 a double holds every integer exactly, so going through double rounds only
            // once, at the step to float.
            if (value >= -kExact && value <= kExact)
                return static_cast<float>(static_cast<double>(value));
            break;
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(s, c);
            // 0.5 survives the trip through float32 and is taken directly. 0.1 does not, so its
            // text is parsed, which keeps the result equal to the row parser's.
            if (std::isfinite(value) && static_cast<double>(static_cast<float>(value)) == value)
                return static_cast<float>(value);
            break;
        }
        default:
            break;
        }
        return static_cast<float>(ToDouble(TextOf(statement, c)));
    };
    beats.push_back(MakeBeat(intAt, floatAt));
}

}
