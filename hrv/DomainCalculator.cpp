/*
 * Turns RR intervals into time and frequency figures, for the whole list and for its newest
 * stretch. Time figures need only a slice of the list; frequency figures come from a spline over
 * cumulative time, resampled window by window, centred, weighted, zero-padded, transformed and
 * scaled. GrowingHRV repeats this arithmetic in the same order to match it bit for bit, so a
 * change here must be made there too.
 */
#include "hrv/DomainCalculator.h"

#include "hrv/FFT.h"

#include <algorithm>

bool DomainCalculator::Calculate(const std::vector<double>& rr, TimeDomain& total, TimeDomain& epoch, double window)
{
    total.Calculate(rr);
    const std::size_t first = EpochStart(rr, window);
    epoch.Calculate(std::vector<double>(rr.begin() + static_cast<std::ptrdiff_t>(first), rr.end()));
    return true;
}

std::size_t DomainCalculator::EpochStart(const std::vector<double>& rr, double window)
{
    // The interval that brings the sum to the window is left out, so the
    // epoch spans less than the window.
    double sum = 0.0;
    // The test precedes the decrement, so the unsigned index never wraps. For {50, 60, 70} and
    // window 120 the sum goes 70, 130, and 2 is returned: the epoch is {70}.
    for (std::size_t i = rr.size(); i-- > 0;) {
        sum += rr[i];
        if (sum >= window)
            return i + 1;
    }
    return 0;
}

bool DomainCalculator::Calculate(const std::vector<double>& rr, FrequencyDomain& total, FrequencyDomain& epoch, double window)
{
    if (rr.size() < 20)
        return false;
    Spline spline;
    const double duration = BuildSpline(spline, rr);
    // Also the time of the first knot, so no sample is taken before the spline begins.
    const double x0 = rr.front();
    const WelchWindowFunction welch;
    std::vector<double> samples;
    std::vector<double> spectrum;
    std::vector<double> summed;
    unsigned long windows = 0;
    // Windows are counted back from the newest interval; the oldest may be short.
    for (double b = duration; b > x0; b -= window) {
        const double g = std::max(x0, b - window);
        const unsigned long h = static_cast<unsigned long>((b - g) * 4.0);
        // Sampling and FFT both append, hence the clearing on each pass. With b = 300 and window
        // 120, h is 480 and 481 samples result, both ends included.
        samples.clear();
        GetDataFromSpline(g, kSampleStep, h, spline, samples);
        RemoveMeansFromSignal(samples);
        ImplementWindowFunction(welch, samples);
        // Padded after centring and weighting, so the zeros affect neither. Longer input is not
        // cut, so windows may differ in bin count.
        if (samples.size() < kFFTLength)
            samples.resize(kFFTLength, 0.0);
        spectrum.clear();
        FFT(samples, spectrum);
        CalcPSD(spectrum);
        if (windows == 0) {
            summed = spectrum;
            epoch.Calculate(spectrum);
        } else {
            const std::size_t bins = std::min(summed.size(), spectrum.size());
            for (std::size_t k = 0; k < bins; ++k)
                summed[k] += spectrum[k];
        }
        ++windows;
    }
    // If no window ran, summed is empty and nothing is divided by zero; epoch then stays
    // untouched.
    for (double& value : summed)
        value /= static_cast<double>(windows);
    total.Calculate(summed);
    return true;
}

double DomainCalculator::BuildSpline(Spline& spline, const std::vector<double>& rr)
{
    std::vector<SplinePacket> knots;
    knots.reserve(rr.size());
    double t = 0.0;
    for (double value : rr) {
        t += value;
        knots.push_back(SplinePacket{t, value});
    }
    spline.BuildSpline(knots);
    return t;
}

void DomainCalculator::GetDataFromSpline(double start, double step, unsigned long count, const Spline& spline, std::vector<double>& output)
{
    spline.AppendAscending(start, step, count + 1, output);
}

void DomainCalculator::RemoveMeansFromSignal(std::vector<double>& samples)
{
    if (samples.empty())
        return;
    double sum = 0.0;
    for (double value : samples)
        sum += value;
    const double mean = sum / static_cast<double>(samples.size());
    for (double& value : samples)
        value -= mean;
}

void DomainCalculator::ImplementWindowFunction(const WindowFunction& function, std::vector<double>& samples)
{
    const unsigned long count = samples.size();
    for (unsigned long i = 0; i < count; ++i)
        samples[i] *= function.GetMultiplier(count, i);
}

void DomainCalculator::CalcPSD(std::vector<double>& spectrum)
{
    for (double& value : spectrum)
        value *= 0.001953125;  // 2^-9
}
