#include "mainwindow/MainWindow.h"

#include "common/WinShims.h"
#include "feeds/Communication.h"
#include "feeds/WebEngine.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/StudioBridge.h"
#include "recording/SaverEngine.h"
#include "recording/StoredBeat.h"

#include <algorithm>
#include <cstring>

// Device thread, 60 times a second. Nothing here may wait on the GUI: the
// camera and display mutexes are held only to copy, one at a time, and no
// lock is held while the saver or the HRV engine is called.
bool MainWindow::AcceptPacket(bool newer, CameraInfo& camera, uint64_t& stamp)
{
    // Delivered, also while paused: the start asks whether the source lives.
    m_lastPacketTick.store(GetTickCount64() + 1);
    // A paused sample reaches no one and takes no stamp.
    if (m_state.paused())
        return false;
    FillBlocks(newer);
    {
        std::lock_guard<std::mutex> lock(m_cameraMutex);
        camera = m_cameraCache;
    }
    stamp = m_packetCount.fetch_add(1);
    return true;
}

void MainWindow::NewPackage(RawPackage& package, CameraInfo*)
{
    CameraInfo camera;
    uint64_t n = 0;
    if (!AcceptPacket(false, camera, n))
        return;
    if (WebEngine* web = m_webEngine.load(std::memory_order_acquire))
        web->AddPacket(n * 1000 / 60, package);
    if (m_state.recording()) {
        m_saverEngine.NewPackage(package, &camera);
        m_hrvEngine.AddBVPValue(package.bvp);
    }
    StagePacket(package, camera);
}

void MainWindow::NewNewRawPackage(NewRawPackage& package, CameraInfo*)
{
    CameraInfo camera;
    uint64_t n = 0;
    if (!AcceptPacket(true, camera, n))
        return;
    if (WebEngine* web = m_webEngine.load(std::memory_order_acquire))
        web->AddPacket(n * 1000 / 60, package);
    if (m_state.recording()) {
        m_saverEngine.NewNewRawPackage(package, &camera);
        m_hrvEngine.AddBVPValue(package.bvp);
    }
    StagePacket(package, camera);
}

// The upload flag is read under the display mutex, where the start and the
// end of an upload change it: a second is either posted before the end event
// or not staged for upload at all.
template <typename Package>
void MainWindow::StagePacket(Package& package, const CameraInfo& camera)
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    // A packet accepted just before a review began must not land in the
    // reviewed session's series.
    if (m_state.reviewing())
        return;
    for (std::size_t i = 0; i < m_cameraSeries.size(); ++i) {
        if (m_cameraSeries[i].push_back(camera.values[i]))
            SeriesChanged();
    }
    m_updater.Update(package, m_upload.load());
}

void MainWindow::SetUploadFlag(bool on)
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    // Each session's first uploaded second holds only its own samples.
    if (on)
        m_updater.StartSession();
    m_upload.exchange(on);
}

void MainWindow::EndUpload()
{
    bool wasOn = false;
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        wasOn = m_upload.exchange(false);
    }
    if (!wasOn)
        return;
    if (Communication* link = m_options.serverLink)
        link->SendEvent(SESSION_END, std::string());
}

bool MainWindow::SourceStopped() const
{
    if (m_sourceEnded.load())
        return true;
    const uint64_t last = m_lastPacketTick.load();
    return last != 0 && GetTickCount64() + 1 - last >= 2000;
}

// Only a replay inside a recording ends anything; the next tick stops it.
void MainWindow::EndOfPresavedData()
{
    m_sourceEnded.store(true);
    if (m_state.recording())
        m_replayEnded.exchange(true);
}

HRVGraphPacket MainWindow::MakeStoredBeat(int hrRaw, int beatStamp, const IBIHRVPackage& beat)
{
    return ::MakeStoredBeat(hrRaw, beatStamp, beat);
}

// HRV thread, once per beat, after its row was written.
void MainWindow::NewHRV(int hrRaw, int beatStamp, IBIHRVPackage& beat)
{
    m_lastBeatTick.exchange(GetTickCount());
    if (WebEngine* web = m_webEngine.load(std::memory_order_acquire))
        web->AddPacket(static_cast<uint64_t>(static_cast<uint32_t>(beatStamp)) * 1000 / 60, beat);
    const HRVGraphPacket record = MakeStoredBeat(hrRaw, beatStamp, beat);
    // Posts itself to the link's thread and returns at once.
    if (m_upload.load()) {
        if (Communication* link = m_options.serverLink)
            link->Send(beat, beat.spo2, 0);
    }
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    m_storedBeats.push_back(record);
}

