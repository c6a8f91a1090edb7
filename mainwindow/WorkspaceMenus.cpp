/*
 * Runs the export and import of one session and the backup and restore of the workspace, each from
 * a click to its closing message. A handler first refuses with a reason if the window's state or
 * the user's rights forbid the action, then sets the busy flag and holds it through a Finally
 * until it returns. Waits and dialogs run event loops in between, so rights and session state are
 * asked again after them. Import copies on a second thread while a loop here keeps the progress
 * dialog alive; backup and restore do so from their progress callback.
 */
#include "mainwindow/WorkspaceMenus.h"

#include "clinic/store/Store.h"
#include "common/OffGuiThread.h"
#include "common/WorkingDir.h"
#include "export/WorkspaceBackup.h"
#include "mainwindow/live/SessionState.h"
#include "recording/DetectorLog.h"
#include "training/Record.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolBar>

#include <atomic>
#include <chrono>
#include <future>

namespace {

// The context has to be the one given to QT_TRANSLATE_NOOP at the call: the macro only marks the
// text for extraction, and a lookup under another context would return it untranslated.
QString mainText(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString backupText(const char* text)
{
    return QCoreApplication::translate("WorkspaceBackup", text);
}

// Says why an action does nothing now, so that none of them stays silent.
// Returns false for the caller to return.
bool refuse(QWidget* window, const QString& title, const QString& why)
{
    QMessageBox::warning(window, title, why);
    return false;
}

// Whether the window is free for an action on the whole workspace; else says why.
bool idle(QWidget* window, const QString& title, bool busy, bool sessionOpen)
{
    // Busy is tested first, so a window that is both busy and in a session shows one message, not
    // two.
    if (busy)
        return refuse(window, title, mainText(QT_TRANSLATE_NOOP("MainWindow", "Another operation is still running. Try again when it has finished.")));
    if (sessionOpen)
        return refuse(window, title, mainText(QT_TRANSLATE_NOOP("MainWindow", "Stop the recording or close the reviewed session first.")));
    return true;
}

// The warning appears only when the right is missing, as || stops at the first true. Callers
// repeat this check after each wait, because the right can be lost meanwhile.
bool mayImport(QWidget* window)
{
    return Clinic::canManage()
        || refuse(window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Import from DB")),
                  mainText(QT_TRANSLATE_NOOP("MainWindow", "Only a clinic administrator can import sessions.")));
}

bool mayBackUp(QWidget* window)
{
    return Clinic::canManage()
        || refuse(window, backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Backup and restore")),
                  backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Only a clinic administrator can back up or restore the workspace.")));
}

// Asked per session, unlike the two checks above, so a user without the administrator's right may
// still export a session that is theirs to see.
bool mayExport(QWidget* window, int session)
{
    return SessionState::userMaySee(session)
        || refuse(window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Export from DB")),
                  mainText(QT_TRANSLATE_NOOP("MainWindow", "You do not have permission to export this session.")));
}

// Puts the busy flag back as it was on every way out.
template <typename Restore>
struct Finally
{
    Restore restore;
    ~Finally() { restore(); }
};
// Lets `Finally restore{...}` take its type from the lambda, which has no name to write between
// angle brackets.
template <typename Restore>
Finally(Restore) -> Finally<Restore>;

}

// The folder is copied, but window, database and state are kept as references and must outlive
// this object. The window is also its parent.
WorkspaceMenus::WorkspaceMenus(QMainWindow& window, DetectorLog& database, const std::wstring& sessionsFolder,
                               const SessionState& state, Hooks hooks)
    : QObject(&window), m_window(window), m_database(database), m_sessionsFolder(sessionsFolder), m_state(state),
      m_hooks(std::move(hooks)),
      m_launch([](const QString& program, const QStringList& arguments) { return QProcess::startDetached(program, arguments); })
{
}

// The three pointers are dereferenced by the connections, so none may be null. A second call would
// connect the slots again and run them twice per click.
void WorkspaceMenus::attach(QAction* exportAction, QAction* importAction, QPushButton* backupButton)
{
    m_export = exportAction;
    m_import = importAction;
    m_backupButton = backupButton;
    connect(m_export, &QAction::triggered, this, &WorkspaceMenus::on_actionexport_from_DB_triggered);
    connect(m_import, &QAction::triggered, this, &WorkspaceMenus::on_actionImport_to_DB_triggered);
    connect(m_backupButton, &QPushButton::clicked, this, &WorkspaceMenus::onBackupClicked);
}

// Reads the window's flag if there is a hook for it, else the flag kept here. The busy and setBusy
// hooks belong together: with one of them alone, reading and writing would go to different flags.
bool WorkspaceMenus::isBusy() const
{
    return m_hooks.busy ? m_hooks.busy() : m_busy;
}

void WorkspaceMenus::setBusy(bool busy)
{
    if (m_hooks.setBusy)
        m_hooks.setBusy(busy);
    else
        m_busy = busy;
}

// True means go on, which is also the answer without a hook. After false the callers return
// without a message, since the user has cancelled.
bool WorkspaceMenus::waitForAnalysis()
{
    return !m_hooks.waitForSessionAnalysis || m_hooks.waitForSessionAnalysis();
}

void WorkspaceMenus::on_actionexport_from_DB_triggered()
{
    const int session = m_state.sessionId();
    const auto reviewing = [this] { return m_state.reviewing(); };
    const QString title = mainText(QT_TRANSLATE_NOOP("MainWindow", "Export from DB"));
    // Called for its message alone: the fixed `true` picks the text about another operation.
    if (isBusy())
        return void(idle(&m_window, title, true, false));
    if (!reviewing() || session < 1)
        return void(refuse(&m_window, title, mainText(QT_TRANSLATE_NOOP("MainWindow", "Open a recorded session in review first."))));
    if (!mayExport(&m_window, session))
        return;
    const bool wasBusy = isBusy();
    // Set before the wait and the folder dialog, because both can let further clicks through;
    // another action then finds the window busy.
    setBusy(true);
    Finally restore{[this, wasBusy] { setBusy(wasBusy); }};
    if (!waitForAnalysis() || !mayExport(&m_window, session))
        return;
    const QString folder = QFileDialog::getExistingDirectory(&m_window, title, QString(), QFileDialog::ShowDirsOnly);
    // The review may have been closed or changed while the dialog was open. If it was opened for
    // session 7 and 8 is current now, nothing is exported.
    const int now = m_state.sessionId();
    if (folder.isEmpty() || !reviewing() || now != session || !mayExport(&m_window, session))
        return;
    std::string package;
    // The package takes the studio record file alone: a journal beside it is
    // folded in first, or nothing leaves without it.
    const QString record = QDir(GetWorkingDirPath()).filePath(QStringLiteral("export/") + Training::recordFileName(session));
    // The two texts belong to different outcomes: `refused` explains a false return, while
    // `journalProblem` can be filled on success and is then added to the closing message.
    QString refused;
    QString journalProblem;
    // The lambda takes the locals by reference, which holds because the call gives its result back
    // before this method goes on.
    if (!runOffGuiThread([&] { return Training::settleRecord(record, session, &refused, &journalProblem); })) {
        // Said as the review says it: the package would carry a record the
        // review itself refuses.
        QMessageBox::warning(&m_window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Export from DB")),
                             mainText(QT_TRANSLATE_NOOP("MainWindow", "Can't export session")) + QLatin1Char('\n')
                                 + Training::recordUnreadableText(record, refused));
        return;
    }
    if (m_database.Export(session, m_sessionsFolder, folder.toStdString(), &package)) {
        QString text = mainText(QT_TRANSLATE_NOOP("MainWindow", "Session was exported successfully!")) + QLatin1Char('\n')
            + QString::fromStdString(package);
        // The package exists, but without the journal's content, and the user has to learn that
        // along with the success.
        if (!journalProblem.isEmpty())
            text += QLatin1Char('\n') + Training::journalLeftOutText(record, journalProblem);
        QMessageBox::information(&m_window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Export from DB")), text);
    } else {
        QMessageBox::warning(&m_window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Export from DB")),
                             mainText(QT_TRANSLATE_NOOP("MainWindow", "Can't export session")));
    }
}

void WorkspaceMenus::on_actionImport_to_DB_triggered()
{
    const auto running = [this] { return m_hooks.sessionRunning && m_hooks.sessionRunning(); };
    // An id above 0 blocks the import even when nothing is running, as a reviewed session has one
    // too.
    const int session = m_state.sessionId();
    if (!idle(&m_window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Import from DB")), isBusy(), running() || session > 0)
        || !mayImport(&m_window))
        return;
    const bool wasBusy = isBusy();
    setBusy(true);
    Finally restore{[this, wasBusy] { setBusy(wasBusy); }};
    if (!waitForAnalysis() || !mayImport(&m_window))
        return;
    const QString file = QFileDialog::getOpenFileName(&m_window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Import from DB")), QString(),
                                                      mainText(QT_TRANSLATE_NOOP("MainWindow", "Data (*.orv)")));
    // Busy is passed as false because this action holds the flag itself by now; asking isBusy()
    // would make the import refuse its own run.
    if (file.isEmpty() || !idle(&m_window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Import from DB")), false, running())
        || !mayImport(&m_window))
        return;
    // Stays -1 unless the import sets it, so processSession runs only for an id that was really
    // given.
    int id = -1;
    bool cancelled = false;
    if (importOffGuiThread(file, id, cancelled)) {
        if (id > 0 && m_hooks.processSession)
            m_hooks.processSession(id);
        QMessageBox::information(&m_window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Import from DB")),
                                 mainText(QT_TRANSLATE_NOOP("MainWindow", "Session was imported successfully!")));
    } else if (!cancelled) {
        QMessageBox::warning(&m_window, mainText(QT_TRANSLATE_NOOP("MainWindow", "Import from DB")),
                             mainText(QT_TRANSLATE_NOOP("MainWindow", "Can't import, file is broken")));
    }
}

bool WorkspaceMenus::importOffGuiThread(const QString& file, int& id, bool& cancelled)
{
    QProgressDialog progress(mainText(QT_TRANSLATE_NOOP("MainWindow", "Importing session...")),
                             QCoreApplication::translate("TrainingSessionAudio", "Cancel"), 0, 100, &m_window);
    progress.setObjectName(QStringLiteral("sessionImportProgress"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // With auto-close and auto-reset the dialog would vanish on reaching 100, although the import
    // may still be finishing. It is hidden by hand once the task has ended.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    progress.show();

    // The import's thread reports through these; the GUI thread shows them and
    // asks for the stop. The modal dialog and the busy flag keep every other
    // user of the database object away until the import has ended.
    std::atomic<int> percent{0};
    // Written here and read by the import's thread at its next progress report, so a cancel takes
    // effect then and not at once.
    std::atomic<bool> stop{false};
    const std::string path = file.toStdString();
    // path, id, percent and stop are captured by reference. They are declared before the future
    // and so outlive it, and task.get() below waits for the thread before the method returns.
    std::future<bool> task = std::async(std::launch::async, [this, &path, &id, &percent, &stop] {
        return m_database.Import(m_sessionsFolder, path, &id, [&percent, &stop](std::int64_t done, std::int64_t total) {
            // Multiplied before dividing, as done / total would be 0 until the end: 3 of 8 gives
            // 300 / 8 = 37. A total below 1 shows 0 and avoids a division by zero.
            percent = total < 1 ? 0 : int(done * 100 / total);
            return !stop.load();
        });
    });
    auto lastCheck = std::chrono::steady_clock::now();
    // Waits up to 20 ms for the result, then gives the event loop up to 10 ms, so the dialog
    // repaints and its Cancel button works while this method blocks its caller.
    while (task.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        progress.setValue(percent.load());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (progress.wasCanceled())
            stop = true;
        // Losing the right stops the import too; the account is read again now and then, not at every tick.
        const auto now = std::chrono::steady_clock::now();
        if (now - lastCheck > std::chrono::milliseconds(500)) {
            lastCheck = now;
            if (!Clinic::canManage())
                stop = true;
        }
    }
    const bool imported = task.get();
    progress.hide();
    // A Cancel pressed too late to stop the import does not count: the session is in, and the
    // caller reports success.
    cancelled = !imported && progress.wasCanceled();
    return imported;
}

void WorkspaceMenus::onBackupClicked()
{
    const bool running = m_hooks.sessionRunning && m_hooks.sessionRunning();
    const int session = m_state.sessionId();
    if (!idle(&m_window, backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Backup and restore")), isBusy(), running || session > 0)
        || !mayBackUp(&m_window))
        return;
    const bool wasBusy = isBusy();
    setBusy(true);
    Finally restore{[this, wasBusy] { setBusy(wasBusy); }};
    QMenu menu(&m_window);
    QAction* backup = menu.addAction(backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Back up workspace")));
    QAction* restoreAction = menu.addAction(backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Restore workspace")));
    // Opens below the button's lower left corner. Dismissing the menu returns null, which equals
    // neither action, so nothing happens.
    QAction* chosen = menu.exec(m_backupButton->mapToGlobal(m_backupButton->rect().bottomLeft()));
    if (chosen == backup || chosen == restoreAction)
        backupOrRestore(chosen == restoreAction);
}

// Runs with the busy flag already set by onBackupClicked. `restore` decides whether a backup
// folder is asked for first and which WorkspaceBackup function does the work; both return an empty
// text when they did not complete.
void WorkspaceMenus::backupOrRestore(bool restore)
{
    QString backupFolder;
    if (restore) {
        backupFolder = QFileDialog::getExistingDirectory(&m_window, backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Choose backup folder")),
                                                         QString(), QFileDialog::ShowDirsOnly);
        if (backupFolder.isEmpty())
            return;
    }
    const QString destination = QFileDialog::getExistingDirectory(
        &m_window, backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Choose destination folder")), QString(), QFileDialog::ShowDirsOnly);
    if (destination.isEmpty() || !mayBackUp(&m_window))
        return;

    QProgressDialog progress(backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Saving workspace...")),
                             QCoreApplication::translate("TrainingSessionAudio", "Cancel"), 0, 100, &m_window);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    progress.show();
    // The dialog is already up while the analysis is waited for. Returning from here destroys it,
    // which also takes it off the screen.
    if (!waitForAnalysis() || !mayBackUp(&m_window))
        return;
    // Shows the progress, lets events through and answers whether to go on. It touches the dialog
    // directly, so it has to be called on the GUI thread.
    const WorkspaceBackup::Progress report = [&progress](std::int64_t done, std::int64_t total) {
        progress.setValue(total < 1 ? 0 : int(done * 100 / total));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (progress.wasCanceled())
            return false;
        // Losing the right stops the copy.
        return Clinic::canManage();
    };
    QString error;
    QString workspace = GetWorkingDirPath();
    // Takes off trailing slashes, so \"/data/ws//\" becomes \"/data/ws\". The size test keeps a
    // lone \"/\" from becoming an empty path.
    while (workspace.size() > 1 && workspace.endsWith(QLatin1Char('/')))
        workspace.chop(1);
    const QString result = restore ? WorkspaceBackup::restore(backupFolder, destination, report, error)
                                   : WorkspaceBackup::create(workspace, destination, report, error);
    progress.hide();
    if (result.isEmpty()) {
        // A cancel by the user needs no message; otherwise the reported error is shown, or a
        // general text when there is none.
        if (!progress.wasCanceled()) {
            QMessageBox::warning(&m_window, backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Backup and restore")),
                                 error.isEmpty() ? backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "The operation could not be completed."))
                                                 : error);
        }
        return;
    }
    if (!restore) {
        QMessageBox::information(&m_window, backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Back up workspace")), result);
        return;
    }
    QMessageBox box(QMessageBox::Information, backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Restore workspace")), result,
                    QMessageBox::Close, &m_window);
    QPushButton* open = box.addButton(backupText(QT_TRANSLATE_NOOP("WorkspaceBackup", "Open restored workspace")), QMessageBox::AcceptRole);
    box.exec();
    if (box.clickedButton() != open)
        return;
    // An argument list, never a shell line: the path goes to the new instance as it is.
    const QStringList arguments{QStringLiteral("--restart-after"), QString::number(QCoreApplication::applicationPid()),
                                QStringLiteral("--workspace-root"), result};
    // The new instance has to be started before this one closes: if the start fails, the window
    // stays open on the present workspace.
    if (!m_launch || !m_launch(QCoreApplication::applicationFilePath(), arguments))
        return;
    // The Finally in onBackupClicked runs only after this method returns, which is too late for
    // close(): the flag has to be down when the window handles its close event.
    setBusy(false);
    m_window.close();
}
