#include "mainwindow/MainWindow.h"

#include "mainwindow/TrainingToolbar.h"
#include "ui/LanguageManager.h"
#include "ui_MainWindow.h"

#include <QToolBar>
#include <QWidgetAction>

void MainWindow::SetMainMode(bool reviewing, bool idle)
{
    QList<QAction*> main;
    if (idle && !reviewing) {
        main = {ui->actionStart_New_Session, ui->actionReview_Session, nullptr, ui->actionUpdate_Customers,
                ui->actionCamera, m_trainingStudioAction, m_exportedFilesAction, nullptr, ui->actionexport_from_DB,
                ui->actionImport_to_DB, nullptr, ui->actionFull_Screen, ui->actionExit};
    } else if (reviewing) {
        main = {ui->actionPause, ui->actionStop, nullptr, ui->actionExport, ui->actionActionSaveJpeg,
                ui->actionexport_from_DB, nullptr, ui->actionCamera, m_trainingStudioAction, ui->actionFull_Screen};
    } else {
        main = {ui->actionPause, ui->actionStop, nullptr, ui->actionCamera, m_trainingStudioAction,
                ui->actionEvents, ui->actionFull_Screen};
    }
    RebuildMainToolBar(main);
    if (idle && !reviewing) {
        if (LanguageManager* languages = LanguageManager::instance())
            languages->addLanguageButton(ui->mainToolBar);
    }

    ui->signalsButtons->clear();
    QList<QAction*> channels = {ui->actionBVP, ui->actionGSR, ui->actionTEMP, ui->actionPRESURE,
                                ui->actionRESP, ui->actionRESP_2, ui->actionBPHEG};
    if (m_newerDeviceBlocks)
        channels << ui->actionPRESURE2 << ui->actionPRESURE3 << ui->actionRESISTANCE1 << ui->actionRESISTANCE_2
                 << ui->actionCO2;
    if (!idle)
        channels << ui->actionHRV;
    ui->signalsButtons->addActions(channels);
    ui->cameraSignals->setVisible(m_cameraMonitor);
    SyncDerivedSignalsToolbar();
}

// The line-thickness control is rebuilt with the toolbar, so each mode gets a
// fresh control that shows the current thickness.
void MainWindow::RebuildMainToolBar(const QList<QAction*>& actions)
{
    delete lineThicknessAction;
    lineThicknessAction = nullptr;
    lineThicknessCombo = nullptr;
    ui->mainToolBar->clear();
    for (QAction* action : actions) {
        if (action)
            ui->mainToolBar->addAction(action);
        else
            ui->mainToolBar->addSeparator();
    }
    EnsureLineThicknessControl();
    ui->mainToolBar->addAction(lineThicknessAction);
    TrainingToolbar::polish(ui->mainToolBar);
}

void MainWindow::SetTitle(const QString& sessionTitle)
{
    QStringList parts{QStringLiteral("Orvane")};
    if (!m_deviceText.isEmpty())
        parts << m_deviceText;
    if (!m_activeDeviceModel.isEmpty())
        parts << m_activeDeviceModel;
    if (!sessionTitle.isEmpty())
        parts << sessionTitle;
    setWindowTitle(parts.join(QStringLiteral(" - ")));
}
