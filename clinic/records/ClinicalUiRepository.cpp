/*
 * Reads and writes patient records, session histories, session scores, recommendations and rule
 * firings in one SQLite workspace database for the clinic screens. A call checks the open
 * connection and the account's rights, then prepare() hands over a raw statement that a
 * Sqlite::Statement owns, and values are bound and read back by position, so SQL text and column
 * numbers must change together. Failures go through setError(), which keeps the text for
 * lastError() and logs it; read_error also marks statements that could not be prepared and reads
 * that broke off. Patient writes do not add their own audit row, so the caller passes their
 * summary to insertAuditLog() afterwards. The customer id set by ensureLegacyCustomerLink() is
 * what lets loadSessionHistory() include the older sessions table.
 */
#include "clinic/records/ClinicalUiRepository.h"

#include "clinic/store/Store.h"
#include "common/DurableFile.h"
#include "common/PatientNames.h"
#include "common/WorkingDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

#include <sqlite3.h>

namespace {

// Looks the text up at run time in the one context used here. As the argument is a variable, each
// literal has to be wrapped in QT_TRANSLATE_NOOP with the same context name, or the translation
// tools will not collect it. A text without a translation comes back as written.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicalUiRepository", text);
}

// Shared by prepare() and by the rollback paths of ensureLegacyCustomerLink(), so both report a
// failed prepare in the same words.
QString PrepareFailed()
{
    return Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to prepare SQL statement."));
}

// UTC with a literal T and Z, down to the second. The fixed width makes plain text comparison
// follow time order, which the ORDER BY clauses and the history sort rely on for stored times of
// this shape.
QString NowIso()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

// The fixed name a machine gives itself; no look-up is made.
const QString kSourceHost = QStringLiteral("localhost");
// Stored in the app_version column of audit rows, so a changed value splits old and new rows for
// whoever filters on it.
const QString kAppVersion = QStringLiteral("Orvane_Mac");
// These names are stored as data: the details window and customers window names go into created_by
// or updated_by, and the repository name marks automatic links and audit rows without a module.
// Renaming one leaves earlier rows under the old name.
const QString kDetailsWindow = QStringLiteral("ClinicalPatientDetailsWindow");
const QString kCustomersWindow = QStringLiteral("ClinicalCustomersWindow");
const QString kRepository = QStringLiteral("ClinicalUiRepository");

// Who wrote a patient row from the details window.
QString PatientWriter()
{
    // With clinic accounts on, the column holds the account id as text, such as "7"; otherwise it
    // holds the window name. Readers of created_by and updated_by must expect both forms.
    return Clinic::enabled ? QString::number(Clinic::identity.id) : kDetailsWindow;
}

void BindRequiredText(Sqlite::Statement& statement, int index, const QString& text)
{
    // An empty QString still binds as empty text: toUtf8().constData() is never null.
    statement.bindText(index, text);
}

// Blank or whitespace-only text is stored as NULL, so an optional field has one form for "not
// given". Other text is bound as passed, outer spaces included, which is why the patient writes
// trim before calling.
void BindNullableText(Sqlite::Statement& statement, int index, const QString& text)
{
    if (text.trimmed().isEmpty())
        statement.bindNull(index);
    else
        statement.bindText(index, text);
}

// NULL becomes an empty QString, so screens need not tell a missing value from an empty one.
QString Text(const Sqlite::Statement& statement, int column)
{
    return statement.isNull(column) ? QString() : statement.columnText(column);
}

// A patient's session count and last session day. Per listed row through the
// patient index, so a narrow search does not aggregate every session first.
QString SessionAggregates()
{
    // Adds exactly two columns, the count and then the day, and expects the patients table under
    // the alias p. DATE() cuts the time off before MAX, so the result is a bare day, and NULL when
    // the patient has no session. Readers after it count on this width: in loadPatient() it fills
    // columns 16 and 17.
    return QStringLiteral("(SELECT COUNT(*) FROM clinical_sessions cs WHERE cs.patient_id = p.patient_id), "
                          "(SELECT MAX(DATE(cs.started_at)) FROM clinical_sessions cs WHERE cs.patient_id = p.patient_id)");
}

// The order is a contract with ReadIntelligence(), which reads these 26 columns as 0 to 25. A new
// column belongs at the end or needs every later number moved. The trailing space separates the
// list from the FROM that follows it.
constexpr const char* kIntelligenceColumns =
    "overall, session_confidence_label, session_confidence_score, session_quality_score, "
    "summary_short, summary_detailed, session_score_total, session_score_confidence_adjusted, "
    "session_score_label, session_score_physiology, session_score_relaxation, session_score_regulation, "
    "session_score_stability, session_score_data_quality, recommendation_summary_short, "
    "recommendation_summary_detailed, next_session_focus, progression_label, rolling_trend_label, "
    "vs_previous_score_delta, vs_previous_confidence_delta, vs_previous_hr_delta, vs_previous_rmssd_delta, "
    "vs_previous_gsr_delta, vs_previous_resp_regularity_delta, summary_json ";

// The columns of kIntelligenceColumns, from column `first` on.
void ReadIntelligence(Sqlite::Statement& s, ClinicalSessionIntelligenceRecord& record, int first = 0)
{
    // Both helpers add the offset, so one mapping serves two queries: with first = 0 overall is
    // column 0 and summary_json column 25; with first = 1, where the session id leads the row,
    // they are 1 and 26. A NULL number reads as 0.0, so the record cannot tell a missing score
    // from a real zero.
    const auto number = [&s, first](int column) { return s.isNull(first + column) ? 0.0 : s.columnDouble(first + column); };
    const auto text = [&s, first](int column) { return Text(s, first + column); };
    record.overall = text(0);
    record.session_confidence_label = text(1);
    record.session_confidence_score = number(2);
    record.session_quality_score = number(3);
    record.summary_short = text(4);
    record.summary_detailed = text(5);
    record.session_score_total = number(6);
    record.session_score_confidence_adjusted = number(7);
    record.session_score_label = text(8);
    record.session_score_physiology = number(9);
    record.session_score_relaxation = number(10);
    record.session_score_regulation = number(11);
    record.session_score_stability = number(12);
    record.session_score_data_quality = number(13);
    record.recommendation_summary_short = text(14);
    record.recommendation_summary_detailed = text(15);
    record.next_session_focus = text(16);
    record.progression_label = text(17);
    record.rolling_trend_label = text(18);
    record.vs_previous_score_delta = number(19);
    record.vs_previous_confidence_delta = number(20);
    record.vs_previous_hr_delta = number(21);
    record.vs_previous_rmssd_delta = number(22);
    record.vs_previous_gsr_delta = number(23);
    record.vs_previous_resp_regularity_delta = number(24);
    record.summary_json = text(25);
    // Judged by four texts only. The scores cannot take part, because NULL has already become 0.0
    // above. A row with scores but no overall, summary or JSON text therefore counts as having no
    // intelligence.
    record.has_intelligence = !record.overall.trimmed().isEmpty() || !record.summary_short.trimmed().isEmpty()
                              || !record.summary_detailed.trimmed().isEmpty() || !record.summary_json.trimmed().isEmpty();
}

