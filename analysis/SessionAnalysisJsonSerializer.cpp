/*
 * Turns a loaded session and its analysis result into one line of JSON. The sections are built
 * first as separate objects and then nested in the document, which also keeps equal keys apart,
 * such as summary_short under summaries and under recommendations. Coverage and the session's
 * identity and times come from the input, the rest from the result. It changes neither argument
 * and touches no file or database, so equal arguments give equal text. The keys are literals that
 * readers of stored documents depend on, so renaming one breaks them.
 */
#include "analysis/SessionAnalysisJsonSerializer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// QJsonObject keeps its keys sorted and the compact writer is locale-free:
// doubles in their shortest round-trip form, NaN and infinities as null.
namespace {

QJsonArray Texts(const QStringList& list)
{
    // An empty list becomes an empty array, so readers can loop over the key without testing for
    // null.
    QJsonArray array;
    for (const QString& text : list)
        array.append(text);
    return array;
}

}

QString SessionAnalysisJsonSerializer::Serialize(const SessionAnalysisInput& input,
                                                 const SessionDeepAnalysisResult& r)
{
    // Tells a reader how much data stood behind the scores. A session without a sample file shows
    // raw_signal_file_exists false, raw_packet_count 0 and all ten names in missing_channels. The
    // duplicate counts are of rows that were kept, not removed.
    const QJsonObject coverage{
        {QStringLiteral("raw_packet_count"), qint64(input.raw_packet_count)},
        {QStringLiteral("pulse_row_count"), qint64(input.pulse_row_count)},
        {QStringLiteral("question_count"), qint64(input.question_count)},
        {QStringLiteral("answer_count"), qint64(input.answer_count)},
        {QStringLiteral("duplicate_raw_time_count"), qint64(input.duplicate_raw_time_count)},
        {QStringLiteral("duplicate_derived_time_count"), qint64(input.duplicate_derived_time_count)},
        {QStringLiteral("raw_signal_file_exists"), input.raw_signal_file_exists},
        {QStringLiteral("raw_camera_file_exists"), input.raw_camera_file_exists},
        {QStringLiteral("face_jsonl_exists"), input.face_jsonl_exists},
        {QStringLiteral("missing_channels"), Texts(input.missing_channels)},
    };
    // Numbers go out as they are, without rounding or clamping, so a score that couldn't be
    // computed and is NaN appears as null. Readers must accept null for every double in the
    // document.
    const QJsonObject quality{
        {QStringLiteral("raw_signal_quality_score"), r.raw_signal_quality_score},
        {QStringLiteral("bvp_quality_score"), r.bvp_quality_score},
        {QStringLiteral("gsr_quality_score"), r.gsr_quality_score},
        {QStringLiteral("resp_quality_score"), r.resp_quality_score},
        {QStringLiteral("temp_quality_score"), r.temp_quality_score},
        {QStringLiteral("artifact_ratio"), r.artifact_ratio},
        {QStringLiteral("fake_data_ratio"), r.fake_data_ratio},
    };
    // The section name replaces the prefix here: score is session_confidence_score, and
    // reliability_label is analysis_reliability_label.
    const QJsonObject confidence{
        {QStringLiteral("score"), r.session_confidence_score},
        {QStringLiteral("label"), r.session_confidence_label},
        {QStringLiteral("reliability_label"), r.analysis_reliability_label},
    };
    // Holds the state, outcome and trend labels. Other labels sit beside the numbers they
    // describe: the score label under score, the reliability label under confidence, and the
    // progression and rolling trend labels under comparison.
    const QJsonObject labels{
        {QStringLiteral("session_state_change_label"), r.session_state_change_label},
        {QStringLiteral("session_outcome_label"), r.session_outcome_label},
        {QStringLiteral("hr_trend_label"), r.hr_trend_label},
        {QStringLiteral("hrv_trend_label"), r.hrv_trend_label},
        {QStringLiteral("gsr_trend_label"), r.gsr_trend_label},
        {QStringLiteral("resp_trend_label"), r.resp_trend_label},
        {QStringLiteral("temp_trend_label"), r.temp_trend_label},
    };
    // Keys drop the session_score_ prefix that the database columns keep, so total here is the
    // column session_score_total.
    const QJsonObject score{
        {QStringLiteral("total"), r.session_score_total},
        {QStringLiteral("label"), r.session_score_label},
        {QStringLiteral("confidence_adjusted"), r.session_score_confidence_adjusted},
        {QStringLiteral("physiology"), r.session_score_physiology},
        {QStringLiteral("relaxation"), r.session_score_relaxation},
        {QStringLiteral("regulation"), r.session_score_regulation},
        {QStringLiteral("stability"), r.session_score_stability},
        {QStringLiteral("data_quality"), r.session_score_data_quality},
    };
    // Keys equal the column names in SessionColumns, so a metric added to one should be added to
    // the other. Respiration has no delta pair like the other signals; it carries a rate and a
    // regularity score instead.
    const QJsonObject metrics{
        {QStringLiteral("hr_baseline_avg"), r.hr_baseline_avg},
        {QStringLiteral("hr_end_avg"), r.hr_end_avg},
        {QStringLiteral("hr_delta_abs"), r.hr_delta_abs},
        {QStringLiteral("hr_delta_pct"), r.hr_delta_pct},
        {QStringLiteral("rmssd_baseline_avg"), r.rmssd_baseline_avg},
        {QStringLiteral("rmssd_end_avg"), r.rmssd_end_avg},
        {QStringLiteral("rmssd_delta_abs"), r.rmssd_delta_abs},
        {QStringLiteral("rmssd_delta_pct"), r.rmssd_delta_pct},
        {QStringLiteral("sdnn_baseline_avg"), r.sdnn_baseline_avg},
        {QStringLiteral("sdnn_end_avg"), r.sdnn_end_avg},
        {QStringLiteral("sdnn_delta_abs"), r.sdnn_delta_abs},
        {QStringLiteral("sdnn_delta_pct"), r.sdnn_delta_pct},
        {QStringLiteral("lf_hf_baseline_avg"), r.lf_hf_baseline_avg},
        {QStringLiteral("lf_hf_end_avg"), r.lf_hf_end_avg},
        {QStringLiteral("lf_hf_delta_abs"), r.lf_hf_delta_abs},
        {QStringLiteral("lf_hf_delta_pct"), r.lf_hf_delta_pct},
        {QStringLiteral("gsr_baseline_avg"), r.gsr_baseline_avg},
        {QStringLiteral("gsr_end_avg"), r.gsr_end_avg},
        {QStringLiteral("gsr_delta_abs"), r.gsr_delta_abs},
        {QStringLiteral("gsr_delta_pct"), r.gsr_delta_pct},
        {QStringLiteral("resp_baseline_avg"), r.resp_baseline_avg},
        {QStringLiteral("resp_end_avg"), r.resp_end_avg},
        {QStringLiteral("resp_rate_avg"), r.resp_rate_avg},
        {QStringLiteral("resp_regularity_score"), r.resp_regularity_score},
        {QStringLiteral("temp_baseline_avg"), r.temp_baseline_avg},
        {QStringLiteral("temp_end_avg"), r.temp_end_avg},
        {QStringLiteral("temp_delta_abs"), r.temp_delta_abs},
        {QStringLiteral("temp_delta_pct"), r.temp_delta_pct},
    };
    const SessionInterpretationSummary& i = r.interpretation;
    // These texts are written as they are, even when blank, while the database writer stores a
    // blank one as NULL. The same missing text is thus an empty string here and NULL in its
    // column.
    const QJsonObject summaries{
        {QStringLiteral("summary_short"), i.summary_short},
        {QStringLiteral("summary_detailed"), i.summary_detailed},
        {QStringLiteral("signal_findings_text"), i.signal_findings_text},
        {QStringLiteral("clinical_findings_text"), i.clinical_findings_text},
        {QStringLiteral("technical_findings_text"), i.technical_findings_text},
    };
    const SessionRecommendationPackage& p = r.recommendations;
    // Written from the single fields; the ready-made recommendation_json text is not embedded.
    // SessionColumns has no columns of their own for primary_labels and secondary_notes.
    const QJsonObject recommendations{
        {QStringLiteral("summary_short"), p.recommendation_summary_short},
        {QStringLiteral("summary_detailed"), p.recommendation_summary_detailed},
        {QStringLiteral("next_session_focus"), p.next_session_focus},
        {QStringLiteral("primary_labels"), Texts(p.primary_labels)},
        {QStringLiteral("secondary_notes"), Texts(p.secondary_notes)},
    };
    // Has the same vs_previous values as the progression row, plus history_count, which the
    // database writer doesn't store in a column.
    const QJsonObject comparison{
        {QStringLiteral("vs_previous_score_delta"), r.vs_previous_score_delta},
        {QStringLiteral("vs_previous_outcome_label"), r.vs_previous_outcome_label},
        {QStringLiteral("vs_previous_confidence_delta"), r.vs_previous_confidence_delta},
        {QStringLiteral("vs_previous_hr_delta"), r.vs_previous_hr_delta},
        {QStringLiteral("vs_previous_rmssd_delta"), r.vs_previous_rmssd_delta},
        {QStringLiteral("vs_previous_gsr_delta"), r.vs_previous_gsr_delta},
        {QStringLiteral("vs_previous_resp_regularity_delta"), r.vs_previous_resp_regularity_delta},
        {QStringLiteral("progression_label"), r.progression_label},
        {QStringLiteral("rolling_trend_label"), r.rolling_trend_label},
        {QStringLiteral("history_count"), qint64(r.history_count)},
    };
    // An empty version falls back to 2.0 here, so the document carries a version even where the
    // column gets NULL. Times have no such fallback: a session with start time 0 has empty strings
    // for started_at and ended_at.
    const QJsonObject document{
        {QStringLiteral("analysis_version"),
         r.post_analysis_version.isEmpty() ? QStringLiteral("2.0") : r.post_analysis_version},
        {QStringLiteral("legacy_session_id"), qint64(input.legacy_session_id)},
        {QStringLiteral("legacy_customer_id"), qint64(input.legacy_customer_id)},
        {QStringLiteral("duration_seconds"), qint64(input.duration_seconds)},
        {QStringLiteral("started_at"), input.started_at},
        {QStringLiteral("ended_at"), input.ended_at},
        {QStringLiteral("coverage"), coverage},
        {QStringLiteral("quality"), quality},
        {QStringLiteral("confidence"), confidence},
        {QStringLiteral("labels"), labels},
        {QStringLiteral("score"), score},
        {QStringLiteral("metrics"), metrics},
        {QStringLiteral("summaries"), summaries},
        {QStringLiteral("recommendations"), recommendations},
        {QStringLiteral("comparison"), comparison},
    };
    // toJson returns UTF-8 bytes, so they must be decoded as UTF-8 or names and texts beyond ASCII
    // would be garbled. Compact leaves out line breaks and indentation.
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}
