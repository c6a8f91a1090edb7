/*
 * Tests the heart-rate engine from pulse samples to stored rows. Synthetic waves go in through
 * AddBVPValue, beats come back through a listener and as rows of the pulse table, and both are
 * compared with a run that nothing delays. The beat-list steps are also driven directly, with
 * hand-picked stamps and no waveform. Stamps count samples at 60 per second, so 50 samples between
 * beats mean 72 beats per minute. A session runs Clear, SetSessionID, samples, then StopSession or
 * StopAndWait, and the control calls have to drain the queue before they return.
 */
#include "hrv/HRVEngine.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "tests/support/SyntheticPulse.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

// One listener call, kept by value. NewHRV receives the package by reference, so the copy lets a
// test inspect it after the callback has returned.
struct Reported
{
    int hrRaw;
    int stamp;
    IBIHRVPackage record;
};

// Collects the announced beats from whichever thread calls the listener. In the tests it is
// declared before the engine, so it is destroyed after it and the engine's listener pointer stays
// valid for the engine's whole life.
class Recorder : public HRVNotifier
{
public:
    void NewHRV(int hrRaw, int beatStamp, IBIHRVPackage& package) override
    {
        // The sleep comes before the lock is taken. A slow listener therefore holds up only its
        // caller, and take() can still read the beats collected so far.
        if (delay.count() > 0)
            std::this_thread::sleep_for(delay);
        std::lock_guard<std::mutex> lock(mutex);
        beats.push_back(Reported{hrRaw, beatStamp, package});
    }
    // Returns a copy and leaves the list as it is. Later calls contain the earlier beats again, so
    // tests with two sessions use the first session's count as the offset of the second.
    std::vector<Reported> take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return beats;
    }
    // Read without the mutex, so set it before the first sample is fed. At 3 ms per beat, 144
    // beats keep the engine busy for at least 432 ms, long enough for samples to pile up behind
    // it.
    std::chrono::milliseconds delay{0};

private:
    std::mutex mutex;
    std::vector<Reported> beats;
};

// Reaches the beat-list steps, which normally run on the HRV thread.
class Probe : public HRVEngine
{
public:
    using HRVEngine::HRVEngine;
    using HRVEngine::AddInterval;
    using HRVEngine::AddSkippedToIntervals;
    using HRVEngine::Beats;
    using HRVEngine::ReleaseFakes;

    // Appends a real beat at the given sample stamp. The record is zeroed first, so that no field
    // the engine leaves alone holds stray memory when it is reported.
    void addBeat(unsigned stamp)
    {
        IBIHRVPackage record;
        std::memset(&record, 0, sizeof(record));
        AddInterval(record, stamp);
    }
    // Reduces the engine's beat list to pairs of stamp and fake flag, which QCOMPARE can check
    // against a literal list.
    std::vector<QPair<unsigned, int>> list() const
    {
        std::vector<QPair<unsigned, int>> out;
        for (const Interval& i : Beats())
            out.push_back({i.stamp, i.fake});
        return out;
    }
};

// Makes a wave with evenly spaced beats. At 72 beats per minute, 60 seconds give about 3600
// samples and 72 beats, 50 samples apart.
std::vector<uint16_t> Pulse(double bpm, double seconds)
{
    return TestSupport::makePulse(TestSupport::steadyIntervals(bpm, seconds), TestSupport::PulseShape()).samples;
}

// Trimming removes the line end after the last row. Single values then compare equal to plain
// strings, and a result of n rows contains n - 1 line breaks.
QString Sql(const QString& db, const QString& statement)
{
    return QString::fromUtf8(TestSupport::sqlite3(db, statement)).trimmed();
}

std::vector<int> Stamps(const std::vector<Reported>& beats)
{
    std::vector<int> out;
    for (const Reported& b : beats)
        out.push_back(b.stamp);
    return out;
}

// The stamps of a session's pulse rows, in the order they were written.
std::vector<int> RowStamps(const QString& db, int session)
{
    // Empty parts are skipped because splitting an empty result yields one empty string. That
    // would turn into a stamp of 0 and make a session without rows look as if it had one.
    std::vector<int> out;
    const QString rows = Sql(db, QStringLiteral("SELECT time FROM pulse WHERE sessionID=%1 ORDER BY id;").arg(session));
    for (const QString& row : rows.split('\n', Qt::SkipEmptyParts))
        out.push_back(row.toInt());
    return out;
}

