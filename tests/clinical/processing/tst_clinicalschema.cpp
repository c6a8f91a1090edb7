/*
 * Runs EnsureClinicalDatabaseReady against SQLite files in a temporary folder and checks what it
 * leaves behind. The text constants spell out the wanted tables, foreign keys and indexes;
 * verifySchema turns them into the row format that SQLite's own catalog queries print and compares
 * the two. The tests prepare a file (legacy rows, older tables, a held lock, clashing rows), make
 * the call, then read the result back through a separate SQL tool instead of the code under test.
 * Successful runs mostly end with a second call that must leave the file byte for byte as it was,
 * and failed runs must leave the dump unchanged.
 */
#include "clinical/processing/ClinicalSchema.h"

#include "tests/support/LegacyTables.h"
#include "tests/support/SqliteTool.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>


namespace {

using TestSupport::fileHash;
using TestSupport::lines;
using TestSupport::query;
using TestSupport::sqlTool;

// The clinical tables as they must read after the step, one definition per
// line in table order, tables separated by a blank line.
const char* const kExpectedTables = R"(
patients
patient_id INTEGER PRIMARY KEY AUTOINCREMENT
legacy_customer_id INTEGER NULL
external_patient_number TEXT NULL
status TEXT NOT NULL DEFAULT 'active'
first_name TEXT NOT NULL
last_name TEXT NOT NULL DEFAULT ''
display_name TEXT NOT NULL
date_of_birth TEXT NULL
sex_at_birth TEXT NULL
primary_language TEXT NULL
mobile_phone TEXT NULL
email TEXT NULL
primary_presenting_complaint TEXT NULL
treatment_goal_summary TEXT NULL
contraindications_summary TEXT NULL
consent_status TEXT NOT NULL DEFAULT 'unknown'
created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
archived_at TEXT NULL
created_by TEXT NULL
updated_by TEXT NULL
record_version INTEGER NOT NULL DEFAULT 1

clinical_sessions
clinical_session_id INTEGER PRIMARY KEY AUTOINCREMENT
legacy_session_id INTEGER NULL
patient_id INTEGER NOT NULL
clinic_id TEXT NULL
therapist_id TEXT NULL
session_number_for_patient INTEGER NULL
session_type TEXT NOT NULL DEFAULT 'legacy_training_session'
session_mode TEXT NULL
started_at TEXT NOT NULL
ended_at TEXT NULL
duration_seconds INTEGER NULL
completion_status TEXT NOT NULL DEFAULT 'legacy_unclassified'
raw_signal_file_path TEXT NULL
raw_camera_file_path TEXT NULL
app_version TEXT NULL
hardware_firmware_version TEXT NULL
algorithm_bundle_version TEXT NULL
notes TEXT NULL
created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP

session_protocols
session_protocol_id INTEGER PRIMARY KEY AUTOINCREMENT
clinical_session_id INTEGER NOT NULL
protocol_name TEXT NOT NULL DEFAULT 'unknown'
protocol_code TEXT NULL
protocol_version TEXT NULL
training_type TEXT NULL
target_regulation_domain TEXT NULL
difficulty_level TEXT NULL
target_duration_seconds INTEGER NULL
threshold_profile_used TEXT NULL
protocol_parameters_json TEXT NULL
created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP

session_signal_quality_summary
signal_quality_summary_id INTEGER PRIMARY KEY AUTOINCREMENT
clinical_session_id INTEGER NOT NULL
ppg_quality_score REAL NULL
hrv_quality_score REAL NULL
gsr_quality_score REAL NULL
respiration_quality_score REAL NULL
face_capture_quality_score REAL NULL
emotion_inference_quality_score REAL NULL
packet_loss_count INTEGER NULL
packet_loss_rate REAL NULL
recovered_packet_count INTEGER NULL
synthetic_packet_count INTEGER NULL
total_artifact_windows INTEGER NULL
valid_analysis_percentage REAL NULL
quality_notes TEXT NULL
algorithm_version TEXT NULL
created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
has_hr_data INTEGER NULL CHECK (has_hr_data IN (0, 1))
has_hrv_data INTEGER NULL CHECK (has_hrv_data IN (0, 1))
has_camera_file INTEGER NULL CHECK (has_camera_file IN (0, 1))
duration_valid INTEGER NULL CHECK (duration_valid IN (0, 1))
confidence_label TEXT NULL

session_metric_summary
session_metric_summary_id INTEGER PRIMARY KEY AUTOINCREMENT
clinical_session_id INTEGER NOT NULL
baseline_hr REAL NULL
avg_hr REAL NULL
min_hr REAL NULL
max_hr REAL NULL
baseline_rmssd REAL NULL
avg_rmssd REAL NULL
end_rmssd REAL NULL
baseline_sdnn REAL NULL
avg_sdnn REAL NULL
baseline_lf_hf REAL NULL
avg_lf_hf REAL NULL
end_lf_hf REAL NULL
baseline_gsr_tonic REAL NULL
avg_gsr_tonic REAL NULL
end_gsr_tonic REAL NULL
respiration_rate_avg REAL NULL
training_stability_score REAL NULL
autonomic_regulation_score REAL NULL
relaxation_score REAL NULL
engagement_score REAL NULL
completion_score REAL NULL
session_success_score REAL NULL
confidence_score REAL NULL
metrics_version TEXT NOT NULL DEFAULT 'v1'
created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP

session_outcomes
session_outcome_id INTEGER PRIMARY KEY AUTOINCREMENT
clinical_session_id INTEGER NOT NULL
overall_outcome_label TEXT NOT NULL DEFAULT 'not_yet_computed'
success_flag INTEGER NOT NULL DEFAULT 0 CHECK (success_flag IN (0, 1))
failure_flag INTEGER NOT NULL DEFAULT 0 CHECK (failure_flag IN (0, 1))
partial_success_flag INTEGER NOT NULL DEFAULT 0 CHECK (partial_success_flag IN (0, 1))
response_pattern TEXT NULL
physiological_response_class TEXT NULL
emotional_response_class TEXT NULL
progression_vs_previous TEXT NULL
regression_vs_previous TEXT NULL
recommended_next_step TEXT NULL
therapist_review_required INTEGER NOT NULL DEFAULT 0 CHECK (therapist_review_required IN (0, 1))
alert_level TEXT NULL
explanation_text TEXT NULL
generated_by_rule_engine INTEGER NOT NULL DEFAULT 0 CHECK (generated_by_rule_engine IN (0, 1))
reviewed_by_clinician INTEGER NOT NULL DEFAULT 0 CHECK (reviewed_by_clinician IN (0, 1))
reviewer_id TEXT NULL
reviewed_at TEXT NULL
rule_engine_version TEXT NULL
created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
confidence_score TEXT NULL

patient_progress_summary
patient_progress_summary_id INTEGER PRIMARY KEY AUTOINCREMENT
patient_id INTEGER NOT NULL
total_sessions INTEGER NOT NULL DEFAULT 0
last_clinical_session_id INTEGER NULL
first_session_date TEXT NULL
last_session_date TEXT NULL
improvement_trend_hrv TEXT NULL
improvement_trend_gsr TEXT NULL
improvement_trend_regulation TEXT NULL
adherence_trend TEXT NULL
stability_trend TEXT NULL
emotional_regulation_trend TEXT NULL
face_engagement_trend TEXT NULL
overall_progress_class TEXT NULL
relapse_risk_flag INTEGER NULL CHECK (relapse_risk_flag IN (0, 1))
plateau_flag INTEGER NULL CHECK (plateau_flag IN (0, 1))
recommended_plan_adjustment TEXT NULL
last_recomputed_at TEXT NULL
computation_version TEXT NOT NULL DEFAULT 'v1'
updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP

audit_log
audit_id INTEGER PRIMARY KEY AUTOINCREMENT
entity_type TEXT NOT NULL
entity_id TEXT NOT NULL
action_type TEXT NOT NULL
performed_by TEXT NULL
performed_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
old_value_hash TEXT NULL
new_value_hash TEXT NULL
change_summary TEXT NULL
source_module TEXT NULL
source_host TEXT NULL
app_version TEXT NULL

legacy_customer_mapping
mapping_id INTEGER PRIMARY KEY AUTOINCREMENT
legacy_customer_id INTEGER NOT NULL
patient_id INTEGER NOT NULL
mapping_confidence TEXT NOT NULL DEFAULT 'legacy_id_exact'
mapping_notes TEXT NULL
created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP

legacy_session_mapping
mapping_id INTEGER PRIMARY KEY AUTOINCREMENT
legacy_session_id INTEGER NOT NULL
clinical_session_id INTEGER NOT NULL
raw_signal_file_path TEXT NULL
raw_camera_file_path TEXT NULL
mapping_confidence TEXT NOT NULL DEFAULT 'legacy_id_exact'
mapping_notes TEXT NULL
created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP

consent_events
consent_event_id INTEGER PRIMARY KEY AUTOINCREMENT
patient_id INTEGER NOT NULL
consent_type TEXT NOT NULL
consent_status TEXT NOT NULL
consent_version TEXT NULL
captured_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
captured_by TEXT NULL
notes TEXT NULL

expert_rule_firings
rule_firing_id INTEGER PRIMARY KEY AUTOINCREMENT
clinical_session_id INTEGER NOT NULL
rule_code TEXT NOT NULL
rule_name TEXT NOT NULL
fired_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
input_summary TEXT NULL
output_summary TEXT NULL
explanation_text TEXT NULL
confidence TEXT NULL
engine_version TEXT NOT NULL

session_recommendations
recommendation_id INTEGER PRIMARY KEY AUTOINCREMENT
clinical_session_id INTEGER NOT NULL
recommendation_type TEXT NOT NULL
recommendation_text TEXT NOT NULL
justification_text TEXT NULL
derived_from_ruleset TEXT NOT NULL
created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
recommendation_code TEXT NULL
recommendation_priority INTEGER NULL

face_monitoring_sessions
face_monitoring_session_id INTEGER PRIMARY KEY AUTOINCREMENT
clinical_session_id INTEGER NOT NULL UNIQUE
engine_name TEXT NOT NULL
engine_version TEXT NULL
schema_version TEXT NOT NULL DEFAULT 'orvane_face_v1'
raw_jsonl_path TEXT NULL
capture_started_at TEXT NULL
capture_ended_at TEXT NULL
total_frames_processed INTEGER NULL
usable_frames INTEGER NULL
face_detected_percentage REAL NULL
avg_face_confidence REAL NULL
avg_head_pose_yaw REAL NULL
avg_head_pose_pitch REAL NULL
avg_head_pose_roll REAL NULL
avg_attention_forward_score REAL NULL
avg_eye_openness_score REAL NULL
avg_blink_rate REAL NULL
avg_mouth_activity_score REAL NULL
avg_microexpression_activity_score REAL NULL
avg_facial_tension_score REAL NULL
avg_engagement_score REAL NULL
avg_distress_score REAL NULL
capture_quality_score REAL NULL
notes TEXT NULL

face_monitoring_intervals
face_interval_id INTEGER PRIMARY KEY AUTOINCREMENT
face_monitoring_session_id INTEGER NOT NULL
window_index INTEGER NOT NULL
start_offset_ms INTEGER NOT NULL
end_offset_ms INTEGER NOT NULL
face_present INTEGER NOT NULL DEFAULT 0 CHECK (face_present IN (0, 1))
detection_confidence REAL NULL
landmarks_confidence REAL NULL
head_pose_yaw REAL NULL
head_pose_pitch REAL NULL
head_pose_roll REAL NULL
eye_openness_left REAL NULL
eye_openness_right REAL NULL
eye_openness_combined REAL NULL
blink_detected INTEGER NULL CHECK (blink_detected IN (0, 1))
gaze_forward_score REAL NULL
facial_tension_score REAL NULL
engagement_score REAL NULL
distress_score REAL NULL
mouth_activity_score REAL NULL
analysis_confidence REAL NULL
face_quality_score REAL NULL
raw_summary_json TEXT NULL

emotion_monitoring_sessions
emotion_monitoring_session_id INTEGER PRIMARY KEY AUTOINCREMENT
clinical_session_id INTEGER NOT NULL UNIQUE
engine_name TEXT NOT NULL
engine_version TEXT NULL
schema_version TEXT NOT NULL DEFAULT 'orvane_face_v1'
raw_jsonl_path TEXT NULL
inference_model_type TEXT NULL
total_windows_processed INTEGER NULL
valid_windows INTEGER NULL
confidence_avg REAL NULL
valence_avg REAL NULL
arousal_avg REAL NULL
dominant_emotion TEXT NULL
emotion_stability_score REAL NULL
emotional_variability_score REAL NULL
positive_affect_ratio REAL NULL
negative_affect_ratio REAL NULL
neutral_ratio REAL NULL
notes TEXT NULL

emotion_monitoring_intervals
emotion_interval_id INTEGER PRIMARY KEY AUTOINCREMENT
emotion_monitoring_session_id INTEGER NOT NULL
window_index INTEGER NOT NULL
start_offset_ms INTEGER NOT NULL
end_offset_ms INTEGER NOT NULL
confidence REAL NULL
valence REAL NULL
arousal REAL NULL
neutral_score REAL NULL
joy_score REAL NULL
sadness_score REAL NULL
anger_score REAL NULL
fear_score REAL NULL
surprise_score REAL NULL
disgust_score REAL NULL
calm_score REAL NULL
stress_score REAL NULL
frustration_score REAL NULL
engagement_score REAL NULL
raw_summary_json TEXT NULL
)";

