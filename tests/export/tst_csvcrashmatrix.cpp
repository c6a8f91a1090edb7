// Crash consistency of the CSV export transaction with real processes: a
// child runs a three-file export and is killed with SIGKILL before or after
// each of its file calls in turn; the recovery then runs in a new process and
// the three files must be all old or all new, byte for byte, with nothing
// left behind.
#include "tests/support/FileFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The initial values describe a program that never ran. Both killed() and succeeded() ask for
// started first, so a missing program counts as neither, although status begins as CrashExit.
struct Run
{
    bool started = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QByteArray err;

    // Takes the number after the first output line that begins with the seven characters "events
    // ", so "events 42" gives 42. Without such a line the result is -1, which the callers' lower
    // bounds reject.
    long events() const
    {
        for (const QByteArray& line : out.split('\n')) {
            if (line.startsWith("events "))
                return line.mid(7).toLong();
        }
        return -1;
    }
    // QProcess reports CrashExit for a process that a signal ended.
    bool killed() const { return started && status == QProcess::CrashExit; }
    bool succeeded() const { return started && status == QProcess::NormalExit && code == 0; }
};

// The kill point reaches the child through two environment variables. The tests number the calls
// from 1, so the default 0 names none of them and the child runs to its end.
Run runProgram(const QString& program, const QStringList& args, long killAt = 0, bool after = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A trace setting in the tester's own environment must not leak into the child.
    env.remove(QStringLiteral("OV_CSV_TRACE"));
    env.insert(QStringLiteral("OV_CSV_KILL_AT"), QString::number(killAt));
    env.insert(QStringLiteral("OV_CSV_KILL_WHEN"), after ? QStringLiteral("after") : QStringLiteral("before"));
    // The leak checker of a sanitizer build stops the world with ptrace,
    // which a child already traced by strace cannot take.
    if (program == QLatin1String("strace"))
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run run;
    if (!p.waitForStarted(10000))
        return run;
    // A program that hangs is killed here with SIGKILL as well. Returning before started is set
    // keeps that from passing for the crash a test asked for: killed() stays false and the test
    // fails.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        return run;
    }
    run.started = true;
    run.status = p.exitStatus();
    run.code = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

Run runChild(const QStringList& args, long killAt = 0, bool after = false)
{
    return runProgram(QStringLiteral(CSV_CHILD_PATH), args, killAt, after);
}

// The rows depend on the arguments alone, so the same call gives the same bytes again; row 1 ends
// in 919, which is 7919 % 1000. lines(60000, "old-hrv") comes to 1122290 bytes, a little over 1
// MiB. A count of 0 would return a null array, which a Scenario reads as an absent file.
QByteArray lines(int count, const char* tag)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += QByteArray(tag) + ',' + QByteArray::number(i) + ',' + QByteArray::number(i * 7919 % 1000) + "\r\n";
    return out;
}

// One export: for each of the three files its content before (null: absent)
// and after, and its permissions before.
struct Scenario
{
    // Null and empty differ: QByteArray() is a file that does not exist, QByteArray("") one that
    // exists with no content.
    QList<QByteArray> before;
    // The entry of an absent file is not used; a file the export creates is expected with owner
    // read and write.
    QList<QFile::Permissions> permissions;
    QList<QByteArray> after;
};

// The index of a name here is the index of the file in each list of a Scenario, and state() uses
// it to assign the digests. The names contain a space, so paths must pass through whole.
const QStringList kNames = {QStringLiteral("x hrv.csv"), QStringLiteral("x signals.csv"), QStringLiteral("x all.csv")};

// Holds the folders of one scenario. The source files are written once, beside work and dest, so
// reset() can wipe those two before each run and the sources remain.
class Fixture
{
public:
    explicit Fixture(const Scenario& s) : scenario(s)
    {
        for (int i = 0; i < 3; ++i) {
            const QString source = dir.filePath(QStringLiteral("source%1").arg(i));
            QFile f(source);
            f.open(QIODevice::WriteOnly);
            f.write(scenario.after[i]);
            sources << source;
        }
    }

    QString work() const { return dir.filePath(QStringLiteral("work")); }
    QString dest() const { return dir.filePath(QStringLiteral("dest")); }
    QString destination(int i) const { return dest() + QLatin1Char('/') + kNames[i]; }

