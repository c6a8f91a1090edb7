/*
 * Keeps a session's beats and its display, camera and face series behind three ranked locks.
 * Packets are staged in the updater under the display lock, and mergeStaged later moves their
 * samples into the display series with one marker each. Beats take a separate path under the
 * session lock, from storeBeat to takeFreshBeats. Copies, snapshots and in-place readers take the
 * data out, while the load and replay methods replace it. Many cuts and rewrites raise a
 * generation counter that tells them from plain appends.
 */
#include "mainwindow/live/LiveData.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

// Lock order: session HRV (rank 1), then display (2), then camera (3). Each
// thread knows the highest rank it holds; a lock of a rank not above it is a
// fault: against the order, or the same lock again, which would deadlock.
namespace {

thread_local int t_heldRank = 0;
std::atomic<std::uint64_t> g_lockOrderFaults{0};

using Guard = std::lock_guard<LiveData::RankedMutex>;

}

void LiveData::RankedMutex::lock()
{
    // The check runs before the wait, so a fault is counted even when the wait then never ends.
    // With rank 2 held, rank 3 passes while 1 and 2 are faults.
    if (t_heldRank >= m_rank) {
        g_lockOrderFaults.fetch_add(1);
        assert(!"live data locked against the lock order");
    }
    m_mutex.lock();
    // Written only once the mutex is owned, because m_below belongs to the lock and not to the
    // thread. Taking rank 1 and then 2 stores 0 and then 1, so unlocking in reverse order leads
    // the thread back to 0.
    m_below = t_heldRank;
    t_heldRank = m_rank;
}

void LiveData::RankedMutex::unlock()
{
    // Must come before the mutex is released, since the next owner overwrites m_below. Locks have
    // to be released in reverse order, or the thread gets a wrong rank back.
    t_heldRank = m_below;
    m_mutex.unlock();
}

std::uint64_t LiveData::lockOrderFaults()
{
    return g_lockOrderFaults.load();
}

LiveData::LiveData(Communication* serverLink) : m_updater(serverLink) {}

CameraInfo LiveData::cameraCacheCopy()
{
    Guard lock(m_cameraMutex);
    return m_cameraCache;
}

// Shared body of both stage() overloads. The camera rows grow here at once, while the packet's
// samples wait in the updater for mergeStaged, so the camera rows can run ahead of the display
// series.
template <typename Package>
void LiveData::stagePackage(Package& package, const CameraInfo& camera, const SessionState& state)
{
    Guard lock(m_displayMutex);
    if (state.reviewing())
        return;
    for (std::size_t i = 0; i < m_camera.size(); ++i) {
        // One value per row and packet, from the caller's copy of the cache, so the camera lock is
        // not needed here. A true result is treated as more than an append.
        if (m_camera[i].push_back(camera.values[i]))
            seriesChanged();
    }
    m_updater.Update(package, m_upload.load());
}

void LiveData::stage(RawPackage& package, const CameraInfo& camera, const SessionState& state)
{
    stagePackage(package, camera, state);
}

void LiveData::stage(NewRawPackage& package, const CameraInfo& camera, const SessionState& state)
{
    stagePackage(package, camera, state);
}

void LiveData::storeBeat(const HRVGraphPacket& beat)
{
    Guard lock(m_sessionHrvMutex);
    m_storedBeats.push_back(beat);
}

void LiveData::setUpload(bool on)
{
    Guard lock(m_displayMutex);
    // Each session's first uploaded second holds only its own samples.
    if (on)
        m_updater.StartSession();
    // The flag goes up after the session restart, and the lock keeps any packet from being staged
    // between the two steps.
    m_upload.exchange(on);
}

bool LiveData::endUpload()
{
    Guard lock(m_displayMutex);
    // The exchange reports true to just one caller after the flag was raised, so the end of an
    // upload is seen once.
    return m_upload.exchange(false);
}

bool LiveData::mergeStaged(char key, bool idle)
{
    Guard lock(m_displayMutex);
    std::vector<float>& bvp = m_display[0];
    const std::size_t before = bvp.size();
    auto& d = m_display;
    if (!m_updater.Merge(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11]))
        return false;
    // The BVP row's growth gives the number of new markers: from 100 to 103 samples, key is added
    // three times. A key of 0 is added in the same way, otherwise the markers would fall behind.
    m_markers.insert(m_markers.end(), bvp.size() - before, key);
    if (idle)
        trimIdleLocked();
    return true;
}

