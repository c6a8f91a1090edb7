/*
 * Judges beat by beat whether the target was held in recovery, and writes or checks the stored
 * result. The live side runs through accept, which keeps the current run in two plan times and
 * stops changing anything once confirmed. json and valid share the method name, the plan's hold
 * and the gap limit, so a stored group must match the plan it came with.
 */
#include "training/RecoveryObservation.h"

#include <QJsonValue>

#include <cmath>

namespace Training {

namespace {

const QString method = QStringLiteral("configured_hr_target_hold_v1");

}

void RecoveryObservation::accept(const Plan& plan, qint64 planMs, double hr, bool eligible)
{
    if (confirmationMs >= 0)
        return;
    const bool qualifies = eligible && std::isfinite(hr) && hr > 0
        && phaseAt(plan, planMs) == QLatin1String("recovery") && plan.valid() && targetProgress(plan, hr) >= 100;
    if (!qualifies) {
        lastHitMs = -1;
        runStartMs = -1;
        return;
    }
    // A beat at or before the last hit also starts a new run, so time never counts backwards. With
    // recovery starting at 600000 and a 10 s hold, close hits from 605000 to 615000 store 5000 and
    // 15000.
    if (lastHitMs < 0 || planMs <= lastHitMs || planMs - lastHitMs > maxGapMs)
        runStartMs = planMs;
    lastHitMs = planMs;
    if (planMs - runStartMs >= qint64(plan.recoveryHoldSeconds) * 1000) {
        firstSustainedMs = runStartMs - plan.recoveryStartMs();
        confirmationMs = planMs - plan.recoveryStartMs();
    }
}

QJsonObject RecoveryObservation::json(const Plan& plan) const
{
    QJsonObject object{
        {QStringLiteral("method"), method},
        {QStringLiteral("required_hold_seconds"), plan.recoveryHoldSeconds},
        {QStringLiteral("max_observation_gap_ms"), int(maxGapMs)},
        {QStringLiteral("confirmed"), confirmed()},
    };
    if (confirmed()) {
        object.insert(QStringLiteral("first_sustained_target_ms"), firstSustainedMs);
        object.insert(QStringLiteral("confirmation_ms"), confirmationMs);
    }
    return object;
}

bool RecoveryObservation::valid(const QJsonObject& stored, const Plan& plan)
{
    if (stored.value(QLatin1String("method")).toString() != method
        || stored.value(QLatin1String("required_hold_seconds")).toInt(0) != plan.recoveryHoldSeconds
        || stored.value(QLatin1String("max_observation_gap_ms")).toInt() != maxGapMs
        || !stored.value(QLatin1String("confirmed")).isBool())
        return false;
    if (!stored.value(QLatin1String("confirmed")).toBool())
        return true;
    // A missing or non-numeric member becomes -1, which the range checks below refuse.
    const auto number = [&stored](QLatin1String key) {
        const QJsonValue value = stored.value(key);
        return value.isDouble() ? value.toDouble() : -1.0;
    };
    const double first = number(QLatin1String("first_sustained_target_ms"));
    const double confirmation = number(QLatin1String("confirmation_ms"));
    return std::isfinite(first) && std::isfinite(confirmation) && first >= 0
        && confirmation - first >= double(plan.recoveryHoldSeconds) * 1000
        && confirmation < double(plan.recoverySeconds) * 1000;
}

}
