// The engine carries the HRV maths from beat to beat (running sums, the
// spline, the spectra's buffers); every value it stores must be bit for bit
// what a full recomputation over the whole RR list gives.
#include "hrv/DomainCalculator.h"
#include "hrv/FrequencyDomain.h"
#include "hrv/GrowingHRV.h"
#include "hrv/HRVEngine.h"
#include "hrv/HRVValues.h"
#include "hrv/TimeDomain.h"
#include "tests/support/SyntheticPulse.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// One detector result: an optional restart point, then the beat.
struct Event
{
    unsigned restart;
    unsigned beat;
};

struct Reported
{
    int hrRaw;
    int stamp;
    IBIHRVPackage record;
};

class Recorder : public HRVNotifier
{
public:
    void NewHRV(int hrRaw, int beatStamp, IBIHRVPackage& package) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        beats.push_back(Reported{hrRaw, beatStamp, package});
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return beats.size();
    }
    std::mutex mutex;
    std::vector<Reported> beats;
};

// Runs the HRV thread's steps for one detector result, as the worker does.
class Probe : public HRVEngine
{
public:
    using HRVEngine::HRVEngine;
    using HRVEngine::Beats;

    void detected(const Event& event)
    {
        IBIHRVPackage record;
        std::memset(&record, 0, sizeof(record));
        AddSkippedToIntervals(event.restart);
        ReleaseFakes(event.beat);
        record.time = event.beat;
        record.fake = 0;
        AddInterval(record, event.beat);
    }
};

std::vector<unsigned> stampsOf(const std::vector<double>& intervals, unsigned first)
{
    std::vector<unsigned> stamps;
    double t = 0.0;
    for (double interval : intervals) {
        t += interval;
        stamps.push_back(first + static_cast<unsigned>(std::lround(t * 60.0)));
    }
    return stamps;
}

// A session that starts at a restart point and loses the rhythm now and
// then: long gaps (fake beats), a restart just after the last beat (the beat
// moves), a gap of about one beat (one fake stays), a premature beat and its
// pause, and a restart one sample before the beat.
std::vector<Event> withArtefacts(const std::vector<unsigned>& stamps)
{
    std::vector<Event> events;
    events.push_back(Event{stamps[0], stamps[1]});
    int kind = 0;
    for (std::size_t i = 2; i < stamps.size(); ++i) {
        if (i % 173 != 0 || i + 8 >= stamps.size()) {
            events.push_back(Event{0, stamps[i]});
            continue;
        }
        switch (kind++ % 5) {
        case 0:
            i += 5;
            events.push_back(Event{stamps[i] - 50, stamps[i]});
            break;
        case 1:
            events.push_back(Event{stamps[i - 1] + 10, stamps[i]});
            break;
        case 2:
            events.push_back(Event{stamps[i] + 3, stamps[i + 1]});
            ++i;
            break;
        case 3:
            events.push_back(Event{0, stamps[i - 1] + 21});
            events.push_back(Event{0, stamps[i + 1] + 5});
            ++i;
            break;
        default:
            events.push_back(Event{stamps[i] - 1, stamps[i]});
            break;
        }
    }
    return events;
}

std::vector<Event> plain(const std::vector<unsigned>& stamps)
{
    std::vector<Event> events;
    for (unsigned stamp : stamps)
        events.push_back(Event{0, stamp});
    return events;
}

bool same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

bool sameTime(const TimeDomain& a, const TimeDomain& b)
{
    return same(a.GetMeanRR(), b.GetMeanRR()) && same(a.GetSDNN(), b.GetSDNN()) && same(a.GetRMSSD(), b.GetRMSSD())
        && a.GetNN50() == b.GetNN50();
}

bool sameFrequency(const FrequencyDomain& a, const FrequencyDomain& b)
{
    return same(a.GetVLFPower(), b.GetVLFPower()) && same(a.GetLFPower(), b.GetLFPower())
        && same(a.GetHFPower(), b.GetHFPower()) && same(a.GetVLFPeak(), b.GetVLFPeak())
        && same(a.GetLFPeak(), b.GetLFPeak()) && same(a.GetHFPeak(), b.GetHFPeak());
}

// How the spectra's windows fall on a list: their number and the sample
// count of the oldest.
void windowsOf(const std::vector<double>& rr, int& windows, unsigned long& oldest)
{
    double duration = 0.0;
    for (double value : rr)
        duration += value;
    windows = 0;
    oldest = 0;
    for (double b = duration; b > rr.front(); b -= 120.0) {
        const double g = std::max(rr.front(), b - 120.0);
        oldest = static_cast<unsigned long>((b - g) * 4.0);
        ++windows;
    }
}

}

Q_DECLARE_METATYPE(std::vector<Event>)

