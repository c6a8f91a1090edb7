/*
 * Books weekly appointment series and keeps follow-up tasks and waiting-list entries for patients
 * and their therapists. Each public writer tests rights and input first, then repeats the rights
 * test inside a transaction, where the therapist's account and assignment are checked as well. A
 * series calls meetingSlotAvailable for each week before inserting it, and one refused week undoes
 * all of them. Tasks and waiting entries share saveVersioned, which takes the SQL from a Kind and
 * compares version numbers to detect a concurrent change. The outcome is a bool, with the reason
 * left in the store's error.
 */
#include "clinic/store/Store.h"
#include "clinic/store/StoreText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <sqlite3.h>

namespace Clinic {

namespace {

// Measured on the title as typed, before trimming.
constexpr int kMaxTitle = 500;
// Shared by the appointment purpose, the task details and the waiting-list notes.
constexpr int kMaxText = 10000;
// The refusal text in saveMeetingSeries names 52 as well, so the two must change together.
constexpr int kMaxSeries = 52;
// One full day, so an appointment may cross midnight but cannot last longer than 24 hours.
constexpr int kMaxMinutes = 1440;

QString TrOperations(const char* text)
{
    // The context must equal the one given to QT_TRANSLATE_NOOP, or the lookup misses the
    // extracted text and returns the source text.
    return QCoreApplication::translate("ClinicOperations", text);
}

QString MissingRecord()
{
    return TrOperations(QT_TRANSLATE_NOOP("ClinicOperations", "This record no longer exists. Reload the list."));
}

// Only the exact form counts: "2024-2-5" parses to a valid date in some
// parsers, but the day columns are compared as text.
bool exactDay(const QString& text)
{
    // A day that is not in the calendar, such as 2024-02-30, gives an invalid date and is refused
    // before the comparison.
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() && day.toString(QStringLiteral("yyyy-MM-dd")) == text;
}

bool assigned(Store& store, int patientId, int therapistId)
{
    // Only an active assignment counts. The callers test the store's error before they take false
    // as a missing assignment, so a failed query is not reported as a rights problem.
    return !store.rows(QStringLiteral("SELECT 1 FROM clinic_assignments WHERE patient_id=? AND user_id=? AND active=1"),
                       {patientId, therapistId})
                .isEmpty();
}

// The rights test the writers run before and again inside their transaction.
bool mayWriteFor(Store& store, int patientId, int therapistId)
{
    // Access to the patient is required of admins too. Beyond that, an admin may write for another
    // therapist, anyone else only under their own account.
    return store.allowed(patientId) && (identity.admin() || identity.id == therapistId);
}

// Follow-up tasks and waiting-list entries are saved by one procedure; this
// is what differs between the two.
struct Kind
{
    // Goes into the SELECT as text because SQLite cannot bind a table name, so it must stay a
    // fixed literal and never come from input.
    const char* table;
    const char* action;
    const char* closingStatus;   // nullptr: any status but "open" closes
    // Placeholders take the patient, the therapist, the fields, then the signed-in account twice,
    // as author and as last editor.
    const char* insert;
    // Placeholders take the therapist, the fields, the signed-in account, the id and the expected
    // version. The patient is not among them, so a record cannot move to another patient.
    const char* update;
};

// Both "done" and "cancelled" close a task, hence no single closing status. The fields are title,
// due day, priority, status and details, in that order in both statements.
const Kind kTask{"clinic_followup_tasks", "followup_task", nullptr,
                 "INSERT INTO clinic_followup_tasks(patient_id,user_id,version,title,due_day,priority,status,details,author_id,updated_by) "
                 "VALUES(?,?,1,?,?,?,?,?,?,?)",
                 "UPDATE clinic_followup_tasks SET user_id=?,version=version+1,title=?,due_day=?,priority=?,status=?,details=?,"
                 "updated_by=?,updated_at=CURRENT_TIMESTAMP WHERE id=? AND version=?"};

// Only "closed" ends an entry; "contacted" still needs an active therapist with an assignment. The
// fields are from day, until day, status and notes.
const Kind kWaiting{"clinic_waiting_list", "waiting_list", "closed",
                    "INSERT INTO clinic_waiting_list(patient_id,user_id,version,from_day,until_day,status,notes,author_id,updated_by) "
                    "VALUES(?,?,1,?,?,?,?,?,?)",
                    "UPDATE clinic_waiting_list SET user_id=?,version=version+1,from_day=?,until_day=?,status=?,notes=?,"
                    "updated_by=?,updated_at=CURRENT_TIMESTAMP WHERE id=? AND version=?"};

// fields are the values between the therapist and the signed-in account, in
// the order of both statements.
bool saveVersioned(Store& store, const Kind& kind, int id, int patientId, int therapistId, int expectedVersion,
                   const QString& status, const QList<QVariant>& fields)
{
    // The transaction opens before the rights test and the read, so that both belong to the same
    // unit of work as the write.
    if (!store.begin())
        return false;
    if (!store.permission(mayWriteFor(store, patientId, therapistId)))
        return store.rollback();

    bool keepsTherapist = false;
    if (id > 0) {
        const Rows found = store.rows(QStringLiteral("SELECT * FROM %1 WHERE id=?").arg(QLatin1String(kind.table)), {id});
        if (!store.error.isEmpty())
            return store.rollback();
        // A missing row is told apart from a refused one, so the screen can
        // ask for a reload instead of showing a rights problem.
        if (found.isEmpty()) {
            store.error = MissingRecord();
            return store.rollback();
        }
        const Row& current = found.first();
        const int owner = current.value(QStringLiteral("user_id")).toInt();
        // The caller's patient must be the one on the row, otherwise rights to one patient would
        // open another's record. As mayWriteFor already ties a non-admin to their own account,
        // only an admin can hand a record to a different therapist.
        if (current.value(QStringLiteral("patient_id")).toInt() != patientId || (!identity.admin() && owner != identity.id)) {
            store.permission(false);
            return store.rollback();
        }
        // Compared after the rights, so an account that may not touch the row gets the refusal and
        // not a hint to reload.
        if (current.value(QStringLiteral("version")).toInt() != expectedVersion) {
            store.error = Stale();
            return store.rollback();
        }
        keepsTherapist = owner == therapistId;
    } else if (expectedVersion != 0) {
        // A new record has no earlier version, so a number other than 0 means the caller had an
        // existing one in mind.
        store.error = Stale();
        return store.rollback();
    }

    // A record whose therapist left or lost the assignment can still be closed.
    const bool closing = kind.closingStatus ? status == QLatin1String(kind.closingStatus) : status != QLatin1String("open");
    // Marking a task "done" for its unchanged therapist skips the check. Closing it while naming
    // another therapist does not, because the new one must be valid.
    if (!(keepsTherapist && closing)) {
        const bool valid = store.staffValid(therapistId) && assigned(store, patientId, therapistId);
        // A failed query must surface as its own error before its empty result is taken for a
        // missing right.
        if (!store.error.isEmpty())
            return store.rollback();
        if (!store.permission(valid))
            return store.rollback();
    }

    int recordId = id;
    if (id > 0) {
        QList<QVariant> values{therapistId};
        // Appending a list adds its elements one by one, so the values line up with the
        // placeholders of the update.
        values << fields << identity.id << id << expectedVersion;
        if (!store.exec(QString::fromLatin1(kind.update), values))
            return store.rollback();
        // Inside the write lock the row was just read, so this never fires;
        // it keeps an update that wrote nothing from being audited as a save.
        if (sqlite3_changes(store.db.handle()) != 1) {
            store.error = Stale();
            return store.rollback();
        }
    } else {
        QList<QVariant> values{patientId, therapistId};
        values << fields << identity.id << identity.id;
        if (!store.exec(QString::fromLatin1(kind.insert), values))
            return store.rollback();
        // Read before the audit call, as a later insert on this connection would change the value.
        recordId = int(sqlite3_last_insert_rowid(store.db.handle()));
    }
    // Stores the new version with the status: a task saved as done from version 3 is logged as
    // "4:done".
    if (!store.audit(QLatin1String(kind.action), patientId, recordId,
                     QStringLiteral("%1:%2").arg(expectedVersion + 1).arg(status)))
        return store.rollback();
    return store.commit();
}

}

// Tells whether neither the patient nor the therapist has a planned or arrived appointment
// overlapping the wanted time. meetingId is left out of the search so that a moved appointment
// does not collide with itself; saveMeetingSeries passes 0 for one not yet stored. False comes
// with an error for bad input or a conflict.
bool Store::meetingSlotAvailable(int meetingId, int patientId, int therapistId, const QString& start, int minutes)
{
    if (!permission(allowed(patientId)))
        return false;
    // Text without a zone is read as local time, text ending in Z as UTC.
    const QDateTime from = QDateTime::fromString(start, Qt::ISODate);
    if (!from.isValid() || minutes < 1 || minutes > kMaxMinutes) {
        error = TrOperations(QT_TRANSLATE_NOOP("ClinicOperations", "Check the appointment date and duration."));
        return false;
    }
    // Both ends are converted to UTC so that SQLite's strftime compares them on one time scale,
    // whatever zone the input had.
    const QString startText = from.toUTC().toString(Qt::ISODate);
    // A 60-minute wish at 10:00 ends at 11:00. A stored appointment at 11:00 does not begin before
    // that end, so it is no conflict; one at 10:59 is.
    const QString endText = from.addSecs(qint64(minutes) * 60).toUTC().toString(Qt::ISODate);
    // Half-open intervals in whole seconds: back-to-back appointments fit.
    const Rows found = rows(
        QStringLiteral("SELECT id FROM clinic_meetings WHERE id<>? AND (user_id=? OR patient_id=?) AND status IN('planned','arrived') "
                       "AND CAST(strftime('%s',scheduled_at) AS INTEGER)<CAST(strftime('%s',?) AS INTEGER) "
                       "AND CAST(strftime('%s',scheduled_at) AS INTEGER)+minutes*60>CAST(strftime('%s',?) AS INTEGER) LIMIT 1"),
        {meetingId, therapistId, patientId, endText, startText});
    // An empty result from a closed database must not pass for a free slot.
    if (!error.isEmpty() || !db.isOpen())
        return false;
    if (!found.isEmpty()) {
        error = TrOperations(QT_TRANSLATE_NOOP("ClinicOperations", "The patient or therapist already has an appointment at that time."));
        return false;
    }
    return true;
}

// Books the same weekday and clock time for count weeks, all or none. With at most 24 hours per
// appointment and seven days between them, the weeks of one series cannot overlap each other.
bool Store::saveMeetingSeries(int patientId, int therapistId, const QString& localStart, int minutes, int count,
                              const QString& purpose)
{
    if (!permission(mayWriteFor(*this, patientId, therapistId)))
        return false;
    // Day and clock time are read apart: read as one local time, a start
    // inside a daylight-saving gap would fail here as malformed instead of
    // being refused below with the gap's own message.
    const QDate firstDay = QDate::fromString(localStart.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime clock = QTime::fromString(localStart.mid(11), QStringLiteral("HH:mm:ss"));
    // The size is tested before at(10), which needs an index inside the string. Writing day and
    // time back and comparing refuses input that parses but has another form, or text after the
    // seconds.
    if (!firstDay.isValid() || !clock.isValid() || localStart.size() != 19 || localStart.at(10) != QLatin1Char('T')
        || firstDay.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + clock.toString(QStringLiteral("HH:mm:ss")) != localStart
        || count < 1 || count > kMaxSeries || minutes < 1 || minutes > kMaxMinutes || purpose.size() > kMaxText) {
        error = TrOperations(QT_TRANSLATE_NOOP("ClinicOperations", "Enter a local appointment time, a duration and 1 to 52 weekly appointments."));
        return false;
    }
    if (!begin())
        return false;
    if (!permission(mayWriteFor(*this, patientId, therapistId)))
        return rollback();
    const bool valid = staffValid(therapistId) && assigned(*this, patientId, therapistId);
    if (!error.isEmpty())
        return rollback();
    if (!permission(valid))
        return rollback();

    for (int n = 1; n <= count; ++n) {
        // Built from the day and the clock time each week, not by adding
        // seconds, so the local time stays put across daylight-saving changes.
        const QDate day = firstDay.addDays(qint64(7) * (n - 1));
        // Week 3 lies 14 days after the first, at the same clock time, even if its UTC hour
        // differs.
        const QDateTime local(day, clock, Qt::LocalTime);
        // A time skipped by a daylight-saving change comes back either invalid or moved to another
        // clock time; both are caught, and the whole series is dropped.
        if (!local.isValid() || local.date() != day || local.time() != clock) {
            error = TrOperations(QT_TRANSLATE_NOOP("ClinicOperations",
                                         "A weekly appointment falls in an invalid local clock time. Choose another time."));
            return rollback();
        }
        const QString utc = local.toUTC().toString(Qt::ISODate);
        // Runs inside the open transaction, and its error text stays the reason the caller sees.
        if (!meetingSlotAvailable(0, patientId, therapistId, utc, minutes))
            return rollback();
        if (!exec(QStringLiteral("INSERT INTO clinic_meetings(patient_id,user_id,scheduled_at,minutes,status,purpose) "
                                 "VALUES(?,?,?,?,'planned',?)"),
                  {patientId, therapistId, utc, minutes, purpose}))
            return rollback();
        const int meetingId = int(sqlite3_last_insert_rowid(db.handle()));
        // Each appointment gets its own entry with its place in the series, for example "3/12".
        if (!audit(QStringLiteral("appointment_series"), patientId, meetingId, QStringLiteral("%1/%2").arg(n).arg(count)))
            return rollback();
    }
    return commit();
}

// Lists the tasks of one patient, or with patientId 0 those of all patients the scope condition
// admits. Open tasks come first, then by due day, with the newer id first on the same day.
Rows Store::followupTasks(int patientId)
{
    if (!permission(authenticated() && (patientId == 0 || allowed(patientId))))
        return {};
    return rows(QStringLiteral("SELECT t.*,") + shownName()
                    + QStringLiteral(" AS display_name,u.name AS therapist FROM clinic_followup_tasks t "
                                     "JOIN patients p ON p.patient_id=t.patient_id JOIN clinic_users u ON u.id=t.user_id WHERE ")
                    + scope(QStringLiteral("t.patient_id"))
                    + QStringLiteral(" AND (?=0 OR t.patient_id=?) ORDER BY CASE WHEN t.status='open' THEN 0 ELSE 1 END,"
                                     "t.due_day,t.id DESC"),
                {patientId, patientId});
}

bool Store::saveFollowupTask(int taskId, int patientId, int therapistId, int expectedVersion, const QString& title,
                             const QString& dueDay, const QString& priority, const QString& status, const QString& details)
{
    // Rights are settled before the input is looked at, so a refused account gets no advice on its
    // values.
    if (!permission(mayWriteFor(*this, patientId, therapistId)))
        return false;
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || title.size() > kMaxTitle || details.size() > kMaxText || !exactDay(dueDay)
        || (priority != QLatin1String("normal") && priority != QLatin1String("high"))
        || (status != QLatin1String("open") && status != QLatin1String("done") && status != QLatin1String("cancelled"))
        || taskId < 0 || expectedVersion < 0) {
        error = TrOperations(QT_TRANSLATE_NOOP("ClinicOperations", "Check the task title, due date, priority and status."));
        return false;
    }
    // The status goes along twice: once on its own to decide whether this save closes the task,
    // once among the fields to be stored.
    return saveVersioned(*this, kTask, taskId, patientId, therapistId, expectedVersion, status,
                         {trimmed, dueDay, priority, status, details});
}

// Works like followupTasks, including patientId 0. Only closed entries sink to the end; active and
// contacted ones are mixed and ordered by their first wanted day.
Rows Store::waitingList(int patientId)
{
    if (!permission(authenticated() && (patientId == 0 || allowed(patientId))))
        return {};
    return rows(QStringLiteral("SELECT w.*,") + shownName()
                    + QStringLiteral(" AS display_name,u.name AS therapist FROM clinic_waiting_list w "
                                     "JOIN patients p ON p.patient_id=w.patient_id JOIN clinic_users u ON u.id=w.user_id WHERE ")
                    + scope(QStringLiteral("w.patient_id"))
                    + QStringLiteral(" AND (?=0 OR w.patient_id=?) ORDER BY CASE WHEN w.status='closed' THEN 1 ELSE 0 END,"
                                     "w.from_day,w.id"),
                {patientId, patientId});
}

bool Store::saveWaitingEntry(int entryId, int patientId, int therapistId, int expectedVersion, const QString& fromDay,
                             const QString& untilDay, const QString& status, const QString& notes)
{
    if (!permission(mayWriteFor(*this, patientId, therapistId)))
        return false;
    // Both days have the exact form, so text order is date order.
    if (!exactDay(fromDay) || !exactDay(untilDay) || fromDay > untilDay || notes.size() > kMaxText
        || (status != QLatin1String("active") && status != QLatin1String("contacted") && status != QLatin1String("closed"))
        || entryId < 0 || expectedVersion < 0) {
        error = TrOperations(QT_TRANSLATE_NOOP("ClinicOperations", "Check the preferred date range and waiting-list status."));
        return false;
    }
    // The values must keep the order of kWaiting's statements, since they are bound by position
    // alone.
    return saveVersioned(*this, kWaiting, entryId, patientId, therapistId, expectedVersion, status,
                         {fromDay, untilDay, status, notes});
}

}
