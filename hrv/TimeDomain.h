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

    // The sums of a list that only grows at its end, carried between calls.
    struct Running
    {
        std::size_t count = 0;
        double sum = 0.0;
        double diffSquares = 0.0;
        int64_t nn50 = 0;
    };
    // The same results as Calculate(list), bit for bit, adding to running
    // only the intervals appended since its last call; the list is not kept.
    void CalculateGrowing(const std::vector<double>& list, Running& running);

    double GetMeanRR() const;
    double GetSDNN() const;
    double GetRMSSD() const;
    int64_t GetNN50() const;
    std::vector<double> GetList() const;

private:
    void Compute(const std::vector<double>& list, Running& running);

    std::vector<double> m_list;
    mutable std::mutex m_mutex;
    double m_meanRR = 0.0;
    double m_sdnn = 0.0;
    double m_rmssd = 0.0;
    int64_t m_nn50 = 0;
};
