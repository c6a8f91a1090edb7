/*
 * Turns the texts and codes stored by the clinical processing into text for the screen, in the
 * language of the installed translator. Both display and keyLabel go through displayImpl, which
 * looks a text up whole in a sorted table, then tries patterns made from the entries with
 * placeholders, and last breaks the text into smaller pieces that it handles by calling itself.
 * The pattern list is built once, on first use, and after that only the right-to-left flag
 * changes. For input, comboCode and selectCode keep stored codes apart from the labels shown.
 */
#include "clinic/records/ClinicalText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace {

// Pairs a text as it is stored with the English text that is translated for it. The two differ
// where a code stands for a phrase, as with "hf_power_nu" and "HF power (normalized units)", or
// "true" and "Yes". An entry with placeholders has to hold the same text on both sides, because
// Find compares with stored while patterns() builds its expression from source.
struct Entry
{
    // The search key of Find, compared with exact case: "active" is found, "Active" is not. Keep
    // it in plain ASCII, since it is read as Latin-1 and ordered by character code.
    const char* stored;
    // Also the lookup key for the translations, so a changed wording loses its translation until
    // that is updated too. QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it
    // in English, which is why Translate is called each time a text is shown.
    const char* source;
};

// Stored text and the English source handed to the translator, in code-point
// order of the stored text. The stored texts are what the processing and
// analysis code writes, character for character: change one side only
// together with the other.
const Entry entries[] = {
    {"%1 %2. SDNN changed by %3%, LF/HF changed by %4%, and the temperature trend was classified as %5. Raw-signal quality scored %6, BVP quality scored %7, and the fake-data ratio was %8. Confidence was classified as %9 (%10). %11", QT_TRANSLATE_NOOP("ClinicalText", "%1 %2. SDNN changed by %3%, LF/HF changed by %4%, and the temperature trend was classified as %5. Raw-signal quality scored %6, BVP quality scored %7, and the fake-data ratio was %8. Confidence was classified as %9 (%10). %11")},
    {"%1 (Rule %2)", QT_TRANSLATE_NOOP("ClinicalText", "%1 (Rule %2)")},
    {"%1 Key findings: %2. %3", QT_TRANSLATE_NOOP("ClinicalText", "%1 Key findings: %2. %3")},
    {"%1 could not be interpreted reliably from the available data", QT_TRANSLATE_NOOP("ClinicalText", "%1 could not be interpreted reliably from the available data")},
    {"%1 decreased by %2%", QT_TRANSLATE_NOOP("ClinicalText", "%1 decreased by %2%")},
    {"%1 increased by %2%", QT_TRANSLATE_NOOP("ClinicalText", "%1 increased by %2%")},
    {"%1 remained broadly stable (%2% change)", QT_TRANSLATE_NOOP("ClinicalText", "%1 remained broadly stable (%2% change)")},
    {"%1 showed a worsening pattern (%2%)", QT_TRANSLATE_NOOP("ClinicalText", "%1 showed a worsening pattern (%2%)")},
    {"%1 showed an improving pattern (%2%)", QT_TRANSLATE_NOOP("ClinicalText", "%1 showed an improving pattern (%2%)")},
    {"%1 showed increased reactivity (%2%)", QT_TRANSLATE_NOOP("ClinicalText", "%1 showed increased reactivity (%2%)")},
    {"%1 showed reduced reactivity (%2%)", QT_TRANSLATE_NOOP("ClinicalText", "%1 showed reduced reactivity (%2%)")},
    {"%1 trend was classified as %2 (%3%)", QT_TRANSLATE_NOOP("ClinicalText", "%1 trend was classified as %2 (%3%)")},
    {"%1. %2. %3. Respiration trend: %4. Temperature trend: %5.", QT_TRANSLATE_NOOP("ClinicalText", "%1. %2. %3. Respiration trend: %4. Temperature trend: %5.")},
    {"BEGIN TRANSACTION;", QT_TRANSLATE_NOOP("ClinicalText", "BEGIN TRANSACTION;")},
    {"Check sensors and repeat session", QT_TRANSLATE_NOOP("ClinicalText", "Check sensors and repeat session")},
    {"Compared with the previous valid session, the current pattern is stronger and can be retested under the same protocol to confirm that the gain is reproducible.", QT_TRANSLATE_NOOP("ClinicalText", "Compared with the previous valid session, the current pattern is stronger and can be retested under the same protocol to confirm that the gain is reproducible.")},
    {"Compared with the previous valid session, the current session shows regression and should be reviewed over the next two to three sessions.", QT_TRANSLATE_NOOP("ClinicalText", "Compared with the previous valid session, the current session shows regression and should be reviewed over the next two to three sessions.")},
    {"Continue training protocol", QT_TRANSLATE_NOOP("ClinicalText", "Continue training protocol")},
    {"Created by Stage 6 runtime clinical processor", QT_TRANSLATE_NOOP("ClinicalText", "Created by Stage 6 runtime clinical processor")},
    {"Data Improvement", QT_TRANSLATE_NOOP("ClinicalText", "Data Improvement")},
    {"Data quality improved compared to previous session", QT_TRANSLATE_NOOP("ClinicalText", "Data quality improved compared to previous session")},
    {"Derived from face_tracking_helper websocket JSONL.", QT_TRANSLATE_NOOP("ClinicalText", "Derived from face_tracking_helper websocket JSONL.")},
    {"Electrodermal activity", QT_TRANSLATE_NOOP("ClinicalText", "Electrodermal activity")},
    {"Ensure proper sensor placement", QT_TRANSLATE_NOOP("ClinicalText", "Ensure proper sensor placement")},
    {"Failed to open database: ", QT_TRANSLATE_NOOP("ClinicalText", "Failed to open database: ")},
    {"Generated because progression_vs_previous was less_data.", QT_TRANSLATE_NOOP("ClinicalText", "Generated because progression_vs_previous was less_data.")},
    {"Generated because progression_vs_previous was more_data.", QT_TRANSLATE_NOOP("ClinicalText", "Generated because progression_vs_previous was more_data.")},
    {"Generated because the final outcome was limited_analysis.", QT_TRANSLATE_NOOP("ClinicalText", "Generated because the final outcome was limited_analysis.")},
    {"Generated because the final outcome was poor_data_quality.", QT_TRANSLATE_NOOP("ClinicalText", "Generated because the final outcome was poor_data_quality.")},
    {"Generated because the final outcome was valid_session.", QT_TRANSLATE_NOOP("ClinicalText", "Generated because the final outcome was valid_session.")},
    {"Global outcome label: %1. State-change label: %2. Confidence label: %3.", QT_TRANSLATE_NOOP("ClinicalText", "Global outcome label: %1. State-change label: %2. Confidence label: %3.")},
    {"HR and HRV data available", QT_TRANSLATE_NOOP("ClinicalText", "HR and HRV data available")},
    {"Heart rate", QT_TRANSLATE_NOOP("ClinicalText", "Heart rate")},
    {"Improve BVP sensor contact and reduce motion or placement instability in the next recording.", QT_TRANSLATE_NOOP("ClinicalText", "Improve BVP sensor contact and reduce motion or placement instability in the next recording.")},
    {"Interpretive confidence is limited by signal-quality constraints, including reduced BVP reliability or a substantial fake-window burden in the HRV stream.", QT_TRANSLATE_NOOP("ClinicalText", "Interpretive confidence is limited by signal-quality constraints, including reduced BVP reliability or a substantial fake-window burden in the HRV stream.")},
    {"Interpretive confidence is very limited because the recording does not provide sufficiently reliable physiological support for a strong conclusion.", QT_TRANSLATE_NOOP("ClinicalText", "Interpretive confidence is very limited because the recording does not provide sufficiently reliable physiological support for a strong conclusion.")},
    {"Legacy session %1 not found", QT_TRANSLATE_NOOP("ClinicalText", "Legacy session %1 not found")},
    {"Legacy session lookup failed", QT_TRANSLATE_NOOP("ClinicalText", "Legacy session lookup failed")},
    {"Maintain consistency in training", QT_TRANSLATE_NOOP("ClinicalText", "Maintain consistency in training")},
    {"Metric collection failed for legacy session %1", QT_TRANSLATE_NOOP("ClinicalText", "Metric collection failed for legacy session %1")},
    {"No Data", QT_TRANSLATE_NOOP("ClinicalText", "No Data")},
    {"No high-priority operational recommendation was triggered beyond maintaining current recording quality and repeating under comparable conditions.", QT_TRANSLATE_NOOP("ClinicalText", "No high-priority operational recommendation was triggered beyond maintaining current recording quality and repeating under comparable conditions.")},
    {"No legacy sessions enrichment columns or companion tables are available", QT_TRANSLATE_NOOP("ClinicalText", "No legacy sessions enrichment columns or companion tables are available")},
    {"No physiological data detected", QT_TRANSLATE_NOOP("ClinicalText", "No physiological data detected")},
    {"Only HR data available", QT_TRANSLATE_NOOP("ClinicalText", "Only HR data available")},
    {"Overall interpretive confidence is low, so recommendations should be treated as provisional and confirmed under cleaner recording conditions.", QT_TRANSLATE_NOOP("ClinicalText", "Overall interpretive confidence is low, so recommendations should be treated as provisional and confirmed under cleaner recording conditions.")},
    {"Overall signal reliability is acceptable for physiological interpretation.", QT_TRANSLATE_NOOP("ClinicalText", "Overall signal reliability is acceptable for physiological interpretation.")},
    {"Partial Data", QT_TRANSLATE_NOOP("ClinicalText", "Partial Data")},
    {"Primary next-step recommendations: %1.", QT_TRANSLATE_NOOP("ClinicalText", "Primary next-step recommendations: %1.")},
    {"Processing legacy session %1", QT_TRANSLATE_NOOP("ClinicalText", "Processing legacy session %1")},
    {"Proxy-level affective estimates from face_tracking_helper.", QT_TRANSLATE_NOOP("ClinicalText", "Proxy-level affective estimates from face_tracking_helper.")},
    {"RMSSD/HRV", QT_TRANSLATE_NOOP("ClinicalText", "RMSSD/HRV")},
    {"Raw quality=%1, BVP quality=%2, GSR quality=%3, respiration quality=%4, temperature quality=%5, artifact ratio=%6, fake ratio=%7.", QT_TRANSLATE_NOOP("ClinicalText", "Raw quality=%1, BVP quality=%2, GSR quality=%3, respiration quality=%4, temperature quality=%5, artifact ratio=%6, fake ratio=%7.")},
    {"Recent sessions show a volatile longitudinal pattern, so trend interpretation should remain conservative until the next one to two recordings confirm direction.", QT_TRANSLATE_NOOP("ClinicalText", "Recent sessions show a volatile longitudinal pattern, so trend interpretation should remain conservative until the next one to two recordings confirm direction.")},
    {"Respiration was not measured", QT_TRANSLATE_NOOP("ClinicalText", "Respiration was not measured")},
    {"Respiratory regularity", QT_TRANSLATE_NOOP("ClinicalText", "Respiratory regularity")},
    {"Respiratory regularity remains weak; the next session should emphasize breathing regulation or paced breathing support.", QT_TRANSLATE_NOOP("ClinicalText", "Respiratory regularity remains weak; the next session should emphasize breathing regulation or paced breathing support.")},
    {"Respiratory regularity scored %1 with an estimated breathing rate of %2 breaths/min", QT_TRANSLATE_NOOP("ClinicalText", "Respiratory regularity scored %1 with an estimated breathing rate of %2 breaths/min")},
    {"Review session conditions", QT_TRANSLATE_NOOP("ClinicalText", "Review session conditions")},
    {"Rolled back clinical processing for legacy session %1", QT_TRANSLATE_NOOP("ClinicalText", "Rolled back clinical processing for legacy session %1")},
    {"SQLite error: ", QT_TRANSLATE_NOOP("ClinicalText", "SQLite error: ")},
    {"Session %1 enriched: fields_written=%2 run_row=%3 progression_row=%4", QT_TRANSLATE_NOOP("ClinicalText", "Session %1 enriched: fields_written=%2 run_row=%3 progression_row=%4")},
    {"Session %1 enrichment failed: %2", QT_TRANSLATE_NOOP("ClinicalText", "Session %1 enrichment failed: %2")},
    {"Session %1 enrichment succeeded without a session-row update; skipped=%2", QT_TRANSLATE_NOOP("ClinicalText", "Session %1 enrichment succeeded without a session-row update; skipped=%2")},
    {"Session %1 lookup failed", QT_TRANSLATE_NOOP("ClinicalText", "Session %1 lookup failed")},
    {"Session %1 skipped because no supported enrichment targets are available", QT_TRANSLATE_NOOP("ClinicalText", "Session %1 skipped because no supported enrichment targets are available")},
    {"Session completed with valid HR and HRV data. No interpretation applied in Stage 5.", QT_TRANSLATE_NOOP("ClinicalText", "Session completed with valid HR and HRV data. No interpretation applied in Stage 5.")},
    {"Session duration was below the minimum Stage 5 validity threshold. No clinical interpretation was applied.", QT_TRANSLATE_NOOP("ClinicalText", "Session duration was below the minimum Stage 5 validity threshold. No clinical interpretation was applied.")},
    {"Session ended without usable HR or HRV data. Stage 5 marked the session as poor data quality without further interpretation.", QT_TRANSLATE_NOOP("ClinicalText", "Session ended without usable HR or HRV data. Stage 5 marked the session as poor data quality without further interpretation.")},
    {"Session too short", QT_TRANSLATE_NOOP("ClinicalText", "Session too short")},
    {"Short Session", QT_TRANSLATE_NOOP("ClinicalText", "Short Session")},
    {"Skipping session %1 because database is unavailable", QT_TRANSLATE_NOOP("ClinicalText", "Skipping session %1 because database is unavailable")},
    {"Temperature", QT_TRANSLATE_NOOP("ClinicalText", "Temperature")},
    {"The current protocol can be repeated to confirm that the favorable pattern remains reproducible.", QT_TRANSLATE_NOOP("ClinicalText", "The current protocol can be repeated to confirm that the favorable pattern remains reproducible.")},
    {"The current session does not require a specialized next-session intervention beyond routine confirmation and signal-quality maintenance.", QT_TRANSLATE_NOOP("ClinicalText", "The current session does not require a specialized next-session intervention beyond routine confirmation and signal-quality maintenance.")},
    {"The end-session physiologic pattern worsened; consider a calmer preparation phase and a slightly longer stabilization period before challenge.", QT_TRANSLATE_NOOP("ClinicalText", "The end-session physiologic pattern worsened; consider a calmer preparation phase and a slightly longer stabilization period before challenge.")},
    {"The post-session analysis indicates a largely stable physiologic state across the session.", QT_TRANSLATE_NOOP("ClinicalText", "The post-session analysis indicates a largely stable physiologic state across the session.")},
    {"The post-session analysis indicates a mild physiologic improvement pattern.", QT_TRANSLATE_NOOP("ClinicalText", "The post-session analysis indicates a mild physiologic improvement pattern.")},
    {"The post-session analysis indicates a mixed physiologic response with improvement in some domains and deterioration or non-improvement in others.", QT_TRANSLATE_NOOP("ClinicalText", "The post-session analysis indicates a mixed physiologic response with improvement in some domains and deterioration or non-improvement in others.")},
    {"The post-session analysis indicates a moderate physiologic improvement pattern.", QT_TRANSLATE_NOOP("ClinicalText", "The post-session analysis indicates a moderate physiologic improvement pattern.")},
    {"The post-session analysis indicates a strong physiologic improvement pattern.", QT_TRANSLATE_NOOP("ClinicalText", "The post-session analysis indicates a strong physiologic improvement pattern.")},
    {"The post-session analysis indicates an overall worsening physiologic pattern by the end of the session.", QT_TRANSLATE_NOOP("ClinicalText", "The post-session analysis indicates an overall worsening physiologic pattern by the end of the session.")},
    {"The post-session analysis remains inconclusive because the available evidence is incomplete, weak, or internally conflicting.", QT_TRANSLATE_NOOP("ClinicalText", "The post-session analysis remains inconclusive because the available evidence is incomplete, weak, or internally conflicting.")},
    {"The response pattern is mixed across autonomic markers; repeatability should be checked with a longer baseline and similar protocol.", QT_TRANSLATE_NOOP("ClinicalText", "The response pattern is mixed across autonomic markers; repeatability should be checked with a longer baseline and similar protocol.")},
    {"Treat the physiological interpretation as provisional until BVP reliability and fake-window burden improve.", QT_TRANSLATE_NOOP("ClinicalText", "Treat the physiological interpretation as provisional until BVP reliability and fake-window burden improve.")},
    {"Unable to open legacy sessions DB for enrichment", QT_TRANSLATE_NOOP("ClinicalText", "Unable to open legacy sessions DB for enrichment")},
    {"Unable to resolve clinical session for legacy session %1", QT_TRANSLATE_NOOP("ClinicalText", "Unable to resolve clinical session for legacy session %1")},
    {"Unable to resolve patient for legacy customer %1", QT_TRANSLATE_NOOP("ClinicalText", "Unable to resolve patient for legacy customer %1")},
    {"Unhandled exception while processing legacy session %1", QT_TRANSLATE_NOOP("ClinicalText", "Unhandled exception while processing legacy session %1")},
    {"Valid Data", QT_TRANSLATE_NOOP("ClinicalText", "Valid Data")},
    {"active", QT_TRANSLATE_NOOP("ClinicalText", "Active")},
    {"analysis_reliability_label", QT_TRANSLATE_NOOP("ClinicalText", "Analysis reliability label")},
    {"analysis_version", QT_TRANSLATE_NOOP("ClinicalText", "Analysis version")},
    {"answer_count", QT_TRANSLATE_NOOP("ClinicalText", "Answer count")},
    {"archived", QT_TRANSLATE_NOOP("ClinicalText", "Archived")},
    {"arousal", QT_TRANSLATE_NOOP("ClinicalText", "Arousal")},
    {"artifact_ratio", QT_TRANSLATE_NOOP("ClinicalText", "Artifact ratio")},
    {"blink", QT_TRANSLATE_NOOP("ClinicalText", "Blink")},
    {"bpheg", QT_TRANSLATE_NOOP("ClinicalText", "Bpheg")},
    {"breathing_regulation", QT_TRANSLATE_NOOP("ClinicalText", "Breathing regulation")},
    {"bvp", QT_TRANSLATE_NOOP("ClinicalText", "BVP")},
    {"bvp_quality_score", QT_TRANSLATE_NOOP("ClinicalText", "BVP quality score")},
    {"clinical_findings_text", QT_TRANSLATE_NOOP("ClinicalText", "Clinical findings text")},
    {"co2", QT_TRANSLATE_NOOP("ClinicalText", "CO2")},
    {"commit_failed", QT_TRANSLATE_NOOP("ClinicalText", "Commit failed")},
    {"comparison", QT_TRANSLATE_NOOP("ClinicalText", "Comparison")},
    {"completed", QT_TRANSLATE_NOOP("ClinicalText", "Completed")},
    {"completed_no_interpretation", QT_TRANSLATE_NOOP("ClinicalText", "Completed no interpretation")},
    {"confidence", QT_TRANSLATE_NOOP("ClinicalText", "Confidence")},
    {"confidence_adjusted", QT_TRANSLATE_NOOP("ClinicalText", "Confidence adjusted")},
    {"confirm_improvement", QT_TRANSLATE_NOOP("ClinicalText", "Confirm improvement")},
    {"confirm_repeatability", QT_TRANSLATE_NOOP("ClinicalText", "Confirm repeatability")},
    {"consistency", QT_TRANSLATE_NOOP("ClinicalText", "Consistency")},
    {"coverage", QT_TRANSLATE_NOOP("ClinicalText", "Coverage")},
    {"data_improvement_note", QT_TRANSLATE_NOOP("ClinicalText", "Data improvement note")},
    {"data_quality", QT_TRANSLATE_NOOP("ClinicalText", "Data quality")},
    {"db_open_failed", QT_TRANSLATE_NOOP("ClinicalText", "Db open failed")},
    {"declining_data_quality", QT_TRANSLATE_NOOP("ClinicalText", "Declining data quality")},
    {"degraded", QT_TRANSLATE_NOOP("ClinicalText", "Degraded")},
    {"degraded_no_modalities", QT_TRANSLATE_NOOP("ClinicalText", "Degraded no modalities")},
    {"degraded_reason", QT_TRANSLATE_NOOP("ClinicalText", "Degraded reason")},
    {"denied", QT_TRANSLATE_NOOP("ClinicalText", "Denied")},
    {"detection_confidence", QT_TRANSLATE_NOOP("ClinicalText", "Detection confidence")},
    {"down", QT_TRANSLATE_NOOP("ClinicalText", "Down")},
    {"duplicate_derived_time_count", QT_TRANSLATE_NOOP("ClinicalText", "Duplicate derived time count")},
    {"duplicate_raw_time_count", QT_TRANSLATE_NOOP("ClinicalText", "Duplicate raw time count")},
    {"duration_seconds", QT_TRANSLATE_NOOP("ClinicalText", "Duration seconds")},
    {"ended_at", QT_TRANSLATE_NOOP("ClinicalText", "Ended at")},
    {"engagement", QT_TRANSLATE_NOOP("ClinicalText", "Engagement")},
    {"engine_name", QT_TRANSLATE_NOOP("ClinicalText", "Engine name")},
    {"engine_version", QT_TRANSLATE_NOOP("ClinicalText", "Engine version")},
    {"excellent", QT_TRANSLATE_NOOP("ClinicalText", "Excellent")},
    {"extend_session_duration", QT_TRANSLATE_NOOP("ClinicalText", "Extend session duration")},
    {"eye_openness", QT_TRANSLATE_NOOP("ClinicalText", "Eye openness")},
    {"face_jsonl_exists", QT_TRANSLATE_NOOP("ClinicalText", "Face jsonl exists")},
    {"face_present", QT_TRANSLATE_NOOP("ClinicalText", "Face present")},
    {"face_quality", QT_TRANSLATE_NOOP("ClinicalText", "Face quality")},
    {"face_tracking_helper", QT_TRANSLATE_NOOP("ClinicalText", "Face tracking helper")},
    {"fair", QT_TRANSLATE_NOOP("ClinicalText", "Fair")},
    {"fake", QT_TRANSLATE_NOOP("ClinicalText", "Fake")},
    {"fake_data_ratio", QT_TRANSLATE_NOOP("ClinicalText", "Fake data ratio")},
    {"false", QT_TRANSLATE_NOOP("ClinicalText", "No")},
    {"first_scored_session", QT_TRANSLATE_NOOP("ClinicalText", "First scored session")},
    {"first_session", QT_TRANSLATE_NOOP("ClinicalText", "First session")},
    {"flat_trend", QT_TRANSLATE_NOOP("ClinicalText", "Flat trend")},
    {"frame_count", QT_TRANSLATE_NOOP("ClinicalText", "Frame count")},
    {"good", QT_TRANSLATE_NOOP("ClinicalText", "Good")},
    {"granted", QT_TRANSLATE_NOOP("ClinicalText", "Granted")},
    {"gsr", QT_TRANSLATE_NOOP("ClinicalText", "GSR")},
    {"gsr_baseline_avg", QT_TRANSLATE_NOOP("ClinicalText", "GSR baseline avg")},
    {"gsr_delta_abs", QT_TRANSLATE_NOOP("ClinicalText", "GSR delta abs")},
    {"gsr_delta_pct", QT_TRANSLATE_NOOP("ClinicalText", "GSR delta pct")},
    {"gsr_end_avg", QT_TRANSLATE_NOOP("ClinicalText", "GSR end avg")},
    {"gsr_quality_score", QT_TRANSLATE_NOOP("ClinicalText", "GSR quality score")},
    {"gsr_trend_label", QT_TRANSLATE_NOOP("ClinicalText", "GSR trend label")},
    {"hf_peak", QT_TRANSLATE_NOOP("ClinicalText", "HF peak")},
    {"hf_power", QT_TRANSLATE_NOOP("ClinicalText", "HF power")},
    {"hf_power_nu", QT_TRANSLATE_NOOP("ClinicalText", "HF power (normalized units)")},
    {"hf_power_prcnt", QT_TRANSLATE_NOOP("ClinicalText", "HF power prcnt")},
    {"high", QT_TRANSLATE_NOOP("ClinicalText", "High")},
    {"history_count", QT_TRANSLATE_NOOP("ClinicalText", "History count")},
    {"hr_baseline_avg", QT_TRANSLATE_NOOP("ClinicalText", "HR baseline avg")},
    {"hr_delta_abs", QT_TRANSLATE_NOOP("ClinicalText", "HR delta abs")},
    {"hr_delta_pct", QT_TRANSLATE_NOOP("ClinicalText", "HR delta pct")},
    {"hr_end_avg", QT_TRANSLATE_NOOP("ClinicalText", "HR end avg")},
    {"hr_raw", QT_TRANSLATE_NOOP("ClinicalText", "HR raw")},
    {"hr_trend_label", QT_TRANSLATE_NOOP("ClinicalText", "HR trend label")},
    {"hrv_trend_label", QT_TRANSLATE_NOOP("ClinicalText", "HRV trend label")},
    {"improve_signal_quality", QT_TRANSLATE_NOOP("ClinicalText", "Improve signal quality")},
    {"improved", QT_TRANSLATE_NOOP("ClinicalText", "Improved")},
    {"improved_vs_previous", QT_TRANSLATE_NOOP("ClinicalText", "Improved vs previous")},
    {"improvement", QT_TRANSLATE_NOOP("ClinicalText", "Improvement")},
    {"improving_data_quality", QT_TRANSLATE_NOOP("ClinicalText", "Improving data quality")},
    {"inactive", QT_TRANSLATE_NOOP("ClinicalText", "Inactive")},
    {"inconclusive", QT_TRANSLATE_NOOP("ClinicalText", "Inconclusive")},
    {"inconclusive_vs_previous", QT_TRANSLATE_NOOP("ClinicalText", "Inconclusive vs previous")},
    {"increase_baseline_duration", QT_TRANSLATE_NOOP("ClinicalText", "Increase baseline duration")},
    {"increased_reactivity", QT_TRANSLATE_NOOP("ClinicalText", "Increased reactivity")},
    {"insufficient_history", QT_TRANSLATE_NOOP("ClinicalText", "Insufficient history")},
    {"interval", QT_TRANSLATE_NOOP("ClinicalText", "Interval")},
    {"invalid", QT_TRANSLATE_NOOP("ClinicalText", "Invalid")},
    {"invalid_session", QT_TRANSLATE_NOOP("ClinicalText", "Invalid session")},
    {"irregular", QT_TRANSLATE_NOOP("ClinicalText", "Irregular")},
    {"label", QT_TRANSLATE_NOOP("ClinicalText", "Label")},
    {"labels", QT_TRANSLATE_NOOP("ClinicalText", "Labels")},
    {"legacy_customer_id", QT_TRANSLATE_NOOP("ClinicalText", "Legacy customer id")},
    {"legacy_session_id", QT_TRANSLATE_NOOP("ClinicalText", "Legacy session id")},
    {"less_data", QT_TRANSLATE_NOOP("ClinicalText", "Less data")},
    {"lf_div_hf", QT_TRANSLATE_NOOP("ClinicalText", "LF/HF ratio")},
    {"lf_hf_baseline_avg", QT_TRANSLATE_NOOP("ClinicalText", "LF HF baseline avg")},
    {"lf_hf_delta_abs", QT_TRANSLATE_NOOP("ClinicalText", "LF HF delta abs")},
    {"lf_hf_delta_pct", QT_TRANSLATE_NOOP("ClinicalText", "LF HF delta pct")},
    {"lf_hf_end_avg", QT_TRANSLATE_NOOP("ClinicalText", "LF HF end avg")},
    {"lf_peak", QT_TRANSLATE_NOOP("ClinicalText", "LF peak")},
    {"lf_power", QT_TRANSLATE_NOOP("ClinicalText", "LF power")},
    {"lf_power_nu", QT_TRANSLATE_NOOP("ClinicalText", "LF power (normalized units)")},
    {"lf_power_prcnt", QT_TRANSLATE_NOOP("ClinicalText", "LF power prcnt")},
    {"limited_analysis", QT_TRANSLATE_NOOP("ClinicalText", "Limited analysis")},
    {"low", QT_TRANSLATE_NOOP("ClinicalText", "Low")},
    {"mean_rr", QT_TRANSLATE_NOOP("ClinicalText", "Mean rr")},
    {"medium", QT_TRANSLATE_NOOP("ClinicalText", "Medium")},
    {"medium_high", QT_TRANSLATE_NOOP("ClinicalText", "Medium high")},
    {"metrics", QT_TRANSLATE_NOOP("ClinicalText", "Metrics")},
    {"mild_improvement", QT_TRANSLATE_NOOP("ClinicalText", "Mild improvement")},
    {"missing_channels", QT_TRANSLATE_NOOP("ClinicalText", "Missing channels")},
    {"mixed", QT_TRANSLATE_NOOP("ClinicalText", "Mixed")},
    {"mixed_response_review", QT_TRANSLATE_NOOP("ClinicalText", "Mixed response review")},
    {"mixed_vs_previous", QT_TRANSLATE_NOOP("ClinicalText", "Mixed vs previous")},
    {"mode", QT_TRANSLATE_NOOP("ClinicalText", "Mode")},
    {"moderate_improvement", QT_TRANSLATE_NOOP("ClinicalText", "Moderate improvement")},
    {"monitor_mixed_response", QT_TRANSLATE_NOOP("ClinicalText", "Monitor mixed response")},
    {"more_data", QT_TRANSLATE_NOOP("ClinicalText", "More data")},
    {"more_regular", QT_TRANSLATE_NOOP("ClinicalText", "More regular")},
    {"mouth_activity", QT_TRANSLATE_NOOP("ClinicalText", "Mouth activity")},
    {"negative_trend", QT_TRANSLATE_NOOP("ClinicalText", "Negative trend")},
    {"next_session_focus", QT_TRANSLATE_NOOP("ClinicalText", "Next session focus")},
    {"nn50", QT_TRANSLATE_NOOP("ClinicalText", "Nn50")},
    {"no", QT_TRANSLATE_NOOP("ClinicalText", "No")},
    {"no_supported_targets", QT_TRANSLATE_NOOP("ClinicalText", "No supported targets")},
    {"not available", QT_TRANSLATE_NOOP("ClinicalText", "Not available")},
    {"orvane_face_v1", QT_TRANSLATE_NOOP("ClinicalText", "Orvane face v1")},
    {"overall", QT_TRANSLATE_NOOP("ClinicalText", "Overall")},
    {"physiology", QT_TRANSLATE_NOOP("ClinicalText", "Physiology")},
    {"pitch", QT_TRANSLATE_NOOP("ClinicalText", "Pitch")},
    {"poor", QT_TRANSLATE_NOOP("ClinicalText", "Poor")},
    {"poor_data_quality", QT_TRANSLATE_NOOP("ClinicalText", "Poor data quality")},
    {"positive_trend", QT_TRANSLATE_NOOP("ClinicalText", "Positive trend")},
    {"post_analysis_completed", QT_TRANSLATE_NOOP("ClinicalText", "Post analysis completed")},
    {"post_analysis_datetime", QT_TRANSLATE_NOOP("ClinicalText", "Post analysis datetime")},
    {"post_analysis_error", QT_TRANSLATE_NOOP("ClinicalText", "Post analysis error")},
    {"post_analysis_version", QT_TRANSLATE_NOOP("ClinicalText", "Post analysis version")},
    {"pres", QT_TRANSLATE_NOOP("ClinicalText", "Pres")},
    {"pres2", QT_TRANSLATE_NOOP("ClinicalText", "Pres2")},
    {"pres3", QT_TRANSLATE_NOOP("ClinicalText", "Pres3")},
    {"primary_labels", QT_TRANSLATE_NOOP("ClinicalText", "Primary labels")},
    {"prioritize_breathing_regulation", QT_TRANSLATE_NOOP("ClinicalText", "Prioritize breathing regulation")},
    {"progression_label", QT_TRANSLATE_NOOP("ClinicalText", "Progression label")},
    {"protocol_continuation", QT_TRANSLATE_NOOP("ClinicalText", "Protocol continuation")},
    {"pulse", QT_TRANSLATE_NOOP("ClinicalText", "Pulse")},
    {"pulse_row_count", QT_TRANSLATE_NOOP("ClinicalText", "Pulse row count")},
    {"quality", QT_TRANSLATE_NOOP("ClinicalText", "Quality")},
    {"question_count", QT_TRANSLATE_NOOP("ClinicalText", "Question count")},
    {"raw_camera_file_exists", QT_TRANSLATE_NOOP("ClinicalText", "Raw camera file exists")},
    {"raw_packet_count", QT_TRANSLATE_NOOP("ClinicalText", "Raw packet count")},
    {"raw_session_artifact", QT_TRANSLATE_NOOP("ClinicalText", "Raw session artifact")},
    {"raw_signal_file_exists", QT_TRANSLATE_NOOP("ClinicalText", "Raw signal file exists")},
    {"raw_signal_quality_score", QT_TRANSLATE_NOOP("ClinicalText", "Raw signal quality score")},
    {"recommendation_json", QT_TRANSLATE_NOOP("ClinicalText", "Recommendation JSON")},
    {"recommendation_summary_detailed", QT_TRANSLATE_NOOP("ClinicalText", "Recommendation summary detailed")},
    {"recommendation_summary_short", QT_TRANSLATE_NOOP("ClinicalText", "Recommendation summary short")},
    {"recommendations", QT_TRANSLATE_NOOP("ClinicalText", "Recommendations")},
    {"reduced_reactivity", QT_TRANSLATE_NOOP("ClinicalText", "Reduced reactivity")},
    {"regulation", QT_TRANSLATE_NOOP("ClinicalText", "Regulation")},
    {"relative_time_ms", QT_TRANSLATE_NOOP("ClinicalText", "Relative time ms")},
    {"relaxation", QT_TRANSLATE_NOOP("ClinicalText", "Relaxation")},
    {"reliability_label", QT_TRANSLATE_NOOP("ClinicalText", "Reliability label")},
    {"repeat_same_protocol", QT_TRANSLATE_NOOP("ClinicalText", "Repeat same protocol")},
    {"resp", QT_TRANSLATE_NOOP("ClinicalText", "Resp")},
    {"resp2", QT_TRANSLATE_NOOP("ClinicalText", "Resp2")},
    {"resp_baseline_avg", QT_TRANSLATE_NOOP("ClinicalText", "Resp baseline avg")},
    {"resp_end_avg", QT_TRANSLATE_NOOP("ClinicalText", "Resp end avg")},
    {"resp_quality_score", QT_TRANSLATE_NOOP("ClinicalText", "Resp quality score")},
    {"resp_rate_avg", QT_TRANSLATE_NOOP("ClinicalText", "Resp rate avg")},
    {"resp_regularity_score", QT_TRANSLATE_NOOP("ClinicalText", "Resp regularity score")},
    {"resp_trend_label", QT_TRANSLATE_NOOP("ClinicalText", "Resp trend label")},
    {"review_persistent_low_confidence", QT_TRANSLATE_NOOP("ClinicalText", "Review persistent low confidence")},
    {"revoked", QT_TRANSLATE_NOOP("ClinicalText", "Revoked")},
    {"rmssd", QT_TRANSLATE_NOOP("ClinicalText", "RMSSD")},
    {"rmssd_baseline_avg", QT_TRANSLATE_NOOP("ClinicalText", "RMSSD baseline avg")},
    {"rmssd_delta_abs", QT_TRANSLATE_NOOP("ClinicalText", "RMSSD delta abs")},
    {"rmssd_delta_pct", QT_TRANSLATE_NOOP("ClinicalText", "RMSSD delta pct")},
    {"rmssd_end_avg", QT_TRANSLATE_NOOP("ClinicalText", "RMSSD end avg")},
    {"roll", QT_TRANSLATE_NOOP("ClinicalText", "Roll")},
    {"rolling_trend_label", QT_TRANSLATE_NOOP("ClinicalText", "Rolling trend label")},
    {"runtime_exact_raw_and_camera", QT_TRANSLATE_NOOP("ClinicalText", "Runtime exact raw and camera")},
    {"runtime_exact_raw_only", QT_TRANSLATE_NOOP("ClinicalText", "Runtime exact raw only")},
    {"same_quality", QT_TRANSLATE_NOOP("ClinicalText", "Same quality")},
    {"schema_version", QT_TRANSLATE_NOOP("ClinicalText", "Schema version")},
    {"score", QT_TRANSLATE_NOOP("ClinicalText", "Score")},
    {"sdnn", QT_TRANSLATE_NOOP("ClinicalText", "SDNN")},
    {"sdnn_baseline_avg", QT_TRANSLATE_NOOP("ClinicalText", "SDNN baseline avg")},
    {"sdnn_delta_abs", QT_TRANSLATE_NOOP("ClinicalText", "SDNN delta abs")},
    {"sdnn_delta_pct", QT_TRANSLATE_NOOP("ClinicalText", "SDNN delta pct")},
    {"sdnn_end_avg", QT_TRANSLATE_NOOP("ClinicalText", "SDNN end avg")},
    {"secondary_notes", QT_TRANSLATE_NOOP("ClinicalText", "Secondary notes")},
    {"sensor_setup", QT_TRANSLATE_NOOP("ClinicalText", "Sensor setup")},
    {"session_confidence_label", QT_TRANSLATE_NOOP("ClinicalText", "Session confidence label")},
    {"session_confidence_score", QT_TRANSLATE_NOOP("ClinicalText", "Session confidence score")},
    {"session_not_found", QT_TRANSLATE_NOOP("ClinicalText", "Session not found")},
    {"session_outcome_label", QT_TRANSLATE_NOOP("ClinicalText", "Session outcome label")},
    {"session_post_analysis_runs", QT_TRANSLATE_NOOP("ClinicalText", "Session post analysis runs")},
    {"session_progression_metrics", QT_TRANSLATE_NOOP("ClinicalText", "Session progression metrics")},
    {"session_quality_score", QT_TRANSLATE_NOOP("ClinicalText", "Session quality score")},
    {"session_review", QT_TRANSLATE_NOOP("ClinicalText", "Session review")},
    {"session_score_confidence_adjusted", QT_TRANSLATE_NOOP("ClinicalText", "Session score confidence adjusted")},
    {"session_score_data_quality", QT_TRANSLATE_NOOP("ClinicalText", "Session score data quality")},
    {"session_score_label", QT_TRANSLATE_NOOP("ClinicalText", "Session score label")},
    {"session_score_physiology", QT_TRANSLATE_NOOP("ClinicalText", "Session score physiology")},
    {"session_score_regulation", QT_TRANSLATE_NOOP("ClinicalText", "Session score regulation")},
    {"session_score_relaxation", QT_TRANSLATE_NOOP("ClinicalText", "Session score relaxation")},
    {"session_score_stability", QT_TRANSLATE_NOOP("ClinicalText", "Session score stability")},
    {"session_score_total", QT_TRANSLATE_NOOP("ClinicalText", "Session score total")},
    {"session_state_change_label", QT_TRANSLATE_NOOP("ClinicalText", "Session state change label")},
    {"sessions", QT_TRANSLATE_NOOP("ClinicalText", "Sessions")},
    {"signal_findings_text", QT_TRANSLATE_NOOP("ClinicalText", "Signal findings text")},
    {"slightly_improved_vs_previous", QT_TRANSLATE_NOOP("ClinicalText", "Slightly improved vs previous")},
    {"stability", QT_TRANSLATE_NOOP("ClinicalText", "Stability")},
    {"stabilization_first", QT_TRANSLATE_NOOP("ClinicalText", "Stabilization first")},
    {"stabilize_longitudinal_pattern", QT_TRANSLATE_NOOP("ClinicalText", "Stabilize longitudinal pattern")},
    {"stable", QT_TRANSLATE_NOOP("ClinicalText", "Stable")},
    {"stable_vs_previous", QT_TRANSLATE_NOOP("ClinicalText", "Stable vs previous")},
    {"started_at", QT_TRANSLATE_NOOP("ClinicalText", "Started at")},
    {"stress", QT_TRANSLATE_NOOP("ClinicalText", "Stress")},
    {"strong_improvement", QT_TRANSLATE_NOOP("ClinicalText", "Strong improvement")},
    {"success_path_null", QT_TRANSLATE_NOOP("ClinicalText", "Success path null")},
    {"summaries", QT_TRANSLATE_NOOP("ClinicalText", "Summaries")},
    {"summary_detailed", QT_TRANSLATE_NOOP("ClinicalText", "Summary detailed")},
    {"summary_json", QT_TRANSLATE_NOOP("ClinicalText", "Summary JSON")},
    {"summary_short", QT_TRANSLATE_NOOP("ClinicalText", "Summary short")},
    {"technical_findings_text", QT_TRANSLATE_NOOP("ClinicalText", "Technical findings text")},
    {"temp", QT_TRANSLATE_NOOP("ClinicalText", "Temp")},
    {"temp_baseline_avg", QT_TRANSLATE_NOOP("ClinicalText", "Temp baseline avg")},
    {"temp_delta_abs", QT_TRANSLATE_NOOP("ClinicalText", "Temp delta abs")},
    {"temp_delta_pct", QT_TRANSLATE_NOOP("ClinicalText", "Temp delta pct")},
    {"temp_end_avg", QT_TRANSLATE_NOOP("ClinicalText", "Temp end avg")},
    {"temp_quality_score", QT_TRANSLATE_NOOP("ClinicalText", "Temp quality score")},
    {"temp_trend_label", QT_TRANSLATE_NOOP("ClinicalText", "Temp trend label")},
    {"total", QT_TRANSLATE_NOOP("ClinicalText", "Total")},
    {"tracking_quality", QT_TRANSLATE_NOOP("ClinicalText", "Tracking quality")},
    {"transaction_begin_failed", QT_TRANSLATE_NOOP("ClinicalText", "Transaction begin failed")},
    {"true", QT_TRANSLATE_NOOP("ClinicalText", "Yes")},
    {"unknown", QT_TRANSLATE_NOOP("ClinicalText", "Unknown")},
    {"unreliable", QT_TRANSLATE_NOOP("ClinicalText", "Unreliable")},
    {"unsupported", QT_TRANSLATE_NOOP("ClinicalText", "Unsupported")},
    {"valence", QT_TRANSLATE_NOOP("ClinicalText", "Valence")},
    {"valid_session", QT_TRANSLATE_NOOP("ClinicalText", "Valid session")},
    {"very_good", QT_TRANSLATE_NOOP("ClinicalText", "Very good")},
    {"very_low", QT_TRANSLATE_NOOP("ClinicalText", "Very low")},
    {"very_poor", QT_TRANSLATE_NOOP("ClinicalText", "Very poor")},
    {"vlf_peak", QT_TRANSLATE_NOOP("ClinicalText", "Vlf peak")},
    {"vlf_power", QT_TRANSLATE_NOOP("ClinicalText", "Vlf power")},
    {"vlf_power_prcnt", QT_TRANSLATE_NOOP("ClinicalText", "Vlf power prcnt")},
    {"volatile_trend", QT_TRANSLATE_NOOP("ClinicalText", "Volatile trend")},
    {"vs_previous_confidence_delta", QT_TRANSLATE_NOOP("ClinicalText", "Vs previous confidence delta")},
    {"vs_previous_gsr_delta", QT_TRANSLATE_NOOP("ClinicalText", "Vs previous GSR delta")},
    {"vs_previous_hr_delta", QT_TRANSLATE_NOOP("ClinicalText", "Vs previous HR delta")},
    {"vs_previous_outcome_label", QT_TRANSLATE_NOOP("ClinicalText", "Vs previous outcome label")},
    {"vs_previous_resp_regularity_delta", QT_TRANSLATE_NOOP("ClinicalText", "Vs previous resp regularity delta")},
    {"vs_previous_rmssd_delta", QT_TRANSLATE_NOOP("ClinicalText", "Vs previous RMSSD delta")},
    {"vs_previous_score_delta", QT_TRANSLATE_NOOP("ClinicalText", "Vs previous score delta")},
    {"worsened", QT_TRANSLATE_NOOP("ClinicalText", "Worsened")},
    {"worsened_vs_previous", QT_TRANSLATE_NOOP("ClinicalText", "Worsened vs previous")},
    {"write_failed", QT_TRANSLATE_NOOP("ClinicalText", "Write failed")},
    {"yaw", QT_TRANSLATE_NOOP("ClinicalText", "Yaw")},
    {"yes", QT_TRANSLATE_NOOP("ClinicalText", "Yes")},
};

