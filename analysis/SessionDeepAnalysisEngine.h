#pragma once

#include <QString>

// The deep analysis of one finished session: makes sure the analysis columns
// and tables exist, loads the session, runs the stages in a fixed order,
// writes the result and, on any failure, records it in the session row and a
// 'failed' run row. Called on the post-session worker thread; each step opens
// and closes its own connection, so concurrent runs need no lock. Every step
// writes a line to post_session_analysis.log in the working folder.
class SessionDeepAnalysisEngine
{
public:
    SessionDeepAnalysisEngine(const QString& databasePath, const QString& workingFolder);

    // True only when the result was written; on false error holds the
    // reason, on true it is left as given.
    bool AnalyzeSession(int sessionId, QString& error) const;

private:
    QString databasePath;
    QString workingFolder;
};
