/*
 * Condenses per-channel quality, per-signal trends and two kinds of series into the scores, labels
 * and outcome of a session. The quality scores and the fake ratio come first because the
 * confidence is computed from them; the trend labels follow, and five of the signals then vote on
 * the outcome. Low confidence overrides that vote. Numbers taken from the maps pass through
 * Finite, so that NaN or infinity does not spread into later sums and comparisons.
 */
#include "analysis/SessionCrossSignalInterpreter.h"

#include <algorithm>
#include <cmath>

namespace {

double Finite(double x)
{
    return std::isfinite(x) ? x : 0.0;
}

// The finite test is needed because std::clamp hands a NaN back unchanged. Any non-finite value
// becomes the lower bound, positive infinity included.
double Limit(double x, double low, double high)
{
    return std::isfinite(x) ? std::clamp(x, low, high) : low;
}

// Times of the breath peaks of the raw respiration channel: samples above the
// mean that top their neighbours, at least 30 samples (half a second) apart.
QList<double> BreathPeaks(const SessionAnalysisInput& input)
{
    QList<double> peaks;
    const auto it = input.raw_series.constFind(QStringLiteral("resp"));
    if (it == input.raw_series.cend())
        return peaks;
    const QList<double>& v = it->values;
    const QList<double>& s = it->times;
    const qsizetype n = v.size();
    // The equal sizes make it valid to use one index for both values and times below.
    if (n < 10 || s.size() != n)
        return peaks;
    double sum = 0;
    qsizetype finite = 0;
    for (double x : v) {
        if (std::isfinite(x)) {
            sum += x;
            ++finite;
        }
    }
    if (finite == 0)
        return peaks;
    const double mean = sum / double(finite);
    // Far enough below zero that the first peak always passes the distance test.
    qsizetype last = -100000;
    // Both ends are left out because a peak needs a neighbour on each side. A flat top counts
    // once, at its last sample: in 4, 5, 5, 2 only the second 5 is higher than what follows it.
    for (qsizetype j = 1; j <= n - 2; ++j) {
        // Comparisons with NaN are false, so a missing sample is never a peak.
        if (v[j] > mean && v[j] >= v[j - 1] && v[j] > v[j + 1] && j - last >= 30 && std::isfinite(s[j])) {
            peaks.append(s[j]);
            // The distance runs from the last accepted peak, so a higher peak that follows too
            // closely is skipped and does not replace it.
            last = j;
        }
    }
    return peaks;
}

}

