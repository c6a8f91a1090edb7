/*
 * Runs Store and the program-wide access checks against real SQLite files in a temporary
 * directory, and reads the outcome back with helpers that do not go through the Store under test.
 * initTestCase builds one shared workspace; tests that need an untouched, broken or locked schema
 * make a file of their own. The access checks take no Store but read the globals identity, enabled
 * and database, which cleanup resets after each test. Rows in the shared file are not reset, so a
 * test that withdraws an assignment or replaces a password there puts it back before it ends.
 */
#include "ClinicFixture.h"
#include "clinic/store/Store.h"
#include "tests/support/FaultVfs.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SqliteTool.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

using namespace Clinic;
using TestSupport::query;

namespace {

// Fourteen characters, so it passes the eight-character minimum that bootstrap and saveTherapist
// enforce. The key derivation test also hands it to Python.
const QString kAdminPassword = QStringLiteral("admin secret 1");
// Shared by accounts 2, 3 and 4. Account 3 is therefore refused for its active flag alone, and
// equal passwords give the salt test something to tell apart.
const QString kTherapistPassword = QStringLiteral("therapist pw 2");

// Counts the statements a connection runs, so a test can tell that an
// operation did not read the database at all.
int traceStatement(unsigned, void* counter, void*, void*)
{
    // The counter is whatever pointer was given to sqlite3_trace_v2, here an int that must outlive
    // the registration.
    ++*static_cast<int*>(counter);
    return 0;
}

// Changes the database without a Store, so no right, validation or audit row gets in the way.
// Tests use it to alter data behind the back of a Store or an access check. The output is dropped,
// so it suits statements that return no rows.
void sql(const QString& db, const QString& text)
{
    const QByteArray out = TestSupport::sqlTool(db, text);
    Q_UNUSED(out);
}

// The underscore is a LIKE wildcard and has to be escaped: a plain 'clinic_%' would also match
// clinical_sessions, which is not one of these tables. The inner ORDER BY makes two results
// comparable as strings. With no matching table the result is empty.
QString clinicTables(const QString& db)
{
    return query(db, "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type='table' AND name LIKE 'clinic!_%' ESCAPE '!' ORDER BY name)");
}

// Derives the key a second way, with Python's hashlib, so the stored hash is not compared with the
// code that made it. 150000 rounds and 32 bytes must match what the Store uses; the result is 64
// lower-case hex digits.
QByteArray pythonKey(const QString& password, const QString& saltHex)
{
    QProcess p;
    // The arguments go to the process as a list, without a shell, so the spaces in a password need
    // no quoting.
    p.start("/usr/bin/python3", {"-c",
        "import hashlib,sys; print(hashlib.pbkdf2_hmac('sha256', sys.argv[1].encode('utf-8'), bytes.fromhex(sys.argv[2]), 150000, 32).hex())",
        password, saltHex});
    // The outcome is not tested here: if Python does not start or finish, the output is empty and
    // the caller's comparison fails.
    p.waitForFinished(60000);
    return p.readAllStandardOutput().trimmed();
}

}

