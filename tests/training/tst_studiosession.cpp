/*
 * Drives a StudioSession through whole recordings on a manual clock and compares its state in
 * memory with the files it leaves in a temporary folder. A test sets the form plan, calls begin,
 * moves time with run or Advance plus refresh, feeds beats through acceptHr, and ends with
 * endForStop; the review tests then load the record back. Ticks and stops write on a writer's
 * thread, so waitForWrite has to come before a file is read. Hooks such as warn, beep and
 * requestStop are replaced by counters, and the record is damaged on purpose where refusal or
 * lenient reading is tested.
 */
#include "tests/support/ManualClock.h"
#include "tests/support/TestWorkspace.h"
#include "training/Record.h"
#include "common/DurableFile.h"
#include "training/StudioSession.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

#include <csignal>
#include <sys/resource.h>

using Training::Plan;
using Training::StudioSession;

namespace {

// Start of the recording in every test. The fixture's wall clock is 250 ms later, so by default
// session times are plan times plus 250.
constexpr qint64 startUtc = 1'700'000'000'000;

// 60 s in each phase, 6 breaths a minute: boundaries at 60, 120 and 180 s.
Plan shortPlan()
{
    // The rates and breathing values stay at Plan's defaults; the progress and breathing
    // expectations depend on them.
    Plan plan;
    plan.enabled = true;
    plan.baselineSeconds = 60;
    plan.trainingSeconds = 60;
    plan.recoverySeconds = 60;
    return plan;
}

// A file that cannot be opened looks the same as an empty one, so a test that compares contents
// before and after should first check that it got some.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record as its readers see it: the file with its journal applied.
QJsonObject fileRecord(const QString& path)
{
    // A failed read or malformed JSON gives an empty object, so a test fails on its comparison
    // with a missing value.
    QByteArray text;
    return Training::readRecordText(path, Training::maxRecordBytes, text) ? QJsonDocument::fromJson(text).object()
                                                                           : QJsonObject();
}

QStringList codes(const QJsonArray& events)
{
    QStringList list;
    for (const QJsonValue& event : events)
        list << event.toObject().value("code").toString();
    return list;
}

// A studio on a manual clock in a temporary export folder, counting warnings
// and samples as the main window's hooks would.
struct Fixture
{
    // Declaration order matters: studio is built from clock, so clock has to exist first, and dir
    // outlives studio because members are destroyed in reverse.
    TestSupport::ManualClock clock{5000};
    QTemporaryDir dir;
    StudioSession studio{clock};
    QStringList warnings;
    int samples = 0;
    // Wall clock behind the plan's start offset. run() leaves it as it is, so a second begin in
    // the same fixture gets the offset of 250 again; tests that want plan and session times to be
    // equal set it to startUtc.
    qint64 utc = startUtc + 250;

    // The hooks capture this, so a fixture must stay where it was built: in a copied or moved one
    // they would still reach into the old object. The form plan has to be set before begin, which
    // takes no plan of its own.
    explicit Fixture(const Plan& plan = shortPlan(), bool audioCues = false)
    {
        studio.setFormPlan(plan, audioCues);
        studio.warn = [this](const QString&, const QString& text) { warnings << text; };
        studio.utcNowMs = [this] { return utc; };
        studio.sampleCount = [this] { return samples; };
    }
    QString path(int id = 7) const { return dir.filePath(Training::recordFileName(id)); }
    // Moves every clock on by ms in 100 ms ticks, 6 samples a tick (60 Hz).
    void run(qint64 ms)
    {
        // A time that is no multiple of 100 is rounded up to a whole tick: 250 would give three
        // ticks. No event loop runs in here, so queued calls stay pending until a test waits.
        for (qint64 done = 0; done < ms; done += 100) {
            // Clock and sample count move before refresh, so that the tick sees a time and a
            // sample count that belong together.
            clock.Advance(100);
            samples += 6;
            studio.refresh();
        }
    }
};

}

// Qt Test runs the private slots in the order they are declared; a slot ending in _data supplies
// the rows for the test of the same name.
class TestStudioSession : public QObject
{
    Q_OBJECT
private slots:
    void beginWritesTheEnvelope();
    void beginRuns_data();
    void beginRuns();
    void existingRecordIsNeverTouched_data();
    void existingRecordIsNeverTouched();
    void lateTickAnnouncesEveryBoundary();
    void completionStopsOnceForItsGeneration();
    void breathing_data();
    void breathing();
    void beepsOnlyInTraining();
    void gate_data();
    void gate();
    void signalEvents_data();
    void signalEvents();
    void heldRateCreditedThreeSeconds();
    void failedWritesWarnOncePerRun_data();
    void failedWritesWarnOncePerRun();
    void crashKeepsWhatWasJournaled();
    void notes();
    void review();
    void reviewRefused_data();
    void reviewRefused();
    void reviewReadsLeniently_data();
    void reviewReadsLeniently();
    void reviewSeek();
    void reviewLeavesOutABadJournal();
    void pythonReadsTheRecord();
};

