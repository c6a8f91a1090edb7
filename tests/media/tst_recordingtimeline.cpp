/*
 * Takes a recording's clock file through its whole life and reads it back, using a clock that
 * moves only when the test advances it, so that times are exact. begin creates the file with a
 * point at 0 ms, observe adds points and writes when due, end fixes the end time, and finish adds
 * the last point and marks the file finalized. load reads such a file for review and leaves the
 * object without a path. Callers pass a count of samples, and the point noted is that count less
 * one. Further cases put damaged data, links or folders at the file's name.
 */
#include "media/RecordingTimeline.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/ManualClock.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so a test that relies
// on content must check for it.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check in here leaves only this helper; the calling test is marked as failed but runs
// on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Builds a valid clock file unless an argument makes it otherwise. The output is compact, and the
// data rows depend on that when they replace pieces such as "finalized":true in the text.
QByteArray clockFile(int sessionId, bool finalized, qint64 ended, const QJsonArray& timeline, int version = 1)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), version},
                                     {QStringLiteral("session_id"), sessionId},
                                     {QStringLiteral("started_utc_ms"), 1700000000000.0},
                                     {QStringLiteral("ended_elapsed_ms"), static_cast<double>(ended)},
                                     {QStringLiteral("finalized"), finalized},
                                     {QStringLiteral("timeline"), timeline}})
        .toJson(QJsonDocument::Compact);
}

// The last sample is 290 by default, which fits a session of 291 samples, the count the loading
// tests pass.
QJsonArray twoPoints(qint64 lastMs = 5000, int lastSample = 290)
{
    return QJsonArray{QJsonObject{{QStringLiteral("ms"), 0}, {QStringLiteral("sample"), 0}},
                      QJsonObject{{QStringLiteral("ms"), static_cast<double>(lastMs)}, {QStringLiteral("sample"), lastSample}}};
}

QList<QPair<qint64, int>> pointsOf(const RecordingTimeline& timeline)
{
    QList<QPair<qint64, int>> points;
    for (const Training::Timeline::Point& p : timeline.points().points())
        points.append({p.ms, p.sample});
    return points;
}

}