class TstHRVIncremental : public QObject
{
    Q_OBJECT
private slots:
    void storedValuesMatchFullRecomputation_data()
    {
        QTest::addColumn<std::vector<Event>>("events");
        QTest::addColumn<bool>("edges");
        const std::vector<unsigned> session = stampsOf(TestSupport::sessionIntervals(3700.0, 5), 37);
        QTest::newRow("an hour with artefacts") << withArtefacts(session) << true;
        // 48 samples are 0.8 s: the windows end on 120 s after the first interval.
        const std::vector<unsigned> steady = stampsOf(std::vector<double>(1200, 0.8), 0);
        QTest::newRow("steady 0.8 s") << plain(steady) << false;
        // The first knot far from 0: every window start stays well past it.
        QTest::newRow("first beat ten minutes in") << plain(stampsOf(TestSupport::sessionIntervals(1000.0, 9), 36000)) << false;
        QTest::newRow("deep slow modulation") << plain(stampsOf(TestSupport::modulatedIntervals(0.9, 0.25, 0.07, 1500), 0)) << false;
    }

    void storedValuesMatchFullRecomputation()
    {
        QFETCH(std::vector<Event>, events);
        QFETCH(bool, edges);
        Recorder recorder;
        Probe engine(nullptr);
        engine.listener = &recorder;

        // Which reported entries each detector result produced, and the rate
        // of the newest interval at that time.
        struct Call
        {
            std::size_t from;
            std::size_t to;
            int hr;
        };
        std::vector<Call> calls;
        for (const Event& event : events) {
            const std::size_t before = recorder.count();
            engine.detected(event);
            const std::vector<Interval>& beats = engine.Beats();
            const int newest = beats.size() > 1 ? int(beats.back().stamp) - int(beats[beats.size() - 2].stamp) : 0;
            calls.push_back(Call{before, recorder.count(), newest > 0 ? roundHR(3599.2801439712052 / newest) : 0});
        }
        const std::vector<Interval> beats = engine.Beats();
        QCOMPARE(recorder.beats.size(), beats.size() - 1);

        DomainCalculator full;
        GrowingHRV growing;
        std::vector<double> rr;
        int fakes = 0;
        int fewerThanTwenty = 0;
        int oneWindow = 0;
        int oneSampleOldest = 0;
        int mostWindows = 0;
        for (const Call& call : calls) {
            // Results start fresh in each call; one the maths leave alone keeps
            // the value of the call's previous entry.
            TimeDomain timeTotal;
            TimeDomain timeEpoch;
            FrequencyDomain frequencyTotal;
            FrequencyDomain frequencyEpoch;
            TimeDomain growingTime[2];
            FrequencyDomain growingFrequency[2];
            for (std::size_t i = call.from; i < call.to; ++i) {
                const Reported& got = recorder.beats[i];
                const unsigned stamp = beats[i].stamp;
                const unsigned samples = i == 0 ? stamp : stamp - beats[i - 1].stamp;
                rr.push_back(samples / 60.0);
                full.Calculate(rr, timeTotal, timeEpoch, 120.0);
                full.Calculate(rr, frequencyTotal, frequencyEpoch, 120.0);
                growing.Append(samples / 60.0);
                growing.Calculate(growingTime[0], growingTime[1], 120.0);
                growing.Calculate(growingFrequency[0], growingFrequency[1], 120.0);
                if (!sameTime(growingTime[0], timeTotal) || !sameTime(growingTime[1], timeEpoch)
                    || !sameFrequency(growingFrequency[0], frequencyTotal)
                    || !sameFrequency(growingFrequency[1], frequencyEpoch))
                    QFAIL(qPrintable(QStringLiteral("the maths differ after %1 intervals").arg(rr.size())));

                IBIHRVPackage expected;
                std::memset(&expected, 0, sizeof(expected));
                expected.time = stamp;
                expected.hr = static_cast<uint16_t>(call.hr);
                expected.fake = beats[i].fake;
                StoreHRVValues(expected, timeTotal, timeEpoch, frequencyTotal, frequencyEpoch);
                if (std::memcmp(&expected, &got.record, sizeof(expected)) != 0)
                    QFAIL(qPrintable(QStringLiteral("the stored values differ at entry %1 (stamp %2)").arg(i).arg(stamp)));
                QCOMPARE(got.stamp, int(stamp));
                QCOMPARE(got.hrRaw, int(std::trunc(3600.0 / samples)));

                fakes += beats[i].fake;
                if (rr.size() < 20) {
                    ++fewerThanTwenty;
                    continue;
                }
                int windows = 0;
                unsigned long oldest = 0;
                windowsOf(rr, windows, oldest);
                oneWindow += windows == 1;
                oneSampleOldest += windows > 1 && oldest == 0;
                mostWindows = std::max(mostWindows, windows);
            }
        }
        QCOMPARE(rr.size(), recorder.beats.size());
        qInfo("%zu entries, %d fake, %d windows at most, %d with a one-sample oldest window", rr.size(), fakes,
              mostWindows, oneSampleOldest);
        QCOMPARE(fewerThanTwenty, 19);
        QVERIFY(oneWindow > 0);
        QVERIFY(mostWindows >= 6);
        if (edges) {
            QCOMPARE(int(beats.front().fake), 1);
            QVERIFY(fakes > 20);
            QVERIFY(oneSampleOldest > 0);
        }
    }
};

QTEST_GUILESS_MAIN(TstHRVIncremental)
#include "tst_hrvincremental.moc"
