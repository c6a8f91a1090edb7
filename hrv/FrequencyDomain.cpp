#include "hrv/FrequencyDomain.h"

#include <algorithm>

namespace {

// Sum of bins [from, to) and the frequency of the largest; a later bin wins a tie.
void Band(const std::vector<double>& spectrum, int from, int to, double& power, double& peak)
{
    power = 0.0;
    peak = 0.0;
    double largest = 0.0;
    const int end = std::min<int>(to, static_cast<int>(spectrum.size()));
    for (int i = from; i < end; ++i) {
        power += spectrum[i];
        if (spectrum[i] >= largest) {
            largest = spectrum[i];
            peak = i * FrequencyDomain::kBinHz;
        }
    }
}

}

void FrequencyDomain::Calculate(const std::vector<double>& spectrum)
{
    Band(spectrum, 0, kVLFEnd, m_vlfPower, m_vlfPeak);
    Band(spectrum, kVLFEnd, kLFEnd, m_lfPower, m_lfPeak);
    Band(spectrum, kLFEnd, kHFEnd, m_hfPower, m_hfPeak);
}
