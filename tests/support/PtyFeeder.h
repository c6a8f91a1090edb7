#pragma once

#include "tests/support/PtySensor.h"

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <thread>

namespace TestSupport {

// Writes pattern into a pty sensor's line over and over, without pause, from
// a thread of its own: a noisy line, a device at the wrong baud rate, or a
// sensor streaming frames the reader refuses. The master is made non-blocking
// so the feeder can stop while nobody reads; PtySensor::write fails on a full
// line from then on. Stopped and joined by stop() or the destructor.
class PtyFeeder
{
public:
    PtyFeeder(PtySensor& sensor, const QByteArray& pattern);
    ~PtyFeeder();
    PtyFeeder(const PtyFeeder&) = delete;
    PtyFeeder& operator=(const PtyFeeder&) = delete;

    void stop();
    // Bytes the line has taken so far.
    int64_t written() const { return m_written.load(); }
    // Waits up to realTimeoutMs for written() to reach count.
    bool waitForWritten(int64_t count, int realTimeoutMs) const;

private:
    std::atomic<bool> m_feeding{true};
    std::atomic<int64_t> m_written{0};
    std::thread m_thread;
};

}
