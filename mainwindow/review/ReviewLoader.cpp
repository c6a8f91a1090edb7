#include "mainwindow/review/ReviewLoader.h"

#include "common/CameraInfo.h"
#include "common/LargeReserve.h"
#include "common/WinShims.h"
#include "recording/DetectorLog.h"
#include "recording/GraphPacket.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBlockRecords = 4096;

template <typename T>
void CopyLarge(std::vector<T>& to, const std::vector<T>& from)
{
    ReserveLarge(to, from.size());
    to.assign(from.begin(), from.end());
}

// Reads records of a fixed size until a read comes short; a partial last
// record is dropped. False when the file does not open. keepGoing is asked
// before each block; false stops the read there.
template <typename OnRecord>
bool ReadRecords(const std::wstring& path, std::size_t size, const std::function<bool()>& keepGoing,
                 OnRecord onRecord)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (IsNoFile(file))
        return false;
    std::vector<unsigned char> block(size * kBlockRecords);
    while (!keepGoing || keepGoing()) {
        const std::size_t records = std::fread(block.data(), size, kBlockRecords, file);
        for (std::size_t i = 0; i < records; ++i)
            onRecord(block.data() + i * size);
        if (records < kBlockRecords)
            break;
    }
    std::fclose(file);
    return true;
}

// Records the file holds now, for reserving; 0 when unknown.
std::size_t RecordsIn(const std::wstring& path, std::size_t size)
{
    struct stat st {};
    return ::stat(NarrowPath(path).c_str(), &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) / size : 0;
}

}

void ReviewData::readSessionFiles(const std::wstring& sessionsFolder, int sessionId, ReviewData& data,
                                  const std::function<bool()>& keepGoing)
{
    const std::wstring raw = sessionsFolder + std::to_wstring(sessionId);
    const std::size_t expected = RecordsIn(raw, sizeof(GraphPacket));
    for (std::vector<float>& series : data.display)
        ReserveLarge(series, series.size() + expected);
    ReserveLarge(data.markers, data.markers.size() + expected);
    const bool opened = ReadRecords(raw, sizeof(GraphPacket), keepGoing, [&](const unsigned char* bytes) {
        GraphPacket packet;
        std::memcpy(&packet, bytes, sizeof(packet));
        const uint16_t channels[12] = {packet.bvp,  packet.gsr,   packet.temp, packet.resp,
                                       packet.resp2, packet.bpheg, packet.pres, packet.pres2,
                                       packet.pres3, packet.res1,  packet.res2, packet.co2};
        for (std::size_t i = 0; i < 12; ++i)
            data.display[i].push_back(static_cast<float>(channels[i]));
        data.markers.push_back(static_cast<char>(packet.key));
        if (data.firstFormat < 0)
            data.firstFormat = packet.format;
    });
    if (!opened || (keepGoing && !keepGoing()))
        return;

    const std::wstring camera = sessionsFolder + L"cam" + std::to_wstring(sessionId);
    ReadRecords(camera, sizeof(CameraInfo), keepGoing, [&](const unsigned char* bytes) {
        float values[20];
        static_assert(sizeof(values) == sizeof(CameraInfo));
        std::memcpy(values, bytes, sizeof(values));
        for (std::size_t i = 0; i < 20; ++i)
            data.camera[i].push_back(values[i]);
    });
}

ReviewLoader::ReviewLoader(const DetectorLog& database, std::wstring sessionsFolder, int sessionId)
{
    m_thread = std::thread([this, &database, folder = std::move(sessionsFolder), sessionId] {
        run(database, folder, sessionId);
        std::lock_guard<std::mutex> lock(m_finishedMutex);
        m_finished = true;
        m_finishedChanged.notify_all();
    });
}

ReviewLoader::~ReviewLoader()
{
    cancel();
    m_thread.join();
}

bool ReviewLoader::finished() const
{
    std::lock_guard<std::mutex> lock(m_finishedMutex);
    return m_finished;
}

bool ReviewLoader::waitFor(std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_finishedMutex);
    return m_finishedChanged.wait_for(lock, timeout, [this] { return m_finished; });
}

void ReviewLoader::run(const DetectorLog& database, const std::wstring& sessionsFolder, int sessionId)
{
    const auto keepGoing = [this] { return !m_cancelled.load(); };
    // The database and the two files are read side by side; each thread
    // writes its own members. What could be read is shown: a failed read
    // leaves its part empty.
    ReserveLarge(m_data.beats, DetectorLog::kMaxSessionBeats);
    std::thread files([&] { ReviewData::readSessionFiles(sessionsFolder, sessionId, m_data, keepGoing); });
    database.ReadSessionBeats(sessionId, m_data.beats, keepGoing);
    files.join();
    if (m_cancelled.load())
        return;

    // A copy a thread: the copies are bound by the first touch of their new
    // pages, not by one core's speed.
    std::vector<std::thread> copies;
    for (std::size_t i = 0; i < m_data.display.size(); ++i)
        copies.emplace_back([this, i] { CopyLarge(m_data.sourceDisplay[i], m_data.display[i]); });
    copies.emplace_back([this] {
        CopyLarge(m_data.sourceMarkers, m_data.markers);
        m_data.overview.update(m_data.display[0]);
    });
    copies.emplace_back([this] { CopyLarge(m_data.sourceBeats, m_data.beats); });
    // In a review every beat up to the end of the raw samples gets its values.
    const std::size_t limit = m_data.display[0].size();
    if (!m_data.beats.empty()) {
        const int32_t lastTime = m_data.beats.back().time; // a packed field binds no reference
        const std::size_t samples = std::min<std::size_t>(limit, std::max<int32_t>(0, lastTime)) + 1;
        for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
            ReserveLarge(m_data.derived.series(trace), samples);
    }
    m_data.derived.appendAll(m_data.beats, limit, [this](int trace) {
        CopyLarge(m_data.sourceDerived[static_cast<std::size_t>(trace)], m_data.derived.series(trace));
    });
    for (std::thread& copy : copies)
        copy.join();
}
