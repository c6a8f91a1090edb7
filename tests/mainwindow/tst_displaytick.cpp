/*
 * Drives a main window through its display ticks and checks what each tick leaves behind: key
 * marks in the raw file, a stopped recording after a failure, labels, the session clock and the
 * overview strip. Samples come from a fake device thread or a replay file, beats from a
 * short-lived thread, and keys from posted or directly filtered events. The ticks run from the
 * event loop, so tests wait with QTRY macros, or call timer_overflow() when they need one at once.
 * Failures are injected under the saver's open file, through FakeSideFiles or by removing the
 * export folder.
 */
#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "common/WinShims.h"
#include "recording/GraphPacket.h"
#include "device/DeviceEngine.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/RecordingSideFiles.h"
#include "recording/SaverEngine.h"
#include "tests/support/FakeDeviceThread.h"
#include "tests/support/ManualClock.h"
#include "tests/support/WhenModal.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsItem>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace {

// How long a busy machine may take to send and tick a few seconds of samples.
constexpr int kSamplesBoundMs = 60000;

// Builds a beat whose amplitude is p1 and whose time is stamp. The heart rate is fixed at 70, as
// no test here looks at it.
IBIHRVPackage beatAt(uint32_t stamp, uint16_t p1)
{
    IBIHRVPackage beat;
    // Clears the whole struct first, so fields the tests don't set are zero rather than leftover
    // stack bytes.
    std::memset(&beat, 0, sizeof beat);
    beat.time = stamp;
    beat.p1 = p1;
    beat.hr = 70;
    return beat;
}

// Hands the beat over from another thread, as a device would, and joins at once. The join keeps
// the captured references valid and means NewHRV has returned before the caller runs its next
// tick.
void reportBeat(MainWindow& window, IBIHRVPackage beat)
{
    std::thread([&window, &beat] { window.NewHRV(70, static_cast<int>(beat.time), beat); }).join();
}

// The one descriptor of this process open on path, or -1.
int descriptorOf(const QString& path)
{
    // The links under /proc/self/fd show resolved paths, so the wanted path must be resolved too
    // before the two can be compared.
    const QString target = QFileInfo(path).canonicalFilePath();
    int found = -1;
    for (const QFileInfo& entry : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
        if (entry.symLinkTarget() == target)
            found = entry.fileName().toInt();
    }
    return found;
}

// Puts /dev/full under a file the saver has open: every later write of it
// fails with "no space left", as on a full disk.
bool fillDiskUnder(const QString& path)
{
    // Needs the file to be open already; call it only after the session has started, or it returns
    // false.
    const int fd = descriptorOf(path);
    if (fd < 0)
        return false;
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0)
        return false;
    // dup2 closes the saver's file behind its descriptor number and makes that number mean
    // /dev/full, so the saver goes on writing without noticing. The duplicate stays open when the
    // first descriptor is closed.
    const bool ok = ::dup2(full, fd) == fd;
    ::close(full);
    return ok;
}

// Reads the file as GraphPacket records laid end to end, with no header. A file that can't be
// opened gives an empty list, which the caller's size check then reports.
QList<GraphPacket> readRaw(const QString& path)
{
    QFile file(path);
    QList<GraphPacket> records;
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QByteArray bytes = file.readAll();
    // The bound is on the end of the record, so a partial record at the end of the file is dropped
    // and never read past the buffer.
    for (qsizetype at = 0; at + qsizetype(sizeof(GraphPacket)) <= bytes.size(); at += sizeof(GraphPacket)) {
        GraphPacket record;
        // Copied out because the byte buffer promises no alignment for a GraphPacket.
        std::memcpy(&record, bytes.constData() + at, sizeof record);
        records.append(record);
    }
    return records;
}

// Queues the key for the next turn of the event loop; the queue owns the event and deletes it. The
// text can be made from the key code because Qt's codes for capital letters and digits equal their
// characters: Key_A is 'A', Key_7 is '7'.
void postKey(QWidget* to, QEvent::Type type, int key)
{
    QCoreApplication::postEvent(to, new QKeyEvent(type, key, Qt::NoModifier, QString(QChar(key))));
}