void TestStudioSession::beginWritesTheEnvelope()
{
    Fixture f;
    // The file is read below without waitForWrite, so begin has to have the first version on disk
    // when it returns.
    f.studio.begin(f.dir.path(), 7, startUtc);
    QVERIFY(f.studio.planRunning());
    QCOMPARE(f.studio.recordPath(), f.path());
    const QJsonObject record = fileRecord(f.path());
    QVERIFY2(Training::validRecord(record), "the first version of the file breaks the format");
    QCOMPARE(record.value("status").toString(), "recording");
    QCOMPARE(record.value("schema_version").toInt(), 1);
    QCOMPARE(record.value("session_id").toInt(), 7);
    QCOMPARE(record.value("started_utc_ms").toInteger(), startUtc);
    // The offset is the wall clock at begin minus the recording start, 250 here. The baseline
    // event carries the same value, because it is logged at plan time 0.
    QCOMPARE(record.value("plan_started_offset_ms").toInteger(), 250);
    QCOMPARE(record.value("statistics_method").toString(), "quality_gated_hr_coverage_v2");
    QCOMPARE(codes(record.value("events").toArray()), QStringList{"baseline"});
    QCOMPARE(record.value("events").toArray().at(0).toObject().value("elapsed_ms").toInteger(), 250);

    // A clock that went back before the recording start gives offset 0.
    Fixture back;
    // The difference would be -40 and is held at 0.
    back.utc = startUtc - 40;
    back.studio.begin(back.dir.path(), 8, startUtc);
    QCOMPARE(fileRecord(back.path(8)).value("plan_started_offset_ms").toInteger(), 0);
}

void TestStudioSession::beginRuns_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("sessionId");
    QTest::addColumn<bool>("validPlan");
    QTest::addColumn<bool>("runs");
    QTest::newRow("enabled, valid, id 1") << true << 1 << true << true;
    QTest::newRow("id 0") << true << 0 << true << false;
    QTest::newRow("structured training off") << false << 3 << true << false;
    QTest::newRow("invalid plan") << true << 3 << false << false;
}

void TestStudioSession::beginRuns()
{
    QFETCH(bool, enabled);
    QFETCH(int, sessionId);
    QFETCH(bool, validPlan);
    QFETCH(bool, runs);
    Plan plan = shortPlan();
    plan.enabled = enabled;
    // Equal start and target rates leave no range to move through, which is what makes this plan
    // invalid.
    if (!validPlan)
        plan.targetHrBpm = plan.startHrBpm;
    Fixture f(plan);
    QCOMPARE(f.studio.validatePlan(), validPlan || !enabled);
    f.studio.begin(f.dir.path(), sessionId, startUtc);
    QCOMPARE(f.studio.planRunning(), runs);
    // The recording itself counts as active even when no plan runs; it just has no training
    // record, and its stop is granted at once.
    QVERIFY(f.studio.recordingActive());
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).size(), runs ? 1 : 0);
    QCOMPARE(f.studio.endForStop(), true);
    // validatePlan and begin together warn once about an invalid plan. The id 0 and disabled rows
    // stay silent.
    QCOMPARE(f.warnings.size(), validPlan || !enabled ? 0 : 1);
}

void TestStudioSession::existingRecordIsNeverTouched_data()
{
    QTest::addColumn<bool>("danglingLink");
    QTest::newRow("another recording's record") << false;
    QTest::newRow("dangling symbolic link") << true;
}

void TestStudioSession::existingRecordIsNeverTouched()
{
    QFETCH(bool, danglingLink);
    Fixture f;
    // The previous recording at id 6 runs and leaves a live record behind.
    f.studio.begin(f.dir.path(), 6, startUtc);
    f.run(2000);
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    const QByteArray previous = fileBytes(f.path(6));

    const QByteArray other = "{\"not\": \"ours\"}\n";
    // An existence test that follows links reports nothing at a dangling link, so this row fails
    // unless the link itself is noticed. Writing through it would create the file "nowhere", which
    // the end of the test checks for.
    if (danglingLink) {
        QVERIFY(QFile::link(f.dir.filePath("nowhere"), f.path(7)));
    } else {
        QFile file(f.path(7));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(other);
    }
    f.studio.begin(f.dir.path(), 7, startUtc);
    // The refused start also has to drop the path and record of recording 6. If they stayed, the
    // ticks and stops below would write the new recording's data into the old record.
    QVERIFY(!f.studio.planRunning());
    QVERIFY(f.studio.saveFailed());
    QVERIFY(f.studio.recordPath().isEmpty());
    QVERIFY(f.studio.liveRecord().isEmpty());
    QCOMPARE(f.warnings, QStringList{"Training data could not be saved. The original recording is preserved."});

    // The stop has nothing to wait for, and neither record changes.
    f.run(6000);
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    // With no record there is nothing to save, so persist reports false, yet the one warning from
    // begin is not repeated.
    QVERIFY(!f.studio.persist());
    QCOMPARE(f.warnings.size(), 1);
    if (danglingLink)
        QVERIFY(QFileInfo(f.path(7)).isSymLink() && !QFileInfo::exists(f.dir.filePath("nowhere")));
    else
        QCOMPARE(fileBytes(f.path(7)), other);
    // Byte comparison, so even a rewrite with the same meaning but other formatting would show.
    QCOMPARE(fileBytes(f.path(6)), previous);
}

