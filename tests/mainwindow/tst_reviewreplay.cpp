/*
 * Drives a ReviewReplay through Qt Test rows and compares times, samples and flags exactly. Each
 * test builds its own Replay, so no cursor, speed or clock value carries over between rows. The
 * playback tests load samples, start the replay, move the shared clock value forward and then call
 * advance, which turns the elapsed time into a cursor position. The remaining tests query the time
 * map, the end time and the beat count directly, with no playback.
 */
#include "mainwindow/review/ReviewReplay.h"

#include <QTest>

#include <memory>

// The review replay's clock, time map and cursor, without a window: the
// clock is stepped by hand.
class TestReviewReplay : public QObject
{
    Q_OBJECT

private:
    struct Replay
    {
        // Declared before replay because that member's initializer copies the pointer into its
        // lambda, so both sides read one counter. The start at 1000 rather than 0 means a result
        // must come from clock differences: 1000 to 1500 has to give 500.
        std::shared_ptr<qint64> now = std::make_shared<qint64>(1000);
        ReviewReplay replay{[now = now] { return *now; }};
    };

    static void fill(ReviewReplay& replay, std::size_t samples)
    {
        // Filling the first series alone is enough to give the replay its length. With 121 samples
        // the last index is 120, which is 2000 ms at 60 samples a second.
        replay.sources().display[0].assign(samples, 1.0f);
    }

private slots:
    void timeMapFallsBack_data()
    {
        QTest::addColumn<bool>("timeline");
        QTest::addColumn<bool>("studio");
        QTest::addColumn<int>("sample");
        QTest::addColumn<qint64>("ms");
        // 60 samples a second, rounded up to whole milliseconds.
        QTest::newRow("none") << false << false << 61 << qint64(1017);
        QTest::newRow("studio map") << false << true << 50 << qint64(2500);
        // Both maps are set here: the studio map would give 2500 for sample 50, the timeline gives
        // 50 * 10000 / 100 = 5000.
        QTest::newRow("timeline before studio map") << true << true << 50 << qint64(5000);
    }
    void timeMapFallsBack()
    {
        QFETCH(bool, timeline);
        QFETCH(bool, studio);
        QFETCH(int, sample);
        QFETCH(qint64, ms);
        Replay r;
        if (studio)
            r.replay.setStudioTimeMap({{0, 0}, {5000, 100}});
        if (timeline)
            r.replay.setTimeline({{0, 0}, {10000, 100}}, 12000);
        QCOMPARE(r.replay.timeAt(sample), ms);
        // The way back needs the rounding up: sample 61 lies at 1016.67 ms, and 1016 ms is only
        // 60.96 samples, while 1017 ms is 61.02.
        QCOMPARE(r.replay.sampleAt(ms), sample);
    }

    void endTime_data()
    {
        QTest::addColumn<bool>("timeline");
        QTest::addColumn<qint64>("finalMs");
        QTest::addColumn<qint64>("end");
        QTest::newRow("last sample") << false << qint64(0) << qint64(2000);
        QTest::newRow("clock file end") << true << qint64(2500) << qint64(2500);
        // A final time of -1 yields 0, with no fallback to the last map point or the last sample,
        // both at 2000.
        QTest::newRow("clock file without end") << true << qint64(-1) << qint64(0);
    }
    void endTime()
    {
        QFETCH(bool, timeline);
        QFETCH(qint64, finalMs);
        QFETCH(qint64, end);
        Replay r;
        fill(r.replay, 121);
        if (timeline)
            r.replay.setTimeline({{0, 0}, {2000, 120}}, finalMs);
        QCOMPARE(r.replay.endTime(), end);
    }

