/*
 * Creates the settings file, the type list and the splash picture a new working folder lacks. Each
 * of the three writers returns true only when it has produced its file, so false can mean that the
 * file was already there or that writing failed. ProvisionWorkingFolder ignores these results, and
 * start-up goes on with whatever the folder then holds.
 */
#include "app/Provisioning.h"

#include "common/AppSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QStringList>

namespace Provisioning {

bool WriteDefaultSettings(const QString& iniPath, const QString& defaultUrl)
{
    // Must come before the QSettings object is filled, since setValue would replace the user's own
    // values in an existing file.
    if (QFileInfo::exists(iniPath))
        return false;
    QSettings s(iniPath, QSettings::IniFormat);
    // Keys without a group land in the file's [General] section, where the
    // main window reads them; "General/..." would make a group of its own.
    s.setValue(QStringLiteral("DeviceModel"), QStringLiteral("Tovra-1"));
    s.setValue(QStringLiteral("LineThickness"), 1);
    s.setValue(QStringLiteral("Setting/Port"), 720);
    s.setValue(QStringLiteral("Setting/Url"), defaultUrl);
    s.setValue(QStringLiteral("Setting/Lang"), QStringLiteral("English"));
    s.setValue(QStringLiteral("Setting/DataFile"), QString());
    s.setValue(QStringLiteral("Setting/Logs"), 0);
    s.setValue(QStringLiteral("Setting/Local_Port"), 8080);
    s.setValue(QStringLiteral("Setting/Auto_export_csv"), true);
    s.setValue(QStringLiteral("Setting/Execute_on_stop"), QString());
    s.setValue(QStringLiteral("Setting/Minimized_on_start"), true);
    s.setValue(QStringLiteral("Setting/Minimized_on_stop"), false);
    s.setValue(QStringLiteral("Commands/Execute"), AppSettings::DefaultExecutePage());
    s.setValue(QStringLiteral("FaceHelper/CameraIndex"), 0);
    s.setValue(QStringLiteral("FaceHelper/CameraName"), QString());
    s.setValue(QStringLiteral("FaceHelper/FpsLimit"), 5);
    s.setValue(QStringLiteral("FaceHelper/SingleFace"), true);
    s.setValue(QStringLiteral("FaceHelper/Dashboard"), false);
    s.setValue(QStringLiteral("FaceHelper/DebugOverlay"), true);
    s.setValue(QStringLiteral("FaceHelper/Video_recording"), true);
    // QSettings delays its writes; sync() forces them out now, so that status() tells how the
    // write itself went.
    s.sync();
    return s.status() == QSettings::NoError;
}

bool WriteDefaultTypes(const QString& typesPath)
{
    if (QFileInfo::exists(typesPath))
        return false;
    QSettings s(typesPath, QSettings::IniFormat);
    s.setValue(QStringLiteral("qtypes"), QStringList());
    s.setValue(QStringLiteral("qTypes"), QStringList());
    s.sync();
    return s.status() == QSettings::NoError;
}

bool ProvideSplashPicture(const QString& targetPath)
{
    if (QFileInfo::exists(targetPath))
        return false;
    const QString appDir = QCoreApplication::applicationDirPath();
    // The first path fits a macOS bundle: from Contents/MacOS it leads to Contents/Resources. The
    // second covers a picture lying beside the executable.
    const QStringList candidates{appDir + QStringLiteral("/../Resources/Orvane.JPG"),
                                 appDir + QStringLiteral("/Orvane.JPG")};
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate))
            continue;
        // QFile::copy does not overwrite, and exists() reports a link with a lost target as
        // missing, so whatever holds the name is removed before each attempt.
        QFile::remove(targetPath);
        if (QFile::copy(candidate, targetPath))
            return true;
    }
    // Last resort is the picture built into the program, converted from PNG to JPEG on saving; an
    // image that cannot be loaded is null and gives false.
    const QImage builtIn(QStringLiteral(":/main/res/Orvane.png"));
    return !builtIn.isNull() && builtIn.save(targetPath, "JPG");
}

void ProvisionWorkingFolder(const QString& folder, const QString& defaultUrl)
{
    WriteDefaultSettings(folder + QStringLiteral("Orvane_Mac.ini"), defaultUrl);
    WriteDefaultTypes(folder + QStringLiteral("Types.ini"));
    ProvideSplashPicture(folder + QStringLiteral("Orvane.JPG"));
}

}