void TestStudioSession::lateTickAnnouncesEveryBoundary()
{
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    // One tick 2 s after the training-to-recovery boundary: both boundaries
    // are announced at their own session times, in order.
    f.clock.Advance(122000);
    // 122 s at 60 samples a second, set by hand because the clock jumps without run().
    f.samples = 7320;
    f.studio.refresh();
    const QJsonArray events = f.studio.events();
    QCOMPARE(codes(events), (QStringList{"baseline", "training", "recovery"}));
    // Boundary at plan time 60000 plus the offset of 250. The tick's own time would have been
    // 122250.
    QCOMPARE(events.at(1).toObject().value("elapsed_ms").toInteger(), 60250);
    QCOMPARE(events.at(2).toObject().value("elapsed_ms").toInteger(), 120250);
    QCOMPARE(f.studio.view().phaseLabel, "Recovery");
    // Written by that tick (on the writer's thread).
    f.studio.waitForWrite();
    // Comparing the file with memory shows that both late events reached the disk, not just the
    // last one.
    QCOMPARE(codes(fileRecord(f.path()).value("events").toArray()), codes(events));

    // The next tick announces nothing again.
    f.run(100);
    QCOMPARE(f.studio.events().size(), 3);
}

void TestStudioSession::completionStopsOnceForItsGeneration()
{
    Fixture f;
    int stops = 0;
    // The hook stands for the window's stop. The studio only asks for it; endForStop is not called
    // in this test.
    f.studio.requestStop = [&stops] { ++stops; };
    f.studio.begin(f.dir.path(), 7, startUtc);
    // 1800 ticks, the last one exactly on the end of the plan, so the end is recorded as 180000 +
    // 250.
    f.run(180000);
    QVERIFY(!f.studio.planRunning());
    f.studio.waitForWrite();
    const QJsonObject record = fileRecord(f.path());
    QCOMPARE(record.value("status").toString(), "stopped");
    QCOMPARE(record.value("ended_elapsed_ms").toInteger(), 180250);
    QCOMPARE(codes(record.value("events").toArray()), (QStringList{"baseline", "training", "recovery", "completed"}));
    QVERIFY(Training::validRecord(record));
    QCOMPARE(stops, 0);  // queued, not called from inside the tick
    QTRY_COMPARE(stops, 1);
    // Keeps the event loop turning a little longer, so that a second queued stop would be seen.
    QTest::qWait(50);
    QCOMPARE(stops, 1);

    // A new start before the queued call runs drops it.
    f.studio.begin(f.dir.path(), 8, startUtc);
    f.run(180000);
    // The stop of recording 8 is still queued here, since run() does not process events. Starting
    // 9 first makes that call outdated; if it still ran, it would stop the wrong recording.
    f.studio.begin(f.dir.path(), 9, startUtc);
    QTest::qWait(50);
    QCOMPARE(stops, 1);
}

void TestStudioSession::breathing_data()
{
    QTest::addColumn<double>("holdIn");
    QTest::addColumn<double>("holdOut");
    QTest::addColumn<qint64>("planMs");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("bar");
    // 6 a minute, inhale 0.4: cycle 10 s, inhale 4 s, exhale 6 s.
    QTest::newRow("12.0 s") << 0.0 << 0.0 << qint64(12000) << "inhale" << 50;
    // 7 s into the cycle is 3 s into the 6 s exhale, so the bar has come half way down. At 12.0 s
    // it is 2 s into the 4 s inhale, half way up.
    QTest::newRow("17.0 s") << 0.0 << 0.0 << qint64(17000) << "exhale" << 50;
    QTest::newRow("cycle start") << 0.0 << 0.0 << qint64(20000) << "inhale" << 0;
    // 3999 of 4000 ms is 99.975%, so the bar value is rounded; cutting the fraction off would give
    // 99.
    QTest::newRow("end of inhale") << 0.0 << 0.0 << qint64(3999) << "inhale" << 100;
    // Holds 1 and 2 s: active 7 s, inhale 2.8, hold 1, exhale 4.2, hold 2.
    QTest::newRow("hold after inhale") << 1.0 << 2.0 << qint64(3000) << "hold_in" << 100;
    // With holds the exhale runs from 3800 to 8000 ms, and 5900 is its middle. The hold after it
    // lasts from 8000 to the end of the cycle at 10000.
    QTest::newRow("exhale with holds") << 1.0 << 2.0 << qint64(5900) << "exhale" << 50;
    QTest::newRow("hold after exhale") << 1.0 << 2.0 << qint64(8500) << "hold_out" << 0;
}

