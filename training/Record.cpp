/*
 * Checks, reads and writes the JSON record of a training session and a journal of changes kept
 * beside it. A writer saves the record whole, keeps the digest of that text and appends change
 * lines under it; a reader folds those lines into the parsed record and then checks the result.
 * The digest ties a journal to one exact text, so a journal of an earlier text is passed over.
 * Failures come back as false, mostly with a text for the caller, and the reasons of file failures
 * travel in errno.
 */
#include "training/Record.h"

#include "common/DurableFile.h"
#include "common/Sha256.h"
#include "common/Languages.h"
#include "common/StrictJson.h"
#include "training/AttentionTrial.h"
#include "training/Plan.h"
#include "training/RecoveryObservation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Training {

namespace {

// Limits of what a record may hold. The format fixes some; the others lie
// far above what a 24-hour recording writes, so they only stop a file made
// to exhaust the reader.
constexpr int maxDepth = 16;
constexpr qint64 maxWhole = 9007199254740991; // every whole number up to here is exact in a double
constexpr int maxEvents = 500000;
// Lengths here are QString sizes, so they count UTF-16 units: a character outside the basic plane
// counts as two.
constexpr int maxNoteLength = 500;
constexpr int maxModelLength = 256;
constexpr int maxLanguageLength = 16;
constexpr int maxAttentionTasks = 10000;
constexpr int maxTrials = 100;
constexpr int maxWorkshopRuns = 1000;
constexpr int maxTransitions = 100000;
constexpr int maxVisits = 100000;
constexpr int maxWorkshopSteps = 200;
constexpr int maxWorkshopName = 120;
constexpr int maxStepTitle = 120;
constexpr int maxStepInstruction = 4000;
constexpr int maxStepMedia = 4096;
// Eight hours for one step. The sum of the steps is bounded separately by dayMs, so three steps of
// this length already make a workshop too long.
constexpr qint64 maxStepSeconds = 28800;
constexpr qint64 dayMs = 86400000;

// The order of this list is itself a rule: events() uses the index of a code as its rank. Putting
// a new entry in the middle changes which records are valid.
const QStringList phaseEvents{QStringLiteral("baseline"), QStringLiteral("training"), QStringLiteral("recovery"),
                              QStringLiteral("completed")};
// Serves both the event codes in events() and the actions of a run's transitions, so a code added
// here is accepted in both places.
const QStringList workshopActions{QStringLiteral("workshop_started"), QStringLiteral("workshop_step"),
                                  QStringLiteral("workshop_paused"), QStringLiteral("workshop_resumed"),
                                  QStringLiteral("workshop_completed"), QStringLiteral("workshop_stopped")};
// These names are also the keys under which a task stores its count of each outcome, and
// attentionTask() walks the list to compare those counts.
const QStringList outcomes{QStringLiteral("correct"), QStringLiteral("incorrect"), QStringLiteral("omission"),
                           QStringLiteral("correct_inhibition"), QStringLiteral("commission"),
                           QStringLiteral("aborted")};

// Walks one record; the first broken rule is kept as text and ends the check.
class Checker
{
public:
    // Empty as long as no rule was broken; fail() fills it once.
    QString error;

    // Returns false so that a check can end with "return fail(...)". Since the first text stays,
    // an outer check may call this again after an inner one failed without hiding the more exact
    // place, such as "record.plan_started_offset_ms".
    bool fail(const QString& where, const char* what)
    {
        if (error.isEmpty())
            error = where + QStringLiteral(": ") + QLatin1String(what);
        return false;
    }

    // Both bounds are inclusive. JSON numbers arrive as doubles, so 3.0 passes as 3 while 2.5 is
    // refused. The bounds are cast to double for the comparison, which is exact as long as callers
    // stay within maxWhole.
    bool whole(const QJsonValue& value, const QString& where, qint64 low, qint64 high)
    {
        if (!value.isDouble())
            return fail(where, "missing or not a number");
        const double number = value.toDouble();
        if (!std::isfinite(number) || std::floor(number) != number)
            return fail(where, "not a whole number");
        if (number < double(low) || number > double(high))
            return fail(where, "out of range");
        return true;
    }
    // Only a missing key is let through. A key that is there with null is not undefined, so it
    // goes to whole() and is refused.
    bool optionalWhole(const QJsonObject& object, const char* key, const QString& where, qint64 low, qint64 high)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        return value.isUndefined() || whole(value, where + QLatin1Char('.') + QLatin1String(key), low, high);
    }
    // A missing key yields an undefined value, which whole() refuses, so this also checks that the
    // key is there. Callers rely on it when they convert the same member afterwards without
    // looking again.
    bool member(const QJsonObject& object, const char* key, const QString& where, qint64 low, qint64 high)
    {
        return whole(object.value(QLatin1String(key)), where + QLatin1Char('.') + QLatin1String(key), low, high);
    }
    // An empty text passes; a caller that needs content has to check for it.
    bool text(const QJsonValue& value, const QString& where, int maxLength)
    {
        if (!value.isString())
            return fail(where, "missing or not a text");
        if (value.toString().size() > maxLength)
            return fail(where, "text too long");
        return true;
    }
    bool oneOf(const QJsonValue& value, const QString& where, const QStringList& allowed)
    {
        if (!value.isString() || !allowed.contains(value.toString()))
            return fail(where, "not one of the allowed values");
        return true;
    }
    bool object(const QJsonValue& value, const QString& where)
    {
        return value.isObject() || fail(where, "missing or not an object");
    }
    // Bounds the count before a caller walks the elements. The elements themselves are not looked
    // at here.
    bool array(const QJsonValue& value, const QString& where, qsizetype maxCount)
    {
        if (!value.isArray())
            return fail(where, "missing or not an array");
        if (value.toArray().size() > maxCount)
            return fail(where, "too many elements");
        return true;
    }
    // Unlike whole(), this takes fractions, because means are stored with it too. 20 and 250
    // themselves are valid.
    bool heartRate(const QJsonObject& object, const char* key, const QString& where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        const QString name = where + QLatin1Char('.') + QLatin1String(key);
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            return fail(name, "missing or not a finite number");
        if (value.toDouble() < 20 || value.toDouble() > 250)
            return fail(name, "out of range");
        return true;
    }

