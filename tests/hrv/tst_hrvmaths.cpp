/*
 * Checks the HRV maths piece by piece, from time-domain statistics, the spline, window weights,
 * the transform and band sums up to the combined calculator, the growing calculator and the stored
 * record. Expected values are worked by hand, taken from a slower direct computation, or produced
 * by a Python script run as a separate process. QtTest runs each slot after the slot of the same
 * name ending in _data, whose rows QFETCH reads by column name and type. The fixture has no
 * fields, so a slot builds its own lists and calculators and no result passes from one slot to the
 * next. Where an incremental path must equal the full one, the doubles are compared as raw bytes.
 */
#include "hrv/DomainCalculator.h"
#include "hrv/FFT.h"
#include "hrv/FrequencyDomain.h"
#include "hrv/GrowingHRV.h"
#include "hrv/HRVValues.h"
#include "hrv/Spline.h"
#include "hrv/TimeDomain.h"
#include "hrv/WindowFunction.h"
#include "tests/support/SyntheticPulse.h"
#include "tests/support/TestWorkspace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <complex>
#include <limits>
#include <random>
#include <vector>

// Lets test rows carry lists of doubles. The macro specialises a Qt template, so it has to stand
// at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

constexpr double kPi = 3.14159265358979323846;

// The limit itself passes. A NaN on either side makes the comparison false, so a check built on
// this fails rather than letting a NaN through.
bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// 513 bins are what a 1024-point real transform yields, 1024 / 2 + 1. Bins not named stay 0, and
// the index is not checked, so it must lie in 0 to 512.
std::vector<double> spectrumWith(std::initializer_list<std::pair<int, double>> bins)
{
    std::vector<double> spectrum(513, 0.0);
    for (const auto& [bin, value] : bins)
        spectrum[bin] = value;
    return spectrum;
}

// A fixed seed makes a failing run repeatable. Intervals between 0.5 and 1.2 s are always longer
// than the 0.25 s sampling step, so tests that need several knots within one step overwrite part
// of the list.
std::vector<double> randomIntervals(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> interval(0.5, 1.2);
    std::vector<double> rr;
    for (std::size_t i = 0; i < count; ++i)
        rr.push_back(interval(random));
    return rr;
}

// A name that matches none of the five tests falls through to the HF peak, so a misspelt band
// would silently compare that value instead.
double bandOf(const FrequencyDomain& f, const QString& name)
{
    if (name == "vlf") return f.GetVLFPower();
    if (name == "lf") return f.GetLFPower();
    if (name == "hf") return f.GetHFPower();
    if (name == "vlfPeak") return f.GetVLFPeak();
    if (name == "lfPeak") return f.GetLFPeak();
    return f.GetHFPeak();
}

}

class TstHRVMaths : public QObject
{
    Q_OBJECT
private slots:
    void timeDomain_data()
    {
        // A negative sdnn or rmssd in a row means that the value is not compared; the test still
        // requires it to be finite.
        QTest::addColumn<std::vector<double>>("rr");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("sdnn");
        QTest::addColumn<double>("rmssd");
        QTest::addColumn<qint64>("nn50");
        QTest::newRow("steady 1 s") << std::vector<double>(50, 1.0) << 1.0 << 0.0 << 0.0 << qint64(0);
        std::vector<double> wide;
        std::vector<double> narrow;
        // 21 values make 20 neighbouring differences, with the even positions holding 11 values
        // and the odd ones 10. Steps of 0.06 all count towards NN50 and steps of 0.02 never do,
        // which gives 20 and 0.
        for (int i = 0; i < 21; ++i) {
            wide.push_back(i % 2 ? 0.86 : 0.80);
            narrow.push_back(i % 2 ? 0.82 : 0.80);
        }
        QTest::newRow("alternating 0.80 0.86") << wide << (11 * 0.80 + 10 * 0.86) / 21 << -1.0 << -1.0 << qint64(20);
        QTest::newRow("alternating 0.80 0.82") << narrow << (11 * 0.80 + 10 * 0.82) / 21 << -1.0 << -1.0 << qint64(0);
        // The deviations are -0.1, 0.1 and 0, so SDNN is the root of 0.02 / 2, dividing by n - 1.
        // The differences are 0.2 and -0.1, so RMSSD is the root of 0.05 / 2. Both count for NN50,
        // which shows that the sign is dropped before the comparison.
        QTest::newRow("by hand") << std::vector<double>{0.8, 1.0, 0.9} << 0.9 << 0.1 << std::sqrt(0.025) << qint64(2);
        // Starting from 0.0 makes the difference exactly the double 0.05; a pair such as 0.80 and
        // 0.85 could round to either side of the limit.
        QTest::newRow("exactly 0.05 apart is not counted") << std::vector<double>{0.0, 0.05} << 0.025 << 0.025 * std::sqrt(2.0) << 0.05 << qint64(0);
        // One interval: no spread, no difference; 0 rather than 0/0.
        QTest::newRow("single interval") << std::vector<double>{0.9} << 0.9 << 0.0 << 0.0 << qint64(0);
    }
    void timeDomain()
    {
        QFETCH(std::vector<double>, rr);
        QFETCH(double, mean);
        QFETCH(double, sdnn);
        QFETCH(double, rmssd);
        QFETCH(qint64, nn50);
        TimeDomain td;
        td.Calculate(rr);
        QVERIFY(near(td.GetMeanRR(), mean, 1e-12));
        if (sdnn >= 0)
            QVERIFY(near(td.GetSDNN(), sdnn, 1e-12));
        if (rmssd >= 0)
            QVERIFY(near(td.GetRMSSD(), rmssd, 1e-12));
        QCOMPARE(td.GetNN50(), nn50);
        // Runs for the rows with -1 as well, and catches a 0/0 that would otherwise go unseen
        // there.
        QVERIFY(std::isfinite(td.GetSDNN()) && std::isfinite(td.GetRMSSD()));
        QCOMPARE(td.GetList(), rr);
    }

