/*
 * Runs a training plan beside a recording and shows stored runs again. begin freezes the form
 * plan, then a 100 ms tick and incoming heart rates drive phases, statistics and events until end
 * closes the run. Session time counts from the recording's start; plan time is smaller by
 * m_planOffsetMs. Changes go to disk through prepareWrite, nextWrite and finishWrite, in that
 * order, with at most one write in flight in m_write: a whole record first, then journal lines.
 * forgetRun raises m_generation, so late stop requests and exercise results of a forgotten run are
 * dropped.
 */
#include "training/StudioSession.h"

#include "common/Clock.h"
#include "common/DurableFile.h"
#include "recording/DetectorLog.h"
#include "training/BeatExport.h"
#include "training/Duration.h"
#include "training/Record.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Training {

namespace {

QString saveFailedText()
{
    return QCoreApplication::translate("TrainingStudio",
                                       "Training data could not be saved. The original recording is preserved.");
}

QString studioTitle()
{
    return QCoreApplication::translate("TrainingStudio", "Training studio");
}

int roundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

}

// Finds the place in the breathing cycle from plan time alone, so a late tick needs no catching
// up. With 6 breaths a minute, an inhale fraction of 0.4 and two holds of 1 s, the cycle is 10 s,
// the inhale 3.2 s and the exhale 4.8 s. Plan time 12000 gives r = 2 and level 0.625; 6600 gives
// out = 2.4 and level 0.5. An invalid plan is turned away before the divisions.
Breath breathingAt(const Plan& plan, qint64 planMs)
{
    if (!plan.valid())
        return {QStringLiteral("idle"), 0};
    const double cycle = 60.0 / plan.breathsPerMinute;
    const double active = cycle - plan.holdAfterInhaleSeconds - plan.holdAfterExhaleSeconds;
    const double inhale = active * plan.inhaleFraction;
    const double exhale = active * (1 - plan.inhaleFraction);
    // fmod keeps the sign of its first argument, so a negative time is raised to 0 first.
    const double r = std::fmod(static_cast<double>(std::max<qint64>(planMs, 0)) / 1000.0, cycle);
    if (r < inhale)
        return {QStringLiteral("inhale"), r / inhale};
    if (r - inhale < plan.holdAfterInhaleSeconds)
        return {QStringLiteral("hold_in"), 1};
    const double out = r - inhale - plan.holdAfterInhaleSeconds;
    if (out < exhale)
        return {QStringLiteral("exhale"), 1 - out / exhale};
    return {QStringLiteral("hold_out"), 0};
}

StudioSession::StudioSession(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
    utcNowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    m_tick.setInterval(100);
    connect(&m_tick, &QTimer::timeout, this, &StudioSession::refresh);
    m_tick.start();
    setMode(false, false);
}

// Lets a write in flight finish before the members go. Its result is not taken, so no warning
// callback runs from here.
StudioSession::~StudioSession()
{
    if (m_write.valid())
        m_write.wait();
}

void StudioSession::notify()
{
    if (changed)
        changed();
}

void StudioSession::setFormPlan(const Plan& plan, bool audioCues)
{
    m_formPlan = plan;
    m_audioCues = audioCues;
}

// Session time: the clock since the plan's start plus the offset at which the plan began in the
// recording. With an offset of 1500, a clock 2000 ms past the start gives 3500. A clock behind the
// start counts as 0, so the result is not below the offset.
qint64 StudioSession::sessionNowMs() const
{
    return std::max<qint64>(m_clock.NowMs() - m_planClockStart, 0) + m_planOffsetMs;
}

// Start of a phase in plan time; callers add m_planOffsetMs for session time. Any code other than
// the three phases gives the end of the plan, which is what "completed" relies on.
qint64 StudioSession::phaseStart(const QString& phase) const
{
    if (phase == QLatin1String("baseline"))
        return 0;
    if (phase == QLatin1String("training"))
        return m_plan.trainingStartMs();
    if (phase == QLatin1String("recovery"))
        return m_plan.recoveryStartMs();
    return m_plan.totalMs();
}

QString StudioSession::phaseText(const QString& code)
{
    if (code.startsWith(QLatin1String("workshop_")))
        return WorkshopRunner::actionText(code);
    if (code == QLatin1String("task_completed"))
        return QCoreApplication::translate("TrainingStudio", "Attention exercise results");
    if (code == QLatin1String("signal_excluded"))
        return QCoreApplication::translate("TrainingStudio", "Signal quality warning");
    if (code == QLatin1String("signal_restored"))
        return QCoreApplication::translate("TrainingStudio", "HR input restored");
    if (code == QLatin1String("baseline"))
        return QCoreApplication::translate("TrainingStudio", "Baseline");
    if (code == QLatin1String("training"))
        return QCoreApplication::translate("TrainingStudio", "Training");
    if (code == QLatin1String("recovery"))
        return QCoreApplication::translate("TrainingStudio", "Recovery");
    if (code == QLatin1String("completed"))
        return QCoreApplication::translate("TrainingStudio", "Completed");
    return QCoreApplication::translate("TrainingStudio", "Idle");
}

