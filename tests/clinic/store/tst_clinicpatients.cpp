/*
 * Checks which account may read or change a patient's records in Store, which field values it
 * accepts, and what it writes to the audit table. The acting account is the shared identity
 * variable: a test sets it, opens a Store on the database file, calls it, then compares the return
 * value, the error text and rows read back by plain SQL. Apart from two tests that build their own
 * database, the tests share the one made in initTestCase, so they add patients of their own and
 * compare audit counts before and after. The slots run in the order they are declared, and
 * cleanupTestCase ends by checking each database that workspace() made.
 */
#include "ClinicFixture.h"
#include "clinic/store/Store.h"
#include "tests/support/SqliteTool.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <functional>

using namespace Clinic;
using TestSupport::query;

namespace {

// These texts are compared word for word with Store::error, so a new wording in Store has to be
// copied here. The tests expect this one both for a missing right and for a patient or appointment
// that does not exist.
const QString kDenied = QStringLiteral("You do not have permission to perform this operation.");
// Expected when the version the caller passes is not the stored one, whether it is older, newer or
// 0.
const QString kStale = QStringLiteral("This record changed. Reload it before saving again.");
const QString kPlanFields = QStringLiteral("Check the practice goal, instructions and duration.");
const QString kEntryFields = QStringLiteral("Check the practice date, minutes and ratings.");
const QString kMeetingFields = QStringLiteral("Check the appointment date, duration and status.");
const QString kNoteFields = QStringLiteral("Enter a valid meeting date and a meeting summary.");
// One text covers several refusals of a summary revision, so a test that sees it cannot tell a
// stale version from a wrong owner or a missing reason.
const QString kNoteRefused =
    QStringLiteral("The summary changed, is owned by another therapist, or needs a correction reason. Reload it before saving.");
// Expected when the database itself refuses the work, as with a second operator for one recording
// or a write lock held by another connection.
const QString kFailed = QStringLiteral("The clinic database operation failed.");

// The values are the ids that initTestCase gives the rows of clinic_users, and 0 is an id none of
// them has. Data rows cast them to int because QTest wants the streamed type to be the column's
// declared type.
enum Account { Nobody = 0, Admin = 1, Tom = 2, Ivy = 3, Dan = 4 };

// Writes past the rights checks and the field checks of Store, which is how the tests reach states
// that Store refuses to make, such as an active assignment for an inactive account.
void sql(const QString& db, const QString& text)
{
    TestSupport::sqlTool(db, text);
}

// Builds the content that saveNote takes; its text under the summary key must not be blank, or the
// save is refused with kNoteFields.
QJsonObject summary(const QString& text)
{
    return QJsonObject{{"summary", text}};
}

}

// Qt Test calls the private slots as tests and pairs a slot with the one of the same name ending
// in _data, which supplies its rows. Helpers must stay outside the slots section, or they would be
// taken for tests.
class TstClinicPatients : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the shared database. Rows that a test adds stay there for the tests after it, so
    // expectations about whole tables depend on what ran before.
    QString m_db;
    // Paths of the databases that workspace() finished building; cleanupTestCase goes through
    // them.
    QStringList m_databases;
    // A patient with one record of every kind, seen by the rights table:
    // Tom is its primary therapist, Dan's assignment is withdrawn and Ivy's
    // account is inactive.
    int m_rights = 0;
    // Id of the summary saved for m_rights, which the noteVersions read needs besides the patient.
    int m_rightsNote = 0;

    // Picks the account by id and leaves out login(), so the rows in clinic_users need no real
    // password hash. What authenticated() makes of the account is not checked here, because tests
    // also call this for the inactive account and for Nobody, where a later refusal is the
    // expected result. It works on m_db, so tests with their own database set identity themselves.
    void signInAs(int id)
    {
        identity = Identity{id, QString(), QString()};
        Store store(m_db);
        store.authenticated();
    }

    // Counts the whole table, with the rows of earlier tests in it. Take the count after the
    // set-up and compare differences: a set-up step that saves through Store adds a row too.
    int audits() { return query(m_db, "SELECT count(*) FROM clinic_audit").toInt(); }

    // The new row is found as the one with the highest id, which holds as long as nothing else
    // inserts a patient between the two statements. The name goes into the SQL text as it is, so
    // it must not contain a single quote.
    int newPatient(const QString& name)
    {
        sql(m_db, QString("INSERT INTO patients(first_name,display_name) VALUES('x','%1')").arg(name));
        return query(m_db, "SELECT max(patient_id) FROM patients").toInt();
    }

    // Writes the assignment directly, because Store::assign refuses an inactive account such as
    // Ivy and would add audit rows. With active 0 the row exists but is withdrawn, which is a
    // different case from having no row at all. OR REPLACE lets the new row take the place of one
    // it conflicts with.
    void link(int patient, int account, int active = 1, int primary = 0)
    {
        sql(m_db, QString("INSERT OR REPLACE INTO clinic_assignments(patient_id,user_id,active,is_primary) VALUES(%1,%2,%3,%4)")
                      .arg(patient).arg(account).arg(active).arg(primary));
    }

    // Makes a database file with the clinic tables in the temporary directory. The name is the
    // file name, so two calls need different ones. Failures end the program through qFatal, since
    // QVERIFY leaves a function with a plain return and cannot be used in one that returns a
    // string.
    QString workspace(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        if (!ClinicFixture::makeWorkspaceDatabase(path, &error))
            qFatal("workspace database: %s", qPrintable(error));
        Store store(path);
        if (!store.initialize())
            qFatal("clinic schema: %s", qPrintable(store.error));
        // Reached only after the schema is in place, so the final integrity check does not meet a
        // half-built file.
        m_databases << path;
        return path;
    }

