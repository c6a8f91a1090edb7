// A four-hour synthetic session through the beat detector and the HRV maths,
// as fast as possible: the whole run as a multiple of real time and the cost
// of the per-beat maths at the one- and four-hour marks.
#include "hrv/BeatDetector.h"
#include "hrv/GrowingHRV.h"
#include "hrv/HRVValues.h"
#include "tests/support/SyntheticPulse.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Bounds both the generated session and the four-hour mark in main. 4 * 3600 gives 14,400 s.
constexpr double kSessionSeconds = 4 * 3600.0;
// Turns sample counts and beat stamps into seconds: a stamp of 216,000 is 3,600 s into the
// session.
constexpr double kSampleRate = 60.0;

void print(const char* name, double value, const char* unit)
{
    std::printf("%-28s %14.3f %s\n", name, value, unit);
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// One entry per beat of the second pass. The position comes from the beat's sample stamp, so it is
// session time, while the cost is measured on the wall clock.
struct BeatCost
{
    double atSeconds;
    double mathsMs;
};

// Mean and largest maths cost of the beats within a minute either side of `mark`.
void report(const std::vector<BeatCost>& costs, double mark, const char* meanName, const char* maxName)
{
    double sum = 0.0;
    double largest = 0.0;
    int count = 0;
    for (const BeatCost& c : costs) {
        // Both ends are included: a mark of 3,600 s takes the beats from 3,540 s to 3,660 s.
        if (c.atSeconds >= mark - 60.0 && c.atSeconds <= mark + 60.0) {
            sum += c.mathsMs;
            largest = std::max(largest, c.mathsMs);
            ++count;
        }
    }
    // A window without beats prints 0 and avoids a division by zero.
    print(meanName, count ? sum / count : 0.0, "ms");
    print(maxName, largest, "ms");
}

}

int main()
{
    TestSupport::PulseShape shape;
    shape.noise = 3.0;
    shape.wanderAmplitude = 150.0;
    const std::vector<double> intervals = TestSupport::sessionIntervals(kSessionSeconds);
    const TestSupport::SyntheticPulse pulse = TestSupport::makePulse(intervals, shape, 0.5, 2.0);
    const double realSeconds = pulse.samples.size() / kSampleRate;

    // Detector alone.
    ClearBVP();
    IBIHRVPackage record;
    uint32_t beatStamp = 0;
    uint32_t restartStamp = 0;
    const Clock::time_point detectorStart = Clock::now();
    // Kept from this pass only to be compared with the second pass at the end.
    std::size_t detectorBeats = 0;
    for (uint16_t sample : pulse.samples)
        detectorBeats += AddBVPValue(sample, &record, &beatStamp, &restartStamp) ? 1 : 0;
    const double detectorSeconds = seconds(Clock::now() - detectorStart);

    // Detector and the maths once per beat over the growing RR list, as the
    // engine runs them.
    ClearBVP();
    GrowingHRV maths;
    std::vector<BeatCost> costs;
    // Reserved up front so that storing a cost does not reallocate during the timed run, as long
    // as no more beats are found than were generated.
    costs.reserve(intervals.size());
    // The first interval therefore runs from sample 0 to the first beat; each later one runs from
    // beat to beat.
    uint32_t previous = 0;
    const Clock::time_point start = Clock::now();
    for (uint16_t sample : pulse.samples) {
        restartStamp = 0;
        if (!AddBVPValue(sample, &record, &beatStamp, &restartStamp))
            continue;
        // Started after the detector has returned, so the cost covers the append, both
        // calculations and the store, but not the detection.
        const Clock::time_point mathsStart = Clock::now();
        maths.Append((beatStamp - previous) / kSampleRate);
        previous = beatStamp;
        TimeDomain timeTotal;
        TimeDomain timeEpoch;
        FrequencyDomain frequencyTotal;
        FrequencyDomain frequencyEpoch;
        maths.Calculate(timeTotal, timeEpoch, 120.0);
        maths.Calculate(frequencyTotal, frequencyEpoch, 120.0);
        StoreHRVValues(record, timeTotal, timeEpoch, frequencyTotal, frequencyEpoch);
        costs.push_back(BeatCost{beatStamp / kSampleRate, seconds(Clock::now() - mathsStart) * 1000.0});
    }
    const double wholeSeconds = seconds(Clock::now() - start);

    double mathsSeconds = 0.0;
    for (const BeatCost& c : costs)
        mathsSeconds += c.mathsMs / 1000.0;

    print("session_length", realSeconds, "s");
    print("beats_true", double(pulse.feetSeconds.size()), "beats");
    print("beats_detected", double(costs.size()), "beats");
    print("detector_per_sample", detectorSeconds / pulse.samples.size() * 1e9, "ns");
    print("detector_realtime_multiple", realSeconds / detectorSeconds, "x real time");
    print("whole_run", wholeSeconds, "s");
    print("whole_run_realtime_multiple", realSeconds / wholeSeconds, "x real time");
    print("maths_total", mathsSeconds, "s");
    report(costs, 3600.0, "maths_per_beat_1h", "maths_per_beat_1h_max");
    // The mark sits one minute before the end, at 14,340 s, so its window of 14,280 to 14,400 s
    // lies wholly inside the session.
    report(costs, kSessionSeconds - 60.0, "maths_per_beat_4h", "maths_per_beat_4h_max");
    const double meanInterval = realSeconds / (costs.empty() ? 1.0 : costs.size());
    print("beat_period_mean", meanInterval * 1000.0, "ms");
    // Both passes start from a cleared detector and read the same samples, so differing beat
    // counts mean the detector did not repeat itself, and the run fails.
    return detectorBeats == costs.size() ? 0 : 1;
}