// Ends the run and forgets it: a stop still queued for it is dropped by the
// new generation.
void StudioSession::forgetRun()
{
    // The order matters: end still needs the record and its path to store the stop, and the wait
    // lets the closing rewrite finish before the path and the digest it continues are dropped.
    end();
    collectWrite(true);
    m_writeDue = false;
    forgetWritten();
    m_sessionId = 0;
    ++m_generation;
    m_timeMap = {};
    m_reviewTimeMap = {};
    m_liveRecord = {};
    m_reviewRecord = {};
    m_reviewError.clear();
    m_recordPath.clear();
    m_events = {};
    m_stats.clear();
    m_items.clear();
    m_lastHr = -1;
    m_lastFreshMs = -1;
}

void StudioSession::clearSession()
{
    forgetRun();
    if (patientDisplay)
        patientDisplay(PatientStep::Clear);
    setMode(false, false);
    refresh();
}

// A plan that is switched off passes whatever its values are, since begin will not run it.
bool StudioSession::validatePlan()
{
    if (!m_formPlan.enabled || m_formPlan.valid())
        return true;
    if (warn)
        warn(studioTitle(), QCoreApplication::translate("TrainingStudio", "Choose different starting and target HR values, a total duration below 24 hours, and holds shorter than the breathing cycle."));
    return false;
}

void StudioSession::begin(const QString& dir, int sessionId, qint64 sessionStartUtcMs)
{
    if (saveSettings)
        saveSettings();
    // This leaves m_recordPath empty, and persist and persistLater write nothing without a path.
    // The early returns below therefore give a recording that goes on without any training file.
    forgetRun();
    m_recovery = {};
    m_lastPhase.clear();
    m_lastBreathState.clear();
    m_accruedUntilMs = -1;
    m_saveFailed = false;
    m_hrInputState = 0;
    m_plan = m_formPlan;
    // Locks the form before the checks, so a recording that gets no plan still counts as active.
    // The later setMode passes false for recording, but by then m_planRunning keeps
    // m_recordingActive true.
    setMode(false, true);
    if (!m_plan.enabled || sessionId < 1 || !m_plan.valid()) {
        notify();
        return;
    }
    const QString path = QDir(dir).filePath(recordFileName(sessionId));
    // A record at this id belongs to another recording (a reused id, a
    // restored workspace): it is never replaced, and nothing of this
    // recording is written, so a retried stop cannot overwrite it either.
    if (DurableFile::present(path)) {
        m_saveFailed = true;
        if (warn)
            warn(studioTitle(), saveFailedText());
        notify();
        return;
    }
    m_recordPath = path;
    m_liveRecord.insert(QStringLiteral("statistics_method"), QStringLiteral("quality_gated_hr_coverage_v2"));
    m_liveRecord.insert(QStringLiteral("audio_cues"), m_audioCues);
    m_liveRecord.insert(QStringLiteral("schema_version"), 1);
    m_liveRecord.insert(QStringLiteral("session_id"), sessionId);
    m_liveRecord.insert(QStringLiteral("started_utc_ms"), static_cast<double>(sessionStartUtcMs));
    m_liveRecord.insert(QStringLiteral("plan"), m_plan.json());
    m_liveRecord.insert(QStringLiteral("status"), QStringLiteral("recording"));
    m_planRunning = true;
    m_planClockStart = m_clock.NowMs();
    // UTC is read once, to place the plan in the recording; after this, times are counted on
    // m_clock. A recording begun at 1000000 with UTC now 1000750 gives 750, and a start that lies
    // in the future gives 0.
    const qint64 offset = (utcNowMs ? utcNowMs() : QDateTime::currentMSecsSinceEpoch()) - sessionStartUtcMs;
    m_planOffsetMs = offset < 1 ? 0 : offset;
    m_liveRecord.insert(QStringLiteral("plan_started_offset_ms"), static_cast<double>(m_planOffsetMs));
    setMode(false, false);
    // refresh adds the first phase event and starts a write on a thread; persist then waits for
    // that one and stores what is left. begin thus returns with the outcome of the first save
    // known.
    refresh();
    persist();
}

// Adds the time since the last call to the statistics, at the last usable heart rate. A beat
// vouches for 3000 ms at most: after one at 10000, a tick at 10100 credits 100 ms, and without
// further beats credit stops at 13000. m_accruedUntilMs moves along, so no stretch is counted
// twice. The stored times are session times, while accrue gets plan times.
void StudioSession::credit(qint64 now)
{
    if (m_lastFreshMs < 0 || m_accruedUntilMs < 0)
        return;
    const qint64 to = std::min(now, m_lastFreshMs + 3000);
    if (m_accruedUntilMs >= to)
        return;
    accrue(m_plan, m_stats, std::max<qint64>(m_accruedUntilMs - m_planOffsetMs, 0),
           std::max<qint64>(to - m_planOffsetMs, 0), m_lastHr);
    m_accruedUntilMs = to;
}

