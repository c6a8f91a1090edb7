#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestWorkspace.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <memory>

using TestSupport::PrivateDisplay;
using TestSupport::TestWorkspace;
using TestSupport::waitUntil;

namespace {

// Generous bounds for a busy machine; each is left as soon as its condition holds.
constexpr int kWindowWaitMs = 120000;
// How long one click may take to open its window before it is tried again.
constexpr int kClickAnswerMs = 15000;
constexpr int kEndWaitMs = 60000;
constexpr int kRecordingWaitMs = 60000;
// The replay delivers up to a sample a millisecond while recording; two
// thousand records are a few seconds of it.
constexpr qint64 kRecordedBeforeKill = 2000;
constexpr qint64 kRawRecordBytes = 26;
constexpr qint64 kCameraRecordBytes = 80;
const QByteArray kPassword = "first secret";

}

// The real program losing its display: Qt's X11 plugin ends it with exit(1)
// when the connection to the server breaks, so the static destructors run
// while the program's threads still work. It must end in order, at the
// sign-in window and with a recording running, and a recording cut off so
// must stay whole and come back at the next start.
class TstDisplayLoss : public QObject
{
    Q_OBJECT

    // The display of the program under test; each program gets its own.
    std::unique_ptr<PrivateDisplay> m_x;

    // A running orvane, ended when the scope is left.
    struct Program
    {
        QProcess process;
        ~Program()
        {
            process.kill();
            process.waitForFinished(5000);
        }
    };

    QString window(const QString& pattern, int timeoutMs) { return m_x->window(pattern, timeoutMs); }

    bool startOrvane(Program& orvane, const TestWorkspace& ws)
    {
        m_x = std::make_unique<PrivateDisplay>();
        if (!m_x->start())
            return false;
        orvane.process.setProcessEnvironment(m_x->programEnvironment(ws.environment()));
        orvane.process.start(TestSupport::orvaneExecutable(), {});
        return orvane.process.waitForStarted(10000);
    }

    // Types the fields of the sign-in window one after another; Enter presses OK.
    bool signIn(const QStringList& fields)
    {
        const QString id = window("^Clinic sign in$", kWindowWaitMs);
        if (id.isEmpty())
            return false;
        m_x->xdotool({"windowfocus", "--sync", id});
        for (int i = 0; i < fields.size(); ++i) {
            if (i > 0)
                m_x->xdotool({"key", "Tab"});
            m_x->xdotool({"type", "--delay", "20", fields.at(i)});
        }
        m_x->xdotool({"key", "Return"});
        return waitUntil([&] { return window("^Clinic sign in$", 0).isEmpty(); }, kWindowWaitMs);
    }

    // From the clinic window to the training window.
    bool openTraining(const QString& folder)
    {
        const QString clinic = window("^Biofeedback Clinic$", kWindowWaitMs);
        if (clinic.isEmpty())
            return false;
        const QMap<QString, int> g = m_x->geometry(clinic);
        // "Open training workspace" is the last button of the top row.
        m_x->click(g.value("X") + g.value("WIDTH") - 40, g.value("Y") + 24);
        return waitUntil([&] { return TestSupport::readFile(folder + "MainLog.log").contains("Prepare to the main window\n"); },
                       kWindowWaitMs)
            && !window("^Orvane_Mac", kWindowWaitMs).isEmpty();
    }

    static void writeSettings(const QString& folder)
    {
        QVERIFY(QDir().mkpath(folder));
        const QString replay = qEnvironmentVariable("ORVANE_BINARY_DIR") + "/replay/pulse-1h.dat";
        QVERIFY2(QFileInfo(replay).isFile(), qPrintable(replay));
        QVERIFY(TestSupport::writeFile(folder + "Orvane_Mac.ini",
                                       QString("[Setting]\nLogs=1\nDataFile=%1\nLocal_Port=0\n").arg(replay).toUtf8()));
    }

    // Kills the X server under a running program and checks that the program
    // ended as Qt ends it then: exit code 1, no abort, no sanitizer report.
    // endedAt receives the wall-clock time at which the end was seen.
    void loseDisplay(Program& program, qint64* endedAt = nullptr)
    {
        QProcess& orvane = program.process;
        QCOMPARE(orvane.state(), QProcess::Running);
        m_x->kill();
        QVERIFY2(orvane.waitForFinished(kEndWaitMs), "the program did not end without its display");
        if (endedAt)
            *endedAt = QDateTime::currentMSecsSinceEpoch();
        const QByteArray err = orvane.readAllStandardError();
        for (const char* report : {"double free", "corrupted", "free(): ", "AddressSanitizer", "LeakSanitizer",
                                   "runtime error:", "terminate called"})
            QVERIFY2(!err.contains(report), err.constData());
        QCOMPARE(orvane.exitStatus(), QProcess::NormalExit);
        QVERIFY2(err.contains("The X11 connection broke"), err.constData());
        QCOMPARE(orvane.exitCode(), 1);
    }

    static int count(const QString& db, const QString& sql)
    {
        return TestSupport::sqlite3(db, sql).trimmed().toInt();
    }

private slots:
    void initTestCase()
    {
        if (!PrivateDisplay::available())
            QSKIP("Xvfb and xdotool are needed (build.sh test installs both)");
    }

