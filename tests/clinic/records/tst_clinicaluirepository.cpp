/*
 * Tests the repository behind the clinical patient windows against real SQLite files: patient
 * records, links to recorded sessions, history, analysis results, the audit table, the log and
 * access rights. initTestCase builds one seeded database, init gives each test or data row a fresh
 * copy of it, and cleanup checks that copy's integrity. The tests act through the repository and
 * then read the tables back with a separate SQL helper, so a wrong return value and a wrong row
 * both show. Whether rights apply depends on the process-wide Clinic state, which starts switched
 * off and which a test turns on through clinicOn.
 */
#include "analysis/SessionDeepAnalysisEngine.h"
#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "clinic/store/Store.h"
#include "clinical/processing/ClinicalProcessor.h"
#include "clinical/processing/ClinicalSchema.h"
#include "clinic/records/ClinicalUiRepository.h"
#include "tests/support/SqliteTool.h"

#include "../../analysis/RecordedSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <functional>

using TestSupport::query;

namespace {

// The values are the ids of the clinic_users rows that initTestCase inserts, so the two must
// change together. Nobody is 0, an id that no row has.
enum Account { Nobody = 0, Admin = 1, Tom = 2 };

// Refusals are compared with this exact text, so a changed wording in the repository has to be
// changed here too.
const QString kDenied = QStringLiteral("You do not have permission to perform this operation.");

// Runs statements for their effect and drops the output. It changes the tables behind the
// repository's back, which lets a test set up states the repository has no method for.
void sql(const QString& db, const QString& text)
{
    TestSupport::sqlTool(db, text);
}

// Sets the three names and leaves the other fields at the record's defaults, so a test states just
// the values it is about.
ClinicalPatientRecord person(const QString& display, const QString& first = QString(), const QString& last = QString())
{
    ClinicalPatientRecord r;
    r.display_name = display;
    r.first_name = first;
    r.last_name = last;
    return r;
}

}