void StudioSession::acceptHr(double hr, int quality, bool flagged, const QString& sensorModel)
{
    if (!m_planRunning)
        return;
    const qint64 now = sessionNowMs();
    // The time up to this beat belongs to the previous heart rate, so it is credited before
    // m_lastHr changes.
    credit(now);
    // The kinds are 0 for no usable value, 1 for flagged, 2 for quality below the sensor's
    // threshold and 3 for usable. The first match wins: a flagged beat of 19 is kind 0, and a
    // flagged one of 70 is kind 1 however good its quality. m_hrInputState keeps the last kind,
    // from which refresh picks its label.
    int kind;
    if (quality < 0 || !std::isfinite(hr) || hr < 20 || hr > 250)
        kind = 0;
    else if (flagged)
        kind = 1;
    else
        kind = quality >= qualityThreshold(sensorModel) ? 3 : 2;
    const qint64 planMs = std::max<qint64>(now - m_planOffsetMs, 0);
    // Unusable beats are passed on too, because they must break a run of beats at the target.
    m_recovery.accept(m_plan, planMs, hr, kind == 3);
    if (m_workshop && m_workshop->active())
        m_workshop->observations().accept(m_workshop->elapsedMs(), hr, kind == 3);
    if (kind == 3) {
        // State 0 is also the state begin sets, so the first usable beat of a run logs no
        // restoration.
        if (m_hrInputState == 1 || m_hrInputState == 2)
            addEvent(now, QStringLiteral("signal_restored"), QString());
        m_hrInputState = 3;
        m_lastHr = hr;
        m_lastFreshMs = now;
        m_accruedUntilMs = now;
        m_liveRecord.insert(QStringLiteral("hr_input_model"), sensorModel);
        countBeat(m_plan, m_stats, planMs, hr);
        return;
    }
    // Without a fresh beat credit adds nothing, so the time from an excluded beat to the next
    // usable one stays out of the statistics.
    m_lastFreshMs = -1;
    m_accruedUntilMs = -1;
    const double excluded = m_liveRecord.value(QStringLiteral("excluded_hr_samples")).toDouble(0);
    m_liveRecord.insert(QStringLiteral("excluded_hr_samples"), excluded + 1);
    // Only a change of kind is logged: after a usable beat, kinds 2, 2, 1 give two events but
    // three excluded samples.
    if (kind != m_hrInputState)
        addEvent(now, QStringLiteral("signal_excluded"), QString());
    m_hrInputState = kind;
}

void StudioSession::setMode(bool reviewing, bool recording)
{
    m_recordingActive = recording || m_planRunning;
    m_view.exportBeatsEnabled = reviewing;
    m_view.workshopTabEnabled = !reviewing;
    // Leaving a review gives the operator's own plan back to the form. This compares the new mode
    // with the old m_reviewing, so it has to come before that member is set.
    if (!reviewing && m_reviewing && m_deferredHeld) {
        m_formPlan = m_deferredPlan;
        m_audioCues = m_deferredAudioCues;
        m_deferredHeld = false;
        if (applyPlan)
            applyPlan(m_formPlan, m_audioCues);
    }
    m_reviewing = reviewing;
    m_view.sessionToolsCurrent = reviewing;
    if (!reviewing)
        m_view.planTabEnabled = true;
    m_view.formEnabled = !m_planRunning && !reviewing && !recording;
    m_view.eventEntryEnabled = m_planRunning;
    m_view.attentionEnabled = m_planRunning && !reviewing;
    if (m_workshop)
        m_workshop->setSession(m_planRunning && !reviewing, reviewing || m_recordingActive);
    notify();
}

