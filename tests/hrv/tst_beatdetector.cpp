/*
 * Feeds synthetic pulse waves and hand-made turning points to a beat detector and checks the
 * beats, wave records and lock state it reports. Signal tests run samples through detect(), which
 * clears the process's detector and collects a Beat for each wave foot reported. List tests skip
 * the sample stage: loadReadings() puts turning points straight into the list, then one internal
 * step runs on them. Both kinds share the process's one detector, so each test clears it first,
 * and a reference or ready flag must be set after loading. QtTest runs a slot ending in _data
 * first and then its test once per row.
 */
#include "hrv/BeatDetector.h"
#include "hrv/BeatDetectorInternal.h"
#include "tests/support/SyntheticPulse.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace BeatDetectorInternal;
using TestSupport::PulseShape;

namespace {

// One reported beat. A restart of 0 means that the call which reported the beat did not also
// report a new start of the lock.
struct Beat
{
    uint32_t stamp;
    uint32_t restart;
    IBIHRVPackage record;
};

// One sample into `add` (the process's detector or an owned one); a found beat
// is appended with its record as the detector left it.
template <typename Add>
void feed(Add&& add, uint16_t sample, std::vector<Beat>& beats)
{
    IBIHRVPackage record;
    // The non-zero fill makes a field the detector leaves unwritten differ from a real 0, and
    // gives every byte a known value so that compareBeats() can use memcmp. It is renewed for each
    // sample, so a record has to be complete within the one call that reports the beat.
    std::memset(&record, 0xAB, sizeof(record));
    // Both stamps start at 0 for each sample, so a restart reported with an earlier sample cannot
    // leak into a later beat.
    uint32_t beatStamp = 0;
    uint32_t restartStamp = 0;
    if (add(sample, &record, &beatStamp, &restartStamp))
        beats.push_back(Beat{beatStamp, restartStamp, record});
}

std::vector<Beat> detect(const std::vector<uint16_t>& samples)
{
    // Starts stamps and lock afresh, so results do not depend on the test that ran before. The
    // detector is not cleared afterwards: callers look at IsReady() or ProcessState once the
    // samples are through.
    ClearBVP();
    std::vector<Beat> beats;
    for (uint16_t sample : samples)
        feed(AddBVPValue, sample, beats);
    return beats;
}

auto into(BeatDetector& detector)
{
    // Captures the detector by reference, so the returned callable may be used only while that
    // detector lives.
    return [&detector](uint16_t sample, IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp) {
        return detector.AddBVPValue(sample, record, beatStamp, restartStamp);
    };
}

void compareBeats(const std::vector<Beat>& got, const std::vector<Beat>& expected)
{
    // QCOMPARE returns from this function on a mismatch, which keeps the indexing below within
    // both lists. It does not return from the calling test, which goes on with the failure
    // recorded.
    QCOMPARE(got.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        QCOMPARE(got[k].stamp, expected[k].stamp);
        QCOMPARE(got[k].restart, expected[k].restart);
        QVERIFY(std::memcmp(&got[k].record, &expected[k].record, sizeof(IBIHRVPackage)) == 0);
    }
}

// Everything of the process's detector that the tests can see.
struct ProcessState
{
    uint32_t packetNumber;
    bool ready;
    int32_t amplitude;
    uint32_t interval;
    std::vector<uint16_t> readings;
    std::vector<uint32_t> stamps;

    static ProcessState now()
    {
        // The two empty braces are the lists that the loop below fills by index, so the snapshot
        // holds copies and stays valid while the detector moves on.
        ProcessState state{PacketNumber(), IsReady(), LastAmplitude(), LastInterval(), {}, {}};
        for (int i = 0; i < ReadingCount(); ++i) {
            state.readings.push_back(Reading(i));
            state.stamps.push_back(ReadStamp(i));
        }
        return state;
    }
    bool operator==(const ProcessState&) const = default;
};

// The heart rate of an interval in samples, rounded up only from .6.
int heartRate(uint32_t samples)
{
    const double x = 3599.2801439712052 / samples;
    const int t = static_cast<int>(x);
    // 60 samples give 59.99, whose fraction reaches .6, so the result is 60. 47 samples give
    // 76.58, which stays at 76 where ordinary rounding would give 77.
    return x - t >= 0.6 ? t + 1 : t;
}

uint16_t msOf(uint32_t samples)
{
    // At 60 samples a second one sample lasts 16.67 ms, and the fraction is cut off: 10 samples
    // give 166, 25 give 416 and 60 give 1000. The 16-bit result holds up to 3932 samples.
    return static_cast<uint16_t>(static_cast<int64_t>(samples * 16.666666666666668));
}

struct Point
{
    uint16_t value;
    uint32_t stamp;
};

void loadReadings(const std::vector<Point>& points)
{
    // The clear also drops the reference and the ready flag, so SetReference() and SetReady() have
    // to follow this call. AddValue() may merge a notch or empty the list, so the list can end up
    // shorter than `points`.
    ClearBVP();
    for (const Point& p : points)
        AddValue(p.value, p.stamp);
}

// Triangle-like waves: minimum `base` at each start, peak 10 samples later.
std::vector<Point> waves(const std::vector<int>& intervals, const std::vector<int>& amplitudes, uint16_t base = 1000)
{
    // Wave i starts at points[2 * i], and n intervals give 2n + 1 points because the last wave
    // needs a closing minimum. Intervals {60, 100} put minima at 0, 60 and 160 and peaks at 10 and
    // 70. Intervals must exceed 10 to keep the stamps rising, and `amplitudes` needs an entry for
    // each interval.
    std::vector<Point> points;
    uint32_t t = 0;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        points.push_back({base, t});
        points.push_back({static_cast<uint16_t>(base + amplitudes[i]), t + 10});
        t += static_cast<uint32_t>(intervals[i]);
    }
    points.push_back({base, t});
    return points;
}

}

