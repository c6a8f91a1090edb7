/*
 * Drives a workshop runner with a clock moved by hand and checks its step timing, pauses, early
 * ends and the record it leaves. The fixture ties clock and runner together and collects what the
 * runner reports through its hooks. A test starts a run, advances the time and compares the
 * current step, the state text, the transitions and the visits in the result. Two time scales
 * matter throughout: run time goes on during a pause, while the countdown and the active time of a
 * visit stand still.
 */
#include "tests/support/ManualClock.h"
#include "training/WorkshopRunner.h"

#include <QtTest>

using Training::Workshop;
using Training::WorkshopRunner;
using Training::WorkshopStep;

namespace {

// One step per number, with no titles, so the runner falls back to the "Step n" names that the
// tests expect.
Workshop workshopOf(std::initializer_list<int> seconds)
{
    Workshop w;
    w.name = QStringLiteral("Test");
    for (int s : seconds) {
        WorkshopStep step;
        step.seconds = s;
        w.steps.append(step);
    }
    return w;
}

// Reduces the transitions to their actions, so a test can compare the whole sequence at once and
// catch an extra or missing entry.
QStringList actions(const WorkshopRunner& runner)
{
    QStringList list;
    for (const QJsonValue& t : runner.transitions())
        list << t.toObject().value("action").toString();
    return list;
}

// A runner on the test clock whose hooks write down what they were given.
struct Fixture
{
    // The clock is declared before the runner because members are built in that order and the
    // runner is constructed from it; the runner is also destroyed first.
    TestSupport::ManualClock clock{10000};
    WorkshopRunner runner{clock};
    QStringList recorded;
    QStringList shown;
    QList<bool> paused;

    // The hooks capture this, so a fixture has to stay where it was built and must not be copied.
    Fixture()
    {
        // Both values go into one string, for example "workshop_stopped|Step 1", so that one
        // comparison checks the pair.
        runner.transitionRecorded = [this](const QString& action, const QString& title) { recorded << action + '|' + title; };
        runner.stepShown = [this](const QString& title, const QString&, const QString&) { shown << title; };
        runner.mediaPaused = [this](bool p) { paused << p; };
        // The first argument is what start requires; the second one changes the state text shown
        // while the first is false.
        runner.setSession(true, true);
    }
    // One call makes one tick however far the clock moves, so a large value plays the part of a
    // late tick.
    void advance(qint64 ms)
    {
        clock.Advance(ms);
        runner.tick();
    }
};

}

class TstWorkshopRunner : public QObject
{
    Q_OBJECT
private slots:
    // Start needs an active session and no run; Stop of no run does nothing.
    void startNeedsTheSession()
    {
        Fixture f;
        f.runner.setSession(false, true);
        QVERIFY(!f.runner.start(workshopOf({60})));
        QVERIFY(f.runner.transitions().isEmpty());
        // A result can be asked for before the first run; it then has an empty id and no elapsed
        // time.
        QCOMPARE(f.runner.result().value("run_id").toString(), QString());
        QCOMPARE(f.runner.result().value("observed_run_elapsed_ms").toInteger(), 0);
        f.runner.setSession(true, true);
        QVERIFY(f.runner.start(workshopOf({60})));
        // The refused second start must leave the running one alone, which is why the sequence
        // below still holds only two actions.
        QVERIFY(!f.runner.start(workshopOf({60})));
        QCOMPARE(actions(f.runner), (QStringList{"workshop_started", "workshop_step"}));
    }