void TestStudioSession::breathing()
{
    QFETCH(double, holdIn);
    QFETCH(double, holdOut);
    QFETCH(qint64, planMs);
    QFETCH(QString, state);
    QFETCH(int, bar);
    Plan plan = shortPlan();
    plan.holdAfterInhaleSeconds = holdIn;
    plan.holdAfterExhaleSeconds = holdOut;
    Fixture f(plan);
    // With offset 0, plan and session times are the same and planMs can be used directly.
    f.utc = startUtc;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.clock.Advance(planMs);
    f.studio.refresh();
    QCOMPARE(f.studio.view().breathState, state);
    QCOMPARE(f.studio.view().breathValue, bar);
    // Both holds share one label, so only breathState tells them apart.
    QCOMPARE(f.studio.view().breathFormat,
             state == "inhale" ? "Inhale" : state == "exhale" ? "Exhale" : "Hold");
}

void TestStudioSession::beepsOnlyInTraining()
{
    Fixture f(shortPlan(), true);
    int beeps = 0;
    f.studio.beep = [&beeps] { ++beeps; };
    f.utc = startUtc;
    f.studio.begin(f.dir.path(), 7, startUtc);
    // Stops one tick short of training. The breath changes in baseline are there but silent.
    f.run(59900);
    QCOMPARE(beeps, 0);
    // Training: inhale at 60, 70, ... and exhale at 64, 74, ...: 12 changes.
    f.run(60000);
    QCOMPARE(beeps, 12);
    // Goes from 119900 to 179800, still inside the plan, so the silence is that of recovery and
    // not of a finished plan.
    f.run(59900);
    QCOMPARE(beeps, 12);

    // The same hook with audio cues off: 130 s cover all of training without a beep.
    Fixture quiet(shortPlan(), false);
    int none = 0;
    quiet.studio.beep = [&none] { ++none; };
    quiet.studio.begin(quiet.dir.path(), 7, startUtc);
    quiet.run(130000);
    QCOMPARE(none, 0);
}

void TestStudioSession::gate_data()
{
    QTest::addColumn<double>("hr");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<QString>("model");
    // Expected input state: 0 is an invalid rate or quality, 1 flagged, 2 quality too low, 3
    // eligible.
    QTest::addColumn<int>("state");
    QTest::newRow("20 bpm") << 20.0 << 200 << false << "" << 3;
    QTest::newRow("250 bpm") << 250.0 << 200 << false << "" << 3;
    QTest::newRow("19.99 bpm") << 19.99 << 200 << false << "" << 0;
    QTest::newRow("250.01 bpm") << 250.01 << 200 << false << "" << 0;
    QTest::newRow("NaN") << qQNaN() << 200 << false << "" << 0;
    QTest::newRow("quality -1") << 70.0 << -1 << false << "" << 0;
    // Validity is judged before the flag: a rate of 300 that is also flagged gives 0 and not 1.
    QTest::newRow("flagged, invalid rate") << 300.0 << 200 << true << "" << 0;
    QTest::newRow("flagged") << 70.0 << 200 << true << "" << 1;
    QTest::newRow("p1 120, other sensor") << 70.0 << 120 << false << "Polar" << 3;
    // One sensor model needs a higher quality than the others: 120 is too low for it and 150 is
    // enough, while 100 is the limit elsewhere. The name is compared with its exact case.
    QTest::newRow("p1 120, Tessan") << 70.0 << 120 << false << "Tessan" << 2;
    QTest::newRow("p1 120, tessan (case)") << 70.0 << 120 << false << "tessan" << 3;
    QTest::newRow("p1 150, Tessan") << 70.0 << 150 << false << "Tessan" << 3;
    QTest::newRow("p1 99") << 70.0 << 99 << false << "" << 2;
    QTest::newRow("p1 100") << 70.0 << 100 << false << "" << 3;
}

void TestStudioSession::gate()
{
    QFETCH(double, hr);
    QFETCH(int, quality);
    QFETCH(bool, flagged);
    QFETCH(QString, model);
    QFETCH(int, state);
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.run(1000);
    f.studio.acceptHr(hr, quality, flagged, model);
    QCOMPARE(f.studio.hrInputState(), state);
    const QJsonObject record = f.studio.liveRecord();
    // All three excluded states raise the counter, although an invalid first beat logs no event.
    // toInt(0) covers the case that the member is absent.
    QCOMPARE(record.value("excluded_hr_samples").toInt(0), state == 3 ? 0 : 1);
    // The model is taken from an eligible beat only, so a record without one names no sensor.
    QCOMPARE(record.contains("hr_input_model"), state == 3);
    QCOMPARE(f.studio.phaseStatistics().value("baseline").sampleCount, state == 3 ? 1 : 0);
    // The first beat being invalid adds no event; flagged or low quality does.
    QCOMPARE(codes(f.studio.events()).count("signal_excluded"), state == 1 || state == 2 ? 1 : 0);
}