    // The members of a phase's or a visit's statistics and their presence rules.
    bool statistics(const QJsonObject& stats, const QString& where, qint64 maxCoverage, bool withTarget)
    {
        // The caller sets the upper limit of the coverage: the length of the plan for a phase,
        // maxWhole for a visit. Both numbers are converted below, so they have to be checked
        // first.
        if (!member(stats, "sample_count", where, 0, maxWhole) || !member(stats, "fresh_hr_coverage_ms", where, 0, maxCoverage))
            return false;
        const qint64 count = qint64(stats.value(QLatin1String("sample_count")).toDouble());
        const qint64 coverage = qint64(stats.value(QLatin1String("fresh_hr_coverage_ms")).toDouble());
        // Time at target is part of the covered time, so the coverage is its upper limit: with
        // 60000 ms covered, 60000 passes and 60001 does not.
        if (withTarget && !member(stats, "time_at_target_ms", where, 0, coverage))
            return false;
        if (!withTarget && stats.contains(QLatin1String("time_at_target_ms")))
            return fail(where, "a visit holds no time at target");
        // A mean over no time has no value, so the key has to be absent when the coverage is 0 and
        // a valid heart rate when it is above 0. If heartRate() already failed, its text stays and
        // this call only returns false.
        if (coverage > 0 ? !heartRate(stats, "time_weighted_hr_bpm", where)
                         : stats.contains(QLatin1String("time_weighted_hr_bpm")))
            return fail(where, "time-weighted heart rate does not match the coverage");
        // The same pairing as above, but tied to the number of samples: with a count of 0 none of
        // the three keys may appear, not even as null, and with one sample or more each has to be
        // there.
        for (const char* key : {"mean_hr_bpm", "min_hr_bpm", "max_hr_bpm"}) {
            if (count > 0 ? !heartRate(stats, key, where) : stats.contains(QLatin1String(key)))
                return fail(where, "heart rates do not match the sample count");
        }
        if (count > 0 && stats.value(QLatin1String("min_hr_bpm")).toDouble() > stats.value(QLatin1String("max_hr_bpm")).toDouble())
            return fail(where, "lowest heart rate above the highest");
        return true;
    }

