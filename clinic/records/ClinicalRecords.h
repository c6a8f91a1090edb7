/*
 * Carries the rows and records behind the clinical patient screens as plain structs with public
 * fields and no methods, so the code that fills one and the code that shows it share nothing but
 * the values. Each number and flag has a default, so a record made without data holds known
 * values, and its texts start out null. The structs check nothing themselves: a rule such as a
 * name that is never empty rests on the code that fills them.
 */
#pragma once

#include <QString>

// Plain records of the clinical patient screens; each field is named after
// the column it is read from.

struct ClinicalPatientListItem
{
    int patient_id = -1;
    QString status;
    QString display_name; // the name shown (PatientNames::shown), never empty
    QString mobile_phone;
    QString email;
    int total_sessions = 0;
    QString last_session_date;
    QString overall_progress_class;
};

struct ClinicalPatientRecord
{
    // -1 until a patient is read into the record; legacy_customer_id has a -1 of its own, so one
    // id can be set without the other.
    int patient_id = -1;
    int legacy_customer_id = -1;
    QString status;
    QString first_name;
    QString last_name;
    QString display_name;
    QString date_of_birth;
    QString primary_language;
    QString mobile_phone;
    QString email;
    QString primary_presenting_complaint;
    QString treatment_goal_summary;
    QString contraindications_summary;
    QString consent_status;
    int record_version = 0;
    QString updated_at;
    int total_sessions = 0;
    QString last_session_date;
    QString overall_progress_class;
    QString improvement_trend_hrv;
    QString improvement_trend_gsr;
    QString adherence_trend;
    QString last_recomputed_at;
};

struct ClinicalSessionHistoryItem
{
    int clinical_session_id = 0;
    int legacy_session_id = 0;   // 0: the clinical session has no recording
    QString started_at;          // UTC "yyyy-MM-ddTHH:mm:ssZ", so text order is time order
    int duration_seconds = 0;
    QString overall_outcome_label;
    // Text here, while the session record below keeps its scores as doubles, so the two need
    // different handling when they are compared or formatted.
    QString confidence_score;
    QString progression_vs_previous;
    bool generated_by_rule_engine = false;
    QString rule_engine_version;
    bool has_hr_data = false;
    bool has_hrv_data = false;
    bool has_camera_file = false;
    bool duration_valid = false;
};

// The scores and deltas start at 0, which is also a possible result, so a zero alone is no sign
// that the session was scored.
struct ClinicalSessionIntelligenceRecord
{
    int legacy_session_id = -1;
    QString overall;
    QString session_confidence_label;
    double session_confidence_score = 0;
    double session_quality_score = 0;
    QString summary_short;
    QString summary_detailed;
    double session_score_total = 0;
    double session_score_confidence_adjusted = 0;
    QString session_score_label;
    double session_score_physiology = 0;
    double session_score_relaxation = 0;
    double session_score_regulation = 0;
    double session_score_stability = 0;
    double session_score_data_quality = 0;
    QString recommendation_summary_short;
    QString recommendation_summary_detailed;
    QString next_session_focus;
    QString progression_label;
    QString rolling_trend_label;
    double vs_previous_score_delta = 0;
    double vs_previous_confidence_delta = 0;
    double vs_previous_hr_delta = 0;
    double vs_previous_rmssd_delta = 0;
    double vs_previous_gsr_delta = 0;
    double vs_previous_resp_regularity_delta = 0;
    QString summary_json;
    // False for a session that was never analysed (or whose analysis wrote no text).
    bool has_intelligence = false;
};

struct ClinicalRecommendationItem
{
    int recommendation_priority = 0;   // 9999 when the stored priority is NULL
    QString recommendation_code;
    QString recommendation_text;
    QString justification_text;
    QString created_at;
};

struct ClinicalRuleFiringItem
{
    QString rule_code;
    QString rule_name;
    QString explanation_text;
    QString confidence;
    QString fired_at;
};
