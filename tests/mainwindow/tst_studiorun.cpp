#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "tests/support/ManualClock.h"
#include "tests/support/PtySensor.h"
#include "tests/support/SyntheticPulse.h"
#include "tests/support/WhenModal.h"

#include "device/ComAdapter.h"
#include "device/DeviceEngine.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "recording/SaverEngine.h"
#include "training/Duration.h"
#include "training/Plan.h"
#include "training/StudioSession.h"
#include "training/studio/TrainingSessionTimer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTableWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStatusBar>
#include <QTimer>
#include "training/studio/TrainingStudio.h"
#include <QSlider>
#include <QListWidget>
#include <QtTest>

#include <QSet>
#include <QTime>
#include <QTimeEdit>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

using TestSupport::PtySensor;
using TestSupport::payloadBytes;
using TestSupport::sensorFrame;
using TestSupport::whenModal;

// The studio's run inside the window as users record: the clinic on and a
// signed-in operator, a pty sensor fed a scripted pulse, the real device
// thread, HRV engine, saver and recording guard. The plan clock is the
// window's clock, moved by the test, so phase boundaries fall exactly where
// the test puts them while the beats arrive from the real engine.
namespace {

constexpr int kPhaseSeconds = 20;

Training::Plan shortPlan()
{
    Training::Plan plan;
    plan.enabled = true;
    plan.baselineSeconds = kPhaseSeconds;
    plan.trainingSeconds = kPhaseSeconds;
    plan.recoverySeconds = kPhaseSeconds;
    return plan;
}

// Every message box that comes up, answered with OK. Window-modal boxes
// count too: the studio's warnings do not block.
struct Messages
{
    Messages()
    {
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box != seen) {
                seen = box;
                texts << box->text();
                box->accept();
            }
        });
        watch.start();
    }
    QTimer watch;
    QPointer<QMessageBox> seen;
    QStringList texts;
};

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Rig
{
    QTemporaryDir ports;
    PtySensor sensor;
    TestSupport::ManualClock clock{1000};
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MainWindow> window;
    std::vector<uint16_t> pulse;
    std::size_t written = 0;
    std::size_t recorded = 0;
    uint8_t counter = 0;

    bool start(std::vector<uint16_t> samples)
    {
        pulse = std::move(samples);
        if (!sensor.isValid() || !sensor.linkAs(ports.path(), QStringLiteral("ttyUSB0")))
            return false;
        std::vector<int> found;
        GetSystemCOMPorts(found, ports.path().toStdString());
        if (found.empty())
            return false;
        DeviceDescriptor descriptor;
        descriptor.port = found.front();
        descriptor.label = sensor.slavePath().toStdString();
        f = std::make_unique<WindowFixture>(descriptor);
        if (!sensor.waitForLineSpeed(115200, 10000))
            return false;
        // The probed frame only identifies the sensor.
        frames(1);
        // The test's pauses between writes are no unplugged sensor.
        sensor.keepLineAlive();
        if (!f->database->AddCustomer(L"Studio", L"") || !f->clinic().ready)
            return false;
        MainWindowOptions options;
        options.autoExportCsv = false;
        options.clock = &clock;
        options.sessionsFolder = f->sessionsFolder();
        window = f->makeWindow(options);
        window->resize(1400, 900);
        window->show();
        return QTest::qWaitFor([this] { return f->engines.device()->IsConnected(); }, 20000);
    }

    bool frames(std::size_t n)
    {
        QByteArray bytes;
        for (std::size_t i = 0; i < n; ++i) {
            NewRawPackage p{};
            p.bvp = pulse[std::min(written, pulse.size() - 1)];
            p.temp = 300;
            p.counter = counter++;
            ++written;
            if (window && window->IsRecording())
                ++recorded;
            bytes += sensorFrame(2, payloadBytes(p));
        }
        return sensor.write(bytes);
    }

    Training::StudioSession& studio()
    {
        return *window->findChild<Training::StudioSession*>(QStringLiteral("trainingStudioSession"));
    }

    // The frames written are on display (the reader may hold the last few
    // back until more arrive), the engine has reported its beats and the
    // guard's drain has handed them on: nothing has changed for 400 ms.
    bool settle()
    {
        if (!QTest::qWaitFor([this] { return window->DisplaySampleCount() + 5 >= recorded; }, 30000)) {
            qWarning("display %d recorded %d", int(window->DisplaySampleCount()), int(recorded));
            return false;
        }
        std::size_t beats = window->StoredBeats().size();
        std::size_t samples = window->DisplaySampleCount();
        for (int quiet = 0; quiet < 8;) {
            QTest::qWait(50);
            const std::size_t nowBeats = window->StoredBeats().size();
            const std::size_t nowSamples = window->DisplaySampleCount();
            quiet = nowBeats == beats && nowSamples == samples ? quiet + 1 : 0;
            beats = nowBeats;
            samples = nowSamples;
        }
        return true;
    }

    int startRecording()
    {
        pickFirstPatient();
        // The start refuses a source that has been quiet for two seconds.
        if (!frames(60))
            return -1;
        QTest::qWait(100);
        window->on_actionStart_New_Session_triggered();
        return window->IsRecording() ? window->CurrentSessionId() : -1;
    }

    QString exportPath(const QString& name) const { return f->path(QStringLiteral("export/") + name); }
};