// Lets these types serve as test data columns in addColumn and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(PulseShape)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)

class TstBeatDetector : public QObject
{
    Q_OBJECT
private slots:
    void findsEveryBeatOfASyntheticPulse_data()
    {
        QTest::addColumn<std::vector<double>>("intervals");
        QTest::addColumn<PulseShape>("shape");

        PulseShape clean;
        PulseShape disturbed;
        disturbed.noise = 3.0;
        disturbed.wanderAmplitude = 150.0;
        // `smooth` and `small` are copies of `disturbed`, so they keep its settings except where a
        // line below changes them.
        PulseShape smooth = disturbed;
        smooth.dicroticHeight = 0.0;
        PulseShape small = disturbed;
        small.amplitude = 300.0;
        small.noise = 1.0;
        small.wanderAmplitude = 30.0;

        using namespace TestSupport;
        QTest::newRow("60/min clean") << steadyIntervals(60, 120) << clean;
        QTest::newRow("50/min") << steadyIntervals(50, 120) << disturbed;
        QTest::newRow("75/min") << steadyIntervals(75, 120) << disturbed;
        QTest::newRow("100/min") << steadyIntervals(100, 120) << disturbed;
        QTest::newRow("120/min") << steadyIntervals(120, 120) << disturbed;
        QTest::newRow("140/min") << steadyIntervals(140, 120) << disturbed;
        QTest::newRow("75/min without notch") << steadyIntervals(75, 120) << smooth;
        QTest::newRow("80/min small wave") << steadyIntervals(80, 120) << small;
        QTest::newRow("rising 55 to 130") << rampIntervals(55, 130, 300) << disturbed;
        QTest::newRow("falling 130 to 55") << rampIntervals(130, 55, 300) << disturbed;
        QTest::newRow("rising 50 to 140") << rampIntervals(50, 140, 300) << disturbed;
        QTest::newRow("resting session") << sessionIntervals(600) << disturbed;
    }
    void findsEveryBeatOfASyntheticPulse()
    {
        QFETCH(std::vector<double>, intervals);
        QFETCH(PulseShape, shape);
        const TestSupport::SyntheticPulse pulse = TestSupport::makePulse(intervals, shape, 0.5, 2.0);
        const std::vector<Beat> beats = detect(pulse.samples);
        QVERIFY(!beats.empty());

        // Each beat closes on a wave foot, at most two samples from the true
        // one; after the lock no foot is missed and none is reported twice.
        std::vector<std::size_t> feet;
        for (const Beat& beat : beats) {
            std::size_t nearest = 0;
            for (std::size_t i = 1; i < pulse.feetSamples.size(); ++i) {
                if (std::fabs(pulse.feetSamples[i] - beat.stamp) < std::fabs(pulse.feetSamples[nearest] - beat.stamp))
                    nearest = i;
            }
            // Feet lie between samples while stamps are whole numbers, so the foot is rounded
            // first. A foot at 100.4 counts as 100 and accepts stamps from 98 to 102.
            const double error = std::fabs(std::round(pulse.feetSamples[nearest]) - beat.stamp);
            QVERIFY2(error <= 2.0, qPrintable(QStringLiteral("beat at %1 is %2 samples from the foot at %3")
                                                  .arg(beat.stamp).arg(error).arg(pulse.feetSamples[nearest])));
            // Holds the index of the foot for each beat, so the checks below can count waves
            // instead of comparing positions.
            feet.push_back(nearest);
        }
        QVERIFY2(feet.front() <= 5, "the detector took more than five beats to lock");
        // Feet close to the end may lack the later turning points a beat waits for.
        std::size_t settled = 0;
        for (double foot : pulse.feetSamples) {
            if (foot + 60.0 < pulse.samples.size())
                ++settled;
        }
        // Counting starts at the foot of the first beat. With 120 feet, one of them within the
        // last 60 samples, and a first beat at foot 3, between 116 and 117 beats are accepted.
        QVERIFY(beats.size() >= settled - feet.front());
        QVERIFY(beats.size() <= pulse.feetSamples.size() - feet.front());
        // The totals alone would let a missed foot and a doubled one cancel out. Requiring each
        // index to be one above the last rules out both.
        for (std::size_t k = 1; k < feet.size(); ++k)
            QCOMPARE(feet[k], feet[k - 1] + 1);

        double detectedSpan = 0.0;
        for (std::size_t k = 0; k < beats.size(); ++k) {
            const IBIHRVPackage& r = beats[k].record;
            // Packed fields are copied out: QCOMPARE binds references.
            const uint16_t fake = r.fake;
            const uint16_t epochTime = r.epoch_time;
            const uint32_t time = r.time;
            const uint16_t hr = r.hr;
            // feed() filled the record with non-zero bytes, so these constants and zeros must have
            // been written by the detector. The heart rate stays 0 in the record;
            // heartRateOfAnExactRhythm() works it out from the stamps instead.
            QCOMPARE(fake, uint16_t(0));
            QCOMPARE(epochTime, uint16_t(120));
            QCOMPARE(time, 0u);
            QCOMPARE(hr, uint16_t(0));
            QCOMPARE(r.p1_direction + r.p1_power + r.spo2, 0);
            QVERIFY(std::fabs(r.p1 - shape.amplitude) < 0.1 * shape.amplitude);
            // `s` is the reading at the foot, which moves with the wander and the noise. For the
            // disturbed shape the limit is 150 + 18 + 2 = 170 units around the baseline.
            QVERIFY(std::fabs(r.s - shape.baseline) <= shape.wanderAmplitude + 6 * shape.noise + 2);
            QVERIFY(r.t2 > 0 && r.t2 < r.t1);
            // The first beat has no earlier beat to measure its wave from, and it may carry the
            // restart stamp of the first lock.
            if (k == 0)
                continue;
            // The wave of a beat starts at the previous beat.
            const uint32_t samples = beats[k].stamp - beats[k - 1].stamp;
            // A non-zero value here would mean that the lock was lost and found again in the
            // middle of an undisturbed pulse.
            QCOMPARE(beats[k].restart, 0u);
            const uint16_t t1 = r.t1;
            QCOMPARE(t1, msOf(samples));
            const double trueSamples = pulse.feetSamples[feet[k]] - pulse.feetSamples[feet[k - 1]];
            // Each end may be 2 samples off, which could add up to 4, so this limit is tighter
            // than the foot check alone.
            QVERIFY(std::fabs(samples - trueSamples) <= 3.0);
            detectedSpan += samples;
        }
        // Over the run the detected rate is the true one.
        const double trueSpan = pulse.feetSamples[feet.back()] - pulse.feetSamples[feet.front()];
        // The intervals add up to the last stamp minus the first, so errors at the beats between
        // cancel out. The limit of 3 samples therefore holds for the whole run, however many beats
        // it has.
        QVERIFY(std::fabs(detectedSpan - trueSpan) <= 3.0);
    }

