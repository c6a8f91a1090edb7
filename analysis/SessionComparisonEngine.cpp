/*
 * Sets a scored session against the customer's earlier ones and writes the deltas, a progression
 * label and a rolling trend label into the result. The newest snapshot alone decides the deltas
 * and the progression label, while the trend label looks at the whole history. The session's own
 * score, confidence, signal deltas and outcome label must already be in the result, because they
 * are read here and not computed.
 */
#include "analysis/SessionComparisonEngine.h"

#include <cmath>

namespace {

// A stored value of infinity must not turn into a NaN delta in the result.
double Finite(double x)
{
    return std::isfinite(x) ? x : 0.0;
}

}

void SessionComparisonEngine::Apply(const QList<HistoricalSessionSnapshot>& history, SessionDeepAnalysisResult& r)
{
    r.history = history;
    r.history_count = int32_t(history.size());
    // With no history the vs_previous members keep whatever values they had on entry.
    if (history.isEmpty()) {
        r.progression_label = QStringLiteral("first_scored_session");
        r.rolling_trend_label = QStringLiteral("insufficient_history");
        return;
    }

    const HistoricalSessionSnapshot& p = history.first();
    r.vs_previous_score_delta = Finite(r.session_score_confidence_adjusted - p.session_score_confidence_adjusted);
    r.vs_previous_outcome_label = p.session_outcome_label;
    r.vs_previous_confidence_delta = Finite(r.session_confidence_score - p.session_confidence_score);
    r.vs_previous_hr_delta = Finite(r.hr_delta_pct - p.hr_delta_pct);
    r.vs_previous_rmssd_delta = Finite(r.rmssd_delta_pct - p.rmssd_delta_pct);
    r.vs_previous_gsr_delta = Finite(r.gsr_delta_pct - p.gsr_delta_pct);
    r.vs_previous_resp_regularity_delta = Finite(r.resp_regularity_score - p.resp_regularity_score);

    const double d = r.vs_previous_score_delta;
    const QLatin1String mixed("mixed");
    // Low confidence on either side is tested first, so even a large score change is then not
    // called an improvement or a worsening.
    if (r.session_confidence_score < 0.25 || p.session_confidence_score < 0.25)
        r.progression_label = QStringLiteral("inconclusive_vs_previous");
    else if (d > 8.0)
        r.progression_label = QStringLiteral("improved_vs_previous");
    else if (d > 2.0)
        r.progression_label = QStringLiteral("slightly_improved_vs_previous");
    else if (d < -8.0)
        r.progression_label = QStringLiteral("worsened_vs_previous");
    else if (r.session_outcome_label == mixed || p.session_outcome_label == mixed)
        r.progression_label = QStringLiteral("mixed_vs_previous");
    else
        r.progression_label = QStringLiteral("stable_vs_previous");

    if (history.size() < 2) {
        r.rolling_trend_label = QStringLiteral("insufficient_history");
        return;
    }
    int rises = 0, falls = 0, counted = 0;
    double sum = 0;
    for (const HistoricalSessionSnapshot& h : history) {
        // Written as a negated comparison so that a NaN confidence is skipped as well.
        if (!(h.session_confidence_score >= 0.25))
            continue;
        const double e = r.session_score_confidence_adjusted - h.session_score_confidence_adjusted;
        // Earlier scores of 60, 65 and 70 against 72 now give 12, 7 and 2: two rises, no falls and
        // a mean of 7, hence positive_trend.
        if (e > 5.0)
            ++rises;
        else if (e < -5.0)
            ++falls;
        sum += e;
        ++counted;
    }
    if (counted == 0) {
        r.rolling_trend_label = QStringLiteral("insufficient_history");
        return;
    }
    // Rises and falls together would cancel out in the mean and look flat, so this case is decided
    // before it.
    if (rises > 0 && falls > 0) {
        r.rolling_trend_label = QStringLiteral("volatile_trend");
        return;
    }
    const double mean = sum / double(counted);
    // The finite test must come first, since an infinite mean would otherwise pass as a positive
    // or negative trend.
    r.rolling_trend_label = !std::isfinite(mean) ? QStringLiteral("insufficient_history")
                            : mean > 5.0         ? QStringLiteral("positive_trend")
                            : mean < -5.0        ? QStringLiteral("negative_trend")
                                                 : QStringLiteral("flat_trend");
}