void StudioSession::loadReview(const QString& dir, int sessionId)
{
    // Keeps the form's plan only when entering review. When one review follows another, m_formPlan
    // already holds a stored plan, which must not take the place of the operator's.
    if (!m_reviewing && !m_deferredHeld) {
        m_deferredPlan = m_formPlan;
        m_deferredAudioCues = m_audioCues;
        m_deferredHeld = true;
    }
    end();
    // the rewrite at the end of the plan may still be replacing this record
    collectWrite(true);
    forgetWritten();
    m_sessionId = sessionId;
    setMode(true, false);
    m_view.planTabEnabled = false;
    m_reviewTimeMap = {};
    m_recordPath.clear();
    m_items.clear();
    m_reviewRecord = {};
    // With the live record empty its session id reads as 0, so storeExerciseResult turns away
    // results of the run that ended here.
    m_liveRecord = {};
    m_events = {};
    m_stats.clear();

    m_reviewError.clear();
    QJsonObject record;
    const QString path = QDir(dir).filePath(recordFileName(sessionId));
    // A record that is there but refused is said as such: the operator must
    // not take a damaged file for a session recorded without a plan.
    if (sessionId >= 1 && DurableFile::present(path)) {
        bool loaded = false;
        QString error;
        QString journalProblem;
        // The lambda fills local variables by reference and they are read right after the call, so
        // runRead must not return before it has run.
        const auto read = [&] { loaded = loadRecord(path, sessionId, record, &error, &journalProblem); };
        if (runRead)
            runRead(read);
        else
            read();
        if (loaded)
            m_reviewRecord = record;
        else
            m_reviewError = recordUnreadableText(path, error);
        if (loaded && !journalProblem.isEmpty())
            m_reviewError = journalLeftOutText(path, journalProblem);
    }
    if (!m_reviewRecord.isEmpty()) {
        Plan plan;
        if (Plan::read(m_reviewRecord.value(QStringLiteral("plan")).toObject(), plan)) {
            m_formPlan = plan;
            m_audioCues = m_reviewRecord.value(QStringLiteral("audio_cues")).toBool();
            if (applyPlan)
                applyPlan(m_formPlan, m_audioCues);
            m_view.planTabEnabled = true;
        }
        m_reviewTimeMap = Timeline::read(m_reviewRecord.value(QStringLiteral("time_map")).toArray());
        for (const QJsonValue& value : m_reviewRecord.value(QStringLiteral("events")).toArray()) {
            const QJsonObject event = value.toObject();
            // The default of -1 drops an event without a numeric time, and times above 24 hours
            // are dropped too. The sample limit below is the largest int, because seekEvent hands
            // the sample on as one.
            const double ms = event.value(QStringLiteral("elapsed_ms")).toDouble(-1);
            if (!std::isfinite(ms) || ms < 0 || ms > 86400000)
                continue;
            if (event.contains(QStringLiteral("sample_index"))) {
                const QJsonValue sample = event.value(QStringLiteral("sample_index"));
                if (!sample.isDouble() || sample.toDouble() < 0 || sample.toDouble() > 2147483647)
                    continue;
            }
            // Passes false for show, so a long event list causes one notification at the end
            // instead of one for each event.
            displayEvent(static_cast<qint64>(ms), event.value(QStringLiteral("code")).toString(),
                         event.value(QStringLiteral("text")).toString(), event, false);
        }
    }
    m_view.eventsToolTip = !m_reviewRecord.isEmpty() && m_reviewTimeMap.isEmpty()
        ? QCoreApplication::translate("TrainingStudio", "Event timing is approximate for recordings without a sample timeline.")
        : QString();
    const bool planTab = m_view.planTabEnabled;
    setMode(true, false);
    m_view.planTabEnabled = planTab;
    // An error text comes first even when a record was loaded: a journal that was left out must
    // stay visible although the rest of the review works.
    m_view.phaseLabel = !m_reviewError.isEmpty() ? m_reviewError
        : m_reviewRecord.isEmpty()                  ? QCoreApplication::translate("TrainingStudio", "No structured training data for this session.")
                                                    : QCoreApplication::translate("TrainingStudio", "Session review");
    notify();
}

// Calls sampleCount without testing it, so callers check first that it is set. A negative count is
// stored as 0.
void StudioSession::appendPoint(qint64 now)
{
    m_timeMap.append(now, std::max(sampleCount(), 0));
}

// Adds a regular point once at least 1000 ms have passed since the last one, or at once when
// forced or when the map is empty. addEvent and end add points of their own outside this rhythm,
// which also pushes back the next regular one.
void StudioSession::observeTimeline(bool force)
{
    if (!m_planRunning || !sampleCount)
        return;
    const qint64 now = sessionNowMs();
    if (!force && !m_timeMap.isEmpty() && now - m_timeMap.points().last().ms < 1000)
        return;
    appendPoint(now);
}