// Foreign keys: table|column|parent|parent column|on delete.
const char* const kExpectedForeignKeys[] = {
    "clinical_sessions|patient_id|patients|patient_id|RESTRICT",
    "session_protocols|clinical_session_id|clinical_sessions|clinical_session_id|CASCADE",
    "session_signal_quality_summary|clinical_session_id|clinical_sessions|clinical_session_id|CASCADE",
    "session_metric_summary|clinical_session_id|clinical_sessions|clinical_session_id|CASCADE",
    "session_outcomes|clinical_session_id|clinical_sessions|clinical_session_id|CASCADE",
    "patient_progress_summary|last_clinical_session_id|clinical_sessions|clinical_session_id|SET NULL",
    "patient_progress_summary|patient_id|patients|patient_id|CASCADE",
    "legacy_customer_mapping|patient_id|patients|patient_id|CASCADE",
    "legacy_session_mapping|clinical_session_id|clinical_sessions|clinical_session_id|CASCADE",
    "consent_events|patient_id|patients|patient_id|CASCADE",
    "expert_rule_firings|clinical_session_id|clinical_sessions|clinical_session_id|CASCADE",
    "session_recommendations|clinical_session_id|clinical_sessions|clinical_session_id|CASCADE",
    "face_monitoring_sessions|clinical_session_id|clinical_sessions|clinical_session_id|CASCADE",
    "face_monitoring_intervals|face_monitoring_session_id|face_monitoring_sessions|face_monitoring_session_id|CASCADE",
    "emotion_monitoring_sessions|clinical_session_id|clinical_sessions|clinical_session_id|CASCADE",
    "emotion_monitoring_intervals|emotion_monitoring_session_id|emotion_monitoring_sessions|emotion_monitoring_session_id|CASCADE",
};

