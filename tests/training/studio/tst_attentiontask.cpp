/*
 * Checks a window of timed attention trials and the way its results get into a session's record.
 * TaskFixture drives a window alone: scripted draws choose the stimuli, a manual clock gives the
 * time and onFinished collects the results. SessionFixture adds a running plan and reads back the
 * record files written for it. A trial ends only when the manual clock has passed its limit and
 * the real event loop has then run the window's poll, so the tests advance the clock first and
 * wait afterwards. The next stimulus must also be painted before a key counts.
 */
#include "tests/support/ManualClock.h"
#include "training/Record.h"
#include "training/StudioSession.h"
#include "training/studio/AttentionTask.h"
#include "ui/LanguageManager.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using Training::StudioSession;

namespace {

// The lowest and the highest possible draw, so they lie on opposite sides of the go limit. In the
// Color-word task a draw of 0 means index 0, red.
constexpr quint32 go = 0;
constexpr quint32 stop = 0xFFFFFFFFu;
constexpr qint64 startUtc = 1'700'000'000'000;

// Ink index in the top two bits of a draw.
constexpr quint32 colour(int index)
{
    // Index 1 gives 0x40000000 and index 3 gives 0xC0000000. The lower 30 bits stay free, so a
    // test can OR other bits in and show that they do not matter.
    return static_cast<quint32>(index) << 30;
}

// Counts the canvas's paint events.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A filter sees the event before the canvas does, so the count already includes the
        // current paint when the canvas reports it.
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning true would swallow the event: the canvas would not paint and no stimulus would
        // get an onset.
        return false;
    }
};

// One exercise window on a manual clock with scripted random draws,
// collecting every result it hands over.
struct TaskFixture
{
    // Starts at 10000 instead of 0, so an onset of 0 shows that times are counted from the start
    // of the exercise and not from the clock's zero.
    TestSupport::ManualClock clock{10000};
    AttentionTask task{clock};
    QList<quint32> draws;
    QList<QJsonObject> results;
    PaintCounter paints;

    // Ten planned trials is the smallest number the box accepts, which keeps the tests short.
    explicit TaskFixture(QList<quint32> script = {}, int kind = 0, int planned = 10)
        : draws(std::move(script))
    {
        // Once the script is used up each further draw is 0, so a test needs to script only the
        // trials it looks at; later ones are go trials, or red ink in the Color-word task.
        task.draw = [this] { return draws.isEmpty() ? go : draws.takeFirst(); };
        task.onFinished = [this](QJsonObject result) { results << result; };
        task.kindBox()->setCurrentIndex(kind);
        task.trialsBox()->setValue(planned);
        task.canvas()->installEventFilter(&paints);
    }
    bool show()
    {
        task.show();
        // A window that is not exposed gets no paint events, and without a paint the first trial
        // would have no onset to wait for.
        return QTest::qWaitForWindowExposed(&task);
    }
    // Waits for the stimulus's first paint (or the end of the exercise).
    bool painted()
    {
        // The onset reads -1 until the stimulus has been painted. The second condition ends the
        // wait after the last trial, when no further onset will come and the wait would otherwise
        // run into its five seconds.
        return QTest::qWaitFor([this] { return task.onsetMs() >= 0 || !task.running(); }, 5000);
    }
    bool start()
    {
        QTest::mouseClick(task.startButton(), Qt::LeftButton);
        // running() is asked first, because painted() is also true for an exercise that did not
        // start at all.
        return task.running() && painted();
    }
    // Lets the rest of the current trial pass, sinceOnset ms of it already
    // gone, and waits for the poll to end it and for the next stimulus.
    bool endTrial(qint64 sinceOnset = 0)
    {
        // Counted before the clock moves, so the wait below can tell that this very trial was
        // added.
        const qsizetype before = task.trials().size();
        // Takes the clock exactly to the limit, not past it. With 510 ms already gone it adds 1500
        // - 510 = 990 ms, which keeps the following onsets at whole multiples of 1500.
        clock.Advance(AttentionTask::trialMs - sinceOnset);
        return QTest::qWaitFor([&] { return task.trials().size() > before; }, 5000) && painted();
    }
};

void press(QWidget* widget, Qt::Key key, bool autoRepeat = false)
{
    // The text a real keyboard would send along: a space, or the digit itself, so Key_3 gives '0'
    // + 3 = "3". Other keys carry no text.
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
        : key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar('0' + (key - Qt::Key_0)))
                                               : QString();
    // Delivered straight to the widget, so neither focus nor an active window is needed.
    // simulateEvent() also lets the caller set the auto-repeat flag, which QTest::keyClick() does
    // not offer.
    QTest::simulateEvent(widget, true, key, Qt::NoModifier, text, autoRepeat);
    QTest::simulateEvent(widget, false, key, Qt::NoModifier, text, autoRepeat);
}

Training::Plan shortPlan()
{
    // Three parts of 60 s make a plan of 180 s; endOfPlanCancels() counts on that sum.
    Training::Plan plan;
    plan.enabled = true;
    plan.baselineSeconds = 60;
    plan.trainingSeconds = 60;
    plan.recoverySeconds = 60;
    return plan;
}

// The record as its readers see it: the file with its journal applied.
QJsonObject fileRecord(const QString& path)
{
    QByteArray text;
    // A record that cannot be read gives an empty object. Checks that something is absent
    // therefore also pass for a file that was not written, while checks for a value fail.
    return Training::readRecordText(path, Training::maxRecordBytes, text) ? QJsonDocument::fromJson(text).object()
                                                                           : QJsonObject();
}

// Reduces events to their codes in the order stored, so tests can ask for the last one, count one
// or look for one. An event without a code shows up as an empty string.
QStringList codes(const QJsonArray& events)
{
    QStringList list;
    for (const QJsonValue& event : events)
        list << event.toObject().value("code").toString();
    return list;
}