// Depths 0 to 32 are worked on, and depth 33 returns its text unchanged. Every nested call gets a
// shorter text, so the recursion would end anyway, but it could go deep: 40 full stops lose one
// per level, and the limit stops that with 7 left.
constexpr int kMaxDepth = 32;

// The context has to be the same "ClinicalText" that the table gives to QT_TRANSLATE_NOOP, or no
// translation is found. In that case Qt returns the source itself, so the English text is shown.
// Nothing is cached, so a translator installed later counts from the next call.
QString Translate(const char* source)
{
    return QCoreApplication::translate("ClinicalText", source);
}

// A table entry with placeholders, made ready to recognise a finished text and take the values
// back out of it. Group n + 1 of regex belongs to placeholders[n]. For the source "%1 (Rule %2)"
// the list is 1, 2, and a stored "Respiration was not measured (Rule R7)" gives the values
// "Respiration was not measured" and "R7".
struct Pattern
{
    QString sourceText;
    QRegularExpression regex;
    // Placeholder numbers in the order they stand in the source, which need not be counting order;
    // displayImpl uses them to file each captured value under its number.
    QList<int> placeholders;
    const char* source = nullptr;
};

// "%10" is placeholder 10, never placeholder 1 followed by a zero.
const QRegularExpression& PlaceholderFinder()
{
    // The first digit may not be 0, so "%0" and a lone "%" are left alone. In "%2%" it matches
    // "%2" and leaves the second percent sign as ordinary text, which CaptureGroup then looks for.
    // The English sources and the translations are both read with it, so they follow one
    // placeholder syntax.
    static const QRegularExpression finder(QStringLiteral("%([1-9][0-9]*)"));
    return finder;
}

