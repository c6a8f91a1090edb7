/*
 * Turns the labels and numbers of a finished analysis into the five fixed-pattern texts of the
 * interpretation. Build first makes one fragment per signal plus an outcome and a reliability
 * sentence, then combines these pieces with further numbers into the texts. It reads nothing but
 * the result, so the trend labels, scores, confidence and outcome must be set before it runs. The
 * label strings compared here have to match the ones the interpreter writes, letter for letter.
 */
#include "analysis/SessionConclusionTextBuilder.h"

#include <cmath>

// Every text is filled by one multi-argument arg() call: it replaces the
// placeholders in a single pass, so a "%" inside an inserted finding stays as
// it is. QString::number never uses the user's locale.
namespace {

// NaN and infinity print as 0.0, so a sentence never contains "nan" or "inf".
QString N1(double x)
{
    return QString::number(std::isfinite(x) ? x : 0.0, 'f', 1);
}

QString N2(double x)
{
    return QString::number(std::isfinite(x) ? x : 0.0, 'f', 2);
}

// Replaces only an empty label; "unsupported" passes through unchanged.
QString OrNotAvailable(const QString& label)
{
    return label.isEmpty() ? QStringLiteral("not available") : label;
}

// Returns a fragment without a closing full stop, because the callers join fragments and add the
// punctuation. A "%" that no digit follows is literal text, so "%2%" prints the number and a
// percent sign: a stable heart rate at 1.24 gives "Heart rate remained broadly stable (1.2%
// change)".
QString DescribeTrend(const QString& name, const QString& label, double percent)
{
    // Tested before the number is formatted, so that a signal without data does not show a
    // percentage that means nothing.
    if (label == QLatin1String("unsupported") || label.trimmed().isEmpty())
        return QStringLiteral("%1 could not be interpreted reliably from the available data").arg(name);
    const QString p = N1(percent);
    if (label == QLatin1String("up"))
        return QStringLiteral("%1 increased by %2%").arg(name, p);
    if (label == QLatin1String("down"))
        return QStringLiteral("%1 decreased by %2%").arg(name, p);
    if (label == QLatin1String("stable"))
        return QStringLiteral("%1 remained broadly stable (%2% change)").arg(name, p);
    if (label == QLatin1String("improved"))
        return QStringLiteral("%1 showed an improving pattern (%2%)").arg(name, p);
    if (label == QLatin1String("worsened"))
        return QStringLiteral("%1 showed a worsening pattern (%2%)").arg(name, p);
    if (label == QLatin1String("increased_reactivity"))
        return QStringLiteral("%1 showed increased reactivity (%2%)").arg(name, p);
    if (label == QLatin1String("reduced_reactivity"))
        return QStringLiteral("%1 showed reduced reactivity (%2%)").arg(name, p);
    // A label not listed above is still reported, word for word, instead of being dropped.
    return QStringLiteral("%1 trend was classified as %2 (%3%)").arg(name, label, p);
}

QString OutcomeSentence(const QString& outcome)
{
    if (outcome == QLatin1String("strong_improvement"))
        return QStringLiteral("The post-session analysis indicates a strong physiologic improvement pattern.");
    if (outcome == QLatin1String("moderate_improvement"))
        return QStringLiteral("The post-session analysis indicates a moderate physiologic improvement pattern.");
    if (outcome == QLatin1String("mild_improvement"))
        return QStringLiteral("The post-session analysis indicates a mild physiologic improvement pattern.");
    if (outcome == QLatin1String("stable"))
        return QStringLiteral("The post-session analysis indicates a largely stable physiologic state across the "
                              "session.");
    if (outcome == QLatin1String("mixed"))
        return QStringLiteral("The post-session analysis indicates a mixed physiologic response with improvement in "
                              "some domains and deterioration or non-improvement in others.");
    if (outcome == QLatin1String("worsened"))
        return QStringLiteral("The post-session analysis indicates an overall worsening physiologic pattern by the "
                              "end of the session.");
    // Reached by "inconclusive" and also by an empty or unknown label, so a new outcome needs its
    // own branch above.
    return QStringLiteral("The post-session analysis remains inconclusive because the available evidence is "
                          "incomplete, weak, or internally conflicting.");
}

// These limits are separate from the bands of the confidence label. A confidence of 0.42 is
// labelled "medium" by the interpreter but still gets the "limited" sentence here. The limits are
// strict, so exactly 0.25 reads as limited and exactly 0.45 as acceptable.
QString ReliabilitySentence(double confidence)
{
    if (confidence < 0.25)
        return QStringLiteral("Interpretive confidence is very limited because the recording does not provide "
                              "sufficiently reliable physiological support for a strong conclusion.");
    if (confidence < 0.45)
        return QStringLiteral("Interpretive confidence is limited by signal-quality constraints, including reduced "
                              "BVP reliability or a substantial fake-window burden in the HRV stream.");
    return QStringLiteral("Overall signal reliability is acceptable for physiological interpretation.");
}

}

