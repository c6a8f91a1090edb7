/*
 * Checks the per-phase heart-rate statistics and the recovery observation without a studio or a
 * clock. Beats are given as plan times with rates; accrueBeats turns them into accrue and
 * countBeat calls, and coverageOf cuts the result down to what a table row can state. The recovery
 * rows feed one RecoveryObservation beat by beat and then pass its JSON to its own validity check.
 * Beats have to be listed in time order, since both paths work from the previous beat.
 */
#include "training/RecoveryObservation.h"
#include "training/Summary.h"

#include <QtTest>

namespace {

Training::Plan plan(int baseline, int training, int recovery, int hold = 10)
{
    Training::Plan p;
    p.baselineSeconds = baseline;
    p.trainingSeconds = training;
    p.recoverySeconds = recovery;
    p.recoveryHoldSeconds = hold;
    return p;
}

// phase -> {coverage, time at target}
using Coverage = QMap<QString, QPair<qint64, qint64>>;

// Comparing whole maps also checks which phases exist: a phase that was credited nothing has to be
// missing, not present with zeros.
Coverage coverageOf(const Training::PhaseStatistics& stats)
{
    Coverage out;
    for (auto it = stats.cbegin(); it != stats.cend(); ++it)
        out.insert(it.key(), {it->coverageMs, it->timeAtTargetMs});
    return out;
}

// Beats at plan times with heart rates; a negative rate stands for an
// ineligible beat. Runs the credit step of the studio: the held rate is
// credited up to the next beat or for 3000 ms, whichever is first.
struct Beat
{
    qint64 ms;
    double hr;
};

Training::PhaseStatistics accrueBeats(const Training::Plan& p, const QList<Beat>& beats, qint64 endMs)
{
    Training::PhaseStatistics stats;
    // All three are -1 until a rate is held. accruedUntil moves forward inside the hold, so
    // repeated calls credit each millisecond once.
    qint64 lastFresh = -1;
    qint64 accruedUntil = -1;
    double lastHr = -1;
    const auto credit = [&](qint64 now) {
        if (lastFresh < 0 || accruedUntil < 0)
            return;
        // With beats at 1000 and 6000, the call at 6000 gives min(6000, 4000) = 4000 and credits
        // 3000 ms; the stretch from 4000 to 6000 gets nothing.
        const qint64 until = std::min(now, lastFresh + 3000);
        if (until > accruedUntil) {
            Training::accrue(p, stats, std::max<qint64>(accruedUntil, 0), std::max<qint64>(until, 0), lastHr);
            accruedUntil = until;
        }
    };
    for (const Beat& beat : beats) {
        // The old rate has to be credited before the new beat replaces lastHr and lastFresh, or
        // its last stretch would be lost. An ineligible beat also closes the hold at its own time:
        // 1000 then 2000 leaves 1000 ms.
        credit(beat.ms);
        // the intake takes a rate outside 20..250 as ineligible
        if (beat.hr < 20 || beat.hr > 250) {
            lastFresh = accruedUntil = -1;
            continue;
        }
        lastHr = beat.hr;
        lastFresh = accruedUntil = beat.ms;
        Training::countBeat(p, stats, beat.ms, beat.hr);
    }
    // Lets the last hold run out in 100 ms steps. Ticks before the last beat do nothing, because
    // until is then not above accruedUntil.
    for (qint64 now = 0; now <= endMs; now += 100)
        credit(now);
    return stats;
}

}

Q_DECLARE_METATYPE(Coverage)
Q_DECLARE_METATYPE(Beat)