class TstRecordingTimeline : public QObject
{
    Q_OBJECT
private slots:
    void beginRefusesSessionZeroAndAnExistingFile()
    {
        QTemporaryDir dir;
        TestSupport::ManualClock clock;
        RecordingTimeline timeline(clock);
        // Session 0 is no valid session, and the refusal must come before any file is created.
        QVERIFY(!timeline.begin(dir.path(), 0, 5));
        QVERIFY(!timeline.hasPath());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

        const QString existing = dir.filePath(QStringLiteral("session_7_clock.json"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
        file.close();
        QVERIFY(!timeline.begin(dir.path(), 7, 5));
        QVERIFY(!timeline.hasPath());
        QCOMPARE(readAll(existing), QByteArray("keep"));
        // Not running: the guard's check passes and nothing is written.
        clock.Advance(5000);
        QVERIFY(timeline.observe(100));
        QCOMPARE(readAll(existing), QByteArray("keep"));
    }

    void pointsEveryQuarterSecondAndWritesEverySecond()
    {
        QTemporaryDir dir;
        // The clock starts at 500 and not at 0, so the points prove that times are counted from
        // begin.
        TestSupport::ManualClock clock(500);
        RecordingTimeline timeline(clock);
        QVERIFY(timeline.begin(dir.path(), 7, 1700000000123));
        const QString path = dir.filePath(QStringLiteral("session_7_clock.json"));
        // The bytes are compared as a whole: this fixes the key order and shows that begin itself
        // writes the file, not yet finalized and with one point.
        QCOMPARE(readAll(path), QByteArray("{\"ended_elapsed_ms\":0,\"finalized\":false,\"session_id\":7,"
                                           "\"started_utc_ms\":1700000000123,\"timeline\":[{\"ms\":0,\"sample\":0}],"
                                           "\"version\":1}"));
        QList<qint64> writes;
        QByteArray last = readAll(path);
        // 44 ticks of 50 ms make 2200 ms, enough for two writes and for the point at 2000 but not
        // for the next at 2250.
        for (int tick = 1; tick <= 44; ++tick) {
            clock.Advance(50);
            QVERIFY(timeline.observe(tick * 3));
            const QByteArray now = readAll(path);
            // A write shows only as changed content. That is enough here, because points are added
            // between one due write and the next.
            if (now != last)
                writes.append(tick * 50);
            last = now;
        }
        // The write made by begin is missing from this list, since its content was the starting
        // value of the comparison.
        QCOMPARE(writes, (QList<qint64>{1000, 2000}));
        // At 250 ms the fifth tick passes a count of 15, and the point holds sample 14; at 2000 ms
        // it is tick 40, count 120, sample 119.
        const QList<QPair<qint64, int>> expected{{0, 0},      {250, 14},   {500, 29},   {750, 44},
                                                 {1000, 59},  {1250, 74},  {1500, 89},  {1750, 104},
                                                 {2000, 119}};
        QCOMPARE(pointsOf(timeline), expected);
    }

    void finishWritesTheLastPointFinalized()
    {
        QTemporaryDir dir;
        TestSupport::ManualClock clock;
        RecordingTimeline timeline(clock);
        QVERIFY(timeline.begin(dir.path(), 3, 0));
        clock.Advance(1234);
        // 75 samples recorded means the last one is number 74.
        QVERIFY(timeline.finish(75));
        QCOMPARE(timeline.endedElapsedMs(), qint64(1234));
        QCOMPARE(timeline.elapsedMs(), qint64(1234));
        const QJsonObject o = QJsonDocument::fromJson(readAll(timeline.path())).object();
        QCOMPARE(o.value(QStringLiteral("ended_elapsed_ms")).toDouble(), 1234.0);
        QCOMPARE(o.value(QStringLiteral("finalized")).toBool(), true);
        const QJsonArray points = o.value(QStringLiteral("timeline")).toArray();
        // No tick ran in between, so there is just the point from begin and the one from finish.
        QCOMPARE(points.size(), 2);
        QCOMPARE(points.last().toObject().value(QStringLiteral("sample")).toInt(), 74);
        QCOMPARE(points.last().toObject().value(QStringLiteral("ms")).toDouble(), 1234.0);
        // Stopped: the tick no longer adds or writes.
        clock.Advance(5000);
        QVERIFY(timeline.observe(900));
        QCOMPARE(timeline.points().size(), 2);
    }

    // A stop in the same millisecond as the begin's or a tick's point.
    void finishInTheMillisecondOfTheLastPoint_data()
    {
        QTest::addColumn<qint64>("tickMs");
        QTest::newRow("begin's point") << qint64(0);
        QTest::newRow("tick's point") << qint64(250);
    }
    void finishInTheMillisecondOfTheLastPoint()
    {
        QFETCH(qint64, tickMs);
        QTemporaryDir dir;
        TestSupport::ManualClock clock;
        RecordingTimeline timeline(clock);
        QVERIFY(timeline.begin(dir.path(), 3, 0));
        clock.Advance(tickMs);
        // In the first row this adds nothing, as begin already noted 0 ms; in the second it notes
        // the point at 250 ms with sample 29.
        QVERIFY(timeline.observe(30));
        QVERIFY(timeline.finish(40));
        // The final point moves on by one millisecond: a tick at 250 gives an end point at 251
        // with sample 39.
        QCOMPARE(pointsOf(timeline).constLast(), (QPair<qint64, int>{tickMs + 1, 39}));
        // The end time moves along with the point. Left at 250 it would lie before the last point,
        // and load refuses such a file.
        QCOMPARE(timeline.endedElapsedMs(), tickMs + 1);
        RecordingTimeline loaded(clock);
        QVERIFY(loaded.load(dir.path(), 3, 40));
        QCOMPARE(loaded.points(), timeline.points());
        QCOMPARE(loaded.endedElapsedMs(), tickMs + 1);
    }

    // Ended as the last sample is recorded, the clock keeps that end however
    // long the files saved after it take, and notes no point meanwhile.
    void endedBeforeTheFilesAreSaved()
    {
        QTemporaryDir dir;
        TestSupport::ManualClock clock;
        RecordingTimeline timeline(clock);
        QVERIFY(timeline.begin(dir.path(), 5, 0));
        clock.Advance(1000);
        QVERIFY(timeline.observe(60));
        clock.Advance(100);
        // The end is fixed at 1100 ms here; the tick at 1400 ms and the second end() at 6400 ms
        // must not change it.
        timeline.end();
        clock.Advance(300);
        QVERIFY(timeline.observe(66));
        clock.Advance(5000);
        timeline.end();
        // finish supplies the last sample, but its point takes the time fixed by end(): 1100 ms
        // with sample 66.
        QVERIFY(timeline.finish(67));
        QCOMPARE(pointsOf(timeline), (QList<QPair<qint64, int>>{{0, 0}, {1000, 59}, {1100, 66}}));
        QCOMPARE(timeline.endedElapsedMs(), qint64(1100));
        QCOMPARE(timeline.elapsedMs(), qint64(1100));
    }

    void aFailedWriteIsReportedAndRetried()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("export"));
        QVERIFY(QDir().mkpath(folder));
        TestSupport::ManualClock clock;
        RecordingTimeline timeline(clock);
        QVERIFY(timeline.begin(folder, 4, 0));
        const QByteArray first = readAll(timeline.path());
        // With its folder gone the file cannot be written, which makes the write due at 1000 ms
        // fail.
        QVERIFY(QDir(folder).removeRecursively());
        clock.Advance(1000);
        QVERIFY(!timeline.observe(60));
        // The folder returns empty, so the next write has to create the file anew.
        QVERIFY(QDir().mkpath(folder));
        clock.Advance(50);
        // The write is still due and goes through now.
        QVERIFY(timeline.observe(63));
        // The point noted at the failed tick was kept in memory and is part of the retried write,
        // 50 ms later and not a full second.
        QVERIFY(readAll(timeline.path()).contains("\"ms\":1000"));
        QVERIFY(first != readAll(timeline.path()));
    }

