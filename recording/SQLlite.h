#pragma once

#include "recording/BaseActivator.h"
#include "recording/GraphPacket.h"
#include "recording/HRVGraphPacket.h"

#include <string>
#include <vector>

// Row parsers of the legacy tables. Each takes one row of texts and appends to
// the lists it was built with; a row with an unexpected column count is skipped.
namespace SQLlite {

// Integer from the start of the text, base 10; 0 when it does not begin with one.
// Leading white space and one sign are taken; a value beyond int saturates.
int ToInt(const std::wstring& text);
// Floating-point from the start of the text, independent of the C locale; 0 when none.
double ToDouble(const std::wstring& text);

struct CustomersParser
{
    std::vector<int>& ids;
    std::vector<std::wstring>& names;
    std::vector<std::wstring>& notes;
    void operator()(const SqlRow& row) const;
};

struct QuestionsParser
{
    std::vector<int>& ids;
    std::vector<std::wstring>& texts;
    std::vector<bool>& badflags;
    std::vector<std::wstring>& colors;
    std::vector<std::wstring>& types;
    std::vector<int>& sns;
    std::vector<int>& timernexts;
    void operator()(const SqlRow& row) const;
};

struct QuestionsSetsParser
{
    std::vector<int>& ids;
    std::vector<std::wstring>& names;
    void operator()(const SqlRow& row) const;
};

// Rows of two columns go to first and second; rows of four also to third and
// fourth (a four-column row is skipped when those are absent).
struct QuestionsIndexParser
{
    std::vector<int>& first;
    std::vector<int>& second;
    std::vector<int>* third = nullptr;
    std::vector<int>* fourth = nullptr;
    void operator()(const SqlRow& row) const;
};

// time, bvp, gsr, temp, resp, resp2, bheg, pressure, key of a legacy rawpacket row.
struct RawPacketsParser
{
    std::vector<int>& times;
    std::vector<GraphPacket>& packets;
    void operator()(const SqlRow& row) const;
};

// The 46 columns of the pulse read.
struct HRVPacketsParser
{
    std::vector<HRVGraphPacket>& beats;
    void operator()(const SqlRow& row) const;
};

// The same record taken from the statement at a row of the pulse read,
// without turning its numbers into texts first; every field equals what
// HRVPacketsParser makes of the row's texts.
struct HRVPacketsReader
{
    std::vector<HRVGraphPacket>& beats;
    // The column the 46 start at.
    int first = 0;
    void operator()(const Sqlite::Statement& statement) const;
};

}
