#pragma once

#include "hrv/FrequencyDomain.h"
#include "hrv/Spline.h"
#include "hrv/TimeDomain.h"
#include "hrv/WindowFunction.h"

#include <vector>

// HRV values of a session's RR list (seconds): "total" over the whole list,
// "epoch" over the newest `window` seconds.
class DomainCalculator
{
public:
    static constexpr double kSampleStep = 0.25;  // 4 Hz resampling
    static constexpr unsigned long kFFTLength = 1024;

    // Always true. The epoch covers the newest intervals that sum to less
    // than window; when the newest alone reaches it, epoch is left as it was.
    bool Calculate(const std::vector<double>& rr, TimeDomain& total, TimeDomain& epoch, double window);

    // False, with both results untouched, for fewer than 20 intervals.
    // epoch comes from the newest window's spectrum, total from the mean
    // spectrum of all windows counted back from the newest interval. Every
    // step is worked out from the list alone: the reference GrowingHRV is
    // held to.
    bool Calculate(const std::vector<double>& rr, FrequencyDomain& total, FrequencyDomain& epoch, double window);

    // The index of the epoch's first interval: walking back from the newest,
    // the one that brings the sum to window is left out. rr.size() when the
    // newest alone reaches it.
    static std::size_t EpochStart(const std::vector<double>& rr, double window);

    // Knots at the cumulative times; returns the total duration.
    double BuildSpline(Spline& spline, const std::vector<double>& rr);
    // Appends samples at start, start + step, ... until output holds count + 1.
    void GetDataFromSpline(double start, double step, unsigned long count, const Spline& spline, std::vector<double>& output);
    void RemoveMeansFromSignal(std::vector<double>& samples);
    void ImplementWindowFunction(const WindowFunction& function, std::vector<double>& samples);
    void CalcPSD(std::vector<double>& spectrum);
};