// The gate as an operator of the default sensor model would expect it: a
// valid heart rate, not made up, and a pulse amplitude of at least 100.
int beatKind(const HRVGraphPacket& beat)
{
    if (beat.hr < 20 || beat.hr > 250)
        return 0;
    if (beat.fake)
        return 1;
    return beat.p1 >= 100 ? 3 : 2;
}

// A pulse at 60 per minute for `calm` seconds, then 90 per minute, then 66,
// with a stretch of weak waves inside the fast part.
std::vector<uint16_t> scriptedPulse()
{
    std::vector<double> intervals = TestSupport::steadyIntervals(60, 30);
    const std::vector<double> fast = TestSupport::steadyIntervals(90, 25);
    const std::vector<double> slow = TestSupport::steadyIntervals(66, 40);
    intervals.insert(intervals.end(), fast.begin(), fast.end());
    intervals.insert(intervals.end(), slow.begin(), slow.end());
    TestSupport::SyntheticPulse pulse = TestSupport::makePulse(intervals, TestSupport::PulseShape{});
    // Weak contact for five seconds in the fast part.
    const TestSupport::PulseShape shape;
    for (std::size_t i = 40 * 60; i < 45 * 60 && i < pulse.samples.size(); ++i) {
        const double v = shape.baseline + (pulse.samples[i] - shape.baseline) * 0.05;
        pulse.samples[i] = static_cast<uint16_t>(std::lround(v));
    }
    return pulse.samples;
}

// Under Xvfb, with ORVANE_SCREENSHOT_DIR set, the screen as a person sees it.
void shoot(const QString& name)
{
    const QString dir = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(500);
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), dir + QLatin1Char('/') + name + QStringLiteral(".png")});
}

std::vector<uint16_t> steadyPulse()
{
    return TestSupport::makePulse(TestSupport::steadyIntervals(72, 120), TestSupport::PulseShape{}).samples;
}

const QString kRecordNotSaved = QStringLiteral("Training data could not be saved. The original recording is preserved.");
const QString kRecordingNotSaved = QStringLiteral("The recording could not be saved. Free disk space and press Stop to retry.");

// Lifts the file size limit again however the test ends.
struct FileSizeLimit
{
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { lift(); }
    void lift() { setrlimit(RLIMIT_FSIZE, &saved); }
    rlimit saved{};
};

}