void SessionConclusionTextBuilder::Build(SessionDeepAnalysisResult& r)
{
    const QString f1 = DescribeTrend(QStringLiteral("Heart rate"), r.hr_trend_label, r.hr_delta_pct);
    // The HRV label is decided from RMSSD and SDNN together, while the percentage beside it is
    // that of RMSSD. The change in SDNN is given in the detailed summary.
    const QString f2 = DescribeTrend(QStringLiteral("RMSSD/HRV"), r.hrv_trend_label, r.rmssd_delta_pct);
    const QString f3 = DescribeTrend(QStringLiteral("Electrodermal activity"), r.gsr_trend_label, r.gsr_delta_pct);
    // The regularity and the rate are left out when the channel has no data, since their zeros
    // would read like measurements.
    const QString f4 = r.resp_trend_label == QLatin1String("unsupported")
                           ? QStringLiteral("Respiration was not measured")
                           : QStringLiteral("Respiratory regularity scored %1 with an estimated breathing rate of "
                                            "%2 breaths/min")
                                 .arg(N2(r.resp_regularity_score), N1(r.resp_rate_avg));
    const QString reliability = ReliabilitySentence(r.session_confidence_score);
    const QString outcome = OutcomeSentence(r.session_outcome_label);

    SessionInterpretationSummary& i = r.interpretation;
    // Holds three of the four fragments; respiration appears in the detailed summary. The template
    // supplies the full stop after the last fragment.
    i.summary_short = QStringLiteral("%1 Key findings: %2. %3")
                          .arg(outcome, QStringList({f1, f2, f3}).join(QStringLiteral("; ")), reliability);
    // In a multi-argument call "%10" and "%11" are read as two-digit placeholders, not as "%1"
    // followed by a digit. The arguments must stay in the order of the numbers, and a literal
    // digit must not directly follow a placeholder.
    i.summary_detailed =
        QStringLiteral("%1 %2. SDNN changed by %3%, LF/HF changed by %4%, and the temperature trend was classified "
                       "as %5. Raw-signal quality scored %6, BVP quality scored %7, and the fake-data ratio was %8. "
                       "Confidence was classified as %9 (%10). %11")
            .arg(outcome, QStringList({f1, f2, f3, f4}).join(QStringLiteral(". ")), N1(r.sdnn_delta_pct),
                 N1(r.lf_hf_delta_pct), OrNotAvailable(r.temp_trend_label), N2(r.raw_signal_quality_score),
                 N2(r.bvp_quality_score), N2(r.fake_data_ratio), r.session_confidence_label,
                 N2(r.session_confidence_score), reliability);
    // Respiration and temperature are given here as bare labels, not as sentences from
    // DescribeTrend.
    i.signal_findings_text = QStringLiteral("%1. %2. %3. Respiration trend: %4. Temperature trend: %5.")
                                 .arg(f1, f2, f3, OrNotAvailable(r.resp_trend_label),
                                      OrNotAvailable(r.temp_trend_label));
    i.clinical_findings_text = QStringLiteral("Global outcome label: %1. State-change label: %2. Confidence label: %3.")
                                   .arg(r.session_outcome_label, r.session_state_change_label,
                                        r.session_confidence_label);
    // The fake ratio shows 1.00 when the session has no usable "fake" series, because the
    // interpreter starts from that value.
    i.technical_findings_text =
        QStringLiteral("Raw quality=%1, BVP quality=%2, GSR quality=%3, respiration quality=%4, temperature "
                       "quality=%5, artifact ratio=%6, fake ratio=%7.")
            .arg(N2(r.raw_signal_quality_score), N2(r.bvp_quality_score), N2(r.gsr_quality_score),
                 N2(r.resp_quality_score), N2(r.temp_quality_score), N2(r.artifact_ratio), N2(r.fake_data_ratio));
}
