#pragma once

#include "training/Workshop.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class Clock;

namespace Training {

// A workshop run without its widgets: walks a validated copy of the
// workshop through its steps on a run clock of its own, records the
// transitions and the heart-rate observations of each step visit and builds
// the run record. Step boundaries are summed from the step durations, never
// from tick times, so a run of many steps does not drift and a late tick
// catches up over every step it passed. The run never touches the recording.
//
// The run clock reads 0 at every start, runs through pauses and keeps
// running after the run ends until the next start. GUI thread only.
class WorkshopRunner : public QObject
{
    Q_OBJECT
public:
    explicit WorkshopRunner(Clock& clock, QObject* parent = nullptr);
    ~WorkshopRunner() override;

    // Hooks; an unbound hook is skipped.
    std::function<void(const QString& action, const QString& stepTitle)> transitionRecorded;
    std::function<void(const QString& title, const QString& instructions, const QString& media)> stepShown;
    std::function<void(bool paused)> mediaPaused;
    // The interface language for titles and instructions; "en" when unbound.
    std::function<QString()> language;
    // Something the state line shows has changed.
    std::function<void()> changed;

    // active: the studio's plan runs for the recording and no review is open;
    // locked: a recording or a review is in progress.
    void setSession(bool active, bool locked);
    // Starts a run of workshop, which the caller has validated; false when
    // refused or when the run ended at once.
    bool start(const Workshop& workshop);
    void tick();
    void togglePause();
    void previous();
    void next();
    // Stops a running run; nothing otherwise.
    void endRun();

    QJsonObject result() const;
    QString stepTitle(const WorkshopStep& step, int index) const;
    // The title as screens show it: a stored title cannot reorder the text
    // around it (VisibleText); the record keeps stepTitle.
    QString shownStepTitle(const WorkshopStep& step, int index) const;
    // The state line.
    QString stateText() const;

    bool sessionActive() const { return m_sessionActive; }
    bool locked() const { return m_locked; }
    bool active() const { return m_active; }
    bool paused() const { return m_paused; }
    bool completed() const { return m_completed; }
    int currentStep() const { return m_current; }
    int stepCount() const { return m_snapshot.steps.size(); }
    QString runId() const { return m_runId; }
    const Workshop& snapshot() const { return m_snapshot; }
    const QJsonArray& transitions() const { return m_transitions; }
    WorkshopObservations& observations() { return m_observations; }
    const WorkshopObservations& observations() const { return m_observations; }
    // The run clock's elapsed milliseconds; 0 before the first run.
    qint64 elapsedMs() const;
    bool canPrevious() const { return m_active && m_current > 0; }
    bool canNext() const { return m_active && m_current + 1 < stepCount(); }

    static QString actionText(const QString& action);
    static QString roleText(const QString& role);

private:
    QString currentLanguage() const;
    void record(const QString& action);
    void showCurrent();
    void moveTo(int step);
    void notify();

    Clock& m_clock;
    Workshop m_snapshot;
    QString m_runId;
    int m_current = -1;
    bool m_active = false;
    bool m_paused = false;
    bool m_completed = false;
    qint64 m_stepStart = 0;
    qint64 m_pausedStepTime = 0;
    bool m_clockStarted = false;
    qint64 m_clockOrigin = 0;
    WorkshopObservations m_observations;
    QJsonArray m_transitions;
    bool m_sessionActive = false;
    bool m_locked = false;
    // The 100 ms tick, running for the object's whole life.
    QTimer m_tick;
};

}
