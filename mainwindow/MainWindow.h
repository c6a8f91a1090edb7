#pragma once

#include "common/CameraInfo.h"
#include "common/HRVNotifier.h"
#include "common/PackageNotify.h"
#include "export/SessionSnapshot.h"
#include "mainwindow/BeatIntervalsExport.h"
#include "mainwindow/live/DerivedHrvTraces.h"
#include "mainwindow/live/EventMarkerKeys.h"
#include "mainwindow/live/SessionRun.h"
#include "mainwindow/live/SessionState.h"
#include "mainwindow/live/LiveData.h"
#include "mainwindow/DeviceModelChoice.h"
#include "mainwindow/DisplayBlockTable.h"
#include "mainwindow/MainWindowOptions.h"
#include "mainwindow/plots/QwtPlotSpecs.h"
#include "mainwindow/ModeActions.h"
#include "media/RecordingTimeline.h"
#include "media/FaceEmotionFrame.h"
#include "recording/HRVGraphPacket.h"
#include "training/studio/GraphViews.h"

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QMainWindow>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DeviceEngine;
class DetectorLog;
class DisplayView;
class HRVEngine;
class HrvQwtPlot;
class MainQwtPlot;
class QAction;
class QComboBox;
class QTimer;
class ReviewSession;
struct ReviewData;
class SaverEngine;
class SessionAudioRecorder;
class FaceHelperHost;
class FaceMonitor;
class SessionExport;
class TrainingRecordWriter;
class TrainingSessionAudio;
class TrainingStudio;
class Ui_MainWindow;

// The single top-level window of a training session. The device thread calls
// the PackageNotify operations and the HRV thread NewHRV from the moment the
// constructor registers the window as their listener; they forward into the
// live data (LiveData), which alone locks what the threads share. Everything
// else runs on the GUI thread.
class MainWindow : public QMainWindow, public PackageNotify, public HRVNotifier
{
    Q_OBJECT
public:
    MainWindow(DeviceEngine& deviceEngine, SaverEngine& saverEngine, HRVEngine& hrvEngine,
               DetectorLog& database, const MainWindowOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void NewPackage(RawPackage& package, CameraInfo* camera) override;
    void NewNewRawPackage(NewRawPackage& package, CameraInfo* camera) override;
    void NewHRV(int hrRaw, int beatStamp, IBIHRVPackage& package) override;
    void EndOfPresavedData() override;

    const MainWindowOptions& options() const { return m_options; }
    // Tests reach the window's parts through this (MainWindowParts.h).
    struct Parts;
    Parts parts();
    // Device packets accepted since the last clearing.
    long long PacketCount() const { return m_run.packetCount(); }
    // Samples merged into the display series so far.
    std::size_t DisplaySampleCount() { return m_live.displaySampleCount(); }

    double LineThickness() const;

    // Runs the clinical processing of a finished recording as one task; the
    // window waits for every such task before it is destroyed.
    void StartPostSessionProcessing(int legacySessionId);
    // One task per finished recording: its clinical rows, then its deep analysis.
    void processSessionEndClinicalSafe(int sessionId);
    // Waits for the post-session tasks behind a busy dialog; false when the
    // user cancelled, with every task kept.
    bool waitForSessionAnalysis();
    // The session's customer name and local start time, "" when unknown.
    QString BuildSessionExportBaseName(int sessionId) const;
    int CurrentSessionId() const { return m_state.sessionId(); }
    // The session audio and the training studio as a recording sees them;
    // owned elsewhere, outliving the window or handed back with null.
    void SetSessionAudio(SessionAudioRecorder* audio) { m_sessionAudio = audio; }
    // The face helper's host; without one the camera monitor cannot switch on.
    void SetFaceHelperHost(FaceHelperHost* host);
    void SetTrainingRecord(TrainingRecordWriter* record);
    bool IsReviewing() const { return m_state.reviewing(); }
    // Session audio: the widget in the "Session audio" tool bar; for the media
    // export, the loaded conversation's local file (empty unless a finalized
    // recording was loaded) and its offset on the session's time axis.
    TrainingSessionAudio* SessionAudio() const;
    QString SessionAudioPath() const;
    qint64 ReviewAudioOffset() const;

    MainQwtPlot* MainPlot() const;
    HrvQwtPlot* HrvPlot() const;
    // The plots' specs, built from the window's series for the visible window.
    QPolygonF BuildFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample, int top,
                                     int bottom, int& levelLineY, int level) const;
    QList<QwtBandRectSpec> BuildIbiBandSpecs(int width, int top, int bottom, double pixelsPerSample);
    QList<QwtKeyMarkerSpec> BuildKeySpecs(int width, int unused, double pixelsPerSample) const;
    // Every change of a displayed series other than appending samples calls
    // this, so no summary of what was there before is drawn again.
    void SeriesChanged() { m_live.seriesChanged(); }

