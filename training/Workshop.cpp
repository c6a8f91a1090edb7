/*
 * Converts workshops between JSON and memory, and measures the heart rate of each step visit in a
 * run. Reading builds the steps in locals and hands them over once the whole object has passed.
 * During a run, time is settled in stretches: account() credits the span since accountedUntilMs
 * and its caller then moves that mark, so that a span is not counted twice. Stored visits are
 * checked against the relations this bookkeeping produces.
 */
#include "training/Workshop.h"

#include "common/Languages.h"

#include <QJsonValue>

#include <cmath>

namespace Training {

namespace {

constexpr qint64 dayMs = 86400000;
// How long one reading stands for the heart rate when no newer one arrives; time beyond it still
// counts as active, but not as covered.
constexpr qint64 heldHrMs = 3000;

// An empty object passes; a missing key does not, because an undefined value is not an object.
bool languageTexts(const QJsonValue& value, int maxLength)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!Workshop::languages().contains(it.key()) || !it.value().isString() || it.value().toString().size() > maxLength)
            return false;
    }
    return true;
}

bool wholeIn(const QJsonValue& value, double high)
{
    if (!value.isDouble())
        return false;
    const double v = value.toDouble();
    return std::isfinite(v) && v >= 0 && v == std::floor(v) && v <= high;
}

}

const QStringList& Workshop::languages()
{
    return Languages::codes();
}

const QStringList& Workshop::roles()
{
    static const QStringList names{QStringLiteral("custom"), QStringLiteral("baseline"), QStringLiteral("challenge"),
                                   QStringLiteral("recovery")};
    return names;
}

QJsonObject WorkshopStep::json() const
{
    return {{QStringLiteral("seconds"), seconds},
            {QStringLiteral("titles"), titles},
            {QStringLiteral("instructions"), instructions},
            {QStringLiteral("media"), media},
            {QStringLiteral("role"), role}};
}

QJsonObject Workshop::json() const
{
    QJsonArray list;
    for (const WorkshopStep& step : steps)
        list.append(step.json());
    return {{QStringLiteral("version"), 1}, {QStringLiteral("name"), name}, {QStringLiteral("steps"), list}};
}

bool Workshop::read(const QJsonObject& object, Workshop& target)
{
    if (object.value(QLatin1String("version")).toInteger(0) != 1)
        return false;
    const QJsonValue name = object.value(QLatin1String("name"));
    if (!name.isString() || name.toString().size() > maxName)
        return false;
    const QJsonValue stepsValue = object.value(QLatin1String("steps"));
    if (!stepsValue.isArray())
        return false;
    const QJsonArray array = stepsValue.toArray();
    if (array.isEmpty() || array.size() > maxSteps)
        return false;
    QList<WorkshopStep> steps;
    qint64 totalMs = 0;
    for (const QJsonValue& value : array) {
        if (!value.isObject())
            return false;
        const QJsonObject item = value.toObject();
        // A missing or non-numeric length becomes -1 and fails the range check below. The floor
        // test makes the later cast to qint32 exact.
        const double seconds = item.value(QLatin1String("seconds")).toDouble(-1);
        if (!std::isfinite(seconds) || seconds < 1 || seconds > maxStepSeconds || seconds != std::floor(seconds))
            return false;
        const QJsonValue media = item.value(QLatin1String("media"));
        if (!media.isString() || media.toString().size() > maxMedia)
            return false;
        // A missing or non-string role reads as custom; only a string outside roles() refuses the
        // file.
        const QString role = item.value(QLatin1String("role")).toString(QStringLiteral("custom"));
        if (!roles().contains(role))
            return false;
        WorkshopStep step;
        step.seconds = static_cast<qint32>(seconds);
        step.media = media.toString();
        step.role = role;
        const QJsonValue titles = item.value(QLatin1String("titles"));
        const QJsonValue instructions = item.value(QLatin1String("instructions"));
        if (!languageTexts(titles, maxTitle) || !languageTexts(instructions, maxInstructions))
            return false;
        step.titles = titles.toObject();
        step.instructions = instructions.toObject();
        totalMs += qint64(step.seconds) * 1000;
        steps.append(step);
    }
    // The whole plan must stay under one day, whatever the single steps allow: three steps of
    // 28800 s make 86400000 ms and are refused.
    if (totalMs > dayMs - 1)
        return false;
    target.name = name.toString();
    target.steps = steps;
    return true;
}