    // An empty list replaces the stored list but leaves the statistics of the previous one in
    // place. A caller that reuses a TimeDomain therefore cannot tell from the mean alone that the
    // last list was empty.
    void timeDomainKeepsResultsForAnEmptyList()
    {
        TimeDomain td;
        QCOMPARE(td.GetMeanRR(), 0.0);
        td.Calculate({0.8, 1.0, 0.9});
        td.Calculate({});
        QVERIFY(near(td.GetMeanRR(), 0.9, 1e-12));
        QCOMPARE(td.GetNN50(), qint64(2));
        QVERIFY(td.GetList().empty());
    }

    void epoch_data()
    {
        QTest::addColumn<std::vector<double>>("rr");
        QTest::addColumn<double>("window");
        QTest::addColumn<std::vector<double>>("epoch");  // empty: left as it was
        // The newest interval is last, and the epoch grows backwards from it while the running sum
        // stays strictly below the window. From the end the sums are 10, 30, 60, 100 and 150, so a
        // window of 60 stops before the 30 and one of 61 takes it.
        const std::vector<double> rr{50, 40, 30, 20, 10};
        QTest::newRow("value reaching the window is left out") << rr << 60.0 << std::vector<double>{20, 10};
        QTest::newRow("sum just below the window") << rr << 61.0 << std::vector<double>{30, 20, 10};
        QTest::newRow("whole list below the window") << rr << 151.0 << rr;
        QTest::newRow("whole list reaching the window") << rr << 150.0 << std::vector<double>{40, 30, 20, 10};
        QTest::newRow("newest alone reaches it") << rr << 10.0 << std::vector<double>{};
    }
    void epoch()
    {
        QFETCH(std::vector<double>, rr);
        QFETCH(double, window);
        QFETCH(std::vector<double>, epoch);
        TimeDomain total;
        TimeDomain epochResult;
        // Seeds the epoch with a mean of 7 so that the row with an empty epoch can show that the
        // old statistics survive while the list is cleared.
        epochResult.Calculate({7.0});
        // The call reports success even when the epoch comes out empty, because the total was
        // still computed.
        QVERIFY(DomainCalculator().Calculate(rr, total, epochResult, window));
        QCOMPARE(total.GetList(), rr);
        if (epoch.empty()) {
            QCOMPARE(epochResult.GetList(), std::vector<double>{});
            QCOMPARE(epochResult.GetMeanRR(), 7.0);
        } else {
            QCOMPARE(epochResult.GetList(), epoch);
        }
    }

    void spline()
    {
        const std::vector<double> rr{0.8, 0.9, 0.85, 1.0, 0.7, 0.95};
        Spline spline;
        // Knots sit at the running sums of the intervals, with the interval itself as the value:
        // 0.8, 1.7, 2.55, 3.55, 4.25 and 5.2. The returned T is the position of the last knot.
        const double T = DomainCalculator().BuildSpline(spline, rr);
        QVERIFY(near(T, 5.2, 1e-12));
        const auto& tuples = spline.Tuples();
        QCOMPARE(tuples.size(), rr.size());
        // Natural ends.
        QCOMPARE(tuples.front().c, 0.0);
        QCOMPARE(tuples.back().c, 0.0);
        // Interior knots and the last one return their value exactly; the
        // first is reached through the first segment's cubic.
        for (std::size_t i = 1; i < rr.size(); ++i)
            QCOMPARE(spline.GetValue(tuples[i].x), rr[i]);
        QVERIFY(near(spline.GetValue(tuples[0].x), rr[0], 1e-12));
        // Outside the knots the spline gives 0 instead of extending the end segments, even a
        // billionth of a second away.
        QCOMPARE(spline.GetValue(tuples[0].x - 1e-9), 0.0);
        QCOMPARE(spline.GetValue(T + 1e-9), 0.0);
        QCOMPARE(spline.GetValue(-3.0), 0.0);
        // Continuous first derivative across an interior knot.
        const double x = tuples[2].x;
        // The step is small enough that curvature adds little to either one-sided slope, yet large
        // enough that rounding in the subtraction stays far below the 1e-4 tolerance. A kink at
        // the knot would remain as a difference between the two slopes.
        const double h = 1e-6;
        const double left = (spline.GetValue(x) - spline.GetValue(x - h)) / h;
        const double right = (spline.GetValue(x + h) - spline.GetValue(x)) / h;
        QVERIFY(near(left, right, 1e-4));

        // The sizes too small for a real spline. No knots give 0 everywhere, one knot gives its
        // value at its own position only, and two knots with natural ends make a straight line,
        // hence 0.9 halfway between 0.8 and 1.0.
        Spline empty;
        empty.BuildSpline({});
        QCOMPARE(empty.GetValue(0.0), 0.0);
        Spline one;
        one.BuildSpline({{2.0, 0.8}});
        QCOMPARE(one.GetValue(2.0), 0.8);
        QCOMPARE(one.GetValue(2.1), 0.0);
        Spline two;
        two.BuildSpline({{1.0, 0.8}, {2.0, 1.0}});
        QVERIFY(near(two.GetValue(1.5), 0.9, 1e-15));
    }

