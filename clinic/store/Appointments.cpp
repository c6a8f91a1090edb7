/*
 * Reads and saves appointments, meeting summaries and training recordings in SQLite, under the
 * rights of the signed-in user. The list builders only describe a query as a Listing; the table
 * methods check the rights and hand that description to all(). A save checks its input, opens a
 * transaction, compares the stored row with the version the caller last saw, writes, adds an audit
 * entry and commits, rolling back on a refusal in between. Failures reach the caller through the
 * shared error member, which is tested before an empty result is given a meaning.
 */
#include "clinic/store/Store.h"
#include "clinic/store/StoreText.h"

#include <QDate>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>

#include <algorithm>

#include <sqlite3.h>

namespace Clinic {

namespace {

// Compared with QString::size, which counts UTF-16 units; a purpose of exactly 10000 still passes.
constexpr int kPurposeLength = 10000;

// One patient's rows by a plain comparison, so that the patient index is
// used; "(?=0 OR patient_id=?)" would make SQLite walk every row.
QString PatientFilter(const QString& alias, int patientId)
{
    // Zero brings no placeholder, so the caller binds an id only when it is not zero. The text
    // starts with AND and has to follow another condition.
    return patientId == 0 ? QString() : QStringLiteral(" AND %1.patient_id=?").arg(alias);
}

bool IsStatus(const QString& status)
{
    // The comparison is exact, so "Planned" fails. In saveMeeting the first two statuses need a
    // free time slot and the other three close the appointment.
    return status == QLatin1String("planned") || status == QLatin1String("arrived") || status == QLatin1String("completed")
           || status == QLatin1String("cancelled") || status == QLatin1String("missed");
}

}

Rows Store::meetings(int patientId, const QDate& day)
{
    // One local day, or every day when the date is not valid, because DayFilter then adds no
    // bounds.
    return meetingTable(patientId, day, 1).rows();
}

namespace {

// Local days as UTC bounds: the stored instants compare as text.
QString DayFilter(const QDate& from, int days, QList<QVariant>& values)
{
    // Neither text nor values are added here, so placeholders and bound values still match.
    if (!from.isValid())
        return QString();
    // The end is found by calendar days, not by adding 24 hours, so a day with a clock change
    // keeps its real length. Two hours ahead of UTC, 2024-03-05 with days 1 runs from
    // 2024-03-04T22:00:00Z to 2024-03-05T22:00:00Z. A count of 0 or less is taken as 1.
    values << from.startOfDay().toUTC().toString(Qt::ISODate)
           << from.addDays(std::max(days, 1)).startOfDay().toUTC().toString(Qt::ISODate);
    // The upper bound is exclusive, so an appointment at the next midnight belongs to the next day
    // alone.
    return QStringLiteral(" AND m.scheduled_at>=? AND m.scheduled_at<?");
}

}

// Builds the query without running it or checking rights. from ends in WHERE while where is empty
// or starts with AND, so a condition has to come between them; scopeColumn names the patient
// column for it.
Listing Store::meetingList(int patientId, const QDate& from, int days) const
{
    Listing list;
    list.columns = QStringLiteral("m.*,") + shownName() + QStringLiteral(" AS display_name,u.name AS therapist");
    list.from = QStringLiteral(" FROM clinic_meetings m JOIN patients p ON p.patient_id=m.patient_id "
                               "JOIN clinic_users u ON u.id=m.user_id WHERE ");
    // Both joins are inner and can drop a row, so the membership test needs them too.
    list.members = list.from;
    list.scopeColumn = QStringLiteral("m.patient_id");
    // Values are bound by position: the patient's placeholder stands before the two day bounds.
    if (patientId != 0)
        list.values << patientId;
    list.where = PatientFilter(QStringLiteral("m"), patientId) + DayFilter(from, days, list.values);
    // The id breaks ties between appointments at the same instant, which keeps their order stable.
    list.order = QStringList{QStringLiteral("m.scheduled_at"), QStringLiteral("m.id")};
    list.descending = true;
    return list;
}

Table Store::meetingTable(int patientId, const QDate& from, int days)
{
    if (!permission(authenticated() && (patientId <= 0 || allowed(patientId))))
        return {};
    return all(meetingList(patientId, from, days));
}

// An id of 0 inserts and a higher one updates. Input is checked before the transaction; what
// depends on stored rows is read inside it, so that decision and write rest on the same state. A
// stored appointment can change its therapist but not its patient.
bool Store::saveMeeting(int id, int patientId, int therapistId, const QString& start, int minutes, const QString& status,
                        const QString& purpose, int expectedVersion)
{
    // Evaluated before and again inside the transaction, because the rights may change between the
    // two.
    const auto rightsHold = [&] {
        return allowed(patientId) && (identity.admin() || identity.id == therapistId);
    };
    if (!permission(rightsHold()))
        return false;
    const QDateTime when = QDateTime::fromString(start, Qt::ISODate);
    // 1440 minutes is a full day. A new appointment has no version yet, so an expected version of
    // 1 or more contradicts an id of 0.
    if (id < 0 || !when.isValid() || minutes < 1 || minutes > 1440 || purpose.size() > kPurposeLength
        || (id == 0 && expectedVersion >= 1) || !IsStatus(status)) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Check the appointment date, duration and status."));
        return false;
    }
    // UTC text is what DayFilter compares: 2024-05-06T09:30:00+02:00 is stored as
    // 2024-05-06T07:30:00Z.
    const QString utc = when.toUTC().toString(Qt::ISODate);

