#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

namespace TestSupport {

// The nine permission bits; Qt also reports the current user's bits, which
// depend on who runs the test.
inline constexpr QFile::Permissions kModeMask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
    | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// SHA-256 as lower-case hex, the form the export journal records.
QByteArray sha(const QByteArray& data);
// Writes data and gives the file permissions; a failure fails the running test.
void writeAll(const QString& path, const QByteArray& data,
              QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner);
QFile::Permissions mode(const QString& path);
// Every name in folder, hidden ones included, sorted.
QStringList entries(const QString& folder);
// Something that is not a regular file, named like a replay file inside
// folder: "fifo" (a FIFO without a writer), "zero" (a .txt link to
// /dev/zero) or "device" (/dev/zero itself). Empty when it cannot be made.
QString nonRegularFile(const QString& kind, const QString& folder);
// Everything under folder, names and contents (links and folders by kind), to
// prove that nothing changed.
QMap<QString, QByteArray> snapshot(const QString& folder);

}
