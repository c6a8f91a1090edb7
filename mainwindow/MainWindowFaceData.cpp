#include "mainwindow/MainWindow.h"

#include "mainwindow/TrainingToolbar.h"
#include "media/FaceEmotionClient.h"
#include "media/FaceEmotionReviewAdapter.h"
#include "media/FaceLog.h"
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

constexpr qint64 kRecentFrameMs = 3000;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const QColor kGreen(70, 185, 90);
const QColor kRed(220, 80, 70);
const QColor kGrey(230, 230, 230);

// The face series, in the order of the face actions.
enum Face {
    FacePresent, DetectionConf, TrackingQuality, AnalysisConf, Yaw, Pitch, Roll, EyeOpenness, GazeStability,
    EyesGaze, Blink, MouthActivity, SmileIntensity, MouthTension, BrowFurrow, HeadJitter, PositiveAffect,
    Suppression, FusionQuality, Engagement, Stress, Valence, Arousal, FaceCount
};

// The CameraInfo fields that face frames fill.
enum Camera { CamYaw = 0, CamPitch = 1, CamRoll = 2, BrowLoweredLeft = 6, BrowLoweredRight = 7, Smile = 8,
              MouthOpen = 10, EyesClosedLeft = 11, EyesClosedRight = 12 };

// Fractions, percentages and the face scale alike, as 0..1.
double IndicatorLevel(double v)
{
    if (!std::isfinite(v))
        return 0;
    double m = v;
    if (v > 1 && v <= 100)
        m = v / 100;
    else if (v > 100 && v <= FaceValues::kFullScale)
        m = v / FaceValues::kFullScale;
    else if (v > FaceValues::kFullScale)
        m = 1;
    return std::clamp(m, 0.0, 1.0);
}

QColor IndicatorColour(double v)
{
    const double m = IndicatorLevel(v);
    const auto mix = [m](int from, int to) { return static_cast<int>(std::round(from * (1 - m) + to * m)); };
    return QColor(mix(220, 70), mix(80, 185), mix(70, 90));
}

// The camera action's icon: the picture as it is, or a green silhouette of it.
void UpdateCameraToolbarIcon(QAction* action, bool on)
{
    if (!action)
        return;
    // Rendering the icon costs; the tick asks for it twenty times a second.
    const QVariant shown = action->property("faceIconOn");
    if (shown.isValid() && shown.toBool() == on)
        return;
    action->setProperty("faceIconOn", on);
    const QString picture = QStringLiteral(":/main/res/camera.png");
    if (!on) {
        action->setIcon(TrainingToolbar::uniformIcon(QIcon(picture)));
        return;
    }
    const QPixmap source(picture);
    if (source.isNull()) {
        action->setIcon(QIcon());
        return;
    }
    QPixmap green(source.size());
    green.fill(Qt::transparent);
    QPainter painter(&green);
    painter.drawPixmap(0, 0, source);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(green.rect(), kGreen);
    painter.end();
    action->setIcon(TrainingToolbar::uniformIcon(QIcon(green)));
}

}

void MainWindow::SetCameraActionLook(bool on)
{
    UpdateCameraToolbarIcon(ui->actionCamera, on);
}

qint64 MainWindow::FaceNow() const
{
    return m_options.faceClock ? m_options.faceClock() : QDateTime::currentMSecsSinceEpoch();
}

bool MainWindow::FaceLastFrameRecent(qint64 now) const
{
    return m_hasLastFaceFrame && m_lastFaceFrameTime > 0 && now - m_lastFaceFrameTime <= kRecentFrameMs;
}

void MainWindow::SetUpFaceEmotion()
{
    qRegisterMetaType<FaceEmotionFrame>("FaceEmotionFrame");
    EnsureFaceEmotionUi();
    EnsureFaceEmotionBlocks();
    SyncFaceEmotionToolbar();
    ui->actionCamera->setText(tr("Video Monitor"));
    ui->actionCamera->setToolTip(tr("Turn the camera monitoring on or off and show its signal options."));
    ui->actionCamera->setChecked(m_cameraMonitor);
    UpdateCameraToolbarIcon(ui->actionCamera, false);
    m_faceClient = new FaceEmotionClient(QStringLiteral("ws://127.0.0.1:8765"), this);
    connect(m_faceClient, &FaceEmotionClient::faceFrameReady, this, &MainWindow::onFaceEmotionFrameReady);
    connect(m_faceClient, &FaceEmotionClient::connectionStateChanged, this,
            &MainWindow::onFaceEmotionConnectionStateChanged);
    connect(m_faceClient, &FaceEmotionClient::logMessage, this, &MainWindow::onFaceEmotionLogMessage);
    ResetFaceEmotionIndicators();
}

