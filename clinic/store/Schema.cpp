/*
 * Brings a workspace database up to the table layout that the rest of Store reads and writes. The
 * SQL sits in constant arrays, one per area, and a shared runner passes them to Store::exec in
 * array order, stopping at the first failure. Store::initialize wraps the whole sequence in one
 * transaction, while the area methods open none of their own and rely on the caller's. Because
 * CREATE ... IF NOT EXISTS goes by name alone, editing a column or CHECK here reaches new
 * databases only; an existing table needs an explicit step such as the one that adds the version
 * column to clinic_meetings.
 */
#include "clinic/store/Store.h"
#include "common/PatientNames.h"

namespace Clinic {

namespace {

// Core tables, in the order their references need them. Every statement may
// run again on a complete schema without changing it.
const char* const kCoreStatements[] = {
    "CREATE TABLE IF NOT EXISTS clinic_users(id INTEGER PRIMARY KEY,name TEXT NOT NULL,login TEXT NOT NULL UNIQUE,"
    "salt TEXT NOT NULL,password_hash TEXT NOT NULL,contact TEXT NOT NULL DEFAULT '',specialty TEXT NOT NULL DEFAULT '',"
    "role TEXT NOT NULL CHECK(role IN ('admin','therapist')),active INTEGER NOT NULL DEFAULT 1 CHECK(active IN(0,1)),"
    "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE TABLE IF NOT EXISTS clinic_assignments(patient_id INTEGER NOT NULL REFERENCES patients(patient_id),"
    "user_id INTEGER NOT NULL REFERENCES clinic_users(id),active INTEGER NOT NULL DEFAULT 1,"
    "is_primary INTEGER NOT NULL DEFAULT 0,updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,"
    "PRIMARY KEY(patient_id,user_id))",
    "CREATE TABLE IF NOT EXISTS clinic_background(patient_id INTEGER PRIMARY KEY REFERENCES patients(patient_id),"
    "version INTEGER NOT NULL,content TEXT NOT NULL,author_id INTEGER NOT NULL REFERENCES clinic_users(id),"
    "updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE TABLE IF NOT EXISTS clinic_background_versions(id INTEGER PRIMARY KEY,"
    "patient_id INTEGER NOT NULL REFERENCES patients(patient_id),version INTEGER NOT NULL,content TEXT NOT NULL,"
    "author_id INTEGER NOT NULL REFERENCES clinic_users(id),created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,"
    "UNIQUE(patient_id,version))",
    "CREATE TABLE IF NOT EXISTS clinic_meetings(id INTEGER PRIMARY KEY,patient_id INTEGER NOT NULL REFERENCES patients(patient_id),"
    "user_id INTEGER NOT NULL REFERENCES clinic_users(id),scheduled_at TEXT NOT NULL,"
    "minutes INTEGER NOT NULL CHECK(minutes>0 AND minutes<=1440),"
    "status TEXT NOT NULL CHECK(status IN('planned','arrived','completed','cancelled','missed')),"
    "purpose TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS clinic_notes(id INTEGER PRIMARY KEY,patient_id INTEGER NOT NULL REFERENCES patients(patient_id),"
    "user_id INTEGER NOT NULL REFERENCES clinic_users(id),author_id INTEGER NOT NULL REFERENCES clinic_users(id),"
    "meeting_at TEXT NOT NULL,legacy_session_id INTEGER NULL,version INTEGER NOT NULL,"
    "final INTEGER NOT NULL DEFAULT 0 CHECK(final IN(0,1)),content TEXT NOT NULL,"
    "updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE TABLE IF NOT EXISTS clinic_note_versions(id INTEGER PRIMARY KEY,note_id INTEGER NOT NULL REFERENCES clinic_notes(id),"
    "version INTEGER NOT NULL,author_id INTEGER NOT NULL REFERENCES clinic_users(id),final INTEGER NOT NULL,"
    "content TEXT NOT NULL,reason TEXT NOT NULL,created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,"
    "UNIQUE(note_id,version))",
    "CREATE TABLE IF NOT EXISTS clinic_session_operators(legacy_session_id INTEGER PRIMARY KEY,"
    "user_id INTEGER NOT NULL REFERENCES clinic_users(id),patient_id INTEGER NOT NULL REFERENCES patients(patient_id))",
    "CREATE TABLE IF NOT EXISTS clinic_audit(id INTEGER PRIMARY KEY,actor_id INTEGER NOT NULL REFERENCES clinic_users(id),"
    "patient_id INTEGER,action TEXT NOT NULL,object_id INTEGER,detail TEXT NOT NULL,"
    "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE INDEX IF NOT EXISTS clinic_notes_patient ON clinic_notes(patient_id,meeting_at)",
    "CREATE INDEX IF NOT EXISTS clinic_meetings_date ON clinic_meetings(scheduled_at)",
    "CREATE INDEX IF NOT EXISTS clinic_meetings_patient ON clinic_meetings(patient_id,scheduled_at)",
    "CREATE TABLE IF NOT EXISTS clinic_practice_plans(id INTEGER PRIMARY KEY,patient_id INTEGER NOT NULL REFERENCES patients(patient_id),"
    "version INTEGER NOT NULL,author_id INTEGER NOT NULL REFERENCES clinic_users(id),goal TEXT NOT NULL,"
    "instructions TEXT NOT NULL,minutes INTEGER NOT NULL CHECK(minutes BETWEEN 1 AND 1440),"
    "days INTEGER NOT NULL CHECK(days BETWEEN 1 AND 7),created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,"
    "UNIQUE(patient_id,version))",
    "CREATE TABLE IF NOT EXISTS clinic_practice_entries(id INTEGER PRIMARY KEY,patient_id INTEGER NOT NULL REFERENCES patients(patient_id),"
    "plan_id INTEGER NOT NULL REFERENCES clinic_practice_plans(id),author_id INTEGER NOT NULL REFERENCES clinic_users(id),"
    "practice_day TEXT NOT NULL,minutes INTEGER NOT NULL CHECK(minutes BETWEEN 1 AND 1440),"
    "before_level INTEGER NOT NULL CHECK(before_level BETWEEN -1 AND 10),"
    "after_level INTEGER NOT NULL CHECK(after_level BETWEEN -1 AND 10),note TEXT NOT NULL,"
    "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE INDEX IF NOT EXISTS clinic_practice_patient ON clinic_practice_entries(patient_id,practice_day)",
    "CREATE TABLE IF NOT EXISTS clinic_schema(version INTEGER PRIMARY KEY)",
    "INSERT OR IGNORE INTO clinic_schema VALUES(1)",
};

// A goal's current state is in clinic_care_goals and its numbered states are in
// clinic_care_goal_versions. An observation references the pair (goal_id, goal_version), so its
// value stays tied to the unit and target that applied when it was made. For example, an
// observation on goal 7, version 2 needs the version row (7,2) to exist, and still points to it
// after the goal moves on to version 3. Consents have no separate current row: each change takes a
// new version number per patient and purpose, and the UNIQUE constraint rejects a number used
// twice.
const char* const kCareStatements[] = {
    "CREATE TABLE IF NOT EXISTS clinic_care_goals(id INTEGER PRIMARY KEY,patient_id INTEGER NOT NULL REFERENCES patients(patient_id),"
    "owner_id INTEGER NOT NULL REFERENCES clinic_users(id),version INTEGER NOT NULL CHECK(version>0),title TEXT NOT NULL,"
    "unit TEXT NOT NULL,baseline REAL NOT NULL,target REAL NOT NULL,review_day TEXT NOT NULL,"
    "status TEXT NOT NULL CHECK(status IN('active','achieved','paused')),notes TEXT NOT NULL,"
    "updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE TABLE IF NOT EXISTS clinic_care_goal_versions(goal_id INTEGER NOT NULL REFERENCES clinic_care_goals(id),"
    "version INTEGER NOT NULL CHECK(version>0),author_id INTEGER NOT NULL REFERENCES clinic_users(id),title TEXT NOT NULL,"
    "unit TEXT NOT NULL,baseline REAL NOT NULL,target REAL NOT NULL,review_day TEXT NOT NULL,"
    "status TEXT NOT NULL CHECK(status IN('active','achieved','paused')),notes TEXT NOT NULL,"
    "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,PRIMARY KEY(goal_id,version))",
    "CREATE TABLE IF NOT EXISTS clinic_care_observations(id INTEGER PRIMARY KEY,"
    "patient_id INTEGER NOT NULL REFERENCES patients(patient_id),goal_id INTEGER NOT NULL,goal_version INTEGER NOT NULL,"
    "author_id INTEGER NOT NULL REFERENCES clinic_users(id),observed_day TEXT NOT NULL,value REAL NOT NULL,note TEXT NOT NULL,"
    "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,"
    "FOREIGN KEY(goal_id,goal_version) REFERENCES clinic_care_goal_versions(goal_id,version))",
    "CREATE TABLE IF NOT EXISTS clinic_care_consents(id INTEGER PRIMARY KEY,patient_id INTEGER NOT NULL REFERENCES patients(patient_id),"
    "purpose TEXT NOT NULL CHECK(purpose IN('treatment','video','audio','data_sharing')),"
    "version INTEGER NOT NULL CHECK(version>0),status TEXT NOT NULL CHECK(status IN('granted','withdrawn')),"
    "effective_day TEXT NOT NULL,note TEXT NOT NULL,author_id INTEGER NOT NULL REFERENCES clinic_users(id),"
    "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,UNIQUE(patient_id,purpose,version))",
    "CREATE INDEX IF NOT EXISTS clinic_care_goals_patient ON clinic_care_goals(patient_id,status)",
    "CREATE INDEX IF NOT EXISTS clinic_care_observations_patient ON clinic_care_observations(patient_id,goal_id,observed_day)",
    "CREATE INDEX IF NOT EXISTS clinic_care_consents_patient ON clinic_care_consents(patient_id,purpose,version)",
};

// These two tables keep only the current row and no version history; version is there to detect a
// stale edit. user_id, author_id and updated_by are separate references to accounts and may
// differ. The default of updated_at applies on INSERT only, so an UPDATE has to set it itself. The
// day columns are plain text whose format SQLite does not check, and the due-day index sorts them
// as text within one status.
const char* const kOperationsStatements[] = {
    "CREATE TABLE IF NOT EXISTS clinic_followup_tasks(id INTEGER PRIMARY KEY,patient_id INTEGER NOT NULL REFERENCES patients(patient_id),"
    "user_id INTEGER NOT NULL REFERENCES clinic_users(id),version INTEGER NOT NULL CHECK(version>0),title TEXT NOT NULL,"
    "due_day TEXT NOT NULL,priority TEXT NOT NULL CHECK(priority IN('normal','high')),"
    "status TEXT NOT NULL CHECK(status IN('open','done','cancelled')),details TEXT NOT NULL,"
    "author_id INTEGER NOT NULL REFERENCES clinic_users(id),updated_by INTEGER NOT NULL REFERENCES clinic_users(id),"
    "updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE INDEX IF NOT EXISTS clinic_followup_due ON clinic_followup_tasks(status,due_day)",
    "CREATE TABLE IF NOT EXISTS clinic_waiting_list(id INTEGER PRIMARY KEY,patient_id INTEGER NOT NULL REFERENCES patients(patient_id),"
    "user_id INTEGER NOT NULL REFERENCES clinic_users(id),version INTEGER NOT NULL CHECK(version>0),from_day TEXT NOT NULL,"
    "until_day TEXT NOT NULL,status TEXT NOT NULL CHECK(status IN('active','contacted','closed')),notes TEXT NOT NULL,"
    "author_id INTEGER NOT NULL REFERENCES clinic_users(id),updated_by INTEGER NOT NULL REFERENCES clinic_users(id),"
    "updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE INDEX IF NOT EXISTS clinic_waiting_patient ON clinic_waiting_list(patient_id,status)",
};

// Templates belong to an account rather than a patient, so no patient scope can be applied to
// them. The active flag lets a template be retired while its row stays, which the version rows
// need because they reference it. Each version row repeats name, active and content, so a state
// can be read without the current row. Names are not unique; only the id identifies a template.
const char* const kNoteTemplateStatements[] = {
    "CREATE TABLE IF NOT EXISTS clinic_note_templates(id INTEGER PRIMARY KEY,owner_id INTEGER NOT NULL REFERENCES clinic_users(id),"
    "name TEXT NOT NULL,version INTEGER NOT NULL CHECK(version>0),active INTEGER NOT NULL DEFAULT 1 CHECK(active IN(0,1)),"
    "content TEXT NOT NULL,created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,"
    "updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE TABLE IF NOT EXISTS clinic_note_template_versions(template_id INTEGER NOT NULL REFERENCES clinic_note_templates(id),"
    "version INTEGER NOT NULL CHECK(version>0),author_id INTEGER NOT NULL REFERENCES clinic_users(id),name TEXT NOT NULL,"
    "active INTEGER NOT NULL CHECK(active IN(0,1)),content TEXT NOT NULL,"
    "created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,PRIMARY KEY(template_id,version))",
    "CREATE INDEX IF NOT EXISTS clinic_note_templates_active ON clinic_note_templates(active,name)",
};

// N is deduced from the array itself, so a statement added to a list is run without a count to
// update. The parameter is a reference to an array because a plain pointer would lose that length.
template <size_t N>
bool RunAll(Store& store, const char* const (&statements)[N])
{
    // Stopping at once also keeps the reason: the next statement would clear error before it ran.
    // Statements that already succeeded are left for the caller's transaction to undo. The texts
    // are read as Latin-1, so they should stay plain ASCII.
    for (const char* sql : statements)
        if (!store.exec(QString::fromLatin1(sql)))
            return false;
    return true;
}

}

// Must not be called with a transaction already open on this connection, because SQLite does not
// nest BEGIN.
bool Store::initialize()
{
    // No transaction exists when this fails, so there is nothing to roll back. Taking the write
    // lock here makes two programs that start together run one after the other: the second reads
    // the column list only after the first has finished, and does not try to add the same column
    // again.
    if (!begin())
        return false;
    // The core tables come first because initializeOperations alters clinic_meetings and the other
    // areas reference clinic_users. The || chain skips everything after the first failure, so
    // rollback still finds that step's message in error. Version row 2 goes in last and therefore
    // stands only beside a completed set-up; row 1 from the core list stays next to it.
    if (!RunAll(*this, kCoreStatements) || !initializeCare() || !initializeOperations() || !initializeNoteTemplates()
        || !initializeShownNames() || !exec(QStringLiteral("INSERT OR IGNORE INTO clinic_schema VALUES(2)")))
        return rollback();
    // A failed COMMIT is rolled back inside commit, so false leaves no open transaction here
    // either.
    return commit();
}

// Adds the index only if the patients table is already there; without it the step succeeds and a
// later run can add the index.
bool Store::initializeShownNames()
{
    // The patient lists are read a page at a time in the order of the shown
    // name; without this index every page would sort every patient.
    const Rows patients = rows(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name='patients'"));
    // A failed read also returns no rows, which would otherwise pass for a missing patients table
    // and end in success without the index.
    if (!error.isEmpty())
        return false;
    // SQLite uses an index on an expression only for a query with the same expression and
    // collation, so the lists have to sort by the text PatientNames::sql gives, with NOCASE. If
    // that expression changes, the existing index stays as it was until it is dropped or the new
    // one gets another name.
    return patients.isEmpty()
           || exec(QStringLiteral("CREATE INDEX IF NOT EXISTS clinic_patients_shown ON patients(") + PatientNames::sql(QString())
                   + QStringLiteral(" COLLATE NOCASE)"));
}

// Outside a transaction each of these statements would commit on its own, and a failure halfway
// would leave the earlier tables in place.
bool Store::initializeCare()
{
    return RunAll(*this, kCareStatements);
}

bool Store::initializeOperations()
{
    if (!RunAll(*this, kOperationsStatements))
        return false;
    const Rows columns = rows(QStringLiteral("PRAGMA table_info(clinic_meetings)"));
    // The connection is tested as well because a read on a closed one returns before it touches
    // error. Without this check an empty result would look like a table that lacks the column.
    if (!error.isEmpty() || !db.isOpen())
        return false;
    // A new database takes the ALTER TABLE path too, since the core statement creates
    // clinic_meetings without version. Appointments already stored get version 1 from the default,
    // which also satisfies the CHECK; on the next run the column is found here and nothing is
    // altered.
    for (const Row& column : columns)
        if (column.value(QStringLiteral("name")).toString() == QLatin1String("version"))
            return true;
    // The one migration of the clinic schema: appointments became versioned records.
    return exec(QStringLiteral("ALTER TABLE clinic_meetings ADD COLUMN version INTEGER NOT NULL DEFAULT 1 CHECK(version>0)"));
}

// Like the care step, this leaves both the transaction and the rollback to its caller.
bool Store::initializeNoteTemplates()
{
    return RunAll(*this, kNoteTemplateStatements);
}

}