    // Checks the event list in one pass. The caller has already bounded its length, and the only
    // state carried from one event to the next is the phase reached so far.
    bool events(const QJsonArray& list)
    {
        // Lowest index in phaseEvents that may still come. Phases may be skipped but not
        // revisited: baseline (0) sets it to 1, recovery (2) then sets it to 3, and a training (1)
        // after that is refused.
        int nextPhase = 0;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("events[%1]").arg(i);
            if (!object(list.at(i), where))
                return false;
            const QJsonObject event = list.at(i).toObject();
            // The sample index is optional because recordEvent() leaves it out while the time map
            // is empty.
            if (!member(event, "elapsed_ms", where, 0, maxWhole) || !optionalWhole(event, "sample_index", where, 0, 2147483647))
                return false;
            const QJsonValue codeValue = event.value(QLatin1String("code"));
            const QJsonValue textValue = event.value(QLatin1String("text"));
            // The text has to be there even when it is empty, which is how recordEvent() writes
            // it. The note length is the widest limit; the branches below narrow it by code.
            if (!text(codeValue, where + QStringLiteral(".code"), 64) || !text(textValue, where + QStringLiteral(".text"), maxNoteLength))
                return false;
            const QString code = codeValue.toString();
            const QString eventText = textValue.toString();
            const int phase = int(phaseEvents.indexOf(code));
            if (phase >= 0) {
                // each phase once, in the order the plan runs through them
                if (phase < nextPhase)
                    return fail(where, "phase event repeated or out of order");
                nextPhase = phase + 1;
            }
            if (code == QLatin1String("note")) {
                // A note of nothing but spaces fails as well, since trimming it gives a different
                // text.
                if (eventText.isEmpty() || eventText != eventText.trimmed())
                    return fail(where, "note text empty or not trimmed");
            } else if (workshopActions.contains(code)) {
                // Workshop events get the shorter limit of a step title, 120 instead of the 500
                // checked above.
                if (eventText.size() > maxStepTitle)
                    return fail(where, "text too long");
            } else if (phase >= 0 || code == QLatin1String("signal_excluded") || code == QLatin1String("signal_restored")
                       || code == QLatin1String("task_completed")) {
                if (!eventText.isEmpty())
                    return fail(where, "this event carries no text");
            }
            // A code of a later version is shown with the label for unknown
            // codes; its bounded text is all that is read of it.
        }
        return true;
    }

    // Checks one attention task, first its own members, then its trials one by one. The totals
    // stored in the task are compared with what the trials add up to, so a change to one trial has
    // to be carried into the counts.
    bool attentionTask(const QJsonObject& task, const QString& where, int sessionId)
    {
        // The session id is passed as both lower and upper bound, which makes the range check a
        // test for equality with the id of the record.
        if (!member(task, "session_id", where, sessionId, sessionId) || !member(task, "ended_elapsed_ms", where, 0, maxWhole)
            || !member(task, "planned_trials", where, 10, 100) || !member(task, "completed_trials", where, 0, maxTrials))
            return false;
        const QJsonValue id = task.value(QLatin1String("task_id"));
        // 36 characters is the form with hyphens and without braces. QUuid::fromString also reads
        // the braced form, which is 38 long, so the length is checked as well; isNull() covers
        // both unreadable text and the null UUID.
        if (!id.isString() || id.toString().size() != 36 || QUuid::fromString(id.toString()).isNull())
            return fail(where + QStringLiteral(".task_id"), "not a UUID");
        if (!oneOf(task.value(QLatin1String("kind")), where + QStringLiteral(".kind"),
                   {QStringLiteral("go_no_go"), QStringLiteral("color_word")})
            || !oneOf(task.value(QLatin1String("status")), where + QStringLiteral(".status"),
                      {QStringLiteral("completed"), QStringLiteral("cancelled")})
            || !oneOf(task.value(QLatin1String("timing_method")), where + QStringLiteral(".timing_method"),
                      {QStringLiteral("first_paint_1500ms_v1")})
            || !text(task.value(QLatin1String("ui_language")), where + QStringLiteral(".ui_language"), maxLanguageLength))
            return false;
        const QJsonValue trialsValue = task.value(QLatin1String("trials"));
        if (!array(trialsValue, where + QStringLiteral(".trials"), maxTrials))
            return false;
        QMap<QString, qint64> counts;
        qint64 completed = 0;
        // Decides further down whether the task must hold a mean reaction time or must not.
        bool anyCorrectTime = false;
        const QJsonArray trials = trialsValue.toArray();
        for (qsizetype i = 0; i < trials.size(); ++i) {
            const QString at = where + QStringLiteral(".trials[%1]").arg(i);
            if (!object(trials.at(i), at))
                return false;
            const QJsonObject trial = trials.at(i).toObject();
            // In response_key and reaction_ms, -1 stands for no response and no time. The word and
            // ink members are held to their ranges only and play no part in the outcome check.
            if (!member(trial, "expected_key", at, 0, 5) || !member(trial, "response_key", at, -1, 5)
                || !member(trial, "ink", at, 0, 3) || !member(trial, "word", at, 0, 3)
                || !member(trial, "reaction_ms", at, -1, 1499)
                || !oneOf(trial.value(QLatin1String("outcome")), at + QStringLiteral(".outcome"), outcomes))
                return false;
            const int expected = trial.value(QLatin1String("expected_key")).toInt();
            const int response = trial.value(QLatin1String("response_key")).toInt();
            const QString outcome = trial.value(QLatin1String("outcome")).toString();
            // The range check above runs from -1 to 5 and so lets 0 through; it has to be refused
            // separately. For expected_key, 0 is valid.
            if (response == 0)
                return fail(at, "response key 0 is no key");
            // an aborted trial shows only through its outcome; any other must
            // be the one its keys give
            AttentionTrial keys;
            // The outcome is worked out by AttentionTrial itself from the two keys, so a change to
            // its rule also changes which stored records pass here.
            keys.expectedKey = expected;
            keys.responseKey = response;
            const QString derived = keys.outcome();
            if (outcome != QLatin1String("aborted") && outcome != derived)
                return fail(at, "outcome does not follow from the keys");
            // Key and time have to be both given or both negative: response 2 with 350 ms passes,
            // response -1 with 350 ms or response 2 with -1 does not. Aborted trials are exempt.
            if ((response < 0) != (trial.value(QLatin1String("reaction_ms")).toInt() < 0) && outcome != QLatin1String("aborted"))
                return fail(at, "reaction time without a response");
            ++counts[outcome];
            if (outcome != QLatin1String("aborted"))
                ++completed;
            if (outcome == QLatin1String("correct") && trial.value(QLatin1String("reaction_ms")).toInt() >= 0)
                anyCorrectTime = true;
        }
        if (trials.size() > task.value(QLatin1String("planned_trials")).toInt())
            return fail(where, "more trials than planned");
        // Aborted trials are listed but not counted as completed: 20 trials of which 2 are aborted
        // need completed_trials to be 18.
        if (task.value(QLatin1String("completed_trials")).toInt() != completed)
            return fail(where, "completed trials do not match the trials");
        // An outcome that occurred needs its exact count, which is why the same number is given as
        // both bounds. One that did not occur must have no key at all, so a stored 0 is refused.
        for (const QString& outcome : outcomes) {
            const QJsonValue count = task.value(outcome);
            if (counts.value(outcome) > 0 ? !whole(count, where + QLatin1Char('.') + outcome, counts.value(outcome), counts.value(outcome))
                                          : !count.isUndefined())
                return fail(where + QLatin1Char('.') + outcome, "count does not match the trials");
        }
        const QJsonValue mean = task.value(QLatin1String("mean_correct_reaction_ms"));
        // The mean is not worked out again; it is checked for being there exactly when a correct
        // trial has a time, and for lying within the range of a single reaction.
        if (anyCorrectTime ? !(mean.isDouble() && mean.toDouble() >= 0 && mean.toDouble() <= 1499) : !mean.isUndefined())
            return fail(where + QStringLiteral(".mean_correct_reaction_ms"), "does not match the trials");
        return true;
    }

    // Takes an object that maps language codes to texts. An empty object passes, so no particular
    // language is required, but a code that Languages does not list is refused.
    bool languageTexts(const QJsonValue& value, const QString& where, int maxLength)
    {
        if (!object(value, where))
            return false;
        const QJsonObject texts = value.toObject();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            if (!Languages::codes().contains(it.key()))
                return fail(where, "unknown language");
            if (!text(it.value(), where + QLatin1Char('.') + it.key(), maxLength))
                return false;
        }
        return true;
    }

    // The workshop file form as it was validated at the start of the run.
    bool workshop(const QJsonValue& value, const QString& where, qsizetype& stepCount)
    {
        if (!object(value, where))
            return false;
        const QJsonObject workshop = value.toObject();
        // Passing 1 as both bounds accepts this one version of the form and no other.
        if (!member(workshop, "version", where, 1, 1) || !text(workshop.value(QLatin1String("name")), where + QStringLiteral(".name"), maxWorkshopName))
            return false;
        const QJsonValue stepsValue = workshop.value(QLatin1String("steps"));
        if (!array(stepsValue, where + QStringLiteral(".steps"), maxWorkshopSteps))
            return false;
        const QJsonArray steps = stepsValue.toArray();
        if (steps.isEmpty())
            return fail(where + QStringLiteral(".steps"), "a workshop has at least one step");
        qint64 totalMs = 0;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString at = where + QStringLiteral(".steps[%1]").arg(i);
            if (!object(steps.at(i), at))
                return false;
            const QJsonObject step = steps.at(i).toObject();
            if (!member(step, "seconds", at, 1, maxStepSeconds) || !text(step.value(QLatin1String("media")), at + QStringLiteral(".media"), maxStepMedia)
                || !languageTexts(step.value(QLatin1String("titles")), at + QStringLiteral(".titles"), maxStepTitle)
                || !languageTexts(step.value(QLatin1String("instructions")), at + QStringLiteral(".instructions"), maxStepInstruction))
                return false;
            // A step may come without a role. One given as text has to be among the four names.
            const QJsonValue role = step.value(QLatin1String("role"));
            if (role.isString() && !oneOf(role, at + QStringLiteral(".role"),
                                          {QStringLiteral("custom"), QStringLiteral("baseline"), QStringLiteral("challenge"), QStringLiteral("recovery")}))
                return false;
            // The sum needs 64 bits: 200 steps of 28800 seconds come to 5760000000 ms, more than a
            // 32-bit integer holds.
            totalMs += qint64(step.value(QLatin1String("seconds")).toDouble()) * 1000;
        }
        // The limit itself is excluded: three steps of 28800 seconds add up to exactly 86400000 ms
        // and are refused.
        if (totalMs >= dayMs)
            return fail(where, "a workshop lasts less than 24 hours");
        // Set only once the whole workshop has passed, so a caller may use the count only after a
        // true result. It is then at least 1.
        stepCount = steps.size();
        return true;
    }

    // Checks one run with its workshop, its transitions and its visits. That no other run has the
    // same id is checked in record(), which sees the whole list.
    bool workshopRun(const QJsonObject& run, const QString& where)
    {
        const QJsonValue id = run.value(QLatin1String("run_id"));
        if (!id.isString() || id.toString().size() != 36 || QUuid::fromString(id.toString()).isNull())
            return fail(where + QStringLiteral(".run_id"), "not a UUID");
        // Filled by workshop(), which is therefore called before the transitions and visits are
        // looked at: their step numbers are bounded by it.
        qsizetype steps = 0;
        if (!member(run, "started_session_elapsed_ms", where, 0, maxWhole) || !member(run, "observed_run_elapsed_ms", where, 0, maxWhole)
            || !oneOf(run.value(QLatin1String("observation_method")), where + QStringLiteral(".observation_method"), {QStringLiteral("workshop_visit_hr_v1")})
            || !oneOf(run.value(QLatin1String("status")), where + QStringLiteral(".status"),
                      {QStringLiteral("running"), QStringLiteral("completed"), QStringLiteral("stopped")})
            || !workshop(run.value(QLatin1String("workshop")), where + QStringLiteral(".workshop"), steps))
            return false;
        const QJsonValue transitionsValue = run.value(QLatin1String("transitions"));
        if (!array(transitionsValue, where + QStringLiteral(".transitions"), maxTransitions))
            return false;
        const QJsonArray transitions = transitionsValue.toArray();
        // A completed run's last transition carries the step count.
        for (qsizetype i = 0; i < transitions.size(); ++i) {
            const QString at = where + QStringLiteral(".transitions[%1]").arg(i);
            if (!object(transitions.at(i), at))
                return false;
            const QJsonObject transition = transitions.at(i).toObject();
            if (!oneOf(transition.value(QLatin1String("action")), at + QStringLiteral(".action"), workshopActions)
                || !member(transition, "step", at, -1, steps) || !member(transition, "workshop_elapsed_ms", at, 0, maxWhole))
                return false;
        }
        const QJsonValue visitsValue = run.value(QLatin1String("visits"));
        if (!array(visitsValue, where + QStringLiteral(".visits"), maxVisits))
            return false;
        const QJsonArray visits = visitsValue.toArray();
        for (qsizetype i = 0; i < visits.size(); ++i) {
            const QString at = where + QStringLiteral(".visits[%1]").arg(i);
            if (!object(visits.at(i), at))
                return false;
            const QJsonObject visit = visits.at(i).toObject();
            // A visit belongs to a real step, so with three steps the index runs from 0 to 2. The
            // range cannot be empty, since a workshop without steps was refused above.
            if (!member(visit, "step_index", at, 0, steps - 1) || !member(visit, "started_run_ms", at, 0, maxWhole)
                || !member(visit, "active_ms", at, 0, maxWhole) || !member(visit, "excluded_hr_samples", at, 0, 2147483647))
                return false;
            // The end of a visit may be missing; when it is there it must not lie before the
            // start. The statistics sit directly in the visit object, so it is passed on as it
            // stands.
            const qint64 started = qint64(visit.value(QLatin1String("started_run_ms")).toDouble());
            if (!optionalWhole(visit, "ended_run_ms", at, started, maxWhole) || !statistics(visit, at, maxWhole, false))
                return false;
        }
        return true;
    }

    // The order of the checks matters: the session id is needed for the attention tasks, and the
    // plan has to be read before the recovery observation and the phase statistics can be measured
    // against it.
    bool record(const QJsonObject& record)
    {
        const QString top = QStringLiteral("record");
        // The upper bound of the session id is the largest 32-bit integer, so the toInt() below
        // gives the number unchanged.
        if (!member(record, "schema_version", top, 1, 1) || !member(record, "session_id", top, 1, 2147483647)
            || !member(record, "started_utc_ms", top, 0, maxWhole) || !member(record, "plan_started_offset_ms", top, 0, maxWhole)
            || !optionalWhole(record, "excluded_hr_samples", top, 0, maxWhole)
            || !optionalWhole(record, "ended_elapsed_ms", top, 0, maxWhole))
            return false;
        const int sessionId = record.value(QLatin1String("session_id")).toInt();
        if (!oneOf(record.value(QLatin1String("status")), QStringLiteral("status"), {QStringLiteral("recording"), QStringLiteral("stopped")})
            || !oneOf(record.value(QLatin1String("statistics_method")), QStringLiteral("statistics_method"),
                      {QStringLiteral("quality_gated_hr_coverage_v2")}))
            return false;
        // the end of the plan sets both; a record of a recording that ended
        // abnormally keeps "recording" and has no end
        if ((record.value(QLatin1String("status")).toString() == QLatin1String("stopped"))
            != record.contains(QLatin1String("ended_elapsed_ms")))
            return fail(QStringLiteral("ended_elapsed_ms"), "does not match the status");
        if (!record.value(QLatin1String("audio_cues")).isBool())
            return fail(QStringLiteral("audio_cues"), "missing or not a bool");
        if (record.contains(QLatin1String("hr_input_model"))
            && !text(record.value(QLatin1String("hr_input_model")), QStringLiteral("hr_input_model"), maxModelLength))
            return false;

        if (!object(record.value(QLatin1String("plan")), QStringLiteral("plan")))
            return false;
        // Kept beyond this check: the recovery observation is compared with it, and its total
        // length limits the coverage of each phase.
        Plan plan;
        if (!Plan::read(record.value(QLatin1String("plan")).toObject(), plan))
            return fail(QStringLiteral("plan"), "not a valid plan");
        if (!object(record.value(QLatin1String("recovery_observation")), QStringLiteral("recovery_observation")))
            return false;
        if (!RecoveryObservation::valid(record.value(QLatin1String("recovery_observation")).toObject(), plan))
            return fail(QStringLiteral("recovery_observation"), "does not fit the plan");

        // Points out of range or out of order make the map read as empty
        // (Timeline::read), which the review takes for a recording without one.
        if (!array(record.value(QLatin1String("time_map")), QStringLiteral("time_map"), Timeline::thinningThreshold))
            return false;

        // The count is bounded first, so events() does not start on a list that is too long.
        if (!array(record.value(QLatin1String("events")), QStringLiteral("events"), maxEvents)
            || !events(record.value(QLatin1String("events")).toArray()))
            return false;

        if (!object(record.value(QLatin1String("phase_statistics")), QStringLiteral("phase_statistics")))
            return false;
        const QJsonObject phases = record.value(QLatin1String("phase_statistics")).toObject();
        // Phases may be missing from the object. A key has to be one of the phases in phaseEvents;
        // "completed" is in that list as an event but marks the end, so it has no statistics.
        for (auto it = phases.begin(); it != phases.end(); ++it) {
            const QString where = QStringLiteral("phase_statistics.") + it.key();
            if (!phaseEvents.contains(it.key()) || it.key() == QLatin1String("completed"))
                return fail(where, "not a phase");
            // The coverage is limited by the length of the whole plan, not by that of the single
            // phase.
            if (!object(it.value(), where) || !statistics(it.value().toObject(), where, plan.totalMs(), true))
                return false;
        }

        // This list and the workshop runs below may be left out altogether; once the key is there,
        // its value has to be a valid array.
        if (record.contains(QLatin1String("attention_tasks"))) {
            if (!array(record.value(QLatin1String("attention_tasks")), QStringLiteral("attention_tasks"), maxAttentionTasks))
                return false;
            const QJsonArray tasks = record.value(QLatin1String("attention_tasks")).toArray();
            for (qsizetype i = 0; i < tasks.size(); ++i) {
                const QString where = QStringLiteral("attention_tasks[%1]").arg(i);
                if (!object(tasks.at(i), where) || !attentionTask(tasks.at(i).toObject(), where, sessionId))
                    return false;
            }
        }
        if (record.contains(QLatin1String("workshop_runs"))) {
            if (!array(record.value(QLatin1String("workshop_runs")), QStringLiteral("workshop_runs"), maxWorkshopRuns))
                return false;
            const QJsonArray runs = record.value(QLatin1String("workshop_runs")).toArray();
            // Run ids have to differ within a record. They are collected after workshopRun() has
            // passed, so only well-formed ids are compared.
            QSet<QString> ids;
            for (qsizetype i = 0; i < runs.size(); ++i) {
                const QString where = QStringLiteral("workshop_runs[%1]").arg(i);
                if (!object(runs.at(i), where) || !workshopRun(runs.at(i).toObject(), where))
                    return false;
                const QString id = runs.at(i).toObject().value(QLatin1String("run_id")).toString();
                if (ids.contains(id))
                    return fail(where, "run id repeated");
                ids.insert(id);
            }
        }
        return true;
    }
};

}