    // A one-step run of 1 s completes on the first tick at or after 1000 ms.
    void oneSecondRunCompletes()
    {
        Fixture f;
        QVERIFY(f.runner.start(workshopOf({1})));
        f.advance(999);
        QVERIFY(f.runner.active());
        f.advance(1);
        QVERIFY(!f.runner.active());
        QVERIFY(f.runner.completed());
        const QJsonObject run = f.runner.result();
        QCOMPARE(run.value("status").toString(), QStringLiteral("completed"));
        // 36 characters is the length of a UUID written with hyphens and without braces.
        QCOMPARE(run.value("run_id").toString().size(), 36);
        QCOMPARE(run.value("observation_method").toString(), QStringLiteral("workshop_visit_hr_v1"));
        const QJsonArray transitions = run.value("transitions").toArray();
        QCOMPARE(actions(f.runner), (QStringList{"workshop_started", "workshop_step", "workshop_completed"}));
        QCOMPARE(transitions.at(0).toObject().value("step").toInt(), 0);
        QCOMPARE(transitions.at(1).toObject().value("step").toInt(), 0);
        // The completion carries the index just past the last step, here 1 for a workshop whose
        // only step has index 0.
        QCOMPARE(transitions.at(2).toObject().value("step").toInt(), 1);
        QCOMPARE(transitions.at(2).toObject().value("workshop_elapsed_ms").toInteger(), 1000);
        const QJsonArray visits = run.value("visits").toArray();
        QCOMPARE(visits.size(), 1);
        QCOMPARE(visits.at(0).toObject().value("ended_run_ms").toInteger(), 1000);
        QCOMPARE(visits.at(0).toObject().value("active_ms").toInteger(), 1000);
        // Completion pauses the media once, and starting the run sent no call to this hook.
        QCOMPARE(f.paused, QList<bool>{true});
        QCOMPARE(f.runner.stateText(), QStringLiteral("Workshop completed"));
        // The run clock goes on after the end, until the next start.
        f.advance(5000);
        // 1000 ms of the run plus 5000 ms after it.
        QCOMPARE(f.runner.result().value("observed_run_elapsed_ms").toInteger(), 6000);
        const QString firstId = run.value("run_id").toString();
        // A new start takes a new id, sets the elapsed time back to 0 and drops the three old
        // transitions, leaving only its own two.
        QVERIFY(f.runner.start(workshopOf({1})));
        QVERIFY(f.runner.result().value("run_id").toString() != firstId);
        QCOMPARE(f.runner.result().value("observed_run_elapsed_ms").toInteger(), 0);
        QCOMPARE(f.runner.transitions().size(), 2);
    }

    // Paused 30 s into a 60 s step for ten minutes: 30 s remain at the resume;
    // the visit's active time leaves the pause out, the transitions do not.
    void longPauseKeepsTheRemainder()
    {
        Fixture f;
        QVERIFY(f.runner.start(workshopOf({60, 60})));
        // This single beat at run time 0 is the only one in the test and accounts for the 3000 ms
        // of coverage checked at the end.
        f.runner.observations().accept(f.runner.elapsedMs(), 70, true);
        f.advance(30000);
        f.runner.togglePause();
        QVERIFY(f.runner.paused());
        QCOMPARE(f.runner.stateText(), QStringLiteral("Step 1 — 00:00:30 remaining (HH:MM:SS) (Workshop paused)"));
        // 6000 ticks of 100 ms make the ten minutes. Many small ticks, not one jump, show that
        // ticking during a pause does not eat into the step.
        for (int i = 0; i < 6000; ++i)
            f.advance(100);
        QCOMPARE(f.runner.currentStep(), 0);
        f.runner.togglePause();
        QCOMPARE(f.runner.stateText(), QStringLiteral("Step 1 — 00:00:30 remaining (HH:MM:SS)"));
        // 29900 + 100 uses up exactly the 30000 ms that were left, so the step changes on the
        // second call and not before.
        f.advance(29900);
        QCOMPARE(f.runner.currentStep(), 0);
        f.advance(100);
        QCOMPARE(f.runner.currentStep(), 1);
        QCOMPARE(actions(f.runner), (QStringList{"workshop_started", "workshop_step", "workshop_paused", "workshop_resumed", "workshop_step"}));
        const QJsonArray transitions = f.runner.transitions();
        // Run time includes the pause: 30000 at the pause, 30000 + 600000 = 630000 at the resume,
        // and 30000 more at the next step.
        QCOMPARE(transitions.at(2).toObject().value("workshop_elapsed_ms").toInteger(), 30000);
        QCOMPARE(transitions.at(3).toObject().value("workshop_elapsed_ms").toInteger(), 630000);
        QCOMPARE(transitions.at(4).toObject().value("workshop_elapsed_ms").toInteger(), 660000);
        const QJsonObject visit = f.runner.result().value("visits").toArray().at(0).toObject();
        // 660000 of run time less the 600000 of the pause.
        QCOMPARE(visit.value("active_ms").toInteger(), 60000);
        QCOMPARE(visit.value("fresh_hr_coverage_ms").toInteger(), 3000);
        QCOMPARE(visit.value("ended_run_ms").toInteger(), 660000);
        QCOMPARE(f.paused, (QList<bool>{true, false}));
    }

