#pragma once

#include <QString>

// Records a scripted session into a workspace folder the way the main window
// does: every sample to the saver (raw and camera files) and its pulse value
// to the HRV engine (pulse rows). The pulse is a synthetic resting session,
// the other channels are smooth: skin conductance falls, temperature rises,
// respiration breathes at 15 per minute.
namespace AnalysisTest {

struct Recorded
{
    int sessionId = -1;
    int customerId = -1;
    QString databasePath;
    QString workingFolder;   // ends in "/"
    int samples = 0;
    int beats = 0;
};

// seconds of recording for a customer of that name (created when missing).
Recorded recordSession(const QString& workingFolder, double seconds, const QString& customer = QStringLiteral("Synthetic"));

}