// Runs "ROLLBACK" when a create that began a transaction ends without commit.
class PendingPatient
{
public:
    // With pending false the guard does nothing, which suits a create that runs as a single INSERT
    // and commits by itself.
    PendingPatient(Sqlite::Connection& db, bool pending) : m_db(db), m_pending(pending) {}
    ~PendingPatient()
    {
        // Runs on every early return, a failed COMMIT included, since that can leave the
        // transaction open and the next BEGIN would then be refused. Statements declared after the
        // guard are destroyed before it, so they are already finalized when the rollback runs.
        if (m_pending)
            m_db.exec(QStringLiteral("ROLLBACK"));
    }
    // Call it only after COMMIT has succeeded; earlier, a later failure would leave the
    // transaction open.
    void disarm() { m_pending = false; }

private:
    // Held by reference, so the connection must outlive the guard. Here it is a member of the
    // repository and the guard a local of one of its methods.
    Sqlite::Connection& m_db;
    bool m_pending;
};

}

// A failed open still yields an object: isOpen() is false, lastError() holds the reason, and the
// loads and writes give up at their own check. The busy timeout is set before the schema check, so
// that first query already waits for a lock held by another writer.
ClinicalUiRepository::ClinicalUiRepository(const QString& path) : databasePath(path)
{
    // Read-write only: a missing workspace database is an error, not a new file.
    if (!db.open(path, SQLITE_OPEN_READWRITE)) {
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to open clinical UI database: %1")).arg(path));
        return;
    }
    // Post-session processing writes the same file while the screens read it.
    db.setBusyTimeout(kBusyTimeoutMs);
    detectSchemaCapabilities();
}

ClinicalUiRepository::~ClinicalUiRepository() = default;

bool ClinicalUiRepository::isOpen() const
{
    return db.isOpen();
}

// Holds the latest failure, and the methods here do not clear it on success. Read it only after a
// call has reported failure.
QString ClinicalUiRepository::lastError() const
{
    return lastErrorText;
}

// Each error reaches the log as well as the screen, so callers need not log it again.
void ClinicalUiRepository::setError(const QString& text)
{
    lastErrorText = text;
    logMessage(text);
}

// On success the caller owns the raw statement and must wrap it in a Sqlite::Statement at once, or
// it is never finalized. On failure the pointer is null. A closed database returns false without
// an error text, while a statement SQLite rejects sets read_error and the general message.
bool ClinicalUiRepository::prepare(const QString& sql, sqlite3_stmt** statement)
{
    *statement = nullptr;
    if (!db.isOpen())
        return false;
    Sqlite::Statement prepared;
    if (!prepared.prepare(db, sql)) {
        read_error = true;
        setError(PrepareFailed());
        return false;
    }
    *statement = prepared.release();
    return true;
}

// Returns false so that a bool method can write "return refuse()". The list methods call it and
// return an empty list, so there the error text is what tells a refusal from having no rows. It
// leaves read_error alone.
bool ClinicalUiRepository::refuse()
{
    setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "You do not have permission to perform this operation.")));
    return false;
}

// For a query that stopped with an error part way through. Setting read_error lets a caller tell
// an empty list caused by a failed read from a list that really is empty.
void ClinicalUiRepository::readFailed()
{
    read_error = true;
    setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository",
                                  "The clinical records could not be read completely. Please try again.")));
}

// Finds out whether patients has the archived_at column. The answer shapes the SQL of
// createPatient(), archivePatient() and restorePatient(), so it must be known before any of them
// runs. If the check fails, the flag stays false and those statements leave the column out.
void ClinicalUiRepository::detectSchemaCapabilities()
{
    has_archived_at = false;
    sqlite3_stmt* raw = nullptr;
    if (!prepare(QStringLiteral("PRAGMA table_info(patients);"), &raw))
        return;
    Sqlite::Statement statement(raw);
    while (statement.step() == Sqlite::Step::Row) {
        // table_info returns one row per table column, with the column's name in field 1.
        if (!statement.isNull(1) && statement.columnText(1) == QLatin1String("archived_at")) {
            has_archived_at = true;
            break;
        }
    }
}

void ClinicalUiRepository::logMessage(const QString& message)
{
    // As every log of the workspace: a FIFO there would block the window, a
    // symbolic link would take the lines elsewhere.
    DurableFile::appendTo(QDir(GetWorkingDirPath()).filePath(QStringLiteral("clinical_ui.log")),
                          (NowIso() + QLatin1Char(' ') + message + QLatin1Char('\n')).toUtf8());
}

// Lists patients matching a search text and a status of "all", "active" or "archived"; any other
// status, an empty one included, matches nobody. Each row carries its session count, last session
// day and progress class, so the list needs no further query per patient. Rows are sorted by the
// shown name without regard to ASCII case, with the id settling ties so the order is stable.
QList<ClinicalPatientListItem> ClinicalUiRepository::loadPatients(const QString& search, const QString& status)
{
    QList<ClinicalPatientListItem> items;
    if (!db.isOpen())
        return items;
    const QString text = search.trimmed();
    const QString filter = status.trimmed().toLower();
    // The signed-in account is read once per list and its rights go into the
    // query: a check per row cost more than the list itself at 10,000 patients.
    QString rights = QStringLiteral("1=1");
    // Without clinic accounts the condition stays 1=1 and all patients qualify. With them, an
    // unauthenticated store gives an empty list and no error text. Otherwise scope() supplies an
    // SQL condition on p.patient_id, so the alias given here must match the one in the query.
    if (Clinic::enabled) {
        Clinic::Store store(Clinic::database);
        if (!store.authenticated())
            return items;
        rights = store.scope(QStringLiteral("p.patient_id"));
    }
    sqlite3_stmt* raw = nullptr;
    const QString shownName = PatientNames::sql(QStringLiteral("p"));
    // The name expression is used for both the column and the sort, so the order agrees with what
    // is shown. COALESCE around the first and last name keeps one NULL from turning the joined
    // name into NULL, which lets a typed "first last" match across the two columns. A NULL status
    // counts as active. The LEFT JOIN keeps patients that have no progress row.
    if (!prepare(QStringLiteral("SELECT p.patient_id, p.status, ") + shownName + QStringLiteral(", p.mobile_phone, p.email, ")
                     + SessionAggregates()
                     + QStringLiteral(
                     ", pps.overall_progress_class "
                     "FROM patients p "
                     "LEFT JOIN patient_progress_summary pps ON pps.patient_id = p.patient_id "
                     "WHERE (?1 = '' OR p.display_name LIKE ?2 OR p.first_name LIKE ?2 OR p.last_name LIKE ?2 "
                     "OR p.email LIKE ?2 OR p.mobile_phone LIKE ?2 "
                     "OR COALESCE(p.first_name, '') || ' ' || COALESCE(p.last_name, '') LIKE ?2) "
                     "AND (?3 = 'all' OR (?3 = 'archived' AND p.status = 'archived') "
                     "OR (?3 = 'active' AND COALESCE(p.status, 'active') <> 'archived')) "
                     "AND (") + rights + QStringLiteral(") ORDER BY ") + shownName
                     + QStringLiteral(" COLLATE NOCASE ASC, p.patient_id ASC;"),
                 &raw))
        return items;
    Sqlite::Statement statement(raw);
    // An empty search makes ?1 = '' true and so turns the whole name filter off. Otherwise "kov"
    // is bound to ?2 as "%kov%" and may match anywhere in a field. The values are bound, so quotes
    // in the search text cannot alter the SQL.
    BindRequiredText(statement, 1, text);
    BindRequiredText(statement, 2, QLatin1Char('%') + text + QLatin1Char('%'));
    BindRequiredText(statement, 3, filter);
    Sqlite::Step step;
    while ((step = statement.step()) == Sqlite::Step::Row) {
        ClinicalPatientListItem item;
        item.patient_id = statement.columnInt(0);
        item.status = Text(statement, 1);
        item.display_name = Text(statement, 2);
        item.mobile_phone = Text(statement, 3);
        item.email = Text(statement, 4);
        item.total_sessions = statement.columnInt(5);
        item.last_session_date = Text(statement, 6);
        item.overall_progress_class = Text(statement, 7);
        items.append(item);
    }
    // The loop also ends on an error, not just after the last row. The rows read so far are then
    // dropped, so a cut-off list is never taken for the full one.
    if (step != Sqlite::Step::Done) {
        readFailed();
        return {};
    }
    return items;
}

