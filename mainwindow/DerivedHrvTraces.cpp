/*
 * Turns each beat into one value per derived trace, stored at the beat's sample index so the
 * traces line up with the sensor series. The spectral ratio is smoothed from beat to beat, so
 * beats must arrive in recording order. A generation number goes up when already stored samples
 * may have changed, which tells readers to drop what they computed from them.
 */
#include "mainwindow/DerivedHrvTraces.h"

#include <algorithm>

// Holds the last value across the gap between beats: {1, 2} given 9 at index 4 becomes {1, 2, 2,
// 2, 9}. An empty series is filled from the start with the first value.
void DerivedHrvTraces::appendValue(std::vector<float>& series, long long index, float value, std::size_t limit)
{
    if (index < 0 || limit == 0 || static_cast<unsigned long long>(index) > limit)
        return;
    const auto at = static_cast<std::size_t>(index);
    if (series.size() <= at)
        series.resize(at + 1, series.empty() ? value : series.back());
    series[at] = value;
}

// Peak power against the rest: a peak of 30 in a total of 100 gives 30 / 70, about 0.43. Zero,
// inconsistent or NaN powers fail the comparisons and give 0.
double DerivedHrvTraces::coherenceRatio(const HRVGraphPacket& beat)
{
    const double peak = beat.lf_peak_total;
    const double total = static_cast<double>(beat.vlf_power_total) + static_cast<double>(beat.lf_power_total)
                         + static_cast<double>(beat.hf_power_total);
    if (peak > 0 && peak < total && total > 0)
        return peak / (total - peak);
    return 0.0;
}

// Undoes the ratio into a share of the total: 0.43 comes back as about 30 percent.
double DerivedHrvTraces::coherencePercent(double ratio)
{
    const double percent = ratio > 0 ? ratio / (1.0 + ratio) * 100.0 : 0.0;
    return std::clamp(percent, 0.0, 100.0);
}

void DerivedHrvTraces::append(const HRVGraphPacket& beat, const std::function<std::size_t()>& limit)
{
    double ratio = coherenceRatio(beat);
    // The first beat is taken as it is; blending it with the initial 0 would pull it down to 15
    // percent of its value.
    if (m_coherenceStarted)
        ratio = 0.85 * m_coherence + 0.15 * ratio;
    m_coherence = ratio;
    m_coherenceStarted = true;

    const float values[Count] = {
        static_cast<float>(beat.s),
        static_cast<float>(beat.hr),
        beat.rmssd_epoch,
        beat.lf_div_hf_prcnt_epoch,
        beat.hf_power_prcnt_epoch,
        beat.lf_power_prcnt_epoch,
        static_cast<float>(coherencePercent(ratio)),
    };
    for (int i = 0; i < Count; ++i) {
        const std::vector<float>& series = m_series[static_cast<std::size_t>(i)];
        // Only the last sample may be written again without a trace of it.
        if (beat.time >= 0 && static_cast<std::size_t>(beat.time) + 1 < series.size())
            ++m_generation;
        appendValue(m_series[static_cast<std::size_t>(i)], beat.time, values[i], limit());
    }
}

void DerivedHrvTraces::clear()
{
    // Swapping with an empty vector gives the memory back, which clear() would not promise.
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
    // Added to, not copied, so the number differs from the one readers saw before the exchange.
    m_generation += 1 + other.m_generation;
}