// The session audio and the training studio as the window sees them, each
// failing when told and counting the calls of the stop.
struct FakeSideFiles : SessionAudioRecorder, TrainingRecordWriter
{
    bool audioWriteFailed = false;
    bool audioInterrupted = false;
    bool recordFailed = false;
    int stopCaptures = 0;
    int recordEnds = 0;

    bool writeFailed() const override { return audioWriteFailed; }
    bool captureInterrupted() const override { return audioInterrupted; }
    // Counts the call before reporting, so a stop that fails is counted as well. Either audio flag
    // makes it fail until the test clears that flag.
    bool stopCapture() override
    {
        ++stopCaptures;
        return !audioWriteFailed && !audioInterrupted;
    }
    bool saveFailed() const override { return recordFailed; }
    bool hasRecordPath() const override { return true; }
    void end() override { ++recordEnds; }
    // Shares its flag with saveFailed(): the failure that stops the recording also keeps the
    // record from being saved until the flag is cleared.
    bool persist() override { return !recordFailed; }
};

// Starts a saver session and then sets the window recording. Nothing is undone on destruction: a
// test that needs the session closed must stop both itself.
struct Recording
{
    Recording(WindowFixture& fixture, MainWindow& window, int id) : window(window)
    {
        // Kept for the test to check, since a failing QVERIFY in here would only leave the
        // constructor.
        started = fixture.engines.saver()->StartSession(id);
        window.SetRecording(true);
    }
    MainWindow& window;
    bool started = false;
};

}

