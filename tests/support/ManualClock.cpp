/*
 * Keeps a simulated time and a list of the threads waiting for it, both under one mutex. A waiting
 * thread puts a Waiter from its own stack on the list and takes it off before returning. Advance
 * moves the time and wakes those whose deadline has come: sleepers through m_changed, WaitFor
 * callers through their own condition variable. The test-side waits use m_changed too, but are
 * bounded by real time.
 */
#include "tests/support/ManualClock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace TestSupport {

ManualClock::ManualClock(int64_t startMs)
    : m_now(startMs)
{
}

int64_t ManualClock::NowMs()
{
    std::lock_guard guard(m_mutex);
    ++m_reads;
    m_changed.notify_all();
    return m_now;
}

void ManualClock::SleepMs(int ms)
{
    std::unique_lock guard(m_mutex);
    if (ms <= 0)
        return;
    Waiter self;
    self.deadline = m_now + ms;
    Add(&self);
    // At time 100, a sleep of 50 has deadline 150: Advance(30) wakes the thread only to wait
    // again, and a further Advance(20) ends the sleep.
    m_changed.wait(guard, [&] { return m_now >= self.deadline; });
    Remove(&self);
}

bool ManualClock::WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, int ms,
                          const std::function<bool()>& done)
{
    if (done())
        return true;
    if (ms <= 0)
        return false;
    Waiter self;
    self.owner = lock.mutex();
    self.wake = &wake;
    {
        // The caller's mutex stays held from here until wake.wait releases it, so Advance cannot
        // notify before this thread is really waiting.
        std::lock_guard guard(m_mutex);
        self.deadline = m_now + ms;
        Add(&self);
    }
    bool result = false;
    for (;;) {
        // Advance notifies only while holding the caller's mutex, so a deadline
        // passed between the check below and this wait is not missed.
        wake.wait(lock);
        // done() runs without the clock's mutex, so it may call NowMs itself. It is checked before
        // the deadline, so a condition met at the last moment still counts as true.
        result = done();
        if (result)
            break;
        std::lock_guard guard(m_mutex);
        if (m_now >= self.deadline)
            break;
    }
    std::lock_guard guard(m_mutex);
    Remove(&self);
    return result;
}

void ManualClock::Advance(int64_t ms)
{
    std::unique_lock guard(m_mutex);
    m_now += ms;
    m_changed.notify_all();
    // Ids are kept, not pointers: a Waiter may vanish while the mutex is released below, and a new
    // one could sit at the same address.
    std::vector<uint64_t> due;
    for (const Waiter* w : m_waiters) {
        if (w->owner && w->deadline <= m_now)
            due.push_back(w->id);
    }
    // A waiter holds its own mutex while it takes ours, so a busy one is left
    // to get on, with ours released, and tried again. While we hold ours it
    // cannot unregister, so its mutex and condition variable stay valid.
    while (!due.empty()) {
        for (auto it = due.begin(); it != due.end();) {
            const auto found = std::find_if(m_waiters.begin(), m_waiters.end(), [&](const Waiter* w) { return w->id == *it; });
            if (found == m_waiters.end()) {
                it = due.erase(it);
            } else if ((*found)->owner->try_lock()) {
                (*found)->wake->notify_all();
                (*found)->owner->unlock();
                it = due.erase(it);
            } else {
                ++it;
            }
        }
        if (!due.empty()) {
            guard.unlock();
            std::this_thread::yield();
            guard.lock();
        }
    }
}

int ManualClock::Sleeping()
{
    std::lock_guard guard(m_mutex);
    return SleepingLocked();
}

bool ManualClock::WaitUntilSleeping(int count, int realTimeoutMs)
{
    std::unique_lock guard(m_mutex);
    return m_changed.wait_for(guard, std::chrono::milliseconds(realTimeoutMs), [&] { return SleepingLocked() >= count; });
}

int64_t ManualClock::NextDeadline()
{
    std::lock_guard guard(m_mutex);
    int64_t next = -1;
    for (const Waiter* w : m_waiters) {
        // A negative next means nothing has been found yet; waiters already due are passed over
        // although they may still be listed.
        if (w->deadline > m_now && (next < 0 || w->deadline < next))
            next = w->deadline;
    }
    return next;
}

int64_t ManualClock::Reads()
{
    std::lock_guard guard(m_mutex);
    return m_reads;
}

bool ManualClock::WaitUntilReads(int64_t count, int realTimeoutMs)
{
    std::unique_lock guard(m_mutex);
    return m_changed.wait_for(guard, std::chrono::milliseconds(realTimeoutMs), [&] { return m_reads >= count; });
}

int ManualClock::SleepingLocked() const
{
    // A woken thread stays listed until it gets to run, so the deadline decides, not the length of
    // the list.
    return int(std::count_if(m_waiters.begin(), m_waiters.end(), [&](const Waiter* w) { return w->deadline > m_now; }));
}

// Add and Remove expect m_mutex to be held by the caller.
void ManualClock::Add(Waiter* waiter)
{
    waiter->id = ++m_lastId;
    m_waiters.push_back(waiter);
    m_changed.notify_all();
}

void ManualClock::Remove(const Waiter* waiter)
{
    m_waiters.erase(std::remove(m_waiters.begin(), m_waiters.end(), waiter), m_waiters.end());
    m_changed.notify_all();
}

}
