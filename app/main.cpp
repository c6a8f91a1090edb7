#include "app/ConfigReader.h"
#include "app/FrontWindowFilter.h"
#include "app/Logger.h"
#include "app/LogoDialog.h"
#include "app/Provisioning.h"
#include "app/AppSettings.h"
#include "app/Startup.h"
#include "app/WinShims.h"
#include "app/WorkingDir.h"
#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "clinical/processing/ClinicalSchema.h"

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

// Builds the legacy tables, then the clinical and post-analysis schema; one
// line in startup_schema.log either way.
bool EnsureDatabaseSchema(const QString& workingDir)
{
    const QString dbPath = workingDir + QStringLiteral("Orvane.db");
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

int main(int argc, char* argv[])
{
    // 1. Hand-over from an instance that is restarting; no messages possible yet.
    if (!Startup::RestartHandOver(argc, argv))
        return 1;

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

    QDir::setCurrent(workingDir);

    const bool csvRecovered = true;

    Provisioning::ProvisionWorkingFolder(workingDir, QString::fromLatin1(defaultCommunicationIp));

    const bool schemaReady = EnsureDatabaseSchema(workingDir);
    if (bootstrapOnly)
        return schemaReady && csvRecovered ? 0 : 1;

    const QString iniPath = workingDir + QStringLiteral("Orvane_Mac.ini");
    ConfigReader config;
    config.Open(iniPath.toStdString());
    const int serverPort = config.ReadInteger("Setting", "Port", 720);
    const std::string serverUrl = config.ReadStdString("Setting", "Url", defaultCommunicationIp.constData());
    Q_UNUSED(serverPort);

    QSettings settings(iniPath, QSettings::IniFormat);
    const QString language = settings.value(QStringLiteral("Setting/lang"),
                                            settings.value(QStringLiteral("Setting/Lang"), QStringLiteral("en"))).toString();
    Q_UNUSED(language);
    if (!csvRecovered) {
        QMessageBox::warning(nullptr, Tr("Orvane"),
                             Tr("An interrupted CSV export could not be recovered. Reconnect its destination drive and export again. Existing recovery files were kept."),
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
    busy.setWindowTitle(Tr("Please wait"));
    busy.setMinimumDuration(0);
    busy.setRange(0, 0);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setLabelText(Tr("Checking software version..."));
    busy.show();
    QApplication::processEvents();

    if (dataFile.empty()) {
        busy.setLabelText(Tr("Searching for nearby BLE devices..."));
        QApplication::processEvents();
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
    Q_UNUSED(localPort); Q_UNUSED(autoExportCsv); Q_UNUSED(minimizedOnStart); Q_UNUSED(minimizedOnStop);

    const QString sessionsDir = workingDir + QStringLiteral("sessions");
    QDir().mkpath(sessionsDir);
    std::wstring sessionsPath = QDir::toNativeSeparators(sessionsDir).toStdWString();
    if (!sessionsPath.ends_with(L'/') && !sessionsPath.ends_with(L'\\'))
        sessionsPath += L'/';

    ProcessEventsFor(8, 250);

    if (dataFile.empty()) {
        busy.hide();
        QApplication::processEvents();
    }

    HANDLE mainLogFile = nullptr;
    if (logs > 0)
        mainLogFile = CreateFileW((GetWorkingDir() + L"MainLog.log").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    Logger mainLog(mainLogFile);
    mainLog.LogErrorMessage("Application started\n");

    mainLog.LogErrorMessage("Device connected\n");
    splash.hide();
    busy.hide();

    const int clientId = -1;
    mainLog.LogErrorMessage("Got user ID\n");
    mainLog.LogPacket(clientId);

    mainLog.LogErrorMessage("Prepare to the session\n");
    mainLog.LogErrorMessage("Prepare to the main window\n");

    QApplication::setQuitOnLastWindowClosed(true);
    app.exec();

    if (!IsNoFile(mainLogFile))
        std::fclose(mainLogFile);
    return 0;
}
