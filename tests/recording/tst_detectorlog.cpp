/*
 * Tests DetectorLog and the SQLite layer below it on a real database file, from table creation to
 * locking and concurrent use. Many tests write through the object and check with the sqlite3
 * helper, or insert with the helper and read through the object, so one side's mistake is not
 * hidden by the same mistake on the other. Beats have several read paths; there the parser that
 * works on row text serves as the reference for the typed read, which in turn is the reference for
 * the read in parts. All tests share one temporary folder, which init empties before each of them.
 */
#include "recording/DetectorLog.h"
#include "recording/SQLlite.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <thread>

namespace {

std::wstring W(const QString& s) { return s.toStdWString(); }

// Works outside the object under test, so it sees committed data only. Columns come back joined by
// a vertical bar, and the newline at the end is trimmed.
QString Sql(const QString& db, const QString& statement)
{
    return QString::fromUtf8(TestSupport::sqlite3(db, statement)).trimmed();
}

// A plausible live beat whose HRV values all differ, so that two columns swapped on the way to the
// database or back show up in a byte comparison.
IBIHRVPackage SampleBeat()
{
    IBIHRVPackage beat;
    std::memset(&beat, 0, sizeof(beat));
    beat.t1 = 833;
    beat.t2 = 200;
    beat.t3 = 400;
    beat.t4 = 500;
    beat.s = 1200;
    beat.p1 = 800;
    beat.v = 300;
    beat.p2 = 350;
    beat.hr = 72;
    beat.epoch_time = 120;
    // The HRV block is filled as 32 slots of four bytes, starting at mean_rr_epoch. Slots 6 and 7
    // are the nn50 pair, which is stored as integers and gets 16 and 17; the others are floats.
    float* values = reinterpret_cast<float*>(reinterpret_cast<unsigned char*>(&beat) + offsetof(IBIHRVPackage, mean_rr_epoch));
    for (int i = 0; i < 32; ++i) {
        if (i == 6 || i == 7) {
            const int32_t count = 10 + i;
            std::memcpy(values + i, &count, 4);
        } else {
            // Slot 0 gets 0.126 and slot 31 gets 4.001. The added 0.001 gives values that binary
            // floats cannot hold exactly, so a lossy trip through the database would change their
            // bits.
            const float value = 0.125f * static_cast<float>(i + 1) + 0.001f;
            std::memcpy(values + i, &value, 4);
        }
    }
    return beat;
}

// A second connection that takes the database's exclusive lock and gives it
// back after holdMs on a thread of its own.
class LockHolder
{
public:
    // The lock is taken before the thread starts, so it is already held when the constructor
    // returns. Callers have to check locked(), because a failure to get it is not reported
    // otherwise.
    LockHolder(const QString& db, int holdMs)
    {
        // The connection is opened and closed on the caller's thread but commits on the holder's
        // own thread, hence the serialized mode.
        sqlite3_open_v2(db.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
        // Exclusive, because a plain write transaction would still let readers in, and the tests
        // need reads to be refused as well.
        m_locked = sqlite3_exec(m_db, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr) == SQLITE_OK;
        m_thread = std::thread([this, holdMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            sqlite3_exec(m_db, "COMMIT;", nullptr, nullptr, nullptr);
        });
    }
    // Blocks until the lock has been given back. Once a holder has gone out of scope the database
    // is free, and the checks that follow can read it.
    ~LockHolder()
    {
        m_thread.join();
        sqlite3_close(m_db);
    }
    bool locked() const { return m_locked; }

private:
    sqlite3* m_db = nullptr;
    bool m_locked = false;
    std::thread m_thread;
};

}

class TstDetectorLog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString dbPath() const { return m_dir.filePath(QStringLiteral("Orvane.db")); }

private slots:
    void init()
    {
        QFile::remove(dbPath());
        // This also removes the folder itself, so it is made again below. Journals or databases
        // left by an earlier row would otherwise decide the next one: a single import journal
        // keeps a DetectorLog from becoming ready.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void createsDatabaseAndLegacyTables()
    {
        {
            DetectorLog log(W(dbPath()));
            QVERIFY(log.IsReady());
        }
        QVERIFY(QFile::exists(dbPath()));
        // Sorting by rowid lists the tables in the order of their creation, so that order is part
        // of the check. SQLite adds sqlite_sequence by itself for AUTOINCREMENT keys, so it is
        // left out.
        QCOMPARE(Sql(dbPath(), "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master "
                               "WHERE type='table' AND name <> 'sqlite_sequence' ORDER BY rowid);"),
                 QStringLiteral("customer,sessions,rawpacket,pulse,resp,sessionquestions,sessionanswers,"
                                "questions,questionsset,questionsinset,options"));
        const QString pulse = Sql(dbPath(), "SELECT group_concat(name || ':' || type, ',') FROM pragma_table_info('pulse');");
        QVERIFY(pulse.startsWith("id:INTEGER,sessionID:INTEGER,time:INTEGER,t1:INTEGER,t2:INTEGER,t3:INTEGER,"
                                 "t4:INTEGER,s:INTEGER,p1:INTEGER,p2:INTEGER,v:INTEGER,hr:INTEGER,hr_raw:INTEGER,"
                                 "iterval:INTEGER,spo2:INTEGER,epoch_time:INTEGER,fake:INTEGER,mean_rr_epoch:REAL,"));
        QVERIFY(pulse.contains("nn50_epoch:INTEGER,nn50_total:INTEGER,vlf_peak_epoch:REAL"));
        QVERIFY(pulse.endsWith("hf_power_nu_epoch:REAL,hf_power_nu_total:REAL"));
        // 48 commas mean 49 columns: the 17 from id to fake and the 32 HRV values.
        QCOMPARE(pulse.count(','), 48);
        QCOMPARE(Sql(dbPath(), "SELECT group_concat(name, ',') FROM pragma_table_info('rawpacket');"),
                 QStringLiteral("id,sessionID,time,bvp,gsr,temp,resp,resp2,bheg,pressure,key"));
        QCOMPARE(Sql(dbPath(), "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    void reopeningKeepsRowsAndAddedColumns()
    {
        {
            DetectorLog log(W(dbPath()));
            QVERIFY(log.AddCustomer(L"Dana", L"note"));
            QVERIFY(log.StartNewSession(1) > 0);
        }
        // A column the object does not know, with a value in it, stands for a database extended
        // elsewhere. Reopening must neither rebuild the table nor touch its rows.
        Sql(dbPath(), "ALTER TABLE sessions ADD COLUMN analysis_score REAL; UPDATE sessions SET analysis_score=3.5;");
        const QString before = Sql(dbPath(), "SELECT * FROM customer; SELECT * FROM sessions;");
        {
            DetectorLog log(W(dbPath()));
        }
        QCOMPARE(Sql(dbPath(), "SELECT * FROM customer; SELECT * FROM sessions;"), before);
    }

    void options()
    {
        DetectorLog log(W(dbPath()));
        // The preset value shows that looking up a missing option leaves the caller's variable
        // alone, so a caller can put its default there first.
        int value = 77;
        QVERIFY(!log.GetOption(L"UserID", value));
        QCOMPARE(value, 77);
        QVERIFY(log.SetOption(L"UserID", 5));
        QVERIFY(log.SetOption(L"UserID", 9));
        QVERIFY(log.GetOption(L"UserID", value));
        QCOMPARE(value, 9);
        // Setting an option again has to replace its row; a second row would leave it open which
        // value is read.
        QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM options WHERE name='UserID';"), QStringLiteral("1"));
        QVERIFY(log.SetOption(L"import_length_12", 3600));
        QVERIFY(log.GetOption(L"import_length_12", value));
        QCOMPARE(value, 3600);
    }

    void customers()
    {
        DetectorLog log(W(dbPath()));
        // The name closes a quoted string and adds a statement of its own. It has to come back
        // unchanged as plain data, with the table still there.
        const std::wstring hostile = L"x'); DROP TABLE customer; --";
        const std::wstring unicode = L"\u05D3\u05E0\u05D4 \U0001F600 \u00E9";
        QVERIFY(log.AddCustomer(L"Dana", L""));
        QVERIFY(log.AddCustomer(hostile, L"n1"));
        QVERIFY(log.AddCustomer(unicode, L"\u0645\u0644\u0627\u062D\u0638\u0629"));
        QVERIFY(log.AddCustomer(L"Dana", L"second"));

        // The vectors start with one entry because GetCustomers appends to them. That entry shifts
        // the results by one, so index 2 is customer 2 and index 3 is customer 3.
        std::vector<int> ids{42};
        std::vector<std::wstring> names{L"kept"};
        std::vector<std::wstring> notes{L"kept"};
        QVERIFY(log.GetCustomers(ids, names, notes));
        QCOMPARE(ids, (std::vector<int>{42, 1, 2, 3, 4}));
        QVERIFY(names[2] == hostile);
        QVERIFY(names[3] == unicode);
        QVERIFY(notes[3] == L"\u0645\u0644\u0627\u062D\u0638\u0629");

        // Two customers are called Dana, and the lower id wins. The match is on the whole name and
        // on case: neither "dana" nor "Dan" is found.
        QCOMPARE(log.FindCustomer(L"Dana"), 1);
        QCOMPARE(log.FindCustomer(L"dana"), -1);
        QCOMPARE(log.FindCustomer(L"Dan"), -1);
        QCOMPARE(log.FindCustomer(unicode), 3);
        QCOMPARE(Sql(dbPath(), "SELECT name FROM customer WHERE id=3;"), QString::fromStdWString(unicode));

        std::wstring name = L"untouched";
        std::wstring note = L"untouched";
        QVERIFY(!log.GetCustomerName(99, name, note));
        QVERIFY(name == L"untouched");
        QVERIFY(log.UpdateCustomer(2, L"Rina", L"changed"));
        QVERIFY(log.GetCustomerName(2, name, note));
        QVERIFY(name == L"Rina" && note == L"changed");

        // A session outlives its customer and keeps the removed customer's id, so code that lists
        // sessions has to cope with an id that has no customer row.
        const int session = log.StartNewSession(2);
        QVERIFY(log.RemoveCustomer(2));
        int customer = 0;
        int start = 0;
        QVERIFY(log.GetSession(session, customer, start));
        QCOMPARE(customer, 2);
        QCOMPARE(log.FindCustomer(L"Rina"), -1);
    }

    void nullValuesReadAsEmpty()
    {
        DetectorLog log(W(dbPath()));
        Sql(dbPath(), "INSERT INTO customer (name, note) VALUES ('NoNote', NULL);");
        // The note starts as "x", so an empty result proves that the NULL was read and written
        // out, not skipped.
        std::wstring name, note = L"x";
        QVERIFY(log.GetCustomerName(1, name, note));
        QVERIFY(name == L"NoNote" && note.empty());
    }

    void questionsAndSets()
    {
        DetectorLog log(W(dbPath()));
        QVERIFY(log.AddQuestion(L"Calm?", true, L"green", L"yn", 1, 30));
        QVERIFY(log.AddQuestion(L"Tense?", false, L"red", L"yn", 2, 0));
        QVERIFY(log.AddQuestion(L"Warm?", false, L"blue", L"yn", 3, 10));
        QVERIFY(log.AddQuestionsSet(L"Morning"));
        QVERIFY(log.AddQuestionsSet(L"Evening"));
        QVERIFY(log.AddQuestionToSet(1, 1, 10));
        QVERIFY(log.AddQuestionToSet(1, 2, 20));
        QVERIFY(log.AddQuestionToSet(1, 3, 30));
        QVERIFY(log.AddQuestionToSet(2, 2, 5));

        std::wstring text, color, type;
        bool bad = false;
        int sn = 0, timer = 0;
        QVERIFY(log.GetQuestionName(1, text, bad, color, type, sn, timer));
        QVERIFY(text == L"Calm?" && bad && color == L"green" && type == L"yn");
        QCOMPARE(sn, 1);
        QCOMPARE(timer, 30);
        QVERIFY(log.UpdateQuestion(1, L"Calm now?", false, L"teal", L"y", 7, 8));
        QVERIFY(log.GetQuestionName(1, text, bad, color, type, sn, timer));
        QVERIFY(text == L"Calm now?" && !bad && color == L"teal" && type == L"y");
        QCOMPARE(sn, 7);
        QCOMPARE(timer, 8);

        // Swapping two members exchanges their places; levels stay with the rows.
        QVERIFY(log.SwapQuestionsInSet(1, 1, 3));
        std::vector<int> questions, levels;
        QVERIFY(log.GetQuestionsForSet(1, questions, levels));
        QCOMPARE(questions, (std::vector<int>{3, 2, 1}));
        QCOMPARE(levels, (std::vector<int>{10, 20, 30}));
        // With one member only, that member takes the other id.
        QVERIFY(log.SwapQuestionsInSet(2, 2, 1));
        questions.clear();
        levels.clear();
        QVERIFY(log.GetQuestionsForSet(2, questions, levels));
        QCOMPARE(questions, (std::vector<int>{1}));

        // Question 1 is by now a member of both sets, and removing it has to clear both. Question
        // 3 is then the last member of set 1 and goes with the set's membership rows, while the
        // question itself stays, as the list {2, 3} below shows.
        QVERIFY(log.RemoveQuestionFromSet(1, 2));
        QVERIFY(log.RemoveQuestion(1));
        QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM questionsinset WHERE question=1;"), QStringLiteral("0"));
        QVERIFY(log.RemoveQuestionsSet(1));
        QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM questionsinset WHERE questionset=1;"), QStringLiteral("0"));

        std::vector<int> ids, sns, timers;
        std::vector<std::wstring> texts, colors, types;
        std::vector<bool> flags;
        QVERIFY(log.GetQuestions(ids, texts, flags, colors, types, sns, timers));
        QCOMPARE(ids, (std::vector<int>{2, 3}));
        std::vector<int> setIds;
        std::vector<std::wstring> setNames;
        QVERIFY(log.GetQuestionsSet(setIds, setNames));
        QCOMPARE(setIds, (std::vector<int>{2}));
        QVERIFY(setNames[0] == L"Evening");
    }

    void sessionQuestionsAndAnswers()
    {
        DetectorLog log(W(dbPath()));
        // Neither session 4 nor question 2 exists in this fresh database. The inserts are expected
        // to succeed all the same, so these tables do not enforce references.
        QVERIFY(log.InsertSessionQuestion(4, 100, 2, 5, 6));
        QVERIFY(log.InsertSessionAnswer(4, 110, 2, true, 10));
        QCOMPARE(Sql(dbPath(), "SELECT sessionID, time, question, timetoask, timesincelastanswer FROM sessionquestions;"),
                 QStringLiteral("4|100|2|5|6"));
        QCOMPARE(Sql(dbPath(), "SELECT sessionID, time, question, answer, timetoanswer FROM sessionanswers;"),
                 QStringLiteral("4|110|2|1|10"));
    }

    void sessionIdsAreNeverReused()
    {
        DetectorLog log(W(dbPath()));
        // Taken before the first session starts, so that the start time of session 3 can be held
        // between two clock readings instead of being compared with an exact second.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(log.StartNewSession(3), 1);
        QCOMPARE(log.StartNewSession(3), 2);
        // Session 2 holds the highest id when it is removed. A plain row id would hand out 2
        // again; the next session has to get 3. This matters because beats stay behind when their
        // session is removed, and a reused id would pick up the old beats.
        QVERIFY(log.RemoveSession(2));
        QCOMPARE(log.StartNewSession(4), 3);
        int customer = 0, start = 0;
        QVERIFY(log.GetSession(3, customer, start));
        QCOMPARE(customer, 4);
        QVERIFY(start >= before && start <= QDateTime::currentSecsSinceEpoch());
        QVERIFY(log.SetSessionTime(3, 1700000000));
        QVERIFY(log.GetSession(3, customer, start));
        QCOMPARE(start, 1700000000);
        customer = -5;
        QVERIFY(!log.GetSession(2, customer, start));
        QCOMPARE(customer, -5);
    }

    void removingSessionKeepsItsBeats()
    {
        DetectorLog log(W(dbPath()));
        const int id = log.StartNewSession(1);
        QVERIFY(log.InserHRVPackage(id, 50, 72, 50, SampleBeat()));
        QVERIFY(log.RemoveSession(id));
        std::vector<HRVGraphPacket> beats;
        QVERIFY(log.GetHRVPackages(id, beats));
        QCOMPARE(beats.size(), size_t(1));
    }

    void pendingImportJournalKeepsObjectNotReady_data()
    {
        QTest::addColumn<QString>("journalFolder");
        QTest::newRow("workspace folder") << QString();
        QTest::newRow("sessions folder") << QStringLiteral("sessions");
    }
    void pendingImportJournalKeepsObjectNotReady()
    {
        QFETCH(QString, journalFolder);
        // An empty name gives the temporary folder itself, so the first row puts the journal
        // beside the database and the second puts it in the sessions folder.
        const QString folder = m_dir.filePath(journalFolder);
        QDir().mkpath(folder);
        QVERIFY(TestSupport::writeFile(folder + "/.ov-import-1b4e28ba-2fa1-11d2-883f-0016d3cca427.journal", "{}"));
        DetectorLog log(W(dbPath()));
        QVERIFY(!log.IsReady());
        // While an import is pending no session may start: the answer is -1 and no row is written.
        QCOMPARE(log.StartNewSession(1), -1);
        QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM sessions;"), QStringLiteral("0"));
        // A folder without journals settles at once.
        QVERIFY(log.RecoverPendingImports(W(m_dir.filePath("elsewhere/"))));
        QVERIFY(log.IsReady());
    }

    void unopenableDatabaseFailsEveryOperation()
    {
        // SQLite creates a missing database file but not missing folders, so this open fails. The
        // object still exists, and its calls have to answer with a failure instead of using the
        // null connection.
        DetectorLog log(W(m_dir.filePath("missing/folder/Orvane.db")));
        QVERIFY(log.Activator().Connection() == nullptr);
        std::vector<int> ids;
        std::vector<std::wstring> names, notes;
        QVERIFY(!log.GetCustomers(ids, names, notes));
        QVERIFY(ids.empty());
        QCOMPARE(log.FindCustomer(L"Dana"), -1);
        // The answer here is 0, while a pending import gives -1. Row ids start at 1, so callers
        // have to treat zero and below as no session.
        QCOMPARE(log.StartNewSession(1), 0);
        QVERIFY(!log.AddCustomer(L"Dana", L""));
        QVERIFY(!log.InserHRVPackage(1, 1, 1, 1, SampleBeat()));
        int value = 3;
        QVERIFY(!log.GetOption(L"UserID", value));
        QCOMPARE(value, 3);
    }

    void liveBeatRoundTrip()
    {
        DetectorLog log(W(dbPath()));
        IBIHRVPackage beat = SampleBeat();
        // The later beat is inserted first and the one at 120 second, so the order of the result
        // shows that the read sorts by time. The beat of session 8 has to stay out of it.
        QVERIFY(log.InserHRVPackage(7, 3000, 71, 3000, beat));
        IBIHRVPackage early = SampleBeat();
        // The read derives p1_inverse as 20 / p1, since the table has no column for it. A p1 of 0
        // has to give 0 instead of a division by zero; 800 gives 0.025.
        early.p1 = 0;
        early.fake = 1;
        QVERIFY(log.InserHRVPackage(7, 120, 30, 120, early));
        QVERIFY(log.InserHRVPackage(8, 10, 30, 10, early));

        QCOMPARE(Sql(dbPath(), "SELECT time, hr_raw, iterval, epoch_time, fake FROM pulse WHERE time=3000;"),
                 QStringLiteral("3000|71|3000|120|0"));

        std::vector<HRVGraphPacket> beats;
        QVERIFY(log.GetHRVPackages(7, beats));
        QCOMPARE(beats.size(), size_t(2));
        // Packed fields are copied out: QCOMPARE binds references.
        const int firstTime = beats[0].time;
        const float firstInverse = beats[0].p1_inverse;
        QCOMPARE(firstTime, 120);
        QCOMPARE(int(beats[0].fake), 1);
        QCOMPARE(firstInverse, 0.0f);
        const HRVGraphPacket& b = beats[1];
        const int time = b.time;
        const int iterval = b.iterval;
        QCOMPARE(time, 3000);
        QCOMPARE(iterval, 3000);
        QCOMPARE(int(b.fake), 0);
        QCOMPARE(int(b.t1), 833);
        QCOMPARE(int(b.t2), 200);
        QCOMPARE(int(b.t3), 400);
        QCOMPARE(int(b.t4), 500);
        QCOMPARE(int(b.s), 1200);
        QCOMPARE(int(b.p1), 800);
        QCOMPARE(int(b.v), 300);
        QCOMPARE(int(b.p2), 350);
        QCOMPARE(int(b.hr), 72);
        QCOMPARE(int(b.hr_raw), 71);
        const float inverse = b.p1_inverse;
        QCOMPARE(inverse, static_cast<float>(20.0 / 800));
        // The HRV block is the same 128 bytes in both records.
        QVERIFY(std::memcmp(reinterpret_cast<const unsigned char*>(&b) + offsetof(HRVGraphPacket, mean_rr_epoch),
                            reinterpret_cast<const unsigned char*>(&beat) + offsetof(IBIHRVPackage, mean_rr_epoch), 128) == 0);
        const unsigned char zeros[12] = {};
        QVERIFY(std::memcmp(b.reserved1, zeros, 4) == 0);
        QVERIFY(std::memcmp(b.reserved2, zeros, 12) == 0);
    }

    void valuesThatAreNoNumberStoreZero()
    {
        DetectorLog log(W(dbPath()));
        IBIHRVPackage beat = SampleBeat();
        // SQLite turns a NaN into NULL when it is bound, so zero has to be stored in its place.
        // The query asks for typeof to tell a real 0.0 from a NULL.
        beat.sdnn_total = std::numeric_limits<float>::quiet_NaN();
        beat.rmssd_total = std::numeric_limits<float>::quiet_NaN();
        beat.lf_power_total = std::numeric_limits<float>::infinity();
        QVERIFY(log.InserHRVPackage(1, 50, 72, 50, beat));
        QCOMPARE(Sql(dbPath(), "SELECT typeof(sdnn_total), sdnn_total, rmssd_total, lf_power_total FROM pulse;"),
                 QStringLiteral("real|0.0|0.0|0.0"));
    }

    void importedBeatRoundTrip()
    {
        DetectorLog log(W(dbPath()));
        HRVGraphPacket in;
        std::memset(&in, 0, sizeof(in));
        in.time = 4200;
        in.iterval = 4150;
        in.fake = 1;
        in.t1 = 1;
        in.t2 = 2;
        in.t3 = 3;
        in.t4 = 4;
        in.s = 5;
        in.p1 = 6;
        in.v = 7;
        in.p2 = 8;
        // The largest value of an unsigned 16-bit field; a signed conversion on the way would
        // bring back -1.
        in.hr = 65535;
        in.hr_raw = 9;
        in.spo2 = 97;
        in.mean_rr_total = 0.8333f;
        in.nn50_total = 12;
        in.hf_power_nu_total = 55.5f;
        // Set to what the read computes from p1 = 6, because the comparison at the end covers the
        // whole record, derived and reserved fields included.
        in.p1_inverse = static_cast<float>(20.0 / 6);
        QVERIFY(log.InsertImportedHRVPackage(3, in));
        QCOMPARE(Sql(dbPath(), "SELECT epoch_time FROM pulse;"), QStringLiteral("0"));
        std::vector<HRVGraphPacket> out;
        QVERIFY(log.GetHRVPackages(3, out));
        QCOMPARE(out.size(), size_t(1));
        QVERIFY(std::memcmp(&in, &out[0], sizeof(in)) == 0);
    }

    void sessionWithoutBeatsReadsEmpty()
    {
        DetectorLog log(W(dbPath()));
        std::vector<HRVGraphPacket> beats;
        QVERIFY(log.GetHRVPackages(99, beats));
        QVERIFY(beats.empty());
    }

    void legacyRawRows()
    {
        DetectorLog log(W(dbPath()));
        // Times are inserted as 2, then 1, to show the sorting. The values 70000 and 321 are too
        // large for their packet fields, which keep the low bits: 70000 - 65536 = 4464 and 321 -
        // 256 = 65.
        Sql(dbPath(), "INSERT INTO rawpacket (sessionID, time, bvp, gsr, temp, resp, resp2, bheg, pressure, key) "
                      "VALUES (5, 2, 70000, 2, 3, 4, 5, 6, 7, 321), (5, 1, 11, 12, 13, 14, 15, 16, 17, 65), "
                      "(6, 0, 1, 1, 1, 1, 1, 1, 1, 1);");
        std::vector<int> times;
        std::vector<GraphPacket> packets;
        QVERIFY(log.GetRawPackages(5, times, packets));
        QCOMPARE(times, (std::vector<int>{1, 2}));
        QCOMPARE(int(packets[0].bvp), 11);
        QCOMPARE(int(packets[0].bpheg), 16);
        QCOMPARE(int(packets[0].pres), 17);
        QCOMPARE(int(packets[0].key), 65);
        // These packet fields have no column in the old table and have to read as zero, not as
        // leftover memory.
        QCOMPARE(int(packets[0].pres2) + packets[0].pres3 + packets[0].res1 + packets[0].res2 + packets[0].co2, 0);
        QCOMPARE(int(packets[0].format), 0);
        QCOMPARE(int(packets[1].bvp), 70000 & 0xffff);
        QCOMPARE(int(packets[1].key), 321 & 0xff);
    }

    void readerCapAndNullFirstColumn()
    {
        DetectorLog log(W(dbPath()));
        Sql(dbPath(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                      "INSERT INTO options (name, value) SELECT 'k', i FROM n;");
        BaseActivator& db = log.Activator();
        // The row left in the vector has to be gone after the read: this reader replaces the
        // contents, while the customer list appends.
        SqlRows rows{{L"stale"}};
        QVERIFY(db.ExecPreparedQueryAndReadData(db.PrepareQuery(L"SELECT value FROM options ORDER BY id"), rows, 250));
        // A cap of 250 lets 251 rows through, because the read stops once the cap has been passed.
        // Callers can use the extra row to notice a cut-off result. A cap of 0 gives no rows at
        // all.
        QCOMPARE(rows.size(), size_t(251));
        QVERIFY(rows.back()[0] == L"251");
        QVERIFY(db.ExecPreparedQueryAndReadData(db.PrepareQuery(L"SELECT value FROM options"), rows, 0));
        QVERIFY(rows.empty());
        QVERIFY(db.ExecPreparedQueryAndReadData(
            db.PrepareQuery(L"SELECT CASE WHEN value = 4 THEN NULL ELSE value END, NULL FROM options ORDER BY id"), rows, 250));
        // A NULL in the first column ends the read, still with success. The fourth row has it, so
        // three rows arrive. In the other columns a NULL becomes empty text.
        QCOMPARE(rows.size(), size_t(3));
        QVERIFY(rows[0][1].empty());
        // The statement names a missing table, so preparing it fails and the null result is passed
        // straight on. The reader has to answer false to that.
        QVERIFY(!db.ExecPreparedQueryAndReadData(db.PrepareQuery(L"SELECT nothing FROM nowhere"), rows, 250));
        QVERIFY(db.PrepareQuery(L"SELEC 1") == nullptr);
    }

    void parsersSkipRowsOfOtherWidths()
    {
        std::vector<int> a, b, c, d;
        std::vector<std::wstring> names, notes;
        // A customer row needs three columns. The row with two is dropped whole, so the three
        // vectors stay equally long.
        const SQLlite::CustomersParser customers{a, names, notes};
        customers({L"1", L"Dana"});
        customers({L"2", L"Rina", L""});
        QCOMPARE(a, (std::vector<int>{2}));

        a.clear();
        const SQLlite::QuestionsIndexParser pairs{a, b};
        pairs({L"7", L"1"});
        pairs({L"1", L"2", L"3", L"4"});
        pairs({L"9"});
        QCOMPARE(a, (std::vector<int>{7}));
        // The two optional vectors decide the accepted width: without them a row has two columns,
        // with them four. The four-column row skipped above is therefore taken here.
        const SQLlite::QuestionsIndexParser quads{a, b, &c, &d};
        quads({L"1", L"2", L"3", L"4"});
        QCOMPARE(a, (std::vector<int>{7, 1}));
        QCOMPARE(d, (std::vector<int>{4}));

        std::vector<HRVGraphPacket> beats;
        const SQLlite::HRVPacketsParser pulse{beats};
        // 46 columns are the time, 13 beat fields and 32 HRV values. Column 6 is p1, so 20 / 40
        // gives the inverse 0.5; column 13 is fake, where 2 is stored as 1. Empty text reads as 0.
        SqlRow row(46, L"");
        row[0] = L"600";
        row[6] = L"40";
        row[13] = L"2";
        pulse(row);
        row.pop_back();
        pulse(row);
        QCOMPARE(beats.size(), size_t(1));
        const int time = beats[0].time;
        const float inverse = beats[0].p1_inverse;
        const float meanRR = beats[0].mean_rr_total;
        QCOMPARE(time, 600);
        QCOMPARE(int(beats[0].fake), 1);
        QCOMPARE(inverse, 0.5f);
        QCOMPARE(meanRR, 0.0f);
    }

    // The beat read takes numbers in their stored types; every field must be
    // what the row parser makes of the same value's text.
    void typedBeatReadEqualsTextRead_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("integer") << "70";
        QTest::newRow("float32 value") << "0.5";
        QTest::newRow("negative float32 value") << "-1234.75";
        QTest::newRow("double no float32 holds") << "0.1";
        // Exactly halfway between 1 and the next float32, 1 + 2^-23. Both reads have to round it
        // the same way, which fails if one of them rounds through a different type.
        QTest::newRow("midpoint of two float32") << "1.000000059604644775390625";
        QTest::newRow("largest float32") << "3.4028234663852886e38";
        QTest::newRow("beyond float32") << "1e300";
        QTest::newRow("subnormal double") << "1e-310";
        QTest::newRow("negative zero") << "-0.0";
        // The literal is too large for a double, and SQLite stores it as infinity.
        QTest::newRow("infinity") << "9e999";
        QTest::newRow("minus infinity") << "-9e999";
        // SQLite keeps a fraction as REAL even in a column declared INTEGER, so the typed read
        // cannot rely on the declared type.
        QTest::newRow("real in an integer column") << "70.7";
        // The first integer a double cannot hold: going through double would give
        // 9007199254740992.
        QTest::newRow("2^53 + 1") << "9007199254740993";
        QTest::newRow("largest integer") << "9223372036854775807";
        QTest::newRow("smallest integer") << "-9223372036854775808";
        QTest::newRow("beyond int") << "4294967297";
        QTest::newRow("text with trailing letters") << "'12abc'";
        QTest::newRow("text with white space") << "' 7'";
        QTest::newRow("text with decimal comma") << "'1,5'";
        QTest::newRow("text, no number") << "'abc'";
        QTest::newRow("empty text") << "''";
        QTest::newRow("blob") << "X'3132'";
        QTest::newRow("null") << "NULL";
    }
    void typedBeatReadEqualsTextRead()
    {
        QFETCH(QString, value);
        // 45 columns in the order the row parser expects after the time: 13 beat fields and 32 HRV
        // values. The text query below relies on this order.
        const QString columns = QStringLiteral(
            "t1, t2, t3, t4, s, p1, p2, v, hr, hr_raw, iterval, spo2, fake, "
            "mean_rr_epoch, mean_rr_total, sdnn_epoch, sdnn_total, rmssd_epoch, rmssd_total, nn50_epoch, nn50_total, "
            "vlf_peak_epoch, vlf_peak_total, lf_peak_epoch, lf_peak_total, hf_peak_epoch, hf_peak_total, "
            "vlf_power_epoch, vlf_power_total, lf_power_epoch, lf_power_total, hf_power_epoch, hf_power_total, "
            "vlf_power_prcnt_epoch, vlf_power_prcnt_total, lf_power_prcnt_epoch, lf_power_prcnt_total, "
            "hf_power_prcnt_epoch, hf_power_prcnt_total, lf_div_hf_prcnt_epoch, lf_div_hf_prcnt_total, "
            "lf_power_nu_epoch, lf_power_nu_total, hf_power_nu_epoch, hf_power_nu_total");
        QStringList values;
        for (int i = 0; i < 45; ++i)
            values << value;
        DetectorLog log(W(dbPath()));
        // An ordinary beat at time 50 comes first, so the typed read meets normal column types
        // before the unusual ones at 600 and 1200.
        QVERIFY(log.InserHRVPackage(1, 50, 72, 50, SampleBeat()));
        Sql(dbPath(), QStringLiteral("INSERT INTO pulse (sessionID, time, %1) VALUES (1, 600, %2), (1, 1200, %2);")
                          .arg(columns, values.join(QLatin1Char(','))));

        std::vector<HRVGraphPacket> texts;
        const SQLlite::HRVPacketsParser parse{texts};
        BaseActivator& db = log.Activator();
        Sqlite::Statement statement;
        QVERIFY(db.Prepare(QStringLiteral("SELECT time, %1 FROM pulse WHERE sessionID=1 ORDER BY time ASC;")
                               .arg(columns).toStdWString(),
                           statement));
        QVERIFY(db.ExecAndVisit(statement, 100, [&parse](const SqlRow& row) { parse(row); }));
        QCOMPARE(texts.size(), std::size_t(3));

        std::vector<HRVGraphPacket> typed;
        QVERIFY(log.GetHRVPackages(1, typed));
        std::vector<HRVGraphPacket> apart;
        QVERIFY(log.ReadSessionBeats(1, apart, [] { return true; }));
        QCOMPARE(typed.size(), texts.size());
        QCOMPARE(apart.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Compared as bytes, because == would accept -0.0 for 0.0 and would reject a NaN that
            // is the same on both sides.
            QVERIFY2(std::memcmp(&typed[i], &texts[i], sizeof(HRVGraphPacket)) == 0, qPrintable(QString::number(i)));
            QVERIFY(std::memcmp(&apart[i], &texts[i], sizeof(HRVGraphPacket)) == 0);
        }
    }

    // Rows out of time order, equal times and a time that is no integer make
    // the read sort as the database does; the result is the text read's.
    void beatRowsOutOfTimeOrder_data()
    {
        QTest::addColumn<QString>("times");
        QTest::newRow("in order") << "300,600,900";
        QTest::newRow("out of order") << "900,300,600";
        QTest::newRow("equal times") << "300,300,600,300";
        QTest::newRow("equal times, then order") << "300,300,600,900";
        QTest::newRow("a real time") << "300,450.5,600";
        QTest::newRow("a text time") << "300,'x',600";
        QTest::newRow("a NULL time") << "300,NULL,600";
        // Both large times lie above the int range, so their order has to come from the stored
        // values and not from the record's int field.
        QTest::newRow("beyond int") << "300,4294967297,4294967298";
    }
    void beatRowsOutOfTimeOrder()
    {
        QFETCH(QString, times);
        DetectorLog log(W(dbPath()));
        const QStringList list = times.split(QLatin1Char(','));
        // Each row gets its own heart rate, 60, 61 and so on. Beats with equal times can then be
        // told apart, and a different order among them fails the comparison.
        for (int i = 0; i < list.size(); ++i)
            Sql(dbPath(), QStringLiteral("INSERT INTO pulse (sessionID, time, hr, mean_rr_total) VALUES (1, %1, %2, %3);")
                              .arg(list[i]).arg(60 + i).arg(0.25 * i));
        std::vector<HRVGraphPacket> texts;
        const SQLlite::HRVPacketsParser parse{texts};
        BaseActivator& db = log.Activator();
        Sqlite::Statement statement;
        // Sorting is left to SQLite here, which places NULL before numbers and numbers before
        // text. The typed reads have to arrive at this order as well.
        QVERIFY(db.Prepare(L"SELECT time, t1,  t2, t3, t4, s, p1, p2, v, hr, hr_raw, iterval, spo2, fake, "
                           L"mean_rr_epoch, mean_rr_total, sdnn_epoch, sdnn_total, rmssd_epoch, rmssd_total, nn50_epoch, "
                           L"nn50_total, vlf_peak_epoch, vlf_peak_total, lf_peak_epoch, lf_peak_total, hf_peak_epoch, "
                           L"hf_peak_total, vlf_power_epoch, vlf_power_total, lf_power_epoch, lf_power_total, "
                           L"hf_power_epoch, hf_power_total, vlf_power_prcnt_epoch, vlf_power_prcnt_total, "
                           L"lf_power_prcnt_epoch, lf_power_prcnt_total, hf_power_prcnt_epoch, hf_power_prcnt_total, "
                           L"lf_div_hf_prcnt_epoch, lf_div_hf_prcnt_total, lf_power_nu_epoch, lf_power_nu_total, "
                           L"hf_power_nu_epoch, hf_power_nu_total FROM pulse WHERE sessionID=1 ORDER BY time ASC;",
                           statement));
        QVERIFY(db.ExecAndVisit(statement, 100, [&parse](const SqlRow& row) { parse(row); }));
        std::vector<HRVGraphPacket> typed, apart;
        QVERIFY(log.GetHRVPackages(1, typed));
        QVERIFY(log.ReadSessionBeats(1, apart, [] { return true; }));
        QCOMPARE(typed.size(), texts.size());
        QCOMPARE(apart.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QVERIFY(std::memcmp(&typed[i], &texts[i], sizeof(HRVGraphPacket)) == 0);
            QVERIFY(std::memcmp(&apart[i], &texts[i], sizeof(HRVGraphPacket)) == 0);
        }
    }

    // A table long enough to be read in parts gives the single read's rows in
    // its order: parts meet at row ids 25000, 50000 and 75000 of 100000.
    void splitBeatReadEqualsSingleRead_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("time");
        QTest::newRow("short, read whole") << 1000 << "1" << "i";
        // Together with the next row this pins the limit for splitting: 32767 rows are read whole,
        // 32768 in two parts.
        QTest::newRow("just below two parts") << 32767 << "1" << "i";
        QTest::newRow("two parts") << 32768 << "1" << "i";
        QTest::newRow("four parts") << 100000 << "1" << "i * 8";
        // Each row whose number divides by 3 goes to session 2, so row ids do not count the beats
        // of session 1.
        QTest::newRow("another session between") << 100000 << "1 + (i % 3 = 0)" << "i";
        // Row 25000, where two parts meet, lies inside a stretch of 2001 rows that belong to
        // session 2. Neither neighbour of the edge is a beat of the session being read.
        QTest::newRow("only another session at an edge")
            << 100000 << "CASE WHEN i BETWEEN 24000 AND 26000 THEN 2 ELSE 1 END" << "i";
        QTest::newRow("equal times at an edge") << 100000 << "1" << "CASE WHEN i = 25001 THEN 25000 ELSE i END";
        // Row 50001 opens the third part but has time 7, so joining the parts end to end would
        // leave it far too late. The result has to be sorted again.
        QTest::newRow("back in time at an edge") << 100000 << "1" << "CASE WHEN i = 50001 THEN 7 ELSE i END";
        QTest::newRow("back in time inside a part") << 100000 << "1" << "CASE WHEN i = 60000 THEN 7 ELSE i END";
        QTest::newRow("a real time in the last part") << 100000 << "1" << "CASE WHEN i = 99999 THEN i + 0.5 ELSE i END";
        // One beat more than the session limit: both reads have to cut off at the same place.
        QTest::newRow("beyond the cap") << int(DetectorLog::kMaxSessionBeats) + 1 << "1" << "i";
    }
    void splitBeatReadEqualsSingleRead()
    {
        QFETCH(int, rows);
        QFETCH(QString, session);
        QFETCH(QString, time);
        DetectorLog log(W(dbPath()));
        // The blank after each percent sign is needed: QString::arg would take the digits as a
        // placeholder number if they followed directly. Heart rate and s repeat with periods 200
        // and 17, so a shifted row is noticed.
        Sql(dbPath(), QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO pulse (sessionID, time, hr, s, mean_rr_total, lf_peak_total) "
                                     "SELECT %2, %3, i % 200, i % 17, i * 0.25, i % 1000 FROM n;")
                          .arg(rows)
                          .arg(session, time));
        std::vector<HRVGraphPacket> single, split;
        QVERIFY(log.GetHRVPackages(1, single));
        QVERIFY(log.ReadSessionBeats(1, split, [] { return true; }));
        // Two reads that both return nothing would otherwise pass as equal.
        QVERIFY(!single.empty());
        QCOMPARE(split.size(), single.size());
        for (std::size_t i = 0; i < single.size(); ++i)
            QVERIFY2(std::memcmp(&split[i], &single[i], sizeof(HRVGraphPacket)) == 0, qPrintable(QString::number(i)));
    }

    // A read in parts that is told to stop answers false, whichever part asks.
    void splitBeatReadStops()
    {
        DetectorLog log(W(dbPath()));
        Sql(dbPath(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                      "INSERT INTO pulse (sessionID, time, hr) SELECT 2, i, 70 FROM n;");
        std::vector<HRVGraphPacket> beats;
        int asked = 0;
        // The callback says whether to go on. It agrees the first time and refuses from the second
        // call on, so the read has to ask at least twice within 100000 rows.
        QVERIFY(!log.ReadSessionBeats(2, beats, [&asked] { return ++asked < 2; }));
        // The vector may hold part of the rows after a stop, so callers have to go by the returned
        // value and not by the contents.
        QVERIFY(beats.size() < std::size_t(100000));
    }

    // A read on its own connection that is told to stop answers false.
    void separateBeatReadStops()
    {
        DetectorLog log(W(dbPath()));
        Sql(dbPath(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                      "INSERT INTO pulse (sessionID, time, hr) SELECT 2, i, 70 FROM n;");
        std::vector<HRVGraphPacket> beats;
        // A full read first proves that the rows are there, so the short result further down is
        // due to the stop. With 10000 rows the table is below the limit for reading in parts.
        QVERIFY(log.ReadSessionBeats(2, beats, [] { return true; }));
        QCOMPARE(beats.size(), std::size_t(10000));
        beats.clear();
        int asked = 0;
        QVERIFY(!log.ReadSessionBeats(2, beats, [&asked] { return ++asked < 2; }));
        QVERIFY(beats.size() < std::size_t(10000));
    }

    void numbersFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        QTest::addColumn<double>("real");
        QTest::newRow("integer") << "72" << 72 << 72.0;
        QTest::newRow("negative") << "-15" << -15 << -15.0;
        QTest::newRow("real") << "0.8333" << 0 << 0.8333;
        // The integer reading ends at the first character that cannot belong to an integer and
        // gives 1, while the real reading takes the exponent as well.
        QTest::newRow("exponent") << "1.5e-07" << 1 << 1.5e-07;
        QTest::newRow("trailing text") << "12abc" << 12 << 12.0;
        QTest::newRow("no number") << "abc" << 0 << 0.0;
        QTest::newRow("empty") << "" << 0 << 0.0;
    }
    void numbersFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, integer);
        QFETCH(double, real);
        QCOMPARE(SQLlite::ToInt(text.toStdWString()), integer);
        QCOMPARE(SQLlite::ToDouble(text.toStdWString()), real);
    }

    // Values beyond int saturate instead of wrapping: "4294967297" once read as 1.
    void integersSaturate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        const int max = std::numeric_limits<int>::max();
        const int min = std::numeric_limits<int>::min();
        QTest::newRow("INT_MAX") << "2147483647" << max;
        QTest::newRow("INT_MAX - 1") << "2147483646" << max - 1;
        QTest::newRow("INT_MAX + 1") << "2147483648" << max;
        QTest::newRow("INT_MIN") << "-2147483648" << min;
        QTest::newRow("INT_MIN + 1") << "-2147483647" << min + 1;
        QTest::newRow("INT_MIN - 1") << "-2147483649" << min;
        QTest::newRow("2^32 + 1") << "4294967297" << max;
        QTest::newRow("-(2^32 + 1)") << "-4294967297" << min;
        // Cutting this to 32 bits would give 0, and 2^64 + 5 in the next row would give 5. Both
        // look like valid values, which is why saturation is checked well beyond the edge.
        QTest::newRow("2^32") << "4294967296" << max;
        QTest::newRow("2^64 + 5") << "18446744073709551621" << max;
        QTest::newRow("far above") << QString(60, '9') << max;
        QTest::newRow("far below") << "-" + QString(60, '9') << min;
        QTest::newRow("plus sign") << "+2147483647" << max;
        QTest::newRow("plus sign, above") << "+9999999999" << max;
        // The 40 zeros rule out telling an overflow by the number of digits.
        QTest::newRow("leading zeros") << QString(40, '0') + "2147483647" << max;
        QTest::newRow("negative zero") << "-0" << 0;
        QTest::newRow("white space first") << " \t\n 4294967297" << max;
        QTest::newRow("white space, negative") << "  -4294967297" << min;
        QTest::newRow("trailing text") << "4294967297abc" << max;
        QTest::newRow("trailing digits after text") << "12x4294967297" << 12;
        QTest::newRow("real above") << "3000000000.5" << max;
        // A digit has to follow the sign directly; otherwise the text counts as no number and
        // gives 0.
        QTest::newRow("space after sign") << "- 5" << 0;
        QTest::newRow("sign only") << "-" << 0;
        QTest::newRow("two signs") << "--5" << 0;
        QTest::newRow("white space only") << "   " << 0;
    }
    void integersSaturate()
    {
        QFETCH(QString, text);
        QFETCH(int, integer);
        QCOMPARE(SQLlite::ToInt(text.toStdWString()), integer);
    }

