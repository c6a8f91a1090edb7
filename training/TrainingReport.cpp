/*
 * Builds the HTML report of one training record from its JSON. document wraps body, and body joins
 * blocks made by helpers that each take their own part of the record, in a fixed order from the
 * plan to the recovery observation. Reading is tolerant: a missing number counts as 0 and a
 * missing text as empty, while some lines are left out when their member is absent. Helpers return
 * either plain text or finished markup, and plain text goes through escaped once on its way into
 * the markup. Nothing is kept between calls.
 */
#include "training/TrainingReport.h"

#include "training/Duration.h"
#include "training/StudioSession.h"
#include "training/Workshop.h"
#include "training/WorkshopRunner.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>

#include <cmath>
#include <limits>

namespace Training::TrainingReport {

namespace {

constexpr double dayMs = 86400000;
// The order in which phases are printed. Walking the JSON object itself would give its sorted
// keys, with recovery before training.
const QLatin1String phaseKeys[] = {QLatin1String("baseline"), QLatin1String("training"), QLatin1String("recovery")};

// Apply exactly once to each plain text. A second pass would show the entities themselves, such as
// "&amp;lt;" where "<" was meant.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// A whole number as stored: 0 when absent, not a whole number or beyond 32 bits.
int wholeNumber(const QJsonValue& value, int fallback = 0)
{
    // The fallback lets a caller tell a missing value from a stored 0, as workshopBlock does for a
    // step index.
    return value.toInt(fallback);
}

// Six significant digits without trailing zeros, for values that may be whole or fractional: 60
// gives "60" and 5.5 gives "5.5". The decimal sign is a dot in every language.
QString general(double value)
{
    return QString::number(value, 'g', 6);
}

// Fixed to one digit after the point, so 72 gives "72.0"; used for means and for seconds derived
// from milliseconds.
QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

// Formats stored milliseconds as a duration in whole seconds. A value that is not a number, is not
// finite or is negative counts as 0.
QString msDuration(const QJsonValue& value)
{
    const double ms = value.toDouble(0);
    qint64 whole = 0;
    // The limits lie just inside the 64-bit range, because casting a double beyond it is
    // undefined. A huge value becomes the largest integer, and a hugely negative one 0, as the
    // clamp below would make it anyway.
    if (std::isfinite(ms))
        whole = ms >= 9.2e18 ? std::numeric_limits<qint64>::max() : ms <= -9.2e18 ? 0 : static_cast<qint64>(ms);
    if (whole < 0)
        whole = 0;
    // Integer division drops the started second: 61,900 ms is passed on as 61.
    return duration(whole / 1000);
}

// Takes finished markup and does not escape it, so callers must escape plain text first.
QString paragraph(const QString& text)
{
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

// Already escaped, unlike stepTitle and stepRole, so the result goes straight into the markup. The
// label comes from the same lookup the session uses for its phases.
QString phaseName(const QString& key)
{
    return escaped(StudioSession::phaseText(key));
}

// Looks up one language in an object keyed by language. There is no fall back to another language:
// a missing entry gives an empty string, and the caller decides what to show instead.
QString languageText(const QJsonValue& texts, const QString& language)
{
    return texts.toObject().value(language).toString();
}

// Prints all eight plan lines even when the plan is empty; the missing values then read as 0.
QString planBlock(const QJsonObject& plan)
{
    const auto line = [](const QString& label, const QString& value) {
        return paragraph(escaped(label) + QStringLiteral(": ") + escaped(value));
    };
    // Plan lengths are stored in seconds, the unit duration takes, so they skip the division that
    // msDuration makes.
    const auto seconds = [&plan](const char* key) {
        return duration(wholeNumber(plan.value(QLatin1String(key))));
    };
    const auto number = [&plan](const char* key) { return general(plan.value(QLatin1String(key)).toDouble(0)); };
    return line(QCoreApplication::translate("TrainingStudio", "Baseline (HH:MM:SS)"), seconds("baseline_seconds"))
        + line(QCoreApplication::translate("TrainingStudio", "Training (HH:MM:SS)"), seconds("training_seconds"))
        + line(QCoreApplication::translate("TrainingStudio", "Recovery (HH:MM:SS)"), seconds("recovery_seconds"))
        + line(QCoreApplication::translate("TrainingStudio", "Breaths per minute"), number("breaths_per_minute"))
        + line(QCoreApplication::translate("TrainingStudio", "Hold after inhale (seconds)"),
               number("hold_after_inhale_seconds"))
        + line(QCoreApplication::translate("TrainingStudio", "Hold after exhale (seconds)"),
               number("hold_after_exhale_seconds"))
        + line(QCoreApplication::translate("TrainingStudio", "Starting HR (bpm)"), number("start_hr_bpm"))
        + line(QCoreApplication::translate("TrainingStudio", "Target HR (bpm)"), number("target_hr_bpm"));
}

// Goes over the phases twice: first a heading with the mean heart rate for each of the three, then
// the details for those that have them. The short answer thus stands together ahead of the longer
// figures.
QString phaseBlocks(const QJsonObject& statistics)
{
    QString out;
    for (const QLatin1String key : phaseKeys) {
        const QJsonObject phase = statistics.value(key).toObject();
        out += QStringLiteral("<h2>") + phaseName(key) + QStringLiteral("</h2>");
        // Summary::json writes the mean only when beats were counted. Without this test a phase
        // without beats would show a mean of 0.0.
        if (phase.value(QLatin1String("sample_count")).toDouble(0) > 0)
            out += paragraph(escaped(QCoreApplication::translate("TrainingStudio", "Mean HR (bpm): %1")
                                         .arg(oneDecimal(phase.value(QLatin1String("mean_hr_bpm")).toDouble(0)))));
        else
            out += paragraph(escaped(QCoreApplication::translate("TrainingStudio", "No current HR data")));
    }
    for (const QLatin1String key : phaseKeys) {
        const QJsonObject phase = statistics.value(key).toObject();
        // Summary::json always writes this member, so it is absent when the phase got no entry at
        // all, which is the case when neither a beat nor held time was credited to it.
        if (!phase.contains(QLatin1String("fresh_hr_coverage_ms")))
            continue;
        out += QStringLiteral("<h3>") + phaseName(key) + QStringLiteral("</h3>")
            + paragraph(escaped(QCoreApplication::translate("TrainingStudio", "Fresh HR coverage (HH:MM:SS): %1")
                                    .arg(msDuration(phase.value(QLatin1String("fresh_hr_coverage_ms"))))))
            + paragraph(escaped(QCoreApplication::translate("TrainingStudio", "Time at target (HH:MM:SS): %1")
                                    .arg(msDuration(phase.value(QLatin1String("time_at_target_ms"))))))
            + paragraph(escaped(QCoreApplication::translate("TrainingStudio", "Recorded HR samples: %1")
                                    .arg(wholeNumber(phase.value(QLatin1String("sample_count"))))));
        // Depends on coverage, not on the beat count above: the two means are stored under
        // separate conditions, and either can be present without the other.
        if (phase.contains(QLatin1String("time_weighted_hr_bpm")))
            out += paragraph(escaped(QCoreApplication::translate("TrainingStudio", "Time-weighted HR (bpm): %1")
                                         .arg(oneDecimal(phase.value(QLatin1String("time_weighted_hr_bpm")).toDouble(0)))));
    }
    return out;
}

// Prints the events in stored order, without sorting them by time.
QString eventBlock(const QJsonArray& events)
{
    QString out;
    for (const QJsonValue& value : events) {
        const QJsonObject event = value.toObject();
        const QString code = event.value(QLatin1String("code")).toString();
        const QString text = event.value(QLatin1String("text")).toString();
        // A note is the operator's own text and stands alone. Other events get the label of their
        // code in front, as in "label: text".
        const QString shown =
            code == QLatin1String("note") ? text : StudioSession::phaseText(code) + QStringLiteral(": ") + text;
        out += paragraph(escaped(msDuration(event.value(QLatin1String("elapsed_ms")))) + QStringLiteral(" --- ")
                         + escaped(shown));
    }
    return out;
}

// Writes one group of paragraphs for each stored exercise result. Status and kind are each
// compared with one known value, so a missing or unknown status reads as stopped early, and a
// missing or unknown kind as the color-word task.
QString attentionBlock(const QJsonArray& tasks)
{
    QString out;
    for (const QJsonValue& value : tasks) {
        const QJsonObject task = value.toObject();
        const auto count = [&task](const char* key) { return wholeNumber(task.value(QLatin1String(key))); };
        out += paragraph(escaped(QCoreApplication::translate("AttentionTask",
                                                             "Training exercise; results depend on computer timing.")))
            + paragraph(escaped(task.value(QLatin1String("status")).toString() == QLatin1String("completed")
                                    ? QCoreApplication::translate("TrainingStudio", "Completed")
                                    : QCoreApplication::translate("TrainingStudio", "Exercise stopped early")))
            + QStringLiteral("<h2>")
            + escaped(QCoreApplication::translate("TrainingStudio", "Attention exercise results"))
            + QStringLiteral("</h2>")
            + paragraph(escaped(task.value(QLatin1String("kind")).toString() == QLatin1String("go_no_go")
                                    ? QCoreApplication::translate("AttentionTask", "Go / No-go")
                                    : QCoreApplication::translate("AttentionTask", "Color-word task")));
        out += paragraph(escaped(QCoreApplication::translate("AttentionTask", "Completed trials: %1")
                                     .arg(count("completed_trials"))))
            + paragraph(escaped(QCoreApplication::translate("AttentionTask", "Correct responses: %1")
                                    .arg(count("correct"))))
            + paragraph(escaped(QCoreApplication::translate("AttentionTask", "Missed responses: %1")
                                    .arg(count("omission"))))
            + paragraph(escaped(QCoreApplication::translate("AttentionTask", "Incorrect responses: %1")
                                    .arg(count("incorrect"))))
            + paragraph(escaped(QCoreApplication::translate("AttentionTask", "Responses to stop signals: %1")
                                    .arg(count("commission"))));
        // The line is left out when no mean was stored, since 0.0 would read as a measured
        // reaction time.
        if (task.contains(QLatin1String("mean_correct_reaction_ms")))
            out += paragraph(escaped(QCoreApplication::translate("AttentionTask", "Mean response time (ms): %1")
                                         .arg(oneDecimal(task.value(QLatin1String("mean_correct_reaction_ms")).toDouble(0)))));
    }
    return out;
}

// Returns plain text that the caller must escape. number counts from 1 and is used only when the
// step has no title in this language, so the step at index 0 becomes "Step 1" in the untranslated
// text.
QString stepTitle(const QJsonObject& step, const QString& language, int number)
{
    const QString title = languageText(step.value(QLatin1String("titles")), language);
    return title.isEmpty() ? QCoreApplication::translate("WorkshopPanel", "Step %1").arg(number) : title;
}

QString stepRole(const QJsonObject& step)
{
    // Only a role that is not a string is replaced by "custom"; an unknown string is passed on
    // unchanged.
    const QJsonValue role = step.value(QLatin1String("role"));
    return roleText(role.isString() ? role.toString() : QStringLiteral("custom"));
}

// The run's elapsed time as a bound for its visits, or -1 when it is not a
// whole number of milliseconds within a day.
qint64 runBound(const QJsonValue& value)
{
    if (!value.isDouble())
        return -1;
    const double ms = value.toDouble();
    if (!std::isfinite(ms) || ms < 0 || ms > dayMs || std::floor(ms) != ms)
        return -1;
    return static_cast<qint64>(ms);
}

// Writes each run as a heading with its status, the list of its steps and, for runs with the known
// observation method, a table of step visits. The steps come from the workshop copy stored within
// the run, and the visits refer to them by index.
QString workshopBlock(const QJsonArray& runs, const QString& language)
{
    QString out;
    for (const QJsonValue& value : runs) {
        const QJsonObject run = value.toObject();
        const QJsonObject workshop = run.value(QLatin1String("workshop")).toObject();
        const QJsonArray steps = workshop.value(QLatin1String("steps")).toArray();
        const QString status = run.value(QLatin1String("status")).toString();
        // Stays in place for any status other than the two below, a missing one included.
        QString statusText = QCoreApplication::translate("WorkshopPanel", "Workshop not finalized");
        if (status == QLatin1String("completed"))
            statusText = QCoreApplication::translate("WorkshopPanel", "Workshop completed");
        else if (status == QLatin1String("stopped"))
            statusText = QCoreApplication::translate("WorkshopPanel", "Workshop stopped");
        out += QStringLiteral("<h2>") + escaped(QCoreApplication::translate("WorkshopPanel", "Workshop"))
            + QStringLiteral(": ") + escaped(workshop.value(QLatin1String("name")).toString())
            + QStringLiteral("</h2>") + paragraph(escaped(statusText));
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps.at(i).toObject();
            out += QStringLiteral("<p><b>") + escaped(stepTitle(step, language, int(i + 1))) + QStringLiteral("</b> / ")
                + escaped(stepRole(step)) + QStringLiteral(" (")
                + escaped(duration(wholeNumber(step.value(QLatin1String("seconds"))))) + QStringLiteral(")</p>")
                + paragraph(escaped(languageText(step.value(QLatin1String("instructions")), language)));
        }
        // Visits are read only under the method whose fields the table expects. The run's heading
        // and steps are already written by now, so leaving here drops just the table.
        if (run.value(QLatin1String("observation_method")).toString() != QLatin1String("workshop_visit_hr_v1"))
            continue;
        out += QStringLiteral("<h3>")
            + escaped(QCoreApplication::translate("TrainingStudio", "Workshop step observations"))
            + QStringLiteral("</h3>")
            + paragraph(escaped(QCoreApplication::translate(
                "TrainingStudio",
                "Times describe observed step visits. Pauses are excluded from active time, and unavailable or "
                "excluded HR is omitted from coverage. A fresh HR value is held for at most three seconds. This is "
                "not a clinical stress test.")))
            + QStringLiteral("<table border='1' cellspacing='0' cellpadding='4'><thead><tr>");
        // The order must match the cells array below, because headers and cells are paired by
        // position alone.
        const QString headers[] = {
            QCoreApplication::translate("TrainingStudio", "Visit"),
            QCoreApplication::translate("TrainingStudio", "Step"),
            QCoreApplication::translate("TrainingStudio", "Active time (HH:MM:SS)"),
            QCoreApplication::translate("TrainingStudio", "Fresh HR coverage (HH:MM:SS)"),
            QCoreApplication::translate("TrainingStudio", "Time-weighted HR (bpm)"),
            QCoreApplication::translate("TrainingStudio", "Excluded samples"),
        };
        for (const QString& header : headers)
            out += QStringLiteral("<th>") + escaped(header) + QStringLiteral("</th>");
        out += QStringLiteral("</tr></thead><tbody>");
        // With -1 every visit is skipped below, which leaves a table that has its header row but
        // no body rows.
        const qint64 bound = runBound(run.value(QLatin1String("observed_run_elapsed_ms")));
        int row = 0;
        for (const QJsonValue& visitValue : run.value(QLatin1String("visits")).toArray()) {
            const QJsonObject visit = visitValue.toObject();
            // The fallback is -1 so that a visit without an index is dropped and not shown as a
            // visit to step 0.
            const int index = wholeNumber(visit.value(QLatin1String("step_index")), -1);
            // Both index limits are tested before steps.at, which must not be called outside the
            // array. The bound comes first, so validVisit never sees -1.
            if (bound < 0 || !validVisit(visit, bound) || index < 0 || index >= steps.size())
                continue;
            const QJsonObject step = steps.at(index).toObject();
            // A visit without coverage gets a text in this cell, since 0.0 would look like a
            // measured heart rate.
            const QString hr = visit.contains(QLatin1String("time_weighted_hr_bpm"))
                ? oneDecimal(visit.value(QLatin1String("time_weighted_hr_bpm")).toDouble(0))
                : QCoreApplication::translate("TrainingStudio", "Time-weighted HR unavailable");
            const QString cells[] = {
                QString::number(++row),
                stepTitle(step, language, index + 1) + QStringLiteral(" / ") + stepRole(step),
                msDuration(visit.value(QLatin1String("active_ms"))),
                msDuration(visit.value(QLatin1String("fresh_hr_coverage_ms"))),
                hr,
                QString::number(wholeNumber(visit.value(QLatin1String("excluded_hr_samples")))),
            };
            out += QStringLiteral("<tr>");
            for (const QString& text : cells)
                out += QStringLiteral("<td>") + escaped(text) + QStringLiteral("</td>");
            out += QStringLiteral("</tr>");
        }
        out += QStringLiteral("</tbody></table>");
    }
    return out;
}

QString recoveryBlock(const QJsonObject& observation)
{
    // A record without an observation gets no block at all, which differs from the sentence below
    // for an observation that was made but not confirmed.
    if (observation.isEmpty())
        return {};
    QString out = QStringLiteral("<h2>")
        + escaped(QCoreApplication::translate("TrainingStudio", "Observed recovery target hold"))
        + QStringLiteral("</h2>")
        + paragraph(escaped(QCoreApplication::translate(
            "TrainingStudio",
            "This describes eligible HR observations reaching the configured target during recovery, with gaps no "
            "longer than three seconds. It is not a clinical recovery score.")))
        + paragraph(escaped(QCoreApplication::translate("TrainingStudio", "Required hold: %1 seconds")
                                .arg(wholeNumber(observation.value(QLatin1String("required_hold_seconds"))))));
    // The two times are read only when the hold was confirmed; a missing flag counts as not
    // confirmed.
    if (observation.value(QLatin1String("confirmed")).toBool(false)) {
        out += paragraph(escaped(
            QCoreApplication::translate("TrainingStudio",
                                        "First sustained target: %1 seconds after recovery began; confirmed at %2 "
                                        "seconds.")
                .arg(oneDecimal(observation.value(QLatin1String("first_sustained_target_ms")).toDouble(0) / 1000),
                     oneDecimal(observation.value(QLatin1String("confirmation_ms")).toDouble(0) / 1000))));
    } else {
        out += paragraph(escaped(QCoreApplication::translate(
            "TrainingStudio", "A sustained target was not confirmed in the available observations.")));
    }
    return out;
}

}

// Forwards to the runner, so a role has the same name here as in the running workshop.
QString roleText(const QString& role)
{
    return WorkshopRunner::roleText(role);
}

// Uses the check that belongs to the observations themselves, so the report has no second set of
// rules to keep in step. workshopBlock passes the run's elapsed time as the bound.
bool validVisit(const QJsonObject& visit, qint64 runElapsedMs)
{
    return WorkshopObservations::validVisit(visit, runElapsedMs);
}

// Joins the blocks without html or body tags, for use inside a page of the caller's or through
// document. An empty record still gives the headings and the plan, with zeros. language selects
// stored texts such as titles and instructions; the fixed texts go through the application's
// translator.
QString body(const QJsonObject& record, const QString& language)
{
    const QJsonObject plan = record.value(QLatin1String("plan")).toObject();
    QString out = QStringLiteral("<h1>") + escaped(QCoreApplication::translate("TrainingStudio", "Training studio"))
        + QStringLiteral("</h1>")
        + paragraph(escaped(QCoreApplication::translate("TrainingStudio", "Session: %1")
                                .arg(wholeNumber(record.value(QLatin1String("session_id"))))))
        + paragraph(escaped(QCoreApplication::translate(
            "TrainingStudio",
            "HR target feedback is task progress, not a clinical score. The breathing guide does not measure "
            "breathing.")))
        + paragraph(escaped(QCoreApplication::translate("TrainingStudio", "Excluded HR samples: %1")
                                .arg(wholeNumber(record.value(QLatin1String("excluded_hr_samples"))))));
    out += planBlock(plan);
    out += phaseBlocks(record.value(QLatin1String("phase_statistics")).toObject());
    out += eventBlock(record.value(QLatin1String("events")).toArray());
    // Two levels deep, first by language and then by phase key. A language without an entry gives
    // an empty object, and the loop below then prints nothing.
    const QJsonObject instructions = plan.value(QLatin1String("instructions")).toObject().value(language).toObject();
    for (const QLatin1String key : phaseKeys) {
        const QString text = instructions.value(key).toString();
        if (!text.isEmpty())
            out += QStringLiteral("<p><b>") + phaseName(key) + QStringLiteral("</b>: ") + escaped(text)
                + QStringLiteral("</p>");
    }
    out += attentionBlock(record.value(QLatin1String("attention_tasks")).toArray());
    out += workshopBlock(record.value(QLatin1String("workshop_runs")).toArray(), language);
    out += recoveryBlock(record.value(QLatin1String("recovery_observation")).toObject());
    return out;
}

QString document(const QJsonObject& record, const QString& language, bool rightToLeft)
{
    // arg fills only the opening tag, because it is applied before the body is appended. A "%1" in
    // a note or a title therefore stays as written.
    return QStringLiteral("<html dir='%1'><body>").arg(rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"))
        + body(record, language) + QStringLiteral("</body></html>");
}

}