void TestStudioSession::signalEvents_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QStringList>("expected");
    // An invalid first beat excludes nothing that was usable before, so no event is logged, and
    // the eligible beat after it has nothing to restore.
    QTest::newRow("invalid then eligible") << QList<int>{0, 3} << QStringList{};
    QTest::newRow("flagged then eligible") << QList<int>{1, 3} << QStringList{"signal_excluded", "signal_restored"};
    QTest::newRow("low then eligible") << QList<int>{2, 3} << QStringList{"signal_excluded", "signal_restored"};
    // Events follow a change of state: going from flagged to low quality logs a second exclusion,
    // while the same state twice logs one.
    QTest::newRow("flagged then low") << QList<int>{1, 2} << QStringList{"signal_excluded", "signal_excluded"};
    QTest::newRow("flagged twice") << QList<int>{1, 1} << QStringList{"signal_excluded"};
    QTest::newRow("eligible then invalid") << QList<int>{3, 0} << QStringList{"signal_excluded"};
}

void TestStudioSession::signalEvents()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, expected);
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    for (int kind : kinds) {
        f.run(500);
        // Each kind spoils one input only: 0 uses a rate of 10, below the limit of 20; 2 uses a
        // quality of 50, below 100; 1 sets the flag.
        f.studio.acceptHr(kind == 0 ? 10 : 70, kind == 2 ? 50 : 200, kind == 1, "Polar");
    }
    QStringList got = codes(f.studio.events());
    // The baseline event comes from begin, not from the signal, so it is taken out before the
    // comparison.
    got.removeAll("baseline");
    QCOMPARE(got, expected);
    // Every signal event carries the sample of its time from the time map.
    for (const QJsonValue& event : f.studio.events())
        QVERIFY(event.toObject().contains("sample_index"));
}

void TestStudioSession::heldRateCreditedThreeSeconds()
{
    Fixture f;
    f.utc = startUtc;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.run(1000);
    f.studio.acceptHr(80, 200, false, "Polar");
    // The beat at 1000 is held until 4000 and the other 7 s get no credit. By then the view no
    // longer shows the old rate either.
    f.run(10000);
    QCOMPARE(f.studio.phaseStatistics().value("baseline").coverageMs, 3000);
    QCOMPARE(f.studio.view().hrFormat, "No current HR data");
    QCOMPARE(f.studio.view().inputLabel, "Waiting for HR data");
    // This beat comes at 11000 and is credited up to 12000, which adds 1000 ms to the 3000 already
    // there.
    f.studio.acceptHr(80, 200, false, "Polar");
    f.run(1000);
    QCOMPARE(f.studio.phaseStatistics().value("baseline").coverageMs, 4000);
    QCOMPARE(f.studio.view().inputLabel, "Usable HR input");
    // 80 bpm between start 90 and target 70: half way.
    QCOMPARE(f.studio.view().hrFormat, "HR target progress: 50%");
    f.studio.acceptHr(80, 50, false, "Polar");
    f.run(100);
    QCOMPARE(f.studio.view().inputLabel, "Check sensor contact");
    // A beat after the plan's end counts no phase but names the sensor.
}

void TestStudioSession::failedWritesWarnOncePerRun_data()
{
    QTest::addColumn<bool>("sizeLimit");
    QTest::newRow("folder no longer writable") << false;
    QTest::newRow("file size limit (full disk)") << true;
}

void TestStudioSession::failedWritesWarnOncePerRun()
{
    QFETCH(bool, sizeLimit);
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.run(1000);
    f.studio.waitForWrite();
    const QByteArray before = fileBytes(f.path());
    QVERIFY(!before.isEmpty());

    // The limit holds for the whole process, so it has to be put back before the test reads or
    // writes anything else. Only the soft limit is lowered, which lets an ordinary user raise it
    // again.
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    const QString away = f.dir.path() + "-away";
    const auto breakDisk = [&] {
        if (sizeLimit) {
            // By default this signal ends the process. Once it is ignored, a write past the limit
            // returns an error that the studio can handle.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit tight = old;
            // a journal line is far smaller than the record
            tight.rlim_cur = 1;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        } else {
            // Root writes through permission bits, so the folder is made
            // unwritable by putting a file where it was.
            QVERIFY(QDir().rename(f.dir.path(), away));
            // The temporary QFile closes at once and leaves an empty file under the folder's name,
            // so that opening any path below it fails.
            QVERIFY(QFile(f.dir.path()).open(QIODevice::WriteOnly));
        }
    };
    const auto mendDisk = [&] {
        if (sizeLimit) {
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
        } else {
            // The file has to go first, because rename does not replace an existing target.
            QVERIFY(QFile::remove(f.dir.path()));
            QVERIFY(QDir().rename(away, f.dir.path()));
        }
    };

    breakDisk();
    f.studio.addNote("grows the record past the limit");
    f.run(6000);  // the tick's own write fails too
    QVERIFY(!f.studio.persist());
    // The disk is mended before the checks, since the record cannot be read while its folder is
    // moved away. Mending alone must not clear saveFailed; only a write that succeeds does.
    mendDisk();
    QVERIFY(f.studio.saveFailed());
    // The note, the ticks and persist all failed, but they belong to one run of failures and share
    // one warning.
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(fileBytes(f.path()), before);  // the old file stays whole

    // A successful write ends the run of failures and arms the warning again, so the next failure
    // is the second warning.
    QVERIFY(f.studio.persist());
    QVERIFY(!f.studio.saveFailed());
    breakDisk();
    f.studio.addNote("fails again");
    f.studio.persist();
    // The stop's retry fails as well: the recording must stay open.
    QVERIFY(!f.studio.endForStop());
    mendDisk();
    QCOMPARE(f.warnings.size(), 2);
    // The refused stop left the recording open, so it can simply be asked for again and then
    // writes the final record.
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    QCOMPARE(fileRecord(f.path()).value("status").toString(), "stopped");
    QVERIFY(QDir(f.dir.path()).entryList(QDir::Files).size() == 1);  // no temporary left
}

