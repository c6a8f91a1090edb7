#pragma once

#include <QString>
#include <QStringList>

#include <string>

class Clock;
class DeviceEngine;
class QCoreApplication;

namespace Startup {

// Waits for every "--restart-after <pid>" process to end, up to 60 s each on
// clock. Runs before the application object exists. False means the
// hand-over failed (exit 1).
bool RestartHandOver(int argc, char** argv, Clock& clock);

// Applies every "--workspace-root <dir>" (the last valid one wins). False on a
// missing value, a folder that does not exist or one without Orvane.db.
bool ApplyWorkspaceRoot(QCoreApplication& app, const QStringList& args);

// Every "--workspace-root" value must survive decoding as UTF-8, or the
// program would work in whatever folder the decoded name happens to match.
// Runs before the application object exists; error names the value.
bool WorkspaceRootsDecode(int argc, char** argv, std::string* error);

bool HasBootstrapFlag(const QStringList& args);
bool HasBootstrapFlag(int argc, char** argv);

// True when the cleaned executable path lies under "/Volumes/".
bool RunsFromVolumes(const QString& executablePath);

// The IPv4 text of host, or empty. Reserved names are not looked up.
QByteArray ResolveDefaultServerAddress(const QString& host);

// Appends "<UTC ISO time>Z <message>\n" to <folder>/startup_schema.log.
void AppendStartupSchemaLog(QString folder, QString message);

}

// Waits up to about 10 s for the device engine to report a connection.
void ConnectToTheDevices(DeviceEngine& engine);

// Digits of the device serial as a base-10 int; 0 when none or too large.
int ParseWebSerial(std::string serial);