// Indexes in creation order: name|table|unique|partial|columns.
const char* const kExpectedIndexes[] = {
    "idx_patients_display_name|patients|0|0|display_name",
    "idx_patients_status|patients|0|0|status",
    "idx_clinical_sessions_patient_id|clinical_sessions|0|0|patient_id",
    "idx_clinical_sessions_started_at|clinical_sessions|0|0|started_at",
    "idx_clinical_sessions_completion_status|clinical_sessions|0|0|completion_status",
    "idx_session_protocols_clinical_session_id|session_protocols|0|0|clinical_session_id",
    "idx_session_signal_quality_summary_clinical_session_id|session_signal_quality_summary|0|0|clinical_session_id",
    "idx_session_metric_summary_clinical_session_id|session_metric_summary|0|0|clinical_session_id",
    "idx_session_outcomes_clinical_session_id|session_outcomes|0|0|clinical_session_id",
    "idx_patient_progress_summary_last_session|patient_progress_summary|0|0|last_clinical_session_id",
    "idx_consent_events_patient_type|consent_events|0|0|patient_id,consent_type",
    "idx_audit_log_entity|audit_log|0|0|entity_type,entity_id",
    "idx_audit_log_performed_at|audit_log|0|0|performed_at",
    "uq_patients_legacy_customer_id|patients|1|1|legacy_customer_id",
    "uq_clinical_sessions_legacy_session_id|clinical_sessions|1|1|legacy_session_id",
    "uq_legacy_customer_mapping_legacy_customer_id|legacy_customer_mapping|1|0|legacy_customer_id",
    "uq_legacy_customer_mapping_patient_id|legacy_customer_mapping|1|0|patient_id",
    "uq_legacy_session_mapping_legacy_session_id|legacy_session_mapping|1|0|legacy_session_id",
    "uq_legacy_session_mapping_clinical_session_id|legacy_session_mapping|1|0|clinical_session_id",
    "uq_session_signal_quality_summary_session|session_signal_quality_summary|1|0|clinical_session_id",
    "uq_session_metric_summary_session|session_metric_summary|1|0|clinical_session_id",
    "uq_session_outcomes_session|session_outcomes|1|0|clinical_session_id",
    "uq_patient_progress_summary_patient|patient_progress_summary|1|0|patient_id",
    "idx_expert_rule_firings_clinical_session_id|expert_rule_firings|0|0|clinical_session_id",
    "idx_expert_rule_firings_rule_code|expert_rule_firings|0|0|rule_code",
    "idx_session_recommendations_clinical_session_id|session_recommendations|0|0|clinical_session_id",
    "idx_session_recommendations_type|session_recommendations|0|0|recommendation_type",
    "idx_face_monitoring_sessions_clinical_session_id|face_monitoring_sessions|0|0|clinical_session_id",
    "idx_face_monitoring_intervals_session|face_monitoring_intervals|0|0|face_monitoring_session_id,window_index",
    "idx_emotion_monitoring_sessions_clinical_session_id|emotion_monitoring_sessions|0|0|clinical_session_id",
    "idx_emotion_monitoring_intervals_session|emotion_monitoring_intervals|0|0|emotion_monitoring_session_id,window_index",
};

// The order matters: freshDatabase compares this list with the creation order found in the file.
// The list is also the filter that keeps legacy tables out of the foreign key and index
// comparisons, so a new clinical table has to be added here as well as to kExpectedTables, in the
// same position.
const QStringList kClinicalTables = {
    "patients", "clinical_sessions", "session_protocols", "session_signal_quality_summary",
    "session_metric_summary", "session_outcomes", "patient_progress_summary", "audit_log",
    "legacy_customer_mapping", "legacy_session_mapping", "consent_events", "expert_rule_firings",
    "session_recommendations", "face_monitoring_sessions", "face_monitoring_intervals",
    "emotion_monitoring_sessions", "emotion_monitoring_intervals"};

// Reads kExpectedTables as blocks: the first line after a blank one names the table and the lines
// up to the next blank are its columns, kept in order. A QMap sorts its keys, so the order of the
// tables is lost here and has to be checked separately against kClinicalTables.
QMap<QString, QStringList> expectedTables()
{
    // A table gets its entry only when its first column line is appended, so a name with no
    // columns below it would not show up in the map at all.
    QMap<QString, QStringList> tables;
    QString current;
    // The raw string opens with a line break, so the first piece is blank and just clears an
    // already blank name. The same happens with the last piece after the final line break, which
    // is why neither end needs special handling.
    for (const QString& line : QString::fromLatin1(kExpectedTables).split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            current.clear();
        } else if (current.isEmpty()) {
            // With no table open, the line is a name. For example "patients" becomes the current
            // table, and "patient_id INTEGER PRIMARY KEY AUTOINCREMENT" on the next turn goes into
            // its list.
            current = line;
        } else {
            tables[current].append(line);
        }
    }
    return tables;
}

// One pragma_table_info row in the form name|type|notnull|default|pk for a
// definition line of the expected tables.
QString columnRowFor(const QString& definition)
{
    // The first two words must be the column name and its type with a single blank between them;
    // two blanks would make the type an empty word. For "status TEXT NOT NULL DEFAULT 'active'"
    // the result is status|TEXT|1|'active'|0.
    const QStringList words = definition.split(QLatin1Char(' '));
    const bool pk = definition.contains(QLatin1String("PRIMARY KEY"));
    const bool notNull = definition.contains(QLatin1String("NOT NULL"));
    // Takes the default up to the next blank and keeps its quotes, because SQLite reports a
    // default as the text of the expression. "DEFAULT 0 CHECK (success_flag IN (0, 1))" therefore
    // gives just 0. A default that contains a blank would be cut short, so the expected text must
    // not use one.
    static const QRegularExpression defaultRe(QStringLiteral("DEFAULT (\\S+)"));
    const QRegularExpressionMatch m = defaultRe.match(definition);
    // The form of arg() with several strings fills all places in one pass, so a percent sign
    // inside one value would not be taken for a later place. The last field is 1 for a key because
    // SQLite gives the position of the column within the primary key, and these tables each have a
    // key of one column.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(words.at(0), words.at(1), notNull ? QStringLiteral("1") : QStringLiteral("0"),
             m.hasMatch() ? m.captured(1) : QStringLiteral("<none>"),
             pk ? QStringLiteral("1") : QStringLiteral("0"));
}

}

// Qt Test runs the private slots in the order they are declared, all on one object, and runs a
// slot once per row of the matching _data slot. The temporary folder and the counter are therefore
// shared by the tests, and each test must work on a path of its own so that it does not depend on
// what an earlier one left.
class TestClinicalSchema : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed, so a connection to a file in it
    // should be closed before then.
    QTemporaryDir m_dir;
    // Raised before use, so the first database lies in db1, the next in db2, and no path is handed
    // out twice in a run.
    int m_counter = 0;

    // Only builds a path; neither the folder nor the file exists afterwards. SQLite creates a
    // missing file but not a missing folder, so makeFolderFor has to be called before anything
    // opens the path.
    QString newDbPath()
    {
        // A folder per database, not just a file name, keeps side files such as Orvane.db-journal
        // apart from those of other tests.
        return m_dir.filePath(QStringLiteral("db%1/Orvane.db").arg(++m_counter));
    }
    // Creates the parent folder of the database and returns it with a closing slash, which is the
    // form most tests pass as the second argument of EnsureClinicalDatabaseReady. For
    // .../db1/Orvane.db it returns .../db1/.
    QString makeFolderFor(const QString& dbPath)
    {
        const QString folder = QFileInfo(dbPath).absolutePath();
        // Creates missing parents too and does no harm when the folder is already there.
        QDir().mkpath(folder);
        return folder + QLatin1Char('/');
    }

    // The check macros return from the function they stand in, so a failure inside one of these
    // helpers ends only the helper. The test is marked as failed, but the calling slot goes on
    // with its next statement.
    void verifySchema(const QString& db);
    void verifyHealthy(const QString& db);
    void verifyNoClinicalTables(const QString& db);
    void verifySecondCallChangesNothing(const QString& db, const QString& folder);

private slots:
    void freshDatabase_data();
    void freshDatabase();
    void legacyMigration();
    void migrationPicksUpLaterRows();
    void sessionNumbersFollowTimeThenId();
    void customerWithoutSessionsTable();
    void olderTablesGetLaterColumnsAtTheEnd();
    void lockedDatabaseFailsWithoutChanges();
    void briefLockIsWaitedFor();
    void brokenUniqueIndexFailsWithoutChanges();
    void unopenableDatabase_data();
    void unopenableDatabase();
};

