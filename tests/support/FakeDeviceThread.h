#pragma once

#include "common/PackageNotify.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace TestSupport {

// A device thread without a device: calls a packet listener from its own
// thread at a fixed rate (60 per second, like the sensor) and keeps how long
// the listener held it, so a test can show the listener never waits on the
// GUI thread.
class FakeDeviceThread
{
public:
    // Fills the n-th packet (from 0); the default gives a BVP ramp.
    using Fill = std::function<void(uint64_t n, NewRawPackage& packet)>;

    explicit FakeDeviceThread(PackageNotify& listener) : m_listener(listener) {}
    ~FakeDeviceThread() { stop(); }
    FakeDeviceThread(const FakeDeviceThread&) = delete;
    FakeDeviceThread& operator=(const FakeDeviceThread&) = delete;

    // count packets of the newer kind (or the older, with newer false); hz 0
    // sends as fast as the listener returns. Calls end of data when asked.
    void start(uint64_t count, bool newer = true, double hz = 60.0, Fill fill = {}, bool endOfData = false);
    // Waits, handling the caller's events, until every packet was sent;
    // false when the timeout passed first.
    bool wait(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    void stop();

    uint64_t sent() const { return m_sent.load(); }
    // The longest single listener call so far.
    std::chrono::nanoseconds longestCall() const { return std::chrono::nanoseconds(m_longest.load()); }

private:
    PackageNotify& m_listener;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::atomic<uint64_t> m_sent{0};
    std::atomic<int64_t> m_longest{0};
};

}