// Recognises a value that is nothing but a number, with an optional sign, decimals and percent
// sign, such as "-3" or "12.5%". Values like "5 breaths", ".5" or "1,200" do not count.
const QRegularExpression& PlainNumber()
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(?:\\.[0-9]+)?%?$"));
    return number;
}

// Chooses what a placeholder may stand for, as one capturing group. The choice has to be narrow,
// since free text between fixed words can match at the wrong place. text is the whole source and
// end the position just after the placeholder, so the tests can look at what follows it. Inner
// groups are written "(?:" because a second capturing group would shift the numbering that
// displayImpl relies on.
QString CaptureGroup(const QString& text, int placeholder, int end)
{
    // Beginnings of the findings that consist of one clause. A new source of that kind needs its
    // beginning here, or its first value may run over several clauses. "%1 showed " covers four of
    // the present entries.
    static const char* const subjects[] = {"%1 remained broadly", "%1 increased by", "%1 decreased by",
                                           "%1 showed ", "%1 trend was classified", "%1 could not be interpreted"};
    // The value may not contain ; . ! ? or a line break. Take "Heart rate decreased by 5%;
    // RMSSD/HRV increased by 12%": with free text, "%1 increased by %2%" would match all of it,
    // with "Heart rate decreased by 5%; RMSSD/HRV" as the subject. The excluded semicolon makes
    // the match fail, so displayImpl goes on to split the text at "; " and handles the findings
    // one by one.
    if (placeholder == 1) {
        for (const char* subject : subjects) {
            if (text.startsWith(QLatin1String(subject)))
                return QStringLiteral("([^;.!?\\r\\n]+?)");
        }
    }
    // A percent sign right after the placeholder means that the value is a number: "12", "-3.4",
    // "5." and ".5" fit, "n/a" does not. As the test looks at one character only, two placeholders
    // with nothing between them would also be taken this way, so keep some text between them in a
    // source.
    if (text.mid(end).startsWith(QLatin1Char('%')))
        return QStringLiteral("([+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))");
    // The value has to end in a full stop followed by the space in the source, so it takes a whole
    // sentence. With free text the shortest match would do: for "The post-session analysis
    // indicates a mild physiologic improvement pattern. Heart rate ..." the first value would be
    // just "The", and the rest of the sentence would land in the second. A decimal such as "5.2"
    // does not end the value, as no space follows its point.
    if (placeholder == 1 && text.startsWith(QLatin1String("%1 %2.")))
        return QStringLiteral("([\\s\\S]+?\\.)");
    // Takes any text, line breaks included, but at least one character, so a text with an empty
    // value does not match. The shortest run that lets the rest of the expression match wins.
    return QStringLiteral("([\\s\\S]+?)");
}

