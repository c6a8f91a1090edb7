/*
 * Exercises the clinic store's care goals, observations, permissions, note templates, overview,
 * audit trail and patient summary against real SQLite files. workspace() builds a file with three
 * accounts and two patients, signIn() sets the shared identity, and a test then calls Store and
 * checks the result, store.error and the rows read back with query(). Much of the suite shares one
 * database, so tests delete rows that would disturb later ones, or compare counts taken before and
 * after a call. Qt Test runs the slots in declaration order, and auditTrailRights needs the file
 * that auditTrailLimits leaves behind.
 */
#include "ClinicFixture.h"
#include "clinic/store/Store.h"
#include "tests/support/SqliteTool.h"

#include <QDate>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace Clinic;
using TestSupport::query;

namespace {

const QString kPassword = QStringLiteral("long enough 1");
// The refusal texts are compared with store.error word for word, so rewording a message in the
// store means changing it here too.
const QString kNoPermission = QStringLiteral("You do not have permission to perform this operation.");
const QString kStale = QStringLiteral("This record changed. Reload it before saving again.");
const QString kGoalInvalid = QStringLiteral("Check the goal title, unit, values and review date.");
const QString kNotOwner = QStringLiteral("Only the goal's author or a clinic administrator can revise it.");
const QString kObservationInvalid = QStringLiteral("Enter a valid observation date and finite numeric value.");
const QString kConsentInvalid = QStringLiteral("Select a permission purpose and status, a valid date and a documentation note.");
const QString kConsentEarly = QStringLiteral("The permission date cannot precede the latest entry for this purpose.");
const QString kTemplateInvalid = QStringLiteral("Enter a template name and reusable text in at least one of the five note fields. "
                                                "Do not include patient details or recording metadata in a template.");
const QString kTemplatesFull = QStringLiteral("The clinic already has 100 active note templates. Archive an unused template before adding another.");
const QString kDbFailed = QStringLiteral("The clinic database operation failed.");

// Accounts of every workspace: administrator 1, therapists 2 (Tom) and 3
// (Dan). Patient 1 is assigned to both therapists, patient 2 to nobody.
constexpr int kAdmin = 1;
// These ids rest on the order in which workspace() creates the accounts, and the raw SQL in the
// tests writes them as plain numbers, so that order has to stay.
constexpr int kTom = 2;
constexpr int kDan = 3;
constexpr int kAssigned = 1;
constexpr int kUnassigned = 2;

// Runs SQL directly on the file, past the store's permission and version checks. Tests use it to
// set up states, to install triggers and to clear tables; the tool's output is dropped.
void sql(const QString& db, const QString& text)
{
    const QByteArray out = TestSupport::sqlTool(db, text);
    Q_UNUSED(out);
}

// Replaces the shared identity without a login, and any id other than kAdmin becomes a therapist.
// A Store that is already open follows the change, which is why tests switch accounts in the
// middle without opening a new one.
void signIn(int id)
{
    identity = Identity{id, QString(), id == kAdmin ? QStringLiteral("admin") : QStringLiteral("therapist")};
}

QString day(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString("yyyy-MM-dd");
}

// Leaves the other note fields out of the object; the store accepts that and fills them with empty
// strings, as templateContent shows.
QJsonObject textIn(const QString& field, const QString& text)
{
    return QJsonObject{{field, text}};
}

}