// A window left open for a day between recordings must not keep the whole
// day: only the recent samples stay. They are dropped a minute's worth at a
// time so the copy is rare.
void LiveData::trimIdleLocked()
{
    // A row is cut when it reaches 18000 + 3600 = 21600 samples, back to its newest 18000, which
    // is five minutes at 60 per second. At 21599 it is left alone.
    constexpr std::size_t slack = 60 * 60;
    const auto trim = [this](auto& series) {
        if (series.size() >= kIdleHistorySamples + slack) {
            series.erase(series.begin(), series.end() - static_cast<std::ptrdiff_t>(kIdleHistorySamples));
            seriesChanged();
        }
    };
    for (std::vector<float>& s : m_display)
        trim(s);
    trim(m_markers);
    // eraseFront takes the count to drop, not the count to keep: 3600 for a row of 21600.
    for (ZeroRunSeries& s : m_camera) {
        if (s.size() >= kIdleHistorySamples + slack)
            s.eraseFront(s.size() - kIdleHistorySamples);
    }
    trimIdleFaceLocked();
}

// The caller holds the display lock. One count, taken from the first row, is dropped from every
// face row so that they keep a common time axis, and it is added to the offset that storeFaceRow
// subtracts from later indices.
void LiveData::trimIdleFaceLocked()
{
    const std::size_t n = m_face[0].size();
    if (n < kIdleHistorySamples + 60 * 60)
        return;
    const std::size_t drop = n - kIdleHistorySamples;
    // The minimum protects a row shorter than the first one, which would otherwise be erased past
    // its end.
    for (std::vector<float>& s : m_face)
        s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min(drop, s.size())));
    m_faceIdleDropped += static_cast<long long>(drop);
    seriesChanged();
}

std::vector<HRVGraphPacket> LiveData::takeFreshBeats()
{
    std::vector<HRVGraphPacket> fresh;
    Guard lock(m_sessionHrvMutex);
    // With 10 beats stored and 7 drained, the last three are returned, and a second call returns
    // none. The test also covers a list that has shrunk below the count, where the start iterator
    // would lie past the end.
    if (m_drainedBeats >= m_storedBeats.size())
        return fresh;
    fresh.assign(m_storedBeats.begin() + static_cast<std::ptrdiff_t>(m_drainedBeats), m_storedBeats.end());
    m_drainedBeats = m_storedBeats.size();
    return fresh;
}

void LiveData::resetDrainedBeats()
{
    Guard lock(m_sessionHrvMutex);
    m_drainedBeats = 0;
}

const ZeroRunSeries* LiveData::cameraRowBehind(const std::vector<float>* blockSeries) const
{
    // Addresses are compared, not contents, so a copy of a row's samples finds nothing.
    for (const ZeroRunSeries& series : m_camera) {
        if (&series.stored() == blockSeries)
            return &series;
    }
    return nullptr;
}

// The reader runs with rank 2 held. It must not call methods that take the display or session
// lock, which includes the copying getters.
void LiveData::readSeriesWith(void* reader, void (*call)(void*))
{
    Guard lock(m_displayMutex);
    call(reader);
}

// The reader runs with rank 1 held, so it may still take the display or camera lock. The reference
// it gets is protected only during the call.
void LiveData::readBeatsWith(void* reader, void (*call)(void*, const std::vector<HRVGraphPacket>&))
{
    Guard lock(m_sessionHrvMutex);
    call(reader, m_storedBeats);
}

std::size_t LiveData::displaySampleCount()
{
    Guard lock(m_displayMutex);
    return m_display[0].size();
}

std::size_t LiveData::cameraSampleCount()
{
    Guard lock(m_displayMutex);
    return m_camera[0].size();
}

std::vector<HRVGraphPacket> LiveData::storedBeats()
{
    Guard lock(m_sessionHrvMutex);
    return m_storedBeats;
}

std::vector<float> LiveData::displaySeriesCopy(std::size_t i)
{
    Guard lock(m_displayMutex);
    // at() throws for an index outside the array, and the guard still unlocks on the way out.
    return m_display.at(i);
}

LiveData::DisplaySeries LiveData::displayCopy()
{
    Guard lock(m_displayMutex);
    return m_display;
}

std::vector<char> LiveData::eventMarkersCopy()
{
    Guard lock(m_displayMutex);
    return m_markers;
}

std::vector<float> LiveData::cameraSeriesCopy(std::size_t i)
{
    Guard lock(m_displayMutex);
    return m_camera.at(i).toVector();
}

std::size_t LiveData::cameraStoredSamples(std::size_t i)
{
    Guard lock(m_displayMutex);
    // Capacity and not size, because the memory kept is what is asked for.
    return m_camera.at(i).stored().capacity();
}

std::vector<float> LiveData::faceSeriesCopy(std::size_t i)
{
    Guard lock(m_displayMutex);
    return m_face.at(i);
}

LiveData::FaceSeries LiveData::faceCopy()
{
    Guard lock(m_displayMutex);
    return m_face;
}

