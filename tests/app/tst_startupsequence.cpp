/*
 * Drives the program's start from command line to exit code and checks what it leaves in the
 * workspace files, the logs and the shared clinic state. Some tests call the phases of
 * StartupSequence one by one; others let run() go through a whole start. For those, the dialog
 * handlers, the window watch and the time limit must be set up first, because run() blocks until
 * the program would end. The workspaces are temporary, but Clinic::enabled, Clinic::identity, the
 * current directory and the quit-on-last-window flag belong to the process, so a test can meet
 * what an earlier one left there.
 */
#include "app/Engines.h"
#include "app/Startup.h"
#include "app/StartupSequence.h"
#include "app/WorkspaceSettings.h"
#include "common/AppSettings.h"
#include "clinic/store/Store.h"
#include "common/Clock.h"
#include "common/Logger.h"
#include "device/DeviceEngine.h"
#include "mainwindow/MainWindow.h"
#include "recording/DetectorLog.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestWorkspace.h"
#include "tests/support/WhenModal.h"
#include "../feeds/LinkPeer.h"
#include "../feeds/Replies.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <future>
#include <sys/wait.h>
#include <unistd.h>

using TestSupport::whenModal;
using TestSupport::TestWorkspace;

namespace {

// A workspace folder that --workspace-root accepts: it exists and holds Orvane.db.
QString preparedRoot(const TestWorkspace& ws, const QByteArray& ini = {})
{
    const QString root = ws.filePath("room");
    QDir().mkpath(root);
    // An empty file is enough: SQLite takes a file of zero length for a new database, and the
    // start itself then creates the schema.
    TestSupport::writeFile(root + "/Orvane.db", "");
    // Without ini text no settings file is made. Tests whose settings must name a path inside the
    // root write the file themselves after this call.
    if (!ini.isEmpty())
        TestSupport::writeFile(root + "/Orvane_Mac.ini", ini);
    return root;
}

// The first start of a workspace: the sign-in dialog creates the first
// administrator, then the clinic window goes on to the training workspace.
void signInAndOpenTraining()
{
    // The dialog runs its own event loop inside run(), so the answers have to be registered before
    // it opens. The widgets are looked up by object name, and those names must stay the same as in
    // the dialogs.
    whenModal<QDialog>([](QDialog* d) {
        d->findChild<QLineEdit*>("clinicAdminName")->setText("Ada Admin");
        d->findChild<QLineEdit*>("clinicLogin")->setText("ada");
        d->findChild<QLineEdit*>("clinicPassword")->setText("first secret");
        d->findChild<QLineEdit*>("clinicPasswordConfirm")->setText("first secret");
        d->findChild<QDialogButtonBox*>("clinicSignInButtons")->button(QDialogButtonBox::Ok)->click();
        // Registered from inside the first handler, so waiting for the clinic window begins only
        // after the sign-in has been submitted.
        whenModal<QDialog>([](QDialog* w) { w->findChild<QPushButton*>("clinicOpenTraining")->click(); }, "clinicWorkspace");
    }, "clinicSignIn");
}

// Closes the training window once the event loop runs; records whether one
// was ever shown. Its timer is also the context of each test's time limit, so
// that a limit never fires into a later test's dialogs.
class TrainingWindowWatch
{
public:
    // With needPackets the window is closed only after at least one packet has arrived; tests with
    // an empty replay file must pass false, or the window would stay open until the time limit.
    explicit TrainingWindowWatch(bool needPackets)
    {
        timer.setInterval(100);
        // The lambda keeps a pointer to this object. That holds because the QTimer member makes
        // the class non-copyable and the connection ends when the timer is destroyed.
        QObject::connect(&timer, &QTimer::timeout, [this, needPackets] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<MainWindow*>(w);
                if (!window)
                    continue;
                // Set as soon as a poll finds a MainWindow object, visible or not, so a test that
                // expects !seen also rules out a window that was built but stayed hidden.
                seen = true;
                // The timer can also fire from processEvents() while the start is still working,
                // when loopLevel() is 0. Closing the window then would come before the event loop
                // runs, and the quit it causes would be lost.
                if (window->isVisible() && (!needPackets || window->PacketCount() > 0)
                    && QThread::currentThread()->loopLevel() > 0) {
                    // Records that closing was requested, not that it succeeded; a window that
                    // remains is asked again at the next poll.
                    closed = true;
                    window->close();
                }
            }
        });
        timer.start();
    }

    // Stopping this timer ends only the polling. A time limit that uses it as context is dropped
    // when the watch is destroyed at the end of the test.
    QTimer timer;
    bool seen = false;
    bool closed = false;
};