// Fills the record only when the patient's row is found; on a refusal, a read error or an unknown
// id it stays as the caller passed it. A patient without a progress row still loads, with empty
// trend fields, because of the LEFT JOIN.
bool ClinicalUiRepository::loadPatient(int patientId, ClinicalPatientRecord& record)
{
    if (!db.isOpen())
        return false;
    if (!Clinic::canPatient(patientId))
        return refuse();
    sqlite3_stmt* raw = nullptr;
    if (!prepare(QStringLiteral(
                     "SELECT p.patient_id, p.legacy_customer_id, p.status, p.first_name, p.last_name, p.display_name, "
                     "p.date_of_birth, p.primary_language, p.mobile_phone, p.email, p.primary_presenting_complaint, "
                     "p.treatment_goal_summary, p.contraindications_summary, p.consent_status, p.record_version, "
                     "p.updated_at, ")
                     + SessionAggregates()
                     + QStringLiteral(
                     ", pps.overall_progress_class, "
                     "pps.improvement_trend_hrv, pps.improvement_trend_gsr, pps.adherence_trend, pps.last_recomputed_at "
                     "FROM patients p "
                     "LEFT JOIN patient_progress_summary pps ON pps.patient_id = p.patient_id "
                     "WHERE p.patient_id = ?1 LIMIT 1;"),
                 &raw))
        return false;
    Sqlite::Statement statement(raw);
    statement.bindInt(1, patientId);
    const Sqlite::Step step = statement.step();
    if (step == Sqlite::Step::Error) {
        readFailed();
        return false;
    }
    if (step == Sqlite::Step::Row) {
        record.patient_id = statement.columnInt(0);
        // NULL becomes -1, and users of this field test for greater than 0, so -1 and 0 both mean
        // that no customer is linked.
        record.legacy_customer_id = statement.isNull(1) ? -1 : statement.columnInt(1);
        record.status = Text(statement, 2);
        record.first_name = Text(statement, 3);
        record.last_name = Text(statement, 4);
        record.display_name = Text(statement, 5);
        record.date_of_birth = Text(statement, 6);
        record.primary_language = Text(statement, 7);
        record.mobile_phone = Text(statement, 8);
        record.email = Text(statement, 9);
        record.primary_presenting_complaint = Text(statement, 10);
        record.treatment_goal_summary = Text(statement, 11);
        record.contraindications_summary = Text(statement, 12);
        record.consent_status = Text(statement, 13);
        record.record_version = statement.isNull(14) ? 0 : statement.columnInt(14);
        record.updated_at = Text(statement, 15);
        // Columns 16 and 17 come from SessionAggregates(), and the progress columns follow from
        // 18. A column added before them shifts all of these numbers.
        record.total_sessions = statement.columnInt(16);
        record.last_session_date = Text(statement, 17);
        record.overall_progress_class = Text(statement, 18);
        record.improvement_trend_hrv = Text(statement, 19);
        record.improvement_trend_gsr = Text(statement, 20);
        record.adherence_trend = Text(statement, 21);
        record.last_recomputed_at = Text(statement, 22);
        return true;
    }
    setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Patient %1 was not found in the clinical database."))
                 .arg(patientId));
    return false;
}

