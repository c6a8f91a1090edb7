/*
 * Checks the timekeeping of SessionRun: when a source counts as stopped or ended, when a beat is
 * overdue, what the elapsed time reads and how packets are numbered. Timed cases run on a
 * ManualClock, so a limit is reached by advancing a number and not by waiting. State and clock are
 * declared before the run, so they are destroyed after it. Limits are tested at one millisecond
 * below and exactly at the value, which pins the comparison as "at or past".
 */
#include "mainwindow/live/SessionRun.h"
#include "mainwindow/live/SessionState.h"
#include "tests/support/ManualClock.h"

#include <QDateTime>
#include <QTest>

namespace {
// Cast to int because the rows feed int columns, and QtTest requires a streamed value to have
// exactly its column's type.
constexpr int kStallMs = static_cast<int>(SessionRun::StallMs);
}

// The recording's run on a clock the test moves, without a window.
class TestSessionRun : public QObject
{
    Q_OBJECT
private slots:
    void sourceStopped_data()
    {
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<int>("silentMs");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("stopped");

        // A source that never sent anything has not stopped: the window may
        // still be waiting for its first packet.
        QTest::newRow("nothing yet, long after") << false << 60000 << false << false;
        QTest::newRow("just delivered") << true << 0 << false << false;
        QTest::newRow("silent just under the limit") << true << kStallMs - 1 << false << false;
        QTest::newRow("silent for the limit") << true << kStallMs << false << true;
        QTest::newRow("silent long") << true << 600000 << false << true;
        QTest::newRow("replay ended, still sending") << true << 0 << true << true;
        QTest::newRow("replay ended before any packet") << false << 0 << true << true;
    }
    void sourceStopped()
    {
        QFETCH(bool, delivered);
        QFETCH(int, silentMs);
        QFETCH(bool, ended);
        QFETCH(bool, stopped);

        SessionState state;
        // Also a clock at 0: "never" must not be taken for "at 0".
        TestSupport::ManualClock clock(0);
        SessionRun run(state, clock);
        // The packet is stamped at 5000, not 0, so silence has to be counted from the packet. For
        // the row at the limit the check runs at 5000 + kStallMs.
        clock.Advance(5000);
        if (delivered)
            run.packetSeen();
        // The end comes before the silence is added. With silentMs at 0 the source already counts
        // as stopped, so an end needs no stall.
        if (ended)
            run.endOfSource(false);
        clock.Advance(silentMs);
        QCOMPARE(run.sourceStopped(), stopped);
        QCOMPARE(run.sourceEnded(), ended);
    }

    // Every packet tells the source lives, also one that arrives late.
    void packetRevivesTheSource()
    {
        SessionState state;
        TestSupport::ManualClock clock(1000);
        SessionRun run(state, clock);
        run.packetSeen();
        clock.Advance(kStallMs);
        QVERIFY(run.sourceStopped());
        // This packet arrives at 1000 + kStallMs, the instant the source counted as stopped. The
        // limit then runs anew from here, so kStallMs - 1 later it is still alive.
        run.packetSeen();
        QVERIFY(!run.sourceStopped());
        clock.Advance(kStallMs - 1);
        QVERIFY(!run.sourceStopped());
    }

    // Only the end of a replay inside a recording ends the recording.
    void replayEnd()
    {
        SessionState state;
        TestSupport::ManualClock clock(1000);
        SessionRun run(state, clock);
        run.endOfSource(false);
        QVERIFY(run.sourceEnded());
        QVERIFY(!run.replayEnded());
        run.endOfSource(true);
        QVERIFY(run.replayEnded());
        // Clears the replay flag alone; the source stays ended, as the last check shows.
        run.clearReplayEnded();
        QVERIFY(!run.replayEnded());
        QVERIFY(run.sourceEnded());
    }

    void beatOverdue_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("beatAtMs");
        QTest::addColumn<int>("nowMs");
        QTest::addColumn<bool>("overdue");

        // -1: no beat yet; times count from the start.
        QTest::newRow("not recording") << false << -1 << 60000 << false;
        QTest::newRow("started, no beat, under the limit") << true << -1 << kStallMs - 1 << false;
        QTest::newRow("started, no beat, at the limit") << true << -1 << kStallMs << true;
        // Counted from the start, this moment would already be late by 1499 ms. The row passes
        // only if a beat replaces the start as the reference.
        QTest::newRow("beat, under the limit after it") << true << 1500 << 1500 + kStallMs - 1 << false;
        QTest::newRow("beat, at the limit after it") << true << 1500 << 1500 + kStallMs << true;
        // A beat at time 0 is a real beat, so 0 must not stand for "none".
        QTest::newRow("a beat, no start") << false << 0 << kStallMs << true;
    }
    void beatOverdue()
    {
        QFETCH(bool, started);
        QFETCH(int, beatAtMs);
        QFETCH(int, nowMs);
        QFETCH(bool, overdue);

        SessionState state;
        TestSupport::ManualClock clock(0);
        SessionRun run(state, clock);
        if (started)
            run.start();
        if (beatAtMs >= 0) {
            clock.Advance(beatAtMs);
            run.beatSeen();
            // nowMs is absolute and the clock already stands at beatAtMs, so only the difference
            // is added.
            clock.Advance(nowMs - beatAtMs);
        } else {
            clock.Advance(nowMs);
        }
        QCOMPARE(run.beatOverdue(), overdue);
        // Cleared, the run has neither start nor beat to be late after.
        run.clearTicks();
        clock.Advance(60000);
        QVERIFY(!run.beatOverdue());
    }

    void elapsed()
    {
        SessionState state;
        TestSupport::ManualClock clock(0);
        SessionRun run(state, clock);
        clock.Advance(700);
        // Without a start there is nothing to measure, though the clock already reads 700.
        QCOMPARE(run.elapsedMs(), qint64(0));
        run.start();
        clock.Advance(1234);
        QCOMPARE(run.elapsedMs(), qint64(1234));
        run.clearTicks();
        clock.Advance(10);
        // clearTicks() drops the beat reference but not the start of the elapsed time: 1234 + 10 =
        // 1244. Only another start() begins again from zero.
        QCOMPARE(run.elapsedMs(), qint64(1244));
        run.start();
        clock.Advance(5);
        QCOMPARE(run.elapsedMs(), qint64(5));
    }

    void stampsAndStarts()
    {
        SessionState state;
        SessionRun run(state);
        QCOMPARE(run.takeStamp(), quint64(0));
        QCOMPARE(run.takeStamp(), quint64(1));
        QCOMPARE(run.packetCount(), 2LL);
        // Restarts the numbering along with the count, so the next stamp is 0 again.
        run.restartPacketCount();
        QCOMPARE(run.packetCount(), 0LL);
        QCOMPARE(run.takeStamp(), quint64(0));

        // True for the first call only; asking uses it up.
        QVERIFY(run.takeFirstStart());
        QVERIFY(!run.takeFirstStart());

        // The start time is wall-clock time, so it is bracketed between two readings instead of
        // compared with a fixed number.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const qint64 start = run.stampStartTime();
        QVERIFY(start >= before && start <= QDateTime::currentMSecsSinceEpoch());
        QCOMPARE(run.startTime(), start);
    }
};

QTEST_GUILESS_MAIN(TestSessionRun)
#include "tst_sessionrun.moc"