// A recording's studio run on a manual clock, with the studio widget the
// exercise windows belong to.
struct SessionFixture
{
    // Starts away from zero and from TaskFixture's value, so a test that mistakes clock time for
    // session time fails.
    TestSupport::ManualClock clock{5000};
    QTemporaryDir dir;
    // Declared after the folder, so the session is destroyed before the folder it writes to is
    // removed.
    StudioSession session{clock};
    // Declared after the session and the clock, so it is destroyed before them and takes the
    // exercise windows, its children, along while both still exist.
    QWidget studio;
    int samples = 0;

    SessionFixture()
    {
        session.setFormPlan(shortPlan(), false);
        // The wall clock stands 250 ms after the start given to begin(), so session time begins at
        // 250: after run(2000) it reads 2250.
        session.utcNowMs = [] { return startUtc + 250; };
        session.sampleCount = [this] { return samples; };
        // A warning from the session fails the test. QFAIL returns only from this lambda, so the
        // test body itself goes on.
        session.warn = [](const QString&, const QString& text) { QFAIL(qPrintable(text)); };
    }
    QString path(int id = 7) const { return dir.filePath(Training::recordFileName(id)); }
    void run(qint64 ms)
    {
        // Small steps with a refresh each let the session see time pass as in a live run. Six
        // samples per 100 ms are 60 a second. A time that is no multiple of 100 is rounded up:
        // run(250) advances 300 ms.
        for (qint64 done = 0; done < ms; done += 100) {
            clock.Advance(100);
            samples += 6;
            session.refresh();
        }
    }
    AttentionTask* open(QList<quint32> script)
    {
        // Gives null when no exercise may be opened, hence the check below. For a running exercise
        // it gives back the same window, whose remaining draws are then replaced too.
        AttentionTask* task = AttentionTask::showForSession(session, &studio, clock);
        if (task) {
            // The lambda owns a copy of the script and is mutable so that it can take draws from
            // it; the window can go on drawing after open() has returned.
            task->draw = [script]() mutable { return script.isEmpty() ? go : script.takeFirst(); };
            task->trialsBox()->setValue(10);
        }
        return task;
    }
};

// Runs an exercise of ten Go / No-go trials in a window opened for a session:
// Space at 250 ms on go trials; returns false when a step did not happen.
bool runExercise(AttentionTask* task, TestSupport::ManualClock& clock)
{
    if (!QTest::qWaitForWindowExposed(task))
        return false;
    QTest::mouseClick(task->startButton(), Qt::LeftButton);
    // Ten is the number open() puts into the trials box. With another number there finished() at
    // the end would be false, or the wait for an onset would run out.
    for (int i = 0; i < 10; ++i) {
        if (!QTest::qWaitFor([task] { return task->onsetMs() >= 0; }, 5000))
            return false;
        qint64 since = 0;
        // An expected key of 5 stands for Space, so this is a go trial. On a stop trial nothing is
        // pressed and since stays 0, so the full 1500 ms pass below.
        if (task->currentTrial().expectedKey == 5) {
            clock.Advance(250);
            since = 250;
            press(task, Qt::Key_Space);
        }
        const qsizetype before = task->trials().size();
        // 250 + 1250 or 0 + 1500: each trial takes 1500 ms of clock time, so a whole exercise
        // takes exactly 15000 ms. exerciseStoredInRecord() relies on this.
        clock.Advance(AttentionTask::trialMs - since);
        if (!QTest::qWaitFor([&] { return task->trials().size() > before; }, 5000))
            return false;
    }
    return task->finished();
}

}

// Qt Test runs the slots in the order declared. A slot ending in _data fills a table, and its
// partner then runs once for each row with a fixture of its own. The upper group tests the window
// alone, the lower group tests it together with a session and its record files.
class TestAttentionTask : public QObject
{
    Q_OBJECT
private slots:
    void window();
    void stimuli_data();
    void stimuli();
    void goProbability();
    void onsetAtFirstPaint();
    void responses_data();
    void responses();
    void firstResponseKept();
    void autoRepeatNeverCounts();
    void noKeysCompletes();
    void escapeDuringThirdTrial();
    void escapeOnIdleOnlyHides();
    void closingCancels();
    void languageCapturedAtStart();

    void exerciseStoredInRecord();
    void refusedAfterSessionChanged_data();
    void refusedAfterSessionChanged();
    void newRecordingCancelsIntoTheOldRecord();
    void endOfPlanCancels();
    void openingRules();
};

void TestAttentionTask::window()
{
    TaskFixture f;
    QCOMPARE(f.task.windowTitle(), "Attention exercises");
    QVERIFY(f.task.windowFlags() & Qt::Window);
    QCOMPARE(f.task.size(), QSize(650, 480));
    QCOMPARE(f.task.kindBox()->count(), 2);
    QCOMPARE(f.task.kindBox()->itemText(0), "Go / No-go");
    QCOMPARE(f.task.kindBox()->itemData(0).toString(), "go_no_go");
    QCOMPARE(f.task.kindBox()->itemText(1), "Color-word task");
    QCOMPARE(f.task.kindBox()->itemData(1).toString(), "color_word");
    QCOMPARE(f.task.trialsBox()->prefix(), "Trials: ");
    QCOMPARE(f.task.trialsBox()->minimum(), 10);
    QCOMPARE(f.task.trialsBox()->maximum(), 100);
    // The fixture has already set its own box to 10, so the default of 20 can be read only from a
    // window it has not touched.
    QCOMPARE(AttentionTask(f.clock).trialsBox()->value(), 20);
    QCOMPARE(f.task.instructionLabel()->text(), "Press Space for green. Do not press for red.");
    // Changing the kind has to change the instruction at once, without a start in between.
    f.task.kindBox()->setCurrentIndex(1);
    QCOMPARE(f.task.instructionLabel()->text(),
             "Choose the ink color: 1 Red, 2 Green, 3 Blue, 4 Yellow. Ignore the word.");
    QCOMPARE(f.task.noteLabel()->text(), "Training exercise; results depend on computer timing.");
    QCOMPARE(f.task.startButton()->text(), "Start exercise");
    QVERIFY(f.task.canvas()->minimumSize() == QSize(300, 180));
    QVERIFY(f.task.canvas()->text().isEmpty());
}

