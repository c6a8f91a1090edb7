#pragma once

#include <QString>

#include <string>

// What start-up and the main window take from the workspace settings file
// Orvane_Mac.ini, read in one go by ConfigReader's rules.
struct WorkspaceSettings
{
    int serverPort = 720;
    std::string serverUrl;
    // LanguageManager::storedLanguage: Setting/Lang, or an older Setting/lang
    // beside it; "en" when neither is there.
    QString language = QStringLiteral("en");
    // A replay file in place of a sensor; empty for a real sensor.
    std::string dataFile;
    int logs = 0;
    int localPort = 8080;
    std::string executeOnStart;
    bool autoExportCsv = true;
    std::string executeOnStop;
    bool minimizedOnStart = false;
    bool minimizedOnStop = false;

    // defaultServerUrl stands in for a missing Setting/Url.
    static WorkspaceSettings Read(const QString& iniPath, const std::string& defaultServerUrl);
};
