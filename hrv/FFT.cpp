#include "hrv/FFT.h"

#include <fftw3.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

// FFTW's planner is not thread-safe, its new-array execute is: plans are made
// once per length under this lock and then shared. The table lives as long as
// the process: a thread may still run a plan while statics are destroyed.
std::mutex planMutex;
std::map<std::size_t, fftw_plan>& plans = *new std::map<std::size_t, fftw_plan>;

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

// Aligned work arrays of one thread, reused while the length stays the same.
struct Buffers
{
    std::size_t n = 0;
    double* in = nullptr;
    fftw_complex* out = nullptr;

    void Resize(std::size_t length)
    {
        if (length == n)
            return;
        Release();
        in = fftw_alloc_real(length);
        out = fftw_alloc_complex(length / 2 + 1);
        n = length;
    }
    void Release()
    {
        fftw_free(in);
        fftw_free(out);
        in = nullptr;
        out = nullptr;
        n = 0;
    }
    ~Buffers() { Release(); }
};

}

void FFT(const std::vector<double>& signal, std::vector<double>& power)
{
    const std::size_t n = signal.size();
    if (n == 0)
        return;
    const std::size_t bins = n / 2 + 1;
    thread_local Buffers buffers;
    buffers.Resize(n);
    double* in = buffers.in;
    fftw_complex* out = buffers.out;
    // Plan before filling: planning may scribble on the arrays it is given.
    fftw_plan plan = PlanFor(n, in, out);
    std::copy(signal.begin(), signal.end(), in);
    fftw_execute_dft_r2c(plan, in, out);
    const std::size_t first = power.size();
    power.resize(first + bins);
    double* values = power.data() + first;
    for (std::size_t k = 0; k < bins; ++k)
        values[k] = out[k][0] * out[k][0] + out[k][1] * out[k][1];
}

RealFFT::RealFFT(std::size_t length)
    : m_length(length)
    , m_in(fftw_alloc_real(length))
    , m_out(fftw_alloc_complex(length / 2 + 1))
{
    // The shared plan, made on arrays of the same alignment as FFT's, so
    // the results match it bit for bit.
    m_plan = PlanFor(length, m_in, static_cast<fftw_complex*>(m_out));
    std::fill(m_in, m_in + length, 0.0);
}

RealFFT::~RealFFT()
{
    fftw_free(m_in);
    fftw_free(m_out);
}

void RealFFT::Power(std::size_t bins, double* power)
{
    // Out of place, a real-to-complex plan keeps its input.
    fftw_complex* out = static_cast<fftw_complex*>(m_out);
    fftw_execute_dft_r2c(static_cast<fftw_plan>(m_plan), m_in, out);
    bins = std::min(bins, m_length / 2 + 1);
    for (std::size_t k = 0; k < bins; ++k)
        power[k] = out[k][0] * out[k][0] + out[k][1] * out[k][1];
}
