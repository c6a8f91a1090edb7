#pragma once

#include "analysis/SessionDeepAnalysisResult.h"

#include <QString>

// Stores the outcome of one analysis in the workspace database. Each call runs
// its statements in one immediate transaction, so the database holds either
// all of a call's changes or none of them; a busy database is waited for a
// few seconds. A session row that the update does not find (removed, or now
// of another customer) makes the call fail.
class SessionAnalysisDbWriter
{
public:
    explicit SessionAnalysisDbWriter(const QString& databasePath);

    // The session row's analysis columns, a 'completed' run row and the
    // session's one progression row.
    bool WriteResult(int sessionId, int customerId, const SessionDeepAnalysisResult& result, QString& error) const;
    // Marks the session row as not analysed ("inconclusive", the error text)
    // and adds a 'failed' run row. The run row is kept even when the session
    // row is gone; the call then still reports false.
    bool WriteFailure(int sessionId, int customerId, const QString& analysisVersion, const QString& errorText,
                      QString& error) const;

private:
    QString databasePath;
};
