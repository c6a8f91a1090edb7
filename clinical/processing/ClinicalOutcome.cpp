/*
 * Turns the presence flags of one finished session into a confidence label, an outcome label, a
 * comparison with the patient's earlier session and a list of recommendations, and stores them in
 * SQLite. The steps hand their results on through a shared SessionContext, so order matters:
 * labels come first, the quality and outcome rows are written, the rule engine may then replace
 * the outcome, and recommendations follow from the final label. Tables with one row per session or
 * patient get an UPDATE first and an INSERT when it matched nothing. No transaction is opened
 * here; ClinicalProcessor::Run supplies it and rolls back when a step returns false.
 */
#include "clinical/processing/ClinicalProcessor.h"

#include "clinical/processing/ClinicalValues.h"
#include "clinical/processing/RuleEngine.h"

#include <algorithm>

using namespace ClinicalValues;

// Needs computeBasicSessionOutcome to have run, because confidenceLabel goes into its own column
// and into the notes. The has_hr_data and has_hrv_data flags stored here are what
// getPreviousSession reads first when a later session of the same patient is compared with this
// one.
bool ClinicalProcessor::UpsertSignalQualitySummary(const SessionContext& context)
{
    // These scores are not graded: a signal that is present gives 1.0 and a missing one 0.0. They
    // are doubles so that BindValues binds them as real numbers, unlike the integer flags further
    // down the list.
    const auto score = [](bool present) { return present ? 1.0 : 0.0; };
    // The multi-argument arg() fills all seven places in one pass, so a percent sign and digit
    // inside a value would not be taken for another placeholder.
    const QString notes =
        QStringLiteral("presence_flags: ppg=%1; hr=%2; hrv=%3; camera=%4; emotion=%5; duration_valid=%6; confidence=%7")
            .arg(BoolText(context.hasPpg), BoolText(context.hasHr), BoolText(context.hasHrv),
                 BoolText(context.hasCamera), BoolText(context.hasEmotion), BoolText(context.durationValid),
                 context.confidenceLabel);
    // The position in this list is the parameter number: the first entry is ?1 and the session id
    // is ?15. Both statements below share that numbering, so a new column means changing the list,
    // the UPDATE and the INSERT together.
    const QVariantList values{score(context.hasPpg),
                              score(context.hasHrv),
                              score(context.hasPpg),
                              score(context.hasPpg),
                              Round6(context.faceCaptureQuality),
                              Round6(context.emotionInferenceQuality),
                              context.hasHr ? 1 : 0,
                              context.hasHrv ? 1 : 0,
                              context.hasCamera ? 1 : 0,
                              context.durationValid ? 1 : 0,
                              NullableText(context.confidenceLabel),
                              notes,
                              QStringLiteral("stage5_basic_v1"),
                              NowIso(),
                              context.clinicalSessionId};
    // The packet and artifact columns are set to NULL on update as well as on insert, so
    // processing a session again clears whatever they held. COALESCE keeps the first created_at,
    // and ?14 is used where the column is still empty.
    if (!Exec(QStringLiteral("UPDATE session_signal_quality_summary SET ppg_quality_score = ?1, "
                             "hrv_quality_score = ?2, gsr_quality_score = ?3, respiration_quality_score = ?4, "
                             "face_capture_quality_score = ?5, emotion_inference_quality_score = ?6, "
                             "packet_loss_count = NULL, packet_loss_rate = NULL, recovered_packet_count = NULL, "
                             "synthetic_packet_count = NULL, total_artifact_windows = NULL, "
                             "valid_analysis_percentage = NULL, has_hr_data = ?7, has_hrv_data = ?8, "
                             "has_camera_file = ?9, duration_valid = ?10, confidence_label = ?11, "
                             "quality_notes = ?12, algorithm_version = ?13, created_at = COALESCE(created_at, ?14) "
                             "WHERE clinical_session_id = ?15;"),
              values))
        return false;
    // SQLite counts a row matched by the WHERE clause as changed even when the new values equal
    // the old ones, so zero means this session has no row yet. No other write may run on the
    // connection between the UPDATE and this check.
    if (Changes() > 0)
        return true;
    return Exec(QStringLiteral("INSERT INTO session_signal_quality_summary (ppg_quality_score, hrv_quality_score, "
                               "gsr_quality_score, respiration_quality_score, face_capture_quality_score, "
                               "emotion_inference_quality_score, packet_loss_count, packet_loss_rate, "
                               "recovered_packet_count, synthetic_packet_count, total_artifact_windows, "
                               "valid_analysis_percentage, has_hr_data, has_hrv_data, has_camera_file, "
                               "duration_valid, confidence_label, quality_notes, algorithm_version, created_at, "
                               "clinical_session_id) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, NULL, NULL, NULL, NULL, NULL, NULL, ?7, ?8, ?9, "
                               "?10, ?11, ?12, ?13, ?14, ?15);"),
                values);
}

