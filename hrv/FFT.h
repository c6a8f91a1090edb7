#pragma once

#include <vector>

// Appends |X_k|^2 for k = 0 .. N/2 of the unnormalised DFT of the real
// signal (N = signal.size()) to power. Safe to call from several threads.
void FFT(const std::vector<double>& signal, std::vector<double>& power);