    void relocksAfterADropout_data()
    {
        QTest::addColumn<int>("level");    // value the sensor holds during the dropout
        QTest::addColumn<int>("seconds");
        QTest::newRow("flat for 5 s") << 2500 << 5;
        QTest::newRow("saturated for 2 s") << 65535 << 2;
        QTest::newRow("zero for 10 s") << 0 << 10;
    }
    void relocksAfterADropout()
    {
        QFETCH(int, level);
        QFETCH(int, seconds);
        PulseShape shape;
        shape.noise = 3.0;
        shape.wanderAmplitude = 150.0;
        TestSupport::SyntheticPulse pulse = TestSupport::makePulse(TestSupport::steadyIntervals(72, 90), shape, 0.5, 2.0);
        const std::size_t from = 1203;
        // The pulse has 60 samples a second, so 5 seconds run from sample 1203 up to but not
        // including 1503. The pulse goes on underneath, and its feet keep their places after the
        // dropout.
        const std::size_t to = from + std::size_t(seconds) * 60;
        for (std::size_t i = from; i < to; ++i)
            pulse.samples[i] = uint16_t(level);

        const std::vector<Beat> beats = detect(pulse.samples);
        int restarts = 0;
        std::size_t previousFoot = 0;
        bool afterDropout = false;
        for (const Beat& beat : beats) {
            QVERIFY2(beat.stamp < from || beat.stamp > to, "a beat inside the dropout");
            std::size_t foot = 0;
            for (std::size_t i = 1; i < pulse.feetSamples.size(); ++i) {
                if (std::fabs(pulse.feetSamples[i] - beat.stamp) < std::fabs(pulse.feetSamples[foot] - beat.stamp))
                    foot = i;
            }
            QVERIFY(std::fabs(std::round(pulse.feetSamples[foot]) - beat.stamp) <= 2.0);
            // Only the first beat after the dropout takes this branch. It is spared the check for
            // consecutive feet, because the feet during the dropout and the relock are skipped.
            if (beat.stamp > to && !afterDropout) {
                afterDropout = true;
                // The lock is found again within a few beats, at a wave foot.
                QVERIFY(beat.restart > to);
                // At 72 a minute a wave is 50 samples long, so the first new beat must come within
                // six waves, or 300 samples.
                QVERIFY(beat.stamp - to < 6 * 50);
                double nearest = 1e9;
                for (double f : pulse.feetSamples)
                    nearest = std::min(nearest, std::fabs(std::round(f) - beat.restart));
                QVERIFY(nearest <= 2.0);
                QVERIFY(beat.restart < beat.stamp);
            } else if (previousFoot != 0) {
                QCOMPARE(foot, previousFoot + 1);
            }
            restarts += beat.restart != 0 ? 1 : 0;
            previousFoot = foot;
        }
        QVERIFY(afterDropout);
        // One restart belongs to the lock after the dropout. A second is expected only if the very
        // first beat carried one, so a lock lost anywhere else raises the count and fails.
        QCOMPARE(restarts, beats.front().restart != 0 ? 2 : 1);
    }

