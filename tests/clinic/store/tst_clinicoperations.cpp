/*
 * Runs the clinic store's appointment, weekly series, follow-up task and waiting-list operations
 * against a real SQLite file and checks the returned flag, the exact error text, the stored rows
 * and the audit rows. The tests share one workspace that initTestCase fills with accounts,
 * patients and assignments; init empties the three operation tables before a test, while the audit
 * table keeps growing. Who is acting comes from the global identity, which the tests set before
 * calling a Store. Results are mostly read back with separate SQL instead of through the Store
 * under test. The process must run in the Berlin time zone, since local starts are converted to
 * UTC.
 */
#include "ClinicFixture.h"
#include "clinic/store/Store.h"
#include "tests/support/SqliteTool.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Clinic;
using TestSupport::query;

// Runs with TZ=Europe/Berlin (see CMakeLists.txt): the series tests cross its
// clock changes of 2025 (30 March, 26 October).
namespace {

const QString kPassword = QStringLiteral("long enough 1");
// The tests compare store.error with these texts in full, so a reworded message in the store has
// to be changed here too. The different texts also prove which rule refused a call, for example a
// taken slot as opposed to a missing right.
const QString kPermission = QStringLiteral("You do not have permission to perform this operation.");
const QString kDateDuration = QStringLiteral("Check the appointment date and duration.");
const QString kTaken = QStringLiteral("The patient or therapist already has an appointment at that time.");
const QString kSeriesInput = QStringLiteral("Enter a local appointment time, a duration and 1 to 52 weekly appointments.");
const QString kInvalidLocal = QStringLiteral("A weekly appointment falls in an invalid local clock time. Choose another time.");
const QString kTaskInput = QStringLiteral("Check the task title, due date, priority and status.");
const QString kWaitingInput = QStringLiteral("Check the preferred date range and waiting-list status.");
const QString kStale = QStringLiteral("This record changed. Reload it before saving again.");
const QString kMissing = QStringLiteral("This record no longer exists. Reload the list.");
const QString kFailed = QStringLiteral("The clinic database operation failed.");

// Accounts: 1 administrator, 2 Tom, 3 Ivy (deactivated), 4 Dan.
// Patients: 1 assigned to Tom, Ivy and Dan; 2 assigned to Dan only; 3 whose
// assignment to Tom was withdrawn.
constexpr int kAdmin = 1;
// The ids follow from the order in which initTestCase creates the accounts and patients. SQL
// strings in this file repeat them as plain numbers, such as id=4 for Dan, so a new order has to
// be carried into those strings as well.
constexpr int kTom = 2;
constexpr int kIvy = 3;
constexpr int kDan = 4;
constexpr int kShared = 1;
constexpr int kDansOwn = 2;
constexpr int kWithdrawn = 3;

// Runs statements past the store, so its permission checks and audit writing do not apply. This is
// how the tests reach states the store would refuse or does not offer, such as a trigger or a
// dropped column. The tool's output is dropped here.
void sql(const QString& db, const QString& text)
{
    TestSupport::sqlTool(db, text);
}

// The instant the system's own time zone code gives for a Berlin wall-clock
// time: an oracle independent of Qt's.
QString berlinToUtc(const QString& day, const QString& clock)
{
    // With -u the tool prints UTC, while the TZ="..." prefix inside the -d text makes it read the
    // given time as Berlin time. For 2025-03-30 and 10:00, which is summer time, the result is
    // 2025-03-30T08:00:00Z. Both the prefix and -d with a date text are GNU date syntax.
    QProcess p;
    p.start(QStringLiteral("/bin/date"), {QStringLiteral("-u"), QStringLiteral("-d"),
                                          QStringLiteral("TZ=\"Europe/Berlin\" %1 %2").arg(day, clock),
                                          QStringLiteral("+%Y-%m-%dT%H:%M:%SZ")});
    // If the tool cannot be run, the output stays empty and the comparison in the calling test
    // fails, because a stored start is never empty there.
    p.waitForFinished(10000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

}

// QtTest calls the private slots as tests in the order they are declared, and a slot ending in
// _data supplies the rows for the slot of the same name. The helpers above the slots are ordinary
// private methods, so QtTest does not run them.
class TstClinicOperations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the workspace most tests share; set once in initTestCase and opened by a new Store
    // in the tests and helpers.
    QString m_db;
    // Paths of the databases made by freshDatabase, kept so that cleanupTestCase can check them at
    // the end.
    QStringList m_databases;

    // Creates a workspace file inside the temporary directory and records its path for the final
    // check. It stops the run with qFatal because QVERIFY leaves by a plain return, which a
    // function with a result cannot use, and no test could go on without the database.
    QString freshDatabase(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        if (!ClinicFixture::makeWorkspaceDatabase(path, &error))
            qFatal("workspace database: %s", qPrintable(error));
        m_databases << path;
        return path;
    }

    // Puts just the account id into the global identity, with name and role blank, and then calls
    // authenticated(). The assignment has to come first, as the store works on that global. Since
    // it is global, the sign-in also holds for Store objects that already exist, which
    // initTestCase relies on.
    void signInAs(int id)
    {
        identity = Identity{id, QString(), QString()};
        Store store(m_db);
        store.authenticated();
    }

    // Leaves accounts, patients, assignments and the audit table as they are. Tests therefore
    // compare audit counts with a number taken beforehand, and a test that changes an account or
    // an assignment has to put it back itself.
    void clearOperations()
    {
        sql(m_db, "DELETE FROM clinic_meetings; DELETE FROM clinic_followup_tasks; DELETE FROM clinic_waiting_list;");
    }

    // An existing appointment written with bound SQL, as the appointment
    // writer would leave it.
    int addMeeting(int patient, int therapist, const QString& start, int minutes, const QString& status)
    {
        // Writing the row directly skips the overlap check, the rights check and the audit row of
        // a booking, so a test can place any status at any time. The version is left out, which
        // gives the row the column's default of 1.
        Store store(m_db);
        if (!store.exec("INSERT INTO clinic_meetings(patient_id,user_id,scheduled_at,minutes,status,purpose) VALUES(?,?,?,?,?,?)",
                        {patient, therapist, start, minutes, status, QString("existing")}))
            qFatal("meeting: %s", qPrintable(store.error));
        // The highest id is the row just inserted, as nothing else writes to the table between the
        // two statements.
        return int(store.rows("SELECT max(id) AS id FROM clinic_meetings").first().value("id").toInt());
    }

    // Table and condition are pasted into the SQL text, because a table name cannot be bound, so
    // pass only literals written in the tests. The default condition 1=1 counts the whole table.
    int count(const QString& table, const QString& where = "1=1")
    {
        return query(m_db, QString("SELECT count(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }

    QString lastAudit()
    {
        // Joins the newest audit row into one text, such as 1|1|waiting_list|7|1:active for actor,
        // patient, action, object and detail. The ifnull is needed because || with a NULL operand
        // yields NULL in SQL, and a row without a patient would otherwise turn the whole text into
        // nothing.
        return query(m_db, "SELECT actor_id||'|'||ifnull(patient_id,'NULL')||'|'||action||'|'||object_id||'|'||detail "
                           "FROM clinic_audit ORDER BY id DESC LIMIT 1");
    }

    // Creates a task through the store, with id 0 and version 0 standing for a new record. The
    // signed-in account therefore needs the right to write for this patient and therapist, and the
    // call adds an audit row, so take an audit count after it, not before.
    int newTask(int patient, int therapist, const QString& title, const QString& due, const QString& status = "open")
    {
        Store store(m_db);
        if (!store.saveFollowupTask(0, patient, therapist, 0, title, due, "normal", status, ""))
            qFatal("task: %s", qPrintable(store.error));
        return query(m_db, "SELECT max(id) FROM clinic_followup_tasks").toInt();
    }

    // The counterpart of newTask for the waiting list: it needs the same rights, also leaves an
    // audit row, and returns the new entry's id.
    int newEntry(int patient, int therapist, const QString& from, const QString& until, const QString& status = "active")
    {
        Store store(m_db);
        if (!store.saveWaitingEntry(0, patient, therapist, 0, from, until, status, ""))
            qFatal("entry: %s", qPrintable(store.error));
        return query(m_db, "SELECT max(id) FROM clinic_waiting_list").toInt();
    }

private slots:
    // Builds the accounts and patients all later tests rely on. The order matters: the schema
    // comes first, then the first administrator, and only after signing in as that administrator
    // can the therapists be created.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Qt converts local times with the zone of the process. In another zone the series and
        // local-start rows would fail for reasons unrelated to the store, so the run stops here
        // with a plain message instead.
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
        m_db = freshDatabase("Orvane.db");
        Store store(m_db);
        QVERIFY2(store.initialize(), qPrintable(store.error));
        QVERIFY2(store.bootstrap("Ada Admin", "admin", kPassword), qPrintable(store.error));
        signInAs(kAdmin);
        QVERIFY2(store.saveTherapist(0, "Tom Therapist", "tom", kPassword, "", "", "therapist", true), qPrintable(store.error));
        QVERIFY(store.saveTherapist(0, "Ivy Inactive", "ivy", kPassword, "", "", "therapist", false));
        QVERIFY(store.saveTherapist(0, "Dan Colleague", "dan", kPassword, "", "", "therapist", true));
        // Pins the ids behind kAdmin, kTom, kIvy and kDan. An item reads as id, login and active
        // flag, so 3ivy0 is account 3, login ivy, deactivated.
        QCOMPARE(query(m_db, "SELECT group_concat(id||login||active, ',') FROM clinic_users"), QString("1admin1,2tom1,3ivy0,4dan1"));
        // The patients get the ids 1, 2 and 3 from the order of insertion, and the assignments
        // name them by those numbers. Ivy's assignment to patient 1 stays active although her
        // account is not, so that a refusal for her can come only from the account.
        sql(m_db, "INSERT INTO patients(first_name, display_name) VALUES('A','Ann'),('B','Ben'),('C','Cy');"
                  "INSERT INTO clinic_assignments(patient_id,user_id,active) VALUES(1,2,1),(1,3,1),(1,4,1),(2,4,1),(3,2,0);");
        identity = Identity{};
    }

    // Runs before each test function and again before each data row, so one row's appointments
    // cannot block the next. Tests start as administrator and switch the account themselves if
    // they need another.
    void init()
    {
        clearOperations();
        signInAs(kAdmin);
    }

    // Also runs after a failed check has left a test early, so no sign-in is carried into the next
    // one.
    void cleanup()
    {
        identity = Identity{};
    }

    // Every workspace the tests wrote must still be a sound database.
    void cleanupTestCase()
    {
        // SQLite answers integrity_check with the single word ok, and foreign_key_check with one
        // row per broken reference, so an empty text means there are none.
        for (const QString& db : std::as_const(m_databases)) {
            QCOMPARE(query(db, "PRAGMA integrity_check"), QString("ok"));
            QCOMPARE(query(db, "PRAGMA foreign_key_check"), QString());
        }
    }

    // A column is written as name, type, NOT NULL flag, default and primary key flag. So
    // version|INTEGER|1|1|0 is a required integer with default 1, whereas the version columns of
    // tasks and entries have no default and must be supplied on insert.
    void schemaMatchesAndHasVersionedMeetings()
    {
        QCOMPARE(TestSupport::tableColumns(m_db, "clinic_followup_tasks").join(';'),
                 QString("id|INTEGER|0|<none>|1;patient_id|INTEGER|1|<none>|0;user_id|INTEGER|1|<none>|0;"
                         "version|INTEGER|1|<none>|0;title|TEXT|1|<none>|0;due_day|TEXT|1|<none>|0;priority|TEXT|1|<none>|0;"
                         "status|TEXT|1|<none>|0;details|TEXT|1|<none>|0;author_id|INTEGER|1|<none>|0;"
                         "updated_by|INTEGER|1|<none>|0;updated_at|TEXT|1|CURRENT_TIMESTAMP|0"));
        QCOMPARE(TestSupport::tableColumns(m_db, "clinic_waiting_list").join(';'),
                 QString("id|INTEGER|0|<none>|1;patient_id|INTEGER|1|<none>|0;user_id|INTEGER|1|<none>|0;"
                         "version|INTEGER|1|<none>|0;from_day|TEXT|1|<none>|0;until_day|TEXT|1|<none>|0;status|TEXT|1|<none>|0;"
                         "notes|TEXT|1|<none>|0;author_id|INTEGER|1|<none>|0;updated_by|INTEGER|1|<none>|0;"
                         "updated_at|TEXT|1|CURRENT_TIMESTAMP|0"));
        // The version is expected as the last column with a default of 1. SQLite appends an added
        // column at the end and accepts a NOT NULL one on a filled table only with a non-NULL
        // default, so new and upgraded workspaces can have the same layout.
        QCOMPARE(TestSupport::tableColumns(m_db, "clinic_meetings").last(), QString("version|INTEGER|1|1|0"));
        // The inner query sorts the names first, so the joined text does not depend on the order
        // in which the indexes were created.
        QCOMPARE(query(m_db, "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE name IN "
                             "('clinic_followup_due','clinic_waiting_patient') ORDER BY name)"),
                 QString("clinic_followup_due,clinic_waiting_patient"));
    }

    // Rebuilds an older workspace by dropping the column, then runs initialize twice: the first
    // run must add the column and fill it, the second must change nothing. It uses its own file so
    // that the shared workspace keeps its schema.
    void upgradeGivesExistingAppointmentsVersionOne()
    {
        const QString db = freshDatabase("upgrade.db");
        {
            Store store(db);
            QVERIFY(store.initialize());
        }
        // The workspace as it was before appointments were versioned.
        sql(db, "ALTER TABLE clinic_meetings DROP COLUMN version;"
                "INSERT INTO patients(first_name, display_name) VALUES('A','Ann');"
                "INSERT INTO clinic_users(name,login,salt,password_hash,role) VALUES('T','t','00','00','therapist');"
                "INSERT INTO clinic_meetings(patient_id,user_id,scheduled_at,minutes,status) VALUES"
                "(1,1,'2025-01-01T10:00:00Z',30,'planned'),(1,1,'2025-01-02T10:00:00Z',30,'completed');");
        // Proves that the column is really gone; otherwise the upgrade below would have nothing to
        // do and the test would pass without showing anything.
        QVERIFY(!TestSupport::tableColumns(db, "clinic_meetings").last().startsWith("version"));
        {
            Store store(db);
            QVERIFY2(store.initialize(), qPrintable(store.error));
        }
        QCOMPARE(query(db, "SELECT group_concat(id||':'||version) FROM clinic_meetings"), QString("1:1,2:1"));
        const QString schema = query(db, "SELECT sql FROM sqlite_master WHERE name='clinic_meetings'");
        // Pins how often the word appears in the table's stored definition, so a change to the way
        // the column is declared has to be matched here.
        QCOMPARE(schema.count("version"), 2);
        {
            // Initialising again must be harmless: the stored definition has to stay the same to
            // the letter, and the rows must keep their versions.
            Store store(db);
            QVERIFY(store.initialize());
        }
        QCOMPARE(query(db, "SELECT sql FROM sqlite_master WHERE name='clinic_meetings'"), schema);
        QCOMPARE(query(db, "SELECT group_concat(id||':'||version) FROM clinic_meetings"), QString("1:1,2:1"));
    }

    // A row describes one existing appointment, one requested slot and the expected message. Two
    // appointments collide when each starts before the other ends, they share the patient or the
    // therapist, and the existing one is planned or arrived.
    void slotOverlap_data()
    {
        QTest::addColumn<int>("oldPatient");
        QTest::addColumn<int>("oldTherapist");
        QTest::addColumn<QString>("oldStart");
        QTest::addColumn<int>("oldMinutes");
        QTest::addColumn<QString>("oldStatus");
        QTest::addColumn<int>("patient");
        QTest::addColumn<int>("therapist");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("message"); // empty: free

        const QString at10 = "2025-06-02T10:00:00Z";
        QTest::newRow("planned from 10:30") << 1 << 2 << "2025-06-02T10:30:00Z" << 60 << "planned" << 1 << 2 << at10 << 60 << kTaken;
        QTest::newRow("arrived from 10:30") << 1 << 2 << "2025-06-02T10:30:00Z" << 60 << "arrived" << 1 << 2 << at10 << 60 << kTaken;
        // Touching ends are free: the request runs from 10:00 to 11:00 and the existing
        // appointment begins at exactly 11:00. The row after it tests the same at the other end.
        QTest::newRow("planned from 11:00, back to back") << 1 << 2 << "2025-06-02T11:00:00Z" << 60 << "planned" << 1 << 2 << at10 << 60 << "";
        QTest::newRow("planned until 10:00, back to back") << 1 << 2 << "2025-06-02T09:00:00Z" << 60 << "planned" << 1 << 2 << at10 << 60 << "";
        // 09:00 plus 61 minutes ends at 10:01, one minute into the request. Together with the row
        // above it fixes the boundary to the minute.
        QTest::newRow("planned until 10:01") << 1 << 2 << "2025-06-02T09:00:00Z" << 61 << "planned" << 1 << 2 << at10 << 60 << kTaken;
        QTest::newRow("planned 10:59 for a minute") << 1 << 2 << "2025-06-02T10:59:00Z" << 1 << "planned" << 1 << 2 << at10 << 60 << kTaken;
        QTest::newRow("planned around it") << 1 << 2 << "2025-06-02T09:00:00Z" << 240 << "planned" << 1 << 2 << at10 << 60 << kTaken;
        // Cancelled, completed and missed appointments no longer hold their slot, even though the
        // times overlap by half an hour.
        QTest::newRow("cancelled from 10:30") << 1 << 2 << "2025-06-02T10:30:00Z" << 60 << "cancelled" << 1 << 2 << at10 << 60 << "";
        QTest::newRow("completed from 10:30") << 1 << 2 << "2025-06-02T10:30:00Z" << 60 << "completed" << 1 << 2 << at10 << 60 << "";
        QTest::newRow("missed from 10:30") << 1 << 2 << "2025-06-02T10:30:00Z" << 60 << "missed" << 1 << 2 << at10 << 60 << "";
        // Sharing one of the two people is enough. Here the patient would have to be with Dan and
        // Tom at once; in the next row Dan would have two patients at once.
        QTest::newRow("same patient, other therapist") << 1 << 4 << "2025-06-02T10:30:00Z" << 60 << "planned" << 1 << 2 << at10 << 60 << kTaken;
        QTest::newRow("same therapist, other patient") << 2 << 4 << "2025-06-02T10:30:00Z" << 60 << "planned" << 1 << 4 << at10 << 60 << kTaken;
        QTest::newRow("other patient and therapist") << 2 << 4 << "2025-06-02T10:30:00Z" << 60 << "planned" << 1 << 2 << at10 << 60 << "";
        // 23:30 plus 60 minutes ends at 00:30 on the next day, past the requested 00:15. A check
        // that looked only at appointments starting on the requested day would miss it.
        QTest::newRow("across midnight") << 1 << 2 << "2025-06-02T23:30:00Z" << 60 << "planned" << 1 << 2 << "2025-06-03T00:15:00Z" << 30 << kTaken;
        // The longest allowed duration, 1440 minutes from 10:00 on 1 June, ends exactly when the
        // request starts on 2 June, so the slot is free.
        QTest::newRow("a day apart") << 1 << 2 << "2025-06-01T10:00:00Z" << 1440 << "planned" << 1 << 2 << at10 << 60 << "";
        // 12:30 summer time in Berlin is 10:30 UTC.
        QTest::newRow("local start without offset") << 1 << 2 << "2025-06-02T10:30:00Z" << 30 << "planned" << 1 << 2 << "2025-06-02T12:30:00" << 30 << kTaken;
        // Read as Berlin time, 10:30 is 08:30 UTC and the request ends at 09:00 UTC, well before
        // the existing one. Treating the text as UTC would wrongly report a collision.
        QTest::newRow("local start, free") << 1 << 2 << "2025-06-02T10:30:00Z" << 30 << "planned" << 1 << 2 << "2025-06-02T10:30:00" << 30 << "";
        // 12:45 at +02:00 is 10:45 UTC, inside the existing 10:30 to 11:00.
        QTest::newRow("offset start") << 1 << 2 << "2025-06-02T10:30:00Z" << 30 << "planned" << 1 << 2 << "2025-06-02T12:45:00+02:00" << 30 << kTaken;
        // From here on the existing appointment lies a day earlier and ends at 10:30, so no
        // overlap can be the cause and the result depends on the input alone. Durations from 1 to
        // 1440 minutes are accepted.
        QTest::newRow("minutes 0") << 1 << 2 << "2025-06-01T10:00:00Z" << 30 << "planned" << 1 << 2 << at10 << 0 << kDateDuration;
        QTest::newRow("minutes 1441") << 1 << 2 << "2025-06-01T10:00:00Z" << 30 << "planned" << 1 << 2 << at10 << 1441 << kDateDuration;
        QTest::newRow("minutes 1440") << 1 << 2 << "2025-06-01T10:00:00Z" << 30 << "planned" << 1 << 2 << at10 << 1440 << "";
        QTest::newRow("not a date") << 1 << 2 << "2025-06-01T10:00:00Z" << 30 << "planned" << 1 << 2 << "tomorrow" << 30 << kDateDuration;
        QTest::newRow("30 February") << 1 << 2 << "2025-06-01T10:00:00Z" << 30 << "planned" << 1 << 2 << "2025-02-30T10:00:00Z" << 30 << kDateDuration;
        QTest::newRow("injection as start") << 1 << 2 << "2025-06-01T10:00:00Z" << 30 << "planned" << 1 << 2 << "x') OR 1=1 --" << 30 << kDateDuration;
    }
    void slotOverlap()
    {
        QFETCH(int, oldPatient);
        QFETCH(int, oldTherapist);
        QFETCH(QString, oldStart);
        QFETCH(int, oldMinutes);
        QFETCH(QString, oldStatus);
        QFETCH(int, patient);
        QFETCH(int, therapist);
        QFETCH(QString, start);
        QFETCH(int, minutes);
        QFETCH(QString, message);

        addMeeting(oldPatient, oldTherapist, oldStart, oldMinutes, oldStatus);
        Store store(m_db);
        // The id 0 means that no stored appointment is to be left out of the comparison. The
        // expected message decides both checks: an empty one demands true and an empty error.
        QCOMPARE(store.meetingSlotAvailable(0, patient, therapist, start, minutes), message.isEmpty());
        QCOMPARE(store.error, message);
    }

    // Passing an appointment's own id leaves it out of the overlap check, so it can be saved again
    // in place or moved to a time that overlaps its old one.
    void editingWithoutMovingIsNoConflict()
    {
        const int id = addMeeting(kShared, kTom, "2025-06-02T10:00:00Z", 60, "planned");
        Store store(m_db);
        QVERIFY2(store.meetingSlotAvailable(id, kShared, kTom, "2025-06-02T10:00:00Z", 60), qPrintable(store.error));
        // 10:30 plus 90 minutes runs until 12:00 and overlaps the stored 10:00 to 11:00, which
        // belongs to the same id and is therefore ignored. The same patient and therapist with id
        // 0 are refused just below.
        QVERIFY(store.meetingSlotAvailable(id, kShared, kTom, "2025-06-02T10:30:00Z", 90));
        QVERIFY(!store.meetingSlotAvailable(0, kShared, kTom, "2025-06-02T10:00:00Z", 60));
        QCOMPARE(store.error, kTaken);
        // Another appointment is still in the way of the edited one.
        const int other = addMeeting(kShared, kTom, "2025-06-02T12:00:00Z", 60, "planned");
        // The id given leaves out the 12:00 appointment, but 10:30 to 11:00 still lies inside the
        // first one.
        QVERIFY(!store.meetingSlotAvailable(other, kShared, kTom, "2025-06-02T10:30:00Z", 30));
    }

    // What each kind of account may do for a patient and a therapist.
    void rightsPerRole_data()
    {
        QTest::addColumn<int>("account");
        QTest::addColumn<int>("patient");
        QTest::addColumn<int>("therapist");
        QTest::addColumn<bool>("slot");    // meetingSlotAvailable: the patient is accessible
        QTest::addColumn<bool>("write");   // series, task and waiting entry may be saved
        QTest::addColumn<bool>("list");    // the patient's lists may be read

        QTest::newRow("administrator for Tom") << kAdmin << kShared << kTom << true << true << true;
        QTest::newRow("administrator for Dan's own patient") << kAdmin << kDansOwn << kDan << true << true << true;
        // The slot question needs access to the patient alone, while saving also needs an active
        // therapist with an active assignment to that patient. Tom has none to patient 2, so even
        // the administrator cannot save here.
        QTest::newRow("administrator for an unassigned therapist") << kAdmin << kDansOwn << kTom << true << false << true;
        QTest::newRow("administrator for an inactive therapist") << kAdmin << kShared << kIvy << true << false << true;
        QTest::newRow("administrator, missing patient") << kAdmin << 999 << kTom << false << false << false;
        QTest::newRow("therapist for himself") << kTom << kShared << kTom << true << true << true;
        // A therapist may ask about a colleague's slot and read the shared patient's lists, but
        // may save only under his own name.
        QTest::newRow("therapist for a colleague") << kTom << kShared << kDan << true << false << true;
        QTest::newRow("therapist, unassigned patient") << kTom << kDansOwn << kTom << false << false << false;
        // The assignment row still exists with active set to 0, which must count the same as no
        // assignment.
        QTest::newRow("therapist, withdrawn assignment") << kTom << kWithdrawn << kTom << false << false << false;
        QTest::newRow("inactive account") << kIvy << kShared << kIvy << false << false << false;
        QTest::newRow("nobody signed in") << 0 << kShared << kTom << false << false << false;
    }
    void rightsPerRole()
    {
        QFETCH(int, account);
        QFETCH(int, patient);
        QFETCH(int, therapist);
        QFETCH(bool, slot);
        QFETCH(bool, write);
        QFETCH(bool, list);

        // The data this account must not see: a task and an entry of every patient.
        for (int p : {kShared, kDansOwn}) {
            // These rows are created while init's administrator is still signed in, before the
            // account changes and before the audit count is taken. Without them, empty lists for a
            // refused account would prove nothing.
            newTask(p, kDan, "seen", "2025-01-01");
            newEntry(p, kDan, "2025-01-01", "2025-01-02");
        }
        const int audits = count("clinic_audit");
        // The identity is set again before each store call in this test, so that whatever one call
        // does to the global cannot decide the outcome of the next.
        identity = Identity{account, "someone", account == kAdmin ? "admin" : "therapist"};
        Store store(m_db);

        QCOMPARE(store.meetingSlotAvailable(0, patient, therapist, "2025-06-02T10:00:00Z", 30), slot);
        QCOMPARE(store.error, slot ? QString() : kPermission);

        identity = Identity{account, "someone", account == kAdmin ? "admin" : "therapist"};
        // The slot check above stored nothing, so it cannot get in the way of this series. 10:00
        // here is Berlin time, and two weekly appointments are requested.
        QCOMPARE(store.saveMeetingSeries(patient, therapist, "2025-06-02T10:00:00", 30, 2, ""), write);
        QCOMPARE(store.error, write ? QString() : kPermission);
        identity = Identity{account, "someone", account == kAdmin ? "admin" : "therapist"};
        QCOMPARE(store.saveFollowupTask(0, patient, therapist, 0, "Call back", "2025-06-03", "high", "open", ""), write);
        QCOMPARE(store.error, write ? QString() : kPermission);
        identity = Identity{account, "someone", account == kAdmin ? "admin" : "therapist"};
        QCOMPARE(store.saveWaitingEntry(0, patient, therapist, 0, "2025-06-03", "2025-06-30", "active", ""), write);
        QCOMPARE(store.error, write ? QString() : kPermission);
        // Two appointments, a task and an entry, each with its audit row.
        QCOMPARE(count("clinic_audit") - audits, write ? 4 : 0);
        QCOMPARE(count("clinic_meetings"), write ? 2 : 0);

        identity = Identity{account, "someone", account == kAdmin ? "admin" : "therapist"};
        const Rows tasks = store.followupTasks(patient);
        QCOMPARE(store.error, list ? QString() : kPermission);
        identity = Identity{account, "someone", account == kAdmin ? "admin" : "therapist"};
        const Rows entries = store.waitingList(patient);
        QCOMPARE(store.error, list ? QString() : kPermission);
        if (list) {
            // One row was seeded for the patient above; a second is there if this account was
            // allowed to save its own.
            QCOMPARE(tasks.size(), write ? 2 : 1);
            QCOMPARE(entries.size(), write ? 2 : 1);
        } else {
            QVERIFY(tasks.isEmpty());
            QVERIFY(entries.isEmpty());
        }
    }

    // Patient 0 asks for the lists of all patients the signed-in account may see. The data is laid
    // out so that sorting by due day or by id alone would give a different order from the expected
    // one.
    void listsOfEveryPatientInScope()
    {
        newTask(kShared, kDan, "later", "2025-05-02");
        newTask(kShared, kDan, "done", "2025-01-01", "done");
        newTask(kShared, kTom, "soon a", "2025-05-01");
        newTask(kShared, kTom, "soon b", "2025-05-01");
        newTask(kDansOwn, kDan, "not Tom's", "2025-04-01");
        newEntry(kShared, kDan, "2025-07-01", "2025-07-31");
        newEntry(kShared, kTom, "2025-06-01", "2025-06-30", "closed");
        newEntry(kShared, kTom, "2025-07-01", "2025-07-02", "contacted");
        newEntry(kDansOwn, kDan, "2025-01-01", "2025-01-02");

        signInAs(kTom);
        Store store(m_db);
        const Rows tasks = store.followupTasks(0);
        QVERIFY(store.error.isEmpty());
        QStringList titles;
        for (const Row& row : tasks)
            titles << row.value("title").toString();
        // Open tasks come by due day, and for equal days the newer one first, hence b before a.
        // The finished task comes last although its due day is the earliest. Dan's task for
        // patient 2 is absent because Tom is not assigned to that patient.
        QCOMPARE(titles, QStringList({"soon b", "soon a", "later", "done"}));
        QCOMPARE(tasks.first().value("display_name").toString(), QString("Ann"));
        QCOMPARE(tasks.first().value("therapist").toString(), QString("Tom Therapist"));
        // The keys come back in alphabetical order, not in column order. Besides the task's own
        // columns, a row carries display_name and therapist, which the task table does not have.
        QCOMPARE(tasks.first().keys(), QStringList({"author_id", "details", "display_name", "due_day", "id", "patient_id", "priority",
                                                     "status", "therapist", "title", "updated_at", "updated_by", "user_id", "version"}));

        const Rows entries = store.waitingList(0);
        QStringList ranges;
        for (const Row& row : entries)
            ranges << row.value("from_day").toString() + "/" + row.value("status").toString();
        // The closed entry comes last although its date range starts first; active comes before
        // contacted for the same first day.
        QCOMPARE(ranges, QStringList({"2025-07-01/active", "2025-07-01/contacted", "2025-06-01/closed"}));
        QCOMPARE(entries.first().value("therapist").toString(), QString("Dan Colleague"));

        signInAs(kAdmin);
        QCOMPARE(store.followupTasks(0).size(), 5);
        QCOMPARE(store.waitingList(0).size(), 4);
        QCOMPARE(store.followupTasks(kDansOwn).size(), 1);
    }

    // The clinic window reads a week in one read and keeps its lists without
    // a map per row: the rows, their order and their values stay those of the
    // day-by-day reads of maps (a week across the autumn clock change).
    void weekReadMatchesTheDayReads()
    {
        addMeeting(kShared, kTom, "2025-10-24T22:30:00Z", 30, "planned");  // local 25 October, 00:30
        addMeeting(kShared, kTom, "2025-10-25T21:59:00Z", 30, "planned");  // local 25 October, 23:59
        addMeeting(kShared, kDan, "2025-10-26T09:00:00Z", 45, "completed");
        // Same start as the appointment above but another patient, so the week read must also
        // order equal times as the day read does. Tom has no access to this one.
        addMeeting(kDansOwn, kDan, "2025-10-26T09:00:00Z", 20, "missed");
        addMeeting(kShared, kTom, "2025-10-31T22:59:00Z", 30, "planned");  // local 31 October, 23:59
        addMeeting(kShared, kTom, "2025-10-31T23:00:00Z", 30, "planned");  // local 1 November: outside
        addMeeting(kShared, kTom, "2025-10-24T21:59:00Z", 30, "planned");  // local 24 October: outside
        for (const int who : {kAdmin, kTom}) {
            signInAs(who);
            Store store(m_db);
            const QDate first(2025, 10, 25);
            Rows days;
            // Walks from 31 October back to 25 October, because the week read lists the latest
            // appointment first and the rows are compared in order.
            for (QDate day = first.addDays(6); day >= first; day = day.addDays(-1))
                days += store.meetings(0, day);
            const Table week = store.meetingTable(0, first, 7);
            QVERIFY(store.error.isEmpty());
            QCOMPARE(week.rows(), days);
            // Five of the seven appointments fall inside the local week. Tom sees four, as the one
            // of patient 2 drops out; Dan's appointment with the shared patient remains.
            QCOMPARE(week.size(), who == kAdmin ? 5 : 4);
            QCOMPARE(store.meetingTable(0, first, 1).rows(), store.meetings(0, first));
            // A null date must give the same rows as reading appointments without naming a day.
            QCOMPARE(store.meetingTable(0, QDate(), 1).rows(), store.meetings(0));
            QCOMPARE(week.text(0, week.column("scheduled_at")), QString("2025-10-31T22:59:00Z"));
            // Looking up an unknown column must end in an empty text, so a caller gets a blank
            // cell for it.
            QCOMPARE(week.text(0, week.column("no such column")), QString());
        }
    }

    void seriesInput_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("purposeLength");
        QTest::addColumn<bool>("accepted");

        // The largest allowed count. From Monday 6 January the 52nd appointment falls on 29
        // December, so this row also passes both clock changes.
        QTest::newRow("52 weeks") << "2025-01-06T10:00:00" << 45 << 52 << 10 << true;
        QTest::newRow("one") << "2025-01-06T10:00:00" << 45 << 1 << 0 << true;
        QTest::newRow("53 weeks") << "2025-01-06T10:00:00" << 45 << 53 << 0 << false;
        QTest::newRow("none") << "2025-01-06T10:00:00" << 45 << 0 << 0 << false;
        QTest::newRow("negative count") << "2025-01-06T10:00:00" << 45 << -1 << 0 << false;
        // The start must have exactly the form 2025-01-06T10:00:00. The rows from here to the
        // space instead of T are close variants that must be refused, including a trailing Z,
        // since the start is meant as local time.
        QTest::newRow("milliseconds") << "2025-01-06T10:00:00.000" << 45 << 2 << 0 << false;
        QTest::newRow("no seconds") << "2025-01-06T10:00" << 45 << 2 << 0 << false;
        QTest::newRow("with Z") << "2025-01-06T10:00:00Z" << 45 << 2 << 0 << false;
        QTest::newRow("short month") << "2025-1-06T10:00:00" << 45 << 2 << 0 << false;
        QTest::newRow("space instead of T") << "2025-01-06 10:00:00" << 45 << 2 << 0 << false;
        QTest::newRow("31 April") << "2025-04-31T10:00:00" << 45 << 2 << 0 << false;
        QTest::newRow("minutes 0") << "2025-01-06T10:00:00" << 0 << 2 << 0 << false;
        // A whole day is still allowed: 1440 minutes are far less than the 10080 of a week, so the
        // appointments of the series do not overlap each other.
        QTest::newRow("minutes 1440") << "2025-01-06T10:00:00" << 1440 << 2 << 0 << true;
        QTest::newRow("minutes 1441") << "2025-01-06T10:00:00" << 1441 << 2 << 0 << false;
        QTest::newRow("purpose 10000") << "2025-01-06T10:00:00" << 45 << 2 << 10000 << true;
        QTest::newRow("purpose 10001") << "2025-01-06T10:00:00" << 45 << 2 << 10001 << false;
    }
    void seriesInput()
    {
        QFETCH(QString, start);
        QFETCH(int, minutes);
        QFETCH(int, count);
        QFETCH(int, purposeLength);
        QFETCH(bool, accepted);

        Store store(m_db);
        // The fetched variable count hides the helper of the same name, so the helper has to be
        // called through this.
        const int audits = this->count("clinic_audit");
        QCOMPARE(store.saveMeetingSeries(kShared, kTom, start, minutes, count, QString(purposeLength, QChar('p'))), accepted);
        QCOMPARE(store.error, accepted ? QString() : kSeriesInput);
        QCOMPARE(this->count("clinic_meetings"), accepted ? count : 0);
        QCOMPARE(this->count("clinic_audit") - audits, accepted ? count : 0);
        if (accepted) {
            // DISTINCT reduces the series to one line if its rows agree in all five values; a
            // differing row would add a second line and fail the comparison.
            QCOMPARE(query(m_db, "SELECT DISTINCT patient_id||'|'||user_id||'|'||status||'|'||minutes||'|'||version FROM clinic_meetings"),
                     QString("1|2|planned|%1|1").arg(minutes));
            // Both %2 markers are filled by the one count, so for a series of 52 the last detail
            // is 52/52. The object id is that of the last appointment.
            QCOMPARE(lastAudit(), QString("1|1|appointment_series|%1|%2/%2").arg(query(m_db, "SELECT max(id) FROM clinic_meetings")).arg(count));
        }
    }

    // The local clock time stays at 10:00 across both clock changes of 2025;
    // the UTC instants are the ones the system's date command gives.
    void seriesKeepsLocalTimeAcrossClockChanges()
    {
        Store store(m_db);
        // The series runs from 16 March to 9 November. Adding seven times 24 hours to the instant
        // would keep 09:00 UTC and put the appointment of 30 March at 11:00 local time, so the
        // store has to step the local date and convert each start anew.
        QVERIFY2(store.saveMeetingSeries(kShared, kTom, "2025-03-16T10:00:00", 50, 35, "breathing"), qPrintable(store.error));
        const QStringList stored = TestSupport::lines(TestSupport::sqlTool(m_db, "SELECT scheduled_at FROM clinic_meetings ORDER BY id;"));
        QCOMPARE(stored.size(), 35);
        for (int n = 0; n < 35; ++n) {
            const QString day = QDate(2025, 3, 16).addDays(7 * n).toString("yyyy-MM-dd");
            QCOMPARE(stored.at(n), berlinToUtc(day, "10:00"));
        }
        // Fixed values beside the tool's answers: 10:00 is 09:00 UTC in winter and 08:00 UTC in
        // summer. They would expose an error that the store and the tool had in common.
        QCOMPARE(stored.at(0), QString("2025-03-16T09:00:00Z"));
        QCOMPARE(stored.at(2), QString("2025-03-30T08:00:00Z"));   // the day of the spring change
        QCOMPARE(stored.at(31), QString("2025-10-19T08:00:00Z"));
        QCOMPARE(stored.at(32), QString("2025-10-26T09:00:00Z"));  // the day of the autumn change
        // The audit table keeps the series of earlier tests, so only the three newest rows are
        // read. They come in descending order, hence 35/35 first.
        QCOMPARE(query(m_db, "SELECT group_concat(detail) FROM (SELECT detail FROM clinic_audit WHERE action='appointment_series' "
                             "ORDER BY id DESC LIMIT 3)"),
                 QString("35/35,34/35,33/35"));
        QCOMPARE(count("clinic_meetings", "purpose='breathing' AND status='planned' AND version=1"), 35);
    }

    void seriesAcrossTheNextSpringChange()
    {
        Store store(m_db);
        QVERIFY2(store.saveMeetingSeries(kShared, kTom, "2026-03-23T09:00:00", 30, 3, ""), qPrintable(store.error));
        QCOMPARE(TestSupport::lines(TestSupport::sqlTool(m_db, "SELECT scheduled_at FROM clinic_meetings ORDER BY id;")),
                 QStringList({berlinToUtc("2026-03-23", "09:00"), berlinToUtc("2026-03-30", "09:00"), berlinToUtc("2026-04-06", "09:00")}));
        // Checks the tool itself against a known value: on 30 March 2026 Berlin is already on
        // summer time, two hours ahead of UTC.
        QCOMPARE(berlinToUtc("2026-03-30", "09:00"), QString("2026-03-30T07:00:00Z"));
    }

    void seriesIntoTheSpringGapStoresNothing()
    {
        Store store(m_db);
        const int audits = count("clinic_audit");
        // The first start is valid, but a week later the Berlin clock jumps from 02:00 to 03:00
        // and 02:30 does not exist. The whole series must be refused, with neither the valid first
        // appointment nor an audit row left behind.
        QVERIFY(!store.saveMeetingSeries(kShared, kTom, "2025-03-23T02:30:00", 30, 4, ""));
        QCOMPARE(store.error, kInvalidLocal);
        QCOMPARE(count("clinic_meetings"), 0);
        QCOMPARE(count("clinic_audit"), audits);
        // A first start inside the gap is told apart from a malformed one.
        QVERIFY(!store.saveMeetingSeries(kShared, kTom, "2025-03-30T02:30:00", 30, 1, ""));
        QCOMPARE(store.error, kInvalidLocal);
        QCOMPARE(count("clinic_meetings"), 0);
        // The hour after the gap exists.
        QVERIFY2(store.saveMeetingSeries(kShared, kTom, "2025-03-23T03:30:00", 30, 4, ""), qPrintable(store.error));
        QCOMPARE(count("clinic_meetings"), 4);
    }

    void seriesCollidingAtTheFourthStoresNothing()
    {
        addMeeting(kShared, kDan, "2025-02-03T09:30:00Z", 30, "planned");   // 10:30 Berlin, the fourth Monday
        Store store(m_db);
        const int audits = count("clinic_audit");
        // Three weeks after 13 January is 3 February, where 10:00 to 11:00 meets the appointment
        // at 10:30. That one is with Dan, so it is the shared patient that collides. The first
        // three weeks were free and must still not be stored.
        QVERIFY(!store.saveMeetingSeries(kShared, kTom, "2025-01-13T10:00:00", 60, 6, "series"));
        QCOMPARE(store.error, kTaken);
        // Counts by purpose because the blocking appointment, whose purpose is existing, stays in
        // the table.
        QCOMPARE(count("clinic_meetings", "purpose='series'"), 0);
        QCOMPARE(count("clinic_audit"), audits);
        // Not left inside the transaction: the next change goes through.
        QVERIFY2(store.saveMeetingSeries(kShared, kTom, "2025-01-13T12:00:00", 60, 6, "series"), qPrintable(store.error));
        QCOMPARE(count("clinic_meetings", "purpose='series'"), 6);
    }

    void seriesFailingInTheMiddleStoresNothing_data()
    {
        QTest::addColumn<QString>("trigger");
        // The trigger sees the rows already inserted in the running transaction, so it lets two
        // appointments pass and aborts the third insert.
        QTest::newRow("third insert fails")
            << "CREATE TRIGGER fail_nth BEFORE INSERT ON clinic_meetings "
               "WHEN (SELECT count(*) FROM clinic_meetings WHERE purpose='injected')>=2 BEGIN SELECT RAISE(ABORT,'injected'); END;";
        // Here the failure is in the audit table. The appointments must disappear as well, which
        // holds only if they are written in the same transaction as their audit rows.
        QTest::newRow("third audit row fails")
            << "CREATE TRIGGER fail_nth BEFORE INSERT ON clinic_audit WHEN NEW.action='appointment_series' AND NEW.detail='3/5' "
               "BEGIN SELECT RAISE(ABORT,'injected'); END;";
    }
    void seriesFailingInTheMiddleStoresNothing()
    {
        QFETCH(QString, trigger);
        sql(m_db, trigger);
        Store store(m_db);
        const int audits = count("clinic_audit");
        const bool saved = store.saveMeetingSeries(kShared, kTom, "2025-09-01T10:00:00", 30, 5, "injected");
        const QString error = store.error;
        // The trigger is dropped before the first check, because a failed check returns at once
        // and would leave the trigger in the shared workspace for the tests that follow. That is
        // why the result and the error are kept in variables.
        sql(m_db, "DROP TRIGGER fail_nth;");
        QVERIFY(!saved);
        // The caller gets the general message, not the database's own text from the trigger.
        QCOMPARE(error, kFailed);
        QCOMPARE(count("clinic_meetings"), 0);
        QCOMPARE(count("clinic_audit"), audits);
        // The same Store and the same times work once the trigger is gone, so the failed attempt
        // left neither an open transaction nor a blocking row.
        QVERIFY2(store.saveMeetingSeries(kShared, kTom, "2025-09-01T10:00:00", 30, 5, "injected"), qPrintable(store.error));
        QCOMPARE(count("clinic_meetings"), 5);
    }

    // Two stores on one workspace: the second booking sees the first.
    void twoStoresCannotBookOneSlot()
    {
        Store first(m_db);
        Store second(m_db);
        // The series books 3 and 10 November from 10:00 to 11:00. The other store asks for 10:30
        // on the 10th with another therapist, so it must find the second appointment in the
        // database through the shared patient.
        QVERIFY(first.saveMeetingSeries(kShared, kTom, "2025-11-03T10:00:00", 60, 2, ""));
        QVERIFY(!second.saveMeetingSeries(kShared, kDan, "2025-11-10T10:30:00", 60, 1, ""));
        QCOMPARE(second.error, kTaken);
    }

    void taskInput_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("detailsLength");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("plain") << "Call back" << "2025-06-01" << "normal" << "open" << 0 << 0 << 0 << true;
        // A due day in the past is no input error, and a task may be created already finished or
        // cancelled.
        QTest::newRow("past due day") << "Call back" << "2001-01-01" << "high" << "done" << 0 << 0 << 0 << true;
        QTest::newRow("created cancelled") << "Call back" << "2025-06-01" << "normal" << "cancelled" << 0 << 0 << 0 << true;
        // Days must be real calendar dates written as yyyy-MM-dd with leading zeros. Nothing is
        // trimmed or cut off, so a leading blank or an added time is refused too.
        QTest::newRow("due day 2024-2-5") << "Call back" << "2024-2-5" << "normal" << "open" << 0 << 0 << 0 << false;
        QTest::newRow("29 February of a leap year") << "Call back" << "2024-02-29" << "normal" << "open" << 0 << 0 << 0 << true;
        QTest::newRow("29 February of another year") << "Call back" << "2025-02-29" << "normal" << "open" << 0 << 0 << 0 << false;
        QTest::newRow("due day with time") << "Call back" << "2025-06-01T00:00:00" << "normal" << "open" << 0 << 0 << 0 << false;
        QTest::newRow("due day with space") << "Call back" << " 2025-06-01" << "normal" << "open" << 0 << 0 << 0 << false;
        QTest::newRow("no due day") << "Call back" << "" << "normal" << "open" << 0 << 0 << 0 << false;
        QTest::newRow("empty title") << "" << "2025-06-01" << "normal" << "open" << 0 << 0 << 0 << false;
        // Blanks do not count as a title, although the text is four characters long.
        QTest::newRow("blank title") << "  \t " << "2025-06-01" << "normal" << "open" << 0 << 0 << 0 << false;
        QTest::newRow("title of 500") << QString(500, 'x') << "2025-06-01" << "normal" << "open" << 0 << 0 << 0 << true;
        // 499 letters and two blanks make 501. The length is measured before the blanks are
        // removed; the trimmed title of 499 would have fitted the limit of 500.
        QTest::newRow("title of 501 with blanks") << QString(499, 'x') + "  " << "2025-06-01" << "normal" << "open" << 0 << 0 << 0 << false;
        // Priority and status are compared with regard to case. The value low does not exist, and
        // closed belongs to the waiting list, not to tasks.
        QTest::newRow("priority High") << "Call back" << "2025-06-01" << "High" << "open" << 0 << 0 << 0 << false;
        QTest::newRow("priority low") << "Call back" << "2025-06-01" << "low" << "open" << 0 << 0 << 0 << false;
        QTest::newRow("status Open") << "Call back" << "2025-06-01" << "normal" << "Open" << 0 << 0 << 0 << false;
        QTest::newRow("status closed") << "Call back" << "2025-06-01" << "normal" << "closed" << 0 << 0 << 0 << false;
        QTest::newRow("details 10000") << "Call back" << "2025-06-01" << "normal" << "open" << 10000 << 0 << 0 << true;
        QTest::newRow("details 10001") << "Call back" << "2025-06-01" << "normal" << "open" << 10001 << 0 << 0 << false;
        QTest::newRow("negative id") << "Call back" << "2025-06-01" << "normal" << "open" << 0 << -1 << 0 << false;
        // A negative version is reported as wrong input, not as a stale record, which is what a
        // positive version on a new task gives.
        QTest::newRow("negative version") << "Call back" << "2025-06-01" << "normal" << "open" << 0 << 0 << -1 << false;
    }
    void taskInput()
    {
        QFETCH(QString, title);
        QFETCH(QString, due);
        QFETCH(QString, priority);
        QFETCH(QString, status);
        QFETCH(int, detailsLength);
        QFETCH(int, id);
        QFETCH(int, version);
        QFETCH(bool, accepted);

        Store store(m_db);
        QCOMPARE(store.saveFollowupTask(id, kShared, kTom, version, title, due, priority, status, QString(detailsLength, 'd')), accepted);
        QCOMPARE(store.error, accepted ? QString() : kTaskInput);
        QCOMPARE(count("clinic_followup_tasks"), accepted ? 1 : 0);
        // The audit detail joins the stored version and the status, so a new open task gives
        // 1:open.
        if (accepted)
            QCOMPARE(lastAudit(), QString("1|1|followup_task|%1|1:%2").arg(query(m_db, "SELECT max(id) FROM clinic_followup_tasks"), status));
    }

    void taskVersionsAndStaleSaves()
    {
        signInAs(kTom);
        Store store(m_db);
        // The title is stored without its surrounding blanks, the details exactly as typed. A new
        // task starts at version 1 with Tom as both author and last editor.
        QVERIFY(store.saveFollowupTask(0, kShared, kTom, 0, "  Send the plan  ", "2025-06-01", "normal", "open", " as typed "));
        const QString id = query(m_db, "SELECT max(id) FROM clinic_followup_tasks");
        QCOMPARE(query(m_db, "SELECT title||'|'||details||'|'||version||'|'||author_id||'|'||updated_by FROM clinic_followup_tasks"),
                 QString("Send the plan| as typed |1|2|2"));
        // The caller passes the version it loaded, here 1; if it still matches the stored one, the
        // save goes through and the version becomes 2.
        QVERIFY(store.saveFollowupTask(id.toInt(), kShared, kTom, 1, "Send the plan", "2025-06-02", "high", "done", ""));
        QCOMPARE(lastAudit(), QString("2|1|followup_task|%1|2:done").arg(id));
        // A screen that loaded version 1 saves again.
        const int audits = count("clinic_audit");
        QVERIFY(!store.saveFollowupTask(id.toInt(), kShared, kTom, 1, "Old text", "2025-06-01", "normal", "open", ""));
        QCOMPARE(store.error, kStale);
        // A new task has no loaded version, so id 0 together with version 1 is refused as stale
        // and no row is created.
        QVERIFY(!store.saveFollowupTask(0, kShared, kTom, 1, "New one", "2025-06-01", "normal", "open", ""));
        QCOMPARE(store.error, kStale);
        QCOMPARE(count("clinic_audit"), audits);
        QCOMPARE(query(m_db, "SELECT title||'|'||due_day||'|'||status||'|'||version FROM clinic_followup_tasks"),
                 QString("Send the plan|2025-06-02|done|2"));
        // Reopened.
        QVERIFY(store.saveFollowupTask(id.toInt(), kShared, kTom, 2, "Send the plan", "2025-06-02", "high", "open", ""));
        QCOMPARE(lastAudit(), QString("2|1|followup_task|%1|3:open").arg(id));
    }

    // Saving a row that is not there fails plainly and audits nothing.
    void missingRowsAreNotSaved()
    {
        Store store(m_db);
        const int audits = count("clinic_audit");
        // No row with id 999 exists, and this has to be reported as a missing record rather than a
        // stale one, although version 1 cannot match anything either.
        QVERIFY(!store.saveFollowupTask(999, kShared, kTom, 1, "Ghost", "2025-06-01", "normal", "done", ""));
        QCOMPARE(store.error, kMissing);
        QVERIFY(!store.saveWaitingEntry(999, kShared, kTom, 1, "2025-06-01", "2025-06-02", "closed", ""));
        QCOMPARE(store.error, kMissing);
        QCOMPARE(count("clinic_audit"), audits);
        QCOMPARE(count("clinic_followup_tasks") + count("clinic_waiting_list"), 0);
    }

    void recordOfAnotherPatientIsRefused()
    {
        const int task = newTask(kShared, kDan, "Ann's", "2025-06-01");
        const int entry = newEntry(kShared, kDan, "2025-06-01", "2025-06-02");
        Store store(m_db);
        // The administrator is signed in, Dan is assigned to both patients and the version is
        // right, so the only cause of the refusal is that the stored record belongs to another
        // patient.
        QVERIFY(!store.saveFollowupTask(task, kDansOwn, kDan, 1, "Moved", "2025-06-01", "normal", "open", ""));
        QCOMPARE(store.error, kPermission);
        QVERIFY(!store.saveWaitingEntry(entry, kDansOwn, kDan, 1, "2025-06-01", "2025-06-02", "active", ""));
        QCOMPARE(store.error, kPermission);
        // Reads as patient 1 and version 1: the refused save neither moved the task nor raised its
        // version.
        QCOMPARE(query(m_db, "SELECT patient_id||version FROM clinic_followup_tasks"), QString("11"));
    }

    void deactivatedTherapistsTasksCanOnlyBeClosed()
    {
        const int task = newTask(kShared, kDan, "Follow up", "2025-06-01");
        const int entry = newEntry(kShared, kDan, "2025-06-01", "2025-06-30");
        sql(m_db, "UPDATE clinic_users SET active=0 WHERE id=4;");
        Store store(m_db);
        QVERIFY(!store.saveFollowupTask(0, kShared, kDan, 0, "New", "2025-06-01", "normal", "open", ""));
        QCOMPARE(store.error, kPermission);
        // Closing is an exception for existing records alone. A new task for the deactivated
        // therapist is refused even if it starts out as done.
        QVERIFY(!store.saveFollowupTask(0, kShared, kDan, 0, "New", "2025-06-01", "normal", "done", ""));
        QCOMPARE(store.error, kPermission);
        // Finishing the existing task is allowed and takes it from version 1 to 2. Reopening it
        // for the same therapist is then refused and leaves the version at 2, which the later
        // handover to Tom relies on.
        QVERIFY2(store.saveFollowupTask(task, kShared, kDan, 1, "Follow up", "2025-06-01", "normal", "done", ""), qPrintable(store.error));
        QVERIFY(!store.saveFollowupTask(task, kShared, kDan, 2, "Follow up", "2025-06-01", "normal", "open", ""));
        QCOMPARE(store.error, kPermission);
        // The waiting list lets only "closed" through.
        QVERIFY(!store.saveWaitingEntry(entry, kShared, kDan, 1, "2025-06-01", "2025-06-30", "contacted", ""));
        QCOMPARE(store.error, kPermission);
        QVERIFY2(store.saveWaitingEntry(entry, kShared, kDan, 1, "2025-06-01", "2025-06-30", "closed", ""), qPrintable(store.error));
        // Handing the task to an active therapist is a new assignment: checked.
        QVERIFY(store.saveFollowupTask(task, kShared, kTom, 2, "Follow up", "2025-06-01", "normal", "open", ""));
        // init does not restore accounts, so Dan is made active again here. The next part needs
        // this too, since it is to fail because of the assignment and not the account.
        sql(m_db, "UPDATE clinic_users SET active=1 WHERE id=4;");

        // The same for an assignment that was withdrawn.
        const int other = newTask(kDansOwn, kDan, "Call", "2025-06-01");
        sql(m_db, "UPDATE clinic_assignments SET active=0 WHERE patient_id=2 AND user_id=4;");
        QVERIFY(!store.saveFollowupTask(other, kDansOwn, kDan, 1, "Call", "2025-06-01", "normal", "open", ""));
        // Cancelling counts as closing, just like done, so it goes through without an active
        // assignment.
        QVERIFY(store.saveFollowupTask(other, kDansOwn, kDan, 1, "Call", "2025-06-01", "normal", "cancelled", ""));
        // Puts the shared assignment back, as the tests that follow use Dan with patient 2.
        sql(m_db, "UPDATE clinic_assignments SET active=1 WHERE patient_id=2 AND user_id=4;");
    }

    void colleaguesTaskOnASharedPatient()
    {
        // Dan creates the task himself so that the author differs from the administrator who
        // changes it later.
        signInAs(kDan);
        const int task = newTask(kShared, kDan, "Dan's", "2025-06-01");
        signInAs(kTom);
        Store store(m_db);
        // Tom may see the shared patient but may neither change the task under Dan's name nor, in
        // the next attempt, take it over under his own.
        QVERIFY(!store.saveFollowupTask(task, kShared, kDan, 1, "Taken over", "2025-06-01", "normal", "done", ""));
        QCOMPARE(store.error, kPermission);
        QVERIFY(!store.saveFollowupTask(task, kShared, kTom, 1, "Taken over", "2025-06-01", "normal", "done", ""));
        QCOMPARE(store.error, kPermission);
        signInAs(kAdmin);
        QVERIFY2(store.saveFollowupTask(task, kShared, kTom, 1, "Handed over", "2025-06-01", "normal", "open", ""), qPrintable(store.error));
        // The handover changes the therapist to Tom (2), keeps Dan (4) as author and records the
        // administrator (1) as last editor. Version 2 shows that Tom's two refused attempts did
        // not count.
        QCOMPARE(query(m_db, "SELECT user_id||'|'||author_id||'|'||updated_by||'|'||version FROM clinic_followup_tasks"),
                 QString("2|4|1|2"));
    }

    void waitingInput_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("until");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("notesLength");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("a month") << "2025-06-01" << "2025-06-30" << "active" << 0 << true;
        // Both days belong to the range, so a single day is valid; an end before the start is not.
        QTest::newRow("equal days") << "2025-06-01" << "2025-06-01" << "contacted" << 0 << true;
        QTest::newRow("until before from") << "2025-06-02" << "2025-06-01" << "active" << 0 << false;
        // The end lies in the next year, so the days have to be compared as whole dates and not by
        // month or day.
        QTest::newRow("across years") << "2025-12-30" << "2026-01-02" << "closed" << 0 << true;
        QTest::newRow("short from day") << "2025-6-01" << "2025-06-30" << "active" << 0 << false;
        QTest::newRow("invalid until day") << "2025-06-01" << "2025-06-31" << "active" << 0 << false;
        QTest::newRow("status waiting") << "2025-06-01" << "2025-06-30" << "waiting" << 0 << false;
        QTest::newRow("status Active") << "2025-06-01" << "2025-06-30" << "Active" << 0 << false;
        QTest::newRow("notes 10000") << "2025-06-01" << "2025-06-30" << "active" << 10000 << true;
        QTest::newRow("notes 10001") << "2025-06-01" << "2025-06-30" << "active" << 10001 << false;
    }
    void waitingInput()
    {
        QFETCH(QString, from);
        QFETCH(QString, until);
        QFETCH(QString, status);
        QFETCH(int, notesLength);
        QFETCH(bool, accepted);

        Store store(m_db);
        // Id 0 and version 0 create a new entry. The rights are in order here, so a refusal can
        // come only from the dates, the status or the length of the notes.
        QCOMPARE(store.saveWaitingEntry(0, kShared, kTom, 0, from, until, status, QString(notesLength, 'n')), accepted);
        QCOMPARE(store.error, accepted ? QString() : kWaitingInput);
        QCOMPARE(count("clinic_waiting_list"), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(lastAudit(), QString("1|1|waiting_list|%1|1:%2").arg(query(m_db, "SELECT max(id) FROM clinic_waiting_list"), status));
    }

    void waitingEntryVersions()
    {
        Store store(m_db);
        // Unlike a task's title, the notes keep their surrounding blanks, which the final
        // comparison shows.
        QVERIFY(store.saveWaitingEntry(0, kShared, kTom, 0, "2025-06-01", "2025-06-30", "active", "  mornings  "));
        const int id = query(m_db, "SELECT max(id) FROM clinic_waiting_list").toInt();
        QVERIFY(store.saveWaitingEntry(id, kShared, kTom, 1, "2025-06-01", "2025-07-31", "contacted", "  mornings  "));
        // The entry is at version 2 by now. This save still carries version 1, so it must change
        // neither the dates nor the status, and the last audit row remains the one for
        // 2:contacted.
        QVERIFY(!store.saveWaitingEntry(id, kShared, kTom, 1, "2025-06-01", "2025-06-30", "closed", ""));
        QCOMPARE(store.error, kStale);
        QCOMPARE(query(m_db, "SELECT until_day||'|'||status||'|'||notes||'|'||version||'|'||author_id||'|'||updated_by FROM clinic_waiting_list"),
                 QString("2025-07-31|contacted|  mornings  |2|1|1"));
        QCOMPARE(lastAudit(), QString("1|1|waiting_list|%1|2:contacted").arg(id));
    }

    // Texts are bound, never part of the SQL.
    void textsAreStoredAsGiven()
    {
        Store store(m_db);
        const QString title = "'); DROP TABLE clinic_followup_tasks; --";
        // The question mark in the details must be stored as an ordinary character and not be
        // taken for a placeholder. Reading the title back also shows that the table still exists.
        QVERIFY(store.saveFollowupTask(0, kShared, kTom, 0, title, "2025-06-01", "normal", "open", "\"quoted\" ?"));
        QCOMPARE(store.followupTasks(kShared).first().value("title").toString(), title);
        QCOMPARE(store.followupTasks(kShared).first().value("details").toString(), QString("\"quoted\" ?"));
    }
};

// Provides a main function with a QCoreApplication, so the tests need no display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstClinicOperations)
#include "tst_clinicoperations.moc"
