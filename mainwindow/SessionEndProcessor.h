#pragma once

#include <functional>
#include <memory>
#include <string>

// What the main window needs of the clinical processing of a finished
// session. The window builds one over the workspace database for each batch
// of sessions and drops it afterwards; start-up supplies the factory.
class SessionEndProcessor
{
public:
    virtual ~SessionEndProcessor() = default;
    // Derives every clinical row of the session; false on failure, which the
    // processor records itself. Never throws.
    virtual bool ProcessSessionEndSafe(int legacySessionId) = 0;
};

// (database path, working folder) -> processor; null when none can be built.
using SessionEndProcessorFactory =
    std::function<std::unique_ptr<SessionEndProcessor>(const std::wstring& databasePath, const std::wstring& workingFolder)>;
