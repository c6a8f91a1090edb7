#pragma once

#include <QString>

#include <cstdint>

namespace TestSupport {

// A session recorded the way the main window records one: sensor samples go
// to the saver (with camera records) and their pulse values to the HRV engine,
// which writes the beats into the workspace database.
struct ScriptedSession
{
    QString customer = QStringLiteral("Scripted Patient");
    double seconds = 60;
    unsigned seed = 7;
    // Written into the session row after the recording, so times are known.
    std::int64_t startEpoch = 1714552200; // 2024-05-01T08:30:00Z
    // Without a pulse the sensor delivers a flat line: no beat is found.
    bool pulse = true;
    bool keepRawFile = true;
    bool keepCameraFile = true;
    // Without a camera the stored face values stay zero, as the main
    // window's camera cache does.
    bool camera = true;
};

// Records into workingFolder ("Orvane.db" and "sessions/"); returns the new
// session id, or -1 with the reason in *error.
int recordScriptedSession(const QString& workingFolder, const ScriptedSession& script, QString* error = nullptr);

}
