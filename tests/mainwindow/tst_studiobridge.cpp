#include "mainwindow/StudioBridge.h"

#include "tests/support/ManualClock.h"

#include "mainwindow/RecordingSideFiles.h"
#include "recording/HRVGraphPacket.h"
#include "training/Plan.h"
#include "training/StudioSession.h"
#include "training/studio/GraphViewsPanel.h"
#include "training/studio/TrainingSessionTimer.h"
#include "training/studio/TrainingStudio.h"

#include <QAction>
#include <QDateTime>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The studio bridge on a bare window with hooks that record what the studio
// asks of the window, on a clock the test moves.
struct Rig
{
    Rig()
    {
        StudioBridge::Hooks hooks;
        hooks.requestStop = [this] { ++stops; };
        hooks.sampleCount = [this] { return samples; };
        hooks.seekReview = [this](int sessionId, qint64 ms, int sample) { seeks << QList<qint64>{sessionId, ms, sample}; };
        hooks.bindings = [this] { return bindings; };
        hooks.applyView = [this](const QList<QString>& names) {
            applied << names;
            return true;
        };
        hooks.exportBeats = [](int, const QString&) { return true; };
        hooks.activeDeviceModel = [this] {
            ++modelAsked;
            return QStringLiteral("Stand-in sensor");
        };
        hooks.runRead = [this](const std::function<void()>& work) {
            ++reads;
            work();
        };
        bridge = new StudioBridge(&window, dir.filePath(QStringLiteral("Orvane_Mac.ini")), clock, state,
                                  std::move(hooks));
    }
    ~Rig() { bridge->end(); }

    TrainingSessionTimer* countdown() const { return window.statusBar()->findChild<TrainingSessionTimer*>(); }
    // A plan of one minute a phase.
    void runnablePlan()
    {
        Training::Plan plan;
        plan.enabled = true;
        plan.baselineSeconds = 60;
        plan.trainingSeconds = 60;
        plan.recoverySeconds = 60;
        bridge->session()->setFormPlan(plan, false);
    }
    // Moves the clock on in 100 ms steps of six samples, as the display tick does.
    void run(qint64 ms)
    {
        for (qint64 done = 0; done < ms; done += 100) {
            clock.Advance(100);
            samples += 6;
            bridge->session()->refresh();
        }
    }

    QTemporaryDir dir;
    SessionState state;
    TestSupport::ManualClock clock{5000};
    QMainWindow window;
    StudioBridge* bridge = nullptr;
    int stops = 0;
    int samples = 0;
    int modelAsked = 0;
    int reads = 0;
    QList<QList<qint64>> seeks;
    QList<GraphViews::Binding> bindings;
    QList<QList<QString>> applied;
};

HRVGraphPacket beat(uint16_t hr)
{
    HRVGraphPacket packet;
    std::memset(&packet, 0, sizeof packet);
    packet.hr = hr;
    packet.p1 = 100; // above every sensor's quality threshold
    return packet;
}

qint64 utcNow()
{
    return QDateTime::currentMSecsSinceEpoch();
}

}

// The studio bridge without a main window: what the studio needs of the
// window reaches it only through the hooks.
class TstStudioBridge : public QObject
{
    Q_OBJECT
private slots:
    void buildsItsParts()
    {
        Rig rig;
        QAction* action = rig.bridge->action();
        QVERIFY(action);
        QCOMPARE(action->objectName(), QStringLiteral("trainingStudioAction"));
        QCOMPARE(action->text(), QStringLiteral("Training studio"));
        QCOMPARE(action->parent(), &rig.window);
        QVERIFY(rig.bridge->session());
        QCOMPARE(rig.bridge->session()->objectName(), QStringLiteral("trainingStudioSession"));
        QVERIFY(rig.bridge->dialog());
        QCOMPARE(&rig.bridge->dialog()->session(), rig.bridge->session());
        QVERIFY(rig.bridge->record());
        QVERIFY(!rig.bridge->record()->hasRecordPath());
        QVERIFY(rig.countdown());
        QVERIFY(!rig.countdown()->armed());
    }

    // The dialog's graph views list and switch the window's graphs through
    // the hooks, nothing else.
    void graphViewsUseTheHooks()
    {
        Rig rig;
        GraphViews::Binding binding;
        binding.name = QStringLiteral("BVP");
        rig.bindings << binding;
        GraphViewsPanel* views = rig.bridge->dialog()->graphViews();
        QVERIFY(views->bindings);
        QCOMPARE(views->bindings().size(), 1);
        QCOMPARE(views->bindings().first().name, QStringLiteral("BVP"));
        QVERIFY(views->applyView);
        QVERIFY(views->applyView({QStringLiteral("BVP")}));
        QCOMPARE(rig.applied, (QList<QList<QString>>{{QStringLiteral("BVP")}}));
    }

    // A live beat is credited to the plan with the sensor model the window names.
    void beatsCarryTheSensorModel()
    {
        Rig rig;
        rig.runnablePlan();
        QVERIFY(rig.bridge->validatePlan());
        rig.bridge->begin(rig.dir.path(), 7, utcNow());
        QVERIFY(rig.bridge->session()->planRunning());
        QVERIFY(rig.bridge->record()->hasRecordPath());
        rig.bridge->acceptBeat(beat(70));
        QCOMPARE(rig.modelAsked, 1);
        QCOMPARE(rig.bridge->session()->liveRecord().value(QStringLiteral("hr_input_model")).toString(),
                 QStringLiteral("Stand-in sensor"));
    }

