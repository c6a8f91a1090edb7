/*
 * Brings an existing workspace database up to the layout the analysis needs. It first compares the
 * sessions table with a fixed column list and adds what is absent, then runs the create statements
 * for the run and progression tables and their indexes. All of it goes through one connection, and
 * the first failing statement ends the call. Because every step checks for existing objects, the
 * call can be repeated before each analysis at little cost.
 */
#include "analysis/SessionPostAnalysisSchemaManager.h"

#include "analysis/AnalysisDatabase.h"
#include "common/Sqlite.h"

#include <sqlite3.h>

namespace {

// One column to add to sessions. Both strings are pasted into the ALTER statement as they are, so
// they have to be valid SQL and must stay constants from this file.
struct ColumnSpec
{
    const char* name;
    // Type together with its constraints. SQLite accepts a NOT NULL column in ADD COLUMN only with
    // a non-null default, which is why post_analysis_completed carries DEFAULT 0; rows that
    // existed before then read as not completed.
    const char* type;
};

// The analysis result writer fills these in the same order.
const ColumnSpec kSessionColumns[] = {
    {"overall", "TEXT NULL"},
    {"post_analysis_version", "TEXT NULL"},
    {"post_analysis_completed", "INTEGER NOT NULL DEFAULT 0"},
    {"post_analysis_datetime", "TEXT NULL"},
    {"post_analysis_error", "TEXT NULL"},
    {"session_quality_score", "REAL NULL"},
    {"session_confidence_score", "REAL NULL"},
    {"session_confidence_label", "TEXT NULL"},
    {"session_state_change_label", "TEXT NULL"},
    {"session_outcome_label", "TEXT NULL"},
    {"summary_short", "TEXT NULL"},
    {"summary_detailed", "TEXT NULL"},
    {"summary_json", "TEXT NULL"},
    {"hr_baseline_avg", "REAL NULL"},
    {"hr_end_avg", "REAL NULL"},
    {"hr_delta_abs", "REAL NULL"},
    {"hr_delta_pct", "REAL NULL"},
    {"hr_trend_label", "TEXT NULL"},
    {"rmssd_baseline_avg", "REAL NULL"},
    {"rmssd_end_avg", "REAL NULL"},
    {"rmssd_delta_abs", "REAL NULL"},
    {"rmssd_delta_pct", "REAL NULL"},
    {"sdnn_baseline_avg", "REAL NULL"},
    {"sdnn_end_avg", "REAL NULL"},
    {"sdnn_delta_abs", "REAL NULL"},
    {"sdnn_delta_pct", "REAL NULL"},
    {"lf_hf_baseline_avg", "REAL NULL"},
    {"lf_hf_end_avg", "REAL NULL"},
    {"lf_hf_delta_abs", "REAL NULL"},
    {"lf_hf_delta_pct", "REAL NULL"},
    {"hrv_trend_label", "TEXT NULL"},
    {"gsr_baseline_avg", "REAL NULL"},
    {"gsr_end_avg", "REAL NULL"},
    {"gsr_delta_abs", "REAL NULL"},
    {"gsr_delta_pct", "REAL NULL"},
    {"gsr_trend_label", "TEXT NULL"},
    {"resp_baseline_avg", "REAL NULL"},
    {"resp_end_avg", "REAL NULL"},
    {"resp_rate_avg", "REAL NULL"},
    {"resp_regularity_score", "REAL NULL"},
    {"resp_trend_label", "TEXT NULL"},
    {"temp_baseline_avg", "REAL NULL"},
    {"temp_end_avg", "REAL NULL"},
    {"temp_delta_abs", "REAL NULL"},
    {"temp_delta_pct", "REAL NULL"},
    {"temp_trend_label", "TEXT NULL"},
    {"raw_signal_quality_score", "REAL NULL"},
    {"bvp_quality_score", "REAL NULL"},
    {"gsr_quality_score", "REAL NULL"},
    {"resp_quality_score", "REAL NULL"},
    {"temp_quality_score", "REAL NULL"},
    {"artifact_ratio", "REAL NULL"},
    {"fake_data_ratio", "REAL NULL"},
    {"analysis_reliability_label", "TEXT NULL"},
    {"signal_findings_text", "TEXT NULL"},
    {"clinical_findings_text", "TEXT NULL"},
    {"technical_findings_text", "TEXT NULL"},
    {"session_score_total", "REAL NULL"},
    {"session_score_label", "TEXT NULL"},
    {"session_score_confidence_adjusted", "REAL NULL"},
    {"session_score_physiology", "REAL NULL"},
    {"session_score_relaxation", "REAL NULL"},
    {"session_score_regulation", "REAL NULL"},
    {"session_score_stability", "REAL NULL"},
    {"session_score_data_quality", "REAL NULL"},
    {"recommendation_summary_short", "TEXT NULL"},
    {"recommendation_summary_detailed", "TEXT NULL"},
    {"next_session_focus", "TEXT NULL"},
    {"recommendation_json", "TEXT NULL"},
    {"vs_previous_score_delta", "REAL NULL"},
    {"vs_previous_confidence_delta", "REAL NULL"},
    {"vs_previous_hr_delta", "REAL NULL"},
    {"vs_previous_rmssd_delta", "REAL NULL"},
    {"vs_previous_gsr_delta", "REAL NULL"},
    {"vs_previous_resp_regularity_delta", "REAL NULL"},
    {"vs_previous_outcome_label", "TEXT NULL"},
    {"progression_label", "TEXT NULL"},
    {"rolling_trend_label", "TEXT NULL"},
};

// Each index follows the table it refers to, since SQLite rejects an index on a table that does
// not exist. IF NOT EXISTS skips a table that is already there without comparing its columns, so a
// column added to one of these statements reaches new databases only; existing ones would need an
// ALTER as well. The descending second key suits looking up the latest row of a session.
const char* const kTableSql[] = {
    "CREATE TABLE IF NOT EXISTS session_post_analysis_runs ("
    "run_id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "session_id INTEGER NOT NULL, "
    "analysis_version TEXT NOT NULL, "
    "started_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, "
    "completed_at TEXT NULL, "
    "status TEXT NOT NULL DEFAULT 'started', "
    "confidence_score REAL NULL, "
    "quality_score REAL NULL, "
    "outcome_label TEXT NULL, "
    "error_text TEXT NULL, "
    "summary_short TEXT NULL, "
    "summary_json TEXT NULL);",

    "CREATE INDEX IF NOT EXISTS idx_session_post_analysis_runs_session_id "
    "ON session_post_analysis_runs(session_id, run_id DESC);",

    "CREATE TABLE IF NOT EXISTS session_progression_metrics ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "session_id INTEGER NOT NULL, "
    "user_id INTEGER NOT NULL, "
    "analysis_version TEXT NOT NULL, "
    "score_total REAL NULL, "
    "score_confidence_adjusted REAL NULL, "
    "score_label TEXT NULL, "
    "outcome_label TEXT NULL, "
    "progression_label TEXT NULL, "
    "rolling_trend_label TEXT NULL, "
    "vs_previous_score_delta REAL NULL, "
    "vs_previous_confidence_delta REAL NULL, "
    "vs_previous_rmssd_delta REAL NULL, "
    "vs_previous_hr_delta REAL NULL, "
    "vs_previous_gsr_delta REAL NULL, "
    "vs_previous_resp_regularity_delta REAL NULL, "
    "recommendation_json TEXT NULL, "
    "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP);",

    "CREATE INDEX IF NOT EXISTS idx_session_progression_metrics_session_id "
    "ON session_progression_metrics(session_id, id DESC);",
};

// A pragma that cannot be prepared counts as "missing": the ALTER then reports why.
bool SessionsHasColumn(Sqlite::Connection& db, const char* column)
{
    Sqlite::Statement stmt;
    const bool prepared = stmt.prepare(db, QStringLiteral("PRAGMA table_info(sessions);"));
    bool found = false;
    // Field 1 of a table_info row is the column name; field 0 is its position. The loop stops at
    // the first match, at the end of the rows or on a step error, and the last two both give
    // false.
    while (prepared && !found && stmt.step() == Sqlite::Step::Row)
        found = stmt.columnUtf8(1) == column;
    return found;
}

}

