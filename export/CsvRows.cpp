/*
 * Turns a session snapshot into the text of CSV cells and rows. The RowBuilder constructor
 * resolves the column choice into a list of series pointers and a list of beat positions, and the
 * row methods then walk those lists in the same order. signalsLine() leaves its cells behind for
 * allLine(), which adds the fields of the last beat reached, or the filler before the first one.
 * The snapshot is held by reference and pointer, so it must outlive the builder with its series in
 * place.
 */
#include "export/CsvRows.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <ctime>

namespace CsvRows {

namespace {

void appendFloat(std::string& out, float value)
{
    // The longest finite float has 39 digits before the point; with sign, point and six decimals
    // that makes 47 characters, so the buffer holds any value.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    out.append(buffer, result.ptr);
}

void appendInt(std::string& out, long long value)
{
    // The longest 64-bit value takes 20 characters with its sign.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string intText(long long value)
{
    std::string out;
    appendInt(out, value);
    return out;
}

std::string floatText(float value)
{
    std::string out;
    appendFloat(out, value);
    return out;
}

void appendFloatCell(std::string& out, const std::vector<float>& series, unsigned index)
{
    // Series may differ in length; a short one still gives a cell, so the later columns stay under
    // their headings.
    if (index < series.size())
        appendFloat(out, series[index]);
    else
        out += '0';
}

void appendEventText(std::string& out, const std::vector<char>& events, unsigned index)
{
    if (index >= events.size()) {
        out += '0';
        return;
    }
    // Without the cast, a byte above 0x7f would be negative where char is signed and would pass
    // the test for plain ASCII below.
    const unsigned char key = static_cast<unsigned char>(events[index]);
    if (key == 0) {
        out += ' ';
        return;
    }
    // An imported recording may carry any byte as its key: one above 0x7f is
    // written as the Latin-1 character it names, so the file stays UTF-8.
    std::string text;
    if (key < 0x80) {
        text += char(key);
    } else {
        // Two-byte UTF-8: 0xe9 gives 0xc0 | 3 = 0xc3 and then 0x80 | 0x29 = 0xa9.
        text += char(0xc0 | (key >> 6));
        text += char(0x80 | (key & 0x3f));
    }
    // The key may itself be a comma or a quote, which would break the row unless quoted.
    appendCsvText(out, text);
}

// The 32 four-byte values from mean_rr_epoch on, in the stored order.
float storedFloat(const HRVGraphPacket& beat, int index)
{
    float value;
    // Copied rather than read through a cast pointer, which would break the aliasing rules. index
    // counts four-byte slots and is not checked.
    std::memcpy(&value, reinterpret_cast<const char*>(&beat) + offsetof(HRVGraphPacket, mean_rr_epoch) + 4 * index, 4);
    return value;
}

// The same slots as storedFloat(), read as integers; the caller must know which slots hold which
// type.
int32_t storedInt(const HRVGraphPacket& beat, int index)
{
    int32_t value;
    std::memcpy(&value, reinterpret_cast<const char*>(&beat) + offsetof(HRVGraphPacket, mean_rr_epoch) + 4 * index, 4);
    return value;
}

uint16_t reservedWord(const HRVGraphPacket& beat, int index)
{
    // Low byte first, whatever the machine: the bytes 0x34 0x12 give 0x1234, written as 4660.
    return uint16_t(beat.reserved1[2 * index] | (beat.reserved1[2 * index + 1] << 8));
}

}

void appendCsvText(std::string& out, const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        // A quote inside the cell is doubled: a"b becomes "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string SmartToString(const std::vector<float>& series, unsigned index)
{
    std::string out;
    appendFloatCell(out, series, index);
    return out;
}

std::string SmartToString(const std::vector<char>& events, unsigned index)
{
    std::string out;
    appendEventText(out, events, index);
    return out;
}

std::string timestamp(int startSeconds, uint32_t t)
{
    // t counts sixtieths of a second, so the division drops the part that is added back as
    // milliseconds below.
    time_t when = time_t(startSeconds) + time_t(t / 60);
    struct tm local {};
    // If the local time can't be formed, the buffer stays empty and the result is the milliseconds
    // alone, without a colon.
    char buffer[80] = {0};
    if (localtime_r(&when, &local))
        std::strftime(buffer, sizeof buffer, "%d/%m/%Y %H:%M:%S:", &local);
    std::string out(buffer);
    // Multiplying before dividing keeps the precision: 59 gives 2950 / 3 = 983. The number is not
    // padded, so one sixtieth is written as 16, not 016.
    appendInt(out, (t % 60) * 50 / 3);
    return out;
}

std::string sessionTime(uint32_t t)
{
    const uint32_t s = t / 60;
    char buffer[16];
    // Hours restart after a day: t = 5187600 is 86460 seconds and gives 00:01:00.
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return buffer;
}

// Positions in beatKeys() followed by hrvKeys().
enum class RowBuilder::Beat { };

RowBuilder::RowBuilder(CsvColumns::ColumnMap& columns, bool newerDevice, const SessionSnapshot& snapshot,
                       int startSeconds, const std::vector<std::string>& filler)
    : m_snapshot(snapshot)
    , m_startSeconds(startSeconds)
{
    // Signals, camera, face: the order of these three loops is the order of the cells in a row and
    // has to agree with the header.
    for (const CsvColumns::SignalColumn& column : CsvColumns::signalColumns()) {
        if ((!column.newerDeviceOnly || newerDevice) && columns[column.key])
            m_signalSeries.push_back(&snapshot.display[column.displaySeries]);
    }
    for (size_t i = 0; i < CsvColumns::cameraKeys().size(); ++i) {
        if (columns[CsvColumns::cameraKeys()[i]])
            m_signalSeries.push_back(&snapshot.camera[i]);
    }
    for (size_t i = 0; i < CsvColumns::faceKeys().size(); ++i) {
        if (columns[CsvColumns::faceKeys()[i]])
            m_signalSeries.push_back(&snapshot.face[i]);
    }
    // Counts unchosen keys too, so a position means the same key for any column choice. The switch
    // in beatFields() relies on this and on position 14 being the first HRV key.
    int position = 0;
    for (const char* key : CsvColumns::beatKeys()) {
        if (columns[key])
            m_beatColumns.push_back(Beat(position));
        ++position;
    }
    for (const char* key : CsvColumns::hrvKeys()) {
        if (columns[key])
            m_beatColumns.push_back(Beat(position));
        ++position;
    }
    // Must be set before setTail(), which reads it to decide how to split the fields.
    m_event = columns["event"];
    setTail(filler);
}

// Joins the fields as they are, without quoting; a field that needs quotes must already have them.
std::string RowBuilder::join(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        line += fields[i];
    }
    line += "\r\n";
    return line;
}

void RowBuilder::timeCells(uint32_t t, std::string& out)
{
    const long long second = t / 60;
    // The local-time conversion is done once per second of samples, not for each of its 60 rows.
    // The initial -1 matches no real second, so the first call fills the cache.
    if (second != m_cachedSecond) {
        std::string stamp = timestamp(m_startSeconds, t);
        // Keeps the text up to and including the last colon; the milliseconds are added fresh for
        // each row. Without a colon, rfind() + 1 wraps to 0 and the cached text is empty.
        m_cachedStamp = stamp.substr(0, stamp.rfind(':') + 1);
        m_cachedSecond = second;
    }
    out += m_cachedStamp;
    appendInt(out, (t % 60) * 50 / 3);
    out += ',';
    out += sessionTime(t);
}

void RowBuilder::signalsLine(unsigned sample, std::string& line)
{
    line.clear();
    timeCells(sample, line);
    for (const std::vector<float>* series : m_signalSeries) {
        line += ',';
        appendFloatCell(line, *series, sample);
    }
    // Saved before the event is added, because in all.csv the event comes after the beat columns.
    m_lastSignalCells = line;
    if (m_event) {
        line += ',';
        appendEventText(line, m_snapshot.events, sample);
    }
    line += "\r\n";
}

// Between beats the row repeats the fields of the last beat reached. With beats at samples 100 and
// 250, rows 0 to 99 carry the filler, rows 100 to 249 the first beat, and row 250 starts the
// second.
void RowBuilder::allLine(unsigned sample, std::string& line)
{
    const std::vector<HRVGraphPacket>& beats = m_snapshot.beats;
    // The index moves at most one place per sample, so two beats on one
    // sample delay the walk by one sample.
    if (m_beatIndex + 1 < beats.size() && int64_t(uint32_t(beats[m_beatIndex].time)) < int64_t(sample))
        ++m_beatIndex;
    // A beat is formatted once, on its own sample; the rows after it reuse the stored tail.
    if (!beats.empty() && uint32_t(beats[m_beatIndex].time) == sample) {
        std::vector<std::string> fields;
        beatFields(beats[m_beatIndex], fields);
        setTail(std::move(fields));
    }
    line = m_lastSignalCells;
    line += m_tailBeforeEvent;
    if (m_tailHasEvent) {
        line += ',';
        // The event belongs to the sample, not to the beat, so it is read anew for each row.
        appendEventText(line, m_snapshot.events, sample);
    }
    line += m_tailAfterEvent;
    line += "\r\n";
}

// Takes its time from the beat and leaves the beat walk alone, so it doesn't disturb allLine().
void RowBuilder::hrvLine(const HRVGraphPacket& beat, std::string& line)
{
    line.clear();
    timeCells(uint32_t(beat.time), line);
    std::vector<std::string> fields;
    beatFields(beat, fields);
    for (const std::string& field : fields) {
        line += ',';
        line += field;
    }
    line += "\r\n";
}

// Expects the layout beatFields() produces, with the event second to last and the fake flag last.
// When events are chosen, the event field is dropped and its place kept open: {72, 0, 1} becomes
// ",72" before and ",1" after. The filler has to follow the same layout.
void RowBuilder::setTail(std::vector<std::string> fields)
{
    m_tailBeforeEvent.clear();
    m_tailAfterEvent.clear();
    m_tailHasEvent = m_event && fields.size() >= 2;
    const size_t before = m_tailHasEvent ? fields.size() - 2 : fields.size();
    for (size_t i = 0; i < before; ++i) {
        m_tailBeforeEvent += ',';
        m_tailBeforeEvent += fields[i];
    }
    if (m_tailHasEvent) {
        m_tailAfterEvent += ',';
        m_tailAfterEvent += fields.back();
    }
}

// Appends to fields without clearing it, so callers pass an empty vector.
void RowBuilder::beatFields(const HRVGraphPacket& beat, std::vector<std::string>& fields) const
{
    for (Beat column : m_beatColumns) {
        const int position = int(column);
        switch (position) {
        case 0: fields.push_back(intText(beat.hr)); break;
        case 1: fields.push_back(intText(beat.hr_raw)); break;
        // A constant that keeps the cell in place for its heading.
        case 2: fields.push_back("0"); break;
        case 3: fields.push_back(intText(beat.t1)); break;
        case 4: fields.push_back(intText(beat.t2)); break;
        case 5: fields.push_back(intText(beat.t3)); break;
        case 6: fields.push_back(intText(beat.t4)); break;
        case 7: fields.push_back(intText(beat.s)); break;
        case 8: fields.push_back(intText(beat.p1)); break;
        case 9: fields.push_back(intText(beat.p2)); break;
        case 10: fields.push_back(intText(beat.v)); break;
        case 11: fields.push_back(intText(reservedWord(beat, 0))); break;
        case 12: fields.push_back(intText(reservedWord(beat, 1))); break;
        case 13: fields.push_back(intText(beat.spo2)); break;
        default: {
            // Positions from 14 on map to stored slots: 0 to 5 are scaled by 1000, 6 and 7 are
            // integers, 8 to 27 are plain floats. From 28 on the slot is two further, so position
            // 42 reads slot 30.
            const int hrv = position - 14;
            if (hrv < 6) // mean RR, SDNN and RMSSD are written in milliseconds
                fields.push_back(floatText(storedFloat(beat, hrv) * 1000.0f));
            else if (hrv < 8)
                fields.push_back(intText(storedInt(beat, hrv)));
            else if (hrv < 28)
                fields.push_back(floatText(storedFloat(beat, hrv)));
            else // the stored LF normal units are skipped
                fields.push_back(floatText(storedFloat(beat, hrv + 2)));
        }
        }
    }
    if (m_event) {
        const uint32_t t = uint32_t(beat.time);
        // Here the event is written as its numeric code, 65 for A, unlike the character in the
        // other two files.
        fields.push_back(t < m_snapshot.events.size() ? intText(static_cast<unsigned char>(m_snapshot.events[t])) : "0");
    }
    fields.push_back(intText(beat.fake));
}

}
