/*
 * Turns heart-beat packets into one float series per trace, indexed by the packet's time. Single
 * beats go through append, whole batches through appendAll, which builds each trace in its own
 * call; both end in valueOf and appendValue. The smoothed coherence ratio is the state carried
 * from beat to beat, so beats must arrive in order. A generation counter rises when samples before
 * the last one are rewritten, or when the series are cleared or replaced, so a change the length
 * doesn't show can be noticed.
 */
#include "mainwindow/live/DerivedHrvTraces.h"

#include "common/SideBySide.h"

#include <algorithm>

// Skipped indexes repeat the last value, or the new value if the series is empty. With 3 samples
// ending in 5, writing 8 at index 5 puts 5 at indexes 3 and 4. An index equal to the limit is
// still accepted, so a series can reach limit + 1 samples.
void DerivedHrvTraces::appendValue(std::vector<float>& series, long long index, float value, std::size_t limit)
{
    if (index < 0 || limit == 0 || static_cast<unsigned long long>(index) > limit)
        return;
    const auto at = static_cast<std::size_t>(index);
    if (series.size() <= at)
        series.resize(at + 1, series.empty() ? value : series.back());
    series[at] = value;
}

// Peak power against the rest of the total: a peak of 20 in a total of 100 gives 20 / 80 = 0.25.
// Requiring peak < total keeps the divisor positive.
double DerivedHrvTraces::coherenceRatio(const HRVGraphPacket& beat)
{
    const double peak = beat.lf_peak_total;
    const double total = static_cast<double>(beat.vlf_power_total) + static_cast<double>(beat.lf_power_total)
                         + static_cast<double>(beat.hf_power_total);
    if (peak > 0 && peak < total && total > 0)
        return peak / (total - peak);
    return 0.0;
}

// Maps the unbounded ratio to 0..100: 0.25 becomes 0.25 / 1.25 = 20 percent.
double DerivedHrvTraces::coherencePercent(double ratio)
{
    const double percent = ratio > 0 ? ratio / (1.0 + ratio) * 100.0 : 0.0;
    return std::clamp(percent, 0.0, 100.0);
}

double DerivedHrvTraces::nextCoherence(const HRVGraphPacket& beat, double previous, bool started)
{
    const double ratio = coherenceRatio(beat);
    // The first beat seeds the average, so the trace doesn't climb slowly from 0.
    return started ? 0.85 * previous + 0.15 * ratio : ratio;
}

float DerivedHrvTraces::valueOf(const HRVGraphPacket& beat, int trace, double ratio)
{
    switch (trace) {
    case Breathing:
        return static_cast<float>(beat.s);
    case HeartRate:
        return static_cast<float>(beat.hr);
    case Rmssd:
        return beat.rmssd_epoch;
    case LfHf:
        return beat.lf_div_hf_prcnt_epoch;
    case HfPercent:
        return beat.hf_power_prcnt_epoch;
    case LfPercent:
        return beat.lf_power_prcnt_epoch;
    default:
        return static_cast<float>(coherencePercent(ratio));
    }
}

void DerivedHrvTraces::append(const HRVGraphPacket& beat, const std::function<std::size_t()>& limit)
{
    const double ratio = nextCoherence(beat, m_coherence, m_coherenceStarted);
    m_coherence = ratio;
    m_coherenceStarted = true;

    for (int i = 0; i < Count; ++i) {
        const std::vector<float>& series = m_series[static_cast<std::size_t>(i)];
        // Only the last sample may be written again without a trace of it.
        if (beat.time >= 0 && static_cast<std::size_t>(beat.time) + 1 < series.size())
            ++m_generation;
        appendValue(m_series[static_cast<std::size_t>(i)], beat.time, valueOf(beat, i, ratio), limit());
    }
}

void DerivedHrvTraces::appendAll(const std::vector<HRVGraphPacket>& beats, std::size_t limit,
                                 const std::function<void(int trace)>& done)
{
    // Only the coherence trace carries a state from beat to beat, so the
    // traces do not depend on each other.
    std::array<std::uint64_t, Count> rewritten{};
    double finalCoherence = m_coherence;
    bool finalStarted = m_coherenceStarted;
    // Each call writes its own series and its own slot in rewritten, and starts from the unchanged
    // member state.
    const auto build = [&](int trace) {
        std::vector<float>& series = m_series[static_cast<std::size_t>(trace)];
        double coherence = m_coherence;
        bool started = m_coherenceStarted;
        std::uint64_t count = 0;
        for (const HRVGraphPacket& beat : beats) {
            double ratio = 0.0;
            if (trace == Coherence) {
                ratio = nextCoherence(beat, coherence, started);
                coherence = ratio;
                started = true;
            }
            const int32_t time = beat.time;
            if (time >= 0 && static_cast<std::size_t>(time) + 1 < series.size())
                ++count;
            appendValue(series, time, valueOf(beat, trace, ratio), limit);
        }
        rewritten[static_cast<std::size_t>(trace)] = count;
        if (trace == Coherence) {
            finalCoherence = coherence;
            finalStarted = started;
        }
        if (done)
            done(trace);
    };
    RunSideBySide(Count, build);

    // Stored after the run because the build calls read these members as their starting point.
    m_coherence = finalCoherence;
    m_coherenceStarted = finalStarted;
    for (std::uint64_t count : rewritten)
        m_generation += count;
}

void DerivedHrvTraces::clear()
{
    // Swapping with an empty vector also releases the capacity, which clear() would keep.
    for (std::vector<float>& s : m_series)
        std::vector<float>().swap(s);
    m_coherence = 0.0;
    m_coherenceStarted = false;
    ++m_generation;
}

void DerivedHrvTraces::rebuildFrom(DerivedHrvTraces&& other)
{
    m_series = std::move(other.m_series);
    m_coherence = other.m_coherence;
    m_coherenceStarted = other.m_coherenceStarted;
    // The extra 1 changes the generation even when the other object never rewrote a sample.
    m_generation += 1 + other.m_generation;
}