    void advance_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("from");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<long long>("sample");
        QTest::addColumn<bool>("ended");
        QTest::newRow("forward") << 1 << 1.0 << 0 << qint64(500) << qint64(500) << 30LL << false;
        QTest::newRow("forward twice as fast") << 1 << 2.0 << 0 << qint64(500) << qint64(1000) << 60LL << false;
        // Sample 60 is 1000 ms; 1000 ms at a quarter speed adds 250, and 1250 ms is sample 75.
        QTest::newRow("forward a quarter") << 1 << 0.25 << 60 << qint64(1000) << qint64(1250) << 75LL << false;
        QTest::newRow("forward to the end") << 1 << 1.0 << 60 << qint64(5000) << qint64(2000) << 120LL << true;
        QTest::newRow("backward") << -1 << 1.0 << 120 << qint64(500) << qint64(1500) << 90LL << false;
        // 1000 - 4 * 300 would be -200, so the time is held at 0 and the step reports the end.
        QTest::newRow("backward to the start") << -1 << 4.0 << 60 << qint64(300) << qint64(0) << 0LL << true;
    }
    void advance()
    {
        QFETCH(int, direction);
        QFETCH(double, speed);
        QFETCH(int, from);
        QFETCH(qint64, elapsed);
        QFETCH(qint64, time);
        QFETCH(long long, sample);
        QFETCH(bool, ended);
        Replay r;
        fill(r.replay, 121);
        r.replay.seek(from);
        r.replay.setSpeed(speed);
        r.replay.setDirection(direction);
        r.replay.start();
        QVERIFY(r.replay.running());
        *r.now += elapsed;
        const ReviewReplay::Step step = r.replay.advance();
        QCOMPARE(step.time, time);
        QCOMPARE(step.sample, sample);
        // The end time stays that of the last sample, also when playing backward, where ended
        // refers to the start.
        QCOMPARE(step.endTime, qint64(2000));
        QCOMPARE(step.ended, ended);
        QCOMPARE(r.replay.cursorTime(), time);
    }

    // A pause keeps the cursor; the clock counts again from it on resuming.
    void pauseRebases()
    {
        Replay r;
        fill(r.replay, 121);
        r.replay.start();
        *r.now += 400;
        QCOMPARE(r.replay.advance().time, qint64(400));
        r.replay.setPaused(true);
        r.replay.rebase();
        *r.now += 10000;
        r.replay.setPaused(false);
        // Rebasing on resume keeps the 10000 ms wait out of the count: 400 before the pause plus
        // 100 after it make 500.
        r.replay.rebase();
        *r.now += 100;
        QCOMPARE(r.replay.advance().time, qint64(500));
    }

    void stop_data()
    {
        QTest::addColumn<bool>("resetCursor");
        QTest::addColumn<qint64>("cursor");
        QTest::newRow("keeps the cursor") << false << qint64(700);
        QTest::newRow("resets the cursor") << true << qint64(0);
    }
    void stop()
    {
        QFETCH(bool, resetCursor);
        QFETCH(qint64, cursor);
        Replay r;
        fill(r.replay, 121);
        r.replay.start();
        *r.now += 700;
        r.replay.advance();
        // Paused first, so that the check below shows stop clearing the pause as well as the
        // running state.
        r.replay.setPaused(true);
        r.replay.stop(resetCursor);
        QVERIFY(!r.replay.running());
        QVERIFY(!r.replay.paused());
        QCOMPARE(r.replay.cursorTime(), cursor);
    }

    void reset()
    {
        Replay r;
        r.replay.placeCursor(900);
        r.replay.setSpeed(4.0);
        r.replay.setDirection(-1);
        r.replay.reset();
        QCOMPARE(r.replay.cursorTime(), qint64(0));
        QCOMPARE(r.replay.speed(), 1.0);
        QCOMPARE(r.replay.direction(), 1);
    }

    // The beats up to the first one after the cut, a stamp before the start included.
    void beatsUpTo_data()
    {
        QTest::addColumn<unsigned long>("samples");
        QTest::addColumn<int>("beats");
        // The stamp -5 must be compared as signed; converted to unsigned long it would lie far
        // beyond a cut of 5.
        QTest::newRow("none yet") << 5UL << 1;
        // The bound is inclusive: a cut at 60 counts the beat stamped 60.
        QTest::newRow("on a beat") << 60UL << 2;
        QTest::newRow("between beats") << 119UL << 2;
        QTest::newRow("all") << 1000UL << 3;
    }
    void beatsUpTo()
    {
        QFETCH(unsigned long, samples);
        QFETCH(int, beats);
        Replay r;
        for (int32_t time : {-5, 60, 120}) {
            HRVGraphPacket beat{};
            beat.time = time;
            r.replay.sources().beats.push_back(beat);
        }
        QCOMPARE(r.replay.beatsUpTo(samples), std::size_t(beats));
    }
};

QTEST_GUILESS_MAIN(TestReviewReplay)
#include "tst_reviewreplay.moc"
