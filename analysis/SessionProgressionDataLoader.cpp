/*
 * Fetches a customer's recent comparable sessions from the workspace database with one read-only
 * query. The filtering, ordering and limit are all done in SQL, and the loop merely copies rows
 * into snapshots. An empty list can mean a first session, no usable earlier one or a database that
 * could not be read.
 */
#include "analysis/SessionProgressionDataLoader.h"

#include "analysis/AnalysisDatabase.h"
#include "common/Sqlite.h"

#include <sqlite3.h>

SessionProgressionDataLoader::SessionProgressionDataLoader(const QString& databasePath)
    : databasePath(databasePath)
{
}

QList<HistoricalSessionSnapshot> SessionProgressionDataLoader::LoadHistory(int customerId, int sessionId) const
{
    QList<HistoricalSessionSnapshot> history;
    Sqlite::Connection db;
    if (!AnalysisDatabase::Open(db, databasePath, SQLITE_OPEN_READONLY))
        return history;
    Sqlite::Statement stmt;
    // COALESCE turns NULL into 0 or an empty text, so a session without a stored confidence counts
    // as 0 and fails the 0.25 limit, while one at exactly 0.25 passes. Comparing ids with
    // less-than keeps the current session out, also when it is analysed again.
    if (!stmt.prepare(db, QStringLiteral(
            "SELECT id, userID, post_analysis_datetime, post_analysis_completed, "
            "COALESCE(session_confidence_score, 0), COALESCE(session_confidence_label, ''), "
            "COALESCE(session_score_confidence_adjusted, 0), COALESCE(session_score_label, ''), "
            "COALESCE(session_outcome_label, ''), COALESCE(hr_delta_pct, 0), COALESCE(rmssd_delta_pct, 0), "
            "COALESCE(gsr_delta_pct, 0), COALESCE(resp_regularity_score, 0), COALESCE(raw_signal_quality_score, 0) "
            "FROM sessions WHERE userID = ?1 AND id < ?2 AND post_analysis_completed = 1 "
            "AND COALESCE(session_confidence_score, 0) >= 0.25 AND COALESCE(raw_signal_quality_score, 0) >= 0.25 "
            "AND COALESCE(session_outcome_label, '') <> 'inconclusive' ORDER BY id DESC LIMIT 5;")))
        return history;
    // Parameters are numbered from 1, whereas the result columns read below are numbered from 0.
    stmt.bindInt(1, customerId);
    stmt.bindInt(2, sessionId);
    while (stmt.step() == Sqlite::Step::Row) {
        HistoricalSessionSnapshot s;
        // The indexes follow the order of the SELECT list, so a column inserted there shifts every
        // index after it.
        s.session_id = stmt.columnInt(0);
        s.user_id = stmt.columnInt(1);
        s.post_analysis_datetime = stmt.columnText(2);
        s.post_analysis_completed = stmt.columnInt(3) != 0;
        s.session_confidence_score = stmt.columnDouble(4);
        s.session_confidence_label = stmt.columnText(5);
        s.session_score_confidence_adjusted = stmt.columnDouble(6);
        s.session_score_label = stmt.columnText(7);
        s.session_outcome_label = stmt.columnText(8);
        s.hr_delta_pct = stmt.columnDouble(9);
        s.rmssd_delta_pct = stmt.columnDouble(10);
        s.gsr_delta_pct = stmt.columnDouble(11);
        s.resp_regularity_score = stmt.columnDouble(12);
        s.raw_signal_quality_score = stmt.columnDouble(13);
        history.append(s);
    }
    return history;
}