// Rows give the draws and the trial they must lead to. Ink and word are indexes: 0 red, 1 green, 2
// blue, 3 yellow. The expected key is 5 for Space on a go trial, 0 for no key on a stop trial, and
// the ink index plus one in the Color-word task. Go / No-go has no word and leaves it 0.
void TestAttentionTask::stimuli_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<quint32>>("draws");
    QTest::addColumn<int>("expectedKey");
    QTest::addColumn<int>("ink");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    const QString dot = QStringLiteral("\u25CF");
    const QColor red(245, 75, 75), green(60, 220, 120), blue(90, 150, 255), yellow(255, 225, 60);
    // 0.7 x 2^30 = 751619276.8: the last go draw and the first stop draw.
    QTest::newRow("go: lowest draw") << 0 << QList<quint32>{0} << 5 << 1 << 0 << dot << green;
    // The two lowest bits are set to show that they cannot tip the draw over: 751619276 * 4 + 3 =
    // 3006477107, just under 0.7 x 2^32 = 3006477107.2.
    QTest::newRow("go: last draw below the limit") << 0 << QList<quint32>{(751619276u << 2) | 3u} << 5 << 1 << 0 << dot << green;
    // 751619277 * 4 = 3006477108 is the very next draw after the one above, and already a stop.
    QTest::newRow("stop: first draw at the limit") << 0 << QList<quint32>{751619277u << 2} << 0 << 0 << 0 << dot << red;
    QTest::newRow("stop: highest draw") << 0 << QList<quint32>{stop} << 0 << 0 << 0 << dot << red;
    // The ink is drawn first, the word second. The extra low bits must not change either index;
    // ink 3 makes the right key 4, whatever the word says.
    QTest::newRow("word Green in yellow") << 1 << QList<quint32>{colour(3) | 12345u, colour(1) | 99u} << 4 << 3 << 1 << "Green" << yellow;
    // The second draw is the largest that still gives index 0: 0x40000000 would already be Green.
    // Word and ink may agree.
    QTest::newRow("word Red in red") << 1 << QList<quint32>{colour(0), colour(0) | 0x3FFFFFFFu} << 1 << 0 << 0 << "Red" << red;
    QTest::newRow("word Yellow in blue") << 1 << QList<quint32>{colour(2), colour(3)} << 3 << 2 << 3 << "Yellow" << blue;
    QTest::newRow("word Blue in green") << 1 << QList<quint32>{colour(1), colour(2)} << 2 << 1 << 2 << "Blue" << green;
}

void TestAttentionTask::stimuli()
{
    QFETCH(int, kind);
    QFETCH(QList<quint32>, draws);
    QFETCH(int, expectedKey);
    QFETCH(int, ink);
    QFETCH(int, word);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    TaskFixture f(draws, kind);
    // Called directly on a window that is neither shown nor started, so the stimulus is chosen but
    // cannot be painted during the test.
    f.task.next();
    // One draw for Go / No-go and two for the Color-word task: a task that took fewer would leave
    // some here.
    QVERIFY2(f.draws.isEmpty(), "draws left over");
    const Training::AttentionTrial& trial = f.task.currentTrial();
    QCOMPARE(trial.expectedKey, expectedKey);
    QCOMPARE(trial.ink, ink);
    QCOMPARE(trial.word, word);
    // -1 means no answer yet. Zero would not do for the time, since a reaction of 0 ms is a valid
    // one.
    QCOMPARE(trial.responseKey, -1);
    QCOMPARE(trial.reactionMs, -1);
    QVERIFY(!trial.aborted);
    QCOMPARE(f.task.canvas()->text(), text);
    QCOMPARE(f.task.canvas()->color(), color);
    QVERIFY(f.task.canvas()->pendingPaint());
}

void TestAttentionTask::goProbability()
{
    TestSupport::ManualClock clock;
    AttentionTask task(clock);
    constexpr int draws = 20000;
    int goes = 0;
    for (int i = 0; i < draws; ++i) {
        // No draw function is set here, so this tests the window's own random source. next() needs
        // neither a start nor a paint, which makes 20000 trials quick.
        task.next();
        // A true comparison adds 1. The check below lets roughly 13600 to 14400 go trials pass.
        goes += task.currentTrial().expectedKey == 5;
    }
    // 0.7 within more than six standard deviations (0.0032).
    QVERIFY2(std::abs(goes / double(draws) - 0.7) < 0.02, qPrintable(QString::number(goes)));
}

