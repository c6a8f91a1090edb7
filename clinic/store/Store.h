#pragma once

#include "common/Clock.h"
#include "common/Sqlite.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

// The clinic's records in the clinic_* tables of the workspace database.
// Every store has its own connection; statements are always bound, every
// change runs in one "BEGIN IMMEDIATE" transaction with its audit row and
// rolls back completely on the first failing step. The reason of a failure
// is left, translated, in error. GUI thread only, as are the globals below.
namespace Clinic {

// One result row: column name to the column's text (a NULL column is a null string).
using Row = QMap<QString, QVariant>;
using Rows = QList<Row>;

// The rows of one read as texts, without a map per row: the lists of a large
// clinic hold thousands of rows. A NULL column is a null string, as in a Row.
// at(i) gives one row as a Row, for the row a screen acts on.
struct Table
{
    QStringList names;
    QList<QString> cells; // row after row, names.size() texts each

    qsizetype size() const { return names.isEmpty() ? 0 : cells.size() / names.size(); }
    bool isEmpty() const { return size() == 0; }
    // The column of that name (the last one when a name repeats); -1 when none.
    int column(const QString& name) const;
    // A null string for column -1.
    QString text(qsizetype row, int column) const;
    Row at(qsizetype row) const;
    Rows rows() const;
};

// A long list of the clinic window, read a page at a time in its own order
// (keyset paging on the order's terms), so that reading the first rows costs
// the same however long the list is. The signed-in account's scope is
// applied at every read.
struct Listing
{
    QString columns;      // the select list
    QString from;         // " FROM ... WHERE ", followed by the scope condition
    QString members;      // the same with only the joins that decide which rows are listed
    QString scopeColumn;  // the patient id column the scope condition keeps
    QString where;        // further conditions (" AND ..."), values bound in order
    QList<QVariant> values;
    // The order's terms, all ascending or all descending; the last one is the
    // row's unique integer key, so that no two rows share a place.
    QStringList order;
    bool descending = false;

    // Where the row of a page (Store::page) stands in the order.
    QList<QVariant> place(const Table& page, qsizetype row) const;
};

// Where a page starts: just after a row's place (a page's first or last
// row, Listing::place), or before it when backwards; without a place, after
// skipping that many rows from the list's start, or from its end when
// backwards.
struct PageStart
{
    QList<QVariant> place;
    qint64 skip = 0;
    bool backwards = false;
};

struct Identity
{
    int id = 0;      // 0 nobody signed in; -1 only while the first administrator is created
    QString name;
    QString role;    // "admin", "therapist"; "bootstrap" only with id -1

    bool admin() const { return id >= 1 && role == QLatin1String("admin"); }
};

// The signed-in account, the database the rights checks open, and the clinic
// switch: while enabled is false every rights check allows. Nothing sets
// enabled back once the clinic schema is ready.
extern Identity identity;
extern QString database;
extern bool enabled;

// A QElapsedTimer on an exchangeable clock, so the sign-in lock-out can be
// tested without waiting.
class Stopwatch
{
public:
    explicit Stopwatch(Clock& clock) : m_clock(&clock) {}
    void start() { m_start = m_clock->NowMs(); }
    void invalidate() { m_start = -1; }
    bool isValid() const { return m_start >= 0; }
    int64_t elapsed() const { return m_clock->NowMs() - m_start; }

private:
    Clock* m_clock;
    int64_t m_start = -1;
};

// The answer of a rights check that tells "could not read" apart from "no":
// a busy or failing database is no refusal and signs nobody out.
enum class Access { Allowed, Refused, Unread };

class Store
{
public:
    // Opens an existing database read-write; the file is never created. A
    // failed open leaves every operation failing with the open message. A
    // statement waits up to busyTimeoutMs for another connection's lock.
    explicit Store(const QString& path, Clock& clock = Clock::System(), int busyTimeoutMs = 5000);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool isOpen() const { return db.isOpen(); }

    // Statements with ? parameters, bound in order: no type binds NULL;
    // bool and the integer types bind as integers, double as a real, anything
    // else as the UTF-8 text of its string form.
    Rows rows(const QString& sql, const QList<QVariant>& values = {});
    Table table(const QString& sql, const QList<QVariant>& values = {});
    // The first column of every row as an integer.
    QList<qint64> keys(const QString& sql, const QList<QVariant>& values = {});
    bool exec(const QString& sql, const QList<QVariant>& values = {});
    // Returns ok; false also sets the permission message.
    bool permission(bool ok);

