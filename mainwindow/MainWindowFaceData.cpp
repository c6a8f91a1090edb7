#include "mainwindow/MainWindow.h"

#include "common/OffGuiThread.h"
#include "mainwindow/face/FaceMonitor.h"
#include "media/FaceEmotionReviewAdapter.h"
#include "media/FaceValues.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <chrono>
#include <cmath>
#include <future>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The CameraInfo fields that face frames fill.
enum Camera { CamYaw = 0, CamPitch = 1, CamRoll = 2, BrowLoweredLeft = 6, BrowLoweredRight = 7, Smile = 8,
              MouthOpen = 10, EyesClosedLeft = 11, EyesClosedRight = 12 };

void AppendFaceEmotionGraphValue(std::vector<float>& series, int index, float value)
{
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    if (at >= series.size()) {
        // Held at the last value between finite values, NaN next to a gap.
        const float fill = !series.empty() && std::isfinite(series.back()) && std::isfinite(value) ? series.back() : kNaN;
        series.resize(at + 1, fill);
    }
    series[at] = value;
}

}

// The frame's row of the face series and its fields of the CameraInfo cache.
void MainWindow::StoreFaceFrame(const FaceEmotionFrame& copy, bool recording, long long d)
{
    using enum FaceMonitor::Face;
    const bool present = copy.facePresent;
    const bool affect = present && copy.confidence >= 0.2 && copy.degradedReason != QLatin1String("degraded_no_modalities");
    const auto when = [](bool valid, double v) { return valid ? static_cast<float>(v) : kNaN; };
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        if (!recording) {
            // Outside a recording the graphs run on their own time axis; it
            // moves on with what the idle history keeps.
            d -= m_faceIdleDropped;
            const long long keep = static_cast<long long>(kIdleHistorySamples);
            if (d >= keep + 60 * 60) {
                const long long drop = d + 1 - keep;
                for (std::vector<float>& s : m_faceSeries)
                    s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min<long long>(drop, static_cast<long long>(s.size()))));
                m_faceIdleDropped += drop;
                d -= drop;
                SeriesChanged();
            }
            if (d >= 0 && m_eventMarkers.size() < static_cast<std::size_t>(d) + 1)
                m_eventMarkers.resize(static_cast<std::size_t>(d) + 1, 0);
        }
        const int index = d > std::numeric_limits<int>::max() ? -1 : static_cast<int>(d);
        const auto put = [&](int series, float value) {
            std::vector<float>& s = m_faceSeries[static_cast<std::size_t>(series)];
            // A frame for a sample before the last one rewrites what was drawn.
            if (index >= 0 && static_cast<std::size_t>(index) + 1 < s.size())
                SeriesChanged();
            AppendFaceEmotionGraphValue(s, index, value);
        };
        put(FacePresent, present ? 1.0f : 0.0f);
        put(DetectionConf, static_cast<float>(copy.detectionConfidence));
        put(TrackingQuality, static_cast<float>(copy.trackingQuality));
        put(AnalysisConf, static_cast<float>(copy.confidence));
        put(Yaw, when(present, copy.yaw));
        put(Pitch, when(present, copy.pitch));
        put(Roll, when(present, copy.roll));
        put(EyeOpenness, when(present, copy.eyeOpenness));
        put(GazeStability, when(present, copy.gazeStability));
        put(EyesGaze, when(present, copy.eyesGaze));
        put(Blink, when(present && FaceValues::blinkKnown(copy.eyeOpenness, copy.blink), copy.blink ? 1.0 : 0.0));
        put(MouthActivity, when(present, copy.mouthActivity));
        put(SmileIntensity, when(present, copy.smileIntensity));
        put(MouthTension, when(present, copy.mouthTension));
        put(BrowFurrow, when(present, copy.browFurrow));
        put(HeadJitter, when(present, copy.headJitter));
        put(PositiveAffect, when(present, copy.positiveAffect));
        put(Suppression, when(present, copy.suppression));
        put(FusionQuality, static_cast<float>(copy.fusionQuality));
        put(Engagement, when(affect, copy.engagement));
        put(Stress, when(affect, copy.stress));
        put(Valence, when(affect, copy.valence));
        put(Arousal, when(affect, copy.arousal));
    }
    {
        // Never together with the display mutex: the device thread takes this one 60 times a second.
        const float closure = static_cast<float>(FaceValues::eyeClosure(copy.eyeOpenness, copy.blink));
        std::lock_guard<std::mutex> lock(m_cameraMutex);
        float* v = m_cameraCache.values;
        v[CamYaw] = static_cast<float>(copy.yaw);
        v[CamPitch] = static_cast<float>(copy.pitch);
        v[CamRoll] = static_cast<float>(copy.roll);
        v[BrowLoweredLeft] = v[BrowLoweredRight] = static_cast<float>(copy.browFurrow);
        v[Smile] = static_cast<float>(copy.smileIntensity);
        v[MouthOpen] = static_cast<float>(copy.mouthActivity);
        v[EyesClosedLeft] = v[EyesClosedRight] = closure;
    }
}