void TestAttentionTask::onsetAtFirstPaint()
{
    TaskFixture f({go, go});
    QVERIFY(f.show());
    int paintsAtOnset = -1;
    // The window's own callback is kept and called from the wrapper; replacing it outright would
    // leave the stimulus without an onset.
    const auto onPainted = f.task.canvas()->onPainted;
    f.task.canvas()->onPainted = [&] {
        paintsAtOnset = f.paints.count;
        onPainted();
    };
    // Taken after the window has been shown, so the paints of an empty canvas do not count.
    const int before = f.paints.count;
    QTest::mouseClick(f.task.startButton(), Qt::LeftButton);
    QVERIFY(f.task.running());
    // Asked for but not yet on screen: no onset, and no answer counts.
    QCOMPARE(f.task.onsetMs(), -1);
    // The event loop has not run since the click, so the paint is still waiting while these 40 ms
    // go by. They become the onset checked below.
    f.clock.Advance(40);
    press(&f.task, Qt::Key_Space);
    QCOMPARE(f.task.currentTrial().responseKey, -1);
    QVERIFY(f.painted());
    QCOMPARE(paintsAtOnset, before + 1);
    QCOMPARE(f.task.onsetMs(), 40);
    QVERIFY(!f.task.canvas()->pendingPaint());
    // Later paints of the same stimulus leave its onset alone.
    f.clock.Advance(100);
    // repaint() paints at once instead of queueing an update, so the count and the onset can be
    // checked right away.
    f.task.canvas()->repaint();
    QVERIFY(f.paints.count > before + 1);
    QCOMPARE(f.task.onsetMs(), 40);
    // The trial runs 1500 ms from the paint, not from the request.
    f.clock.Advance(1359);
    // Real time, not clock time: it gives the poll a chance to run and end the trial too early.
    // The clock stands at 40 + 100 + 1359 = 1499 ms, which is 1459 ms after the paint.
    QTest::qWait(60);
    QCOMPARE(f.task.trials().size(), 0);
    // Adds the missing 41 ms, so the trial ends at 40 + 1500 = 1540 ms, and the next stimulus,
    // painted with the clock standing still, gets that as its onset.
    QVERIFY(f.endTrial(1459));
    QCOMPARE(f.task.trials().size(), 1);
    QCOMPARE(f.task.onsetMs(), 1540);
}

// pressAt is counted from the onset. A reaction of -1 in a row means that the key must not be
// taken as an answer, because it came too late or has no meaning in that exercise.
void TestAttentionTask::responses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<quint32>>("draws");
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("pressAt");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<qint64>("reactionMs");
    // The word Red in blue ink: key 3 answers the ink, while key 1 falls for the word.
    const QList<quint32> blueWord = {colour(2), colour(0)};
    QTest::newRow("Space at the onset") << 0 << QList<quint32>{go} << int(Qt::Key_Space) << qint64(0) << "correct" << qint64(0);
    QTest::newRow("Space at 300 ms") << 0 << QList<quint32>{go} << int(Qt::Key_Space) << qint64(300) << "correct" << qint64(300);
    // This row and the next mark the limit: the last millisecond that counts is 1499, and 1500
    // already belongs to the omission.
    QTest::newRow("Space at 1499 ms") << 0 << QList<quint32>{go} << int(Qt::Key_Space) << qint64(1499) << "correct" << qint64(1499);
    QTest::newRow("Space at 1500 ms") << 0 << QList<quint32>{go} << int(Qt::Key_Space) << qint64(1500) << "omission" << qint64(-1);
    QTest::newRow("Space at 1.6 s") << 0 << QList<quint32>{go} << int(Qt::Key_Space) << qint64(1600) << "omission" << qint64(-1);
    QTest::newRow("Space on red") << 0 << QList<quint32>{stop} << int(Qt::Key_Space) << qint64(200) << "commission" << qint64(200);
    // Sends A, a key the exercise does not know, so the stop trial has to end as if nothing had
    // been pressed.
    QTest::newRow("nothing on red") << 0 << QList<quint32>{stop} << int(Qt::Key_A) << qint64(200) << "correct_inhibition" << qint64(-1);
    QTest::newRow("digit in Go / No-go") << 0 << QList<quint32>{go} << int(Qt::Key_1) << qint64(200) << "omission" << qint64(-1);
    QTest::newRow("digit on red") << 0 << QList<quint32>{stop} << int(Qt::Key_2) << qint64(200) << "correct_inhibition" << qint64(-1);
    QTest::newRow("blue ink, key 3") << 1 << blueWord << int(Qt::Key_3) << qint64(640) << "correct" << qint64(640);
    QTest::newRow("blue ink, key 2") << 1 << blueWord << int(Qt::Key_2) << qint64(700) << "incorrect" << qint64(700);
    QTest::newRow("blue ink, key 1") << 1 << blueWord << int(Qt::Key_1) << qint64(10) << "incorrect" << qint64(10);
    QTest::newRow("blue ink, key 4") << 1 << blueWord << int(Qt::Key_4) << qint64(900) << "incorrect" << qint64(900);
    QTest::newRow("Space in Color-word") << 1 << blueWord << int(Qt::Key_Space) << qint64(300) << "omission" << qint64(-1);
    QTest::newRow("key 5 in Color-word") << 1 << blueWord << int(Qt::Key_5) << qint64(300) << "omission" << qint64(-1);
    QTest::newRow("key 3 at 1.6 s") << 1 << blueWord << int(Qt::Key_3) << qint64(1600) << "omission" << qint64(-1);
}

void TestAttentionTask::responses()
{
    QFETCH(int, kind);
    QFETCH(QList<quint32>, draws);
    QFETCH(int, key);
    QFETCH(qint64, pressAt);
    QFETCH(QString, outcome);
    QFETCH(qint64, reactionMs);
    TaskFixture f(draws, kind);
    QVERIFY(f.show());
    QVERIFY(f.start());
    // The key comes before the poll can look at the time.
    f.clock.Advance(pressAt);
    press(&f.task, Qt::Key(key));
    // A key never ends the trial by itself, not even one after the limit. Only the poll does, and
    // that runs in the waits below.
    QCOMPARE(f.task.trials().size(), 0);
    // For a key at 1600 ms endTrial() would turn the clock back by 100 ms. The limit has already
    // passed there, so waiting for the poll is enough.
    if (pressAt < AttentionTask::trialMs)
        QVERIFY(f.endTrial(pressAt));
    else
        QVERIFY(QTest::qWaitFor([&] { return f.task.trials().size() == 1; }, 5000));
    const Training::AttentionTrial trial = f.task.trials().at(0);
    QCOMPARE(trial.outcome(), outcome);
    QCOMPARE(trial.reactionMs, reactionMs);
    // One of ten planned trials is done, so the exercise goes on and nothing has been handed over.
    QVERIFY(f.task.running());
    QVERIFY(f.results.isEmpty());
}

