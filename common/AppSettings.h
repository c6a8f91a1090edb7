#pragma once

#include <QString>
#include <QStringList>

// Program-wide settings that live outside any workspace (the user's own
// configuration), so they are known before the working folder is.
namespace AppSettings {
// Host name of the data server; the default is a reserved name that never resolves.
QString DataServerHost();
// Further data-server hosts the server may move the link to (comma-separated
// Server/AllowedHosts); none by default, so the link stays on its own host.
QStringList DataServerAllowedHosts();
// The page written as Commands/Execute into a new workspace settings file
// (Server/ExecutePage); empty by default, so a new workspace opens nothing
// when a recording starts.
QString DefaultExecutePage();
// Host of the online handbook; the default is a reserved name that never resolves.
QString HelpHost();
// The face-helper folder the user chose (FaceHelper/HelperDir); empty by
// default. It lives here, outside every workspace, so no restored backup or
// imported package can set it.
QString FaceHelperDir();
// True for names that are reserved never to resolve, so no look-up is tried.
bool IsReservedUnresolvable(const QString& host);
}
