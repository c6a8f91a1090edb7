/*
 * Turns heart-rate beats and held time into per-phase totals and their JSON form. countBeat and
 * accrue feed the same map, one by beat and the other by time, and each creates a phase's entry
 * when it first has something to add. phaseStatisticsJson then has the means derived from the
 * stored sums.
 */
#include "training/Summary.h"

#include <cmath>

namespace Training {

void Summary::count(double hr)
{
    // The first beat sets both limits; against the initial 0 the minimum would never rise.
    if (sampleCount == 0) {
        minHr = hr;
        maxHr = hr;
    } else {
        minHr = std::min(minHr, hr);
        maxHr = std::max(maxHr, hr);
    }
    ++sampleCount;
    hrSum += hr;
}

QJsonObject Summary::json() const
{
    QJsonObject object{
        {QStringLiteral("sample_count"), sampleCount},
        {QStringLiteral("fresh_hr_coverage_ms"), coverageMs},
        {QStringLiteral("time_at_target_ms"), timeAtTargetMs},
    };
    // Weighted by time held: 60 bpm for 3,000 ms and 90 bpm for 1,000 ms give 270,000 / 4,000 =
    // 67.5.
    if (coverageMs > 0)
        object.insert(QStringLiteral("time_weighted_hr_bpm"), weightedHrSum / double(coverageMs));
    if (sampleCount != 0) {
        object.insert(QStringLiteral("mean_hr_bpm"), hrSum / double(sampleCount));
        object.insert(QStringLiteral("min_hr_bpm"), minHr);
        object.insert(QStringLiteral("max_hr_bpm"), maxHr);
    }
    return object;
}

void accrue(const Plan& plan, PhaseStatistics& stats, qint64 fromMs, qint64 toMs, double hr)
{
    if (!plan.valid() || !std::isfinite(hr) || hr < 20 || hr > 250)
        return;
    const qint64 end = std::min(toMs, plan.totalMs());
    const bool atTarget = targetProgress(plan, hr) >= 100;
    qint64 t = std::max<qint64>(fromMs, 0);
    // Cuts the span at phase ends: with training starting at 60,000, a span from 59,000 to 61,500
    // adds 1,000 ms to baseline and 1,500 ms to training.
    while (t < end) {
        const QString phase = phaseAt(plan, t);
        const qint64 phaseEnd = phase == QLatin1String("baseline") ? plan.trainingStartMs()
            : phase == QLatin1String("training")                   ? plan.recoveryStartMs()
                                                                   : plan.totalMs();
        const qint64 pieceEnd = std::min(end, phaseEnd);
        const qint64 length = pieceEnd - t;
        if (length > 0) {
            Summary& summary = stats[phase];
            summary.coverageMs += length;
            summary.weightedHrSum += double(length) * hr;
            if (atTarget)
                summary.timeAtTargetMs += length;
            t = pieceEnd;
        }
        // Without progress the loop would never end.
        if (length < 1)
            break;
    }
}

void countBeat(const Plan& plan, PhaseStatistics& stats, qint64 planMs, double hr)
{
    const QString phase = phaseAt(plan, planMs);
    // Returns before stats[phase], which would insert an entry.
    if (phase == QLatin1String("idle") || phase == QLatin1String("completed"))
        return;
    stats[phase].count(hr);
}

QJsonObject phaseStatisticsJson(const PhaseStatistics& stats)
{
    QJsonObject object;
    for (auto it = stats.cbegin(); it != stats.cend(); ++it)
        object.insert(it.key(), it.value().json());
    return object;
}

}