private slots:
    // Builds the state the rights table relies on. The order matters: accounts and assignments
    // come before the records that name them, and the practice plan comes before the diary entry
    // that refers to it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = workspace("Orvane.db");
        // The ids are written out to match Account. The lower-case d in 'dan Later' is deliberate
        // test data: sorted by bytes he would come after Tom, sorted without case he comes second,
        // which the therapist list test checks.
        sql(m_db, "INSERT INTO clinic_users(id,name,login,salt,password_hash,role,active) VALUES"
                  "(1,'Ada Admin','ada','00','00','admin',1),(2,'Tom Therapist','tom','00','00','therapist',1),"
                  "(3,'Ivy Inactive','ivy','00','00','therapist',0),(4,'dan Later','dan','00','00','therapist',1)");
        m_rights = newPatient("Rights Patient");
        link(m_rights, Tom, 1, 1);
        link(m_rights, Dan, 0);
        // An active assignment on an inactive account shows that the assignment alone does not
        // open the records.
        link(m_rights, Ivy, 1);
        signInAs(Admin);
        Store store(m_db);
        // The 0 is the version the caller believes is stored, and 0 stands for none yet. The save
        // therefore creates version 1, and the next save has to pass 1.
        QVERIFY2(store.saveBackground(m_rights, 0, QJsonObject{{"0", "history"}}), qPrintable(store.error));
        QVERIFY2(store.savePracticePlan(m_rights, 0, "Breathe", "", 10, 5), qPrintable(store.error));
        // The save returns only success or failure, so the plan's id is read back from the list.
        const int plan = store.practicePlans(m_rights).first().value("id").toInt();
        // Today is the latest day a diary entry may have; the field test below shows tomorrow
        // being refused.
        QVERIFY2(store.addPracticeEntry(m_rights, plan, QDate::currentDate().toString("yyyy-MM-dd"), 10, 3, 2, ""),
                 qPrintable(store.error));
        // The arguments are the summary id (0 for a new one), patient, therapist, expected
        // version, meeting time, recording (0 for none), content, whether it is final, and the
        // reason for a correction.
        QVERIFY2(store.saveNote(0, m_rights, Tom, 0, "2024-05-01T09:00:00Z", 0, summary("first"), false, ""),
                 qPrintable(store.error));
        m_rightsNote = store.notes(m_rights).first().value("id").toInt();
        // The arguments are the appointment id (0 for a new one), patient, therapist, start,
        // minutes, status, purpose and expected version.
        QVERIFY2(store.saveMeeting(0, m_rights, Tom, "2024-05-01T09:00:00Z", 50, "completed", "", 0), qPrintable(store.error));
        // The recording goes in by SQL and gets no operator row, yet training() must still list it
        // for whoever may read the patient.
        sql(m_db, QString("INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) VALUES(900,%1,'2024-05-01')")
                      .arg(m_rights));
    }

    // Runs after each test and each data row, so no account carries over: a test that forgets to
    // sign in acts as nobody.
    void cleanup() { identity = Identity{}; }

    void cleanupTestCase()
    {
        for (const QString& db : std::as_const(m_databases)) {
            QCOMPARE(query(db, "PRAGMA integrity_check"), QString("ok"));
            QCOMPARE(query(db, "PRAGMA foreign_key_check"), QString());
        }
    }

    void readRights_data()
    {
        QTest::addColumn<int>("account");
        QTest::addColumn<bool>("unknownPatient");
        QTest::addColumn<bool>("granted");
        QTest::newRow("administrator") << int(Admin) << false << true;
        QTest::newRow("primary therapist") << int(Tom) << false << true;
        QTest::newRow("withdrawn assignment") << int(Dan) << false << false;
        QTest::newRow("inactive account with an active assignment") << int(Ivy) << false << false;
        QTest::newRow("nobody signed in") << int(Nobody) << false << false;
        // An administrator reaches every existing patient, so this row shows that a missing
        // patient gives a refusal and not just an empty result.
        QTest::newRow("administrator, patient that does not exist") << int(Admin) << true << false;
    }

    // Runs the reads first and the two saves after them, all with the same account and patient.
    // Where access is granted the reads must find something, which is why initTestCase stores a
    // record of each kind for m_rights; an empty but permitted list would fail here.
    void readRights()
    {
        QFETCH(int, account);
        QFETCH(bool, unknownPatient);
        QFETCH(bool, granted);
        const int patient = unknownPatient ? 9999 : m_rights;
        // background() returns a single Row while the others return lists. Its empty result is
        // turned into an empty list, because a list that holds one empty row would count as found.
        const QList<std::pair<const char*, std::function<Rows(Store&)>>> reads = {
            {"assignments", [&](Store& s) { return s.assignments(patient); }},
            {"background", [&](Store& s) { const Row r = s.background(patient); return r.isEmpty() ? Rows() : Rows{r}; }},
            {"backgroundVersions", [&](Store& s) { return s.backgroundVersions(patient); }},
            {"practicePlans", [&](Store& s) { return s.practicePlans(patient); }},
            {"practiceEntries", [&](Store& s) { return s.practiceEntries(patient); }},
            {"meetings", [&](Store& s) { return s.meetings(patient); }},
            {"notes", [&](Store& s) { return s.notes(patient); }},
            {"noteVersions", [&](Store& s) { return s.noteVersions(patient, m_rightsNote); }},
            {"training", [&](Store& s) { return s.training(patient); }},
        };
        // Each read gets a new Store, so the error compared below can only come from that read.
        // The name serves as the failure message and tells which read broke.
        for (const auto& [name, read] : reads) {
            signInAs(account);
            Store store(m_db);
            const Rows found = read(store);
            QVERIFY2(granted ? !found.isEmpty() : found.isEmpty(), name);
            QVERIFY2(store.error == (granted ? QString() : kDenied), name);
        }
        signInAs(account);
        Store store(m_db);
        // Counted before background() is called, so the comparison after the save also shows that
        // reading the history leaves no audit row.
        const int before = audits();
        // Granted rows raise the version for those after them, so it is read and not written out:
        // initTestCase leaves 1, the administrator's row passes 1 and stores 2, and Tom's row then
        // passes 2.
        const int version = granted ? store.background(patient).value("version").toInt() : 0;
        QCOMPARE(store.saveBackground(patient, version, QJsonObject{{"0", "x"}}), granted);
        QCOMPARE(audits(), before + (granted ? 1 : 0));
        // Plan revisions are numbered from 1 without gaps and all are kept, so the length of the
        // list is also the current version: 1 for the administrator's row, 2 for Tom's.
        const int plans = granted ? int(store.practicePlans(patient).size()) : 0;
        QCOMPARE(store.savePracticePlan(patient, plans, "Goal", "", 5, 1), granted);
        if (!granted)
            QCOMPARE(store.error, kDenied);
    }

    void listsNeedASignedInAccount_data()
    {
        QTest::addColumn<int>("account");
        QTest::addColumn<bool>("granted");
        QTest::newRow("administrator") << int(Admin) << true;
        QTest::newRow("therapist") << int(Tom) << true;
        QTest::newRow("inactive account") << int(Ivy) << false;
        QTest::newRow("nobody") << int(Nobody) << false;
    }

    // A patient argument of 0 asks for the rows of all patients within the account's reach. Tom's
    // lists are not empty because he is assigned to m_rights, which has an appointment and a
    // recording.
    void listsNeedASignedInAccount()
    {
        QFETCH(int, account);
        QFETCH(bool, granted);
        signInAs(account);
        Store store(m_db);
        QCOMPARE(store.patients("").isEmpty(), !granted);
        QCOMPARE(store.error, granted ? QString() : kDenied);
        QCOMPARE(store.therapists(false).isEmpty(), !granted);
        QCOMPARE(store.meetings(0).isEmpty(), !granted);
        QCOMPARE(store.training(0).isEmpty(), !granted);
        QCOMPARE(store.error, granted ? QString() : kDenied);
    }

    // Compares whole lists, so it needs a database that no other test adds patients to.
    void patientsInScopeOrderedWithoutCase()
    {
        const QString db = workspace("scope.db");
        // Tom has patient 1 as primary, 2 and 5 as additional, and a withdrawn assignment to 3.
        // Sue has 4 as primary and 1 and 5 as additional. Patient 5 thus has two therapists but no
        // primary one, and patient 2 is archived.
        sql(db, "INSERT INTO clinic_users(id,name,login,salt,password_hash,role) VALUES(1,'Ada','ada','0','0','admin'),"
                "(2,'Tom','tom','0','0','therapist'),(3,'Sue','sue','0','0','therapist');"
                "INSERT INTO patients(patient_id,first_name,display_name,status) VALUES(1,'x','bravo','active'),"
                "(2,'x','Alpha','archived'),(3,'x','charlie','active'),(4,'x','ALBERT','active'),(5,'x','Delta','active');"
                "INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) VALUES(1,2,1,1),(1,3,1,0),(2,2,1,0),"
                "(3,2,0,0),(4,3,1,1),(5,2,1,0),(5,3,1,0)");
        // Gives each patient as name/responsible in list order, so one string checks scope, order
        // and the primary therapist together. It sets identity directly because signInAs opens the
        // shared database.
        const auto names = [&](int account, const QString& filter) {
            identity = Identity{account, QString(), QString()};
            Store store(db);
            QStringList out;
            for (const Row& row : store.patients(filter))
                out << row.value("display_name").toString() + "/" + row.value("responsible").toString();
            return out.join(',');
        };
        // Without case the order is albert, alpha, bravo, charlie, delta; by bytes Delta would
        // come before bravo. Alpha is listed although archived. Delta shows no responsible
        // therapist, since neither of its assignments is primary.
        QCOMPARE(names(1, ""), QString("ALBERT/Sue,Alpha/,bravo/Tom,charlie/,Delta/"));
        // The withdrawn assignment removes charlie from Tom's list, and ALBERT was never his.
        QCOMPARE(names(2, ""), QString("Alpha/,bravo/Tom,Delta/"));
        QCOMPARE(names(3, ""), QString("ALBERT/Sue,bravo/Tom,Delta/"));
        QCOMPARE(names(1, "AL"), QString("ALBERT/Sue,Alpha/"));
        // The filter matches inside a name and ignores case: lT is found in the middle of Delta.
        QCOMPARE(names(1, "lT"), QString("Delta/"));
        // The letters ar occur in charlie, but the filter searches only what Tom may see, so he
        // finds nothing.
        QCOMPARE(names(2, "ar"), QString());
        // Typed wildcards act as wildcards; the filter is still a bound value.
        QCOMPARE(names(1, "_l"), QString("ALBERT/Sue,Alpha/,charlie/,Delta/"));
        // The quote stays part of the search text. Were it to end the SQL string, the OR would
        // bring back all the patients.
        QCOMPARE(names(1, "' OR 1=1 --"), QString());
        identity = Identity{1, QString(), QString()};
        Store store(db);
        const Row first = store.patients("").first();
        // Compares the full set of keys, so a column added to the list makes this fail until it is
        // named here.
        QCOMPARE(QStringList(first.keys()), QStringList({"display_name", "id", "responsible", "status"}));
        QCOMPARE(first.value("id").toInt(), 4);
    }

    // Expects exactly the four accounts of initTestCase and must therefore stay above
    // closingKeepsAnEndedTherapist, which adds another account to the same database.
    void therapistsNeverShowTheSecrets()
    {
        signInAs(Tom);
        Store store(m_db);
        QStringList all;
        for (const Row& row : store.therapists(false))
            all << row.value("name").toString();
        // With false the list includes inactive accounts, and administrators are in it as well.
        // The order ignores case, so dan stands between Ada and Ivy.
        QCOMPARE(all.join(','), QString("Ada Admin,dan Later,Ivy Inactive,Tom Therapist"));
        const Rows active = store.therapists(true);
        QCOMPARE(active.size(), 3);
        // The exact key list is what keeps the salt and password_hash columns out: either of them
        // would appear here as an extra key.
        QCOMPARE(QStringList(active.first().keys()),
                 QStringList({"active", "contact", "id", "login", "name", "role", "specialty"}));
        QVERIFY(store.staffValid(Tom));
        QVERIFY(!store.staffValid(Ivy));
        // No account has the id 77; an unknown account is as invalid as an inactive one.
        QVERIFY(!store.staffValid(77));
    }

    // Follows one patient through a change of primary therapist and its end. The responsible name
    // in the patient list comes from the primary assignment, so it is read after each change.
    void assignmentsKeepOnePrimary()
    {
        const int patient = newPatient("Assign Me");
        signInAs(Admin);
        Store store(m_db);
        const int before = audits();
        QVERIFY2(store.assign(patient, Tom, true, true), qPrintable(store.error));
        QVERIFY(store.assign(patient, Dan, true, false));
        QCOMPARE(store.patients("Assign Me").first().value("responsible").toString(), QString("Tom Therapist"));
        // Making Dan primary must also take the mark from Tom, whose assignment stays active as an
        // additional one.
        QVERIFY(store.assign(patient, Dan, true, true));
        const Rows listed = store.assignments(patient);
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed.at(0).value("name").toString(), QString("dan Later"));
        QCOMPARE(listed.at(0).value("is_primary").toString(), QString("1"));
        QCOMPARE(listed.at(1).value("is_primary").toString(), QString("0"));
        // The assignment is ended while the primary argument is still true. The stored row must
        // lose both marks, hence the 00 below, and Tom does not become primary again by himself.
        QVERIFY(store.assign(patient, Dan, false, true));
        QCOMPARE(store.patients("Assign Me").first().value("responsible").toString(), QString());
        QCOMPARE(query(m_db, QString("SELECT active||is_primary FROM clinic_assignments WHERE patient_id=%1 AND user_id=4").arg(patient)),
                 QString("00"));
        // Takes the last four audit rows, one for each successful assign(). The inner ORDER BY
        // puts them in the order they were written before they are joined. The detail records the
        // argument of the call, so the last one reads unassign with primary although the row
        // itself was stored with 0.
        QCOMPARE(query(m_db, QString("SELECT group_concat(action||':'||object_id||':'||detail||':'||patient_id, ',') FROM "
                                     "(SELECT * FROM clinic_audit WHERE id>(SELECT max(id)-4 FROM clinic_audit) ORDER BY id)")),
                 QString("assign:2:primary:%1,assign:4:additional:%1,assign:4:primary:%1,unassign:4:primary:%1").arg(patient));
        QCOMPARE(audits(), before + 4);
    }

    // Each refusal says what is wrong: a rights refusal only where a right is missing.
    void assignRefusals_data()
    {
        QTest::addColumn<int>("actor");
        QTest::addColumn<int>("patient");
        QTest::addColumn<int>("account");
        QTest::addColumn<bool>("assigned");
        QTest::addColumn<QString>("reason");
        const QString inactive = "Only an active staff account can be assigned to a patient.";
        const QString never = "This staff member was never assigned to this patient, so there is no assignment to end.";
        QTest::newRow("therapist assigns") << int(Tom) << 1 << int(Dan) << true << kDenied;
        QTest::newRow("inactive account") << int(Admin) << 1 << int(Ivy) << true << inactive;
        QTest::newRow("unknown account") << int(Admin) << 1 << 99 << true << inactive;
        QTest::newRow("unknown patient") << int(Admin) << 9999 << int(Tom) << true << kDenied;
        QTest::newRow("withdrawing what was never assigned") << int(Admin) << 1 << int(Admin) << false << never;
        // The account is not tested for being active when an assignment is ended. Number 99
        // therefore gets the text about a missing assignment here, but the one about active staff
        // when it is to be assigned.
        QTest::newRow("withdrawing for an unknown account") << int(Admin) << 1 << 99 << false << never;
    }

    // The whole assignment table is joined into one text before and after the call, so a refusal
    // that changed any row, for this patient or another, would show.
    void assignRefusals()
    {
        QFETCH(int, actor);
        QFETCH(int, patient);
        QFETCH(int, account);
        QFETCH(bool, assigned);
        QFETCH(QString, reason);
        signInAs(actor);
        Store store(m_db);
        const QString before = query(m_db, "SELECT group_concat(patient_id||user_id||active||is_primary) FROM clinic_assignments");
        const int audited = audits();
        QVERIFY(!store.assign(patient, account, assigned, false));
        QCOMPARE(store.error, reason);
        QCOMPARE(audits(), audited);
        QCOMPARE(query(m_db, "SELECT group_concat(patient_id||user_id||active||is_primary) FROM clinic_assignments"), before);
    }

    // Each save adds a version and keeps the old ones; the caller must name the version it started
    // from, or the save is refused and nothing is written.
    void treatmentHistoryIsVersioned()
    {
        const int patient = newPatient("History");
        link(patient, Tom);
        signInAs(Tom);
        Store store(m_db);
        // A patient without a history gives an empty row and no error. The error text is what
        // tells this apart from a refusal, which also returns an empty row.
        QVERIFY(store.background(patient).isEmpty());
        QVERIFY(store.error.isEmpty());
        QVERIFY(store.saveBackground(patient, 0, QJsonObject{{"0", "a b"}, {"1", "ü"}}));
        const int audited = audits();
        // The 0 was right for the first save, but version 1 is stored by now, so a second editor
        // who saw no history cannot write over it.
        QVERIFY(!store.saveBackground(patient, 0, QJsonObject{{"0", "lost"}}));
        QCOMPARE(store.error, kStale);
        QCOMPARE(audits(), audited);
        // A version that never existed is as stale as an old one.
        QVERIFY(!store.saveBackground(patient, 7, QJsonObject{{"0", "lost"}}));
        QCOMPARE(store.error, kStale);
        QVERIFY(store.saveBackground(patient, 1, QJsonObject{{"0", "second"}}));
        const Row current = store.background(patient);
        QCOMPARE(current.value("version").toInt(), 2);
        // The new content replaces the old as a whole: key 1 from the first version is gone here
        // and still there in version 1 below.
        QCOMPARE(current.value("content").toString(), QString(R"({"0":"second"})"));
        QCOMPARE(current.value("author").toString(), QString("Tom Therapist"));
        const Rows versions = store.backgroundVersions(patient);
        QCOMPARE(versions.size(), 2);
        QCOMPARE(versions.at(0).value("version").toInt(), 2);
        QCOMPARE(versions.at(1).value("version").toInt(), 1);
        QCOMPARE(versions.at(1).value("content").toString(), QString::fromUtf8(R"({"0":"a b","1":"ü"})"));
        QCOMPARE(query(m_db, "SELECT action||':'||object_id FROM clinic_audit ORDER BY id DESC LIMIT 1"), QString("background_save:2"));
    }

    // Each refused row breaks one limit and keeps the other fields valid, so the refusal can only
    // come from that field. The rows put the limits at 1 to 1440 minutes, 1 to 7 days, 2000
    // characters for a goal that is not blank, and 10000 for the instructions, which are given as
    // a length.
    void practicePlanFields_data()
    {
        QTest::addColumn<QString>("goal");
        QTest::addColumn<int>("instructions");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no minutes") << "Breathe" << 0 << 0 << 3 << false;
        QTest::newRow("1441 minutes") << "Breathe" << 0 << 1441 << 3 << false;
        QTest::newRow("eight days") << "Breathe" << 0 << 10 << 8 << false;
        QTest::newRow("no day") << "Breathe" << 0 << 10 << 0 << false;
        QTest::newRow("blank goal") << "   " << 0 << 10 << 3 << false;
        QTest::newRow("goal of 2001 characters") << QString(2001, 'g') << 0 << 10 << 3 << false;
        QTest::newRow("instructions of 10001 characters") << "Breathe" << 10001 << 10 << 3 << false;
        QTest::newRow("1440 minutes, seven days") << "Breathe" << 0 << 1440 << 7 << true;
        QTest::newRow("goal of 2000 characters, long instructions") << QString(2000, 'g') << 10000 << 1 << 1 << true;
    }

    // Every row uses a new patient, so 0 is the right version and a refusal cannot be a stale one.
    void practicePlanFields()
    {
        QFETCH(QString, goal);
        QFETCH(int, instructions);
        QFETCH(int, minutes);
        QFETCH(int, days);
        QFETCH(bool, accepted);
        const int patient = newPatient("Plan");
        signInAs(Admin);
        Store store(m_db);
        const int audited = audits();
        QCOMPARE(store.savePracticePlan(patient, 0, goal, QString(instructions, 'i'), minutes, days), accepted);
        QCOMPARE(store.error, accepted ? QString() : kPlanFields);
        QCOMPARE(audits(), audited + (accepted ? 1 : 0));
        QCOMPARE(store.practicePlans(patient).size(), accepted ? 1 : 0);
    }

    void practicePlanRevisions()
    {
        const int patient = newPatient("Revisions");
        signInAs(Admin);
        Store store(m_db);
        // The spaces and the line break around the goal are cut off before it is stored, as the
        // comparison with the older revision shows.
        QVERIFY(store.savePracticePlan(patient, 0, "  Breathe slowly \n", "Sit.", 10, 5));
        QVERIFY(!store.savePracticePlan(patient, 0, "Again", "", 10, 5));
        QCOMPARE(store.error, kStale);
        QVERIFY(store.savePracticePlan(patient, 1, "Walk", "", 20, 3));
        const Rows plans = store.practicePlans(patient);
        QCOMPARE(plans.size(), 2);
        // Revisions come newest first, so index 0 is version 2 and index 1 is the first plan,
        // unchanged.
        QCOMPARE(plans.at(0).value("version").toInt(), 2);
        QCOMPARE(plans.at(1).value("goal").toString(), QString("Breathe slowly"));
        QCOMPARE(plans.at(1).value("instructions").toString(), QString("Sit."));
        // The audit row names the id of the new revision's own row, not its version number.
        QCOMPARE(query(m_db, "SELECT action||':'||object_id FROM clinic_audit ORDER BY id DESC LIMIT 1"),
                 QString("practice_plan:%1").arg(plans.at(0).value("id").toInt()));
    }

    // The accepted rows mark the edges: ratings from -1 (not reported) to 10, up to 1440 minutes,
    // a note of up to 10000 characters, and no day after today. The day must be a real date
    // written as yyyy-MM-dd, so 2024-1-5 is refused although it could be read.
    void practiceEntryFields_data()
    {
        const QDate today = QDate::currentDate();
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("note");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no leading zeros") << "2024-1-5" << 10 << 1 << 1 << 0 << false;
        // Worked out from the current date, because a fixed date would one day lie in the past and
        // be accepted.
        QTest::newRow("tomorrow") << today.addDays(1).toString("yyyy-MM-dd") << 10 << 1 << 1 << 0 << false;
        QTest::newRow("not a date") << "2024-02-30" << 10 << 1 << 1 << 0 << false;
        QTest::newRow("other form") << "05.01.2024" << 10 << 1 << 1 << 0 << false;
        QTest::newRow("today, not reported and ten") << today.toString("yyyy-MM-dd") << 10 << -1 << 10 << 0 << true;
        QTest::newRow("rating 11") << "2024-01-05" << 10 << 11 << 1 << 0 << false;
        QTest::newRow("rating -2") << "2024-01-05" << 10 << 1 << -2 << 0 << false;
        QTest::newRow("no minutes") << "2024-01-05" << 0 << 1 << 1 << 0 << false;
        QTest::newRow("1441 minutes") << "2024-01-05" << 1441 << 1 << 1 << 0 << false;
        QTest::newRow("note of 10001 characters") << "2024-01-05" << 10 << 1 << 1 << 10001 << false;
        QTest::newRow("past day, long note") << "2024-01-05" << 1440 << 0 << 0 << 10000 << true;
    }

    void practiceEntryFields()
    {
        QFETCH(QString, day);
        QFETCH(int, minutes);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, note);
        QFETCH(bool, accepted);
        const int patient = newPatient("Diary");
        signInAs(Admin);
        Store store(m_db);
        QVERIFY(store.savePracticePlan(patient, 0, "Breathe", "", 10, 5));
        const int plan = store.practicePlans(patient).first().value("id").toInt();
        // Counted after the plan is saved, since that save leaves an audit row of its own.
        const int audited = audits();
        QCOMPARE(store.addPracticeEntry(patient, plan, day, minutes, before, after, QString(note, 'n')), accepted);
        QCOMPARE(store.error, accepted ? QString() : kEntryFields);
        QCOMPARE(audits(), audited + (accepted ? 1 : 0));
        QCOMPARE(store.practiceEntries(patient).size(), accepted ? 1 : 0);
    }

    // A diary entry belongs to the plan revision it was written for and keeps that revision's
    // number when a newer one is added.
    void diaryKeepsItsPlanRevision()
    {
        const int patient = newPatient("Diary Order");
        const int other = newPatient("Other Diary");
        signInAs(Admin);
        Store store(m_db);
        QVERIFY(store.savePracticePlan(patient, 0, "One", "", 10, 5));
        QVERIFY(store.savePracticePlan(other, 0, "Theirs", "", 10, 5));
        // Taken before the second revision is saved, when the list holds just the first; later,
        // first() would give the newer one.
        const int first = store.practicePlans(patient).first().value("id").toInt();
        const int theirs = store.practicePlans(other).first().value("id").toInt();
        QVERIFY(store.savePracticePlan(patient, 1, "Two", "", 10, 5));
        const int audited = audits();
        // The plan exists but belongs to another patient. Even an administrator, who may write for
        // both, is refused.
        QVERIFY(!store.addPracticeEntry(patient, theirs, "2024-01-05", 10, 1, 1, ""));
        QCOMPARE(store.error, kDenied);
        QCOMPARE(audits(), audited);
        QVERIFY(store.addPracticeEntry(patient, first, "2024-01-05", 10, 1, 1, "old plan"));
        QVERIFY(store.addPracticeEntry(patient, first, "2024-01-06", 10, 1, 1, "newer day"));
        QVERIFY(store.addPracticeEntry(patient, first, "2024-01-05", 10, 1, 1, "same day, later"));
        QStringList order;
        for (const Row& row : store.practiceEntries(patient))
            order << row.value("note").toString() + "/" + row.value("plan_version").toString();
        // The latest day comes first, and within one day the entry added last. The two entries for
        // 2024-01-05 thus appear in reverse order of saving, after the one for 2024-01-06. All
        // three show plan version 1 although version 2 is current.
        QCOMPARE(order.join(','), QString("newer day/1,same day, later/1,old plan/1"));
    }

    // Dan's Store is opened while he is assigned and used again after the assignment ends. It
    // shows that rights are looked up at each call and not kept from the time the Store was
    // opened.
    void withdrawnTherapistLosesTheRecords()
    {
        const int patient = newPatient("Withdrawn");
        signInAs(Admin);
        {
            Store admin(m_db);
            QVERIFY(admin.assign(patient, Dan, true, true));
        }
        signInAs(Dan);
        Store store(m_db);
        QVERIFY(store.saveBackground(patient, 0, QJsonObject{{"0", "x"}}));
        QVERIFY(store.savePracticePlan(patient, 0, "Goal", "", 5, 1));
        QVERIFY(!store.practicePlans(patient).isEmpty());
        signInAs(Admin);
        {
            Store admin(m_db);
            QVERIFY(admin.assign(patient, Dan, false, false));
        }
        signInAs(Dan);
        // The history saved above still exists; the empty result comes from the refusal, as the
        // error on the next line shows.
        QVERIFY(store.background(patient).isEmpty());
        QCOMPARE(store.error, kDenied);
        QVERIFY(store.backgroundVersions(patient).isEmpty());
        QVERIFY(store.practicePlans(patient).isEmpty());
        QVERIFY(store.practiceEntries(patient).isEmpty());
        QCOMPARE(store.error, kDenied);
        // The patient list is narrowed to what the account may see and is not refused, so here the
        // result is empty without an error, unlike the reads by patient above.
        QVERIFY(store.patients("Withdrawn").isEmpty());
        QVERIFY(store.error.isEmpty());
    }

    // All of these rows are refused. A new appointment must come with expected version 0, and the
    // status must match in case, so Planned fails where planned passes.
    void appointmentFields_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("purpose");
        QTest::addColumn<int>("expected");
        QTest::newRow("new with expected version 1") << 0 << "2024-06-01T10:00:00Z" << 30 << "planned" << 0 << 1;
        QTest::newRow("negative id") << -1 << "2024-06-01T10:00:00Z" << 30 << "planned" << 0 << 0;
        QTest::newRow("start that is no date") << 0 << "tomorrow" << 30 << "planned" << 0 << 0;
        QTest::newRow("no minutes") << 0 << "2024-06-01T10:00:00Z" << 0 << "planned" << 0 << 0;
        QTest::newRow("1441 minutes") << 0 << "2024-06-01T10:00:00Z" << 1441 << "planned" << 0 << 0;
        QTest::newRow("status in other case") << 0 << "2024-06-01T10:00:00Z" << 30 << "Planned" << 0 << 0;
        QTest::newRow("unknown status") << 0 << "2024-06-01T10:00:00Z" << 30 << "done" << 0 << 0;
        QTest::newRow("purpose of 10001 characters") << 0 << "2024-06-01T10:00:00Z" << 30 << "planned" << 10001 << 0;
    }

    // Patient and therapist are a valid, active pair and the actor is an administrator, so a
    // rights refusal cannot hide the field refusal.
    void appointmentFields()
    {
        QFETCH(int, id);
        QFETCH(QString, start);
        QFETCH(int, minutes);
        QFETCH(QString, status);
        QFETCH(int, purpose);
        QFETCH(int, expected);
        signInAs(Admin);
        Store store(m_db);
        const int audited = audits();
        const int stored = query(m_db, "SELECT count(*) FROM clinic_meetings").toInt();
        QVERIFY(!store.saveMeeting(id, m_rights, Tom, start, minutes, status, QString(purpose, 'p'), expected));
        QCOMPARE(store.error, kMeetingFields);
        QCOMPARE(audits(), audited);
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_meetings").toInt(), stored);
        // SQLite reports autocommit as on only outside a transaction. A refusal that returned
        // without ending its transaction would turn up here, and could keep other connections from
        // writing.
        QVERIFY(sqlite3_get_autocommit(store.db.handle()));
    }

    void appointmentIsStoredInUtc()
    {
        const int patient = newPatient("Utc");
        link(patient, Tom);
        signInAs(Tom);
        Store store(m_db);
        // Ten o'clock at an offset of two hours is 08:00 UTC, and the quarter second is dropped,
        // which gives 2024-03-05T08:00:00Z.
        QVERIFY2(store.saveMeeting(0, patient, Tom, "2024-03-05T10:00:00.250+02:00", 45, "planned", "First visit", 0),
                 qPrintable(store.error));
        const Rows listed = store.meetings(patient);
        QCOMPARE(listed.size(), 1);
        const Row row = listed.first();
        QCOMPARE(row.value("scheduled_at").toString(), QString("2024-03-05T08:00:00Z"));
        QCOMPARE(row.value("version").toInt(), 1);
        QCOMPARE(row.value("display_name").toString(), QString("Utc"));
        QCOMPARE(row.value("therapist").toString(), QString("Tom Therapist"));
        QCOMPARE(row.value("purpose").toString(), QString("First visit"));
        // Without an offset the text is local time.
        const QString local = "2024-03-06T10:00:00";
        // The day after the first appointment, so the two do not overlap and this one comes first
        // in the list, which starts with the latest.
        QVERIFY(store.saveMeeting(0, patient, Tom, local, 45, "planned", "", 0));
        // The expected text is worked out with the machine's own time zone, so the test does not
        // depend on where it runs.
        QCOMPARE(store.meetings(patient).first().value("scheduled_at").toString(),
                 QDateTime::fromString(local, Qt::ISODate).toUTC().toString(Qt::ISODate));
        QCOMPARE(query(m_db, "SELECT action||':'||object_id FROM clinic_audit ORDER BY id DESC LIMIT 1"),
                 QString("appointment_save:%1").arg(store.meetings(patient).first().value("id").toInt()));
    }

    // A planned or arrived appointment may not overlap another that still
    // occupies its time; closing statuses skip the test, and an appointment
    // moved within its own slot does not collide with itself.
    void appointmentSlotIsChecked()
    {
        const int patient = newPatient("Slot");
        link(patient, Tom);
        signInAs(Tom);
        Store store(m_db);
        // Takes 09:00 to 10:00. The two attempts that follow run into it, one by half an hour and
        // one by its last minute.
        QVERIFY2(store.saveMeeting(0, patient, Tom, "2024-08-12T09:00:00Z", 60, "planned", "", 0), qPrintable(store.error));
        const int first = store.meetings(patient).first().value("id").toInt();
        // This local name hides the audits() method inside the test, which is why the count is
        // queried in full both times.
        const int audits = query(m_db, "SELECT count(*) FROM clinic_audit").toInt();
        QVERIFY(!store.saveMeeting(0, patient, Tom, "2024-08-12T09:30:00Z", 30, "planned", "", 0));
        QVERIFY(!store.error.isEmpty());
        QVERIFY(!store.saveMeeting(0, patient, Tom, "2024-08-12T09:59:00Z", 30, "arrived", "", 0));
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_audit").toInt(), audits);
        QCOMPARE(store.meetings(patient).size(), 1);
        // Starts at the very minute the first one ends and is accepted: the end of a slot does not
        // belong to it.
        QVERIFY2(store.saveMeeting(0, patient, Tom, "2024-08-12T10:00:00Z", 30, "planned", "", 0), qPrintable(store.error));
        QVERIFY2(store.saveMeeting(0, patient, Tom, "2024-08-12T09:15:00Z", 15, "completed", "", 0), qPrintable(store.error));
        // Moves the first appointment to 09:10 to 10:00. It overlaps its own old slot, which does
        // not count, and the completed one from 09:15 to 09:30, which no longer occupies its time,
        // and it ends just as the 10:00 one starts.
        QVERIFY2(store.saveMeeting(first, patient, Tom, "2024-08-12T09:10:00Z", 50, "planned", "", 1), qPrintable(store.error));
    }

    // The day view keeps the appointments that start on one local day, its
    // first minute included and the next day's first minute left out.
    void appointmentsOfOneDay()
    {
        const int patient = newPatient("Day View");
        link(patient, Tom);
        signInAs(Tom);
        Store store(m_db);
        // These texts have no offset and so mean local time. The middle two start on 10 September,
        // one in its first minute and one shortly before midnight; the outer two lie just beyond
        // either end of that day.
        for (const char* start : {"2024-09-09T23:50:00", "2024-09-10T00:00:00", "2024-09-10T23:50:00", "2024-09-11T00:00:00"})
            QVERIFY2(store.saveMeeting(0, patient, Tom, start, 5, "planned", "", 0), qPrintable(store.error));
        const Rows day = store.meetings(patient, QDate(2024, 9, 10));
        QCOMPARE(day.size(), 2);
        // The stored times are in UTC and may fall on another date there, so each is turned back
        // to local time before its day is compared.
        for (const Row& row : day)
            QCOMPARE(QDateTime::fromString(row.value("scheduled_at").toString(), Qt::ISODate).toLocalTime().date(), QDate(2024, 9, 10));
        // Patient 0 asks for all of Tom's patients, so this count holds only while no other test
        // books one of them on this day in the shared database.
        QCOMPARE(store.meetings(0, QDate(2024, 9, 10)).size(), 2);
        QCOMPARE(store.meetings(patient).size(), 4);
    }

    // The booked therapist must be active and assigned to the patient. A therapist may book only
    // for themselves; an administrator may book for others but is held to the same two conditions,
    // even when the administrator is the one booked.
    void appointmentRights_data()
    {
        QTest::addColumn<int>("actor");
        QTest::addColumn<int>("therapist");
        QTest::addColumn<bool>("saved");
        QTest::newRow("therapist books themselves") << int(Tom) << int(Tom) << true;
        QTest::newRow("therapist books another therapist") << int(Tom) << int(Dan) << false;
        QTest::newRow("administrator books an assigned therapist") << int(Admin) << int(Dan) << true;
        QTest::newRow("administrator books an unassigned therapist") << int(Admin) << int(Admin) << false;
        QTest::newRow("administrator books an inactive therapist") << int(Admin) << int(Ivy) << false;
        QTest::newRow("unassigned therapist books themselves") << int(Dan) << int(Dan) << false;
    }

    void appointmentRights()
    {
        QFETCH(int, actor);
        QFETCH(int, therapist);
        QFETCH(bool, saved);
        const int patient = newPatient("Booked");
        link(patient, Tom);
        link(patient, Ivy);
        // Dan is assigned only when the administrator acts. Otherwise the row in which Dan books
        // himself without an assignment would be allowed.
        if (actor == Admin)
            link(patient, Dan);
        signInAs(actor);
        Store store(m_db);
        const int audited = audits();
        QCOMPARE(store.saveMeeting(0, patient, therapist, "2024-06-01T10:00:00Z", 30, "planned", "", 0), saved);
        QCOMPARE(store.error, saved ? QString() : kDenied);
        QCOMPARE(audits(), audited + (saved ? 1 : 0));
        QCOMPARE(query(m_db, QString("SELECT count(*) FROM clinic_meetings WHERE patient_id=%1").arg(patient)).toInt(), saved ? 1 : 0);
    }

    // When a therapist's account has been closed, an appointment of theirs can still be cancelled
    // but no longer be kept as planned.
    void closingKeepsAnEndedTherapist()
    {
        const int patient = newPatient("Closing");
        const QString therapist = "INSERT INTO clinic_users(name,login,salt,password_hash,role) VALUES('Leaving','leaving%1','0','0','therapist')";
        // The patient's id in the login keeps it different from the other logins in the shared
        // database.
        sql(m_db, therapist.arg(patient));
        const int leaving = query(m_db, QString("SELECT id FROM clinic_users WHERE login='leaving%1'").arg(patient)).toInt();
        link(patient, leaving);
        signInAs(Admin);
        Store store(m_db);
        QVERIFY(store.saveMeeting(0, patient, leaving, "2024-06-01T10:00:00Z", 30, "planned", "", 0));
        const int id = store.meetings(patient).first().value("id").toInt();
        // Done after the booking, since an inactive therapist could not have been booked in the
        // first place.
        sql(m_db, QString("UPDATE clinic_users SET active=0 WHERE id=%1").arg(leaving));
        QVERIFY(!store.saveMeeting(id, patient, leaving, "2024-06-01T10:00:00Z", 30, "planned", "moved", 1));
        QCOMPARE(store.error, kDenied);
        // Closing does not lift the check for a different therapist: Ivy is inactive and does not
        // hold this appointment.
        QVERIFY(!store.saveMeeting(id, patient, Ivy, "2024-06-01T10:00:00Z", 30, "cancelled", "", 1));
        QCOMPARE(store.error, kDenied);
        // The expected version is still 1 because the two refused edits left the row alone; this
        // save makes it 2.
        QVERIFY2(store.saveMeeting(id, patient, leaving, "2024-06-01T10:00:00Z", 30, "cancelled", "", 1), qPrintable(store.error));
        QCOMPARE(store.meetings(patient).first().value("version").toInt(), 2);
    }

    void completedSkipsTheSlotTest()
    {
        const int patient = newPatient("Overlap");
        link(patient, Tom);
        signInAs(Tom);
        Store store(m_db);
        QVERIFY(store.saveMeeting(0, patient, Tom, "2024-07-01T10:00:00Z", 60, "planned", "", 0));
        // Starts halfway through the planned hour. A planned appointment would be refused there,
        // but one that is already completed is only being recorded.
        QVERIFY2(store.saveMeeting(0, patient, Tom, "2024-07-01T10:30:00Z", 60, "completed", "", 0), qPrintable(store.error));
    }

    // Two Store objects stand for two editors who loaded the same appointment; the one who saves
    // second must not overwrite the first.
    void staleAppointmentIsRefused()
    {
        const int patient = newPatient("Two Editors");
        link(patient, Tom);
        signInAs(Tom);
        Store first(m_db);
        Store second(m_db);
        QVERIFY(first.saveMeeting(0, patient, Tom, "2024-06-02T10:00:00Z", 30, "planned", "", 0));
        const Row loaded = second.meetings(patient).first();
        const int id = loaded.value("id").toInt();
        QVERIFY(first.saveMeeting(id, patient, Tom, "2024-06-02T11:00:00Z", 30, "arrived", "first", 1));
        const int audited = audits();
        // The second editor still holds version 1, while the first editor's save has made it 2.
        QVERIFY(!second.saveMeeting(id, patient, Tom, "2024-06-02T12:00:00Z", 30, "planned", "second", loaded.value("version").toInt()));
        QCOMPARE(second.error, kStale);
        // Passing 0 for an existing appointment is no way round the version check; it counts as
        // stale too.
        QVERIFY(!second.saveMeeting(id, patient, Tom, "2024-06-02T12:00:00Z", 30, "planned", "second", 0));
        QCOMPARE(second.error, kStale);
        QCOMPARE(audits(), audited);
        const Row stored = second.meetings(patient).first();
        QCOMPARE(stored.value("version").toInt(), 2);
        QCOMPARE(stored.value("purpose").toString(), QString("first"));
    }

    void appointmentEditsStayWithTheirPatientAndHolder()
    {
        const int patient = newPatient("Holder");
        const int other = newPatient("Elsewhere");
        link(patient, Tom);
        link(patient, Dan);
        link(other, Tom);
        signInAs(Admin);
        Store store(m_db);
        QVERIFY(store.saveMeeting(0, patient, Dan, "2024-06-03T10:00:00Z", 30, "planned", "", 0));
        const int id = store.meetings(patient).first().value("id").toInt();
        const int audited = audits();
        // The appointment belongs to the first patient, and an edit cannot move it to another one,
        // even for an administrator and with a therapist assigned to both.
        QVERIFY(!store.saveMeeting(id, other, Tom, "2024-06-03T10:00:00Z", 30, "planned", "", 1));
        QCOMPARE(store.error, kDenied);
        signInAs(Tom);
        // Tom is assigned to the patient and names himself, but the appointment is Dan's, so he
        // cannot take it over. The expected version is the right one, so this refusal is about
        // rights.
        QVERIFY(!store.saveMeeting(id, patient, Tom, "2024-06-03T10:00:00Z", 30, "planned", "", 1));
        QCOMPARE(store.error, kDenied);
        // An appointment that does not exist is not created by an edit.
        signInAs(Admin);
        QVERIFY(!store.saveMeeting(987654, patient, Tom, "2024-06-03T10:00:00Z", 30, "planned", "", 1));
        QCOMPARE(store.error, kDenied);
        QCOMPARE(audits(), audited);
        QVERIFY(sqlite3_get_autocommit(store.db.handle()));
    }

    void meetingsAndTrainingInScope()
    {
        const QString db = workspace("lists.db");
        // Tom's assignment to patient 2 is withdrawn, so only patient 1 is within his reach.
        // Appointments 1 and 3 share a start time to test the order of ties, and of the recordings
        // only number 10 has an operator.
        sql(db, "INSERT INTO clinic_users(id,name,login,salt,password_hash,role) VALUES(1,'Ada','ada','0','0','admin'),"
                "(2,'Tom','tom','0','0','therapist'),(3,'Sue','sue','0','0','therapist');"
                "INSERT INTO patients(patient_id,first_name,display_name) VALUES(1,'x','One'),(2,'x','Two');"
                "INSERT INTO clinic_assignments(patient_id,user_id,active) VALUES(1,2,1),(2,3,1),(2,2,0);"
                "INSERT INTO clinic_meetings(id,patient_id,user_id,scheduled_at,minutes,status) VALUES"
                "(1,1,2,'2024-01-02T10:00:00Z',30,'planned'),(2,2,3,'2024-01-03T10:00:00Z',30,'planned'),"
                "(3,1,2,'2024-01-02T10:00:00Z',30,'planned');"
                "INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) VALUES(10,1,'2024-01-01'),"
                "(11,2,'2024-01-02'),(12,1,'2024-01-03');"
                "INSERT INTO clinic_session_operators VALUES(10,2,1)");
        // Returns the ids in list order for one account. Patient 0 means all within reach, and the
        // last argument chooses between appointments and recordings.
        const auto ids = [&](int account, int patient, bool meetings) {
            identity = Identity{account, QString(), QString()};
            Store store(db);
            QStringList out;
            for (const Row& row : meetings ? store.meetings(patient) : store.training(patient))
                out << row.value("id").toString();
            return out.join(',');
        };
        // The latest start comes first and, at the same start, the higher id: 2 is on 3 January,
        // then 3 comes before 1 on 2 January.
        QCOMPARE(ids(1, 0, true), QString("2,3,1"));
        QCOMPARE(ids(2, 0, true), QString("3,1"));
        QCOMPARE(ids(3, 0, true), QString("2"));
        // Only 0 stands for all patients; a negative number finds nothing.
        QCOMPARE(ids(2, -1, true), QString());
        QCOMPARE(ids(2, 2, true), QString());
        QCOMPARE(ids(1, 0, false), QString("12,11,10"));
        // Tom sees recording 12 although it has no operator, because reach follows the patient's
        // assignment and not who made the recording.
        QCOMPARE(ids(2, 0, false), QString("12,10"));
        QCOMPARE(ids(3, 1, false), QString());
        identity = Identity{1, QString(), QString()};
        Store store(db);
        const Rows trainings = store.training(1);
        QCOMPARE(trainings.at(0).value("therapist_id").toString(), QString());
        // QCOMPARE treats a null string and an empty one as equal, so isNull has to tell them
        // apart. A recording without an operator must give a null therapist id but an empty,
        // non-null name.
        QVERIFY(trainings.at(0).value("therapist_id").toString().isNull());
        QCOMPARE(trainings.at(0).value("therapist").toString(), QString(""));
        QVERIFY(!trainings.at(0).value("therapist").toString().isNull());
        QCOMPARE(trainings.at(1).value("therapist").toString(), QString("Tom"));
        QCOMPARE(trainings.at(1).value("display_name").toString(), QString("One"));
    }

    void summaryVersionsCarryTheMeeting()
    {
        const int patient = newPatient("Summary");
        link(patient, Tom);
        // The recording's id is 500 followed by the patient's id, so patient 12 gets 50012; that
        // keeps it apart from those of other patients.
        sql(m_db, QString("INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) VALUES(500%1,%1,'2024-01-01')").arg(patient));
        const int recording = QString("500%1").arg(patient).toInt();
        signInAs(Tom);
        Store store(m_db);
        QVERIFY(!store.saveNote(0, patient, Tom, 0, "2024-05-01T09:00:00Z", 0, summary("   "), false, ""));
        QCOMPARE(store.error, kNoteFields);
        QVERIFY(!store.saveNote(0, patient, Tom, 0, "not a time", 0, summary("text"), false, ""));
        QCOMPARE(store.error, kNoteFields);
        QVERIFY(store.saveNote(0, patient, Tom, 0, "2024-05-01T09:00:00Z", 0, summary("Calm"), false, ""));
        const Row note = store.notes(patient).first();
        QCOMPARE(note.value("content").toString(), QString(R"({"summary":"Calm"})"));
        QCOMPARE(note.value("version").toInt(), 1);
        // The 0 passed for no recording is read back as null, not as the number 0.
        QVERIFY(note.value("legacy_session_id").toString().isNull());
        const int id = note.value("id").toInt();
        const Row version = store.noteVersions(patient, id).first();
        QCOMPARE(version.value("version").toInt(), 1);
        // A stored version carries the meeting's time, therapist, recording and final mark under
        // keys that start with an underscore, while the summary in the list holds only its text.
        // The comparison is made on parsed objects, so the order of the keys does not matter.
        QCOMPARE(QJsonDocument::fromJson(version.value("content").toString().toUtf8()).object(),
                 QJsonObject({{"summary", "Calm"}, {"_meeting_at", "2024-05-01T09:00:00Z"}, {"_therapist_id", int(Tom)},
                              {"_legacy_session_id", 0}, {"_final", false}}));
        // Turning a draft into a final summary needs no reason; one is asked for only when the
        // summary is already final, as the next test shows.
        QVERIFY2(store.saveNote(id, patient, Tom, 1, "2024-05-01T09:00:00Z", recording, summary("Calmer"), true, ""),
                 qPrintable(store.error));
        QCOMPARE(store.notes(patient).first().value("legacy_session_id").toInt(), recording);
        QCOMPARE(query(m_db, "SELECT action||':'||object_id FROM clinic_audit ORDER BY id DESC LIMIT 1"), QString("note_save:%1").arg(id));
    }

    // A final summary can be revised only if it stays final and the reason is not blank. The third
    // row shows that a reason does not help to turn it back into a draft.
    void finalSummaryLock_data()
    {
        QTest::addColumn<bool>("final");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("saved");
        QTest::newRow("final without reason") << true << "" << false;
        QTest::newRow("final with a blank reason") << true << "  " << false;
        QTest::newRow("back to draft with a reason") << false << "typo" << false;
        QTest::newRow("final with a reason") << true << "typo" << true;
    }

    void finalSummaryLock()
    {
        QFETCH(bool, final);
        QFETCH(QString, reason);
        QFETCH(bool, saved);
        const int patient = newPatient("Final");
        link(patient, Tom);
        signInAs(Tom);
        Store store(m_db);
        QVERIFY(store.saveNote(0, patient, Tom, 0, "2024-05-01T09:00:00Z", 0, summary("Done"), true, ""));
        const int id = store.notes(patient).first().value("id").toInt();
        const int audited = audits();
        QCOMPARE(store.saveNote(id, patient, Tom, 1, "2024-05-01T09:00:00Z", 0, summary("Fixed"), final, reason), saved);
        QCOMPARE(store.error, saved ? QString() : kNoteRefused);
        QCOMPARE(audits(), audited + (saved ? 1 : 0));
        // Versions come newest first, so first() is the correction with its reason when the save
        // went through, and otherwise the original, which has none.
        const Rows versions = store.noteVersions(patient, id);
        QCOMPARE(versions.size(), saved ? 2 : 1);
        QCOMPARE(versions.first().value("reason").toString(), saved ? reason : QString());
        QCOMPARE(store.notes(patient).first().value("version").toInt(), saved ? 2 : 1);
    }

    // A therapist can revise only their own summary and must stay its therapist. An administrator
    // can hand it to someone else, but only to an active account that is assigned to the patient.
    void summaryOwnership_data()
    {
        QTest::addColumn<int>("actor");
        QTest::addColumn<int>("noteOffset");   // 0 the summary, 1 a summary that does not exist
        QTest::addColumn<int>("therapist");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("saved");
        QTest::newRow("author revises") << int(Tom) << 0 << int(Tom) << 1 << true;
        QTest::newRow("stale version") << int(Tom) << 0 << int(Tom) << 0 << false;
        QTest::newRow("another therapist of the team") << int(Dan) << 0 << int(Dan) << 1 << false;
        QTest::newRow("therapist writes for another") << int(Tom) << 0 << int(Dan) << 1 << false;
        QTest::newRow("administrator hands it to an assigned therapist") << int(Admin) << 0 << int(Dan) << 1 << true;
        QTest::newRow("administrator hands it to an inactive account") << int(Admin) << 0 << int(Ivy) << 1 << false;
        QTest::newRow("administrator hands it to an unassigned account") << int(Admin) << 0 << int(Admin) << 1 << false;
        QTest::newRow("summary that does not exist") << int(Admin) << 1 << int(Tom) << 1 << false;
    }

    void summaryOwnership()
    {
        QFETCH(int, actor);
        QFETCH(int, noteOffset);
        QFETCH(int, therapist);
        QFETCH(int, expected);
        QFETCH(bool, saved);
        const int patient = newPatient("Owned");
        // Ivy is linked although inactive, so the row that hands the summary to her fails on the
        // account and not on a missing assignment.
        link(patient, Tom);
        link(patient, Dan);
        link(patient, Ivy);
        signInAs(Tom);
        Store store(m_db);
        QVERIFY(store.saveNote(0, patient, Tom, 0, "2024-05-01T09:00:00Z", 0, summary("Mine"), false, ""));
        // For the row about a missing summary the id is moved up by 100000, beyond the summaries
        // made here.
        const int id = store.notes(patient).first().value("id").toInt() + noteOffset * 100000;
        signInAs(actor);
        const int audited = audits();
        QCOMPARE(store.saveNote(id, patient, therapist, expected, "2024-05-01T09:00:00Z", 0, summary("Changed"), false, ""), saved);
        QCOMPARE(store.error, saved ? QString() : kNoteRefused);
        QCOMPARE(audits(), audited + (saved ? 1 : 0));
        // Still one summary in every row: a revision of an id that does not exist must not create
        // a new one.
        QCOMPARE(query(m_db, QString("SELECT count(*) FROM clinic_notes WHERE patient_id=%1").arg(patient)).toInt(), 1);
        QVERIFY(sqlite3_get_autocommit(store.db.handle()));
    }

    void summaryOfAnotherPatient()
    {
        const int patient = newPatient("Mine");
        const int other = newPatient("Theirs");
        link(patient, Tom);
        link(other, Tom);
        sql(m_db, QString("INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) VALUES(600%1,%1,'2024-01-01')").arg(other));
        signInAs(Tom);
        Store store(m_db);
        // Tom may write for both patients, so this refusal comes from the recording belonging to
        // the other one.
        QVERIFY(!store.saveNote(0, patient, Tom, 0, "2024-05-01T09:00:00Z", QString("600%1").arg(other).toInt(), summary("x"), false, ""));
        QCOMPARE(store.error, kDenied);
        QVERIFY(store.saveNote(0, other, Tom, 0, "2024-05-01T09:00:00Z", 0, summary("x"), false, ""));
        const int theirs = store.notes(other).first().value("id").toInt();
        // Tom may read this patient, so there is no error; the summary simply is not among this
        // patient's and no version is found.
        QVERIFY(store.noteVersions(patient, theirs).isEmpty());
        QVERIFY(store.error.isEmpty());
        // A revision names the summary's own patient, never another one.
        QVERIFY(!store.saveNote(theirs, patient, Tom, 1, "2024-05-01T09:00:00Z", 0, summary("y"), false, ""));
        QCOMPARE(store.error, kNoteRefused);
    }

    // The recording program knows customers, not patients. Store has to get from the customer to
    // the patient through legacy_customer_id and then check that the account may work with that
    // patient.
    void recordingOperator()
    {
        const int patient = newPatient("Recorded");
        link(patient, Tom);
        sql(m_db, QString("INSERT INTO customer(name) VALUES('Legacy %1')").arg(patient));
        const int customer = query(m_db, "SELECT max(id) FROM customer").toInt();
        sql(m_db, QString("UPDATE patients SET legacy_customer_id=%1 WHERE patient_id=%2").arg(customer).arg(patient));
        // Two recordings are inserted: the later one is used for the main steps, and the one
        // before it stays without an operator for the last check.
        sql(m_db, QString("INSERT INTO sessions(userID,time) VALUES(%1,0),(%1,1)").arg(customer));
        const int session = query(m_db, "SELECT max(id) FROM sessions").toInt();
        signInAs(Tom);
        Store store(m_db);
        const int audited = audits();
        // No patient carries this customer number, and the answer is the same refusal that Dan
        // gets below for having no assignment.
        QVERIFY(!store.recordOperator(session, customer + 1000));
        QCOMPARE(store.error, kDenied);
        signInAs(Dan);
        QVERIFY(!store.recordOperator(session, customer));
        QCOMPARE(store.error, kDenied);
        QCOMPARE(audits(), audited);
        signInAs(Tom);
        QVERIFY2(store.recordOperator(session, customer), qPrintable(store.error));
        QCOMPARE(query(m_db, QString("SELECT user_id||':'||patient_id FROM clinic_session_operators WHERE legacy_session_id=%1").arg(session)),
                 QString("2:%1").arg(patient));
        QCOMPARE(query(m_db, "SELECT action||':'||object_id||':'||patient_id FROM clinic_audit ORDER BY id DESC LIMIT 1"),
                 QString("training_start:%1:%2").arg(session).arg(patient));
        // A recording keeps its first operator. The second try fails in the database, so the text
        // is the general one, and neither an audit row nor an open transaction may be left behind.
        QVERIFY(!store.recordOperator(session, customer));
        QCOMPARE(store.error, kFailed);
        QCOMPARE(audits(), audited + 1);
        QVERIFY(sqlite3_get_autocommit(store.db.handle()));
        identity = Identity{};
        // Uses the recording that has no operator yet, so the refusal can only come from nobody
        // being signed in.
        QVERIFY(!store.recordOperator(session - 1, customer));
        QCOMPARE(store.error, kDenied);
    }

    // Two connections to one file: while one holds the write lock, a save on the other must return
    // with an error and not hang or write in part.
    void writeLockHeldElsewhereFailsCleanly()
    {
        const int patient = newPatient("Locked");
        link(patient, Tom);
        signInAs(Tom);
        Store store(m_db);
        Store other(m_db);
        // A short wait for the lock keeps the test quick; the save gives up once it has passed.
        store.db.setBusyTimeout(50);
        QVERIFY(other.begin());
        QVERIFY(!store.saveMeeting(0, patient, Tom, "2024-06-01T10:00:00Z", 30, "planned", "", 0));
        QCOMPARE(store.error, kFailed);
        // Releases the lock before the count is read. The refused save must not have left its
        // appointment behind or written it late.
        QVERIFY(other.commit());
        QCOMPARE(query(m_db, QString("SELECT count(*) FROM clinic_meetings WHERE patient_id=%1").arg(patient)).toInt(), 0);
    }
};

// Supplies a main function with a core application and no window system. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstClinicPatients)
#include "tst_clinicpatients.moc"
