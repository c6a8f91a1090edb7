#pragma once

#include "training/Plan.h"
#include "training/RecoveryObservation.h"
#include "training/Summary.h"
#include "training/Timeline.h"
#include "training/WorkshopRunner.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <future>

class Clock;

namespace Training {

// Breathing guide state at a plan time: "inhale", "hold_in", "exhale" or
// "hold_out" with the bar level 0..1; "idle" at 0 for an invalid plan.
struct Breath
{
    QString state;
    double level = 0;
};
Breath breathingAt(const Plan& plan, qint64 planMs);

// The studio's run of one recording without its widgets: the plan clock,
// the heart-rate gate, phase events, the time map and the training record
// on disk. The dialog shows what view() and events() hold and binds the
// hooks; the main window drives begin/acceptHr/end/loadReview.
//
// Three clocks are kept apart: the recording start (UTC ms, given to begin),
// the plan clock (monotonic, from clock) and session time = plan time +
// the offset between the recording start and the plan start.
//
// GUI thread only. Late work (the stop request after completion) carries the
// session generation and is dropped once a start or clear has changed it.
class StudioSession : public QObject
{
    Q_OBJECT
public:
    struct View
    {
        QString phaseLabel;
        QString inputLabel;
        QString breathState;
        int breathValue = 0;
        QString breathFormat;
        int hrValue = 0;
        QString hrFormat;
        QString eventsToolTip;
        bool formEnabled = true;
        bool eventEntryEnabled = false;
        bool attentionEnabled = false;
        bool exportBeatsEnabled = false;
        bool workshopTabEnabled = true;
        bool planTabEnabled = true;
        bool sessionToolsCurrent = false;
        // What the patient display shows: the current phase key (empty while
        // no plan runs), the HR target progress (-1 before any HR) and
        // whether that HR is current.
        QString phase;
        double feedbackProgress = 0;
        bool feedbackValid = false;
    };
    struct EventItem
    {
        QString text;
        QJsonObject event;
    };

    explicit StudioSession(Clock& clock, QObject* parent = nullptr);
    // Waits for a write still in flight.
    ~StudioSession() override;

    // Hooks; an unbound hook is skipped.
    std::function<void()> requestStop;
    std::function<int()> sampleCount;
    std::function<void(int sessionId, qint64 ms, int sample)> seekReview;
    std::function<qint64()> utcNowMs;
    std::function<void(const QString& title, const QString& text)> warn;
    std::function<void()> beep;
    std::function<void()> saveSettings;
    // The form shows plan (review loading, leaving review).
    std::function<void(const Plan& plan, bool audioCues)> applyPlan;
    std::function<void()> changed;
    // Runs the review's read of the record and its journal and returns when
    // it is done; the window binds one that keeps answering meanwhile. The
    // work touches nothing of this object but its own locals.
    std::function<void(const std::function<void()>& work)> runRead;
    // The patient display's share of a tick, of the end of a plan and of a
    // cleared session; bound once the display exists.
    enum class PatientStep { Refresh, End, Clear };
    std::function<void(PatientStep step)> patientDisplay;

    // The form's plan ("enabled" is the "Use structured training" check box).
    void setFormPlan(const Plan& plan, bool audioCues);
    const Plan& formPlan() const { return m_formPlan; }
    bool audioCues() const { return m_audioCues; }

    void clearSession();
    bool validatePlan();
    void begin(const QString& dir, int sessionId, qint64 sessionStartUtcMs);
    void acceptHr(double hr, int quality, bool flagged, const QString& sensorModel);
    void setMode(bool reviewing, bool recording);
    void loadReview(const QString& dir, int sessionId);

    void refresh();
    void end();
    // Brings the files up to the record in memory: the record whole at the
    // start of a run and after a failed write, otherwise one journal line of
    // what changed since the last write (see Record.h). The end of a plan
    // then rewrites the record whole on a thread and drops the journal.
    bool persist();
    // The tick's write, done on a thread of its own; the result counts at
    // the next tick, or at the next persist, which waits for it first. One
    // write is in flight at a time; a write due meanwhile follows it.
    void persistLater();
    // Waits until every write due is done and takes the results.
    void waitForWrite();
    void addEvent(qint64 sessionMs, const QString& code, const QString& text);
    // show false: the caller notifies once after a run of events.
    void displayEvent(qint64 sessionMs, const QString& code, const QString& text, const QJsonObject& event,
                      bool show = true);
    // The operator's note ("Add event"); false when nothing was added.
    bool addNote(const QString& text);
    // Moves the review to an event of the list.
    void seekEvent(const QJsonObject& event);

    // Attention exercises. endExercise is bound by whoever opens the exercise
    // window: end() calls it first, while the plan still runs, so an exercise
    // cancelled by the end of the plan is still stored.
    std::function<void()> endExercise;
    bool canOpenExercise() const { return m_planRunning && !m_reviewing; }
    // The result hook for an exercise opened now: it stores the result only
    // while this recording's run (generation and session id) still holds.
    std::function<void(const QJsonObject&)> exerciseResultHook();
    // Appends result to attention_tasks with the "task_completed" event and
    // writes the record; false, with nothing changed, once that run is gone.
    bool storeExerciseResult(qint64 generation, int sessionId, QJsonObject result);

