/*
 * Carries one analysis run through memory: each stage reads what earlier stages put into
 * SessionDeepAnalysisResult and adds its own part. The order matters, because the score stage
 * needs the deltas, quality scores and outcome label, and the recommendation stage also needs the
 * progression labels. Numbers start at 0 and labels empty, so a value that was not filled looks
 * the same as a measured 0.
 */
#pragma once

#include "analysis/SessionProgressionDataLoader.h"
#include "analysis/SessionSignalQualityAnalyzer.h"
#include "analysis/SessionSignalTrendAnalyzer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

struct SessionInterpretationSummary
{
    QString summary_short;
    QString summary_detailed;
    QString signal_findings_text;
    QString clinical_findings_text;
    QString technical_findings_text;
};

// Filled in one go by SessionRecommendationEngine::Apply. primary_labels holds at most three
// codes, while secondary_notes keeps every distinct note, so a note can be present whose code was
// cut.
struct SessionRecommendationPackage
{
    QString recommendation_summary_short;
    QString recommendation_summary_detailed;
    QString next_session_focus;
    QStringList primary_labels;
    QStringList secondary_notes;
    QString recommendation_json;
};

// Every output of one analysis run. Most members carry the name of the
// sessions column they are stored in; the stages fill them in run order.
struct SessionDeepAnalysisResult
{
    QString post_analysis_version;
    bool post_analysis_completed = false;
    QString post_analysis_datetime;
    QString post_analysis_error;

    // The score stage multiplies the channel quality scores and the ratios by fixed factors such
    // as 100, so they are fractions of 1 and not percentages.
    double raw_signal_quality_score = 0;
    double bvp_quality_score = 0;
    double gsr_quality_score = 0;
    double resp_quality_score = 0;
    double temp_quality_score = 0;
    double session_quality_score = 0;
    double session_confidence_score = 0;
    double artifact_ratio = 0;
    double fake_data_ratio = 0;
    QString session_confidence_label;
    QString analysis_reliability_label;
    QString session_state_change_label;
    QString session_outcome_label;

    // Both maps are keyed by channel name and hold a channel only if the input had it, so look a
    // key up before relying on it.
    QMap<QString, SignalQualityMetrics> signal_quality;
    QMap<QString, SignalTrendMetrics> signal_trends;
    SessionInterpretationSummary interpretation;

    // The session_score numbers run from 0 to 100. The label is chosen from the
    // confidence-adjusted score, not from this total.
    double session_score_total = 0;
    QString session_score_label;
    double session_score_confidence_adjusted = 0;
    double session_score_physiology = 0;
    double session_score_relaxation = 0;
    double session_score_regulation = 0;
    double session_score_stability = 0;
    double session_score_data_quality = 0;

    SessionRecommendationPackage recommendations;

    double vs_previous_score_delta = 0;
    QString vs_previous_outcome_label;
    double vs_previous_confidence_delta = 0;
    double vs_previous_hr_delta = 0;
    double vs_previous_rmssd_delta = 0;
    double vs_previous_gsr_delta = 0;
    double vs_previous_resp_regularity_delta = 0;
    QString progression_label;
    QString rolling_trend_label;
    int32_t history_count = 0;
    QList<HistoricalSessionSnapshot> history;

    QString summary_json;

    // A pct delta is in percent, and a negative value means a fall from baseline to end.
    double hr_baseline_avg = 0, hr_end_avg = 0, hr_delta_abs = 0, hr_delta_pct = 0;
    QString hr_trend_label;
    double rmssd_baseline_avg = 0, rmssd_end_avg = 0, rmssd_delta_abs = 0, rmssd_delta_pct = 0;
    double sdnn_baseline_avg = 0, sdnn_end_avg = 0, sdnn_delta_abs = 0, sdnn_delta_pct = 0;
    double lf_hf_baseline_avg = 0, lf_hf_end_avg = 0, lf_hf_delta_abs = 0, lf_hf_delta_pct = 0;
    QString hrv_trend_label;
    double gsr_baseline_avg = 0, gsr_end_avg = 0, gsr_delta_abs = 0, gsr_delta_pct = 0;
    QString gsr_trend_label;
    double resp_baseline_avg = 0, resp_end_avg = 0, resp_rate_avg = 0, resp_regularity_score = 0;
    QString resp_trend_label;
    double temp_baseline_avg = 0, temp_end_avg = 0, temp_delta_abs = 0, temp_delta_pct = 0;
    QString temp_trend_label;
};