    // Creates or completes the whole clinic schema in one transaction; on
    // false nothing of this run is left.
    bool initialize();
    bool initializeCare();
    bool initializeOperations();
    bool initializeNoteTemplates();
    bool initializeShownNames();

    // One clinic_audit row with the signed-in account as actor; a patient id
    // below 1 is stored as NULL.
    bool audit(const QString& action, int patientId, int objectId, const QString& detail);

    // Re-reads the signed-in account: refreshes its name and role, or signs
    // out program-wide when a successful read finds it gone or inactive. A
    // read that failed returns false with readFailed set and keeps the identity.
    bool authenticated();
    bool patientExists(int patientId);
    bool allowed(int patientId);
    // A WHERE condition that keeps the signed-in account's patients. column
    // is the caller's own column reference ("p.patient_id"); anything that is
    // not a plain column reference gives a condition that keeps nothing.
    QString scope(const QString& column) const;
    bool accessibleRecording(int legacySessionId);
    bool accessibleSession(int sessionId, bool legacy);

    // Accounts and sign-in.
    bool configured();
    bool bootstrap(const QString& name, const QString& login, const QString& password);
    bool saveTherapist(int id, const QString& name, const QString& login, const QString& password,
                       const QString& contact, const QString& specialty, const QString& role, bool active);
    bool login(const QString& login, const QString& password);
    void logout();

    // Operations: appointment slots, weekly series, follow-up tasks and the
    // waiting list. A series is booked whole or not at all; the slot test also
    // runs inside the appointment writer's transaction.
    bool meetingSlotAvailable(int meetingId, int patientId, int therapistId, const QString& start, int minutes);
    bool saveMeetingSeries(int patientId, int therapistId, const QString& localStart, int minutes, int count,
                           const QString& purpose);
    Rows followupTasks(int patientId);
    bool saveFollowupTask(int taskId, int patientId, int therapistId, int expectedVersion, const QString& title,
                          const QString& dueDay, const QString& priority, const QString& status, const QString& details);
    Rows waitingList(int patientId);
    bool saveWaitingEntry(int entryId, int patientId, int therapistId, int expectedVersion, const QString& fromDay,
                          const QString& untilDay, const QString& status, const QString& notes);

    // Patients, staff, assignments, treatment history, practice, appointments,
    // meeting summaries and recording operators.
    Rows patients(const QString& filter);
    Table patientTable(const QString& filter);
    Rows therapists(bool activeOnly);
    bool staffValid(int accountId);
    Rows assignments(int patientId);
    bool assign(int patientId, int accountId, bool assigned, bool primary);
    Row background(int patientId);
    Rows backgroundVersions(int patientId);
    bool saveBackground(int patientId, int expectedVersion, const QJsonObject& content);
    Rows practicePlans(int patientId);
    Rows practiceEntries(int patientId);
    bool savePracticePlan(int patientId, int expectedVersion, const QString& goal, const QString& instructions,
                          int minutes, int days);
    bool addPracticeEntry(int patientId, int planId, const QString& day, int minutes, int before, int after,
                          const QString& note);
    // A patient's appointments (0: all in scope), newest first; with a valid
    // day only those starting on that local day, as the day view shows them.
    Rows meetings(int patientId, const QDate& day = QDate());
    // The same from the local day `from` through `days` days (all with an
    // invalid from), latest first, as the day and week views show them.
    Table meetingTable(int patientId, const QDate& from, int days);
    bool saveMeeting(int id, int patientId, int therapistId, const QString& start, int minutes, const QString& status,
                     const QString& purpose, int expectedVersion);
    Rows notes(int patientId);
    Rows noteVersions(int patientId, int noteId);
    bool saveNote(int noteId, int patientId, int therapistId, int expectedVersion, const QString& meetingAt,
                  int legacySessionId, const QJsonObject& content, bool final, const QString& reason);
    // A patient's recordings (0: all in scope), newest first; with a therapist
    // id only those that account recorded.
    Rows training(int patientId, int therapistId = 0);
    Table trainingTable(int patientId, int therapistId = 0);
    // The same lists as the Table forms above (a patient id of 0: all in
    // scope), for reading a page at a time: the rows of the whole list as
    // one count, and the rows of a page, in the list's order with the columns
    // of the Table forms, each followed by its place in the order. A row that
    // is gone or out of the account's scope by the page's read is not in it.
    Listing patientList(const QString& filter) const;
    Listing meetingList(int patientId, const QDate& from, int days) const;
    Listing trainingList(int patientId, int therapistId) const;
    // -1 when the count failed (or nobody is signed in), error saying why.
    qint64 count(const Listing& list);
    // At most rows rows; none when the read failed, error saying why.
    Table page(const Listing& list, const PageStart& start, qsizetype rows);
    bool recordOperator(int legacySessionId, int legacyCustomerId);