    // The main window's stop: ends the plan and retries a failed write once.
    // True when the record is on disk or there is none to write: a record
    // refused at the start has no path, and a stop must not wait for it.
    bool endForStop();

    // The workshop run of this studio: its beats, its snapshot in the record
    // and its end with the plan. The runner lives elsewhere; unset, the
    // studio runs without a workshop.
    void setWorkshop(WorkshopRunner* runner);
    WorkshopRunner* workshop() const { return m_workshop; }
    // The runner's transition hook: stores the run, adds the event and
    // writes the record; false (nothing done) unless a plan runs.
    bool workshopTransition(const QString& action, const QString& stepTitle);
    Clock& clock() const { return m_clock; }

    static QString phaseText(const QString& code);
    qint64 phaseStart(const QString& phase) const;
    qint64 sessionNowMs() const;

    bool planRunning() const { return m_planRunning; }
    bool reviewing() const { return m_reviewing; }
    bool recordingActive() const { return m_recordingActive; }
    bool saveFailed() const { return m_saveFailed; }
    qint64 generation() const { return m_generation; }
    int hrInputState() const { return m_hrInputState; }
    int sessionId() const { return m_sessionId; }
    QString recordPath() const { return m_recordPath; }
    const QJsonObject& liveRecord() const { return m_liveRecord; }
    const QJsonObject& reviewRecord() const { return m_reviewRecord; }
    // Why the reviewed session's record was refused; empty when it was read
    // or when there is none.
    const QString& reviewError() const { return m_reviewError; }
    const QJsonArray& events() const { return m_events; }
    const Timeline& timeMap() const { return m_timeMap; }
    const Timeline& reviewTimeMap() const { return m_reviewTimeMap; }
    const PhaseStatistics& phaseStatistics() const { return m_stats; }
    const Plan& plan() const { return m_plan; }
    const View& view() const { return m_view; }
    const QList<EventItem>& eventItems() const { return m_items; }

private:
    // The benchmark puts the state of a long run in place directly: built
    // through the tick, it would cost a write of the growing record every 5 s.
    friend struct StudioSessionBench;

    void forgetRun();
    void credit(qint64 now);
    void observeTimeline(bool force);
    void appendPoint(qint64 now);
    void warnSaveFailed();
    struct WriteResult
    {
        bool ok = true;
        bool whole = false;
        // the rewrite at the end; the journal already holds all it writes
        bool compaction = false;
        QByteArray base;
    };
    void prepareWrite();
    std::function<WriteResult()> nextWrite();
    void finishWrite(const WriteResult& result);
    void forgetWritten();
    void collectWrite(bool wait);
    void notify();
    void updateWorkshopSnapshot();

    Clock& m_clock;
    QPointer<WorkshopRunner> m_workshop;
    Plan m_formPlan;
    bool m_audioCues = false;
    Plan m_deferredPlan;
    bool m_deferredAudioCues = false;
    bool m_deferredHeld = false;

    Plan m_plan;
    bool m_planRunning = false;
    bool m_reviewing = false;
    bool m_recordingActive = false;
    bool m_saveFailed = false;
    qint64 m_planClockStart = 0;
    qint64 m_planOffsetMs = 0;
    qint64 m_generation = 0;
    int m_sessionId = 0;
    double m_lastHr = -1;
    qint64 m_lastFreshMs = -1;
    qint64 m_accruedUntilMs = -1;
    qint64 m_lastPersistMs = 0;
    QString m_lastPhase;
    QString m_lastBreathState;
    int m_hrInputState = 0;
    QJsonObject m_liveRecord;
    QString m_recordPath;
    QJsonObject m_reviewRecord;
    QString m_reviewError;
    Timeline m_timeMap;
    Timeline m_reviewTimeMap;
    QJsonArray m_events;
    PhaseStatistics m_stats;
    RecoveryObservation m_recovery;
    View m_view;
    QList<EventItem> m_items;
    // The 100 ms tick, running for the object's whole life.
    QTimer m_tick;
    std::future<WriteResult> m_write;
    bool m_writeDue = false;
    // What the record file and its journal hold: the members other than the
    // events and the time map as written, and how many of those two.
    QJsonObject m_written;
    qsizetype m_writtenEvents = 0;
    qsizetype m_writtenPoints = 0;
    Timeline::Point m_writtenLast;
    // Digest of the record text last written whole, which the journal
    // continues; empty when the next write must be whole.
    QByteArray m_base;
    bool m_journalFresh = true;
    // Lines and bytes the journal holds, its first line included.
    qint64 m_journalLines = 0;
    qint64 m_journalBytes = 0;
    bool m_compacting = false;
};

}