// Compares the file with the expected text in four steps: columns, foreign keys, named indexes,
// and the UNIQUE columns of the two monitoring tables. It reads only the catalog, never the rows,
// so it works for new, migrated and upgraded databases alike. The order of tables and indexes is
// not judged here, since a database that already had some of the tables may hold them in another
// order.
void TestClinicalSchema::verifySchema(const QString& db)
{
    const QMap<QString, QStringList> expected = expectedTables();
    // Guards the parsing of the expected text. If the blank line before a table were lost, its
    // name would be read as a column of the table above and only 16 tables would come out; the
    // check then stops before columnRowFor asks such a line for a second word.
    QCOMPARE(expected.size(), 17);

    const QStringList rows = lines(sqlTool(db, QStringLiteral(
        "SELECT m.name, p.name, p.type, p.\"notnull\", ifnull(p.dflt_value, '<none>'), p.pk "
        "FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' "
        "ORDER BY m.name, p.cid;")));
    // Groups the rows by table: "patients|status|TEXT|1|'active'|0" is cut at its first bar into
    // the key patients and the value status|TEXT|1|'active'|0, which is exactly what columnRowFor
    // produces.
    QMap<QString, QStringList> actual;
    for (const QString& row : rows) {
        const int bar = row.indexOf(QLatin1Char('|'));
        actual[row.left(bar)].append(row.mid(bar + 1));
    }

    // Walks the expected tables only, so other tables in the file, such as customer, sessions or
    // SQLite's own sqlite_sequence, are ignored.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString& table = it.key();
        QStringList want;
        for (const QString& def : it.value())
            want.append(columnRowFor(def));
        // Checked apart from the comparison below so that a missing table is reported by name
        // instead of as a list of the wrong length.
        QVERIFY2(actual.contains(table), qPrintable(table));
        // Lists compare in order, so a column in the wrong place fails just like a missing one.
        // This is why has_hr_data and the columns after it stand behind created_at in the expected
        // text: on older databases they can only be appended.
        QCOMPARE(actual.value(table), want);

        // The stored definition carries each column as written, CHECKs included.
        const QString sql =
            query(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1';").arg(table))
                .simplified();
        for (const QString& def : it.value())
            QVERIFY2(sql.contains(def), qPrintable(table + QLatin1String(": ") + def));
    }

    // Holds each expected key as table|column|parent|parent column|on delete, the same five fields
    // in the same order as the query selects.
    QStringList wantFks;
    for (const char* fk : kExpectedForeignKeys)
        wantFks.append(QString::fromLatin1(fk));
    QStringList gotFks = lines(sqlTool(db, QStringLiteral(
        "SELECT m.name, f.\"from\", f.\"table\", f.\"to\", f.on_delete "
        "FROM sqlite_master m, pragma_foreign_key_list(m.name) f WHERE m.type = 'table';")));
    // The first field is the table that holds the key, so keys of legacy tables are dropped and
    // only those of the clinical tables are compared.
    gotFks.removeIf([](const QString& r) { return !kClinicalTables.contains(r.section('|', 0, 0)); });
    // The expected keys are listed in table order and SQLite returns them in an order of its own,
    // so both sides are sorted before comparing. An extra key fails the test just as a missing one
    // does.
    wantFks.sort();
    gotFks.sort();
    QCOMPARE(gotFks, wantFks);

    QStringList wantIndexes;
    for (const char* idx : kExpectedIndexes)
        wantIndexes.append(QString::fromLatin1(idx));
    // A fixed count, so that dropping an entry from the expected list shows up here and cannot
    // pass together with the same index missing in the file.
    QCOMPARE(wantIndexes.size(), 31);
    // Only indexes with a stored statement are wanted. SQLite makes its own for UNIQUE columns and
    // stores no SQL for them; those are covered by the last check of this method. The inner query
    // sorts by seqno so that a two-column index reads in key order, as in
    // idx_consent_events_patient_type|consent_events|0|0|patient_id,consent_type.
    const QStringList gotIndexes = lines(sqlTool(db, QStringLiteral(
        "SELECT m.name, m.tbl_name, l.\"unique\", l.partial, "
        "(SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_index_info(m.name) ORDER BY seqno)) "
        "FROM sqlite_master m JOIN pragma_index_list(m.tbl_name) l ON l.name = m.name "
        "WHERE m.type = 'index' AND m.sql IS NOT NULL ORDER BY m.rowid;")));
    QStringList clinicalIndexes = gotIndexes;
    // Here the table is the second field, after the index name, unlike the foreign key rows where
    // it comes first.
    clinicalIndexes.removeIf([](const QString& r) { return !kClinicalTables.contains(r.section('|', 1, 1)); });
    // Sorted copies make this a comparison of content alone; freshDatabase is the test that
    // compares the creation order.
    QStringList sortedWant = wantIndexes, sortedGot = clinicalIndexes;
    sortedWant.sort();
    sortedGot.sort();
    QCOMPARE(sortedGot, sortedWant);

    // One monitoring aggregate per clinical session, from the UNIQUE column.
    for (const QString& table : {QStringLiteral("face_monitoring_sessions"),
                                 QStringLiteral("emotion_monitoring_sessions")}) {
        // Origin u marks an index that comes from a UNIQUE constraint, as opposed to a CREATE
        // INDEX statement or a primary key. All column names of such indexes are joined, so the
        // single name clinical_session_id also proves that there is no second UNIQUE constraint
        // and no further column in this one.
        QCOMPARE(query(db, QStringLiteral(
                     "SELECT group_concat(i.name) FROM pragma_index_list('%1') l, "
                     "pragma_index_info(l.name) i WHERE l.origin = 'u' AND l.\"unique\" = 1;")
                     .arg(table)),
                 QStringLiteral("clinical_session_id"));
    }
}

// Checks the file itself and not the schema: the pages are sound, no row refers to a missing
// parent, and no transaction was left half done. A test whose rows point to absent sessions on
// purpose cannot use it, because the foreign key check would list them.
void TestClinicalSchema::verifyHealthy(const QString& db)
{
    QCOMPARE(query(db, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    // Returns one row per violation, so no output means that all references resolve. It looks at
    // the stored rows whether or not foreign keys are enforced on the connection.
    QCOMPARE(query(db, QStringLiteral("PRAGMA foreign_key_check;")), QString());
    // In SQLite's default journal mode this file exists only while a transaction is writing.
    // Finding it after the call would mean that a transaction was neither committed nor rolled
    // back.
    QVERIFY(!QFile::exists(db + QStringLiteral("-journal")));
}

// Counts by tbl_name and not by name, because an index row carries the name of its table there. An
// index left behind on a clinical table is thus found too, not only the table itself.
void TestClinicalSchema::verifyNoClinicalTables(const QString& db)
{
    // Builds the list for IN as 'patients','clinical_sessions' and so on. The names are fixed and
    // contain no apostrophe, so plain quoting is enough.
    QStringList quoted;
    for (const QString& t : kClinicalTables)
        quoted.append(QLatin1Char('\'') + t + QLatin1Char('\''));
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE tbl_name IN (%1);")
                           .arg(quoted.join(QLatin1Char(',')))),
             QStringLiteral("0"));
}