// Writes one number per line in a sawtooth that repeats every 50 samples: sample 0 is 2000, sample
// 49 is 2000 + 49 * 10 = 2490, and sample 50 is 2000 again.
QByteArray replayFile(const QString& path, int samples)
{
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        data += QByteArray::number(2000 + (i % 50) * 10) + "\n";
    TestSupport::writeFile(path, data);
    return data;
}

}

// Qt Test runs the private slots in the order of declaration, all in one process, and calls a slot
// ending in _data first to get the rows for the slot it is named after. A failed QVERIFY or
// QCOMPARE returns from its slot at once, so the lines after it, including any tidying up, are
// skipped.
class TstStartupSequence : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, failed ones too. It drops handlers whose dialog
    // never appeared, which could otherwise answer a dialog of the next test.
    void cleanup() { TestSupport::cancelPendingModals(); }

    void settingsAreReadInOneGo_data()
    {
        // Each row pairs the text of a settings file with the values expected from it. Where a row
        // has no Url, the expected address is the fallback that the test passes to Read().
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("localPort");
        QTest::addColumn<int>("logs");
        QTest::addColumn<bool>("autoExport");
        QTest::addColumn<QString>("serverUrl");
        QTest::newRow("empty file: read defaults") << QByteArray("") << "en" << 8080 << 0 << true << "192.0.2.1";
        QTest::newRow("older Lang key") << QByteArray("[Setting]\nLang=he\n") << "he" << 8080 << 0 << true << "192.0.2.1";
        // The two keys differ only in case, so the reader has to keep them apart: Lang alone gives
        // he, but with both present lang decides and gives fr.
        QTest::newRow("lang wins over Lang") << QByteArray("[Setting]\nLang=he\nlang=fr\n") << "fr" << 8080 << 0 << true << "192.0.2.1";
        QTest::newRow("values as written") << QByteArray("[Setting]\nLocal_Port=9000\nLogs=2\nAuto_export_csv=false\nUrl=10.0.0.9\n")
                                           << "en" << 9000 << 2 << false << "10.0.0.9";
        // A key that is present but holds no number does not fall back to the default: the port
        // becomes 0 here, not 8080.
        QTest::newRow("not a number reads 0") << QByteArray("[Setting]\nLocal_Port=abc\n") << "en" << 0 << 0 << true << "192.0.2.1";
    }
    void settingsAreReadInOneGo()
    {
        QFETCH(QByteArray, ini);
        QTemporaryDir dir;
        const QString path = dir.filePath("Orvane_Mac.ini");
        QVERIFY(TestSupport::writeFile(path, ini));
        const WorkspaceSettings s = WorkspaceSettings::Read(path, "192.0.2.1");
        QTEST(s.language, "language");
        QTEST(s.localPort, "localPort");
        QTEST(s.logs, "logs");
        QTEST(s.autoExportCsv, "autoExport");
        QTEST(QString::fromStdString(s.serverUrl), "serverUrl");
        // No row sets a server port or a data file, so these two are the defaults in every row.
        QCOMPARE(s.serverPort, 720);
        QVERIFY(s.dataFile.empty());
    }

    void phasesPrepareAFreshWorkspace()
    {
        TestWorkspace ws;
        const QString root = preparedRoot(ws);
        // The phases are called singly here, so a failure points at the phase that caused it. Each
        // one relies on the earlier ones: the root fixes the folder that the lock, the database
        // and the settings then use.
        StartupSequence startup({"orvane", "--workspace-root", root, "--bootstrap-db-only"});
        QVERIFY(startup.bootstrapOnly());
        QVERIFY(startup.applyWorkspaceRoot(*QCoreApplication::instance()));
        // The working directory ends with a slash.
        QCOMPARE(startup.workingDir(), root + "/");
        QVERIFY(startup.checkInstallLocation("/usr/bin/orvane"));
        QVERIFY(startup.lockWorkspace());
        // The new workspace has no unfinished exports, and having nothing to recover must count as
        // success.
        QVERIFY(startup.recoverCsvExports());
        startup.provision("192.0.2.5");
        QVERIFY2(startup.ensureSchema(), qPrintable(startup.error()));
        QCOMPARE(TestSupport::sqlite3(root + "/Orvane.db", "PRAGMA integrity_check;").trimmed(), QByteArray("ok"));
        startup.readSettings("192.0.2.5");
        // The test wrote no settings file, so this address can only stem from the value handed to
        // provision() and readSettings().
        QCOMPARE(QString::fromStdString(startup.settings().serverUrl), QString("192.0.2.5"));
        QVERIFY(TestSupport::readFile(root + "/startup_schema.log").contains("Full database schema ensured successfully"));
    }

    // The folder does not exist, and the root must be refused with a message in error() that can
    // be shown to the user.
    void invalidWorkspaceRootFails()
    {
        StartupSequence startup({"orvane", "--workspace-root", "/nonexistent/orvane"});
        QVERIFY(!startup.applyWorkspaceRoot(*QCoreApplication::instance()));
        QVERIFY(!startup.error().isEmpty());
    }

    // Both sequences live in this one process, so the lock has to work between two objects and not
    // just between two programs. Applying the root succeeds for both; only the lock tells them
    // apart, and the first object must stay alive to keep holding it.
    void secondSequenceOnOneWorkspaceIsRefused()
    {
        TestWorkspace ws;
        const QString root = preparedRoot(ws);
        StartupSequence first({"orvane", "--workspace-root", root});
        QVERIFY(first.applyWorkspaceRoot(*QCoreApplication::instance()));
        QVERIFY(first.lockWorkspace());
        StartupSequence second({"orvane", "--workspace-root", root});
        QVERIFY(second.applyWorkspaceRoot(*QCoreApplication::instance()));
        QVERIFY(!second.lockWorkspace());
        QVERIFY(second.openElsewhere());
        QCOMPARE(second.error(), QString("The selected workspace is already open."));
    }

    void schemaFailureIsLoggedAndReported()
    {
        TestWorkspace ws;
        // preparedRoot() cannot be used here, since it would create a file under the very name
        // that has to be a folder. The root is still accepted, because something named Orvane.db
        // exists in it.
        const QString root = ws.filePath("room");
        // A folder where the database file should be: nothing can open it.
        QVERIFY(QDir().mkpath(root + "/Orvane.db"));
        StartupSequence startup({"orvane", "--workspace-root", root, "--bootstrap-db-only"});
        QVERIFY(startup.applyWorkspaceRoot(*QCoreApplication::instance()));
        QVERIFY(startup.lockWorkspace());
        QVERIFY(!startup.ensureSchema());
        QVERIFY(!startup.error().isEmpty());
        const QByteArray log = TestSupport::readFile(root + "/startup_schema.log");
        // One line break means the failure is logged as exactly one line, with no success line
        // before or after it.
        QCOMPARE(log.count('\n'), 1);
        QVERIFY(!log.contains("successfully"));
    }

    // A predecessor that has ended but whose parent has not reaped it yet is
    // still visible to kill(pid, 0); the hand-over must not wait a minute for it.
    void zombiePredecessorCountsAsEnded()
    {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child leaves with _exit() because exit() would run the exit handlers and flush the
        // buffers it inherited from the test process.
        if (child == 0)
            ::_exit(0);
        // Wait until the child has ended without reaping it.
        siginfo_t info{};
        // WNOWAIT reports the end of the child but leaves it a zombie. Without that flag this call
        // would reap it, its pid would be gone, and the case under test would no longer exist.
        QCOMPARE(::waitid(P_PID, child, &info, WEXITED | WNOWAIT), 0);
        QByteArray pid = QByteArray::number(child);
        // The arguments are writable arrays because argv holds char* and not const char*; the
        // closing nullptr mirrors what main() receives.
        char program[] = "orvane";
        char flag[] = "--restart-after";
        char* argv[] = {program, flag, pid.data(), nullptr};
        QElapsedTimer t;
        t.start();
        QVERIFY(Startup::RestartHandOver(3, argv, Clock::System()));
        // The system clock is used above, so real time counts: 5 seconds leave room for a slow
        // machine yet stay far below the minute that waiting for a live process would take.
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        ::waitpid(child, nullptr, 0);
    }

    // A predecessor that is still running after a minute ends the hand-over
    // with failure; up to then it is waited for.
    void restartHandOverGivesUpAfterAMinute()
    {
        QProcess old;
        old.start("/bin/sleep", {"120"});
        // The process id is valid only once the process has started. Its 120 seconds are real
        // time, far more than this test needs, because the minute itself is simulated.
        QVERIFY(old.waitForStarted());
        TestSupport::ManualClock clock;
        QByteArray pid = QByteArray::number(old.processId());
        char program[] = "orvane";
        char flag[] = "--restart-after";
        char* argv[] = {program, flag, pid.data(), nullptr};
        // The hand-over blocks while it sleeps on the clock, so it needs a thread of its own; this
        // thread has to stay free to move the clock on. With launch::async it cannot be deferred
        // until get().
        auto handOver = std::async(std::launch::async, [&] { return Startup::RestartHandOver(3, argv, clock); });
        // Each round waits until the hand-over sleeps, checks that it has not given up, and then
        // adds 50 ms. Advancing without that wait could let time pass unnoticed between two of its
        // looks at the clock. Counted from 0, the minute takes 60000 / 50 = 1200 rounds.
        while (clock.NowMs() < 60000) {
            QVERIFY(clock.WaitUntilSleeping(1, 10000));
            QVERIFY(handOver.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
            clock.Advance(50);
        }
        // The simulated minute is over, so the result must arrive now; the 10 seconds are real
        // time for the other thread to finish.
        QVERIFY(handOver.wait_for(std::chrono::seconds(10)) == std::future_status::ready);
        QCOMPARE(handOver.get(), false);
        old.kill();
        old.waitForFinished();
    }

    void enginesStopInOrder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir(dir.path()).mkpath("sessions"));
        replayFile(dir.filePath("replay.txt"), 300);
        // Declared outside the inner block so that the database outlives the engines that record
        // into it.
        DetectorLog database(dir.filePath("Orvane.db").toStdWString());
        // Also outside the block: the callback holds a reference to this list and is still called
        // while the engines are being destroyed.
        QStringList order;
        {
            // The block ends the life of the engines before the list is compared, so the stops
            // come from their destruction and not from an explicit call.
            Engines engines;
            engines.onStopped = [&](const char* what) { order << what; };
            engines.startDevice(DeviceDescriptor{}, dir.filePath("replay.txt").toStdString(), false);
            engines.startRecording(database, (dir.path() + "/sessions/").toStdWString());
            QVERIFY(engines.device() && engines.saver() && engines.hrv());
        }
        // The list is compared whole: a missing, repeated or swapped stop fails. The bluetooth
        // stop is reported even though the data came from a file.
        QCOMPARE(order, (QStringList{"device", "saver", "hrv", "bluetooth"}));
    }

    // The data server's notice is shown before the device search, as plain
    // text; the long-lived link then connects for the training window.
    void serverNoticeAtStartup()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        // The reply is sent to the peer as hex because it contains spaces and a line break. Both
        // the surrounding white space and the tags matter for the text expected below.
        QVERIFY(peer.command("version " + Replies::Version("  <b>Version 3.1</b> is out\n").toHex()));
        TestWorkspace ws;
        const QString root = preparedRoot(ws);
        replayFile(root + "/replay.txt", 600);
        // Url and Port lead the program to the peer, while DataFile supplies the samples that the
        // training window must receive before the watch closes it.
        QVERIFY(TestSupport::writeFile(root + "/Orvane_Mac.ini",
            QString("[Setting]\nDataFile=%1\nLocal_Port=0\nUrl=127.0.0.1\nPort=%2\n").arg(root + "/replay.txt").arg(peer.port()).toUtf8()));

        StartupSequence startup({"orvane", "--workspace-root", root});
        QString shown;
        // Starts with a value other than the expected one, so the check for plain text cannot pass
        // unless the handler really ran.
        Qt::TextFormat format = Qt::RichText;
        QString title;
        // A QMessageBox is a QDialog too; the names given in signInAndOpenTraining() keep those
        // handlers from taking this box.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            format = box->textFormat();
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        signInAndOpenTraining();
        TrainingWindowWatch watch(true);
        // A run that hangs is ended with code 3, which the comparison with 0 then reports as a
        // failure.
        QTimer::singleShot(30000, &watch.timer, [] { QApplication::exit(3); });
        QCOMPARE(startup.run(*qApp), 0);
        watch.timer.stop();
        QVERIFY(watch.closed);
        QCOMPARE(title, QString("Information"));
        // The white space around the notice is gone, but the tags are still there as typed
        // characters, not turned into bold text.
        QCOMPARE(shown, QString("<b>Version 3.1</b> is out"));
        QCOMPARE(format, Qt::PlainText);
        // The whole list is compared, so a second request to the peer would fail the test as well.
        QCOMPARE(peer.codes(), QList<int>{0x16});
        // value(0) gives a default element when no frame arrived, so the comparison fails normally
        // instead of reading past the end.
        QCOMPARE(peer.frames().value(0).value("product").toString(), QString("Orvane_Mac.exe"));
        QCOMPARE(peer.errors(), QStringList());
        // The flag sits on the application object shared by all tests. While it is false, closing
        // the last dialog in a later test does not by itself end the application.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // With the default server name nothing is looked up or waited for.
    void noServerNoticeWithoutAServer()
    {
        TestWorkspace ws;
        const QString root = preparedRoot(ws, "[Setting]\nUrl=data.orvane.invalid\n");
        StartupSequence startup({"orvane", "--workspace-root", root});
        // No fallback address is passed, so the Url in the settings file is all this sequence has
        // to go by.
        startup.readSettings(QByteArray());
        QElapsedTimer timer;
        timer.start();
        // An empty text means there is no notice. The time limit below is what shows that no name
        // lookup or connection attempt held up the answer.
        QCOMPARE(startup.softwareNotice(), QString());
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        StartupSequence defaults({"orvane", "--workspace-root", root});
        // The timer is not restarted, so resolving the default address and asking again must fit
        // into the same second as the first question.
        defaults.readSettings(Startup::ResolveDefaultServerAddress(AppSettings::DataServerHost()));
        QCOMPARE(defaults.softwareNotice(), QString());
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    // The way a user ends the program: the training window is closed, the
    // engines stop in order and the program ends with 0, releasing the workspace.
    void closingTheWindowEndsTheRunNormally()
    {
        TestWorkspace ws;
        const QString root = preparedRoot(ws);
        replayFile(root + "/replay.txt", 600);
        QVERIFY(TestSupport::writeFile(root + "/Orvane_Mac.ini",
            QString("[Setting]\nLogs=1\nDataFile=%1\nLocal_Port=0\n").arg(root + "/replay.txt").toUtf8()));

        StartupSequence startup({"orvane", "--workspace-root", root});
        QStringList order;
        // Must be set before run(), since the engines are started and stopped inside that call.
        startup.onEngineStopped = [&](const char* what) { order << what; };

        signInAndOpenTraining();
        TrainingWindowWatch watch(true);
        // Kept apart from the exit code, so that a run ended by the time limit can be told from
        // one that returned an error itself.
        bool timedOut = false;
        QTimer::singleShot(30000, &watch.timer, [&] {
            timedOut = true;
            QApplication::exit(3);
        });
        const int code = startup.run(*qApp);
        watch.timer.stop();

        QVERIFY(watch.closed);
        QVERIFY(!timedOut);
        QCOMPARE(code, 0);
        QVERIFY(Clinic::enabled);
        QCOMPARE(Clinic::identity.name, QString("Ada Admin"));
        QCOMPARE(order, (QStringList{"device", "saver", "hrv", "bluetooth"}));
        // The log is compared byte for byte. A step that adds, drops or reorders a line in the
        // start needs the same change here and in mainLogTraceOfAStart().
        QCOMPARE(TestSupport::readFile(root + "/MainLog.log"),
                 QByteArray("Application started\nDevice connected\nGot user ID\n-1\n"
                            "Prepare to the session\nPrepare to the main window\n"));
        QVERIFY(TestSupport::readFile(root + "/Orvane.log").contains("Orvane is stopped - "));
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void mainLogTraceOfAStart_data()
    {
        QTest::addColumn<int>("logs");
        QTest::newRow("logs on") << 1;
        QTest::newRow("logs off") << 0;
    }
    void mainLogTraceOfAStart()
    {
        QFETCH(int, logs);
        TestWorkspace ws;
        const QString root = preparedRoot(ws);
        const QString dir = root + "/";
        // A replay file skips the device search; the old logs show whether they are touched.
        QVERIFY(TestSupport::writeFile(dir + "replay.txt", ""));
        // With logging on this line must vanish, since the file is begun anew at each start; with
        // logging off it must survive unchanged.
        QVERIFY(TestSupport::writeFile(dir + "MainLog.log", "old start\n"));
        QVERIFY(TestSupport::writeFile(dir + "Orvane_Mac.ini",
            QString("[Setting]\nLogs=%1\nDataFile=%2\nLocal_Port=0\n").arg(logs).arg(dir + "replay.txt").toUtf8()));

        StartupSequence startup({"orvane", "--workspace-root", root});
        signInAndOpenTraining();
        // The replay file is empty, so no packet will ever come and the watch must not wait for
        // one.
        TrainingWindowWatch watch(false);
        QTimer::singleShot(40000, &watch.timer, [] { QApplication::exit(3); });
        QCOMPARE(startup.run(*qApp), 0);
        watch.timer.stop();
        QVERIFY(watch.closed);
        QApplication::setQuitOnLastWindowClosed(false);

        // The logs that open their own file (the face log) follow the setting too.
        QCOMPARE(Logger::LogsOn(), logs > 0);
        const QByteArray log = TestSupport::readFile(dir + "MainLog.log");
        if (logs > 0) {
            // An exact match also proves that the old line was replaced and not merely followed by
            // the new ones.
            QCOMPARE(log, QByteArray("Application started\nDevice connected\nGot user ID\n-1\n"
                                     "Prepare to the session\nPrepare to the main window\n"));
            // The device engine replays the file named in the settings.
            const QByteArray deviceLog = TestSupport::readFile(dir + "Orvane.log");
            QVERIFY2(deviceLog.startsWith("Orvane is started, file source, file - " + (dir + "replay.txt").toUtf8() + ", time - "),
                     deviceLog.constData());
        } else {
            QCOMPARE(log, QByteArray("old start\n"));
            QVERIFY(!QFileInfo::exists(dir + "Orvane.log"));
        }
    }

    // A clinic schema that cannot be completed ends the program with 0 after
    // its message: no training window, no recording engines, so nothing runs
    // while the clinic rules are still switched off.
    void failedClinicStartupEndsTheProgram()
    {
        TestWorkspace ws;
        const QString root = preparedRoot(ws);
        QVERIFY(TestSupport::writeFile(root + "/replay.txt", ""));
        QVERIFY(TestSupport::writeFile(root + "/Orvane_Mac.ini",
            QString("[Setting]\nLogs=1\nDataFile=%1\nLocal_Port=0\n").arg(root + "/replay.txt").toUtf8()));
        // Takes the name of the clinic schema's last object.
        TestSupport::sqlite3(root + "/Orvane.db", "CREATE VIEW clinic_note_templates_active AS SELECT 1;");
        // An earlier test with a complete start leaves this true. It is reset so that the check at
        // the end can show that the failed start did not switch it on.
        Clinic::enabled = false;

        StartupSequence startup({"orvane", "--workspace-root", root});
        QStringList order;
        startup.onEngineStopped = [&](const char* what) { order << what; };
        QString shown;
        // Takes any message box. Accepting it lets run() go on to its end, and the text is kept
        // for the comparison below.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        TrainingWindowWatch watch(false);
        QTimer::singleShot(30000, &watch.timer, [] { QApplication::exit(3); });
        QCOMPARE(startup.run(*qApp), 0);
        watch.timer.stop();

        QCOMPARE(shown, QString("The clinic database operation failed."));
        QVERIFY(!watch.seen);
        // Only these two are ruled out: the log checked below shows that the device step comes
        // before the clinic step, so a device stop may well be in the list.
        QVERIFY(!order.contains("saver"));
        QVERIFY(!order.contains("hrv"));
        QVERIFY(!Clinic::enabled);
        QCOMPARE(TestSupport::readFile(root + "/MainLog.log"), QByteArray("Application started\nDevice connected\n"));
        // In LIKE an underscore stands for any single character, so it is escaped with an
        // exclamation mark to match only names that begin with clinic_. The name clash comes at
        // the last object of the schema, so a count of 0 shows that the tables created before it
        // were undone too.
        QCOMPARE(TestSupport::sqlite3(root + "/Orvane.db", "SELECT count(*) FROM sqlite_master WHERE type='table' AND name LIKE 'clinic!_%' ESCAPE '!';").trimmed(),
                 QByteArray("0"));
    }

    // Closing the clinic window without going on to training ends the program
    // with 0 before the recording engines exist.
    void closedClinicWindowEndsTheProgram()
    {
        TestWorkspace ws;
        const QString root = preparedRoot(ws);
        QVERIFY(TestSupport::writeFile(root + "/replay.txt", ""));
        QVERIFY(TestSupport::writeFile(root + "/Orvane_Mac.ini",
            QString("[Setting]\nLogs=1\nDataFile=%1\nLocal_Port=0\n").arg(root + "/replay.txt").toUtf8()));
        StartupSequence startup({"orvane", "--workspace-root", root});
        QStringList order;
        startup.onEngineStopped = [&](const char* what) { order << what; };
        whenModal<QDialog>([](QDialog* d) {
            d->findChild<QLineEdit*>("clinicAdminName")->setText("Ada Admin");
            d->findChild<QLineEdit*>("clinicLogin")->setText("ada");
            d->findChild<QLineEdit*>("clinicPassword")->setText("first secret");
            d->findChild<QLineEdit*>("clinicPasswordConfirm")->setText("first secret");
            d->findChild<QDialogButtonBox*>("clinicSignInButtons")->button(QDialogButtonBox::Ok)->click();
            // Signing in works as in a normal start; only the clinic window is rejected, so the
            // end of the program can be put down to that step alone.
            whenModal<QDialog>([](QDialog* w) { w->reject(); }, "clinicWorkspace");
        }, "clinicSignIn");
        TrainingWindowWatch watch(false);
        QTimer::singleShot(30000, &watch.timer, [] { QApplication::exit(3); });
        QCOMPARE(startup.run(*qApp), 0);
        watch.timer.stop();
        // The window must not even have been built. Together with the two checks below, this shows
        // that the run stopped before the training part.
        QVERIFY(!watch.seen);
        QVERIFY(!order.contains("saver"));
        QVERIFY(!order.contains("hrv"));
        // Closing the clinic window does not undo the sign-in: the administrator created above is
        // still the current identity.
        QCOMPARE(Clinic::identity.name, QString("Ada Admin"));
        QCOMPARE(TestSupport::readFile(root + "/MainLog.log"), QByteArray("Application started\nDevice connected\n"));
    }

    void cancelledSignInEndsTheProgram()
    {
        TestWorkspace ws;
        const QString root = preparedRoot(ws);
        QVERIFY(TestSupport::writeFile(root + "/replay.txt", ""));
        QVERIFY(TestSupport::writeFile(root + "/Orvane_Mac.ini",
            QString("[Setting]\nLogs=1\nDataFile=%1\nLocal_Port=0\n").arg(root + "/replay.txt").toUtf8()));
        StartupSequence startup({"orvane", "--workspace-root", root});
        // No second handler is needed, because the clinic window must not open once the sign-in
        // has been refused.
        whenModal<QDialog>([](QDialog* d) { d->reject(); }, "clinicSignIn");
        TrainingWindowWatch watch(false);
        QTimer::singleShot(30000, &watch.timer, [] { QApplication::exit(3); });
        QCOMPARE(startup.run(*qApp), 0);
        watch.timer.stop();
        QVERIFY(!watch.seen);
        // Unlike after a schema failure, the clinic rules are on here although nobody signed in.
        // An id of 0 stands for that state, so the identity of an earlier test must not show
        // through.
        QVERIFY(Clinic::enabled);
        QCOMPARE(Clinic::identity.id, 0);
        QCOMPARE(TestSupport::readFile(root + "/MainLog.log"), QByteArray("Application started\nDevice connected\n"));
    }
};

// Creates the QApplication that the tests hand to run(). The moc file has to be included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstStartupSequence)
#include "tst_startupsequence.moc"