    // A Qt process runs in the user's C locale; a decimal comma there must not
    // turn stored REAL values into 0.
    void realValuesIgnoreDecimalComma()
    {
        QTemporaryDir locales;
        const QString target = locales.filePath("de_DE.UTF-8");
        const TestSupport::ProcessResult made = TestSupport::runProcess(
            "localedef", {"-i", "de_DE", "-f", "UTF-8", target}, QProcessEnvironment::systemEnvironment());
        if (!made.finished || !QFileInfo::exists(target))
            QSKIP("no de_DE locale source to build from");
        // LOCPATH makes the C library look for locales in the temporary folder, so no German
        // locale has to be installed. Where it cannot be built or loaded the test is skipped.
        qputenv("LOCPATH", locales.path().toUtf8());
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("locale not loadable");
        const bool comma = std::strcmp(std::localeconv()->decimal_point, ",") == 0;

        DetectorLog log(W(dbPath()));
        IBIHRVPackage beat = SampleBeat();
        beat.mean_rr_total = 0.8333f;
        QVERIFY(log.InserHRVPackage(1, 50, 72, 50, beat));
        std::vector<HRVGraphPacket> beats;
        QVERIFY(log.GetHRVPackages(1, beats));
        // Reset before the checks below, since a failing check returns at once and would leave the
        // decimal comma to the tests that follow.
        std::setlocale(LC_NUMERIC, "C");
        qunsetenv("LOCPATH");
        // Without a comma in force during the write and the read, the result would prove nothing.
        QVERIFY(comma);
        const float meanRR = beats.at(0).mean_rr_total;
        QCOMPARE(meanRR, 0.8333f);
        QCOMPARE(SQLlite::ToDouble(L"0.5"), 0.5);
    }

