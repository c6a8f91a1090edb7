#include "analysis/SessionSignalTrendAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double MeanOf(const std::vector<double>& v, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += v[i];
    return to > from ? sum / double(to - from) : 0.0;
}

SignalTrendMetrics AnalyzeSeries(const QString& name, const NumericSeries& series)
{
    SignalTrendMetrics t;
    t.name = name;
    // Values that are not finite numbers carry no level; they are left out.
    std::vector<double> v;
    v.reserve(size_t(series.values.size()));
    for (double x : series.values) {
        if (std::isfinite(x))
            v.push_back(x);
    }
    const size_t n = v.size();
    // A channel the sensor does not measure is stored as a constant (mostly
    // 0); a constant, or a single value, shows no change and is no data.
    t.has_data = n >= 2 && std::any_of(v.begin() + 1, v.end(), [&v](double x) { return x != v[0]; });
    if (!t.has_data)
        return t;

    const size_t w = n / 5 > 1 ? n / 5 : 1;
    t.baseline_avg = MeanOf(v, 0, w);
    size_t e = n - w;
    if (e < w + 1)
        e = w + 1;
    t.middle_avg = MeanOf(v, w, e);
    // Below three values the end window would be empty and read as a level of
    // 0, a fall of 100 % that later stages take for a real change: the last
    // value is the end level instead.
    t.end_avg = e < n ? MeanOf(v, e, n) : v[n - 1];
    t.delta_abs = t.end_avg - t.baseline_avg;
    t.delta_pct = std::fabs(t.baseline_avg) > 0.0001 ? t.delta_abs / t.baseline_avg * 100.0 : 0.0;
    t.slope = t.delta_abs / double(n - 1);
    const double mean = MeanOf(v, 0, n);
    double squares = 0;
    for (double x : v)
        squares += (x - mean) * (x - mean);
    t.stddev = std::sqrt(squares / double(n));
    // Values near the limits of a double overflow in the sums and differences.
    for (double* x : {&t.baseline_avg, &t.middle_avg, &t.end_avg, &t.delta_abs, &t.delta_pct, &t.slope, &t.stddev}) {
        if (!std::isfinite(*x))
            *x = 0;
    }
    t.label = std::fabs(t.delta_pct) < 3.0 ? QStringLiteral("stable")
              : t.delta_pct > 0           ? QStringLiteral("up")
                                          : QStringLiteral("down");
    return t;
}

}

QMap<QString, SignalTrendMetrics> SessionSignalTrendAnalyzer::Analyze(const SessionAnalysisInput& input)
{
    static const char* const kSignals[] = {"bvp", "gsr",  "resp", "temp",  "hr",    "rmssd", "sdnn",
                                           "lf_div_hf", "bpheg", "pres", "pres2", "pres3", "co2"};
    QMap<QString, SignalTrendMetrics> map;
    for (const char* signal : kSignals) {
        const QString name = QString::fromLatin1(signal);
        const auto raw = input.raw_series.constFind(name);
        if (raw != input.raw_series.cend()) {
            map.insert(name, AnalyzeSeries(name, *raw));
            continue;
        }
        const auto derived = input.derived_series.constFind(name);
        if (derived != input.derived_series.cend())
            map.insert(name, AnalyzeSeries(name, *derived));
    }
    return map;
}
