/*
 * Floods a pseudo-terminal's master side from a background thread. The atomic m_feeding ends the
 * loop and the atomic m_written reports progress to the waiting test. The thread uses the sensor's
 * descriptor directly, so the line must stay open until stop() has returned.
 */
#include "tests/support/PtyFeeder.h"

#include <chrono>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace TestSupport {

PtyFeeder::PtyFeeder(PtySensor& sensor, const QByteArray& pattern)
{
    const int master = sensor.masterFd();
    if (master < 0 || pattern.isEmpty()) {
        // No thread is started here, and stop() still works. An empty pattern would also make the
        // modulo below divide by zero.
        m_feeding = false;
        return;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    m_thread = std::thread([this, master, pattern] {
        qsizetype at = 0;
        while (m_feeding) {
            const ssize_t n = ::write(master, pattern.constData() + at, size_t(pattern.size() - at));
            if (n > 0) {
                // A write may take only part: at offset 30 of 40, 10 bytes taken bring the offset
                // back to 0.
                at = (at + n) % pattern.size();
                m_written += n;
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                return;
            } else {
                // The line is full: the reader is behind or gone.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    });
}

PtyFeeder::~PtyFeeder()
{
    stop();
}

void PtyFeeder::stop()
{
    m_feeding = false;
    if (m_thread.joinable())
        m_thread.join();
}

bool PtyFeeder::waitForWritten(int64_t count, int realTimeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realTimeoutMs);
    while (m_written.load() < count) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}
