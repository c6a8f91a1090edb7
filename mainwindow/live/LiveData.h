#pragma once

#include "mainwindow/live/SessionState.h"

#include "common/CameraInfo.h"
#include "common/RawPackage.h"
#include "export/SessionSnapshot.h"
#include "feeds/DataUpdater.h"
#include "mainwindow/live/ZeroRunSeries.h"
#include "recording/HRVGraphPacket.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

class Communication;

// The training window's live data and the only place that locks it. The
// device thread stages packets and reads the camera cache, the HRV thread
// stores beats, everything else runs on the GUI thread.
//
// Three locks, never recursive. The session HRV lock guards the stored beats
// and their drained count; the display lock the staged samples, the camera
// and face series, the idle face offset and writes of the display series and
// markers; the camera lock the CameraInfo cache. A thread holding several
// takes them in that order; LiveData.cpp checks the order on every lock.
//
// The display series, the markers and the face series change only on the
// GUI thread, which therefore reads them without a lock; other threads copy
// them. The camera rows grow on the device thread: read them in place only
// inside readSeries().
class LiveData
{
public:
    static constexpr std::size_t DisplayCount = 12;
    static constexpr std::size_t CameraCount = 20;
    static constexpr std::size_t FaceCount = 23;
    using DisplaySeries = std::array<std::vector<float>, DisplayCount>;
    using CameraSeries = std::array<ZeroRunSeries, CameraCount>;
    using FaceSeries = std::array<std::vector<float>, FaceCount>;

    // While nothing records the display keeps this many recent samples.
    static constexpr std::size_t kIdleHistorySamples = 5 * 60 * 60;

    explicit LiveData(Communication* serverLink);
    LiveData(const LiveData&) = delete;
    LiveData& operator=(const LiveData&) = delete;

    // Device thread.
    CameraInfo cameraCacheCopy();
    // Stages one packet for the next merge, unless the state is a review: a
    // packet accepted just before a review began must not land in its series.
    void stage(RawPackage& package, const CameraInfo& camera, const SessionState& state);
    void stage(NewRawPackage& package, const CameraInfo& camera, const SessionState& state);

    // HRV thread.
    void storeBeat(const HRVGraphPacket& beat);

    // The upload flag changes under the display lock, where staging reads
    // it: a second is either posted before the end event or not staged for
    // upload at all. Raising it starts the upload's session afresh.
    void setUpload(bool on);
    // Lowers the flag; true when it was up.
    bool endUpload();
    bool uploading() const { return m_upload.load(); }

    // GUI thread: the staged samples join the display series, each marked
    // with key; true when any came. Outside a recording or a review (idle)
    // only the recent history stays.
    bool mergeStaged(char key, bool idle);
    // The beats stored since the last call, marked as handed on.
    std::vector<HRVGraphPacket> takeFreshBeats();
    void resetDrainedBeats();

    // GUI thread, without a lock (see above).
    const DisplaySeries& display() const { return m_display; }
    const std::vector<char>& markers() const { return m_markers; }
    const FaceSeries& face() const { return m_face; }
    // The rows the display block table points into, for building it.
    struct Rows
    {
        DisplaySeries& display;
        CameraSeries& camera;
        FaceSeries& face;
    };
    Rows rows() { return {m_display, m_camera, m_face}; }
    // The camera row whose stored samples blockSeries is, or null.
    const ZeroRunSeries* cameraRowBehind(const std::vector<float>* blockSeries) const;

    // Runs reader() under the display lock: the camera rows may be read in place.
    template <typename Reader>
    void readSeries(Reader&& reader)
    {
        readSeriesWith(&reader, [](void* r) { (*static_cast<std::remove_reference_t<Reader>*>(r))(); });
    }
    // Runs reader(beats) on the stored beats under the session HRV lock.
    template <typename Reader>
    void readBeats(Reader&& reader)
    {
        readBeatsWith(&reader, [](void* r, const std::vector<HRVGraphPacket>& beats) {
            (*static_cast<std::remove_reference_t<Reader>*>(r))(beats);
        });
    }

    // Copies, each taken under its lock.
    std::size_t displaySampleCount();
    std::size_t cameraSampleCount();
    std::vector<HRVGraphPacket> storedBeats();
    std::vector<float> displaySeriesCopy(std::size_t i);
    DisplaySeries displayCopy();
    std::vector<char> eventMarkersCopy();
    std::vector<float> cameraSeriesCopy(std::size_t i);
    // Camera series without data: the samples camera series i keeps in memory.
    std::size_t cameraStoredSamples(std::size_t i);
    std::vector<float> faceSeriesCopy(std::size_t i);
    FaceSeries faceCopy();
    // What an export copies. The series the other threads append to are
    // copied into memory made ready beforehand: the device thread then waits
    // only for the bytes to move, not for the pages of an hour's copy to be mapped.
    SessionSnapshot snapshot();