// Between the start and the end the record file stays the first whole
// version and every later write is a journal line. What a crash leaves (the
// two files as they are, the last line torn) reads as the run up to its last
// write; the end rewrites the record whole and removes the journal.
void TestStudioSession::crashKeepsWhatWasJournaled()
{
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.studio.waitForWrite();
    // Kept to show that the later writes go to the journal and leave these bytes alone.
    const QByteArray first = fileBytes(f.path());
    f.run(1000);
    f.studio.acceptHr(72, 200, false, "Polar");
    QVERIFY(f.studio.addNote("first"));
    f.run(6000);
    QVERIFY(f.studio.addNote("second"));
    f.studio.waitForWrite();
    const QString journal = Training::journalPath(f.path());
    QVERIFY(QFileInfo(journal).isFile());
    QCOMPARE(fileBytes(f.path()), first);
    // liveRecord does not carry the time map, while the files do, so it is added before the two
    // are compared.
    QJsonObject memory = f.studio.liveRecord();
    memory.insert("time_map", f.studio.timeMap().json());
    QCOMPARE(codes(memory.value("events").toArray()).mid(1), (QStringList{"note", "note"}));

    QTemporaryDir left;
    const QString record = left.filePath(Training::recordFileName(7));
    QVERIFY(TestSupport::writeFile(record, fileBytes(f.path())));
    // The copy gets a last line cut off in the middle, as a crash during a write would leave it.
    // Loading has to drop that line and keep the whole ones before it. The copy lives in another
    // folder because the session goes on writing to its own.
    QVERIFY(TestSupport::writeFile(Training::journalPath(record), fileBytes(journal) + "{\"events_from\":3,\"eve"));
    QJsonObject read;
    QVERIFY(Training::readRecord(fileBytes(record), read));  // the file alone keeps the format
    QString error;
    QVERIFY2(Training::loadRecord(record, 7, read, &error), qPrintable(error));
    QCOMPARE(read, memory);
    // The beat came after the first version of the file, so the model can only have been read from
    // the journal.
    QCOMPARE(read.value("hr_input_model").toString(), "Polar");

    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    QVERIFY(!QFileInfo::exists(journal));
    memory = f.studio.liveRecord();
    memory.insert("time_map", f.studio.timeMap().json());
    QCOMPARE(memory.value("status").toString(), "stopped");
    // The final file is exactly the text made from the record in memory, so nothing of the run
    // depends on the journal any more and it can be removed.
    QCOMPARE(fileBytes(f.path()), Training::recordText(memory));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{Training::recordFileName(7)});
}

void TestStudioSession::notes()
{
    Fixture f;
    QVERIFY(!f.studio.addNote("before the plan"));
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.run(1000);
    QVERIFY(!f.studio.addNote("   "));
    // Outer spaces are dropped and the 500 characters in between are kept whole, in the file as
    // well as in the list.
    const QString long500(500, QChar('x'));
    QVERIFY(f.studio.addNote("  " + long500 + " "));
    f.studio.waitForWrite();
    const QJsonArray events = fileRecord(f.path()).value("events").toArray();
    QCOMPARE(events.last().toObject().value("text").toString(), long500);
    // The note is at session time 1250, and the label cuts it to whole seconds.
    QCOMPARE(f.studio.eventItems().last().text, "00:00:01  " + long500);
    QCOMPARE(f.studio.eventItems().first().text, "00:00:00  Baseline");
    // A workshop transition without a step title still ends with ": ".
    f.studio.addEvent(f.studio.sessionNowMs(), "workshop_step", "");
    f.studio.addEvent(f.studio.sessionNowMs(), "workshop_started", "Breathe");
    // A negative time is shown as zero and an unknown code gets the label "Idle"; neither is
    // refused.
    f.studio.addEvent(-20, "unknown", "");
    QCOMPARE(f.studio.eventItems().at(2).text, "00:00:01  Workshop step: ");
    QCOMPARE(f.studio.eventItems().at(3).text, "00:00:01  Workshop started: Breathe");
    QCOMPARE(f.studio.eventItems().at(4).text, "00:00:00  Idle");
}