    void heartRateOfAnExactRhythm_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<double>("wander");
        QTest::addColumn<int>("hr");
        QTest::addColumn<int>("hrRaw");
        QTest::newRow("60 samples") << 60 << 0.0 << 60 << 60;
        QTest::newRow("61 samples") << 61 << 0.0 << 59 << 59;
        QTest::newRow("47 samples, not rounded below .6") << 47 << 0.0 << 76 << 76;
        QTest::newRow("47 samples with wander") << 47 << 100.0 << 76 << 76;
        QTest::newRow("30 samples") << 30 << 0.0 << 120 << 120;
        QTest::newRow("72 samples") << 72 << 50.0 << 50 << 50;
    }
    void heartRateOfAnExactRhythm()
    {
        QFETCH(int, interval);
        QFETCH(double, wander);
        QFETCH(int, hr);
        QFETCH(int, hrRaw);
        PulseShape shape;
        shape.wanderAmplitude = wander;
        shape.wanderHz = 0.05;
        // Intervals of a whole number of samples make each wave the same length on the sample
        // grid, so the distances below can be compared exactly rather than within a tolerance.
        const auto pulse = TestSupport::makePulse(std::vector<double>(100, interval / 60.0), shape, 0.0, 2.0);
        const std::vector<Beat> beats = detect(pulse.samples);
        QVERIFY(beats.size() > 90);
        for (std::size_t k = 1; k < beats.size(); ++k) {
            const uint32_t samples = beats[k].stamp - beats[k - 1].stamp;
            QCOMPARE(samples, uint32_t(interval));
            QCOMPARE(heartRate(samples), hr);
            // Whole-number division drops the fraction: 3600 / 61 is 59.02 and gives 59, and 3600
            // / 47 is 76.6 and gives 76.
            QCOMPARE(int(3600 / samples), hrRaw);
        }
    }

    void noBeatsOutsideTheRange_data()
    {
        QTest::addColumn<std::vector<double>>("intervals");
        QTest::addColumn<double>("noise");
        using TestSupport::steadyIntervals;
        // The waves here are 90, 86 and 80 samples long, then 24, 22.5 and 20. A reference needs
        // intervals of 26 to 79 samples, as the rows of reference() show, so no lock comes about.
        // That is why 80 samples fail here although waveAcceptance() accepts them once a reference
        // exists.
        QTest::newRow("40/min") << steadyIntervals(40, 120) << 0.0;
        QTest::newRow("42/min noisy") << steadyIntervals(42, 120) << 3.0;
        QTest::newRow("45/min, 80-sample waves") << steadyIntervals(45, 120) << 0.0;
        QTest::newRow("150/min") << steadyIntervals(150, 120) << 0.0;
        QTest::newRow("160/min noisy") << steadyIntervals(160, 120) << 3.0;
        QTest::newRow("180/min") << steadyIntervals(180, 120) << 0.0;
    }
    void noBeatsOutsideTheRange()
    {
        QFETCH(std::vector<double>, intervals);
        QFETCH(double, noise);
        PulseShape shape;
        shape.noise = noise;
        QVERIFY(detect(TestSupport::makePulse(intervals, shape).samples).empty());
    }

    void flatSignal_data()
    {
        QTest::addColumn<uint16_t>("level");
        QTest::newRow("zero") << uint16_t(0);
        QTest::newRow("mid") << uint16_t(2000);
        QTest::newRow("full scale") << uint16_t(65535);
    }
    void flatSignal()
    {
        QFETCH(uint16_t, level);
        ClearBVP();
        IBIHRVPackage record;
        uint32_t beat = 0;
        uint32_t restart = 0;
        for (int n = 1; n <= 20000; ++n) {
            QVERIFY(!AddBVPValue(level, &record, &beat, &restart));
            // One turning point per neighbouring pair; the 100th empties the list.
            if (n % 2 == 1)
                QCOMPARE(ReadingCount(), (n - 1) % 100);
        }
        QVERIFY(!IsReady());
    }

    void firstTwoSamplesAndNullRecord()
    {
        ClearBVP();
        IBIHRVPackage record;
        uint32_t beat = 0;
        uint32_t restart = 0;
        QVERIFY(!AddBVPValue(1000, &record, &beat, &restart));
        QVERIFY(!AddBVPValue(2000, &record, &beat, &restart));
        QCOMPARE(ReadingCount(), 0);
        // A maximum is known only once a lower sample follows it. This third sample settles 2000
        // and, with it, the starting point 1000, so two entries appear at once.
        QVERIFY(!AddBVPValue(1500, &record, &beat, &restart));
        QCOMPARE(ReadingCount(), 2);  // 1000 (start), 2000 (maximum)
        QCOMPARE(Reading(0), uint16_t(1000));
        // Stamps count samples from 0, so the second sample has stamp 1.
        QCOMPARE(ReadStamp(1), 1u);
        // `record` was never initialised here, so the value shows that the detector writes the
        // field even when it reports no beat.
        const uint16_t epochTime = record.epoch_time;
        QCOMPARE(epochTime, uint16_t(120));

        // A null record only counts: a whole pulse wave leaves no turning point.
        ClearBVP();
        const auto pulse = TestSupport::makePulse(TestSupport::steadyIntervals(70, 60), PulseShape());
        for (uint16_t sample : pulse.samples)
            QVERIFY(!AddBVPValue(sample, nullptr, &beat, &restart));
        QCOMPARE(PacketNumber(), uint32_t(pulse.samples.size()));
        QCOMPARE(ReadingCount(), 0);
        QVERIFY(!IsReady());
    }

    void clearForgetsEverything()
    {
        const auto pulse = TestSupport::makePulse(TestSupport::steadyIntervals(70, 30), PulseShape());
        QVERIFY(!detect(pulse.samples).empty());
        // The detector has to be locked at this point, or the zeros checked after the clear would
        // prove nothing.
        QVERIFY(IsReady());
        ClearBVP();
        QCOMPARE(PacketNumber(), 0u);
        QCOMPARE(ReadingCount(), 0);
        QVERIFY(!IsReady());
        QCOMPARE(LastAmplitude(), 0);
        QCOMPARE(LastInterval(), 0u);
        // A second session finds the same beats at the same stamps.
        const std::vector<Beat> again = detect(pulse.samples);
        const std::vector<Beat> first = detect(pulse.samples);
        QCOMPARE(again.size(), first.size());
        for (std::size_t k = 0; k < first.size(); ++k)
            QCOMPARE(again[k].stamp, first[k].stamp);
    }

    void notchMerge_data()
    {
        QTest::addColumn<int>("peak");
        QTest::addColumn<int>("notch");
        QTest::addColumn<int>("bump");
        QTest::addColumn<int>("nextMin");
        QTest::addColumn<bool>("merged");
        // Start minimum 1000.
        QTest::newRow("bump of 59") << 2000 << 1500 << 1559 << 900 << true;
        QTest::newRow("bump of 1") << 2000 << 1500 << 1501 << 900 << true;
        QTest::newRow("bump of 60 stays") << 2000 << 1500 << 1560 << 900 << false;
        QTest::newRow("flat bump stays") << 2000 << 1500 << 1500 << 900 << false;
        QTest::newRow("rise of 61 to the peak") << 1061 << 1030 << 1040 << 900 << true;
        QTest::newRow("rise of 60 to the peak stays") << 1060 << 1030 << 1040 << 900 << false;
        QTest::newRow("bump as high as the peak stays") << 1550 << 1500 << 1550 << 900 << false;
        QTest::newRow("next minimum not below the notch stays") << 2000 << 1500 << 1550 << 1500 << false;
    }
    void notchMerge()
    {
        QFETCH(int, peak);
        QFETCH(int, notch);
        QFETCH(int, bump);
        QFETCH(int, nextMin);
        QFETCH(bool, merged);
        loadReadings({{1000, 0}, {uint16_t(peak), 10}, {uint16_t(notch), 20}, {uint16_t(bump), 25}, {uint16_t(nextMin), 60}});
        // The next minimum is part of the condition, so the merge can happen only when this fifth
        // point is added.
        QCOMPARE(ReadingCount(), merged ? 3 : 5);
        QCOMPARE(Reading(ReadingCount() - 1), uint16_t(nextMin));
        QCOMPARE(ReadStamp(ReadingCount() - 1), 60u);
        // Shows that the notch and the bump went and the true peak stayed; the count alone would
        // not tell the two pairs apart.
        if (merged)
            QCOMPARE(Reading(1), uint16_t(peak));
    }

    void hundredthTurningPointEmptiesTheList()
    {
        ClearBVP();
        for (int i = 0; i < 99; ++i)
            AddValue(uint16_t(1000 + (i % 2) * 10), uint32_t(i));
        QCOMPARE(ReadingCount(), 99);
        // The hundredth value goes with the others: the count is 0 afterwards, not 1. The next
        // value becomes entry 0 and keeps its own stamp, so stamps do not start again.
        AddValue(1000, 99);
        QCOMPARE(ReadingCount(), 0);
        AddValue(1234, 100);
        QCOMPARE(ReadingCount(), 1);
        QCOMPARE(Reading(0), uint16_t(1234));
        QCOMPARE(ReadStamp(0), 100u);
    }

    void reference_data()
    {
        QTest::addColumn<std::vector<int>>("intervals");
        QTest::addColumn<std::vector<int>>("amplitudes");
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("amplitude");
        QTest::addColumn<int>("interval");
        using V = std::vector<int>;
        // The rows mark the limits of a usable wave: amplitude 61 to 2999, interval 26 to 79 and a
        // minimum other than 0.
        QTest::newRow("steady") << V{60, 60, 60, 60} << V{1000, 1000, 1000, 1000} << 1000 << true << 1000 << 60;
        QTest::newRow("amplitude 61") << V{60, 60, 60} << V{61, 61, 61} << 1000 << true << 61 << 60;
        QTest::newRow("amplitude 60") << V{60, 60, 60} << V{60, 60, 60} << 1000 << false << 0 << 0;
        QTest::newRow("amplitude 2999") << V{60, 60, 60} << V{2999, 2999, 2999} << 1000 << true << 2999 << 60;
        QTest::newRow("amplitude 3000") << V{60, 60, 60} << V{3000, 3000, 3000} << 1000 << false << 0 << 0;
        QTest::newRow("minimum reads 0") << V{60, 60, 60} << V{1000, 1000, 1000} << 0 << false << 0 << 0;
        QTest::newRow("interval 26") << V(8, 26) << V(8, 500) << 1000 << true << 500 << 26;
        QTest::newRow("interval 25") << V(8, 25) << V(8, 500) << 1000 << false << 0 << 0;
        QTest::newRow("interval 79") << V(3, 79) << V(3, 500) << 1000 << true << 500 << 79;
        QTest::newRow("interval 80") << V(3, 80) << V(3, 500) << 1000 << false << 0 << 0;
        // Four waves of 40 samples are still too short a stretch, while five are enough. The rows
        // with three waves of 60 samples show that 180 is enough as well.
        QTest::newRow("span 160") << V(4, 40) << V(4, 500) << 1000 << false << 0 << 0;
        QTest::newRow("span 200") << V(5, 40) << V(5, 500) << 1000 << true << 500 << 40;
        // The middle wave is too high to count, which leaves two pairs and no reference.
        QTest::newRow("two good pairs") << V{60, 60, 60} << V{1000, 3000, 1000} << 1000 << false << 0 << 0;
        // Six pairs: the two largest and two smallest are dropped.
        QTest::newRow("trimmed mean") << V{30, 40, 50, 60, 70, 75} << V{100, 2000, 300, 1000, 200, 400}
                                      << 1000 << true << 350 << 55;
        // The middle values 101 and 102 average 101.5 and give 101; the intervals 51 and 52 give
        // 51 in the same way.
        QTest::newRow("trimmed mean rounds down") << V{50, 51, 52, 53} << V{100, 101, 102, 103} << 1000 << true << 101 << 51;
        QTest::newRow("four pairs, one dropped each end") << V{50, 60, 61, 70} << V{100, 200, 201, 300}
                                                          << 1000 << true << 200 << 60;
    }
    void reference()
    {
        QFETCH(std::vector<int>, intervals);
        QFETCH(std::vector<int>, amplitudes);
        QFETCH(int, base);
        QFETCH(bool, found);
        QFETCH(int, amplitude);
        QFETCH(int, interval);
        loadReadings(waves(intervals, amplitudes, uint16_t(base)));
        QCOMPARE(ExtractAmplitudeAndInterval(), found);
        // Where no reference is found the expected values are 0, so a failed search must leave the
        // cleared values alone.
        QCOMPARE(LastAmplitude(), amplitude);
        QCOMPARE(LastInterval(), uint32_t(interval));
    }

    void referenceSkipsALeadingMaximum()
    {
        std::vector<Point> points = waves({60, 60, 60}, {1000, 1000, 1000});
        points.insert(points.begin(), Point{2500, 0});
        for (std::size_t i = 1; i < points.size(); ++i)
            points[i].stamp += 5;
        loadReadings(points);
        QVERIFY(ExtractAmplitudeAndInterval());
        QCOMPARE(LastAmplitude(), 1000);
        QCOMPARE(LastInterval(), 60u);
    }

    void lockOnTwoGoodWaves_data()
    {
        QTest::addColumn<std::vector<int>>("intervals");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("firstKept");
        // Reference 1000 units, 60 samples; a 100-sample wave is bad.
        using V = std::vector<int>;
        // A lock needs two good waves with no more than one bad wave between them. Two bad waves
        // in a row end the run, and the next good wave starts a new one. A 100-sample wave lies
        // within 1.75 times the reference, which is 105, but above the 80-sample limit that
        // waveAcceptance() checks.
        QTest::newRow("good good") << V{60, 60, 60} << true << 0;
        QTest::newRow("good bad good") << V{60, 100, 60} << true << 0;
        // The minima lie at 0, 60, 160, 260, 320 and 380. The two bad waves discard the first run,
        // so wave 3 at stamp 260 becomes entry 0 and 11 - 6 = 5 entries remain.
        QTest::newRow("good bad bad good good") << V{60, 100, 100, 60, 60} << true << 3;
        // The new run has only one good wave, so there is no lock yet, but its start is kept for
        // waves still to come.
        QTest::newRow("good bad bad good") << V{60, 100, 100, 60} << false << 3;
        QTest::newRow("bad good") << V{100, 60} << false << 1;
        QTest::newRow("bad bad") << V{100, 100} << false << -1;
        QTest::newRow("good") << V{60} << false << -1;
        QTest::newRow("bad good bad good") << V{100, 60, 100, 60} << true << 1;
    }
    void lockOnTwoGoodWaves()
    {
        QFETCH(std::vector<int>, intervals);
        QFETCH(bool, locked);
        QFETCH(int, firstKept);
        const std::vector<Point> points = waves(intervals, std::vector<int>(intervals.size(), 1000));
        loadReadings(points);
        SetReference(1000, 60);
        // The marker shows that FindStart() writes the stamp in each case, even when the right
        // answer is 0 or no lock is found.
        uint32_t restart = 12345;
        QCOMPARE(FindStart(&restart), locked);
        // The run's first wave becomes entry 0; without one only the last entry stays.
        const Point& kept = firstKept < 0 ? points.back() : points[2 * firstKept];
        QCOMPARE(restart, kept.stamp);
        QCOMPARE(ReadStamp(0), kept.stamp);
        QCOMPARE(ReadingCount(), firstKept < 0 ? 1 : int(points.size()) - 2 * firstKept);
    }

    void waveAcceptance_data()
    {
        QTest::addColumn<int>("refAmplitude");
        QTest::addColumn<int>("refInterval");
        QTest::addColumn<int>("amplitude");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("good");
        // Half of 501 counts as 250, since the fraction is dropped, and twice is 1002; both limits
        // belong to the accepted range.
        QTest::newRow("half the amplitude") << 501 << 60 << 250 << 60 << true;
        QTest::newRow("below half") << 501 << 60 << 249 << 60 << false;
        QTest::newRow("twice the amplitude") << 501 << 60 << 1002 << 60 << true;
        QTest::newRow("above twice") << 501 << 60 << 1003 << 60 << false;
        QTest::newRow("0.65 of the interval") << 1000 << 40 << 1000 << 26 << true;
        QTest::newRow("below 0.65") << 1000 << 40 << 1000 << 25 << false;
        QTest::newRow("1.75 of the interval") << 1000 << 40 << 1000 << 70 << true;
        QTest::newRow("above 1.75") << 1000 << 40 << 1000 << 71 << false;
        QTest::newRow("25 samples") << 1000 << 25 << 1000 << 25 << true;
        QTest::newRow("24 samples") << 1000 << 24 << 1000 << 24 << false;
        QTest::newRow("80 samples") << 1000 << 80 << 1000 << 80 << true;
        QTest::newRow("81 samples") << 1000 << 81 << 1000 << 81 << false;
        // 1.75 times 60 is 105, so only the fixed limit of 80 samples rejects this wave. In the
        // next row 0.65 times 30 is 19.5, and only the lower limit of 25 samples rejects it.
        QTest::newRow("81 samples within 1.75 of the reference") << 1000 << 60 << 1000 << 81 << false;
        QTest::newRow("24 samples within 0.65 of the reference") << 1000 << 30 << 1000 << 24 << false;
        // 16-bit reading: 40000 units read as a negative amplitude.
        QTest::newRow("amplitude beyond 32767") << 30000 << 60 << 40000 << 60 << false;
    }
    void waveAcceptance()
    {
        QFETCH(int, refAmplitude);
        QFETCH(int, refInterval);
        QFETCH(int, amplitude);
        QFETCH(int, interval);
        QFETCH(bool, good);
        // Wave under test, then the rise and fall of the next one.
        const uint32_t I = uint32_t(interval);
        // The last point lies 40 samples after the closing minimum, beyond the 30 that
        // troughNeedsThirtyLaterSamples() asks for, so the wave is judged now rather than left
        // waiting.
        loadReadings({{100, 0}, {uint16_t(100 + amplitude), 10}, {100, I}, {uint16_t(100 + amplitude), I + 10}, {100, I + 40}});
        SetReference(refAmplitude, uint32_t(refInterval));
        SetReady(true);
        IBIHRVPackage record{};
        uint32_t beat = 0;
        uint32_t restart = 0;
        QCOMPARE(ExtractInterval(&record, &beat, &restart), good);
        QCOMPARE(ReadStamp(0), I);  // the closing minimum starts the next wave either way
        QCOMPARE(ReadingCount(), 3);
        // A single bad wave ends the lock.
        QCOMPARE(IsReady(), good);
        if (good) {
            QCOMPARE(beat, I);
            QCOMPARE(restart, 0u);
            // The last values follow the accepted wave: in the first row the amplitude goes from
            // 501 to 250.
            QCOMPARE(LastAmplitude(), amplitude);
            QCOMPARE(LastInterval(), I);
            // Packed fields are copied out: QCOMPARE binds references.
            const uint16_t t1 = record.t1;
            const uint16_t t2 = record.t2;
            const uint16_t p1 = record.p1;
            const uint16_t s = record.s;
            QCOMPARE(t1, msOf(I));
            QCOMPARE(t2, msOf(10));
            QCOMPARE(p1, uint16_t(amplitude));
            QCOMPARE(s, uint16_t(100));
        } else {
            QCOMPARE(beat, 0u);
            // A rejected wave reports no beat and gives its closing minimum as the place to start
            // again.
            QCOMPARE(restart, I);
        }
    }

    void troughNeedsThirtyLaterSamples_data()
    {
        QTest::addColumn<uint32_t>("newest");
        QTest::addColumn<bool>("beat");
        // The trough is at 60, so 89 is one sample too early and 90 just enough.
        QTest::newRow("29 samples later") << 89u << false;
        QTest::newRow("30 samples later") << 90u << true;
    }
    void troughNeedsThirtyLaterSamples()
    {
        QFETCH(uint32_t, newest);
        QFETCH(bool, beat);
        loadReadings({{1000, 0}, {2000, 10}, {1000, 60}, {2000, 70}, {1700, newest}});
        SetReference(1000, 60);
        SetReady(true);
        IBIHRVPackage record{};
        uint32_t stamp = 0;
        uint32_t restart = 0;
        QCOMPARE(ExtractInterval(&record, &stamp, &restart), beat);
        // While the trough is too recent the list stays whole and the lock is kept: waiting is not
        // the same as rejecting the wave.
        QCOMPARE(ReadingCount(), beat ? 3 : 5);
        QVERIFY(IsReady());
    }

    void waveShape_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<std::vector<int>>("stamps");
        QTest::addColumn<std::vector<int>>("expected");  // t1 t2 t3 t4 s p1 v p2
        using V = std::vector<int>;
        // Times count from the foot: 10, 20, 25 and 60 samples give 166, 333, 416 and 1000 ms.
        // Heights count from the foot too, so the notch at 1500 gives 500 and the second peak at
        // 1600 gives 600.
        QTest::newRow("notch and second peak")
            << V{1000, 2000, 1500, 1600, 900} << V{0, 10, 20, 25, 60}
            << V{1000, 166, 333, 416, 1000, 1000, 500, 600};
        QTest::newRow("no upturn after the peak")
            << V{1000, 2000, 900} << V{0, 10, 60} << V{1000, 166, 0, 0, 1000, 1000, 0, 0};
        // A notch has to lie above the foot to count, so its height of 0 leaves all four notch and
        // second peak fields at 0.
        QTest::newRow("notch at the foot's level")
            << V{1000, 2000, 1000, 1100, 900} << V{0, 10, 20, 25, 60} << V{1000, 166, 0, 0, 1000, 1000, 0, 0};
        // The upturn ends on the closing point of the wave, which is not searched, so no notch is
        // reported.
        QTest::newRow("upturn only at the end")
            << V{1000, 2000, 1500, 1600} << V{0, 10, 20, 25} << V{416, 166, 0, 0, 1000, 1000, 0, 0};
    }
    void waveShape()
    {
        QFETCH(std::vector<int>, values);
        QFETCH(std::vector<int>, stamps);
        QFETCH(std::vector<int>, expected);
        std::vector<Point> points;
        for (std::size_t i = 0; i < values.size(); ++i)
            points.push_back({uint16_t(values[i]), uint32_t(stamps[i])});
        loadReadings(points);
        // Makes sure that loading merged nothing, because the indices passed to UpdatePulse()
        // below count on each point being in place.
        QCOMPARE(ReadingCount(), int(values.size()));
        SetReference(1000, 60);
        IBIHRVPackage record{};
        UpdatePulse(0, 1, int(values.size()) - 1, &record);
        // Copies the packed fields into plain integers, so one comparison covers the whole shape.
        const std::vector<int> got{record.t1, record.t2, record.t3, record.t4, record.s, record.p1, record.v, record.p2};
        QCOMPARE(got, expected);
    }

    void ownedDetectorsKeepTheirOwnState()
    {
        using namespace TestSupport;
        PulseShape session;
        session.noise = 3.0;
        session.wanderAmplitude = 150.0;
        PulseShape small = session;
        small.amplitude = 300.0;
        small.baseline = 9000.0;
        small.noise = 1.0;
        small.seed = 2;
        PulseShape large = session;
        large.amplitude = 2500.0;
        large.seed = 3;
        const std::vector<uint16_t> a = makePulse(sessionIntervals(240), session, 0.5, 2.0).samples;
        const std::vector<uint16_t> b = makePulse(rampIntervals(130, 55, 200), small, 0.2, 2.0).samples;
        std::vector<uint16_t> c = makePulse(steadyIntervals(90, 220), large, 0.7, 2.0).samples;
        // A dropout, so that the process's detector loses the lock and finds it again.
        std::fill(c.begin() + 4000, c.begin() + 4300, uint16_t(0));

        // The expected beats of all three signals come from the process's detector. Comparing the
        // owned ones with them shows separate state and also identical results, record bytes
        // included.
        const std::vector<Beat> aloneA = detect(a);
        const std::vector<Beat> aloneB = detect(b);
        const std::vector<Beat> aloneC = detect(c);
        QVERIFY(aloneA.size() > 200 && aloneB.size() > 200 && aloneC.size() > 200);

        // Sample by sample in turn: two owned detectors and the process's one.
        BeatDetector first;
        BeatDetector second;
        ClearBVP();
        std::vector<Beat> beatsA;
        std::vector<Beat> beatsB;
        std::vector<Beat> beatsC;
        // The signals differ in length, so each detector stops at its own end while the others go
        // on. Any state they shared would shift the stamps or change the records.
        for (std::size_t i = 0; i < std::max({a.size(), b.size(), c.size()}); ++i) {
            if (i < a.size())
                feed(into(first), a[i], beatsA);
            if (i < b.size())
                feed(into(second), b[i], beatsB);
            if (i < c.size())
                feed(AddBVPValue, c[i], beatsC);
        }
        compareBeats(beatsA, aloneA);
        compareBeats(beatsB, aloneB);
        compareBeats(beatsC, aloneC);

        // The process's detector, locked in mid-stream, is left as it was by
        // an owned one that runs a whole session and is cleared.
        detect(std::vector<uint16_t>(a.begin(), a.begin() + 5001));
        QVERIFY(IsReady());
        const ProcessState before = ProcessState::now();
        QVERIFY(before.readings.size() > 1);
        BeatDetector owned;
        std::vector<Beat> ownedBeats;
        for (uint16_t sample : b)
            feed(into(owned), sample, ownedBeats);
        compareBeats(ownedBeats, aloneB);
        // Clearing the owned detector must not reach the process's one, so the snapshot is
        // compared only after this.
        owned.ClearBVP();
        QVERIFY(ProcessState::now() == before);
    }

    void scanHelpers()
    {
        // The indices used below are 0 to 7 in this order. The scan limit is two fifths of the
        // reference amplitude: 400 for 1000 and 200 for 500.
        loadReadings({{1000, 0}, {2000, 10}, {2000, 12}, {1700, 15}, {2100, 20}, {1000, 60}, {1000, 62}, {1300, 70}});
        SetReference(1000, 60);
        // Ties keep the earlier maximum, a fall of 300 (< 400) does not end the scan.
        QCOMPARE(FindMax(0, 7), 4);
        QCOMPARE(FindMax(0, 3), 1);
        // Ties move the minimum on; a rise of 300 (< 400) does not end the scan.
        QCOMPARE(FindMin(4, 7), 6);
        // With the end before the start there is nothing to scan, and both searches return the
        // starting index.
        QCOMPARE(FindMax(5, 4), 5);
        QCOMPARE(FindMin(5, 4), 5);
        // Looks for the first value followed by a higher one: 1700 at index 3 comes before 2100.
        // The equal pair at 5 and 6 is no upturn, so the next call goes on to 6.
        QCOMPARE(FindLocalMin(1, 5), 3);
        QCOMPARE(FindLocalMin(4, 8), 6);
        QCOMPARE(FindLocalMin(4, 7), -1);  // the pair ending at `to` is not looked at
        // Gives the first index lying more than the given distance after the start: stamp 60 is
        // not beyond 60, but 62 at index 6 is. With a distance of 59, index 5 already qualifies.
        QCOMPARE(CountIntervalWindow(0, 60, 7), 6);
        QCOMPARE(CountIntervalWindow(0, 70, 7), 7);  // none beyond: the last index
        QCOMPARE(CountIntervalWindow(0, 59, 7), 5);
        QCOMPARE(CountIntervalWindow(1, 1000, 7), 7);
        SetReference(500, 60);  // now a fall of 300 (> 200) stops the search
        QCOMPARE(FindMax(0, 7), 1);
        // The smaller limit now ends the scan at the rise to 1300, but the minimum at index 6 was
        // already found.
        QCOMPARE(FindMin(4, 7), 6);
        TruncReadings(0);
        QCOMPARE(ReadingCount(), 8);
        // Drops the first five entries and moves the rest down, so the former entry 5 becomes
        // entry 0 with its stamp unchanged.
        TruncReadings(5);
        QCOMPARE(ReadingCount(), 3);
        QCOMPARE(ReadStamp(0), 60u);
        QCOMPARE(ReadStamp(2), 70u);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TstBeatDetector)
#include "tst_beatdetector.moc"
