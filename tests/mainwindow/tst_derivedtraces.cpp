/*
 * Feeds made-up heartbeat packets to a set of seven float traces and checks the samples that come
 * out. A packet's time is its sample index, so an append can lengthen a trace over a gap, rewrite
 * one old sample or be dropped by a limit. The coherence trace also depends on a smoothed ratio
 * carried from beat to beat, so there the order of the appends matters. The bulk build is held to
 * the result of single appends, and the last test goes through the main window, where the limit
 * comes from the display and the traces get toolbar buttons.
 */
#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "mainwindow/live/DerivedHrvTraces.h"
#include "tests/support/FakeDeviceThread.h"

#include <QAction>
#include <QToolBar>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

HRVGraphPacket beatAt(int time, uint16_t hr = 70)
{
    HRVGraphPacket beat;
    // Fields that a test does not set have to read as 0: valuesOfOneBeat, for one, expects a
    // coherence of 0 from a beat without powers.
    std::memset(&beat, 0, sizeof beat);
    beat.time = time;
    beat.hr = hr;
    return beat;
}

// A beat whose coherence ratio before smoothing is peak / (total - peak).
HRVGraphPacket coherenceBeat(int time, float peak, float vlf, float lf, float hf)
{
    // The total is vlf + lf + hf, so peak 2 with powers 1, 1 and 1 gives 2 / (3 - 2) = 2.
    HRVGraphPacket beat = beatAt(time);
    beat.lf_peak_total = peak;
    beat.vlf_power_total = vlf;
    beat.lf_power_total = lf;
    beat.hf_power_total = hf;
    return beat;
}

// append asks for its limit through a callable, whereas appendAll takes the number itself.
const auto kLimit1000 = [] { return std::size_t(1000); };

// Bits, so that equal traces compare equal whatever values they hold.
std::vector<uint32_t> bitsOf(const std::vector<float>& series)
{
    // Compared as floats, a NaN would differ from itself and 0.0 would pass for -0.0; the bit
    // patterns avoid both.
    std::vector<uint32_t> bits;
    bits.reserve(series.size());
    for (const float value : series)
        bits.push_back(std::bit_cast<uint32_t>(value));
    return bits;
}

}

class TstDerivedTraces : public QObject
{
    Q_OBJECT
private slots:
    // Between two beats a trace holds the earlier value.
    void holdLastFillAcrossAGap()
    {
        DerivedHrvTraces traces;
        traces.append(beatAt(120, 64), kLimit1000);
        // The reference is taken once and read again after later appends, so the test relies on
        // series() handing out the trace itself and not a copy.
        const std::vector<float>& hr = traces.series(DerivedHrvTraces::HeartRate);
        // Index 120 is the last sample, which makes 121 of them; the first beat also fills the
        // samples before its own.
        QCOMPARE(hr.size(), std::size_t(121));
        for (float v : hr)
            QCOMPARE(v, 64.0f);
        traces.append(beatAt(180, 80), kLimit1000);
        QCOMPARE(hr.size(), std::size_t(181));
        // Samples 121 to 179 are the gap and repeat the 64; only index 180 takes the new 80.
        for (std::size_t i = 121; i < 180; ++i)
            QCOMPARE(hr[i], 64.0f);
        QCOMPARE(hr[180], 80.0f);
        // An earlier index overwrites that one sample only.
        traces.append(beatAt(150, 99), kLimit1000);
        QCOMPARE(hr.size(), std::size_t(181));
        QCOMPARE(hr[149], 64.0f);
        QCOMPARE(hr[150], 99.0f);
        QCOMPARE(hr[151], 64.0f);
    }

