#include "hrv/FFT.h"

#include <fftw3.h>

#include <map>
#include <mutex>

namespace {

// FFTW's planner is not thread-safe, its new-array execute is: plans are made
// once per length under this lock and then shared.
std::mutex planMutex;
std::map<std::size_t, fftw_plan> plans;

fftw_plan PlanFor(std::size_t n, double* in, fftw_complex* out)
{
    std::lock_guard<std::mutex> lock(planMutex);
    auto it = plans.find(n);
    if (it != plans.end())
        return it->second;
    // FFTW_ESTIMATE keeps the plan, and so every result, the same from run to run.
    fftw_plan plan = fftw_plan_dft_r2c_1d(static_cast<int>(n), in, out, FFTW_ESTIMATE);
    plans.emplace(n, plan);
    return plan;
}

}

void FFT(const std::vector<double>& signal, std::vector<double>& power)
{
    const std::size_t n = signal.size();
    if (n == 0)
        return;
    const std::size_t bins = n / 2 + 1;
    double* in = fftw_alloc_real(n);
    fftw_complex* out = fftw_alloc_complex(bins);
    // Plan before filling: planning may scribble on the arrays it is given.
    fftw_plan plan = PlanFor(n, in, out);
    for (std::size_t i = 0; i < n; ++i)
        in[i] = signal[i];
    fftw_execute_dft_r2c(plan, in, out);
    power.reserve(power.size() + bins);
    for (std::size_t k = 0; k < bins; ++k)
        power.push_back(out[k][0] * out[k][0] + out[k][1] * out[k][1]);
    fftw_free(out);
    fftw_free(in);
}
