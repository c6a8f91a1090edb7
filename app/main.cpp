#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "common/AppSettings.h"
#include "common/ConfigReader.h"
#include "ui/FrontWindowFilter.h"
#include "ui/LanguageManager.h"
#include "common/Logger.h"
#include "ui/LogoDialog.h"
#include "app/Provisioning.h"
#include "app/Startup.h"
#include "common/WinShims.h"
#include "common/WorkingDir.h"
#include "clinical/processing/ClinicalSchema.h"
#include "device/DeviceEngine.h"
#include "ui/DevicesList.h"
#include "export/CsvExportTransaction.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/MainWindow.h"
#include "platform/BleLayer.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>
#include <QThread>

#include <memory>

namespace {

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

// Builds the legacy tables, then the clinical and post-analysis schema; one
// line in startup_schema.log either way.
bool EnsureDatabaseSchema(const QString& workingDir)
{
    const QString dbPath = workingDir + QStringLiteral("Orvane.db");
    {
        DetectorLog bootstrap(WideNative(dbPath));
    }
    if (!QFileInfo::exists(dbPath)) {
        Startup::AppendStartupSchemaLog(workingDir, QStringLiteral("Database bootstrap failed to create base DB file at %1").arg(dbPath));
        return false;
    }
    QString error;
    if (!EnsureClinicalDatabaseReady(dbPath, workingDir, &error)) {
        Startup::AppendStartupSchemaLog(workingDir, QStringLiteral("Clinical schema ensure failed: %1").arg(error));
        return false;
    }
    if (!SessionPostAnalysisSchemaManager::EnsureSchema(dbPath, &error)) {
        Startup::AppendStartupSchemaLog(workingDir, QStringLiteral("Post-analysis schema ensure failed: %1").arg(error));
        return false;
    }
    Startup::AppendStartupSchemaLog(workingDir, QStringLiteral("Full database schema ensured successfully at %1").arg(dbPath));
    return true;
}

}

// Waits up to about 10 s for the device engine to report a connection.
void ConnectToTheDevices(DeviceEngine& engine)
{
    for (int round = 0; round < 20 && !engine.IsConnected(); ++round) {
        QApplication::processEvents();
        QThread::msleep(500);
    }
}

