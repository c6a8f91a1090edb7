#pragma once

#include "analysis/SessionAnalysisInput.h"

#include <QString>

// Reads one finished session for the deep analysis: its row and customer name,
// the raw sample file, the per-beat rows, questions and answers, and whether
// the camera and face-frame files exist. Only reads; the database is opened
// read-only and waits a few seconds for a writer instead of failing at once.
class SessionAnalysisDataLoader
{
public:
    SessionAnalysisDataLoader(const QString& databasePath, const QString& workingFolder);

    // On false, error holds the reason and input what was filled before it
    // (legacy_customer_id among it once the session row was read).
    bool Load(int sessionId, SessionAnalysisInput& input, QString& error) const;

private:
    QString databasePath;
    QString workingFolder;
};
