"""Reference HRV values of RR series, computed with numpy/scipy.

Usage: hrv_oracle.py INPUT.json OUTPUT.json
INPUT: {"window": 120.0, "series": [[rr, ...], ...]} (RR in seconds)
OUTPUT: one entry per series with "time" and "frequency" results, each with
"total" and "epoch"; "frequency" is null for fewer than 20 intervals and an
epoch is null when it is left uncomputed.
"""
import json
import sys

import numpy as np
from scipy.interpolate import CubicSpline

FFT_LENGTH = 1024
BANDS = {"vlf": (0, 12), "lf": (12, 40), "hf": (40, 104)}
BIN_HZ = 0.0039


def time_domain(rr):
    rr = np.asarray(rr, dtype=float)
    n = len(rr)
    if n == 0:
        return None
    diffs = np.diff(rr)
    return {
        "mean": float(np.mean(rr)),
        "sdnn": float(np.std(rr, ddof=1)) if n > 1 else 0.0,
        "rmssd": float(np.sqrt(np.mean(diffs ** 2))) if n > 1 else 0.0,
        "nn50": int(np.sum(np.abs(diffs) > 0.05)),
    }


def epoch_values(rr, window):
    # Newest intervals whose sum stays below the window.
    tail = np.cumsum(np.asarray(rr[::-1], dtype=float))
    reached = np.nonzero(tail >= window)[0]
    if len(reached) == 0:
        return list(rr)
    count = int(reached[0])
    return list(rr[len(rr) - count:]) if count > 0 else []


def bands(spectrum):
    result = {}
    for name, (lo, hi) in BANDS.items():
        part = np.asarray(spectrum[lo:hi]) if len(spectrum) else np.zeros(0)
        if len(part) == 0:
            result[name] = 0.0
            result[name + "Peak"] = 0.0
            continue
        # The last of equal maxima counts.
        last = len(part) - 1 - int(np.argmax(part[::-1]))
        result[name] = float(np.sum(part))
        result[name + "Peak"] = (lo + last) * BIN_HZ
    return result


def welch(m):
    if m <= 1:
        return np.ones(m)
    i = np.arange(m, dtype=float)
    return 1.0 - (i / ((m - 1) / 2.0) - 1.0) ** 2


def window_spectrum(spline, x0, xn, g, h):
    # Same sample positions as repeated addition of 0.25 from g.
    steps = np.full(h + 1, 0.25)
    steps[0] = g
    x = np.cumsum(steps)
    y = np.where((x >= x0) & (x <= xn), spline(x), 0.0)
    y = y - np.mean(y)
    y = y * welch(len(y))
    padded = np.zeros(max(FFT_LENGTH, len(y)))
    padded[: len(y)] = y
    return np.abs(np.fft.rfft(padded)) ** 2 * 2.0 ** -9


def frequency_domain(rr, window):
    if len(rr) < 20:
        return None
    rr = np.asarray(rr, dtype=float)
    x = np.cumsum(rr)
    spline = CubicSpline(x, rr, bc_type="natural")
    x0, total_duration = float(x[0]), float(x[-1])
    spectra = []
    b = total_duration
    while b > x0:
        g = max(x0, b - window)
        h = int((b - g) * 4.0)
        spectra.append(window_spectrum(spline, x0, total_duration, g, h))
        b -= window
    if not spectra:
        return {"total": bands([]), "epoch": None}
    return {"total": bands(np.mean(spectra, axis=0)), "epoch": bands(spectra[0])}


def main():
    with open(sys.argv[1]) as f:
        request = json.load(f)
    window = float(request["window"])
    out = []
    for rr in request["series"]:
        out.append({
            "time": {"total": time_domain(rr), "epoch": time_domain(epoch_values(rr, window)) if epoch_values(rr, window) else None},
            "frequency": frequency_domain(rr, window),
        })
    with open(sys.argv[2], "w") as f:
        json.dump(out, f)


if __name__ == "__main__":
    main()