// Returns the patterns in table order, which matters because displayImpl takes the first that
// fits. That order follows from the sorted wording, so a new entry with placeholders can get ahead
// of an existing one. The expressions are made from the English source and not from a translation,
// so a change of language needs no rebuild.
const QList<Pattern>& patterns()
{
    // Built by the first caller; C++ makes other threads wait until the list is complete, and from
    // then on it is only read.
    static const QList<Pattern> list = [] {
        QList<Pattern> built;
        for (const Entry& entry : entries) {
            const QString text = QString::fromLatin1(entry.source);
            QRegularExpressionMatchIterator it = PlaceholderFinder().globalMatch(text);
            if (!it.hasNext())
                continue;
            Pattern pattern;
            pattern.sourceText = text;
            pattern.source = entry.source;
            // Grows from left to right as fixed text, group, fixed text and so on, with previous
            // marking the end of the part already used. For "%1 (Rule %2)" the placeholders end at
            // 2 and 11, so the expression is \A, a group, the escaped " (Rule ", a group, the
            // escaped ")" and \z.
            QString expression = QStringLiteral("\\A");
            int previous = 0;
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const int number = m.captured(1).toInt();
                // The fixed text has to be escaped, because sources contain characters such as
                // "(", ")" and "." that have a meaning of their own in an expression.
                expression += QRegularExpression::escape(text.mid(previous, m.capturedStart() - previous));
                expression += CaptureGroup(text, number, m.capturedEnd());
                pattern.placeholders.append(number);
                previous = m.capturedEnd();
            }
            // Adds the text after the last placeholder, which may be empty, and the anchor for the
            // very end. Without the anchor a group that stands last would stop at its shortest
            // match: "%1 Key findings: %2. %3" would catch only the first character of its third
            // value.
            expression += QRegularExpression::escape(text.mid(previous)) + QStringLiteral("\\z");
            pattern.regex = QRegularExpression(expression);
            built.append(pattern);
        }
        return built;
    }();
    return list;
}