    // Puts both folders back to the state before the export. Removing work also removes its
    // transactions folder, so no journal or lock of a killed run reaches the next one.
    void reset()
    {
        QDir(work()).removeRecursively();
        QDir(dest()).removeRecursively();
        QDir().mkpath(work());
        QDir().mkpath(dest());
        for (int i = 0; i < 3; ++i) {
            if (scenario.before[i].isNull())
                continue;
            QFile f(destination(i));
            f.open(QIODevice::WriteOnly);
            f.write(scenario.before[i]);
            f.close();
            // Set after the write, because a file with owner read only could not be opened for
            // writing by an ordinary user.
            f.setPermissions(scenario.permissions[i]);
        }
    }

    QStringList exportArgs() const
    {
        // The child takes its arguments by position: the working folder, the three destinations,
        // then the three sources in the same order.
        return QStringList{QStringLiteral("export"), work(), destination(0), destination(1), destination(2)} + sources;
    }
    QStringList recoverArgs() const { return {QStringLiteral("recover"), work()}; }

    // "old", "new" or a description of what is wrong. The digests come from
    // sha256sum, independent of the code under test.
    QString state() const
    {
        // Hidden and System bring in dot names, dangling links and special files, so a staging
        // folder left behind shows up as a stray entry.
        const QStringList entries = QDir(dest()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const QString transactions = work() + QStringLiteral("/.ov-csv-transactions");
        const QStringList leftovers = QDir(transactions).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // This comes first, so a leftover journal or lock fails the run even when the three files
        // are right. A transactions folder that does not exist lists as empty and passes.
        if (!leftovers.isEmpty())
            return QStringLiteral("left in transactions folder: ") + leftovers.join(QLatin1Char(' '));

        QStringList present;
        for (int i = 0; i < 3; ++i) {
            if (QFileInfo::exists(destination(i)))
                present << destination(i);
        }
        QList<QByteArray> digests(3);
        // Without a file argument sha256sum would read standard input and wait, so it is not
        // started when no file exists. The digests then stay null, meaning absent.
        if (!present.isEmpty()) {
            QProcess p;
            p.start(QStringLiteral("sha256sum"), present);
            p.waitForFinished(30000);
            for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
                // Each output line is the digest, two spaces and the path. The digest comes first,
                // so the first double space is the separator even if the path has one too.
                const qsizetype cut = line.indexOf("  ");
                if (cut <= 0)
                    continue;
                const QString file = QString::fromUtf8(line.mid(cut + 2));
                digests[kNames.indexOf(QFileInfo(file).fileName())] = line.left(cut);
            }
        }

        // Compares all three files with one side of the scenario: digest, permissions and absence.
        // The list of names must match too, so an additional file in dest fails even if the three
        // are correct.
        const auto matches = [&](bool newState) {
            QStringList expected;
            for (int i = 0; i < 3; ++i) {
                const QByteArray& content = newState ? scenario.after[i] : scenario.before[i];
                if (content.isNull()) {
                    if (!digests[i].isNull())
                        return false;
                    continue;
                }
                expected << kNames[i];
                // A replaced file keeps its earlier permissions in the new state as well; only a
                // created one gets owner read and write.
                const QFile::Permissions want = scenario.before[i].isNull()
                    ? (QFile::ReadOwner | QFile::WriteOwner) : scenario.permissions[i];
                if (digests[i] != TestSupport::sha(content) || TestSupport::mode(destination(i)) != want)
                    return false;
            }
            expected.sort();
            QStringList actual = entries;
            actual.sort();
            return actual == expected;
        };
        // One file may have the same content on both sides, as the third one in "replace two,
        // create one"; the other two then tell old from new.
        if (matches(false))
            return QStringLiteral("old");
        if (matches(true))
            return QStringLiteral("new");
        return QStringLiteral("mixed or stray: ") + entries.join(QLatin1Char('|'));
    }

    Scenario scenario;
    QTemporaryDir dir;
    QStringList sources;
};

QString where(long n, bool after)
{
    return QStringLiteral("%1 call %2").arg(after ? QStringLiteral("after") : QStringLiteral("before")).arg(n);
}

}

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed before it and opened again after.
Q_DECLARE_METATYPE(Scenario)

namespace {

// The file system calls at whose entry strace kills the child; the kernel
// drops a call that meets a pending SIGKILL.
const QStringList kStraceCalls = {"write", "fsync", "fdatasync", "rename", "renameat", "renameat2", "unlink",
                                  "unlinkat", "rmdir", "mkdir", "chmod", "fchmod", "fchmodat", "link", "linkat"};

// Tracing a trivial command finds both obstacles at once: no strace installed, and a system that
// forbids ptrace.
bool straceUsable()
{
    const Run probe = runProgram(QStringLiteral("strace"), {"-f", "-qq", "-o", "/dev/null", "true"});
    return probe.succeeded();
}

}

