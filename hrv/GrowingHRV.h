#pragma once

#include "hrv/DomainCalculator.h"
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
    std::vector<double> m_rr;
    TimeDomain::Running m_running;
    Spline m_spline;
    double m_duration = 0.0;
    DomainCalculator m_calculator;
};