    // Live hand-over. The web feed's stamp of the n-th accepted sample, in ms.
    static uint64_t SampleStampMs(uint64_t n) { return n * 1000 / 60; }
    // The stored record of one beat as the HRV engine reports it.
    static HRVGraphPacket MakeStoredBeat(int hrRaw, int beatStamp, const IBIHRVPackage& beat);
    // GUI thread: hands the beats stored since the last call to the derived
    // traces and the training studio.
    void drainSessionHrv();
    // Run by the start of a recording before it raises the recording flag:
    // the recording's first packet decides the block layout, whatever a
    // review before it left behind.
    void PrepareRecordingBlocks();
    // Written by the start and stop of a recording; read on every thread.
    void SetRecording(bool on) { m_state.setRecording(on); }
    bool IsRecording() const { return m_state.recording(); }
    std::vector<HRVGraphPacket> StoredBeats() { return m_live.storedBeats(); }

    // Display blocks. FillBlocks may be called on any thread.
    void FillBlocks(bool newer);
    void ClearBlocks() { m_blocks.ClearBlocks(); }
    QString FormatBlockValue(unsigned long index, float value) const { return m_blocks.FormatBlockValue(index, value); }
    std::size_t BlockCount() const { return m_blocks.BlockCount(); }
    QAction* BlockAction(std::size_t i) const { return m_blocks.BlockAction(i); }
    void DrawNote(const QString& name, int y, const QColor& color, bool withValue, float value, int xOffset,
                  const QString& valueText);

    // Derived HRV traces.
    void EnsureDerivedSignalActions();
    void SyncDerivedSignalsToolbar();
    void UpdateDerivedSignalsVisibility();
    void ClearDerivedSignals();
    void AppendDerivedSignalsFromPacket(const HRVGraphPacket& beat);
    void RebuildDerivedSignalsFromPackets();
    const DerivedHrvTraces& DerivedSignals() const { return m_derived; }

    // GUI thread: what an export copies, under the session HRV and display
    // mutexes in that order.
    using SessionSnapshot = ::SessionSnapshot;
    SessionSnapshot CopySessionSnapshot() { return m_live.snapshot(); }

    // Session review: opening and loading.
    void LoadIntervals(int sessionId);
    void LoadRawData(int sessionId);
    QString ResolveReviewVideoPath(int sessionId) const;
    // The "Export recording" button's handler; the conversation comes from
    // the session audio widget.
    void ExportSessionMedia();

    // Review replay, transport and the mapping between review time and samples.
    qint64 ReviewTimeAt(int sample) const;
    int ReviewSampleAt(qint64 ms) const;
    void CaptureReviewReplaySourceData();
    void ApplyReviewReplaySample(unsigned long sampleCount);
    void EnsureReviewReplayAction();
    void SetReviewDirection(int direction);
    void UpdateReviewReplayState();
    void StopReviewReplay(bool resetCursor);
    void SeekReviewSample(int sample);
    void EnsureReviewTransport();
    uint64_t CurrentSampleIndex() const;
    std::size_t ReviewSampleCount() const;
    std::vector<char> EventMarkersCopy() { return m_live.eventMarkersCopy(); }

    // The review video panel and the camera overlay.
    void ResetReviewVideoPreview();
    void UpdateReviewVideoPreview();
    void ShowCameraOverlayMessage(const QString& text, int durationMs);
    void HideCameraOverlayMessage();

    // Face data: the frames of the face helper, the CameraInfo cache they
    // fill, the face graphs and indicators, and the face data file.
    std::vector<float> FaceSeriesCopy(std::size_t i) { return m_live.faceSeriesCopy(i); }
    bool CameraConnected() const;
    QString StopFaceEmotionSessionAndPersist(int sessionId);
    // True when the session's face file was read.
    bool LoadFaceEmotionData(int sessionId);

    // The training studio dialog; the graphs a graph view can show now, and
    // showing exactly the named ones.
    TrainingStudio* TrainingStudioDialog() const;
    QList<GraphViews::Binding> GraphViewBindings() const;
    bool ApplyGraphView(const QList<QString>& names);

protected:
    void closeEvent(QCloseEvent* event) override;

public slots:
    void on_actionStart_New_Session_triggered();
    void on_actionReview_Session_triggered();
    void on_actionUpdate_Customers_triggered();
    void on_actionUpdate_Questions_List_triggered();
    void on_actionStop_triggered();
    void on_actionExport_triggered();
    void on_actionActionSaveJpeg_triggered();
    void on_actionCamera_triggered(bool checked);
    void on_actionExit_triggered();
    void on_actionPause_triggered();
    void on_actionOnOff_triggered(bool checked);
    void on_actionFull_Screen_triggered();
    void timer_overflow();
    void onReviewReplayTriggered();
    // The face client's signals, queued onto the GUI thread.
    void onFaceEmotionFrameReady(const FaceEmotionFrame& frame);
    void onFaceEmotionConnectionStateChanged(bool connected);
    void onFaceEmotionLogMessage(const QString& text);