// Shared by all callers. Being atomic, it can be set by one thread while another builds a text;
// relaxed order is enough, because no other data depends on it. A text in progress may see the
// change halfway, since the flag is read for each value.
std::atomic<bool> rightToLeftText{false};

bool RightToLeft()
{
    return rightToLeftText.load(std::memory_order_relaxed);
}

// Binary search, so it depends on the order of the stored texts: an entry out of place can be
// missed, and its text would then be treated as unknown. Returns null when no entry has exactly
// this text; otherwise the pointer leads into the static table and stays valid.
const Entry* Find(const QString& text)
{
    // Compares by character code, as the table is sorted, and not by language rules: "HR and HRV
    // data available" comes before "Heart rate", since "R" is less than "e". A comparison that
    // follows the locale or ignores case would break the search.
    const auto less = [](const Entry& entry, const QString& key) { return QString::fromLatin1(entry.stored) < key; };
    const Entry* found = std::lower_bound(std::begin(entries), std::end(entries), text, less);
    // lower_bound gives the first entry that is not less than the text, which need not be a hit.
    // For "goods" that is "granted", and for a text past "yes" it is the end, which may not be
    // read; hence both tests, in this order.
    if (found != std::end(entries) && QString::fromLatin1(found->stored) == text)
        return found;
    return nullptr;
}