// Session 7 gives "session_7_training.json", from which journalPath() makes
// "session_7_training.journal".
QString recordFileName(int sessionId)
{
    return QStringLiteral("session_%1_training.json").arg(sessionId);
}

// Builds an event in the form events() accepts, but does not check it: a caller has to trim a note
// and keep texts within their limits, or the record is refused when it is read back. The time is
// stored as a double, exact up to maxWhole.
QJsonObject recordEvent(qint64 elapsedMs, const QString& code, const QString& text, const Timeline& timeMap)
{
    QJsonObject event{{QStringLiteral("elapsed_ms"), double(elapsedMs)},
                      {QStringLiteral("code"), code},
                      {QStringLiteral("text"), text}};
    // An empty time map has no sample to point to, so the key is left out instead of being given a
    // placeholder.
    if (!timeMap.isEmpty())
        event.insert(QStringLiteral("sample_index"), timeMap.sampleAt(elapsedMs));
    return event;
}

// error may be null and is written only on failure; after a true result it still holds what the
// caller had in it.
bool validRecord(const QJsonObject& record, QString* error)
{
    Checker checker;
    const bool ok = checker.record(record);
    if (!ok && error)
        *error = checker.error;
    return ok;
}

// Checks the size before parsing, so that an oversized text costs no parsing, then the JSON form,
// then the rules of the record. record is assigned last and keeps its old content on failure.
bool readRecord(const QByteArray& text, QJsonObject& record, QString* error)
{
    if (text.size() > maxRecordBytes) {
        if (error)
            *error = QStringLiteral("record larger than %1 bytes").arg(maxRecordBytes);
        return false;
    }
    QJsonObject parsed;
    if (!StrictJson::parseObject(text, parsed, maxDepth)) {
        if (error)
            *error = QStringLiteral("not one JSON object of unique keys nested at most %1 deep").arg(maxDepth);
        return false;
    }
    if (!validRecord(parsed, error))
        return false;
    record = parsed;
    return true;
}