// Every beat a session of these samples announces, from an engine that is
// given all the time it needs.
std::vector<int> AllBeats(const std::vector<uint16_t>& wave)
{
    // With no log and no listener delay, nothing but the samples decides the outcome. StopAndWait
    // drains the queue before the beats are read, which makes the list complete and usable as the
    // expected value in the tests with delays, locks or refused writes.
    Recorder recorder;
    HRVEngine engine(nullptr);
    engine.listener = &recorder;
    engine.Clear();
    engine.SetSessionID(1);
    for (uint16_t s : wave)
        engine.AddBVPValue(s);
    engine.StopAndWait();
    return Stamps(recorder.take());
}

// Every pulse row of a database, id first, as the sqlite3 tool prints them.
QString PulseRows(const QString& db)
{
    return Sql(db, "SELECT * FROM pulse ORDER BY id;");
}

// The pulse rows an engine stores for these samples under session when
// nothing stands in its way.
QString UnhinderedRows(const QString& db, const std::vector<uint16_t>& wave, int session)
{
    {
        // The inner block destroys the engine and then the log before the rows are read. The
        // result covers the whole table, ids and session ids included, so the database must be a
        // fresh one and the session number must equal the one used in the run it is compared with.
        DetectorLog log(db.toStdWString());
        HRVEngine engine(&log);
        engine.Clear();
        engine.SetSessionID(session);
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        engine.StopAndWait();
    }
    return PulseRows(db);
}

// Another program holding the database with BEGIN EXCLUSIVE until release().
class ForeignLock
{
public:
    // Starts a Python process that takes the lock and prints a word once it has it. The
    // constructor waits for that word, so when locked() is true the lock is already in force. If
    // the process ends without printing it, the wait fails and locked() stays false, which is why
    // callers check it first.
    explicit ForeignLock(const QString& db)
    {
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral("-c"),
                         QStringLiteral("import sqlite3, sys\n"
                                        "c = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=30)\n"
                                        "c.execute('BEGIN EXCLUSIVE')\n"
                                        "print('locked', flush=True)\n"
                                        "sys.stdin.read()\n"
                                        "c.execute('COMMIT')\n"),
                         db});
        while (m_process.waitForReadyRead(30000)) {
            if (m_process.readAllStandardOutput().contains("locked")) {
                m_locked = true;
                break;
            }
        }
    }
    ~ForeignLock() { release(); }
    bool locked() const { return m_locked; }
    // Closing the write channel ends the child's blocking read of its standard input, and it then
    // commits and exits. The result is true only if it ended with exit code 0 within 30 seconds. A
    // second call, such as the one from the destructor, finds the process gone and just reports
    // its exit code.
    bool release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return m_process.exitCode() == 0;
        m_process.closeWriteChannel();
        return m_process.waitForFinished(30000) && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    bool m_locked = false;
};

}

// Each test builds its own engine, and those that store rows also a log. The shared state is the
// temporary directory, which init() empties. The functions ending in _data supply the rows that
// the test of the same name fetches with QFETCH.
class TstHRVEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString dbPath() const { return m_dir.filePath(QStringLiteral("Orvane.db")); }