    if (!begin())
        return false;
    if (!rightsHold()) {
        rollback();
        return permission(false);
    }
    const Rows current = rows(QStringLiteral("SELECT patient_id,user_id,version FROM clinic_meetings WHERE id=?"), {id});
    if (!error.isEmpty())
        return rollback();
    bool closing = false;
    if (id > 0) {
        if (current.isEmpty()) {
            rollback();
            return permission(false);
        }
        const Row& row = current.first();
        const int holder = row.value(QStringLiteral("user_id")).toInt();
        // rightsHold tested only the therapist asked for. The stored holder counts too, or
        // therapists could take over a colleague's appointment by naming themselves.
        if (row.value(QStringLiteral("patient_id")).toInt() != patientId || (!identity.admin() && holder != identity.id)) {
            rollback();
            return permission(false);
        }
        // If the caller loaded version 3 and another save made it 4, this save is refused instead
        // of overwriting the other one.
        if (expectedVersion <= 0 || expectedVersion != row.value(QStringLiteral("version")).toInt()) {
            rollback();
            error = Stale();
            return false;
        }
        // Closing an appointment its therapist still holds needs no live
        // account or assignment: the visit happened (or did not) all the same.
        closing = holder == therapistId
                  && (status == QLatin1String("completed") || status == QLatin1String("cancelled")
                      || status == QLatin1String("missed"));
    }
    // A new appointment arrives with closing still false, whatever its status, so it needs a valid
    // therapist with an active assignment.
    if (!closing) {
        const bool therapistOk = staffValid(therapistId);
        const bool assignedOk = therapistOk && error.isEmpty()
                                && !rows(QStringLiteral("SELECT 1 FROM clinic_assignments WHERE patient_id=? AND user_id=? "
                                                        "AND active=1"),
                                         {patientId, therapistId})
                                        .isEmpty();
        // Tested before assignedOk, which is also false after a database error, so that a failure
        // is not reported as a missing right.
        if (!error.isEmpty())
            return rollback();
        if (!assignedOk) {
            rollback();
            return permission(false);
        }
    }

    // Only appointments that still occupy their time are tested; the test
    // leaves this appointment itself out and keeps its own message.
    if ((status == QLatin1String("planned") || status == QLatin1String("arrived"))
        && !meetingSlotAvailable(id, patientId, therapistId, utc, minutes))
        return rollback();

    int meetingId = id;
    if (id > 0) {
        if (!exec(QStringLiteral("UPDATE clinic_meetings SET user_id=?,scheduled_at=?,minutes=?,status=?,purpose=?,"
                                 "version=version+1 WHERE id=? AND version=?"),
                  {therapistId, utc, minutes, status, purpose, id, expectedVersion}))
            return rollback();
    } else {
        if (!exec(QStringLiteral("INSERT INTO clinic_meetings(patient_id,user_id,scheduled_at,minutes,status,purpose) "
                                 "VALUES(?,?,?,?,?,?)"),
                  {patientId, therapistId, utc, minutes, status, purpose}))
            return rollback();
        // Has to be read before anything else is inserted on this connection.
        meetingId = int(sqlite3_last_insert_rowid(db.handle()));
    }
    // An UPDATE that matches no row still succeeds in SQLite; only this count, taken before any
    // other write, reveals it.
    if (sqlite3_changes(db.handle()) != 1) {
        rollback();
        error = Stale();
        return false;
    }
    // Part of the same transaction: if the audit entry fails, the appointment is not saved either.
    if (!audit(QStringLiteral("appointment_save"), patientId, meetingId, QString()))
        return rollback();
    return commit();
}

Rows Store::notes(int patientId)
{
    if (!permission(allowed(patientId)))
        return {};
    // user_id is the therapist and author_id whoever first wrote the note. saveNote leaves the
    // author alone on a revision, so the two names may differ.
    return rows(QStringLiteral("SELECT n.*,u.name AS therapist,a.name AS author FROM clinic_notes n JOIN clinic_users u "
                               "ON u.id=n.user_id JOIN clinic_users a ON a.id=n.author_id WHERE n.patient_id=? "
                               "ORDER BY n.meeting_at DESC,n.id DESC"),
                {patientId});
}

