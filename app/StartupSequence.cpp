/*
 * Leads the program from its arguments to the main window and back down again. run() takes the
 * steps in a fixed order: workspace root, install location, lock, CSV recovery, default files,
 * schema, settings and language, each relying on what the earlier ones set up. A step that fails
 * returns false and leaves its reason in m_error. A bootstrap-only start ends after the schema
 * with an exit code; otherwise runTraining() builds the database object, engines, server link and
 * window as locals, whose order of declaration decides which outlives which.
 */
#include "app/StartupSequence.h"

#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "app/Engines.h"
#include "app/PostSessionTasks.h"
#include "app/Provisioning.h"
#include "app/Startup.h"
#include "clinic/screens/Workspace.h"
#include "clinical/processing/ClinicalSchema.h"
#include "common/AppSettings.h"
#include "common/DurableFile.h"
#include "common/Logger.h"
#include "common/WinShims.h"
#include "common/WorkingDir.h"
#include "device/DeviceEngine.h"
#include "export/CsvExportTransaction.h"
#include "feeds/Communication.h"
#include "mainwindow/MainWindow.h"
#include "media/FaceHelperHost.h"
#include "recording/DetectorLog.h"
#include "ui/DevicesList.h"
#include "ui/FrontWindowFilter.h"
#include "ui/LanguageManager.h"
#include "ui/LogoDialog.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>

namespace {

// Pauses the start while windows still repaint; 8 rounds of 250 ms make about two seconds.
void ProcessEventsFor(int rounds, int sleepMs)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QThread::msleep(sleepMs);
    }
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("main", text);
}

std::wstring WideNative(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

}

// Returns as soon as the engine is connected and gives no result when it is not, so start-up goes
// on without a device after the last round. Events are handled in each round, which keeps the
// splash and the busy dialog painted.
void ConnectToTheDevices(DeviceEngine& engine)
{
    for (int round = 0; round < 20 && !engine.IsConnected(); ++round) {
        QApplication::processEvents();
        QThread::msleep(500);
    }
}

// The flag is read from the member, not from the moved-from parameter. Members are initialised in
// the order of their declaration, so m_arguments has to be declared before m_bootstrapOnly.
StartupSequence::StartupSequence(QStringList arguments)
    : m_arguments(std::move(arguments)), m_bootstrapOnly(Startup::HasBootstrapFlag(m_arguments))
{
}

StartupSequence::~StartupSequence() = default;

bool StartupSequence::applyWorkspaceRoot(QCoreApplication& app)
{
    if (!Startup::ApplyWorkspaceRoot(app, m_arguments)) {
        m_error = QStringLiteral("Invalid --workspace-root: the folder must exist and hold Orvane.db");
        return false;
    }
    // Every later step builds its paths from this member, so none of them may run before this one
    // has succeeded.
    m_workingDir = GetWorkingDirPath();
    return true;
}

bool StartupSequence::checkInstallLocation(const QString& executablePath)
{
    // A bootstrap-only start is exempt and may run from a mounted volume.
    if (!m_bootstrapOnly && Startup::RunsFromVolumes(executablePath)) {
        m_error = QStringLiteral("Running from a disk image");
        return false;
    }
    return true;
}

bool StartupSequence::lockWorkspace()
{
    // The lock file can only be created in a folder that exists.
    QDir().mkpath(m_workingDir);
    m_lock = std::make_unique<QLockFile>(m_workingDir + QStringLiteral(".workspace.lock"));
    // Zero means one attempt without waiting. The lock is a member, so the workspace stays locked
    // for as long as this object lives.
    if (m_lock->tryLock(0)) {
        // The device log is opened by a relative name, so it lands in the workspace.
        QDir::setCurrent(m_workingDir);
        return true;
    }
    // Only a lock held by a live owner means another instance; anything else
    // is a folder the program cannot write to.
    m_openElsewhere = m_lock->error() == QLockFile::LockFailedError;
    m_error = m_openElsewhere ? QStringLiteral("The selected workspace is already open.")
                              : QStringLiteral("The selected workspace cannot be written: %1").arg(QDir::toNativeSeparators(m_workingDir));
    // Only now, since the reason was read from the lock object above.
    m_lock.reset();
    return false;
}