// Qt Test runs the private slots in the order they are declared, initTestCase first, and fills the
// table for a test from the slot with the same name plus _data. The order matters: the first audit
// row and the account ids both follow from what initTestCase does.
class TstClinicStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One initialised workspace shared by the rights and account tests:
    // admin 1, therapist 2, inactive therapist 3, therapist 4.
    QString m_db;
    // Patient 1, with active assignments for accounts 2, 3 and 4.
    int m_assigned = 0;
    // Patient 2, whose one assignment row, for account 2, is withdrawn (active=0).
    int m_unassigned = 0;

    // Makes a workspace file to which Store::initialize can then add the clinic tables. A failure
    // ends the whole run through qFatal, because QVERIFY contains a bare return and cannot be used
    // in a function that returns a value.
    QString freshDatabase(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        if (!ClinicFixture::makeWorkspaceDatabase(path, &error))
            qFatal("workspace database: %s", qPrintable(error));
        return path;
    }

    void signInAs(int id)
    {
        Store store(m_db);
        identity = Identity{id, QString(), QString()};
        store.authenticated();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = freshDatabase("shared.db");
        Store store(m_db);
        QVERIFY2(store.initialize(), qPrintable(store.error));
        // A schema alone does not count as configured, since no account exists yet.
        QVERIFY(!store.configured());
        // Becomes account 1. The login is typed as "Admin" but stored as "admin", as the
        // comparison further down shows.
        QVERIFY2(store.bootstrap("Ada Admin", "Admin", kAdminPassword), qPrintable(store.error));
        // saveTherapist needs a signed-in administrator, so this has to come before the accounts
        // below. It also writes the first audit row, which firstAuditRowIsTheFirstSignIn looks
        // for.
        QVERIFY(store.login("admin", kAdminPassword));
        // Id 0 asks for a new account; any other id names the account to change.
        QVERIFY2(store.saveTherapist(0, "Tom Therapist", "tom", kTherapistPassword, "", "", "therapist", true), qPrintable(store.error));
        QVERIFY(store.saveTherapist(0, "Ivy Inactive", "ivy", kTherapistPassword, "", "", "therapist", false));
        QVERIFY(store.saveTherapist(0, "Dan Later", "dan", kTherapistPassword, "", "", "therapist", true));
        store.logout();
        // Pins the ids that the tests use as literals. Each entry is id, login and active flag run
        // together, so "3ivy0" is account 3, ivy, inactive.
        QCOMPARE(query(m_db, "SELECT group_concat(id||login||active, ',') FROM clinic_users"), QString("1admin1,2tom1,3ivy0,4dan1"));
        // Recording 100 belongs to patient 1 and was operated by account 2, who is still assigned.
        // Recording 101 belongs to patient 2 and was operated by account 4, who has no assignment
        // to that patient. The pair separates having made a recording from having access to the
        // patient.
        sql(m_db, "INSERT INTO patients(first_name, display_name) VALUES('A','Assigned'),('B','Unassigned');"
                  "INSERT INTO clinic_assignments(patient_id,user_id,active) VALUES(1,2,1),(1,3,1),(1,4,1),(2,2,0);"
                  "INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) VALUES(100,1,'2024-01-01'),(101,2,'2024-01-01');"
                  "INSERT INTO clinic_session_operators VALUES(100,2,1),(101,4,2);");
        m_assigned = 1;
        m_unassigned = 2;
        // Set here as well as in cleanup, because cleanup first runs after the first test, not
        // before it.
        enabled = true;
        database = m_db;
    }

    // Also runs after a failed test and after each data row. A QVERIFY that fails returns at once,
    // so without this a signed-in identity or another database path would leak into the next test.
    void cleanup()
    {
        identity = Identity{};
        enabled = true;
        database = m_db;
    }

    void missingDatabaseIsNeverCreated()
    {
        // The parent directory is missing too, so creating either the file or the folder would
        // show.
        const QString path = m_dir.filePath("absent/Orvane.db");
        Store store(path);
        // The constructor already reports the failure, before any statement is tried.
        QCOMPARE(store.error, QString("The clinic database could not be opened."));
        QVERIFY(!store.exec("SELECT 1"));
        // An empty result alone does not mean that nothing matched; the caller has to look at the
        // error as well.
        QVERIFY(store.rows("SELECT 1").isEmpty());
        QVERIFY(!store.initialize());
        QCOMPARE(store.error, QString("The clinic database could not be opened."));
        QVERIFY(!store.login("admin", kAdminPassword));
        QCOMPARE(store.error, QString("The clinic database could not be opened."));
        // A database that cannot be read is not a wrong password.
        QCOMPARE(store.failedLogins, 0);
        QVERIFY(!QFileInfo::exists(path));
    }

    void initializeTwiceKeepsOneSchema()
    {
        const QString db = freshDatabase("twice.db");
        {
            Store store(db);
            QVERIFY2(store.initialize(), qPrintable(store.error));
        }
        // The table names and the full CREATE text are kept after the first run, so the second run
        // is shown to change no definition, not just to succeed.
        const QString tables = clinicTables(db);
        const QString schema = query(db, "SELECT group_concat(sql, ';') FROM sqlite_master WHERE name LIKE 'clinic!_%' ESCAPE '!'");
        Store store(db);
        QVERIFY(store.initialize());
        QCOMPARE(clinicTables(db), tables);
        QCOMPARE(query(db, "SELECT group_concat(sql, ';') FROM sqlite_master WHERE name LIKE 'clinic!_%' ESCAPE '!'"), schema);
        // One row per schema version. A second run that added its rows again would give "1,2,1,2"
        // or fail.
        QCOMPARE(query(db, "SELECT group_concat(version) FROM clinic_schema"), QString("1,2"));
        QVERIFY(TestSupport::tableColumns(db, "clinic_meetings").last().startsWith("version|INTEGER|1|1|0"));
        // Adding a clinic table to the schema means raising this number.
        QCOMPARE(tables.split(',').size(), 20);
        QCOMPARE(query(db, "PRAGMA foreign_key_check"), QString());
    }

    // An object that takes the name of the last index makes the last schema
    // statement fail: the whole run is rolled back.
    void failureAtTheLastStepLeavesNoClinicTable()
    {
        const QString db = freshDatabase("lastfails.db");
        // SQLite keeps tables, views and indexes in one namespace, which is why a view can block
        // an index.
        sql(db, "CREATE VIEW clinic_note_templates_active AS SELECT 1 AS x;");
        Store store(db);
        QVERIFY(!store.initialize());
        QCOMPARE(store.error, QString("The clinic database operation failed."));
        QCOMPARE(clinicTables(db), QString());
        // Wider than the check above: it also catches indexes and triggers left behind. The view
        // planted by the test has a matching name and is left out by its type.
        QCOMPARE(query(db, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'clinic!_%' ESCAPE '!' AND type <> 'view'"), QString("0"));
        // The store is not left inside a transaction.
        QVERIFY(store.exec("BEGIN IMMEDIATE"));
        QVERIFY(store.exec("ROLLBACK"));
    }

    void failureOnAnExistingSchemaAddsNoSchemaRow()
    {
        const QString db = freshDatabase("upgrade.db");
        {
            Store store(db);
            QVERIFY(store.initialize());
        }
        // Takes the database back to schema version 1 and blocks the index in the same way as the
        // test above.
        sql(db, "DELETE FROM clinic_schema WHERE version=2; DROP INDEX clinic_note_templates_active;"
                "CREATE VIEW clinic_note_templates_active AS SELECT 1 AS x;");
        Store store(db);
        QVERIFY(!store.initialize());
        // A "1,2" here would record an upgrade that did not complete.
        QCOMPARE(query(db, "SELECT group_concat(version) FROM clinic_schema"), QString("1"));
    }

    void valuesBindByType()
    {
        Store store(m_db);
        // Seven values for seven placeholders. The last two columns share the name x on purpose,
        // to fix which of them a row keeps.
        const Rows r = store.rows("SELECT typeof(?) AS a, typeof(?) AS b, typeof(?) AS c, typeof(?) AS d, ? AS e, ? AS f, ? AS g, NULL AS n, 1 AS x, 2 AS x",
                                  {true, QString(), QVariant(), 2.5, true, 2.5, QString()});
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0]["a"].toString(), QString("integer"));
        // A null QString is bound as empty text. Only an invalid QVariant, as in the next column,
        // becomes SQL NULL.
        QCOMPARE(r[0]["b"].toString(), QString("text"));
        QCOMPARE(r[0]["c"].toString(), QString("null"));
        QCOMPARE(r[0]["d"].toString(), QString("real"));
        QCOMPARE(r[0]["e"].toString(), QString("1"));
        QCOMPARE(r[0]["f"].toString(), QString("2.5"));
        QCOMPARE(r[0]["g"].toString(), QString(""));
        // QString treats null and empty as equal in a comparison, so isNull is needed to tell
        // empty text from the NULL in column n.
        QVERIFY(!r[0]["g"].toString().isNull());
        QVERIFY(r[0]["n"].toString().isNull());
        QCOMPARE(r[0]["n"].toInt(), 0);
        // Of two columns with the same name the later one wins, so a query that joins tables needs
        // aliases to see both.
        QCOMPARE(r[0]["x"].toString(), QString("2"));
        QCOMPARE(r[0]["a"].typeId(), int(QMetaType::QString));
        QVERIFY(store.error.isEmpty());
        QVERIFY(!store.exec("SELEC nonsense"));
        QCOMPARE(store.error, QString("The clinic database operation failed."));
        // A statement that succeeds clears the error, so it has to be read before the next call.
        QVERIFY(store.exec("SELECT 1"));
        QVERIFY(store.error.isEmpty());
    }

    // Outside input never becomes SQL text: a login that is an injection is
    // just an unknown login.
    void injectionIsAnUnknownLogin()
    {
        Store store(m_db);
        QVERIFY(!store.login("' OR 1=1 --", "whatever1"));
        QCOMPARE(store.error, QString("Incorrect username or password, or inactive user."));
        QCOMPARE(identity.id, 0);
    }

    // scope returns a condition to be placed in a WHERE clause, built from the global identity. It
    // does not look the account up: no account 7 exists here.
    void scopeConditions()
    {
        Store store(m_db);
        identity = Identity{1, "Ada", "admin"};
        QCOMPARE(store.scope("p.patient_id"), QString("1=1"));
        identity = Identity{7, "T", "therapist"};
        QCOMPARE(store.scope("p.patient_id"),
                 QString("EXISTS(SELECT 1 FROM clinic_assignments ca WHERE ca.patient_id=p.patient_id AND ca.user_id=7 AND ca.active=1)"));
        // The column name goes into the SQL as text, so anything but a plain name gives a
        // condition that matches no row. Pasted in as it stands, this one would close the EXISTS
        // early and add a condition that is true for each row.
        QCOMPARE(store.scope("p.patient_id) OR (1=1"), QString("0=1"));
        // Roles are compared exactly. "Admin" is not "admin" and gets the restricted condition.
        identity = Identity{7, "T", "Admin"};
        QVERIFY(store.scope("m.patient_id").startsWith("EXISTS("));
    }

    // Four accounts against three patients. The expected values describe the checks made while
    // account 4 is still active; rightsMatrix states the result after deactivation itself.
    void rightsMatrix_data()
    {
        QTest::addColumn<int>("account");
        QTest::addColumn<bool>("deactivateBetween");
        QTest::addColumn<int>("patient");      // 1 assigned, 2 unassigned, 999 missing
        QTest::addColumn<int>("legacySession"); // the patient's recording, 999 none
        QTest::addColumn<bool>("first");        // canPatient, canSession at the first check
        QTest::addColumn<bool>("manage");
        QTest::addColumn<bool>("signedIn");

        QTest::newRow("administrator, assigned") << 1 << false << 1 << 100 << true << true << true;
        QTest::newRow("administrator, unassigned") << 1 << false << 2 << 101 << true << true << true;
        // An administrator needs no assignment, but the patient has to exist.
        QTest::newRow("administrator, missing") << 1 << false << 999 << 999 << false << true << true;
        QTest::newRow("therapist, assigned") << 2 << false << 1 << 100 << true << false << true;
        QTest::newRow("therapist, withdrawn assignment") << 2 << false << 2 << 101 << false << false << true;
        QTest::newRow("therapist, missing") << 2 << false << 999 << 999 << false << false << true;
        // Account 3 has an active assignment to patient 1, so the refusal comes from the account
        // being inactive.
        QTest::newRow("inactive, assigned") << 3 << false << 1 << 100 << false << false << false;
        QTest::newRow("inactive, unassigned") << 3 << false << 2 << 101 << false << false << false;
        QTest::newRow("inactive, missing") << 3 << false << 999 << 999 << false << false << false;
        QTest::newRow("deactivated between, assigned") << 4 << true << 1 << 100 << true << false << true;
        // Account 4 operated recording 101, but that gives no access to patient 2.
        QTest::newRow("deactivated between, unassigned") << 4 << true << 2 << 101 << false << false << true;
        QTest::newRow("deactivated between, missing") << 4 << true << 999 << 999 << false << false << true;
    }
    // Sets the identity by hand, without a login, and expects each check to compare it with the
    // account's row in the database. The first check that finds the account inactive also clears
    // the identity.
    void rightsMatrix()
    {
        QFETCH(int, account);
        QFETCH(bool, deactivateBetween);
        QFETCH(int, patient);
        QFETCH(int, legacySession);
        QFETCH(bool, first);
        QFETCH(bool, manage);
        QFETCH(bool, signedIn);

        // The inactive account stands for one deactivated while signed in.
        identity = Identity{account, "someone", account == 1 ? "admin" : "therapist"};
        // canSession accepts two kinds of id: the legacy one when its second argument is true, the
        // clinical one when it is false. SQLite assigned the clinical id, so it is looked up; 999
        // stands for a missing session of either kind.
        const int clinicalSession = legacySession == 999 ? 999 : query(m_db, QString("SELECT clinical_session_id FROM clinical_sessions WHERE legacy_session_id=%1").arg(legacySession)).toInt();
        QCOMPARE(canPatient(patient), first);
        QCOMPARE(canSession(legacySession, true), first);
        QCOMPARE(canSession(clinicalSession, false), first);
        QCOMPARE(canManage(), manage);
        QCOMPARE(loggedIn(), signedIn);
        QCOMPARE(identity.id, signedIn ? account : 0);

        if (deactivateBetween) {
            sql(m_db, QString("UPDATE clinic_users SET active=0 WHERE id=%1").arg(account));
            identity = Identity{account, "someone", "therapist"};
            // Both results are kept in variables and compared after the account is active again. A
            // failing QCOMPARE leaves the function, and account 4 would stay inactive for the rows
            // and tests that follow.
            const bool afterwards = canPatient(patient);
            const int idAfter = identity.id;
            sql(m_db, QString("UPDATE clinic_users SET active=1 WHERE id=%1").arg(account));
            QCOMPARE(afterwards, false);
            // Signed out program-wide by that one check.
            QCOMPARE(idAfter, 0);
            // The account is active again by now, yet nobody is signed in: reactivating it does
            // not bring the identity back.
            QCOMPARE(loggedIn(), false);
        }
    }

    // Recording needs two things at once: the signed-in account operated the session, and it still
    // has access to the patient.
    void recordingsBelongToTheirOperator()
    {
        identity = Identity{2, "Tom", "therapist"};
        QVERIFY(canRecordSession(100));
        QVERIFY(!canRecordSession(101));   // another account operated it
        QVERIFY(!canRecordSession(999));
        identity = Identity{1, "Ada", "admin"};
        QVERIFY(!canRecordSession(100));   // also for an administrator
        identity = Identity{4, "Dan", "therapist"};
        QVERIFY(!canRecordSession(101));   // operated it, but no longer assigned
    }

    void disabledClinicAllowsWithoutTouchingAnything()
    {
        enabled = false;
        // Points at a file that does not exist. The last check, that it still does not, shows that
        // no answer came from opening it.
        database = m_dir.filePath("nowhere.db");
        QVERIFY(canPatient(999));
        QVERIFY(canSession(999, true));
        QVERIFY(canSession(999, false));
        QVERIFY(canManage());
        QVERIFY(canRecordSession(999));
        // With the clinic disabled this is true although identity.id stays 0, so it must not be
        // read as proof that an account is known.
        QVERIFY(loggedIn());
        QCOMPARE(identity.id, 0);
        QVERIFY(!QFileInfo::exists(database));
    }

    // A read that failed is no answer: neither "no such user" nor "no right".
    // Each check then repeats what it last read for the same question and
    // leaves the signed-in account as it was.
    void failedReadsKeepTheIdentity_data()
    {
        // These strings are compared in the test body. A value it does not recognise falls into
        // the last branch, which moves the file away.
        QTest::addColumn<QString>("fault");
        QTest::newRow("another connection holds the database") << "exclusive lock";
        QTest::newRow("busy") << "busy";
        QTest::newRow("I/O error") << "io";
        QTest::newRow("database gone") << "gone";
    }
    void failedReadsKeepTheIdentity()
    {
        QFETCH(QString, fault);
        // A file of its own, in rollback-journal mode, where a writer's
        // exclusive lock shuts out every reader.
        const QString db = m_dir.filePath(QStringLiteral("faults-%1.db").arg(fault).replace(' ', '_'));
        // The copy brings the accounts, assignments and recordings along, and leaves the shared
        // file out of the faults and the deactivation below.
        QVERIFY(QFile::copy(m_db, db));
        sql(db, "PRAGMA journal_mode=DELETE;");
        database = db;
        identity = Identity{2, "Tom", "therapist"};
        // These five questions are asked while the database still reads, so that each check has an
        // answer to repeat. Without them the same questions would be refused during the fault,
        // like patient 4242.
        QVERIFY(canRecordSession(100));
        QVERIFY(canPatient(m_assigned));
        QVERIFY(canSession(100, true));
        QVERIFY(!canManage());
        QVERIFY(loggedIn());

        TestSupport::FaultVfs vfs;
        sqlite3* holder = nullptr;
        if (fault == "exclusive lock") {
            QCOMPARE(sqlite3_open(db.toUtf8().constData(), &holder), SQLITE_OK);
            // BEGIN EXCLUSIVE takes the lock at once. In WAL mode readers would still get through,
            // hence the journal mode set above.
            QCOMPARE(sqlite3_exec(holder, "BEGIN EXCLUSIVE; UPDATE clinic_users SET name=name;", nullptr, nullptr, nullptr), SQLITE_OK);
        } else if (fault == "busy") {
            vfs.set(TestSupport::FaultVfs::Fault::Busy);
        } else if (fault == "io") {
            vfs.set(TestSupport::FaultVfs::Fault::IoError);
        } else {
            // Moved, not deleted, so that it can be put back for the second half of the test.
            QVERIFY(QFile::rename(db, db + ".away"));
        }

        // The repeated answers go both ways: what was allowed stays allowed, and canManage stays
        // false.
        QVERIFY(canRecordSession(100));
        QVERIFY(canPatient(m_assigned));
        QVERIFY(canSession(100, true));
        QVERIFY(!canManage());
        QVERIFY(loggedIn());
        // Never answered before: no access, and still nobody signed out.
        QVERIFY(!canPatient(4242));
        {
            // The inner block closes this connection before the lock is released or the file is
            // moved back.
            Store store(database);
            QVERIFY(!store.authenticated());
            // Tells a failed read from a real refusal, since authenticated returns false for both.
            QVERIFY(store.readFailed);
            QCOMPARE(store.access(false), Access::Unread);
        }
        TestSupport::ManualClock clock(1000);
        RecordingRight right(clock);
        // Unlike canRecordSession, which repeats its last answer, this reports the failed read as
        // such and leaves the decision to the caller.
        QCOMPARE(right.check(100), Access::Unread);
        QCOMPARE(identity.id, 2);
        // The identity was set with the name "Tom". The checks made before the fault replaced it
        // with the name in the database, and the failed ones left that in place.
        QCOMPARE(identity.name, QString("Tom Therapist"));
        QCOMPARE(identity.role, QString("therapist"));

        // Once the database reads again the checks read it again.
        if (holder) {
            QCOMPARE(sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(holder);
        }
        vfs.set(TestSupport::FaultVfs::Fault::None);
        if (fault == "gone")
            QVERIFY(QFile::rename(db + ".away", db));
        // Moves the clock on so that the check is due to read again.
        clock.Advance(1000);
        QCOMPARE(right.check(100), Access::Allowed);
        // The remembered answer was "signed in", so a refusal now proves that the check reads
        // again. Only the copy is changed.
        sql(db, "UPDATE clinic_users SET active=0 WHERE id=2;");
        QVERIFY(!loggedIn());
        QCOMPARE(identity.id, 0);
    }

    // A store whose set-up statements could not run runs nothing, and tries
    // the set-up again at its next statement.
    void setUpFailureIsNotIgnored()
    {
        TestSupport::FaultVfs vfs;
        // The fault has to be in place before the Store is constructed, or its set-up would
        // already have run.
        vfs.set(TestSupport::FaultVfs::Fault::Busy);
        Store store(m_db);
        // SQLite does not need to read a file to open it, so the connection is open although no
        // statement can run yet.
        QVERIFY(store.isOpen());
        QVERIFY(store.rows("SELECT 1 AS one").isEmpty());
        QVERIFY(store.readFailed);
        QCOMPARE(store.error, QString("The clinic database operation failed."));
        vfs.set(TestSupport::FaultVfs::Fault::None);
        // SQLite leaves foreign keys off for a new connection unless built otherwise, so "1" shows
        // that the set-up ran before this statement. If no row came back, value() gives an empty
        // string and the comparison fails without a crash.
        QCOMPARE(store.rows("PRAGMA foreign_keys").value(0).value("foreign_keys").toString(), QString("1"));
        QVERIFY(!store.readFailed);
        QVERIFY(store.error.isEmpty());
    }

    // The check a running recording repeats reads at most once per interval
    // and stops only on a definite refusal, which then stands.
    void recordingRightTimeline()
    {
        TestSupport::ManualClock clock(5000);
        // The first check reads at 5000, which makes the next read due at 6000.
        RecordingRight right(clock, 1000);
        identity = Identity{2, "Tom", "therapist"};
        QCOMPARE(right.check(100), Access::Allowed);
        sql(m_db, "UPDATE clinic_assignments SET active=0 WHERE patient_id=1 AND user_id=2");
        // The clock is at 5999, one short of the interval, so the withdrawn assignment is not
        // noticed yet.
        clock.Advance(999);
        QCOMPARE(right.check(100), Access::Allowed);
        // At 6000 the check reads and finds the assignment gone.
        clock.Advance(1);
        QCOMPARE(right.check(100), Access::Refused);
        // The right is back and several intervals pass, but the refusal stands: a recording that
        // was told to stop does not start again by itself.
        sql(m_db, "UPDATE clinic_assignments SET active=1 WHERE patient_id=1 AND user_id=2");
        clock.Advance(5000);
        QCOMPARE(right.check(100), Access::Refused);
        // Losing a patient is not losing the account, so nobody is signed out.
        QCOMPARE(identity.id, 2);
        // Forgets the refusal, so the next check reads again.
        right.reset();
        QCOMPARE(right.check(100), Access::Allowed);
        // Another account's recording, and nobody signed in.
        QCOMPARE(right.check(101), Access::Refused);
        identity = Identity{};
        // Clears the refusal just given for recording 101, so the next one is due to the empty
        // identity.
        right.reset();
        QCOMPARE(right.check(100), Access::Refused);
        // No reset here: disabling the clinic overrides even a refusal that stands.
        enabled = false;
        QCOMPARE(right.check(100), Access::Allowed);
    }

    // The export at Stop is for the one who recorded, also after the
    // assignment that allowed the recording was withdrawn.
    void operatorKeepsTheRecordingsExport()
    {
        // Operated recording 101 without being assigned to its patient, so the two checks below
        // have to differ.
        identity = Identity{4, "Dan", "therapist"};
        QVERIFY(!canRecordSession(101));
        QVERIFY(recordedSession(101));
        QVERIFY(!recordedSession(100));
        identity = Identity{1, "Ada", "admin"};
        // Being an administrator is no substitute for having made the recording.
        QVERIFY(!recordedSession(100));
    }

    void therapistWithReactivatedAssignment()
    {
        identity = Identity{2, "Tom", "therapist"};
        QVERIFY(!canPatient(m_unassigned));
        sql(m_db, "UPDATE clinic_assignments SET active=1 WHERE patient_id=2 AND user_id=2");
        // A remembered refusal is used only when a read fails; here the database reads, so the
        // change counts at once.
        QVERIFY(canPatient(m_unassigned));
        sql(m_db, "UPDATE clinic_assignments SET active=0 WHERE patient_id=2 AND user_id=2");
    }

    void demotionTakesEffectAtTheNextCheck()
    {
        // The salt and hash are placeholders. Nobody signs in with a password here, because the
        // identity is set by hand.
        sql(m_db, "INSERT INTO clinic_users(name,login,salt,password_hash,role) VALUES('Temp','temp','00','00','admin')");
        const int id = query(m_db, "SELECT id FROM clinic_users WHERE login='temp'").toInt();
        identity = Identity{id, "Temp", "admin"};
        QVERIFY(canManage());
        sql(m_db, QString("UPDATE clinic_users SET role='therapist', name='Renamed' WHERE id=%1").arg(id));
        // The check copies role and name from the database into the identity, so the change
        // applies without a new login.
        QVERIFY(!canManage());
        QCOMPARE(identity.role, QString("therapist"));
        QCOMPARE(identity.name, QString("Renamed"));
        sql(m_db, QString("DELETE FROM clinic_users WHERE id=%1").arg(id));
        // A deleted account is treated like an inactive one: the identity is cleared.
        QVERIFY(!loggedIn());
        QCOMPARE(identity.id, 0);
    }

    void versionedRecordsRefuseStaleSaves()
    {
        identity = Identity{1, "Ada", "admin"};
        Store store(m_db);
        // Returns no row while the patient has no record, and expectVersion counts that as version
        // 0.
        const QString current = "SELECT version FROM clinic_background WHERE patient_id=?";
        QVERIFY(store.begin());
        QVERIFY(store.expectVersion(current, {m_assigned}, 0));
        QVERIFY(store.exec("INSERT INTO clinic_background(patient_id,version,content,author_id) VALUES(?,?,?,?)", {m_assigned, 1, "{}", 1}));
        QVERIFY(store.commit());
        // A second screen that loaded the record before that save.
        QVERIFY(store.begin());
        // Expects 0 but finds 1, the version saved above. The call itself ends the transaction, so
        // the caller must not roll back again.
        QVERIFY(!store.expectVersion(current, {m_assigned}, 0));
        QCOMPARE(store.error, QString("This record changed. Reload it before saving again."));
        // Rolled back: a new transaction can start.
        QVERIFY(store.begin());
        QVERIFY(store.expectVersion(current, {m_assigned}, 1));
        // rollback returns false here although there was a transaction to undo, so false is no
        // sign of failure. A failed operation can simply end by returning it.
        QVERIFY(store.rollback() == false);
        sql(m_db, "DELETE FROM clinic_background");
    }

    void accountSaveIsAudited()
    {
        Store store(m_db);
        QVERIFY(store.login("admin", kAdminPassword));
        // An empty password leaves the stored one as it is.
        QVERIFY(store.saveTherapist(2, "Tom Therapist", "tom", "", "tel 1", "breathing", "therapist", true));
        // The fields are actor, patient, action, object and detail. ifnull is needed because
        // joining a NULL with || makes the whole string NULL.
        QCOMPARE(query(m_db, "SELECT actor_id||'|'||ifnull(patient_id,'NULL')||'|'||action||'|'||object_id||'|'||detail FROM clinic_audit ORDER BY id DESC LIMIT 1"),
                 QString("1|NULL|user_save|2|"));
        // An account that does not exist is not saved and leaves no audit row.
        const QString audits = query(m_db, "SELECT count(*) FROM clinic_audit");
        // An UPDATE that matches no row is not an SQL error, so the Store has to notice this case
        // itself.
        QVERIFY(!store.saveTherapist(9999, "Nobody", "nobody", "", "", "", "therapist", true));
        QCOMPARE(store.error, QString("This record no longer exists. Reload the list."));
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_audit"), audits);
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_users WHERE id=9999"), QString("0"));
        store.logout();
        QCOMPARE(query(m_db, "SELECT action||object_id FROM clinic_audit ORDER BY id DESC LIMIT 1"), QString("logout1"));
    }

    void firstAuditRowIsTheFirstSignIn()
    {
        QCOMPARE(query(m_db, "SELECT action||'|'||actor_id||'|'||object_id FROM clinic_audit ORDER BY id LIMIT 1"), QString("login|1|1"));
        // Contact and specialty are empty text, not NULL; a NULL would have made the whole joined
        // string NULL.
        QCOMPARE(query(m_db, "SELECT name||'|'||contact||'|'||specialty||'|'||role||'|'||active FROM clinic_users WHERE id=1"),
                 QString("Ada Admin|||admin|1"));
    }

    void storedHashIsPbkdf2OfThePassword()
    {
        const QString salt = query(m_db, "SELECT salt FROM clinic_users WHERE id=1");
        const QString hash = query(m_db, "SELECT password_hash FROM clinic_users WHERE id=1");
        // 32 hex digits are a salt of 16 bytes, and the 64 below a key of 32 bytes.
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(salt).hasMatch());
        QVERIFY(QRegularExpression("^[0-9a-f]{64}$").match(hash).hasMatch());
        QCOMPARE(QString::fromLatin1(pythonKey(kAdminPassword, salt)), hash);
        // Each account has a salt of its own, so accounts 2 to 4 have different hashes for the
        // same password.
        QVERIFY(query(m_db, "SELECT count(DISTINCT salt) FROM clinic_users").toInt() >= 4);
    }

    // Rows written when the key was derived by Qt's PBKDF2: the derivation
    // changed library, the stored hashes must not notice.
    void accountsSavedByEarlierBuildsSignIn_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("hash");
        // Fixed values: password, salt and hash belong together. Deriving them again with the
        // current code would remove the point of the test.
        QTest::newRow("ascii") << QString("bench password") << QString("00112233445566778899aabbccddeeff")
                               << QString("c0b9bc9ece2be73421b1f1e20bbf455216bf894b36e55eaa4e7f07874f9c44c0");
        // Characters outside ASCII fix the encoding: the key is derived from the UTF-8 bytes of
        // the password.
        QTest::newRow("utf-8") << QString::fromUtf8("p\xc3\xa4ss w\xc3\xb6rd \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d")
                               << QString("f0e1d2c3b4a5968778695a4b3c2d1e0f")
                               << QString("fbfd0b594dd3bc677ad5e1fc711a3ac95bb498e1fbe43339317a91dfcb54335c");
    }
    void accountsSavedByEarlierBuildsSignIn()
    {
        QFETCH(QString, password);
        QFETCH(QString, salt);
        QFETCH(QString, hash);
        const QString db = freshDatabase(QStringLiteral("earlier-%1.db").arg(QTest::currentDataTag()));
        database = db;
        Store store(db);
        QVERIFY2(store.initialize(), qPrintable(store.error));
        // Inserted directly, because saveTherapist would store a new salt and hash in place of
        // these.
        sql(db, QStringLiteral("INSERT INTO clinic_users(name,login,salt,password_hash,role,active) "
                               "VALUES('Old Admin','old','%1','%2','admin',1)").arg(salt, hash));
        QVERIFY2(store.login("old", password), qPrintable(store.error));
        QCOMPARE(identity.role, QString("admin"));
        // One extra character has to fail, otherwise the success above would prove nothing about
        // the hash.
        QVERIFY(!store.login("old", password + "x"));
    }

    void loginIsTrimmedAndCaseFolded()
    {
        Store store(m_db);
        QVERIFY2(store.login("  ADMIN ", kAdminPassword), qPrintable(store.error));
        QCOMPARE(identity.id, 1);
        QCOMPARE(identity.role, QString("admin"));
        // Only the login is trimmed. A space at the end of a password is part of it.
        QVERIFY(!store.login("admin", kAdminPassword + " "));
        // A failed login also signs out whoever was signed in before.
        QCOMPARE(identity.id, 0);
    }

    void lockoutTimeline()
    {
        TestSupport::ManualClock clock(1000);
        Store store(m_db, clock);
        // The fifth failure, at clock 1000, closes the Store to logins until 6000.
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(!store.login("tom", "wrong password"));
            QCOMPARE(store.error, QString("Incorrect username or password, or inactive user."));
        }
        // The count starts again from zero once the wait begins.
        QCOMPARE(store.failedLogins, 0);
        int statements = 0;
        // Attached after the five failures, so the counter holds only what runs from here on.
        sqlite3_trace_v2(store.db.handle(), SQLITE_TRACE_STMT, traceStatement, &statements);
        // The password is right, so the refusal can only come from the wait.
        QVERIFY(!store.login("tom", kTherapistPassword));
        QCOMPARE(store.error, QString("Please wait a few seconds before trying again."));
        // The clock is at 5999, the last moment of the wait.
        clock.Advance(4999);
        QVERIFY(!store.login("tom", kTherapistPassword));
        QCOMPARE(store.error, QString("Please wait a few seconds before trying again."));
        QCOMPARE(statements, 0);
        // Attempts during the wait are not counted and do not lengthen it.
        QCOMPARE(store.failedLogins, 0);
        clock.Advance(1);
        QVERIFY2(store.login("tom", kTherapistPassword), qPrintable(store.error));
        // Shows that the trace works, so the zero above was a real result.
        QVERIFY(statements > 0);
        QCOMPARE(identity.id, 2);
        // The counter is destroyed before the Store, so the callback is removed first; a statement
        // run while closing would otherwise write to a dead variable.
        sqlite3_trace_v2(store.db.handle(), 0, nullptr, nullptr);
    }

    void lockedSignInLeavesTheIdentity()
    {
        TestSupport::ManualClock clock;
        Store store(m_db, clock);
        // The wait belongs to the Store and not to one login: failures for "nobody" also hold up
        // "tom".
        for (int i = 0; i < 5; ++i)
            store.login("nobody", "wrong password");
        // Set after the failures, because each of those clears the identity.
        identity = Identity{2, "Tom", "therapist"};
        QVERIFY(!store.login("tom", kTherapistPassword));
        // An attempt during the wait is turned away before it touches the identity, unlike an
        // ordinary failed login.
        QCOMPARE(identity.id, 2);
    }

    void successResetsTheCount()
    {
        TestSupport::ManualClock clock;
        Store store(m_db, clock);
        // Four failures, a success and four more make eight in all, but never five in a row, so no
        // wait begins.
        for (int i = 0; i < 4; ++i)
            QVERIFY(!store.login("tom", "wrong password"));
        QVERIFY(store.login("tom", kTherapistPassword));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!store.login("tom", "wrong password"));
        QCOMPARE(store.error, QString("Incorrect username or password, or inactive user."));
        QCOMPARE(store.failedLogins, 4);
        QVERIFY(store.login("tom", kTherapistPassword));
    }

    void inactiveAccountCountsAsAFailure()
    {
        Store store(m_db);
        // The password is right; only the active flag is off. The answer is the same as for a
        // wrong password, so it does not reveal that the account exists.
        QVERIFY(!store.login("ivy", kTherapistPassword));
        QCOMPARE(store.error, QString("Incorrect username or password, or inactive user."));
        QCOMPARE(store.failedLogins, 1);
    }

    void unknownLoginCostsAsMuchAsAWrongPassword()
    {
        Store store(m_db);
        QElapsedTimer t;
        qint64 unknown = 0, wrong = 0;
        // Two rounds make four failures. A third would pass the limit of five, and the attempts
        // after that would return at once and spoil the times.
        for (int i = 0; i < 2; ++i) {
            t.start();
            store.login("no such user", "wrong password");
            unknown += t.elapsed();
            t.start();
            store.login("tom", "wrong password");
            wrong += t.elapsed();
        }
        // Each sum has to be less than twice the other: 100 ms against 190 ms passes, 100 ms
        // against 210 ms fails. If unknown logins skipped the key derivation, the time would tell
        // which logins exist.
        QVERIFY2(unknown * 2 > wrong && wrong * 2 > unknown, qPrintable(QString("%1 ms against %2 ms").arg(unknown).arg(wrong)));
    }

    void passwordLengthLimits()
    {
        Store store(m_db);
        QVERIFY(store.login("admin", kAdminPassword));
        const QString refused = "Enter a name, a username and a password of at least eight characters.";
        // The accepted range is 8 to 256 characters, tried on both sides of each end: 7 and 257
        // are refused, 8 and 256 are saved.
        QVERIFY(!store.saveTherapist(0, "Seven", "seven", QString(7, 'p'), "", "", "therapist", true));
        QCOMPARE(store.error, refused);
        QVERIFY(store.saveTherapist(0, "Eight", "eight", QString(8, 'p'), "", "", "therapist", true));
        QVERIFY(store.saveTherapist(0, "Long", "long", QString(256, 'p'), "", "", "therapist", true));
        QVERIFY(!store.saveTherapist(0, "Longer", "longer", QString(257, 'p'), "", "", "therapist", true));
        QCOMPARE(store.error, refused);
        // A name made of spaces counts as empty.
        QVERIFY(!store.saveTherapist(0, "  ", "blank", QString(8, 'p'), "", "", "therapist", true));
        // The role has to match exactly. The same general message is used for it, although the
        // text does not mention roles.
        QVERIFY(!store.saveTherapist(0, "Role", "role", QString(8, 'p'), "", "", "Admin", true));
        QCOMPARE(store.error, refused);
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_users WHERE login IN ('seven','longer','blank','role')"), QString("0"));
    }

    void editKeepsOrReplacesThePassword()
    {
        Store store(m_db);
        QVERIFY(store.login("admin", kAdminPassword));
        // Salt first and hash last, so the startsWith and endsWith below can test each of them
        // separately.
        const QString before = query(m_db, "SELECT salt||password_hash FROM clinic_users WHERE id=4");
        QVERIFY(store.saveTherapist(4, "Dan Later", "dan", "", "", "", "therapist", true));
        QCOMPARE(query(m_db, "SELECT salt||password_hash FROM clinic_users WHERE id=4"), before);
        QVERIFY(store.saveTherapist(4, "Dan Later", "dan", "a new password", "", "", "therapist", true));
        const QString salt = query(m_db, "SELECT salt FROM clinic_users WHERE id=4");
        const QString hash = query(m_db, "SELECT password_hash FROM clinic_users WHERE id=4");
        // A new password comes with a new salt too, not only a new hash.
        QVERIFY(!before.startsWith(salt));
        QVERIFY(!before.endsWith(hash));
        // Puts back the password that account 4 was set up with.
        QVERIFY(store.saveTherapist(4, "Dan Later", "dan", kTherapistPassword, "", "", "therapist", true));
    }

    void administratorCannotDemoteOrDeactivateThemselves()
    {
        Store store(m_db);
        QVERIFY(store.login("admin", kAdminPassword));
        const QString message = "You cannot deactivate or demote the administrator currently signed in.";
        QVERIFY(!store.saveTherapist(1, "Ada Admin", "admin", "", "", "", "admin", false));
        QCOMPARE(store.error, message);
        QVERIFY(!store.saveTherapist(1, "Ada Admin", "admin", "", "", "", "therapist", true));
        QCOMPARE(store.error, message);
        // Other changes to one's own account are allowed, and the name is trimmed before it is
        // saved.
        QVERIFY(store.saveTherapist(1, "  Ada A. Admin ", "admin", "", "", "", "admin", true));
        QCOMPARE(query(m_db, "SELECT name FROM clinic_users WHERE id=1"), QString("Ada A. Admin"));
        QVERIFY(store.saveTherapist(1, "Ada Admin", "admin", "", "", "", "admin", true));
    }

    void therapistsChangeNoAccount()
    {
        Store store(m_db);
        QVERIFY(store.login("tom", kTherapistPassword));
        // Refused even for the therapist's own account.
        QVERIFY(!store.saveTherapist(2, "Tom", "tom", "", "", "", "therapist", true));
        QCOMPARE(store.error, QString("You do not have permission to perform this operation."));
        QVERIFY(!store.saveTherapist(0, "Eve", "eve", "password 12", "", "", "admin", true));
        QCOMPARE(store.error, QString("You do not have permission to perform this operation."));
    }

    // The first-administrator identity opens account creation only inside
    // bootstrap; set from outside it gives no right at all.
    void forgedBootstrapIdentityIsRefused()
    {
        Store store(m_db);
        identity = Identity{-1, QString(), "bootstrap"};
        QVERIFY(!store.saveTherapist(0, "Mallory", "mallory", "password 12", "", "", "admin", true));
        QCOMPARE(store.error, QString("You do not have permission to perform this operation."));
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_users WHERE login='mallory'"), QString("0"));
    }

    void bootstrapOnlyOnAnEmptyWorkspace()
    {
        Store store(m_db);
        const QString before = query(m_db, "SELECT count(*) FROM clinic_users");
        QVERIFY(!store.bootstrap("Second", "second", "password 12"));
        QCOMPARE(store.error, QString("You do not have permission to perform this operation."));
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_users"), before);
        // A refused call must not leave the temporary first-administrator identity behind.
        QCOMPARE(identity.id, 0);
    }

    void loginsDifferingInCaseCollide()
    {
        Store store(m_db);
        QVERIFY(store.login("admin", kAdminPassword));
        // The login is folded to "tom", which account 2 already has. The message is the general
        // one for a failed database operation, not one about the name being taken.
        QVERIFY(!store.saveTherapist(0, "Tom Two", "TOM", "password 12", "", "", "therapist", true));
        QCOMPARE(store.error, QString("The clinic database operation failed."));
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_users WHERE login='tom'"), QString("1"));
        // Rolled back: the store can write again.
        QVERIFY(store.saveTherapist(2, "Tom Therapist", "tom", "", "", "", "therapist", true));
    }

    void signInFailsWhenItsAuditRowCannotBeWritten()
    {
        sql(m_db, "CREATE TRIGGER no_audit BEFORE INSERT ON clinic_audit BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        Store store(m_db);
        // The results are kept and the trigger is dropped before anything is compared. A failing
        // check leaves the function, and a trigger left behind would break each later sign-in on
        // the shared database.
        const bool signedIn = store.login("admin", kAdminPassword);
        const QString error = store.error;
        sql(m_db, "DROP TRIGGER no_audit;");
        QVERIFY(!signedIn);
        QCOMPARE(error, QString("The clinic database operation failed."));
        // The password was right, but without an audit row there is no sign-in.
        QCOMPARE(identity.id, 0);
    }

    void firstAdministratorValidationLeavesNothing()
    {
        const QString db = freshDatabase("firstbad.db");
        Store store(db);
        QVERIFY(store.initialize());
        QVERIFY(!store.bootstrap("Ada", "ada", "short"));
        QCOMPARE(store.error, QString("Enter a name, a username and a password of at least eight characters."));
        QCOMPARE(identity.id, 0);
        QCOMPARE(query(db, "SELECT count(*) FROM clinic_users"), QString("0"));
        // The same Store succeeds at the second try, so the refused one left neither an account
        // nor an open transaction.
        QVERIFY(store.bootstrap("Ada", "ada", "long enough"));
        // Creating the first administrator writes no audit row, which is why the shared database
        // starts its audit with a login.
        QCOMPARE(query(db, "SELECT count(*) FROM clinic_audit"), QString("0"));
    }
};

// Uses QCoreApplication, so the tests run without a display. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstClinicStore)
#include "tst_clinicstore.moc"