// Works from hasHr, hasHrv and durationValid, which CollectPresenceAndMetrics must have set. It
// writes nothing to the database, and the outcome it picks is provisional, since
// ApplyBasicRuleEngine can replace it later.
void ClinicalProcessor::computeBasicSessionOutcome(SessionContext& context)
{
    // Confidence ignores the duration. A session of 10 seconds with both HR and HRV gets medium
    // here and still ends as invalid in the outcome below.
    if (!context.hasHrv && !context.hasHr)
        context.confidenceLabel = QStringLiteral("unreliable");
    else if (context.hasHrv && context.hasHr)
        context.confidenceLabel = QStringLiteral("medium");
    else
        context.confidenceLabel = QStringLiteral("low");

    // Missing data is tested before the duration, so a session with neither signal is
    // poor_data_quality even when it was also too short. Either signal alone is enough to get past
    // this first test.
    if (!context.hasHr && !context.hasHrv)
        context.outcomeLabel = QStringLiteral("poor_data_quality");
    else if (context.durationValid)
        context.outcomeLabel = QStringLiteral("completed_no_interpretation");
    else
        context.outcomeLabel = QStringLiteral("invalid");

    bool previousHr = false, previousHrv = false, previousDuration = false;
    // False covers both a patient without an earlier session and a lookup that could not run; the
    // session is labelled first_session in either case.
    if (!getPreviousSession(context, previousHr, previousHrv, previousDuration)) {
        context.progressionVsPrevious = QStringLiteral("first_session");
    } else {
        // The comparison counts how many of the three facts hold, not which ones. HR, HRV and a
        // valid duration now (3) against HR and HRV in a short session before (2) gives more_data;
        // HR alone now against HRV alone before is 1 to 1 and gives same_quality.
        const int current = int(context.hasHrv) + int(context.hasHr) + int(context.durationValid);
        const int previous = int(previousHrv) + int(previousHr) + int(previousDuration);
        context.progressionVsPrevious = current > previous   ? QStringLiteral("more_data")
                                        : current < previous ? QStringLiteral("less_data")
                                                             : QStringLiteral("same_quality");
    }

    // The text is chosen from the label, so this has to follow the outcome decision above. A new
    // label added there would fall into the last branch unless it gets its own text.
    if (context.outcomeLabel == QLatin1String("poor_data_quality"))
        context.explanationText = QStringLiteral("Session ended without usable HR or HRV data. Stage 5 marked the "
                                                 "session as poor data quality without further interpretation.");
    else if (context.outcomeLabel == QLatin1String("invalid"))
        context.explanationText = QStringLiteral("Session duration was below the minimum Stage 5 validity threshold. "
                                                 "No clinical interpretation was applied.");
    else
        context.explanationText =
            QStringLiteral("Session completed with valid HR and HRV data. No interpretation applied in Stage 5.");
}

