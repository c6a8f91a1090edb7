#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace TestSupport {

// Polls ready every 100 ms until it holds or timeoutMs have passed.
bool waitUntil(const std::function<bool()>& ready, int timeoutMs);

// A private X server (Xvfb on a display it picks) and synthetic input on it
// through xdotool, for tests that drive the real program's windows.
class PrivateDisplay
{
public:
    PrivateDisplay() = default;
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // True when Xvfb and xdotool are installed.
    static bool available();
    bool start();
    // Ends the server at once, as a crash of it would.
    void kill();
    // ":N"; empty until started.
    const QString& display() const { return m_display; }
    // An environment for the program: env with this display and the X11 plugin.
    QProcessEnvironment programEnvironment(QProcessEnvironment env) const;

    // xdotool's output for args on this display.
    QString xdotool(const QStringList& args) const;
    // The first visible window whose title matches pattern, waiting up to timeoutMs.
    QString window(const QString& pattern, int timeoutMs) const;
    // X, Y, WIDTH, HEIGHT of a window.
    QMap<QString, int> geometry(const QString& id) const;
    void click(int x, int y) const;

private:
    QProcess m_x;
    QString m_display;
};

}