    Sqlite::Connection db;
    // The last error, translated; empty after every statement that succeeded.
    QString error;
    // The last statement did not run to its end (busy, locked, I/O error, no
    // connection): its rows, and a false answer built on them, say nothing.
    bool readFailed = false;
    int failedLogins = 0;
    Stopwatch lockout;

    // The transaction of one change: begin takes the write lock before the
    // reads that decide the write; rollback keeps the failing step's error and
    // returns false; commit rolls back when it fails, so a store never stays
    // inside a transaction.
    bool begin();
    bool rollback();
    bool commit();
    // Inside a change's transaction: the record's current version (column
    // "version" of the first row of sql, 0 when there is no row) must be the
    // version the screen loaded. Otherwise rolls back with the stale-record
    // message, or with the read's error, and returns false.
    bool expectVersion(const QString& sql, const QList<QVariant>& values, int expected);

    // Care records, dashboard and report data, note templates.
    Rows careGoals(int patientId);
    Rows careGoalVersions(int patientId, int goalId);
    bool saveCareGoal(int goalId, int patientId, int expectedVersion, const QString& title, const QString& unit,
                      double baseline, double target, const QString& reviewDay, const QString& status, const QString& notes);
    Rows careObservations(int patientId, int goalId);
    bool addCareObservation(int patientId, int goalId, int goalVersion, const QString& observedDay, double value,
                            const QString& note);
    Rows careConsents(int patientId);
    bool appendCareConsent(int patientId, const QString& purpose, int expectedVersion, const QString& status,
                           const QString& effectiveDay, const QString& note);
    Row overview(const QDate& day);
    Rows draftSummaries();
    Rows auditTrail(int patientId, int limit);
    // Everything the care summary report prints, read in one transaction: all
    // of it or, when any part fails, nothing.
    Row patientSummary(int patientId, bool history, bool notes);
    Rows noteTemplates(bool archived);
    Rows noteTemplateVersions(int templateId);
    bool saveNoteTemplate(int id, int version, const QString& name, const QJsonObject& content);
    bool archiveNoteTemplate(int id, int version);

    // A rights lookup's answer with "could not read" kept apart; false
    // answers of the bool forms above are Refused only when readFailed is clear.
    Access access(bool answer) const { return answer ? Access::Allowed : readFailed ? Access::Unread : Access::Refused; }
    // Whether the signed-in account is recorded as the operator of that recording.
    bool operatedRecording(int legacySessionId);

private:
    // Every row of the list in its order, with the columns alone.
    Table all(const Listing& list);

    // The connection's set-up statements; run again before the next
    // statement while they have not succeeded.
    bool configure();
    bool prepared(Sqlite::Statement& statement, const QString& sql, const QList<QVariant>& values);
    bool m_configured = false;

    // Set only inside bootstrap(): the first administrator may be saved
    // without a signed-in administrator then and at no other time.
    bool m_bootstrapping = false;
};

// Rights checks for any window; each re-reads the signed-in account. A
// check that cannot read the database answers as the same check last did for
// the same account (false when it never answered) and signs nobody out.
bool canSession(int id, bool legacy);
bool canPatient(int patientId);
bool canManage();
bool canRecordSession(int legacySessionId);
bool loggedIn();
// Whether the signed-in account operated that recording, whatever its access
// to the patient now: the export at Stop is for the one who recorded.
bool recordedSession(int legacySessionId);

// The check a running recording repeats: one connection kept from the first
// check until reset(), a short busy wait so the GUI thread never waits long,
// and Unread when the database could not be read this time. The database is
// read at most once per interval; in between the last answer stands, and a
// refusal stands until reset().
class RecordingRight
{
public:
    explicit RecordingRight(Clock& clock = Clock::System(), int intervalMs = 1000, int busyTimeoutMs = 50);
    ~RecordingRight();
    RecordingRight(const RecordingRight&) = delete;
    RecordingRight& operator=(const RecordingRight&) = delete;

    Access check(int legacySessionId);
    void reset();

private:
    Access read(int legacySessionId);

    Clock* m_clock;
    int m_intervalMs;
    int m_busyTimeoutMs;
    QString m_path;
    std::unique_ptr<Store> m_store;
    int m_session = 0;
    int64_t m_readAt = 0;
    Access m_last = Access::Unread;
};
}