void TestStudioSession::review()
{
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.run(61000);
    // A quality of 10 gives a low-quality beat at session time 61250, which appears in the review
    // as the warning at 00:01:01.
    f.studio.acceptHr(70, 10, false, "Polar");
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();

    // The form is changed after the stop, so the recorded plan and the operator's plan differ and
    // the test can tell which one is applied.
    Plan form = shortPlan();
    form.trainingSeconds = 300;
    f.studio.setFormPlan(form, true);
    QList<Plan> applied;
    // Set after setFormPlan, so applied holds only the plans that come from entering and leaving
    // the review.
    f.studio.applyPlan = [&applied](const Plan& plan, bool) { applied << plan; };
    f.studio.loadReview(f.dir.path(), 7);
    QVERIFY(f.studio.reviewing());
    QCOMPARE(f.studio.view().phaseLabel, "Session review");
    QVERIFY(f.studio.view().planTabEnabled);
    QVERIFY(!f.studio.view().formEnabled);
    QVERIFY(f.studio.view().exportBeatsEnabled);
    // An empty tooltip means the time map was read; without one, the list says that event times
    // are approximate.
    QCOMPARE(f.studio.view().eventsToolTip, QString());
    QStringList labels;
    for (const auto& item : f.studio.eventItems())
        labels << item.text;
    QCOMPARE(labels, (QStringList{"00:00:00  Baseline", "00:01:00  Training", "00:01:01  Signal quality warning"}));
    QCOMPARE(applied.size(), 1);
    QCOMPARE(applied.first(), shortPlan());
    QVERIFY(!f.studio.reviewTimeMap().isEmpty());

    // Leaving review puts the operator's form back.
    f.studio.setMode(false, false);
    // The form plan and its audio setting were kept during the review, which had only put the
    // recorded plan on show.
    QCOMPARE(applied.size(), 2);
    QCOMPARE(applied.last(), form);
    QCOMPARE(f.studio.formPlan(), form);
    QVERIFY(f.studio.audioCues());
}

void TestStudioSession::reviewRefused_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("reviewId");
    QTest::addColumn<QString>("label");
    const QString refused = QStringLiteral("The training record session_7_training.json could not be read: ");
    // An empty member means the record stays undamaged; session 9 simply has no file. That is
    // reported in the label but is no read error, so reviewError stays empty.
    QTest::newRow("no file") << "" << QJsonValue() << 9 << "No structured training data for this session.";
    QTest::newRow("schema_version 2") << "schema_version" << QJsonValue(2) << 7 << refused + "record.schema_version";
    QTest::newRow("other session") << "session_id" << QJsonValue(8) << 7 << refused + "record of another session";
    // "twice" and "events/0/text" are markers for the test body, not members of the record.
    QTest::newRow("a key twice") << "twice" << QJsonValue() << 7 << refused + "not one JSON object of unique keys";
    QTest::newRow("time map not an array") << "time_map" << QJsonValue(QJsonObject()) << 7 << refused + "time_map: missing or not an array";
    QTest::newRow("note text as a number") << "events/0/text" << QJsonValue(5) << 7 << refused + "events[0].text";
}

void TestStudioSession::reviewRefused()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(int, reviewId);
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.run(1000);
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    QFETCH(QString, label);
    // A QJsonObject cannot hold a key twice, so the second "status" is put into the text right
    // after the opening brace.
    if (member == "twice") {
        QByteArray text = Training::recordText(fileRecord(f.path()));
        text.insert(text.indexOf('{') + 1, "\"status\": \"stopped\",");
        QVERIFY(TestSupport::writeFile(f.path(), text));
    } else if (member == "events/0/text") {
        QJsonObject record = fileRecord(f.path());
        QJsonArray events = record.value("events").toArray();
        QJsonObject first = events.at(0).toObject();
        first.insert("text", value);
        events.replace(0, first);
        record.insert("events", events);
        QVERIFY(Training::writeRecord(f.path(), record));
    } else if (!member.isEmpty()) {
        QJsonObject record = fileRecord(f.path());
        record.insert(member, value);
        QVERIFY(Training::writeRecord(f.path(), record));
    }
    f.studio.loadReview(f.dir.path(), reviewId);
    QVERIFY2(f.studio.view().phaseLabel.startsWith(label), qPrintable(f.studio.view().phaseLabel));
    QCOMPARE(f.studio.reviewError().isEmpty(), member.isEmpty());
    // A refused record shows nothing at all: no partial record, no events and no plan tab.
    QVERIFY(f.studio.reviewRecord().isEmpty());
    QVERIFY(f.studio.eventItems().isEmpty());
    QVERIFY(!f.studio.view().planTabEnabled);
}

void TestStudioSession::reviewReadsLeniently_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("unknown event code") << "code";
    QTest::newRow("time map out of order") << "order";
    QTest::newRow("time map fractional sample") << "fraction";
}

