#include "mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const QString kUidKey = QStringLiteral("FaceHelper/CameraUid");
const QString kNameKey = QStringLiteral("FaceHelper/CameraName");
const QString kIndexKey = QStringLiteral("FaceHelper/CameraIndex");

}

void MainWindow::WireCameraChooser()
{
    const QString settingsPath = m_settingsPath;
    RefreshCameraList(settingsPath);
    m_cameraListTimer = new QTimer(this);
    m_cameraListTimer->setInterval(3000);
    connect(m_cameraListTimer, &QTimer::timeout, this, [this, settingsPath] { RefreshCameraList(settingsPath); });
    m_cameraListTimer->start();
    connect(m_cameraChoice, qOverload<int>(&QComboBox::activated), this,
            [this, settingsPath](int index) { OnCameraChosen(settingsPath, index); });
}

// The list is left alone while the camera is monitored, so the running
// helper's camera never disappears from under the user.
void MainWindow::RefreshCameraList(const QString& settingsPath)
{
    if (!m_cameraChoice)
        return;
    const bool idle = !m_recording.load() && !m_review && !m_cameraChoiceInProgress;
    m_cameraChoice->setEnabled(idle);
    if (!idle || m_cameraMonitor)
        return;

    QSettings settings(settingsPath, QSettings::IniFormat);
    const QString stored = settings.value(kUidKey).toString();
    const QList<CameraEntry> cameras = m_options.cameraDevices ? m_options.cameraDevices() : MacCameraDevices();

    const QSignalBlocker blocker(m_cameraChoice);
    m_cameraChoice->clear();
    for (const CameraEntry& camera : cameras)
        m_cameraChoice->addItem(camera.name, camera.uid);
    int index = -1;
    for (int i = 0; i < m_cameraChoice->count(); ++i) {
        if (m_cameraChoice->itemData(i).toString() == stored) {
            index = i;
            break;
        }
    }
    if (index < 0 && !stored.isEmpty()) {
        // A stored camera that is not connected stays the choice; the helper decides what to do with it.
        m_cameraChoice->addItem(tr("Unavailable camera: %1").arg(settings.value(kNameKey).toString()), stored);
        index = m_cameraChoice->count() - 1;
    }
    m_cameraChoice->setCurrentIndex(index < 1 ? 0 : index);
}

void MainWindow::OnCameraChosen(const QString& settingsPath, int index)
{
    if (m_recording.load() || m_review || index < 0 || m_cameraChoiceInProgress || index >= m_cameraChoice->count())
        return;
    CameraChoice choice;
    choice.settingsPath = settingsPath;
    choice.index = index;
    choice.uid = m_cameraChoice->itemData(index).toString();
    choice.name = m_cameraChoice->itemText(index);
    choice.monitorWasOn = m_cameraMonitor;
    choice.startEnabled = ui->actionStart_New_Session->isEnabled();
    choice.cameraEnabled = ui->actionCamera->isEnabled();

    m_cameraChoiceInProgress = true;
    m_cameraChoice->setEnabled(false);
    ui->actionStart_New_Session->setEnabled(false);
    ui->actionCamera->setEnabled(false);
    QTimer::singleShot(0, this, [this, choice] { ApplyCameraChoice(choice); });
}

void MainWindow::SelectCameraUid(const QString& uid)
{
    int index = 0;
    for (int i = 0; i < m_cameraChoice->count(); ++i) {
        if (m_cameraChoice->itemData(i).toString() == uid) {
            index = i;
            break;
        }
    }
    const QSignalBlocker blocker(m_cameraChoice);
    m_cameraChoice->setCurrentIndex(index);
}

void MainWindow::ApplyCameraChoice(const CameraChoice& choice)
{
    QSettings settings(choice.settingsPath, QSettings::IniFormat);
    const QVariant previous[3] = {settings.value(kUidKey), settings.value(kNameKey), settings.value(kIndexKey)};
    const QString keys[3] = {kUidKey, kNameKey, kIndexKey};

    const auto idle = [this] { return !m_recording.load() && !m_review; };
    const auto release = [&] {
        m_cameraChoiceInProgress = false;
        // A recording or review that began meanwhile manages the chooser and the actions itself.
        if (!idle())
            return;
        m_cameraChoice->setEnabled(true);
        ui->actionStart_New_Session->setEnabled(choice.startEnabled);
        ui->actionCamera->setEnabled(choice.cameraEnabled);
    };

    if (!idle()) {
        SelectCameraUid(previous[0].toString());
        m_cameraChoiceInProgress = false;
        return;
    }

    settings.setValue(kUidKey, choice.uid);
    settings.setValue(kNameKey, choice.name);
    settings.setValue(kIndexKey, choice.index);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        for (int i = 0; i < 3; ++i) {
            if (previous[i].isValid())
                settings.setValue(keys[i], previous[i]);
            else
                settings.remove(keys[i]);
        }
        settings.sync();
        SelectCameraUid(previous[0].toString());
        release();
        QMessageBox::warning(this, tr("Camera"),
                             tr("The camera selection could not be saved. Check the configuration folder and try again."),
                             QMessageBox::Ok);
        return;
    }

    // The helper reads the camera keys when it starts, so a running monitor starts over.
    if (choice.monitorWasOn) {
        {
            const QSignalBlocker blocker(ui->actionCamera);
            ui->actionCamera->setChecked(false);
        }
        on_actionCamera_triggered(false);
        {
            const QSignalBlocker blocker(ui->actionCamera);
            ui->actionCamera->setChecked(true);
        }
        on_actionCamera_triggered(true);
    }
    release();
}