bool StartupSequence::recoverCsvExports()
{
    QString error;
    QStringList settled;
    // The outcome is kept in a member because a failure does not stop a normal start: run() uses
    // it later for the exit code of a bootstrap-only start or for a warning to the user.
    m_csvRecovered = CsvExportTransaction::recover(m_workingDir, &error, &settled);
    // What recovery did to the user's files, and why it refused, stays on record.
    for (const QString& line : settled)
        Startup::AppendStartupSchemaLog(m_workingDir, line);
    if (!m_csvRecovered) {
        qWarning() << "CSV recovery:" << error;
        Startup::AppendStartupSchemaLog(m_workingDir, QStringLiteral("CSV recovery failed: %1").arg(error));
        m_error = error;
    }
    return m_csvRecovered;
}

void StartupSequence::provision(const QByteArray& defaultServerAddress)
{
    Provisioning::ProvisionWorkingFolder(m_workingDir, QString::fromLatin1(defaultServerAddress));
}

// Brings the database file up to what the program needs, in three stages: the recording tables,
// the clinical tables and the analysis tables. The first failure ends the work, is logged and
// becomes m_error. A write-ahead log that cannot be enabled is only logged.
bool StartupSequence::ensureSchema()
{
    const QString dbPath = m_workingDir + QStringLiteral("Orvane.db");
    std::string tablesError;
    bool writeAheadLog = false;
    {
        // Lives only inside this block, so the object is gone before the schema functions below
        // work on the same file; its results are copied out first.
        DetectorLog bootstrap(WideNative(dbPath));
        tablesError = bootstrap.TablesError();
        // Set once here and kept by the file: the beat commits then block no
        // reader (the clinic screens, the analyses) and sync once each.
        writeAheadLog = tablesError.empty() && bootstrap.EnableWriteAheadLog();
    }
    // Logs the message, keeps it for the caller and returns false, so that each check below can
    // leave in one statement.
    auto fail = [this](const QString& message) {
        Startup::AppendStartupSchemaLog(m_workingDir, message);
        m_error = message;
        return false;
    };
    if (!QFileInfo::exists(dbPath))
        return fail(QStringLiteral("Database bootstrap failed to create base DB file at %1").arg(dbPath));
    // Recording needs every legacy table as it was defined; a table of that
    // name with other columns, or an index taking its name, would fail later.
    if (!tablesError.empty())
        return fail(QStringLiteral("Legacy tables could not be created at %1: %2").arg(dbPath, QString::fromStdString(tablesError)));
    // Recording still works in rollback-journal mode, only with slower commits.
    if (!writeAheadLog)
        Startup::AppendStartupSchemaLog(m_workingDir, QStringLiteral("Write-ahead log could not be enabled at %1").arg(dbPath));
    QString error;
    if (!EnsureClinicalDatabaseReady(dbPath, m_workingDir, &error))
        return fail(QStringLiteral("Clinical schema ensure failed: %1").arg(error));
    if (!SessionPostAnalysisSchemaManager::EnsureSchema(dbPath, &error))
        return fail(QStringLiteral("Post-analysis schema ensure failed: %1").arg(error));
    Startup::AppendStartupSchemaLog(m_workingDir, QStringLiteral("Full database schema ensured successfully at %1").arg(dbPath));
    return true;
}

// Runs after provision(), so a new workspace is read with its default settings already in place. A
// log setting above zero switches on the logger here, and in runTraining() the device log and
// MainLog.log as well.
void StartupSequence::readSettings(const QByteArray& defaultServerAddress)
{
    m_settings = WorkspaceSettings::Read(m_workingDir + QStringLiteral("Orvane_Mac.ini"), defaultServerAddress.toStdString());
    Logger::SetLogsOn(m_settings.logs > 0);
}

bool StartupSequence::loadLanguage(LanguageManager& languages)
{
    if (!languages.initialize(m_workingDir + QStringLiteral("Orvane_Mac.ini"), m_settings.language)) {
        m_error = QStringLiteral("The language %1 cannot be loaded").arg(m_settings.language);
        return false;
    }
    return true;
}

