/*
 * Finds the sessions still owed a deep analysis and runs it on them. The whole id list is read
 * first and its connection goes out of scope, so the analyses can write the tables the query tests
 * without disturbing a read in progress. An unreadable database counts as nothing to do.
 */
#include "analysis/AnalysisCatchUp.h"

#include "analysis/AnalysisDatabase.h"
#include "analysis/SessionDeepAnalysisEngine.h"
#include "common/Sqlite.h"

#include <sqlite3.h>

bool SessionsLackingAnalysis(const QString& databasePath, std::vector<int>& ids)
{
    ids.clear();
    Sqlite::Connection db;
    if (!AnalysisDatabase::Open(db, databasePath, SQLITE_OPEN_READONLY))
        return false;
    Sqlite::Statement stmt;
    if (!stmt.prepare(db, QStringLiteral("SELECT s.id FROM sessions s "
                                         "WHERE EXISTS (SELECT 1 FROM clinical_sessions cs "
                                         "WHERE cs.legacy_session_id = s.id) "
                                         "AND NOT EXISTS (SELECT 1 FROM session_post_analysis_runs r "
                                         "WHERE r.session_id = s.id) "
                                         "ORDER BY s.id ASC;")))
        return false;
    Sqlite::Step step = stmt.step();
    for (; step == Sqlite::Step::Row; step = stmt.step())
        ids.push_back(stmt.columnInt(0));
    // Drops the ids collected before the error, so a partial list can't pass for a complete one.
    if (step == Sqlite::Step::Error) {
        ids.clear();
        return false;
    }
    return true;
}

int RunAnalysisCatchUp(const QString& databasePath, const QString& workingFolder,
                       const std::function<bool()>& keepGoing)
{
    std::vector<int> ids;
    if (!SessionsLackingAnalysis(databasePath, ids))
        return 0;
    const SessionDeepAnalysisEngine engine(databasePath, workingFolder);
    int analysed = 0;
    for (const int id : ids) {
        // An empty function must not be called: std::function would throw.
        if (keepGoing && !keepGoing())
            break;
        QString error;
        // A failed session adds nothing and doesn't stop the rest.
        analysed += engine.AnalyzeSession(id, error) ? 1 : 0;
    }
    return analysed;
}