void MainWindow::AppendFaceEmotionGraphValue(std::vector<float>& series, int index, float value)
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

void MainWindow::onFaceEmotionFrameReady(const FaceEmotionFrame& frame)
{
    if (!m_cameraMonitor || m_review)
        return;
    FaceEmotionFrame copy = frame;
    const qint64 now = FaceNow();
    const bool recording = m_recording.load() && m_currentSessionId > 0;
    if (recording) {
        copy.relativeTimeMs = m_sessionElapsed.isValid() ? m_sessionElapsed.elapsed() : 0;
        copy.rawSampleIndex = static_cast<qint32>(
            std::min<int64_t>(std::max<int64_t>(1, m_saverEngine.GetPacketCount()) - 1, std::numeric_limits<qint32>::max()));
        m_faceBuffer.appendFrame(copy);
        if (!m_faceFirstPayloadLogged) {
            m_faceFirstPayloadLogged = true;
            onFaceEmotionLogMessage(QStringLiteral("First face payload seen in session %1 at relative %2 ms")
                                        .arg(m_currentSessionId)
                                        .arg(copy.relativeTimeMs));
        }
    } else {
        if (m_faceFirstFrameTime <= 0)
            m_faceFirstFrameTime = now;
        copy.relativeTimeMs = std::max<qint64>(0, now - m_faceFirstFrameTime);
    }
    m_lastFaceFrame = copy;
    m_hasLastFaceFrame = true;
    m_lastFaceFrameTime = now;

    long long d = 0;
    if (recording)
        d = copy.rawSampleIndex;
    else if (copy.relativeTimeMs > 0)
        d = std::llround(static_cast<double>(copy.relativeTimeMs) * 60.0 / 1000.0);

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
    m_faceCacheLive = true;
    UpdateFaceEmotionIndicators(&copy);
    HideCameraOverlayMessage();
    ShowFaceStatus(tr("Camera connected."));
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

void MainWindow::ClearCameraFaceCache()
{
    {
        std::lock_guard<std::mutex> lock(m_cameraMutex);
        for (int field : {CamYaw, CamPitch, CamRoll, BrowLoweredLeft, BrowLoweredRight, Smile, MouthOpen,
                          EyesClosedLeft, EyesClosedRight})
            m_cameraCache.values[field] = 0.0f;
    }
    m_faceCacheLive = false;
}

void MainWindow::ExpireFaceCache()
{
    if (m_faceCacheLive && !FaceLastFrameRecent(FaceNow()))
        ClearCameraFaceCache();
}

void MainWindow::onFaceEmotionConnectionStateChanged(bool connected)
{
    if (m_cameraMonitor) {
        m_cameraConnected = connected || FaceLastFrameRecent(FaceNow());
        const QString text = m_cameraConnected ? tr("Camera connected.") : tr("Connecting to the camera...");
        if (m_cameraConnected)
            HideCameraOverlayMessage();
        else
            ShowCameraOverlayMessage(text, 0);
        ShowFaceStatus(text);
    } else {
        m_cameraConnected = false;
    }
    UpdateFaceEmotionIndicators(nullptr);
}

void MainWindow::onFaceEmotionLogMessage(const QString& text)
{
    AppendFaceLog(QString::fromStdWString(m_sessionsFolder), text);
}

void MainWindow::UpdateFaceEmotionIndicators(const FaceEmotionFrame* frame)
{
    EnsureFaceEmotionUi();
    const FaceEmotionFrame* used = !frame && FaceLastFrameRecent(FaceNow()) ? &m_lastFaceFrame : frame;
    UpdateCameraToolbarIcon(ui->actionCamera, m_cameraMonitor && (used || m_cameraConnected));
    if (m_faceActions.size() < FaceCount)
        return;
    QAction* present = m_faceActions[FacePresent];
    if (m_cameraMonitor && used) {
        SetFaceEmotionActionIndicator(present, used->facePresent ? kGreen : kRed, true);
        SetFaceEmotionActionIndicator(m_faceActions[DetectionConf], IndicatorColour(used->detectionConfidence), true);
        SetFaceEmotionActionIndicator(m_faceActions[TrackingQuality], IndicatorColour(used->trackingQuality), true);
        SetFaceEmotionActionIndicator(m_faceActions[AnalysisConf], IndicatorColour(used->confidence), true);
        // An unknown value shows no colour rather than the colour of 0.
        SetFaceEmotionActionIndicator(m_faceActions[FusionQuality], IndicatorColour(used->fusionQuality),
                                      !std::isnan(used->fusionQuality));
        return;
    }
    SetFaceEmotionActionIndicator(present, kGrey, true);
    SetFaceEmotionActionIndicator(m_faceActions[TrackingQuality], kGrey, true);
    SetFaceEmotionActionIndicator(m_faceActions[AnalysisConf], kGrey, true);
    SetFaceEmotionActionIndicator(m_faceActions[DetectionConf], QColor(), false);
    SetFaceEmotionActionIndicator(m_faceActions[FusionQuality], QColor(), false);
}

void MainWindow::SetFaceEmotionActionIndicator(QAction* action, const QColor& color, bool on)
{
    if (!action)
        return;
    auto* button = qobject_cast<QToolButton*>(ui->cameraSignals->widgetForAction(action));
    if (!button)
        return;
    const QString sheet = on ? QStringLiteral("QToolButton { background-color: %1; color: black; border: none; "
                                              "border-radius: 4px; padding: 4px 8px; }QToolButton:checked { border: none; }")
                                   .arg(color.name())
                             : QString();
    // A new style sheet is parsed again; the tick repeats the same one.
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
}

void MainWindow::ClearFaceEmotionData()
{
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        for (std::vector<float>& series : m_faceSeries)
            std::vector<float>().swap(series);
        m_faceIdleDropped = 0;
        SeriesChanged();
    }
    m_faceBuffer.clear();
    m_faceDataPath.clear();
    m_faceFirstFrameTime = 0;
    ClearCameraFaceCache();
    ResetFaceEmotionIndicators();
}

