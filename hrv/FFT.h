#pragma once

#include <cstddef>
#include <vector>

// Appends |X_k|^2 for k = 0 .. N/2 of the unnormalised DFT of the real
// signal (N = signal.size()) to power. Safe to call from several threads.
void FFT(const std::vector<double>& signal, std::vector<double>& power);

// The same transform for a caller that fills the input in place and needs
// only the lowest bins: its values are bit for bit those FFT gives. One
// thread at a time per object.
class RealFFT
{
public:
    explicit RealFFT(std::size_t length);
    ~RealFFT();
    RealFFT(const RealFFT&) = delete;
    RealFFT& operator=(const RealFFT&) = delete;

    std::size_t Length() const { return m_length; }
    // length values, zero at first; the transform leaves them as they are.
    double* Input() { return m_in; }
    // Writes |X_k|^2 for k < bins (at most length / 2 + 1) to power.
    void Power(std::size_t bins, double* power);

private:
    std::size_t m_length;
    double* m_in;
    void* m_out;
    void* m_plan;
};
