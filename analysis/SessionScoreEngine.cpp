/*
 * Rates a session by mapping each percentage change to a 0 to 100 score around a neutral 50 and
 * blending these with fixed weights. Stability and data quality come from the ratios, quality
 * scores and outcome label instead. The weighted total is then scaled by confidence, capped for
 * weak evidence and labelled. Trend, quality, outcome and confidence values must be in the result
 * beforehand.
 */
#include "analysis/SessionScoreEngine.h"

#include <algorithm>
#include <cmath>

namespace {

// NaN takes the lower bound, so no score is ever NaN.
double Limit(double x, double low, double high)
{
    // The NaN test is needed because std::clamp compares with less-than, which is false for NaN,
    // and would return it unchanged.
    return std::isnan(x) ? low : std::clamp(x, low, high);
}

// 50 for no change, towards 80 for a change of 40 % or more in the good
// direction and towards 20 in the bad one.
double ChangeScore(double percent, double direction)
{
    if (!std::isfinite(percent))
        return 50.0;
    // Direction is 1 when a rise is good and -1 when a fall is good. A heart rate change of -20
    // with direction -1 gives 50 + 30 * 20 / 40 = 65.
    return Limit(50.0 + 30.0 * std::clamp(percent, -40.0, 40.0) / (40.0 * direction), 0.0, 100.0);
}

}

void SessionScoreEngine::Apply(const SessionAnalysisInput&, SessionDeepAnalysisResult& r)
{
    const double hr = ChangeScore(r.hr_delta_pct, -1.0);
    const double rmssd = ChangeScore(r.rmssd_delta_pct, 1.0);
    const double sdnn = ChangeScore(r.sdnn_delta_pct, 1.0);
    const double lfhf = ChangeScore(r.lf_hf_delta_pct, -1.0);
    const double gsr = ChangeScore(r.gsr_delta_pct, -1.0);
    const double temp = ChangeScore(r.temp_delta_pct, 1.0);
    // Breathing that was not measured is no change, as a change without a number is.
    const double resp = r.resp_trend_label == QLatin1String("unsupported")
                            ? 50.0
                            : Limit(100.0 * r.resp_regularity_score, 0.0, 100.0);

    // The weights in each of these sums add up to 1, so inputs of 0 to 100 give a result of 0 to
    // 100. Keep that when changing one.
    const double physiology = 0.2 * hr + 0.25 * rmssd + 0.2 * sdnn + 0.15 * lfhf + 0.1 * gsr + 0.1 * temp;
    const double relaxation = 0.3 * hr + 0.3 * rmssd + 0.2 * gsr + 0.2 * resp;
    const double regulation = 0.35 * rmssd + 0.25 * lfhf + 0.2 * gsr + 0.2 * resp;

    // An artifact ratio of 0.1 and a fake ratio of 0.5 give 100 - 10 - 30 = 60. The two caps leave
    // at least 10 before the outcome deduction, which can go below 0 and is therefore limited
    // again.
    double stability = 100.0 - std::min(50.0, Limit(100.0 * r.artifact_ratio, 0.0, 1e9))
                       - std::min(40.0, Limit(60.0 * r.fake_data_ratio, 0.0, 1e9));
    if (r.session_outcome_label == QLatin1String("worsened"))
        stability -= 10.0;
    else if (r.session_outcome_label == QLatin1String("mixed"))
        stability -= 15.0;
    stability = Limit(stability, 0.0, 100.0);

    const double fakeFree = Limit(100.0 * (1.0 - r.fake_data_ratio), 0.0, 100.0);
    const double dataQuality = 0.35 * 100.0 * r.raw_signal_quality_score + 0.25 * 100.0 * r.bvp_quality_score
                               + 0.15 * 100.0 * r.gsr_quality_score + 0.1 * 100.0 * r.resp_quality_score
                               + 0.05 * 100.0 * r.temp_quality_score + 0.1 * fakeFree;

    const double total = 0.35 * physiology + 0.15 * relaxation + 0.15 * regulation + 0.2 * stability
                         + 0.15 * dataQuality;

    // Confidence 0 keeps 70 % of the total and confidence 1 all of it; a total of 80 at 0.5
    // becomes 68.
    double adjusted = total * (0.7 + 0.3 * r.session_confidence_score);
    // Each cap lies just under a label limit: 84 rules out excellent, 69 very_good and 54 good.
    // When several apply, the lowest wins.
    if (r.session_confidence_score < 0.4)
        adjusted = std::min(adjusted, 84.0);
    if (r.raw_signal_quality_score < 0.45)
        adjusted = std::min(adjusted, 69.0);
    if (r.session_outcome_label == QLatin1String("inconclusive"))
        adjusted = std::min(adjusted, 54.0);

    r.session_score_physiology = Limit(physiology, 0.0, 100.0);
    r.session_score_relaxation = Limit(relaxation, 0.0, 100.0);
    r.session_score_regulation = Limit(regulation, 0.0, 100.0);
    r.session_score_stability = stability;
    r.session_score_data_quality = Limit(dataQuality, 0.0, 100.0);
    r.session_score_total = Limit(total, 0.0, 100.0);
    r.session_score_confidence_adjusted = Limit(adjusted, 0.0, 100.0);

    const double a = r.session_score_confidence_adjusted;
    r.session_score_label = a < 20.0   ? QStringLiteral("very_poor")
                            : a < 40.0 ? QStringLiteral("poor")
                            : a < 55.0 ? QStringLiteral("fair")
                            : a < 70.0 ? QStringLiteral("good")
                            : a < 85.0 ? QStringLiteral("very_good")
                                       : QStringLiteral("excellent");
}
