/*
 * Finds the export folder below the working folder, and opens a configured text through the
 * desktop, with xdg-open as the second try.
 */
#include "mainwindow/RuntimeTargets.h"

#include "common/WorkingDir.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

QString RuntimeExportDirPath()
{
    return QDir(GetWorkingDirPath()).filePath(QStringLiteral("export"));
}

void LaunchConfiguredTarget(const std::string& target)
{
    const QString text = QString::fromUtf8(target.c_str()).trimmed();
    if (text.isEmpty())
        return;
    // A bare host name gets a scheme and an absolute path becomes a file URL.
    const QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid())
        return;
    if (QDesktopServices::openUrl(url))
        return;
    // Never through a shell, and never as an option of the opener.
    if (text.startsWith(QLatin1Char('-')))
        return;
    QProcess::startDetached(QStringLiteral("xdg-open"), {text});
}