// The display series and markers change only on the GUI thread that calls
// this, so they are copied before any lock.
SessionSnapshot LiveData::snapshot()
{
    SessionSnapshot snapshot;
    snapshot.display = m_display;
    snapshot.events = m_markers;

    // Ten seconds of samples at 60 per second, for what is appended between reading the sizes and
    // copying. Longer growth is still copied correctly, but may allocate under the lock.
    constexpr std::size_t headroom = 10 * 60;
    std::array<std::size_t, SessionSnapshot::CameraSeriesCount> cameraSizes{};
    std::array<std::size_t, SessionSnapshot::FaceSeriesCount> faceSizes{};
    {
        Guard display(m_displayMutex);
        for (std::size_t i = 0; i < cameraSizes.size(); ++i)
            cameraSizes[i] = m_camera[i].size();
        for (std::size_t i = 0; i < faceSizes.size(); ++i)
            faceSizes[i] = m_face[i].size();
    }
    const auto prepare = [](std::vector<float>& series, std::size_t size) {
        // resize() writes every element and so touches the memory, which reserve() would not do;
        // clear() then keeps the capacity.
        series.resize(size + headroom);
        series.clear();
    };
    for (std::size_t i = 0; i < cameraSizes.size(); ++i)
        prepare(snapshot.camera[i], cameraSizes[i]);
    for (std::size_t i = 0; i < faceSizes.size(); ++i)
        prepare(snapshot.face[i], faceSizes[i]);

    // The display lock above was released first, since taking rank 1 under rank 2 is a fault. Both
    // locks are now held together, so the beats, camera rows and face rows come from one moment.
    Guard beats(m_sessionHrvMutex);
    snapshot.beats = m_storedBeats;
    Guard display(m_displayMutex);
    for (std::size_t i = 0; i < cameraSizes.size(); ++i)
        m_camera[i].copyTo(snapshot.camera[i]);
    for (std::size_t i = 0; i < faceSizes.size(); ++i)
        snapshot.face[i].assign(m_face[i].begin(), m_face[i].end());
    return snapshot;
}

namespace {

// Writes value at index, filling a gap before it or overwriting an existing sample. With a single
// 5 stored, writing 7 at index 3 gives 5, 5, 5, 7; writing NaN there leaves the 5 and makes the
// other three NaN.
void AppendFaceValue(std::vector<float>& series, int index, float value)
{
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    if (at >= series.size()) {
        // Held at the last value between finite values, NaN next to a gap.
        const float fill = !series.empty() && std::isfinite(series.back()) && std::isfinite(value)
            ? series.back()
            : std::numeric_limits<float>::quiet_NaN();
        series.resize(at + 1, fill);
    }
    series[at] = value;
}

}

void LiveData::storeFaceRow(const std::array<float, FaceCount>& row, long long d, bool recording)
{
    Guard lock(m_displayMutex);
    if (!recording) {
        // Idle indices count on from the start of the idle run although the rows have lost their
        // front, so the dropped count is taken off. A recording's index is used as it is.
        d -= m_faceIdleDropped;
        const long long keep = static_cast<long long>(kIdleHistorySamples);
        if (d >= keep + 60 * 60) {
            // At d = 21600 the drop is 21601 - 18000 = 3601 and d becomes 17999, the last of 18000
            // samples. Going by the index and not the row size keeps a far jump ahead from growing
            // a huge row; shorter rows are simply emptied.
            const long long drop = d + 1 - keep;
            for (std::vector<float>& s : m_face)
                s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min<long long>(drop, static_cast<long long>(s.size()))));
            m_faceIdleDropped += drop;
            d -= drop;
            seriesChanged();
        }
        if (d >= 0 && m_markers.size() < static_cast<std::size_t>(d) + 1)
            m_markers.resize(static_cast<std::size_t>(d) + 1, 0);
    }
    // An index too large for int becomes -1, which AppendFaceValue ignores, instead of wrapping in
    // the cast.
    const int index = d > std::numeric_limits<int>::max() ? -1 : static_cast<int>(d);
    for (std::size_t i = 0; i < FaceCount; ++i) {
        // With 10 samples stored, index 8 raises the generation, while the last one, 9, and
        // anything beyond it do not.
        std::vector<float>& s = m_face[i];
        // A frame for a sample before the last one rewrites what was drawn.
        if (index >= 0 && static_cast<std::size_t>(index) + 1 < s.size())
            seriesChanged();
        AppendFaceValue(s, index, row[i]);
    }
}

void LiveData::setCameraFields(std::initializer_list<std::pair<int, float>> fields)
{
    Guard lock(m_cameraMutex);
    // Each field must be a valid index into values. Fields not listed keep their last value.
    for (const auto& [field, value] : fields)
        m_cameraCache.values[field] = value;
}