QString StartupSequence::softwareNotice() const
{
    // Made for this one question: no device is connected and no user is known yet, so the serial
    // is empty and the client number 0. An empty result makes runTraining() skip its box.
    Communication link(m_settings.serverUrl, static_cast<unsigned short>(m_settings.serverPort), "", 0);
    std::string notice;
    if (!link.CheckSoftwareVersion("Orvane_Mac.exe", "3.00.2", notice))
        return {};
    return SoftwareNoticeText(notice);
}

int StartupSequence::run(QApplication& app)
{
    // Looked up once and used twice, as the default address in a new settings file and as the
    // fallback when the settings are read. An empty result only causes a warning.
    const QByteArray defaultServerAddress = Startup::ResolveDefaultServerAddress(AppSettings::DataServerHost());
    if (defaultServerAddress.isEmpty())
        qWarning() << "Unable to resolve the default communication server";

    // During start-up a message box can be the last open window, and closing it would otherwise
    // make the application quit. runTraining() turns this on again once the main window is
    // visible.
    QApplication::setQuitOnLastWindowClosed(false);

    // Ends without a window; whoever started the program (often an instance
    // restarting on a restored workspace) finds the reason on the error output.
    if (!applyWorkspaceRoot(app)) {
        qWarning().noquote() << m_error;
        return 1;
    }

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/res/Orvane.png")));
    InstallFrontWindowSupport(app);

    // These boxes come before the language is loaded, so they speak English.
    if (!checkInstallLocation(QCoreApplication::applicationFilePath())) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Install Required"),
                        QStringLiteral("Please copy Orvane_Mac.app to Applications before running it."));
        box.setInformativeText(QStringLiteral("Running directly from the DMG is not supported because the face helper needs a writable installed app location."));
        box.exec();
        return -1;
    }

    // Declared in run(), so it outlives every window that runTraining() creates.
    LanguageManager languageManager;

    if (!lockWorkspace()) {
        const bool alreadyOpen = m_openElsewhere;
        // A modal box would hold up a bootstrap-only start until somebody closed it, so the reason
        // goes to the error output.
        if (m_bootstrapOnly) {
            qWarning().noquote() << m_error;
        } else {
            QMessageBox::warning(nullptr, QStringLiteral("Orvane"),
                                 alreadyOpen ? QStringLiteral("This workspace is already open in another application instance.")
                                             : QStringLiteral("The workspace folder %1 cannot be written. Check its permissions or choose another folder.")
                                                   .arg(QDir::toNativeSeparators(m_workingDir)),
                                 QMessageBox::Ok);
        }
        return 1;
    }

    // The return value is not needed here, because m_csvRecovered keeps it; m_error may be
    // overwritten by the schema step.
    recoverCsvExports();
    provision(defaultServerAddress);
    const bool schemaReady = ensureSchema();
    // Success needs both parts: a good schema with a failed CSV recovery gives 1 here, whereas a
    // normal start in the same state goes on and shows a warning.
    if (m_bootstrapOnly)
        return schemaReady && m_csvRecovered ? 0 : 1;
    // Without its database the program could record nothing.
    if (!schemaReady) {
        qWarning().noquote() << m_error;
        QMessageBox::critical(nullptr, QStringLiteral("Orvane"), m_error, QMessageBox::Ok);
        return 1;
    }

    readSettings(defaultServerAddress);
    if (!loadLanguage(languageManager))
        return 1;
    // Held back until the language is loaded, so that this text can be translated.
    if (!m_csvRecovered) {
        QMessageBox::warning(nullptr, Tr(QT_TRANSLATE_NOOP("main", "Orvane")),
                             Tr(QT_TRANSLATE_NOOP("main", "An interrupted CSV export could not be recovered. Reconnect its destination drive and export again. Existing recovery files were kept.")),
                             QMessageBox::Ok);
    }
    return runTraining(app);
}