// Tries the most exact reading first and loosens step by step: whole entry, pattern, text without
// its final full stop, separate pieces. Each step is reached only when the ones before gave
// nothing, so a sentence that contains commas is not cut up while it can still be recognised
// whole. A result equal to the input is how keyLabel and the full-stop step see that nothing was
// recognised.
QString displayImpl(const QString& text, int depth)
{
    // The empty test also serves the splitting below, which passes an empty piece when a text
    // begins or ends with a separator.
    if (depth > kMaxDepth || text.isEmpty())
        return text;
    // For "valid_session" this gives the translation of "Valid session". Long entries with commas,
    // such as the sentence on "signal-quality constraints, including reduced BVP reliability",
    // depend on being found here, before the text is split at ", ".
    if (const Entry* entry = Find(text))
        return Translate(entry->source);

    // Here "Temperature increased by 2%" is recognised, with "Temperature" as value 1 and "2" as
    // value 2. The first pattern that fits ends the search, and its filled text is not looked up
    // or split again.
    for (const Pattern& pattern : patterns()) {
        const QRegularExpressionMatch match = pattern.regex.match(text);
        if (!match.hasMatch())
            continue;
        // Keyed by placeholder number, because a translation may use the numbers in another order
        // than the source does.
        QMap<int, QString> values;
        bool consistent = true;
        for (int group = 0; group < pattern.placeholders.size(); ++group) {
            const int number = pattern.placeholders.at(group);
            const QString captured = match.captured(group + 1);
            // A number that stands twice in a source has to carry the same value in both places.
            // If it does not, the text was not made from this source, and the next pattern gets
            // its turn.
            if (values.contains(number) && values.value(number) != captured) {
                consistent = false;
                break;
            }
            values.insert(number, captured);
        }
        if (!consistent)
            continue;
        // Translates the sentence with the placeholders still in it, so that the word order can
        // change with the language; the values go in afterwards.
        QString filled = Translate(pattern.source);
        // The places are collected before anything is filled in, so a value that happens to
        // contain "%1" is put in as it is and not taken for a placeholder.
        QList<QRegularExpressionMatch> places;
        QRegularExpressionMatchIterator it = PlaceholderFinder().globalMatch(filled);
        while (it.hasNext())
            places.append(it.next());
        // From the last to the first, so the earlier positions stay valid.
        for (auto place = places.crbegin(); place != places.crend(); ++place) {
            // With "%1 (Rule %2)" the places begin at 0 and 9. Value 2 goes in first and leaves
            // the 0 as it was; had "Heart rate" gone in first, it would have pushed the second
            // place from 9 to 17.
            const int number = place->captured(1).toInt();
            QString value;
            // A translation can name a number that the source does not have. Its value stays
            // empty, so the placeholder vanishes instead of being shown.
            if (values.contains(number)) {
                const QString captured = values.value(number);
                // Values are stored texts themselves, so they take the same steps one level
                // deeper: "Heart rate" is an entry of its own, and a value that holds several
                // findings is split there. The number test below looks at the captured text and
                // not at the translation. U+200E is the invisible left-to-right mark, put on both
                // sides so that the text around the value does not affect its direction.
                value = displayImpl(captured, depth + 1);
                // Keeps a number and its sign or percent sign together inside right-to-left text.
                if (RightToLeft() && PlainNumber().match(captured).hasMatch())
                    value = QChar(0x200E) + value + QChar(0x200E);
            }
            filled.replace(place->capturedStart(), place->capturedLength(), value);
        }
        return filled;
    }

    // Handles a known text that was stored with a full stop its entry lacks. "Heart rate increased
    // by 5%." fits no pattern, as the expression ends at the percent sign; without the stop it
    // does, and the stop is put back after the translation. Entries that end in a full stop
    // themselves have already been tried at this point.
    if (text.endsWith(QLatin1Char('.'))) {
        const QString shortened = text.chopped(1);
        const QString translated = displayImpl(shortened, depth + 1);
        // An unchanged result means that the shorter text was not recognised, so the text goes on
        // to the splitting with its stop in place.
        if (translated != shortened)
            return translated + QLatin1Char('.');
    }

    // The first kind of cut is the white space between two sentences: looking behind and ahead
    // takes no characters, so the stop stays with the first sentence and the capital with the
    // second. "5.2" is not cut, as no space follows the point, and neither is a stop before a
    // small letter. The others are line breaks, "; " and ", ", the last two only with their space,
    // so "1,200" stays whole.
    static const QRegularExpression separator(QStringLiteral("(?<=[.!?])\\s+(?=[A-Z])|[\\r\\n]+|; |, "));
    QRegularExpressionMatchIterator it = separator.globalMatch(text);
    if (it.hasNext()) {
        // For "valid_session, good" the separator runs from 13 to 15, so the pieces are
        // "valid_session" and "good", and in English the result is "Valid session, Good". A piece
        // that is not recognised keeps its text while its neighbours are translated.
        QString joined;
        int previous = 0;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            joined += displayImpl(text.mid(previous, m.capturedStart() - previous), depth + 1);
            // The separator goes back in as it was found, so line breaks and spacing survive the
            // translation.
            joined += m.captured(0);
            previous = m.capturedEnd();
        }
        // The piece after the last separator, which the loop does not reach; it is empty when the
        // text ends in one.
        joined += displayImpl(text.mid(previous), depth + 1);
        return joined;
    }
    return text;
}

}

