#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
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

    QProcess m_x;
    QString m_display;

    QProcessEnvironment displayEnvironment(const TestWorkspace& ws) const
    {
        QProcessEnvironment env = ws.environment();
        env.insert("DISPLAY", m_display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("WAYLAND_DISPLAY");
        return env;
    }

    QString xdotool(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        p.setProcessEnvironment(env);
        p.start("xdotool", args);
        if (!p.waitForFinished(10000))
            p.kill();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The id of the visible window titled exactly title, waiting up to timeoutMs.
    QString window(const QString& title, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        do {
            const QString found = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
            if (!found.isEmpty())
                return found.split('\n').first();
            QThread::msleep(200);
        } while (t.elapsed() < timeoutMs);
        return {};
    }

    bool waitFor(const std::function<bool()>& ready, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (ready())
                return true;
            QThread::msleep(200);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb and xdotool are needed (build.sh installs both)");
        // Xvfb picks a free display and writes its number to the descriptor given.
        m_x.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
        QVERIFY(m_x.waitForStarted(10000));
        QVERIFY(waitFor([&] {
            m_x.waitForReadyRead(100);
            return m_x.canReadLine();
        }, 20000));
        m_display = ":" + QString::fromLatin1(m_x.readLine()).trimmed();
    }

    void cleanupTestCase()
    {
        if (m_x.state() != QProcess::NotRunning) {
            m_x.terminate();
            m_x.waitForFinished(5000);
        }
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
        orvane.setProcessEnvironment(displayEnvironment(ws));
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
        QMap<QString, int> geometry;
        for (const QString& line : xdotool({"getwindowgeometry", "--shell", clinic}).split('\n'))
            geometry.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
        QVERIFY(geometry.value("WIDTH") >= 1000);
        const int x = geometry.value("X") + geometry.value("WIDTH") - 40;
        const int y = geometry.value("Y") + 24;
        xdotool({"mousemove", "--sync", QString::number(x), QString::number(y)});
        xdotool({"click", "1"});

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