// The seeded workspace is recorded through the saver and the HRV engine, then
// processed by the clinical processor and the deep analysis, as at the end of
// a real session; each test works on its own copy.
class TstClinicalUiRepository : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The seeded database. Tests change their own copy and leave this one as it is, since later
    // copies are taken from it.
    QString m_golden;
    // The copy that belongs to the running test; init points it at a new file before each test or
    // data row.
    QString m_db;
    // Numbers the copies. QFile::copy refuses to overwrite an existing file, so each copy needs a
    // name of its own.
    int m_copies = 0;
    // Anna's recordings: two processed and analysed, one left unprocessed.
    int m_sessionA = 0, m_sessionB = 0, m_sessionC = 0;
    // Row id in the customer table that the recordings belong to. m_patient is the clinical
    // patient linked to it through legacy_customer_id.
    int m_customer = 0;
    int m_patient = 0;

    // Replaces the process-wide identity with one that carries just the id, then has a store on
    // the test's copy run its authentication step. No password is involved, and the result of that
    // step is not looked at.
    void signInAs(int id)
    {
        Clinic::identity = Clinic::Identity{id, QString(), QString()};
        Clinic::Store store(m_db);
        store.authenticated();
    }

    // The database path is set before signing in, so the rights are looked up in the same copy the
    // repository works on. cleanup switches the clinic off again.
    void clinicOn(int account)
    {
        Clinic::enabled = true;
        Clinic::database = m_db;
        signInAs(account);
    }

    // The log lies in the workspace folder and not beside a database copy, so it gathers lines
    // from all tests run so far. That is why the tests look for text in it and do not compare the
    // whole. A log that can't be opened gives an empty string.
    QString logText() const
    {
        QFile file(m_dir.filePath(QStringLiteral("clinical_ui.log")));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    // Maps a recording's id to the id of its clinical row. Text that is no number turns into 0,
    // which is no valid row id.
    int clinicalSession(int legacy) const
    {
        return query(m_db, QString("SELECT clinical_session_id FROM clinical_sessions WHERE legacy_session_id=%1").arg(legacy)).toInt();
    }

    // A second process that holds the write lock ("immediate") or every lock
    // ("exclusive") of the database for the given time.
    QProcess* holdLock(const QString& mode, double seconds)
    {
        // The test object owns the process, so callers need not delete it. They do have to wait
        // for it to finish, or the lock reaches into the steps that follow.
        auto* process = new QProcess(this);
        // The echoes and the sleep feed one sqlite3 process through a pipe, so the transaction
        // stays open until the sleep ends and COMMIT arrives. The UPDATE writes each name back
        // unchanged, which leaves the data as it was. The path is passed as the shell's $0 and not
        // pasted into the script, so it needs no escaping.
        process->start(QStringLiteral("sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("(echo 'BEGIN %1; UPDATE clinic_users SET name=name;'; echo 'SELECT 1;'; sleep %2; "
                                       "echo 'COMMIT;') | sqlite3 \"$0\"")
                            .arg(mode)
                            .arg(seconds),
                        m_db});
        // waitForReadyRead watches the current read channel, so a message on standard error is not
        // mistaken for the "1".
        process->setReadChannel(QProcess::StandardOutput);
        // The "1" of the SELECT says the lock is taken.
        if (!process->waitForReadyRead(10000))
            qFatal("the lock holder did not start");
        return process;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to be set before the first repository is used, because logText expects the log in
        // this folder.
        QCoreApplication::instance()->setProperty("workspaceRoot", m_dir.path());
        const QString folder = m_dir.filePath(QStringLiteral("seed"));
        // 320 seconds leaves a margin over the 300 that the history test demands as the least
        // duration.
        const AnalysisTest::Recorded a = AnalysisTest::recordSession(folder, 320.0, QStringLiteral("Anna Seeded"));
        const AnalysisTest::Recorded b = AnalysisTest::recordSession(folder, 320.0, QStringLiteral("Anna Seeded"));
        QVERIFY(a.sessionId > 0 && b.sessionId > 0);
        m_golden = a.databasePath;
        m_sessionA = a.sessionId;
        m_sessionB = b.sessionId;
        m_customer = a.customerId;
        // The two recordings are a day apart, as a patient's sessions are.
        sql(m_golden, QString("UPDATE sessions SET time=time-86400 WHERE id=%1").arg(m_sessionA));
        QString error;
        // The schemas come first, since the processor and the analysis below write their results
        // into these tables.
        QVERIFY2(EnsureClinicalDatabaseReady(m_golden, a.workingFolder, &error), qPrintable(error));
        QVERIFY2(SessionPostAnalysisSchemaManager::EnsureSchema(m_golden, &error), qPrintable(error));
        {
            // The inner block closes the store before the processor and the analysis open the same
            // file.
            Clinic::Store store(m_golden);
            QVERIFY2(store.initialize(), qPrintable(store.error));
        }
        // The older recording goes first, as in real use, so A's results already exist when B is
        // compared with the session before it. For each session the clinical processing comes
        // before the deep analysis.
        for (int session : {m_sessionA, m_sessionB}) {
            ClinicalProcessor processor(m_golden.toStdWString(), a.workingFolder.toStdWString());
            QVERIFY(processor.ProcessSessionEndSafe(session));
            QVERIFY2(SessionDeepAnalysisEngine(m_golden, a.workingFolder).AnalyzeSession(session, error), qPrintable(error));
        }
        // Recorded after the loop on purpose: neither the processor nor the analysis runs for it,
        // so it has a sessions row but no clinical_sessions row. The expected counts of two
        // processed sessions in many tests rest on this.
        const AnalysisTest::Recorded c = AnalysisTest::recordSession(folder, 60.0, QStringLiteral("Anna Seeded"));
        QVERIFY(c.sessionId > 0);
        m_sessionC = c.sessionId;
        // One hour ahead makes this recording clearly newer than B, so the order in the history
        // does not depend on how fast the seeding ran.
        sql(m_golden, QString("UPDATE sessions SET time=time+3600 WHERE id=%1").arg(m_sessionC));
        // The salts and hashes are mere fillers, as the tests sign in by id. The ids have to match
        // the Account values.
        sql(m_golden, "INSERT INTO clinic_users(id,name,login,salt,password_hash,role,active) VALUES"
                      "(1,'Ada Admin','ada','00','00','admin',1),(2,'Tom Therapist','tom','00','00','therapist',1)");
        // The patient row was made while the recordings were processed, so it is found through its
        // link to the customer.
        m_patient = query(m_golden, QString("SELECT patient_id FROM patients WHERE legacy_customer_id=%1").arg(m_customer)).toInt();
        QVERIFY(m_patient > 0);
    }

    // Qt Test calls this before each test function and again for each data row. With the clinic
    // off and an empty identity, a test that does not call clinicOn runs without access rights.
    void init()
    {
        m_db = m_dir.filePath(QStringLiteral("copy%1.db").arg(++m_copies));
        QVERIFY(QFile::copy(m_golden, m_db));
        Clinic::enabled = false;
        Clinic::database = m_db;
        Clinic::identity = Clinic::Identity{};
    }

    // Runs after a failed test as well, so the process-wide state does not leak into the next one.
    // The integrity check also covers the tests in which another process held a lock on the file.
    void cleanup()
    {
        Clinic::enabled = false;
        Clinic::identity = Clinic::Identity{};
        QCOMPARE(query(m_db, "PRAGMA integrity_check"), QString("ok"));
    }

    void openingNeverCreatesTheFile()
    {
        // The folder in this path does not exist either. The error has to name the path, both in
        // lastError and in the log.
        const QString missing = m_dir.filePath(QStringLiteral("missing/Orvane.db"));
        ClinicalUiRepository repository(missing);
        QVERIFY(!repository.isOpen());
        QCOMPARE(repository.lastError(), QString("Failed to open clinical UI database: %1").arg(missing));
        QVERIFY(!QFile::exists(missing));
        // A repository that failed to open can still be asked; it answers with an empty list.
        QVERIFY(repository.loadPatients("", "all").isEmpty());
        QVERIFY(logText().contains(QString("Failed to open clinical UI database: %1").arg(missing)));
    }

    void olderDatabaseWithoutArchivedAt()
    {
        // Takes the copy back to a table layout without this column; the seeded file keeps it, as
        // the last check of this test shows.
        sql(m_db, "ALTER TABLE patients DROP COLUMN archived_at");
        ClinicalUiRepository repository(m_db);
        QVERIFY(!repository.hasArchivedAt());
        ClinicalPatientRecord record = person("Old Schema");
        QString summary;
        // Mended: the insert leaves the absent column out instead of failing.
        QVERIFY2(repository.createPatient(record, summary), qPrintable(repository.lastError()));
        QVERIFY(repository.archivePatient(record.patient_id, summary));
        QCOMPARE(query(m_db, QString("SELECT status FROM patients WHERE patient_id=%1").arg(record.patient_id)), QString("archived"));
        QVERIFY(repository.restorePatient(record.patient_id, summary));
        // Each write raises the version by one: 1 from the insert, 2 from the archiving and 3 from
        // the restoring.
        QCOMPARE(query(m_db, QString("SELECT status,record_version FROM patients WHERE patient_id=%1").arg(record.patient_id)),
                 QString("active|3"));
        QVERIFY(ClinicalUiRepository(m_golden).hasArchivedAt());
    }

    void patientListSearchFilterAndOrder()
    {
        ClinicalUiRepository repository(m_db);
        QString summary;
        QMap<QString, int> ids;
        for (const QString& name : QStringList{"Anna", "JOANNE", "bob", "Bob", "Carl", "Dora"}) {
            ClinicalPatientRecord r = person(name);
            // No name of this patient contains "ann", so a hit on Carl proves that the search also
            // covers the e-mail address and ignores case.
            if (name == "Carl")
                r.email = "hANNah@example.org";
            QVERIFY(repository.createPatient(r, summary));
            ids[name] = r.patient_id;
        }
        QVERIFY(repository.archivePatient(ids["Dora"], summary));
        // Written directly into the table, because a patient created through the repository
        // without a status becomes active.
        sql(m_db, QString("UPDATE patients SET status=NULL WHERE patient_id=%1").arg(ids["Bob"]));

        // Gives the names in the order of the list, so each comparison below checks the filter and
        // the sorting at once.
        auto names = [&](const QString& search, const QString& status) {
            QStringList out;
            for (const ClinicalPatientListItem& item : repository.loadPatients(search, status))
                out << item.display_name;
            return out;
        };
        // The search text is trimmed and matched anywhere in a field without regard to case: " ann
        // " finds JOANNE in the middle of the name and Carl through "hANNah".
        QCOMPARE(names(" ann ", "all"), (QStringList{"Anna", "Anna Seeded", "Carl", "JOANNE"}));
        // A search of blanks is no search, and the status filter is trimmed and ignores case.
        QCOMPARE(names("   ", " Archived "), QStringList{"Dora"});
        // NULL status counts as active; bob and Bob keep the order of their ids.
        QCOMPARE(names("b", "active"), (QStringList{"bob", "Bob"}));
        QVERIFY(!names("", "ACTIVE").contains("Dora"));
        // An empty status is not the same as "all": it matches nothing.
        QVERIFY(names("", "").isEmpty());
        // The search is bound: a quote is text, while "_" and "%" keep their LIKE meaning.
        ClinicalPatientRecord quoted = person("O'Brien");
        QVERIFY(repository.createPatient(quoted, summary));
        QCOMPARE(names("o'b", "all"), QStringList{"O'Brien"});
        QCOMPARE(names("') OR 1=1 --", "all"), QStringList());
        // As a LIKE pattern "_" stands for any one character, so it matches each patient with at
        // least one character in a searched field, which here is the whole list.
        QCOMPARE(names("_", "all").size(), names("", "all").size());
        QVERIFY(names("", "inactive").isEmpty());

        const QList<ClinicalPatientListItem> seeded = repository.loadPatients("Seeded", "all");
        QCOMPARE(seeded.size(), 1);
        // Three recordings exist, but the unprocessed one does not count. The last session date is
        // likewise that of B, although C is later.
        QCOMPARE(seeded.first().total_sessions, 2);
        QCOMPARE(seeded.first().last_session_date,
                 query(m_db, QString("SELECT date(time,'unixepoch') FROM sessions WHERE id=%1").arg(m_sessionB)));
        QVERIFY(!seeded.first().overall_progress_class.isEmpty());
        // The search finds both "Anna" and "Anna Seeded", and the shorter name sorts first, so
        // first() is the new patient without sessions.
        const ClinicalPatientListItem anna = repository.loadPatients("Anna", "all").first();
        QCOMPARE(anna.total_sessions, 0);
        QVERIFY(anna.last_session_date.isEmpty() && anna.overall_progress_class.isEmpty());
    }

    // The rights go into the list query once per list; its rows are exactly
    // those the check per patient allows, for every kind of account.
    void listRightsInQueryEqualPerPatientCheck_data()
    {
        QTest::addColumn<int>("account");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("search");
        // Ids 3, 4 and 5 are inserted by the test itself into its copy. Id 99 has no row at all
        // and plays an account deleted while signed in.
        const QList<QPair<const char*, int>> accounts{{"admin", Admin},   {"therapist", Tom},   {"other therapist", 3},
                                                      {"inactive therapist", 4}, {"inactive admin", 5}, {"nobody", Nobody},
                                                      {"removed account", 99}};
        // Seven accounts, three status filters and two searches give 42 rows, each on its own copy
        // of the database.
        for (const auto& [name, id] : accounts)
            for (const char* status : {"all", "active", "archived"})
                for (const char* search : {"", "Rights"})
                    QTest::addRow("%s %s '%s'", name, status, search) << id << QString(status) << QString(search);
    }

    void listRightsInQueryEqualPerPatientCheck()
    {
        QFETCH(int, account);
        QFETCH(QString, status);
        QFETCH(QString, search);
        // Accounts 4 and 5 have a proper role but are switched off, so role and activity are
        // tested apart from each other.
        sql(m_db, "INSERT INTO clinic_users(id,name,login,salt,password_hash,role,active) VALUES"
                  "(3,'Ivy','ivy','00','00','therapist',1),(4,'Rex','rex','00','00','therapist',0),"
                  "(5,'Max','max','00','00','admin',0)");
        // Assigned to Tom, no longer to Tom, to Ivy, archived with Tom, to
        // nobody, archived with nobody, and to Tom and the inactive Rex.
        sql(m_db, "INSERT INTO patients(patient_id,first_name,display_name,status) VALUES"
                  "(901,'a','Rights One','active'),(902,'b','Rights Two','active'),(903,'c','Rights Three','inactive'),"
                  "(904,'d','Rights Four','archived'),(905,'e','Rights Five','inactive'),(906,'f','Rights Six','archived'),"
                  "(907,'g','Seven','active')");
        // The third value says whether the assignment is in force: 902 has a row for Tom but with
        // 0. 905 and 906 have no row. Patient 907 is called "Seven", so the search for "Rights"
        // leaves it out.
        sql(m_db, "INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) VALUES"
                  "(901,2,1,1),(902,2,0,1),(903,3,1,1),(904,2,1,0),(907,2,1,0),(907,4,1,1)");
        sql(m_db, QString("INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) VALUES(%1,3,1,1)").arg(m_patient));

        ClinicalUiRepository repository(m_db);
        // Read while the clinic is still off, so this is the full list without rights and the base
        // for the check per patient.
        QList<int> everyone;
        for (const ClinicalPatientListItem& item : repository.loadPatients(search, status))
            everyone << item.patient_id;
        // Keeps the comparison from passing on an empty list. The smallest case is "archived" with
        // "Rights", which finds exactly 904 and 906.
        QVERIFY(everyone.size() >= 2);
        // Signs in the administrator just to switch the clinic on and set its database; the
        // identity is replaced before each check below.
        clinicOn(Admin);
        QList<int> checked;
        for (const int id : everyone) {
            // The check per patient signs a removed account out, as the list does.
            Clinic::identity = Clinic::Identity{account, QString(), QString()};
            if (Clinic::canPatient(id))
                checked << id;
        }
        // Set once more, because the last check in the loop may have cleared the identity of a
        // removed account.
        Clinic::identity = Clinic::Identity{account, QString(), QString()};
        QList<int> listed;
        for (const ClinicalPatientListItem& item : repository.loadPatients(search, status))
            listed << item.patient_id;
        // Compares order as well as content: adding the rights to the query must not disturb the
        // sorting.
        QCOMPARE(listed, checked);
        if (account == Admin)
            QCOMPARE(listed, everyone);
        if (account == Nobody || account == 4 || account == 5 || account == 99)
            QVERIFY(listed.isEmpty());
    }

    // The report's one read of all its sessions gives the records and the
    // refusals of the read per session.
    void intelligenceInOneReadEqualsOneByOne_data()
    {
        QTest::addColumn<bool>("clinic");
        QTest::addColumn<int>("account");
        QTest::addColumn<bool>("assigned");
        // Without the clinic, account and assignment play no part; the row shows that all
        // recordings can be read then.
        QTest::newRow("clinic off") << false << int(Nobody) << false;
        QTest::newRow("admin") << true << int(Admin) << false;
        QTest::newRow("assigned therapist") << true << int(Tom) << true;
        QTest::newRow("unassigned therapist") << true << int(Tom) << false;
        QTest::newRow("nobody") << true << int(Nobody) << false;
    }

    void intelligenceInOneReadEqualsOneByOne()
    {
        QFETCH(bool, clinic);
        QFETCH(int, account);
        QFETCH(bool, assigned);
        if (assigned)
            sql(m_db, QString("INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) VALUES(%1,2,1,1)").arg(m_patient));
        // The assignment above is written first, so the rights are already in place when the
        // account signs in.
        if (clinic)
            clinicOn(account);
        ClinicalUiRepository repository(m_db);
        // A processed, an unprocessed (no clinical row) and a missing session.
        const QList<int> ids{m_sessionA, m_sessionB, m_sessionC, 987654};
        QHash<int, ClinicalSessionIntelligenceRecord> one;
        for (const int id : ids) {
            // A new record for each id, so that no value of the session before can pass for a
            // value that was read.
            ClinicalSessionIntelligenceRecord r;
            if (repository.loadSessionIntelligence(id, r))
                one.insert(id, r);
        }
        QHash<int, ClinicalSessionIntelligenceRecord> all;
        const bool read = repository.loadSessionIntelligence(ids, all);
        // The joint read succeeds for a therapist without the assignment too and just returns no
        // records. It fails as a whole when nobody is signed in.
        QCOMPARE(read, !clinic || account != Nobody);
        QCOMPARE(all.keys().size(), one.keys().size());
        for (auto it = one.cbegin(); it != one.cend(); ++it) {
            QVERIFY(all.contains(it.key()));
            const ClinicalSessionIntelligenceRecord& r = all.value(it.key());
            QCOMPARE(r.legacy_session_id, it->legacy_session_id);
            QCOMPARE(r.has_intelligence, it->has_intelligence);
            QCOMPARE(r.session_score_total, it->session_score_total);
            QCOMPARE(r.session_confidence_label, it->session_confidence_label);
            QCOMPARE(r.summary_json, it->summary_json);
            QCOMPARE(r.vs_previous_resp_regularity_delta, it->vs_previous_resp_regularity_delta);
        }
        // With the clinic off A, B and C are read and the missing id is not, which makes 3. With
        // the clinic on C drops out, as it has no clinical row to check rights by, which leaves 2
        // for those allowed and 0 for the others.
        QCOMPARE(one.size(), !clinic ? 3 : account == Admin || assigned ? 2 : 0);
    }

    void patientRecord()
    {
        ClinicalUiRepository repository(m_db);
        ClinicalPatientRecord record;
        QVERIFY(repository.loadPatient(m_patient, record));
        QCOMPARE(record.legacy_customer_id, m_customer);
        QCOMPARE(record.total_sessions, 2);
        QCOMPARE(record.display_name, QString("Anna Seeded"));
        QVERIFY(!record.overall_progress_class.isEmpty());
        QVERIFY(record.record_version >= 1);

        ClinicalPatientRecord fresh = person("No Link");
        QString summary;
        QVERIFY(repository.createPatient(fresh, summary));
        ClinicalPatientRecord loaded;
        QVERIFY(repository.loadPatient(fresh.patient_id, loaded));
        // -1 stands for a patient without a linked customer, so a caller tests for a value above 0
        // before using the id.
        QCOMPARE(loaded.legacy_customer_id, -1);

        // Starts from a filled record to show that a failed load leaves the caller's patient id in
        // place.
        ClinicalPatientRecord untouched = loaded;
        QVERIFY(!repository.loadPatient(99999, untouched));
        QCOMPARE(untouched.patient_id, loaded.patient_id);
        QCOMPARE(repository.lastError(), QString("Patient 99999 was not found in the clinical database."));
    }

    void createPatient()
    {
        ClinicalUiRepository repository(m_db);
        // The display name is blank although a first name is given. The summary then says
        // "(unnamed)" and does not fall back on "Zed".
        ClinicalPatientRecord r = person("  ", "Zed", "");
        r.status = " ";
        r.consent_status = "";
        r.mobile_phone = "  ";
        QString summary;
        QVERIFY(repository.createPatient(r, summary));
        QCOMPARE(summary, QString("Created patient '(unnamed)' with status 'active'."));
        QCOMPARE(r.record_version, 1);
        // quote() prints NULL as a word, which tells a missing value from an empty text. So a
        // blank phone number is seen to be stored as NULL, while blank status and consent get
        // their defaults "active" and "unknown".
        QCOMPARE(query(m_db, QString("SELECT status,consent_status,display_name,quote(mobile_phone),quote(date_of_birth),"
                                     "created_by,record_version,quote(archived_at) FROM patients WHERE patient_id=%1")
                                 .arg(r.patient_id)),
                 QString("active|unknown||NULL|NULL|ClinicalPatientDetailsWindow|1|NULL"));
        // With the clinic off there is no account to assign the patient to.
        QCOMPARE(query(m_db, QString("SELECT count(*) FROM clinic_assignments WHERE patient_id=%1").arg(r.patient_id)), QString("0"));

        clinicOn(Tom);
        ClinicalPatientRecord mine = person("Tom's Patient");
        QVERIFY(repository.createPatient(mine, summary));
        // The creating therapist gets an active, primary assignment. Without it the patient would
        // be out of reach for the person who just entered it.
        QCOMPARE(query(m_db, QString("SELECT user_id,active,is_primary FROM clinic_assignments WHERE patient_id=%1").arg(mine.patient_id)),
                 QString("2|1|1"));
        QCOMPARE(query(m_db, QString("SELECT created_by FROM patients WHERE patient_id=%1").arg(mine.patient_id)), QString("2"));
        // The creator sees the new patient at once.
        QCOMPARE(repository.loadPatients("Tom's", "all").size(), 1);

        // A failing assignment insert takes the patient row back with it.
        sql(m_db, "CREATE TRIGGER refuse_assignment BEFORE INSERT ON clinic_assignments BEGIN SELECT RAISE(ABORT,'no'); END;");
        const QString before = query(m_db, "SELECT count(*) FROM patients");
        ClinicalPatientRecord lost = person("Rolled Back");
        QVERIFY(!repository.createPatient(lost, summary));
        QCOMPARE(repository.lastError(), QString("Failed to create a new patient."));
        QCOMPARE(query(m_db, "SELECT count(*) FROM patients"), before);
        sql(m_db, "DROP TRIGGER refuse_assignment");

        // The trigger is gone by now, so this refusal comes from the missing account alone. The
        // unchanged count shows that nothing was written before the check.
        signInAs(Nobody);
        QVERIFY(!repository.createPatient(lost, summary));
        QCOMPARE(repository.lastError(), kDenied);
        QCOMPARE(query(m_db, "SELECT count(*) FROM patients"), before);
    }

    void updatePatient()
    {
        ClinicalUiRepository repository(m_db);
        clinicOn(Tom);
        ClinicalPatientRecord created = person("Upd Ate");
        QString summary;
        QVERIFY(repository.createPatient(created, summary));
        ClinicalPatientRecord loaded;
        QVERIFY(repository.loadPatient(created.patient_id, loaded));
        ClinicalPatientRecord edited = loaded;
        edited.email = "u@example.org";
        edited.mobile_phone = "555";
        // Takes the record as loaded and the record as edited; the summary names the fields in
        // which the two differ. Its order is fixed by the repository: mobile_phone comes before
        // email although the e-mail was set first here.
        QVERIFY(repository.updatePatient(loaded, edited, summary));
        QCOMPARE(summary, QString("Updated fields: mobile_phone, email"));
        QVERIFY(repository.updatePatient(edited, edited, summary));
        QCOMPARE(summary, QString("No patient master fields changed."));
        // The version is 3 after one insert and two updates, so an update without changed fields
        // counts as well. updated_by holds Tom's account id.
        QCOMPARE(query(m_db, QString("SELECT record_version,updated_by FROM patients WHERE patient_id=%1").arg(created.patient_id)),
                 QString("3|2"));

        // A therapist may not change the status; the reason is given.
        edited.status = "inactive";
        // The refusal concerns the status alone: Tom is assigned to this patient and has saved
        // other fields above.
        QVERIFY(!repository.updatePatient(loaded, edited, summary));
        QCOMPARE(repository.lastError(), QString("Only a clinic administrator can change a patient's status."));
        signInAs(Admin);
        // The summary compares the two records passed in and not the stored row: phone number and
        // e-mail are listed again although an earlier update already saved them.
        QVERIFY(repository.updatePatient(loaded, edited, summary));
        QCOMPARE(summary, QString("Updated fields: status, mobile_phone, email"));

        // Mended: an id that matches no row is a failure, so no audit row follows.
        Clinic::enabled = false;
        ClinicalPatientRecord ghost = loaded;
        ghost.patient_id = 99999;
        QVERIFY(!repository.updatePatient(ghost, ghost, summary));
        QCOMPARE(repository.lastError(), QString("Failed to save patient 99999."));
    }

    void legacyCustomerLink_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("customer");
        // The names for the new customer are tried in order: the trimmed display name, then first
        // and last name, then a text with the patient id. Here "x" and "y" must not appear.
        QTest::newRow("display name") << " Lin Display " << "x" << "y" << "Lin Display";
        // The last name is a blank, so the result must not end in a space.
        QTest::newRow("first name only") << "" << "Ann" << " " << "Ann";
        // The marker is filled in by the test, because the patient id is not known until the
        // patient has been created.
        QTest::newRow("no names") << "" << "" << "" << "Patient %1";
    }

    void legacyCustomerLink()
    {
        QFETCH(QString, display);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, customer);
        ClinicalUiRepository repository(m_db);
        ClinicalPatientRecord r = person(display, first, last);
        QString summary;
        QVERIFY(repository.createPatient(r, summary));
        QVERIFY(repository.ensureLegacyCustomerLink(r));
        QVERIFY(r.legacy_customer_id > 0);
        // arg() is applied only where the expected text has a marker, since Qt prints a warning
        // when there is none to replace. The columns of a row come back joined by "|".
        QCOMPARE(query(m_db, QString("SELECT name,note FROM customer WHERE id=%1").arg(r.legacy_customer_id)),
                 (customer.contains('%') ? customer.arg(r.patient_id) : customer) + QString("|Auto-linked from clinical patient %1.").arg(r.patient_id));
        QCOMPARE(query(m_db, QString("SELECT patient_id,mapping_confidence,mapping_notes FROM legacy_customer_mapping "
                                     "WHERE legacy_customer_id=%1").arg(r.legacy_customer_id)),
                 QString("%1|confirmed|Auto-created for session start.").arg(r.patient_id));
        // Version 2 shows that the link is counted as one change after the insert. With the clinic
        // off updated_by names the module instead of an account.
        QCOMPARE(query(m_db, QString("SELECT legacy_customer_id,record_version,updated_by FROM patients WHERE patient_id=%1").arg(r.patient_id)),
                 QString("%1|2|ClinicalUiRepository").arg(r.legacy_customer_id));

        // Linking again, also from a copy read before the first link, writes nothing.
        const QString customers = query(m_db, "SELECT count(*) FROM customer");
        QVERIFY(repository.ensureLegacyCustomerLink(r));
        // The copy claims to have no customer, as one held by another window would. The link is
        // therefore taken from the table and put into the copy; relying on the record would create
        // a second customer.
        ClinicalPatientRecord stale = r;
        stale.legacy_customer_id = -1;
        QVERIFY(repository.ensureLegacyCustomerLink(stale));
        QCOMPARE(stale.legacy_customer_id, r.legacy_customer_id);
        QCOMPARE(query(m_db, "SELECT count(*) FROM customer"), customers);

        // A record that was never saved has no usable patient id, so it is refused before a
        // customer row is written.
        ClinicalPatientRecord invalid;
        QVERIFY(!repository.ensureLegacyCustomerLink(invalid));
        QCOMPARE(repository.lastError(), QString("Cannot create a session customer link for an invalid patient."));
    }

    void archiveRestoreAndAudit()
    {
        ClinicalUiRepository repository(m_db);
        ClinicalPatientRecord r = person("Arch Ive");
        QString summary;
        QVERIFY(repository.createPatient(r, summary));
        // The action is trimmed, and the blank source at the end is replaced by the repository's
        // own name, as the row read back below shows.
        QVERIFY(repository.insertAuditLog(r.patient_id, " create ", summary, " "));
        QVERIFY(repository.archivePatient(r.patient_id, summary));
        QCOMPARE(summary, QString("Archived patient and preserved clinical history."));
        QVERIFY(!query(m_db, QString("SELECT archived_at FROM patients WHERE patient_id=%1").arg(r.patient_id)).isEmpty());
        QVERIFY(repository.restorePatient(r.patient_id, summary));
        QCOMPARE(summary, QString("Restored patient to active status."));
        // Restoring clears the archive time again; quote() makes the NULL visible.
        QCOMPARE(query(m_db, QString("SELECT status,quote(archived_at),updated_by FROM patients WHERE patient_id=%1").arg(r.patient_id)),
                 QString("active|NULL|ClinicalCustomersWindow"));
        // No WHERE is needed, because this test has written just one audit row so far. Archiving
        // and restoring add none themselves: the audit entry is left to the caller.
        QCOMPARE(query(m_db, QString("SELECT entity_type,entity_id,action_type,source_module,source_host,app_version,quote(performed_by),"
                                     "change_summary FROM audit_log")),
                 QString("patients|%1|create|ClinicalUiRepository|localhost|Orvane_Mac|NULL|Created patient 'Arch Ive' with status 'active'.")
                     .arg(r.patient_id));
        // The time is stored in UTC with whole seconds, in a form whose text order is also its
        // order in time.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")
                    .match(query(m_db, "SELECT performed_at FROM audit_log")).hasMatch());

        // Mended: an id that matches no row fails, so the caller writes no audit row.
        QVERIFY(!repository.archivePatient(99999, summary));
        QCOMPARE(repository.lastError(), QString("Failed to archive patient 99999."));
        QVERIFY(!repository.restorePatient(99999, summary));
        QCOMPARE(repository.lastError(), QString("Failed to restore patient 99999."));

        // With the clinic on the signed-in account is recorded as performed_by, which was NULL
        // before. An empty summary is stored as NULL.
        clinicOn(Admin);
        QVERIFY(repository.insertAuditLog(r.patient_id, "archive", "", "ClinicalCustomersWindow"));
        QCOMPARE(query(m_db, "SELECT performed_by,quote(change_summary) FROM audit_log ORDER BY audit_id DESC LIMIT 1"),
                 QString("1|NULL"));
    }

    void logHoldsNoPatientData()
    {
        ClinicalUiRepository repository(m_db);
        // The names are unusual enough that finding them in the log can mean nothing but a leak.
        // Create, update, link and search each get a chance to write them.
        ClinicalPatientRecord r = person("Zelda Secretname", "Zelda", "Secretname");
        r.email = "zelda@hidden.example";
        r.mobile_phone = "+1 555 0199";
        QString summary;
        QVERIFY(repository.createPatient(r, summary));
        ClinicalPatientRecord edited = r;
        edited.treatment_goal_summary = "Private goal text";
        QVERIFY(repository.updatePatient(r, edited, summary));
        QVERIFY(repository.ensureLegacyCustomerLink(r));
        repository.loadPatients("Secretname", "all");
        const QString log = logText();
        // Proves that the log was really written; without this the search for private words would
        // pass on an empty file. The row id is the one trace of the patient that is expected.
        QVERIFY(log.contains(QString("Created patient master record %1").arg(r.patient_id)));
        for (const QString& secret : QStringList{"Zelda", "Secretname", "hidden.example", "555", "Private goal"})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
        // Each entry has to be one line that starts with a UTC time, a space and some text. A line
        // break inside a message would leave a line without a time and fail here.
        const QRegularExpression line("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ \\S");
        for (const QString& l : log.split('\n', Qt::SkipEmptyParts))
            QVERIFY2(line.match(l).hasMatch(), qPrintable(l));
    }

    void logThatIsNoRegularFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("fifo") << true;
        QTest::newRow("link outside") << false;
    }

    // A FIFO would block the window for good, a link would write outside the
    // workspace: the save goes on and neither is touched.
    void logThatIsNoRegularFile()
    {
        QFETCH(bool, fifo);
        const QString log = m_dir.filePath(QStringLiteral("clinical_ui.log"));
        // Earlier tests may have left a log here, and neither mkfifo nor QFile::link replaces an
        // existing file.
        QFile::remove(log);
        // A folder of its own outside the workspace. The target file is not created, so its mere
        // existence later would show that something was written through the link.
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("elsewhere.log"));
        if (fifo) {
            // Nothing reads from this FIFO, so an ordinary open for writing would wait for a
            // reader and the test would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(log).constData(), 0600), 0);
        } else {
            QVERIFY(QFile::link(target, log));
        }
        ClinicalUiRepository repository(m_db);
        ClinicalPatientRecord r = person("Logged Patient");
        QString summary;
        QVERIFY(repository.createPatient(r, summary));
        QVERIFY(!QFile::exists(target));
        // Removes the FIFO or the link itself, so the next test finds room for a regular log in
        // the shared folder.
        QVERIFY(QFile::remove(log));
    }

    void sessionHistoryMergesClinicalAndLegacyRows()
    {
        ClinicalUiRepository repository(m_db);
        // A clinical session without a recording is listed and never merged.
        sql(m_db, QString("INSERT INTO clinical_sessions(patient_id,started_at) VALUES(%1,'2001-01-01T00:00:00Z')").arg(m_patient));
        const QList<ClinicalSessionHistoryItem> history = repository.loadSessionHistory(m_patient);
        // The four rows are C from the recordings alone, B and A each merged from a recording and
        // its clinical row, and the row added above. Without the merge A and B would be listed
        // twice.
        QCOMPARE(history.size(), 4);
        QCOMPARE(history.at(0).legacy_session_id, m_sessionC);
        // An id of 0 marks the side that is missing: no clinical row for C, no recording for the
        // row from 2001.
        QCOMPARE(history.at(0).clinical_session_id, 0);
        QVERIFY(history.at(0).overall_outcome_label.isEmpty() && !history.at(0).has_hr_data);
        QCOMPARE(history.at(1).legacy_session_id, m_sessionB);
        QCOMPARE(history.at(2).legacy_session_id, m_sessionA);
        QCOMPARE(history.at(3).legacy_session_id, 0);
        for (int i = 1; i < 3; ++i) {
            const ClinicalSessionHistoryItem& item = history.at(i);
            QCOMPARE(item.clinical_session_id, clinicalSession(item.legacy_session_id));
            // The time comes out as UTC text and agrees with the seconds stored for the recording,
            // also for A, whose time was moved back a day before it was processed.
            QCOMPARE(item.started_at,
                     query(m_db, QString("SELECT strftime('%Y-%m-%dT%H:%M:%SZ',time,'unixepoch') FROM sessions WHERE id=%1")
                                     .arg(item.legacy_session_id)));
            QCOMPARE(item.overall_outcome_label,
                     query(m_db, QString("SELECT overall_outcome_label FROM session_outcomes WHERE clinical_session_id=%1")
                                     .arg(item.clinical_session_id)));
            QVERIFY(item.has_hr_data && item.has_hrv_data && item.duration_valid);
            QVERIFY(item.duration_seconds >= 300);
        }
        for (int i = 1; i < history.size(); ++i)
            QVERIFY(history.at(i - 1).started_at >= history.at(i).started_at);

        // Without a linked customer only the clinical rows come, newest first.
        sql(m_db, QString("UPDATE patients SET legacy_customer_id=NULL WHERE patient_id=%1").arg(m_patient));
        // Three rows remain: B, A and the one from 2001. C is known through its customer only, so
        // it goes with the link.
        QCOMPARE(repository.loadSessionHistory(m_patient).size(), 3);
    }

    void sessionIntelligence()
    {
        ClinicalUiRepository repository(m_db);
        ClinicalSessionIntelligenceRecord record;
        QVERIFY(repository.loadSessionIntelligence(m_sessionA, record));
        QVERIFY(record.has_intelligence);
        QCOMPARE(record.legacy_session_id, m_sessionA);
        QCOMPARE(record.summary_short, query(m_db, QString("SELECT summary_short FROM sessions WHERE id=%1").arg(m_sessionA)));
        QVERIFY(record.session_confidence_score > 0 && record.session_confidence_score <= 1);
        QVERIFY(record.session_score_total > 0 && record.session_score_total <= 100);
        QVERIFY(!record.summary_json.isEmpty());

        // The unprocessed recording was never analysed.
        QVERIFY(repository.loadSessionIntelligence(m_sessionC, record));
        QVERIFY(!record.has_intelligence);
        QCOMPARE(record.session_score_total, 0.0);
        // A summary that is an empty JSON object between blanks is already enough for the session
        // to count as analysed.
        sql(m_db, QString("UPDATE sessions SET summary_json=' {} ' WHERE id=%1").arg(m_sessionC));
        QVERIFY(repository.loadSessionIntelligence(m_sessionC, record));
        QVERIFY(record.has_intelligence);

        QVERIFY(!repository.loadSessionIntelligence(99999, record));
        QCOMPARE(repository.lastError(), QString("Session intelligence for legacy session 99999 was not found."));
        // An id of 0 is turned down without setting a new error, so lastError still holds the text
        // of the call before.
        QVERIFY(!repository.loadSessionIntelligence(0, record));
        QCOMPARE(repository.lastError(), QString("Session intelligence for legacy session 99999 was not found."));

        // With the clinic on, a recording without a clinical row has no intelligence for anybody.
        clinicOn(Admin);
        QVERIFY(!repository.loadSessionIntelligence(m_sessionC, record));
        QCOMPARE(repository.lastError(), kDenied);
        // The refusal before applies to that one session; the same repository goes on answering
        // for A.
        QVERIFY(repository.loadSessionIntelligence(m_sessionA, record));
    }

    void recommendationsAndRuleFirings()
    {
        ClinicalUiRepository repository(m_db);
        const int cs = clinicalSession(m_sessionB);
        const QList<ClinicalRecommendationItem> processed = repository.loadRecommendations(cs);
        QVERIFY(!processed.isEmpty());
        // Equal counts show that the list leaves out none of the stored recommendations.
        QCOMPARE(processed.size(), query(m_db, QString("SELECT count(*) FROM session_recommendations WHERE clinical_session_id=%1").arg(cs)).toInt());
        QVERIFY(!repository.loadRuleFirings(cs).isEmpty());

        // A single arg() call fills in all the "%1" markers. The rows are inserted in another
        // order than the expected one, so the order of insertion can't pass for sorting.
        sql(m_db, QString("DELETE FROM session_recommendations WHERE clinical_session_id=%1;"
                          "INSERT INTO session_recommendations(clinical_session_id,recommendation_type,derived_from_ruleset,recommendation_text,"
                          "recommendation_priority,recommendation_code,created_at) VALUES"
                          "(%1,'t','r','two',2,'b','2024-01-01'),(%1,'t','r','none',NULL,'a','2024-01-01'),(%1,'t','r','one-b',1,'b','2024-01-01'),"
                          "(%1,'t','r','one-null',1,NULL,'2024-01-01'),(%1,'t','r','one-b-later',1,'b','2024-02-01');"
                          "DELETE FROM expert_rule_firings WHERE clinical_session_id=%1;"
                          "INSERT INTO expert_rule_firings(clinical_session_id,rule_code,rule_name,fired_at,engine_version) VALUES"
                          "(%1,'R2','two','2024-01-01','v'),(%1,'R1','one','','v'),(%1,'R0','zero','2024-01-01','v');")
                      .arg(cs));
        QStringList texts;
        for (const ClinicalRecommendationItem& item : repository.loadRecommendations(cs))
            texts << QString("%1:%2").arg(item.recommendation_priority).arg(item.recommendation_text);
        // Lower priority numbers come first, and a missing priority is given as 9999 and so comes
        // last. Within priority 1 the row without a code leads, and of the two rows with code "b"
        // the later one comes first.
        QCOMPARE(texts, (QStringList{"1:one-null", "1:one-b-later", "1:one-b", "2:two", "9999:none"}));
        QStringList rules;
        for (const ClinicalRuleFiringItem& item : repository.loadRuleFirings(cs))
            rules << item.rule_code + "@" + item.fired_at;
        // The firing without a time goes to the end. R0 and R2 share the same time, and R0 comes
        // first although it was inserted after R2.
        QCOMPARE(rules, (QStringList{"R0@2024-01-01", "R2@2024-01-01", "R1@"}));
        // An id of 0 or below belongs to no clinical session and gives an empty list.
        QVERIFY(repository.loadRecommendations(0).isEmpty());
        QVERIFY(repository.loadRuleFirings(-1).isEmpty());
    }

    // Every operation with the clinic on: a therapist reaches the assigned
    // patient and none other, and each refusal says why.
    void therapistReachesOnlyAssignedPatients_data()
    {
        // The operation is passed by name and turned into a call in the test, so each one is a
        // data row with its own copy of the database.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("assignedAllowed");
        for (const char* op : {"loadPatients", "loadPatient", "updatePatient", "ensureLegacyCustomerLink", "insertAuditLog",
                               "loadSessionHistory", "loadSessionIntelligence", "loadRecommendations", "loadRuleFirings"})
            QTest::newRow(op) << QString(op) << true;
        // Archive and restore are the administrator's.
        QTest::newRow("archivePatient") << QString("archivePatient") << false;
        QTest::newRow("restorePatient") << QString("restorePatient") << false;
    }

    void therapistReachesOnlyAssignedPatients()
    {
        QFETCH(QString, operation);
        QFETCH(bool, assignedAllowed);
        // Tom's patient is a copy of the seeded one, with a session of its own.
        sql(m_db, "INSERT INTO patients(first_name,display_name,legacy_customer_id) VALUES('Tim','Tim Assigned',NULL)");
        const int mine = query(m_db, "SELECT max(patient_id) FROM patients").toInt();
        // Moves the clinical row of A, with its results, to Tom's patient. B stays with the seeded
        // patient, so both patients have something to be found and an empty list can be read as a
        // refusal.
        sql(m_db, QString("UPDATE clinical_sessions SET patient_id=%1 WHERE legacy_session_id=%2").arg(mine).arg(m_sessionA));
        sql(m_db, QString("INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) VALUES(%1,2,1,1)").arg(mine));
        const QMap<int, int> sessionOf{{mine, m_sessionA}, {m_patient, m_sessionB}};
        clinicOn(Tom);
        ClinicalUiRepository repository(m_db);

        // Turns the operation's name into a call and its outcome into one answer: true if the
        // patient was reached. Calls that return a list count as reaching the patient when the
        // list is not empty.
        const std::function<bool(int)> run = [&](int patient) -> bool {
            QString summary;
            ClinicalPatientRecord r;
            r.patient_id = patient;
            r.display_name = "X";
            const int legacy = sessionOf.value(patient);
            if (operation == "loadPatients") {
                for (const auto& item : repository.loadPatients("", "all"))
                    if (item.patient_id == patient)
                        return true;
                return false;
            }
            if (operation == "loadPatient")
                return repository.loadPatient(patient, r);
            // Passing the same record twice changes no field, so the rule that therapists may not
            // change the status does not come into play.
            if (operation == "updatePatient")
                return repository.updatePatient(r, r, summary);
            if (operation == "ensureLegacyCustomerLink")
                return repository.ensureLegacyCustomerLink(r);
            if (operation == "insertAuditLog")
                return repository.insertAuditLog(patient, "update", "x", "");
            if (operation == "loadSessionHistory")
                return !repository.loadSessionHistory(patient).isEmpty();
            if (operation == "loadSessionIntelligence") {
                ClinicalSessionIntelligenceRecord i;
                return repository.loadSessionIntelligence(legacy, i);
            }
            if (operation == "loadRecommendations")
                return !repository.loadRecommendations(clinicalSession(legacy)).isEmpty();
            if (operation == "loadRuleFirings")
                return !repository.loadRuleFirings(clinicalSession(legacy)).isEmpty();
            if (operation == "archivePatient")
                return repository.archivePatient(patient, summary);
            if (operation == "restorePatient")
                return repository.restorePatient(patient, summary);
            // A misspelt name in the data must not return false, as that would look like a refusal
            // that worked.
            qFatal("unknown operation");
        };
        // The state of the three tables that the writing operations touch, taken before the
        // refused call. Comparing it afterwards shows that a refusal writes nothing.
        const QString before = TestSupport::sqlTool(m_db, "SELECT * FROM patients; SELECT * FROM audit_log; SELECT * FROM customer;");
        QCOMPARE(run(m_patient), false);
        // The list does not refuse; it leaves out patients the account may not see, so there is no
        // error to compare.
        if (operation != "loadPatients")
            QCOMPARE(repository.lastError(), kDenied);
        QCOMPARE(TestSupport::sqlTool(m_db, "SELECT * FROM patients; SELECT * FROM audit_log; SELECT * FROM customer;"), before);
        // Comes after the comparison with the snapshot, because a permitted call may change these
        // tables.
        QCOMPARE(run(mine), assignedAllowed);

        // The administrator reaches both.
        signInAs(Admin);
        QVERIFY(run(m_patient));
    }

    void busyDatabaseIsWaitedFor()
    {
        ClinicalUiRepository repository(m_db);
        ClinicalPatientRecord r = person("Waiting");
        QString summary;
        // holdLock returns once the lock is taken, so the writing below is sure to meet it.
        QProcess* writer = holdLock("IMMEDIATE", 1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY2(repository.createPatient(r, summary), qPrintable(repository.lastError()));
        // The lock lasts about a second, part of which may be gone before the timer starts. 300 ms
        // leaves room for that and still shows that the call waited and did not slip past the
        // lock.
        QVERIFY(timer.elapsed() >= 300);
        // The first holder has to be gone before the second one starts, or the two would compete
        // for the same file.
        QVERIFY(writer->waitForFinished(10000));

        // Readers wait for an exclusive lock too.
        writer = holdLock("EXCLUSIVE", 1);
        timer.restart();
        QVERIFY(!repository.loadPatients("Waiting", "all").isEmpty());
        QVERIFY(timer.elapsed() >= 300);
        QVERIFY(writer->waitForFinished(10000));
    }

    void unfinishedReadIsAnError()
    {
        ClinicalUiRepository repository(m_db);
        // The lock has to outlast the waiting time of both reads below together. If it ended
        // earlier, the second read would succeed and the test would fail.
        QProcess* writer = holdLock("EXCLUSIVE", 11);
        QVERIFY(repository.loadPatients("", "all").isEmpty());
        // An empty list alone would look like a clinic without patients; the error text is what
        // tells a caller that the read was cut short.
        QCOMPARE(repository.lastError(), QString("The clinical records could not be read completely. Please try again."));
        QVERIFY(repository.loadSessionHistory(m_patient).isEmpty());
        QCOMPARE(repository.lastError(), QString("The clinical records could not be read completely. Please try again."));
        QVERIFY(writer->waitForFinished(10000));
        // Once the lock is released the same repository reads again, so an interrupted read does
        // not leave it unusable.
        QVERIFY(!repository.loadPatients("", "all").isEmpty());
    }
};

// Creates a QCoreApplication without a display, which initTestCase needs for its workspaceRoot
// property. The moc include below belongs to it, because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TstClinicalUiRepository)
#include "tst_clinicaluirepository.moc"