// A slot named like another with _data added supplies its rows, and the test slot runs once for
// each of them. The slots depend on their order in places, so moving one can change what it finds
// in the database.
class TstClinicCare : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the shared database. newGoal() and newTemplate() read ids from it, so they need a
    // Store that is open on this same file.
    QString m_db;

    // Creates a complete workspace under the temporary directory and returns its path. Any failed
    // step ends the run through qFatal, because later tests would otherwise fail for reasons that
    // have nothing to do with what they check. The name must be new, since the account and patient
    // ids are expected to start at 1.
    QString workspace(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        if (!ClinicFixture::makeWorkspaceDatabase(path, &error))
            qFatal("workspace database: %s", qPrintable(error));
        Store store(path);
        // The clinic tables have to exist before bootstrap() can add the first account, which
        // becomes administrator 1.
        if (!store.initialize() || !store.bootstrap("Ada Admin", "admin", kPassword))
            qFatal("clinic schema: %s", qPrintable(store.error));
        // The accounts are saved as the administrator, so their two audit rows name Ada Admin;
        // auditTrailRecordsEveryChange expects exactly that.
        signIn(kAdmin);
        // Id 0 asks for a new account. Tom is saved first and gets id 2, Dan follows with id 3.
        if (!store.saveTherapist(0, "Tom Therapist", "tom", kPassword, "", "", "therapist", true)
            || !store.saveTherapist(0, "Dan Colleague", "dan", kPassword, "", "", "therapist", true))
            qFatal("accounts: %s", qPrintable(store.error));
        // Callers start without an identity and must sign in after this method, even if somebody
        // was signed in before it.
        identity = Identity{};
        // The patients get ids 1 and 2 from the order of the rows. Both assignments are for
        // patient 1, so neither therapist reaches patient 2, while the administrator reaches both
        // patients without an assignment.
        sql(path, "INSERT INTO patients(first_name, display_name) VALUES('A','Assigned'),('B','Unassigned');"
                  "INSERT INTO clinic_assignments(patient_id,user_id,active) VALUES(1,2,1),(1,3,1);");
        return path;
    }

    // Counts the whole log, which grows through the run, so tests compare differences: an accepted
    // change adds one row and a refused one adds none.
    int auditRows(const QString& db) { return query(db, "SELECT count(*) FROM clinic_audit").toInt(); }

    // Saves a new goal with unit min, baseline 1 and target 5, and returns its id, or 0 if the
    // store refused it. Goal id 0 together with version 0 means "create". The id is read as the
    // highest in the table, which holds because nothing else inserts goals between the two
    // statements.
    int newGoal(Store& store, const QString& title, const QString& reviewDay = "2024-06-01", const QString& status = "active",
                int patient = kAssigned)
    {
        if (!store.saveCareGoal(0, patient, 0, title, "min", 1, 5, reviewDay, status, ""))
            return 0;
        return query(m_db, "SELECT max(id) FROM clinic_care_goals").toInt();
    }

    // Works like newGoal(): id 0 and version 0 create a template, and the result is its id or 0 on
    // refusal. The new template belongs to whoever is signed in.
    int newTemplate(Store& store, const QString& name)
    {
        if (!store.saveNoteTemplate(0, 0, name, textIn("summary", "text")))
            return 0;
        return query(m_db, "SELECT max(id) FROM clinic_note_templates").toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = workspace("care.db");
        // Set once for the whole run. Tests that work on a file of their own hand its path to
        // Store and leave these two values alone.
        enabled = true;
        database = m_db;
    }

    // Qt Test calls this after each test and each data row, failed ones included, so no test
    // inherits the account of the one before it.
    void cleanup()
    {
        identity = Identity{};
    }

    void careTablesJoinTheBootstrap()
    {
        // In LIKE an underscore matches any character, so it is escaped with an exclamation mark.
        // sqlite_master lists indexes and triggers as well as tables, so any new object with one
        // of these prefixes has to be added to the expected text. The inner query sorts the names
        // before they are joined.
        QCOMPARE(query(m_db, "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE name LIKE 'clinic!_care%' ESCAPE '!' "
                             "OR name LIKE 'clinic!_note!_template%' ESCAPE '!' ORDER BY name)"),
                 QString("clinic_care_consents,clinic_care_consents_patient,clinic_care_goal_versions,clinic_care_goals,"
                         "clinic_care_goals_patient,clinic_care_observations,clinic_care_observations_patient,"
                         "clinic_note_template_versions,clinic_note_templates,clinic_note_templates_active"));
        Store store(m_db);
        // The tables exist already at this point, so both calls must also succeed when repeated on
        // a finished database.
        QVERIFY(store.initializeCare());
        QVERIFY(store.initializeNoteTemplates());
    }

    // The review day may lie in the future, an observation day may not.
    void careDays_data()
    {
        // The text column is the day as typed. The review column says whether a goal takes it as
        // its review day, the observed column whether an observation and a permission entry take
        // it as theirs.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("observed");
        QTest::newRow("leap day") << "2024-02-29" << true << true;
        QTest::newRow("no leap day") << "2023-02-29" << false << false;
        // The day has to match yyyy-MM-dd exactly: a missing leading zero, a trailing blank or
        // another separator is refused, not repaired.
        QTest::newRow("one-digit month and day") << "2024-2-9" << false << false;
        QTest::newRow("trailing blank") << "2024-02-09 " << false << false;
        QTest::newRow("other separator") << "2024/02/09" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("today") << day(0) << true << true;
        // The one row where the two expectations differ, because a review is planned ahead while
        // an observation or a permission cannot come from the future.
        QTest::newRow("tomorrow") << day(1) << true << false;
    }
    // Sends the same text through three methods, since goal, observation and permission each check
    // their day and each report a different message.
    void careDays()
    {
        QFETCH(QString, text);
        QFETCH(bool, review);
        QFETCH(bool, observed);
        signIn(kTom);
        Store store(m_db);
        const int before = auditRows(m_db);
        QCOMPARE(store.saveCareGoal(0, kAssigned, 0, "Breathing", "bpm", 12, 6, text, "active", ""), review);
        QCOMPARE(store.error, review ? QString() : kGoalInvalid);
        // A separate goal with a valid review day, so the observation can be tried even in rows
        // where the goal above was refused.
        const int goal = newGoal(store, "Day goal");
        QVERIFY(goal);
        QCOMPARE(store.addCareObservation(kAssigned, goal, 1, text, 3, ""), observed);
        QCOMPARE(store.error, observed ? QString() : kObservationInvalid);
        QCOMPARE(store.appendCareConsent(kAssigned, "video", 0, "granted", text, "signed"), observed);
        QCOMPARE(store.error, observed ? QString() : kConsentInvalid);
        // The middle 1 is the "Day goal", which is saved in each row. For "today" the sum is 1 + 1
        // + 2 = 4 new rows, for "tomorrow" 1 + 1 + 0 = 2, and for "empty" just 1.
        QCOMPARE(auditRows(m_db), before + (review ? 1 : 0) + 1 + (observed ? 2 : 0));
        // The next row again sends version 0 for "video", which the store takes only while that
        // purpose has no entry.
        sql(m_db, "DELETE FROM clinic_care_consents");
    }

    // Each refused row departs from a valid goal in one field, so the refusal can be tied to that
    // field. The limits tested are 200 characters for the title, 40 for the unit, 10000 for the
    // notes and 1e9 either way for the values.
    void goalFields_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("baseline");
        QTest::addColumn<double>("target");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("goalId");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("saved");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("plain") << "Calm" << "min" << 1.0 << 5.0 << "active" << "" << 0 << 0 << true;
        QTest::newRow("title of 200") << QString(200, 'x') << "min" << 1.0 << 5.0 << "active" << "" << 0 << 0 << true;
        // Length is measured before trimming: 200 characters and two blanks make 202 and are
        // refused, although the trimmed title would fit.
        QTest::newRow("title of 200 and blanks") << " " + QString(200, 'x') + " " << "min" << 1.0 << 5.0 << "active" << "" << 0 << 0 << false;
        QTest::newRow("blank title") << "   " << "min" << 1.0 << 5.0 << "active" << "" << 0 << 0 << false;
        QTest::newRow("unit of 40") << "Calm" << QString(40, 'u') << 1.0 << 5.0 << "paused" << "" << 0 << 0 << true;
        QTest::newRow("unit of 41") << "Calm" << QString(41, 'u') << 1.0 << 5.0 << "active" << "" << 0 << 0 << false;
        QTest::newRow("blank unit") << "Calm" << " " << 1.0 << 5.0 << "active" << "" << 0 << 0 << false;
        // Both ends of the range are inclusive. The baseline sits on the upper limit and the
        // target on the lower, and a target below the baseline is allowed.
        QTest::newRow("baseline 1e9") << "Calm" << "min" << 1e9 << -1e9 << "achieved" << "" << 0 << 0 << true;
        QTest::newRow("baseline 1.0000001e9") << "Calm" << "min" << 1.0000001e9 << 5.0 << "active" << "" << 0 << 0 << false;
        QTest::newRow("infinite target") << "Calm" << "min" << 1.0 << inf << "active" << "" << 0 << 0 << false;
        // Every ordered comparison with a NaN is false, so a check that merely looks for values
        // beyond the limits would let it through; it has to be refused explicitly.
        QTest::newRow("not-a-number target") << "Calm" << "min" << 1.0 << nan << "active" << "" << 0 << 0 << false;
        // Status words are case-sensitive.
        QTest::newRow("unknown status") << "Calm" << "min" << 1.0 << 5.0 << "Active" << "" << 0 << 0 << false;
        QTest::newRow("notes of 10000") << "Calm" << "min" << 1.0 << 5.0 << "active" << QString(10000, 'n') << 0 << 0 << true;
        QTest::newRow("notes of 10001") << "Calm" << "min" << 1.0 << 5.0 << "active" << QString(10001, 'n') << 0 << 0 << false;
        // Negative ids and versions count as invalid input and give the field message, not the
        // message for a stale record.
        QTest::newRow("negative goal id") << "Calm" << "min" << 1.0 << 5.0 << "active" << "" << -1 << 0 << false;
        QTest::newRow("negative version") << "Calm" << "min" << 1.0 << 5.0 << "active" << "" << 0 << -1 << false;
    }
    void goalFields()
    {
        QFETCH(QString, title);
        QFETCH(QString, unit);
        QFETCH(double, baseline);
        QFETCH(double, target);
        QFETCH(QString, status);
        QFETCH(QString, notes);
        QFETCH(int, goalId);
        QFETCH(int, expected);
        QFETCH(bool, saved);
        signIn(kTom);
        Store store(m_db);
        // Earlier tests leave goals in the shared database, so the expectation is a difference and
        // not a fixed number.
        const int goals = query(m_db, "SELECT count(*) FROM clinic_care_goals").toInt();
        const int before = auditRows(m_db);
        QCOMPARE(store.saveCareGoal(goalId, kAssigned, expected, title, unit, baseline, target, "2030-01-01", status, notes), saved);
        QCOMPARE(store.error, saved ? QString() : kGoalInvalid);
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_care_goals").toInt(), goals + (saved ? 1 : 0));
        QCOMPARE(auditRows(m_db), before + (saved ? 1 : 0));
        if (saved) {
            // The goal just saved has the highest id. Creating a goal also writes its first
            // version row, with the title and the author's name.
            const Rows versions = store.careGoalVersions(kAssigned, query(m_db, "SELECT max(id) FROM clinic_care_goals").toInt());
            QCOMPARE(versions.size(), 1);
            QCOMPARE(versions[0]["title"].toString(), title.trimmed());
            QCOMPARE(versions[0]["author"].toString(), QString("Tom Therapist"));
        }
    }

    // Follows one goal through three versions. The caller passes the version it loaded, and the
    // store accepts the change only if that is still the current one, then raises it by one.
    void goalRevisions()
    {
        signIn(kTom);
        Store store(m_db);
        const int goal = newGoal(store, "  Slow breathing  ");
        QVERIFY2(goal, qPrintable(store.error));
        // The audit detail of a goal save is the version it produced, here 1.
        QCOMPARE(query(m_db, QString("SELECT action||'|'||patient_id||'|'||object_id||'|'||detail FROM clinic_audit ORDER BY id DESC LIMIT 1")),
                 QString("care_goal_save|1|%1|1").arg(goal));
        QVERIFY(store.saveCareGoal(goal, kAssigned, 1, "Slow breathing", "bpm", 12, 6, "2024-07-01", "active", "v2"));
        // A second editor who loaded version 1 too.
        QVERIFY(!store.saveCareGoal(goal, kAssigned, 1, "Other", "bpm", 12, 6, "2024-07-01", "active", ""));
        // The first save moved the goal to version 2, so a second save based on version 1 is
        // refused and cannot overwrite it.
        QCOMPARE(store.error, kStale);
        // A colleague with access may read but not revise.
        signIn(kDan);
        QCOMPARE(store.careGoalVersions(kAssigned, goal).size(), 2);
        // Dan sends the current version 2, so ownership is the only ground left for refusing him.
        QVERIFY(!store.saveCareGoal(goal, kAssigned, 2, "Dan's", "bpm", 12, 6, "2024-07-01", "active", ""));
        QCOMPARE(store.error, kNotOwner);
        signIn(kAdmin);
        // Version 2 is still current because the two refused saves raised nothing.
        QVERIFY(store.saveCareGoal(goal, kAssigned, 2, "Slow breathing", "bpm", 12, 5, "2024-08-01", "paused", "v3"));
        const Rows versions = store.careGoalVersions(kAssigned, goal);
        QCOMPARE(versions.size(), 3);
        // Versions come newest first: index 0 is version 3 and index 2 is the first, whose title
        // was stored without its outer blanks.
        QCOMPARE(versions[0]["version"].toString(), QString("3"));
        QCOMPARE(versions[0]["author"].toString(), QString("Ada Admin"));
        QCOMPARE(versions[2]["title"].toString(), QString("Slow breathing"));
        // The owner stays Tom (2) although the administrator made the last change; the author is
        // kept for each version separately.
        QCOMPARE(query(m_db, QString("SELECT owner_id||'|'||version||'|'||status||'|'||target FROM clinic_care_goals WHERE id=%1").arg(goal)),
                 QString("2|3|paused|5.0"));
        // Five saves were tried and three accepted. The details 1, 2 and 3 show that the refused
        // ones left no audit row.
        QCOMPARE(query(m_db, QString("SELECT group_concat(detail) FROM clinic_audit WHERE action='care_goal_save' AND object_id=%1").arg(goal)),
                 QString("1,2,3"));
        // Another patient's goal id gives nothing.
        QVERIFY(store.careGoalVersions(kUnassigned, goal).isEmpty());
        // The administrator may read patient 2, so a goal id that belongs to someone else is
        // simply an empty result and not an error.
        QVERIFY(store.error.isEmpty());
    }

    // Revising a goal that is not there, or not this patient's, fails and leaves no trace.
    void missingGoalIsNotRevised()
    {
        // The administrator has access to both patients, so the refusals below cannot come from
        // missing permission. A goal that does not exist and a goal under the wrong patient both
        // come back as a stale record.
        signIn(kAdmin);
        Store store(m_db);
        const int goal = newGoal(store, "Here");
        const int before = auditRows(m_db);
        QVERIFY(!store.saveCareGoal(99999, kAssigned, 1, "Ghost", "min", 1, 2, "2024-01-01", "active", ""));
        QCOMPARE(store.error, kStale);
        QVERIFY(!store.saveCareGoal(goal, kUnassigned, 1, "Moved", "min", 1, 2, "2024-01-01", "active", ""));
        QCOMPARE(store.error, kStale);
        QCOMPARE(auditRows(m_db), before);
        // The title still being "Here" shows that the goal was not changed through the other
        // patient's id.
        QCOMPARE(query(m_db, QString("SELECT title FROM clinic_care_goals WHERE id=%1").arg(goal)), QString("Here"));
    }

    // An update that the database skips must not leave a revision row behind.
    void skippedGoalUpdateIsNoRevision()
    {
        signIn(kAdmin);
        Store store(m_db);
        const int goal = newGoal(store, "Guarded");
        // RAISE(IGNORE) makes SQLite drop the row's update without reporting an error. The UPDATE
        // statement succeeds but changes zero rows, so the store has to look at the number of
        // changed rows before it writes a version and an audit row.
        sql(m_db, "CREATE TRIGGER skip_goal_update BEFORE UPDATE ON clinic_care_goals BEGIN SELECT RAISE(IGNORE); END;");
        const int before = auditRows(m_db);
        QVERIFY(!store.saveCareGoal(goal, kAssigned, 1, "Changed", "min", 1, 2, "2024-01-01", "active", ""));
        // Dropped before the comparisons below, because a failing one returns from the test and
        // would leave the trigger in the shared database.
        sql(m_db, "DROP TRIGGER skip_goal_update;");
        QCOMPARE(store.error, kStale);
        QCOMPARE(auditRows(m_db), before);
        // The single version row is the one written when the goal was created.
        QCOMPARE(query(m_db, QString("SELECT count(*) FROM clinic_care_goal_versions WHERE goal_id=%1").arg(goal)), QString("1"));
    }

    void goalOrder()
    {
        signIn(kAdmin);
        Store store(m_db);
        // The exact list of ids is compared below, so goals left by earlier tests have to go
        // first.
        sql(m_db, "DELETE FROM clinic_care_observations; DELETE FROM clinic_care_goal_versions; DELETE FROM clinic_care_goals;");
        const int achieved = newGoal(store, "achieved", "2020-01-01", "achieved");
        const int pausedEarly = newGoal(store, "paused", "2020-01-01", "paused");
        const int activeLate = newGoal(store, "active late", "2025-01-01");
        const int activeEarlyA = newGoal(store, "active early a", "2024-01-01");
        const int activeEarlyB = newGoal(store, "active early b", "2024-01-01");
        QStringList ids;
        for (const Row& row : store.careGoals(kAssigned))
            ids << row["id"].toString();
        // Active goals come first, then paused, then achieved, whatever their dates: the 2020
        // reviews stand behind those of 2024 and 2025. Within a status the earlier review day
        // leads, and on equal days the higher id does, so b stands before a.
        QCOMPARE(ids, QStringList({QString::number(activeEarlyB), QString::number(activeEarlyA), QString::number(activeLate),
                                   QString::number(pausedEarly), QString::number(achieved)}));
        QCOMPARE(store.careGoals(kAssigned).first()["owner"].toString(), QString("Ada Admin"));
    }

    // An observation belongs to one version of a goal and keeps that version's title, unit,
    // baseline and target, so a value measured on an old scale is not read against a new one.
    void observationsKeepTheirRevision()
    {
        signIn(kTom);
        Store store(m_db);
        const int goal = newGoal(store, "Rev one");
        QVERIFY(store.saveCareGoal(goal, kAssigned, 1, "Rev two", "bpm", 2, 6, "2024-01-01", "active", ""));
        QVERIFY(store.saveCareGoal(goal, kAssigned, 2, "Rev three", "s", 3, 7, "2024-01-01", "achieved", ""));
        // The goal is at version 3 and already achieved, yet a value may still be recorded against
        // version 1. Unlike a save, an observation names the version it was measured on, not the
        // latest one.
        QVERIFY2(store.addCareObservation(kAssigned, goal, 1, "2024-03-01", 4.5, "old scale"), qPrintable(store.error));
        QVERIFY(store.addCareObservation(kAssigned, goal, 3, "2024-03-02", 6, ""));
        QVERIFY(store.addCareObservation(kAssigned, goal, 3, "2024-03-01", 5, ""));
        const Rows list = store.careObservations(kAssigned, goal);
        QCOMPARE(list.size(), 3);
        // Sorted by observed day, latest first, although this entry was neither the first nor the
        // last to be added.
        QCOMPARE(list[0]["observed_day"].toString(), QString("2024-03-02"));
        // Equal days: the later entry first.
        QCOMPARE(list[1]["value"].toString(), QString("5.0"));
        // The first entry made, 4.5 on the old scale. It carries the unit min and the range 1 to 5
        // of version 1, not the unit s and the range 3 to 7 of version 3.
        QCOMPARE(list[2]["goal_version"].toString(), QString("1"));
        QCOMPARE(list[2]["title"].toString(), QString("Rev one"));
        QCOMPARE(list[2]["unit"].toString(), QString("min"));
        QCOMPARE(list[2]["baseline"].toString(), QString("1.0"));
        QCOMPARE(list[2]["target"].toString(), QString("5.0"));
        QCOMPARE(list[2]["author"].toString(), QString("Tom Therapist"));
        // The detail is empty, so the audit log tells that an observation was added but not its
        // value.
        QCOMPARE(query(m_db, "SELECT action||'|'||detail FROM clinic_audit ORDER BY id DESC LIMIT 1"), QString("care_observation|"));
        const int before = auditRows(m_db);
        // A revision that does not exist, or a goal of another patient.
        QVERIFY(!store.addCareObservation(kAssigned, goal, 4, "2024-03-01", 1, ""));
        // An unknown version is reported as missing permission, where a goal save would report a
        // stale record.
        QCOMPARE(store.error, kNoPermission);
        signIn(kAdmin);
        // The administrator may see patient 2, so the refusal comes from the goal not belonging to
        // that patient.
        QVERIFY(!store.addCareObservation(kUnassigned, goal, 1, "2024-03-01", 1, ""));
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(!store.addCareObservation(kAssigned, goal, 1, "2024-03-01", std::numeric_limits<double>::infinity(), ""));
        QCOMPARE(store.error, kObservationInvalid);
        QVERIFY(!store.addCareObservation(kAssigned, goal, 1, "2024-03-01", 1, QString(10001, 'x')));
        QCOMPARE(store.error, kObservationInvalid);
        QCOMPARE(auditRows(m_db), before);
        // Goal id 0 selects the observations of all the patient's goals.
        QCOMPARE(store.careObservations(kAssigned, 0).size(), query(m_db, "SELECT count(*) FROM clinic_care_observations WHERE patient_id=1").toInt());
    }

    // Tom has no assignment for patient 2. The list methods answer with an empty list, just as
    // they do when there is nothing to show, so callers have to look at store.error to tell a
    // refusal from an empty record.
    void unassignedPatientIsRefused()
    {
        signIn(kTom);
        Store store(m_db);
        const int before = auditRows(m_db);
        QVERIFY(store.careGoals(kUnassigned).isEmpty());
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(store.careConsents(kUnassigned).isEmpty());
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(store.careObservations(kUnassigned, 0).isEmpty());
        QCOMPARE(store.error, kNoPermission);
        // The goal is otherwise valid, so the access check is what refuses it.
        QVERIFY(!store.saveCareGoal(0, kUnassigned, 0, "x", "y", 1, 2, "2024-01-01", "active", ""));
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(!store.appendCareConsent(kUnassigned, "audio", 0, "granted", "2024-01-01", "signed"));
        QCOMPARE(store.error, kNoPermission);
        QCOMPARE(auditRows(m_db), before);
    }

    void consentFields_data()
    {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("effective");
        QTest::addColumn<QString>("note");
        // An empty error marks a row that must be saved; any other text is the refusal expected.
        QTest::addColumn<QString>("error");
        // Purposes are case-sensitive, like the goal status.
        QTest::newRow("unknown purpose") << "Video" << 0 << "granted" << "2024-01-01" << "form" << kConsentInvalid;
        QTest::newRow("unknown status") << "video" << 0 << "revoked" << "2024-01-01" << "form" << kConsentInvalid;
        QTest::newRow("blank note") << "video" << 0 << "granted" << "2024-01-01" << "  " << kConsentInvalid;
        QTest::newRow("note of 10001") << "video" << 0 << "granted" << "2024-01-01" << QString(10001, 'n') << kConsentInvalid;
        QTest::newRow("future day") << "video" << 0 << "granted" << day(1) << "form" << kConsentInvalid;
        QTest::newRow("negative version") << "video" << -1 << "granted" << "2024-01-01" << "form" << kConsentInvalid;
        // The input itself is valid, but the purpose has no entry yet and so stands at version 0.
        // Expecting version 1 is therefore stale.
        QTest::newRow("first entry, version 1 expected") << "audio" << 1 << "granted" << "2024-01-01" << "form" << kStale;
        QTest::newRow("first entry") << "data_sharing" << 0 << "granted" << "2024-01-01" << " form " << QString();
    }
    void consentFields()
    {
        QFETCH(QString, purpose);
        QFETCH(int, expected);
        QFETCH(QString, status);
        QFETCH(QString, effective);
        QFETCH(QString, note);
        QFETCH(QString, error);
        signIn(kTom);
        Store store(m_db);
        const int before = auditRows(m_db);
        QCOMPARE(store.appendCareConsent(kAssigned, purpose, expected, status, effective, note), error.isEmpty());
        QCOMPARE(store.error, error);
        QCOMPARE(auditRows(m_db), before + (error.isEmpty() ? 1 : 0));
        // The brackets make the outer blanks visible: the note is stored as typed. Trimming
        // matters only for deciding whether a note is blank.
        if (error.isEmpty())
            QCOMPARE(query(m_db, "SELECT '['||note||']' FROM clinic_care_consents ORDER BY id DESC LIMIT 1"), QString("[ form ]"));
        // Each row has to start without any entry, because version 0 is accepted only for the
        // first entry of a purpose.
        sql(m_db, "DELETE FROM clinic_care_consents");
    }

    // Permissions are a ledger: a change of mind is a new entry with the next version, and older
    // entries remain. Versions and the date rule apply to each purpose separately.
    void consentLedger()
    {
        signIn(kTom);
        Store store(m_db);
        QVERIFY2(store.appendCareConsent(kAssigned, "treatment", 0, "granted", "2024-05-10", "signed form"), qPrintable(store.error));
        // A second client that also saw no entry.
        QVERIFY(!store.appendCareConsent(kAssigned, "treatment", 0, "granted", "2024-05-10", "phone"));
        QCOMPARE(store.error, kStale);
        // The expected version 1 is correct, so the date alone is at fault: it lies one day before
        // the latest entry for this purpose.
        QVERIFY(!store.appendCareConsent(kAssigned, "treatment", 1, "withdrawn", "2024-05-09", "phone"));
        QCOMPARE(store.error, kConsentEarly);
        // The same day as the latest entry is allowed; just an earlier one is refused.
        QVERIFY(store.appendCareConsent(kAssigned, "treatment", 1, "withdrawn", "2024-05-10", "phone"));
        // Another purpose starts again at version 0, and its date may precede the treatment
        // entries.
        QVERIFY(store.appendCareConsent(kAssigned, "audio", 0, "granted", "2024-05-01", "form"));
        // The two newest audit rows, latest first and one per line. The detail joins purpose and
        // status.
        QCOMPARE(query(m_db, "SELECT action||'|'||detail FROM clinic_audit ORDER BY id DESC LIMIT 2"),
                 QString("care_permission|audio:granted\ncare_permission|treatment:withdrawn"));
        const Rows ledger = store.careConsents(kAssigned);
        QCOMPARE(ledger.size(), 3);
        // The list runs against the order of entry: audio, then the withdrawal as treatment
        // version 2, then the original grant as version 1.
        QCOMPARE(ledger[0]["purpose"].toString(), QString("audio"));
        QCOMPARE(ledger[1]["version"].toString(), QString("2"));
        QCOMPARE(ledger[1]["status"].toString(), QString("withdrawn"));
        QCOMPARE(ledger[2]["version"].toString(), QString("1"));
        QCOMPARE(ledger[2]["author"].toString(), QString("Tom Therapist"));
        sql(m_db, "DELETE FROM clinic_care_consents");
    }

    void templateNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("120") << QString(120, 'n') << true;
        QTest::newRow("121") << QString(121, 'n') << false;
        // As with goal titles, the blanks count: 119 + 2 = 121 characters are refused although the
        // trimmed name has 119.
        QTest::newRow("121 with blanks") << " " + QString(119, 'n') + " " << false;
    }
    void templateNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        signIn(kTom);
        Store store(m_db);
        const int before = auditRows(m_db);
        QCOMPARE(store.saveNoteTemplate(0, 0, name, textIn("summary", "Reusable")), saved);
        QCOMPARE(store.error, saved ? QString() : kTemplateInvalid);
        QCOMPARE(auditRows(m_db), before + (saved ? 1 : 0));
        // templateContent expects to find just its own template, or none at all, so each row
        // clears the tables.
        sql(m_db, "DELETE FROM clinic_note_template_versions; DELETE FROM clinic_note_templates;");
    }

    void templateContent_data()
    {
        QTest::addColumn<QJsonObject>("content");
        QTest::addColumn<QString>("stored");   // empty: refused
        // The five accepted keys are summary, training, response, impression and follow_up. One
        // unknown key refuses the whole template, even when the other text is valid.
        QTest::newRow("sixth key") << QJsonObject{{"summary", "a"}, {"extra", "b"}} << "";
        QTest::newRow("key in other case") << QJsonObject{{"Summary", "a"}} << "";
        // Values must be strings. A number or a null is refused and not converted or treated as an
        // empty field.
        QTest::newRow("number") << QJsonObject{{"summary", "a"}, {"training", 3}} << "";
        QTest::newRow("null") << QJsonObject{{"summary", "a"}, {"training", QJsonValue::Null}} << "";
        QTest::newRow("text of 10001") << textIn("impression", QString(10001, 'i')) << "";
        // Line breaks and tabs count as blank too, so five present fields without visible text are
        // not enough.
        QTest::newRow("all blank") << QJsonObject{{"summary", " "}, {"training", ""}, {"response", "\n"}, {"impression", "\t"}, {"follow_up", " "}} << "";
        QTest::newRow("empty object") << QJsonObject() << "";
        // The stored form is compact JSON with all five keys in alphabetical order, missing ones
        // as empty strings. The limit of 10000 characters holds for a single field.
        QTest::newRow("text of 10000") << textIn("impression", QString(10000, 'i'))
                                      << QString("{\"follow_up\":\"\",\"impression\":\"%1\",\"response\":\"\",\"summary\":\"\",\"training\":\"\"}").arg(QString(10000, 'i'));
        // Trimming serves only to find out whether there is any text; what is stored keeps its
        // blanks.
        QTest::newRow("only follow-up, untrimmed") << textIn("follow_up", " Call in a week ")
                                                  << "{\"follow_up\":\" Call in a week \",\"impression\":\"\",\"response\":\"\",\"summary\":\"\",\"training\":\"\"}";
        // Characters outside ASCII are stored as they are and not as escape sequences.
        QTest::newRow("non-ASCII") << textIn("response", "ruhig – מרוצה")
                                  << "{\"follow_up\":\"\",\"impression\":\"\",\"response\":\"ruhig – מרוצה\",\"summary\":\"\",\"training\":\"\"}";
    }
    void templateContent()
    {
        QFETCH(QJsonObject, content);
        QFETCH(QString, stored);
        signIn(kTom);
        Store store(m_db);
        QCOMPARE(store.saveNoteTemplate(0, 0, "Template", content), !stored.isEmpty());
        QCOMPARE(store.error, stored.isEmpty() ? kTemplateInvalid : QString());
        if (!stored.isEmpty()) {
            // The argument false leaves archived templates out. The text has to be the same in the
            // list and in the version history, since both are written by the save.
            const Rows list = store.noteTemplates(false);
            QCOMPARE(list.size(), 1);
            QCOMPARE(list[0]["content"].toString(), stored);
            QCOMPARE(list[0]["owner"].toString(), QString("Tom Therapist"));
            QCOMPARE(store.noteTemplateVersions(list[0]["id"].toInt()).first()["content"].toString(), stored);
        } else {
            QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_note_templates"), QString("0"));
        }
        sql(m_db, "DELETE FROM clinic_note_template_versions; DELETE FROM clinic_note_templates;");
    }

    // The limit of 100 counts active templates, so archiving makes room while a revision takes
    // none.
    void hundredActiveTemplates()
    {
        signIn(kTom);
        Store store(m_db);
        int first = 0;
        for (int i = 1; i <= 100; ++i) {
            const int id = newTemplate(store, QString("T%1").arg(i));
            // The message names the template at which the loop stopped, which shows whether the
            // limit was hit too early.
            QVERIFY2(id, qPrintable(QString("template %1: %2").arg(i).arg(store.error)));
            if (i == 1)
                first = id;
        }
        const int before = auditRows(m_db);
        QVERIFY(!store.saveNoteTemplate(0, 0, "T101", textIn("summary", "text")));
        QCOMPARE(store.error, kTemplatesFull);
        QCOMPARE(auditRows(m_db), before);
        // Revising one of the hundred is no new active template.
        QVERIFY2(store.saveNoteTemplate(first, 1, "T1 revised", textIn("training", "more")), qPrintable(store.error));
        // The revision above moved the first template to version 2, so that is the version to
        // archive. It leaves 99 active, and the retry of T101 brings the count back to 100.
        QVERIFY(store.archiveNoteTemplate(first, 2));
        QVERIFY2(store.saveNoteTemplate(0, 0, "T101", textIn("summary", "text")), qPrintable(store.error));
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_note_templates WHERE active=1"), QString("100"));
        sql(m_db, "DELETE FROM clinic_note_template_versions; DELETE FROM clinic_note_templates;");
    }

    void templateRevisionsAndArchive()
    {
        signIn(kTom);
        Store store(m_db);
        // Audit rows of templates that earlier tests deleted stay in the log and may carry the
        // same object id. The queries at the end therefore look only at rows added after this
        // point.
        const QString since = query(m_db, "SELECT ifnull(max(id),0) FROM clinic_audit");
        const int id = newTemplate(store, "Intake");
        QVERIFY(store.saveNoteTemplate(id, 1, " Intake v2 ", textIn("summary", "second")));
        QVERIFY(!store.saveNoteTemplate(id, 1, "Intake late", textIn("summary", "late")));
        // The template is at version 2 after the first revision, so a second one based on version
        // 1 is refused, as with goals.
        QCOMPARE(store.error, kStale);
        QVERIFY(store.saveNoteTemplate(id, 2, "Intake v3", textIn("summary", "third")));
        // Not the owner, not an administrator.
        signIn(kDan);
        // Dan sends the current version, so the refusal is about ownership. For templates this is
        // the general permission message, and it covers the version history as well, whereas a
        // goal's history is open to him.
        QVERIFY(!store.archiveNoteTemplate(id, 3));
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(!store.saveNoteTemplate(id, 3, "Dan's", textIn("summary", "x")));
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(store.noteTemplateVersions(id).isEmpty());
        QCOMPARE(store.error, kNoPermission);
        signIn(kTom);
        // The version is checked for archiving too: the owner is right but 0 is not the current
        // version.
        QVERIFY(!store.archiveNoteTemplate(id, 0));
        QCOMPARE(store.error, kStale);
        QVERIFY2(store.archiveNoteTemplate(id, 3), qPrintable(store.error));
        // Archiving is itself a change: it turns version 3 into 4 and clears the active flag but
        // keeps the name.
        QCOMPARE(query(m_db, QString("SELECT version||'|'||active||'|'||name FROM clinic_note_templates WHERE id=%1").arg(id)),
                 QString("4|0|Intake v3"));
        const Rows versions = store.noteTemplateVersions(id);
        QCOMPARE(versions.size(), 4);
        QCOMPARE(versions[0]["version"].toString(), QString("4"));
        QCOMPARE(versions[0]["active"].toString(), QString("0"));
        QCOMPARE(versions[0]["name"].toString(), QString("Intake v3"));
        // The archive version repeats the content of version 3, so the history can be read without
        // looking at neighbouring rows.
        QCOMPARE(versions[0]["content"].toString(), versions[1]["content"].toString());
        QCOMPARE(versions[2]["name"].toString(), QString("Intake v2"));
        // Version 4 is current, yet an archived template can be neither revised nor archived
        // again; both attempts are reported as stale.
        QVERIFY(!store.saveNoteTemplate(id, 4, "Again", textIn("summary", "x")));
        QCOMPARE(store.error, kStale);
        QVERIFY(!store.archiveNoteTemplate(id, 4));
        QCOMPARE(store.error, kStale);
        // QString::arg replaces the lowest numbered marker first, so id goes into %1 and since
        // into %2 although %2 stands earlier in the text.
        QCOMPARE(query(m_db, QString("SELECT group_concat(action||':'||detail) FROM clinic_audit WHERE id>%2 AND object_id=%1 AND action LIKE 'note!_template%' ESCAPE '!'").arg(id).arg(since)),
                 QString("note_template_save:1,note_template_save:2,note_template_save:3,note_template_archive:4"));
        // Templates belong to the clinic and not to a patient, so their audit rows have no
        // patient.
        QCOMPARE(query(m_db, QString("SELECT count(*) FROM clinic_audit WHERE id>%2 AND object_id=%1 AND patient_id IS NULL AND action LIKE 'note!_template%' ESCAPE '!'").arg(id).arg(since)),
                 QString("4"));
        sql(m_db, "DELETE FROM clinic_note_template_versions; DELETE FROM clinic_note_templates;");
    }

    void missingTemplateIsNotChanged()
    {
        signIn(kAdmin);
        Store store(m_db);
        const int before = auditRows(m_db);
        // A missing template is reported as missing permission even to an administrator, where a
        // missing goal would be reported as stale.
        QVERIFY(!store.saveNoteTemplate(4242, 1, "Ghost", textIn("summary", "x")));
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(!store.archiveNoteTemplate(4242, 1));
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(store.noteTemplateVersions(4242).isEmpty());
        QCOMPARE(store.error, kNoPermission);
        // Id 0 means a new template, which has to come with version 0; any claim to know version 3
        // of it is stale.
        QVERIFY(!store.saveNoteTemplate(0, 3, "New but stale", textIn("summary", "x")));
        QCOMPARE(store.error, kStale);
        QCOMPARE(auditRows(m_db), before);
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_note_templates"), QString("0"));
        // Without an identity both saving and listing are refused. The same Store is used, so the
        // identity is looked at for each call.
        identity = Identity{};
        QVERIFY(!store.saveNoteTemplate(0, 0, "Nobody", textIn("summary", "x")));
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(store.noteTemplates(false).isEmpty());
        QCOMPARE(store.error, kNoPermission);
    }

    void skippedTemplateUpdateIsNoRevision()
    {
        signIn(kTom);
        Store store(m_db);
        const int id = newTemplate(store, "Guarded");
        // The same silent skip as for goals. Saving and archiving both update this table, so both
        // have to notice that no row was changed.
        sql(m_db, "CREATE TRIGGER skip_template_update BEFORE UPDATE ON clinic_note_templates BEGIN SELECT RAISE(IGNORE); END;");
        const int before = auditRows(m_db);
        QVERIFY(!store.saveNoteTemplate(id, 1, "Changed", textIn("summary", "y")));
        QCOMPARE(store.error, kStale);
        QVERIFY(!store.archiveNoteTemplate(id, 1));
        QCOMPARE(store.error, kStale);
        sql(m_db, "DROP TRIGGER skip_template_update;");
        QCOMPARE(auditRows(m_db), before);
        // Just the version from creation is there; neither attempt added one.
        QCOMPARE(query(m_db, QString("SELECT count(*) FROM clinic_note_template_versions WHERE template_id=%1").arg(id)), QString("1"));
        sql(m_db, "DELETE FROM clinic_note_template_versions; DELETE FROM clinic_note_templates;");
    }

    void templateLists()
    {
        Store store(m_db);
        signIn(kTom);
        const int tomActive = newTemplate(store, "b tom");
        const int tomArchived = newTemplate(store, "A tom old");
        // The archive call needs version 1, the version a new template starts with.
        QVERIFY(store.archiveNoteTemplate(tomArchived, 1));
        signIn(kDan);
        const int danActive = newTemplate(store, "a dan");
        const int danArchived = newTemplate(store, "c dan old");
        QVERIFY(store.archiveNoteTemplate(danArchived, 1));
        // Reads the list as whoever is signed in at the moment of the call, so signIn() decides
        // the result.
        const auto ids = [&](bool archived) {
            QList<int> result;
            for (const Row& row : store.noteTemplates(archived))
                result << row["id"].toInt();
            return result;
        };
        signIn(kTom);
        QCOMPARE(ids(false), QList<int>({danActive, tomActive}));
        // Tom sees active templates of the whole clinic but archived ones only if they are his, so
        // Dan's archived one is absent. Active ones come first, sorted by name, and archived ones
        // follow.
        QCOMPARE(ids(true), QList<int>({danActive, tomActive, tomArchived}));
        signIn(kAdmin);
        // The administrator also gets Dan's archived template, sorted by name behind Tom's.
        QCOMPARE(ids(true), QList<int>({danActive, tomActive, tomArchived, danArchived}));
        QCOMPARE(store.noteTemplateVersions(danArchived).size(), 2);
        sql(m_db, "DELETE FROM clinic_note_template_versions; DELETE FROM clinic_note_templates;");
    }

    // Run under a fixed TZ ahead of UTC: appointment times are stored in UTC
    // and counted by their local day.
    void overviewAppointments_data()
    {
        QTest::addColumn<QString>("scheduledAt");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("counted");
        // Tokyo is nine hours ahead of UTC, so 10 May begins there at 15:00 UTC on 9 May. The
        // overview covers seven local days, 10 to 16 May, and ends just before 15:00 UTC on 16
        // May.
        QTest::newRow("first local minute of the day") << "2024-05-09 15:00:00" << "planned" << true;
        QTest::newRow("last local second before the day") << "2024-05-09 14:59:59" << "planned" << false;
        QTest::newRow("last local second of day 7") << "2024-05-16 14:59:59" << "arrived" << true;
        QTest::newRow("first local second of day 8") << "2024-05-16 15:00:00" << "planned" << false;
        // 03:00 UTC is noon in Tokyo, well inside the window, so the status or the patient is what
        // keeps this row and the next three from counting.
        QTest::newRow("completed on the day") << "2024-05-10 03:00:00" << "completed" << false;
        QTest::newRow("cancelled on the day") << "2024-05-10 03:00:00" << "cancelled" << false;
        QTest::newRow("missed on the day") << "2024-05-10 03:00:00" << "missed" << false;
        QTest::newRow("unassigned patient") << "2024-05-10 03:00:00" << "planned" << false;
    }
    void overviewAppointments()
    {
        QFETCH(QString, scheduledAt);
        QFETCH(QString, status);
        QFETCH(bool, counted);
        // The expected counts hold only in this time zone, so a run under another one stops here
        // with a clear cause.
        QCOMPARE(qgetenv("TZ"), QByteArray("Asia/Tokyo"));
        // The patient is derived from the row's name, so renaming the "unassigned" row would
        // change what it tests.
        const int patient = QString(QTest::currentDataTag()).startsWith("unassigned") ? kUnassigned : kAssigned;
        sql(m_db, QString("INSERT INTO clinic_meetings(patient_id,user_id,scheduled_at,minutes,status) VALUES(%1,2,'%2',50,'%3')")
                      .arg(patient).arg(scheduledAt, status));
        signIn(kTom);
        Store store(m_db);
        const Row row = store.overview(QDate(2024, 5, 10));
        QVERIFY2(store.error.isEmpty(), qPrintable(store.error));
        QCOMPARE(row["appointments"].toString(), QString(counted ? "1" : "0"));
        sql(m_db, "DELETE FROM clinic_meetings");
    }

    void overviewTasks_data()
    {
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("overdue");
        QTest::newRow("open, due on the day") << "2024-05-10" << "open" << 1 << 0;
        // Overdue tasks are a subset of the open ones, so this task counts in both numbers. A task
        // due on the day itself is not overdue yet.
        QTest::newRow("open, due the day before") << "2024-05-09" << "open" << 1 << 1;
        QTest::newRow("open, due later") << "2024-06-01" << "open" << 1 << 0;
        // A finished or cancelled task counts in neither number, however old its due day is.
        QTest::newRow("done, due the day before") << "2024-05-09" << "done" << 0 << 0;
        QTest::newRow("cancelled") << "2024-05-09" << "cancelled" << 0 << 0;
    }
    void overviewTasks()
    {
        QFETCH(QString, due);
        QFETCH(QString, status);
        QFETCH(int, open);
        QFETCH(int, overdue);
        sql(m_db, QString("INSERT INTO clinic_followup_tasks(patient_id,user_id,version,title,due_day,priority,status,details,author_id,updated_by) "
                          "VALUES(1,2,1,'Call','%1','normal','%2','',2,2)").arg(due, status));
        // A task of a patient outside the therapist's scope never counts for them.
        sql(m_db, "INSERT INTO clinic_followup_tasks(patient_id,user_id,version,title,due_day,priority,status,details,author_id,updated_by) "
                  "VALUES(2,1,1,'Other','2024-01-01','normal','open','',1,1)");
        signIn(kTom);
        Store store(m_db);
        const Row row = store.overview(QDate(2024, 5, 10));
        QVERIFY2(store.error.isEmpty(), qPrintable(store.error));
        // The type is checked as well as the value: this count arrives as an int, while
        // draft_notes arrives as a 64-bit integer.
        QCOMPARE(row["open_tasks"].typeId(), int(QMetaType::Int));
        QCOMPARE(row["open_tasks"].toInt(), open);
        QCOMPARE(row["overdue_tasks"].toInt(), overdue);
        signIn(kAdmin);
        // The administrator also sees patient 2's task from January, which is overdue. For "open,
        // due the day before" that makes 1 + 1 = 2.
        QCOMPARE(store.overview(QDate(2024, 5, 10))["overdue_tasks"].toInt(), overdue + 1);
        sql(m_db, "DELETE FROM clinic_followup_tasks");
    }

    void overviewGoals_data()
    {
        QTest::addColumn<QString>("review");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("due");
        // A goal is due when it is active and its review day is the asked day or earlier; there is
        // no lower bound on the day.
        QTest::newRow("active, on the day") << "2024-05-10" << "active" << true;
        QTest::newRow("active, before") << "2024-01-10" << "active" << true;
        QTest::newRow("active, the day after") << "2024-05-11" << "active" << false;
        QTest::newRow("paused, before") << "2024-01-10" << "paused" << false;
        QTest::newRow("achieved, on the day") << "2024-05-10" << "achieved" << false;
    }
    void overviewGoals()
    {
        QFETCH(QString, review);
        QFETCH(QString, status);
        QFETCH(bool, due);
        // Any active goal left by an earlier test with a past review day would be counted as well.
        sql(m_db, "DELETE FROM clinic_care_observations; DELETE FROM clinic_care_goal_versions; DELETE FROM clinic_care_goals;");
        signIn(kTom);
        Store store(m_db);
        QVERIFY(newGoal(store, "Goal", review, status));
        QCOMPARE(store.overview(QDate(2024, 5, 10))["goals_due"].toString(), QString(due ? "1" : "0"));
        sql(m_db, "DELETE FROM clinic_care_observations; DELETE FROM clinic_care_goal_versions; DELETE FROM clinic_care_goals;");
    }

    void overviewScopeAndRefusals()
    {
        // Four drafts and one final note: one draft by Dan and two by Tom on patient 1, then Tom's
        // final note, then a draft on patient 2. Tom should therefore count 3 and the
        // administrator 4.
        sql(m_db, "INSERT INTO clinic_notes(patient_id,user_id,author_id,meeting_at,version,final,content) VALUES"
                  "(1,3,3,'2024-05-01 10:00',1,0,'{}'),(1,2,2,'2024-05-02 10:00',1,0,'{}'),(1,2,2,'2024-05-02 10:00',1,0,'{}'),"
                  "(1,2,2,'2024-05-03 10:00',1,1,'{}'),(2,1,1,'2024-05-04 10:00',1,0,'{}')");
        Store store(m_db);
        signIn(kTom);
        Row row = store.overview(QDate(2024, 5, 10));
        QCOMPARE(row.keys(), QStringList({"appointments", "draft_notes", "goals_due", "open_tasks", "overdue_tasks", "patients"}));
        QCOMPARE(row["patients"].toString(), QString("1"));
        QCOMPARE(row["draft_notes"].typeId(), int(QMetaType::LongLong));
        // Dan's draft on Tom's patient counts for Tom too.
        QCOMPARE(row["draft_notes"].toLongLong(), 3);
        const Rows drafts = store.draftSummaries();
        QCOMPARE(drafts.size(), 3);
        // The summaries carry no note content.
        QCOMPARE(drafts[0].keys(), QStringList({"author_id", "display_name", "id", "meeting_at", "patient_id", "therapist", "user_id"}));
        // Both notes have the same meeting time, so the later entry comes first. Otherwise the
        // most recent meeting leads, which puts Dan's draft from 1 May last.
        QVERIFY(drafts[0]["id"].toInt() > drafts[1]["id"].toInt());
        QCOMPARE(drafts[0]["meeting_at"].toString(), QString("2024-05-02 10:00"));
        QCOMPARE(drafts[2]["therapist"].toString(), QString("Dan Colleague"));
        QCOMPARE(drafts[2]["display_name"].toString(), QString("Assigned"));
        signIn(kAdmin);
        row = store.overview(QDate(2024, 5, 10));
        QCOMPARE(row["patients"].toString(), QString("2"));
        QCOMPARE(row["draft_notes"].toLongLong(), 4);
        // An invalid date gives an empty row without an error, in contrast to the refusal below,
        // which sets one.
        QVERIFY(store.overview(QDate()).isEmpty());
        QVERIFY(store.error.isEmpty());
        identity = Identity{};
        QVERIFY(store.overview(QDate(2024, 5, 10)).isEmpty());
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(store.draftSummaries().isEmpty());
        QCOMPARE(store.error, kNoPermission);
        sql(m_db, "DELETE FROM clinic_notes");
    }

    void auditTrailLimits_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("returned");
        // A limit below 1 is raised to 1 and one above 1000 is lowered to 1000, so 0 returns one
        // row and 5000 returns a thousand.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("1000") << 1000 << 1000;
        QTest::newRow("5000") << 5000 << 1000;
    }
    void auditTrailLimits()
    {
        QFETCH(int, limit);
        QFETCH(int, returned);
        const QString db = m_dir.filePath("audit.db");
        // The data rows share this file and the first one builds it. The 1200 entries exceed the
        // cap of 1000, and their object ids count upward, so the newest entry can be recognised by
        // its 1200.
        if (!QFileInfo::exists(db)) {
            QCOMPARE(workspace("audit.db"), db);
            sql(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1200) "
                    "INSERT INTO clinic_audit(actor_id,patient_id,action,object_id,detail) SELECT 2,1,'care_observation',i,'' FROM n;");
        }
        // Needed after the block above, because workspace() leaves no identity behind.
        signIn(kAdmin);
        Store store(db);
        // Patient 0 asks for the whole trail.
        const Rows trail = store.auditTrail(0, limit);
        QVERIFY(store.error.isEmpty());
        QCOMPARE(trail.size(), returned);
        QCOMPARE(trail[0]["object_id"].toString(), QString("1200"));
        QCOMPARE(trail[0]["actor"].toString(), QString("Tom Therapist"));
        QCOMPARE(trail[0]["patient"].toString(), QString("Assigned"));
        // The added entries all concern patient 1, so filtering by that patient has to run into
        // the same limits.
        QCOMPARE(store.auditTrail(kAssigned, limit).size(), returned);
    }

    void auditTrailRights()
    {
        const QString db = m_dir.filePath("audit.db");
        // The file comes from auditTrailLimits, so this test cannot run on its own.
        QVERIFY(QFileInfo::exists(db));
        Store store(db);
        signIn(kTom);
        QVERIFY(store.auditTrail(0, 200).isEmpty());
        QCOMPARE(store.error, kNoPermission);
        signIn(kAdmin);
        // An unknown patient is refused even for the administrator, while a negative id gives an
        // empty list without an error.
        QVERIFY(store.auditTrail(999, 200).isEmpty());
        QCOMPARE(store.error, kNoPermission);
        QVERIFY(store.auditTrail(-1, 200).isEmpty());
        QVERIFY(store.error.isEmpty());
        // The account saves of the set-up concern no patient.
        const Rows all = store.auditTrail(0, 5000);
        // The log holds the two account rows and 1200 later ones, so the newest 1000 do not reach
        // back to the accounts.
        QCOMPARE(all.size(), 1000);
        QVERIFY(store.auditTrail(kUnassigned, 10).isEmpty());
        const Rows accounts = store.rows("SELECT a.id FROM clinic_audit a WHERE patient_id IS NULL");
        QVERIFY(!accounts.isEmpty());
        // Keeps just the oldest patient entry, so the trail becomes short enough to show the older
        // account rows at its end.
        sql(db, "DELETE FROM clinic_audit WHERE patient_id IS NOT NULL AND id > (SELECT min(id) FROM clinic_audit WHERE patient_id IS NOT NULL)");
        const Rows trail = store.auditTrail(0, 1000);
        // The rows leave out the detail column, so what it holds has to be read from the table
        // itself.
        QCOMPARE(trail.last().keys(), QStringList({"action", "actor", "created_at", "id", "object_id", "patient", "patient_id"}));
        QCOMPARE(trail.last()["action"].toString(), QString("user_save"));
        QVERIFY(trail.last()["patient_id"].toString().isNull());
        QCOMPARE(trail.last()["patient"].toString(), QString(""));
        // QCOMPARE treats a null and an empty string as equal, so this needs its own check:
        // without a patient the name is an empty string, while patient_id above is null.
        QVERIFY(!trail.last()["patient"].toString().isNull());
        QVERIFY(QDateTime::fromString(trail.last()["created_at"].toString(), "yyyy-MM-dd HH:mm:ss").isValid());
    }

    void patientSummaryParts_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("notes");
        QTest::newRow("neither") << false << false;
        QTest::newRow("history") << true << false;
        QTest::newRow("notes") << false << true;
        QTest::newRow("both") << true << true;
    }
    void patientSummaryParts()
    {
        QFETCH(bool, history);
        QFETCH(bool, notes);
        signIn(kTom);
        Store store(m_db);
        // Each data row adds another goal of this name, so the number of goals differs from row to
        // row.
        const int goal = newGoal(store, "Summary goal");
        QVERIFY(store.addCareObservation(kAssigned, goal, 1, "2024-02-01", 2, ""));
        sql(m_db, "INSERT INTO clinic_notes(patient_id,user_id,author_id,meeting_at,version,final,content) VALUES(1,2,2,'2024-05-01',1,1,'{}');"
                  "INSERT INTO clinic_background(patient_id,version,content,author_id) VALUES(1,1,'{}',2);");
        const Row summary = store.patientSummary(kAssigned, history, notes);
        QVERIFY2(store.error.isEmpty(), qPrintable(store.error));
        // These six parts are there in each case. The treatment history and the notes are added on
        // request, and otherwise their keys are missing, not empty.
        QStringList keys = {"consents", "goals", "observations", "patient", "practice_plans", "tasks"};
        if (history)
            keys << "background";
        if (notes)
            keys << "notes";
        // The summary returns its keys in alphabetical order, so the appended ones have to be
        // sorted in.
        keys.sort();
        QCOMPARE(summary.keys(), keys);
        // The patient part is a list with one row, while the background part further down is a
        // single map.
        const QVariantList patient = summary["patient"].toList();
        QCOMPARE(patient.size(), 1);
        QCOMPARE(patient[0].toMap()["display_name"].toString(), QString("Assigned"));
        QCOMPARE(summary["goals"].toList().size(), store.careGoals(kAssigned).size());
        QCOMPARE(summary["observations"].toList().first().toMap()["title"].toString(), QString("Summary goal"));
        if (history)
            QCOMPARE(summary["background"].toMap()["author"].toString(), QString("Tom Therapist"));
        if (notes)
            QCOMPARE(summary["notes"].toList().first().toMap()["therapist"].toString(), QString("Tom Therapist"));
        // The read transaction is closed.
        QVERIFY(store.exec("BEGIN IMMEDIATE"));
        // SQLite refuses a BEGIN inside an open transaction, so the line above could not succeed
        // if the summary had left its own open. The rollback gives up the write lock again.
        QVERIFY(store.exec("ROLLBACK"));
        sql(m_db, "DELETE FROM clinic_notes; DELETE FROM clinic_background;");
        signIn(kTom);
        QVERIFY(store.patientSummary(kUnassigned, true, true).isEmpty());
        QCOMPARE(store.error, kNoPermission);
    }

    // One table the summary reads is moved away: the other parts still read,
    // but nothing of them is returned.
    void patientSummaryFailure_data()
    {
        // The row names become part of the file names below.
        QTest::addColumn<QString>("table");
        QTest::newRow("goals") << "clinic_care_goals";
        QTest::newRow("permissions") << "clinic_care_consents";
        QTest::newRow("treatment history") << "clinic_background";
        QTest::newRow("meeting summaries") << "clinic_notes";
    }
    void patientSummaryFailure()
    {
        QFETCH(QString, table);
        // Each row gets its own file, such as summary-treatment-history.db, because the renamed
        // table is not moved back.
        const QString db = m_dir.filePath(QString("summary-%1.db").arg(QTest::currentDataTag()).replace(' ', '-'));
        QCOMPARE(workspace(QFileInfo(db).fileName()), db);
        signIn(kTom);
        {
            // The inner block closes this Store before the table is renamed. The summary succeeds
            // here first, so the failure afterwards can be traced to the rename.
            Store store(db);
            QVERIFY(store.saveCareGoal(0, kAssigned, 0, "Goal", "min", 1, 2, "2024-01-01", "active", ""));
            QVERIFY(store.appendCareConsent(kAssigned, "treatment", 0, "granted", "2024-01-01", "form"));
            QVERIFY(!store.patientSummary(kAssigned, true, true).isEmpty());
        }
        sql(db, QString("ALTER TABLE %1 RENAME TO moved_away").arg(table));
        Store store(db);
        QVERIFY(store.patientSummary(kAssigned, true, true).isEmpty());
        // A part that cannot be read is reported as a database failure, and the caller gets no
        // incomplete summary that could pass for a full one.
        QCOMPARE(store.error, kDbFailed);
        // The parts that do not read the moved table still work on their own.
        QCOMPARE(store.rows("SELECT patient_id FROM patients WHERE patient_id=1").size(), 1);
        QVERIFY(store.exec("BEGIN IMMEDIATE"));
        // The read transaction has to be ended on the failure path too.
        QVERIFY(store.exec("ROLLBACK"));
    }

    // A workspace where the test makes every change: its audit trail lists
    // exactly those changes, oldest last, each with the account that made it.
    void auditTrailRecordsEveryChange()
    {
        // In a fresh file the first goal and the first template both get id 1, which the calls
        // below use as plain numbers.
        const QString db = workspace("trail.db");
        Store store(db);
        signIn(kTom);
        QVERIFY(store.saveCareGoal(0, kAssigned, 0, "Goal", "min", 1, 2, "2024-01-01", "active", ""));
        // Refused calls are mixed in between the accepted ones; none of them may show up in the
        // trail.
        QVERIFY(!store.saveCareGoal(1, kAssigned, 0, "Stale", "min", 1, 2, "2024-01-01", "active", ""));
        QVERIFY(!store.saveCareGoal(7, kAssigned, 1, "Missing", "min", 1, 2, "2024-01-01", "active", ""));
        signIn(kAdmin);
        QVERIFY(store.saveCareGoal(1, kAssigned, 1, "Goal", "min", 1, 3, "2024-01-01", "active", ""));
        signIn(kDan);
        // Version 2 exists through the administrator's revision just above, and Dan may record
        // against it because he is assigned to the patient.
        QVERIFY(store.addCareObservation(kAssigned, 1, 2, "2024-01-02", 2.5, ""));
        QVERIFY(store.appendCareConsent(kAssigned, "video", 0, "granted", "2024-01-02", "form"));
        QVERIFY(!store.appendCareConsent(kAssigned, "video", 0, "withdrawn", "2024-01-02", "form"));
        QVERIFY(store.saveNoteTemplate(0, 0, "Dan's", textIn("summary", "x")));
        QVERIFY(!store.archiveNoteTemplate(99, 1));
        signIn(kAdmin);
        QVERIFY(store.archiveNoteTemplate(1, 1));
        const Rows trail = store.auditTrail(0, 200);
        QStringList seen;
        // The trail comes newest first, so it is walked backwards to compare it in the order of
        // the calls.
        for (auto it = trail.crbegin(); it != trail.crend(); ++it)
            seen << QStringList({(*it)["action"].toString(), (*it)["actor"].toString(), (*it)["object_id"].toString(), (*it)["patient"].toString()})
                        .join('|');
        // Two account saves from workspace() and six accepted changes. The bootstrap of the first
        // account leaves no entry, and accounts and templates have an empty patient.
        QCOMPARE(seen, QStringList({"user_save|Ada Admin|2|", "user_save|Ada Admin|3|",
                                    "care_goal_save|Tom Therapist|1|Assigned", "care_goal_save|Ada Admin|1|Assigned",
                                    "care_observation|Dan Colleague|1|Assigned", "care_permission|Dan Colleague|1|Assigned",
                                    "note_template_save|Dan Colleague|1|", "note_template_archive|Ada Admin|1|"}));
        // Details in the order of entry: none for the two accounts, goal versions 1 and 2, none
        // for the observation, then the permission, and template versions 1 and 2.
        QCOMPARE(query(db, "SELECT group_concat(detail, ',') FROM (SELECT detail FROM clinic_audit ORDER BY id)"),
                 QString(",,1,2,,video:granted,1,2"));
    }
};

// Provides a main() with a core application and no GUI. The include below is needed because a
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstClinicCare)
#include "tst_cliniccare.moc"