int main(int argc, char* argv[])
{
    // Hand-over from an instance that is restarting; no messages possible yet.
    if (!Startup::RestartHandOver(argc, argv))
        return 1;

    // Bootstrap mode shows no window, so it must also run where there is no display.
    if (Startup::HasBootstrapFlag(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();

    const QByteArray defaultCommunicationIp = Startup::ResolveDefaultServerAddress(AppSettings::DataServerHost());
    if (defaultCommunicationIp.isEmpty())
        qWarning() << "Unable to resolve the default communication server";

    QApplication::setQuitOnLastWindowClosed(false);

    if (!Startup::ApplyWorkspaceRoot(app, args))
        return 1;

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/res/Orvane.png")));
    InstallFrontWindowSupport(app);

    const bool bootstrapOnly = Startup::HasBootstrapFlag(args);

    if (!bootstrapOnly && Startup::RunsFromVolumes(QCoreApplication::applicationFilePath())) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Install Required"),
                        QStringLiteral("Please copy Orvane_Mac.app to Applications before running it."));
        box.setInformativeText(QStringLiteral("Running directly from the DMG is not supported because the face helper needs a writable installed app location."));
        box.exec();
        return -1;
    }

    LanguageManager languageManager;

    const QString workingDir = GetWorkingDirPath();
    QDir().mkpath(workingDir);

    QLockFile workspaceLock(workingDir + QStringLiteral(".workspace.lock"));
    if (!workspaceLock.tryLock(0)) {
        if (bootstrapOnly) {
            qWarning() << "The selected workspace is already open.";
        } else {
            QMessageBox::warning(nullptr, QStringLiteral("Orvane"),
                                 QStringLiteral("This workspace is already open in another application instance."),
                                 QMessageBox::Ok);
        }
        return 1;
    }

    // The device log is opened by a relative name, so it lands in the workspace.
    QDir::setCurrent(workingDir);

    QString csvRecoveryError;
    const bool csvRecovered = CsvExportTransaction::recover(workingDir, &csvRecoveryError);
    if (!csvRecovered)
        qWarning() << "CSV recovery:" << csvRecoveryError;

    Provisioning::ProvisionWorkingFolder(workingDir, QString::fromLatin1(defaultCommunicationIp));

    const bool schemaReady = EnsureDatabaseSchema(workingDir);
    if (bootstrapOnly)
        return schemaReady && csvRecovered ? 0 : 1;

    const QString iniPath = workingDir + QStringLiteral("Orvane_Mac.ini");
    ConfigReader config;
    config.Open(iniPath.toStdString());
    const int serverPort = config.ReadInteger("Setting", "Port", 720);
    const std::string serverUrl = config.ReadStdString("Setting", "Url", defaultCommunicationIp.constData());

    {
        QSettings settings(iniPath, QSettings::IniFormat);
        const QString language = settings.value(QStringLiteral("Setting/lang"),
                                                settings.value(QStringLiteral("Setting/Lang"), QStringLiteral("en"))).toString();
        if (!languageManager.initialize(iniPath, language))
            return 1;
    }
    if (!csvRecovered) {
        QMessageBox::warning(nullptr, Tr(QT_TRANSLATE_NOOP("main", "Orvane")),
                             Tr(QT_TRANSLATE_NOOP("main", "An interrupted CSV export could not be recovered. Reconnect its destination drive and export again. Existing recovery files were kept.")),
                             QMessageBox::Ok);
    }

    const std::string dataFile = config.ReadStdString("Setting", "DataFile", "");

    LogoDialog splash;
    splash.SetNewPicture(workingDir + QStringLiteral("Orvane.JPG"));
    splash.setWindowFlag(Qt::FramelessWindowHint);
    splash.showMaximized();
    QApplication::processEvents();

    QProgressDialog busy;
    busy.setCancelButton(nullptr);
    busy.setWindowTitle(Tr(QT_TRANSLATE_NOOP("main", "Please wait")));
    busy.setMinimumDuration(0);
    busy.setRange(0, 0);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setLabelText(Tr(QT_TRANSLATE_NOOP("main", "Checking software version...")));
    busy.show();
    QApplication::processEvents();

    // The software-version notice from the data server (serverUrl, serverPort)
    // is asked here once the server link exists.
    Q_UNUSED(serverPort);
    Q_UNUSED(serverUrl);

    DeviceSelectionData selection;
    if (dataFile.empty()) {
        busy.setLabelText(Tr(QT_TRANSLATE_NOOP("main", "Searching for nearby BLE devices...")));
        QApplication::processEvents();
        selection = CollectDeviceSelectionData(ShowSearchIn(&busy));
    } else {
        busy.hide();
    }

    const int logs = config.ReadInteger("Setting", "Logs", 0);
    const int localPort = config.ReadInteger("Setting", "Local_Port", 8080);
    const std::string executeOnStart = config.ReadStdString("Commands", "Execute", "");
    const bool autoExportCsv = config.ReadBoolean("Setting", "Auto_export_csv", true);
    const std::string executeOnStop = config.ReadStdString("Setting", "Execute_on_stop", "");
    const bool minimizedOnStart = config.ReadBoolean("Setting", "Minimized_on_start", false);
    const bool minimizedOnStop = config.ReadBoolean("Setting", "Minimized_on_stop", false);

    const QString sessionsDir = workingDir + QStringLiteral("sessions");
    QDir().mkpath(sessionsDir);
    std::wstring sessionsPath = WideNative(sessionsDir);
    if (!sessionsPath.ends_with(L'/') && !sessionsPath.ends_with(L'\\'))
        sessionsPath += L'/';

    DetectorLog detectorLog(WideNative(workingDir + QStringLiteral("Orvane.db")));

    ProcessEventsFor(8, 250);

    DeviceDescriptor descriptor;
    if (dataFile.empty()) {
        busy.hide();
        QApplication::processEvents();
        descriptor = GetDeviceDescriptor(selection);
    }

    HANDLE mainLogFile = nullptr;
    if (logs > 0)
        mainLogFile = CreateFileW((GetWorkingDir() + L"MainLog.log").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // Closes the text log after the device engine is gone, before the database object.
    const std::unique_ptr<FILE, void (*)(FILE*)> mainLogCloser(mainLogFile, [](FILE* f) {
        if (!IsNoFile(f))
            std::fclose(f);
    });
    Logger mainLog(mainLogFile);
    mainLog.LogErrorMessage("Application started\n");

    DeviceEngine deviceEngine(descriptor, dataFile, logs > 0);
    if (descriptor.port >= 0 || !descriptor.bleId.empty())
        ConnectToTheDevices(deviceEngine);
    mainLog.LogErrorMessage("Device connected\n");
    splash.hide();
    busy.hide();

    // The clinic workspace window with staff sign-in runs here once it exists;
    // anything but "Open training workspace" ends the program with 0.

    int clientId = -1;
    if (!detectorLog.GetOption(L"UserID", clientId))
        clientId = -1;
    mainLog.LogErrorMessage("Got user ID\n");
    mainLog.LogPacket(clientId);

    // The long-lived server link (serverUrl, serverPort, device serial, clientId) is built here.

    mainLog.LogErrorMessage("Prepare to the session\n");
    SaverEngine saverEngine(&detectorLog, sessionsPath);
    HRVEngine hrvEngine(&detectorLog);
    mainLog.LogErrorMessage("Prepare to the main window\n");

    const int webSerial = ParseWebSerial(deviceEngine.GetSerial());
    const QString deviceText = QString::fromStdString(descriptor.label);

    {
        MainWindow window(deviceEngine, saverEngine, hrvEngine, detectorLog, static_cast<unsigned short>(localPort),
                          webSerial, deviceText, executeOnStart, autoExportCsv, executeOnStop, minimizedOnStart,
                          minimizedOnStop);
        window.sessionsFolder = sessionsPath;
        window.showMaximized();
        window.raise();
        window.activateWindow();
        QApplication::processEvents();
        QApplication::setQuitOnLastWindowClosed(true);
        app.exec();

        // The engines stop before anything they report to is destroyed.
        deviceEngine.StopAndWait();
        QApplication::processEvents();
        saverEngine.StopAndWait();
        QApplication::processEvents();
        hrvEngine.StopAndWait();
        QApplication::processEvents();
        Quit();
    }
    return 0;
}