    void splineSamplingMatchesTheSearch()
    {
        const std::vector<double> rr = randomIntervals(3000, 5);
        Spline spline;
        DomainCalculator calculator;
        const double T = calculator.BuildSpline(spline, rr);
        // The starts cover a point before the first knot, the knot itself, the interior, and two
        // runs that leave the list. From T - 120 the 600 steps span 150 s, so the last 30 s lie
        // past the end and must read 0.
        for (double start : {rr[0] - 1.0, rr[0], 100.03, T - 120.0, T - 2.0}) {
            std::vector<double> samples;
            calculator.GetDataFromSpline(start, 0.25, 600, spline, samples);
            // The count passed in is a number of steps, so both ends are sampled and 600 steps
            // give 601 values.
            QCOMPARE(samples.size(), std::size_t(601));
            // The position is built up by repeated addition, the same way as in the paired
            // sampling test. Computing start + i * 0.25 could round differently for a start such
            // as 100.03 and ask for another x.
            double x = start;
            for (double value : samples) {
                QCOMPARE(value, spline.GetValue(x));  // bit for bit
                x += 0.25;
            }
        }

        // The walk may start at any knot that the first x is past: the last
        // call's start for a window that has since moved on.
        std::vector<double> crowded = randomIntervals(400, 9);
        // Forty knots 1/60 s apart fit in two thirds of a second, so a single 0.25 s step passes
        // 15 of them. A walk that moved on by at most one segment per sample would fall behind
        // here.
        for (std::size_t i = 100; i < 140; ++i)
            crowded[i] = 1.0 / 60.0;
        Spline dense;
        const double end = calculator.BuildSpline(dense, crowded);
        const auto& knots = dense.Tuples();
        // The positions lie on knots, just past them and inside the crowded run. There 0.001 s is
        // well under the 1/60 s spacing, so knots[120].x + 0.001 is still in the segment that
        // begins at that knot.
        for (double x : {crowded[0], knots[1].x, knots[1].x + 1e-12, 80.0, knots[120].x, knots[120].x + 0.001, end}) {
            // A segment of 0 means that it is still to be found. The call writes back the segment
            // it used, and each start from 1 up to that one must then lead to the same segment and
            // the same value.
            std::size_t found = 0;
            QCOMPARE(dense.GetValueAscending(x, &found), dense.GetValue(x));
            for (std::size_t hint = 1; hint <= found; ++hint) {
                std::size_t segment = hint;
                const double value = dense.GetValueAscending(x, &segment);
                QCOMPARE(segment, found);
                const double expected = dense.GetValue(x);
                // Compared as bytes because QCOMPARE on doubles accepts a small relative
                // difference.
                QVERIFY(std::memcmp(&value, &expected, sizeof(value)) == 0);
            }
        }
    }