// Inserts a patient and, with clinic accounts on, assigns it to its creator in the same
// transaction. Only a login is asked for, since there is no patient id yet to check rights
// against. On success the record takes over the new id, the stored status and consent, and version
// 1; the other fields keep the caller's text, although the row holds them trimmed.
bool ClinicalUiRepository::createPatient(ClinicalPatientRecord& record, QString& summary)
{
    if (!db.isOpen())
        return false;
    if (!Clinic::loggedIn())
        return refuse();
    const QString failed = Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to create a new patient."));
    const bool clinic = Clinic::enabled;
    // IMMEDIATE takes the write lock at the start, so another writer is waited for here and not
    // half way through the two inserts. Without clinic accounts there is only one INSERT, which
    // commits by itself.
    if (clinic && !db.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        setError(failed);
        return false;
    }
    PendingPatient pending(db, clinic);

    // Older databases have no archived_at column; the insert leaves it out there.
    QString sql = QStringLiteral(
        "INSERT INTO patients (status, first_name, last_name, display_name, date_of_birth, primary_language, "
        "mobile_phone, email, primary_presenting_complaint, treatment_goal_summary, contraindications_summary, "
        "consent_status, created_at, updated_at, created_by, updated_by, record_version");
    // Both forms share parameters 1 to 16, and archived_at adds ?17 at the end, so the bindings
    // below fit either one. The literal 1 is the starting record_version.
    sql += has_archived_at ? QStringLiteral(", archived_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                                            "?13, ?14, ?15, ?16, 1, ?17);")
                           : QStringLiteral(") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                                            "?13, ?14, ?15, ?16, 1);");
    sqlite3_stmt* raw = nullptr;
    if (!prepare(sql, &raw))
        return false;
    Sqlite::Statement insert(raw);
    // A blank status is stored as "active" and a blank consent as "unknown", so neither column
    // gets an empty text.
    QString status = record.status.trimmed();
    if (status.isEmpty())
        status = QStringLiteral("active");
    QString consent = record.consent_status.trimmed();
    if (consent.isEmpty())
        consent = QStringLiteral("unknown");
    // Taken once, so created_at and updated_at of a new row are equal even if the clock ticks
    // between the two bindings.
    const QString now = NowIso();
    const QString writer = PatientWriter();
    BindRequiredText(insert, 1, status);
    BindRequiredText(insert, 2, record.first_name.trimmed());
    BindRequiredText(insert, 3, record.last_name.trimmed());
    BindRequiredText(insert, 4, record.display_name.trimmed());
    BindNullableText(insert, 5, record.date_of_birth.trimmed());
    BindNullableText(insert, 6, record.primary_language.trimmed());
    BindNullableText(insert, 7, record.mobile_phone.trimmed());
    BindNullableText(insert, 8, record.email.trimmed());
    BindNullableText(insert, 9, record.primary_presenting_complaint.trimmed());
    BindNullableText(insert, 10, record.treatment_goal_summary.trimmed());
    BindNullableText(insert, 11, record.contraindications_summary.trimmed());
    BindRequiredText(insert, 12, consent);
    BindRequiredText(insert, 13, now);
    BindRequiredText(insert, 14, now);
    BindRequiredText(insert, 15, writer);
    BindRequiredText(insert, 16, writer);
    if (has_archived_at)
        insert.bindNull(17);
    if (insert.step() != Sqlite::Step::Done) {
        setError(failed);
        return false;
    }
    insert.finalize();
    // Must be read before the assignment INSERT below, which would replace it with its own row id.
    // The value belongs to this connection, so inserts made by other connections do not disturb
    // it.
    record.patient_id = int(sqlite3_last_insert_rowid(db.handle()));

    if (clinic) {
        // The creator becomes the primary assignee in the same transaction,
        // which is what lets a therapist see the patient they created.
        if (!prepare(QStringLiteral("INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) VALUES(?1,?2,1,1)"),
                     &raw))
            return false;
        Sqlite::Statement assign(raw);
        assign.bindInt(1, record.patient_id);
        assign.bindInt(2, Clinic::identity.id);
        if (assign.step() != Sqlite::Step::Done) {
            setError(failed);
            return false;
        }
        assign.finalize();
        if (!db.exec(QStringLiteral("COMMIT"))) {
            setError(failed);
            return false;
        }
        // From here the patient and the assignment are both committed, and the guard must no
        // longer roll back.
        pending.disarm();
    }

    record.status = status;
    record.consent_status = consent;
    record.record_version = 1;
    const QString name = record.display_name.trimmed().isEmpty() ? QStringLiteral("(unnamed)") : record.display_name;
    // Both values go through one arg() call, which replaces the markers in a single pass. With
    // chained calls, a patient name containing "%2" would be filled with the status.
    summary = QStringLiteral("Created patient '%1' with status '%2'.").arg(name, status);
    logMessage(QStringLiteral("Created patient master record %1").arg(record.patient_id));
    return true;
}

// Compares the record as loaded with the edited one to name the changed fields, then writes all
// twelve fields of the edited one. Both must carry the same patient id. A save without changes
// still updates the row and raises record_version by one.
bool ClinicalUiRepository::updatePatient(const ClinicalPatientRecord& loaded, const ClinicalPatientRecord& edited,
                                         QString& summary)
{
    if (loaded.patient_id != edited.patient_id || !Clinic::canPatient(loaded.patient_id))
        return refuse();
    // Status decides whether a patient counts as archived, so changing it here needs the same
    // management right as archivePatient() and restorePatient(). Other edits need only access to
    // the patient.
    if (loaded.status != edited.status && !Clinic::canManage()) {
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Only a clinic administrator can change a patient's status.")));
        return false;
    }
    // Pairs each column name with the member that holds it, so one loop can compare them all. A
    // new editable field has to be added here and to the UPDATE with its binding; if it is missing
    // here, the change is saved but not named in the summary.
    const QList<std::pair<const char*, QString ClinicalPatientRecord::*>> fields{
        {"status", &ClinicalPatientRecord::status},
        {"first_name", &ClinicalPatientRecord::first_name},
        {"last_name", &ClinicalPatientRecord::last_name},
        {"display_name", &ClinicalPatientRecord::display_name},
        {"date_of_birth", &ClinicalPatientRecord::date_of_birth},
        {"primary_language", &ClinicalPatientRecord::primary_language},
        {"mobile_phone", &ClinicalPatientRecord::mobile_phone},
        {"email", &ClinicalPatientRecord::email},
        {"primary_presenting_complaint", &ClinicalPatientRecord::primary_presenting_complaint},
        {"treatment_goal_summary", &ClinicalPatientRecord::treatment_goal_summary},
        {"contraindications_summary", &ClinicalPatientRecord::contraindications_summary},
        {"consent_status", &ClinicalPatientRecord::consent_status},
    };
    QStringList changed;
    for (const auto& [name, member] : fields) {
        if (loaded.*member != edited.*member)
            changed << QString::fromLatin1(name);
    }
    // Gives field names only, never values: an edited status and email read "Updated fields:
    // status, email". It is filled before the write, so it describes a saved change only when the
    // method returns true.
    summary = changed.isEmpty() ? QStringLiteral("No patient master fields changed.")
                                : QStringLiteral("Updated fields: %1").arg(changed.join(QStringLiteral(", ")));
    if (!db.isOpen())
        return false;
    sqlite3_stmt* raw = nullptr;
    if (!prepare(QStringLiteral(
                     "UPDATE patients SET status = ?1, first_name = ?2, last_name = ?3, display_name = ?4, "
                     "date_of_birth = ?5, primary_language = ?6, mobile_phone = ?7, email = ?8, "
                     "primary_presenting_complaint = ?9, treatment_goal_summary = ?10, contraindications_summary = ?11, "
                     "consent_status = ?12, updated_at = ?13, updated_by = ?14, record_version = record_version + 1 "
                     "WHERE patient_id = ?15;"),
                 &raw))
        return false;
    Sqlite::Statement update(raw);
    BindRequiredText(update, 1, edited.status.trimmed());
    BindRequiredText(update, 2, edited.first_name.trimmed());
    BindRequiredText(update, 3, edited.last_name.trimmed());
    BindRequiredText(update, 4, edited.display_name.trimmed());
    BindNullableText(update, 5, edited.date_of_birth.trimmed());
    BindNullableText(update, 6, edited.primary_language.trimmed());
    BindNullableText(update, 7, edited.mobile_phone.trimmed());
    BindNullableText(update, 8, edited.email.trimmed());
    BindNullableText(update, 9, edited.primary_presenting_complaint.trimmed());
    BindNullableText(update, 10, edited.treatment_goal_summary.trimmed());
    BindNullableText(update, 11, edited.contraindications_summary.trimmed());
    BindRequiredText(update, 12, edited.consent_status.trimmed());
    BindRequiredText(update, 13, NowIso());
    BindRequiredText(update, 14, PatientWriter());
    update.bindInt(15, edited.patient_id);
    // An id that matches no row changed nothing, so it is no success either.
    if (update.step() != Sqlite::Step::Done || sqlite3_changes(db.handle()) != 1) {
        // sqlite3_changes() is looked at only after the step has finished, because after a failed
        // step it still holds the count of an earlier statement.
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to save patient %1.")).arg(edited.patient_id));
        return false;
    }
    logMessage(QStringLiteral("Saved patient master record %1").arg(edited.patient_id));
    return true;
}

