#pragma once

#include "common/IBIHRVPackage.h"
#include "common/RawPackage.h"

#include <cstdint>
#include <string>
#include <vector>

// The newest sensor packets and beats of the live feed and the JSON text that
// local pages read. Every value is written as a quoted string in the C
// notation whatever the interface language, with no blanks or line breaks,
// because the pages compare member names and parse the numbers themselves.
//
// Not thread-safe: WebEngine guards one instance with its packets mutex.
class LiveDocuments
{
public:
    static constexpr std::size_t kListLength = 10;
    static constexpr std::size_t kSnapshotGroup = 6;

    struct RawEntry
    {
        uint64_t stamp;
        RawPackage packet;
    };
    struct NewRawEntry
    {
        uint64_t stamp;
        NewRawPackage packet;
    };
    struct BeatEntry
    {
        uint64_t stamp;
        IBIHRVPackage beat;
    };

    explicit LiveDocuments(int serial);

    // Each appends a copy, trims the lists and returns the latest document of
    // that list.
    std::string Append(uint64_t stamp, const RawPackage& packet);
    std::string Append(uint64_t stamp, const NewRawPackage& packet);
    std::string Append(uint64_t stamp, const IBIHRVPackage& beat);

    void TrimPackets();

    std::string BuildLatestRawPacketJson() const;
    std::string BuildLatestNewPacketJson() const;
    std::string BuildLatestIbiPacketJson() const;
    // The newest six beats, then six older packets, then six newer packets,
    // oldest first within each group.
    std::string BuildJsonSnapshot() const;

    const std::vector<RawEntry>& RawPackets() const { return m_raw; }
    const std::vector<NewRawEntry>& NewPackets() const { return m_new; }
    const std::vector<BeatEntry>& Beats() const { return m_beats; }

private:
    std::string Document(const std::string& values) const;

    int m_serial;
    std::vector<RawEntry> m_raw;
    std::vector<NewRawEntry> m_new;
    std::vector<BeatEntry> m_beats;
};
