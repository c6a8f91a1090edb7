/*
 * Runs a workshop through its steps on a clock counted from the start of the run, and reports
 * progress through optional callbacks. A timer moves on when a step's length has passed; manual
 * moves go through the same showCurrent(), which closes one visit and opens the next. Pausing
 * freezes the step time while the run clock goes on. Callbacks fire in the middle of these
 * sequences and can end the run, so m_active is tested again after some of them.
 */
#include "training/WorkshopRunner.h"

#include "common/Clock.h"
#include "recording/DetectorLog.h"
#include "training/Duration.h"

#include <QCoreApplication>
#include <QUuid>

#include <algorithm>

namespace Training {

WorkshopRunner::WorkshopRunner(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
    // The timer runs for the whole life of the object; tick() returns at once when no run is
    // active.
    m_tick.setInterval(100);
    connect(&m_tick, &QTimer::timeout, this, &WorkshopRunner::tick);
    m_tick.start();
}

WorkshopRunner::~WorkshopRunner() = default;

void WorkshopRunner::notify()
{
    if (changed)
        changed();
}

qint64 WorkshopRunner::elapsedMs() const
{
    return m_clockStarted ? std::max<qint64>(m_clock.NowMs() - m_clockOrigin, 0) : 0;
}

QString WorkshopRunner::currentLanguage() const
{
    const QString code = language ? language() : QString();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString WorkshopRunner::actionText(const QString& action)
{
    if (action == QLatin1String("workshop_started"))
        return QCoreApplication::translate("WorkshopPanel", "Workshop started");
    if (action == QLatin1String("workshop_step"))
        return QCoreApplication::translate("WorkshopPanel", "Workshop step");
    if (action == QLatin1String("workshop_paused"))
        return QCoreApplication::translate("WorkshopPanel", "Workshop paused");
    if (action == QLatin1String("workshop_resumed"))
        return QCoreApplication::translate("WorkshopPanel", "Workshop resumed");
    if (action == QLatin1String("workshop_completed"))
        return QCoreApplication::translate("WorkshopPanel", "Workshop completed");
    return QCoreApplication::translate("WorkshopPanel", "Workshop stopped");
}

QString WorkshopRunner::roleText(const QString& role)
{
    if (role == QLatin1String("baseline"))
        return QCoreApplication::translate("WorkshopPanel", "Baseline");
    if (role == QLatin1String("challenge"))
        return QCoreApplication::translate("WorkshopPanel", "Challenge");
    if (role == QLatin1String("recovery"))
        return QCoreApplication::translate("WorkshopPanel", "Recovery");
    return QCoreApplication::translate("WorkshopPanel", "Custom");
}

QString WorkshopRunner::stepTitle(const WorkshopStep& step, int index) const
{
    const QJsonValue title = step.titles.value(currentLanguage());
    if (title.isString() && !title.toString().isEmpty())
        return title.toString();
    return QCoreApplication::translate("WorkshopPanel", "Step %1").arg(index + 1);
}

QString WorkshopRunner::shownStepTitle(const WorkshopStep& step, int index) const
{
    return VisibleText(stepTitle(step, index));
}

// The callback gets the stored title, not the VisibleText form. After the last step m_current
// equals the step count, so the title is then empty.
void WorkshopRunner::record(const QString& action)
{
    m_transitions.append(QJsonObject{{QStringLiteral("action"), action},
                                     {QStringLiteral("step"), m_current},
                                     {QStringLiteral("workshop_elapsed_ms"), elapsedMs()}});
    if (transitionRecorded) {
        const bool onStep = m_current >= 0 && m_current < stepCount();
        transitionRecorded(action, onStep ? stepTitle(m_snapshot.steps.at(m_current), m_current) : QString());
    }
}

void WorkshopRunner::setSession(bool active, bool locked)
{
    if (!active)
        endRun();
    m_sessionActive = active;
    m_locked = locked;
    notify();
}

// Refuses without a session, during another run or with no steps, and then leaves the last result
// untouched. Otherwise the state of the previous run is replaced before the first record(), which
// reads the clock, the step and the snapshot.
bool WorkshopRunner::start(const Workshop& workshop)
{
    if (!m_sessionActive || m_active || workshop.steps.isEmpty())
        return false;
    m_observations = {};
    m_snapshot = workshop;
    m_runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_completed = false;
    m_transitions = {};
    m_clockOrigin = m_clock.NowMs();
    m_clockStarted = true;
    m_current = 0;
    m_paused = false;
    m_active = true;
    m_stepStart = 0;
    m_pausedStepTime = 0;
    record(QStringLiteral("workshop_started"));
    // The callback inside record() can already have ended the run, and then no step may be shown.
    if (!m_active) {
        notify();
        return false;
    }
    showCurrent();
    return true;
}

void WorkshopRunner::showCurrent()
{
    if (!m_active)
        return;
    const qint64 now = elapsedMs();
    // On the first step no visit is open, so endVisit() does nothing. If the clock is behind the
    // mark, no visit is opened here. Clearing lastFreshMs keeps a rate read in the previous step
    // from counting towards this one.
    if (m_current >= 0 && now >= m_observations.accountedUntilMs) {
        m_observations.endVisit(now);
        WorkshopVisit visit;
        visit.step_index = m_current;
        visit.started_run_ms = now;
        m_observations.visits.append(visit);
        m_observations.current = m_observations.visits.size() - 1;
        m_observations.accountedUntilMs = now;
        m_observations.lastFreshMs = -1;
    }
    m_completed = false;
    record(QStringLiteral("workshop_step"));
    if (!m_active)
        return;
    if (stepShown && m_current >= 0 && m_current < stepCount()) {
        const WorkshopStep& step = m_snapshot.steps.at(m_current);
        stepShown(shownStepTitle(step, m_current), step.instructions.value(currentLanguage()).toString(), step.media);
    }
    // A move does not lift a pause, so the media of a step reached while paused is paused right
    // after it is shown.
    if (m_paused && mediaPaused)
        mediaPaused(true);
    notify();
}

void WorkshopRunner::tick()
{
    if (!m_active)
        return;
    qint64 now = elapsedMs();
    if (m_observations.current >= 0 && now >= m_observations.accountedUntilMs) {
        if (!m_observations.paused)
            m_observations.account(now);
        m_observations.accountedUntilMs = now;
    }
    now = elapsedMs();
    // A late tick can pass several steps. With three 60 s steps and a tick at 130000 ms, the loop
    // shows the second and then the third, leaving m_stepStart at 120000 with 10 s already used.
    while (m_active && !m_paused && m_current >= 0 && m_current < stepCount()) {
        const qint64 inStep = std::max<qint64>(0, now - m_stepStart);
        const qint64 length = qint64(m_snapshot.steps.at(m_current).seconds) * 1000;
        if (inStep < length)
            break;
        // Adding the length instead of taking the current time keeps tick delays from piling up: a
        // step due to end at 60000 but noticed at 60050 still starts the next one's count at
        // 60000.
        m_stepStart += length;
        ++m_current;
        if (m_current < stepCount()) {
            showCurrent();
        } else {
            // Cleared before the callbacks, so that an endRun() called from them returns at once
            // and records no stop.
            m_active = false;
            m_observations.endVisit(elapsedMs());
            m_completed = true;
            record(QStringLiteral("workshop_completed"));
            if (mediaPaused)
                mediaPaused(true);
        }
        now = elapsedMs();
    }
    notify();
}

void WorkshopRunner::togglePause()
{
    if (!m_active)
        return;
    const bool wasPaused = m_paused;
    qint64 now = elapsedMs();
    // Account before the flag flips, so that time up to the pause counts as active; on resume the
    // mark jumps to now and the paused span is left out.
    if (now >= m_observations.accountedUntilMs && m_observations.paused != !wasPaused) {
        if (m_observations.current >= 0 && !m_observations.paused)
            m_observations.account(now);
        m_observations.paused = !wasPaused;
        // A held heart rate does not survive a pause or a resume.
        m_observations.lastFreshMs = -1;
        m_observations.accountedUntilMs = now;
    }
    now = elapsedMs();
    if (wasPaused) {
        // Moves the step start forward by the length of the pause: a step started at 10000 and
        // paused at 25000 has used 15000, so resuming at 40000 sets the start to 25000.
        m_stepStart = now - m_pausedStepTime;
        m_paused = false;
    } else {
        m_pausedStepTime = std::max<qint64>(0, now - m_stepStart);
        m_paused = true;
    }
    if (mediaPaused)
        mediaPaused(!wasPaused);
    record(wasPaused ? QStringLiteral("workshop_resumed") : QStringLiteral("workshop_paused"));
    notify();
}

// Keeps the pause state. With the paused time reset to 0, a step chosen during a pause still has
// its full length on resume.
void WorkshopRunner::moveTo(int step)
{
    m_stepStart = elapsedMs();
    m_pausedStepTime = 0;
    m_current = step;
    showCurrent();
}

void WorkshopRunner::previous()
{
    if (canPrevious())
        moveTo(m_current - 1);
}

void WorkshopRunner::next()
{
    if (canNext())
        moveTo(m_current + 1);
}

void WorkshopRunner::endRun()
{
    if (!m_active)
        return;
    // Close the visit at the stop time before the callbacks run. m_completed is still false from
    // the start of the run, so result() reports stopped.
    m_observations.endVisit(elapsedMs());
    m_active = false;
    record(QStringLiteral("workshop_stopped"));
    if (mediaPaused)
        mediaPaused(true);
    notify();
}

QJsonObject WorkshopRunner::result() const
{
    return {{QStringLiteral("run_id"), m_runId},
            {QStringLiteral("workshop"), m_snapshot.json()},
            {QStringLiteral("status"), m_active ? QStringLiteral("running")
                                       : m_completed ? QStringLiteral("completed")
                                                     : QStringLiteral("stopped")},
            {QStringLiteral("transitions"), m_transitions},
            {QStringLiteral("visits"), m_observations.json()},
            {QStringLiteral("observation_method"), QStringLiteral("workshop_visit_hr_v1")},
            {QStringLiteral("observed_run_elapsed_ms"), elapsedMs()}};
}

QString WorkshopRunner::stateText() const
{
    if (m_active && m_current >= 0 && m_current < stepCount()) {
        const WorkshopStep& step = m_snapshot.steps.at(m_current);
        const qint64 inStep = m_paused ? m_pausedStepTime : std::max<qint64>(0, elapsedMs() - m_stepStart);
        // Rounds up to whole seconds, so 999 ms left reads as 1. A step that is overdue before
        // tick() moves on can go negative: 62000 ms into a 60 s step gives -1, shown as 0.
        qint64 remaining = (qint64(step.seconds) * 1000 - inStep + 999) / 1000;
        if (remaining < 1)
            remaining = 0;
        QString text = QCoreApplication::translate("WorkshopPanel", "%1 — %2 remaining (HH:MM:SS)")
                           .arg(shownStepTitle(step, m_current), duration(remaining));
        if (m_paused)
            text += QStringLiteral(" (") + QCoreApplication::translate("WorkshopPanel", "Workshop paused") + QStringLiteral(")");
        return text;
    }
    // A completed run keeps this text until the next start, even after the session ends.
    if (m_completed)
        return QCoreApplication::translate("WorkshopPanel", "Workshop completed");
    if (m_sessionActive)
        return QCoreApplication::translate("WorkshopPanel", "Workshop idle");
    if (m_locked)
        return QCoreApplication::translate("WorkshopPanel", "Structured training is not active. Stop recording to configure it.");
    return QCoreApplication::translate("WorkshopPanel", "Prepare steps while idle. Enable structured training and start recording before starting the workshop.");
}

}
