#pragma once

#include <QString>
#include <string>

// The working folder, with a trailing "/". "--workspace-root" (the application
// property "workspaceRoot") wins; otherwise "Vantrel" in the generic data location.
QString GetWorkingDirPath();
// The same with native separators, for the wide-string paths of the engine code.
std::wstring GetWorkingDir();