// What a later version may write, or a map with a bad point, is read as the
// format says: an unknown code with the label for unknown codes, a broken
// time map as none.
void TestStudioSession::reviewReadsLeniently()
{
    QFETCH(QString, damage);
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.run(61000);
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    QJsonObject record = fileRecord(f.path());
    QJsonArray map = record.value("time_map").toArray();
    // The damage is done to the second point, so the map needs at least two.
    QVERIFY(map.size() >= 2);
    if (damage == "code") {
        QJsonArray events = record.value("events").toArray();
        // 61500 is after the last recorded event, so the list stays in time order and the new
        // entry comes last.
        events.append(QJsonObject{{"elapsed_ms", 61500}, {"code", "heart_coherence"}, {"text", "later"}});
        record.insert("events", events);
    } else {
        QJsonObject point = map.at(1).toObject();
        if (damage == "order")
            point.insert("ms", 0);
        else
            point.insert("sample", 0.5);
        map.replace(1, point);
        record.insert("time_map", map);
    }
    QVERIFY(Training::writeRecord(f.path(), record));
    f.studio.loadReview(f.dir.path(), 7);
    QCOMPARE(f.studio.view().phaseLabel, "Session review");
    QCOMPARE(f.studio.reviewError(), QString());
    // The record is kept as it was read, damaged map included; only the time map derived from it
    // is dropped.
    QCOMPARE(f.studio.reviewRecord(), record);
    QVERIFY(f.studio.view().planTabEnabled);
    QStringList labels;
    for (const auto& item : f.studio.eventItems())
        labels << item.text;
    if (damage == "code") {
        QCOMPARE(labels, (QStringList{"00:00:00  Baseline", "00:01:00  Training", "00:01:01  Idle"}));
        QVERIFY(!f.studio.reviewTimeMap().isEmpty());
    } else {
        QCOMPARE(labels, (QStringList{"00:00:00  Baseline", "00:01:00  Training"}));
        QVERIFY(f.studio.reviewTimeMap().isEmpty());
        QCOMPARE(f.studio.view().eventsToolTip, "Event timing is approximate for recordings without a sample timeline.");
    }
}

void TestStudioSession::reviewSeek()
{
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.run(3000);
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    f.studio.loadReview(f.dir.path(), 7);
    QList<QList<qint64>> seeks;
    f.studio.seekReview = [&seeks](int id, qint64 ms, int sample) { seeks << QList<qint64>{id, ms, sample}; };
    f.studio.seekEvent(QJsonObject{{"elapsed_ms", 1000}, {"sample_index", 77}});
    // An event with a sample index is passed on with it unchanged. This one has none, so the
    // sample is looked up in the time map from its elapsed time.
    f.studio.seekEvent(QJsonObject{{"elapsed_ms", 1000}});
    QCOMPARE(seeks.at(0), (QList<qint64>{7, 1000, 77}));
    QCOMPARE(seeks.at(1), (QList<qint64>{7, 1000, f.studio.reviewTimeMap().sampleAt(1000)}));
}

// A journal that cannot be read hides nothing: the record shows as it was
// last written whole, the label names the journal, and the read goes through
// the window's hook (which runs it off the GUI thread).
void TestStudioSession::reviewLeavesOutABadJournal()
{
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    f.run(61000);
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    const QString journal = Training::journalPath(f.path());
    QVERIFY(!DurableFile::present(journal));
    // A folder in the journal's place exists but cannot be read as a file, whatever the
    // permissions of the user running the test.
    QVERIFY(QDir().mkpath(journal));
    int reads = 0;
    f.studio.runRead = [&reads](const std::function<void()>& work) {
        ++reads;
        // The join makes the hook return only when the work is done, so its result can be checked
        // right after loadReview.
        std::thread(work).join();
    };
    f.studio.loadReview(f.dir.path(), 7);
    // The record and its journal are read in a single piece of work, not one call for each.
    QCOMPARE(reads, 1);
    QVERIFY(!f.studio.reviewRecord().isEmpty());
    QCOMPARE(f.studio.eventItems().size(), 2);
    QCOMPARE(f.studio.view().phaseLabel,
             QStringLiteral("The training journal session_7_training.journal could not be read and was left out: not a "
                            "regular file. The record is shown as it was last saved whole."));
}

void TestStudioSession::pythonReadsTheRecord()
{
    Fixture f;
    f.studio.begin(f.dir.path(), 7, startUtc);
    // 1900 ticks make 190 s, so the plan completes on its own at 180 s and beats go on arriving
    // after it.
    for (int i = 0; i < 1900; ++i) {
        f.run(100);
        // The first beat is flagged, the second eligible and the eighth low in quality, which
        // gives the excluded, restored, excluded sequence checked at the end. Rates run from 60 to
        // 99.
        f.studio.acceptHr(60 + i % 40, i % 7 ? 200 : 20, i % 13 == 0, "Polar");
    }
    QVERIFY(f.studio.endForStop());
    f.studio.waitForWrite();
    QProcess python;
    python.start("python3", {QFINDTESTDATA("read_record.py"), f.path()});
    // Needs python3 on the path; if it does not start, waitForFinished returns false and the test
    // fails here.
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // The script prints the record as JSON, and equality shows that a reader outside the program
    // gets the same values.
    QCOMPARE(read, fileRecord(f.path()));
    QVERIFY(Training::validRecord(read));
    QCOMPARE(codes(read.value("events").toArray()).first(4), (QStringList{"baseline", "signal_excluded", "signal_restored", "signal_excluded"}));
}

// No window is needed, but the core application is: the queued stop is delivered through its event
// loop.
QTEST_GUILESS_MAIN(TestStudioSession)
#include "tst_studiosession.moc"
