#pragma once

#include "hrv/DomainCalculator.h"
#include "hrv/FFT.h"
#include "hrv/FrequencyDomain.h"
#include "hrv/Spline.h"
#include "hrv/TimeDomain.h"

#include <vector>

// The HRV values of a session's RR list (seconds) as it grows by one interval
// at a time: bit for bit what DomainCalculator gives for the whole list, with
// what carries from one interval to the next kept instead of worked out again
// (the time-domain sums and the spline). One thread at a time.
class GrowingHRV
{
public:
    void Clear();
    void Append(double rr);
    const std::vector<double>& Intervals() const { return m_rr; }

    // As DomainCalculator::Calculate over Intervals().
    bool Calculate(TimeDomain& total, TimeDomain& epoch, double window);
    bool Calculate(FrequencyDomain& total, FrequencyDomain& epoch, double window);

private:
    // Welch weights of a window of `count` samples, kept for the full length
    // and for the last other one (the session's oldest, short window).
    const std::vector<double>& Weights(std::size_t count);

    std::vector<double> m_rr;
    TimeDomain::Running m_running;
    Spline m_spline;
    double m_duration = 0.0;
    DomainCalculator m_calculator;

    // Every window moves with each new interval (they are counted back from
    // the newest), so each is resampled and transformed again; only the bins
    // the bands read are squared, scaled and summed.
    RealFFT m_fft{DomainCalculator::kFFTLength};
    // Input values left non-zero by the last window.
    std::size_t m_filled = 0;
    std::vector<double> m_weights[2];
    std::size_t m_lastWeights = 0;
    // The knot of each window's first sample at the last call, newest window
    // first. The list only grows, so with the same window length every
    // window start (the newest value's time less whole windows) only moves
    // forward and the walk goes on from the knot found then instead of
    // searching the whole list; a start that moved back is checked for.
    std::vector<std::size_t> m_starts;
    std::vector<double> m_spectrum;
    std::vector<double> m_summed;
};