    // Next while paused shows the next step at once, stays paused, and gives
    // that step its whole duration from the resume.
    void nextWhilePaused()
    {
        Fixture f;
        QVERIFY(f.runner.start(workshopOf({60, 20, 60})));
        f.advance(10000);
        f.runner.togglePause();
        f.advance(5000);
        // The first step has nothing before it to go back to.
        QVERIFY(!f.runner.canPrevious());
        f.runner.next();
        QCOMPARE(f.runner.currentStep(), 1);
        QVERIFY(f.runner.paused());
        QCOMPARE(f.shown, (QStringList{"Step 1", "Step 2"}));
        // The second true comes from next: a step shown during a pause has its media paused as
        // well.
        QCOMPARE(f.paused, (QList<bool>{true, true}));
        // Three times the length of the 20 s step, yet the paused step neither ends nor counts
        // down.
        f.advance(60000);
        QCOMPARE(f.runner.currentStep(), 1);
        QCOMPARE(f.runner.stateText(), QStringLiteral("Step 2 — 00:00:20 remaining (HH:MM:SS) (Workshop paused)"));
        f.runner.togglePause();
        f.advance(19900);
        QCOMPARE(f.runner.currentStep(), 1);
        f.advance(100);
        QCOMPARE(f.runner.currentStep(), 2);
        // The visit opened during the pause accrued nothing until the resume.
        const QJsonArray visits = f.runner.result().value("visits").toArray();
        // The third visit was opened by the step change just above, so it is already in the result
        // while still open.
        QCOMPARE(visits.size(), 3);
        QCOMPARE(visits.at(1).toObject().value("active_ms").toInteger(), 20000);
        // The 5000 ms between the pause and next belong to the first visit's span but not to its
        // active time.
        QCOMPARE(visits.at(0).toObject().value("active_ms").toInteger(), 10000);
    }

    // The countdown rounds up to whole seconds; a late tick catches up over
    // every step it passed, each starting where the last one ended.
    void countdownAndLateTick()
    {
        Fixture f;
        QVERIFY(f.runner.start(workshopOf({120, 1, 1, 5})));
        QCOMPARE(f.runner.stateText(), QStringLiteral("Step 1 — 00:02:00 remaining (HH:MM:SS)"));
        f.advance(1);
        // 119999 ms remain, which rounds up to 120 s; at 119000 ms the text drops to 00:01:59.
        QCOMPARE(f.runner.stateText(), QStringLiteral("Step 1 — 00:02:00 remaining (HH:MM:SS)"));
        f.advance(999);
        QCOMPARE(f.runner.stateText(), QStringLiteral("Step 1 — 00:01:59 remaining (HH:MM:SS)"));
        // Run time is now 122500. The first three steps end at 120000, 121000 and 122000, so the
        // fourth has run for 500 ms and its remaining 4500 ms show as 5 s.
        f.advance(121500);
        QCOMPARE(f.runner.currentStep(), 3);
        QCOMPARE(f.runner.stateText(), QStringLiteral("Step 4 — 00:00:05 remaining (HH:MM:SS)"));
        QCOMPARE(f.shown, (QStringList{"Step 1", "Step 2", "Step 3", "Step 4"}));
    }

    // Stop, and the end of the session, record "workshop_stopped".
    void sessionEndStops()
    {
        Fixture f;
        QVERIFY(f.runner.start(workshopOf({60})));
        f.advance(2000);
        // Ending the session stops the run by itself, without a call to endRun.
        f.runner.setSession(false, true);
        QVERIFY(!f.runner.active());
        QCOMPARE(f.runner.result().value("status").toString(), QStringLiteral("stopped"));
        QCOMPARE(f.recorded.last(), QStringLiteral("workshop_stopped|Step 1"));
        QCOMPARE(f.runner.stateText(), QStringLiteral("Structured training is not active. Stop recording to configure it."));
        // With no run left this adds nothing: the three transitions are the start, the step and
        // the stop.
        f.runner.endRun();
        QCOMPARE(f.runner.transitions().size(), 3);
        f.runner.setSession(false, false);
        QCOMPARE(f.runner.stateText(),
                 QStringLiteral("Prepare steps while idle. Enable structured training and start recording before starting the workshop."));
    }

    // Titles in the interface language, else "Step n".
    void stepTitles()
    {
        TestSupport::ManualClock clock;
        WorkshopRunner runner(clock);
        WorkshopStep step;
        // Without a language hook the French title is not used, and the empty English one counts
        // as missing. The number in the fallback is the index plus one, so index 2 gives "Step 3".
        step.titles = {{"fr", "Repos"}, {"en", ""}};
        QCOMPARE(runner.stepTitle(step, 2), QStringLiteral("Step 3"));
        // The hook is asked when a title is needed, so setting it after construction still takes
        // effect.
        runner.language = [] { return QStringLiteral("fr"); };
        QCOMPARE(runner.stepTitle(step, 2), QStringLiteral("Repos"));
        // Unknown identifiers do not come back as empty text: a role falls back to "Custom" and an
        // action to "Workshop stopped".
        QCOMPARE(WorkshopRunner::roleText("other"), QStringLiteral("Custom"));
        QCOMPARE(WorkshopRunner::actionText("other"), QStringLiteral("Workshop stopped"));
    }
};

QTEST_GUILESS_MAIN(TstWorkshopRunner)
#include "tst_workshoprunner.moc"
