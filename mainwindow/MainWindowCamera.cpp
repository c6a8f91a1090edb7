/*
 * Hands the camera combo box to a new CameraChooser, with hooks onto the face monitor and the
 * window's own camera action, then gives the chooser to the face monitor, which must already
 * exist.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/face/CameraChooser.h"
#include "mainwindow/face/FaceMonitor.h"
#include "ui_MainWindow.h"

#include <QComboBox>

void MainWindow::WireCameraChooser(QComboBox* combo)
{
    CameraChooser::Hooks hooks;
    hooks.monitorOn = [this] { return m_faceMonitor->monitorOn(); };
    hooks.switchMonitor = [this](bool checked) { on_actionCamera_triggered(checked); };
    hooks.cameraDevices = m_options.cameraDevices;
    hooks.startAction = ui->actionStart_New_Session;
    hooks.cameraAction = ui->actionCamera;
    m_cameraChooser = new CameraChooser(combo, m_settingsPath, m_state, std::move(hooks), this);
    m_faceMonitor->setChooser(m_cameraChooser);
}
