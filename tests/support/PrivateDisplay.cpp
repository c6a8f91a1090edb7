/*
 * Runs Xvfb as a child process and drives windows on it by launching xdotool once per action.
 * start() has to succeed first, because it learns the display number that all later calls put into
 * DISPLAY. Both start() and window() rest on waitUntil, which polls with real sleeps.
 */
#include "tests/support/PrivateDisplay.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

namespace TestSupport {

bool waitUntil(const std::function<bool()>& ready, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (ready())
            return true;
        QThread::msleep(100);
    }
    // One last look catches a condition that came true during the final sleep, and gives a timeout
    // of 0 a single check.
    return ready();
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_x.state() != QProcess::NotRunning)
        kill();
}

bool PrivateDisplay::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

bool PrivateDisplay::start()
{
    // Xvfb picks a free display and writes its number to the descriptor given.
    m_x.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
    if (!m_x.waitForStarted(10000))
        return false;
    // waitForReadyRead lets QProcess take in output without an event loop. Waiting for a whole
    // line keeps a half-written number from being used.
    if (!waitUntil([&] {
            m_x.waitForReadyRead(100);
            return m_x.canReadLine();
        }, 20000))
        return false;
    // The output "99" and a line end becomes ":99".
    m_display = QLatin1Char(':') + QString::fromLatin1(m_x.readLine()).trimmed();
    return true;
}

void PrivateDisplay::kill()
{
    m_x.kill();
    m_x.waitForFinished(10000);
}

QProcessEnvironment PrivateDisplay::programEnvironment(QProcessEnvironment env) const
{
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // With the Wayland variable gone, the program has only the X display to connect to.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

QString PrivateDisplay::xdotool(const QStringList& args) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    // On a timeout the result is whatever was printed so far; if xdotool cannot start, it is
    // empty.
    if (!p.waitForFinished(10000))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString PrivateDisplay::window(const QString& pattern, int timeoutMs) const
{
    QString found;
    waitUntil([&] {
        // xdotool prints one window id per line and the first is taken. After a timeout found is
        // still empty, which the caller has to check.
        found = xdotool({"search", "--onlyvisible", "--name", pattern}).section(QLatin1Char('\n'), 0, 0);
        return !found.isEmpty();
    }, timeoutMs);
    return found;
}

QMap<QString, int> PrivateDisplay::geometry(const QString& id) const
{
    QMap<QString, int> g;
    // "WIDTH=800" is stored as WIDTH with 800. A line without "=" gets the value 0, so a failed
    // call yields no WIDTH key.
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", id}).split(QLatin1Char('\n')))
        g.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
    return g;
}

void PrivateDisplay::click(int x, int y) const
{
    // --sync waits for the pointer to arrive, so the separate click lands at the new position.
    xdotool({"mousemove", "--sync", QString::number(x), QString::number(y)});
    xdotool({"click", "1"});
}

}
