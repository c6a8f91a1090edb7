/*
 * Records how an analysis ended, in up to three tables. WriteResult updates the session row, adds
 * a run row and replaces the progression row; WriteFailure updates a few session columns and adds
 * a run row, leaving progression alone. Both send their statements through Run, which binds values
 * to placeholders by position, so the order of each value list must match its SQL. Any return
 * before the commit abandons the transaction, which is how a failed statement also takes back the
 * ones before it.
 */
#include "analysis/SessionAnalysisDbWriter.h"

#include "analysis/AnalysisDatabase.h"
#include "common/Sqlite.h"

#include <QList>
#include <QVariant>

#include <sqlite3.h>

namespace {

struct Column
{
    // Pasted into the SQL text as it stands, since a column name can't be bound; it must be a
    // literal that names a column of sessions.
    const char* name;
    QVariant value;   // QString, double or int (the completed flag)
};

// The analysis columns of sessions in the order the schema adds them.
QList<Column> SessionColumns(const SessionDeepAnalysisResult& r)
{
    const SessionInterpretationSummary& i = r.interpretation;
    const SessionRecommendationPackage& p = r.recommendations;
    // The position in this list doesn't matter to the database, because each name travels with its
    // value. The outcome label is stored twice, as overall and as session_outcome_label. The
    // completed flag is an int on purpose: a bool variant would reach the default case of
    // BindValue and be bound as a double.
    return {
        {"overall", r.session_outcome_label},
        {"post_analysis_version", r.post_analysis_version},
        {"post_analysis_completed", int(r.post_analysis_completed ? 1 : 0)},
        {"post_analysis_datetime", r.post_analysis_datetime},
        {"post_analysis_error", r.post_analysis_error},
        {"session_quality_score", r.session_quality_score},
        {"session_confidence_score", r.session_confidence_score},
        {"session_confidence_label", r.session_confidence_label},
        {"session_state_change_label", r.session_state_change_label},
        {"session_outcome_label", r.session_outcome_label},
        {"summary_short", i.summary_short},
        {"summary_detailed", i.summary_detailed},
        {"summary_json", r.summary_json},
        {"hr_baseline_avg", r.hr_baseline_avg},
        {"hr_end_avg", r.hr_end_avg},
        {"hr_delta_abs", r.hr_delta_abs},
        {"hr_delta_pct", r.hr_delta_pct},
        {"hr_trend_label", r.hr_trend_label},
        {"rmssd_baseline_avg", r.rmssd_baseline_avg},
        {"rmssd_end_avg", r.rmssd_end_avg},
        {"rmssd_delta_abs", r.rmssd_delta_abs},
        {"rmssd_delta_pct", r.rmssd_delta_pct},
        {"sdnn_baseline_avg", r.sdnn_baseline_avg},
        {"sdnn_end_avg", r.sdnn_end_avg},
        {"sdnn_delta_abs", r.sdnn_delta_abs},
        {"sdnn_delta_pct", r.sdnn_delta_pct},
        {"lf_hf_baseline_avg", r.lf_hf_baseline_avg},
        {"lf_hf_end_avg", r.lf_hf_end_avg},
        {"lf_hf_delta_abs", r.lf_hf_delta_abs},
        {"lf_hf_delta_pct", r.lf_hf_delta_pct},
        {"hrv_trend_label", r.hrv_trend_label},
        {"gsr_baseline_avg", r.gsr_baseline_avg},
        {"gsr_end_avg", r.gsr_end_avg},
        {"gsr_delta_abs", r.gsr_delta_abs},
        {"gsr_delta_pct", r.gsr_delta_pct},
        {"gsr_trend_label", r.gsr_trend_label},
        {"resp_baseline_avg", r.resp_baseline_avg},
        {"resp_end_avg", r.resp_end_avg},
        {"resp_rate_avg", r.resp_rate_avg},
        {"resp_regularity_score", r.resp_regularity_score},
        {"resp_trend_label", r.resp_trend_label},
        {"temp_baseline_avg", r.temp_baseline_avg},
        {"temp_end_avg", r.temp_end_avg},
        {"temp_delta_abs", r.temp_delta_abs},
        {"temp_delta_pct", r.temp_delta_pct},
        {"temp_trend_label", r.temp_trend_label},
        {"raw_signal_quality_score", r.raw_signal_quality_score},
        {"bvp_quality_score", r.bvp_quality_score},
        {"gsr_quality_score", r.gsr_quality_score},
        {"resp_quality_score", r.resp_quality_score},
        {"temp_quality_score", r.temp_quality_score},
        {"artifact_ratio", r.artifact_ratio},
        {"fake_data_ratio", r.fake_data_ratio},
        {"analysis_reliability_label", r.analysis_reliability_label},
        {"signal_findings_text", i.signal_findings_text},
        {"clinical_findings_text", i.clinical_findings_text},
        {"technical_findings_text", i.technical_findings_text},
        {"session_score_total", r.session_score_total},
        {"session_score_label", r.session_score_label},
        {"session_score_confidence_adjusted", r.session_score_confidence_adjusted},
        {"session_score_physiology", r.session_score_physiology},
        {"session_score_relaxation", r.session_score_relaxation},
        {"session_score_regulation", r.session_score_regulation},
        {"session_score_stability", r.session_score_stability},
        {"session_score_data_quality", r.session_score_data_quality},
        {"recommendation_summary_short", p.recommendation_summary_short},
        {"recommendation_summary_detailed", p.recommendation_summary_detailed},
        {"next_session_focus", p.next_session_focus},
        {"recommendation_json", p.recommendation_json},
        {"vs_previous_score_delta", r.vs_previous_score_delta},
        {"vs_previous_confidence_delta", r.vs_previous_confidence_delta},
        {"vs_previous_hr_delta", r.vs_previous_hr_delta},
        {"vs_previous_rmssd_delta", r.vs_previous_rmssd_delta},
        {"vs_previous_gsr_delta", r.vs_previous_gsr_delta},
        {"vs_previous_resp_regularity_delta", r.vs_previous_resp_regularity_delta},
        {"vs_previous_outcome_label", r.vs_previous_outcome_label},
        {"progression_label", r.progression_label},
        {"rolling_trend_label", r.rolling_trend_label},
    };
}

// Blank texts are stored as NULL; others untrimmed.
void BindNullableText(Sqlite::Statement& stmt, int index, const QString& text)
{
    // Trimming serves the test alone: three spaces become NULL, while a text with a leading space
    // keeps it.
    if (text.trimmed().isEmpty())
        stmt.bindNull(index);
    else
        stmt.bindText(index, text);
}

void BindValue(Sqlite::Statement& stmt, int index, const QVariant& value)
{
    // Picks the SQLite type from the variant's own type, so what a caller puts in the list decides
    // how it is stored.
    switch (value.typeId()) {
    case QMetaType::QString:
        BindNullableText(stmt, index, value.toString());
        break;
    case QMetaType::Int:
        stmt.bindInt(index, value.toInt());
        break;
    // Takes whatever is neither text nor int. A 64-bit integer would end up here too and lose
    // precision above 2^53, so ids must be passed as int.
    default:
        stmt.bindDouble(index, value.toDouble());
        break;
    }
}

bool Prepare(Sqlite::Connection& db, const QString& sql, Sqlite::Statement& stmt, QString& error)
{
    return stmt.prepare(db, sql, &error);
}

bool StepDone(Sqlite::Statement& stmt, QString& error)
{
    // These statements return no rows, so Done is the one good outcome; a returned row would count
    // as a failure just like an error.
    if (stmt.step() == Sqlite::Step::Done)
        return true;
    error = stmt.error();
    return false;
}

bool Run(Sqlite::Connection& db, const QString& sql, const QList<QVariant>& values, QString& error,
         int* changed = nullptr)
{
    Sqlite::Statement stmt;
    if (!Prepare(db, sql, stmt, error))
        return false;
    // SQLite numbers its parameters from 1, so values[0] goes to the first question mark. A list
    // that is too short raises no error here: SQLite treats unbound parameters as NULL.
    for (int i = 0; i < values.size(); ++i)
        BindValue(stmt, i + 1, values[i]);
    if (!StepDone(stmt, error))
        return false;
    // sqlite3_changes reports on the latest finished INSERT, UPDATE or DELETE of the connection,
    // so it must be read before another statement runs. An UPDATE counts the rows it matched even
    // if their values stay the same, so 0 means that no row was found.
    if (changed)
        *changed = sqlite3_changes(db.handle());
    return true;
}

QString MissingRowText(int sessionId, int customerId)
{
    return QStringLiteral("No session row %1 of customer %2").arg(sessionId).arg(customerId);
}

}