namespace {

// The journal of path, empty when there is none or when it cannot be read:
// a journal that is not a regular file, is over its bounds or cannot be
// opened leaves the record as it stands. problem then says why, and a log
// line names the file.
void readJournal(const QString& recordPath, QByteArray& journal, QString* problem)
{
    journal.clear();
    const QString path = journalPath(recordPath);
    // Doubles as the flag for success below. problem is written only when a journal was left out,
    // so a caller that tests it should pass an empty string.
    QString why;
    if (!DurableFile::readBack(path, maxJournalBytes, journal)) {
        // Having no journal is the normal state after a whole save, so it is neither logged nor
        // reported.
        if (errno == ENOENT)
            return;
        why = errno == EINVAL ? QStringLiteral("not a regular file")
            : errno == EFBIG  ? QStringLiteral("larger than %1 bytes").arg(maxJournalBytes)
                              : DurableFile::errorText(errno);
    } else if (journal.count('\n') > maxJournalLines) {
        why = QStringLiteral("more than %1 lines").arg(maxJournalLines);
    } else {
        return;
    }
    journal.clear();
    qWarning("Training record journal %s left out: %s", qPrintable(path), qPrintable(why));
    if (problem)
        *problem = why;
}

// Taken over the exact bytes of a record. Another indentation or key order gives another digest,
// even if the JSON means the same.
QByteArray digestOf(const QByteArray& text)
{
    Sha256 digest;
    digest.add(text.constData(), size_t(text.size()));
    return digest.hex();
}

}