// Finds the patient's latest session that started before this one and reports which data it had.
// On false the three output flags and previousClinicalSessionId keep the values they came in with,
// which is why the caller presets its flags to false.
bool ClinicalProcessor::getPreviousSession(SessionContext& context, bool& previousHasHr, bool& previousHasHrv,
                                           bool& previousDurationValid)
{
    Sqlite::Statement stmt;
    // The LEFT JOINs keep an earlier session that has no summary rows. Its flags come from the
    // quality summary if stored there, otherwise from whether averages exist, and are 0 if neither
    // is found. The limit of 30 has to match the one behind durationValid in
    // CollectPresenceAndMetrics, or the two sessions would be measured differently. Start times
    // are compared as text, so they must share one ISO format for text order to be time order.
    if (!stmt.prepare(m_db, QStringLiteral(
                                "SELECT cs.clinical_session_id, "
                                "COALESCE(q.has_hr_data, CASE WHEN m.avg_hr IS NOT NULL THEN 1 ELSE 0 END), "
                                "COALESCE(q.has_hrv_data, CASE WHEN m.avg_rmssd IS NOT NULL OR m.avg_sdnn IS NOT NULL "
                                "OR m.avg_lf_hf IS NOT NULL THEN 1 ELSE 0 END), "
                                "CASE WHEN COALESCE(cs.duration_seconds, 0) >= 30 THEN 1 ELSE 0 END "
                                "FROM clinical_sessions cs "
                                "LEFT JOIN session_signal_quality_summary q "
                                "ON q.clinical_session_id = cs.clinical_session_id "
                                "LEFT JOIN session_metric_summary m ON m.clinical_session_id = cs.clinical_session_id "
                                "WHERE cs.patient_id = ?1 AND cs.clinical_session_id <> ?2 AND cs.started_at < ?3 "
                                "ORDER BY cs.started_at DESC LIMIT 1;")))
        return false;
    stmt.bindInt(1, context.patientId);
    stmt.bindInt(2, context.clinicalSessionId);
    // In SQL a comparison with NULL is not true for any row, so a session without a known start
    // finds no predecessor.
    if (context.startedAtIso.isEmpty())
        stmt.bindNull(3);
    else
        stmt.bindText(3, context.startedAtIso);
    if (stmt.step() != Sqlite::Step::Row)
        return false;
    context.previousClinicalSessionId = stmt.columnInt(0);
    previousHasHr = stmt.columnInt64(1) == 1;
    previousHasHrv = stmt.columnInt64(2) == 1;
    previousDurationValid = stmt.columnInt64(3) == 1;
    return true;
}

// Run calls this twice: once with the provisional outcome before the rule engine, and once more
// afterwards so that the row holds the engine's choice. The second call finds the row of the first
// and updates it.
bool ClinicalProcessor::UpsertSessionOutcome(const SessionContext& context)
{
    // A text that was never set is passed as an empty, non-null string, so the stored value does
    // not depend on how a null string would be bound.
    const QVariantList values{context.outcomeLabel.isNull() ? QString(QLatin1String("")) : context.outcomeLabel,
                              context.progressionVsPrevious.isNull() ? QString(QLatin1String(""))
                                                                     : context.progressionVsPrevious,
                              context.explanationText.isNull() ? QString(QLatin1String("")) : context.explanationText,
                              context.generatedByRuleEngine ? 1 : 0,
                              context.confidenceLabel.isNull() ? QString(QLatin1String("")) : context.confidenceLabel,
                              context.ruleEngineVersion.isNull() ? QString(QLatin1String(""))
                                                                 : context.ruleEngineVersion,
                              NowIso(),
                              context.clinicalSessionId};
    // The success, failure, partial success and review flags are constants in both statements, so
    // processing a session again puts them back to 0 in an existing row.
    if (!Exec(QStringLiteral("UPDATE session_outcomes SET overall_outcome_label = ?1, success_flag = 0, "
                             "failure_flag = 0, partial_success_flag = 0, progression_vs_previous = ?2, "
                             "therapist_review_required = 0, explanation_text = ?3, generated_by_rule_engine = ?4, "
                             "reviewed_by_clinician = 0, confidence_score = ?5, rule_engine_version = ?6, "
                             "created_at = COALESCE(created_at, ?7) WHERE clinical_session_id = ?8;"),
              values))
        return false;
    if (Changes() > 0)
        return true;
    return Exec(QStringLiteral("INSERT INTO session_outcomes (overall_outcome_label, success_flag, failure_flag, "
                               "partial_success_flag, progression_vs_previous, therapist_review_required, "
                               "explanation_text, generated_by_rule_engine, reviewed_by_clinician, confidence_score, "
                               "rule_engine_version, created_at, clinical_session_id) "
                               "VALUES (?1, 0, 0, 0, ?2, 0, ?3, ?4, 0, ?5, ?6, ?7, ?8);"),
                values);
}

