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
// live data is locked only to copy, one lock at a time, and no lock is held
// while the saver or the HRV engine is called.
bool MainWindow::AcceptPacket(bool newer, CameraInfo& camera, uint64_t& stamp)
{
    // Delivered, also while paused: the start asks whether the source lives.
    m_run.packetSeen();
    // A paused sample reaches no one and takes no stamp.
    if (m_state.paused())
        return false;
    FillBlocks(newer);
    camera = m_live.cameraCacheCopy();
    stamp = m_run.takeStamp();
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
    m_live.stage(package, camera, m_state);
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
    m_live.stage(package, camera, m_state);
}

void MainWindow::EndUpload()
{
    if (!m_live.endUpload())
        return;
    if (Communication* link = m_options.serverLink)
        link->SendEvent(SESSION_END, std::string());
}

// Only a replay inside a recording ends anything; the next tick stops it.
void MainWindow::EndOfPresavedData()
{
    m_run.endOfSource(m_state.recording());
}

HRVGraphPacket MainWindow::MakeStoredBeat(int hrRaw, int beatStamp, const IBIHRVPackage& beat)
{
    return ::MakeStoredBeat(hrRaw, beatStamp, beat);
}

// HRV thread, once per beat, after its row was written.
void MainWindow::NewHRV(int hrRaw, int beatStamp, IBIHRVPackage& beat)
{
    m_run.beatSeen();
    if (WebEngine* web = m_webEngine.load(std::memory_order_acquire))
        web->AddPacket(static_cast<uint64_t>(static_cast<uint32_t>(beatStamp)) * 1000 / 60, beat);
    const HRVGraphPacket record = MakeStoredBeat(hrRaw, beatStamp, beat);
    // Posts itself to the link's thread and returns at once.
    if (m_live.uploading()) {
        if (Communication* link = m_options.serverLink)
            link->Send(beat, beat.spo2, 0);
    }
    m_live.storeBeat(record);
}

// The new records are copied under the lock; the traces and the studio run
// after it is released, so a beat never waits for the GUI.
void MainWindow::drainSessionHrv()
{
    const std::vector<HRVGraphPacket> fresh = m_live.takeFreshBeats();
    for (const HRVGraphPacket& record : fresh) {
        AppendDerivedSignalsFromPacket(record);
        m_studio->acceptBeat(record);
    }
}

void MainWindow::PrepareRecordingBlocks()
{
    ClearBlocks();
}
