/*
 * Plays a serial device through a pseudo-terminal whose two ends are both held open here. Frames
 * go into the master, while the slave descriptor lets the test see the line settings another
 * program makes. Test writes and the optional keep-alive thread share the master under m_writing.
 * closeLine ends that thread before it closes the descriptors.
 */
#include "tests/support/PtySensor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace TestSupport {

// The header is 3 + 5 bytes and the payload 32, which makes 40. The length byte is written as
// given, not computed, so a test can send a wrong one; a marker under 3 bytes shortens the frame.
QByteArray sensorFrame(uint8_t model, const QByteArray& payload, uint8_t serialHigh, uint8_t serialLow,
                       uint8_t length, const QByteArray& marker)
{
    QByteArray frame = marker.left(3);
    frame.append(char(serialHigh));
    frame.append(char(serialLow));
    frame.append(char(length));
    frame.append(char(0));
    frame.append(char(model));
    QByteArray body = payload.left(32);
    body.append(QByteArray(32 - body.size(), '\0'));
    frame.append(body);
    return frame;
}

PtySensor::PtySensor()
{
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        // With both at -1, isValid() is false, keepLineAlive does nothing and closeLine has
        // nothing to close.
        m_master = m_slave = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // Raw and slow until the reader configures it: no echo back into the
    // master, and a speed that tells whether the reader has set the line up.
    termios settings{};
    if (tcgetattr(m_slave, &settings) == 0) {
        cfmakeraw(&settings);
        cfsetspeed(&settings, B9600);
        tcsetattr(m_slave, TCSANOW, &settings);
    }
}

PtySensor::~PtySensor()
{
    closeLine();
}

bool PtySensor::linkAs(const QString& folder, const QString& name) const
{
    const QString link = folder + QLatin1Char('/') + name;
    // symlink refuses a name that exists, so an older link has to go first.
    QFile::remove(link);
    return ::symlink(m_slavePath.toLocal8Bit().constData(), link.toLocal8Bit().constData()) == 0;
}

bool PtySensor::write(const QByteArray& bytes)
{
    // Held for all the bytes, as a frame may need several partial writes and an idle byte must not
    // land between them.
    const std::lock_guard lock(m_writing);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // On a master made non-blocking a full line ends up here too, possibly with part of
            // the bytes already sent.
            return false;
        }
        done += n;
    }
    return true;
}

bool PtySensor::waitForLineSpeed(int speedBaud, int timeoutMs)
{
    speed_t wanted = B0;
    // Other speeds fail at once without waiting. The constructor sets 9600, so waiting for that
    // succeeds on an untouched line; 115200 shows that someone has changed it.
    switch (speedBaud) {
    case 9600: wanted = B9600; break;
    case 115200: wanted = B115200; break;
    default: return false;
    }
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        termios settings{};
        if (tcgetattr(m_slave, &settings) == 0 && cfgetispeed(&settings) == wanted) {
            QThread::msleep(100);
            return true;
        }
        QThread::msleep(5);
    }
    return false;
}

void PtySensor::keepLineAlive()
{
    // A second call while the thread runs, or a call without an open line, changes nothing.
    if (m_keepAlive.joinable() || m_master < 0)
        return;
    m_keepAliveStop = false;
    m_keepAlive = std::thread([this] {
        while (!m_keepAliveStop) {
            {
                const std::lock_guard lock(m_writing);
                // Never blocks: a full line is not silent.
                pollfd p{m_master, POLLOUT, 0};
                if (::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT)) {
                    const char idle = '\0';
                    [[maybe_unused]] const ssize_t n = ::write(m_master, &idle, 1);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
}

void PtySensor::stopKeepingAlive()
{
    m_keepAliveStop = true;
    if (m_keepAlive.joinable())
        m_keepAlive.join();
}

void PtySensor::closeLine()
{
    // Joining first keeps the thread from writing to a closed descriptor, whose number may already
    // belong to another file. The -1 values below make a repeated call, such as the destructor's,
    // harmless.
    stopKeepingAlive();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

}
