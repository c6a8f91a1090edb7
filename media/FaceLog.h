#pragma once

#include <QString>

// Camera and face diagnostics: one line per call, "<UTC ISO date and time>
// [FaceEmotionClient] <text>", appended to MainLog.log in the sessions
// folder while the text logs are on (Logger::LogsOn). A write that fails is
// dropped.
void AppendFaceLog(const QString& sessionsFolder, const QString& text);