// The engine gets the connection and the session id but not the context, so whatever it should
// know about this run has to be in the database before the call. False means the engine itself
// failed and makes Run roll back; a run in which no rule fired is still a success.
bool ClinicalProcessor::ApplyBasicRuleEngine(SessionContext& context)
{
    RuleEngine engine(&m_db);
    RuleEngineResult result;
    result.engineVersion = QStringLiteral("stage6_rules_v1");
    const bool ok = engine.runBasicRules(context.clinicalSessionId, result);
    // Without a firing the context stays as it was, and the outcome from
    // computeBasicSessionOutcome stands.
    if (ok && result.fired) {
        for (const RuleFiringRecord& firing : result.firings)
            Log(QStringLiteral("Rule fired for clinical_session_id=%1: %2 -> %3")
                    .arg(QString::number(context.clinicalSessionId), firing.ruleCode, firing.outputSummary));
        context.outcomeLabel = result.outcomeLabel;
        context.generatedByRuleEngine = true;
        context.ruleEngineVersion = result.engineVersion;
        // The engine's text is added after the basic explanation rather than replacing it. The
        // basic text must therefore be set first, and a second call on the same context would
        // append once more.
        context.explanationText = context.explanationText + QLatin1Char(' ') + result.explanationText;
        Log(QStringLiteral("Rule engine chose outcome for clinical_session_id=%1: %2")
                .arg(QString::number(context.clinicalSessionId), context.outcomeLabel));
    }
    return ok;
}

// Must run after ApplyBasicRuleEngine, because limited_analysis and valid_session are not among
// the labels computeBasicSessionOutcome assigns and can reach this point through the engine alone.
// The outcome tests exclude one another and so do the progression tests, so a session gets two
// recommendations at most, and possibly none.
void ClinicalProcessor::generateBasicRecommendations(SessionContext& context)
{
    using Record = SessionContext::RecommendationRecord;
    // Starting from an empty list keeps a repeated call from adding the same codes again.
    context.recommendations.clear();
    const QString& outcome = context.outcomeLabel;
    const QString& progression = context.progressionVsPrevious;
    if (outcome == QLatin1String("poor_data_quality"))
        context.recommendations.append(Record{QStringLiteral("REPEAT_SESSION"), 1, QStringLiteral("data_quality"),
                                              QStringLiteral("Check sensors and repeat session"),
                                              QStringLiteral("Generated because the final outcome was poor_data_quality.")});
    if (outcome == QLatin1String("limited_analysis"))
        context.recommendations.append(Record{QStringLiteral("ENSURE_SENSOR_PLACEMENT"), 2, QStringLiteral("sensor_setup"),
                                              QStringLiteral("Ensure proper sensor placement"),
                                              QStringLiteral("Generated because the final outcome was limited_analysis.")});
    if (outcome == QLatin1String("valid_session"))
        context.recommendations.append(Record{QStringLiteral("CONTINUE_PROTOCOL"), 2,
                                              QStringLiteral("protocol_continuation"),
                                              QStringLiteral("Continue training protocol"),
                                              QStringLiteral("Generated because the final outcome was valid_session.")});
    // Progression is judged independently of the outcome, so its advice can join one from above.
    // first_session and same_quality add nothing.
    if (progression == QLatin1String("more_data"))
        context.recommendations.append(Record{QStringLiteral("INCREASE_STABILITY"), 3, QStringLiteral("consistency"),
                                              QStringLiteral("Maintain consistency in training"),
                                              QStringLiteral("Generated because progression_vs_previous was more_data.")});
    if (progression == QLatin1String("less_data"))
        context.recommendations.append(Record{QStringLiteral("REVIEW_SETUP"), 1, QStringLiteral("session_review"),
                                              QStringLiteral("Review session conditions"),
                                              QStringLiteral("Generated because progression_vs_previous was less_data.")});
    // A lower number is more urgent and comes first, with the code deciding ties so that the order
    // is fixed. For poor_data_quality with less_data both entries have priority 1, and
    // REPEAT_SESSION precedes REVIEW_SETUP because P sorts before V.
    std::stable_sort(context.recommendations.begin(), context.recommendations.end(),
                     [](const Record& a, const Record& b) {
                         if (a.priority != b.priority)
                             return a.priority < b.priority;
                         return QString::compare(a.code, b.code, Qt::CaseSensitive) < 0;
                     });
}

