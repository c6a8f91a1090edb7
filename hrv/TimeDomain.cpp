#include "hrv/TimeDomain.h"

#include <cmath>

void TimeDomain::Calculate(const std::vector<double>& list)
{
    m_list = list;
    Running fresh;
    Compute(list, fresh);
}

void TimeDomain::CalculateGrowing(const std::vector<double>& list, Running& running)
{
    Compute(list, running);
}

void TimeDomain::Compute(const std::vector<double>& list, Running& running)
{
    const std::size_t n = list.size();
    if (n == 0)
        return;

    // The sums run from the oldest interval on, in the same order whether
    // they start fresh or carry on from an earlier, shorter list.
    for (std::size_t i = running.count; i < n; ++i) {
        running.sum += list[i];
        if (i == 0)
            continue;
        const double diff = list[i] - list[i - 1];
        if (std::fabs(diff) > 0.05)
            ++running.nn50;
        running.diffSquares += diff * diff;
    }
    running.count = n;
    const double mean = running.sum / static_cast<double>(n);

    // Every deviation changes with the mean: this sum is taken whole each time.
    double squares = 0.0;
    for (double value : list)
        squares += (value - mean) * (value - mean);

    // One interval has no spread and no successive difference.
    const double sdnn = n > 1 ? std::sqrt(squares / static_cast<double>(n - 1)) : 0.0;
    const double rmssd = n > 1 ? std::sqrt(running.diffSquares / static_cast<double>(n - 1)) : 0.0;

    std::lock_guard<std::mutex> lock(m_mutex);
    m_meanRR = mean;
    m_sdnn = sdnn;
    m_rmssd = rmssd;
    m_nn50 = running.nn50;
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