    void busyDatabaseIsRetried_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("succeeds");
        // A beat is tried once, however short the lock: the HRV engine keeps
        // the row and tries it again, without holding the shared connection.
        QTest::newRow("write, short lock") << 300 << true << false;
        // A read waits and tries again. It has to outlast a lock of 300 ms and give up before one
        // of 3000 ms ends, so the total waiting time lies between the two.
        QTest::newRow("read, short lock") << 300 << false << true;
        QTest::newRow("write, long lock") << 3000 << true << false;
        QTest::newRow("read, long lock") << 3000 << false << false;
    }
    void busyDatabaseIsRetried()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, write);
        QFETCH(bool, succeeds);
        DetectorLog log(W(dbPath()));
        // Stored before the lock is taken, so that a successful read has exactly one customer to
        // find.
        QVERIFY(log.AddCustomer(L"Dana", L""));
        bool result;
        {
            LockHolder holder(dbPath(), holdMs);
            QVERIFY(holder.locked());
            if (write) {
                // The two calls report the same refusal differently: this one names the lock as
                // the cause, the plain one just answers false.
                QCOMPARE(log.TryInserHRVPackage(1, 1, 1, 1, SampleBeat()), DetectorLog::PulseWrite::Busy);
                result = log.InserHRVPackage(1, 1, 1, 1, SampleBeat());
            } else {
                std::vector<int> ids;
                std::vector<std::wstring> names, notes;
                result = log.GetCustomers(ids, names, notes);
                QCOMPARE(ids.size(), result ? size_t(1) : size_t(0));
            }
        }
        QCOMPARE(result, succeeds);
        // No row of the table expects a write to succeed, so the count is 0 throughout. A 1 would
        // mean that a beat reported as refused was stored after all.
        QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM pulse;"), write && succeeds ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(Sql(dbPath(), "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    void beatInsertTellsBusyFromFailure_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("rows");
        QTest::newRow("nothing in the way") << QString() << int(DetectorLog::PulseWrite::Stored) << 1;
        QTest::newRow("refused by a trigger")
            << QString("CREATE TRIGGER refuse BEFORE INSERT ON pulse BEGIN SELECT RAISE(ABORT, 'refused'); END;")
            << int(DetectorLog::PulseWrite::Failed) << 0;
        QTest::newRow("table renamed away") << QString("ALTER TABLE pulse RENAME TO pulse_old;")
                                            << int(DetectorLog::PulseWrite::Failed) << 0;
    }
    // Only a lock held elsewhere is worth trying again; the HRV engine stops
    // its writes on anything else.
    void beatInsertTellsBusyFromFailure()
    {
        QFETCH(QString, change);
        QFETCH(int, outcome);
        QFETCH(int, rows);
        DetectorLog log(W(dbPath()));
        if (!change.isEmpty())
            Sql(dbPath(), change);
        QCOMPARE(int(log.TryInserHRVPackage(1, 50, 72, 50, SampleBeat())), outcome);
        // In each row one of the two names does not exist. Its query gives no number, which toInt
        // turns into 0, so the sum counts the beats under whichever name the table has.
        QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM pulse;").toInt() + Sql(dbPath(), "SELECT count(*) FROM pulse_old;").toInt(), rows);
        QCOMPARE(Sql(dbPath(), "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    // The HRV thread inserts pulse rows on the same connection while the GUI
    // thread starts sessions: every id handed out must be a sessions row.
    void sessionIdUnderConcurrentBeatInserts()
    {
        // SQLite keeps the last inserted row id per connection. A beat inserted between a new
        // session and the reading of its id would put a pulse row's id in its place, so the two
        // steps must not be separated.
        DetectorLog log(W(dbPath()));
        std::atomic<bool> stop{false};
        std::thread hrv([&] {
            const IBIHRVPackage beat = SampleBeat();
            for (int t = 0; !stop; ++t)
                log.InserHRVPackage(1, t, 72, t, beat);
        });
        std::vector<int> ids;
        for (int i = 0; i < 300; ++i)
            ids.push_back(log.StartNewSession(1));
        stop = true;
        hrv.join();
        const std::set<int> unique(ids.begin(), ids.end());
        QCOMPARE(unique.size(), ids.size());
        // 300 different ids with 1 as the lowest and 300 as the highest can only be 1 to 300
        // without a gap.
        QCOMPARE(*unique.begin(), 1);
        QCOMPARE(*unique.rbegin(), 300);
        // Shows that the other thread really did insert beats; without them the test would pass
        // with no concurrency at all.
        QVERIFY(Sql(dbPath(), "SELECT count(*) FROM pulse;").toInt() > 0);
        QCOMPARE(Sql(dbPath(), "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TstDetectorLog)
#include "tst_detectorlog.moc"
