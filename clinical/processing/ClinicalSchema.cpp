/*
 * Brings a database up to the clinical schema and copies legacy customers and sessions into it,
 * inside one transaction that is kept whole or dropped whole. EnsureClinicalDatabaseReady opens
 * the connection and hands it to RunSchemaSteps, which creates tables, adds later columns and then
 * fills rows, each stage relying on the one before. Creation is guarded by IF NOT EXISTS, columns
 * by a look at the table and backfills by NOT EXISTS, so the step can run on each start and adds
 * just what is absent. The first failing statement stops the chain and leaves its reason in the
 * caller's error string.
 */
#include "clinical/processing/ClinicalSchema.h"

#include "clinical/processing/ClinicalProcessor.h"
#include "common/Sqlite.h"

#include <QDir>
#include <QStringList>

#include <sqlite3.h>

namespace {

// The first eleven tables and their indexes. Later columns of these tables are
// added by the column upgrades, so an older database gets them at the end.
const char* const kCoreTablesSql = R"SQL(
CREATE TABLE IF NOT EXISTS patients (
    patient_id INTEGER PRIMARY KEY AUTOINCREMENT,
    legacy_customer_id INTEGER NULL,
    external_patient_number TEXT NULL,
    status TEXT NOT NULL DEFAULT 'active',
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL DEFAULT '',
    display_name TEXT NOT NULL,
    date_of_birth TEXT NULL,
    sex_at_birth TEXT NULL,
    primary_language TEXT NULL,
    mobile_phone TEXT NULL,
    email TEXT NULL,
    primary_presenting_complaint TEXT NULL,
    treatment_goal_summary TEXT NULL,
    contraindications_summary TEXT NULL,
    consent_status TEXT NOT NULL DEFAULT 'unknown',
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    archived_at TEXT NULL,
    created_by TEXT NULL,
    updated_by TEXT NULL,
    record_version INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE IF NOT EXISTS clinical_sessions (
    clinical_session_id INTEGER PRIMARY KEY AUTOINCREMENT,
    legacy_session_id INTEGER NULL,
    patient_id INTEGER NOT NULL,
    clinic_id TEXT NULL,
    therapist_id TEXT NULL,
    session_number_for_patient INTEGER NULL,
    session_type TEXT NOT NULL DEFAULT 'legacy_training_session',
    session_mode TEXT NULL,
    started_at TEXT NOT NULL,
    ended_at TEXT NULL,
    duration_seconds INTEGER NULL,
    completion_status TEXT NOT NULL DEFAULT 'legacy_unclassified',
    raw_signal_file_path TEXT NULL,
    raw_camera_file_path TEXT NULL,
    app_version TEXT NULL,
    hardware_firmware_version TEXT NULL,
    algorithm_bundle_version TEXT NULL,
    notes TEXT NULL,
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (patient_id) REFERENCES patients(patient_id) ON DELETE RESTRICT
);
CREATE TABLE IF NOT EXISTS session_protocols (
    session_protocol_id INTEGER PRIMARY KEY AUTOINCREMENT,
    clinical_session_id INTEGER NOT NULL,
    protocol_name TEXT NOT NULL DEFAULT 'unknown',
    protocol_code TEXT NULL,
    protocol_version TEXT NULL,
    training_type TEXT NULL,
    target_regulation_domain TEXT NULL,
    difficulty_level TEXT NULL,
    target_duration_seconds INTEGER NULL,
    threshold_profile_used TEXT NULL,
    protocol_parameters_json TEXT NULL,
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS session_signal_quality_summary (
    signal_quality_summary_id INTEGER PRIMARY KEY AUTOINCREMENT,
    clinical_session_id INTEGER NOT NULL,
    ppg_quality_score REAL NULL,
    hrv_quality_score REAL NULL,
    gsr_quality_score REAL NULL,
    respiration_quality_score REAL NULL,
    face_capture_quality_score REAL NULL,
    emotion_inference_quality_score REAL NULL,
    packet_loss_count INTEGER NULL,
    packet_loss_rate REAL NULL,
    recovered_packet_count INTEGER NULL,
    synthetic_packet_count INTEGER NULL,
    total_artifact_windows INTEGER NULL,
    valid_analysis_percentage REAL NULL,
    quality_notes TEXT NULL,
    algorithm_version TEXT NULL,
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS session_metric_summary (
    session_metric_summary_id INTEGER PRIMARY KEY AUTOINCREMENT,
    clinical_session_id INTEGER NOT NULL,
    baseline_hr REAL NULL,
    avg_hr REAL NULL,
    min_hr REAL NULL,
    max_hr REAL NULL,
    baseline_rmssd REAL NULL,
    avg_rmssd REAL NULL,
    end_rmssd REAL NULL,
    baseline_sdnn REAL NULL,
    avg_sdnn REAL NULL,
    baseline_lf_hf REAL NULL,
    avg_lf_hf REAL NULL,
    end_lf_hf REAL NULL,
    baseline_gsr_tonic REAL NULL,
    avg_gsr_tonic REAL NULL,
    end_gsr_tonic REAL NULL,
    respiration_rate_avg REAL NULL,
    training_stability_score REAL NULL,
    autonomic_regulation_score REAL NULL,
    relaxation_score REAL NULL,
    engagement_score REAL NULL,
    completion_score REAL NULL,
    session_success_score REAL NULL,
    confidence_score REAL NULL,
    metrics_version TEXT NOT NULL DEFAULT 'v1',
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS session_outcomes (
    session_outcome_id INTEGER PRIMARY KEY AUTOINCREMENT,
    clinical_session_id INTEGER NOT NULL,
    overall_outcome_label TEXT NOT NULL DEFAULT 'not_yet_computed',
    success_flag INTEGER NOT NULL DEFAULT 0 CHECK (success_flag IN (0, 1)),
    failure_flag INTEGER NOT NULL DEFAULT 0 CHECK (failure_flag IN (0, 1)),
    partial_success_flag INTEGER NOT NULL DEFAULT 0 CHECK (partial_success_flag IN (0, 1)),
    response_pattern TEXT NULL,
    physiological_response_class TEXT NULL,
    emotional_response_class TEXT NULL,
    progression_vs_previous TEXT NULL,
    regression_vs_previous TEXT NULL,
    recommended_next_step TEXT NULL,
    therapist_review_required INTEGER NOT NULL DEFAULT 0 CHECK (therapist_review_required IN (0, 1)),
    alert_level TEXT NULL,
    explanation_text TEXT NULL,
    generated_by_rule_engine INTEGER NOT NULL DEFAULT 0 CHECK (generated_by_rule_engine IN (0, 1)),
    reviewed_by_clinician INTEGER NOT NULL DEFAULT 0 CHECK (reviewed_by_clinician IN (0, 1)),
    reviewer_id TEXT NULL,
    reviewed_at TEXT NULL,
    rule_engine_version TEXT NULL,
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS patient_progress_summary (
    patient_progress_summary_id INTEGER PRIMARY KEY AUTOINCREMENT,
    patient_id INTEGER NOT NULL,
    total_sessions INTEGER NOT NULL DEFAULT 0,
    last_clinical_session_id INTEGER NULL,
    first_session_date TEXT NULL,
    last_session_date TEXT NULL,
    improvement_trend_hrv TEXT NULL,
    improvement_trend_gsr TEXT NULL,
    improvement_trend_regulation TEXT NULL,
    adherence_trend TEXT NULL,
    stability_trend TEXT NULL,
    emotional_regulation_trend TEXT NULL,
    face_engagement_trend TEXT NULL,
    overall_progress_class TEXT NULL,
    relapse_risk_flag INTEGER NULL CHECK (relapse_risk_flag IN (0, 1)),
    plateau_flag INTEGER NULL CHECK (plateau_flag IN (0, 1)),
    recommended_plan_adjustment TEXT NULL,
    last_recomputed_at TEXT NULL,
    computation_version TEXT NOT NULL DEFAULT 'v1',
    updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (patient_id) REFERENCES patients(patient_id) ON DELETE CASCADE,
    FOREIGN KEY (last_clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE SET NULL
);
CREATE TABLE IF NOT EXISTS audit_log (
    audit_id INTEGER PRIMARY KEY AUTOINCREMENT,
    entity_type TEXT NOT NULL,
    entity_id TEXT NOT NULL,
    action_type TEXT NOT NULL,
    performed_by TEXT NULL,
    performed_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    old_value_hash TEXT NULL,
    new_value_hash TEXT NULL,
    change_summary TEXT NULL,
    source_module TEXT NULL,
    source_host TEXT NULL,
    app_version TEXT NULL
);
CREATE TABLE IF NOT EXISTS legacy_customer_mapping (
    mapping_id INTEGER PRIMARY KEY AUTOINCREMENT,
    legacy_customer_id INTEGER NOT NULL,
    patient_id INTEGER NOT NULL,
    mapping_confidence TEXT NOT NULL DEFAULT 'legacy_id_exact',
    mapping_notes TEXT NULL,
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (patient_id) REFERENCES patients(patient_id) ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS legacy_session_mapping (
    mapping_id INTEGER PRIMARY KEY AUTOINCREMENT,
    legacy_session_id INTEGER NOT NULL,
    clinical_session_id INTEGER NOT NULL,
    raw_signal_file_path TEXT NULL,
    raw_camera_file_path TEXT NULL,
    mapping_confidence TEXT NOT NULL DEFAULT 'legacy_id_exact',
    mapping_notes TEXT NULL,
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS consent_events (
    consent_event_id INTEGER PRIMARY KEY AUTOINCREMENT,
    patient_id INTEGER NOT NULL,
    consent_type TEXT NOT NULL,
    consent_status TEXT NOT NULL,
    consent_version TEXT NULL,
    captured_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    captured_by TEXT NULL,
    notes TEXT NULL,
    FOREIGN KEY (patient_id) REFERENCES patients(patient_id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_patients_display_name ON patients(display_name);
CREATE INDEX IF NOT EXISTS idx_patients_status ON patients(status);
CREATE INDEX IF NOT EXISTS idx_clinical_sessions_patient_id ON clinical_sessions(patient_id);
CREATE INDEX IF NOT EXISTS idx_clinical_sessions_started_at ON clinical_sessions(started_at);
CREATE INDEX IF NOT EXISTS idx_clinical_sessions_completion_status ON clinical_sessions(completion_status);
CREATE INDEX IF NOT EXISTS idx_session_protocols_clinical_session_id ON session_protocols(clinical_session_id);
CREATE INDEX IF NOT EXISTS idx_session_signal_quality_summary_clinical_session_id ON session_signal_quality_summary(clinical_session_id);
CREATE INDEX IF NOT EXISTS idx_session_metric_summary_clinical_session_id ON session_metric_summary(clinical_session_id);
CREATE INDEX IF NOT EXISTS idx_session_outcomes_clinical_session_id ON session_outcomes(clinical_session_id);
CREATE INDEX IF NOT EXISTS idx_patient_progress_summary_last_session ON patient_progress_summary(last_clinical_session_id);
CREATE INDEX IF NOT EXISTS idx_consent_events_patient_type ON consent_events(patient_id, consent_type);
CREATE INDEX IF NOT EXISTS idx_audit_log_entity ON audit_log(entity_type, entity_id);
CREATE INDEX IF NOT EXISTS idx_audit_log_performed_at ON audit_log(performed_at);
CREATE UNIQUE INDEX IF NOT EXISTS uq_patients_legacy_customer_id ON patients(legacy_customer_id) WHERE legacy_customer_id IS NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS uq_clinical_sessions_legacy_session_id ON clinical_sessions(legacy_session_id) WHERE legacy_session_id IS NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS uq_legacy_customer_mapping_legacy_customer_id ON legacy_customer_mapping(legacy_customer_id);
CREATE UNIQUE INDEX IF NOT EXISTS uq_legacy_customer_mapping_patient_id ON legacy_customer_mapping(patient_id);
CREATE UNIQUE INDEX IF NOT EXISTS uq_legacy_session_mapping_legacy_session_id ON legacy_session_mapping(legacy_session_id);
CREATE UNIQUE INDEX IF NOT EXISTS uq_legacy_session_mapping_clinical_session_id ON legacy_session_mapping(clinical_session_id);
CREATE UNIQUE INDEX IF NOT EXISTS uq_session_signal_quality_summary_session ON session_signal_quality_summary(clinical_session_id);
CREATE UNIQUE INDEX IF NOT EXISTS uq_session_metric_summary_session ON session_metric_summary(clinical_session_id);
CREATE UNIQUE INDEX IF NOT EXISTS uq_session_outcomes_session ON session_outcomes(clinical_session_id);
CREATE UNIQUE INDEX IF NOT EXISTS uq_patient_progress_summary_patient ON patient_progress_summary(patient_id);
)SQL";

// IF NOT EXISTS skips a table that is already there, whatever its columns, so an edit to a CREATE
// text here reaches new databases only; an existing one needs an ALTER entry as well. The face and
// emotion session tables allow one row per clinical session through UNIQUE, while rule firings and
// recommendations may have several. Interval rows hang from their monitoring session, so deleting
// a clinical session cascades through two levels, provided the deleting connection has foreign
// keys switched on.
const char* const kRuleAndMonitoringTablesSql = R"SQL(
CREATE TABLE IF NOT EXISTS expert_rule_firings (
    rule_firing_id INTEGER PRIMARY KEY AUTOINCREMENT,
    clinical_session_id INTEGER NOT NULL,
    rule_code TEXT NOT NULL,
    rule_name TEXT NOT NULL,
    fired_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    input_summary TEXT NULL,
    output_summary TEXT NULL,
    explanation_text TEXT NULL,
    confidence TEXT NULL,
    engine_version TEXT NOT NULL,
    FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_expert_rule_firings_clinical_session_id ON expert_rule_firings(clinical_session_id);
CREATE INDEX IF NOT EXISTS idx_expert_rule_firings_rule_code ON expert_rule_firings(rule_code);
CREATE TABLE IF NOT EXISTS session_recommendations (
    recommendation_id INTEGER PRIMARY KEY AUTOINCREMENT,
    clinical_session_id INTEGER NOT NULL,
    recommendation_type TEXT NOT NULL,
    recommendation_text TEXT NOT NULL,
    justification_text TEXT NULL,
    derived_from_ruleset TEXT NOT NULL,
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_session_recommendations_clinical_session_id ON session_recommendations(clinical_session_id);
CREATE INDEX IF NOT EXISTS idx_session_recommendations_type ON session_recommendations(recommendation_type);
CREATE TABLE IF NOT EXISTS face_monitoring_sessions (
    face_monitoring_session_id INTEGER PRIMARY KEY AUTOINCREMENT,
    clinical_session_id INTEGER NOT NULL UNIQUE,
    engine_name TEXT NOT NULL,
    engine_version TEXT NULL,
    schema_version TEXT NOT NULL DEFAULT 'orvane_face_v1',
    raw_jsonl_path TEXT NULL,
    capture_started_at TEXT NULL,
    capture_ended_at TEXT NULL,
    total_frames_processed INTEGER NULL,
    usable_frames INTEGER NULL,
    face_detected_percentage REAL NULL,
    avg_face_confidence REAL NULL,
    avg_head_pose_yaw REAL NULL,
    avg_head_pose_pitch REAL NULL,
    avg_head_pose_roll REAL NULL,
    avg_attention_forward_score REAL NULL,
    avg_eye_openness_score REAL NULL,
    avg_blink_rate REAL NULL,
    avg_mouth_activity_score REAL NULL,
    avg_microexpression_activity_score REAL NULL,
    avg_facial_tension_score REAL NULL,
    avg_engagement_score REAL NULL,
    avg_distress_score REAL NULL,
    capture_quality_score REAL NULL,
    notes TEXT NULL,
    FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_face_monitoring_sessions_clinical_session_id ON face_monitoring_sessions(clinical_session_id);
CREATE TABLE IF NOT EXISTS face_monitoring_intervals (
    face_interval_id INTEGER PRIMARY KEY AUTOINCREMENT,
    face_monitoring_session_id INTEGER NOT NULL,
    window_index INTEGER NOT NULL,
    start_offset_ms INTEGER NOT NULL,
    end_offset_ms INTEGER NOT NULL,
    face_present INTEGER NOT NULL DEFAULT 0 CHECK (face_present IN (0, 1)),
    detection_confidence REAL NULL,
    landmarks_confidence REAL NULL,
    head_pose_yaw REAL NULL,
    head_pose_pitch REAL NULL,
    head_pose_roll REAL NULL,
    eye_openness_left REAL NULL,
    eye_openness_right REAL NULL,
    eye_openness_combined REAL NULL,
    blink_detected INTEGER NULL CHECK (blink_detected IN (0, 1)),
    gaze_forward_score REAL NULL,
    facial_tension_score REAL NULL,
    engagement_score REAL NULL,
    distress_score REAL NULL,
    mouth_activity_score REAL NULL,
    analysis_confidence REAL NULL,
    face_quality_score REAL NULL,
    raw_summary_json TEXT NULL,
    FOREIGN KEY (face_monitoring_session_id) REFERENCES face_monitoring_sessions(face_monitoring_session_id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_face_monitoring_intervals_session ON face_monitoring_intervals(face_monitoring_session_id, window_index);
CREATE TABLE IF NOT EXISTS emotion_monitoring_sessions (
    emotion_monitoring_session_id INTEGER PRIMARY KEY AUTOINCREMENT,
    clinical_session_id INTEGER NOT NULL UNIQUE,
    engine_name TEXT NOT NULL,
    engine_version TEXT NULL,
    schema_version TEXT NOT NULL DEFAULT 'orvane_face_v1',
    raw_jsonl_path TEXT NULL,
    inference_model_type TEXT NULL,
    total_windows_processed INTEGER NULL,
    valid_windows INTEGER NULL,
    confidence_avg REAL NULL,
    valence_avg REAL NULL,
    arousal_avg REAL NULL,
    dominant_emotion TEXT NULL,
    emotion_stability_score REAL NULL,
    emotional_variability_score REAL NULL,
    positive_affect_ratio REAL NULL,
    negative_affect_ratio REAL NULL,
    neutral_ratio REAL NULL,
    notes TEXT NULL,
    FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_emotion_monitoring_sessions_clinical_session_id ON emotion_monitoring_sessions(clinical_session_id);
CREATE TABLE IF NOT EXISTS emotion_monitoring_intervals (
    emotion_interval_id INTEGER PRIMARY KEY AUTOINCREMENT,
    emotion_monitoring_session_id INTEGER NOT NULL,
    window_index INTEGER NOT NULL,
    start_offset_ms INTEGER NOT NULL,
    end_offset_ms INTEGER NOT NULL,
    confidence REAL NULL,
    valence REAL NULL,
    arousal REAL NULL,
    neutral_score REAL NULL,
    joy_score REAL NULL,
    sadness_score REAL NULL,
    anger_score REAL NULL,
    fear_score REAL NULL,
    surprise_score REAL NULL,
    disgust_score REAL NULL,
    calm_score REAL NULL,
    stress_score REAL NULL,
    frustration_score REAL NULL,
    engagement_score REAL NULL,
    raw_summary_json TEXT NULL,
    FOREIGN KEY (emotion_monitoring_session_id) REFERENCES emotion_monitoring_sessions(emotion_monitoring_session_id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_emotion_monitoring_intervals_session ON emotion_monitoring_intervals(emotion_monitoring_session_id, window_index);
)SQL";

// One column that a table gained after its CREATE text was written. The three strings must agree:
// the table and column decide whether the ALTER runs, but the ALTER text is run as it stands. If
// they named different columns, the check would miss the column on each start and the second ALTER
// would fail as a duplicate, rolling back the whole schema step.
struct ColumnUpgrade
{
    const char* table;
    // Compared with the name SQLite reports for the column, so spell it just as the ALTER text
    // does.
    const char* column;
    const char* alterSql;
};

// The CREATE texts do not contain these columns, so a brand-new database also gets them through
// these ALTERs; dropping an entry would leave the column out of new databases too. Rows that exist
// already read NULL in the new column, and the CHECKs accept that, because NULL IN (0, 1) is NULL
// and a CHECK fails only on a false result. Note that confidence_score is TEXT here, while the
// column of that name in session_metric_summary is REAL.
const ColumnUpgrade kCoreColumnUpgrades[] = {
    {"session_outcomes", "confidence_score",
     "ALTER TABLE session_outcomes ADD COLUMN confidence_score TEXT NULL;"},
    {"session_signal_quality_summary", "has_hr_data",
     "ALTER TABLE session_signal_quality_summary ADD COLUMN has_hr_data INTEGER NULL CHECK (has_hr_data IN (0, 1));"},
    {"session_signal_quality_summary", "has_hrv_data",
     "ALTER TABLE session_signal_quality_summary ADD COLUMN has_hrv_data INTEGER NULL CHECK (has_hrv_data IN (0, 1));"},
    {"session_signal_quality_summary", "has_camera_file",
     "ALTER TABLE session_signal_quality_summary ADD COLUMN has_camera_file INTEGER NULL CHECK (has_camera_file IN (0, 1));"},
    {"session_signal_quality_summary", "duration_valid",
     "ALTER TABLE session_signal_quality_summary ADD COLUMN duration_valid INTEGER NULL CHECK (duration_valid IN (0, 1));"},
    {"session_signal_quality_summary", "confidence_label",
     "ALTER TABLE session_signal_quality_summary ADD COLUMN confidence_label TEXT NULL;"},
};

// Kept apart from the core list because session_recommendations is created by the second script.
// Run together with the core upgrades, these ALTERs would meet a missing table on a new database
// and fail the step.
const ColumnUpgrade kRecommendationColumnUpgrades[] = {
    {"session_recommendations", "recommendation_code",
     "ALTER TABLE session_recommendations ADD COLUMN recommendation_code TEXT NULL;"},
    {"session_recommendations", "recommendation_priority",
     "ALTER TABLE session_recommendations ADD COLUMN recommendation_priority INTEGER NULL;"},
};

// Makes one patient for each customer that has none yet, matched by legacy_customer_id. With
// customers 1 to 5 and patients for 1 to 3, it inserts 4 and 5 and leaves the others alone, so
// renaming a customer later does not change an existing patient. The whole trimmed name goes into
// both first_name and display_name, with no attempt to split it. A NULL or blank name would break
// NOT NULL or show as nothing, so customer 7 without a name becomes 'LegacyCustomer 7'.
const char* const kPatientsFromCustomersSql = R"SQL(
INSERT INTO patients (
    legacy_customer_id, external_patient_number, status, first_name, last_name, display_name,
    date_of_birth, sex_at_birth, primary_language, mobile_phone, email,
    primary_presenting_complaint, treatment_goal_summary, contraindications_summary,
    consent_status, created_at, updated_at, archived_at, created_by, updated_by, record_version)
SELECT c.id, NULL, 'active', c.patient_name, '', c.patient_name,
    NULL, NULL, NULL, NULL, NULL,
    NULL, NULL, NULL,
    'unknown', CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, NULL,
    'runtime_schema_upgrade', 'runtime_schema_upgrade', 1
FROM (
    SELECT id,
        CASE WHEN name IS NULL OR TRIM(name) = '' THEN 'LegacyCustomer ' || id
             ELSE TRIM(name) END AS patient_name
    FROM customer
) AS c
WHERE NOT EXISTS (SELECT 1 FROM patients p WHERE p.legacy_customer_id = c.id)
ORDER BY c.id;
)SQL";

// Reads patients back instead of reusing the insert above, because patient_id is assigned by
// AUTOINCREMENT and is known only once the row exists. It therefore also maps a patient that
// already carried a legacy id but had no mapping. Unique indexes on both columns keep the mapping
// one to one.
const char* const kCustomerMappingsSql = R"SQL(
INSERT INTO legacy_customer_mapping (legacy_customer_id, patient_id, mapping_confidence, mapping_notes, created_at)
SELECT c.id, p.patient_id, 'legacy_id_exact',
    'Runtime schema upgrade mapping from legacy customer table', CURRENT_TIMESTAMP
FROM customer c
JOIN patients p ON p.legacy_customer_id = c.id
WHERE NOT EXISTS (SELECT 1 FROM legacy_customer_mapping m WHERE m.legacy_customer_id = c.id)
ORDER BY c.id;
)SQL";

// The place of a session among its customer's sessions by time, then id, is
// the count of those that sort before it or equal; the window gives the same
// number without a correlated count per row. A session without a usable start
// time cannot satisfy started_at NOT NULL: it is left out here instead of
// failing the whole schema step on every start, and clinical processing turns
// it down on its own later.
const char* const kClinicalSessionsFromSessionsSql = R"SQL(
INSERT INTO clinical_sessions (
    legacy_session_id, patient_id, clinic_id, therapist_id, session_number_for_patient,
    session_type, session_mode, started_at, ended_at, duration_seconds, completion_status,
    raw_signal_file_path, raw_camera_file_path, app_version, hardware_firmware_version,
    algorithm_bundle_version, notes, created_at, updated_at)
SELECT s.id, p.patient_id, NULL, NULL, s.place,
    'legacy_training_session', NULL, s.started_at, NULL, NULL, 'legacy_unclassified',
    ?1 || s.id, ?2 || s.id, NULL, NULL,
    NULL, 'Runtime schema upgrade from legacy sessions table', CURRENT_TIMESTAMP, CURRENT_TIMESTAMP
FROM (
    SELECT id, userID,
        strftime('%Y-%m-%dT%H:%M:%SZ', time, 'unixepoch') AS started_at,
        ROW_NUMBER() OVER (PARTITION BY userID ORDER BY time, id) AS place
    FROM sessions
    WHERE time IS NOT NULL
) AS s
JOIN patients p ON p.legacy_customer_id = s.userID
WHERE s.started_at IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM clinical_sessions cs WHERE cs.legacy_session_id = s.id)
ORDER BY s.id;
)SQL";

// Starts from clinical_sessions, not from the legacy table, so a session left out for want of a
// usable start time gets no mapping either, and a clinical row with a legacy id but no mapping
// gets one whoever inserted it. The file paths are copied as stored there, which keeps the two
// tables in agreement at the time of insertion.
const char* const kSessionMappingsSql = R"SQL(
INSERT INTO legacy_session_mapping (
    legacy_session_id, clinical_session_id, raw_signal_file_path, raw_camera_file_path,
    mapping_confidence, mapping_notes, created_at)
SELECT cs.legacy_session_id, cs.clinical_session_id, cs.raw_signal_file_path, cs.raw_camera_file_path,
    'legacy_exact_raw_and_camera', 'Runtime schema upgrade mapping from legacy session table',
    CURRENT_TIMESTAMP
FROM clinical_sessions cs
WHERE cs.legacy_session_id IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM legacy_session_mapping m WHERE m.legacy_session_id = cs.legacy_session_id)
ORDER BY cs.clinical_session_id;
)SQL";

// Gives each patient without a progress row a first one; a row that exists is not refreshed here,
// even when sessions have been added since. A patient with no sessions gets a total of 0 and NULL
// for the last session and both dates. Two sessions on the same day give a total of 2, equal first
// and last dates, and the later start as the last session; equal starts are settled by the higher
// id. The trends and flags stay NULL, meaning not computed, and the computation_version tells such
// rows from computed ones.
const char* const kProgressBackfillSql = R"SQL(
INSERT INTO patient_progress_summary (
    patient_id, total_sessions, last_clinical_session_id, first_session_date, last_session_date,
    improvement_trend_hrv, improvement_trend_gsr, improvement_trend_regulation, adherence_trend,
    stability_trend, emotional_regulation_trend, face_engagement_trend, overall_progress_class,
    relapse_risk_flag, plateau_flag, recommended_plan_adjustment,
    last_recomputed_at, computation_version, updated_at)
SELECT p.patient_id,
    (SELECT COUNT(*) FROM clinical_sessions cs WHERE cs.patient_id = p.patient_id),
    (SELECT cs.clinical_session_id FROM clinical_sessions cs WHERE cs.patient_id = p.patient_id
        ORDER BY cs.started_at DESC, cs.clinical_session_id DESC LIMIT 1),
    (SELECT MIN(DATE(cs.started_at)) FROM clinical_sessions cs WHERE cs.patient_id = p.patient_id),
    (SELECT MAX(DATE(cs.started_at)) FROM clinical_sessions cs WHERE cs.patient_id = p.patient_id),
    NULL, NULL, NULL, NULL,
    NULL, NULL, NULL, NULL,
    NULL, NULL, NULL,
    CURRENT_TIMESTAMP, 'runtime_initial_backfill_v1', CURRENT_TIMESTAMP
FROM patients p
WHERE NOT EXISTS (SELECT 1 FROM patient_progress_summary pps WHERE pps.patient_id = p.patient_id)
ORDER BY p.patient_id;
)SQL";

// Runs one statement with its text parameters bound in order (?1, ?2, ...).
bool ExecBound(Sqlite::Connection& db, const char* sql, const QStringList& params, QString* error)
{
    // Each text passed to this function holds a single statement, since the values belong to one
    // prepared statement. Scripts of several statements go through ExecSql instead.
    Sqlite::Statement stmt;
    if (!stmt.prepare(db, QString::fromUtf8(sql), error))
        return false;
    // SQLite numbers parameters from 1 and the list from 0, so params.at(0) becomes ?1 and
    // params.at(1) becomes ?2. An empty list binds nothing, which is how the backfills without
    // parameters use it.
    for (int i = 0; i < params.size(); ++i) {
        if (!stmt.bindText(i + 1, params.at(i))) {
            // The caller may pass no error string, so it is tested before each write; the false
            // result alone still reports the failure.
            if (error)
                *error = stmt.error();
            return false;
        }
    }
    // An INSERT does its work during the step and normally finishes on the first call. Any rows a
    // statement might return are stepped over and dropped, because stopping at the first one could
    // leave the statement unfinished.
    Sqlite::Step step = stmt.step();
    while (step == Sqlite::Step::Row)
        step = stmt.step();
    // Leaving the loop only means that no further row came, so a failure such as a broken
    // constraint or a lock not freed in time has to be told apart from a normal end here.
    if (step == Sqlite::Step::Error) {
        if (error)
            *error = stmt.error();
        return false;
    }
    return true;
}

bool ExecSql(Sqlite::Connection& db, const char* sql, QString* error)
{
    return db.exec(QString::fromUtf8(sql), error);
}

// SQLite has no IF NOT EXISTS for ADD COLUMN, and adding a column twice is an error, so the column
// list is read first and the ALTER runs only when the name is absent. That makes the upgrade
// repeatable. The table must already exist when this is called.
bool EnsureColumn(Sqlite::Connection& db, const char* table, const char* column, const char* alterSql,
                  QString* error)
{
    Sqlite::Statement stmt;
    if (stmt.prepare(db, QStringLiteral("PRAGMA table_info(%1);").arg(QLatin1String(table)))) {
        bool found = false;
        // Each row of table_info describes one column, and its fields are cid, name, type and so
        // on; counted from 0, index 1 is the name. The loop stops at the first match.
        while (!found && stmt.step() == Sqlite::Step::Row)
            found = stmt.columnUtf8(1) == column;
        if (found)
            return true;
    }
    return ExecSql(db, alterSql, error);
}

// Decides whether there is legacy data to copy. A query that cannot be prepared, bound or stepped
// also answers false, the same as an absent table. Views do not count, since only entries of type
// 'table' are matched.
bool TableExists(Sqlite::Connection& db, const char* table)
{
    Sqlite::Statement stmt;
    return stmt.prepare(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 LIMIT 1;"))
        && stmt.bindText(1, QString::fromUtf8(table)) && stmt.step() == Sqlite::Step::Row;
}

// Everything between BEGIN and COMMIT; false leaves the reason in *error.
bool RunSchemaSteps(Sqlite::Connection& db, const QString& workspaceFolder, QString* error)
{
    // The core tables come first because the upgrades right below alter two of them, and the
    // backfills further down insert into them.
    if (!ExecSql(db, kCoreTablesSql, error))
        return false;
    for (const ColumnUpgrade& up : kCoreColumnUpgrades) {
        if (!EnsureColumn(db, up.table, up.column, up.alterSql, error))
            return false;
    }
    // Must run before the next loop, which alters session_recommendations, a table this script
    // creates.
    if (!ExecSql(db, kRuleAndMonitoringTablesSql, error))
        return false;
    for (const ColumnUpgrade& up : kRecommendationColumnUpgrades) {
        if (!EnsureColumn(db, up.table, up.column, up.alterSql, error))
            return false;
    }

    // Without a legacy customer table there is nobody to copy, which is a normal state and not an
    // error: true lets the caller commit the tables and columns made so far.
    if (!TableExists(db, "customer"))
        return true;
    // Patients go first, because the mapping joins on the rows just inserted and would find
    // nothing for new customers in the other order.
    if (!ExecBound(db, kPatientsFromCustomersSql, {}, error)
        || !ExecBound(db, kCustomerMappingsSql, {}, error))
        return false;

    // Patients and their mappings are still committed in this case. The progress rows are left for
    // a later run that finds the sessions table, since their counts are taken from the sessions
    // copied below.
    if (!TableExists(db, "sessions"))
        return true;
    // Made absolute because the paths are stored in the database and must not depend on the
    // working directory of whoever reads them later. Clinical rows that exist are skipped by the
    // backfill, so moving the workspace does not rewrite the paths they hold.
    const QString folder = QDir(workspaceFolder).absolutePath();
    // The SQL appends the legacy session id to each prefix. With the folder /data/app, session 42
    // gets /data/app/sessions/42 for the signal and /data/app/sessions/cam42 for the camera.
    // Nothing checks that either file exists. The order matters: the first entry binds to ?1, the
    // second to ?2.
    const QStringList prefixes{folder + QStringLiteral("/sessions/"),
                               folder + QStringLiteral("/sessions/cam")};
    // Sessions, then mappings, then progress, as each reads what the one before wrote. Sessions of
    // one customer with ids 5, 9 and 7 at times 100, 200 and 200 get the numbers 1, 3 and 2, the
    // tie going to the lower id. Numbers are fixed on insertion, so an older session that turns up
    // later does not renumber the rest. A session whose userID matches no patient is dropped by
    // the join.
    return ExecBound(db, kClinicalSessionsFromSessionsSql, prefixes, error)
        && ExecBound(db, kSessionMappingsSql, {}, error)
        && ExecBound(db, kProgressBackfillSql, {}, error);
}

}

// Returns true only after the commit. On false, the tables, columns and rows are as they were
// before the call, though the database file itself may have been created. Calling it again on an
// up-to-date database changes nothing; with new legacy customers or sessions it adds just those.
bool EnsureClinicalDatabaseReady(const QString& databasePath, const QString& workspaceFolder,
                                 QString* error)
{
    // Declared before the transaction and so destroyed after it, which means a rollback on the way
    // out still finds the connection open.
    Sqlite::Connection db;
    // The create flag makes this the place where a new database file comes into being;
    // ClinicalProcessor runs this step first and then opens the file without creating it.
    if (!db.open(databasePath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        if (error)
            *error = QStringLiteral("Failed to open clinical database: %1").arg(databasePath);
        return false;
    }
    // The processors, the clinic screens and the HRV thread write the same
    // file; like their connections, this one waits for their locks.
    db.setBusyTimeout(ClinicalProcessor::kBusyTimeoutMs);

    // Everything or nothing: the transaction rolls back unless committed.
    Sqlite::Transaction transaction(db);
    return ExecSql(db, "PRAGMA foreign_keys = ON;", error)
        && transaction.begin(Sqlite::Transaction::Mode::Deferred, error)
        && RunSchemaSteps(db, workspaceFolder, error)
        && transaction.commit(error);
}
