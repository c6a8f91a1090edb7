#include "hrv/GrowingHRV.h"

#include "hrv/WindowFunction.h"

#include <algorithm>
#include <cstring>

void GrowingHRV::Clear()
{
    m_rr.clear();
    m_running = TimeDomain::Running{};
    m_spline = Spline();
    m_duration = 0.0;
    m_starts.clear();
}

void GrowingHRV::Append(double rr)
{
    m_rr.push_back(rr);
    // The knots sit at the cumulative times, summed in list order as BuildSpline does.
    m_duration += rr;
    m_spline.AppendKnot(SplinePacket{m_duration, rr});
}

bool GrowingHRV::Calculate(TimeDomain& total, TimeDomain& epoch, double window)
{
    total.CalculateGrowing(m_rr, m_running);
    const std::size_t first = DomainCalculator::EpochStart(m_rr, window);
    epoch.Calculate(std::vector<double>(m_rr.begin() + static_cast<std::ptrdiff_t>(first), m_rr.end()));
    return true;
}

namespace {

using Pair = double __attribute__((vector_size(16)));

// (value - mean) * weight two at a time: each lane rounds as the scalar
// operations do, so the values are the same bits.
void Centre(double* values, const double* weights, std::size_t count, double mean)
{
    std::size_t i = 0;
    for (; i + 2 <= count; i += 2) {
        Pair v;
        Pair w;
        std::memcpy(&v, values + i, sizeof(v));
        std::memcpy(&w, weights + i, sizeof(w));
        v = (v - mean) * w;
        std::memcpy(values + i, &v, sizeof(v));
    }
    for (; i < count; ++i)
        values[i] = (values[i] - mean) * weights[i];
}

}

const std::vector<double>& GrowingHRV::Weights(std::size_t count)
{
    for (std::size_t k = 0; k < 2; ++k) {
        if (m_weights[k].size() == count) {
            m_lastWeights = k;
            return m_weights[k];
        }
    }
    // The slot not used last: the full windows keep theirs.
    m_lastWeights = 1 - m_lastWeights;
    std::vector<double>& weights = m_weights[m_lastWeights];
    weights.assign(count, 1.0);
    m_calculator.ImplementWindowFunction(WelchWindowFunction(), weights);
    return weights;
}

bool GrowingHRV::Calculate(FrequencyDomain& total, FrequencyDomain& epoch, double window)
{
    if (m_rr.size() < 20)
        return false;
    const std::size_t length = m_fft.Length();
    // A window longer than the transform takes a longer one; the engine's never is.
    if (window * 4.0 + 2.0 >= static_cast<double>(length))
        return m_calculator.Calculate(m_rr, total, epoch, window);

    const std::size_t bins = FrequencyDomain::kHFEnd;
    m_spectrum.resize(bins);
    m_summed.resize(bins);
    double* input = m_fft.Input();
    const double x0 = m_rr.front();
    const std::vector<Spline::SplineTuple>& tuples = m_spline.Tuples();
    unsigned long windows = 0;
    // The steps of DomainCalculator::Calculate, each value worked out by the
    // same operations in the same order, without the copies between them.
    for (double b = m_duration; b > x0; b -= window) {
        const double g = std::max(x0, b - window);
        const unsigned long h = static_cast<unsigned long>((b - g) * 4.0);
        const std::size_t count = h + 1;
        double sum = 0.0;
        // The knot this window's start had at the last call, when no knot
        // from 1 below it has since come to lie at or past the start (see
        // m_starts); otherwise the first sample searches.
        std::size_t segment = windows < m_starts.size() ? m_starts[windows] : 0;
        if (segment > 1 && !(tuples[segment - 1].x < g))
            segment = 0;
        input[0] = m_spline.GetValueAscending(g, &segment);
        if (windows == m_starts.size())
            m_starts.push_back(segment);
        else
            m_starts[windows] = segment;
        m_spline.ValuesAscending(g + DomainCalculator::kSampleStep, DomainCalculator::kSampleStep, count - 1, &segment,
                                 input + 1);
        for (std::size_t i = 0; i < count; ++i)
            sum += input[i];
        const double mean = sum / static_cast<double>(count);
        Centre(input, Weights(count).data(), count, mean);
        for (std::size_t i = count; i < m_filled; ++i)
            input[i] = 0.0;
        m_filled = count;

        double* spectrum = m_spectrum.data();
        m_fft.Power(bins, spectrum);
        for (std::size_t k = 0; k < bins; ++k)
            spectrum[k] *= 0.001953125;  // 2^-9, as CalcPSD
        if (windows == 0) {
            std::copy(spectrum, spectrum + bins, m_summed.begin());
            epoch.Calculate(m_spectrum);
        } else {
            for (std::size_t k = 0; k < bins; ++k)
                m_summed[k] += spectrum[k];
        }
        ++windows;
    }
    if (windows == 0) {
        total.Calculate({});
        return true;
    }
    for (double& value : m_summed)
        value /= static_cast<double>(windows);
    total.Calculate(m_summed);
    return true;
}