namespace ClinicalText {

// Switches the left-to-right marks around numeric values on or off for texts built after the call;
// texts already returned have to be built again. The flag starts out false and is not derived from
// the translator, so a change of language has to set it as well.
void setRightToLeft(bool rightToLeft)
{
    rightToLeftText.store(rightToLeft, std::memory_order_relaxed);
}

// The result depends on the language and is meant for reading only. Do not store it in place of
// the original, since the table is searched by the stored texts and not by their translations.
QString display(const QString& text)
{
    return displayImpl(text, 0);
}

// Known keys get their wording from the table, so "rmssd" becomes "RMSSD". Others are tidied by
// rule, so "skin_temp" becomes "Skin temp"; that form is made from the key itself and stays the
// same in every language. An empty key gives an empty label.
QString keyLabel(const QString& key)
{
    const QString translated = displayImpl(key, 0);
    // Any difference counts as a sign that the key was known. A key whose translation reads just
    // like it, such as "RMSSD/HRV" in English, goes on to the tidying, which leaves that one as it
    // is.
    if (translated != key)
        return translated;
    QString label = key;
    label.replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char(' '));
    if (!label.isEmpty())
        label[0] = label.at(0).toUpper();
    return label;
}

// Reads the code kept as Qt::UserRole data of the chosen item and not its label, so an item
// "Active" with the code "active" gives "active" in every language. Typed text is returned as text
// and is not checked against the codes, so with an editable box the caller can get any string.
// Without a box the result is a null string.
QString comboCode(const QComboBox* combo)
{
    if (!combo)
        return QString();
    const int index = combo->currentIndex();
    // In an editable box the index can stay on an item while the user types something else. With
    // "Active" selected and "On hold" typed, the index alone would give "active" and lose the
    // input, so the item's data counts only while the box still shows the item's own text. An
    // index of -1 means that no item is selected.
    if (index >= 0 && combo->currentText() == combo->itemText(index)) {
        const QVariant code = combo->itemData(index, Qt::UserRole);
        // Tests for missing data and not for an empty code: an item with an empty code returns
        // just that, while an item added without data falls through to its text.
        if (code.isValid())
            return code.toString();
    }
    return combo->currentText().trimmed();
}

// The counterpart of comboCode. In an editable box a code that no item has is put into the edit
// field, from which comboCode reads it back without outer spaces. In any other box the selection
// then stays as it was, and since nothing is returned, the caller does not learn that the code was
// unknown.
void selectCode(QComboBox* combo, const QString& code)
{
    if (!combo)
        return;
    for (int i = 0; i < combo->count(); ++i) {
        // The comparison is exact, case included, and the first of several equal codes wins. An
        // item without data reads as an empty string here, so an empty code can select it.
        if (combo->itemData(i, Qt::UserRole).toString() == code) {
            // A change of index makes the box emit its change signals, so connected slots run here
            // just as they do after a choice by the user.
            combo->setCurrentIndex(i);
            return;
        }
    }
    if (combo->isEditable())
        combo->setEditText(code);
}

}