    // What a recording wrote is what the review reads back.
    void loadReadsAFinishedRecording()
    {
        QTemporaryDir dir;
        TestSupport::ManualClock clock;
        RecordingTimeline recording(clock);
        QVERIFY(recording.begin(dir.path(), 9, 1700000000123));
        // 30 ticks of 50 ms reach 1500 ms, and the 20 ms after the loop put the end at 1520,
        // between two ticks.
        for (int tick = 1; tick <= 30; ++tick) {
            clock.Advance(50);
            QVERIFY(recording.observe(tick * 4));
        }
        clock.Advance(20);
        QVERIFY(recording.finish(122));

        RecordingTimeline review(clock);
        // 122 is the number of samples in the session, so the last point's sample 121 is just
        // within it.
        QVERIFY(review.load(dir.path(), 9, 122));
        QCOMPARE(review.points(), recording.points());
        QCOMPARE(review.endedElapsedMs(), qint64(1520));
        QCOMPARE(review.startedUtcMs(), qint64(1700000000123));
        QCOMPARE(review.points().points().constLast(), (Training::Timeline::Point{1520, 121}));
        // Without a path there is no file that the review could overwrite.
        QVERIFY(!review.hasPath());
        // The review clock never runs or writes.
        clock.Advance(5000);
        QVERIFY(review.observe(900));
        QCOMPARE(review.points(), recording.points());
    }

