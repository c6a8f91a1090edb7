#include "mainwindow/MainWindow.h"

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
#include "ui/LanguageManager.h"
#include "ui/OnlineHelp.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QSizePolicy>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWidgetAction>

namespace {

// Takes all free width of a toolbar, so the actions after it sit at its end.
QWidget* FreeWidth(QToolBar* bar)
{
    auto* spacer = new QWidget(bar);
    spacer->setObjectName(QStringLiteral("toolbarFreeWidth"));
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return spacer;
}

// Holds a layout back until it goes out of scope, then lays out once: every
// widget a mode change shows would otherwise lay the whole window out anew.
class LayoutOnce
{
public:
    explicit LayoutOnce(QLayout* layout) : m_layout(layout && layout->isEnabled() ? layout : nullptr)
    {
        if (m_layout)
            m_layout->setEnabled(false);
    }
    ~LayoutOnce()
    {
        if (m_layout) {
            m_layout->setEnabled(true);
            m_layout->activate();
        }
    }
    LayoutOnce(const LayoutOnce&) = delete;
    LayoutOnce& operator=(const LayoutOnce&) = delete;

private:
    QLayout* m_layout;
};

}

QAction* MainWindow::EnsureOnlineHelpAction()
{
    if (!m_onlineHelpAction) {
        m_onlineHelpAction = new QAction(style()->standardIcon(QStyle::SP_DialogHelpButton),
                                         QCoreApplication::translate("OnlineHelp", "Online help"), this);
        m_onlineHelpAction->setObjectName(QStringLiteral("onlineHelpAction"));
        connect(m_onlineHelpAction, &QAction::triggered, this,
                [this] { OnlineHelp::open(this, QStringLiteral("orientation")); });
    }
    return m_onlineHelpAction;
}

QAction* MainWindow::EnsureExportBeatsAction()
{
    if (!m_exportBeatsAction) {
        m_exportBeatsAction = new QAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                          tr("Export beat intervals"), this);
        m_exportBeatsAction->setObjectName(QStringLiteral("exportBeatIntervalsAction"));
        connect(m_exportBeatsAction, &QAction::triggered, this, [this] { m_beatExport.exportFromReview(this); });
    }
    return m_exportBeatsAction;
}

// Once the plot has taken the designer view's place, the view stays hidden.
void MainWindow::ShowHrvView()
{
    m_view->setHrvShown(true);
}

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
    if (m_cameraChooser)
        m_cameraChooser->setEnabled(!review && !m_state.recording() && !m_cameraChooser->busy());
    StudioSetMode(review, false);
    m_sessionMedia->SetSessionAudioMode(review);

    m_faceMonitor->EnsureFaceEmotionBlocks();
    SyncDerivedSignalsToolbar();
    if (m_derivedSignalsBar)
        m_derivedSignalsBar->setVisible(review);

    m_view->thickness().drop();
    ui->mainToolBar->clear();
    EnsureLineThicknessControl();
    ui->signalsButtons->clear();

    ui->deviceModelComboBox->setEnabled(!review && !m_state.recording());

    ui->actionHRV->setChecked(false);
    ui->hrvGraphics->hide();
    m_view->setHrvShown(false);
    ui->scrollGraphics->hide();

    if (!review)
        SetTitle(std::wstring());

    // The table may be empty while the sensor block count is kept (a new
    // recording or review builds it again): the toolbars wait for it then.
    m_deferredModeSet = std::min(m_blocks.SensorBlockCount(), m_blocks.actions().size()) == 0;
    m_deferredMode = review;
    ui->signalsButtons->show();

    QList<QAction*> main;
    if (review) {
        ui->actionStop->setText(tr("Back"));
        main << ui->actionStop << ui->actionPause;
        ui->actionPause->setEnabled(false);
        TrainingToolbar::caption(ui->actionPause, tr("Pause"));
        ui->actionPause->setIcon(QIcon(QStringLiteral(":/main/res/Pause.png")));
    } else {
        ui->actionStop->setText(tr("Stop"));
    }
    main << ui->actionStart_New_Session << ui->actionReview_Session << ui->actionOnOff;
    if (!review)
        main << ui->actionUpdate_Customers;

    const std::size_t sensorBlocks = std::min(m_blocks.SensorBlockCount(), m_blocks.actions().size());
    for (std::size_t i = 0; i < sensorBlocks; ++i)
        ui->signalsButtons->addAction(m_blocks.actions()[i]);
    if (review) {
        ui->signalsButtons->addSeparator();
        ui->signalsButtons->addAction(ui->actionHRV);
        ui->actionHRV->setChecked(true);
        ShowHrvView();
    }
    if (!m_blocks.actions().empty() && m_blocks.actions().front())
        m_blocks.actions().front()->setChecked(true);

    if (review) {
        main << ui->actionExport << EnsureExportBeatsAction();
        if (m_exportedFilesAction)
            main << m_exportedFilesAction;
        main << ui->actionActionSaveJpeg;
        ui->scrollGraphics->show();
        ui->signalsButtons->addSeparator();
        main << ui->actionexport_from_DB;
    } else {
        if (m_exportedFilesAction)
            main << m_exportedFilesAction;
        ui->signalsButtons->addSeparator();
        main << ui->actionImport_to_DB;
    }

    ui->mainToolBar->addActions(main);
    if (QWidgetAction* thickness = m_view->thickness().action())
        ui->mainToolBar->addAction(thickness);
    if (withVideo)
        ui->mainToolBar->addAction(ui->actionCamera);
    if (!review && !m_state.recording()) {
        if (LanguageManager* languages = LanguageManager::instance())
            languages->addLanguageButton(ui->mainToolBar);
    }
    if (m_studio->action())
        ui->mainToolBar->addAction(m_studio->action());
    ui->mainToolBar->addAction(EnsureOnlineHelpAction());
    ui->mainToolBar->addWidget(FreeWidth(ui->mainToolBar));
    ui->mainToolBar->addActions({ui->actionSmoothScrolliing, ui->actionFull_Screen, ui->actionExit});
    TrainingToolbar::polish(ui->mainToolBar);

    for (QWidget* question : {static_cast<QWidget*>(ui->questionsView), static_cast<QWidget*>(ui->scrollQuestionsLeft),
                              static_cast<QWidget*>(ui->scrollQuestionsRight), static_cast<QWidget*>(ui->askButton),
                              static_cast<QWidget*>(ui->yesButton), static_cast<QWidget*>(ui->noButton)})
        question->hide();

    m_reviewSession->setVideoOpen(review && withVideo);
    ui->actionCamera->setEnabled(!review || withVideo);
    {
        const QSignalBlocker blocker(ui->actionCamera);
        ui->actionCamera->setChecked(review ? m_reviewSession->videoOpen() : m_faceMonitor->monitorOn());
    }
    ui->cameraSignals->setVisible(m_reviewSession->videoOpen() || m_faceMonitor->monitorOn());
    ApplyReviewMode(review);

    statusBar()->showMessage(tr("Ready."));
}