class TstStatistics : public QObject
{
    Q_OBJECT

private slots:
    void accrual_data()
    {
        QTest::addColumn<QList<Beat>>("beats");
        QTest::addColumn<Coverage>("coverage");
        // plan 60 s baseline, 60 s training, 60 s recovery; start 90, target 70
        QTest::newRow("hold crosses into training")
            << QList<Beat>{{58000, 80}} << Coverage{{"baseline", {2000, 0}}, {"training", {1000, 0}}};
        QTest::newRow("beats 5000 ms apart")
            << QList<Beat>{{1000, 80}, {6000, 85}} << Coverage{{"baseline", {6000, 0}}};
        QTest::newRow("beats 3000 ms apart cover the gap")
            << QList<Beat>{{1000, 80}, {4000, 80}} << Coverage{{"baseline", {6000, 0}}};
        QTest::newRow("ineligible beat ends the hold")
            << QList<Beat>{{1000, 80}, {2000, -1}} << Coverage{{"baseline", {1000, 0}}};
        QTest::newRow("at target counts as time at target")
            << QList<Beat>{{1000, 70}} << Coverage{{"baseline", {3000, 3000}}};
        QTest::newRow("below a lower target is at target")
            << QList<Beat>{{1000, 60}} << Coverage{{"baseline", {3000, 3000}}};
        QTest::newRow("cut at the plan end")
            << QList<Beat>{{179000, 70}} << Coverage{{"recovery", {1000, 1000}}};
        QTest::newRow("after the plan end") << QList<Beat>{{180000, 70}} << Coverage{};
        // Both ends of the range count, for 3000 ms each; only the rate of 20 lies at or below the
        // target of 70.
        QTest::newRow("rate 20 and 250 count") << QList<Beat>{{1000, 20}, {10000, 250}}
                                              << Coverage{{"baseline", {6000, 3000}}};
        QTest::newRow("rates outside 20..250 credit nothing")
            << QList<Beat>{{1000, 19.9}, {10000, 250.1}} << Coverage{};
    }
    void accrual()
    {
        QFETCH(QList<Beat>, beats);
        QFETCH(Coverage, coverage);
        QCOMPARE(coverageOf(accrueBeats(plan(60, 60, 60), beats, 200000)), coverage);
    }

    void accrueSpansEveryPhase()
    {
        Training::PhaseStatistics stats;
        // The span is clipped to the plan, 0 to 3000 ms, and split at 1000 and 2000. The weighted
        // sum is rate times milliseconds, 100 * 1000 for a phase.
        Training::accrue(plan(1, 1, 1), stats, -500, 10000, 100);
        QCOMPARE(coverageOf(stats), (Coverage{{"baseline", {1000, 0}}, {"training", {1000, 0}}, {"recovery", {1000, 0}}}));
        QCOMPARE(stats.value("training").weightedHrSum, 100000.0);
        // An unusable plan, a NaN rate and an empty span must not even create a phase entry.
        Training::PhaseStatistics none;
        Training::accrue(plan(0, 1, 1), none, 0, 1000, 80); // invalid plan
        Training::accrue(plan(1, 1, 1), none, 0, 1000, qQNaN());
        Training::accrue(plan(1, 1, 1), none, 500, 500, 80);
        QVERIFY(none.isEmpty());
    }

    void summaryJson()
    {
        // The holds run 57000-58000, 58000-59000 and 59000-62000; the last is split at 60000,
        // giving baseline 1000 ms at 90 and training 2000 ms.
        const Training::Plan p = plan(60, 60, 60);
        // the beat late in baseline is held into training: training has
        // coverage but no counted beat
        const Training::PhaseStatistics stats = accrueBeats(p, {{57000, 80}, {58000, 82}, {59000, 90}}, 70000);
        const QJsonObject baseline = stats.value("baseline").json();
        QCOMPARE(baseline.value("sample_count").toInteger(), 3);
        QCOMPARE(baseline.value("fresh_hr_coverage_ms").toInteger(), 3000);
        QCOMPARE(baseline.value("time_at_target_ms").toInteger(), 0);
        QCOMPARE(baseline.value("time_weighted_hr_bpm").toDouble(), (80.0 * 1000 + 82 * 1000 + 90 * 1000) / 3000);
        QCOMPARE(baseline.value("mean_hr_bpm").toDouble(), 84.0);
        QCOMPARE(baseline.value("min_hr_bpm").toDouble(), 80.0);
        QCOMPARE(baseline.value("max_hr_bpm").toDouble(), 90.0);
        const QJsonObject training = stats.value("training").json();
        // QJsonObject returns its keys sorted. Mean, minimum and maximum need a counted beat and
        // the time-weighted rate needs coverage, so each is left out rather than written as zero.
        QCOMPARE(training.keys(), (QStringList{"fresh_hr_coverage_ms", "sample_count", "time_at_target_ms", "time_weighted_hr_bpm"}));
        QCOMPARE(training.value("time_weighted_hr_bpm").toDouble(), 90.0);
        QCOMPARE(Training::Summary().json().keys(), (QStringList{"fresh_hr_coverage_ms", "sample_count", "time_at_target_ms"}));
        QCOMPARE(Training::phaseStatisticsJson(stats).keys(), (QStringList{"baseline", "training"}));
    }