// Works in two passes over the constant lists, columns first and tables second. Columns added
// before a failure stay in place, and the next call skips them through SessionsHasColumn.
bool SessionPostAnalysisSchemaManager::EnsureSchema(const QString& databasePath, QString* error)
{
    Sqlite::Connection db;
    // No create flag: a missing workspace database is an error here, not a new file.
    if (!AnalysisDatabase::Open(db, databasePath, SQLITE_OPEN_READWRITE)) {
        // The caller may pass no error target, so the pointer is tested before it is written. The
        // later steps hand the same pointer on to exec.
        if (error)
            *error = QStringLiteral("Unable to open DB for post-session schema");
        return false;
    }

    for (const ColumnSpec& spec : kSessionColumns) {
        // SQLite has no IF NOT EXISTS for ADD COLUMN, and adding a name twice is an error, so the
        // check has to come before each ALTER. On a fully migrated database this loop only reads.
        if (SessionsHasColumn(db, spec.name))
            continue;
        // Table and column names and types cannot be bound as SQL parameters, so the statement is
        // put together as text. For the first entry it reads: ALTER TABLE sessions ADD COLUMN
        // overall TEXT NULL;
        const QString alter = QStringLiteral("ALTER TABLE sessions ADD COLUMN %1 %2;")
                                  .arg(QLatin1String(spec.name), QLatin1String(spec.type));
        if (!db.exec(alter, error))
            return false;
    }

    // Runs on every call, even when no column was added, so a database whose earlier call stopped
    // among the columns still gets its tables.
    for (const char* sql : kTableSql) {
        if (!db.exec(QString::fromUtf8(sql), error))
            return false;
    }
    return true;
}
