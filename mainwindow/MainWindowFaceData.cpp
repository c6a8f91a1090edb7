/*
 * Moves face data into m_live, frame by frame as frames are stored and as whole series when a
 * recorded session is opened. Each frame goes two ways: into a row of the face series, where
 * unknown values are NaN, and into a few fields of the CameraInfo cache, which are cleared to
 * zero. Review loading fills the face series from the session's file, and builds the camera rows
 * from them when the session has none.
 */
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

}

// The frame's row of the face series and its fields of the CameraInfo cache.
void MainWindow::StoreFaceFrame(const FaceEmotionFrame& copy, bool recording, long long d)
{
    using enum FaceMonitor::Face;
    const bool present = copy.facePresent;
    // Engagement, stress, valence and arousal need more than a visible face. At confidence 0.19
    // the row still gets yaw, but those four become NaN; at 0.2 they are stored, unless the frame
    // is marked degraded_no_modalities.
    const bool affect = present && copy.confidence >= 0.2 && copy.degradedReason != QLatin1String("degraded_no_modalities");
    const auto when = [](bool valid, double v) { return valid ? static_cast<float>(v) : kNaN; };
    std::array<float, LiveData::FaceCount> row{};
    const auto put = [&row](int series, float value) { row[static_cast<std::size_t>(series)] = value; };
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
    // Three outcomes: 1 for a blink, 0 for none, NaN when there is no face or blinkKnown() rejects
    // the pair.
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
    m_live.storeFaceRow(row, d, recording);
    // The frame has one closure and one brow value, so left and right get the same. Unlike the
    // row, these fields are written without the face test.
    const float closure = static_cast<float>(FaceValues::eyeClosure(copy.eyeOpenness, copy.blink));
    const float brow = static_cast<float>(copy.browFurrow);
    m_live.setCameraFields({{CamYaw, static_cast<float>(copy.yaw)}, {CamPitch, static_cast<float>(copy.pitch)},
                            {CamRoll, static_cast<float>(copy.roll)}, {BrowLoweredLeft, brow},
                            {BrowLoweredRight, brow}, {Smile, static_cast<float>(copy.smileIntensity)},
                            {MouthOpen, static_cast<float>(copy.mouthActivity)}, {EyesClosedLeft, closure},
                            {EyesClosedRight, closure}});
}

void MainWindow::ClearCameraFaceFields()
{
    // The list must match the one in StoreFaceFrame(): a field left out here would keep its last
    // face value.
    m_live.setCameraFields({{CamYaw, 0.0f}, {CamPitch, 0.0f}, {CamRoll, 0.0f}, {BrowLoweredLeft, 0.0f},
                            {BrowLoweredRight, 0.0f}, {Smile, 0.0f}, {MouthOpen, 0.0f}, {EyesClosedLeft, 0.0f},
                            {EyesClosedRight, 0.0f}});
}

bool MainWindow::LoadFaceEmotionData(int sessionId)
{
    // The adapter is given the number of samples on display, so the session's signals have to be
    // in m_live before this runs.
    const int sampleCount = static_cast<int>(std::min<std::size_t>(m_live.display()[0].size(), std::numeric_limits<int>::max()));
    FaceEmotionReviewData data;
    QString error;
    // A face file of a long session takes seconds to read: the window keeps
    // painting meanwhile, without taking input or a close in the middle of
    // the opening.
    const QString folder = QString::fromStdWString(m_sessionsFolder);
    // The lambda is called on the spot so that the busy scope ends before the result is handled.
    // data and error are filled by reference on the other thread, and read here only after the
    // call has returned.
    const bool read = [&] {
        const SessionState::BusyScope busy(m_state, SessionState::Busy::Operation);
        return runOffGuiThread([&] {
            return FaceEmotionReviewAdapter::LoadSession(folder, sessionId, sampleCount, data, &error);
        });
    }();
    if (!read) {
        m_faceMonitor->ShowFaceStatus(error.isEmpty() ? tr("No detailed camera JSONL found for review session %1.").arg(sessionId) : error);
        return false;
    }
    using R = FaceEmotionReviewData;
    LiveData::FaceSeries face;
    for (std::size_t i = 0; i < face.size(); ++i)
        face[i] = std::move(data.series[i]);
    // The camera rows of a session recorded without them come from its face rows.
    std::vector<std::pair<int, std::vector<float>>> cameraRows;
    const std::vector<float>& present = face[R::FacePresent];
    // A finite value counts even when it is 0: a frame without a face is still a frame.
    const bool anyFrame = std::any_of(present.begin(), present.end(), [](float v) { return std::isfinite(v); });
    if (anyFrame && m_live.cameraRowEmpty(CamYaw)) {
        // The same eye-closure scale as the live cache.
        const std::vector<float>& openness = face[R::EyeOpenness];
        const std::vector<float>& blink = face[R::Blink];
        std::vector<float> closure(openness.size());
        // An unknown blink is NaN, and NaN > 0 is false, so it counts as no blink.
        for (std::size_t i = 0; i < openness.size(); ++i)
            closure[i] = static_cast<float>(FaceValues::eyeClosure(openness[i], blink[i] > 0));
        // The series are copied because face itself is moved out below. Braced elements are built
        // left to right, so closure is copied for the left eye before it is moved for the right.
        cameraRows = {{CamYaw, face[R::Yaw]}, {CamPitch, face[R::Pitch]}, {CamRoll, face[R::Roll]},
                      {Smile, face[R::SmileIntensity]}, {MouthOpen, face[R::MouthActivity]},
                      {BrowLoweredLeft, face[R::BrowFurrow]}, {BrowLoweredRight, face[R::BrowFurrow]},
                      {EyesClosedLeft, closure}, {EyesClosedRight, std::move(closure)}};
    }
    m_live.setReviewFace(std::move(face), std::move(cameraRows));
    return true;
}