// The new records are copied under the lock; the traces and the studio run
// after it is released, so a beat never waits for the GUI.
void MainWindow::drainSessionHrv()
{
    std::vector<HRVGraphPacket> fresh;
    {
        std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
        if (m_drainedBeats >= m_storedBeats.size())
            return;
        fresh.assign(m_storedBeats.begin() + static_cast<std::ptrdiff_t>(m_drainedBeats), m_storedBeats.end());
        m_drainedBeats = m_storedBeats.size();
    }
    for (const HRVGraphPacket& record : fresh) {
        AppendDerivedSignalsFromPacket(record);
        m_studio->acceptBeat(record);
    }
}

std::vector<HRVGraphPacket> MainWindow::StoredBeats()
{
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    return m_storedBeats;
}

std::size_t MainWindow::CameraSampleCount()
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    return m_cameraSeries[0].size();
}

// A window left open for a day between recordings must not keep the whole
// day: outside a recording or a review only the recent samples stay. They
// are dropped a minute's worth at a time so the copy is rare.
void MainWindow::TrimIdleHistoryLocked()
{
    if (m_state.recording() || m_state.reviewing())
        return;
    constexpr std::size_t slack = 60 * 60;
    const auto trim = [this](auto& series) {
        if (series.size() >= kIdleHistorySamples + slack) {
            series.erase(series.begin(), series.end() - static_cast<std::ptrdiff_t>(kIdleHistorySamples));
            SeriesChanged();
        }
    };
    for (std::vector<float>& s : m_displaySeries)
        trim(s);
    trim(m_eventMarkers);
    for (ZeroRunSeries& s : m_cameraSeries) {
        if (s.size() >= kIdleHistorySamples + slack)
            s.eraseFront(s.size() - kIdleHistorySamples);
    }
    TrimIdleFaceSeriesLocked();
}

void MainWindow::PrepareRecordingBlocks()
{
    ClearBlocks();
}

// GUI thread. The display series and markers change only on this thread, so
// they are copied before any lock. The series the other threads append to
// are copied into memory made ready beforehand: the device thread then waits
// only for the bytes to move, not for the pages of an hour's copy to be mapped.
MainWindow::SessionSnapshot MainWindow::CopySessionSnapshot()
{
    SessionSnapshot snapshot;
    snapshot.display = m_displaySeries;
    snapshot.events = m_eventMarkers;

    constexpr std::size_t headroom = 10 * 60;
    std::array<std::size_t, SessionSnapshot::CameraSeriesCount> cameraSizes{};
    std::array<std::size_t, SessionSnapshot::FaceSeriesCount> faceSizes{};
    {
        std::lock_guard<std::mutex> display(m_displayMutex);
        for (std::size_t i = 0; i < cameraSizes.size(); ++i)
            cameraSizes[i] = m_cameraSeries[i].size();
        for (std::size_t i = 0; i < faceSizes.size(); ++i)
            faceSizes[i] = m_faceSeries[i].size();
    }
    const auto prepare = [](std::vector<float>& series, std::size_t size) {
        series.resize(size + headroom);
        series.clear();
    };
    for (std::size_t i = 0; i < cameraSizes.size(); ++i)
        prepare(snapshot.camera[i], cameraSizes[i]);
    for (std::size_t i = 0; i < faceSizes.size(); ++i)
        prepare(snapshot.face[i], faceSizes[i]);

    std::lock_guard<std::mutex> beats(m_sessionHrvMutex);
    snapshot.beats = m_storedBeats;
    std::lock_guard<std::mutex> display(m_displayMutex);
    for (std::size_t i = 0; i < cameraSizes.size(); ++i)
        m_cameraSeries[i].copyTo(snapshot.camera[i]);
    for (std::size_t i = 0; i < faceSizes.size(); ++i)
        snapshot.face[i].assign(m_faceSeries[i].begin(), m_faceSeries[i].end());
    return snapshot;
}