    // The form's HRV and question toggles and its coupled zoom controls.
    void on_actionHRV_triggered();
    void on_actionAsk_questions_toggled(bool on);
    void on_zoomScrollBar_valueChanged(int value);
    void on_zoomSpinBox_valueChanged(double value);

private:
    // The Exported Files action's handler; not bound by name, no form object has this name.
    void on_actionOpen_CSV_Folder_triggered();
    // Construction steps that stand on their own.
    void RewireQueuedActions();
    void BuildSessionMediaBar();
    void WireSessionMedia();
    void WireStudioBridge();

    // The camera monitor and what it stores in the live data.
    void WireFaceMonitor();
    void StoreFaceFrame(const FaceEmotionFrame& copy, bool recording, long long d);
    void ClearCameraFaceFields();

    // Display blocks.
    void RecalculateVidibleBlocks();

    // The live display (DisplayView) as the window's steps name it.
    void SetupQwtPlots();
    bool MergeStagedSamples();
    void CheckTheKey();
    void EnsureLineThicknessControl();
    void ApplyLineThickness();

    // Window modes.
    void SetMainMode(bool review, bool withVideo);
    void SetSessionMode();
    void ApplyRecordingToolbars();
    void ShowHrvView();
    void ClearOldData();
    void SetTitle(const std::wstring& customer);
    void WireModeActions();

    // The review's share of the window modes.
    void WireReviewSession();
    void ApplyReviewMode(bool review);
    // The window's series take what the review's read gave.
    void TakeReviewData(ReviewData& data);
    void onImportedSourceRecordClicked();

    // Post-session hand-off and the side actions.
    void openClinicalCustomersPage();
    SessionExport& SessionExports();

    // The recording guard, run after every display tick.
    void RecordingGuard();
    void FinishHrvSession();

    void SetUploadFlag(bool on) { m_live.setUpload(on); }
    // Clears the upload flag and, when it was set, sends the session end.
    void EndUpload();
    // Device thread: the steps both packet kinds share before staging.
    bool AcceptPacket(bool newer, CameraInfo& camera, uint64_t& stamp);
    // The largest sample index a derived trace may be written at.
    std::size_t DerivedSampleLimit() const;

    DeviceEngine& m_deviceEngine;
    SaverEngine& m_saverEngine;
    HRVEngine& m_hrvEngine;
    DetectorLog& m_database;
    MainWindowOptions m_options;

    // The mode and the session; read by the engine threads too.
    SessionState m_state;
    // What the tool bars show and enable in each mode.
    ModeActions m_modes{m_state};
    // The recording's clock, counters and rights check.
    SessionRun m_run{m_state};
    // Written once on the GUI thread while the engine threads already call in.
    std::atomic<class WebEngine*> m_webEngine{nullptr};

    // Every series, beat and staged sample the threads share.
    LiveData m_live;
    DerivedHrvTraces m_derived;
    std::array<QAction*, DerivedHrvTraces::Count> m_derivedActions{};

    EventMarkerKeys m_keys;
    // The plots, scenes and notes the tick draws, and the cursor the review moves.
    std::unique_ptr<DisplayView> m_view;

    DeviceModelChoice m_deviceModel;
    std::wstring m_sessionsFolder;

    RecordingTimeline m_recordingTimeline;
    SessionAudioRecorder* m_sessionAudio = nullptr;
    class SessionMediaBar* m_sessionMedia = nullptr;
    FaceMonitor* m_faceMonitor = nullptr;
    // Camera chooser.
    void WireCameraChooser(QComboBox* combo);
    class CameraChooser* m_cameraChooser = nullptr;

    PostSessionWork* m_postSession{m_options.postSession};
    QTimer* m_displayTimer = nullptr;
    Ui_MainWindow* ui = nullptr;
    DisplayBlockTable m_blocks;

    QString m_settingsPath;
    class WorkspaceMenus* m_workspaceMenus = nullptr;
    std::unique_ptr<SessionExport> m_sessionExport;
    BeatIntervalsExport m_beatExport;

    // Session review: the read, the replay, its transport and the video.
    ReviewSession* m_reviewSession = nullptr;

    // The training studio beside a recording (MainWindowStudio.cpp).
    class StudioBridge* m_studio = nullptr;
    bool StartStudioRun(const QString& exportFolder);
    void LoadStudioReview(int sessionId);
    void ShowTrainingStudio();
};
