#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TestSupport {

// Shape and disturbances of a synthetic blood-volume-pulse wave. Times scale
// with the square root of the beat length, so fast beats keep a full wave.
struct PulseShape
{
    double amplitude = 1200.0;        // peak above the wave's foot, sensor units
    double baseline = 2000.0;         // value of the foot without wander
    double riseSeconds = 0.13;        // foot to systolic peak at 60 per minute
    double decaySeconds = 0.45;       // time constant of the diastolic run-off
    double notchDelaySeconds = 0.20;  // systolic peak to the dicrotic bump
    double dicroticHeight = 0.15;     // bump height as a share of amplitude
    double dicroticWidthSeconds = 0.035;
    double wanderAmplitude = 0.0;     // breathing-like baseline wander, sensor units
    double wanderHz = 0.12;
    double noise = 0.0;               // standard deviation of white noise, sensor units
    unsigned seed = 1;
    double sampleRate = 60.0;
};

struct SyntheticPulse
{
    std::vector<uint16_t> samples;
    // Every wave start inside the signal (the foot, the minimum that a beat
    // detector reports) in seconds and in samples since the first sample.
    std::vector<double> feetSeconds;
    std::vector<double> feetSamples;
};

// One wave per interval (seconds); the first wave starts at startSeconds and
// the signal ends tailSeconds after the foot that closes the last one. Before
// and after, the first and last wave repeat.
SyntheticPulse makePulse(const std::vector<double>& intervals, const PulseShape& shape,
                         double startSeconds = 0.5, double tailSeconds = 1.0);

// Intervals of a constant rate covering about `seconds`.
std::vector<double> steadyIntervals(double bpm, double seconds);

// Intervals whose rate moves linearly from fromBpm to toBpm over `seconds`.
std::vector<double> rampIntervals(double fromBpm, double toBpm, double seconds);

// RR_k = mean + depth * sin(2 pi hz t_k), t_k the time at the start of beat k.
std::vector<double> modulatedIntervals(double meanSeconds, double depthSeconds, double hz, std::size_t count);

// A plausible resting session: slow drift of the rate, a 0.1 Hz and a
// breathing (0.25 Hz) rhythm and a little randomness; mean rate about 72.
std::vector<double> sessionIntervals(double seconds, unsigned seed = 7);

}
