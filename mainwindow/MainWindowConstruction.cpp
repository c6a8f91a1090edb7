/*
 * Builds the main window around engines that are handed in, and wires its parts to each other
 * through hooks that call back into the window. Later steps lean on earlier ones: the form comes
 * first, then the face monitor and review session, then the display view that uses both, then the
 * media bar with its workspace menus and camera chooser. The display timer starts near the end,
 * and the engine listeners and web engine are published after it. The parts share m_state for the
 * busy flags and m_modes for the panes whose visibility follows the mode.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/review/ReviewSession.h"
#include "mainwindow/SessionMediaBar.h"
#include "common/Clock.h"
#include "mainwindow/SessionExport.h"

#include "clinic/store/Store.h"
#include "common/Sqlite.h"
#include "common/WorkingDir.h"
#include "device/DeviceEngine.h"
#include "feeds/WebEngine.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/face/FaceMonitor.h"
#include "mainwindow/FormSetup.h"
#include "mainwindow/DisplayView.h"
#include "mainwindow/PostSessionWork.h"
#include "common/RecordingMemory.h"
#include "ui/TrainingToolbar.h"
#include "mainwindow/WorkspaceMenus.h"
#include "training/StudioSession.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <sqlite3.h>

#include <cmath>

// The order of the steps matters: the engine threads already run, so once
// the window is their listener (after the display timer exists) packets may
// arrive while the rest is still being built.
MainWindow::MainWindow(DeviceEngine& deviceEngine, SaverEngine& saverEngine, HRVEngine& hrvEngine,
                       DetectorLog& database, const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent), m_deviceEngine(deviceEngine), m_saverEngine(saverEngine), m_hrvEngine(hrvEngine),
      m_database(database), m_options(options), m_live(options.serverLink),
      m_sessionsFolder(options.sessionsFolder),
      m_recordingTimeline(options.clock ? *options.clock : Clock::System()),
      m_beatExport(database, m_state, [this] { return !m_reviewSession->replay().sources().beats.empty(); })
{
    RecordingMemory::KeepLargeBlocksMapped();
    ui = new Ui_MainWindow;
    ui->setupUi(this);
    // Where setupUi bound them by name before: each of these toggles changes
    // how many rows share the plot's height.
    for (QAction* toggle : {ui->actionBVP, ui->actionGSR, ui->actionTEMP, ui->actionPRESURE, ui->actionRESP,
                            ui->actionRESP_2, ui->actionBPHEG, ui->actionYaw, ui->actionPitch, ui->actionRoll,
                            ui->actionHr, ui->actionSmile, ui->actionKiss, ui->actionMouth_open, ui->actionTongue_out,
                            ui->actionPuff_right, ui->actionPuff_left})
        connect(toggle, &QAction::triggered, this, [this] { RecalculateVidibleBlocks(); });
    // Both wiring calls come before the view: DisplayView's constructor arguments dereference
    // m_reviewSession at once, and its hook asks m_faceMonitor whenever it is called.
    WireFaceMonitor();
    WireReviewSession();
    m_view = std::make_unique<DisplayView>(
        *this, *ui, m_live, m_derived, m_blocks, m_state, m_reviewSession->replay(),
        DisplayView::Hooks{[this](const QAction* action) { return m_faceMonitor->IsFaceEmotionStatusAction(action); }});

    if (Clinic::enabled)
        ui->actionUpdate_Customers->setText(tr("Clinic"));

    RewireQueuedActions();
    if (m_postSession)
        m_postSession->RunCatchUp();

    // Must be set before BuildSessionMediaBar(), since WireCameraChooser() passes this path to the
    // CameraChooser it creates.
    m_settingsPath = GetWorkingDirPath() + QStringLiteral("Orvane_Mac.ini");

    BuildSessionMediaBar();
    WireStudioBridge();
    m_deviceModel.read(ui->deviceModelComboBox, m_settingsPath, m_options.deviceText);
    m_view->thickness().read(m_settingsPath);

    WireModeActions();

    FormSetup::ApplyStandardIcons(*ui, *style());
    TrainingToolbar::polish(ui->mainToolBar);
    FormSetup::ApplyFixedSizes(*ui);

    // Connected after m_deviceModel.read(), so changes read() makes to the box do not come back
    // here as a new choice. During a recording the choice is still passed on, but the title is
    // left alone.
    connect(ui->deviceModelComboBox, &QComboBox::currentTextChanged, this, [this](const QString& model) {
        m_deviceModel.choose(model, m_settingsPath);
        if (!m_state.recording())
            SetTitle(std::wstring());
    });

    EnsureLineThicknessControl();

    SetMainMode(false, true);
    ui->hrvGraphics->hide();

    m_view->createScenes();
    SetupQwtPlots();

    const QString overviewTip =
        tr("Session overview navigator. Drag the blue viewport left or right to scroll horizontally through the session.");
    ui->scrollGraphics->setToolTip(overviewTip);
    ui->scrollGraphics->viewport()->setToolTip(overviewTip);
    ui->scrollGraphics->setCursor(Qt::OpenHandCursor);
    ui->scrollGraphics->viewport()->setCursor(Qt::OpenHandCursor);

    ui->horizontalLayout_2->setSpacing(6);
    ui->horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->timerLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->timerLabel->setStyleSheet(QStringLiteral("QLabel { padding-top: 4px; }"));

    m_view->buildAmplitude();

    // The casts give the braced list one element type, which the loop could not deduce from
    // widgets of different classes.
    for (QWidget* w : {static_cast<QWidget*>(ui->questionsView), static_cast<QWidget*>(ui->scrollQuestionsLeft),
                       static_cast<QWidget*>(ui->scrollQuestionsRight), static_cast<QWidget*>(ui->askButton),
                       static_cast<QWidget*>(ui->yesButton), static_cast<QWidget*>(ui->noButton)})
        w->hide();

    m_blocks.EnsureOneVisible();

    // Not a child: the destructor deletes it at its own step, after the form.
    m_displayTimer = new QTimer;
    connect(m_displayTimer, &QTimer::timeout, this, &MainWindow::timer_overflow);
    connect(m_displayTimer, &QTimer::timeout, this, &MainWindow::RecordingGuard);
    // A 50 ms period gives about 20 ticks a second. Slots run in the order they were connected, so
    // on each tick timer_overflow() comes before RecordingGuard().
    m_displayTimer->start(50);

    m_deviceEngine.listener.store(this);
    m_hrvEngine.listener.store(this);

    ui->questionsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->questionsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->questionsView->viewport()->installEventFilter(this);
    // An application filter is asked before an object's own filters and covers the objects of the
    // GUI thread, so eventFilter() must be quick and pass on what it does not want. The destructor
    // removes both filters.
    qApp->installEventFilter(this);

    auto* web = new WebEngine("127.0.0.1", m_options.webPort, m_options.webSerial);
    web->Start();
    // The release store makes the finished, started WebEngine visible to a thread that reads the
    // pointer with acquire. The window owns it: the destructor swaps in null first, then stops it,
    // and deletes it after the form.
    m_webEngine.store(web, std::memory_order_release);

    m_faceMonitor->SetUpFaceEmotion();
    SetTitle(std::wstring());
}

void MainWindow::RewireQueuedActions()
{
    // A queued handler runs from the event loop, after the action has finished
    // delivering its own signal, so a handler that opens a modal dialog or
    // rebuilds the toolbar does not do so inside the action's emission.
    const auto rewire = [this](QAction* action, auto handler) {
        // Drops whatever connections run from the action to this window, including any that
        // setupUi made by slot name; left in place, one click would run the handler twice, once
        // directly and once queued. Connections to other receivers stay.
        disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, handler, Qt::QueuedConnection);
    };
    rewire(ui->actionStart_New_Session, &MainWindow::on_actionStart_New_Session_triggered);
    rewire(ui->actionReview_Session, &MainWindow::on_actionReview_Session_triggered);
    rewire(ui->actionUpdate_Customers, &MainWindow::on_actionUpdate_Customers_triggered);
    rewire(ui->actionUpdate_Questions_List, &MainWindow::on_actionUpdate_Questions_List_triggered);
    rewire(ui->actionStop, &MainWindow::on_actionStop_triggered);
    rewire(ui->actionExport, &MainWindow::on_actionExport_triggered);
    rewire(ui->actionCamera, &MainWindow::on_actionCamera_triggered);
    rewire(ui->actionExit, &MainWindow::on_actionExit_triggered);
}

void MainWindow::BuildSessionMediaBar()
{
    WireSessionMedia();
    QToolBar* const mediaBar = m_sessionMedia->bar();

    auto* backup = new QPushButton(QCoreApplication::translate("WorkspaceBackup", "Backup and restore"), mediaBar);
    backup->setObjectName(QStringLiteral("workspaceBackup"));
    mediaBar->addWidget(backup);

    WorkspaceMenus::Hooks hooks;
    // busy and setBusy work on the same Operation flag that LoadFaceEmotionData() holds while it
    // reads, so the menus see such a load as busy. Starting and Stopping are asked through
    // sessionRunning, so a session counts as running from its start-up to the end of its stop.
    hooks.busy = [this] { return m_state.busy(SessionState::Busy::Operation); };
    hooks.setBusy = [this](bool busy) { m_state.setBusy(SessionState::Busy::Operation, busy); };
    hooks.sessionRunning = [this] {
        return m_state.recording() || m_state.busy(SessionState::Busy::Starting)
            || m_state.busy(SessionState::Busy::Stopping);
    };
    hooks.waitForSessionAnalysis = [this] { return waitForSessionAnalysis(); };
    hooks.processSession = [this](int id) { processSessionEndClinicalSafe(id); };
    m_workspaceMenus = new WorkspaceMenus(*this, m_database, m_sessionsFolder, m_state, std::move(hooks));
    m_workspaceMenus->attach(ui->actionexport_from_DB, ui->actionImport_to_DB, backup);

    auto* source = new QPushButton(QCoreApplication::translate("SessionSourceRecord", "Imported source record"), mediaBar);
    source->setObjectName(QStringLiteral("importedSourceRecord"));
    connect(source, &QPushButton::clicked, this, &MainWindow::onImportedSourceRecordClicked);
    QAction* sourceAction = mediaBar->addWidget(source);
    // A widget in a toolbar is shown and hidden through the action addWidget() returned, not
    // through the widget itself. It starts hidden, and registering the action as the
    // ImportedSource pane lets the mode handling show it.
    sourceAction->setVisible(false);
    m_modes.setPane(ModeActions::Pane::ImportedSource, sourceAction);

    auto* exportMedia = new QPushButton(QCoreApplication::translate("TrainingSessionAudio", "Export recording"), mediaBar);
    exportMedia->setObjectName(QStringLiteral("exportSessionMedia"));
    connect(exportMedia, &QPushButton::clicked, this, [this] { ExportSessionMedia(); });
    mediaBar->addWidget(exportMedia);
    m_sessionMedia->BuildSessionAudio();
    m_sessionAudio = m_sessionMedia->recorder();

    auto* cameraChoice = new QComboBox(mediaBar);
    cameraChoice->setObjectName(QStringLiteral("cameraDeviceChoice"));
    cameraChoice->setAccessibleName(tr("Camera"));
    cameraChoice->setMaximumWidth(240);
    auto* cameraLabel = new QLabel(tr("Camera"), mediaBar);
    // value(0) gives null for an empty bar, and inserting before null appends. Both inserts use
    // the same anchor, so the second lands between the first and the anchor: label, combo box,
    // then the former first item.
    QAction* first = mediaBar->actions().value(0);
    mediaBar->insertWidget(first, cameraLabel);
    mediaBar->insertWidget(first, cameraChoice);
    WireCameraChooser(cameraChoice);
}