    // The face helper's frames. row is one value per face series, written at
    // sample index; outside a recording the face series run on their own
    // time axis, moved on with what the idle history keeps.
    void storeFaceRow(const std::array<float, FaceCount>& row, long long index, bool recording);
    void setCameraFields(std::initializer_list<std::pair<int, float>> fields);
    void releaseFace();

    // Clearing between sessions. The staged samples and the camera rows
    // (given back with release, else only emptied).
    void clearStagedAndCamera(bool release);
    // The display series and markers, their memory given back.
    void releaseDisplay();
    void releaseBeats();

    // Loading a recorded session.
    void appendBeats(std::vector<HRVGraphPacket>&& beats);
    void setBeats(std::vector<HRVGraphPacket>&& beats);
    void appendRecorded(DisplaySeries&& display, std::vector<char>&& markers, const CameraSeries& camera);
    void setRecorded(DisplaySeries&& display, std::vector<char>&& markers, CameraSeries&& camera);
    // The reviewed session's face series; the camera rows given (field, row)
    // replace theirs only while the yaw row is empty.
    void setReviewFace(FaceSeries&& face, std::vector<std::pair<int, std::vector<float>>>&& cameraRows);
    bool cameraRowEmpty(std::size_t i);

    // The replay: the series become the first n values of their sources,
    // the beats the first `beats` of theirs. True when samples were cut.
    bool takeReplayPrefix(const DisplaySeries& display, const std::vector<char>& markers, const FaceSeries& face,
                          std::size_t n);
    void takeReplayBeats(const std::vector<HRVGraphPacket>& source, std::size_t beats);
    // Cuts or grows a series that is a prefix of its source to the source's
    // first n values. During a review only the replay writes these series, so
    // they stay prefixes and a step copies only what changed. True when
    // samples were cut off the end.
    template <typename T>
    static bool takePrefix(std::vector<T>& series, const std::vector<T>& source, std::size_t n)
    {
        const std::size_t k = std::min(n, source.size());
        if (series.size() > k) {
            series.resize(k);
            return true;
        }
        if (series.size() < k)
            series.insert(series.end(), source.begin() + static_cast<std::ptrdiff_t>(series.size()),
                          source.begin() + static_cast<std::ptrdiff_t>(k));
        return false;
    }

    // Grows at every change of a series other than appending samples.
    void seriesChanged() { m_generation.fetch_add(1, std::memory_order_relaxed); }
    std::uint64_t generation() const { return m_generation.load(std::memory_order_relaxed); }

    // Locks taken against the order (or again by their holder) since start.
    // Debug builds stop at the first.
    static std::uint64_t lockOrderFaults();

    // A mutex with a place in the lock order; the lower rank is taken first.
    class RankedMutex
    {
    public:
        explicit RankedMutex(int rank) : m_rank(rank) {}
        void lock();
        void unlock();

    private:
        std::mutex m_mutex;
        const int m_rank;
        int m_below = 0;
    };

private:
    // The readers above without a copy or an allocation per call: the tick runs them for every block.
    void readSeriesWith(void* reader, void (*call)(void*));
    void readBeatsWith(void* reader, void (*call)(void*, const std::vector<HRVGraphPacket>&));
    template <typename Package>
    void stagePackage(Package& package, const CameraInfo& camera, const SessionState& state);
    void trimIdleLocked();
    void trimIdleFaceLocked();

    RankedMutex m_sessionHrvMutex{1};
    RankedMutex m_displayMutex{2};
    RankedMutex m_cameraMutex{3};

    std::vector<HRVGraphPacket> m_storedBeats;
    std::size_t m_drainedBeats = 0;

    // BVP, GSR, TEMP, RESP, RESP2, BPHEG, PRES, PRES2, PRES3, RES1, RES2, CO2.
    DisplaySeries m_display;
    std::vector<char> m_markers;
    // Camera series without data: the camera rows store nothing while they
    // hold only zeros (no camera).
    CameraSeries m_camera;
    FaceSeries m_face;
    // Samples dropped off the front of the idle face series.
    long long m_faceIdleDropped = 0;
    // Packets accepted by the listeners and not yet merged, and the seconds
    // of a session being uploaded.
    DataUpdater m_updater;
    std::atomic<bool> m_upload{false};

    CameraInfo m_cameraCache{};

    std::atomic<std::uint64_t> m_generation{0};
};
