#pragma once

#include <QString>

// First-start files of a working folder. Each is written only when missing;
// an existing file is never completed or rewritten.
namespace Provisioning {
bool WriteDefaultSettings(const QString& iniPath, const QString& defaultUrl);
bool WriteDefaultTypes(const QString& typesPath);
bool ProvideSplashPicture(const QString& targetPath);
// All three, in this order, inside folder (ending in "/").
void ProvisionWorkingFolder(const QString& folder, const QString& defaultUrl);
}