void StudioSession::refresh()
{
    // Takes the result of a finished write without waiting, so the tick never blocks on the disk
    // here, and a failure is reported from this thread.
    collectWrite(false);
    if (!m_planRunning) {
        m_view.inputLabel = QCoreApplication::translate("TrainingStudio", "Waiting for HR data");
        m_view.breathState.clear();
        m_view.breathValue = 0;
        m_view.breathFormat = QCoreApplication::translate("TrainingStudio", "Breathing guide");
        m_view.hrValue = 0;
        m_view.hrFormat = QCoreApplication::translate("TrainingStudio", "No current HR data");
        // During a review the label belongs to loadReview, so the tick leaves it alone.
        if (!m_reviewing) {
            if (m_recordingActive)
                m_view.phaseLabel = QCoreApplication::translate("TrainingStudio", "Recording without structured training. Stop recording to configure the training plan.");
            else if (m_formPlan.enabled)
                m_view.phaseLabel = QCoreApplication::translate("TrainingStudio", "Ready. Start a session from the main toolbar to run this plan.");
            else
                m_view.phaseLabel = QCoreApplication::translate("TrainingStudio", "Structured training is off. Enable it before recording to use the plan, feedback and workshop.");
        }
        m_view.phase.clear();
        m_view.feedbackProgress = 0;
        m_view.feedbackValid = false;
        if (patientDisplay)
            patientDisplay(PatientStep::Refresh);
        notify();
        return;
    }
    credit(sessionNowMs());
    observeTimeline(false);
    // Both times come from one clock reading and so differ by exactly m_planOffsetMs. Two readings
    // could put the phase and the event times on different sides of a boundary.
    const qint64 planMs = std::max<qint64>(m_clock.NowMs() - m_planClockStart, 0);
    const qint64 now = planMs + m_planOffsetMs;
    const QString phase = phaseAt(m_plan, planMs);

    // A late tick announces every boundary it passed, each at its own time.
    static const char* const keys[] = {"baseline", "training", "recovery", "completed"};
    bool announced = false;
    // Walks the phases in order and stops at the first one still ahead. With training at 60000,
    // recovery at 360000 and "baseline" announced last, a tick at plan time 361000 logs training
    // at 60000 and recovery at 360000, each plus the offset. Comparing starts with m_lastPhase
    // keeps later ticks from logging them again.
    for (const char* key : keys) {
        const QString name = QString::fromLatin1(key);
        const qint64 start = phaseStart(name);
        if (start + m_planOffsetMs > now)
            break;
        if (m_lastPhase.isEmpty() || phaseStart(m_lastPhase) < start) {
            addEvent(start + m_planOffsetMs, name, QString());
            m_lastPhase = name;
            announced = true;
        }
    }
    if (announced)
        persistLater();

    m_view.phaseLabel = phaseText(phase);
    const Breath breath = breathingAt(m_plan, planMs);
    m_view.breathState = breath.state;
    m_view.breathValue = roundHalfAway(breath.level * 100);
    m_view.breathFormat = breath.state == QLatin1String("inhale") ? QCoreApplication::translate("TrainingStudio", "Inhale")
        : breath.state == QLatin1String("exhale")                 ? QCoreApplication::translate("TrainingStudio", "Exhale")
                                                                  : QCoreApplication::translate("TrainingStudio", "Hold");
    // The last state is kept up to date in every phase, so entering training in the middle of an
    // inhale is silent and the first beep comes with the next change.
    if (breath.state != m_lastBreathState) {
        if (m_audioCues && phase == QLatin1String("training") && beep)
            beep();
        m_lastBreathState = breath.state;
    }
    // The same 3000 ms as in credit, so the display calls the input usable for as long as time is
    // being credited. At exactly 3000 ms it is stale.
    const bool fresh = m_lastFreshMs >= 0 && now - m_lastFreshMs < 3000;
    if (fresh)
        m_view.inputLabel = QCoreApplication::translate("TrainingStudio", "Usable HR input");
    else if (m_hrInputState == 2)
        m_view.inputLabel = QCoreApplication::translate("TrainingStudio", "Check sensor contact");
    else if (m_hrInputState == 1)
        m_view.inputLabel = QCoreApplication::translate("TrainingStudio", "Flagged beat excluded");
    else
        m_view.inputLabel = QCoreApplication::translate("TrainingStudio", "Waiting for HR data");
    m_view.hrValue = fresh ? roundHalfAway(targetProgress(m_plan, m_lastHr)) : 0;
    m_view.hrFormat = fresh ? QCoreApplication::translate("TrainingStudio", "HR target progress: %1%").arg(m_view.hrValue) : QCoreApplication::translate("TrainingStudio", "No current HR data");
    m_view.phase = phase;
    // Unlike hrValue, which drops to 0 with stale input, this keeps the progress of the last
    // usable beat and leaves it to feedbackValid to say whether it is current. Before the first
    // usable beat it is -1.
    m_view.feedbackProgress = m_lastHr >= 0 ? targetProgress(m_plan, m_lastHr) : -1;
    m_view.feedbackValid = fresh;
    if (patientDisplay)
        patientDisplay(PatientStep::Refresh);

    // Saves about every five seconds, or on the next tick when a change arrived during an earlier
    // write. The plan is tested again because the callbacks above may have ended it.
    if (m_planRunning && (now - m_lastPersistMs >= 5000 || m_writeDue))
        persistLater();
    if (phase == QLatin1String("completed")) {
        // The stop is posted to the event loop, so the recording is not stopped from inside this
        // tick. The generation is noted now: if the run is forgotten before the request arrives, a
        // newer recording is not stopped in its place.
        const qint64 generation = m_generation;
        end();
        if (requestStop) {
            QTimer::singleShot(0, this, [this, generation] {
                if (m_generation == generation && requestStop)
                    requestStop();
            });
        }
    }
    notify();
}

void StudioSession::addEvent(qint64 sessionMs, const QString& code, const QString& text)
{
    // The point is added before the event is built, so recordEvent has a current end to
    // interpolate towards. A boundary at 60000 noticed at 60100 then falls between two points
    // instead of after the last. Saving is left to the callers.
    if (m_planRunning && sampleCount)
        appendPoint(sessionNowMs());
    const QJsonObject event = recordEvent(sessionMs, code, text, m_timeMap);
    m_events.append(event);
    displayEvent(sessionMs, code, text, event);
}