    // A fresh home, as a first start: the program searches for Bluetooth
    // sensors (its scanner then lives) and asks for the first administrator.
    void atTheSignInWindow()
    {
        TestWorkspace ws;
        Program orvane;
        QVERIFY(startOrvane(orvane, ws));
        QVERIFY2(!window("^Clinic sign in$", kWindowWaitMs).isEmpty(), "no sign-in window");
        loseDisplay(orvane);
    }

    // Signed in, a replay standing in for the sensor, a recording running.
    // What the recording loses is what the program had not yet written when
    // it ended: the raw file was written up to the last second, the database
    // is intact, and the next start processes the session as a finished one.
    void whileRecording()
    {
        TestWorkspace ws;
        const QString folder = ws.defaultWorkingDir();
        writeSettings(folder);
        if (QTest::currentTestFailed())
            return;
        // The database as the first start makes it, with one patient to record.
        const TestSupport::ProcessResult bootstrap =
            TestSupport::runProcess(TestSupport::orvaneExecutable(), {"--bootstrap-db-only"}, ws.environment());
        QVERIFY2(bootstrap.finished && bootstrap.exitCode == 0, bootstrap.err.constData());
        const QString db = folder + "Orvane.db";
        TestSupport::sqlite3(db, "INSERT INTO customer(name, note) VALUES('Ann', '');");
        QCOMPARE(count(db, "SELECT count(*) FROM customer;"), 1);

        const QString raw = folder + "sessions/1";
        const QString camera = folder + "sessions/cam1";
        qint64 sizeBeforeKill = 0;
        qint64 endedAt = 0;
        {
            Program orvane;
            QVERIFY(startOrvane(orvane, ws));
            QVERIFY2(signIn({"Ada Admin", "ada", kPassword, kPassword}), "the first administrator was not created");
            QVERIFY2(openTraining(folder), TestSupport::readFile(folder + "MainLog.log").constData());

            // "Start Session" is the first button of the training window's toolbar.
            // A busy machine may still be placing the window when the first
            // click comes: click again, where the window is now, until it asks.
            QString picker;
            waitUntil([&] {
                const QMap<QString, int> g = m_x->geometry(window("^Orvane_Mac", 0));
                m_x->click(g.value("X") + 60, g.value("Y") + 45);
                picker = window("^Select Clinical Patient$", kClickAnswerMs);
                return !picker.isEmpty();
            }, kWindowWaitMs);
            QVERIFY2(!picker.isEmpty(), "Start did not ask for the patient");
            m_x->xdotool({"windowfocus", "--sync", picker});
            // The only patient is selected; Enter presses "Select Patient".
            m_x->xdotool({"key", "Return"});
            QVERIFY2(waitUntil([&] { return QFileInfo(raw).size() >= kRecordedBeforeKill * kRawRecordBytes; }, kRecordingWaitMs),
                     "the recording did not start");
            QCOMPARE(count(db, "SELECT count(*) FROM sessions WHERE id=1;"), 1);
            sizeBeforeKill = QFileInfo(raw).size();
            loseDisplay(orvane, &endedAt);
        }

        // Whole records only, and nothing taken back of what was written.
        const QFileInfo rawFile(raw);
        QVERIFY(rawFile.size() >= sizeBeforeKill);
        QCOMPARE(rawFile.size() % kRawRecordBytes, 0);
        QCOMPARE(QFileInfo(camera).size() % kCameraRecordBytes, 0);
        // The saver writes what the sensor sends as it comes; all the
        // recording lost is what came after its last write.
        const qint64 lastWrite = rawFile.lastModified().toMSecsSinceEpoch();
        QVERIFY2(endedAt - lastWrite < 1000, qPrintable(QString("the raw file was last written %1 ms before the end")
                                                             .arg(endedAt - lastWrite)));
        QCOMPARE(TestSupport::sqlite3(db, "PRAGMA integrity_check;").trimmed(), QByteArray("ok"));
        QVERIFY(count(db, "SELECT count(*) FROM pulse WHERE sessionID=1;") > 0);
        // Nothing at Stop ran: the session has no clinical rows yet.
        QCOMPARE(count(db, "SELECT count(*) FROM legacy_session_mapping WHERE legacy_session_id=1;"), 0);

        // The next start takes the workspace over and processes the session
        // the lost display cut short, as it does for any unprocessed session.
        {
            Program orvane;
            QVERIFY(startOrvane(orvane, ws));
            QVERIFY2(signIn({"ada", kPassword}), "the administrator could not sign in again");
            QVERIFY2(openTraining(folder), TestSupport::readFile(folder + "MainLog.log").constData());
            QVERIFY2(waitUntil([&] { return count(db, "SELECT count(*) FROM legacy_session_mapping WHERE legacy_session_id=1;") == 1; },
                             kWindowWaitMs),
                     "the session was not processed at the next start");
            QCOMPARE(QFileInfo(raw).size(), rawFile.size());
            loseDisplay(orvane);
        }
        QCOMPARE(TestSupport::sqlite3(db, "PRAGMA integrity_check;").trimmed(), QByteArray("ok"));
    }
};

QTEST_GUILESS_MAIN(TstDisplayLoss)
#include "tst_displayloss.moc"