// Proves that a call on a finished database is a no-op. The state is taken at the start of this
// method, so a test may alter rows before calling it, as long as nothing is left to migrate.
void TestClinicalSchema::verifySecondCallChangesNothing(const QString& db, const QString& folder)
{
    // The hash is stricter than the dump: SQLite raises a change counter in the file header when a
    // transaction writes to the file, so even rewriting the same rows with the same values would
    // be noticed.
    const QByteArray before = fileHash(db);
    const QByteArray dump = sqlTool(db, QStringLiteral(".dump"));
    // Starts with a text of its own so that any write shows, including clearing it. On success the
    // call must leave the caller's string alone, which also means that a string used twice can
    // still hold the error of an earlier failure.
    QString error = QStringLiteral("untouched");
    QVERIFY(EnsureClinicalDatabaseReady(db, folder, &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(fileHash(db), before);
    QCOMPARE(sqlTool(db, QStringLiteral(".dump")), dump);
}

void TestClinicalSchema::freshDatabase_data()
{
    // The column name and type must match the QFETCH in freshDatabase, which looks the value up by
    // that name.
    QTest::addColumn<bool>("legacyTables");
    // For this row not even an empty file is there beforehand, only its folder; the call has to
    // create the database itself.
    QTest::newRow("new empty file") << false;
    QTest::newRow("legacy tables present") << true;
}

// Runs once with no file and once with empty legacy tables, and expects the same clinical schema
// both times. It is the test that checks the creation order of tables and indexes, which is only
// well defined when none of them existed before.
void TestClinicalSchema::freshDatabase()
{
    QFETCH(bool, legacyTables);
    const QString db = newDbPath();
    const QString folder = makeFolderFor(db);
    if (legacyTables)
        QVERIFY(TestSupport::createLegacyTables(db));

    QString error;
    QVERIFY2(EnsureClinicalDatabaseReady(db, folder, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    // Matters for the row without legacy tables, where nothing but the call could have created the
    // file.
    QVERIFY(QFile::exists(db));
    verifySchema(db);
    verifyHealthy(db);

    // Tables and indexes appear in the order they are declared.
    QStringList tableOrder = lines(sqlTool(db, QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid;")));
    // Takes out the legacy tables and sqlite_sequence, which SQLite adds by itself once a table
    // uses AUTOINCREMENT. What remains must equal kClinicalTables, order included.
    tableOrder.removeIf([](const QString& t) { return !kClinicalTables.contains(t); });
    QCOMPARE(tableOrder, kClinicalTables);
    QStringList indexOrder = lines(sqlTool(db, QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid;")));
    // Only the name in front of the first bar is needed here; the other fields were compared in
    // verifySchema. The list read from the file is not filtered by table, so a named index on a
    // legacy table would make this comparison fail.
    QStringList wantOrder;
    for (const char* idx : kExpectedIndexes)
        wantOrder.append(QString::fromLatin1(idx).section('|', 0, 0));
    QCOMPARE(indexOrder, wantOrder);

    // The legacy tables have no rows in this test, so the migration has nothing to copy and no
    // clinical table may receive a default or sample row.
    for (const QString& t : kClinicalTables)
        QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM %1;").arg(t)), QStringLiteral("0"));

    verifySecondCallChangesNothing(db, folder);
}

// Follows four customers and six sessions through the whole migration. Customers become patients,
// sessions with a start time and a known customer become clinical sessions, and each copied row
// gets a mapping row. Each patient also gets a progress row: customers 3 and 4 have no sessions,
// so theirs show a total of 0 and no dates.
void TestClinicalSchema::legacyMigration()
{
    // A working folder with an apostrophe and a blank in its path.
    const QString folder = m_dir.filePath(QStringLiteral("O'Brien clinic"));
    // The folder ends up inside the stored raw file paths. An apostrophe closes an SQL string, so
    // a path pasted into a statement without escaping would break the migration or damage the
    // stored value.
    QVERIFY(QDir().mkpath(folder));
    const QString db = folder + QStringLiteral("/Orvane.db");
    QVERIFY(TestSupport::createLegacyTables(db));
    // Times are seconds since 1970 in UTC: 1714552200 is 2024-05-01T08:30:00Z and 1714465800 is
    // exactly one day (86400 s) earlier. The names cover the cases for a patient name: blanks
    // around it are trimmed, giving "Anna Smith", while a blank or empty name is replaced by
    // "LegacyCustomer" and the id.
    sqlTool(db, QStringLiteral(
        "INSERT INTO customer (id, name, note) VALUES (1, '  Anna Smith  ', 'n1');"
        "INSERT INTO customer (id, name, note) VALUES (2, '   ', NULL);"
        "INSERT INTO customer (id, name, note) VALUES (3, '', NULL);"
        "INSERT INTO customer (id, name, note) VALUES (4, 'Ben', NULL);"
        // Customer 1: sessions 10 and 11 share the latest time, 12 is earliest.
        "INSERT INTO sessions (id, userID, time) VALUES (10, 1, 1714552200);"
        "INSERT INTO sessions (id, userID, time) VALUES (11, 1, 1714552200);"
        "INSERT INTO sessions (id, userID, time) VALUES (12, 1, 1714465800);"
        // Customer 2: one usable session and one without a start time.
        "INSERT INTO sessions (id, userID, time) VALUES (13, 2, NULL);"
        "INSERT INTO sessions (id, userID, time) VALUES (14, 2, 1700000000);"
        // A session whose customer does not exist.
        "INSERT INTO sessions (id, userID, time) VALUES (15, 99, 1700000500);"));

    QString error;
    QVERIFY2(EnsureClinicalDatabaseReady(db, folder + QLatin1Char('/'), &error), qPrintable(error));
    verifySchema(db);
    verifyHealthy(db);

    // In SQL, joining text with NULL gives NULL, and group_concat skips NULL rows. Columns that
    // should be null are therefore wrapped in ifnull to stay visible, while an unexpected null in
    // a bare one such as created_by makes the whole line vanish and the comparison fail. The full
    // trimmed name goes into both first_name and display_name and is not split.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT group_concat(legacy_customer_id || '|' || status || '|' || first_name || '|' "
                 "|| last_name || '|' || display_name || '|' || consent_status || '|' || created_by "
                 "|| '|' || updated_by || '|' || record_version || '|' || ifnull(external_patient_number, 'null') "
                 "|| '|' || ifnull(archived_at, 'null') || '|' || ifnull(email, 'null'), char(10)) "
                 "FROM (SELECT * FROM patients ORDER BY patient_id);")),
             QStringLiteral(
                 "1|active|Anna Smith||Anna Smith|unknown|runtime_schema_upgrade|runtime_schema_upgrade|1|null|null|null\n"
                 "2|active|LegacyCustomer 2||LegacyCustomer 2|unknown|runtime_schema_upgrade|runtime_schema_upgrade|1|null|null|null\n"
                 "3|active|LegacyCustomer 3||LegacyCustomer 3|unknown|runtime_schema_upgrade|runtime_schema_upgrade|1|null|null|null\n"
                 "4|active|Ben||Ben|unknown|runtime_schema_upgrade|runtime_schema_upgrade|1|null|null|null"));
    // These values depend on when the test runs, so only their form is checked: "2024-05-01
    // 08:30:00" with a blank and no zone, as CURRENT_TIMESTAMP writes it. Null has to be asked for
    // separately, since NOT GLOB on a null is itself null and would not count the row.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT count(*) FROM patients WHERE created_at IS NULL OR updated_at IS NULL "
                 "OR created_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]';")),
             QStringLiteral("0"));

    // The two tables are joined by the legacy id, and the comparison of the patient ids prints 1
    // when the mapping points to the right patient. A mapping without its patient would drop out
    // of the join and leave a line missing.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT group_concat(m.legacy_customer_id || '|' || (m.patient_id = p.patient_id) || '|' "
                 "|| m.mapping_confidence || '|' || m.mapping_notes, char(10)) FROM "
                 "(SELECT * FROM legacy_customer_mapping ORDER BY legacy_customer_id) m "
                 "JOIN patients p ON p.legacy_customer_id = m.legacy_customer_id;")),
             QStringLiteral(
                 "1|1|legacy_id_exact|Runtime schema upgrade mapping from legacy customer table\n"
                 "2|1|legacy_id_exact|Runtime schema upgrade mapping from legacy customer table\n"
                 "3|1|legacy_id_exact|Runtime schema upgrade mapping from legacy customer table\n"
                 "4|1|legacy_id_exact|Runtime schema upgrade mapping from legacy customer table"));

    // The expected lines below write this path as @ to stay readable, and replace() puts it in
    // afterwards. So @10 stands for .../O'Brien clinic/sessions/10, the signal file of session 10,
    // and @cam10 for .../sessions/cam10, its camera file. No other @ may appear in that text.
    const QString sessionsDir = folder + QStringLiteral("/sessions/");
    // Rows are stored in the order of the legacy ids but numbered by start time, with the id
    // deciding a tie. For customer 1, session 12 is the earliest and gets 1, then 10 and 11 share
    // a time and get 2 and 3. Session 14 gets 1 because session 13, having no start time, is not
    // counted.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT group_concat(cs.legacy_session_id || '|' || p.legacy_customer_id || '|' "
                 "|| cs.session_number_for_patient || '|' || cs.session_type || '|' || cs.started_at "
                 "|| '|' || cs.completion_status || '|' || cs.raw_signal_file_path || '|' "
                 "|| cs.raw_camera_file_path || '|' || cs.notes || '|' || ifnull(cs.ended_at, 'null') "
                 "|| '|' || ifnull(cs.duration_seconds, 'null') || '|' || ifnull(cs.clinic_id, 'null'), char(10)) "
                 "FROM (SELECT * FROM clinical_sessions ORDER BY clinical_session_id) cs "
                 "JOIN patients p ON p.patient_id = cs.patient_id;")),
             QStringLiteral(
                 "10|1|2|legacy_training_session|2024-05-01T08:30:00Z|legacy_unclassified|@10|@cam10|Runtime schema upgrade from legacy sessions table|null|null|null\n"
                 "11|1|3|legacy_training_session|2024-05-01T08:30:00Z|legacy_unclassified|@11|@cam11|Runtime schema upgrade from legacy sessions table|null|null|null\n"
                 "12|1|1|legacy_training_session|2024-04-30T08:30:00Z|legacy_unclassified|@12|@cam12|Runtime schema upgrade from legacy sessions table|null|null|null\n"
                 "14|2|1|legacy_training_session|2023-11-14T22:13:20Z|legacy_unclassified|@14|@cam14|Runtime schema upgrade from legacy sessions table|null|null|null")
                 .replace(QLatin1Char('@'), sessionsDir));

    // Each comparison prints 1 when the mapping row agrees with its clinical session. The
    // confidence text differs from the column default legacy_id_exact, so it also shows that the
    // migration sets the value itself for sessions, whereas customer mappings carry the default's
    // text.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT group_concat(m.legacy_session_id || '|' || (m.clinical_session_id = cs.clinical_session_id) "
                 "|| '|' || (m.raw_signal_file_path = cs.raw_signal_file_path) || '|' "
                 "|| (m.raw_camera_file_path = cs.raw_camera_file_path) || '|' || m.mapping_confidence "
                 "|| '|' || m.mapping_notes, char(10)) FROM "
                 "(SELECT * FROM legacy_session_mapping ORDER BY legacy_session_id) m "
                 "JOIN clinical_sessions cs ON cs.legacy_session_id = m.legacy_session_id;")),
             QStringLiteral(
                 "10|1|1|1|legacy_exact_raw_and_camera|Runtime schema upgrade mapping from legacy session table\n"
                 "11|1|1|1|legacy_exact_raw_and_camera|Runtime schema upgrade mapping from legacy session table\n"
                 "12|1|1|1|legacy_exact_raw_and_camera|Runtime schema upgrade mapping from legacy session table\n"
                 "14|1|1|1|legacy_exact_raw_and_camera|Runtime schema upgrade mapping from legacy session table"));

    // The tie on the latest start goes to the greater clinical session id (legacy 11).
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT group_concat(p.legacy_customer_id || '|' || s.total_sessions || '|' "
                 "|| ifnull(cs.legacy_session_id, 'null') || '|' || ifnull(s.first_session_date, 'null') "
                 "|| '|' || ifnull(s.last_session_date, 'null') || '|' || s.computation_version || '|' "
                 "|| ifnull(s.overall_progress_class, 'null') || '|' || ifnull(s.relapse_risk_flag, 'null') "
                 "|| '|' || (s.last_recomputed_at IS NOT NULL), char(10)) FROM "
                 "(SELECT * FROM patient_progress_summary ORDER BY patient_id) s "
                 "JOIN patients p ON p.patient_id = s.patient_id "
                 "LEFT JOIN clinical_sessions cs ON cs.clinical_session_id = s.last_clinical_session_id;")),
             QStringLiteral(
                 "1|3|11|2024-04-30|2024-05-01|runtime_initial_backfill_v1|null|null|1\n"
                 "2|1|14|2023-11-14|2023-11-14|runtime_initial_backfill_v1|null|null|1\n"
                 "3|0|null|null|null|runtime_initial_backfill_v1|null|null|1\n"
                 "4|0|null|null|null|runtime_initial_backfill_v1|null|null|1"));

    // The session without a start time and the one without a customer stay unmigrated.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT count(*) FROM clinical_sessions WHERE legacy_session_id IN (13, 15);")),
             QStringLiteral("0"));

    // The folder is passed without its closing slash this time. All usable rows have been migrated
    // by now, so the file must stay the same regardless.
    verifySecondCallChangesNothing(db, folder);
}