void LiveData::releaseFace()
{
    Guard lock(m_displayMutex);
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity. The idle offset goes to 0 with it, as the rows start again at index 0.
    for (std::vector<float>& series : m_face)
        std::vector<float>().swap(series);
    m_faceIdleDropped = 0;
    seriesChanged();
}

void LiveData::clearStagedAndCamera(bool release)
{
    Guard lock(m_displayMutex);
    m_updater.Clear();
    for (ZeroRunSeries& series : m_camera) {
        if (release)
            series.release();
        else
            series.clear();
    }
    seriesChanged();
}

void LiveData::releaseDisplay()
{
    Guard lock(m_displayMutex);
    for (std::vector<float>& series : m_display)
        std::vector<float>().swap(series);
    std::vector<char>().swap(m_markers);
    seriesChanged();
}

void LiveData::releaseBeats()
{
    Guard lock(m_sessionHrvMutex);
    std::vector<HRVGraphPacket>().swap(m_storedBeats);
}

void LiveData::appendBeats(std::vector<HRVGraphPacket>&& beats)
{
    Guard lock(m_sessionHrvMutex);
    // An empty list takes over the loaded memory, which spares copying a whole session.
    if (m_storedBeats.empty())
        m_storedBeats = std::move(beats);
    else
        m_storedBeats.insert(m_storedBeats.end(), beats.begin(), beats.end());
}

void LiveData::setBeats(std::vector<HRVGraphPacket>&& beats)
{
    Guard lock(m_sessionHrvMutex);
    m_storedBeats = std::move(beats);
}

namespace {

// Appends from to to, without a copy when to is empty.
template <typename T>
void AppendAll(std::vector<T>& to, std::vector<T>&& from)
{
    if (to.empty())
        to = std::move(from);
    else
        to.insert(to.end(), from.begin(), from.end());
}

}

void LiveData::appendRecorded(DisplaySeries&& display, std::vector<char>&& markers, const CameraSeries& camera)
{
    Guard lock(m_displayMutex);
    for (std::size_t i = 0; i < DisplayCount; ++i)
        AppendAll(m_display[i], std::move(display[i]));
    AppendAll(m_markers, std::move(markers));
    // A packet listener that passed its paused test just before may still append.
    for (std::size_t i = 0; i < CameraCount; ++i) {
        for (std::size_t k = 0; k < camera[i].size(); ++k)
            if (m_camera[i].push_back(camera[i][k]))
                seriesChanged();
    }
}

void LiveData::setRecorded(DisplaySeries&& display, std::vector<char>&& markers, CameraSeries&& camera)
{
    Guard lock(m_displayMutex);
    m_display = std::move(display);
    m_markers = std::move(markers);
    for (std::size_t i = 0; i < CameraCount; ++i) {
        // Asked before the move below, after which the source row's content can no longer be
        // relied on.
        if (!camera[i].onlyZeros())
            seriesChanged();
        m_camera[i] = std::move(camera[i]);
    }
}

void LiveData::setReviewFace(FaceSeries&& face, std::vector<std::pair<int, std::vector<float>>>&& cameraRows)
{
    Guard lock(m_displayMutex);
    m_face = std::move(face);
    m_faceIdleDropped = 0;
    // The camera rows below may be replaced as well.
    seriesChanged();
    // By now the face series are already replaced; only the camera rows passed in are left unused
    // when the first camera row holds data.
    if (!m_camera[0].empty())
        return;
    for (auto& [field, row] : cameraRows)
        m_camera[static_cast<std::size_t>(field)] = std::move(row);
}

bool LiveData::cameraRowEmpty(std::size_t i)
{
    Guard lock(m_displayMutex);
    return m_camera.at(i).empty();
}

bool LiveData::takeReplayPrefix(const DisplaySeries& display, const std::vector<char>& markers,
                                const FaceSeries& face, std::size_t n)
{
    Guard lock(m_displayMutex);
    bool cut = false;
    // The |= runs takePrefix for every row. A short-circuiting || would stop at the first cut and
    // leave the later rows at their old length.
    for (std::size_t i = 0; i < m_display.size(); ++i)
        cut |= takePrefix(m_display[i], display[i], n);
    takePrefix(m_markers, markers, n);
    for (std::size_t i = 0; i < m_face.size(); ++i)
        cut |= takePrefix(m_face[i], face[i], n);
    return cut;
}

void LiveData::takeReplayBeats(const std::vector<HRVGraphPacket>& source, std::size_t beats)
{
    Guard lock(m_sessionHrvMutex);
    // Going from 5 beats back to 3 drops two, and going on to 8 copies only the missing ones. This
    // relies on the stored beats being a prefix of source.
    takePrefix(m_storedBeats, source, beats);
}
