#pragma once

#include "recording/HRVGraphPacket.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The seven traces derived from the stored beats, one float per sample at
// 60 per second so they share the time axis of the sensor channels. Between
// two beats a trace holds the earlier beat's value.
class DerivedHrvTraces
{
public:
    enum Trace { Breathing, HeartRate, Rmssd, LfHf, HfPercent, LfPercent, Coherence, Count };

    // Writes value at index; the samples between the series' end and index
    // take the series' last value (the value itself when the series is empty).
    // Nothing is written for an index below 0 or beyond limit, or when limit is 0.
    static void appendValue(std::vector<float>& series, long long index, float value, std::size_t limit);

    // The coherence ratio of a beat before smoothing: the low-frequency peak
    // against the rest of the total power.
    static double coherenceRatio(const HRVGraphPacket& beat);
    // 0..100 from a smoothed ratio.
    static double coherencePercent(double ratio);
    // The smoothed ratio after beat, given the one before it (none before the first beat).
    static double nextCoherence(const HRVGraphPacket& beat, double previous, bool started);

    // Writes the seven values of one beat at its sample index. limit is asked
    // before every write: the recording may grow between two of them.
    void append(const HRVGraphPacket& beat, const std::function<std::size_t()>& limit);
    // What append() of every beat in turn under a fixed limit leaves here,
    // each trace built on a thread of its own. done(trace), when given, is
    // called on that thread once the trace is whole.
    void appendAll(const std::vector<HRVGraphPacket>& beats, std::size_t limit,
                   const std::function<void(int trace)>& done = {});
    void clear();
    // What clear() and then the appends that built other leave here, other's
    // traces taken over without a copy.
    void rebuildFrom(DerivedHrvTraces&& other);

    std::vector<float>& series(int trace) { return m_series[static_cast<std::size_t>(trace)]; }
    const std::vector<float>& series(int trace) const { return m_series[static_cast<std::size_t>(trace)]; }
    double coherenceState() const { return m_coherence; }
    // Grows at every change other than an append: a clear, or a beat written
    // over samples already there.
    std::uint64_t generation() const { return m_generation; }
    bool coherenceStarted() const { return m_coherenceStarted; }

private:
    // The value append() writes for one beat into one trace; ratio is the
    // beat's smoothed coherence ratio.
    static float valueOf(const HRVGraphPacket& beat, int trace, double ratio);

    std::array<std::vector<float>, Count> m_series;
    double m_coherence = 0.0;
    bool m_coherenceStarted = false;
    std::uint64_t m_generation = 0;
};