    // Two values at a time, each the bits the single value has; runs that
    // start before the first knot, end past the last one, start with the
    // segment still to find and come in odd counts.
    void pairedSplineSamplingMatchesOneByOne_data()
    {
        // A negative start is a marker, not a position; the test turns it into one relative to the
        // list's ends. The odd counts leave one value over after the pairs, and the count of 1 has
        // no pair at all.
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("hint");
        QTest::newRow("before the first knot") << -1.0 << 601 << 0;
        QTest::newRow("inside, segment to find") << 100.03 << 600 << 0;
        QTest::newRow("inside, segment found") << 100.03 << 599 << 1;
        QTest::newRow("through the crowded knots") << 70.0 << 401 << 1;
        QTest::newRow("past the last knot") << -3.0 << 2000 << 0;
        QTest::newRow("one value") << 50.0 << 1 << 1;
    }
    void pairedSplineSamplingMatchesOneByOne()
    {
        QFETCH(double, start);
        QFETCH(int, count);
        QFETCH(int, hint);
        std::vector<double> rr = randomIntervals(400, 9);
        for (std::size_t i = 100; i < 140; ++i)
            rr[i] = 1.0 / 60.0;
        Spline spline;
        DomainCalculator calculator;
        const double end = calculator.BuildSpline(spline, rr);
        // A start of -1 becomes one second before the first knot. The row with 2000 values starts
        // 200 s before the last knot instead; since 2000 steps of 0.25 s cover 500 s, about 300 s
        // of them lie beyond the end.
        const double x0 = start < 0 && count == 2000 ? end - 200.0 : start < 0 ? rr[0] + start : start;
        // Both walks begin from the same segment but keep separate copies, so that the position
        // each ends on can be compared as well.
        std::size_t single = static_cast<std::size_t>(hint);
        std::size_t paired = single;
        std::vector<double> values(static_cast<std::size_t>(count));
        spline.ValuesAscending(x0, 0.25, values.size(), &paired, values.data());
        double x = x0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double expected = spline.GetValueAscending(x, &single);
            QVERIFY2(std::memcmp(&values[i], &expected, sizeof(double)) == 0, qPrintable(QString::number(i)));
            x += 0.25;
        }
        // Equal values are not enough: a caller may carry the segment into its next call, so the
        // paired walk has to stop where the single one does.
        QCOMPARE(paired, single);
    }

    void welchWeights_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("weight");
        // The weight is 1 - ((i - m) / m)^2 with m = (count - 1) / 2. For 481 samples m is 240, so
        // index 120 gives 1 - 0.25 = 0.75. For 480 samples m is 239.5 and no index hits the
        // centre, so the largest weight stays just under 1. A single sample has m = 0, which would
        // be 0/0, and must give 1 instead.
        QTest::newRow("first of 481") << 481 << 0 << 0.0;
        QTest::newRow("middle of 481") << 481 << 240 << 1.0;
        QTest::newRow("last of 481") << 481 << 480 << 0.0;
        QTest::newRow("quarter of 481") << 481 << 120 << 0.75;
        QTest::newRow("middle of 480") << 480 << 240 << 1.0 - std::pow(240 / 239.5 - 1.0, 2);
        QTest::newRow("two samples") << 2 << 1 << 0.0;
        QTest::newRow("single sample") << 1 << 0 << 1.0;
    }
    void welchWeights()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(double, weight);
        QVERIFY(near(WelchWindowFunction().GetMultiplier(count, index), weight, 1e-15));
    }

    void fftIsUnnormalised()
    {
        std::vector<double> impulse(1024, 0.0);
        impulse[0] = 1.0;
        // The value already in the list shows that FFT adds its 513 bins after what is there. This
        // is why the later cases clear the list before they reuse it.
        std::vector<double> power{42.0};
        FFT(impulse, power);
        QCOMPARE(power.size(), std::size_t(514));  // appends
        QCOMPARE(power[0], 42.0);
        for (std::size_t k = 1; k < power.size(); ++k)
            QVERIFY(near(power[k], 1.0, 1e-12));

        // The sum over 1024 samples of 0.5 is 512, and bin 0 holds its square. Nothing is divided
        // by the length, so any scaling is left to the code that uses the power.
        std::vector<double> constant(1024, 0.5);
        power.clear();
        FFT(constant, power);
        QVERIFY(near(power[0], 512.0 * 512.0, 1e-6));
        for (std::size_t k = 1; k < power.size(); ++k)
            QVERIFY(power[k] < 1e-12);

        // Against a direct transform of a random signal.
        std::mt19937 random(3);
        std::uniform_real_distribution<double> value(-1.0, 1.0);
        std::vector<double> signal(1024);
        for (double& v : signal)
            v = value(random);
        power.clear();
        FFT(signal, power);
        // The direct sum costs 1024 terms a bin, so only every seventh bin is checked. Reducing k
        // * n modulo 1024 keeps the angle within one turn without changing the result, which
        // avoids losing precision on large angles.
        for (std::size_t k = 0; k <= 512; k += 7) {
            std::complex<double> sum = 0.0;
            for (std::size_t n = 0; n < 1024; ++n)
                sum += signal[n] * std::polar(1.0, -2.0 * kPi * double(k * n % 1024) / 1024.0);
            // The tolerance grows with the bin's power, and the added 1 keeps it from shrinking to
            // nothing for a bin close to 0.
            QVERIFY(near(power[k], std::norm(sum), 1e-9 * (1.0 + std::norm(sum))));
        }
    }

    // The in-place transform reused from window to window must give FFT's
    // bits, also after a longer signal left values in its input.
    void realFFTMatchesFFT_data()
    {
        QTest::addColumn<std::size_t>("length");
        QTest::addColumn<std::size_t>("bins");
        // 104 bins reach up to bin 103, the last one the HF band uses. A length of 16 has only 9
        // bins, so asking for 20 has to stop at 9.
        QTest::newRow("1024, the bands' bins") << std::size_t(1024) << std::size_t(104);
        QTest::newRow("1024, every bin") << std::size_t(1024) << std::size_t(513);
        QTest::newRow("16, more bins than there are") << std::size_t(16) << std::size_t(20);
    }
    void realFFTMatchesFFT()
    {
        QFETCH(std::size_t, length);
        QFETCH(std::size_t, bins);
        RealFFT transform(length);
        std::mt19937 random(5);
        std::uniform_real_distribution<double> value(-1.0, 1.0);
        // The fill goes from half to full to a third, so the last round follows a full-length
        // signal in the same transform object and would show anything left over from it.
        for (std::size_t filled : {length / 2, length, length / 3}) {
            std::vector<double> signal(length, 0.0);
            for (std::size_t i = 0; i < filled; ++i)
                signal[i] = value(random);
            std::copy(signal.begin(), signal.end(), transform.Input());
            std::vector<double> expected;
            FFT(signal, expected);
            const std::size_t got = std::min(bins, length / 2 + 1);
            // The buffer has room only for the bins that exist, so writing all the requested ones
            // would overrun it. A power cannot be negative, so a bin that was never written keeps
            // -1 and fails the comparison.
            std::vector<double> power(got, -1.0);
            transform.Power(bins, power.data());
            QVERIFY(std::memcmp(power.data(), expected.data(), got * sizeof(double)) == 0);
            // Power must leave the input as it was, even though the transform works in place, so
            // that the samples are still there after the call.
            QVERIFY(std::equal(signal.begin(), signal.end(), transform.Input()));
        }
    }

    void bands_data()
    {
        QTest::addColumn<std::vector<double>>("spectrum");
        QTest::addColumn<std::vector<double>>("expected");  // vlf lf hf, peaks vlf lf hf
        // VLF ends at bin 11, LF runs from 12 to 39 and HF from 40 to 103. The sums are therefore
        // 1, 2 + 3 = 5 and 4 + 5 = 9, and the 100 in bin 104 belongs to no band.
        QTest::newRow("band edges") << spectrumWith({{11, 1.0}, {12, 2.0}, {39, 3.0}, {40, 4.0}, {103, 5.0}, {104, 100.0}})
                                    << std::vector<double>{1.0, 5.0, 9.0, 11 * 0.0039, 39 * 0.0039, 103 * 0.0039};
        QTest::newRow("later bin wins a tie") << spectrumWith({{2, 1.0}, {5, 1.0}, {20, 2.0}, {21, 2.0}, {64, 3.0}, {70, 3.0}})
                                              << std::vector<double>{2.0, 4.0, 6.0, 5 * 0.0039, 21 * 0.0039, 70 * 0.0039};
        // Follows from the tie rule: in a band of equal zeros each bin ties with the one before,
        // so the peak ends on the band's last bin and not on 0. Only an empty spectrum gives peaks
        // of 0.
        QTest::newRow("zeros report the last bin") << std::vector<double>(513, 0.0)
                                                   << std::vector<double>{0, 0, 0, 11 * 0.0039, 39 * 0.0039, 103 * 0.0039};
        QTest::newRow("empty spectrum") << std::vector<double>{} << std::vector<double>{0, 0, 0, 0, 0, 0};
    }
    void bands()
    {
        QFETCH(std::vector<double>, spectrum);
        QFETCH(std::vector<double>, expected);
        FrequencyDomain f;
        // Fills all three bands first, so the second call has to replace old results instead of
        // adding to them. An empty spectrum also resets them to 0, unlike an empty list in
        // TimeDomain.
        f.Calculate(spectrumWith({{1, 9.0}, {30, 9.0}, {50, 9.0}}));
        f.Calculate(spectrum);
        const std::vector<double> got{f.GetVLFPower(), f.GetLFPower(), f.GetHFPower(), f.GetVLFPeak(), f.GetLFPeak(), f.GetHFPeak()};
        QCOMPARE(got, expected);
    }

    void frequencyNeedsTwentyIntervals()
    {
        const std::vector<double> rr = TestSupport::modulatedIntervals(0.8, 0.05, 0.25, 40);
        FrequencyDomain total;
        FrequencyDomain epoch;
        DomainCalculator calculator;
        // 19 intervals are one too few: the call returns false and does not touch either result.
        // The values are 0 here only because both objects are new; after the successful call with
        // 20, the same short list leaves the earlier powers standing.
        QVERIFY(!calculator.Calculate(std::vector<double>(rr.begin(), rr.begin() + 19), total, epoch, 120.0));
        QCOMPARE(total.GetHFPower(), 0.0);
        QCOMPARE(epoch.GetHFPeak(), 0.0);
        QVERIFY(calculator.Calculate(std::vector<double>(rr.begin(), rr.begin() + 20), total, epoch, 120.0));
        QVERIFY(total.GetHFPower() > 0.0);
        const double hf = total.GetHFPower();
        QVERIFY(!calculator.Calculate(std::vector<double>(rr.begin(), rr.begin() + 19), total, epoch, 120.0));
        QCOMPARE(total.GetHFPower(), hf);
        QVERIFY(epoch.GetHFPower() > 0.0);
    }

    // The engine carries the sums and the spline from beat to beat; every
    // value must stay bit for bit what the whole list gives.
    void growingListMatchesTheWholeList_data()
    {
        QTest::addColumn<std::vector<double>>("rr");
        // Cycled from call to call.
        QTest::addColumn<std::vector<double>>("windows");
        // Intervals appended between two calls.
        QTest::addColumn<int>("every");
        QTest::newRow("session") << TestSupport::sessionIntervals(1500.0, 3) << std::vector<double>{120.0} << 1;
        QTest::newRow("steady") << std::vector<double>(400, 0.8) << std::vector<double>{120.0} << 1;
        QTest::newRow("random, short window") << randomIntervals(900, 11) << std::vector<double>{30.0} << 1;
        std::vector<double> jumps = TestSupport::modulatedIntervals(0.9, 0.1, 0.1, 300);
        // A long gap directly followed by a short interval changes the knot spacing abruptly by a
        // factor of more than ten.
        jumps[150] = 3.5;
        jumps[151] = 0.3;
        QTest::newRow("jumps") << jumps << std::vector<double>{120.0} << 1;
        QTest::newRow("window changes") << randomIntervals(700, 13) << std::vector<double>{120.0, 30.0, 120.0, 120.4, 45.0} << 1;
        // Exact sums: window starts fall on knots, and with the longer window
        // the newest one moves back onto the knot below.
        std::vector<double> dyadic;
        // A pair lasts 1.25 s, so 120 is 96 pairs and 121.25 is 97. The longer window always comes
        // with an appended 0.5: a start at T - 120 is followed by one at T + 0.5 - 121.25 = T -
        // 120.75, which is the knot 0.75 s below.
        for (int i = 0; i < 300; ++i)
            dyadic.push_back(i % 2 ? 0.5 : 0.75);
        QTest::newRow("starts on knots, window changes") << dyadic << std::vector<double>{120.0, 121.25} << 1;
        std::vector<double> crowded = TestSupport::sessionIntervals(900.0, 7);
        // Thirty knots 1/60 s apart take half a second. With three intervals appended between
        // calls, the growing calculator has to catch up on several new knots at once.
        for (std::size_t i = 300; i < 330; ++i)
            crowded[i] = 1.0 / 60.0;
        QTest::newRow("three intervals a call, crowded knots") << crowded << std::vector<double>{120.0} << 3;
    }

    void growingListMatchesTheWholeList()
    {
        QFETCH(std::vector<double>, rr);
        QFETCH(std::vector<double>, windows);
        QFETCH(int, every);
        const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
        GrowingHRV growing;
        DomainCalculator calculator;
        // A second pass after Clear, over a shorter list: nothing of the
        // longer one may carry over.
        for (const std::size_t size : {rr.size(), rr.size() / 2}) {
            growing.Clear();
            std::vector<double> list;
            std::size_t calls = 0;
            for (std::size_t i = 0; i < size; ++i) {
                // The second pass feeds the first half of the list backwards, so its values differ
                // from those of the first pass and a sum or knot that survived Clear would show.
                const double value = size == rr.size() ? rr[i] : rr[size - 1 - i];
                growing.Append(value);
                list.push_back(value);
                if ((i + 1) % every != 0)
                    continue;
                const double window = windows[calls++ % windows.size()];
                // Elements 0 and 1 hold the growing total and epoch, 2 and 3 those of the whole
                // list, so k is compared with k + 2. They are new for each call, so while there
                // are fewer than 20 intervals both sides stay at their initial values.
                TimeDomain t[4];
                FrequencyDomain f[4];
                QCOMPARE(growing.Calculate(t[0], t[1], window), calculator.Calculate(list, t[2], t[3], window));
                QCOMPARE(growing.Calculate(f[0], f[1], window), calculator.Calculate(list, f[2], f[3], window));
                for (int k = 0; k < 2; ++k) {
                    const bool equal = same(t[k].GetMeanRR(), t[k + 2].GetMeanRR()) && same(t[k].GetSDNN(), t[k + 2].GetSDNN())
                        && same(t[k].GetRMSSD(), t[k + 2].GetRMSSD()) && t[k].GetNN50() == t[k + 2].GetNN50()
                        && same(f[k].GetVLFPower(), f[k + 2].GetVLFPower()) && same(f[k].GetLFPower(), f[k + 2].GetLFPower())
                        && same(f[k].GetHFPower(), f[k + 2].GetHFPower()) && same(f[k].GetVLFPeak(), f[k + 2].GetVLFPeak())
                        && same(f[k].GetLFPeak(), f[k + 2].GetLFPeak()) && same(f[k].GetHFPeak(), f[k + 2].GetHFPeak());
                    if (!equal)
                        QFAIL(qPrintable(QStringLiteral("%1 differs after %2 intervals").arg(k ? "epoch" : "total").arg(i + 1)));
                }
            }
        }
        Spline whole;
        calculator.BuildSpline(whole, rr);
        Spline appended;
        // The braces evaluate left to right, so t already includes the interval when it becomes
        // the knot's position. Comparing the stored tuples covers the coefficients themselves,
        // which sampling at a few points would not.
        double t = 0.0;
        for (double value : rr)
            appended.AppendKnot(SplinePacket{t += value, value});
        QCOMPARE(appended.Tuples().size(), whole.Tuples().size());
        QVERIFY(std::memcmp(appended.Tuples().data(), whole.Tuples().data(), whole.Tuples().size() * sizeof(Spline::SplineTuple)) == 0);
    }

    void oneWindowGivesEqualEpochAndTotal_data()
    {
        QTest::addColumn<std::vector<double>>("rr");
        QTest::newRow("20 intervals") << TestSupport::modulatedIntervals(0.8, 0.04, 0.1, 20);
        // 120 s after the first knot exactly.
        std::vector<double> rr{0.75};
        for (int i = 0; i < 150; ++i)
            rr.push_back(0.8);
        QTest::newRow("120 s") << rr;
    }
    // The total covers the whole list and the epoch only the last 120 s. When one window holds
    // everything, both describe the same samples and have to agree in powers and peaks.
    void oneWindowGivesEqualEpochAndTotal()
    {
        QFETCH(std::vector<double>, rr);
        FrequencyDomain total;
        FrequencyDomain epoch;
        QVERIFY(DomainCalculator().Calculate(rr, total, epoch, 120.0));
        for (const char* name : {"vlf", "lf", "hf", "vlfPeak", "lfPeak", "hfPeak"})
            QCOMPARE(bandOf(total, name), bandOf(epoch, name));
    }

    void modulationLandsInItsBand_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("bin");
        // At four samples a second, 1024 points give 256 bins per hertz, so the bin is hz * 256
        // rounded: 0.25 gives 64, 0.1 gives 25.6 and so 26, and 0.14 gives 35.84 and so 36, still
        // below the end of LF at 39.
        QTest::newRow("0.25 Hz, breathing") << 0.25 << "hf" << 64;
        QTest::newRow("0.1 Hz, baroreflex") << 0.1 << "lf" << 26;
        QTest::newRow("0.2 Hz") << 0.2 << "hf" << 51;
        QTest::newRow("0.14 Hz, top of LF") << 0.14 << "lf" << 36;
        QTest::newRow("0.03 Hz") << 0.03 << "vlf" << 8;
    }
    void modulationLandsInItsBand()
    {
        QFETCH(double, hz);
        QFETCH(QString, band);
        QFETCH(int, bin);
        const std::vector<double> rr = TestSupport::modulatedIntervals(0.85, 0.05, hz, 700);
        FrequencyDomain total;
        FrequencyDomain epoch;
        QVERIFY(DomainCalculator().Calculate(rr, total, epoch, 120.0));
        for (const FrequencyDomain* f : {&total, &epoch}) {
            const double all = f->GetVLFPower() + f->GetLFPower() + f->GetHFPower();
            QVERIFY2(bandOf(*f, band) > 0.8 * all, qPrintable(QString::number(bandOf(*f, band) / all)));
            // The peak may fall one bin to either side of the rounded one; the extra 0.01 absorbs
            // rounding in the division.
            QVERIFY(near(bandOf(*f, band + "Peak") / 0.0039, bin, 1.01));
        }
        // A sine of 0.05 s in RR has power 2^-9 * (sum of the Welch-windowed
        // 481-sample sine)^2 / 4 at its peak; the band holds most of it.
        const double expected = std::pow(0.05 * 481 * 8.0 / 15.0 / 2.0, 2) * 0.001953125;
        // The expected peak is about 0.080, so the band's power must lie between roughly 0.040 and
        // 0.32. The range is wide because the band adds up several bins around the peak, but a
        // wrong scale factor would still leave it.
        QVERIFY(bandOf(epoch, band) > 0.5 * expected && bandOf(epoch, band) < 4.0 * expected);
    }

    // The list ends at 240.9 s, and windows step back 120 s at a time: 120.9 to 240.9, 0.9 to
    // 120.9, and then 0.8 to 0.9. The last is shorter than one 0.25 s step. A 0/0 in its weight
    // would turn the whole total into NaN.
    void singleSampleOldestWindowStaysFinite()
    {
        // 240.1 s after the first knot: the oldest window holds one sample.
        std::vector<double> rr{0.8};
        for (int i = 0; i < 240; ++i)
            rr.push_back(i % 2 ? 0.95 : 1.05);
        rr.push_back(0.1);
        FrequencyDomain total;
        FrequencyDomain epoch;
        QVERIFY(DomainCalculator().Calculate(rr, total, epoch, 120.0));
        for (const char* name : {"vlf", "lf", "hf", "vlfPeak", "lfPeak", "hfPeak"})
            QVERIFY(std::isfinite(bandOf(total, name)));
        QVERIFY(total.GetHFPower() > 0.0);
    }

    void matchesNumpyAndScipy()
    {
        // The series include lists on both sides of the 20-interval minimum, a single interval,
        // and the list whose oldest window has one sample. Results are matched by position, so the
        // script has to answer in this order.
        std::vector<std::vector<double>> series;
        series.push_back(TestSupport::modulatedIntervals(0.8, 0.04, 0.25, 20));
        series.push_back(TestSupport::modulatedIntervals(0.8, 0.05, 0.1, 400));
        series.push_back(TestSupport::modulatedIntervals(0.9, 0.06, 0.25, 650));
        series.push_back(TestSupport::sessionIntervals(1500));
        series.push_back(randomIntervals(150, 11));
        series.push_back(randomIntervals(19, 12));
        series.push_back({0.9});
        series.push_back({0.8, 0.9, 0.85});
        std::vector<double> shortOldest{0.8};
        for (int i = 0; i < 240; ++i)
            shortOldest.push_back(i % 2 ? 0.95 : 1.05);
        shortOldest.push_back(0.1);
        series.push_back(shortOldest);

        QJsonArray jsonSeries;
        for (const auto& rr : series) {
            QJsonArray values;
            for (double v : rr)
                values.append(v);
            jsonSeries.append(values);
        }
        QTemporaryDir dir;
        const QString in = dir.filePath("in.json");
        const QString out = dir.filePath("out.json");
        QVERIFY(TestSupport::writeFile(in, QJsonDocument(QJsonObject{{"window", 120.0}, {"series", jsonSeries}}).toJson()));
        const QString script = qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/hrv/hrv_oracle.py";
        const auto run = TestSupport::runProcess("/usr/bin/python3", {script, in, out},
                                                 QProcessEnvironment::systemEnvironment(), 120000);
        QVERIFY2(run.finished && run.exitCode == 0,
                 qPrintable("the numpy/scipy oracle failed (python3-numpy and python3-scipy installed?): " + run.err));
        const QJsonArray results = QJsonDocument::fromJson(TestSupport::readFile(out)).array();
        // Output that does not parse as a JSON array reads as an empty one and fails here, before
        // the loop indexes into it.
        QCOMPARE(results.size(), int(series.size()));

        for (std::size_t s = 0; s < series.size(); ++s) {
            const QString where = QStringLiteral("series %1").arg(s);
            const QJsonObject expected = results[int(s)].toObject();
            DomainCalculator calculator;
            TimeDomain timeTotal;
            TimeDomain timeEpoch;
            QVERIFY(calculator.Calculate(series[s], timeTotal, timeEpoch, 120.0));
            const QJsonObject timeExpected = expected["time"].toObject();
            for (const auto& [td, key] : {std::pair<const TimeDomain*, QString>{&timeTotal, "total"}, {&timeEpoch, "epoch"}}) {
                const QJsonObject e = timeExpected[key].toObject();
                QVERIFY2(near(td->GetMeanRR(), e["mean"].toDouble(), 1e-12), qPrintable(where + " mean " + key));
                QVERIFY2(near(td->GetSDNN(), e["sdnn"].toDouble(), 1e-12), qPrintable(where + " sdnn " + key));
                QVERIFY2(near(td->GetRMSSD(), e["rmssd"].toDouble(), 1e-12), qPrintable(where + " rmssd " + key));
                QCOMPARE(td->GetNN50(), qint64(e["nn50"].toInt()));
            }

            FrequencyDomain total;
            FrequencyDomain epoch;
            const bool computed = calculator.Calculate(series[s], total, epoch, 120.0);
            // For the lists of 19, 1 and 3 intervals the calculator returns false and the script
            // must have written null.
            QCOMPARE(computed, !expected["frequency"].isNull());
            if (!computed)
                continue;
            const QJsonObject frequencyExpected = expected["frequency"].toObject();
            for (const auto& [f, key] : {std::pair<const FrequencyDomain*, QString>{&total, "total"}, {&epoch, "epoch"}}) {
                const QJsonObject e = frequencyExpected[key].toObject();
                // Band powers are judged against the sum of the three, because rounding in the
                // transform depends on the whole signal and a nearly empty band may be off by much
                // of its own size. A scale of 0 would leave no tolerance at all, hence the check.
                const double scale = e["vlf"].toDouble() + e["lf"].toDouble() + e["hf"].toDouble();
                QVERIFY(scale > 0.0);
                for (const char* band : {"vlf", "lf", "hf"}) {
                    QVERIFY2(near(bandOf(*f, band), e[band].toDouble(), 1e-10 * scale),
                             qPrintable(QStringLiteral("%1 %2 %3: %4 vs %5").arg(where, key, band)
                                            .arg(bandOf(*f, band), 0, 'g', 17).arg(e[band].toDouble(), 0, 'g', 17)));
                    const QString peak = QString(band) + "Peak";
                    // Neighbouring bins are 0.0039 apart, so this tolerance accepts only the same
                    // bin.
                    QVERIFY2(near(bandOf(*f, peak), e[peak].toDouble(), 1e-12), qPrintable(where + " " + key + " " + peak));
                }
            }
        }
    }

    void storedValues_data()
    {
        QTest::addColumn<std::vector<double>>("spectrum");  // one value each for VLF, LF, HF
        QTest::addColumn<std::vector<float>>("expected");   // power x3, %x3, lf/hf, nu x2
        // Powers are stored times 5000. The percentages divide by the sum of the three, 4, and the
        // normalised units by LF + HF, 3, giving 25, 50, 25 and 200/3, 100/3.
        QTest::newRow("all three") << std::vector<double>{1.0, 2.0, 1.0}
                                   << std::vector<float>{5000, 10000, 5000, 25, 50, 25, 2, 200.0f / 3, 100.0f / 3};
        QTest::newRow("all zero") << std::vector<double>{0, 0, 0} << std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        // The three add up to 1e-6, which still counts as nothing to divide by, so the ratios are
        // 0 while the powers are stored: 4e-7 * 5000 = 2e-3.
        QTest::newRow("sums at the guard") << std::vector<double>{4e-7, 3e-7, 3e-7}
                                           << std::vector<float>{2e-3f, 1.5e-3f, 1.5e-3f, 0, 0, 0, 0, 0, 0};
        // The guard applies to each divisor on its own. LF + HF is 1.2e-6 and passes, giving 50
        // and 50, but HF alone is 6e-7, so LF / HF is stored as 0 and not as 1.
        QTest::newRow("sums just above the guard") << std::vector<double>{0.0, 6e-7, 6e-7}
                                                   << std::vector<float>{0, 3e-3f, 3e-3f, 0, 50, 50, 0, 50, 50};
        QTest::newRow("no HF") << std::vector<double>{1.0, 1.0, 0.0}
                               << std::vector<float>{5000, 5000, 0, 50, 50, 0, 0, 100, 0};
    }
    void storedValues()
    {
        QFETCH(std::vector<double>, spectrum);
        QFETCH(std::vector<float>, expected);
        FrequencyDomain total;
        // Bins 3, 20 and 64 lie in VLF, LF and HF, so each power equals the one value given for
        // it.
        total.Calculate(spectrumWith({{3, spectrum[0]}, {20, spectrum[1]}, {64, spectrum[2]}}));
        FrequencyDomain epoch;
        TimeDomain timeTotal;
        // The differences of 0.06 both count, which gives an NN50 of 2 and a mean of 2.46 / 3. The
        // epoch's single interval has no spread, so its SDNN and RMSSD are stored as 0.
        timeTotal.Calculate({0.8, 0.86, 0.8});
        TimeDomain timeEpoch;
        timeEpoch.Calculate({0.8});
        IBIHRVPackage record{};
        record.hr = 77;
        StoreHRVValues(record, timeTotal, timeEpoch, total, epoch);
        const std::vector<float> got{record.vlf_power_total, record.lf_power_total, record.hf_power_total,
                                     record.vlf_power_prcnt_total, record.lf_power_prcnt_total, record.hf_power_prcnt_total,
                                     record.lf_div_hf_prcnt_total, record.lf_power_nu_total, record.hf_power_nu_total};
        for (std::size_t i = 0; i < got.size(); ++i)
            QVERIFY2(std::fabs(got[i] - expected[i]) <= 1e-6f * std::max(1.0f, std::fabs(expected[i])),
                     qPrintable(QStringLiteral("value %1: %2 vs %3").arg(i).arg(got[i]).arg(expected[i])));
        // Packed fields are copied out: QCOMPARE binds references.
        const float hfPeak = record.hf_peak_total;
        const float lfPeak = record.lf_peak_total;
        const float vlfPeak = record.vlf_peak_total;
        QCOMPARE(hfPeak, float(total.GetHFPeak()));
        QCOMPARE(lfPeak, float(total.GetLFPeak()));
        QCOMPARE(vlfPeak, float(total.GetVLFPeak()));
        // An epoch without frequency values stores zeros, peaks at 0 too.
        const std::vector<float> epochValues{record.vlf_power_epoch, record.lf_power_epoch, record.hf_power_epoch,
                                             record.vlf_power_prcnt_epoch, record.lf_power_prcnt_epoch,
                                             record.hf_power_prcnt_epoch, record.lf_div_hf_prcnt_epoch,
                                             record.lf_power_nu_epoch, record.hf_power_nu_epoch, record.hf_peak_epoch};
        QCOMPARE(epochValues, std::vector<float>(10, 0.0f));
        const float meanRRTotal = record.mean_rr_total;
        const int nn50Total = record.nn50_total;
        const float meanRREpoch = record.mean_rr_epoch;
        const float sdnnEpoch = record.sdnn_epoch;
        const float rmssdEpoch = record.rmssd_epoch;
        QCOMPARE(meanRRTotal, float(2.46 / 3));
        QCOMPARE(nn50Total, 2);
        QCOMPARE(meanRREpoch, 0.8f);
        QCOMPARE(sdnnEpoch, 0.0f);
        QCOMPARE(rmssdEpoch, 0.0f);
        // Fields that are not HRV values stay as they were.
        const uint16_t hr = record.hr;
        const uint16_t epochTime = record.epoch_time;
        QCOMPARE(hr, uint16_t(77));
        QCOMPARE(epochTime, uint16_t(0));
        QCOMPARE(record.p1_direction + record.p1_power + record.spo2, 0);
    }

    void notANumberIsStoredAsZero()
    {
        FrequencyDomain total;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The NaN also reaches the sum of the bands and the infinity the LF / HF ratio, so derived
        // values need the same treatment as the powers. LF itself is finite and must still be
        // stored as 5000.
        total.Calculate(spectrumWith({{3, nan}, {20, 1.0}, {64, std::numeric_limits<double>::infinity()}}));
        TimeDomain timeTotal;
        timeTotal.Calculate({nan, 0.8});
        IBIHRVPackage record{};
        StoreHRVValues(record, timeTotal, TimeDomain(), total, FrequencyDomain());
        // Walks the record as 32 consecutive four-byte slots from mean_rr_epoch on, so adding or
        // moving a field in that run means changing the count. The two NN50 slots hold integers,
        // whose bits mean nothing as a float, and are skipped.
        const float* first = &record.mean_rr_epoch;
        for (int i = 0; i < 32; ++i) {
            if (first + i == reinterpret_cast<const float*>(&record.nn50_epoch)
                || first + i == reinterpret_cast<const float*>(&record.nn50_total))
                continue;
            QVERIFY2(std::isfinite(first[i]), qPrintable(QString::number(i)));
        }
        const float vlfPower = record.vlf_power_total;
        const float lfPower = record.lf_power_total;
        QCOMPARE(vlfPower, 0.0f);
        QCOMPARE(lfPower, 5000.0f);
    }

    // Looks at raw bytes, so a field whose default is not zero is caught wherever it sits in the
    // record.
    void freshRecordIsZero()
    {
        IBIHRVPackage record{};
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        for (std::size_t i = 0; i < sizeof(record); ++i)
            QCOMPARE(int(bytes[i]), 0);
    }
};

// A guiless main creates only a QCoreApplication, so no display is needed. The moc include comes
// last because the Q_OBJECT class is defined in this source file, and its generated code needs the
// full definition.
QTEST_GUILESS_MAIN(TstHRVMaths)
#include "tst_hrvmaths.moc"