    // The countdown and a completed plan both stop the recording through the
    // one hook; what comes due in a review or an idle window stops nothing.
    void stopsComeThroughTheHook_data()
    {
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<SessionState::Mode>("mode");
        QTest::addColumn<int>("stops");
        QTest::newRow("countdown runs out") << true << SessionState::Mode::Recording << 1;
        QTest::newRow("plan completes") << false << SessionState::Mode::Recording << 1;
        QTest::newRow("countdown runs out, paused") << true << SessionState::Mode::Paused << 1;
        QTest::newRow("countdown runs out in a review") << true << SessionState::Mode::Review << 0;
        QTest::newRow("plan completes in a review") << false << SessionState::Mode::Review << 0;
        QTest::newRow("countdown runs out, idle") << true << SessionState::Mode::Idle << 0;
    }
    void stopsComeThroughTheHook()
    {
        QFETCH(bool, countdown);
        QFETCH(SessionState::Mode, mode);
        QFETCH(int, stops);
        Rig rig;
        rig.state.setRecording(mode == SessionState::Mode::Recording || mode == SessionState::Mode::Paused);
        rig.state.setPaused(mode == SessionState::Mode::Paused || mode == SessionState::Mode::Review);
        rig.state.setReviewing(mode == SessionState::Mode::Review);
        QCOMPARE(rig.state.mode(), mode);
        rig.runnablePlan();
        rig.bridge->begin(rig.dir.path(), 7, utcNow());
        QVERIFY(rig.countdown()->armed());
        if (countdown) {
            rig.clock.Advance(rig.countdown()->durationMs());
            rig.countdown()->checkDeadline();
        } else {
            rig.run(180000);
            QVERIFY(!rig.bridge->session()->planRunning());
        }
        if (stops > 0) {
            QTRY_COMPARE(rig.stops, stops);
        } else {
            // The stop request is queued or direct; either has run once the
            // events are processed.
            QCoreApplication::processEvents();
            QCOMPARE(rig.stops, 0);
        }
    }

    // The countdown shows outside review; a recording leaves it as it is.
    void countdownFollowsTheMode_data()
    {
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("shown");
        QTest::newRow("review") << true << false << true << false;
        QTest::newRow("idle") << false << false << false << true;
        QTest::newRow("recording keeps it shown") << false << true << true << true;
        QTest::newRow("recording keeps it hidden") << false << true << false << false;
    }
    void countdownFollowsTheMode()
    {
        QFETCH(bool, review);
        QFETCH(bool, recording);
        QFETCH(bool, shownBefore);
        QFETCH(bool, shown);
        Rig rig;
        rig.countdown()->setVisible(shownBefore);
        rig.bridge->setMode(review ? SessionState::Mode::Review
                                   : recording ? SessionState::Mode::Recording : SessionState::Mode::Idle);
        QCOMPARE(rig.countdown()->isVisibleTo(&rig.window), shown);
        QCOMPARE(rig.bridge->session()->reviewing(), review);
    }

    // The review reads the record through the window's read hook, gives its
    // time map back, and its events seek the window's review.
    void reviewReadsAndSeeksThroughTheHooks()
    {
        Rig rig;
        rig.runnablePlan();
        rig.bridge->begin(rig.dir.path(), 7, utcNow());
        rig.run(61000);
        QVERIFY(rig.bridge->session()->endForStop());
        rig.bridge->session()->waitForWrite();
        rig.bridge->stopTimer();
        QVERIFY(!rig.countdown()->armed());

        const std::vector<ReviewTimePoint> map = rig.bridge->loadReview(rig.dir.path(), 7);
        QCOMPARE(rig.reads, 1);
        QVERIFY(rig.bridge->session()->reviewing());
        const auto& points = rig.bridge->session()->reviewTimeMap().points();
        QVERIFY(!map.empty());
        QCOMPARE(map.size(), std::size_t(points.size()));
        for (std::size_t i = 0; i < map.size(); ++i) {
            QCOMPARE(map[i].ms, points[i].ms);
            QCOMPARE(map[i].sample, points[i].sample);
        }

        QVERIFY(!rig.bridge->session()->eventItems().isEmpty());
        rig.bridge->session()->seekEvent(rig.bridge->session()->eventItems().first().event);
        QCOMPARE(rig.seeks.size(), 1);
        QCOMPARE(rig.seeks.first().first(), 7);
    }

    // Closing: a running plan ends, and neither the studio nor the countdown
    // calls the window again.
    void endLetsGoOfTheHooks()
    {
        Rig rig;
        rig.runnablePlan();
        rig.bridge->begin(rig.dir.path(), 7, utcNow());
        rig.bridge->end();
        QVERIFY(!rig.bridge->session()->planRunning());
        QVERIFY(!rig.bridge->session()->requestStop);
        QVERIFY(!rig.bridge->session()->sampleCount);
        QVERIFY(!rig.bridge->session()->seekReview);
        QVERIFY(!rig.bridge->session()->warn);
        QVERIFY(!rig.countdown()->armed());
        QVERIFY(!rig.countdown()->requestStop);
        rig.clock.Advance(rig.countdown()->durationMs());
        rig.countdown()->checkDeadline();
        QCoreApplication::processEvents();
        QCOMPARE(rig.stops, 0);
    }
};

QTEST_MAIN(TstStudioBridge)
#include "tst_studiobridge.moc"
