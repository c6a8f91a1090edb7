#include "hrv/TimeDomain.h"

#include <cmath>

void TimeDomain::Calculate(const std::vector<double>& list)
{
    m_list = list;
    const std::size_t n = list.size();
    if (n == 0)
        return;

    double sum = 0.0;
    for (double value : list)
        sum += value;
    const double mean = sum / static_cast<double>(n);

    double squares = 0.0;
    for (double value : list)
        squares += (value - mean) * (value - mean);

    double diffSquares = 0.0;
    int64_t nn50 = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double diff = list[i + 1] - list[i];
        if (std::fabs(diff) > 0.05)
            ++nn50;
        diffSquares += diff * diff;
    }

    // One interval has no spread and no successive difference.
    const double sdnn = n > 1 ? std::sqrt(squares / static_cast<double>(n - 1)) : 0.0;
    const double rmssd = n > 1 ? std::sqrt(diffSquares / static_cast<double>(n - 1)) : 0.0;

    std::lock_guard<std::mutex> lock(m_mutex);
    m_meanRR = mean;
    m_sdnn = sdnn;
    m_rmssd = rmssd;
    m_nn50 = nn50;
}

double TimeDomain::GetMeanRR() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_meanRR;
}

double TimeDomain::GetSDNN() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sdnn;
}

double TimeDomain::GetRMSSD() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rmssd;
}

int64_t TimeDomain::GetNN50() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nn50;
}

std::vector<double> TimeDomain::GetList() const
{
    return m_list;
}
