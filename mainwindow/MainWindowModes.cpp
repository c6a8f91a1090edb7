/*
 * Switches the main window between its idle, recording and review looks, and empties it between
 * sessions. The actions are first registered in a mode table, and each switch then clears the
 * toolbars and has that table refill the main one for the wanted mode. Channel toggles come from
 * the block table, which may still be empty, so a pending flag is left for the display to finish
 * the job. Clearing old data also lifts the pause, which matters to callers that need the window
 * paused afterwards.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/RuntimeTargets.h"

#include "mainwindow/review/ReviewSession.h"
#include "mainwindow/StudioBridge.h"
#include "mainwindow/SessionMediaBar.h"
#include "clinic/store/Store.h"
#include "device/DeviceEngine.h"
#include "feeds/Communication.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/face/CameraChooser.h"
#include "mainwindow/face/FaceMonitor.h"
#include "mainwindow/DisplayView.h"
#include "common/RecordingMemory.h"
#include "ui/TrainingToolbar.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "ui/OnlineHelp.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QSizePolicy>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWidgetAction>

#include <initializer_list>
#include <utility>

namespace {

using Item = ModeActions::Item;

// Holds a layout back until it goes out of scope, then lays out once: every
// widget a mode change shows would otherwise lay the whole window out anew.
class LayoutOnce
{
public:
    // A layout that is already disabled is treated as none, so an inner guard never switches on a
    // layout that an outer one is still holding back.
    explicit LayoutOnce(QLayout* layout) : m_layout(layout && layout->isEnabled() ? layout : nullptr)
    {
        if (m_layout)
            m_layout->setEnabled(false);
    }
    // Enabling comes before activate(), because a disabled layout does nothing when asked to lay
    // out.
    ~LayoutOnce()
    {
        if (m_layout) {
            m_layout->setEnabled(true);
            m_layout->activate();
        }
    }
    // A copy would enable the layout when the first of the two went out of scope, while the other
    // still meant to hold it.
    LayoutOnce(const LayoutOnce&) = delete;
    LayoutOnce& operator=(const LayoutOnce&) = delete;

private:
    QLayout* m_layout;
};

}

// The mode table takes the form's actions and the window's own; the studio
// bridge exists by now.
void MainWindow::WireModeActions()
{
    // Actions missing from the form are created here with the window as parent, which deletes them
    // with itself.
    auto* exportedFiles = new QAction(style()->standardIcon(QStyle::SP_DirOpenIcon), tr("Exported Files"), this);
    exportedFiles->setObjectName(QStringLiteral("exportedFilesAction"));
    exportedFiles->setToolTip(tr("Open the exported files folder."));
    connect(exportedFiles, &QAction::triggered, this, &MainWindow::on_actionOpen_CSV_Folder_triggered);

    auto* onlineHelp = new QAction(style()->standardIcon(QStyle::SP_DialogHelpButton),
                                   QCoreApplication::translate("OnlineHelp", "Online help"), this);
    onlineHelp->setObjectName(QStringLiteral("onlineHelpAction"));
    connect(onlineHelp, &QAction::triggered, this, [this] { OnlineHelp::open(this, QStringLiteral("orientation")); });

    auto* exportBeats = new QAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                    tr("Export beat intervals"), this);
    exportBeats->setObjectName(QStringLiteral("exportBeatIntervalsAction"));
    connect(exportBeats, &QAction::triggered, this, [this] { m_beatExport.exportFromReview(this); });

    // The table is keyed by item, so a mode can pick its actions without knowing whether they came
    // from the form, the studio or the lines above. The studio's entry is read through m_studio,
    // which must therefore be set before this runs.
    for (const auto& [item, action] : std::initializer_list<std::pair<Item, QAction*>>{
             {Item::Start, ui->actionStart_New_Session}, {Item::Review, ui->actionReview_Session},
             {Item::Stop, ui->actionStop}, {Item::Pause, ui->actionPause}, {Item::OnOff, ui->actionOnOff},
             {Item::Clinic, ui->actionUpdate_Customers}, {Item::Export, ui->actionExport},
             {Item::ExportBeats, exportBeats}, {Item::ExportedFiles, exportedFiles},
             {Item::SaveJpeg, ui->actionActionSaveJpeg}, {Item::ExportFromDb, ui->actionexport_from_DB},
             {Item::ImportToDb, ui->actionImport_to_DB}, {Item::DrawIbi, ui->actionDraw_IBI},
             {Item::MixMode, ui->actionMixMode}, {Item::Events, ui->actionEvents}, {Item::Camera, ui->actionCamera},
             {Item::Studio, m_studio->action()}, {Item::OnlineHelp, onlineHelp},
             {Item::SmoothScrolling, ui->actionSmoothScrolliing}, {Item::FullScreen, ui->actionFull_Screen},
             {Item::Exit, ui->actionExit}})
        m_modes.setAction(item, action);
    m_modes.setPane(ModeActions::Pane::DeviceModel, ui->deviceModelComboBox);
    // Evaluated when called, not now, so the answer follows the current session: for session 12 it
    // looks for session_12_source.json in the export folder.
    m_modes.hasImportedSource = [this] {
        return QFileInfo::exists(QDir(RuntimeExportDirPath())
                                     .filePath(QStringLiteral("session_%1_source.json").arg(m_state.sessionId())));
    };
}

// Once the plot has taken the designer view's place, the view stays hidden.
void MainWindow::ShowHrvView()
{
    m_view->setHrvShown(true);
}

// Builds the idle or the review look, chosen by review; withVideo tells whether a video or camera
// belongs to it. The toolbars are emptied and refilled from scratch, so calling it again does not
// add their actions twice.
void MainWindow::SetMainMode(bool review, bool withVideo)
{
    // The display tick's deferred call may come once the first packet of a
    // recording built the blocks; it must not put the idle toolbars over a
    // running recording.
    if (m_state.recording() && !review) {
        ApplyRecordingToolbars();
        return;
    }
    // The window's layout is let go before the central one's, so the central
    // area is laid out once, at its final size.
    const LayoutOnce central(centralWidget() ? centralWidget()->layout() : nullptr);
    const LayoutOnce window(layout());
    // A chooser that is busy stays disabled even in the idle window.
    if (m_cameraChooser)
        m_cameraChooser->setEnabled(!review && !m_state.recording() && !m_cameraChooser->busy());
    m_studio->setMode(review ? SessionState::Mode::Review : SessionState::Mode::Idle);
    m_sessionMedia->SetSessionAudioMode(review);

    m_faceMonitor->EnsureFaceEmotionBlocks();
    SyncDerivedSignalsToolbar();

    m_view->thickness().drop();
    ui->mainToolBar->clear();
    EnsureLineThicknessControl();
    // Registered again on each switch, after the control was dropped and ensured, so the table
    // holds the action now in use and not an earlier pointer.
    m_modes.setAction(Item::LineThickness, m_view->thickness().action());
    ui->signalsButtons->clear();

    ui->actionHRV->setChecked(false);
    ui->hrvGraphics->hide();
    m_view->setHrvShown(false);
    ui->scrollGraphics->hide();

    // In review the title is left alone, because the code that opens the review puts the patient's
    // name there.
    if (!review)
        SetTitle(std::wstring());

    // The table may be empty while the sensor block count is kept (a new
    // recording or review builds it again): the toolbars wait for it then.
    m_state.setLayoutPending(std::min(m_blocks.SensorBlockCount(), m_blocks.actions().size()) == 0, review);
    ui->signalsButtons->show();

    if (review) {
        ui->actionStop->setText(tr("Back"));
        ui->actionPause->setEnabled(false);
        TrainingToolbar::caption(ui->actionPause, tr("Pause"));
        ui->actionPause->setIcon(QIcon(QStringLiteral(":/main/res/Pause.png")));
    } else {
        ui->actionStop->setText(tr("Stop"));
    }

    // The smaller of the two counts keeps the index inside the action table: with 6 sensor blocks
    // and an empty table the result is 0 and the loop adds nothing.
    const std::size_t sensorBlocks = std::min(m_blocks.SensorBlockCount(), m_blocks.actions().size());
    for (std::size_t i = 0; i < sensorBlocks; ++i)
        ui->signalsButtons->addAction(m_blocks.actions()[i]);
    if (review) {
        ui->signalsButtons->addSeparator();
        ui->signalsButtons->addAction(ui->actionHRV);
        ui->actionHRV->setChecked(true);
        ShowHrvView();
    }
    // The table can be empty, or its first entry null, while the blocks are not built yet.
    if (!m_blocks.actions().empty() && m_blocks.actions().front())
        m_blocks.actions().front()->setChecked(true);

    if (review)
        ui->scrollGraphics->show();
    ui->signalsButtons->addSeparator();
    const SessionState::Mode shown = review ? SessionState::Mode::Review : SessionState::Mode::Idle;
    m_modes.show(ui->mainToolBar, shown, withVideo);
    m_modes.applyPanes(shown);

    // The casts give the braced list one element type.
    for (QWidget* question : {static_cast<QWidget*>(ui->questionsView), static_cast<QWidget*>(ui->scrollQuestionsLeft),
                              static_cast<QWidget*>(ui->scrollQuestionsRight), static_cast<QWidget*>(ui->askButton),
                              static_cast<QWidget*>(ui->yesButton), static_cast<QWidget*>(ui->noButton)})
        question->hide();

    // Set before the camera action and the camera panel below, since both read videoOpen().
    // Outside review it becomes false, so they depend on the face monitor there.
    m_reviewSession->setVideoOpen(review && withVideo);
    // Disabled in just one case, a review without video.
    ui->actionCamera->setEnabled(!review || withVideo);
    {
        // Only the check mark should follow the state; without the blocker, setChecked would emit
        // toggled and run whatever is connected to it, as if the user had clicked.
        const QSignalBlocker blocker(ui->actionCamera);
        ui->actionCamera->setChecked(review ? m_reviewSession->videoOpen() : m_faceMonitor->monitorOn());
    }
    ui->cameraSignals->setVisible(m_reviewSession->videoOpen() || m_faceMonitor->monitorOn());
    ApplyReviewMode(review);

    statusBar()->showMessage(tr("Ready."));
}

// Prepares the window for a recording: pause becomes usable again with its normal caption and
// icon, since a review leaves it disabled, and the camera can't be changed meanwhile. The server
// link, if there is one, is reset before the toolbars are rebuilt.
void MainWindow::SetSessionMode()
{
    ui->actionPause->setEnabled(true);
    TrainingToolbar::caption(ui->actionPause, tr("Pause"));
    ui->actionPause->setIcon(QIcon(QStringLiteral(":/main/res/Pause.png")));
    if (m_cameraChooser)
        m_cameraChooser->setEnabled(false);
    SyncDerivedSignalsToolbar();
    m_studio->setMode(SessionState::Mode::Recording);
    if (Communication* link = m_options.serverLink)
        link->ResetSession();
    ApplyRecordingToolbars();
}

// Called at the start of a recording and again by SetMainMode while one is running, so it clears
// both toolbars first and can be repeated. It leaves the studio and the server link alone;
// SetSessionMode handles those once.
void MainWindow::ApplyRecordingToolbars()
{
    m_view->thickness().drop();
    ui->mainToolBar->clear();
    EnsureLineThicknessControl();
    m_modes.setAction(Item::LineThickness, m_view->thickness().action());

    ui->signalsButtons->clear();
    const std::size_t sensorBlocks = std::min(m_blocks.SensorBlockCount(), m_blocks.actions().size());
    for (std::size_t i = 0; i < sensorBlocks; ++i)
        ui->signalsButtons->addAction(m_blocks.actions()[i]);
    // The recording's first packet builds the table; the display tick then
    // puts its channel toggles here.
    m_state.setLayoutPending(sensorBlocks == 0, false);
    ui->signalsButtons->addSeparator();
    ui->signalsButtons->addAction(ui->actionHRV);
    ui->actionHRV->setChecked(true);
    ShowHrvView();

    m_modes.show(ui->mainToolBar, SessionState::Mode::Recording, true);
    // The derived traces' bar is the recording start's to show, with its
    // buttons (SetSessionMode).
    m_modes.applyPane(ModeActions::Pane::DeviceModel, SessionState::Mode::Recording);

    ui->scrollGraphics->hide();
    m_view->dropCursorMark();
}

// Returns the window to an empty state: traces, beats, display series, face data, HRV engine,
// saver and database cache. The freed memory is given back after these are released, as an earlier
// call would miss what is still held. The session id and the reviewing flag are not touched here,
// so a caller may set them beforehand.
void MainWindow::ClearOldData()
{
    m_studio->clear();
    m_run.restartPacketCount();
    ClearDerivedSignals();
    m_live.resetDrainedBeats();
    // A session's series are given back, not only emptied: an hour of them
    // is tens of megabytes the idle window has no use for.
    m_live.clearStagedAndCamera(true);
    m_live.releaseDisplay();
    m_faceMonitor->clear();
    m_hrvEngine.Clear();
    m_saverEngine.StopSession();

    m_view->clear();
    m_live.releaseBeats();
    m_database.Activator().ReleaseCache();
    RecordingMemory::ReleaseFreedMemory();
    m_run.clearTicks();
    // A caller that wants the window paused must set the pause after this call, as opening a
    // review does.
    m_state.setPaused(false);
    TrainingToolbar::caption(ui->actionPause, tr("Pause"));
}

// Builds the title from hardware id, serial, type and model, which are present even when empty.
// Device text and customer are added only when they have content, so an empty customer removes an
// earlier name.
void MainWindow::SetTitle(const std::wstring& customer)
{
    QString title = QStringLiteral("Orvane_Mac: id(") + QString::fromStdString(m_deviceEngine.GetHardwareId())
        + QStringLiteral("), serial(") + QString::fromStdString(m_deviceEngine.GetSerial())
        + QStringLiteral("), type(") + QString::fromStdString(m_deviceEngine.GetHardwareType())
        + QStringLiteral("), model(") + m_deviceModel.active() + QLatin1Char(')');
    if (!m_deviceModel.deviceText().isEmpty())
        title += QStringLiteral(", device(") + m_deviceModel.deviceText() + QLatin1Char(')');
    if (!customer.empty())
        title += QStringLiteral(", customer(") + QString::fromStdWString(VisibleText(customer)) + QLatin1Char(')');
    setWindowTitle(title);
}

void MainWindow::on_actionFull_Screen_triggered()
{
    // The mode table keeps the full-screen state; the result decides both the window state and the
    // caption, which names the opposite step.
    if (!m_modes.toggleFullScreen()) {
        showMaximized();
        ui->actionFull_Screen->setText(tr("Full screen"));
    } else {
        showFullScreen();
        ui->actionFull_Screen->setText(tr("Back to maximized"));
    }
}
