#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class DetectorLog;
class QAction;
class QMainWindow;
class QProgressDialog;
class QPushButton;
class SessionState;

// The main window's actions that move data between workspaces: "Export from
// DB" and "Import to DB" (one session as a package) and the "Backup and
// restore" button (the whole workspace). They run on the GUI thread (the
// import's copying on a thread of its own, waited for) and ask the window's
// state through the hooks; a hook left empty reads as an idle
// window (no session, nothing running, nothing to wait for).
class WorkspaceMenus : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Recording, starting or stopping.
        std::function<bool()> sessionRunning;
        std::function<bool()> busy;
        std::function<void(bool)> setBusy;
        // False when the user cancelled the wait for post-session tasks.
        std::function<bool()> waitForSessionAnalysis;
        std::function<void(int)> processSession;
    };

    // Starts program with arguments as a process of its own that outlives
    // this one; true when it started.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    // The session recorded or reviewed, and whether it is reviewed, come from `state`.
    WorkspaceMenus(QMainWindow& window, DetectorLog& database, const std::wstring& sessionsFolder,
                   const SessionState& state, Hooks hooks);

    // What starts the new instance on a restored workspace; by default
    // QProcess::startDetached.
    void setLauncher(Launcher launcher) { m_launch = std::move(launcher); }

    // Serves the window's own "Export from DB" and "Import to DB" actions and
    // its "Backup and restore" button.
    void attach(QAction* exportAction, QAction* importAction, QPushButton* backupButton);

    QAction* exportAction() const { return m_export; }
    QAction* importAction() const { return m_import; }
    QPushButton* backupButton() const { return m_backupButton; }

public slots:
    void on_actionexport_from_DB_triggered();
    void on_actionImport_to_DB_triggered();
    void onBackupClicked();

private:
    bool isBusy() const;
    void setBusy(bool busy);
    bool waitForAnalysis();
    void backupOrRestore(bool restore);
    // Runs the package import on a thread of its own behind a progress dialog
    // with Cancel; cancelled tells whether the user stopped it.
    bool importOffGuiThread(const QString& file, int& id, bool& cancelled);

    QMainWindow& m_window;
    DetectorLog& m_database;
    std::wstring m_sessionsFolder;
    const SessionState& m_state;
    Hooks m_hooks;
    Launcher m_launch;
    bool m_busy = false;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
    QPushButton* m_backupButton = nullptr;
};
