/*
 * Turns lists of beat lengths into a sampled pulse signal whose wave starts are known exactly. The
 * interval functions produce the lists, and makePulse lays the waves on a time line, records their
 * feet and samples WaveAt once per tick before adding wander and noise. Randomness comes from
 * generators seeded by the caller, so a run can be repeated.
 */
#include "tests/support/SyntheticPulse.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace TestSupport {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Wave height (0 at the foot, about 1 at the systolic peak) u seconds into a
// wave of length T. It falls monotonically into the next foot, so the foot is
// the wave's minimum.
double WaveAt(const PulseShape& shape, double u, double T)
{
    // The scale is 1 for a one-second beat and stays between about 0.63 and 1.10, as T is clamped
    // to 0.4 to 1.2 s.
    const double scale = std::sqrt(std::clamp(T, 0.4, 1.2));
    const double rise = shape.riseSeconds * scale;
    // Half a cosine: 0 at the foot and 1 at u = rise, flat at both ends.
    if (u < rise)
        return 0.5 * (1.0 - std::cos(kPi * u / rise));
    const double decay = shape.decaySeconds * scale;
    const double end = std::exp(-(T - rise) / decay);
    // Taking off the exponential's value at T and dividing by the rest makes the run-off exactly 1
    // at the peak and 0 at the next foot, whatever the beat length.
    const double runOff = (std::exp(-(u - rise) / decay) - end) / (1.0 - end);
    const double width = shape.dicroticWidthSeconds * scale;
    const double centre = rise + shape.notchDelaySeconds * scale;
    const double z = (u - centre) / width;
    // The bump fades out towards the end so that it cannot lift the next foot.
    const double fade = std::clamp((T - u) / (0.15 * T), 0.0, 1.0);
    return runOff + shape.dicroticHeight * std::exp(-0.5 * z * z) * fade;
}

}

SyntheticPulse makePulse(const std::vector<double>& intervals, const PulseShape& shape,
                         double startSeconds, double tailSeconds)
{
    SyntheticPulse pulse;
    if (intervals.empty())
        return pulse;

    // Waves repeat the first length before startSeconds and the last one
    // after the given waves, so every sample lies inside a whole wave.
    std::vector<double> starts;
    std::vector<double> lengths;
    // With startSeconds 0.5 and a first interval of 0.8, lead becomes -0.3: that one earlier wave
    // covers the samples from 0 to 0.5 s.
    double lead = startSeconds;
    while (lead > 0.0)
        lead -= intervals.front();
    for (double t = lead; t < startSeconds; t += intervals.front()) {
        starts.push_back(t);
        lengths.push_back(intervals.front());
    }
    double t = startSeconds;
    for (double interval : intervals) {
        starts.push_back(t);
        lengths.push_back(interval);
        t += interval;
    }
    const double end = t + tailSeconds;
    for (; t <= end; t += intervals.back()) {
        starts.push_back(t);
        lengths.push_back(intervals.back());
    }
    // A lead-in wave that began before time 0 has no foot in the signal and is left out. Sample
    // positions stay fractional: a foot at 0.51 s is 30.6 at 60 Hz.
    for (double foot : starts) {
        if (foot >= 0.0 && foot <= end) {
            pulse.feetSeconds.push_back(foot);
            pulse.feetSamples.push_back(foot * shape.sampleRate);
        }
    }

    std::mt19937 random(shape.seed);
    // The distribution needs a positive deviation, so 1.0 fills in when noise is off; it is then
    // not drawn from.
    std::normal_distribution<double> noise(0.0, shape.noise > 0.0 ? shape.noise : 1.0);
    // One interval of 1.0 s with the default start and tail ends at 2.5 s, which makes 150 samples
    // at 60 Hz.
    const std::size_t count = static_cast<std::size_t>(std::ceil(end * shape.sampleRate));
    pulse.samples.reserve(count);
    std::size_t wave = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const double time = n / shape.sampleRate;
        // Time only rises, so the wave index only moves forward; the inner loop also passes waves
        // shorter than one sample.
        while (wave + 1 < starts.size() && time >= starts[wave + 1])
            ++wave;
        double value = shape.baseline + shape.amplitude * WaveAt(shape, time - starts[wave], lengths[wave]);
        value += shape.wanderAmplitude * std::sin(2.0 * kPi * shape.wanderHz * time);
        if (shape.noise > 0.0)
            value += noise(random);
        // Rounded and held within 16 bits, so strong wander or noise flattens at the limits
        // instead of wrapping round.
        pulse.samples.push_back(static_cast<uint16_t>(std::clamp(std::lround(value), 0L, 65535L)));
    }
    return pulse;
}

std::vector<double> steadyIntervals(double bpm, double seconds)
{
    std::vector<double> intervals;
    const double interval = 60.0 / bpm;
    // Only whole beats that fit are added: 60 per minute over 2.5 s gives two intervals.
    for (double t = 0.0; t + interval <= seconds; t += interval)
        intervals.push_back(interval);
    return intervals;
}

std::vector<double> rampIntervals(double fromBpm, double toBpm, double seconds)
{
    std::vector<double> intervals;
    double t = 0.0;
    while (t < seconds) {
        // The rate is taken at the start of the beat: from 60 to 120 over 10 s, a beat starting at
        // 5 s has 90 per minute and lasts 0.667 s. The last beat may run past seconds.
        const double bpm = fromBpm + (toBpm - fromBpm) * (t / seconds);
        const double interval = 60.0 / bpm;
        intervals.push_back(interval);
        t += interval;
    }
    return intervals;
}

std::vector<double> modulatedIntervals(double meanSeconds, double depthSeconds, double hz, std::size_t count)
{
    std::vector<double> intervals;
    intervals.reserve(count);
    double t = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        // The phase follows elapsed time, not the beat number. With mean 1.0, depth 0.1 and 0.25
        // Hz the first two beats last 1.0 and 1.1 s.
        const double interval = meanSeconds + depthSeconds * std::sin(2.0 * kPi * hz * t);
        intervals.push_back(interval);
        t += interval;
    }
    return intervals;
}

std::vector<double> sessionIntervals(double seconds, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> jitter(0.0, 0.012);
    std::vector<double> intervals;
    double t = 0.0;
    while (t < seconds) {
        const double drift = 0.06 * std::sin(2.0 * kPi * t / 1800.0);
        // Without the jitter the length stays within 0.83 ± 0.12 s, so t always advances by a good
        // margin.
        const double interval = 0.83 + drift
            + 0.035 * std::sin(2.0 * kPi * 0.1 * t)
            + 0.025 * std::sin(2.0 * kPi * 0.25 * t)
            + jitter(random);
        intervals.push_back(interval);
        t += interval;
    }
    return intervals;
}

}
