#include "hrv/GrowingHRV.h"

void GrowingHRV::Clear()
{
    m_rr.clear();
    m_running = TimeDomain::Running{};
    m_spline = Spline();
    m_duration = 0.0;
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

bool GrowingHRV::Calculate(FrequencyDomain& total, FrequencyDomain& epoch, double window)
{
    if (m_rr.size() < 20)
        return false;
    m_calculator.Spectra(m_spline, m_duration, m_rr.front(), total, epoch, window);
    return true;
}