// The migration is not a one-time step: each call copies the legacy rows that are still missing
// and keeps what is already there. This test calls it, adds rows, and calls it again on the same
// file.
void TestClinicalSchema::migrationPicksUpLaterRows()
{
    const QString db = newDbPath();
    const QString folder = makeFolderFor(db);
    QVERIFY(TestSupport::createLegacyTables(db));
    sqlTool(db, QStringLiteral(
        "INSERT INTO customer (id, name) VALUES (1, 'Ann');"
        "INSERT INTO sessions (id, userID, time) VALUES (1, 1, 1714552200);"));
    QString error;
    QVERIFY2(EnsureClinicalDatabaseReady(db, folder, &error), qPrintable(error));

    // Rows that appear after the first call: a session of a known customer, a
    // new customer with a session, and a patient made elsewhere.
    sqlTool(db, QStringLiteral(
        "INSERT INTO sessions (id, userID, time) VALUES (2, 1, 1714638600);"
        "INSERT INTO customer (id, name) VALUES (2, 'Cy');"
        "INSERT INTO sessions (id, userID, time) VALUES (3, 2, 1714638600);"
        "INSERT INTO patients (first_name, display_name) VALUES ('Dee', 'Dee');"));
    // Dee was inserted before this call and holds patient id 2, so Cy, migrated by it, gets 3.
    // That explains the order 1:1,none:0,2:1 in the last comparison. Dee has no legacy id but
    // still gets a progress row, and Ann's total stays at 1 although her second session is
    // migrated here.
    QVERIFY2(EnsureClinicalDatabaseReady(db, folder, &error), qPrintable(error));
    verifyHealthy(db);

    // Numbering continues for a known patient: session 2 starts one day after session 1 and gets
    // 2, while Cy's first session starts again at 1.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT group_concat(legacy_session_id || ':' || session_number_for_patient) FROM "
                 "(SELECT * FROM clinical_sessions ORDER BY legacy_session_id);")),
             QStringLiteral("1:1,2:2,3:1"));
    // Three legacy sessions give three mappings but only two customers are mapped, because Dee did
    // not come from the customer table.
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM legacy_session_mapping;")), QStringLiteral("3"));
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM legacy_customer_mapping;")), QStringLiteral("2"));
    // The first patient's backfilled row is kept as it was; the new ones get theirs.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT group_concat(ifnull(p.legacy_customer_id, 'none') || ':' || s.total_sessions) FROM "
                 "(SELECT * FROM patient_progress_summary ORDER BY patient_id) s "
                 "JOIN patients p ON p.patient_id = s.patient_id;")),
             QStringLiteral("1:1,none:0,2:1"));
    verifySecondCallChangesNothing(db, folder);
}