void MainWindow::TrimIdleFaceSeriesLocked()
{
    const std::size_t n = m_faceSeries[0].size();
    if (n < kIdleHistorySamples + 60 * 60)
        return;
    const std::size_t drop = n - kIdleHistorySamples;
    for (std::vector<float>& s : m_faceSeries)
        s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min(drop, s.size())));
    m_faceIdleDropped += static_cast<long long>(drop);
    SeriesChanged();
}

void MainWindow::ClearCameraFaceFields()
{
    std::lock_guard<std::mutex> lock(m_cameraMutex);
    for (int field : {CamYaw, CamPitch, CamRoll, BrowLoweredLeft, BrowLoweredRight, Smile, MouthOpen,
                      EyesClosedLeft, EyesClosedRight})
        m_cameraCache.values[field] = 0.0f;
}

void MainWindow::ClearFaceSeries()
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    for (std::vector<float>& series : m_faceSeries)
        std::vector<float>().swap(series);
    m_faceIdleDropped = 0;
    SeriesChanged();
}

std::vector<float> MainWindow::FaceSeriesCopy(std::size_t i)
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    return m_faceSeries.at(i);
}

CameraInfo MainWindow::CameraCacheCopy()
{
    std::lock_guard<std::mutex> lock(m_cameraMutex);
    return m_cameraCache;
}

bool MainWindow::LoadFaceEmotionData(int sessionId)
{
    const int sampleCount = static_cast<int>(std::min<std::size_t>(m_displaySeries[0].size(), std::numeric_limits<int>::max()));
    FaceEmotionReviewData data;
    QString error;
    // A face file of a long session takes seconds to read: the window keeps
    // painting meanwhile, without taking input or a close in the middle of
    // the opening.
    const QString folder = QString::fromStdWString(m_sessionsFolder);
    const bool wasBusy = m_operationInProgress;
    m_operationInProgress = true;
    const bool read = runOffGuiThread([&] {
        return FaceEmotionReviewAdapter::LoadSession(folder, sessionId, sampleCount, data, &error);
    });
    m_operationInProgress = wasBusy;
    if (!read) {
        m_faceMonitor->ShowFaceStatus(error.isEmpty() ? tr("No detailed camera JSONL found for review session %1.").arg(sessionId) : error);
        return false;
    }
    using R = FaceEmotionReviewData;
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        for (std::size_t i = 0; i < m_faceSeries.size(); ++i)
            m_faceSeries[i] = std::move(data.series[i]);
        m_faceIdleDropped = 0;
        // The camera rows below may be replaced as well.
        SeriesChanged();

        const std::vector<float>& present = m_faceSeries[R::FacePresent];
        const bool anyFrame = std::any_of(present.begin(), present.end(), [](float v) { return std::isfinite(v); });
        if (m_cameraSeries[CamYaw].empty() && anyFrame) {
            m_cameraSeries[CamYaw] = m_faceSeries[R::Yaw];
            m_cameraSeries[CamPitch] = m_faceSeries[R::Pitch];
            m_cameraSeries[CamRoll] = m_faceSeries[R::Roll];
            m_cameraSeries[Smile] = m_faceSeries[R::SmileIntensity];
            m_cameraSeries[MouthOpen] = m_faceSeries[R::MouthActivity];
            m_cameraSeries[BrowLoweredLeft] = m_faceSeries[R::BrowFurrow];
            m_cameraSeries[BrowLoweredRight] = m_faceSeries[R::BrowFurrow];
            // The same eye-closure scale as the live cache.
            const std::vector<float>& openness = m_faceSeries[R::EyeOpenness];
            const std::vector<float>& blink = m_faceSeries[R::Blink];
            std::vector<float> closure(openness.size());
            for (std::size_t i = 0; i < openness.size(); ++i)
                closure[i] = static_cast<float>(FaceValues::eyeClosure(openness[i], blink[i] > 0));
            m_cameraSeries[EyesClosedLeft] = closure;
            m_cameraSeries[EyesClosedRight] = std::move(closure);
        }
    }
    return true;
}