    void loadRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        QTest::newRow("finalized, end at the last point") << clockFile(9, true, 5000, twoPoints()) << true;
        QTest::newRow("not finalized") << clockFile(9, false, 5000, twoPoints()) << false;
        QTest::newRow("version 2") << clockFile(9, true, 5000, twoPoints(), 2) << false;
        QTest::newRow("another session") << clockFile(8, true, 5000, twoPoints()) << false;
        QTest::newRow("end -5") << clockFile(9, true, -5, twoPoints()) << false;
        // One day, 86400000 ms, is still accepted, and the end may lie after the last point; one
        // millisecond more is refused.
        QTest::newRow("end one day") << clockFile(9, true, 86400000, twoPoints()) << true;
        QTest::newRow("end past one day") << clockFile(9, true, 86400001, twoPoints()) << false;
        QTest::newRow("end before the last point") << clockFile(9, true, 4999, twoPoints()) << false;
        QTest::newRow("empty timeline") << clockFile(9, true, 5000, QJsonArray()) << false;
        // The times of these points are in order; the fractional sample 1.5 is what breaks them.
        QTest::newRow("broken timeline")
            << clockFile(9, true, 5000,
                         QJsonArray{QJsonObject{{QStringLiteral("ms"), 0}, {QStringLiteral("sample"), 0}},
                                    QJsonObject{{QStringLiteral("ms"), 10}, {QStringLiteral("sample"), 1.5}}})
            << false;
        // The replaced text is the number turned into a string; a number in quotes is not
        // converted.
        QTest::newRow("end not a number")
            << clockFile(9, true, 5000, twoPoints()).replace("\"ended_elapsed_ms\":5000", "\"ended_elapsed_ms\":\"5000\"")
            << false;
        // The only "true" in the file is the finalized flag, so replacing the word changes nothing
        // else.
        QTest::newRow("finalized as 1") << clockFile(9, true, 5000, twoPoints()).replace("true", "1") << false;
        QTest::newRow("not JSON") << QByteArray("{\"version\":1,") << false;
        QTest::newRow("an array") << QByteArray("[1,2]") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        // The second value is the right one, so a reader that quietly kept the later key would
        // accept the file.
        QTest::newRow("a key twice")
            << clockFile(9, true, 5000, twoPoints()).replace("\"finalized\":true", "\"finalized\":false,\"finalized\":true")
            << false;
        // The test loads with 291 samples: index 290 is the last valid one, and 291 in the next
        // row is already outside.
        QTest::newRow("last sample is the session's last") << clockFile(9, true, 5000, twoPoints(5000, 290)) << true;
        QTest::newRow("one sample past the session") << clockFile(9, true, 5000, twoPoints(5000, 291)) << false;
        QTest::newRow("sample far past the session") << clockFile(9, true, 5000, twoPoints(5000, 2000000000)) << false;

