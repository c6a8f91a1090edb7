#include "mainwindow/MainWindow.h"

#include "common/WinShims.h"
#include "hrv/HRVEngine.h"
#include "recording/SaverEngine.h"

// Device thread. Packets are staged under the display mutex; the display
// tick merges them into the series on the GUI thread.
void MainWindow::NewPackage(RawPackage& package, CameraInfo*)
{
    if (m_paused.load())
        return;
    m_packetCount.fetch_add(1);
    CameraInfo camera;
    {
        std::lock_guard<std::mutex> lock(m_cameraMutex);
        camera = m_cameraCache;
    }
    if (m_recording.load()) {
        m_saverEngine.NewPackage(package, &camera);
        m_hrvEngine.AddBVPValue(package.bvp);
    }
    StagePacket({package.bvp, package.gsr, package.temp, package.resp, package.resp2, package.bpheg, package.pres,
                 package.pres2, 0, 0, 0, package.co2},
                false, camera);
}

void MainWindow::NewNewRawPackage(NewRawPackage& package, CameraInfo*)
{
    if (m_paused.load())
        return;
    m_packetCount.fetch_add(1);
    CameraInfo camera;
    {
        std::lock_guard<std::mutex> lock(m_cameraMutex);
        camera = m_cameraCache;
    }
    if (m_recording.load()) {
        m_saverEngine.NewNewRawPackage(package, &camera);
        m_hrvEngine.AddBVPValue(package.bvp);
    }
    StagePacket({package.bvp, package.gsr, package.temp, package.resp, package.resp2, package.bpheg, package.pres,
                 package.pres2, package.pres3, package.res1, package.res2, package.co2},
                true, camera);
}

void MainWindow::StagePacket(const std::array<uint16_t, 12>& channels, bool newer, const CameraInfo& camera)
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    m_staged.push_back({channels, newer});
    for (std::size_t i = 0; i < m_cameraSeries.size(); ++i)
        m_cameraSeries[i].push_back(camera.values[i]);
}

void MainWindow::EndOfPresavedData()
{
    m_replayEnded.exchange(true);
}

// HRV thread.
void MainWindow::NewHRV(int, int, IBIHRVPackage&)
{
    m_lastBeatTick.exchange(GetTickCount());
}