SessionAnalysisDbWriter::SessionAnalysisDbWriter(const QString& databasePath)
    : databasePath(databasePath)
{
}

bool SessionAnalysisDbWriter::WriteResult(int sessionId, int customerId, const SessionDeepAnalysisResult& result,
                                          QString& error) const
{
    Sqlite::Connection db;
    if (!AnalysisDatabase::Open(db, databasePath, SQLITE_OPEN_READWRITE)) {
        error = QStringLiteral("Unable to open analysis DB for write");
        return false;
    }
    // One transaction: a 'completed' run row never stands beside a half-written session row.
    Sqlite::Transaction transaction(db);
    // Immediate takes the write lock at the start. Waiting for another writer therefore happens
    // here, before any work, and not halfway through when a read lock would have to be upgraded.
    if (!transaction.begin(Sqlite::Transaction::Mode::Immediate, &error))
        return false;

    const QList<Column> columns = SessionColumns(result);
    QStringList assignments;
    QList<QVariant> values;
    // Builds one assignment per column and its value side by side, so that the n-th question mark
    // and the n-th value belong together: overall = ?, post_analysis_version = ?, and so on.
    for (const Column& c : columns) {
        assignments.append(QLatin1String(c.name) + QLatin1String(" = ?"));
        values.append(c.value);
    }
    // The two WHERE values must come last, after the column values, and in the order id, userID.
    values << sessionId << customerId;
    int changed = 0;
    if (!Run(db,
             QStringLiteral("UPDATE sessions SET ") + assignments.join(QStringLiteral(", "))
                 + QStringLiteral(" WHERE id = ? AND userID = ?;"),
             values, error, &changed))
        return false;
    // Matching no row is not an SQL error, so it has to be tested for. Returning here, before the
    // run row is added, leaves nothing of this call in the database. The userID condition keeps a
    // result from landing on a session that now belongs to someone else.
    if (changed == 0) {
        error = MissingRowText(sessionId, customerId);
        return false;
    }

    // The start and the end of the run both get post_analysis_datetime, so the row doesn't show
    // how long the analysis took. Earlier run rows are left in place. Once a session has a row
    // here, SessionsLackingAnalysis no longer lists it.
    if (!Run(db,
             QStringLiteral("INSERT INTO session_post_analysis_runs (session_id, analysis_version, started_at, "
                            "completed_at, status, confidence_score, quality_score, outcome_label, error_text, "
                            "summary_short, summary_json) VALUES (?, ?, ?, ?, 'completed', ?, ?, ?, NULL, ?, ?);"),
             {sessionId, result.post_analysis_version, result.post_analysis_datetime, result.post_analysis_datetime,
              result.session_confidence_score, result.session_quality_score, result.session_outcome_label,
              result.interpretation.summary_short, result.summary_json},
             error))
        return false;

    // Deleting first keeps one progression row per session when it is analysed again. On a first
    // analysis nothing matches, which is no error.
    if (!Run(db, QStringLiteral("DELETE FROM session_progression_metrics WHERE session_id = ?;"), {sessionId}, error))
        return false;

    // Here the rmssd delta comes before the hr delta, the reverse of SessionColumns. Both are
    // plain numbers, so swapping them would raise no error and store each under the other's name.
    if (!Run(db,
             QStringLiteral("INSERT INTO session_progression_metrics (session_id, user_id, analysis_version, "
                            "score_total, score_confidence_adjusted, score_label, outcome_label, progression_label, "
                            "rolling_trend_label, vs_previous_score_delta, vs_previous_confidence_delta, "
                            "vs_previous_rmssd_delta, vs_previous_hr_delta, vs_previous_gsr_delta, "
                            "vs_previous_resp_regularity_delta, recommendation_json) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
             {sessionId, customerId, result.post_analysis_version, result.session_score_total,
              result.session_score_confidence_adjusted, result.session_score_label, result.session_outcome_label,
              result.progression_label, result.rolling_trend_label, result.vs_previous_score_delta,
              result.vs_previous_confidence_delta, result.vs_previous_rmssd_delta, result.vs_previous_hr_delta,
              result.vs_previous_gsr_delta, result.vs_previous_resp_regularity_delta,
              result.recommendations.recommendation_json},
             error))
        return false;

    return transaction.commit(&error);
}

bool SessionAnalysisDbWriter::WriteFailure(int sessionId, int customerId, const QString& analysisVersion,
                                           const QString& errorText, QString& error) const
{
    Sqlite::Connection db;
    if (!AnalysisDatabase::Open(db, databasePath, SQLITE_OPEN_READWRITE)) {
        error = QStringLiteral("Unable to open analysis DB for failure write");
        return false;
    }
    Sqlite::Transaction transaction(db);
    if (!transaction.begin(Sqlite::Transaction::Mode::Immediate, &error))
        return false;

    // Taken once, so the session row and the run row carry the same time.
    const QString now = AnalysisDatabase::NowUtc();
    int changed = 0;
    // Touches just the overall and post_analysis columns. Scores, trends, summaries and
    // session_outcome_label from an earlier successful analysis stay in the row, so readers have
    // to check post_analysis_completed before relying on them. A blank error text is stored as
    // NULL.
    if (!Run(db,
             QStringLiteral("UPDATE sessions SET overall = ?, post_analysis_version = ?, post_analysis_completed = 0, "
                            "post_analysis_datetime = ?, post_analysis_error = ? WHERE id = ? AND userID = ?;"),
             {QStringLiteral("inconclusive"), analysisVersion, now, errorText, sessionId, customerId}, error,
             &changed))
        return false;
    // A failed run also takes the session off the catch-up list, so RunAnalysisCatchUp doesn't try
    // it again on every pass.
    if (!Run(db,
             QStringLiteral("INSERT INTO session_post_analysis_runs (session_id, analysis_version, started_at, "
                            "completed_at, status, error_text) VALUES (?, ?, ?, ?, 'failed', ?);"),
             {sessionId, analysisVersion, now, now, errorText}, error))
        return false;
    // The run row is the failure's record even when the session row is gone.
    if (!transaction.commit(&error))
        return false;
    // Tested after the commit, unlike in WriteResult, where the same finding discards everything.
    if (changed == 0) {
        error = MissingRowText(sessionId, customerId);
        return false;
    }
    return true;
}