void StudioSession::displayEvent(qint64 sessionMs, const QString& code, const QString& text, const QJsonObject& event,
                                 bool show)
{
    // Notes and step titles are stored as typed or imported; shown, they
    // must not reorder the time before them.
    QString label;
    if (code == QLatin1String("note"))
        label = VisibleText(text);
    else if (code.startsWith(QLatin1String("workshop_")))
        label = phaseText(code) + QStringLiteral(": ") + VisibleText(text);
    else
        label = phaseText(code);
    // The time is cut to whole seconds for the list; the event object goes with it, so seekEvent
    // still has the exact milliseconds.
    m_items.append({QStringLiteral("%1  %2").arg(duration(std::max<qint64>(sessionMs, 0) / 1000), label), event});
    if (show)
        notify();
}

bool StudioSession::addNote(const QString& text)
{
    if (!m_planRunning)
        return false;
    const QString note = text.trimmed();
    if (note.isEmpty())
        return false;
    addEvent(sessionNowMs(), QStringLiteral("note"), note);
    // The operator's click does not wait for the write either.
    persistLater();
    return true;
}

void StudioSession::seekEvent(const QJsonObject& event)
{
    if (!m_reviewing || m_reviewRecord.isEmpty() || !seekReview)
        return;
    const qint64 ms = static_cast<qint64>(event.value(QStringLiteral("elapsed_ms")).toDouble(0));
    // Takes the most exact source there is: the event's own sample, then the stored time map, then
    // an assumed 60 samples a second, where 2500 ms gives sample 150. The estimate is capped at
    // the largest int for the cast below.
    qint64 sample;
    if (event.contains(QStringLiteral("sample_index")))
        sample = event.value(QStringLiteral("sample_index")).toInteger();
    else if (!m_reviewTimeMap.isEmpty())
        sample = m_reviewTimeMap.sampleAt(ms);
    else
        sample = std::min<qint64>(std::max<qint64>(ms, 0) * 60 / 1000, 2147483647);
    seekReview(m_reviewRecord.value(QStringLiteral("session_id")).toInt(0), ms, static_cast<int>(sample));
}

// Saves on the calling thread and returns whether the record is stored. The write in flight is
// collected first, because its outcome decides whether the next one may be a journal line or must
// be whole.
bool StudioSession::persist()
{
    collectWrite(true);
    m_writeDue = false;
    if (m_recordPath.isEmpty())
        return false;
    prepareWrite();
    const auto write = nextWrite();
    finishWrite(write ? write() : WriteResult{});
    return !m_saveFailed;
}

// Starts a save on a thread unless one is running. In that case m_writeDue is set, so many
// requests during one write become a single later one, which refresh or waitForWrite starts.
void StudioSession::persistLater()
{
    collectWrite(false);
    if (m_recordPath.isEmpty())
        return;
    if (m_write.valid()) {
        m_writeDue = true;
        return;
    }
    m_writeDue = false;
    prepareWrite();
    if (const auto write = nextWrite())
        m_write = std::async(std::launch::async, write);
}

// Brings state kept outside the record into it, so it must run before nextWrite compares the
// record with what was written. The time map is not among it: nextWrite handles its points apart.
void StudioSession::prepareWrite()
{
    m_lastPersistMs = sessionNowMs();
    if (m_workshop && m_workshop->active())
        updateWorkshopSnapshot();
    m_liveRecord.insert(QStringLiteral("recovery_observation"), m_recovery.json(m_plan));
    m_liveRecord.insert(QStringLiteral("events"), m_events);
    m_liveRecord.insert(QStringLiteral("phase_statistics"), phaseStatisticsJson(m_stats));
}

