#pragma once

#include "common/Clock.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace TestSupport {

// A clock that stands still until the test moves it. SleepMs and WaitFor block
// until Advance carries the time to their deadline; WaitFor also returns when a
// notify on its condition variable finds done() true, as with the steady clock.
// Any thread may use it; the waits it holds must end before it is destroyed.
//
// Lock order: a WaitFor caller's mutex, then the clock's. Advance never holds
// both while it would block, so it must not be called with a mutex held that
// some thread waits with.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(int64_t startMs = 0);

    int64_t NowMs() override;
    void SleepMs(int ms) override;
    bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, int ms,
                 const std::function<bool()>& done) override;

    // Moves the time on by ms and returns once every wait it made due has been
    // woken; those no longer count as sleeping from then on.
    void Advance(int64_t ms);

    // Threads blocked in this clock whose deadline is still ahead.
    int Sleeping();
    // Waits up to realTimeoutMs of real time for at least count sleeping threads.
    bool WaitUntilSleeping(int count, int realTimeoutMs);
    // The earliest deadline among the sleeping threads; -1 when none sleeps.
    int64_t NextDeadline();

    // How often NowMs has been called, from any thread: a loop that polls the
    // time has looked again once the count has grown.
    int64_t Reads();
    bool WaitUntilReads(int64_t count, int realTimeoutMs);

private:
    struct Waiter
    {
        uint64_t id = 0;
        int64_t deadline = 0;
        // The WaitFor caller's mutex and condition variable; null for SleepMs,
        // which waits on m_changed.
        std::mutex* owner = nullptr;
        std::condition_variable* wake = nullptr;
    };

    int SleepingLocked() const;
    void Add(Waiter* waiter);
    void Remove(const Waiter* waiter);

    // Guards everything below.
    std::mutex m_mutex;
    // Time moved, a wait began or ended, NowMs was read.
    std::condition_variable m_changed;
    int64_t m_now;
    int64_t m_reads = 0;
    uint64_t m_lastId = 0;
    std::vector<Waiter*> m_waiters;
};

}