// Makes sure the patient has a row in the older customer table, by whose id the sessions table
// groups its sessions. The customer row, the link in patients and the mapping row are written in
// one transaction, so either all three exist or none. Calling it again is harmless: a link already
// in the record returns at once, and a link already in the database is taken over.
bool ClinicalUiRepository::ensureLegacyCustomerLink(ClinicalPatientRecord& record)
{
    if (!db.isOpen())
        return false;
    if (!Clinic::canPatient(record.patient_id))
        return refuse();
    if (record.patient_id <= 0) {
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Cannot create a session customer link for an invalid patient.")));
        return false;
    }
    if (record.legacy_customer_id > 0)
        return true;

    // The customer row gets the name worked out from the patient's names and id, as it is at this
    // moment. Later changes through updatePatient() do not touch the customer table.
    const QString name = PatientNames::shown(record.display_name, record.first_name, record.last_name, record.patient_id);
    const QString note = QStringLiteral("Auto-linked from clinical patient %1.").arg(record.patient_id);
    // Reads the connection's latest error, so it must be called before any further statement,
    // ROLLBACK included, can replace it.
    const auto sqliteMessage = [this] {
        const char* message = sqlite3_errmsg(db.handle());
        return message && *message ? QString::fromUtf8(message)
                                   : Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "unknown error"));
    };

    // The write lock is taken before the stored link is read. A second window has to wait here and
    // then sees the link that the first one committed.
    if (!db.exec(QStringLiteral("BEGIN IMMEDIATE TRANSACTION;"))) {
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to start customer-link transaction: %1"))
                     .arg(sqliteMessage()));
        return false;
    }
    // The way out for each failure between BEGIN and COMMIT: it rolls back first, so no open
    // transaction is left on the shared connection, and then puts the patient id into the message.
    const auto fail = [&](const QString& text) {
        db.exec(QStringLiteral("ROLLBACK;"));
        setError(text.arg(record.patient_id));
        return false;
    };
    const QString now = NowIso();
    sqlite3_stmt* raw = nullptr;

    // Another window may have linked the patient since this record was read;
    // the stored link wins, so one patient never gets two customers.
    if (!prepare(QStringLiteral("SELECT legacy_customer_id FROM patients WHERE patient_id = ?1;"), &raw))
        return fail(PrepareFailed());
    Sqlite::Statement current(raw);
    current.bindInt(1, record.patient_id);
    const Sqlite::Step found = current.step();
    if (found != Sqlite::Step::Row) {
        // Done without a row means the id does not exist; any other result is a failed read and
        // gets the more general message.
        if (found == Sqlite::Step::Done)
            return fail(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Patient %1 was not found in the clinical database.")));
        return fail(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to create a session customer row for patient %1.")));
    }
    const int stored = current.isNull(0) ? -1 : current.columnInt(0);
    // The SELECT has delivered a row but has not run to its end, so it is still active. It is
    // closed before the transaction is rolled back or written to.
    current.finalize();
    if (stored > 0) {
        // Nothing has been written yet, so the rollback only releases the lock. For example, a
        // record loaded with -1 while another window stored customer 42 leaves here with 42 and no
        // second customer.
        db.exec(QStringLiteral("ROLLBACK;"));
        record.legacy_customer_id = stored;
        return true;
    }

    if (!prepare(QStringLiteral("INSERT INTO customer (name, note) VALUES (?1, ?2);"), &raw))
        return fail(PrepareFailed());
    Sqlite::Statement customer(raw);
    BindRequiredText(customer, 1, name);
    BindNullableText(customer, 2, note);
    if (customer.step() != Sqlite::Step::Done)
        return fail(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to create a session customer row for patient %1.")));
    customer.finalize();
    // Read straight after the customer INSERT, as the mapping INSERT further down would replace
    // it. The link and the mapping both use this id.
    const int customerId = int(sqlite3_last_insert_rowid(db.handle()));
    if (customerId < 1)
        return fail(QStringLiteral("Failed to determine the new session customer ID for patient %1."));

    // A version of zero or less restarts at 1, and others count up: 0 becomes 1 and 4 becomes 5.
    // The row must change exactly once, or the new customer would remain without a patient, so any
    // other count rolls everything back.
    if (!prepare(QStringLiteral("UPDATE patients SET legacy_customer_id = ?1, updated_at = ?2, updated_by = ?3, "
                                "record_version = CASE WHEN record_version <= 0 THEN 1 ELSE record_version + 1 END "
                                "WHERE patient_id = ?4;"),
                 &raw))
        return fail(PrepareFailed());
    Sqlite::Statement link(raw);
    link.bindInt(1, customerId);
    BindRequiredText(link, 2, now);
    BindRequiredText(link, 3, kRepository);
    link.bindInt(4, record.patient_id);
    if (link.step() != Sqlite::Step::Done || sqlite3_changes(db.handle()) != 1)
        return fail(QStringLiteral("Failed to attach the new session customer row to patient %1."));
    link.finalize();

    // OR IGNORE lets a mapping row that breaks a uniqueness rule be skipped without an error. That
    // is why only the step result is checked here and not the number of changed rows.
    if (!prepare(QStringLiteral("INSERT OR IGNORE INTO legacy_customer_mapping (legacy_customer_id, patient_id, "
                                "mapping_confidence, mapping_notes, created_at) VALUES (?1, ?2, ?3, ?4, ?5);"),
                 &raw))
        return fail(PrepareFailed());
    Sqlite::Statement mapping(raw);
    mapping.bindInt(1, customerId);
    mapping.bindInt(2, record.patient_id);
    BindRequiredText(mapping, 3, QStringLiteral("confirmed"));
    BindNullableText(mapping, 4, QStringLiteral("Auto-created for session start."));
    BindRequiredText(mapping, 5, now);
    if (mapping.step() != Sqlite::Step::Done)
        return fail(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to create the legacy customer mapping for patient %1.")));
    mapping.finalize();

    if (!db.exec(QStringLiteral("COMMIT;"))) {
        // The message is copied before the ROLLBACK, which would overwrite it. The rollback itself
        // is needed because a COMMIT refused by a lock leaves the transaction open.
        const QString message = sqliteMessage();
        db.exec(QStringLiteral("ROLLBACK;"));
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to commit customer-link transaction: %1")).arg(message));
        return false;
    }
    // Set only after the commit, so the caller's record never holds the id of a customer row that
    // was rolled back.
    record.legacy_customer_id = customerId;
    logMessage(QStringLiteral("Auto-linked clinical patient %1 to legacy customer %2").arg(record.patient_id).arg(customerId));
    return true;
}

// Marks the patient as archived and keeps the row with its sessions, so restorePatient() can undo
// it. It needs the management right as well as access to this patient. Archived patients leave the
// "active" list but still appear under "archived" and "all".
bool ClinicalUiRepository::archivePatient(int patientId, QString& summary)
{
    if (!db.isOpen())
        return false;
    if (!Clinic::canManage() || !Clinic::canPatient(patientId))
        return refuse();
    sqlite3_stmt* raw = nullptr;
    // Without archived_at the later parameters move down by one, so the patient id is ?5 in the
    // first form and ?4 in the second.
    const QString sql = has_archived_at
        ? QStringLiteral("UPDATE patients SET status = ?1, archived_at = ?2, updated_at = ?3, updated_by = ?4, "
                         "record_version = record_version + 1 WHERE patient_id = ?5;")
        : QStringLiteral("UPDATE patients SET status = ?1, updated_at = ?2, updated_by = ?3, "
                         "record_version = record_version + 1 WHERE patient_id = ?4;");
    if (!prepare(sql, &raw))
        return false;
    Sqlite::Statement update(raw);
    const QString now = NowIso();
    // The running index follows the chosen form: status is 1, the optional archive time 2, and the
    // rest take the next numbers. The bindings must therefore stay in the order of the parameters
    // in the SQL.
    int index = 1;
    BindRequiredText(update, index++, QStringLiteral("archived"));
    if (has_archived_at)
        BindRequiredText(update, index++, now);
    BindRequiredText(update, index++, now);
    BindRequiredText(update, index++, kCustomersWindow);
    update.bindInt(index, patientId);
    if (update.step() != Sqlite::Step::Done || sqlite3_changes(db.handle()) != 1) {
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to archive patient %1.")).arg(patientId));
        return false;
    }
    summary = QStringLiteral("Archived patient and preserved clinical history.");
    logMessage(QStringLiteral("Archived patient master record %1").arg(patientId));
    return true;
}

// The reverse of archivePatient(), under the same rights. The status always becomes "active",
// whatever it was before archiving, since the earlier value is not kept in the row.
bool ClinicalUiRepository::restorePatient(int patientId, QString& summary)
{
    if (!db.isOpen())
        return false;
    if (!Clinic::canManage() || !Clinic::canPatient(patientId))
        return refuse();
    sqlite3_stmt* raw = nullptr;
    // archived_at is cleared by a literal NULL and not by a parameter, so both forms take the same
    // four bindings and need no running index.
    const QString sql = has_archived_at
        ? QStringLiteral("UPDATE patients SET status = ?1, archived_at = NULL, updated_at = ?2, updated_by = ?3, "
                         "record_version = record_version + 1 WHERE patient_id = ?4;")
        : QStringLiteral("UPDATE patients SET status = ?1, updated_at = ?2, updated_by = ?3, "
                         "record_version = record_version + 1 WHERE patient_id = ?4;");
    if (!prepare(sql, &raw))
        return false;
    Sqlite::Statement update(raw);
    BindRequiredText(update, 1, QStringLiteral("active"));
    BindRequiredText(update, 2, NowIso());
    BindRequiredText(update, 3, kCustomersWindow);
    update.bindInt(4, patientId);
    if (update.step() != Sqlite::Step::Done || sqlite3_changes(db.handle()) != 1) {
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to restore patient %1.")).arg(patientId));
        return false;
    }
    summary = QStringLiteral("Restored patient to active status.");
    logMessage(QStringLiteral("Restored patient master record %1").arg(patientId));
    return true;
}

// Adds one audit row for a patient. It runs as a statement of its own after the write it
// describes, so a failure here returns false but does not undo that write.
bool ClinicalUiRepository::insertAuditLog(int patientId, const QString& action, const QString& summary,
                                          const QString& sourceModule)
{
    if (!db.isOpen())
        return false;
    // An audit row names a patient, so it needs the same right as the write it records.
    if (!Clinic::canPatient(patientId))
        return refuse();
    sqlite3_stmt* raw = nullptr;
    if (!prepare(QStringLiteral("INSERT INTO audit_log (entity_type, entity_id, action_type, performed_at, change_summary, "
                                "source_module, source_host, app_version, performed_by) "
                                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9);"),
                 &raw))
        return false;
    Sqlite::Statement insert(raw);
    // A blank module name falls back to the repository's own, so source_module is never empty.
    const QString module = sourceModule.trimmed().isEmpty() ? kRepository : sourceModule.trimmed();
    BindRequiredText(insert, 1, QStringLiteral("patients"));
    // The id is stored as text, next to the entity type "patients", so a query on the audit log
    // has to compare it as text.
    BindRequiredText(insert, 2, QString::number(patientId));
    BindRequiredText(insert, 3, action.trimmed());
    BindRequiredText(insert, 4, NowIso());
    BindNullableText(insert, 5, summary);
    BindRequiredText(insert, 6, module);
    BindRequiredText(insert, 7, kSourceHost);
    BindRequiredText(insert, 8, kAppVersion);
    // With clinic accounts on, the row names the signed-in account by id; otherwise there is
    // nobody to name and performed_by is NULL.
    if (Clinic::enabled)
        BindRequiredText(insert, 9, QString::number(Clinic::identity.id));
    else
        insert.bindNull(9);
    if (insert.step() != Sqlite::Step::Done) {
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Failed to write audit log for patient %1.")).arg(patientId));
        return false;
    }
    return true;
}

namespace {

// The ten outcome and quality columns after the duration, as both parts of
// the history read them (the aliases so and sqs).
const char* const kOutcomeColumns =
    "COALESCE(cs.duration_seconds, 0), COALESCE(so.overall_outcome_label, ''), COALESCE(so.confidence_score, ''), "
    "COALESCE(so.progression_vs_previous, ''), COALESCE(so.generated_by_rule_engine, 0), "
    "COALESCE(so.rule_engine_version, ''), COALESCE(sqs.has_hr_data, 0), COALESCE(sqs.has_hrv_data, 0), "
    "COALESCE(sqs.has_camera_file, 0), COALESCE(sqs.duration_valid, 0) ";

// Maps one row of either history query. Columns 0 to 2 are the clinical id, the legacy id and the
// start time, and kOutcomeColumns follows from 3, so both queries must begin with the same three.
// A flag counts as set only when it is exactly 1.
ClinicalSessionHistoryItem HistoryItem(const Sqlite::Statement& s)
{
    ClinicalSessionHistoryItem item;
    item.clinical_session_id = s.columnInt(0);
    item.legacy_session_id = s.columnInt(1);
    item.started_at = Text(s, 2);
    item.duration_seconds = s.columnInt(3);
    item.overall_outcome_label = Text(s, 4);
    item.confidence_score = Text(s, 5);
    item.progression_vs_previous = Text(s, 6);
    item.generated_by_rule_engine = s.columnInt64(7) == 1;
    item.rule_engine_version = Text(s, 8);
    item.has_hr_data = s.columnInt64(9) == 1;
    item.has_hrv_data = s.columnInt64(10) == 1;
    item.has_camera_file = s.columnInt64(11) == 1;
    item.duration_valid = s.columnInt64(12) == 1;
    return item;
}

}

// Merges two sources into one list, newest first: the patient's clinical sessions and, when a
// customer is linked, that customer's rows in the older sessions table. A failed query in either
// part gives an empty list and an error, not half a history. If the patient record cannot be
// loaded or has no link, the clinical part alone is returned.
QList<ClinicalSessionHistoryItem> ClinicalUiRepository::loadSessionHistory(int patientId)
{
    QList<ClinicalSessionHistoryItem> items;
    if (!db.isOpen())
        return items;
    if (!Clinic::canPatient(patientId)) {
        refuse();
        return items;
    }
    QSet<int> seen;
    // Used for both queries with the same set of seen legacy ids, so a session found in both
    // appears once, and the clinical row wins because it is read first. With clinical rows for
    // legacy ids 12 and 0, and older rows 12 and 11, the list gets 12, 0 and 11. It returns false
    // when reading stopped on an error.
    const auto gather = [&](Sqlite::Statement& statement) {
        Sqlite::Step step;
        while ((step = statement.step()) == Sqlite::Step::Row) {
            const ClinicalSessionHistoryItem item = HistoryItem(statement);
            // Id 0 means that no legacy session is attached. Such rows are never compared with
            // each other, or all but the first would be lost.
            if (item.legacy_session_id >= 1) {
                if (seen.contains(item.legacy_session_id))
                    continue;
                seen.insert(item.legacy_session_id);
            }
            items.append(item);
        }
        return step == Sqlite::Step::Done;
    };

    sqlite3_stmt* raw = nullptr;
    if (!prepare(QStringLiteral("SELECT cs.clinical_session_id, COALESCE(cs.legacy_session_id, 0), cs.started_at, ")
                     + QLatin1String(kOutcomeColumns)
                     + QStringLiteral("FROM clinical_sessions cs "
                                      "LEFT JOIN session_outcomes so ON so.clinical_session_id = cs.clinical_session_id "
                                      "LEFT JOIN session_signal_quality_summary sqs ON sqs.clinical_session_id = cs.clinical_session_id "
                                      "WHERE cs.patient_id = ?1 "
                                      "ORDER BY cs.started_at DESC, cs.clinical_session_id DESC;"),
                 &raw))
        return {};
    {
        // The block finalizes this statement before loadPatient() prepares its own and before raw
        // is used again.
        Sqlite::Statement clinical(raw);
        clinical.bindInt(1, patientId);
        if (!gather(clinical)) {
            readFailed();
            return {};
        }
    }

    ClinicalPatientRecord patient;
    // loadPatient() is called only for the customer id, which is the key of the older sessions
    // table. Without one there is nothing more to look up.
    if (!loadPatient(patientId, patient) || patient.legacy_customer_id <= 0)
        return items;

    // Starts from sessions, with LEFT JOINs from there on, so a session without a clinical
    // counterpart still appears, with clinical id 0, duration 0 and empty outcomes. Its time is
    // stored as Unix seconds and is formatted to the text shape of NowIso(), so the sort below can
    // compare it with the clinical start times.
    if (!prepare(QStringLiteral("SELECT COALESCE(lm.clinical_session_id, 0), s.id, "
                                "strftime('%Y-%m-%dT%H:%M:%SZ', s.time, 'unixepoch'), ")
                     + QLatin1String(kOutcomeColumns)
                     + QStringLiteral("FROM sessions s "
                                      "LEFT JOIN legacy_session_mapping lm ON lm.legacy_session_id = s.id "
                                      "LEFT JOIN clinical_sessions cs ON cs.clinical_session_id = lm.clinical_session_id "
                                      "LEFT JOIN session_outcomes so ON so.clinical_session_id = lm.clinical_session_id "
                                      "LEFT JOIN session_signal_quality_summary sqs ON sqs.clinical_session_id = lm.clinical_session_id "
                                      "WHERE s.userID = ?1 "
                                      "ORDER BY s.time DESC, s.id DESC;"),
                 &raw))
        return {};
    {
        Sqlite::Statement legacy(raw);
        legacy.bindInt(1, patient.legacy_customer_id);
        if (!gather(legacy)) {
            readFailed();
            return {};
        }
    }

    // Each query was ordered on its own, so the merged list needs a sort. Start times are compared
    // as text, latest first; equal times fall back to the higher legacy id and then the higher
    // clinical id, which gives the same order on each load.
    std::stable_sort(items.begin(), items.end(), [](const ClinicalSessionHistoryItem& a, const ClinicalSessionHistoryItem& b) {
        if (a.started_at != b.started_at)
            return a.started_at > b.started_at;
        if (a.legacy_session_id != b.legacy_session_id)
            return a.legacy_session_id > b.legacy_session_id;
        return a.clinical_session_id > b.clinical_session_id;
    });
    return items;
}

// Loads the scores and summaries of one session by its legacy id. True means the row exists;
// whether it holds any assessment is a separate question, answered by record.has_intelligence.
bool ClinicalUiRepository::loadSessionIntelligence(int legacySessionId, ClinicalSessionIntelligenceRecord& record)
{
    // An id that cannot exist, or a closed database, gives a blank record carrying the requested
    // id, and no error text.
    if (legacySessionId <= 0 || !db.isOpen()) {
        record = ClinicalSessionIntelligenceRecord{};
        record.legacy_session_id = legacySessionId;
        return false;
    }
    // The second argument goes with the kind of id: true here for a legacy session id, false where
    // loadRecommendations() and loadRuleFirings() pass a clinical one. Mixing them up would check
    // the rights of a different session.
    if (!Clinic::canSession(legacySessionId, true))
        return refuse();
    record = ClinicalSessionIntelligenceRecord{};
    record.legacy_session_id = legacySessionId;
    sqlite3_stmt* raw = nullptr;
    if (!prepare(QStringLiteral("SELECT ") + QLatin1String(kIntelligenceColumns)
                     + QStringLiteral("FROM sessions WHERE id = ?1 LIMIT 1;"),
                 &raw))
        return false;
    Sqlite::Statement s(raw);
    s.bindInt(1, legacySessionId);
    const Sqlite::Step step = s.step();
    if (step == Sqlite::Step::Error) {
        readFailed();
        return false;
    }
    if (step == Sqlite::Step::Done) {
        setError(Tr(QT_TRANSLATE_NOOP("ClinicalUiRepository", "Session intelligence for legacy session %1 was not found."))
                     .arg(legacySessionId));
        return false;
    }
    ReadIntelligence(s, record);
    return true;
}

// Loads many sessions with one query into a hash keyed by legacy id. Sessions that do not exist or
// are not permitted are simply absent and raise no error, unlike in the single load, so callers
// must look an id up before using it. On failure the hash is empty.
bool ClinicalUiRepository::loadSessionIntelligence(const QList<int>& legacySessionIds,
                                                   QHash<int, ClinicalSessionIntelligenceRecord>& records)
{
    records.clear();
    if (!db.isOpen())
        return false;
    // The same rule as a check per session: the session's first clinical
    // row names its patient, whom the signed-in account must be allowed.
    QString rights = QStringLiteral("1=1");
    if (Clinic::enabled) {
        Clinic::Store store(Clinic::database);
        if (!store.authenticated())
            return refuse();
        // A session without an owning patient is left out for everyone once clinic accounts are
        // on. An administrator needs the owner to exist in patients; other accounts must also have
        // the owner within their scope. The text refers to x.owner, so it depends on the aliases
        // of the query below.
        rights = QStringLiteral("x.owner IS NOT NULL AND ")
                 + (Clinic::identity.admin() ? QStringLiteral("EXISTS(SELECT 1 FROM patients o WHERE o.patient_id = x.owner)")
                                             : store.scope(QStringLiteral("x.owner")));
    }
    QStringList ids;
    // Ids of zero or less cannot name a session and are dropped.
    for (const int id : legacySessionIds)
        if (id > 0)
            ids << QString::number(id);
    sqlite3_stmt* raw = nullptr;
    // The inner query adds the owner to each session so that the rights condition can use it by
    // name. The session id comes first, which moves the shared columns up by one and is why
    // ReadIntelligence() is called with 1. A repeated id in the list still gives one row, as IN
    // only tests membership.
    if (!prepare(QStringLiteral("SELECT x.id, ") + QLatin1String(kIntelligenceColumns)
                     + QStringLiteral("FROM (SELECT s.*, (SELECT cs.patient_id FROM clinical_sessions cs "
                                      "WHERE cs.legacy_session_id = s.id LIMIT 1) AS owner "
                                      "FROM sessions s WHERE s.id IN (SELECT value FROM json_each(?1))) x WHERE ")
                     + rights + QStringLiteral(";"),
                 &raw))
        return false;
    Sqlite::Statement s(raw);
    // The whole list travels as one JSON text, for example "[3,8]", which json_each() unpacks. The
    // SQL stays the same for any number of ids and does not run into the limit on bound
    // parameters. An empty list becomes "[]", matches nothing and is a success.
    BindRequiredText(s, 1, QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']'));
    Sqlite::Step step;
    while ((step = s.step()) == Sqlite::Step::Row) {
        ClinicalSessionIntelligenceRecord record;
        record.legacy_session_id = s.columnInt(0);
        ReadIntelligence(s, record, 1);
        records.insert(record.legacy_session_id, record);
    }
    if (step != Sqlite::Step::Done) {
        // Rows already collected are removed, so a caller cannot mistake a partly filled hash for
        // sessions that are missing or not permitted.
        records.clear();
        readFailed();
        return false;
    }
    return true;
}

// Lists the recommendations of one clinical session, most urgent first. An id of zero or less
// gives an empty list without an error, while a refusal or a failed read also sets the error text.
QList<ClinicalRecommendationItem> ClinicalUiRepository::loadRecommendations(int clinicalSessionId)
{
    QList<ClinicalRecommendationItem> items;
    if (clinicalSessionId <= 0 || !db.isOpen())
        return items;
    if (!Clinic::canSession(clinicalSessionId, false)) {
        refuse();
        return items;
    }
    sqlite3_stmt* raw = nullptr;
    // A missing priority is read and sorted as 9999, so it comes after the ranked ones: 2, NULL
    // and 1 are returned as 1, 2 and 9999. Equal priorities are ordered by code, and the same code
    // by newest first.
    if (!prepare(QStringLiteral("SELECT COALESCE(recommendation_priority, 9999), COALESCE(recommendation_code, ''), "
                                "recommendation_text, COALESCE(justification_text, ''), COALESCE(created_at, '') "
                                "FROM session_recommendations WHERE clinical_session_id = ?1 "
                                "ORDER BY COALESCE(recommendation_priority, 9999) ASC, COALESCE(recommendation_code, '') ASC, "
                                "COALESCE(created_at, '') DESC;"),
                 &raw))
        return items;
    Sqlite::Statement s(raw);
    s.bindInt(1, clinicalSessionId);
    Sqlite::Step step;
    while ((step = s.step()) == Sqlite::Step::Row) {
        ClinicalRecommendationItem item;
        item.recommendation_priority = s.columnInt(0);
        item.recommendation_code = Text(s, 1);
        item.recommendation_text = Text(s, 2);
        item.justification_text = Text(s, 3);
        item.created_at = Text(s, 4);
        items.append(item);
    }
    if (step != Sqlite::Step::Done) {
        readFailed();
        return {};
    }
    return items;
}

// Lists the rules that fired for one clinical session, newest first, with the same treatment of
// bad ids, refusals and failed reads as loadRecommendations().
QList<ClinicalRuleFiringItem> ClinicalUiRepository::loadRuleFirings(int clinicalSessionId)
{
    QList<ClinicalRuleFiringItem> items;
    if (clinicalSessionId <= 0 || !db.isOpen())
        return items;
    if (!Clinic::canSession(clinicalSessionId, false)) {
        refuse();
        return items;
    }
    sqlite3_stmt* raw = nullptr;
    // A missing time becomes an empty text, which sorts below any other and so ends up last in
    // descending order. Rules that fired at the same moment are ordered by code.
    if (!prepare(QStringLiteral("SELECT rule_code, rule_name, COALESCE(explanation_text, ''), COALESCE(confidence, ''), "
                                "COALESCE(fired_at, '') FROM expert_rule_firings WHERE clinical_session_id = ?1 "
                                "ORDER BY COALESCE(fired_at, '') DESC, rule_code ASC;"),
                 &raw))
        return items;
    Sqlite::Statement s(raw);
    s.bindInt(1, clinicalSessionId);
    Sqlite::Step step;
    while ((step = s.step()) == Sqlite::Step::Row) {
        ClinicalRuleFiringItem item;
        item.rule_code = Text(s, 0);
        item.rule_name = Text(s, 1);
        item.explanation_text = Text(s, 2);
        item.confidence = Text(s, 3);
        item.fired_at = Text(s, 4);
        items.append(item);
    }
    if (step != Sqlite::Step::Done) {
        readFailed();
        return {};
    }
    return items;
}