// The write that brings the files up to the record in memory, to run on any
// thread; empty when they hold it already. What it writes counts as written
// from now on: a failure makes the next write whole.
std::function<StudioSession::WriteResult()> StudioSession::nextWrite()
{
    const QString path = m_recordPath;
    const QList<Timeline::Point>& points = m_timeMap.points();
    // Notes what has been handed over for writing. Events and points only need their counts here,
    // plus the last point, which shows later whether the map was rewritten.
    const auto markWritten = [this, &points] {
        m_written = m_liveRecord;
        m_written.remove(QStringLiteral("events"));
        m_written.remove(QStringLiteral("time_map"));
        m_writtenEvents = m_events.size();
        m_writtenPoints = points.size();
        m_writtenLast = points.isEmpty() ? Timeline::Point{} : points.last();
    };
    const auto whole = [&] {
        markWritten();
        // Copies share their data with the originals until either changes,
        // so the thread works on the record as it is now.
        return std::function<WriteResult()>([record = m_liveRecord, map = m_timeMap, path]() mutable {
            record.insert(QStringLiteral("time_map"), map.json());
            WriteResult result;
            result.whole = true;
            result.ok = writeRecordWhole(path, record, &result.base);
            return result;
        });
    };
    // An empty base means there is no record text a journal could continue: at the first write of
    // a run and after a failed one.
    if (m_base.isEmpty())
        return whole();
    QJsonObject change;
    QJsonObject set;
    // Collects the members that are new or differ from the last write; a new key counts as
    // different, since its old value is undefined. Events and the time map grow all the time and
    // are sent as additions below.
    for (auto it = m_liveRecord.begin(); it != m_liveRecord.end(); ++it) {
        if (it.key() != QLatin1String("events") && it.key() != QLatin1String("time_map")
            && m_written.value(it.key()) != it.value())
            set.insert(it.key(), it.value());
    }
    if (!set.isEmpty())
        change.insert(QStringLiteral("set"), set);
    // With 5 events written and 7 held, the line carries events_from 5 and the last two.
    if (m_writtenEvents < m_events.size()) {
        QJsonArray added;
        for (qsizetype i = m_writtenEvents; i < m_events.size(); ++i)
            added.append(m_events.at(i));
        change.insert(QStringLiteral("events_from"), double(m_writtenEvents));
        change.insert(QStringLiteral("events"), added);
    }
    // Thinning rewrites the map; the journal then carries all of it.
    qsizetype from = m_writtenPoints;
    // Checks that the points already written are still the start of the map: with 100 written, the
    // map must hold at least 100 and its hundredth must equal the one noted. Otherwise the line
    // starts from point 0.
    if (from > points.size() || (from > 0 && points.at(from - 1) != m_writtenLast))
        from = 0;
    if (from < points.size()) {
        QJsonArray added;
        for (qsizetype i = from; i < points.size(); ++i)
            added.append(QJsonObject{{QStringLiteral("ms"), double(points.at(i).ms)},
                                     {QStringLiteral("sample"), points.at(i).sample}});
        change.insert(QStringLiteral("points_from"), double(from));
        change.insert(QStringLiteral("points"), added);
    }
    if (change.isEmpty()) {
        markWritten();
        return {};
    }
    const bool fresh = m_journalFresh;
    // Readers leave out a journal past its bounds, so the record is written
    // whole, and the journal starts over, before this one would reach them.
    const qint64 headBytes = qint64(sizeof("{\"base\":\"\"}\n") - 1) + 64;
    const qint64 lines = (fresh ? 1 : m_journalLines) + 1;
    const qint64 bytes = (fresh ? headBytes : m_journalBytes) + QJsonDocument(change).toJson(QJsonDocument::Compact).size() + 1;
    if (lines > maxJournalLines || bytes > maxJournalBytes)
        return whole();
    // The counters move on before the outcome is known. A failure clears m_base, and the whole
    // write that follows starts a fresh journal, so they are not used after a failed line.
    markWritten();
    m_journalLines = lines;
    m_journalBytes = bytes;
    m_journalFresh = false;
    // The thread gets copies of all it needs and does not touch the session's members.
    return [path, base = m_base, fresh, change] {
        WriteResult result;
        result.ok = appendJournal(path, base, fresh, change);
        return result;
    };
}

void StudioSession::finishWrite(const WriteResult& result)
{
    // After a whole write the next journal line must name the new text, so the digest is taken
    // over and the journal starts afresh. This holds for the rewrite at the end too: an exercise
    // result stored later continues the rewritten record.
    if (result.ok && (result.whole || result.compaction)) {
        m_base = result.base;
        m_journalFresh = true;
    }
    // A failed rewrite at the end leaves the record and its journal as they
    // were, which together hold the whole run.
    if (result.compaction)
        return;
    if (result.ok) {
        // A success also clears the mark that silences warnSaveFailed, so a later failure is
        // reported again.
        m_saveFailed = false;
        return;
    }
    // Without a base the next save writes the record whole, which also brings in the changes the
    // failed write had counted as written.
    m_base.clear();
    warnSaveFailed();
}

void StudioSession::forgetWritten()
{
    m_written = {};
    m_writtenEvents = 0;
    m_writtenPoints = 0;
    m_writtenLast = {};
    m_base.clear();
    m_journalFresh = true;
}

