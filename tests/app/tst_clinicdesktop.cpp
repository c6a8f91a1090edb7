#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <functional>

using TestSupport::TestWorkspace;

// The real program on a real X server, driven by synthetic keyboard and mouse
// input: the first start of a workspace asks for the first administrator,
// shows the clinic window and goes on to the training window.
class TstClinicDesktop : public QObject
{
    Q_OBJECT

    TestSupport::PrivateDisplay m_x;

    QString xdotool(const QStringList& args) { return m_x.xdotool(args); }
    QString window(const QString& title, int timeoutMs) { return m_x.window("^" + title + "$", timeoutMs); }
    static bool waitFor(const std::function<bool()>& ready, int timeoutMs) { return TestSupport::waitUntil(ready, timeoutMs); }

private slots:
    void initTestCase()
    {
        if (!TestSupport::PrivateDisplay::available())
            QSKIP("Xvfb and xdotool are needed (build.sh installs both)");
        QVERIFY(m_x.start());
    }

    void firstStartReachesTheTrainingWindow()
    {
        TestWorkspace ws;
        const QString folder = ws.defaultWorkingDir();
        QVERIFY(QDir().mkpath(folder));
        // A replay file instead of a sensor search; the workspace is otherwise new.
        QByteArray replay;
        for (int i = 0; i < 600; ++i)
            replay += QByteArray::number(2000 + (i % 50) * 10) + "\n";
        QVERIFY(TestSupport::writeFile(folder + "replay.txt", replay));
        QVERIFY(TestSupport::writeFile(folder + "Orvane_Mac.ini",
                                       QString("[Setting]\nLogs=1\nDataFile=%1\nLocal_Port=0\n").arg(folder + "replay.txt").toUtf8()));
        QVERIFY(!QFileInfo::exists(folder + "Orvane.db"));

        QProcess orvane;
        orvane.setProcessEnvironment(m_x.programEnvironment(ws.environment()));
        orvane.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        orvane.start(TestSupport::orvaneExecutable(), {});
        QVERIFY(orvane.waitForStarted(10000));
        const auto stop = qScopeGuard([&] {
            if (orvane.state() != QProcess::NotRunning) {
                orvane.terminate();
                if (!orvane.waitForFinished(5000))
                    orvane.kill();
                orvane.waitForFinished(5000);
            }
        });

        const QString signIn = window("Clinic sign in", 60000);
        QVERIFY2(!signIn.isEmpty(), "no sign-in dialog");
        xdotool({"windowfocus", "--sync", signIn});
        QThread::msleep(300);
        // Name, username, password, confirmation; Enter presses OK.
        xdotool({"type", "--delay", "20", "Ada Admin"});
        xdotool({"key", "Tab"});
        xdotool({"type", "--delay", "20", "ada"});
        xdotool({"key", "Tab"});
        xdotool({"type", "--delay", "20", "first secret"});
        xdotool({"key", "Tab"});
        xdotool({"type", "--delay", "20", "first secret"});
        xdotool({"key", "Return"});

        const QString clinic = window("Biofeedback Clinic", 60000);
        QVERIFY2(!clinic.isEmpty(), "no clinic window");
        QVERIFY(waitFor([&] { return window("Clinic sign in", 0).isEmpty(); }, 10000));
        // "Open training workspace" is the last button of the top row.
        const QMap<QString, int> geometry = m_x.geometry(clinic);
        QVERIFY(geometry.value("WIDTH") >= 1000);
        m_x.click(geometry.value("X") + geometry.value("WIDTH") - 40, geometry.value("Y") + 24);

        QVERIFY2(waitFor([&] { return TestSupport::readFile(folder + "MainLog.log").contains("Prepare to the main window\n"); }, 60000),
                 TestSupport::readFile(folder + "MainLog.log").constData());
        QVERIFY(waitFor([&] { return window("Biofeedback Clinic", 0).isEmpty(); }, 10000));
        QCOMPARE(orvane.state(), QProcess::Running);
        QCOMPARE(TestSupport::sqlite3(folder + "Orvane.db", "SELECT name||'|'||role FROM clinic_users;").trimmed(),
                 QByteArray("Ada Admin|admin"));
        // The training window is the one visible window now.
        QVERIFY(waitFor([&] { return !xdotool({"search", "--onlyvisible", "--name", "."}).isEmpty(); }, 30000));
    }
};

QTEST_GUILESS_MAIN(TstClinicDesktop)
#include "tst_clinicdesktop.moc"