QJsonObject WorkshopVisit::json() const
{
    QJsonObject object = statistics.json();
    object.remove(QStringLiteral("time_at_target_ms"));
    object.insert(QStringLiteral("step_index"), step_index);
    object.insert(QStringLiteral("started_run_ms"), started_run_ms);
    // An open visit leaves the key out; validVisit() then takes the run's elapsed time as its end.
    if (ended_run_ms >= 0)
        object.insert(QStringLiteral("ended_run_ms"), ended_run_ms);
    object.insert(QStringLiteral("active_ms"), active_ms);
    object.insert(QStringLiteral("excluded_hr_samples"), excluded_hr_samples);
    return object;
}

// Active time grows by the full span, coverage only by the part within heldHrMs of the last good
// reading. With accountedUntilMs and lastFreshMs at 1000 and a rate of 80, runMs 6000 adds 5000 ms
// of active time, but the limit is 4000, so coverage gains 3000 ms and the weighted sum 240000.
void WorkshopObservations::account(qint64 runMs)
{
    if (current < 0 || current >= visits.size())
        return;
    WorkshopVisit& visit = visits[current];
    visit.active_ms += runMs - accountedUntilMs;
    if (lastFreshMs >= 0) {
        const qint64 limit = std::min(runMs, lastFreshMs + heldHrMs);
        if (limit > accountedUntilMs) {
            visit.statistics.coverageMs += limit - accountedUntilMs;
            visit.statistics.weightedHrSum += double(limit - accountedUntilMs) * lastHr;
        }
    }
}

void WorkshopObservations::accept(qint64 runMs, double hr, bool eligible)
{
    if (current < 0 || current >= visits.size() || paused || runMs < accountedUntilMs)
        return;
    // Settle the time before this sample with the previous rate; replacing lastHr first would
    // credit the past span to the new reading.
    account(runMs);
    accountedUntilMs = runMs;
    WorkshopVisit& visit = visits[current];
    if (!eligible || !std::isfinite(hr) || hr > 250 || hr < 20) {
        ++visit.excluded_hr_samples;
        // A rejected sample also ends the hold, so the older rate is not carried past it.
        lastFreshMs = -1;
        return;
    }
    visit.statistics.count(hr);
    lastHr = hr;
    lastFreshMs = runMs;
}

// Leaves the visit open when runMs is behind the mark. A paused visit gains no active time, yet
// the mark still moves past the pause.
void WorkshopObservations::endVisit(qint64 runMs)
{
    if (current < 0 || current >= visits.size() || runMs < accountedUntilMs)
        return;
    if (!paused)
        account(runMs);
    accountedUntilMs = runMs;
    visits[current].ended_run_ms = runMs;
    current = -1;
    lastFreshMs = -1;
}

QJsonArray WorkshopObservations::json() const
{
    QJsonArray array;
    for (const WorkshopVisit& visit : visits)
        array.append(visit.json());
    return array;
}

bool WorkshopObservations::validVisit(const QJsonObject& visit, qint64 runElapsedMs)
{
    const qint64 e = runElapsedMs;
    if (e < 0 || e > dayMs)
        return false;
    if (!wholeIn(visit.value(QLatin1String("started_run_ms")), double(e))
        || !wholeIn(visit.value(QLatin1String("active_ms")), double(dayMs))
        || !wholeIn(visit.value(QLatin1String("fresh_hr_coverage_ms")), double(dayMs))
        || !wholeIn(visit.value(QLatin1String("sample_count")), 1e9)
        || !wholeIn(visit.value(QLatin1String("excluded_hr_samples")), 1e9))
        return false;
    const double end = visit.contains(QLatin1String("ended_run_ms")) ? visit.value(QLatin1String("ended_run_ms")).toDouble(-1)
                                                                       : double(e);
    if (!std::isfinite(end) || end != std::floor(end) || end > double(e))
        return false;
    const double started = visit.value(QLatin1String("started_run_ms")).toDouble();
    const double active = visit.value(QLatin1String("active_ms")).toDouble();
    const double coverage = visit.value(QLatin1String("fresh_hr_coverage_ms")).toDouble();
    // Pauses make active time shorter than the visit, and gaps in the readings make coverage
    // shorter than active time. A visit from 10000 to 70000 with a 20000 ms pause has 40000
    // active, so larger coverage is refused.
    if (started > end || active > end - started || coverage > active)
        return false;
    const QJsonValue weighted = visit.value(QLatin1String("time_weighted_hr_bpm"));
    // Covered time needs at least one sample and a rate within the limits accept() uses; without
    // covered time the rate key must be absent altogether.
    if (coverage > 0) {
        if (visit.value(QLatin1String("sample_count")).toDouble() < 1 || !weighted.isDouble())
            return false;
        const double hr = weighted.toDouble();
        return std::isfinite(hr) && hr >= 20 && hr <= 250;
    }
    return !visit.contains(QLatin1String("time_weighted_hr_bpm"));
}

}
