/*
 * Converts a breathing plan between its stored JSON and the Plan struct, and places a moment or a
 * heart rate within it. Reading checks the type of each number first, then fills the target, and
 * leaves the ranges to valid(), so the limits live in one place. The phase boundaries are running
 * sums of the three durations, and phaseAt() compares plan time against them. targetProgress()
 * relies on valid() as well, because a valid plan has different start and target heart rates.
 */
#include "training/Plan.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Training {

namespace {

constexpr int maxInstructionLanguages = 6;
constexpr int maxInstructionPhases = 3;
constexpr int maxInstructionLength = 2000;

// A missing key yields an undefined value, which is not a double, so this also refuses absent
// fields.
bool finiteNumber(const QJsonValue& value)
{
    return value.isDouble() && std::isfinite(value.toDouble());
}

// Infinity equals its own floor and passes, so callers test for finiteness first.
bool whole(double value)
{
    return std::floor(value) == value;
}

// A duration that does not fit 32 bits reads as 0, which valid() refuses.
int toSeconds(double value)
{
    // The range test must precede the cast, since converting an out-of-range double to int is
    // undefined behaviour.
    if (value < double(std::numeric_limits<int>::min()) || value > double(std::numeric_limits<int>::max()))
        return 0;
    return int(value);
}

bool instructionsWithinLimits(const QJsonObject& instructions)
{
    if (instructions.size() > maxInstructionLanguages)
        return false;
    for (auto language = instructions.begin(); language != instructions.end(); ++language) {
        if (!language.value().isObject())
            return false;
        const QJsonObject phases = language.value().toObject();
        if (phases.size() > maxInstructionPhases)
            return false;
        for (auto phase = phases.begin(); phase != phases.end(); ++phase) {
            // The length counts UTF-16 code units, so a character outside the basic plane takes
            // two of the 2000.
            if (!phase.value().isString() || phase.value().toString().size() > maxInstructionLength)
                return false;
        }
    }
    return true;
}

bool within(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

}

bool Plan::read(const QJsonObject& object, Plan& target)
{
    if (object.isEmpty())
        return false;
    static const char* const required[] = {"baseline_seconds", "training_seconds", "recovery_seconds",
                                           "breaths_per_minute", "inhale_fraction", "start_hr_bpm",
                                           "target_hr_bpm"};
    for (const char* key : required) {
        if (!finiteNumber(object.value(QLatin1String(key))))
            return false;
    }
    const double baseline = object.value(QLatin1String("baseline_seconds")).toDouble();
    const double training = object.value(QLatin1String("training_seconds")).toDouble();
    const double recovery = object.value(QLatin1String("recovery_seconds")).toDouble();
    if (!whole(baseline) || !whole(training) || !whole(recovery))
        return false;

    target.enabled = object.value(QLatin1String("enabled")).toBool(false);
    target.baselineSeconds = toSeconds(baseline);
    target.trainingSeconds = toSeconds(training);
    target.recoverySeconds = toSeconds(recovery);
    target.breathsPerMinute = object.value(QLatin1String("breaths_per_minute")).toDouble();
    target.inhaleFraction = object.value(QLatin1String("inhale_fraction")).toDouble();
    target.startHrBpm = object.value(QLatin1String("start_hr_bpm")).toDouble();
    target.targetHrBpm = object.value(QLatin1String("target_hr_bpm")).toDouble();

    const QJsonValue holdIn = object.value(QLatin1String("hold_after_inhale_seconds"));
    const QJsonValue holdOut = object.value(QLatin1String("hold_after_exhale_seconds"));
    // Only an absent key gets the default of 0; an explicit null or a string fails the read.
    if ((!holdIn.isUndefined() && !holdIn.isDouble()) || (!holdOut.isUndefined() && !holdOut.isDouble()))
        return false;
    target.holdAfterInhaleSeconds = holdIn.isUndefined() ? 0 : holdIn.toDouble();
    target.holdAfterExhaleSeconds = holdOut.isUndefined() ? 0 : holdOut.toDouble();

    const QJsonValue hold = object.value(QLatin1String("recovery_hold_seconds"));
    if (hold.isUndefined()) {
        target.recoveryHoldSeconds = 10;
    } else {
        if (!hold.isDouble() || !std::isfinite(hold.toDouble()) || !whole(hold.toDouble()))
            return false;
        target.recoveryHoldSeconds = toSeconds(hold.toDouble());
    }

    // A missing or non-object value becomes an empty object, which passes the limits.
    target.instructions = object.value(QLatin1String("instructions")).toObject();
    if (!instructionsWithinLimits(target.instructions))
        return false;
    return target.valid();
}

QJsonObject Plan::json() const
{
    return QJsonObject{
        {QStringLiteral("enabled"), enabled},
        {QStringLiteral("baseline_seconds"), baselineSeconds},
        {QStringLiteral("training_seconds"), trainingSeconds},
        {QStringLiteral("recovery_seconds"), recoverySeconds},
        {QStringLiteral("recovery_hold_seconds"), recoveryHoldSeconds},
        {QStringLiteral("breaths_per_minute"), breathsPerMinute},
        {QStringLiteral("inhale_fraction"), inhaleFraction},
        {QStringLiteral("hold_after_inhale_seconds"), holdAfterInhaleSeconds},
        {QStringLiteral("hold_after_exhale_seconds"), holdAfterExhaleSeconds},
        {QStringLiteral("start_hr_bpm"), startHrBpm},
        {QStringLiteral("target_hr_bpm"), targetHrBpm},
        {QStringLiteral("instructions"), instructions},
    };
}

bool Plan::valid() const
{
    if (recoveryHoldSeconds < 1 || recoveryHoldSeconds > 120)
        return false;
    for (int seconds : {baselineSeconds, trainingSeconds, recoverySeconds}) {
        if (seconds < 1 || seconds > 28800)
            return false;
    }
    // Each phase may last 28800 seconds, so only three phases at that maximum, 86400 together,
    // exceed this limit.
    if (qint64(baselineSeconds) + trainingSeconds + recoverySeconds > 86399)
        return false;
    if (!within(breathsPerMinute, 2, 30) || !within(inhaleFraction, 0.1, 0.9))
        return false;
    if (!within(holdAfterInhaleSeconds, 0, 20) || !within(holdAfterExhaleSeconds, 0, 20))
        return false;
    // The two holds must leave time to breathe within one cycle. At 6 breaths per minute a cycle
    // lasts 10 seconds, so holds of 4 and 6 are refused. The rate was checked above, so the
    // division cannot be by zero.
    if (!(60.0 / breathsPerMinute > holdAfterInhaleSeconds + holdAfterExhaleSeconds))
        return false;
    return within(startHrBpm, 20, 250) && within(targetHrBpm, 20, 250) && startHrBpm != targetHrBpm;
}

qint64 Plan::trainingStartMs() const
{
    return qint64(baselineSeconds) * 1000;
}

qint64 Plan::recoveryStartMs() const
{
    // Widening the first term makes the sum and the multiplication run in 64 bits.
    return (qint64(baselineSeconds) + trainingSeconds) * 1000;
}

qint64 Plan::totalMs() const
{
    return (qint64(baselineSeconds) + trainingSeconds + recoverySeconds) * 1000;
}

// Each phase includes its start and excludes its end. With the default durations, 119999 is still
// baseline, 120000 is training, 720000 is recovery and 840000 is completed.
QString phaseAt(const Plan& plan, qint64 planMs)
{
    if (planMs < 0)
        return QStringLiteral("idle");
    if (planMs < plan.trainingStartMs())
        return QStringLiteral("baseline");
    if (planMs < plan.recoveryStartMs())
        return QStringLiteral("training");
    if (planMs < plan.totalMs())
        return QStringLiteral("recovery");
    return QStringLiteral("completed");
}

double targetProgress(const Plan& plan, double hr)
{
    if (!plan.valid() || !std::isfinite(hr) || hr <= 0)
        return -1;
    // The quotient of a difference by itself can miss 100 by one unit in the
    // last place, and a heart rate exactly at the target must count as reached.
    if (hr == plan.targetHrBpm)
        return 100;
    // Both differences change sign together when the target lies below the start. From 90 to 70, a
    // rate of 85 gives -500 / -20 = 25, while 95 gives -25 and is clamped to 0.
    const double progress = (hr - plan.startHrBpm) * 100.0 / (plan.targetHrBpm - plan.startHrBpm);
    return std::clamp(progress, 0.0, 100.0);
}

}
