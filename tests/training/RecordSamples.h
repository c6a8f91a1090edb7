/*
 * Draws random plans, attention tasks, workshop runs and whole session records from a generator
 * the caller owns. randomRecord is the main path: it steps a clock from beat to beat, feeds the
 * training code and gathers events, then packs the results into one JSON object. The draws share
 * one sequence, so adding, removing or reordering one changes the values that follow it for the
 * same seed.
 */
#pragma once

// Seeded generators of plans and training records the way the studio fills
// them: beats run through the credit step, the phase counts and the recovery
// observation; events get their sample from the time map.

#include "training/Plan.h"
#include "training/Record.h"
#include "training/RecoveryObservation.h"
#include "training/Summary.h"
#include "training/Timeline.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QUuid>

namespace RecordSamples {

// Returns 0 to maxLength UTF-16 units, joined from pieces with right-to-left letters, quotes,
// backslashes, control characters and a character outside the basic plane.
inline QString randomText(QRandomGenerator& random, int maxLength)
{
    static const QString pieces[] = {QStringLiteral("breathe "), QStringLiteral("\u05E0\u05E9\u05D9\u05DE\u05D4 "),
                                     QStringLiteral("\u0646\u0641\u0633 "), QStringLiteral("\"quoted\" "),
                                     QStringLiteral("back\\slash "), QStringLiteral("tab\tnew\nline "),
                                     QStringLiteral("\U0001F60A "), QStringLiteral("\u00E9t\u00E9 ")};
    QString text;
    const int length = int(random.bounded(maxLength + 1));
    while (text.size() < length)
        text += pieces[random.bounded(8)];
    text.truncate(length);
    // The cut can fall between the two halves of the emoji. A lone high surrogate would not
    // survive conversion to UTF-8, so it is dropped and the text ends one unit shorter.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

inline Training::Plan randomPlan(QRandomGenerator& random)
{
    Training::Plan plan;
    plan.enabled = random.bounded(2) == 1;
    plan.baselineSeconds = 1 + int(random.bounded(28800));
    plan.trainingSeconds = 1 + int(random.bounded(28800));
    // Keeps the three phases together at 86399 s or less. The first two take at most 57600 s, so
    // at least 28799 s are left and the bound stays positive.
    plan.recoverySeconds = 1 + int(random.bounded(std::min(28800, 86399 - plan.baselineSeconds - plan.trainingSeconds)));
    plan.recoveryHoldSeconds = 1 + int(random.bounded(120));
    plan.breathsPerMinute = 2 + random.generateDouble() * 28;
    plan.inhaleFraction = 0.1 + random.generateDouble() * 0.8;
    // Each hold gets less than half a breath cycle: at 6 breaths a minute the cycle is 10 s and a
    // hold stays below 4.95 s, so both together fit in it.
    const double holdRoom = std::min(20.0, 60 / plan.breathsPerMinute / 2 * 0.99);
    plan.holdAfterInhaleSeconds = random.bounded(3) == 0 ? 0 : random.generateDouble() * holdRoom;
    plan.holdAfterExhaleSeconds = random.bounded(3) == 0 ? 0 : random.generateDouble() * holdRoom;
    plan.startHrBpm = 20 + random.generateDouble() * 230;
    // The target must differ from the start, so an equal draw is repeated. One draw in four is a
    // whole number from 20 to 250.
    do
        plan.targetHrBpm = random.bounded(4) == 0 ? double(20 + random.bounded(231)) : 20 + random.generateDouble() * 230;
    while (plan.targetHrBpm == plan.startHrBpm);
    static const QStringList languages{"en", "he", "ar", "ru", "es", "fr"};
    static const QStringList phases{"baseline", "training", "recovery"};
    for (const QString& language : languages) {
        if (random.bounded(2) == 0)
            continue;
        // A chosen language may end up with no phase texts and is then inserted as an empty
        // object.
        QJsonObject texts;
        for (const QString& phase : phases) {
            if (random.bounded(2) == 1)
                texts.insert(phase, randomText(random, random.bounded(10) == 0 ? 2000 : 80));
        }
        plan.instructions.insert(language, texts);
    }
    return plan;
}

// QUuid uses its own random source, so these ids differ between runs even with the same seed.
inline QString uuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

inline QJsonObject attentionTask(QRandomGenerator& random, int sessionId, qint64 endedMs)
{
    const bool colorWord = random.bounded(2) == 1;
    const int planned = 10 + int(random.bounded(91));
    const bool cancelled = random.bounded(3) == 0;
    // A cancelled task shows 1 to planned trials, and the last one shown is the aborted one.
    const int shown = cancelled ? 1 + int(random.bounded(planned)) : planned;
    QJsonArray trials;
    QMap<QString, int> counts;
    int completed = 0;
    double correctSum = 0;
    int correctTimed = 0;
    for (int i = 0; i < shown; ++i) {
        const int ink = colorWord ? int(random.bounded(4)) : (random.bounded(10) < 7 ? 1 : 0);
        const int word = colorWord ? int(random.bounded(4)) : 0;
        // Color-word trials expect key 1 to 4, one above the ink. Go/no-go trials expect key 5 for
        // ink 1 and no key, written 0, for ink 0.
        const int expected = colorWord ? ink + 1 : (ink == 1 ? 5 : 0);
        const int choice = int(random.bounded(4));
        // A quarter of the trials get no response, a quarter a key chosen without regard to what
        // is expected, and half the expected behaviour, which for expected 0 is no response.
        const int response = choice == 0 ? -1 : choice == 1 ? (colorWord ? 1 + int(random.bounded(4)) : 5)
                                                            : (expected == 0 ? -1 : expected);
        const qint64 reaction = response < 0 ? -1 : qint64(random.bounded(1500));
        const bool aborted = cancelled && i == shown - 1;
        // In go/no-go with ink 0, key 5 is a commission and no key a correct_inhibition. With ink
        // 1, no key is an omission. An aborted trial keeps its drawn response but is not judged by
        // it.
        const QString outcome = aborted ? "aborted"
            : expected != 0 ? (response < 0 ? "omission" : response == expected ? "correct" : "incorrect")
                            : (response < 0 ? "correct_inhibition" : "commission");
        trials.append(QJsonObject{{"expected_key", expected}, {"response_key", response}, {"reaction_ms", double(reaction)},
                                  {"outcome", outcome}, {"ink", ink}, {"word", word}});
        ++counts[outcome];
        // A task cancelled after 12 shown trials has 11 completed ones.
        if (!aborted)
            ++completed;
        if (outcome == "correct" && reaction >= 0) {
            correctSum += double(reaction);
            ++correctTimed;
        }
    }
    QJsonObject task{{"trials", trials}, {"completed_trials", completed}, {"timing_method", "first_paint_1500ms_v1"},
                     {"ui_language", random.bounded(2) ? "en" : "he"}, {"kind", colorWord ? "color_word" : "go_no_go"},
                     {"status", cancelled ? "cancelled" : "completed"}, {"planned_trials", planned},
                     {"task_id", uuid()}, {"session_id", sessionId}, {"ended_elapsed_ms", double(endedMs)}};
    // Only outcomes that occurred get a key; a missing count means zero. The mean below is
    // likewise left out when no trial was correct, which also avoids a division by zero.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        task.insert(it.key(), it.value());
    if (correctTimed > 0)
        task.insert("mean_correct_reaction_ms", correctSum / correctTimed);
    return task;
}

inline QJsonObject workshopRun(QRandomGenerator& random, qint64 startedMs)
{
    static const QStringList roles{"custom", "baseline", "challenge", "recovery"};
    QJsonArray steps;
    const int stepCount = 1 + int(random.bounded(5));
    for (int i = 0; i < stepCount; ++i)
        steps.append(QJsonObject{{"seconds", 1 + int(random.bounded(600))},
                                 {"titles", QJsonObject{{"en", randomText(random, 120)}, {"fr", randomText(random, 40)}}},
                                 {"instructions", QJsonObject{{"he", randomText(random, 400)}}},
                                 {"media", random.bounded(2) ? QString() : QStringLiteral("/media/step %1.mp4").arg(i)},
                                 {"role", roles.at(random.bounded(4))}});
    QJsonArray transitions;
    QJsonArray visits;
    qint64 runMs = 0;
    // The steps are visited once each in order, and runMs carries the end of one visit over as the
    // start of the next.
    for (int i = 0; i < stepCount; ++i) {
        transitions.append(QJsonObject{{"action", i == 0 ? "workshop_started" : "workshop_step"}, {"step", i},
                                       {"workshop_elapsed_ms", double(runMs)}});
        Training::Summary summary;
        const int beats = int(random.bounded(20));
        for (int b = 0; b < beats; ++b)
            summary.count(20 + random.generateDouble() * 230);
        summary.coverageMs = beats > 0 ? qint64(random.bounded(60000)) : 0;
        // Coverage times a single rate between 20 and 250 keeps the weighted mean in that range,
        // and the sum is 0 when there were no beats.
        summary.weightedHrSum = double(summary.coverageMs) * (20 + random.generateDouble() * 230);
        QJsonObject visit = summary.json();
        visit.remove("time_at_target_ms");
        const qint64 length = qint64(random.bounded(60000));
        visit.insert("step_index", i);
        visit.insert("started_run_ms", double(runMs));
        // Only the last visit may lack its end, as in a run still open. Its length is counted in
        // active_ms and in the run's elapsed time all the same.
        if (i + 1 < stepCount || random.bounded(2))
            visit.insert("ended_run_ms", double(runMs + length));
        visit.insert("active_ms", double(length));
        visit.insert("excluded_hr_samples", int(random.bounded(5)));
        visits.append(visit);
        runMs += length;
    }
    return QJsonObject{{"run_id", uuid()}, {"started_session_elapsed_ms", double(startedMs)},
                       {"observed_run_elapsed_ms", double(runMs)}, {"observation_method", "workshop_visit_hr_v1"},
                       {"status", random.bounded(2) ? "completed" : "stopped"},
                       {"workshop", QJsonObject{{"version", 1}, {"name", randomText(random, 120)}, {"steps", steps}}},
                       {"transitions", transitions}, {"visits", visits}};
}

// A record as the studio leaves it after running plan for up to maxBeats
// beats. full adds attention exercises and workshop runs.
inline QJsonObject randomRecord(QRandomGenerator& random, const Training::Plan& plan, int maxBeats, bool full)
{
    const int sessionId = 1 + int(random.bounded(2147483647));
    // Session time at which the plan starts. Events and the time map use session time, while the
    // plan functions get times with offset taken off.
    const qint64 offset = qint64(random.bounded(3000));
    Training::Timeline timeMap;
    QJsonArray events;
    Training::PhaseStatistics stats;
    Training::RecoveryObservation observation;
    // Session times of the last eligible beat and of the point up to which its rate has been
    // credited; -1 in either means there is nothing to credit.
    qint64 lastFresh = -1;
    qint64 accruedUntil = -1;
    double lastHr = -1;
    const auto credit = [&](qint64 now) {
        if (lastFresh < 0 || accruedUntil < 0)
            return;
        // A rate counts for at most 3 s after its beat: with beats at 10000 and 14500 ms, the time
        // from 10000 to 13000 is credited and the remaining 1500 ms are not. Moving accruedUntil
        // along keeps a second call from crediting the same stretch twice.
        const qint64 until = std::min(now, lastFresh + 3000);
        if (until > accruedUntil) {
            Training::accrue(plan, stats, std::max<qint64>(accruedUntil - offset, 0), std::max<qint64>(until - offset, 0), lastHr);
            accruedUntil = until;
        }
    };
    const auto event = [&](qint64 ms, const QString& code, const QString& text) {
        // The time map gets its point first, because recordEvent is handed the map. At 60 samples
        // a second, 2500 ms is sample 150.
        timeMap.append(ms, int(ms * 60 / 1000));
        events.append(Training::recordEvent(ms, code, text, timeMap));
    };
    static const QStringList phaseCodes{"baseline", "training", "recovery", "completed"};
    const qint64 boundaries[] = {0, plan.trainingStartMs(), plan.recoveryStartMs(), plan.totalMs()};
    int announced = 0;
    qint64 now = offset;
    // Two seconds past the plan's end leave room for a beat that announces completion; maxBeats
    // may stop the run well before that.
    const qint64 end = offset + plan.totalMs() + 2000;
    int excluded = 0;
    QString model;
    QJsonArray tasks;
    QJsonArray runs;
    for (int beat = 0; beat < maxBeats && now < end; ++beat) {
        // A loop, because phases can be as short as 1 s while beats lie up to 5.2 s apart, so one
        // beat can cross several boundaries. The event carries the boundary's time, not the
        // beat's.
        while (announced < 4 && now - offset >= boundaries[announced]) {
            event(offset + boundaries[announced], phaseCodes.at(announced), QString());
            ++announced;
        }
        // Has to run before lastHr changes, so that the time since the last beat goes to the
        // earlier rate.
        credit(now);
        const double hr = random.bounded(20) == 0 ? 300.0 : 40 + random.generateDouble() * 120;
        // A rate of 300 is over the limit and is refused without a further draw; of the plausible
        // rates one in ten is refused as well.
        const bool eligible = hr <= 250 && random.bounded(10) != 0;
        // The observation also sees the refused beats, with the flag to tell them apart; the phase
        // counts get only eligible ones.
        observation.accept(plan, now - offset, hr, eligible);
        if (eligible) {
            lastHr = hr;
            lastFresh = accruedUntil = now;
            model = random.bounded(2) ? QStringLiteral("Tessan") : QStringLiteral("Polar H10");
            Training::countBeat(plan, stats, now - offset, hr);
        } else {
            // Stops crediting until the next eligible beat, so the gap after a refused beat
            // belongs to no rate.
            lastFresh = accruedUntil = -1;
            ++excluded;
            if (random.bounded(4) == 0)
                event(now, "signal_excluded", QString());
        }
        // Each kind comes about once in 200 beats. Tasks and workshop runs need full, and their
        // events are stamped with the beat's time.
        const int kind = int(random.bounded(200));
        if (kind == 0)
            event(now, "note", randomText(random, 499).trimmed() + QLatin1Char('n'));
        else if (kind == 1 && full)
            tasks.append(attentionTask(random, sessionId, now)), event(now, "task_completed", QString());
        else if (kind == 2 && full)
            runs.append(workshopRun(random, now)), event(now, "workshop_started", randomText(random, 120));
        if (random.bounded(3) == 0)
            timeMap.append(now, int(now * 60 / 1000));
        now += 200 + qint64(random.bounded(5000));
    }
    // Credits the stretch after the last beat, under the same 3 s limit.
    credit(now);
    QJsonObject record{{"schema_version", 1}, {"session_id", sessionId},
                       {"started_utc_ms", double(1700000000000LL + qint64(random.bounded(100000000)))},
                       {"plan", plan.json()}, {"statistics_method", "quality_gated_hr_coverage_v2"},
                       {"audio_cues", random.bounded(2) == 1}, {"plan_started_offset_ms", double(offset)},
                       {"recovery_observation", observation.json(plan)}, {"time_map", timeMap.json()},
                       {"events", events}, {"phase_statistics", Training::phaseStatisticsJson(stats)}};
    // The fields from here on are present only when they have content, so a reader has to accept a
    // record without them. The model is the one drawn at the last eligible beat.
    if (!model.isEmpty())
        record.insert("hr_input_model", model);
    if (excluded > 0)
        record.insert("excluded_hr_samples", excluded);
    if (!tasks.isEmpty())
        record.insert("attention_tasks", tasks);
    if (!runs.isEmpty())
        record.insert("workshop_runs", runs);
    // Three records in four are stopped and carry an end time; the others look like a session
    // still recording and have none.
    const bool stopped = random.bounded(4) != 0;
    record.insert("status", stopped ? "stopped" : "recording");
    if (stopped)
        record.insert("ended_elapsed_ms", double(now));
    return record;
}

}