    void countsOnlyInsideThePlan()
    {
        Training::PhaseStatistics stats;
        const Training::Plan p = plan(1, 1, 1);
        Training::countBeat(p, stats, -1, 80);
        Training::countBeat(p, stats, 3000, 80);
        QVERIFY(stats.isEmpty());
        // Plan time is half open: 2999 is the last millisecond of recovery and 3000 already lies
        // outside.
        Training::countBeat(p, stats, 2999, 80);
        QCOMPARE(stats.value("recovery").sampleCount, 1);
    }

    void recoveryRuns_data()
    {
        // plan 60/60/60, hold 5 s: recovery starts at plan time 120,000.
        // negative rates are ineligible beats.
        QTest::addColumn<QList<Beat>>("beats");
        QTest::addColumn<qint64>("firstSustained");
        QTest::addColumn<qint64>("confirmation");
        const qint64 r = 120000;
        // Results are relative to the recovery start. At 3000 the run has lasted 3000 ms, short of
        // the 5000 ms hold, so the beat at 6000 confirms it.
        QTest::newRow("gaps of 3000 ms confirm") << QList<Beat>{{r, 70}, {r + 3000, 70}, {r + 6000, 70}} << qint64(0) << qint64(6000);
        QTest::newRow("exactly the hold") << QList<Beat>{{r + 1000, 70}, {r + 3000, 70}, {r + 6000, 70}} << qint64(1000) << qint64(6000);
        QTest::newRow("gap of 3001 ms starts a new run")
            << QList<Beat>{{r, 70}, {r + 3001, 70}, {r + 6001, 70}} << qint64(-1) << qint64(-1);
        // The second run starts at 3001 and reaches the hold at 8001, exactly 5000 ms later.
        QTest::newRow("the second run confirms")
            << QList<Beat>{{r, 70}, {r + 3001, 70}, {r + 6001, 70}, {r + 8001, 70}} << qint64(3001) << qint64(8001);
        QTest::newRow("an ineligible beat resets the run")
            << QList<Beat>{{r, 70}, {r + 1000, 70}, {r + 1500, -70}, {r + 3000, 70}, {r + 6000, 70}}
            << qint64(-1) << qint64(-1);
        QTest::newRow("a beat below target resets the run")
            << QList<Beat>{{r, 70}, {r + 2000, 75}, {r + 3000, 70}, {r + 6000, 70}} << qint64(-1) << qint64(-1);
        // The repeated beat moves the start to 2000, so 5000 is only 3000 ms in and 7000 confirms.
        QTest::newRow("same time as the last hit starts a new run")
            << QList<Beat>{{r, 70}, {r + 2000, 70}, {r + 2000, 70}, {r + 5000, 70}, {r + 7000, 70}}
            << qint64(2000) << qint64(7000);
        QTest::newRow("training beats do not count")
            << QList<Beat>{{r - 3000, 70}, {r, 70}, {r + 3000, 70}} << qint64(-1) << qint64(-1);
        QTest::newRow("confirmed for good")
            << QList<Beat>{{r, 70}, {r + 3000, 70}, {r + 5000, 70}, {r + 6000, -1}, {r + 9000, 70}, {r + 20000, 70}}
            << qint64(0) << qint64(5000);
    }
    void recoveryRuns()
    {
        QFETCH(QList<Beat>, beats);
        QFETCH(qint64, firstSustained);
        QFETCH(qint64, confirmation);
        const Training::Plan p = plan(60, 60, 60, 5);
        Training::RecoveryObservation observation;
        // The sign only carries eligibility: -70 is passed as a rate of 70 marked ineligible, so
        // the reset comes from the flag and not from the rate.
        for (const Beat& beat : beats)
            observation.accept(p, beat.ms, std::abs(beat.hr), beat.hr > 0);
        QCOMPARE(observation.firstSustainedMs, firstSustained);
        QCOMPARE(observation.confirmationMs, confirmation);
        const QJsonObject stored = observation.json(p);
        QCOMPARE(stored.size(), confirmation >= 0 ? 6 : 4);
        QCOMPARE(stored.value("confirmed").toBool(), confirmation >= 0);
        QCOMPARE(stored.value("required_hold_seconds").toInt(), 5);
        QCOMPARE(stored.value("max_observation_gap_ms").toInt(), 3000);
        // what is written passes the reader's check
        QVERIFY(Training::RecoveryObservation::valid(stored, p));
    }
};

QTEST_MAIN(TstStatistics)
#include "tst_statistics.moc"
