/*
 * Drives a RecordingTimeline from a ManualClock, so every time in the expected values is exact,
 * and reads the JSON clock file back from a temporary folder after each step. The calls follow one
 * order: begin creates the file, observe is the periodic tick given the number of samples so far,
 * and finish stamps the end. The cases cover a refused start, the pace of points and writes, the
 * final state of the file and a write that fails halfway.
 */
#include "mainwindow/RecordingTimeline.h"
#include "tests/support/ManualClock.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file and an empty one look the
// same to the callers.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QPair<qint64, int>> pointsOf(const RecordingTimeline& timeline)
{
    QList<QPair<qint64, int>> points;
    for (const RecordingTimeline::Point& p : timeline.points())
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
        TestSupport::ManualClock clock(500);
        RecordingTimeline timeline(clock);
        QVERIFY(timeline.begin(dir.path(), 7, 1700000000123));
        const QString path = dir.filePath(QStringLiteral("session_7_clock.json"));
        // The whole file is compared byte for byte: compact JSON with its keys in sorted order.
        // The first point is at 0 although the clock stood at 500, so times count from begin.
        QCOMPARE(readAll(path), QByteArray("{\"ended_elapsed_ms\":0,\"finalized\":false,\"session_id\":7,"
                                           "\"started_utc_ms\":1700000000123,\"timeline\":[{\"ms\":0,\"sample\":0}],"
                                           "\"version\":1}"));
        QList<qint64> writes;
        QByteArray last = readAll(path);
        // 44 ticks of 50 ms reach 2200 ms at 3 samples a tick. The last 200 ms bring neither a
        // point nor a write.
        for (int tick = 1; tick <= 44; ++tick) {
            clock.Advance(50);
            QVERIFY(timeline.observe(tick * 3));
            const QByteArray now = readAll(path);
            if (now != last)
                writes.append(tick * 50);
            last = now;
        }
        QCOMPARE(writes, (QList<qint64>{1000, 2000}));
        // Each point holds the index of the last sample, one less than the count passed in: at 250
        // ms tick 5 passes 15 and 14 is stored.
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
        QVERIFY(timeline.finish(75));
        const QJsonObject o = QJsonDocument::fromJson(readAll(timeline.path())).object();
        QCOMPARE(o.value(QStringLiteral("ended_elapsed_ms")).toDouble(), 1234.0);
        QCOMPARE(o.value(QStringLiteral("finalized")).toBool(), true);
        const QJsonArray points = o.value(QStringLiteral("timeline")).toArray();
        QCOMPARE(points.size(), 2);
        QCOMPARE(points.last().toObject().value(QStringLiteral("sample")).toInt(), 74);
        // Stopped: the tick no longer adds or writes.
        clock.Advance(5000);
        QVERIFY(timeline.observe(900));
        QCOMPARE(timeline.points().size(), 2);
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
        // With its folder gone the clock file cannot be written, so the tick that is due at 1000
        // ms has to return false.
        QVERIFY(QDir(folder).removeRecursively());
        clock.Advance(1000);
        QVERIFY(!timeline.observe(60));
        QVERIFY(QDir().mkpath(folder));
        clock.Advance(50);
        // The write is still due and goes through now.
        QVERIFY(timeline.observe(63));
        // The point keeps the time it was taken at, 1000, although the write that succeeds happens
        // at 1050.
        QVERIFY(readAll(timeline.path()).contains("\"ms\":1000"));
        QVERIFY(first != readAll(timeline.path()));
    }
};

QTEST_MAIN(TstRecordingTimeline)
#include "tst_recordingtimeline.moc"