void MainWindow::ResetFaceEmotionIndicators()
{
    EnsureFaceEmotionUi();
    m_lastFaceFrameTime = 0;
    m_hasLastFaceFrame = false;
    m_faceFirstPayloadLogged = false;
    if (!m_cameraMonitor)
        UpdateCameraToolbarIcon(ui->actionCamera, false);
    UpdateFaceEmotionIndicators(nullptr);
}

QString MainWindow::FaceDataLeftover(int sessionId) const
{
    const QString path =
        QDir(QString::fromStdWString(m_sessionsFolder)).filePath(FaceEmotionBuffer::fileName(sessionId));
    const QFileInfo info(path);
    return info.exists() || info.isSymLink() ? path : QString();
}

void MainWindow::BeginFaceEmotionSession(int sessionId)
{
    ClearFaceHelperLost();
    ClearFaceEmotionData();
    if (sessionId <= 0)
        return;
    m_faceBuffer.beginSession(sessionId);
    m_faceDataPath.clear();
}

QString MainWindow::StopFaceEmotionSessionAndPersist(int sessionId)
{
    if (m_faceClient)
        m_faceClient->stop();
    const QString path = m_faceBuffer.finalizeToJsonl(QString::fromStdWString(m_sessionsFolder));
    if (!path.isEmpty()) {
        m_faceDataPath = path;
        ShowFaceStatus(tr("Camera data stored for session %1.").arg(sessionId));
        onFaceEmotionLogMessage(QStringLiteral("Session %1 face flush: %2").arg(sessionId).arg(path));
    } else {
        ShowFaceStatus(tr("Camera data not available for session %1.").arg(sessionId));
        onFaceEmotionLogMessage(QStringLiteral("Session %1 face flush: no JSONL written").arg(sessionId));
    }
    UpdateFaceEmotionIndicators(nullptr);
    return path;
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

void MainWindow::LoadFaceEmotionData(int sessionId)
{
    const int sampleCount = static_cast<int>(std::min<std::size_t>(m_displaySeries[0].size(), std::numeric_limits<int>::max()));
    FaceEmotionReviewData data;
    QString error;
    // A face file of a long session takes seconds to read: the window keeps
    // painting meanwhile, without taking input or a close in the middle of
    // the opening.
    const QString folder = QString::fromStdWString(m_sessionsFolder);
    std::future<bool> reading = std::async(std::launch::async, [&] {
        return FaceEmotionReviewAdapter::LoadSession(folder, sessionId, sampleCount, data, &error);
    });
    const bool wasBusy = m_operationInProgress;
    m_operationInProgress = true;
    while (reading.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    m_operationInProgress = wasBusy;
    if (!reading.get()) {
        ShowFaceStatus(error.isEmpty() ? tr("No detailed camera JSONL found for review session %1.").arg(sessionId) : error);
        return;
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

    m_reviewVideoOffset = FaceEmotionReviewAdapter::kDefaultVideoOffsetMs;
    const QString video = ResolveReviewVideoPath(sessionId);
    if (video.isEmpty())
        return;
    const QFileInfo info(video);
    const QString log = info.dir().filePath(info.completeBaseName() + QStringLiteral(".jsonl"));
    int customerId = 0;
    int startTime = 0;
    const qint64 startMs = m_database.GetSession(sessionId, customerId, startTime) ? qint64(startTime) * 1000 : 0;
    m_reviewVideoOffset = FaceEmotionReviewAdapter::VideoOffsetFromHelperLog(log, startMs);
}