Rows Store::noteVersions(int patientId, int noteId)
{
    if (!permission(allowed(patientId)))
        return {};
    // The rights were checked for the patient only, so the query ties the note to that patient; a
    // note of another patient finds nothing.
    return rows(QStringLiteral("SELECT v.*,u.name AS author FROM clinic_note_versions v JOIN clinic_notes n ON n.id=v.note_id "
                               "JOIN clinic_users u ON u.id=v.author_id WHERE v.note_id=? AND n.patient_id=? "
                               "ORDER BY v.version DESC"),
                {noteId, patientId});
}

// Saves the current note and adds a full copy to its history, both under the same version. A
// noteId of 1 or more revises that note; otherwise a new one is created.
bool Store::saveNote(int noteId, int patientId, int therapistId, int expectedVersion, const QString& meetingAt,
                     int legacySessionId, const QJsonObject& content, bool final, const QString& reason)
{
    if (!permission(allowed(patientId)))
        return false;
    if (!QDateTime::fromString(meetingAt, Qt::ISODate).isValid()
        || content.value(QStringLiteral("summary")).toString().trimmed().isEmpty()) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Enter a valid meeting date and a meeting summary."));
        return false;
    }
    // A linked recording has to belong to the same patient; 0 or less means that none is linked.
    if (legacySessionId > 0) {
        const Rows recording = rows(QStringLiteral("SELECT 1 FROM clinical_sessions WHERE legacy_session_id=? AND patient_id=?"),
                                    {legacySessionId, patientId});
        if (!error.isEmpty())
            return false;
        if (!permission(!recording.isEmpty()))
            return false;
    }

    if (!begin())
        return false;
    const Rows current = rows(QStringLiteral("SELECT * FROM clinic_notes WHERE id=? AND patient_id=?"), {noteId, patientId});
    if (!error.isEmpty())
        return rollback();
    const bool revision = noteId >= 1;
    const bool therapistActive = staffValid(therapistId);
    if (!error.isEmpty())
        return rollback();
    const Row row = current.isEmpty() ? Row() : current.first();
    const int currentTherapist = row.value(QStringLiteral("user_id")).toInt();

    // A revision needs the matching version, its author or an administrator, and a therapist who
    // is active or unchanged. A note that is not found leaves this false and ends in the refusal
    // below.
    bool owned = false;
    if (!revision) {
        owned = therapistActive;
    } else if (!current.isEmpty()) {
        owned = row.value(QStringLiteral("version")).toInt() == expectedVersion
                && (identity.admin() || row.value(QStringLiteral("author_id")).toInt() == identity.id)
                && (therapistActive || currentTherapist == therapistId);
    }
    if (!identity.admin() && therapistId != identity.id)
        owned = false;

    bool assignedOk = true;
    // A revision that keeps its therapist skips this query, so an assignment that has ended does
    // not block a correction here.
    if (owned && !(revision && currentTherapist == therapistId)) {
        assignedOk = !rows(QStringLiteral("SELECT 1 FROM clinic_assignments WHERE patient_id=? AND user_id=? AND active=1"),
                           {patientId, therapistId})
                          .isEmpty();
        if (!error.isEmpty())
            return rollback();
    }
    // A final summary stays final; every later change says why it was made.
    const bool lockHolds = row.value(QStringLiteral("final")).toInt() == 0 || (final && !reason.trimmed().isEmpty());
    // A final note saved with final false is refused, and so is one whose reason is only spaces;
    // with final true and the reason "wrong date" it passes. A draft needs no reason.
    if (!owned || !assignedOk || !lockHolds) {
        rollback();
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "The summary changed, is owned by another therapist, or needs a "
                                                    "correction reason. Reload it before saving."));
        return false;
    }

    // The stored version was matched above, so 4 becomes 5; a new note starts at 1, the literal in
    // its INSERT.
    const int version = revision ? expectedVersion + 1 : 1;
    // No recording is an empty QVariant in the note row but 0 in the history copy.
    const QVariant recording = legacySessionId < 1 ? QVariant() : QVariant(legacySessionId);
    int id = noteId;
    if (revision) {
        if (!exec(QStringLiteral("UPDATE clinic_notes SET user_id=?,meeting_at=?,legacy_session_id=?,version=?,final=?,"
                                 "content=?,updated_at=CURRENT_TIMESTAMP WHERE id=?"),
                  {therapistId, meetingAt, recording, version, final ? 1 : 0, json(content), noteId}))
            return rollback();
    } else {
        if (!exec(QStringLiteral("INSERT INTO clinic_notes(patient_id,user_id,author_id,meeting_at,legacy_session_id,version,"
                                 "final,content) VALUES(?,?,?,?,?,1,?,?)"),
                  {patientId, therapistId, identity.id, meetingAt, recording, final ? 1 : 0, json(content)}))
            return rollback();
        id = int(sqlite3_last_insert_rowid(db.handle()));
    }
    // The history table gets no columns for these values, so they travel inside the JSON. insert()
    // replaces an entry that content already has under the same key.
    QJsonObject versioned = content;
    versioned.insert(QStringLiteral("_meeting_at"), meetingAt);
    versioned.insert(QStringLiteral("_therapist_id"), therapistId);
    versioned.insert(QStringLiteral("_legacy_session_id"), legacySessionId < 1 ? 0 : legacySessionId);
    versioned.insert(QStringLiteral("_final"), final);
    if (!exec(QStringLiteral("INSERT INTO clinic_note_versions(note_id,version,author_id,final,content,reason) "
                             "VALUES(?,?,?,?,?,?)"),
              {id, version, identity.id, final ? 1 : 0, json(versioned), reason}))
        return rollback();
    if (!audit(QStringLiteral("note_save"), patientId, id, QString()))
        return rollback();
    return commit();
}

