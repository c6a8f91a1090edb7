#pragma once

#include "export/CsvColumns.h"
#include "export/SessionSnapshot.h"

#include <string>
#include <vector>

// Cell texts and rows of the session CSV files. Numbers are always written
// with a decimal point whatever the process locale: a decimal comma would
// split a cell in two and shift every later column.
namespace CsvRows {

// text as one cell: quoted, with its quotes doubled, when it holds a comma,
// a quote, CR or LF (RFC 4180); as it is otherwise.
void appendCsvText(std::string& out, const std::string& text);

// "%f" of the value ("512.000000"), or "0" past the end of the series.
std::string SmartToString(const std::vector<float>& series, unsigned index);
// The key character as a cell, " " for no key, "0" past the end of the series.
std::string SmartToString(const std::vector<char>& events, unsigned index);

// Local time of startSeconds + t / 60 as "dd/mm/YYYY HH:MM:SS:" and the
// sixtieths of a second as milliseconds (0, 16, 33 ... 983).
std::string timestamp(int startSeconds, uint32_t t);
// Time since the start, "HH:MM:SS", wrapping after a day.
std::string sessionTime(uint32_t t);

// Builds the rows of the three files for one column choice; the header and
// filler come from FormHeader over the same map.
class RowBuilder
{
public:
    RowBuilder(CsvColumns::ColumnMap& columns, bool newerDevice, const SessionSnapshot& snapshot,
               int startSeconds, const std::vector<std::string>& filler);

    // Lines end with "\r\n". The all.csv line must follow the signals line of
    // the same sample, samples in order from 0: it walks the beats along.
    void signalsLine(unsigned sample, std::string& line);
    void allLine(unsigned sample, std::string& line);
    void hrvLine(const HRVGraphPacket& beat, std::string& line);

    static std::string join(const std::vector<std::string>& fields);

private:
    void timeCells(uint32_t t, std::string& out);
    void beatFields(const HRVGraphPacket& beat, std::vector<std::string>& fields) const;
    void setTail(std::vector<std::string> fields);

    enum class Beat;
    const SessionSnapshot& m_snapshot;
    int m_startSeconds;
    std::vector<const std::vector<float>*> m_signalSeries;
    std::vector<Beat> m_beatColumns;
    bool m_event = false;

    // Cache of the signals row of the last sample, for its all.csv row.
    std::string m_lastSignalCells;
    unsigned m_beatIndex = 0;
    std::string m_tailBeforeEvent;
    std::string m_tailAfterEvent;
    bool m_tailHasEvent = false;

    // Local-time text of the last second formatted.
    long long m_cachedSecond = -1;
    std::string m_cachedStamp;
};

}
