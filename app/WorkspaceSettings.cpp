/*
 * Fills one settings struct from an ini file in a single pass. A path that is not a regular file
 * yields the struct's own defaults plus the caller's server address; otherwise each value is
 * looked up by section and key, with its fallback beside it.
 */
#include "app/WorkspaceSettings.h"

#include "common/ConfigReader.h"
#include "common/DurableFile.h"
#include "ui/LanguageManager.h"

#include <QSettings>

WorkspaceSettings WorkspaceSettings::Read(const QString& iniPath, const std::string& defaultServerUrl)
{
    WorkspaceSettings s;
    // A FIFO or device in place of the file would block the read: such a
    // file counts as missing and every value keeps its default.
    if (!DurableFile::isRegularFile(iniPath)) {
        // The address is the one default that comes from the caller, so this early return has to
        // set it too.
        s.serverUrl = defaultServerUrl;
        return s;
    }
    const QSettings ini(iniPath, QSettings::IniFormat);
    // These fallbacks repeat the member initialisers in the header. Change both together, or a
    // missing key and a missing file would give different settings.
    s.serverPort = ConfigReader::ReadInteger(ini, "Setting", "Port", 720);
    s.serverUrl = ConfigReader::ReadStdString(ini, "Setting", "Url", defaultServerUrl.c_str());
    s.language = LanguageManager::storedLanguage(ini);
    s.dataFile = ConfigReader::ReadStdString(ini, "Setting", "DataFile", "");
    s.logs = ConfigReader::ReadInteger(ini, "Setting", "Logs", 0);
    s.localPort = ConfigReader::ReadInteger(ini, "Setting", "Local_Port", 8080);
    // The start command sits in the Commands section, while its stop counterpart below is read
    // from Setting.
    s.executeOnStart = ConfigReader::ReadStdString(ini, "Commands", "Execute", "");
    s.autoExportCsv = ConfigReader::ReadBoolean(ini, "Setting", "Auto_export_csv", true);
    s.executeOnStop = ConfigReader::ReadStdString(ini, "Setting", "Execute_on_stop", "");
    s.minimizedOnStart = ConfigReader::ReadBoolean(ini, "Setting", "Minimized_on_start", false);
    s.minimizedOnStop = ConfigReader::ReadBoolean(ini, "Setting", "Minimized_on_stop", false);
    return s;
}