Rows Store::training(int patientId, int therapistId)
{
    return trainingTable(patientId, therapistId).rows();
}

Listing Store::trainingList(int patientId, int therapistId) const
{
    Listing list;
    list.columns = QStringLiteral("cs.legacy_session_id AS id,cs.patient_id,cs.session_number_for_patient,cs.started_at,"
                                  "cs.duration_seconds,")
                   + shownName() + QStringLiteral(" AS display_name,so.user_id AS therapist_id,COALESCE(u.name,'') AS therapist");
    // The left joins keep recordings without a known operator; their therapist is an empty text.
    list.from = QStringLiteral(" FROM clinical_sessions cs JOIN patients p ON p.patient_id=cs.patient_id "
                               "LEFT JOIN clinic_session_operators so ON so.legacy_session_id=cs.legacy_session_id "
                               "LEFT JOIN clinic_users u ON u.id=so.user_id WHERE ");
    // The operators and their names decide no row's membership, unless the
    // list is one therapist's; the patient's only by existing, which SQLite
    // tests at less than half the cost of the join when it counts.
    list.members = QStringLiteral(" FROM clinical_sessions cs ")
                   + (therapistId != 0 ? QStringLiteral("JOIN clinic_session_operators so ON so.legacy_session_id=cs.legacy_session_id ")
                                       : QString())
                   + QStringLiteral("WHERE cs.patient_id IN(SELECT patient_id FROM patients) AND ");
    list.scopeColumn = QStringLiteral("cs.patient_id");
    list.where = PatientFilter(QStringLiteral("cs"), patientId);
    if (patientId != 0)
        list.values << patientId;
    // The condition names so.user_id, which is why members joins that table just when therapistId
    // is not zero.
    if (therapistId != 0) {
        list.where += QStringLiteral(" AND so.user_id=?");
        list.values << therapistId;
    }
    // A recording's place is its clinical session: the legacy id shown may repeat.
    list.order = QStringList{QStringLiteral("cs.started_at"), QStringLiteral("cs.clinical_session_id")};
    list.descending = true;
    return list;
}

Table Store::trainingTable(int patientId, int therapistId)
{
    if (!permission(authenticated() && (patientId <= 0 || allowed(patientId))))
        return {};
    return all(trainingList(patientId, therapistId));
}

// Records the signed-in user as operator of a recording. The session has to belong to the
// customer, the customer leads to a patient, and the user needs access to that patient, so the
// checks depend on each other in this order.
bool Store::recordOperator(int legacySessionId, int legacyCustomerId)
{
    if (!permission(authenticated()))
        return false;
    const Rows session = rows(QStringLiteral("SELECT 1 FROM sessions WHERE id=? AND userID=?"),
                              {legacySessionId, legacyCustomerId});
    if (!error.isEmpty())
        return false;
    if (!permission(!session.isEmpty()))
        return false;
    // Several patients may carry the same customer: the oldest one is meant.
    const Rows patient = rows(QStringLiteral("SELECT patient_id FROM patients WHERE legacy_customer_id=? "
                                             "ORDER BY patient_id LIMIT 1"),
                              {legacyCustomerId});
    if (!error.isEmpty())
        return false;
    if (!permission(!patient.isEmpty()))
        return false;
    const int patientId = patient.first().value(QStringLiteral("patient_id")).toInt();
    if (!permission(allowed(patientId)))
        return false;
    if (!begin())
        return false;
    if (!exec(QStringLiteral("INSERT INTO clinic_session_operators(legacy_session_id,user_id,patient_id) VALUES(?,?,?)"),
              {legacySessionId, identity.id, patientId}))
        return rollback();
    if (!audit(QStringLiteral("training_start"), patientId, legacySessionId, QString()))
        return rollback();
    return commit();
}

}