// Reads the record and its journal and hands out the folded result. record is assigned only if
// everything passed. A journal that cannot be read does not make this fail: journalProblem then
// says why, and the record counts as it was last saved whole.
bool loadRecord(const QString& path, int sessionId, QJsonObject& record, QString* error, QString* journalProblem)
{
    const auto failed = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QByteArray text;
    if (!DurableFile::readBack(path, maxRecordBytes, text)) {
        if (errno == EINVAL)
            return failed(QStringLiteral("not a regular file"));
        if (errno == EFBIG)
            return failed(QStringLiteral("record larger than %1 bytes").arg(maxRecordBytes));
        return failed(DurableFile::errorText(errno));
    }
    QByteArray journal;
    readJournal(path, journal, journalProblem);
    QJsonObject parsed;
    if (journal.isEmpty()) {
        if (!readRecord(text, parsed, error))
            return false;
    } else {
        // With a journal the text is only parsed here, and the rules are applied after the fold,
        // since what counts is the record with its changes. If the journal belongs to another
        // text, the fold changes nothing and the plain record is checked.
        if (!StrictJson::parseObject(text, parsed, maxDepth))
            return failed(QStringLiteral("not one JSON object of unique keys nested at most %1 deep").arg(maxDepth));
        applyJournal(parsed, text, journal);
        if (!validRecord(parsed, error))
            return false;
    }
    // The id inside the record has to match the one asked for, which catches a file stored under
    // the name of another session.
    if (parsed.value(QLatin1String("session_id")).toInt() != sessionId)
        return failed(QStringLiteral("record of another session"));
    record = parsed;
    return true;
}

QByteArray recordText(const QJsonObject& record)
{
    return QJsonDocument(record).toJson(QJsonDocument::Indented);
}