void TestAttentionTask::firstResponseKept()
{
    TaskFixture f({go, go});
    QVERIFY(f.show());
    QVERIFY(f.start());
    // Keys reach the window as a user's do: through the focused window.
    QVERIFY(QTest::qWaitForWindowActive(&f.task));
    // The window itself must hold the focus, not its button or boxes, or Space would go to one of
    // them.
    QCOMPARE(QApplication::focusWidget(), &f.task);
    f.clock.Advance(310);
    // Goes through the window handle, so Qt itself finds the receiver by focus, unlike press(),
    // which names the widget.
    QTest::keyClick(f.task.windowHandle(), Qt::Key_Space);
    f.clock.Advance(200);
    QTest::keyClick(f.task.windowHandle(), Qt::Key_Space);
    QCOMPARE(f.task.currentTrial().responseKey, 5);
    // The second Space came at 310 + 200 = 510 ms and must leave the first time in place.
    QCOMPARE(f.task.currentTrial().reactionMs, 310);
    // An answer never ends the trial early.
    QTest::qWait(60);
    QCOMPARE(f.task.trials().size(), 0);
    QVERIFY(f.endTrial(510));
    QCOMPARE(f.task.trials().at(0).reactionMs, 310);
    QCOMPARE(f.task.trials().at(0).outcome(), "correct");
}

void TestAttentionTask::autoRepeatNeverCounts()
{
    TaskFixture f({go, go, go}, 0);
    QVERIFY(f.show());
    QVERIFY(f.start());
    // A key held down from the trial before: only its repeats arrive.
    f.clock.Advance(100);
    press(&f.task, Qt::Key_Space, true);
    f.clock.Advance(100);
    press(&f.task, Qt::Key_Space, true);
    // Repeats before a real press must neither answer the trial nor use up its one answer.
    QCOMPARE(f.task.currentTrial().responseKey, -1);
    f.clock.Advance(150);
    press(&f.task, Qt::Key_Space);
    f.clock.Advance(50);
    press(&f.task, Qt::Key_Space, true);
    // 100 + 100 + 150 = 350 ms: the first press that is not a repeat sets the time, and the repeat
    // 50 ms later does not move it.
    QCOMPARE(f.task.currentTrial().reactionMs, 350);
    QVERIFY(f.endTrial(400));
    // Held through a whole trial: an omission.
    for (int i = 0; i < 10; ++i) {
        f.clock.Advance(30);
        press(&f.task, Qt::Key_Space, true);
    }
    // The ten repeats above took 10 * 30 = 300 ms of this trial, so 1200 ms are left.
    QVERIFY(f.endTrial(300));
    QCOMPARE(f.task.trials().at(0).outcome(), "correct");
    QCOMPARE(f.task.trials().at(1).outcome(), "omission");
    QCOMPARE(f.task.trials().at(1).reactionMs, -1);
}

void TestAttentionTask::noKeysCompletes()
{
    // Seven go trials and three stops, at indexes 1, 4 and 8. With no key pressed they must end as
    // seven omissions and three correct inhibitions.
    const QList<quint32> script = {go, stop, go, go, stop, go, go, go, stop, go};
    TaskFixture f(script);
    QVERIFY(f.show());
    QVERIFY(f.start());
    // The kind and the number of trials must not change under a running exercise, and it must not
    // be started twice.
    QVERIFY(!f.task.kindBox()->isEnabled());
    QVERIFY(!f.task.trialsBox()->isEnabled());
    QVERIFY(!f.task.startButton()->isEnabled());
    QCOMPARE(f.task.onsetMs(), 0);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(f.task.canvas()->color(), i == 1 || i == 4 || i == 8 ? QColor(245, 75, 75) : QColor(60, 220, 120));
        // Only endTrial() moves the clock here, so each stimulus is painted exactly where the
        // trial before it ended: trial 3 at 4500 ms.
        QCOMPARE(f.task.onsetMs(), i * 1500);
        QVERIFY(f.endTrial());
    }
    QVERIFY(f.task.finished());
    QVERIFY(!f.task.running());
    QCOMPARE(f.results.size(), 1);
    const QJsonObject result = f.results.at(0);
    QCOMPARE(result.value("status").toString(), "completed");
    QCOMPARE(result.value("completed_trials"), QJsonValue(10));
    QCOMPARE(result.value("omission"), QJsonValue(7));
    QCOMPARE(result.value("correct_inhibition"), QJsonValue(3));
    // Without a correct answer there is nothing to average, so the key is left out rather than set
    // to 0. The same goes for outcomes that did not occur, such as "correct" below.
    QVERIFY(!result.contains("mean_correct_reaction_ms"));
    QVERIFY(!result.contains("correct"));
    QCOMPARE(result.value("trials").toArray().size(), 10);
    QCOMPARE(result.value("kind").toString(), "go_no_go");
    QCOMPARE(result.value("planned_trials"), QJsonValue(10));
    QCOMPARE(result.value("timing_method").toString(), "first_paint_1500ms_v1");
    QCOMPARE(result.value("ui_language").toString(), "en");
    QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                .match(result.value("task_id").toString())
                .hasMatch());
    // The ten keys checked above are all there may be; an eleventh would change what gets stored
    // in the record.
    QCOMPARE(result.size(), 10);
    // Unlike the stored result, the text for the user does show the counts that are zero.
    QCOMPARE(f.task.noteLabel()->text(), "Completed trials: 10\nCorrect responses: 0\nMissed responses: 7\n"
                                         "Incorrect responses: 0\nResponses to stop signals: 0");
    QVERIFY(f.task.canvas()->text().isEmpty());
    // The whole exercise took its ten trials of 1500 ms from their paints.
    QCOMPARE(f.clock.NowMs() - 10000, 15000);
    // Closing right after completion reports nothing more, and a finished
    // window does not start again.
    f.task.close();
    QVERIFY(!f.task.isVisible());
    // Called directly, since a click on the disabled button would not reach start() and would
    // prove nothing.
    f.task.start();
    f.task.finish(false);
    QCOMPARE(f.results.size(), 1);
    QVERIFY(!f.task.startButton()->isEnabled());
}