class TstCsvCrashMatrix : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(QStringLiteral(CSV_CHILD_PATH)).isExecutable(), CSV_CHILD_PATH);
    }

    void exportKilled_data()
    {
        QTest::addColumn<Scenario>("scenario");
        const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions shared = rw | QFile::ReadGroup | QFile::ReadOther;
        // The first file crosses the 1 MiB copy piece in both versions.
        QTest::newRow("replace all three") << Scenario{
            {lines(60000, "old-hrv"), lines(40, "old-sig"), lines(3, "old-all")},
            {shared, rw | QFile::ReadGroup, rw},
            {lines(70000, "new-hrv"), lines(50, "new-sig"), QByteArray("")}};
        QTest::newRow("create all three") << Scenario{
            {QByteArray(), QByteArray(), QByteArray()}, {rw, rw, rw},
            {lines(200, "new-hrv"), lines(20, "new-sig"), lines(5, "new-all")}};
        QTest::newRow("replace two, create one") << Scenario{
            {lines(30, "old-hrv"), QByteArray(), lines(10, "old-all")},
            {shared, rw, QFile::ReadOwner},
            {lines(31, "new-hrv"), lines(12, "new-sig"), lines(10, "old-all")}};
    }

    // An undisturbed export first tells how many calls there are to kill at. Each of them is then
    // hit twice, before and after, always from a fresh reset, and a separate process recovers.
    void exportKilled()
    {
        QFETCH(Scenario, scenario);
        Fixture fx(scenario);
        QVERIFY(fx.dir.isValid());

        fx.reset();
        const Run full = runChild(fx.exportArgs());
        QVERIFY2(full.succeeded(), full.err.constData());
        QCOMPARE(fx.state(), QStringLiteral("new"));
        const long events = full.events();
        // A child that printed no count would give -1 and leave the loops below empty; the bound
        // makes that a failure.
        QVERIFY(events > 20);

        int oldCount = 0;
        int newCount = 0;
        long busiest = 0;
        long busiestEvents = -1;
        for (long n = 1; n <= events; ++n) {
            for (const bool after : {false, true}) {
                fx.reset();
                const Run killed = runChild(fx.exportArgs(), n, after);
                // The child must really have died at call n. If it survived, the state checked
                // below would only be that of a finished export.
                QVERIFY2(killed.killed(), qPrintable(where(n, after)));
                const Run recovered = runChild(fx.recoverArgs());
                QVERIFY2(recovered.succeeded(), qPrintable(where(n, after) + QLatin1Char(' ') + QString::fromUtf8(recovered.out)));
                const QString state = fx.state();
                QVERIFY2(state == QLatin1String("old") || state == QLatin1String("new"),
                         qPrintable(where(n, after) + QStringLiteral(": ") + state));
                ++(state == QLatin1String("old") ? oldCount : newCount);
                // Only kills after a call compete, because the second part recreates the state
                // with after set to true. On a tie the earlier call stays.
                if (after && recovered.events() > busiestEvents) {
                    busiest = n;
                    busiestEvents = recovered.events();
                }
            }
        }
        // Both outcomes must occur, otherwise no kill fell on one side of the point at which the
        // export becomes final.
        QVERIFY(oldCount > 0);
        QVERIFY(newCount > 0);

        // The recovery itself is killed at each of its calls while it rolls
        // back the busiest interrupted state; a second recovery finishes.
        for (long m = 1; m <= busiestEvents; ++m) {
            for (const bool after : {false, true}) {
                fx.reset();
                // Each round needs the interrupted state anew, since the recovery before it
                // changed or removed it.
                QVERIFY(runChild(fx.exportArgs(), busiest, true).killed());
                const Run killed = runChild(fx.recoverArgs(), m, after);
                QVERIFY2(killed.killed(), qPrintable(QStringLiteral("recovery ") + where(m, after)));
                const Run recovered = runChild(fx.recoverArgs());
                QVERIFY2(recovered.succeeded(), qPrintable(QStringLiteral("recovery ") + where(m, after) + QLatin1Char(' ') + QString::fromUtf8(recovered.out)));
                const QString state = fx.state();
                QVERIFY2(state == QLatin1String("old") || state == QLatin1String("new"),
                         qPrintable(QStringLiteral("recovery ") + where(m, after) + QStringLiteral(": ") + state));
            }
        }
    }

    // The same with the kill placed by strace at the entry of each file
    // system call, whatever library makes it.
    void exportKilledByStrace()
    {
        if (!straceUsable())
            QSKIP("strace is not installed or may not trace here");
        const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner;
        Fixture fx(Scenario{{lines(3000, "old-hrv"), QByteArray(), lines(10, "old-all")},
                            {rw | QFile::ReadGroup, rw, rw},
                            {lines(3100, "new-hrv"), lines(12, "new-sig"), lines(11, "new-all")}});
        QVERIFY(fx.dir.isValid());

        fx.reset();
        // The log lies beside work and dest, where state() does not look.
        const QString log = fx.dir.filePath(QStringLiteral("calls.log"));
        const Run full = runProgram(QStringLiteral("strace"),
                                    QStringList{"-f", "-qq", "-o", log, "-e", "trace=" + kStraceCalls.join(QLatin1Char(','))}
                                        + QStringList{QStringLiteral(CSV_CHILD_PATH)} + fx.exportArgs());
        QVERIFY2(full.succeeded(), full.err.constData());
        QCOMPARE(fx.state(), QStringLiteral("new"));
        QMap<QString, int> calls;
        QFile logFile(log);
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        // Matches a line such as "123 fsync(5)" and captures fsync. The resumed half of a split
        // call starts with "<..." and does not match, so a call is not counted twice.
        static const QRegularExpression callForm(QStringLiteral("^\\d+\\s+([a-z0-9_]+)\\("));
        while (!logFile.atEnd()) {
            const QRegularExpressionMatch m = callForm.match(QString::fromUtf8(logFile.readLine()));
            if (m.hasMatch())
                ++calls[m.captured(1)];
        }
        QVERIFY(calls.value(QStringLiteral("fsync")) > 5);

        int kills = 0;
        int newCount = 0;
        // The first run gives the number of calls per name, and strace counts per name too, so
        // each pair of name and number picks one call of the export.
        for (auto it = calls.cbegin(); it != calls.cend(); ++it) {
            for (int n = 1; n <= it.value(); ++n) {
                const QString at = QStringLiteral("%1 #%2").arg(it.key()).arg(n);
                fx.reset();
                const QString inject = QStringLiteral("inject=%1:signal=SIGKILL:when=%2").arg(it.key()).arg(n);
                const Run killed = runProgram(QStringLiteral("strace"),
                                              QStringList{"-f", "-qq", "-o", "/dev/null", "-e", inject}
                                                  + QStringList{QStringLiteral(CSV_CHILD_PATH)} + fx.exportArgs());
                // strace ends itself with the signal that ended its child, so the kill is visible
                // here although strace is the process that was started.
                QVERIFY2(killed.killed(), qPrintable(at));
                ++kills;
                // Not const, because an empty lock file needs a second attempt.
                Run recovered = runChild(fx.recoverArgs());
                const QString lock = fx.work() + QStringLiteral("/.ov-csv-transactions/.lock");
                if (!recovered.succeeded() && QFileInfo(lock).size() == 0) {
                    // Killed between creating the lock file and writing its
                    // owner: the lock-file facility calls such a lock stale
                    // once it is old enough (30 s), and only then.
                    QVERIFY2(recovered.out.contains("CSV recovery is locked or unavailable"), qPrintable(at));
                    QFile aged(lock);
                    QVERIFY(aged.open(QIODevice::ReadWrite));
                    // Sixty seconds back is beyond the thirty-second limit, which saves the wait.
                    // setFileTime needs an open file.
                    QVERIFY(aged.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
                    aged.close();
                    recovered = runChild(fx.recoverArgs());
                }
                QVERIFY2(recovered.succeeded(), qPrintable(at + QLatin1Char(' ') + QString::fromUtf8(recovered.out)));
                const QString state = fx.state();
                QVERIFY2(state == QLatin1String("old") || state == QLatin1String("new"), qPrintable(at + QStringLiteral(": ") + state));
                newCount += state == QLatin1String("new");
            }
        }
        QVERIFY(kills > 20);
        QVERIFY(newCount > 0);
    }
};

QTEST_GUILESS_MAIN(TstCsvCrashMatrix)
#include "tst_csvcrashmatrix.moc"
