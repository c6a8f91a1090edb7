/*
 * Finds the sessions whose clinical rows are incomplete and runs each of them through clinical
 * processing. The overload that takes a working folder only wraps the one that takes a callback,
 * handing it a lambda around ProcessSessionEndSafe. The list of ids is complete, and the
 * connection that read it closed, before the first session is processed.
 */
#include "clinical/processing/ClinicalCatchUp.h"

#include "clinical/processing/ClinicalProcessor.h"
#include "common/Sqlite.h"

#include <QDir>

#include <memory>

#include <sqlite3.h>

bool SessionsLackingClinicalRows(const QString& databasePath, std::vector<int>& ids)
{
    ids.clear();
    Sqlite::Connection db;
    if (!db.open(databasePath, SQLITE_OPEN_READWRITE))
        return false;
    db.setBusyTimeout(ClinicalProcessor::kBusyTimeoutMs);
    Sqlite::Statement stmt;
    // A session without a clinical row leaves the LEFT JOIN with NULL in the clinical columns, so
    // the first test lists it. For the others, one child row missing from the three tables is
    // enough.
    if (!stmt.prepare(db, QStringLiteral(
                              "SELECT s.id FROM sessions s "
                              "LEFT JOIN clinical_sessions cs ON cs.legacy_session_id = s.id "
                              "WHERE cs.clinical_session_id IS NULL "
                              "OR NOT EXISTS (SELECT 1 FROM session_outcomes o "
                              "WHERE o.clinical_session_id = cs.clinical_session_id) "
                              "OR NOT EXISTS (SELECT 1 FROM session_metric_summary m "
                              "WHERE m.clinical_session_id = cs.clinical_session_id) "
                              "OR NOT EXISTS (SELECT 1 FROM session_signal_quality_summary q "
                              "WHERE q.clinical_session_id = cs.clinical_session_id) "
                              "ORDER BY s.id ASC;")))
        return false;
    Sqlite::Step step = stmt.step();
    for (; step == Sqlite::Step::Row; step = stmt.step())
        ids.push_back(stmt.columnInt(0));
    if (step == Sqlite::Step::Error) {
        // A partly read list must not pass for the full one.
        ids.clear();
        return false;
    }
    return true;
}

int RunClinicalCatchUp(const QString& databasePath, const std::function<bool(int)>& process,
                       const std::function<bool()>& keepGoing)
{
    std::vector<int> ids;
    if (!SessionsLackingClinicalRows(databasePath, ids))
        return 0;
    int processed = 0;
    for (const int id : ids) {
        if (keepGoing && !keepGoing())
            break;
        // A failed run is left out of the count but does not stop the loop: ids 4, 7 and 9 with a
        // failure at 7 return 2.
        processed += process(id) ? 1 : 0;
    }
    return processed;
}

int RunClinicalCatchUp(const QString& databasePath, const QString& workingFolder, const std::function<bool()>& keepGoing)
{
    std::unique_ptr<ClinicalProcessor> processor;
    return RunClinicalCatchUp(
        databasePath,
        [&](int id) {
            // Made at the first id and reused for the later ones.
            if (!processor)
                processor = std::make_unique<ClinicalProcessor>(QDir::toNativeSeparators(databasePath).toStdWString(),
                                                                QDir::toNativeSeparators(workingFolder).toStdWString());
            return processor->ProcessSessionEndSafe(id);
        },
        keepGoing);
}