void TestAttentionTask::escapeDuringThirdTrial()
{
    TaskFixture f({go, stop, go});
    QVERIFY(f.show());
    QVERIFY(f.start());
    QVERIFY(f.endTrial());
    QVERIFY(f.endTrial());
    f.clock.Advance(200);
    press(&f.task, Qt::Key_Space);
    // The third trial has a valid answer at 200 ms. Escape must still make it "aborted" and not
    // "correct", because its time had not run out.
    QCOMPARE(f.task.currentTrial().responseKey, 5);
    QTest::keyClick(&f.task, Qt::Key_Escape);
    QVERIFY(!f.task.isVisible());
    QVERIFY(f.task.finished());
    QCOMPARE(f.results.size(), 1);
    const QJsonObject result = f.results.at(0);
    QCOMPARE(result.value("status").toString(), "cancelled");
    const QJsonArray trials = result.value("trials").toArray();
    QCOMPARE(trials.size(), 3);
    QCOMPARE(trials.at(2).toObject().value("outcome").toString(), "aborted");
    // The list holds three trials but only two ran to their end: an omission on go and a correct
    // inhibition on stop. The interrupted one is counted under "aborted" alone.
    QCOMPARE(result.value("completed_trials"), QJsonValue(2));
    QCOMPARE(result.value("aborted"), QJsonValue(1));
    QCOMPARE(result.value("omission"), QJsonValue(1));
    QCOMPARE(result.value("correct_inhibition"), QJsonValue(1));
    QVERIFY(!result.contains("correct"));
    QCOMPARE(result.value("planned_trials"), QJsonValue(10));
    // Nothing runs on: no trial is added, no second result.
    f.clock.Advance(5000);
    // Gives a poll that was left running real time in which to add a trial; the clock is already
    // far past the limit.
    QTest::qWait(60);
    QCOMPARE(f.task.trials().size(), 3);
    // Shown again, the window gets both ways of leaving, Escape and close, and neither may report
    // a second time.
    f.task.show();
    QTest::keyClick(&f.task, Qt::Key_Escape);
    f.task.close();
    QCOMPARE(f.results.size(), 1);
}

void TestAttentionTask::escapeOnIdleOnlyHides()
{
    TaskFixture f;
    QVERIFY(f.show());
    QTest::keyClick(&f.task, Qt::Key_Escape);
    QVERIFY(!f.task.isVisible());
    QVERIFY(!f.task.running());
    // Not finished means that the window can still be used: hiding an idle one must not spend its
    // single run.
    QVERIFY(!f.task.finished());
    QVERIFY(f.task.startButton()->isEnabled());
    QVERIFY(f.results.isEmpty());
    f.task.close();
    QVERIFY(f.results.isEmpty());
}

void TestAttentionTask::closingCancels()
{
    TaskFixture f({stop}, 1);
    // Replaces the constructor's script before the start, because a Color-word trial takes two
    // draws: green ink and the word Green.
    f.draws = {colour(1), colour(1)};
    QVERIFY(f.show());
    QVERIFY(f.start());
    // close() gives true only if the window accepts it, so cancelling must not refuse the close
    // event.
    QVERIFY(f.task.close());
    QVERIFY(!f.task.isVisible());
    QCOMPARE(f.results.size(), 1);
    const QJsonObject result = f.results.at(0);
    QCOMPARE(result.value("status").toString(), "cancelled");
    QCOMPARE(result.value("kind").toString(), "color_word");
    QCOMPARE(result.value("completed_trials"), QJsonValue(0));
    QCOMPARE(result.value("aborted"), QJsonValue(1));
    // Compares the whole stored trial, so an added or missing key fails too. The expected key 2 is
    // ink index 1 plus one.
    QCOMPARE(result.value("trials").toArray().at(0).toObject(),
             QJsonObject({{"expected_key", 2}, {"response_key", -1}, {"ink", 1}, {"word", 1}, {"reaction_ms", -1.0},
                          {"outcome", "aborted"}}));
}

void TestAttentionTask::languageCapturedAtStart()
{
    QTemporaryDir dir;
    LanguageManager languages;
    // Comes before the fixture, so the window is built with Hebrew texts. The settings go into a
    // folder of the test's own.
    QVERIFY(languages.initialize(dir.filePath("settings.ini"), "he"));
    TaskFixture f({colour(2), colour(1)}, 1);
    QCOMPARE(f.task.windowTitle(), QString::fromUtf8("תרגילי קשב"));
    QVERIFY(f.show());
    QVERIFY(f.start());
    // The word in the interface language, the ink as drawn.
    QCOMPARE(f.task.canvas()->text(), QString::fromUtf8("ירוק"));
    QCOMPARE(f.task.canvas()->color(), QColor(90, 150, 255));
    QTest::keyClick(&f.task, Qt::Key_Escape);
    QCOMPARE(f.results.size(), 1);
    QCOMPARE(f.results.at(0).value("ui_language").toString(), "he");
    QVERIFY(f.task.noteLabel()->text().startsWith(QString::fromUtf8("ניסיונות שהושלמו: 0")));
    // Back to English, because the tests after this one compare English texts.
    QVERIFY(languages.initialize(dir.filePath("settings.ini"), "en"));
}

