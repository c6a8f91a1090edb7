#pragma once

#include <vector>

// Band powers and peak frequencies of a 4 Hz, 1024-point power spectrum.
class FrequencyDomain
{
public:
    static constexpr double kBinHz = 0.0039;  // as stored; the true spacing is 4/1024
    static constexpr int kVLFEnd = 12;        // bins [0, 12)
    static constexpr int kLFEnd = 40;         // bins [12, 40)
    static constexpr int kHFEnd = 104;        // bins [40, 104)

    // An empty spectrum gives six zeros.
    void Calculate(const std::vector<double>& spectrum);

    double GetVLFPower() const { return m_vlfPower; }
    double GetLFPower() const { return m_lfPower; }
    double GetHFPower() const { return m_hfPower; }
    double GetVLFPeak() const { return m_vlfPeak; }
    double GetLFPeak() const { return m_lfPeak; }
    double GetHFPeak() const { return m_hfPeak; }

private:
    double m_vlfPower = 0.0;
    double m_lfPower = 0.0;
    double m_hfPower = 0.0;
    double m_vlfPeak = 0.0;
    double m_lfPeak = 0.0;
    double m_hfPeak = 0.0;
};
