"""Reference signal statistics for the deep analysis, computed with numpy.

Usage: analysis_oracle.py INPUT.json OUTPUT.json
INPUT: {"series": [[value, ...], ...]} (finite values only)
OUTPUT: one entry per series with "quality" (statistics, artefact ratios,
quality score, flags) and "trend" (window levels and change).
"""
import json
import sys

import numpy as np


def window_mean(v, start, stop):
    return float(np.mean(v[start:stop])) if stop > start else 0.0


def quality(values):
    v = np.asarray(values, dtype=float)
    n = len(v)
    if n == 0:
        return {"missing_ratio": 1.0, "quality_score": 0.0, "flags": ["no_samples"]}
    s = np.sort(v)
    w = n // 5 if n // 5 >= 2 else 1
    std = float(np.std(v))
    d = np.abs(np.diff(v))
    flat = float(np.mean(d < 0.0001)) if n > 1 else 0.0
    jump = float(np.mean(d > 3 * std)) if (n > 1 and std * std > 0) else 0.0
    q1, q3 = s[n // 4], s[(3 * n) // 4]
    iqr = q3 - q1
    outlier = float(np.mean((v < q1 - 1.5 * iqr) | (v > q3 + 1.5 * iqr))) if iqr > 0 else 0.0
    score = float(np.clip(1 - 0.2 * flat - 0.2 * outlier - 0.2 * jump, 0, 1))
    flags = []
    if flat > 0.6:
        flags.append("flatline_burden")
    if outlier > 0.15:
        flags.append("outlier_burden")
    if jump > 0.2:
        flags.append("jump_burden")
    if score < 0.45:
        flags.append("low_quality")
    return {
        "missing_ratio": 0.0,
        "min": float(s[0]), "max": float(s[-1]), "mean": float(np.mean(v)), "median": float(np.median(v)),
        "stddev": std, "start_mean": window_mean(v, 0, w), "end_mean": window_mean(v, n - w, n),
        "drift": window_mean(v, n - w, n) - window_mean(v, 0, w),
        "flatline_ratio": flat, "jump_ratio": jump, "outlier_ratio": outlier,
        "quality_score": score, "flags": flags,
    }


def trend(values):
    v = np.asarray(values, dtype=float)
    n = len(v)
    # A constant series, a single value among them, shows no change: no data.
    if n < 2 or np.all(v == v[0]):
        return {"has_data": False}
    w = n // 5 if n // 5 > 1 else 1
    e = max(n - w, w + 1)
    baseline = window_mean(v, 0, w)
    # Below three values the last value is the end level.
    end = window_mean(v, e, n) if e < n else float(v[-1])
    delta = end - baseline
    pct = delta / baseline * 100 if abs(baseline) > 0.0001 else 0.0
    label = "stable" if abs(pct) < 3 else ("up" if pct > 0 else "down")
    return {
        "has_data": True, "baseline_avg": baseline, "end_avg": end, "delta_abs": delta, "delta_pct": pct,
        "slope": delta / (n - 1) if n >= 2 else 0.0, "stddev": float(np.std(v)) if n > 1 else 0.0,
        "label": label,
    }


def main():
    with open(sys.argv[1]) as f:
        series = json.load(f)["series"]
    out = [{"quality": quality(s), "trend": trend(s)} for s in series]
    with open(sys.argv[2], "w") as f:
        json.dump(out, f)


if __name__ == "__main__":
    main()