class TstStudioRun : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    // A recording with a plan: every beat of the engine reaches the gate, the
    // phases are announced at their exact times, the completed plan stops the
    // recording, and the record on disk is what Python's json module reads.
    // The review then loads it and seeks by its events.
    void planRunsBesideTheRecording()
    {
        Rig rig;
        QVERIFY(rig.start(scriptedPulse()));
        Messages messages;
        auto* timer = rig.window->findChild<TrainingSessionTimer*>(QStringLiteral("recordingSessionTimer"));
        QVERIFY(timer);
        QVERIFY(timer->isVisibleTo(rig.window.get()));
        rig.studio().setFormPlan(shortPlan(), false);

        // Pre-roll of the pulse the display keeps before the recording.
        QVERIFY(rig.frames(240));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->DisplaySampleCount() >= 200, 10000);
        const int session = rig.startRecording();
        QVERIFY(session > 0);
        QVERIFY(timer->armed());
        const QString recordPath = rig.exportPath(QStringLiteral("session_%1_training.json").arg(session));
        QCOMPARE(rig.studio().recordPath(), recordPath);
        QVERIFY(rig.studio().planRunning());
        QCOMPARE(readJson(recordPath).value(QStringLiteral("status")).toString(), QStringLiteral("recording"));

        // Through the boundaries: baseline up to 30 s of pulse, training to
        // 55 s, recovery to 85 s; the plan clock moves only between them.
        const std::size_t ends[] = {30 * 60, 55 * 60, 85 * 60};
        const char* const next[] = {"training", "recovery", "completed"};
        std::vector<std::size_t> cut{0};
        std::vector<HRVGraphPacket> beats;
        for (int p = 0; p < 3; ++p) {
            QVERIFY(rig.frames(ends[p] - rig.written));
            QVERIFY(rig.settle());
            beats = rig.window->StoredBeats();
            cut.push_back(beats.size());
            if (p == 1)
                shoot(QStringLiteral("studio-record-recording"));
            rig.clock.Advance(kPhaseSeconds * 1000);
            if (p < 2) {
                const auto announced = [&rig, &next, p] {
                    for (const QJsonValue& e : rig.studio().events()) {
                        if (e.toObject().value(QStringLiteral("code")) == QLatin1String(next[p]))
                            return true;
                    }
                    return false;
                };
                QTRY_VERIFY(announced());
            }
        }
        // The completed plan asks the window to stop the recording.
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->CurrentSessionId(), -1, 20000);
        QVERIFY(!rig.window->IsRecording());
        QVERIFY(!timer->armed());
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));

        // Python reads the file and finds the same record.
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/tests/training/read_record.py"), recordPath});
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QJsonObject record = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        QCOMPARE(record, readJson(recordPath));

        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("stopped"));
        QCOMPARE(record.value(QStringLiteral("session_id")).toInt(), session);
        const qint64 offset = record.value(QStringLiteral("plan_started_offset_ms")).toInteger();
        QVERIFY(offset >= 0 && offset < 5000);
        QCOMPARE(record.value(QStringLiteral("ended_elapsed_ms")).toInteger(), offset + 3 * kPhaseSeconds * 1000);
        QCOMPARE(record.value(QStringLiteral("hr_input_model")).toString(), QStringLiteral("Pellan-A"));

        // The beats as the engine stored them, phase by phase, through the
        // gate a user expects.
        const QStringList phases{"baseline", "training", "recovery"};
        QStringList expectedCodes;
        QList<qint64> expectedTimes;
        int kind = 0;
        int excluded = 0;
        const QJsonObject stats = record.value(QStringLiteral("phase_statistics")).toObject();
        for (int p = 0; p < 3; ++p) {
            const qint64 at = offset + p * kPhaseSeconds * 1000;
            expectedCodes << phases[p];
            expectedTimes << at;
            qint64 count = 0;
            double sum = 0, lo = 1e9, hi = -1, last = -1;
            for (std::size_t i = cut[p]; i < cut[p + 1]; ++i) {
                const int k = beatKind(beats[i]);
                if (k == 3) {
                    if (kind == 1 || kind == 2) {
                        expectedCodes << QStringLiteral("signal_restored");
                        expectedTimes << at;
                    }
                    ++count;
                    sum += beats[i].hr;
                    lo = std::min<double>(lo, beats[i].hr);
                    hi = std::max<double>(hi, beats[i].hr);
                    last = beats[i].hr;
                } else {
                    ++excluded;
                    if (k != kind) {
                        expectedCodes << QStringLiteral("signal_excluded");
                        expectedTimes << at;
                    }
                    last = -1;
                }
                kind = k;
            }
            const QJsonObject phase = stats.value(phases[p]).toObject();
            QVERIFY2(count > 0, qPrintable(phases[p]));
            QCOMPARE(phase.value(QStringLiteral("sample_count")).toInteger(), count);
            QCOMPARE(phase.value(QStringLiteral("mean_hr_bpm")).toDouble(), sum / double(count));
            QCOMPARE(phase.value(QStringLiteral("min_hr_bpm")).toDouble(), lo);
            QCOMPARE(phase.value(QStringLiteral("max_hr_bpm")).toDouble(), hi);
            // The plan clock stood still inside a phase: the last fresh heart
            // rate is held for its 3 s when the clock moves on.
            if (last > 0) {
                QCOMPARE(phase.value(QStringLiteral("fresh_hr_coverage_ms")).toInteger(), 3000);
                QCOMPARE(phase.value(QStringLiteral("time_weighted_hr_bpm")).toDouble(), last);
                const bool atTarget = last <= 70;
                QCOMPARE(phase.value(QStringLiteral("time_at_target_ms")).toInteger(), atTarget ? 3000 : 0);
            }
        }
        expectedCodes << QStringLiteral("completed");
        expectedTimes << offset + 3 * kPhaseSeconds * 1000;
        QCOMPARE(record.value(QStringLiteral("excluded_hr_samples")).toInteger(0), excluded);

        QStringList codes;
        QList<qint64> times;
        qint64 lastSample = -1;
        for (const QJsonValue& value : record.value(QStringLiteral("events")).toArray()) {
            const QJsonObject event = value.toObject();
            codes << event.value(QStringLiteral("code")).toString();
            times << event.value(QStringLiteral("elapsed_ms")).toInteger();
            // Each event is tied to the samples recorded by then.
            const qint64 sample = event.value(QStringLiteral("sample_index")).toInteger(-1);
            QVERIFY(sample >= lastSample);
            lastSample = sample;
        }
        QCOMPARE(codes, expectedCodes);
        QCOMPARE(times, expectedTimes);
        QVERIFY2(lastSample + 10 >= qint64(rig.recorded), qPrintable(QString::number(lastSample)));
        QVERIFY(record.value(QStringLiteral("time_map")).toArray().size() >= 4);
        qInfo("beats %d, excluded %d, events %s", int(cut.back()), excluded, qPrintable(codes.join(',')));

        // Review: the record is loaded and its events move the review.
        QVERIFY(rig.window->waitForSessionAnalysis());
        pickSession(session);
        rig.window->on_actionReview_Session_triggered();
        QVERIFY(rig.window->IsReviewing());
        Training::StudioSession& studio = rig.studio();
        QVERIFY(studio.reviewing());
        QCOMPARE(studio.reviewRecord(), record);
        QCOMPARE(studio.view().phaseLabel, QStringLiteral("Session review"));
        QCOMPARE(studio.eventItems().size(), codes.size());
        QCOMPARE(studio.eventItems().first().text, QStringLiteral("%1  Baseline").arg(Training::duration(offset / 1000)));
        QVERIFY(!timer->isVisibleTo(rig.window.get()));

        // The recovery event seeks the review to its sample and its time.
        const QJsonObject recovery = studio.eventItems().at(codes.indexOf(QStringLiteral("recovery"))).event;
        studio.seekEvent(recovery);
        QCOMPARE(qint64(rig.window->CurrentSampleIndex()), recovery.value(QStringLiteral("sample_index")).toInteger());
        QCOMPARE(rig.window->parts().replay.cursorTime(), recovery.value(QStringLiteral("elapsed_ms")).toInteger());
        // Clicked in the studio's event list, an event shows the session up to
        // its time, as the seek bar does: the plots hold the page before it.
        TrainingStudio* dialog = rig.window->TrainingStudioDialog();
        dialog->show();
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("trainingEvents"));
        QVERIFY(list);
        QListWidgetItem* item = list->item(int(codes.indexOf(QStringLiteral("training"))));
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        const qint64 sample = item->data(Qt::UserRole).toJsonObject().value(QStringLiteral("sample_index")).toInteger();
        QVERIFY(sample > 600);
        QCOMPARE(qint64(rig.window->CurrentSampleIndex()), sample);
        rig.window->timer_overflow();
        const QList<QwtSignalCurveSpec> fromList = rig.window->parts().plot.Curves();
        const int shownStart = rig.window->parts().view.scrollPosition();
        QVERIFY2(shownStart < sample - 60 && shownStart >= 0, qPrintable(QString::number(shownStart)));
        QCOMPARE(rig.window->parts().live.displaySeriesCopy(0).size(), std::size_t(sample + 1));
        // Before, the window started at the cursor and held that one sample.
        QVERIFY(!fromList.isEmpty());
        QVERIFY2(fromList.first().points.size() > 60, qPrintable(QString::number(fromList.first().points.size())));
        auto* seekBar = rig.window->findChild<QSlider*>(QStringLiteral("reviewSeek"));
        seekBar->setValue(0);
        seekBar->setValue(int(sample));
        rig.window->timer_overflow();
        QCOMPARE(rig.window->parts().view.scrollPosition(), shownStart);
        QCOMPARE(rig.window->parts().plot.Curves().size(), fromList.size());
        for (qsizetype c = 0; c < fromList.size(); ++c)
            QCOMPARE(rig.window->parts().plot.Curves().at(c).points, fromList.at(c).points);

        shoot(QStringLiteral("studio-record-review"));

        // Back from the review: the studio is idle again, the timer shown.
        rig.window->on_actionStop_triggered();
        QVERIFY(!rig.window->IsReviewing());
        QVERIFY(!studio.reviewing());
        QVERIFY(timer->isVisibleTo(rig.window.get()));
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
    }
    void writeFailureStopsTheRecording_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("export folder replaced by a file") << false;
        QTest::newRow("file size limit (full disk)") << true;
    }

    // A write of the record that fails warns once; the guard then stops the
    // recording, whose Stop cannot save the record and keeps it open until
    // the disk is mended.
    void writeFailureStopsTheRecording()
    {
        QFETCH(bool, fullDisk);
        Rig rig;
        QVERIFY(rig.start(steadyPulse()));
        Messages messages;
        rig.studio().setFormPlan(shortPlan(), false);
        const int session = rig.startRecording();
        QVERIFY(session > 0);
        QVERIFY(rig.frames(300));
        QVERIFY(rig.settle());
        const QString recordPath = rig.exportPath(QStringLiteral("session_%1_training.json").arg(session));
        const QByteArray before = readBytes(recordPath);
        QVERIFY(!before.isEmpty());

        // No frames and a still clock from here: nothing else writes, so the
        // note's write is the one that fails.
        const QString folder = rig.f->path(QStringLiteral("export"));
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk) {
            // the note goes to the record's journal, a line far smaller than the record
            limit = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(1));
        } else {
            QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QVERIFY(rig.studio().addNote(QStringLiteral("Breathing felt easy")));
        // The studio's warning does not block, so the stop's box may come up over it.
        QTRY_COMPARE(messages.texts.size(), 2);
        QCOMPARE(QSet<QString>(messages.texts.begin(), messages.texts.end()),
                 (QSet<QString>{kRecordNotSaved, kRecordingNotSaved}));
        QVERIFY(!rig.window->IsRecording());
        QCOMPARE(rig.window->CurrentSessionId(), session);
        QTest::qWait(300);
        QCOMPARE(messages.texts.size(), 2);

        // Mended, Stop writes the record with the note and closes the recording.
        if (fullDisk) {
            limit->lift();
        } else {
            QVERIFY(QFile::remove(folder));
            QVERIFY(QDir().rename(folder + QStringLiteral(".away"), folder));
            QCOMPARE(readBytes(recordPath), before);
        }
        rig.window->on_actionStop_triggered();
        QCOMPARE(rig.window->CurrentSessionId(), -1);
        QCOMPARE(messages.texts.size(), 2);
        const QJsonObject record = readJson(recordPath);
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("stopped"));
        const QJsonArray events = record.value(QStringLiteral("events")).toArray();
        QCOMPARE(events.last().toObject().value(QStringLiteral("text")).toString(), QStringLiteral("Breathing felt easy"));
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp"), Qt::CaseInsensitive).isEmpty());
    }

    // A record of another recording at the new session's id is never
    // touched: the start warns, the guard ends the recording and its Stop
    // closes it, since a record that was refused has nothing to wait for.
    void reusedSessionIdKeepsTheOldRecord()
    {
        Rig rig;
        QVERIFY(rig.start(steadyPulse()));
        Messages messages;
        QVERIFY(QDir().mkpath(rig.f->path(QStringLiteral("export"))));
        QList<QByteArray> old;
        for (int id = 1; id <= 3; ++id) {
            old << QByteArray("{\"session_id\": ") + QByteArray::number(id) + "}\n";
            QFile file(rig.exportPath(QStringLiteral("session_%1_training.json").arg(id)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old.last());
        }
        rig.studio().setFormPlan(shortPlan(), false);
        const int session = rig.startRecording();
        QVERIFY(session >= 1 && session <= 3);
        QVERIFY(!rig.studio().planRunning());
        QVERIFY(rig.studio().recordPath().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->CurrentSessionId(), -1, 10000);
        QVERIFY(!rig.window->IsRecording());
        QCOMPARE(messages.texts, QStringList{kRecordNotSaved});
        for (int id = 1; id <= 3; ++id)
            QCOMPARE(readBytes(rig.exportPath(QStringLiteral("session_%1_training.json").arg(id))), old[id - 1]);
        QVERIFY(QFileInfo::exists(rig.f->path(QStringLiteral("sessions/%1").arg(session))));
    }

    // The countdown in the status bar stops the recording at its deadline;
    // without a plan no record is written.
    void sessionTimerStopsTheRecording()
    {
        Rig rig;
        QVERIFY(rig.start(steadyPulse()));
        Messages messages;
        auto* timer = rig.window->findChild<TrainingSessionTimer*>(QStringLiteral("recordingSessionTimer"));
        QVERIFY(timer && rig.window->statusBar()->isAncestorOf(timer));
        timer->timeEdit()->setTime(QTime(0, 0, 2));
        const int session = rig.startRecording();
        QVERIFY(session > 0);
        QVERIFY(timer->armed());
        QVERIFY(!timer->timeEdit()->isEnabled());
        rig.clock.Advance(1500);
        QTest::qWait(300);
        QVERIFY(rig.window->IsRecording());
        rig.clock.Advance(500);
        QTRY_COMPARE(rig.window->CurrentSessionId(), -1);
        QVERIFY(!timer->armed());
        QVERIFY(timer->timeEdit()->isEnabled());
        QVERIFY(!QFileInfo::exists(rig.exportPath(QStringLiteral("session_%1_training.json").arg(session))));
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
    }
    // The replay file as the sensor and the real clock: a short plan runs
    // to its end, stops the recording and leaves a record the review loads.
    void replaySessionWithPlanIsReviewed()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Replay", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        MainWindowOptions options;
        options.autoExportCsv = false;
        options.sessionsFolder = f.sessionsFolder();
        auto window = f.makeWindow(options);
        window->resize(1400, 900);
        window->show();
        Messages messages;
        QTRY_VERIFY_WITH_TIMEOUT(window->DisplaySampleCount() > 120, 20000);
        auto& studio = *window->findChild<Training::StudioSession*>(QStringLiteral("trainingStudioSession"));
        Training::Plan plan = shortPlan();
        plan.baselineSeconds = plan.trainingSeconds = plan.recoverySeconds = 4;
        studio.setFormPlan(plan, true);
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QVERIFY(window->IsRecording());
        const int session = window->CurrentSessionId();
        QTest::qWait(6000);
        shoot(QStringLiteral("studio-replay-recording"));
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));

        const QJsonObject record = readJson(f.path(QStringLiteral("export/session_%1_training.json").arg(session)));
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("stopped"));
        const qint64 offset = record.value(QStringLiteral("plan_started_offset_ms")).toInteger();
        QStringList phases;
        QList<qint64> times;
        for (const QJsonValue& value : record.value(QStringLiteral("events")).toArray()) {
            const QJsonObject event = value.toObject();
            const QString code = event.value(QStringLiteral("code")).toString();
            if (code.startsWith(QStringLiteral("signal_")))
                continue;
            phases << code;
            times << event.value(QStringLiteral("elapsed_ms")).toInteger();
        }
        QCOMPARE(phases, (QStringList{"baseline", "training", "recovery", "completed"}));
        QCOMPARE(times, (QList<qint64>{offset, offset + 4000, offset + 8000, offset + 12000}));
        QVERIFY(record.value(QStringLiteral("ended_elapsed_ms")).toInteger() >= offset + 12000);
        QVERIFY(record.value(QStringLiteral("time_map")).toArray().size() >= 12);

        QVERIFY(window->waitForSessionAnalysis());
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        QCOMPARE(studio.reviewRecord(), record);
        QCOMPARE(studio.view().phaseLabel, QStringLiteral("Session review"));
        QCOMPARE(studio.eventItems().size(), record.value(QStringLiteral("events")).toArray().size());
        shoot(QStringLiteral("studio-replay-review"));
        window->on_actionStop_triggered();
        QVERIFY(!window->IsReviewing());
    }
};

QTEST_MAIN(TstStudioRun)
#include "tst_studiorun.moc"