// Many customers, shared start times and missing ones: each number must be the
// count of the customer's sessions that start earlier, or at the same time
// with an id not greater.
void TestClinicalSchema::sessionNumbersFollowTimeThenId()
{
    const QString db = newDbPath();
    const QString folder = makeFolderFor(db);
    QVERIFY(TestSupport::createLegacyTables(db));
    // All inserts run in one transaction. Otherwise SQLite would commit, and wait for the disk,
    // after each of the roughly 400 statements.
    QString inserts = QStringLiteral("BEGIN;");
    // The place %1 occurs twice and both are filled by the same call, so c = 3 inserts customer 3
    // with the name C3.
    for (int c = 1; c <= 6; ++c)
        inserts += QStringLiteral("INSERT INTO customer (id, name) VALUES (%1, 'C%1');").arg(c);
    // A fixed start value gives the same rows on each run, so a failure can be repeated.
    quint32 seed = 12345;
    for (int i = 0; i < 400; ++i) {
        // Unsigned 32-bit arithmetic wraps around by definition, which the generator relies on.
        // The first step gives 3554416254, hence customer 2 and slot 36, that is a start time of
        // 1700129600.
        seed = seed * 1103515245u + 12345u;
        const int customer = 1 + int((seed >> 8) % 7); // 7 has no customer row
        // There are 7 x 40 = 280 pairs of customer and slot for 400 rows, so some pairs must
        // repeat. These repeats are what puts the rule for equal start times to the test.
        const int slot = int((seed >> 16) % 40);
        // Slot 0 stands for a session without a start time. The others lie one hour apart, from
        // 1700003600 for slot 1 to 1700140400 for slot 39.
        const QString time = slot == 0 ? QStringLiteral("NULL")
                                       : QString::number(1700000000 + 3600 * slot);
        inserts += QStringLiteral("INSERT INTO sessions (userID, time) VALUES (%1, %2);").arg(customer).arg(time);
    }
    sqlTool(db, inserts + QStringLiteral("COMMIT;"));

    QString error;
    QVERIFY2(EnsureClinicalDatabaseReady(db, folder, &error), qPrintable(error));
    verifyHealthy(db);

    // Works out the numbers straight from the rule by counting, for each usable session, the
    // sessions of the same customer up to and including it. With ids 4 and 9 at one time and id 2
    // an hour later, 4 gets 1, 9 gets 2 and 2 gets 3. Sessions without a time never satisfy the
    // comparisons, so they are neither listed nor counted.
    const QString expected = query(db, QStringLiteral(
        "SELECT group_concat(id || ':' || n) FROM (SELECT s.id, (SELECT count(*) FROM sessions s2 "
        "WHERE s2.userID = s.userID AND (s2.time < s.time OR (s2.time = s.time AND s2.id <= s.id))) AS n "
        "FROM sessions s WHERE s.time IS NOT NULL AND s.userID BETWEEN 1 AND 6 ORDER BY s.id);"));
    // Sorted by legacy id like the expected text, so the two strings line up entry by entry. A
    // session of customer 7 that had been migrated would appear here as an extra entry.
    const QString actual = query(db, QStringLiteral(
        "SELECT group_concat(legacy_session_id || ':' || session_number_for_patient) FROM "
        "(SELECT * FROM clinical_sessions ORDER BY legacy_session_id);"));
    // Without this, two empty results would compare as equal and the test would pass having
    // checked nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(actual, expected);
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM clinical_sessions c JOIN sessions s "
                                      "ON s.id = c.legacy_session_id WHERE s.time IS NULL;")),
             QStringLiteral("0"));
    verifySecondCallChangesNothing(db, folder);
}

// A file with customers but no sessions table: patients and their mappings are created and the
// session part is skipped without an error.
void TestClinicalSchema::customerWithoutSessionsTable()
{
    const QString db = newDbPath();
    const QString folder = makeFolderFor(db);
    // The table is created by hand because createLegacyTables also makes the sessions table.
    // SQLite accepts the single quotes around the column names here, reading them as names where a
    // string cannot stand.
    sqlTool(db, QStringLiteral(
        "CREATE TABLE customer ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'name' varchar(255) NOT NULL, "
        "'note' varchar(500));"
        "INSERT INTO customer (name) VALUES ('Ann'), ('Bo');"));
    QString error;
    QVERIFY2(EnsureClinicalDatabaseReady(db, folder, &error), qPrintable(error));
    verifySchema(db);
    verifyHealthy(db);
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM patients;")), QStringLiteral("2"));
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM legacy_customer_mapping;")), QStringLiteral("2"));
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM clinical_sessions;")), QStringLiteral("0"));
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM legacy_session_mapping;")), QStringLiteral("0"));
    // No progress rows at all, unlike legacyMigration, where the sessions table exists and
    // customers without sessions get a row with a total of 0.
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM patient_progress_summary;")), QStringLiteral("0"));
    verifySecondCallChangesNothing(db, folder);
}

// Three tables exist already but lack the columns that the expected text lists after created_at.
// The call has to add these to the existing tables and keep their rows. The foreign key clause is
// the same in all three statements and is filled in for each %1 by the single arg() at the end.
void TestClinicalSchema::olderTablesGetLaterColumnsAtTheEnd()
{
    const QString db = newDbPath();
    const QString folder = makeFolderFor(db);
    QVERIFY(TestSupport::createLegacyTables(db));
    // The three tables as an older program made them, with one row each.
    sqlTool(db, QStringLiteral(
        "CREATE TABLE session_signal_quality_summary (signal_quality_summary_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "clinical_session_id INTEGER NOT NULL, ppg_quality_score REAL NULL, hrv_quality_score REAL NULL, "
        "gsr_quality_score REAL NULL, respiration_quality_score REAL NULL, face_capture_quality_score REAL NULL, "
        "emotion_inference_quality_score REAL NULL, packet_loss_count INTEGER NULL, packet_loss_rate REAL NULL, "
        "recovered_packet_count INTEGER NULL, synthetic_packet_count INTEGER NULL, total_artifact_windows INTEGER NULL, "
        "valid_analysis_percentage REAL NULL, quality_notes TEXT NULL, algorithm_version TEXT NULL, "
        "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, "
        "%1);"
        "CREATE TABLE session_outcomes (session_outcome_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "clinical_session_id INTEGER NOT NULL, overall_outcome_label TEXT NOT NULL DEFAULT 'not_yet_computed', "
        "success_flag INTEGER NOT NULL DEFAULT 0 CHECK (success_flag IN (0, 1)), "
        "failure_flag INTEGER NOT NULL DEFAULT 0 CHECK (failure_flag IN (0, 1)), "
        "partial_success_flag INTEGER NOT NULL DEFAULT 0 CHECK (partial_success_flag IN (0, 1)), "
        "response_pattern TEXT NULL, physiological_response_class TEXT NULL, emotional_response_class TEXT NULL, "
        "progression_vs_previous TEXT NULL, regression_vs_previous TEXT NULL, recommended_next_step TEXT NULL, "
        "therapist_review_required INTEGER NOT NULL DEFAULT 0 CHECK (therapist_review_required IN (0, 1)), "
        "alert_level TEXT NULL, explanation_text TEXT NULL, "
        "generated_by_rule_engine INTEGER NOT NULL DEFAULT 0 CHECK (generated_by_rule_engine IN (0, 1)), "
        "reviewed_by_clinician INTEGER NOT NULL DEFAULT 0 CHECK (reviewed_by_clinician IN (0, 1)), "
        "reviewer_id TEXT NULL, reviewed_at TEXT NULL, rule_engine_version TEXT NULL, "
        "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, "
        "%1);"
        "CREATE TABLE session_recommendations (recommendation_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "clinical_session_id INTEGER NOT NULL, recommendation_type TEXT NOT NULL, recommendation_text TEXT NOT NULL, "
        "justification_text TEXT NULL, derived_from_ruleset TEXT NOT NULL, "
        "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, "
        "%1);"
        "INSERT INTO session_signal_quality_summary (clinical_session_id, ppg_quality_score) VALUES (7, 0.5);"
        "INSERT INTO session_outcomes (clinical_session_id, overall_outcome_label) VALUES (7, 'kept');"
        "INSERT INTO session_recommendations (clinical_session_id, recommendation_type, recommendation_text, "
        "derived_from_ruleset) VALUES (7, 't', 'x', 'r');")
        .arg(QStringLiteral("FOREIGN KEY (clinical_session_id) REFERENCES clinical_sessions(clinical_session_id) ON DELETE CASCADE")));

    QString error;
    QVERIFY2(EnsureClinicalDatabaseReady(db, folder, &error), qPrintable(error));
    // Passes only if the new columns were appended in the expected order and with the same wording
    // as in a new table, CHECK included. verifyHealthy is left out because the inserted rows refer
    // to session 7, which does not exist, and the foreign key check would report them.
    verifySchema(db);
    // The old value survives, and the added columns are null for a row that was there before them.
    // Null is allowed by the CHECK, since SQLite rejects a row only when the condition is false,
    // and null IN (0, 1) is null.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT ppg_quality_score || '|' || ifnull(has_hr_data, 'null') || '|' || ifnull(confidence_label, 'null') "
                 "FROM session_signal_quality_summary;")),
             QStringLiteral("0.5|null|null"));
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT overall_outcome_label || '|' || ifnull(confidence_score, 'null') FROM session_outcomes;")),
             QStringLiteral("kept|null"));
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT recommendation_text || '|' || ifnull(recommendation_priority, 'null') FROM session_recommendations;")),
             QStringLiteral("x|null"));
    // The added flag columns refuse anything but 0 and 1.
    sqlTool(db, QStringLiteral("UPDATE session_signal_quality_summary SET has_camera_file = 2;"));
    // The value is read back to see whether the update took effect: a refused statement leaves the
    // null in place, whereas without the CHECK the 2 would have been stored.
    QCOMPARE(query(db, QStringLiteral("SELECT ifnull(has_camera_file, 'null') FROM session_signal_quality_summary;")),
             QStringLiteral("null"));
    verifySecondCallChangesNothing(db, folder);
}