// Shows the splash, finds the device, signs the user in and runs the main window. Objects are
// declared before those that hold pointers or references to them, because C++ destroys locals in
// reverse order; moving a declaration can leave an engine or the window with a dangling pointer.
int StartupSequence::runTraining(QApplication& app)
{
    const WorkspaceSettings& s = m_settings;

    LogoDialog splash;
    splash.SetNewPicture(m_workingDir + QStringLiteral("Orvane.JPG"));
    splash.setWindowFlag(Qt::FramelessWindowHint);
    splash.showMaximized();
    // The main event loop has not started yet, so windows paint only when events are processed by
    // hand; the same is done before each blocking step below.
    QApplication::processEvents();

    QProgressDialog busy;
    // Nothing in these steps can be cancelled, so the button is taken away.
    busy.setCancelButton(nullptr);
    busy.setWindowTitle(Tr(QT_TRANSLATE_NOOP("main", "Please wait")));
    busy.setMinimumDuration(0);
    // Equal limits make the bar show activity without an end point.
    busy.setRange(0, 0);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setLabelText(Tr(QT_TRANSLATE_NOOP("main", "Checking software version...")));
    busy.show();
    QApplication::processEvents();

    const QString notice = softwareNotice();
    if (!notice.isEmpty()) {
        // The maximised splash could cover the box, and the application-modal busy dialog would
        // block input to it.
        busy.hide();
        splash.hide();
        // The server's text is shown as it is, never as markup.
        QMessageBox box(QMessageBox::Information, Tr(QT_TRANSLATE_NOOP("main", "Information")), notice, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    DeviceSelectionData selection;
    // A data file in the settings takes the place of a device: no search runs, no descriptor is
    // asked for, and the engine gets the file name with a default descriptor.
    if (s.dataFile.empty()) {
        busy.setLabelText(Tr(QT_TRANSLATE_NOOP("main", "Searching for nearby BLE devices...")));
        QApplication::processEvents();
        selection = CollectDeviceSelectionData(ShowSearchIn(&busy));
    } else {
        busy.hide();
    }

    const QString sessionsDir = m_workingDir + QStringLiteral("sessions");
    QDir().mkpath(sessionsDir);
    std::wstring sessionsPath = WideNative(sessionsDir);
    // startRecording() expects the closing separator, so "/data/sessions" becomes
    // "/data/sessions/".
    if (!sessionsPath.ends_with(L'/') && !sessionsPath.ends_with(L'\\'))
        sessionsPath += L'/';

    // The saver and HRV engines keep working with this object through its address, so it is
    // declared before the engines and destroyed after them.
    DetectorLog detectorLog(WideNative(m_workingDir + QStringLiteral("Orvane.db")));

    ProcessEventsFor(8, 250);

    DeviceDescriptor descriptor;
    if (s.dataFile.empty()) {
        busy.hide();
        QApplication::processEvents();
        descriptor = GetDeviceDescriptor(selection);
    }

    if (s.logs > 0) {
        for (const char* name : {"MainLog.log", "Orvane.log"}) {
            struct stat st;
            // lstat examines the entry itself, so a link counts as not regular even when it leads
            // to a plain file. An entry that cannot be looked up gives no warning.
            if (DurableFile::lstatPath(m_workingDir + QLatin1String(name), &st) && !S_ISREG(st.st_mode))
                qWarning().noquote() << QStringLiteral("%1 is not a regular file; it is left alone and the log is not written.")
                                            .arg(QDir::toNativeSeparators(m_workingDir + QLatin1String(name)));
        }
    }

    HANDLE mainLogFile = nullptr;
    if (s.logs > 0)
        mainLogFile = CreateFileW((GetWorkingDir() + L"MainLog.log").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // Closes the text log after the engines are gone, before the database object.
    const std::unique_ptr<FILE, void (*)(FILE*)> mainLogCloser(mainLogFile, [](FILE* f) {
        // unique_ptr skips its deleter for a null pointer, as when logging is off; this test
        // catches a handle that is not null but still stands for no file.
        if (!IsNoFile(f))
            std::fclose(f);
    });
    // Declared after the closer, so the logger is gone before its file is closed.
    Logger mainLog(mainLogFile);
    mainLog.LogErrorMessage("Application started\n");

    Engines engines;
    // Set before the first engine starts, so that no stop goes unreported, even on an early
    // return.
    engines.onStopped = onEngineStopped;
    DeviceEngine& deviceEngine = engines.startDevice(descriptor, s.dataFile, s.logs > 0);
    // A descriptor with neither a port nor a BLE identifier names nothing to connect to, so the
    // wait is skipped.
    if (descriptor.port >= 0 || !descriptor.bleId.empty())
        ConnectToTheDevices(deviceEngine);
    mainLog.LogErrorMessage("Device connected\n");
    splash.hide();
    busy.hide();

    // Nobody reaches the training window without a clinic account; a clinic
    // that could not be set up ends the program here too, so the rights
    // checks never run with the clinic switch still off.
    Clinic::database = m_workingDir + QStringLiteral("Orvane.db");
    {
        Clinic::Workspace clinic(Clinic::database, nullptr);
        // Closing the sign-in is a normal end, hence 0. Returning destroys the engines object,
        // which stops the device engine; the saver and HRV engines do not exist yet.
        if (!clinic.ready || clinic.exec() != QDialog::Accepted)
            return 0;
    }

    int clientId = -1;
    // Puts -1 back when no user is stored, whatever the failed call left in the variable.
    if (!detectorLog.GetOption(L"UserID", clientId))
        clientId = -1;
    mainLog.LogErrorMessage("Got user ID\n");
    mainLog.LogPacket(clientId);

    // Unlike the link of the version check, this one carries the device's serial, read after the
    // connection wait, and the stored user.
    Communication serverLink(s.serverUrl, static_cast<unsigned short>(s.serverPort), deviceEngine.GetSerial(), clientId);
    std::vector<std::string> allowedHosts;
    for (const QString& host : AppSettings::DataServerAllowedHosts())
        allowedHosts.push_back(host.toStdString());
    serverLink.SetAllowedHosts(std::move(allowedHosts));

    mainLog.LogErrorMessage("Prepare to the session\n");
    // Has to come before the window is built, which dereferences saver() and hrv(); both are null
    // until this call.
    engines.startRecording(detectorLog, sessionsPath);
    mainLog.LogErrorMessage("Prepare to the main window\n");

    MainWindowOptions options;
    options.webPort = static_cast<unsigned short>(s.localPort);
    options.webSerial = ParseWebSerial(deviceEngine.GetSerial());
    options.deviceText = QString::fromStdString(descriptor.label);
    options.executeOnStart = s.executeOnStart;
    options.autoExportCsv = s.autoExportCsv;
    options.executeOnStop = s.executeOnStop;
    options.minimizeOnStart = s.minimizedOnStart;
    options.minimizeOnStop = s.minimizedOnStop;
    options.sessionsFolder = sessionsPath;
    // The options carry plain pointers, so the link and the task list must live longer than the
    // window.
    options.serverLink = &serverLink;
    // Outlives the window, which waits for its tasks before it is destroyed.
    PostSessionTasks postSession(PostSessionTasks::ClinicalProcessing());
    options.postSession = &postSession;

    {
        // The block around the window ends its life before that of the link, the tasks and the
        // engines it refers to.
        MainWindow window(deviceEngine, *engines.saver(), *engines.hrv(), detectorLog, options);
        const QString workingDir = GetWorkingDirPath();
        // The folder is copied into the lambda, which reads the setup anew each time it is called
        // instead of fixing it here.
        window.SetFaceHelperHost(new FaceHelperHost(
            [workingDir] { return FaceHelperSetup::current(workingDir, workingDir + QStringLiteral("Orvane_Mac.ini")); },
            QString::fromStdWString(sessionsPath), &window));
        window.showMaximized();
        window.raise();
        window.activateWindow();
        QApplication::processEvents();
        // From here on, closing the last window ends the event loop below.
        QApplication::setQuitOnLastWindowClosed(true);
        app.exec();

        // The engines stop before anything they report to is destroyed.
        engines.stop();
    }
    // The remaining locals now go from the bottom up: the task list, the server link, the engines,
    // the logger, its file and last the database object.
    return 0;
}
