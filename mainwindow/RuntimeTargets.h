#pragma once

#include <QString>

#include <string>

// The working folder's "export" folder: exports and the recording's side files.
QString RuntimeExportDirPath();
// Opens a configured command's text as a URL or file; nothing is reported.
void LaunchConfiguredTarget(const std::string& target);
