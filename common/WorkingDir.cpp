/*
 * Picks the working folder: a non-empty "workspaceRoot" property of a running application wins,
 * otherwise a folder under the user's data location is made and used.
 */
#include "common/WorkingDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QVariant>

QString GetWorkingDirPath()
{
    if (QCoreApplication::instance()) {
        const QString root = QCoreApplication::instance()->property("workspaceRoot").toString();
        if (!root.isEmpty())
            return QDir::cleanPath(root) + QLatin1Char('/');
    }
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/Library/Application Support");
    QString path = QDir::cleanPath(base + QStringLiteral("/Vantrel"));
    // Only this default folder is created here; a root from the property is returned as given,
    // cleaned.
    QDir().mkpath(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

std::wstring GetWorkingDir()
{
    return QDir::toNativeSeparators(GetWorkingDirPath()).toStdWString();
}