void MainWindow::SetSessionMode()
{
    ui->actionPause->setEnabled(true);
    TrainingToolbar::caption(ui->actionPause, tr("Pause"));
    ui->actionPause->setIcon(QIcon(QStringLiteral(":/main/res/Pause.png")));
    if (m_cameraChooser)
        m_cameraChooser->setEnabled(false);
    SyncDerivedSignalsToolbar();
    StudioSetMode(false, true);
    if (Communication* link = m_options.serverLink)
        link->ResetSession();
    ApplyRecordingToolbars();
}

void MainWindow::ApplyRecordingToolbars()
{
    m_view->thickness().drop();
    ui->mainToolBar->clear();
    EnsureLineThicknessControl();

    ui->deviceModelComboBox->setEnabled(false);

    ui->signalsButtons->clear();
    const std::size_t sensorBlocks = std::min(m_blocks.SensorBlockCount(), m_blocks.actions().size());
    for (std::size_t i = 0; i < sensorBlocks; ++i)
        ui->signalsButtons->addAction(m_blocks.actions()[i]);
    // The recording's first packet builds the table; the display tick then
    // puts its channel toggles here.
    m_deferredModeSet = sensorBlocks == 0;
    m_deferredMode = false;
    ui->signalsButtons->addSeparator();
    ui->signalsButtons->addAction(ui->actionHRV);
    ui->actionHRV->setChecked(true);
    ShowHrvView();

    QList<QAction*> main{ui->actionPause, ui->actionStop};
    if (m_exportedFilesAction)
        main << m_exportedFilesAction;
    main << ui->actionDraw_IBI << ui->actionMixMode << ui->actionEvents;
    if (m_studio->action())
        main << m_studio->action();
    if (m_onlineHelpAction)
        main << m_onlineHelpAction;
    ui->mainToolBar->addActions(main);
    if (QWidgetAction* thickness = m_view->thickness().action())
        ui->mainToolBar->addAction(thickness);
    ui->mainToolBar->addWidget(FreeWidth(ui->mainToolBar));
    ui->mainToolBar->addActions({ui->actionSmoothScrolliing, ui->actionFull_Screen, ui->actionExit});
    TrainingToolbar::polish(ui->mainToolBar);

    ui->scrollGraphics->hide();
    m_view->dropCursorMark();
}

void MainWindow::ClearOldData()
{
    m_studio->clear();
    m_packetCount.store(0);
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
    m_recordingStartTick = 0;
    m_lastBeatTick.store(0);
    m_state.setPaused(false);
    TrainingToolbar::caption(ui->actionPause, tr("Pause"));
}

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
    m_fullScreen = !m_fullScreen;
    if (!m_fullScreen) {
        showMaximized();
        ui->actionFull_Screen->setText(tr("Full screen"));
    } else {
        showFullScreen();
        ui->actionFull_Screen->setText(tr("Back to maximized"));
    }
}
