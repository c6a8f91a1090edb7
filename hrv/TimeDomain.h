#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

// Mean RR, SDNN, RMSSD and NN50 of a list of RR intervals in seconds.
// Readers on other threads take the mutex through the getters.
class TimeDomain
{
public:
    // An empty list leaves the results as they were. A single interval
    // reports SDNN and RMSSD as 0 rather than the 0/0 of the formulas.
    void Calculate(const std::vector<double>& list);

    double GetMeanRR() const;
    double GetSDNN() const;
    double GetRMSSD() const;
    int64_t GetNN50() const;
    std::vector<double> GetList() const;

private:
    std::vector<double> m_list;
    mutable std::mutex m_mutex;
    double m_meanRR = 0.0;
    double m_sdnn = 0.0;
    double m_rmssd = 0.0;
    int64_t m_nn50 = 0;
};
