#pragma once

#include "media/CameraDevices.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class SessionState;
class QTimer;
class QWidget;

// The camera choice of the session media bar: the list refreshed every 3 s
// and the choice stored in the settings, which the face helper reads when it
// starts. GUI thread only.
class CameraChooser : public QObject
{
    Q_OBJECT
public:
    // What the chooser asks of the window.
    struct Hooks
    {
        std::function<bool()> monitorOn;
        // The camera action's handler; a running monitor starts over on a new choice.
        std::function<void(bool)> switchMonitor;
        // The cameras offered; the system's list when empty.
        CameraDeviceSource cameraDevices;
        QAction* startAction = nullptr;
        QAction* cameraAction = nullptr;
    };

    // Refreshes the list at once and then on its timer; `window` parents the
    // chooser and its warning. A choice is taken only while `state` is idle.
    CameraChooser(QComboBox* combo, const QString& settingsPath, const SessionState& state, Hooks hooks,
                  QWidget* window);

    QComboBox* combo() const { return m_combo; }
    // A choice is still being stored.
    bool busy() const { return m_busy; }
    // The list is left alone while the camera is monitored, so the running
    // helper's camera never disappears from under the user.
    void refresh();
    void setEnabled(bool on);

private:
    struct Choice
    {
        int index = -1;
        QString uid;
        QString name;
        bool monitorWasOn = false;
        bool startEnabled = false;
        bool cameraEnabled = false;
    };
    // Neither recording nor reviewing.
    bool windowIdle() const;
    void chosen(int index);
    void apply(const Choice& choice);
    void selectUid(const QString& uid);

    QComboBox* m_combo;
    QString m_settingsPath;
    const SessionState& m_state;
    Hooks m_hooks;
    QWidget* m_window;
    QTimer* m_timer = nullptr;
    bool m_busy = false;
};
