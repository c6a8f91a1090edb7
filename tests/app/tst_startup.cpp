/*
 * Exercises start-up from two sides: a few helper functions are called directly, and the real
 * program is run as a child process on a temporary workspace. Most child runs use
 * --bootstrap-db-only, which prepares the workspace and database and then exits, so a test can
 * judge the exit code, the error output and the files left behind. Arguments are checked first,
 * then the folder is locked and filled, and several tests prove that order by the absence of the
 * settings file after a refusal. The tests on waiting and locking overlap two live processes and
 * depend on which one starts first.
 */
#include "app/Startup.h"
#include "tests/support/TestWorkspace.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <climits>

#include <unistd.h>

using TestSupport::TestWorkspace;

// Tests that launch the program build their own TestWorkspace, so files and locks do not carry
// over and a test can be run alone.
class TstStartup : public QObject
{
    Q_OBJECT

    TestSupport::ProcessResult orvane(const TestWorkspace& ws, const QStringList& args, int timeoutMs = 60000)
    {
        // Blocks until the child ends or the time is up, so callers look at finished before they
        // rely on the exit code.
        return TestSupport::runProcess(TestSupport::orvaneExecutable(), args, ws.environment(), timeoutMs);
    }

private slots:
    void webSerial_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("expected");
        QTest::newRow("digits") << "12345" << 12345;
        // Digits are collected across other characters: 0, 4 and 7 form 047, which reads as 47.
        QTest::newRow("mixed") << "SN-04a7" << 47;
        QTest::newRow("none") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("int max") << "2147483647" << INT_MAX;
        // One above INT_MAX gives 0, the same answer as a serial without digits, rather than a
        // wrapped or clamped number.
        QTest::newRow("too large") << "2147483648" << 0;
        QTest::newRow("very long") << "99999999999999999999999" << 0;
    }
    void webSerial()
    {
        QFETCH(QString, serial);
        QFETCH(int, expected);
        QCOMPARE(ParseWebSerial(serial.toStdString()), expected);
    }

    void schemaLogLine()
    {
        QTemporaryDir dir;
        Startup::AppendStartupSchemaLog(dir.path(), "first");
        // The folder is given once without and once with a trailing slash; both lines must land in
        // the same file.
        Startup::AppendStartupSchemaLog(dir.path() + "/", "second");
        const QList<QByteArray> lines = TestSupport::readFile(dir.filePath("startup_schema.log")).split('\n');
        // Two lines that each end in a newline split into three parts, the last one empty. A
        // missing final newline would give two.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(2).isEmpty());
        // A line is a UTC time to the second, marked by Z, then one space and the message.
        static const QRegularExpression form("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ (first|second)$");
        QVERIFY2(form.match(QString::fromUtf8(lines.at(0))).hasMatch(), lines.at(0));
        QVERIFY(lines.at(1).endsWith(" second"));
        // A folder that cannot take the file drops the line quietly.
        Startup::AppendStartupSchemaLog(dir.filePath("missing/folder"), "dropped");
    }

    void reservedHostsAreNotLookedUp_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("invalid tld") << "data.orvane.invalid";
        QTest::newRow("trailing dot") << "data.orvane.invalid.";
        QTest::newRow("empty") << "";
    }
    void reservedHostsAreNotLookedUp()
    {
        QFETCH(QString, host);
        QElapsedTimer t;
        t.start();
        QVERIFY(Startup::ResolveDefaultServerAddress(host).isEmpty());
        // The time limit is what shows that no lookup took place, since a failed one would also
        // return an empty address.
        QVERIFY(t.elapsed() < 100);
        // A literal address needs no lookup and comes back unchanged.
        QCOMPARE(Startup::ResolveDefaultServerAddress("127.0.0.1"), QByteArray("127.0.0.1"));
    }

    void commandLineFailures_data()
    {
        QTest::addColumn<QStringList>("args");
        // The option stands last here, so there is nothing after it to take as its value. The
        // other rows put --bootstrap-db-only at the end, so that a bad value let through would
        // still end the run instead of opening a window.
        QTest::newRow("restart-after without value") << QStringList{"--bootstrap-db-only", "--restart-after"};
        // Process ids of 1 and below are refused. For kill(), 0 and negative numbers address
        // groups of processes, not a single one to wait for.
        QTest::newRow("restart-after 1") << QStringList{"--restart-after", "1", "--bootstrap-db-only"};
        QTest::newRow("restart-after 0") << QStringList{"--restart-after", "0", "--bootstrap-db-only"};
        QTest::newRow("restart-after negative") << QStringList{"--restart-after", "-5", "--bootstrap-db-only"};
        QTest::newRow("restart-after word") << QStringList{"--restart-after", "abc", "--bootstrap-db-only"};
        // The whole text has to be a number; reading just the leading 123 would mean waiting for
        // an unrelated process.
        QTest::newRow("restart-after trailing junk") << QStringList{"--restart-after", "123x", "--bootstrap-db-only"};
        // This is INT_MAX plus one, and the next row does not fit in 64 bits either, so a
        // narrowing conversion cannot turn them into a valid id.
        QTest::newRow("restart-after above int max") << QStringList{"--restart-after", "2147483648", "--bootstrap-db-only"};
        QTest::newRow("restart-after 64-bit overflow") << QStringList{"--restart-after", "99999999999999999999", "--bootstrap-db-only"};
        QTest::newRow("workspace-root without value") << QStringList{"--bootstrap-db-only", "--workspace-root"};
        QTest::newRow("workspace-root missing folder") << QStringList{"--workspace-root", "/nonexistent/orvane", "--bootstrap-db-only"};
    }
    void commandLineFailures()
    {
        QFETCH(QStringList, args);
        TestWorkspace ws;
        const auto r = orvane(ws, args);
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 1);
        // Nothing of the workspace is touched before the arguments are valid.
        QVERIFY(!QFileInfo::exists(ws.defaultWorkingDir() + "Orvane_Mac.ini"));
    }

    void restartAfterOwnPid()
    {
        TestWorkspace ws;
        // exec keeps the shell's process id, so $$ is orvane's own.
        QProcess p;
        p.setProcessEnvironment(ws.environment());
        // With sh -c, the first argument after the script becomes $0, here the program's path. The
        // shell fills in $$ before exec replaces it.
        p.start("/bin/sh", {"-c", "exec \"$0\" --restart-after $$ --bootstrap-db-only", TestSupport::orvaneExecutable()});
        // A program that waited for itself would never end, so finishing within the limit is part
        // of what is tested.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(!QFileInfo::exists(ws.defaultWorkingDir() + "Orvane_Mac.ini"));
    }

    void workspaceRootWithoutDatabase()
    {
        TestWorkspace ws;
        // The folder exists but holds no database, which separates this case from the missing
        // folder in commandLineFailures.
        QDir().mkpath(ws.filePath("empty"));
        const auto r = orvane(ws, {"--workspace-root", ws.filePath("empty"), "--bootstrap-db-only"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Invalid --workspace-root: the folder must exist and hold Orvane.db"), r.err.constData());
        QVERIFY(!QFileInfo::exists(ws.filePath("empty/Orvane_Mac.ini")));
    }

    void bootstrapOnFreshDefaultFolder()
    {
        TestWorkspace ws;
        const auto r = orvane(ws, {"--bootstrap-db-only"});
        QVERIFY(r.finished);
        const QString dir = ws.defaultWorkingDir();
        for (const char* name : {".workspace.lock", "Orvane_Mac.ini", "Types.ini", "Orvane.JPG", "startup_schema.log"})
            QVERIFY2(QFileInfo::exists(dir + name) || QByteArray(name) == ".workspace.lock", name);
        // The lock is released when the run ends.
        QLockFile lock(dir + ".workspace.lock");
        // A timeout of 0 makes a single attempt, so a lock still held fails the test at once.
        QVERIFY(lock.tryLock(0));
        const QByteArray log = TestSupport::readFile(dir + "startup_schema.log");
        // One run adds exactly one line, so the success message checked below is the only outcome
        // logged.
        QCOMPARE(log.count('\n'), 1);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(log.contains("Full database schema ensured successfully at " + (dir + "Orvane.db").toUtf8()));
        const QString db = dir + "Orvane.db";
        QCOMPARE(TestSupport::sqlite3(db, "PRAGMA integrity_check;").trimmed(), QByteArray("ok"));
        // The file keeps the mode; with every connection closed its log is gone.
        QCOMPARE(TestSupport::sqlite3(db, "PRAGMA journal_mode;").trimmed(), QByteArray("wal"));
        QVERIFY(!QFileInfo::exists(db + "-wal"));
        const QByteArray tables = TestSupport::sqlite3(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;");
        // The output is split into lines so that whole names are compared: in a plain text search,
        // clinical_sessions would pass for sessions.
        for (const char* legacy : {"customer", "sessions", "pulse", "options", "questions", "patients", "clinical_sessions",
                                   "session_post_analysis_runs", "session_progression_metrics"})
            QVERIFY2(tables.split('\n').contains(legacy), legacy);
        // The main log belongs to normal mode and must not appear after a bootstrap.
        QVERIFY(!QFileInfo::exists(dir + "MainLog.log"));
    }

    void bootstrapNeedsNoDisplay()
    {
        TestWorkspace ws;
        QProcessEnvironment env = ws.environment();
        // Without these variables Qt has no display to connect to, and creating a GUI application
        // would normally abort. Exit code 0 therefore shows that this mode works without one.
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        const auto r = TestSupport::runProcess(TestSupport::orvaneExecutable(), {"--bootstrap-db-only"}, env);
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(QFileInfo::exists(ws.defaultWorkingDir() + "Orvane.db"));
    }

    void settingsFileNeverRewritten()
    {
        TestWorkspace ws;
        const auto first = orvane(ws, {"--bootstrap-db-only"});
        QVERIFY(first.finished);
        const QString ini = ws.defaultWorkingDir() + "Orvane_Mac.ini";
        {
            // The inner block matters: the destructor of s writes the removals to disk before the
            // file is read below.
            QSettings s(ini, QSettings::IniFormat);
            QCOMPARE(s.allKeys().size(), 20);
            s.remove("Setting/Minimized_on_start");
            // Removes the whole group, seven keys. Together with the key above this leaves 12 of
            // the 20, and the second run must not put the missing ones back.
            s.remove("FaceHelper");
        }
        const QByteArray edited = TestSupport::readFile(ini);
        const QByteArray types = TestSupport::readFile(ws.defaultWorkingDir() + "Types.ini");
        const QByteArray splash = TestSupport::readFile(ws.defaultWorkingDir() + "Orvane.JPG");
        const auto second = orvane(ws, {"--bootstrap-db-only"});
        QCOMPARE(second.exitCode, first.exitCode);
        QCOMPARE(TestSupport::readFile(ini), edited);
        QCOMPARE(TestSupport::readFile(ws.defaultWorkingDir() + "Types.ini"), types);
        QCOMPARE(TestSupport::readFile(ws.defaultWorkingDir() + "Orvane.JPG"), splash);
        // Unlike the other files, the log grows by a line with each run.
        QCOMPARE(TestSupport::readFile(ws.defaultWorkingDir() + "startup_schema.log").count('\n'), 2);
    }

    void workspaceRootPlacesEverythingThere()
    {
        TestWorkspace ws;
        // The path has a space, a parent step and a double slash, yet leads to the plain "clinic
        // room" folder, where the files are looked for below.
        const QString root = ws.filePath("clinic room/..//clinic room");
        QDir().mkpath(ws.filePath("clinic room"));
        QVERIFY(TestSupport::writeFile(ws.filePath("clinic room/Orvane.db"), ""));
        const auto r = orvane(ws, {"--workspace-root", "/nonexistent", "--workspace-root", root, "--bootstrap-db-only"});
        QCOMPARE(r.exitCode, 1); // every value is validated
        const auto ok = orvane(ws, {"--workspace-root", root, "--bootstrap-db-only"});
        QVERIFY(ok.finished);
        for (const char* name : {"Orvane_Mac.ini", "Types.ini", "Orvane.JPG", "startup_schema.log"})
            QVERIFY2(QFileInfo::exists(ws.filePath(QString("clinic room/") + name)), name);
        // Neither the refused run nor the good one may create the default folder when a root is
        // given.
        QVERIFY(!QFileInfo::exists(ws.defaultWorkingDir()));
    }

    void restartAfterEndedProcess()
    {
        TestWorkspace ws;
        // The process id of a child that has ended and been reaped.
        QProcess sh;
        // The shell prints the id of its background child and then waits for it, so by the time
        // the shell has finished that id no longer belongs to the child.
        sh.start("/bin/sh", {"-c", "true & echo $!; wait"});
        QVERIFY(sh.waitForFinished());
        const QString endedPid = QString::fromLatin1(sh.readAllStandardOutput()).trimmed();
        // A run without the option gives the exit code to compare with, so this test depends only
        // on the waiting and not on how the bootstrap ends.
        const auto plain = orvane(ws, {"--bootstrap-db-only"});
        QElapsedTimer t;
        t.start();
        const auto r = orvane(ws, {"--restart-after", endedPid, "--bootstrap-db-only"});
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, plain.exitCode);
        // An id that is already gone must not be waited for until some long limit runs out.
        QVERIFY(t.elapsed() < 20000);
    }

    void restartAfterWaitsForLiveProcess()
    {
        TestWorkspace ws;
        QProcess old;
        old.start("/bin/sleep", {"1.5"});
        QVERIFY(old.waitForStarted());
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.setProcessEnvironment(ws.environment());
        // Started without waiting for its end, because this process must be free to reap the old
        // one while the program is still watching it.
        p.start(TestSupport::orvaneExecutable(), {"--restart-after", QString::number(old.processId()), "--bootstrap-db-only"});
        // The old process is our child: reap it as soon as it ends so kill(pid, 0) sees ESRCH.
        QVERIFY(old.waitForFinished(10000));
        QVERIFY(p.waitForFinished(30000));
        // The clock starts a moment after sleep does, so slightly less than its 1500 ms may be
        // measured; 1400 leaves room for that and still proves the wait.
        QVERIFY(t.elapsed() >= 1400);
        QVERIFY(QFileInfo::exists(ws.defaultWorkingDir() + "Orvane_Mac.ini"));
    }

    // A folder the user cannot write to is a different trouble from a
    // workspace open elsewhere, and must be named as such.
    void unwritableWorkspaceIsNotReportedAsOpen()
    {
        TestWorkspace ws;
        const QString root = ws.filePath("read-only room");
        QVERIFY(QDir().mkpath(root));
        QVERIFY(TestSupport::writeFile(root + "/Orvane.db", ""));
        // Set last, since the database file could not be created afterwards. Reading and entering
        // stay allowed, so the root passes as a folder that holds Orvane.db and the run fails only
        // when it has to write.
        QVERIFY(QFile::setPermissions(root, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                | QFile::ReadOther | QFile::ExeOther));
        QString program = TestSupport::orvaneExecutable();
        QStringList args{"--workspace-root", root, "--bootstrap-db-only"};
        if (::geteuid() == 0) {
            // Permissions do not stop root: run as an ordinary user instead.
            QVERIFY(QFile::setPermissions(ws.path(), QFile::permissions(ws.path()) | QFile::ExeOther | QFile::ReadOther));
            // The command becomes setpriv, its three options, the program's path and then the
            // program's own arguments. The temporary folder above was opened to others so that the
            // unprivileged user can reach the root.
            args.prepend(program);
            args = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + args;
            program = "setpriv";
        }
        const auto r = TestSupport::runProcess(program, args, ws.environment());
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("The selected workspace cannot be written"), r.err.constData());
        QVERIFY(!r.err.contains("already open"));
        QVERIFY(!QFileInfo::exists(root + "/Orvane_Mac.ini"));
    }

    void lockRefusesSecondInstance()
    {
        TestWorkspace ws;
        QDir().mkpath(ws.defaultWorkingDir());
        QProcess first;
        first.setProcessEnvironment(ws.environment());
        // Without arguments the program starts in normal mode and keeps running, which keeps the
        // lock held while the second one tries.
        first.start(TestSupport::orvaneExecutable(), {});
        QVERIFY(first.waitForStarted());
        // The second run may start only once the lock file is there; any earlier, it could win the
        // lock itself and the roles would be swapped.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ws.defaultWorkingDir() + ".workspace.lock"), 20000);
        const auto second = orvane(ws, {"--bootstrap-db-only"});
        QVERIFY(second.finished);
        // The refusal must come as a prompt exit with its own message, not as a wait for the first
        // instance to end.
        QCOMPARE(second.exitCode, 1);
        QVERIFY(second.err.contains("The selected workspace is already open."));
        first.terminate();
        if (!first.waitForFinished(10000)) {
            first.kill();
            first.waitForFinished();
        }
        // On another working folder both run.
        TestWorkspace other;
        QVERIFY(orvane(other, {"--bootstrap-db-only"}).finished);
    }
};

// A core application is enough here: the windows belong to the child processes, so the test itself
// needs no display.
QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