// Covers a lock that outlasts the waiting time: the call must give up with SQLite's own message,
// change nothing, and work normally once the lock is gone.
void TestClinicalSchema::lockedDatabaseFailsWithoutChanges()
{
    const QString db = newDbPath();
    const QString folder = makeFolderFor(db);
    QVERIFY(TestSupport::createLegacyTables(db));
    sqlTool(db, QStringLiteral("INSERT INTO customer (name) VALUES ('Ann');"));
    // Taken before the lock, as the state that must be found again after the failed call.
    const QByteArray dump = sqlTool(db, QStringLiteral(".dump"));

    // Another writer holds the write lock for the whole call, past the wait.
    ::sqlite3* other = nullptr;
    // Opened directly through the library, since this lock must stay held across several
    // statements. SQLite expects the file name in UTF-8.
    QCOMPARE(sqlite3_open(db.toUtf8().constData(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would take no lock until the first
    // statement touches the database, and the call below would not be blocked.
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);

    QString error;
    QVERIFY(!EnsureClinicalDatabaseReady(db, folder, &error));
    // SQLite's standard text for a busy database, passed on to the caller without any addition.
    QCOMPARE(error, QStringLiteral("database is locked"));

    // The transaction wrote nothing, so committing it just releases the lock and cannot account
    // for any difference in the dump compared below.
    QCOMPARE(sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    verifyNoClinicalTables(db);
    QCOMPARE(sqlTool(db, QStringLiteral(".dump")), dump);
    verifyHealthy(db);

    // A failed call must not stand in the way of a later one. The string still holds the earlier
    // message here and success does not clear it, so only the return value tells the result.
    QVERIFY2(EnsureClinicalDatabaseReady(db, folder, &error), qPrintable(error));
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM patients;")), QStringLiteral("1"));
}

// A writer that holds the lock for a moment (the HRV thread, a clinic
// screen) is waited for, as the processor's own connection waits.
void TestClinicalSchema::briefLockIsWaitedFor()
{
    // The lock is held for one second, which has to stay shorter than the time
    // EnsureClinicalDatabaseReady is ready to wait; a shorter wait there would turn this test into
    // the failing case above.
    const QString db = newDbPath();
    const QString folder = makeFolderFor(db);
    QVERIFY(TestSupport::createLegacyTables(db));
    sqlTool(db, QStringLiteral("INSERT INTO customer (name) VALUES ('Ann');"));

    ::sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(db.toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    // Written by the holder thread and read by the test, hence atomic. It starts as false so that
    // a commit that fails is noticed.
    std::atomic<bool> released{false};
    // The thread uses local variables by reference, and it alone uses the second connection until
    // it is joined. The main thread must therefore neither close that connection nor leave this
    // function before the join.
    std::thread holder([&]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        released = sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    QString error;
    // The result is stored and checked only after the join. A failing QVERIFY returns at once, and
    // destroying a std::thread that has not been joined ends the whole program.
    const bool ready = EnsureClinicalDatabaseReady(db, folder, &error);
    holder.join();
    sqlite3_close(other);
    // Checked before the result of the call, because without a successful commit the lock was not
    // given up in the way the test assumes.
    QVERIFY(released);
    QVERIFY2(ready, qPrintable(error));
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM patients;")), QStringLiteral("1"));
    verifyHealthy(db);
}

// Makes the step fail partway: two outcomes for session 5 rule out the unique index on
// session_outcomes.clinical_session_id. The customer and the session give the migration work of
// its own, and no trace of that or of any new table may remain.
void TestClinicalSchema::brokenUniqueIndexFailsWithoutChanges()
{
    const QString db = newDbPath();
    const QString folder = makeFolderFor(db);
    QVERIFY(TestSupport::createLegacyTables(db));
    sqlTool(db, QStringLiteral(
        "INSERT INTO customer (name) VALUES ('Ann');"
        "INSERT INTO sessions (userID, time) VALUES (1, 1714552200);"
        "CREATE TABLE session_outcomes (session_outcome_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "clinical_session_id INTEGER NOT NULL);"
        "INSERT INTO session_outcomes (clinical_session_id) VALUES (5), (5);"));
    const QByteArray dump = sqlTool(db, QStringLiteral(".dump"));

    QString error;
    QVERIFY(!EnsureClinicalDatabaseReady(db, folder, &error));
    // Only the beginning is compared, which pins the constraint and the column but leaves room for
    // further text after them.
    QVERIFY2(error.startsWith(QLatin1String("UNIQUE constraint failed: session_outcomes.clinical_session_id")),
             qPrintable(error));
    // The dump covers both schema and rows, so equality means that tables, added columns and
    // copied rows are all gone again, and that the two clashing rows were not removed to make the
    // index fit.
    QCOMPARE(sqlTool(db, QStringLiteral(".dump")), dump);
    // Holds here despite the rows for a missing session 5, because this hand-made session_outcomes
    // declares no foreign key.
    verifyHealthy(db);

    // The same without an error text to fill.
    QVERIFY(!EnsureClinicalDatabaseReady(db, folder, nullptr));
    // The failure without an error string must roll back just as fully, so the same dump serves
    // for both attempts.
    QCOMPARE(sqlTool(db, QStringLiteral(".dump")), dump);
}

void TestClinicalSchema::unopenableDatabase_data()
{
    // Tells the test whether to hand over a string for the message or a null pointer; both must be
    // accepted.
    QTest::addColumn<bool>("withError");
    QTest::newRow("error text") << true;
    QTest::newRow("no error text") << false;
}

void TestClinicalSchema::unopenableDatabase()
{
    QFETCH(bool, withError);
    // This folder is never created. SQLite would create a missing file but not its folder, so
    // opening fails before any schema work starts.
    const QString db = m_dir.filePath(QStringLiteral("missing folder/Orvane.db"));
    QString error;
    QVERIFY(!EnsureClinicalDatabaseReady(db, m_dir.path(), withError ? &error : nullptr));
    // The message ends with the database path exactly as it was passed in. In the other row the
    // string is not handed over, so it has to be as it was declared.
    QCOMPARE(error, withError ? QStringLiteral("Failed to open clinical database: %1").arg(db) : QString());
    // A failed open must not leave anything behind that a later call could mistake for a database.
    QVERIFY(!QFile::exists(db));
}

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// declared in a source file and not in a header, so the moc output has to be included after it for
// the slots to be found.
QTEST_GUILESS_MAIN(TestClinicalSchema)
#include "tst_clinicalschema.moc"