// Each test makes its own fixture and window, so no recording, held key or label carries over to
// the next one.
class TstDisplayTick : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The tick clock starts at its first reading; a beat at 0 would mean none.
        GetTickCount();
        QTest::qWait(20);
    }

    // Sends 240 samples while one key is tapped and another held, then counts the marks in the raw
    // file. The ranges are loose because keys are matched to samples tick by tick.
    void eventKeysMarkTheRawFile()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->findChild<QAction*>(QStringLiteral("actionEvents"))->setChecked(true);
        Recording recording(fixture, *window, 7);
        QVERIFY(recording.started);

        TestSupport::FakeDeviceThread device(*window);
        device.start(240, true, 60.0);
        // Paced by the samples sent, not the clock: a busy machine sends
        // fewer in a second.
        QTRY_VERIFY_WITH_TIMEOUT(device.sent() >= 60, kSamplesBoundMs);
        // Pressed and released between two ticks: one tick's samples.
        postKey(window.get(), QEvent::KeyPress, Qt::Key_A);
        postKey(window.get(), QEvent::KeyRelease, Qt::Key_A);
        QTRY_VERIFY_WITH_TIMEOUT(device.sent() >= 120, kSamplesBoundMs);
        // Held for sixty samples.
        postKey(window.get(), QEvent::KeyPress, Qt::Key_7);
        // Delivers the press now, so that the count read next starts from a moment when the window
        // already knows the key is down.
        QCoreApplication::sendPostedEvents();
        const uint64_t pressedAt = device.sent();
        QTRY_VERIFY_WITH_TIMEOUT(device.sent() >= pressedAt + 60, kSamplesBoundMs);
        postKey(window.get(), QEvent::KeyRelease, Qt::Key_7);
        QVERIFY(device.wait());
        // Every sample has gone through a tick into the raw file.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.engines.saver()->GetPacketCount(), int64_t(240), kSamplesBoundMs);
        window->SetRecording(false);
        QVERIFY(fixture.engines.saver()->StopSession());

        const QList<GraphPacket> records = readRaw(fixture.path(QStringLiteral("sessions/7")));
        QCOMPARE(records.size(), 240);
        int a = 0, seven = 0, other = 0;
        // -1 stands for no 'A' seen yet, as 0 is a valid record index.
        int firstA = -1, lastA = -1;
        for (int i = 0; i < records.size(); ++i) {
            if (records[i].key == 'A') {
                ++a;
                if (firstA < 0)
                    firstA = i;
                lastA = i;
            } else if (records[i].key == '7') {
                ++seven;
            } else if (records[i].key != 0) {
                ++other;
            }
        }
        // A tap shorter than a tick must still mark at least one record, but no more than a tick's
        // worth of samples.
        QVERIFY2(a >= 1 && a <= 8, qPrintable(QString::number(a)));
        // The marks must be one unbroken run: first at 61 and last at 64 gives 64 - 61 + 1 = 4,
        // which has to equal the count. A gap would make the span larger than the count.
        QCOMPARE(lastA - firstA + 1, a);
        // The key was down for at least sixty samples; the margin on both sides allows for ticks
        // that take in samples from around the press and the release.
        QVERIFY2(seven >= 50 && seven <= 80, qPrintable(QString::number(seven)));
        QCOMPARE(other, 0);
    }

    // Calls the filter directly, without the event loop. True means the window consumed the key,
    // false that it goes on to the focused widget.
    void keysAreLeftAloneWhileNotRecording()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        window->findChild<QAction*>(QStringLiteral("actionEvents"))->setChecked(true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QVERIFY(!window->eventFilter(window.get(), &press));
        window->SetRecording(true);
        QVERIFY(window->eventFilter(window.get(), &press));
        window->SetRecording(false);
        // The release of the held key is consumed even after the recording stopped.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QVERIFY(window->eventFilter(window.get(), &release));
        // The first release ended the hold, so the same release again belongs to no held key and
        // is passed on.
        QVERIFY(!window->eventFilter(window.get(), &release));
        // Not an event-marker key.
        window->SetRecording(true);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QVERIFY(!window->eventFilter(window.get(), &space));
        window->SetRecording(false);
    }

    void saverErrorStopsTheRecordingOnce()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        window->show();
        Recording recording(fixture, *window, 9);
        QVERIFY(recording.started);
        // Done after the session has opened its file and before any sample is sent, so the failure
        // comes from writing and not from starting.
        QVERIFY(fillDiskUnder(fixture.path(QStringLiteral("sessions/9"))));

        QStringList messages;
        QTimer watch;
        QPointer<QMessageBox> seen;
        // A modal box runs its own event loop, in which this timer still fires, so the box gets
        // accepted and the test can go on. A box still open at the next timeout is not counted
        // twice; the QPointer turns null once it is destroyed, so a later box is counted even at
        // the same address.
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box != seen) {
                seen = box;
                messages << box->text();
                box->accept();
            }
        });
        watch.start(20);

        TestSupport::FakeDeviceThread device(*window);
        device.start(120, true, 0);
        QVERIFY(device.wait());
        QTRY_VERIFY(fixture.engines.saver()->HasWriteError());
        QTRY_COMPARE(messages.size(), 1);
        // Later ticks see the same failed saver and leave it alone.
        QTest::qWait(600);
        QCOMPARE(messages, QStringList{QStringLiteral("The recording could not be saved. Free disk space and press Stop to retry.")});
        QVERIFY(!window->IsRecording());
    }

    // One row for each side file failure that must end a recording; the test body maps the text to
    // the flag or folder it breaks.
    void sideFileFailureStopsTheRecordingOnce_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("clock file") << "clock";
        QTest::newRow("audio write") << "audio write";
        QTest::newRow("audio capture interrupted") << "audio interrupted";
        QTest::newRow("training record") << "training record";
    }

    void sideFileFailureStopsTheRecordingOnce()
    {
        QFETCH(QString, failure);
        TestSupport::cancelPendingModals();
        WindowFixture fixture(replayFile().toStdString());
        QVERIFY(fixture.database->AddCustomer(L"Guarded", L""));
        // Time moves only when the test advances it, so the test decides when the next write of
        // the clock file falls due.
        TestSupport::ManualClock clock(1000);
        MainWindowOptions options;
        options.clock = &clock;
        options.autoExportCsv = false;
        auto window = fixture.makeWindow(options);
        FakeSideFiles sideFiles;
        window->SetSessionAudio(&sideFiles);
        window->SetTrainingRecord(&sideFiles);
        window->show();

        pickFirstPatient();
        QTRY_VERIFY_WITH_TIMEOUT(fixture.engines.device()->IsConnected(), 10000);
        window->on_actionStart_New_Session_triggered();
        QVERIFY(window->IsRecording());
        const int session = window->CurrentSessionId();
        const QString clockFile = fixture.path(QStringLiteral("export/session_%1_clock.json").arg(session));
        QVERIFY(QFileInfo::exists(clockFile));
        // Waits until samples are really being saved, so the failure hits a running recording and
        // not one just starting.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.engines.saver()->GetPacketCount() > 30, 10000);

        QStringList messages;
        QTimer watch;
        QPointer<QMessageBox> seen;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box != seen) {
                seen = box;
                messages << box->text();
                box->accept();
            }
        });
        watch.start(20);

        const QString exportFolder = fixture.path(QStringLiteral("export"));
        if (failure == QLatin1String("clock")) {
            // The folder gone, the next due write of the clock file fails.
            QVERIFY(QDir(exportFolder).removeRecursively());
            QTest::qWait(200);
            // The folder is gone but the clock has not moved, so no write is due and the recording
            // must still be running. Advancing by 1000 then makes the write due, and it fails.
            QVERIFY(window->IsRecording());
            clock.Advance(1000);
        } else if (failure == QLatin1String("audio write")) {
            sideFiles.audioWriteFailed = true;
        } else if (failure == QLatin1String("audio interrupted")) {
            sideFiles.audioInterrupted = true;
        } else {
            sideFiles.recordFailed = true;
        }

        QTRY_COMPARE(messages.size(), 1);
        QVERIFY(!window->IsRecording());
        // Later ticks see the same failure and leave the stopped recording alone.
        QTest::qWait(600);
        QCOMPARE(messages, QStringList{QStringLiteral("The recording could not be saved. Free disk space and press Stop to retry.")});
        // One stop and one end, although ticks went on for 600 ms with the failure still set: a
        // tick must not stop the recording again.
        QCOMPARE(sideFiles.stopCaptures, 1);
        QCOMPARE(sideFiles.recordEnds, 1);
        // The session stays current after the failed save, so that the next Stop can finish that
        // same session.
        QCOMPARE(window->CurrentSessionId(), session);

        // Mended, the next Stop saves everything and the clock file ends finalized.
        sideFiles.audioWriteFailed = sideFiles.audioInterrupted = sideFiles.recordFailed = false;
        // Only the clock case removed the folder; for the others mkpath finds it there and still
        // succeeds.
        QVERIFY(QDir().mkpath(exportFolder));
        window->on_actionStop_triggered();
        // -1 means no session is current, which is reached only now that everything could be
        // saved.
        QCOMPARE(window->CurrentSessionId(), -1);
        QCOMPARE(messages.size(), 1);
        QFile file(clockFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(written.value(QStringLiteral("finalized")).toBool(), true);
        QCOMPARE(written.value(QStringLiteral("session_id")).toInt(), session);
    }

    void amplitudeIndicator()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        auto* label = window->findChild<QLabel*>(QStringLiteral("bvpAmplitudeLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("BVP Amplitude: --"));
        {
            TestSupport::FakeDeviceThread device(*window);
            device.start(60, true, 0);
            QVERIFY(device.wait());
        }
        QTRY_VERIFY(window->DisplaySampleCount() >= 60);
        // Values on both sides of each limit: 99 is bad, 100 to 299 is low, and 300 is the first
        // without a warning.
        const struct
        {
            uint16_t p1;
            const char* text;
        } rows[] = {{99, "Bad BVP Amplitude: 99"},
                    {100, "Low BVP Amplitude: 100"},
                    {299, "Low BVP Amplitude: 299"},
                    {300, "BVP Amplitude: 300"}};
        // Rises by one for each beat, so no two beats carry the same time, and starts above zero.
        uint32_t stamp = 10;
        for (const auto& row : rows) {
            reportBeat(*window, beatAt(stamp++, row.p1));
            window->timer_overflow();
            QCOMPARE(label->text(), QString::fromLatin1(row.text));
        }
        // The last row was 300, so the label now has the pale green of a good amplitude.
        QVERIFY(label->styleSheet().contains(QStringLiteral("rgb(223, 255, 223)")));

        // Recording with no beat for two seconds.
        window->SetRecording(true);
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("NO PPG SIGNALS"), 4000);
        // One new beat is enough to replace the warning at the next tick.
        reportBeat(*window, beatAt(stamp++, 450));
        window->timer_overflow();
        QCOMPARE(label->text(), QStringLiteral("BVP Amplitude: 450"));
        window->SetRecording(false);
    }

    void sessionClockAndDeviceModel()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        auto* clock = window->findChild<QLabel*>(QStringLiteral("timerLabel"));
        auto* model = window->findChild<QComboBox*>(QStringLiteral("deviceModelComboBox"));
        window->SetRecording(true);
        {
            TestSupport::FakeDeviceThread device(*window);
            device.start(3725, true, 0);
            QVERIFY(device.wait());
        }
        window->timer_overflow();
        // The clock counts samples at 60 a second, not real time: 3725 / 60 = 62 whole seconds,
        // shown as 00:01:02, though the samples were sent much faster.
        QTRY_COMPARE(clock->text(), QStringLiteral("Session timer : 00:01:02"));
        QVERIFY(!model->isEnabled());
        window->SetRecording(false);
        // The combo box is enabled again by a tick, so one is needed after the recording stops.
        window->timer_overflow();
        QVERIFY(model->isEnabled());
    }

    void overviewStrip()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* strip = window->findChild<QGraphicsView*>(QStringLiteral("scrollGraphics"));
        // The idle window hides the strip (again once the first packet built
        // the blocks); review shows it.
        QVERIFY(strip && strip->isHidden());
        // An hour of samples: the strip's path keeps a few points per pixel.
        {
            TestSupport::FakeDeviceThread device(*window);
            // 60 * 60 * 60 = 216000 samples, an hour at 60 a second. The signal is a sawtooth from
            // 1000 to 1590 that repeats each second, so the trace can't collapse into a flat line.
            device.start(60 * 60 * 60, true, 0, [](uint64_t n, NewRawPackage& p) {
                p.bvp = static_cast<uint16_t>(1000 + (n % 60) * 10);
            });
            QVERIFY(device.wait(std::chrono::seconds(120)));
        }
        window->timer_overflow();
        QVERIFY(strip->isHidden());
        strip->show();
        QVERIFY(strip->isVisible());
        // The strip was hidden during the previous tick; this one runs with it visible, so that
        // its scene is drawn.
        window->timer_overflow();
        QGraphicsScene* scene = strip->scene();
        QGraphicsPathItem* trace = nullptr;
        for (QGraphicsItem* item : scene->items()) {
            if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
                trace = path;
        }
        QVERIFY(trace);
        // The limit depends on the width and not on the recording's length: a strip 1000 pixels
        // wide may have 4004 elements for the 216000 samples.
        QVERIFY2(trace->path().elementCount() <= 4 * strip->width() + 4,
                 qPrintable(QString::number(trace->path().elementCount())));
        // Background, trace, shading, frame, two grips, three lines, two arrows.
        QVERIFY(scene->items().size() >= 10);
        // -1 is the position while the view follows the newest samples; showing the strip must not
        // place the cursor.
        QCOMPARE(window->parts().view.scrollPosition(), -1);
    }
};

QTEST_MAIN(TstDisplayTick)
#include "tst_displaytick.moc"