    // The traces built side by side hold the bits, the coherence state and
    // the generation that the appends one beat at a time leave, on top of
    // what the traces held before, through gaps, rewrites and the limit.
    void appendAllEqualsAppends_data()
    {
        // The times run up to 5997, so 100000 drops only the negative ones, 3000 also drops the
        // beats after i = 1000, and 0 leaves the traces empty while the coherence state still
        // moves on.
        QTest::addColumn<std::size_t>("limit");
        QTest::newRow("within the limit") << std::size_t(100000);
        QTest::newRow("cut by the limit") << std::size_t(3000);
        QTest::newRow("no samples") << std::size_t(0);
    }
    void appendAllEqualsAppends()
    {
        QFETCH(std::size_t, limit);
        std::vector<HRVGraphPacket> beats;
        for (int i = 0; i < 2000; ++i) {
            // Mostly growing times, with a step back now and then and one below 0.
            const int time = i % 97 == 5 ? i * 3 - 40 : i == 7 ? -2 : i * 3;
            // The remainders mix ordinary ratios with refused ones: i = 0 has peak 1 of total 9, a
            // ratio of 1/8, while i = 77 has peak 13 over total 11, which counts as 0.
            HRVGraphPacket beat = coherenceBeat(time, 1.0f + i % 13, 3.0f + i % 7, 2.0f + i % 5, 4.0f + i % 11);
            beat.hr = static_cast<uint16_t>(60 + i % 40);
            beat.s = static_cast<uint8_t>(i % 30);
            beat.rmssd_epoch = 0.001f * static_cast<float>(i % 50);
            beat.lf_div_hf_prcnt_epoch = 0.5f + 0.01f * static_cast<float>(i % 90);
            beat.hf_power_prcnt_epoch = static_cast<float>(i % 100);
            beat.lf_power_prcnt_epoch = static_cast<float>(100 - i % 100);
            beats.push_back(beat);
        }
        DerivedHrvTraces one, all;
        const auto fixed = [limit] { return limit; };
        // Both sets start with the same beat, so the bulk build has to continue a smoothing that
        // is already running instead of starting from nothing.
        for (DerivedHrvTraces* traces : {&one, &all})
            traces->append(coherenceBeat(2, 1.0f, 2.0f, 3.0f, 4.0f), fixed);
        for (const HRVGraphPacket& beat : beats)
            one.append(beat, fixed);
        // The traces are built side by side, so the callback needs the lock, and their order of
        // finishing is not fixed, so the list is sorted before it is compared.
        std::vector<int> done;
        std::mutex doneMutex;
        all.appendAll(beats, limit, [&](int trace) {
            std::lock_guard<std::mutex> lock(doneMutex);
            done.push_back(trace);
        });
        std::sort(done.begin(), done.end());
        // Each trace has to be reported exactly once, also when the limit leaves it without
        // samples.
        QCOMPARE(done, std::vector<int>({0, 1, 2, 3, 4, 5, 6}));
        for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace) {
            QCOMPARE(bitsOf(all.series(trace)), bitsOf(one.series(trace)));
        }
        const double a = all.coherenceState(), b = one.coherenceState();
        QVERIFY(std::memcmp(&a, &b, sizeof a) == 0);
        QCOMPARE(all.coherenceStarted(), one.coherenceStarted());
        QCOMPARE(all.generation(), one.generation());
    }

    void valuesOfOneBeat()
    {
        HRVGraphPacket beat = beatAt(10, 77);
        beat.s = 14;
        beat.rmssd_epoch = 0.0423f;
        beat.lf_div_hf_prcnt_epoch = 1.5f;
        beat.hf_power_prcnt_epoch = 30.25f;
        beat.lf_power_prcnt_epoch = 45.5f;
        DerivedHrvTraces traces;
        traces.append(beat, kLimit1000);
        // The values stand in the order of the trace indices. RMSSD is stored as it came, 0.0423;
        // the factor of 1000 belongs to the display text.
        const float expected[] = {14.0f, 77.0f, 0.0423f, 1.5f, 30.25f, 45.5f, 0.0f};
        for (int i = 0; i < DerivedHrvTraces::Count; ++i) {
            QCOMPARE(traces.series(i).size(), std::size_t(11));
            QCOMPARE(traces.series(i).back(), expected[i]);
        }
    }

    // An index equal to the limit is still written, so a limit of 100 allows 101 samples. With a
    // limit of 0 even index 0 is refused.
    void sampleLimit_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("written");
        QTest::newRow("inside") << 50 << 100 << true;
        QTest::newRow("at the limit") << 100 << 100 << true;
        QTest::newRow("past the limit") << 101 << 100 << false;
        QTest::newRow("negative") << -1 << 100 << false;
        QTest::newRow("no samples yet") << 0 << 0 << false;
    }
    // A dropped beat still moves the coherence smoothing on.
    void sampleLimit()
    {
        QFETCH(int, index);
        QFETCH(int, limit);
        QFETCH(bool, written);
        DerivedHrvTraces traces;
        // The ratio is 2 / (3 - 2) = 2, and the first beat sets the state to it without any
        // smoothing.
        traces.append(coherenceBeat(index, 2, 1, 1, 1), [limit] { return std::size_t(limit); });
        for (int i = 0; i < DerivedHrvTraces::Count; ++i)
            QCOMPARE(traces.series(i).empty(), !written);
        QVERIFY(traces.coherenceStarted());
        QCOMPARE(traces.coherenceState(), 2.0);
    }

    // peak 2 of total 3 gives ratio 2 and 66.67 %; a second beat with ratio 0
    // smooths to 1.7 and 62.96 %.
    void coherenceSmoothing()
    {
        DerivedHrvTraces traces;
        traces.append(coherenceBeat(10, 2, 0.5f, 2, 0.5f), kLimit1000);
        const std::vector<float>& c = traces.series(DerivedHrvTraces::Coherence);
        QCOMPARE(traces.coherenceState(), 2.0);
        QVERIFY(std::fabs(c.back() - 66.6667f) < 0.001f);
        traces.append(coherenceBeat(20, 0, 0.5f, 2, 0.5f), kLimit1000);
        // The old state keeps a weight of 0.85, so 2 falls to 1.7 when the new ratio is 0. The
        // percentage is made from the smoothed ratio, 100 * 1.7 / 2.7 = 62.96; smoothing the
        // percentage itself would give 56.67.
        QVERIFY(std::fabs(traces.coherenceState() - 1.7) < 1e-12);
        QVERIFY(std::fabs(c.back() - 62.963f) < 0.001f);
        QCOMPARE(c[15], c[10]);
        // Clearing also forgets the smoothing, so the next beat starts it afresh instead of being
        // blended with the old state.
        traces.clear();
        QVERIFY(!traces.coherenceStarted());
        QCOMPARE(traces.coherenceState(), 0.0);
        QVERIFY(c.empty());
    }

    void coherenceRatio_data()
    {
        QTest::addColumn<float>("peak");
        QTest::addColumn<float>("vlf");
        QTest::addColumn<float>("lf");
        QTest::addColumn<float>("hf");
        QTest::addColumn<double>("ratio");
        // The second row is 1 / (4 - 1). Once the peak reaches the total the divisor would be 0 or
        // negative, so those rows give 0, as do a peak of 0 or below.
        QTest::newRow("peak 2 of 3") << 2.0f << 1.0f << 1.0f << 1.0f << 2.0;
        QTest::newRow("peak 1 of 4") << 1.0f << 1.0f << 2.0f << 1.0f << 1.0 / 3.0;
        QTest::newRow("peak equals total") << 3.0f << 1.0f << 1.0f << 1.0f << 0.0;
        QTest::newRow("peak above total") << 5.0f << 1.0f << 1.0f << 1.0f << 0.0;
        QTest::newRow("total 0") << 1.0f << 0.0f << 0.0f << 0.0f << 0.0;
        QTest::newRow("peak 0") << 0.0f << 1.0f << 1.0f << 1.0f << 0.0;
        QTest::newRow("negative peak") << -1.0f << 1.0f << 1.0f << 1.0f << 0.0;
    }
    void coherenceRatio()
    {
        QFETCH(float, peak);
        QFETCH(float, vlf);
        QFETCH(float, lf);
        QFETCH(float, hf);
        QFETCH(double, ratio);
        QVERIFY(std::fabs(DerivedHrvTraces::coherenceRatio(coherenceBeat(0, peak, vlf, lf, hf)) - ratio) < 1e-9);
    }

    void coherencePercent_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("percent");
        // The percentage is 100 * ratio / (1 + ratio), so 3 gives 300 / 4 = 75 and a huge ratio
        // approaches 100. A negative ratio is cut to 0; the bare formula would turn -0.5 into
        // -100.
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("negative") << -0.5 << 0.0;
        QTest::newRow("1") << 1.0 << 50.0;
        QTest::newRow("3") << 3.0 << 75.0;
        QTest::newRow("huge") << 1e300 << 100.0;
    }
    void coherencePercent()
    {
        QFETCH(double, ratio);
        QFETCH(double, percent);
        QVERIFY(std::fabs(DerivedHrvTraces::coherencePercent(ratio) - percent) < 1e-9);
    }

    // In the window: the limit is the display's length, or the saver's count
    // when that is larger; the actions and their toolbar.
    void windowTracesAndToolbar()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        TestSupport::FakeDeviceThread device(*window);
        device.start(100, true, 0);
        QVERIFY(device.wait());
        QTRY_COMPARE(window->DisplaySampleCount(), std::size_t(100));

        // The limit is now 100, so the beat at 100 is just accepted and the one at 101 is dropped:
        // the trace stays at 101 samples and ends with 61.
        window->AppendDerivedSignalsFromPacket(beatAt(100, 61));
        window->AppendDerivedSignalsFromPacket(beatAt(101, 62));
        const std::vector<float>& hr = window->DerivedSignals().series(DerivedHrvTraces::HeartRate);
        QCOMPARE(hr.size(), std::size_t(101));
        QCOMPARE(hr.back(), 61.0f);

        window->EnsureDerivedSignalActions();
        const QStringList names{"derivedBreathing", "derivedHR", "derivedRMSSD", "derivedLFHF",
                                "derivedHFPercent", "derivedLFPercent", "derivedCoherence"};
        const QStringList texts{"S", "HR", "RMSSD", "LF/HF", "HF%", "LF%", "Coherence"};
        for (int i = 0; i < DerivedHrvTraces::Count; ++i) {
            QAction* action = window->parts().derivedActions.at(i);
            QCOMPARE(action->objectName(), names[i]);
            QCOMPARE(action->text(), texts[i]);
            QVERIFY(action->isCheckable());
            QVERIFY(!action->isChecked());
            QCOMPARE(action->font(), window->findChild<QAction*>("actionBVP")->font());
        }
        window->SyncDerivedSignalsToolbar();
        auto* bar = window->findChild<QToolBar*>("derivedSignalsButtons");
        QVERIFY(bar);
        QCOMPARE(bar->windowTitle(), QStringLiteral("Derived signals"));
        QCOMPARE(bar->actions().size(), 7);
        QVERIFY(!bar->isMovable());
        QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
        // isHidden() asks about the bar itself; isVisible() would also be false whenever the
        // window is not on screen.
        QVERIFY(bar->isHidden());
        window->SetRecording(true);
        window->UpdateDerivedSignalsVisibility();
        QVERIFY(!bar->isHidden());
        // A mode change keeps the bar's buttons instead of making them anew.
        const QPointer<QWidget> button = bar->widgetForAction(window->parts().derivedActions.at(0));
        // The QPointer turns null when the button is deleted, so the comparison further down
        // notices a bar that was emptied and filled again.
        QVERIFY(button);
        window->SetRecording(false);
        window->SyncDerivedSignalsToolbar();
        QCOMPARE(bar->actions().size(), 7);
        for (int i = 0; i < DerivedHrvTraces::Count; ++i)
            QCOMPARE(bar->actions().at(i), window->parts().derivedActions.at(i));
        QCOMPARE(bar->widgetForAction(window->parts().derivedActions.at(0)), button.data());
        QVERIFY(bar->isHidden());

        // The two beats were handed straight to the traces and are not among the packets the
        // rebuild starts from, so the trace ends up empty.
        window->RebuildDerivedSignalsFromPackets();
        QVERIFY(hr.empty());
        window->ClearDerivedSignals();
        QVERIFY(!window->DerivedSignals().coherenceStarted());
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(TstDerivedTraces)
#include "tst_derivedtraces.moc"