namespace {

bool writeText(const QString& path, const QByteArray& text, QString* error)
{
    // The temporary name is the target's path with a suffix, so both lie in the same folder, as
    // replacing a file by rename needs. The fresh UUID keeps two writers from using the same
    // temporary file.
    const QString temp = path + QStringLiteral(".tmp-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (DurableFile::writeAtomic(path, text, temp, 0666))
        return true;
    if (error)
        *error = DurableFile::errorText(errno);
    return false;
}

// These two members grow during a recording. Journal lines extend them through their own keys,
// while other members are replaced whole through "set".
const QLatin1String eventsKey("events");
const QLatin1String timeMapKey("time_map");

// Whether the list change of a line (from, added) fits a list of size
// elements; true when the line changes nothing there.
bool fits(const QJsonObject& line, const char* fromKey, const char* addedKey, qsizetype size)
{
    const QJsonValue fromValue = line.value(QLatin1String(fromKey));
    const QJsonValue addedValue = line.value(QLatin1String(addedKey));
    if (fromValue.isUndefined() && addedValue.isUndefined())
        return true;
    // The default of -1 makes a missing start, or one that is no number, fail the range test. For
    // a list of 10, a start of 10 appends and 8 replaces the last two, while 11 would leave a gap
    // and is refused.
    const double from = fromValue.toDouble(-1);
    return addedValue.isArray() && from >= 0 && from <= double(size) && std::floor(from) == from;
}

// list cut to its first `from` elements, then added to, in place: the list
// is not shared, so neither step copies what stays.
void replay(QJsonArray& list, const QJsonObject& line, const char* fromKey, const char* addedKey)
{
    const QJsonValue addedValue = line.value(QLatin1String(addedKey));
    if (!addedValue.isArray())
        return;
    // Relies on fits() having accepted the line: the start is then a whole number no larger than
    // the list.
    const qsizetype from = qsizetype(line.value(QLatin1String(fromKey)).toDouble());
    // With 10 elements, a start of 8 and three added, the last two go and the list ends up with
    // 11.
    while (list.size() > from)
        list.removeLast();
    for (const QJsonValue& value : addedValue.toArray())
        list.append(value);
}

}

// Leaves a journal beside the record alone. Once the text differs, the digest in that journal no
// longer matches and readers pass it over; writeRecordWhole() also removes it.
bool writeRecord(const QString& path, const QJsonObject& record, QString* error)
{
    return writeText(path, recordText(record), error);
}

// A path that does not end in ".json" keeps its full name and gets the suffix added. Readers and
// writers both come through here, so they agree on the name.
QString journalPath(const QString& recordPath)
{
    QString path = recordPath;
    if (path.endsWith(QLatin1String(".json")))
        path.chop(5);
    return path + QStringLiteral(".journal");
}

bool writeRecordWhole(const QString& path, const QJsonObject& record, QByteArray* base, QString* error)
{
    const QByteArray text = recordText(record);
    // The record is replaced before the journal goes. The other way round, a crash in between
    // would lose the changes that stood only in the journal.
    if (!writeText(path, text, error))
        return false;
    // A journal left behind continues the old text, so readers pass it by
    // even when it cannot be removed.
    const QString journal = journalPath(path);
    if (DurableFile::present(journal))
        DurableFile::unlinkPath(journal);
    // The caller hands this digest to appendJournal() as the base of the lines that follow. It is
    // taken from the very bytes written, not from a second conversion.
    if (base)
        *base = digestOf(text);
    return true;
}

// Adds one change to the journal and returns true only after it was synced. base has to be the
// digest of the record text now on disk, or readers ignore the lines. fresh empties an existing
// journal first, which belongs with the first change after a whole save.
bool appendJournal(const QString& recordPath, const QByteArray& base, bool fresh, const QJsonObject& change,
                   QString* error)
{
    // errno is set last, because building the text may change it and the caller may want to read
    // the reason there.
    const auto failed = [error](int reason) {
        if (error)
            *error = DurableFile::errorText(reason);
        errno = reason;
        return false;
    };
    const QString path = journalPath(recordPath);
    // O_NOFOLLOW refuses a symbolic link in place of the journal, and O_NONBLOCK keeps the open
    // from waiting if the name is a pipe without a reader. O_APPEND puts each write at the end of
    // the file.
    const int fd = DurableFile::openPath(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC
                                             | (fresh ? O_TRUNC : 0), 0666);
    if (fd < 0)
        return failed(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int reason = S_ISREG(st.st_mode) ? errno : EINVAL;
        DurableFile::closeFd(fd);
        return failed(reason);
    }
    QByteArray lines;
    // An empty file, whether just created or truncated, gets the head line with the digest first.
    // It goes out together with the first change, and applyJournal() expects it as the first line.
    if (st.st_size == 0)
        lines = QJsonDocument(QJsonObject{{QStringLiteral("base"), QString::fromLatin1(base)}}).toJson(QJsonDocument::Compact) + '\n';
    // Compact JSON holds no raw line break, since breaks inside texts are escaped. The one added
    // here therefore marks the end of the line and shows a reader that it is complete.
    lines += QJsonDocument(change).toJson(QJsonDocument::Compact) + '\n';
    bool ok = DurableFile::writeAll(fd, lines.constData(), size_t(lines.size())) && ::fdatasync(fd) == 0;
    // Saved at once, because the clean-up below makes calls that can change errno.
    int reason = errno;
    // Takes back a partly written line. If a file of 500 bytes had grown to 540 before the
    // failure, it returns to 500; otherwise the next change would be joined to the fragment, and a
    // replay would stop there.
    if (!ok && ::ftruncate(fd, st.st_size) == 0)
        ::fdatasync(fd);
    ok = DurableFile::closeFd(fd) && ok;
    // A file that was empty may also be new, and syncing its content does not secure its name in
    // the folder. Without this step a crash could lose the whole journal although the write was
    // reported as done.
    if (ok && st.st_size == 0 && !DurableFile::syncDirectory(DurableFile::folderOf(path))) {
        ok = false;
        reason = errno;
    }
    // Falls back to EIO so that a failure is not reported with an errno of 0.
    return ok || failed(reason ? reason : EIO);
}

// Replays the journal onto a record parsed from recordText. It reports nothing: a journal of
// another text changes nothing, and at the first bad line it stops and keeps the lines before it.
// The result is not checked here, so loadRecord() runs validRecord() afterwards.
void applyJournal(QJsonObject& record, const QByteArray& recordText, const QByteArray& journal)
{
    const qsizetype firstEnd = journal.indexOf('\n');
    if (firstEnd < 0)
        return;
    QJsonObject head;
    if (!StrictJson::parseObject(journal.left(firstEnd), head, maxDepth)
        || head.value(QLatin1String("base")).toString().toLatin1() != digestOf(recordText))
        return;
    // The two lists are taken out while the lines are replayed, so appending
    // to them copies nothing: a replay that copied them once a line would
    // take time growing with the square of the lines.
    const bool hadEvents = record.contains(eventsKey);
    const bool hadMap = record.contains(timeMapKey);
    // A list that is not one is left for the check to refuse.
    if ((hadEvents && !record.value(eventsKey).isArray()) || (hadMap && !record.value(timeMapKey).isArray()))
        return;
    QJsonArray events = record.take(eventsKey).toArray();
    QJsonArray map = record.take(timeMapKey).toArray();
    bool listsChanged = false;
    // A line is the same strict JSON as the record, one level deeper.
    const int lineDepth = maxDepth + 1;
    // Starts at 1 because the head line counts too, as it does in the limit readJournal() applies.
    int lines = 1;
    for (qsizetype at = firstEnd + 1; lines < maxJournalLines; ++lines) {
        const qsizetype end = journal.indexOf('\n', at);
        // a line without its end was cut by a crash
        if (end < 0)
            break;
        QJsonObject line;
        // Both list changes are tested before either is carried out, so a line is applied
        // completely or not at all. Later lines build on the lists this one would leave, which is
        // why the replay ends here instead of skipping ahead.
        if (!StrictJson::parseObject(journal.mid(at, end - at), line, lineDepth)
            || !fits(line, "events_from", "events", events.size()) || !fits(line, "points_from", "points", map.size()))
            break;
        replay(events, line, "events_from", "events");
        replay(map, line, "points_from", "points");
        listsChanged = listsChanged || line.contains(QLatin1String("events")) || line.contains(QLatin1String("points"));
        // Each member in "set" replaces the whole member of that name; objects are not merged. The
        // two lists are skipped, because they are out of the record at this point and change only
        // through their own keys.
        const QJsonObject set = line.value(QLatin1String("set")).toObject();
        for (auto it = set.begin(); it != set.end(); ++it) {
            if (it.key() != eventsKey && it.key() != timeMapKey)
                record.insert(it.key(), it.value());
        }
        at = end + 1;
    }
    // Each way out of the loop comes through here, so lists that were taken out go back even when
    // the replay stopped early.
    if (hadEvents || listsChanged)
        record.insert(eventsKey, events);
    if (hadMap || listsChanged)
        record.insert(timeMapKey, map);
}

// Gives the text of a record with its journal folded in, without applying the rules of
// validRecord(). On failure it returns false with the reason in errno and leaves text as it was.
bool readRecordText(const QString& path, qint64 maxBytes, QByteArray& text, QString* journalProblem)
{
    QByteArray read;
    if (!DurableFile::readBack(path, maxBytes, read))
        return false;
    QByteArray journal;
    readJournal(path, journal, journalProblem);
    QJsonObject record;
    // A text that does not parse is handed out unchanged, since there is nothing to fold the
    // journal into.
    if (!journal.isEmpty() && StrictJson::parseObject(read, record, maxDepth)) {
        applyJournal(record, read, journal);
        QByteArray folded = recordText(record);
        // The file passed the limit on its own, but the journal can make the folded text longer,
        // so the size is checked again. EFBIG is the code the other readers here also take to mean
        // too large.
        if (folded.size() > maxBytes) {
            errno = EFBIG;
            return false;
        }
        read = folded;
    }
    text = read;
    return true;
}

// Folds a journal into its record for good, so that the record file alone holds everything. It
// returns true when there is nothing to do, that is, when either file is missing. If the record
// cannot be loaded, neither file is touched.
bool settleRecord(const QString& path, int sessionId, QString* error, QString* journalProblem)
{
    if (!DurableFile::present(journalPath(path)) || !DurableFile::present(path))
        return true;
    // What leaves is what the review reads: the same reader decides, and a
    // journal it leaves out stays beside the record untouched.
    QJsonObject record;
    // A local text rather than the caller's pointer, which may be null: the decision below depends
    // on whether a journal was left out.
    QString problem;
    if (!loadRecord(path, sessionId, record, error, &problem))
        return false;
    if (journalProblem)
        *journalProblem = problem;
    // If the journal was left out, nothing is written, because a whole save would also remove it.
    // Otherwise the folded record is saved; no base is asked for, as no journal is continued here.
    return !problem.isEmpty() || writeRecordWhole(path, record, nullptr, error);
}

QString recordUnreadableText(const QString& path, const QString& why)
{
    // Both values go into one arg() call, so a "%2" inside the file name is not taken for a
    // placeholder. The texts have to stay as they are to match their translations.
    return QCoreApplication::translate("TrainingStudio", "The training record %1 could not be read: %2")
        .arg(QFileInfo(path).fileName(), why);
}

QString journalLeftOutText(const QString& recordPath, const QString& why)
{
    // Names the journal file rather than the record, and drops the folder, which keeps the message
    // short.
    return QCoreApplication::translate("TrainingStudio",
                                       "The training journal %1 could not be read and was left out: %2. The record is shown as it was last saved whole.")
        .arg(QFileInfo(journalPath(recordPath)).fileName(), why);
}

}