// Takes the result of the write in flight, at once or only if it is ready. get leaves m_write
// invalid, which is what lets persistLater start the next one.
void StudioSession::collectWrite(bool wait)
{
    if (!m_write.valid())
        return;
    if (!wait && m_write.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    m_compacting = false;
    finishWrite(m_write.get());
}

// Changes that arrived during the first write get one more round, so they are on disk too, or
// their failure is known, when this returns.
void StudioSession::waitForWrite()
{
    collectWrite(true);
    if (m_writeDue) {
        persistLater();
        collectWrite(true);
    }
}

void StudioSession::warnSaveFailed()
{
    if (m_saveFailed)
        return;
    m_saveFailed = true;
    if (warn)
        warn(studioTitle(), saveFailedText());
}

void StudioSession::end()
{
    // The run ends first, while the plan still runs, so its stop is stored.
    if (m_workshop)
        m_workshop->endRun();
    if (patientDisplay)
        patientDisplay(PatientStep::End);
    if (endExercise)
        endExercise();
    // The three steps above run even without a plan, so they must bear being called again for a
    // run that is already over.
    if (!m_planRunning)
        return;
    // Read after the workshop run has ended. The last stretch is credited and the last point added
    // while the plan still counts as running, so the closing record covers the run up to this
    // moment.
    const qint64 now = sessionNowMs();
    credit(now);
    if (sampleCount)
        appendPoint(now);
    m_planRunning = false;
    m_liveRecord.insert(QStringLiteral("ended_elapsed_ms"), static_cast<double>(now));
    m_liveRecord.insert(QStringLiteral("status"), QStringLiteral("stopped"));
    // The end waits only for the journal line; the record is rewritten whole
    // once, on a thread, which a later write or review waits for.
    if (persist() && !m_journalFresh && !m_write.valid()) {
        m_compacting = true;
        m_write = std::async(std::launch::async, [record = m_liveRecord, map = m_timeMap, path = m_recordPath]() mutable {
            record.insert(QStringLiteral("time_map"), map.json());
            WriteResult result;
            result.compaction = true;
            result.ok = writeRecordWhole(path, record, &result.base);
            return result;
        });
    }
    setMode(false, false);
    // With m_planRunning false this takes the idle branch, so it cannot announce phases or end the
    // run a second time.
    refresh();
}

std::function<void(const QJsonObject&)> StudioSession::exerciseResultHook()
{
    // Both values are noted when the exercise opens. storeExerciseResult compares them with the
    // current ones, so a window left open from an earlier recording cannot add to a later record.
    const qint64 generation = m_generation;
    const int sessionId = m_liveRecord.value(QStringLiteral("session_id")).toInt(0);
    // The window may outlive this object.
    return [session = QPointer<StudioSession>(this), generation, sessionId](const QJsonObject& result) {
        if (session)
            session->storeExerciseResult(generation, sessionId, result);
    };
}

// Also takes a result after the plan has ended, as long as its record is still in memory. The
// session id and end time are set here and replace whatever the result brought along.
bool StudioSession::storeExerciseResult(qint64 generation, int sessionId, QJsonObject result)
{
    if (sessionId < 1 || generation != m_generation
        || sessionId != m_liveRecord.value(QStringLiteral("session_id")).toInt(0))
        return false;
    const qint64 now = sessionNowMs();
    result.insert(QStringLiteral("session_id"), sessionId);
    result.insert(QStringLiteral("ended_elapsed_ms"), static_cast<double>(now));
    QJsonArray tasks = m_liveRecord.value(QStringLiteral("attention_tasks")).toArray();
    tasks.append(result);
    m_liveRecord.insert(QStringLiteral("attention_tasks"), tasks);
    addEvent(now, QStringLiteral("task_completed"), QString());
    persist();
    return true;
}

// Ends the run and returns whether the stop may go on as far as training data is concerned. After
// a failed save it tries once more, writing the record whole because m_base is empty. Without a
// record path there is nothing to retry and the answer is true.
bool StudioSession::endForStop()
{
    end();
    // A journal line still in flight decides whether the retry is due; the
    // rewrite at the end changes nothing a retry could mend.
    if (!m_compacting)
        collectWrite(true);
    if (!m_saveFailed || m_recordPath.isEmpty())
        return true;
    return persist();
}

void StudioSession::setWorkshop(WorkshopRunner* runner)
{
    m_workshop = runner;
    if (m_workshop)
        m_workshop->setSession(m_planRunning && !m_reviewing, m_reviewing || m_recordingActive);
}

// The run's record replaces its earlier snapshot, keeping the session time
// at which the run was first stored (its start).
void StudioSession::updateWorkshopSnapshot()
{
    if (!m_workshop)
        return;
    QJsonObject run = m_workshop->result();
    const QString id = run.value(QStringLiteral("run_id")).toString();
    if (id.isEmpty())
        return;
    QJsonArray runs = m_liveRecord.value(QStringLiteral("workshop_runs")).toArray();
    qsizetype found = -1;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (runs.at(i).toObject().value(QStringLiteral("run_id")).toString() == id) {
            found = i;
            break;
        }
    }
    if (found >= 0) {
        // Puts the first start time back into the new snapshot, so repeated saves do not move the
        // run's start.
        run.insert(QStringLiteral("started_session_elapsed_ms"), runs.at(found).toObject().value(QStringLiteral("started_session_elapsed_ms")));
        runs.replace(found, run);
    } else {
        run.insert(QStringLiteral("started_session_elapsed_ms"), static_cast<double>(sessionNowMs()));
        runs.append(run);
    }
    m_liveRecord.insert(QStringLiteral("workshop_runs"), runs);
}

bool StudioSession::workshopTransition(const QString& action, const QString& stepTitle)
{
    if (!m_planRunning)
        return false;
    // prepareWrite takes a snapshot only while the run is active, so the state after a transition
    // that ends it enters the record here.
    updateWorkshopSnapshot();
    addEvent(sessionNowMs(), action, stepTitle);
    persist();
    return true;
}

}
