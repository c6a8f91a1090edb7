/*
 * Judges each raw channel by itself, from its finite samples. Measure gathers level statistics,
 * then the shares of missing, flat, jumping and outlying samples, and subtracts these shares from
 * a perfect score of 1. Analyze runs it once per channel and collects the records by name.
 */
#include "analysis/SessionSignalQualityAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Averages the half-open range from up to but not including to; an empty range gives 0.
double MeanOf(const std::vector<double>& v, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += v[i];
    return to > from ? sum / double(to - from) : 0.0;
}

SignalQualityMetrics Measure(const NumericSeries& series)
{
    SignalQualityMetrics m;
    m.channel = series.name;
    m.sample_count = int32_t(series.values.size());

    // A sample that is not a finite number counts as missing: it would
    // otherwise turn every statistic, and the scores after them, into NaN.
    std::vector<double> v;
    v.reserve(size_t(series.values.size()));
    for (double x : series.values) {
        if (std::isfinite(x))
            v.push_back(x);
    }
    const int32_t nonFinite = m.sample_count - int32_t(v.size());
    // Adds to the gaps the series already reports. With 100 values, 5 of them not finite, and 10
    // reported gaps, 85 are valid and the missing ratio is 0.15.
    m.missing_count = series.missing_count + nonFinite;
    m.valid_count = std::max(0, m.sample_count - m.missing_count);

    const size_t n = v.size();
    // Leaves early because the code below indexes the first and last sample and divides by the
    // counts.
    if (n < 1) {
        m.missing_ratio = 1.0;
        m.quality_score = 0;
        m.flags = QStringList{QStringLiteral("no_samples")};
        return m;
    }
    m.missing_ratio = 1.0 - double(m.valid_count) / double(m.sample_count);

    // Sorts a copy, since the window means and the step checks below need the samples in recorded
    // order.
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    m.min_value = sorted.front();
    m.max_value = sorted.back();
    m.median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;

    m.mean = MeanOf(v, 0, n);
    double squares = 0;
    for (double x : v)
        squares += (x - m.mean) * (x - m.mean);
    m.stddev = std::sqrt(squares / double(n));

    // A fifth of the samples at each end, but at least one: 50 samples give windows of 10, and 7
    // samples give windows of 1.
    const size_t w = n / 5 >= 2 ? n / 5 : 1;
    m.start_mean = MeanOf(v, 0, w);
    m.end_mean = MeanOf(v, n - w, n);
    m.drift = m.end_mean - m.start_mean;

    if (n > 1) {
        const double variance = m.stddev * m.stddev;
        size_t flat = 0, jumps = 0;
        // Looks at the n - 1 steps between neighbours, hence the divisor below. A constant channel
        // has no variance and counts as fully flat without jumps.
        for (size_t i = 1; i < n; ++i) {
            const double d = std::fabs(v[i] - v[i - 1]);
            if (d < 0.0001)
                ++flat;
            if (variance > 0 && d > 3.0 * m.stddev)
                ++jumps;
        }
        m.flatline_ratio = double(flat) / double(n - 1);
        m.jump_ratio = double(jumps) / double(n - 1);
    }

    const double q1 = sorted[n / 4];
    const double q3 = sorted[(3 * n) / 4];
    const double iqr = q3 - q1;
    // When the quartiles coincide, the fences would collapse onto one value and mark every other
    // sample as an outlier, so the ratio stays 0.
    if (iqr > 0) {
        const double low = q1 - 1.5 * iqr, high = q3 + 1.5 * iqr;
        size_t outliers = 0;
        for (double x : v) {
            if (x < low || x > high)
                ++outliers;
        }
        m.outlier_ratio = double(outliers) / double(n);
    }

    // The weights add up to 1. Ratios of 0.1 missing, 0.5 flat, 0.05 outliers and no jumps give 1
    // - 0.04 - 0.1 - 0.01 = 0.85.
    const double score = 1.0 - 0.4 * m.missing_ratio - 0.2 * m.flatline_ratio - 0.2 * m.outlier_ratio
                         - 0.2 * m.jump_ratio;
    m.quality_score = std::isfinite(score) ? std::clamp(score, 0.0, 1.0) : 0.0;

    // Finite values near the limits of a double can still overflow the sums.
    for (double* x : {&m.min_value, &m.max_value, &m.mean, &m.median, &m.stddev, &m.start_mean, &m.end_mean, &m.drift}) {
        if (!std::isfinite(*x))
            *x = 0;
    }

    // Flags are independent of each other, so a channel can carry several; they do not change the
    // score.
    if (m.flatline_ratio > 0.6)
        m.flags.append(QStringLiteral("flatline_burden"));
    if (m.outlier_ratio > 0.15)
        m.flags.append(QStringLiteral("outlier_burden"));
    if (m.jump_ratio > 0.2)
        m.flags.append(QStringLiteral("jump_burden"));
    if (m.quality_score < 0.45)
        m.flags.append(QStringLiteral("low_quality"));
    return m;
}

}

QMap<QString, SignalQualityMetrics> SessionSignalQualityAnalyzer::Analyze(const SessionAnalysisInput& input)
{
    QMap<QString, SignalQualityMetrics> map;
    for (auto it = input.raw_series.cbegin(); it != input.raw_series.cend(); ++it) {
        SignalQualityMetrics m = Measure(*it);
        // The map key replaces the name stored in the series, so record and key agree.
        m.channel = it.key();
        map.insert(it.key(), m);
    }
    return map;
}
