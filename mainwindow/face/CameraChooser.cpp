/*
 * Keeps the camera list in step with the connected devices and carries a user's choice into the
 * settings. refresh() rebuilds the list, from the constructor and then by timer. chosen() notes
 * the choice, locks the controls and leaves the work to apply(), which runs from the event loop,
 * saves the choice or puts the old one back, and restarts a running monitor. m_busy is set from
 * chosen() until the end of apply(), and keeps refresh() and further choices out.
 */
#include "mainwindow/face/CameraChooser.h"

#include "mainwindow/live/SessionState.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

namespace {

const QString kUidKey = QStringLiteral("FaceHelper/CameraUid");
const QString kNameKey = QStringLiteral("FaceHelper/CameraName");
const QString kIndexKey = QStringLiteral("FaceHelper/CameraIndex");

}

CameraChooser::CameraChooser(QComboBox* combo, const QString& settingsPath, const SessionState& state, Hooks hooks,
                             QWidget* window)
    : QObject(window), m_combo(combo), m_settingsPath(settingsPath), m_state(state), m_hooks(std::move(hooks)),
      m_window(window)
{
    refresh();
    m_timer = new QTimer(this);
    m_timer->setInterval(3000);
    connect(m_timer, &QTimer::timeout, this, [this] { refresh(); });
    m_timer->start();
    // `activated` is emitted for the user's choices, not for setCurrentIndex, so refresh() and
    // selectUid() do not end up in chosen().
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, [this](int index) { chosen(index); });
}

bool CameraChooser::windowIdle() const
{
    return m_state.mode() == SessionState::Mode::Idle;
}

void CameraChooser::setEnabled(bool on)
{
    m_combo->setEnabled(on);
}

void CameraChooser::refresh()
{
    const bool idle = windowIdle() && !m_busy;
    m_combo->setEnabled(idle);
    if (!idle || m_hooks.monitorOn())
        return;

    QSettings settings(m_settingsPath, QSettings::IniFormat);
    const QString stored = settings.value(kUidKey).toString();
    const QList<CameraEntry> cameras = m_hooks.cameraDevices ? m_hooks.cameraDevices() : MacCameraDevices();

    // Clearing and refilling changes the current index several times; listeners of the combo
    // should not take that for a choice.
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    for (const CameraEntry& camera : cameras)
        m_combo->addItem(camera.name, camera.uid);
    // Matched by uid, since a camera's row can change between two refreshes.
    int index = -1;
    for (int i = 0; i < m_combo->count(); ++i) {
        if (m_combo->itemData(i).toString() == stored) {
            index = i;
            break;
        }
    }
    if (index < 0 && !stored.isEmpty()) {
        // A stored camera that is not connected stays the choice; the helper decides what to do with it.
        m_combo->addItem(QCoreApplication::translate("MainWindow", "Unavailable camera: %1").arg(settings.value(kNameKey).toString()), stored);
        // With two cameras at rows 0 and 1 and another one stored, the added entry is row 2 and
        // becomes the current one.
        index = m_combo->count() - 1;
    }
    // Nothing stored leaves -1, which selects the first row.
    m_combo->setCurrentIndex(index < 1 ? 0 : index);
}

void CameraChooser::chosen(int index)
{
    if (!windowIdle() || index < 0 || m_busy || index >= m_combo->count())
        return;
    Choice choice;
    choice.index = index;
    choice.uid = m_combo->itemData(index).toString();
    choice.name = m_combo->itemText(index);
    choice.monitorWasOn = m_hooks.monitorOn();
    // Noted before the actions are disabled below, so that apply() can give them back as they
    // were.
    choice.startEnabled = m_hooks.startAction->isEnabled();
    choice.cameraEnabled = m_hooks.cameraAction->isEnabled();

    m_busy = true;
    m_combo->setEnabled(false);
    m_hooks.startAction->setEnabled(false);
    m_hooks.cameraAction->setEnabled(false);
    // Lets the combo box finish handling the click before the slower work starts. The choice is
    // captured by value, as the local is gone by then.
    QTimer::singleShot(0, this, [this, choice] { apply(choice); });
}

void CameraChooser::selectUid(const QString& uid)
{
    // A uid that is not in the list selects the first row.
    int index = 0;
    for (int i = 0; i < m_combo->count(); ++i) {
        if (m_combo->itemData(i).toString() == uid) {
            index = i;
            break;
        }
    }
    const QSignalBlocker blocker(m_combo);
    m_combo->setCurrentIndex(index);
}

void CameraChooser::apply(const Choice& choice)
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    // Read before anything is written, as these are the values to return to if saving fails.
    const QVariant previous[3] = {settings.value(kUidKey), settings.value(kNameKey), settings.value(kIndexKey)};
    const QString keys[3] = {kUidKey, kNameKey, kIndexKey};

    const auto idle = [this] { return windowIdle(); };
    const auto release = [&] {
        m_busy = false;
        // A recording or review that began meanwhile manages the chooser and the actions itself.
        if (!idle())
            return;
        m_combo->setEnabled(true);
        m_hooks.startAction->setEnabled(choice.startEnabled);
        m_hooks.cameraAction->setEnabled(choice.cameraEnabled);
    };

    // Asked again because a recording or review may have begun since chosen(). Its handling of the
    // actions is left alone, so release() is not needed.
    if (!idle()) {
        selectUid(previous[0].toString());
        m_busy = false;
        return;
    }

    settings.setValue(kUidKey, choice.uid);
    settings.setValue(kNameKey, choice.name);
    settings.setValue(kIndexKey, choice.index);
    // Writes the file now, so that status() can tell of a failure to save.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        for (int i = 0; i < 3; ++i) {
            // An invalid value means the key was absent; it is removed again instead of being
            // stored empty.
            if (previous[i].isValid())
                settings.setValue(keys[i], previous[i]);
            else
                settings.remove(keys[i]);
        }
        settings.sync();
        selectUid(previous[0].toString());
        // Before the warning, whose event loop would otherwise run with the controls still locked.
        release();
        QMessageBox::warning(m_window, QCoreApplication::translate("MainWindow", "Camera"),
                             QCoreApplication::translate("MainWindow", "The camera selection could not be saved. Check the configuration folder and try again."),
                             QMessageBox::Ok);
        return;
    }

    // The helper reads the camera keys when it starts, so a running monitor starts over.
    if (choice.monitorWasOn) {
        {
            // The handler is called directly below; the blocked signal keeps setChecked from
            // triggering it as well.
            const QSignalBlocker blocker(m_hooks.cameraAction);
            m_hooks.cameraAction->setChecked(false);
        }
        m_hooks.switchMonitor(false);
        {
            const QSignalBlocker blocker(m_hooks.cameraAction);
            m_hooks.cameraAction->setChecked(true);
        }
        m_hooks.switchMonitor(true);
    }
    release();
}