void TestAttentionTask::exerciseStoredInRecord()
{
    SessionFixture f;
    f.session.begin(f.dir.path(), 7, startUtc);
    f.run(2000);
    // Seven go trials and three stops. runExercise() answers each go at 250 ms, which gives the
    // seven correct answers, three inhibitions and mean of 250 checked below.
    AttentionTask* task = f.open({go, go, stop, go, go, go, stop, go, go, stop});
    QVERIFY(task);
    QCOMPARE(task->parentWidget(), &f.studio);
    QVERIFY(runExercise(task, f.clock));
    // 2250 ms session time at the start, ten trials of 1500 ms.
    const qint64 storedAt = 2250 + 15000;
    QCOMPARE(f.session.sessionNowMs(), storedAt);

    const QJsonArray tasks = f.session.liveRecord().value("attention_tasks").toArray();
    QCOMPARE(tasks.size(), 1);
    const QJsonObject stored = tasks.at(0).toObject();
    QCOMPARE(stored.value("session_id"), QJsonValue(7));
    QCOMPARE(stored.value("ended_elapsed_ms").toInteger(), storedAt);
    QCOMPARE(stored.value("status").toString(), "completed");
    QCOMPARE(stored.value("correct"), QJsonValue(7));
    QCOMPARE(stored.value("correct_inhibition"), QJsonValue(3));
    QCOMPARE(stored.value("mean_correct_reaction_ms"), QJsonValue(250.0));
    const QJsonObject event = f.session.events().last().toObject();
    QCOMPARE(event.value("code").toString(), "task_completed");
    QCOMPARE(event.value("elapsed_ms").toInteger(), storedAt);
    QCOMPARE(event.value("text").toString(), "");
    // 17250 ms are shown as 17 s; the fraction is dropped.
    QCOMPARE(f.session.eventItems().last().text, "00:00:17  Attention exercise results");

    // The files on disk hold it, as the record's own reader sees them.
    const QJsonObject onDisk = fileRecord(f.path());
    // Read while the session still runs, so the result must be on disk as soon as it is stored and
    // not only after the end.
    QCOMPARE(onDisk.value("attention_tasks").toArray(), tasks);
    QCOMPARE(codes(onDisk.value("events").toArray()).last(), "task_completed");
    QCOMPARE(onDisk.value("events").toArray().last().toObject().value("elapsed_ms").toInteger(), storedAt);
    QJsonObject loaded;
    QString error;
    QVERIFY2(Training::loadRecord(f.path(), 7, loaded, &error), qPrintable(error));

    // A second exercise replaces the finished window and is appended.
    AttentionTask* second = f.open({go, go, go, go, go, go, go, go, go, go});
    QVERIFY(second && second != task);
    QVERIFY(runExercise(second, f.clock));
    QCOMPARE(fileRecord(f.path()).value("attention_tasks").toArray().size(), 2);
    QCOMPARE(codes(fileRecord(f.path()).value("events").toArray()).count("task_completed"), 2);
    QVERIFY(f.session.endForStop());
    QVERIFY2(Training::loadRecord(f.path(), 7, loaded, &error), qPrintable(error));
    QCOMPARE(loaded.value("attention_tasks").toArray().size(), 2);
    // Once the end's rewrite is done the file alone holds both, as Python's
    // json module reads it.
    f.session.waitForWrite();
    QProcess python;
    python.start("python3", {QFINDTESTDATA("../read_record.py"), f.path()});
    // Up to 30 s for the interpreter to start and read the file. If it fails, its error output
    // becomes the test's message.
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // The whole record must match what loadRecord() gave, so the plain file may lack nothing that
    // the journal had held.
    QCOMPARE(read, loaded);
    QCOMPARE(read.value("attention_tasks").toArray().first(), tasks.first());
    QCOMPARE(codes(read.value("events").toArray()).count("task_completed"), 2);
}

void TestAttentionTask::refusedAfterSessionChanged_data()
{
    QTest::addColumn<QString>("change");
    // The control row: with nothing changed the same hook must store the result, which shows that
    // the refusals in the other rows come from the change.
    QTest::newRow("same run: stored") << "";
    QTest::newRow("new recording") << "begin";
    QTest::newRow("same id in a new recording") << "begin same id";
    QTest::newRow("session cleared") << "clear";
    QTest::newRow("review loaded") << "review";
}

void TestAttentionTask::refusedAfterSessionChanged()
{
    QFETCH(QString, change);
    SessionFixture f;
    QTemporaryDir other;
    f.session.begin(f.dir.path(), 7, startUtc);
    f.run(1000);
    // Taken while recording 7 runs and called only after the change. It must belong to that run
    // and not just to the id: one row starts another recording with id 7 in a different folder.
    const auto hook = f.session.exerciseResultHook();
    // A single go trial, answered correctly with Space after 300 ms. One trial of ten planned goes
    // with the status "cancelled" set below.
    QJsonObject result = Training::taskSummary({Training::AttentionTrial{5, 5, 1, 0, 300, false}});
    result.insert("timing_method", "first_paint_1500ms_v1");
    result.insert("ui_language", "en");
    result.insert("kind", "go_no_go");
    result.insert("status", "cancelled");
    result.insert("planned_trials", 10);
    result.insert("task_id", QUuid::createUuid().toString(QUuid::WithoutBraces));

    if (change == "begin")
        f.session.begin(f.dir.path(), 8, startUtc);
    else if (change == "begin same id")
        f.session.begin(other.path(), 7, startUtc);
    else if (change == "clear")
        f.session.clearSession();
    else if (change == "review")
        f.session.loadReview(f.dir.path(), 7);
    // Taken after the change, since a new recording or a review brings its own events; the late
    // result must add nothing to those.
    const QJsonArray eventsBefore = f.session.events();
    hook(result);

    if (change.isEmpty()) {
        QCOMPARE(f.session.liveRecord().value("attention_tasks").toArray().size(), 1);
        QCOMPARE(fileRecord(f.path()).value("attention_tasks").toArray().size(), 1);
        QCOMPARE(codes(fileRecord(f.path()).value("events").toArray()).last(), "task_completed");
        return;
    }
    QVERIFY(!f.session.liveRecord().contains("attention_tasks"));
    QCOMPARE(f.session.events(), eventsBefore);
    QVERIFY(!codes(f.session.events()).contains("task_completed"));
    // Looks on disk as well: in the old record, in the new one, and in the one with the same id
    // elsewhere. A file that a row did not create reads as empty and passes.
    for (const QString& path : {f.path(7), f.path(8), QDir(other.path()).filePath(Training::recordFileName(7))}) {
        const QJsonObject record = fileRecord(path);
        QVERIFY2(!record.contains("attention_tasks"), qPrintable(path));
        QVERIFY(!codes(record.value("events").toArray()).contains("task_completed"));
    }
    // The current generation alone is not enough: with 0 as the second argument the result is
    // refused too.
    QVERIFY(!f.session.storeExerciseResult(f.session.generation(), 0, result));
}