void SessionCrossSignalInterpreter::Interpret(const SessionAnalysisInput& input,
                                              const QMap<QString, SignalQualityMetrics>& quality,
                                              const QMap<QString, SignalTrendMetrics>& trends,
                                              SessionDeepAnalysisResult& r)
{
    // QMap::value returns a default-constructed entry for an absent name, so the lookups below
    // need no check of their own and add nothing to the maps.
    const auto q = [&](const char* name) { return quality.value(QString::fromLatin1(name)); };
    const auto t = [&](const char* name) { return trends.value(QString::fromLatin1(name)); };

    r.bvp_quality_score = Finite(q("bvp").quality_score);
    r.gsr_quality_score = Finite(q("gsr").quality_score);
    r.resp_quality_score = Finite(q("resp").quality_score);
    r.temp_quality_score = Finite(q("temp").quality_score);

    // A channel with a non-finite score adds 0 but still counts in the divisor: 0.8, 0.6 and NaN
    // average to about 0.47.
    double qualitySum = 0;
    for (const SignalQualityMetrics& m : quality)
        qualitySum += Finite(m.quality_score);
    r.raw_signal_quality_score = quality.isEmpty() ? 0.0 : qualitySum / double(quality.size());

    // Without a "fake" series, or with no finite value in it, the session counts as entirely fake,
    // which lowers the confidence. Otherwise the values 0, 1, 1 and NaN give 2 of 3, about 0.67.
    r.fake_data_ratio = 1.0;
    const auto fake = input.derived_series.constFind(QStringLiteral("fake"));
    if (fake != input.derived_series.cend()) {
        qsizetype counted = 0, filled = 0;
        for (double x : fake->values) {
            if (!std::isfinite(x))
                continue;
            ++counted;
            if (x > 0.5)
                ++filled;
        }
        if (counted > 0)
            r.fake_data_ratio = double(filled) / double(counted);
    }

    // The worse of the two ratios is kept, not their sum; a missing channel leaves it as it is.
    double artifact = 0;
    if (quality.contains(QStringLiteral("bvp")))
        artifact = std::max(artifact, Finite(q("bvp").jump_ratio));
    if (quality.contains(QStringLiteral("gsr")))
        artifact = std::max(artifact, Finite(q("gsr").outlier_ratio));
    r.artifact_ratio = artifact;

    // The share of a full-length recording: 150 seconds give 0.5, and 300 or more give 1.
    const double d = Limit(input.duration_seconds / 300.0, 0.0, 1.0);
    // The factors multiply, so one weak input pulls the whole value down, but the constant parts
    // and the 0.7 cap keep it from reaching zero by itself. With d 0.5, raw quality 0.8, BVP
    // quality 0.9 and fake ratio 0.1 this is 0.7 * 0.86 * 0.92 * 0.9, about 0.50. A missing hr or
    // rmssd series lowers that to about 0.32.
    double c = (0.4 + 0.6 * d) * (0.3 + 0.7 * r.raw_signal_quality_score) * (0.2 + 0.8 * r.bvp_quality_score)
               * (1.0 - std::min(0.7, r.fake_data_ratio));
    if (!input.derived_series.contains(QStringLiteral("hr")) || !input.derived_series.contains(QStringLiteral("rmssd")))
        c *= 0.65;
    r.session_confidence_score = Limit(c, 0.0, 1.0);

    // A value on a limit belongs to the higher band, so exactly 0.2 is "low".
    const double cs = r.session_confidence_score;
    r.session_confidence_label = cs < 0.2   ? QStringLiteral("very_low")
                                 : cs < 0.4 ? QStringLiteral("low")
                                 : cs < 0.6 ? QStringLiteral("medium")
                                 : cs < 0.8 ? QStringLiteral("medium_high")
                                            : QStringLiteral("high");
    r.analysis_reliability_label = r.session_confidence_label;

    // The weights add up to 1. The example above gives 0.1 + 0.48 + 0.18 = 0.76.
    r.session_quality_score =
        Limit(0.2 * d + 0.6 * r.raw_signal_quality_score + 0.2 * (1.0 - r.fake_data_ratio), 0.0, 1.0);

    const SignalTrendMetrics hr = t("hr");
    r.hr_baseline_avg = Finite(hr.baseline_avg);
    r.hr_end_avg = Finite(hr.end_avg);
    r.hr_delta_abs = Finite(hr.delta_abs);
    r.hr_delta_pct = Finite(hr.delta_pct);
    // has_data is tested first, because a missing signal with a change of zero would otherwise be
    // called stable.
    r.hr_trend_label = !hr.has_data              ? QStringLiteral("unsupported")
                       : r.hr_delta_pct < -3.0 ? QStringLiteral("down")
                       : r.hr_delta_pct > 3.0  ? QStringLiteral("up")
                                               : QStringLiteral("stable");

    const SignalTrendMetrics rmssd = t("rmssd");
    r.rmssd_baseline_avg = Finite(rmssd.baseline_avg);
    r.rmssd_end_avg = Finite(rmssd.end_avg);
    r.rmssd_delta_abs = Finite(rmssd.delta_abs);
    r.rmssd_delta_pct = Finite(rmssd.delta_pct);
    const SignalTrendMetrics sdnn = t("sdnn");
    r.sdnn_baseline_avg = Finite(sdnn.baseline_avg);
    r.sdnn_end_avg = Finite(sdnn.end_avg);
    r.sdnn_delta_abs = Finite(sdnn.delta_abs);
    r.sdnn_delta_pct = Finite(sdnn.delta_pct);
    const SignalTrendMetrics lfhf = t("lf_div_hf");
    r.lf_hf_baseline_avg = Finite(lfhf.baseline_avg);
    r.lf_hf_end_avg = Finite(lfhf.end_avg);
    r.lf_hf_delta_abs = Finite(lfhf.delta_abs);
    r.lf_hf_delta_pct = Finite(lfhf.delta_pct);

    // One rising measure is enough for "improved", but "worsened" needs both to fall. RMSSD at -8
    // with SDNN at 6 is therefore improved.
    r.hrv_trend_label = (r.rmssd_delta_pct > 5.0 || r.sdnn_delta_pct > 5.0)    ? QStringLiteral("improved")
                        : (r.rmssd_delta_pct < -5.0 && r.sdnn_delta_pct < -5.0) ? QStringLiteral("worsened")
                                                                                : QStringLiteral("stable");

    const SignalTrendMetrics gsr = t("gsr");
    r.gsr_baseline_avg = Finite(gsr.baseline_avg);
    r.gsr_end_avg = Finite(gsr.end_avg);
    r.gsr_delta_abs = Finite(gsr.delta_abs);
    r.gsr_delta_pct = Finite(gsr.delta_pct);
    r.gsr_trend_label = !gsr.has_data               ? QStringLiteral("unsupported")
                        : r.gsr_delta_pct < -5.0 ? QStringLiteral("reduced_reactivity")
                        : r.gsr_delta_pct > 5.0  ? QStringLiteral("increased_reactivity")
                                                 : QStringLiteral("stable");

    const SignalTrendMetrics resp = t("resp");
    r.resp_baseline_avg = Finite(resp.baseline_avg);
    r.resp_end_avg = Finite(resp.end_avg);

    const QList<double> peaks = BreathPeaks(input);
    r.resp_rate_avg = 0;
    // Counts the intervals between peaks, not the peaks: 5 peaks over 16 seconds are 4 breaths, or
    // 15 per minute.
    if (peaks.size() >= 2) {
        const double span = peaks.last() - peaks.first();
        if (span > 0)
            r.resp_rate_avg = Finite(double(peaks.size() - 1) / span * 60.0);
    }
    const QList<double> peaksAgain = BreathPeaks(input);
    r.resp_regularity_score = 0;
    // Two intervals are the least that can show a spread. The score is 1 minus the standard
    // deviation over the mean: intervals of 3, 4 and 5 seconds give 1 - 0.82 / 4, about 0.80.
    if (peaksAgain.size() >= 3) {
        QList<double> intervals;
        for (qsizetype i = 1; i < peaksAgain.size(); ++i)
            intervals.append(peaksAgain[i] - peaksAgain[i - 1]);
        double sum = 0;
        for (double x : intervals)
            sum += x;
        const double m = sum / double(intervals.size());
        double squares = 0;
        for (double x : intervals)
            squares += (x - m) * (x - m);
        const double s = std::sqrt(squares / double(intervals.size()));
        if (m > 0)
            r.resp_regularity_score = Limit(1.0 - s / m, 0.0, 1.0);
    }
    // A channel that has data but fewer than three peaks keeps a regularity of 0 and so becomes
    // "irregular".
    r.resp_trend_label = !resp.has_data                    ? QStringLiteral("unsupported")
                         : r.resp_regularity_score > 0.7  ? QStringLiteral("more_regular")
                         : r.resp_regularity_score < 0.35 ? QStringLiteral("irregular")
                                                          : QStringLiteral("mixed");

    const SignalTrendMetrics temp = t("temp");
    r.temp_baseline_avg = Finite(temp.baseline_avg);
    r.temp_end_avg = Finite(temp.end_avg);
    r.temp_delta_abs = Finite(temp.delta_abs);
    r.temp_delta_pct = Finite(temp.delta_pct);
    // A change of exactly 2 percent is no longer stable.
    r.temp_trend_label = !temp.has_data                       ? QStringLiteral("unsupported")
                         : std::fabs(r.temp_delta_pct) < 2.0 ? QStringLiteral("stable")
                         : r.temp_delta_pct > 0              ? QStringLiteral("up")
                                                             : QStringLiteral("down");

    // Each of the five signals adds at most one vote to one side; temperature has none.
    int better = 0, worse = 0;
    if (r.hr_delta_pct < -3.0)
        ++better;
    else if (r.hr_delta_pct > 5.0)
        ++worse;
    if (r.hrv_trend_label == QLatin1String("improved"))
        ++better;
    else if (r.hrv_trend_label == QLatin1String("worsened"))
        ++worse;
    if (lfhf.has_data && r.lf_hf_delta_pct < -5.0)
        ++better;
    else if (r.lf_hf_delta_pct > 8.0)
        ++worse;
    if (r.gsr_trend_label == QLatin1String("reduced_reactivity"))
        ++better;
    else if (r.gsr_trend_label == QLatin1String("increased_reactivity"))
        ++worse;
    if (r.resp_trend_label == QLatin1String("more_regular"))
        ++better;
    else if (r.resp_trend_label == QLatin1String("irregular"))
        ++worse;

    // The order of the tests decides. Three better and one worse give moderate_improvement, two
    // better and one worse give mixed, and one better and three worse give worsened.
    const QString outcome = cs < 0.3                      ? QStringLiteral("inconclusive")
                            : (better >= 4 && worse == 0) ? QStringLiteral("strong_improvement")
                            : (better >= 3 && worse < 2)  ? QStringLiteral("moderate_improvement")
                            : (better >= 2 && worse == 0) ? QStringLiteral("mild_improvement")
                            : worse > 2                   ? QStringLiteral("worsened")
                            : (better > 0 && worse > 0)   ? QStringLiteral("mixed")
                                                          : QStringLiteral("stable");
    r.session_outcome_label = outcome;
    r.session_state_change_label = outcome;

    r.signal_quality = quality;
    r.signal_trends = trends;
}