// Replaces the session's whole set instead of updating row by row, since the codes can differ from
// one run to the next. An empty list is a success and leaves the session without recommendations.
// If an insert fails, the delete and the earlier inserts are undone by the rollback in Run.
bool ClinicalProcessor::UpsertSessionRecommendations(const SessionContext& context)
{
    if (!Exec(QStringLiteral("DELETE FROM session_recommendations WHERE clinical_session_id = ?1;"),
              {context.clinicalSessionId}))
        return false;
    for (const SessionContext::RecommendationRecord& r : context.recommendations) {
        if (!Exec(QStringLiteral("INSERT INTO session_recommendations (clinical_session_id, recommendation_code, "
                                 "recommendation_priority, recommendation_type, recommendation_text, "
                                 "justification_text, derived_from_ruleset, created_at) "
                                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'stage9_basic_v1', ?7);"),
                  {context.clinicalSessionId, r.code, r.priority, r.type, r.text, r.justification, NowIso()}))
            return false;
        // This is logged before the COMMIT in Run, so such a line can also appear for a run that
        // is rolled back afterwards.
        Log(QStringLiteral("Recommendation generated for clinical_session_id=%1: code=%2 priority=%3 text=%4 | reason=%5")
                .arg(QString::number(context.clinicalSessionId), r.code, QString::number(r.priority), r.text,
                     r.justification));
    }
    return true;
}

// Recomputes the totals from clinical_sessions on each call instead of adding one, so processing
// the same session twice does not count it twice. The current session is included, because
// EnsureClinicalSession has already created its row.
bool ClinicalProcessor::UpsertPatientProgressSummary(const SessionContext& context)
{
    Sqlite::Statement stmt;
    // An aggregate without GROUP BY returns one row even for a patient without sessions: the count
    // is then 0 and the other three columns are NULL. ?1 appears twice in the text but is one
    // parameter, so a single bind serves both places.
    if (!stmt.prepare(m_db, QStringLiteral(
                                "SELECT COUNT(*), MIN(started_at), MAX(started_at), "
                                "(SELECT clinical_session_id FROM clinical_sessions WHERE patient_id = ?1 "
                                "ORDER BY started_at DESC LIMIT 1) "
                                "FROM clinical_sessions WHERE patient_id = ?1;"))
        || !stmt.bindInt(1, context.patientId) || stmt.step() != Sqlite::Step::Row)
        return false;
    // The values are copied out before finalize(), because the columns belong to the statement's
    // current row and cannot be read after it.
    const int total = stmt.columnInt(0);
    const QString first = stmt.isNull(1) ? QString() : stmt.columnText(1);
    const QString last = stmt.isNull(2) ? QString() : stmt.columnText(2);
    const QVariant lastSession = stmt.isNull(3) ? QVariant() : QVariant(stmt.columnInt(3));
    stmt.finalize();

    const QString& progression = context.progressionVsPrevious;
    // The class reflects the comparison made for the session being processed, not a trend over the
    // whole history. same_quality matches none of the tests and stays stable.
    QString progressClass = QStringLiteral("stable");
    if (progression == QLatin1String("more_data"))
        progressClass = QStringLiteral("improving_data_quality");
    else if (progression == QLatin1String("less_data"))
        progressClass = QStringLiteral("declining_data_quality");
    else if (progression == QLatin1String("first_session"))
        progressClass = QStringLiteral("unknown");
    const QString now = NowIso();

    // An invalid QVariant in lastSession is bound as NULL by BindValues. The list serves both
    // statements, with the patient id last as ?9.
    const QVariantList values{total,         lastSession, NullableText(first), NullableText(last),
                              progressClass, now,         QStringLiteral("stage7_basic_v1"), now,
                              context.patientId};
    if (!Exec(QStringLiteral("UPDATE patient_progress_summary SET total_sessions = ?1, last_clinical_session_id = ?2, "
                             "first_session_date = ?3, last_session_date = ?4, overall_progress_class = ?5, "
                             "last_recomputed_at = ?6, computation_version = ?7, updated_at = ?8 "
                             "WHERE patient_id = ?9;"),
              values))
        return false;
    if (Changes() > 0)
        return true;
    return Exec(QStringLiteral("INSERT INTO patient_progress_summary (total_sessions, last_clinical_session_id, "
                               "first_session_date, last_session_date, overall_progress_class, last_recomputed_at, "
                               "computation_version, updated_at, patient_id) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9);"),
                values);
}