void TestAttentionTask::newRecordingCancelsIntoTheOldRecord()
{
    SessionFixture f;
    f.session.begin(f.dir.path(), 7, startUtc);
    AttentionTask* task = f.open({go, go});
    QVERIFY(QTest::qWaitForWindowExposed(task));
    QTest::mouseClick(task->startButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([task] { return task->onsetMs() >= 0; }, 5000));
    f.clock.Advance(400);
    // Starting recording 8 has to cancel the exercise while record 7 can still be written, or the
    // result would be lost or end up in the wrong record.
    f.session.begin(f.dir.path(), 8, startUtc);
    QVERIFY(task->finished());
    QVERIFY(!task->isVisible());
    const QJsonObject old = fileRecord(f.path(7));
    QCOMPARE(old.value("status").toString(), "stopped");
    QCOMPARE(old.value("attention_tasks").toArray().size(), 1);
    QCOMPARE(old.value("attention_tasks").toArray().at(0).toObject().value("status").toString(), "cancelled");
    // The event is named the same for a cancelled exercise; the status inside the result tells
    // them apart.
    QCOMPARE(codes(old.value("events").toArray()).last(), "task_completed");
    QVERIFY(!fileRecord(f.path(8)).contains("attention_tasks"));
    QVERIFY(!f.session.liveRecord().contains("attention_tasks"));
}

void TestAttentionTask::endOfPlanCancels()
{
    SessionFixture f;
    f.session.begin(f.dir.path(), 7, startUtc);
    // 170 of the plan's 180 s, so the exercise starts with 10 s left and ten trials of 1.5 s
    // cannot fit.
    f.run(170000);
    AttentionTask* task = f.open({go, go, go, go, go, go, go, go, go, go});
    QVERIFY(QTest::qWaitForWindowExposed(task));
    QTest::mouseClick(task->startButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([task] { return task->onsetMs() >= 0; }, 5000));
    // The plan's time runs out in the middle of a trial.
    f.run(10000);
    QVERIFY(!f.session.planRunning());
    QVERIFY(task->finished());
    QVERIFY(!task->isVisible());
    const QJsonObject record = fileRecord(f.path());
    QCOMPARE(record.value("status").toString(), "stopped");
    const QJsonArray tasks = record.value("attention_tasks").toArray();
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks.at(0).toObject().value("status").toString(), "cancelled");
    // The 250 ms at which session time begins, plus 170000 and 10000 ms.
    QCOMPARE(tasks.at(0).toObject().value("ended_elapsed_ms").toInteger(), 180250);
    // The order matters: the plan's own end is noted first, and the cancelled exercise must still
    // get into the record after it.
    QCOMPARE(codes(record.value("events").toArray()).last(2), (QStringList{"completed", "task_completed"}));
    QJsonObject loaded;
    QString error;
    QVERIFY2(Training::loadRecord(f.path(), 7, loaded, &error), qPrintable(error));
}

void TestAttentionTask::openingRules()
{
    SessionFixture f;
    f.studio.setLayoutDirection(Qt::RightToLeft);
    // No plan runs.
    QCOMPARE(AttentionTask::showForSession(f.session, &f.studio, f.clock), nullptr);
    f.session.begin(f.dir.path(), 7, startUtc);
    AttentionTask* first = f.open({go});
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // The window takes over the studio's right-to-left direction, although the language here is
    // English.
    QCOMPARE(first->layoutDirection(), Qt::RightToLeft);
    // An idle window is replaced.
    QPointer<AttentionTask> idle = first;
    first = f.open({go});
    QVERIFY(first && first != idle);
    // deleteLater() takes effect only when the event loop handles it; this delivers the pending
    // deletions now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(idle.isNull());
    // A running exercise is only raised.
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QTest::mouseClick(first->startButton(), Qt::LeftButton);
    // Two ways in which a running window can be out of sight, minimized here and hidden below.
    // Both times open() must bring back the same window with its exercise still running.
    first->showMinimized();
    QCOMPARE(f.open({}), first);
    QVERIFY(first->isVisible());
    QVERIFY(!(first->windowState() & Qt::WindowMinimized));
    first->hide();
    QCOMPARE(f.open({}), first);
    QVERIFY(first->isVisible());
    QVERIFY(first->running());
    // Not while a review is shown, nor after the plan ended; the end of the
    // plan cancelled the exercise and hid its window.
    f.session.end();
    QVERIFY(first->finished());
    QVERIFY(!first->isVisible());
    QCOMPARE(AttentionTask::showForSession(f.session, &f.studio, f.clock), nullptr);
    f.session.loadReview(f.dir.path(), 7);
    QVERIFY(f.session.reviewing());
    QCOMPARE(AttentionTask::showForSession(f.session, &f.studio, f.clock), nullptr);
    // Only the exercise that was started left a result. The idle window was replaced without one,
    // and the refused openings added nothing.
    QCOMPARE(fileRecord(f.path()).value("attention_tasks").toArray().size(), 1);
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots.
QTEST_MAIN(TestAttentionTask)
#include "tst_attentiontask.moc"