private slots:
    // Qt Test calls this before every test function and again for every data row. Session ids can
    // therefore repeat between tests, and no row or trigger survives from one run to the next.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path() + "/sessions");
    }

    void rounding_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("usual");
        QTest::addColumn<int>("hr");
        QTest::newRow("60 samples") << 3599.2801439712052 / 60 << 60 << 60;
        QTest::newRow("61 samples") << 3599.2801439712052 / 61 << 59 << 59;
        // 3599.28 / 47 is 76.58, which ordinary rounding takes to 77 but roundHR to 76. Together
        // with 2.5 giving 2 and 2.6 giving 3, this puts the point where roundHR starts to round up
        // above .58 and no higher than .6.
        QTest::newRow("47 samples") << 3599.2801439712052 / 47 << 77 << 76;
        QTest::newRow("half") << 2.5 << 3 << 2;
        QTest::newRow("six tenths") << 2.6 << 3 << 3;
        QTest::newRow("whole") << 4.0 << 4 << 4;
    }
    void rounding()
    {
        QFETCH(double, x);
        QFETCH(int, usual);
        QFETCH(int, hr);
        QCOMPARE(roundUsual(x), usual);
        QCOMPARE(roundHR(x), hr);
    }

    void restartMarkerMovesToNewRestart()
    {
        Probe engine(nullptr);
        // A skip to stamp 0 leaves the list empty. With no real beat in between, the skip to 420
        // replaces the marker at 300 instead of adding a second one.
        engine.AddSkippedToIntervals(0);
        QVERIFY(engine.list().empty());
        engine.AddSkippedToIntervals(300);
        engine.AddSkippedToIntervals(420);
        QCOMPARE(engine.list(), (std::vector<QPair<unsigned, int>>{{420, 1}}));
    }

    void gapIsFilledWithEvenFakes()
    {
        Probe engine(nullptr);
        engine.addBeat(100);
        engine.AddSkippedToIntervals(400);
        // The beat due at 450 lies 50 samples after the end of the gap, and that distance sets the
        // spacing of the fakes. The gap from 100 to 400 is 300 samples long, so six fakes fit and
        // the last one lands on 400.
        engine.ReleaseFakes(450);
        QCOMPARE(engine.list(), (std::vector<QPair<unsigned, int>>{
                                    {100, 0}, {150, 1}, {200, 1}, {250, 1}, {300, 1}, {350, 1}, {400, 1}}));
    }

    void shortGapMovesTheLastBeat()
    {
        Probe engine(nullptr);
        engine.addBeat(50);
        engine.addBeat(100);
        engine.AddSkippedToIntervals(120);
        // The gap of 20 samples is well under half of the next interval, 170 - 120 = 50. No fake
        // is worth keeping, so the real beat at 100 moves to 120 and keeps its flag of 0.
        engine.ReleaseFakes(170);
        QCOMPARE(engine.list(), (std::vector<QPair<unsigned, int>>{{50, 0}, {120, 0}}));
    }

    void gapOfAboutOneBeatKeepsOneFake()
    {
        Probe engine(nullptr);
        engine.addBeat(50);
        engine.addBeat(100);
        engine.AddSkippedToIntervals(140);
        // Here the gap is 40 samples against an interval of 50, close enough to one beat. The real
        // beat stays at 100 and a single fake remains at 140.
        engine.ReleaseFakes(190);
        QCOMPARE(engine.list(), (std::vector<QPair<unsigned, int>>{{50, 0}, {100, 0}, {140, 1}}));
    }

    // Entries are reported one beat late, fakes in their own rows, and every
    // row of one call carries the rate of the newest interval.
    void reportingIsOneBeatLate()
    {
        DetectorLog log(dbPath().toStdWString());
        Recorder recorder;
        Probe engine(&log);
        engine.listener = &recorder;
        engine.SetSessionID(4);
        // The marker at 120 is the first entry, and it is announced only when the beat at 170
        // arrives. The beat at 170 in turn waits for the one at 221.
        engine.AddSkippedToIntervals(120);
        engine.addBeat(170);
        QCOMPARE(recorder.take().size(), size_t(1));
        engine.addBeat(221);
        engine.AddSkippedToIntervals(400);
        // The gap from 221 to 400 is 179 samples and the next interval is 60, so three fakes
        // result, at 281, 341 and 400. The last step is 59 because the final fake has to end
        // exactly on the restart. The beat at 460 is still held back, which leaves six announced
        // entries.
        engine.ReleaseFakes(460);
        engine.addBeat(460);
        const std::vector<Reported> beats = recorder.take();
        QCOMPARE(beats.size(), size_t(6));
        const int stamps[] = {120, 170, 221, 281, 341, 400};
        const int fakes[] = {1, 0, 0, 1, 1, 1};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(beats[i].stamp, stamps[i]);
            QCOMPARE(int(beats[i].record.fake), fakes[i]);
            QCOMPARE(int(beats[i].record.time), stamps[i]);
            // The raw rate uses the entry's own interval and integer division, with the first
            // interval counted from stamp 0. So 120 gives 30, and 221 - 170 = 51 gives 70, as 3600
            // / 51 is 70.6 and the fraction is dropped.
            QCOMPARE(beats[i].hrRaw, int(3600 / (stamps[i] - (i ? stamps[i - 1] : 0))));
        }
        QCOMPARE(int(beats[0].record.hr), 72); // 3599.28 / 50
        QCOMPARE(int(beats[2].record.hr), 60); // newest interval 60
        QCOMPARE(int(beats[5].record.hr), 60);
        QCOMPARE(Sql(dbPath(), "SELECT group_concat(time || ':' || iterval || ':' || fake || ':' || hr_raw, ',') "
                               "FROM (SELECT * FROM pulse WHERE sessionID=4 ORDER BY id);"),
                 QStringLiteral("120:120:1:30,170:170:0:72,221:221:0:70,281:281:1:60,341:341:1:60,400:400:1:61"));
        // The first row has one interval: its spread is stored as 0, not as NULL.
        QCOMPARE(Sql(dbPath(), "SELECT typeof(sdnn_total) || ':' || sdnn_total || ':' || typeof(rmssd_epoch) "
                               "FROM pulse ORDER BY id LIMIT 1;"),
                 QStringLiteral("real:0.0:real"));
    }

    void samplesOutsideASessionAreDropped()
    {
        Recorder recorder;
        HRVEngine engine(nullptr);
        engine.listener = &recorder;
        const std::vector<uint16_t> wave = Pulse(72, 20);
        // Samples count only inside a session: after Clear none is open, and id 0 does not open
        // one. StopSession returns the id it closed, or -1 if there was none. StopAndWait is
        // final, so even a new session id afterwards does not make the engine accept samples.
        engine.Clear();
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        QCOMPARE(engine.GetQueueDepth(), size_t(0));
        engine.SetSessionID(0);
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        QCOMPARE(engine.GetQueueDepth(), size_t(0));
        engine.SetSessionID(2);
        QCOMPARE(engine.StopSession(), 2);
        QCOMPARE(engine.StopSession(), -1);
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        QCOMPARE(engine.GetQueueDepth(), size_t(0));
        engine.StopAndWait();
        engine.SetSessionID(3);
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        QCOMPARE(engine.GetQueueDepth(), size_t(0));
        QVERIFY(recorder.take().empty());
    }

    void steadyRhythm_data()
    {
        QTest::addColumn<int>("samplesPerBeat");
        QTest::addColumn<int>("hr");
        QTest::addColumn<int>("hrRaw");
        QTest::newRow("60 samples") << 60 << 60 << 60;
        QTest::newRow("61 samples") << 61 << 59 << 59;
        QTest::newRow("50 samples") << 50 << 72 << 72;
        QTest::newRow("47 samples") << 47 << 76 << 76;
    }
    void steadyRhythm()
    {
        QFETCH(int, samplesPerBeat);
        QFETCH(int, hr);
        QFETCH(int, hrRaw);
        Recorder recorder;
        HRVEngine engine(nullptr);
        engine.listener = &recorder;
        engine.Clear();
        engine.SetSessionID(1);
        // Long enough for the epoch to leave the session's first interval behind.
        for (uint16_t s : Pulse(3600.0 / samplesPerBeat, 150))
            engine.AddBVPValue(s);
        engine.StopSession();
        const std::vector<Reported> beats = recorder.take();
        QVERIFY(beats.size() > 40);
        QCOMPARE(int(beats[0].record.fake), 1);
        // The session opens with a fake marker whose interval runs from stamp 0. It need not match
        // the rhythm, so the loop below starts at index 2, where both ends of the interval lie
        // beyond the marker.
        QCOMPARE(beats[0].hrRaw, int(3600 / beats[0].stamp));
        for (size_t i = 2; i < beats.size(); ++i) {
            QCOMPARE(beats[i].stamp - beats[i - 1].stamp, samplesPerBeat);
            QCOMPARE(int(beats[i].record.fake), 0);
            QCOMPARE(int(beats[i].record.hr), hr);
            QCOMPARE(beats[i].hrRaw, hrRaw);
            QCOMPARE(int(beats[i].record.epoch_time), 120);
        }
        // The frequency domain needs 20 intervals: shares stay 0 before that.
        // Packed fields are copied out: QCOMPARE binds references.
        const float lfNu = beats[10].record.lf_power_nu_total;
        const float vlfShare = beats[10].record.vlf_power_prcnt_total;
        QCOMPARE(lfNu, 0.0f);
        QCOMPARE(vlfShare, 0.0f);
        QCOMPARE(beats[10].record.mean_rr_total > 0.0f, true);
        const IBIHRVPackage& late = beats.back().record;
        // Evenly spaced beats have almost no spread, but the odd first interval would add some.
        // The 150 second wave outlasts the 120 second epoch, so by the last beat that interval has
        // dropped out. The mean is in seconds: 50 samples give 50 / 60 = 0.833.
        QCOMPARE(late.sdnn_epoch < 0.001f, true);
        const int nn50 = late.nn50_epoch;
        const float meanRR = late.mean_rr_epoch;
        QCOMPARE(nn50, 0);
        QCOMPARE(meanRR, samplesPerBeat / 60.0f);
    }

    void controlCallsWaitForTheQueue()
    {
        Recorder recorder;
        recorder.delay = std::chrono::milliseconds(3);
        HRVEngine engine(nullptr);
        engine.listener = &recorder;
        engine.Clear();
        engine.SetSessionID(1);
        const std::vector<uint16_t> wave = Pulse(72, 60);
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        QVERIFY(engine.GetQueueDepth() > 0);
        QCOMPARE(engine.StopSession(), 1);
        QCOMPARE(engine.GetQueueDepth(), size_t(0));
        const size_t reported = recorder.take().size();
        // 60 s at 72 per minute: about 72 beats, the last one not yet reported.
        QVERIFY(reported >= 68 && reported <= 72);
        // The wave is about 3600 samples long, so the last announced beat must lie within three
        // beats, or 150 samples, of its end. This shows that the stop worked through the queue
        // instead of discarding it.
        QCOMPARE(recorder.take().back().stamp > int(wave.size()) - 3 * 50, true);
        QTest::qWait(100);
        QCOMPARE(recorder.take().size(), reported);

        // Clear and a new session start from scratch: stamps count from 0 again.
        engine.Clear();
        engine.SetSessionID(2);
        for (size_t i = 0; i < wave.size() / 2; ++i)
            engine.AddBVPValue(wave[i]);
        engine.StopAndWait();
        const std::vector<Reported> all = recorder.take();
        QVERIFY(all.size() > reported + 30);
        // A stamp below 200 proves the count was reset. Had it carried on from the first session,
        // this beat would lie beyond 3600.
        QVERIFY(all[reported].stamp < 200);
    }

    // The control calls hand over a session completely: with a slow listener
    // and most of two minutes of samples still queued, SetSessionID returns
    // only once every beat of them has been announced and stored under the old
    // id, and nothing after the call carries the old id.
    void sessionSwitchReportsTheQueueUnderTheOldId()
    {
        const std::vector<uint16_t> wave = Pulse(72, 120);
        const std::vector<int> expected = AllBeats(wave);
        QVERIFY(expected.size() > 130);

        DetectorLog log(dbPath().toStdWString());
        Recorder recorder;
        recorder.delay = std::chrono::milliseconds(3);
        HRVEngine engine(&log);
        engine.listener = &recorder;
        engine.Clear();
        engine.SetSessionID(5);
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        // Guards the test itself. If the engine had nearly caught up by now, the switch would have
        // little left to drain and the checks below would prove nothing.
        QVERIFY(engine.GetQueueDepth() > wave.size() / 2);
        engine.SetSessionID(6);
        const std::vector<int> announced = Stamps(recorder.take());
        QCOMPARE(announced, expected);
        QCOMPARE(engine.GetQueueDepth(), size_t(0));
        QCOMPARE(RowStamps(dbPath(), 5), expected);
        QCOMPARE(RowStamps(dbPath(), 6), std::vector<int>());

        // The next session's beats are its own; the old session gains nothing.
        for (size_t i = 0; i < wave.size() / 4; ++i)
            engine.AddBVPValue(wave[i]);
        QCOMPARE(engine.StopSession(), 6);
        const std::vector<int> all = Stamps(recorder.take());
        QVERIFY(all.size() > expected.size() + 20);
        QCOMPARE(RowStamps(dbPath(), 5), expected);
        // The recorder still holds both sessions. Everything after the first expected.size()
        // entries belongs to session 6 and must match its rows one for one.
        QCOMPARE(RowStamps(dbPath(), 6), std::vector<int>(all.begin() + long(expected.size()), all.end()));
    }

    // Clear does the same before it empties the beat lists: no queued sample
    // is dropped unreported.
    void clearReportsTheQueueFirst()
    {
        const std::vector<uint16_t> wave = Pulse(72, 120);
        const std::vector<int> expected = AllBeats(wave);

        DetectorLog log(dbPath().toStdWString());
        Recorder recorder;
        recorder.delay = std::chrono::milliseconds(3);
        HRVEngine engine(&log);
        engine.listener = &recorder;
        engine.Clear();
        engine.SetSessionID(7);
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        QVERIFY(engine.GetQueueDepth() > wave.size() / 2);
        engine.Clear();
        QCOMPARE(Stamps(recorder.take()), expected);
        QCOMPARE(engine.GetQueueDepth(), size_t(0));
        QCOMPARE(RowStamps(dbPath(), 7), expected);

        // Cleared, the engine takes nothing until a session is set.
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        QCOMPARE(engine.GetQueueDepth(), size_t(0));
        QTest::qWait(50);
        QCOMPARE(recorder.take().size(), expected.size());
        QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM pulse;"), QString::number(expected.size()));
    }

    void lockedDatabaseDelaysRowsButNoBeat_data()
    {
        QTest::addColumn<bool>("writeAheadLog");
        QTest::newRow("rollback journal") << false;
        QTest::newRow("write-ahead log") << true;
    }
    // Another program holds the database while a session records: every beat
    // is still announced at once, the rows wait, and StopSession returns only
    // when the lock is gone and every row is stored once, in order.
    void lockedDatabaseDelaysRowsButNoBeat()
    {
        QFETCH(bool, writeAheadLog);
        const std::vector<uint16_t> wave = Pulse(72, 40);
        const std::vector<int> expected = AllBeats(wave);
        QVERIFY(expected.size() > 40);
        QDir().mkpath(m_dir.filePath("free"));
        // The reference run uses a database in a directory of its own, which the lock taken later
        // does not touch. It stores under session 5 as well, because the comparison at the end
        // covers whole rows.
        const QString expectedRows = UnhinderedRows(m_dir.filePath("free/Orvane.db"), wave, 5);
        QCOMPARE(expectedRows.count('\n') + 1, int(expected.size()));

        DetectorLog log(dbPath().toStdWString());
        if (writeAheadLog)
            QVERIFY(log.EnableWriteAheadLog());
        QCOMPARE(Sql(dbPath(), "PRAGMA journal_mode;"), writeAheadLog ? QStringLiteral("wal") : QStringLiteral("delete"));
        Recorder recorder;
        HRVEngine engine(&log);
        engine.listener = &recorder;
        engine.Clear();
        engine.SetSessionID(5);
        // Declared after the engine, so it is destroyed first and the lock is gone before the
        // engine shuts down. In rollback journal mode an exclusive lock keeps out readers too, so
        // until the release the test asks only the engine and the recorder, not the database.
        ForeignLock lock(dbPath());
        QVERIFY(lock.locked());
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.take().size(), expected.size(), 60000);
        QCOMPARE(Stamps(recorder.take()), expected);
        // All rows wait in memory while the lock stands. A lock counts as a delay and not as a
        // failure, so WriteFailed stays false.
        QCOMPARE(engine.UnwrittenRows(), expected.size());
        QVERIFY(!engine.WriteFailed());

        std::atomic<bool> stopped{false};
        // StopSession blocks until the rows are stored, so it needs a thread of its own while this
        // one goes on to release the lock. The thread uses the local engine and flag by reference
        // and is joined before they go out of scope.
        std::thread stopper([&] {
            engine.StopSession();
            stopped = true;
        });
        // Samples no longer come: the rows are retried on their own, and the
        // lock still stands, so the stop cannot have finished.
        QTest::qWait(300);
        QVERIFY(!stopped);
        QCOMPARE(engine.UnwrittenRows(), expected.size());
        QVERIFY(lock.release());
        stopper.join();
        QCOMPARE(engine.UnwrittenRows(), size_t(0));
        QVERIFY(!engine.WriteFailed());
        QCOMPARE(recorder.take().size(), expected.size());
        QCOMPARE(PulseRows(dbPath()), expectedRows);
        QCOMPARE(Sql(dbPath(), "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    void failedWritesKeepEveryRow_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("storedBefore");
        QTest::addColumn<bool>("clearInstead");
        QTest::newRow("every row refused, retried") << QString() << 0 << false;
        // The condition is tested before each insert. Ten rows go in, and the eleventh insert is
        // the first to see a count of 10, so storedBefore is 10.
        QTest::newRow("refused from the 10th row, retried") << QString("WHEN (SELECT count(*) FROM pulse) >= 10") << 10 << false;
        QTest::newRow("refused from the 10th row, cleared") << QString("WHEN (SELECT count(*) FROM pulse) >= 10") << 10 << true;
    }
    // A write that fails for another reason than a lock stops the writes and
    // keeps the row and all later ones; the owner's retry stores them in order
    // once the cause is gone, or the next session's Clear lets them go.
    void failedWritesKeepEveryRow()
    {
        QFETCH(QString, refusal);
        QFETCH(int, storedBefore);
        QFETCH(bool, clearInstead);
        const std::vector<uint16_t> wave = Pulse(72, 40);
        const std::vector<int> expected = AllBeats(wave);
        QDir().mkpath(m_dir.filePath("free"));
        const QString expectedRows = UnhinderedRows(m_dir.filePath("free/Orvane.db"), wave, 6);

        DetectorLog log(dbPath().toStdWString());
        QVERIFY(log.EnableWriteAheadLog());
        Sql(dbPath(), "CREATE TRIGGER refuse BEFORE INSERT ON pulse " + refusal + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        // Sql returns only what was printed, so an error in creating the trigger would go
        // unnoticed. Without the trigger, no write would be refused.
        QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM sqlite_master WHERE name='refuse';"), QStringLiteral("1"));
        Recorder recorder;
        HRVEngine engine(&log);
        engine.listener = &recorder;
        engine.Clear();
        engine.SetSessionID(6);
        for (uint16_t s : wave)
            engine.AddBVPValue(s);
        // Unlike with a lock, the stop does not wait for the rows here. It returns with the
        // failure flag set and the refused row and its successors kept in memory.
        QCOMPARE(engine.StopSession(), 6);
        QCOMPARE(Stamps(recorder.take()), expected);
        QVERIFY(engine.WriteFailed());
        QCOMPARE(engine.UnwrittenRows(), expected.size() - size_t(storedBefore));
        QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM pulse;"), QString::number(storedBefore));

        // Still refused: nothing changes.
        QVERIFY(!engine.RetryUnwritten());
        QVERIFY(engine.WriteFailed());
        QCOMPARE(engine.UnwrittenRows(), expected.size() - size_t(storedBefore));

        if (clearInstead) {
            engine.Clear();
            QVERIFY(!engine.WriteFailed());
            QCOMPARE(engine.UnwrittenRows(), size_t(0));
            Sql(dbPath(), "DROP TRIGGER refuse;");
            // Clear has already dropped the waiting rows, so the retry has nothing to write and
            // reports success. The count stays at ten, which shows that none of them was stored
            // late.
            QVERIFY(engine.RetryUnwritten());
            QCOMPARE(Sql(dbPath(), "SELECT count(*) FROM pulse;"), QString::number(storedBefore));
        } else {
            Sql(dbPath(), "DROP TRIGGER refuse;");
            QVERIFY(engine.RetryUnwritten());
            QVERIFY(!engine.WriteFailed());
            QCOMPARE(engine.UnwrittenRows(), size_t(0));
            // Comparing whole rows, ids included, shows that the refused attempts left no gap,
            // duplicate or change of order.
            QCOMPARE(PulseRows(dbPath()), expectedRows);
        }
        QCOMPARE(Sql(dbPath(), "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }
};

// Runs the tests under a QCoreApplication, which is enough for the timers and processes used here
// and needs no display. The moc file is included below because the Q_OBJECT class is defined in a
// source file, not in a header.
QTEST_GUILESS_MAIN(TstHRVEngine)
#include "tst_hrvengine.moc"
