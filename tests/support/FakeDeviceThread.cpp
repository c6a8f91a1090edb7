/*
 * Sends generated packets to a listener from a second thread, paced by a steady clock, and times
 * each call. A run begins in start(), which ends the previous one and resets the counters, and
 * finishes through wait(), which keeps the caller's events running, or stop(), which cuts it
 * short. Progress passes between the threads through atomics.
 */
#include "FakeDeviceThread.h"

#include <QCoreApplication>

#include <cstring>

namespace TestSupport {

void FakeDeviceThread::start(uint64_t count, bool newer, double hz, Fill fill, bool endOfData)
{
    // The old thread must be joined first: assigning over a joinable std::thread terminates the
    // program.
    stop();
    m_stop = false;
    m_done = false;
    m_sent = 0;
    m_longest = 0;
    // By default bvp climbs from 0 to 4095 and restarts at packet 4096, while gsr cycles through
    // 1000 to 1006.
    if (!fill) {
        fill = [](uint64_t n, NewRawPackage& p) {
            p.bvp = static_cast<uint16_t>(n % 4096);
            p.gsr = static_cast<uint16_t>(1000 + n % 7);
        };
    }
    m_thread = std::thread([this, count, newer, hz, fill, endOfData] {
        using Clock = std::chrono::steady_clock;
        const auto period = hz > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz))
                                   : Clock::duration::zero();
        auto next = Clock::now();
        for (uint64_t n = 0; n < count && !m_stop.load(); ++n) {
            NewRawPackage packet;
            std::memset(&packet, 0, sizeof packet);
            fill(n, packet);
            const auto begin = Clock::now();
            if (newer) {
                m_listener.NewNewRawPackage(packet, nullptr);
            } else {
                // The shared channels of the older record.
                RawPackage old;
                std::memset(&old, 0, sizeof old);
                old.bvp = packet.bvp;
                old.gsr = packet.gsr;
                old.temp = packet.temp;
                old.resp = packet.resp;
                old.resp2 = packet.resp2;
                old.bpheg = packet.bpheg;
                old.pres = packet.pres;
                old.pres2 = packet.pres2;
                old.co2 = packet.co2;
                m_listener.NewPackage(old, nullptr);
            }
            const int64_t took = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin).count();
            int64_t longest = m_longest.load();
            // A failed exchange reloads longest, so the loop ends once this time is stored or a
            // longer one is found.
            while (took > longest && !m_longest.compare_exchange_weak(longest, took)) {
            }
            m_sent.fetch_add(1);
            if (period != Clock::duration::zero()) {
                // Deadlines advance from the previous deadline, so after a slow call the late
                // packets follow without a pause until the schedule is caught up.
                next += period;
                std::this_thread::sleep_until(next);
            }
        }
        if (endOfData && !m_stop.load())
            m_listener.EndOfPresavedData();
        // Set last, so wait() succeeds only after the end of data call has returned.
        m_done = true;
    });
}

bool FakeDeviceThread::wait(std::chrono::milliseconds timeout)
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!m_done.load()) {
        // A timeout leaves the thread running; the caller can wait again or call stop().
        if (std::chrono::steady_clock::now() >= until)
            return false;
        // The caller is usually the GUI thread: keep it running meanwhile.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (m_thread.joinable())
        m_thread.join();
    return true;
}

void FakeDeviceThread::stop()
{
    // The loop checks this between packets, so the join can last one listener call plus one
    // period.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

}
