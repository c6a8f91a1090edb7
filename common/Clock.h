#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

// Time as the engines and start-up see it: the steady clock by default. Tests
// put a clock of their own in its place so that long waits take no real time.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds on a monotonic scale with an arbitrary origin.
    virtual int64_t NowMs() = 0;
    virtual void SleepMs(int ms) = 0;
    // Waits with lock held until done() is true or ms have passed on this
    // clock; a notify on wake makes it look at done() again. Returns done().
    virtual bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, int ms,
                         const std::function<bool()>& done) = 0;

    // The steady clock; lives for the whole process.
    static Clock& System();
};