        // Padded with blanks after the object: still JSON, and exactly the size limit.
        QByteArray limit = clockFile(9, true, 5000, twoPoints());
        // The padding is worked out from the object's own length, so the file meets the limit
        // exactly; the row after adds one blank and must fail.
        limit.append(QByteArray(RecordingTimeline::maxFileBytes - limit.size(), ' '));
        QTest::newRow("exactly 16 MiB") << limit << true;
        QTest::newRow("16 MiB and one byte") << limit + ' ' << false;
    }

    void loadRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("session_9_clock.json")), bytes);
        TestSupport::ManualClock clock;
        RecordingTimeline review(clock);
        // What an earlier load left behind never survives a failed one.
        writeFile(dir.filePath(QStringLiteral("session_3_clock.json")), clockFile(3, true, 700, twoPoints(700, 40)));
        // This first load must succeed, with sample 40 as the last of 41, or there would be
        // nothing for a failed load to clear.
        QVERIFY(review.load(dir.path(), 3, 41));
        QCOMPARE(review.load(dir.path(), 9, 291), loads);
        if (loads) {
            QCOMPARE(review.points().size(), 2);
            // The expected end depends on the row's name: among the rows that load, only "end one
            // day" contains "day". Renaming a row can change what is expected here.
            QCOMPARE(review.endedElapsedMs(), QByteArray(QTest::currentDataTag()).contains("day") ? qint64(86400000) : qint64(5000));
            QCOMPARE(review.startedUtcMs(), qint64(1700000000000));
        } else {
            QVERIFY(review.points().isEmpty());
            // After a failed load the end is -1 and not 0, so it cannot be taken for a recording
            // that ended at once.
            QCOMPARE(review.endedElapsedMs(), qint64(-1));
            QCOMPARE(review.startedUtcMs(), qint64(0));
        }
        // The session id is that of the latest load, even when the load failed.
        QCOMPARE(review.sessionId(), 9);
        QVERIFY(!review.hasPath());
    }

    void loadOfAMissingOrUnreadableFile()
    {
        QTemporaryDir dir;
        TestSupport::ManualClock clock;
        RecordingTimeline review(clock);
        // The folder is still empty, so this covers the plain missing file.
        QVERIFY(!review.load(dir.path(), 4, 291));
        // A folder in the file's place.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("session_4_clock.json")));
        QVERIFY(!review.load(dir.path(), 4, 291));
        QVERIFY(review.points().isEmpty());
    }

    // A FIFO must not block the review, nor a device keep it reading.
    void loadRefusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loads");
        // The rows come from the fixture's own list, so a kind added there is tested here too and
        // is expected to be refused. Only the link to a file outside loads.
        for (const QString& kind : TestSupport::kHostileKinds)
            QTest::newRow(qPrintable(kind)) << kind << (kind == QLatin1String("link outside"));
    }

    void loadRefusesWhatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString path = dir.filePath(QStringLiteral("session_9_clock.json"));
        // The content is a valid clock file, so a refusal is due to what stands at the path and
        // not to the data. The size is one byte past the limit.
        QVERIFY(TestSupport::placeHostile(kind, path, outside.path(), RecordingTimeline::maxFileBytes + 1,
                                          clockFile(9, true, 5000, twoPoints())));
        const auto before = TestSupport::snapshot(outside.path());
        TestSupport::ManualClock clock;
        RecordingTimeline review(clock);
        // A link to a regular file is read as the training record's reader reads one.
        QCOMPARE(review.load(dir.path(), 9, 291), loads);
        QCOMPARE(review.points().isEmpty(), !loads);
        // Loading may read through the link but must leave the folder it points into as it was.
        QCOMPARE(TestSupport::snapshot(outside.path()), before);
    }

    // The name is taken even when the link leads nowhere: the clock is never
    // written through it.
    void beginRefusesADanglingLink()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString path = dir.filePath(QStringLiteral("session_7_clock.json"));
        QVERIFY(TestSupport::placeHostile(QStringLiteral("dangling link"), path, outside.path()));
        TestSupport::ManualClock clock;
        RecordingTimeline timeline(clock);
        QVERIFY(!timeline.begin(dir.path(), 7, 5));
        QVERIFY(!timeline.hasPath());
        QVERIFY(TestSupport::entries(outside.path()).isEmpty());
        // The link itself must also remain: it is neither followed nor replaced by a new file.
        QVERIFY(QFileInfo(path).isSymLink());
    }

    // A full disk fails the write; the last complete file stays.
    void aFullDiskKeepsTheLastFile()
    {
        QTemporaryDir dir;
        TestSupport::ManualClock clock;
        RecordingTimeline timeline(clock);
        QVERIFY(timeline.begin(dir.path(), 4, 0));
        const QByteArray first = readAll(timeline.path());
        QVERIFY(!first.isEmpty());
        clock.Advance(1234);
        {
            // The limit holds for this block only, so the write after it can succeed. At 16 bytes
            // it is far too small for even the shortest clock file.
            TestSupport::FileSizeLimit full(16);
            QVERIFY(!timeline.finish(75));
        }
        QCOMPARE(readAll(timeline.path()), first);
        // The folder holds the clock file alone, so the failed write left no partial file beside
        // it.
        QCOMPARE(TestSupport::entries(dir.path()), QStringList{QStringLiteral("session_4_clock.json")});
        // The failed finish is made good by writing once more with the finalized mark; no second
        // finish is needed.
        QVERIFY(timeline.persist(true));
        QVERIFY(readAll(timeline.path()).contains("\"finalized\":true"));
    }
};

QTEST_MAIN(TstRecordingTimeline)
#include "tst_recordingtimeline.moc"
